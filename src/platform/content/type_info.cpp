/*
 * Holds what classes declare about themselves and uses it to read, check, print, copy and visit
 * their objects. Each field pairs a function that finds its address in the object with the
 * operations for its value type, so the code here handles objects through untyped pointers.
 * Component classes register a describing function, which runs at the first lookup by name after
 * that; the resulting descriptions are then found in a map shared by all lookups.
 */
#include "platform/content/type_info.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/base/text.h"
#include "platform/scene/component.h"

namespace fm {
namespace {

template <class Info>
Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Info::name);
  return found == list.end() ? nullptr : const_cast<Info*>(&*found);
}

// Goes down into nested lists, so each number is checked. The bounds themselves are allowed: a
// field within 0 and 1 accepts both.
void CheckBounds(const FieldInfo& field, const Node& value) {
  if (value.IsList()) {
    for (const Node& item : value.Items()) CheckBounds(field, item);
  } else if (field.least && value.AsFloat() < *field.least) {
    value.Fail(fmt::format("'{}' must be at least {}", field.name, *field.least));
  } else if (field.greatest && value.AsFloat() > *field.greatest) {
    value.Fail(fmt::format("'{}' must be at most {}", field.name, *field.greatest));
  }
}

}  // namespace

FieldInfo& FieldInfo::Required() {
  required = true;
  return *this;
}

FieldInfo& FieldInfo::AtLeast(float value) {
  least = value;
  return *this;
}

FieldInfo& FieldInfo::AtMost(float value) {
  greatest = value;
  return *this;
}

FieldInfo& FieldInfo::AtLeastItems(size_t count) {
  leastItems = count;
  // A list that is left out never reaches the length check, so a minimum length also makes the
  // field required.
  return Required();
}

FieldInfo& FieldInfo::Matching(bool (*test)(std::string_view text), std::string wanted) {
  accepts = test;
  form = std::move(wanted);
  return *this;
}

std::string ClassName(const std::type_info& type) {
  // The demangled text is allocated with malloc, so it must be released with free, not delete.
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string_view name = full.get();
  // Template arguments are cut off, then the scopes are stripped in this order: fm::(anonymous
  // namespace)::Door<int> becomes Door.
  name = name.substr(0, name.find('<'));
  // Any other scope stays, so that it can tell two classes of one name apart.
  for (const std::string_view scope : {"fm::", "(anonymous namespace)::"}) {
    if (name.starts_with(scope)) name.remove_prefix(scope.size());
  }
  return std::string(name);
}

// A dynamic_cast to void* gives the start of the whole object, which is what the locate functions
// expect. The Component part may lie elsewhere in it when a class has several bases.
void* DescribedAddress(const Component& component) { return dynamic_cast<void*>(const_cast<Component*>(&component)); }

TypeInfo::TypeInfo(const std::type_info& type) : name(ClassName(type)) {}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }
const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const { return FindNamed(actions, actionName); }

bool TypeInfo::Is(std::string_view typeName) const {
  return name == typeName || std::ranges::find(baseNames, typeName) != baseNames.end();
}

// A field declared again replaces the earlier one and moves to the end. The returned reference
// serves for chaining bounds at once, since the next added field may move the vector's contents.
FieldInfo& TypeInfo::AddField(std::string fieldName, const ValueOps& ops, std::function<void*(void*)> locate) {
  std::erase_if(fields, [&](const FieldInfo& field) { return field.name == fieldName; });
  return fields.emplace_back(FieldInfo{std::move(fieldName), &ops, std::move(locate)});
}

void TypeInfo::AddAction(ActionInfo action) {
  std::erase_if(actions, [&](const ActionInfo& old) { return old.name == action.name; });
  actions.push_back(std::move(action));
}

// Copies what the base has gathered, its own bases included, so Is also answers for indirect ones.
// A class's own fields and actions replace inherited ones only if they are declared after this
// call.
void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
  baseNames.push_back(base.name);
  baseNames.insert(baseNames.end(), base.baseNames.begin(), base.baseNames.end());
  for (FieldInfo field : base.fields) {
    // The base's function expects the address of the base, so the object's address is converted
    // first. Over several levels these conversions nest.
    field.locate = [inBase = field.locate, toBase](void* object) { return inBase(toBase(object)); };
    fields.push_back(std::move(field));
  }
  for (const ActionInfo& action : base.actions) AddAction(action);
  // Zero stands for an order not set, so such a base does not reset one that was set before.
  if (base.order != 0) order = base.order;
}

