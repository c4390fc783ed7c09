// The UI dispatcher on the Qt event loop: work posted from any thread runs on the thread that made
// the dispatcher (the GUI thread), when due, in order of due time and, for one due time, in order
// of posting.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/timed_work_queue.hpp"

class QObject;
class QTimer;

namespace sonavel::desktop {

class QtDispatcher final : public platform::Dispatcher {
 public:
  // Create on the GUI thread, after the QApplication. Work still queued when the dispatcher goes
  // away is destroyed unrun (which destroys any coroutine it would have resumed).
  QtDispatcher();
  ~QtDispatcher() override;
  QtDispatcher(const QtDispatcher&) = delete;
  QtDispatcher& operator=(const QtDispatcher&) = delete;

  // Safe from any thread; never runs `work` inline, even for a zero delay.
  void post(Work work, platform::Milliseconds delay = platform::Milliseconds{0}) override;

 private:
  using Clock = std::chrono::steady_clock;

  // GUI thread only: run what is due, then set the timer for the next entry.
  void runDue();
  void arm();

  platform::TimedWorkQueue<Clock::time_point> queue_;
  std::atomic<bool> wakeQueued_{false};
  std::unique_ptr<QObject> context_;  // lives on the GUI thread; receives the wake-ups
  QTimer* timer_ = nullptr;           // child of context_
};

}  // namespace sonavel::desktop
