#include "sonavel/platform/timed_work_queue.hpp"

#include <algorithm>
#include <utility>

namespace sonavel::platform {

namespace {
// Heap order: the entry due first (and, for one due time, posted first) at the front.
template <class Entry>
bool laterThan(const Entry& a, const Entry& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.sequence > b.sequence;
}
}  // namespace

template <class TimePoint>
TimedWorkQueue<TimePoint>::~TimedWorkQueue() {
  clear();
}

template <class TimePoint>
bool TimedWorkQueue<TimePoint>::push(TimePoint due, Work work) {
  std::lock_guard lock(mutex_);
  const Sequence sequence = nextSequence_++;
  heap_.push_back(Entry{due, sequence, std::move(work)});
  std::push_heap(heap_.begin(), heap_.end(), laterThan<Entry>);
  return heap_.front().sequence == sequence;
}

template <class TimePoint>
auto TimedWorkQueue<TimePoint>::popDue(TimePoint now, Sequence before) -> std::optional<Entry> {
  std::lock_guard lock(mutex_);
  if (heap_.empty() || heap_.front().due > now || heap_.front().sequence >= before) return std::nullopt;
  std::pop_heap(heap_.begin(), heap_.end(), laterThan<Entry>);
  std::optional<Entry> taken(std::move(heap_.back()));
  heap_.pop_back();
  return taken;
}

template <class TimePoint>
std::optional<TimePoint> TimedWorkQueue<TimePoint>::nextDue() const {
  std::lock_guard lock(mutex_);
  if (heap_.empty()) return std::nullopt;
  return heap_.front().due;
}

template <class TimePoint>
auto TimedWorkQueue<TimePoint>::nextSequence() const -> Sequence {
  std::lock_guard lock(mutex_);
  return nextSequence_;
}

template <class TimePoint>
std::size_t TimedWorkQueue<TimePoint>::size() const {
  std::lock_guard lock(mutex_);
  return heap_.size();
}

template <class TimePoint>
void TimedWorkQueue<TimePoint>::clear() {
  for (;;) {
    std::vector<Entry> dropped;
    {
      std::lock_guard lock(mutex_);
      dropped.swap(heap_);
    }
    if (dropped.empty()) break;
  }
}

template class TimedWorkQueue<std::chrono::steady_clock::time_point>;
template class TimedWorkQueue<std::chrono::milliseconds>;

}  // namespace sonavel::platform
