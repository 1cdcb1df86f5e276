#pragma once

#include "engine/node.h"
#include "engine/ref.h"

namespace zaffrin {

/// The creation step of a manager that lasts the whole run. The first becomes `instance` and outlives its scene; a
/// later copy goes away, and gets false.
template <class Manager>
bool KeepForRun(engine::Ref<Manager>& instance, Manager* manager) {
  if (instance) {
    manager->SetActive(false);
    manager->node().Destroy();
    return false;
  }
  instance = manager;
  manager->node().Persist();
  return true;
}

}  // namespace zaffrin
