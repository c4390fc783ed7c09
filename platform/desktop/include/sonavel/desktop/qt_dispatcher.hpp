// The UI dispatcher on the Qt event loop: work posted from any thread runs on the thread that made
// the dispatcher (the GUI thread), when due, in order of due time and, for one due time, in order
// of posting.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sonavel/platform/dispatcher.hpp"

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
  struct Entry {
    Clock::time_point due;
    std::uint64_t sequence;
    Work work;
  };

  // GUI thread only: run what is due, then set the timer for the next entry.
  void runDue();
  void arm();

  std::mutex mutex_;
  std::vector<Entry> queue_;  // a heap ordered by (due, sequence)
  std::uint64_t nextSequence_ = 0;
  std::atomic<bool> wakeQueued_{false};
  std::unique_ptr<QObject> context_;  // lives on the GUI thread; receives the wake-ups
  QTimer* timer_ = nullptr;           // child of context_
};

}  // namespace sonavel::desktop
