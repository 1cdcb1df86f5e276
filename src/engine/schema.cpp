/*
 * Binds the text of scene and table files to C++ objects. A type's Describe fills its schema with
 * fields, each pairing a name with a way to find the member and functions for its type. Read and
 * Copy walk those fields without knowing the object's class.
 */
#include "engine/schema.h"

#include <algorithm>

namespace engine {

// Types register while statics are initialised, in no fixed order across files, so the map is made
// on first use.
std::unordered_map<std::string_view, const Schema*>& ComponentTypes() {
  static std::unordered_map<std::string_view, const Schema*> types;
  return types;
}

void Schema::AddField(std::string_view member, bool required, const ValueType& type, void* (*locate)(void*)) {
  if (member.ends_with('_')) member.remove_suffix(1);
  fields.push_back({member, required, &type, locate});
}

// The fields are copied, so the base must be fully described by now. Its name is read through the
// pointer, as Register may set it later.
void Schema::Inherit(const Schema& base) {
  base_ = &base;
  fields.insert(fields.end(), base.fields.begin(), base.fields.end());
  methods.insert(methods.end(), base.methods.begin(), base.methods.end());
}

const Schema::Field* Schema::FindField(std::string_view field) const {
  const auto match = std::ranges::find(fields, field, &Field::name);
  return match == fields.end() ? nullptr : &*match;
}

const Method* Schema::FindMethod(std::string_view method) const {
  const auto match = std::ranges::find(methods, method, &Method::name);
  return match == methods.end() ? nullptr : &*match;
}

bool Schema::IsA(std::string_view type) const { return name == type || (base_ && base_->IsA(type)); }

void Schema::Read(const Element& element, void* object, Node* node) const {
  for (const auto& [key, value, source] : element.attributes) {
    // An empty value is skipped: the field keeps what it had, and a required one can still be
    // reported as missing below.
    const Field* field = FindField(key);
    if (!field) {
      ReportProblem(source, fmt::format("<{}> has no field \"{}\"", element.tag, key));
    } else if (!value.empty() && !field->type->parse(value, field->locate(object), {node, source})) {
      ReportProblem(source,
                    fmt::format("<{}>: {}=\"{}\" is not valid, or names nothing that exists", element.tag, key, value));
    }
  }
  for (const Element& child : element.children) {
    if (const Field* field = FindField(child.tag); field && field->type->is_record) {
      field->type->read_element(child, field->locate(object), node);
    } else {
      ReportProblem(child.source, fmt::format("<{}> cannot hold <{}>", element.tag, child.tag));
    }
  }
  for (const Field& field : fields) {
    if (field.required && element[field.name].empty() &&
        std::ranges::find(element.children, field.name, &Element::tag) == element.children.end()) {
      ReportProblem(element.source, fmt::format("<{}> needs \"{}\"", element.tag, field.name));
    }
  }
}

// Both may be one object: Repoint copies a nested record onto itself just to redirect its
// references to the copies.
void Schema::Copy(const void* from, void* to, const Copies& copies) const {
  for (const Field& field : fields) field.type->copy(field.locate(const_cast<void*>(from)), field.locate(to), copies);
}

}  // namespace engine
