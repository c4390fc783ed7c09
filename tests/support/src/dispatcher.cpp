#include "sonavel/fakes/dispatcher.hpp"

#include <algorithm>
#include <utility>

namespace sonavel::fakes {

VirtualClockDispatcher::~VirtualClockDispatcher() { queue_.clear(); }

void VirtualClockDispatcher::post(Work work, platform::Milliseconds delay) {
  {
    // Under the lock that waitForWork waits with, and that keeps the clock still meanwhile.
    std::lock_guard lock(mutex_);
    queue_.push(now_ + std::max(delay, platform::Milliseconds{0}), std::move(work));
  }
  workQueued_.notify_all();
}

platform::Milliseconds VirtualClockDispatcher::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

auto VirtualClockDispatcher::takeDue(platform::Milliseconds limit) -> std::optional<Queue::Entry> {
  std::lock_guard lock(mutex_);
  auto entry = queue_.popDue(limit);
  if (entry) now_ = std::max(now_, entry->due);
  return entry;
}

std::size_t VirtualClockDispatcher::runPending() { return advance(platform::Milliseconds{0}); }

std::size_t VirtualClockDispatcher::advance(platform::Milliseconds by) {
  const platform::Milliseconds target = now() + std::max(by, platform::Milliseconds{0});
  std::size_t ran = 0;
  while (auto entry = takeDue(target)) {
    entry->work();
    ++ran;
  }
  std::lock_guard lock(mutex_);
  now_ = std::max(now_, target);
  return ran;
}

std::size_t VirtualClockDispatcher::pendingCount() const { return queue_.size(); }

bool VirtualClockDispatcher::waitForWork(std::chrono::nanoseconds timeout) {
  std::unique_lock lock(mutex_);
  return workQueued_.wait_for(lock, timeout, [this] { return !queue_.empty(); });
}

}  // namespace sonavel::fakes
