#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/load_context.h"
#include "platform/content/type_info.h"
#include "platform/scene/component.h"

namespace fm {

/// How a field's type is read from content and printed. Specialise it for a new kind of value, with `Read`, `Print`
/// and, if it holds references, `Visit`. A struct with a `Describe` of its own needs none.
template <class V>
struct Codec;

template <class V>
V ReadValue(const Node& node, LoadContext& context) {
  V value{};
  Codec<V>::Read(node, value, context);
  return value;
}

template <class V>
void VisitValue(V& value, const ReferenceVisitor& visitor) {
  if constexpr (requires { Codec<V>::Visit(value, visitor); }) Codec<V>::Visit(value, visitor);
}

template <class V>
inline constexpr ValueOps kValueOps = {
    [](const Node& node, void* value, LoadContext& context) { Codec<V>::Read(node, *static_cast<V*>(value), context); },
    [](const void* value) { return Codec<V>::Print(*static_cast<const V*>(value)); },
    [](const void* from, void* to) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    [](void* value, const ReferenceVisitor& visitor) { VisitValue(*static_cast<V*>(value), visitor); }};

#define FM_DECLARE_CODEC(V)                                             \
  template <>                                                           \
  struct Codec<V> {                                                     \
    static void Read(const Node& node, V& value, LoadContext& context); \
    static std::string Print(const V& value);                           \
  }

FM_DECLARE_CODEC(bool);
FM_DECLARE_CODEC(int);
FM_DECLARE_CODEC(float);
FM_DECLARE_CODEC(double);
FM_DECLARE_CODEC(std::string);
/// [x, y], or one number for both.
FM_DECLARE_CODEC(Vec2);
/// [x, y, z]; one number for all; an object's name for its world position; {at: Name, offset: [x, y, z]} for a point
/// in that object's frame; {rotationOf: Name} for its world Euler angles.
FM_DECLARE_CODEC(Vec3);
FM_DECLARE_CODEC(Vec4);
/// Euler angles, or an object's name for its world rotation.
FM_DECLARE_CODEC(Quat);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
FM_DECLARE_CODEC(Color);
FM_DECLARE_CODEC(Layer);
/// all, a list of layers, or {except: [layers]}.
FM_DECLARE_CODEC(LayerMask);
FM_DECLARE_CODEC(Template);

// The parts of the codecs below that need not be compiled for each type.
int ReadEnum(const Node& node, const EnumTable& table);
std::string ReadAssetName(const Node& node, std::string_view folder, std::string_view ending);
std::string PrintReference(Handle handle);
/// One call or a list: "Class.Action", "Class.Action:1,2", either with " @ Object"; "Show @ Object", "Hide @ Object".
void ReadListeners(const Node& node, SignalBase& signal, LoadContext& context);
std::string PrintList(const std::vector<std::string>& items);

template <NamedEnum E>
struct Codec<E> {
  static void Read(const Node& node, E& value, LoadContext&) { value = E(ReadEnum(node, EnumTableOf(value))); }
  static std::string Print(const E& value) { return NameOf(value); }
};

template <class Kind>
struct Codec<AssetName<Kind>> {
  static void Read(const Node& node, AssetName<Kind>& value, LoadContext&) {
    value.name = ReadAssetName(node, Kind::kFolder, Kind::kEnding);
  }
  static std::string Print(const AssetName<Kind>& value) { return value.name; }
};

template <class T>
struct Codec<Ref<T>> {
  static Referable* Select(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return &object;
    } else {
      return object.Get<T>();
    }
  }
  static void Read(const Node& node, Ref<T>& value, LoadContext& context) {
    value.handle = node.IsNull() ? Handle{} : context.Find(node, Select, typeid(T)).GetHandle();
  }
  static void ReadAll(const Node& node, std::vector<Ref<T>>& list, LoadContext& context) {
    for (const Handle handle : context.FindAll(node, Select, typeid(T))) list.emplace_back().handle = handle;
  }
  static std::string Print(const Ref<T>& value) { return PrintReference(value.handle); }
  static void Visit(Ref<T>& value, const ReferenceVisitor& visitor) { visitor.reference(value.handle); }
};

template <class... Args>
struct Codec<Signal<Args...>> {
  static void Read(const Node& node, SignalBase& value, LoadContext& context) { ReadListeners(node, value, context); }
  static std::string Print(const SignalBase& value) { return PrintList(value.Bindings()); }
  static void Visit(SignalBase& value, const ReferenceVisitor& visitor) { visitor.signal(value); }
};

template <class List, class V>
struct ListCodec {
  static std::string Print(const List& list) {
    std::vector<std::string> items;
    for (const V& item : list) items.push_back(Codec<V>::Print(item));
    return PrintList(items);
  }
  static void Visit(List& list, const ReferenceVisitor& visitor) {
    if constexpr (!std::is_same_v<V, bool>) {
      for (V& item : list) VisitValue(item, visitor);
    }
  }
};

/// A list. A single value stands for a list of one, and a reference that ends in a star for all of an object's
/// children.
template <class V>
struct Codec<std::vector<V>> : ListCodec<std::vector<V>, V> {
  static void Read(const Node& node, std::vector<V>& list, LoadContext& context) {
    list.clear();
    for (const Node& item : node.IsScalar() ? std::vector{node} : node.Items()) {
      if constexpr (requires { Codec<V>::ReadAll(item, list, context); }) {
        if (item.IsScalar()) {
          Codec<V>::ReadAll(item, list, context);
          continue;
        }
      }
      list.push_back(ReadValue<V>(item, context));
    }
  }
};

template <class V, size_t N>
struct Codec<std::array<V, N>> : ListCodec<std::array<V, N>, V> {
  static void Read(const Node& node, std::array<V, N>& list, LoadContext& context) {
    const auto items = ReadValue<std::vector<V>>(node, context);
    if (items.size() != N) node.Fail("expected a list of " + std::to_string(N));
    std::copy(items.begin(), items.end(), list.begin());
  }
};

template <class V>
struct Codec<std::optional<V>> {
  static void Read(const Node& node, std::optional<V>& value, LoadContext& context) {
    value = node.IsNull() ? std::nullopt : std::optional(ReadValue<V>(node, context));
  }
  static std::string Print(const std::optional<V>& value) { return value ? Codec<V>::Print(*value) : "none"; }
  static void Visit(std::optional<V>& value, const ReferenceVisitor& visitor) {
    if (value) VisitValue(*value, visitor);
  }
};

template <class V>
concept Record = !std::is_base_of_v<Component, V> && requires {
  &V::Describe;
};

template <Record V>
struct Codec<V> {
  static void Read(const Node& node, V& value, LoadContext& context) { TypeOf<V>().ReadFields(node, &value, context); }
  static std::string Print(const V& value) { return TypeOf<V>().PrintFields(&value); }
  static void Visit(V& value, const ReferenceVisitor& visitor) { TypeOf<V>().VisitFields(&value, visitor); }
};

}  // namespace fm
