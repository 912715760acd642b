#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <source_location>

namespace fm {

class Referable;

/// A slot and its generation. It reads as empty once its target is destroyed.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  Referable* Target() const;
  bool operator==(const Handle&) const = default;
};

/// Something that a `Ref` can point to: a scene object or a component.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

  Handle GetHandle() const { return handle_; }
  /// True from its destruction until its memory is freed at the frame's end.
  bool IsDestroyed() const { return handle_.Target() == nullptr; }

 protected:
  Referable();
  /// Empties every reference to this.
  void ReleaseHandle();

 private:
  Handle handle_;
};

[[noreturn]] void ThrowMissingReference(const std::source_location& where = std::source_location::current());

/// A reference to a scene object or a component that is safe to keep. `T` may be incomplete where it is declared.
/// Following an empty one ends the running step with an error in the log, so test it wherever it may be empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle(target ? target->GetHandle() : Handle{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : handle(other.handle) {}

  T* Get() const { return static_cast<T*>(handle.Target()); }
  operator T*() const { return Get(); }
  explicit operator bool() const { return handle.Target() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowMissingReference();
    return *target;
  }

  Handle handle;
};

}  // namespace fm
