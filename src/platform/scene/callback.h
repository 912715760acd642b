#pragma once

#include <functional>

#include "platform/scene/ref.h"

namespace fm {

/// One call for later that is dropped when its owner has been destroyed: `{this, &Door::OnOpened}` or `{this, lambda}`.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class Owner, class Callable>
  Callback(Owner* owner, Callable callable) : owner_(owner->GetHandle()) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      call_ = [owner, callable](Args... values) { (owner->*callable)(values...); };
    } else {
      call_ = std::move(callable);
    }
  }

  explicit operator bool() const { return owner_.Target() != nullptr; }
  void operator()(Args... values) const {
    if (*this) call_(values...);
  }

 private:
  Handle owner_;
  std::function<void(Args...)> call_;
};

}  // namespace fm
