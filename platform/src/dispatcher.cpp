#include "sonavel/platform/dispatcher.hpp"

#include <algorithm>
#include <utility>

#include "sonavel/platform/async.hpp"

namespace sonavel::platform {

IAsyncAction Dispatcher::RunAsync(CoreDispatcherPriority /*priority*/, Work agileCallback) {
  // One queue serves every priority: the page hands over at Normal only, and work keeps its order.
  AsyncCompleter<void> completer;
  IAsyncAction action = completer.operation();
  post([completer, callback = std::move(agileCallback)] {
    try {
      callback();
      completer.complete();
    } catch (...) {
      completer.fail(std::current_exception());
    }
  });
  return action;
}

// ---- ThreadDispatcher

ThreadDispatcher::~ThreadDispatcher() { queue_.clear(); }

void ThreadDispatcher::post(Work work, Milliseconds delay) {
  {
    // Under the lock that run() waits with, so that it cannot miss the change.
    std::lock_guard lock(mutex_);
    queue_.push(Clock::now() + std::max(delay, Milliseconds{0}), std::move(work));
  }
  changed_.notify_all();
}

void ThreadDispatcher::run() {
  std::unique_lock lock(mutex_);
  quit_ = false;
  while (!quit_) {
    if (auto entry = queue_.popDue(Clock::now())) {
      // Run and destroy the work outside the lock: it may post more.
      lock.unlock();
      entry->work();
      entry.reset();
      lock.lock();
      continue;
    }
    if (const auto due = queue_.nextDue()) {
      changed_.wait_until(lock, *due);
    } else {
      changed_.wait(lock);
    }
  }
}

void ThreadDispatcher::quit() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
}

}  // namespace sonavel::platform
