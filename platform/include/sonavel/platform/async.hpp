// Asynchronous methods and what they wait on: a fire-and-forget coroutine type for methods
// without a result, awaitable delays, and operations that some producer completes later. Every
// continuation resumes on the UI dispatcher (Dispatcher::current()).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "sonavel/platform/dispatcher.hpp"

namespace sonavel::platform {

// What becomes of an exception that escapes an asynchronous method: the installed backends'
// handler is told, and the program goes on. Safe from any thread.
using UnhandledErrorHandler = std::function<void(std::string_view method, std::exception_ptr error)>;
void reportUnhandledError(std::string_view method, std::exception_ptr error) noexcept;
// The program's handler: one line on stderr naming the method and the error. Also what becomes of
// an error while no backends are installed.
void printUnhandledError(std::string_view method, std::exception_ptr error);

// The message of an exception_ptr, for reports ("unknown exception" for non-std exceptions).
std::string describeException(std::exception_ptr error);

// Return type of an asynchronous method without a result. A call runs the body up to its first
// wait and returns; the caller gets nothing to wait on. The frame frees itself when the body ends.
struct FireAndForget final {
  struct promise_type {
    explicit promise_type(std::source_location where = std::source_location::current()) noexcept
        : method(where.function_name()) {}

    FireAndForget get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { reportUnhandledError(method, std::current_exception()); }

    const char* method;
  };
};

namespace detail {

// Owns a suspended coroutine until it is resumed; destroys it if it never is (a dispatcher torn
// down with work still queued), so that its locals are released.
class ResumeJob final {
 public:
  explicit ResumeJob(std::coroutine_handle<> handle);
  void operator()() const;

 private:
  struct Owner;
  std::shared_ptr<Owner> owner_;
};

// Schedules `handle` on the current UI dispatcher after `delay`; throws std::logic_error when
// none is installed.
void resumeOnDispatcher(Dispatcher* dispatcher, std::coroutine_handle<> handle, Milliseconds delay);
Dispatcher& requireDispatcher();

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct OperationState {
  std::mutex mutex;
  bool done = false;
  std::optional<Stored<T>> value;
  std::exception_ptr error;
  std::coroutine_handle<> waiter;
  Dispatcher* resumeOn = nullptr;

  // Records the outcome and schedules the waiting continuation, if any. Only the first outcome
  // counts; later ones are ignored.
  bool finish(std::optional<Stored<T>> result, std::exception_ptr failure) {
    std::coroutine_handle<> toResume;
    Dispatcher* target = nullptr;
    {
      std::lock_guard lock(mutex);
      if (done) return false;
      done = true;
      value = std::move(result);
      error = std::move(failure);
      toResume = std::exchange(waiter, {});
      target = resumeOn;
    }
    if (toResume) resumeOnDispatcher(target, toResume, Milliseconds{0});
    return true;
  }
};

}  // namespace detail

// Thrown into a waiting method when the producer of its operation went away without an outcome.
class OperationAbandoned final : public std::runtime_error {
 public:
  OperationAbandoned() : std::runtime_error("the asynchronous operation was abandoned without a result") {}
};

// An operation that completes later with a result of type T (void: no result), or fails. Awaiting
// it suspends the method until then and resumes it on the UI dispatcher; awaiting one that has
// already completed goes on at once. Copies share one operation.
template <class T>
class IAsyncOperation final {
 public:
  explicit IAsyncOperation(std::shared_ptr<detail::OperationState<T>> state) : state_(std::move(state)) {}

  bool Completed() const {
    std::lock_guard lock(state_->mutex);
    return state_->done;
  }

  // The result of a completed operation; rethrows its failure. std::logic_error while pending.
  T GetResults() const {
    std::lock_guard lock(state_->mutex);
    if (!state_->done) throw std::logic_error("GetResults on an operation that has not completed");
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

  bool await_ready() const { return Completed(); }
  bool await_suspend(std::coroutine_handle<> handle) {
    Dispatcher& ui = detail::requireDispatcher();
    std::lock_guard lock(state_->mutex);
    if (state_->done) return false;
    state_->waiter = handle;
    state_->resumeOn = &ui;
    return true;
  }
  T await_resume() const { return GetResults(); }

 private:
  std::shared_ptr<detail::OperationState<T>> state_;
};

// The producer's side of an operation. Copies share one producer; when the last copy goes away
// without an outcome, the operation fails with OperationAbandoned. Safe to complete from any
// thread; the waiting method still resumes on the UI dispatcher.
template <class T>
class AsyncCompleter final {
 public:
  AsyncCompleter() : core_(std::make_shared<Core>()) {}

  IAsyncOperation<T> operation() const { return IAsyncOperation<T>(core_->state); }

  template <class U = T>
  requires(!std::is_void_v<U>) bool complete(U value) const {
    return core_->state->finish(detail::Stored<T>(std::move(value)), nullptr);
  }
  bool complete() const requires std::is_void_v<T> { return core_->state->finish(std::monostate{}, nullptr); }
  bool fail(std::exception_ptr error) const { return core_->state->finish(std::nullopt, std::move(error)); }

 private:
  struct Core {
    std::shared_ptr<detail::OperationState<T>> state = std::make_shared<detail::OperationState<T>>();
    Core() = default;
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;
    ~Core() { state->finish(std::nullopt, std::make_exception_ptr(OperationAbandoned{})); }
  };
  std::shared_ptr<Core> core_;
};

// An operation that has already completed with `value`.
template <class T>
IAsyncOperation<T> completedOperation(T value) {
  AsyncCompleter<T> completer;
  completer.complete(std::move(value));
  return completer.operation();
}
IAsyncAction completedAction();

// Awaitable pause: resumes the method on the UI dispatcher after `duration` has passed on its
// clock, never inline, even for zero.
class Delay final {
 public:
  explicit Delay(Milliseconds duration) noexcept : duration_(duration) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const noexcept {}

 private:
  Milliseconds duration_;
};

inline Delay delay(Milliseconds duration) noexcept { return Delay(duration); }

}  // namespace sonavel::platform
