#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/values.h"

// A component or record states once what scene and table files may bind:
//
//     class Gate : public engine::Component {            ENGINE_DESCRIBE(Gate) {
//       ENGINE_COMPONENT(Gate);                            FIELD(txtKeys);
//      public:                                             OPTIONAL(sparkle);
//       void Open();                                       HANDLER(Open);
//       ...                                              }
//
// A plain struct does the same with ENGINE_RECORD and ENGINE_DESCRIBE_RECORD. A field that is a record, or a vector of
// records, is written as child elements named after the field. A private field's trailing "_" is left off in files.

#define ENGINE_RECORD(Type) \
  using Self = Type;        \
  static void Describe([[maybe_unused]] ::engine::Schema& schema)

#define ENGINE_COMPONENT(Type) \
 public:                       \
  ENGINE_RECORD(Type)

#define ENGINE_DESCRIBE_RECORD(Type) void Type::Describe([[maybe_unused]] ::engine::Schema& schema)

#define ENGINE_DESCRIBE(Type)                                                          \
  [[maybe_unused]] static const bool k##Type##Known = ::engine::Register<Type>(#Type); \
  ENGINE_DESCRIBE_RECORD(Type)

#define ENGINE_FIELD(member, required)                                             \
  schema.AddField(#member, required, ::engine::kValueType<decltype(Self::member)>, \
                  [](void* object) -> void* { return &::engine::As<Self>(object).member; })
#define FIELD(member) ENGINE_FIELD(member, true)
#define OPTIONAL(member) ENGINE_FIELD(member, false)

/// A button handler or clip event: a method that takes nothing, an int or a std::string.
#define HANDLER(method)                                                                                             \
  schema.methods.push_back(                                                                                         \
      {#method, [](::engine::Component* component, std::string_view argument) {                                     \
         return ::engine::CallWith(                                                                                 \
             static_cast<Self*>(component), argument,                                                               \
             [](auto& self, auto... values) -> decltype(void(self.method(values...))) { self.method(values...); }); \
       }})

/// Takes over the fields and handlers of a base component.
#define INHERIT(Base) schema.Inherit(::engine::SchemaOf<Base>())

namespace engine {

/// Originals and their copies, while a subtree is being copied.
using Copies = std::unordered_map<const Object*, Object*>;

/// What can be done with a field of some type.
struct ValueType {
  bool (*parse)(std::string_view text, void* value, const Binding& binding);
  void (*read_element)(const Element& element, void* value, Node* node);
  void (*copy)(const void* from, void* to, const Copies& copies);
  bool is_record;
};

/// The fields and handlers of one component or record type.
class Schema {
 public:
  struct Field {
    std::string_view name;
    bool required;
    const ValueType* type;
    void* (*locate)(void* object);
  };

  void AddField(std::string_view member, bool required, const ValueType& type, void* (*locate)(void*));
  void Inherit(const Schema& base);
  const Field* FindField(std::string_view field) const;
  const Method* FindMethod(std::string_view method) const;
  bool IsA(std::string_view type) const;

  /// Sets the object's fields from an element, and reports whatever is unknown, missing or unreadable.
  void Read(const Element& element, void* object, Node* node) const;
  void Copy(const void* from, void* to, const Copies& copies) const;

  std::string_view name;
  std::vector<Field> fields;
  std::vector<Method> methods;
  std::unique_ptr<Component> (*make)() = nullptr;

 private:
  const Schema* base_ = nullptr;
};

template <class T>
Schema& SchemaOf() {
  static Schema schema = [] {
    Schema described;
    T::Describe(described);
    return described;
  }();
  return schema;
}

/// Fills a table record from its element.
template <class Record>
Record ReadRecord(const Element& element) {
  Record record{};
  SchemaOf<Record>().Read(element, &record, nullptr);
  return record;
}

/// Every component type that files may name.
std::unordered_map<std::string_view, const Schema*>& ComponentTypes();

// What follows serves the macros.

template <class T>
bool Register(std::string_view name) {
  Schema& schema = SchemaOf<T>();
  schema.name = name;
  if constexpr (!std::is_abstract_v<T>) {
    schema.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  return ComponentTypes().emplace(name, &schema).second;
}

/// Components are passed around by their Component base, so that inherited fields are found in any subclass.
template <class T>
T& As(void* object) {
  if constexpr (std::is_base_of_v<Component, T>) {
    return *static_cast<T*>(static_cast<Component*>(object));
  } else {
    return *static_cast<T*>(object);
  }
}

template <class T, class Caller>
bool CallWith(T* self, std::string_view argument, Caller call) {
  if constexpr (std::is_invocable_v<Caller, T&>) {
    if (argument.empty()) return self ? (call(*self), true) : true;
  }
  if constexpr (std::is_invocable_v<Caller, T&, int>) {
    if (int number = 0; Parse(argument, number)) return self ? (call(*self, number), true) : true;
  } else if constexpr (std::is_invocable_v<Caller, T&, std::string>) {
    if (!argument.empty()) return self ? (call(*self, std::string(argument)), true) : true;
  } else {
    static_assert(std::is_invocable_v<Caller, T&>, "a handler takes nothing, an int or a std::string");
  }
  return false;
}

template <class T>
concept Record = requires(Schema& schema) {
  T::Describe(schema);
};
template <class T>
inline constexpr bool kIsRecordList = false;
template <Record T>
inline constexpr bool kIsRecordList<std::vector<T>> = true;

template <class T>
void Repoint(T& value, const Copies& copies) {
  if constexpr (Record<T>) SchemaOf<T>().Copy(&value, &value, copies);
}
template <class T>
void Repoint(Ref<T>& ref, const Copies& copies) {
  if (auto copy = copies.find(ref.get()); copy != copies.end()) ref = static_cast<T*>(copy->second);
}
void Repoint(Handler& handler, const Copies& copies);
template <class T>
requires std::is_class_v<T>
void Repoint(std::vector<T>& values, const Copies& copies) {
  for (T& value : values) Repoint(value, copies);
}

template <class T>
inline constexpr ValueType kValueType{[](std::string_view text, void* value, const Binding& binding) {
                                        if constexpr (Record<T> || kIsRecordList<T>) {
                                          return false;
                                        } else {
                                          return Parse(text, *static_cast<T*>(value), binding);
                                        }
                                      },
                                      [](const Element& element, void* value, Node* node) {
                                        if constexpr (Record<T>) {
                                          SchemaOf<T>().Read(element, value, node);
                                        } else if constexpr (kIsRecordList<T>) {
                                          SchemaOf<typename T::value_type>().Read(
                                              element, &static_cast<T*>(value)->emplace_back(), node);
                                        }
                                      },
                                      [](const void* from, void* to, const Copies& copies) {
                                        Repoint(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
                                      },
                                      Record<T> || kIsRecordList<T>};

}  // namespace engine
