#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

/// A method that scene files may call by name.
struct Method {
  std::string_view name;
  /// False when the argument does not suit the method. With no component it only answers that.
  bool (*call)(Component* component, std::string_view argument);
};

/// A field that a scene file binds to methods: "Shop::Buy(2)", "#door Gate::Open", or several joined by ";".
/// Without a node, the call goes to the nearest component of that type.
struct Handler {
  struct Call {
    Ref<Component> target;
    const Method* method = nullptr;
    std::string argument;
    /// As the driver shows it: "Shop::Buy(2)".
    std::string label;
  };
  std::vector<Call> calls;

  void operator()() const;
};

}  // namespace engine
