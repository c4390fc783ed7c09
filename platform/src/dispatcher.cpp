#include "sonavel/platform/dispatcher.hpp"

#include <algorithm>
#include <utility>

#include "sonavel/platform/async.hpp"

namespace sonavel::platform {

namespace {
// Heap order: the entry due first (and, for one due time, posted first) at the front.
template <class Entry>
bool laterThan(const Entry& a, const Entry& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.sequence > b.sequence;
}
}  // namespace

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

ThreadDispatcher::~ThreadDispatcher() {
  for (;;) {
    std::vector<Entry> dropped;
    {
      std::lock_guard lock(mutex_);
      dropped.swap(queue_);
    }
    if (dropped.empty()) break;
  }
}

void ThreadDispatcher::post(Work work, Milliseconds delay) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Entry{Clock::now() + std::max(delay, Milliseconds{0}), nextSequence_++, std::move(work)});
    std::push_heap(queue_.begin(), queue_.end(), laterThan<Entry>);
  }
  changed_.notify_all();
}

void ThreadDispatcher::run() {
  std::unique_lock lock(mutex_);
  quit_ = false;
  while (!quit_) {
    if (queue_.empty()) {
      changed_.wait(lock);
      continue;
    }
    const auto due = queue_.front().due;
    if (due > Clock::now()) {
      changed_.wait_until(lock, due);
      continue;
    }
    std::pop_heap(queue_.begin(), queue_.end(), laterThan<Entry>);
    Work work = std::move(queue_.back().work);
    queue_.pop_back();
    lock.unlock();
    work();
    work = nullptr;
    lock.lock();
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
