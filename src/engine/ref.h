#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Names one object for good: the index of a slot, and which of that slot's tenants is meant.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

/// What nodes and components share: an identity that a Ref can outlive.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId objectId() const { return object_id_; }
  static Object* Resolve(ObjectId id);

 private:
  ObjectId object_id_;
};

[[noreturn]] void AbortOnNullRef(const std::type_info& type);

/// A handle to a node or component that reads as null once the object is destroyed. Keep these, never raw pointers.
/// T may be forward-declared, and may be an interface that a component implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : id_(object ? object->objectId() : ObjectId{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : id_(other.id()) {}

  T* get() const {
    if constexpr (std::derived_from<T, Object>) {
      return static_cast<T*>(Object::Resolve(id_));
    } else {
      return dynamic_cast<T*>(Object::Resolve(id_));
    }
  }
  T& operator*() const {
    T* object = get();
    if (!object) AbortOnNullRef(typeid(T));
    return *object;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Object::Resolve(id_) != nullptr; }
  bool operator==(const Ref& other) const { return Object::Resolve(id_) == Object::Resolve(other.id_); }
  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace engine
