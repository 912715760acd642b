#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/content/node.h"
#include "platform/scene/call_key.h"
#include "platform/scene/ref.h"

namespace fm {

class Component;
class LoadContext;
class SignalBase;

/// Is shown the references and listener lists inside a value.
struct ReferenceVisitor {
  std::function<void(Handle&)> reference;
  std::function<void(SignalBase&)> signal;
};

/// What can be done with a value of one type. Made from its `Codec`.
struct ValueOps {
  void (*read)(const Node&, void* value, LoadContext&);
  std::string (*print)(const void* value);
  void (*assign)(const void* from, void* to);
  void (*visit)(void* value, const ReferenceVisitor&);
};

struct FieldInfo {
  /// Content must give it a value.
  FieldInfo& Required();
  /// Bounds for a number, or for every number in a list.
  FieldInfo& AtLeast(float value);
  FieldInfo& AtMost(float value);
  FieldInfo& Within(float lower, float upper) { return AtLeast(lower).AtMost(upper); }
  /// Bounds for the length of a list.
  FieldInfo& AtLeastItems(size_t count);
  /// A text that can work only in a certain form, such as an address; `form` tells it to whoever wrote another.
  FieldInfo& Matching(bool (*accepts)(std::string_view text), std::string form);

  std::string name;
  const ValueOps* ops = nullptr;
  /// From the address of the described type to that of the field.
  std::function<void*(void*)> locate;
  bool required = false;
  std::optional<float> least = std::nullopt;
  std::optional<float> greatest = std::nullopt;
  size_t leastItems = 0;
  bool (*accepts)(std::string_view text) = nullptr;
  std::string form;
};

using BoundAction = std::function<void(Component&)>;

struct ActionInfo {
  std::string name;
  CallKey key;
  size_t argumentCount = 0;
  std::function<BoundAction(const std::vector<Node>& arguments, LoadContext&)> bind;
};

enum class FrameHook { FixedStep, Frame, AfterFrame };
inline constexpr size_t kFrameHookCount = 3;

/// What a class has declared about itself in `Describe`. Addresses are those of the whole described object.
struct TypeInfo {
  explicit TypeInfo(const std::type_info& type);

  const FieldInfo* FindField(std::string_view fieldName) const;
  const ActionInfo* FindAction(std::string_view actionName) const;
  /// True for its own name and those of its declared bases.
  bool Is(std::string_view typeName) const;

  FieldInfo& AddField(std::string fieldName, const ValueOps& ops, std::function<void*(void*)> locate);
  void AddAction(ActionInfo action);
  void Inherit(const TypeInfo& base, void* (*toBase)(void*));

  /// Sets the fields that the map names, and fails on any other key but the `reserved` ones.
  void ReadFields(const Node& map, void* object, LoadContext& context,
                  const std::vector<std::string>& reserved = {}) const;
  std::string PrintFields(const void* object) const;
  void CopyFields(const void* from, void* to) const;
  void VisitFields(void* object, const ReferenceVisitor& visitor) const;

  std::string name;  // without the namespace
  std::vector<std::string> baseNames;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;

  // Components only.
  Component* (*create)() = nullptr;  // null for an abstract class
  unsigned frameHooks = 0;           // a bit for each FrameHook that it overrides
  int order = 0;
};

/// The address that a component's `TypeInfo` works on.
void* DescribedAddress(const Component& component);
std::string ClassName(const std::type_info& type);

/// The component classes that content can name.
namespace ComponentTypes {

bool Register(const TypeInfo& (*describe)());
const TypeInfo* Find(std::string_view name);
/// Fails at `where`, with the nearest valid name.
const TypeInfo& Need(std::string_view name, const Node& where);

}  // namespace ComponentTypes
}  // namespace fm
