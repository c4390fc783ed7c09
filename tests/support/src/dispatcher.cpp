#include "sonavel/fakes/dispatcher.hpp"

#include <algorithm>
#include <utility>

namespace sonavel::fakes {

namespace {
// Heap order: the entry due first (and, for one due time, posted first) at the front.
template <class Entry>
bool laterThan(const Entry& a, const Entry& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.sequence > b.sequence;
}
}  // namespace

VirtualClockDispatcher::~VirtualClockDispatcher() {
  // Dropping queued work may queue more (an abandoned operation schedules its waiter); drain
  // until nothing is left, destroying the work outside the lock.
  for (;;) {
    std::vector<Entry> dropped;
    {
      std::lock_guard lock(mutex_);
      dropped.swap(queue_);
    }
    if (dropped.empty()) break;
  }
}

void VirtualClockDispatcher::post(Work work, platform::Milliseconds delay) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Entry{now_ + std::max(delay, platform::Milliseconds{0}), nextSequence_++, std::move(work)});
    std::push_heap(queue_.begin(), queue_.end(), laterThan<Entry>);
  }
  workQueued_.notify_all();
}

platform::Milliseconds VirtualClockDispatcher::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

bool VirtualClockDispatcher::takeDue(platform::Milliseconds limit, Entry& out) {
  std::lock_guard lock(mutex_);
  if (queue_.empty() || queue_.front().due > limit) return false;
  std::pop_heap(queue_.begin(), queue_.end(), laterThan<Entry>);
  out = std::move(queue_.back());
  queue_.pop_back();
  now_ = std::max(now_, out.due);
  return true;
}

std::size_t VirtualClockDispatcher::runPending() { return advance(platform::Milliseconds{0}); }

std::size_t VirtualClockDispatcher::advance(platform::Milliseconds by) {
  const platform::Milliseconds target = now() + std::max(by, platform::Milliseconds{0});
  std::size_t ran = 0;
  Entry entry;
  while (takeDue(target, entry)) {
    Work work = std::move(entry.work);
    work();
    ++ran;
  }
  std::lock_guard lock(mutex_);
  now_ = std::max(now_, target);
  return ran;
}

std::size_t VirtualClockDispatcher::pendingCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

bool VirtualClockDispatcher::waitForWork(std::chrono::nanoseconds timeout) {
  std::unique_lock lock(mutex_);
  return workQueued_.wait_for(lock, timeout, [this] { return !queue_.empty(); });
}

}  // namespace sonavel::fakes
