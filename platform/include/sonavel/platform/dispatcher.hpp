// The UI thread's work queue. Every continuation of an asynchronous method, every delay and every
// hand-over from another thread runs through the dispatcher of the installed backends
// (backends.hpp): the desktop event loop in the program, a virtual clock in tests (tests/support).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "sonavel/platform/timed_work_queue.hpp"

namespace sonavel::platform {

template <class T>
class IAsyncOperation;
using IAsyncAction = IAsyncOperation<void>;

// Priorities of work handed to the UI thread; only Normal is used by the page.
enum class CoreDispatcherPriority : std::int32_t { Idle = -2, Low = -1, Normal = 0, High = 1 };

using Milliseconds = std::chrono::milliseconds;

class Dispatcher {
 public:
  using Work = std::function<void()>;

  virtual ~Dispatcher() = default;

  // Queue `work` to run on the UI thread after `delay` (0: as soon as the queue reaches it).
  // Safe to call from any thread. Work queued for the same moment runs in the order queued.
  virtual void post(Work work, Milliseconds delay = Milliseconds{0}) = 0;

  // Queue `agileCallback` on the UI thread and return an action that completes once it has run
  // (or failed, with its exception). Safe to call from any thread.
  IAsyncAction RunAsync(CoreDispatcherPriority priority, Work agileCallback);

  // The UI dispatcher that continuations resume on: the installed backends' one, null while none
  // are installed.
  static Dispatcher* current() noexcept;
};

// A dispatcher with a real clock that runs its work on the thread that calls run(): the event
// loop for programs without a toolkit loop, and for threaded tests.
class ThreadDispatcher final : public Dispatcher {
 public:
  ThreadDispatcher() = default;
  ~ThreadDispatcher() override;
  ThreadDispatcher(const ThreadDispatcher&) = delete;
  ThreadDispatcher& operator=(const ThreadDispatcher&) = delete;

  void post(Work work, Milliseconds delay = Milliseconds{0}) override;

  // Run work as it falls due until quit() is called; the calling thread becomes the UI thread.
  void run();
  // Make run() return once the work running now has finished. Safe from any thread.
  void quit();

 private:
  using Clock = std::chrono::steady_clock;

  std::mutex mutex_;  // held by run() while it looks at the queue and waits
  std::condition_variable changed_;
  TimedWorkQueue<Clock::time_point> queue_;
  bool quit_ = false;
};

}  // namespace sonavel::platform
