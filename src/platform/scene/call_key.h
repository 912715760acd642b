#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace fm {

/// The name of a call in code: its member pointer, in a form that can be compared whatever its class.
class CallKey {
 public:
  CallKey() = default;

  template <class Method>
  requires std::is_member_function_pointer_v<Method> CallKey(Method method) {
    static_assert(sizeof(method) <= sizeof(bytes_));
    std::memcpy(bytes_.data(), &method, sizeof(method));
  }

  bool operator==(const CallKey&) const = default;

 private:
  std::array<uintptr_t, 2> bytes_{};
};

}  // namespace fm
