// A UI dispatcher whose clock moves only when the test moves it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/timed_work_queue.hpp"

namespace sonavel::fakes {

// A dispatcher whose clock moves only when a test says so. Work runs on the thread that calls
// advance/runPending, in order of due time and, for one due time, in order of posting.
// Work that is never run is destroyed with the dispatcher, which destroys any coroutine it would
// have resumed.
class VirtualClockDispatcher final : public platform::Dispatcher {
 public:
  VirtualClockDispatcher() = default;
  ~VirtualClockDispatcher() override;
  VirtualClockDispatcher(const VirtualClockDispatcher&) = delete;
  VirtualClockDispatcher& operator=(const VirtualClockDispatcher&) = delete;

  void post(Work work, platform::Milliseconds delay = platform::Milliseconds{0}) override;

  // Virtual time since construction.
  platform::Milliseconds now() const;

  // Run everything due now, including work that the work run here queues for now. Returns how
  // many pieces of work ran.
  std::size_t runPending();

  // Move the clock forward by `by`, stopping at each due time on the way to run what is due
  // there (the clock reads that time while the work runs). Returns how many pieces ran.
  std::size_t advance(platform::Milliseconds by);

  // Pieces of work queued and not yet run.
  std::size_t pendingCount() const;

  // Block the calling (real) thread until some work is queued or `timeout` passes; true when
  // work is queued. For tests whose work arrives from another thread.
  bool waitForWork(std::chrono::nanoseconds timeout);

 private:
  using Queue = platform::TimedWorkQueue<platform::Milliseconds>;
  // Remove the entry due first if it is due by `limit`, moving the clock to its due time.
  std::optional<Queue::Entry> takeDue(platform::Milliseconds limit);

  mutable std::mutex mutex_;  // guards now_; held around pushes so that waitForWork sees them
  std::condition_variable workQueued_;
  Queue queue_;
  platform::Milliseconds now_{0};
};

}  // namespace sonavel::fakes
