#pragma once

// What a component's source file needs in order to describe and register its class.
#include <tuple>
#include <type_traits>

#include "platform/content/codec.h"

/// Lets content name a component class. Once, in its source file, inside the namespace.
#define REGISTER_COMPONENT(Class)                                     \
  [[maybe_unused]] static const bool FM_JOIN(kRegistered, __LINE__) = \
      ::fm::ComponentTypes::Register(&::fm::TypeOf<Class>)
#define FM_JOIN(a, b) FM_JOIN_EXPANDED(a, b)
#define FM_JOIN_EXPANDED(a, b) a##b

namespace fm {

/// Collects what a component or a record declares in its `static void Describe(Type<T>&)`. A field is declared once,
/// and that line serves loading, copying, checking and printing.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// Takes over the fields and actions of a base class. A class with no `Describe` of its own has them already.
  template <class B>
  void Base() {
    info_.Inherit(TypeOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
  }

  template <class V, class Holder>
  FieldInfo& Field(const char* name, V Holder::*member) {
    return info_.AddField(name, kValueOps<V>,
                          [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); });
  }

  /// An operation that content, clip events and the network can call by name. One that is a routine is started.
  template <class R, class Holder, class... Args>
  void Action(const char* name, R (Holder::*method)(Args...)) {
    AddAction<R, Args...>(name, method);
  }
  template <class R, class Holder, class... Args>
  void Action(const char* name, R (Holder::*method)(Args...) const) {
    AddAction<R, Args...>(name, method);
  }

  /// Lower numbers are created, started and called first; 0 unless said here or by `order` in content.
  void Order(int order) { info_.order = order; }

 private:
  template <class R, class... Args, class Method>
  void AddAction(const char* name, Method method) {
    const auto bind = [method](const std::vector<Node>& nodes, [[maybe_unused]] LoadContext& context) -> BoundAction {
      [[maybe_unused]] auto node = nodes.begin();
      return [method, ... values = ReadValue<std::decay_t<Args>>(*node++, context)](Component& component) {
        T& self = static_cast<T&>(component);
        if constexpr (std::is_same_v<R, Routine>) {
          component.Start((self.*method)(values...));
        } else {
          (self.*method)(values...);
        }
      };
    };
    info_.AddAction({name, method, sizeof...(Args), bind});
  }

  TypeInfo& info_;
};

namespace detail {

template <class Describer>
Describer* DescriberOf(void (*describe)(Type<Describer>&));

/// Holds for a hook that a class inherits from `Component` as it is.
template <class Member>
concept ComponentsOwn = std::is_same_v<Member, void (Component::*)()>;

template <class T>
TypeInfo Describe() {
  TypeInfo info(typeid(T));
  Type<T> type(info);
  using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
  if constexpr (std::is_same_v<Describer, T>) {
    T::Describe(type);
  } else {
    type.template Base<Describer>();
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Component* { return new T(); };
    constexpr bool kNoFixedStep = requires { requires ComponentsOwn<decltype(&T::OnFixedStep)>; };
    constexpr bool kNoFrame = requires { requires ComponentsOwn<decltype(&T::OnFrame)>; };
    constexpr bool kNoAfterFrame = requires { requires ComponentsOwn<decltype(&T::OnAfterFrame)>; };
    info.frameHooks = (kNoFixedStep ? 0U : 1U) | (kNoFrame ? 0U : 2U) | (kNoAfterFrame ? 0U : 4U);
  }
  return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = detail::Describe<T>();
  return info;
}

/// Reads content/<name>.yaml into a record, as for designer settings.
template <class V>
V LoadRecord(std::string_view name) {
  LoadContext context;
  return ReadValue<V>(LoadContent(name), context);
}

}  // namespace fm