// Works through the map in its own order and writes each value as soon as it has passed its
// checks. A failure therefore leaves the earlier fields already changed.
void TypeInfo::ReadFields(const Node& map, void* object, LoadContext& context,
                          const std::vector<std::string>& reserved) const {
  for (const auto& [key, value] : map.Entries()) {
    const FieldInfo* field = FindField(key.Text());
    if (!field) {
      // Fields are looked up first, so a field that shares a reserved name is still read.
      if (std::ranges::find(reserved, key.Text()) != reserved.end()) continue;
      std::vector<std::string> names = reserved;
      for (const FieldInfo& known : fields) names.push_back(known.name);
      key.Fail(fmt::format("{} has no field '{}'{}", name, key.Text(), Suggestion(key.Text(), names)));
    }
    // Checked before reading, so a value out of bounds never reaches the object.
    if (field->least || field->greatest) CheckBounds(*field, value);
    if (field->accepts && value.IsScalar() && !field->accepts(value.Text())) {
      value.Fail(fmt::format("'{}' must be {}, not '{}'", field->name, field->form, value.Text()));
    }
    if (value.IsList() && value.Items().size() < field->leastItems) {
      value.Fail(fmt::format("'{}' needs at least {} entries", field->name, field->leastItems));
    }
    field->ops->read(value, field->locate(object), context);
  }
  // A second pass, because a field absent from the map is not met in the first. A required field
  // given as null counts as missing.
  for (const FieldInfo& field : fields) {
    const Node* value = field.required ? map.Find(field.name) : nullptr;
    if (field.required && (!value || value->IsNull())) map.Fail(fmt::format("{} needs '{}'", name, field.name));
  }
}

std::string TypeInfo::PrintFields(const void* object) const {
  std::string text;
  for (const FieldInfo& field : fields) {
    // Locating takes a mutable address, hence the cast; printing itself receives a const one. A
    // type without fields prints as {}.
    text += (text.empty() ? "" : ", ") + field.name + ": " + field.ops->print(field.locate(const_cast<void*>(object)));
  }
  return "{" + text + "}";
}

// Both addresses must be of whole objects of the described type, as the same locate functions are
// applied to each.
void TypeInfo::CopyFields(const void* from, void* to) const {
  for (const FieldInfo& field : fields) field.ops->assign(field.locate(const_cast<void*>(from)), field.locate(to));
}

void TypeInfo::VisitFields(void* object, const ReferenceVisitor& visitor) const {
  for (const FieldInfo& field : fields) field.ops->visit(field.locate(object), visitor);
}

namespace ComponentTypes {
namespace {

// Classes register before main runs, and are described only when content first needs one.
std::vector<const TypeInfo& (*)()>& Undescribed() {
  // Local to the function so that it exists at the first registration, whichever source file's
  // statics are initialised first.
  static std::vector<const TypeInfo& (*)()> describers;
  return describers;
}

const std::map<std::string, const TypeInfo*, std::less<>>& ByName() {
  static std::map<std::string, const TypeInfo*, std::less<>> types;
  // Emptying the list means that a describer is not run twice, while classes registered later are
  // picked up by the next lookup.
  for (const auto describe : std::exchange(Undescribed(), {})) {
    const TypeInfo& type = describe();
    // For a name already present, emplace returns the stored entry. Comparing addresses lets one
    // class register twice but refuses two classes with the same name.
    if (types.emplace(type.name, &type).first->second != &type) {
      throw std::runtime_error("two component classes are named " + type.name);
    }
  }
  return types;
}

}  // namespace

// The result carries no news; it gives the registration macro a value with which to initialise its
// static.
bool Register(const TypeInfo& (*describe)()) {
  Undescribed().push_back(describe);
  return true;
}

const TypeInfo* Find(std::string_view name) {
  const auto found = ByName().find(name);
  return found == ByName().end() ? nullptr : found->second;
}

const TypeInfo& Need(std::string_view name, const Node& where) {
  if (const TypeInfo* type = Find(name)) return *type;
  std::vector<std::string> names;
  for (const auto& [known, type] : ByName()) names.push_back(known);
  where.Fail(fmt::format("unknown component '{}'{}", name, Suggestion(name, names)));
}

}  // namespace ComponentTypes
}  // namespace fm
