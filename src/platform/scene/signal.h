#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scene/call_key.h"
#include "platform/scene/ref.h"

namespace fm {

class Component;

/// The part of a `Signal` that does not depend on its arguments.
class SignalBase {
 public:
  struct Listener {
    /// The listener ends with its owner. One without an owner stays until it is cleared.
    Handle owner;
    CallKey key;
    /// How content wrote it ("MainMenu.BtnPressed:3"); empty for one added by code.
    std::string label;
    /// `arguments` points to a tuple of references to the raised values.
    std::function<void(Referable* owner, const void* arguments)> call;
  };

  void Add(Listener listener);
  /// Removes every entry of that member on that owner.
  void Remove(const Referable* owner, CallKey method);
  void RemoveAll(const Referable* owner);
  /// Removes the listeners that code added; those that content bound stay.
  void Clear();
  bool Contains(const Referable* owner, CallKey method) const;
  bool IsEmpty() const;

  /// "Class.Action" or "Class.Action:argument" for each listener that is a declared action.
  std::vector<std::string> Bindings() const;
  /// For copies: drops what code added, and points what content bound at the copied objects.
  void Rebind(const std::function<void(Handle&)>& remap);

 protected:
  void RaiseWith(const void* arguments) const;

 private:
  /// Replaces the list, so that a raise that is under way keeps the one that it began with.
  void RemoveIf(const std::function<bool(const Listener&)>& goes);

  std::shared_ptr<std::vector<Listener>> listeners_;
};

/// An ordered list of listeners. They may change while it is raised; the change counts from the next raise.
/// Declared as a field, content fills it with calls: `onClick: ["MainMenu.BtnPressed:3"]`.
template <class... Args>
class Signal : public SignalBase {
 public:
  using SignalBase::Add;

  /// A member, or anything callable, that listens for as long as `owner` lives. Only a member can be removed singly.
  template <class Owner, class Callable>
  void Add(Owner* owner, Callable callable) {
    Listener listener;
    listener.owner = owner->GetHandle();
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      listener.key = callable;
      listener.call = Unpack([owner, callable](const Args&... values) { (owner->*callable)(values...); });
    } else {
      listener.call = Unpack(std::move(callable));
    }
    Add(std::move(listener));
  }

  /// A listener without an owner.
  void Add(std::function<void(Args...)> callable) { Add(Listener{{}, {}, {}, Unpack(std::move(callable))}); }

  void Raise(const Args&... values) const {
    const Arguments arguments(values...);
    RaiseWith(&arguments);
  }

 private:
  using Arguments = std::tuple<const Args&...>;

  template <class Callable>
  static auto Unpack(Callable callable) {
    return [callable = std::move(callable)](Referable*, const void* arguments) mutable {
      std::apply(callable, *static_cast<const Arguments*>(arguments));
    };
  }
};

}  // namespace fm
