#include "engine/ref.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

// These outlive every run of the game, so that a static Ref from one run is null in the next. Slot 0 stays empty.
std::vector<Slot> slots(1);
std::vector<std::uint32_t> free_slots;

}  // namespace

Object::Object() {
  if (free_slots.empty()) {
    free_slots.push_back(slots.size());
    slots.emplace_back();
  }
  Slot& slot = slots[free_slots.back()];
  slot.object = this;
  object_id_ = {free_slots.back(), slot.generation};
  free_slots.pop_back();
}

Object::~Object() {
  slots[object_id_.index] = {nullptr, object_id_.generation + 1};
  free_slots.push_back(object_id_.index);
}

Object* Object::Resolve(ObjectId id) {
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

void AbortOnNullRef(const std::type_info& type) {
  LogError("used a null Ref<{}>", abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  for (const std::string& problem : TakeProblems()) LogError("{}", problem);
  std::array<void*, 24> frames;
  backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), STDERR_FILENO);
  std::abort();
}

}  // namespace engine
