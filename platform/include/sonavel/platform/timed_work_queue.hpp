// The queue behind the dispatchers: work kept in order of due time and, for one due time, in
// order of posting. Each dispatcher brings its own clock and its own way of waking up when the
// front entry falls due; the queue only keeps the order and hands out what is due.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace sonavel::platform {

// Thread-safe: every member may be called from any thread. The queue never runs work, and it
// destroys dropped work outside its lock, so work may post more work from its destructor.
// TimePoint is the dispatcher's clock reading (a real clock's time point, or a duration since
// the start of a virtual clock).
template <class TimePoint>
class TimedWorkQueue {
 public:
  using Work = std::function<void()>;
  // Posting numbers, counted from 0 in order of push().
  using Sequence = std::uint64_t;

  struct Entry {
    TimePoint due{};
    Sequence sequence = 0;
    Work work;
  };

  TimedWorkQueue() = default;
  // Destroys the work still queued, as clear() does.
  ~TimedWorkQueue();
  TimedWorkQueue(const TimedWorkQueue&) = delete;
  TimedWorkQueue& operator=(const TimedWorkQueue&) = delete;

  // Queue `work` for `due`. True when it is now the entry due first, so that a dispatcher
  // sleeping until the old front entry must wake earlier.
  bool push(TimePoint due, Work work);

  // Remove and return the entry due first, when it is due at `now` or before and was pushed
  // before `before` (a nextSequence() read earlier); nothing otherwise.
  std::optional<Entry> popDue(TimePoint now, Sequence before = std::numeric_limits<Sequence>::max());

  // The due time of the entry due first; nothing when the queue is empty.
  std::optional<TimePoint> nextDue() const;

  // The posting number the next push() gets: entries pushed from now on are not taken by
  // popDue(now, this number).
  Sequence nextSequence() const;

  std::size_t size() const;
  bool empty() const { return size() == 0; }

  // Destroy all queued work unrun. Destroying work may queue more (an abandoned operation
  // schedules its waiter); that is destroyed too, until nothing is left.
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Entry> heap_;  // a heap with the entry due first (then posted first) at the front
  Sequence nextSequence_ = 0;
};

extern template class TimedWorkQueue<std::chrono::steady_clock::time_point>;
extern template class TimedWorkQueue<std::chrono::milliseconds>;

}  // namespace sonavel::platform
