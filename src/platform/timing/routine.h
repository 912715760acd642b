#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace fm {

/// Names a started routine. The default names none.
enum class RoutineId : uint64_t {};

/// What a routine waits for.
struct Wait {
  enum class Moment { Frame, FixedStep, EndOfFrame };

  Moment moment = Moment::Frame;
  float seconds = 0;
  bool realTime = false;
  const std::function<bool()>* condition = nullptr;
};

/// A sequence that can wait. Calling one does nothing until `Component::Start` runs it or another routine awaits it.
/// It takes its arguments by value, and a lambda that is a routine captures nothing.
class [[nodiscard]] Routine {
 public:
  /// Where a routine, with those nested in it, stands still.
  struct Parking {
    std::coroutine_handle<> innermost;
    Wait wait;
  };

  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine self) const noexcept { return self.promise().caller; }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Parking* parking = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  // Awaiting a routine runs it to its end within the caller.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Coroutine caller) const {
    coroutine_.promise().parking = caller.promise().parking;
    coroutine_.promise().caller = caller;
    return coroutine_;
  }
  void await_resume() const {
    if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
  }

 private:
  friend class RoutineRunner;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

class [[nodiscard]] Waiter {
 public:
  explicit Waiter(const Wait& wait) : wait_(wait) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Coroutine routine) const { *routine.promise().parking = {routine, wait_}; }
  void await_resume() const {}

 private:
  Wait wait_;
};

/// Game time, which stands while the time scale is 0. A wait of 0 ends next frame.
inline Waiter Seconds(float seconds) { return Waiter({.seconds = seconds}); }
inline Waiter RealSeconds(float seconds) { return Waiter({.seconds = seconds, .realTime = true}); }
/// Goes on at any time scale.
inline Waiter NextFrame() { return Waiter({}); }
inline Waiter NextFixedStep() { return Waiter({.moment = Wait::Moment::FixedStep}); }
/// After drawing.
inline Waiter EndOfFrame() { return Waiter({.moment = Wait::Moment::EndOfFrame}); }

/// Asks now and then once a frame, at any time scale.
class [[nodiscard]] Until {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return condition_(); }
  void await_suspend(Routine::Coroutine routine) const {
    *routine.promise().parking = {routine, {.condition = &condition_}};
  }
  void await_resume() const {}

 private:
  std::function<bool()> condition_;
};

}  // namespace fm
