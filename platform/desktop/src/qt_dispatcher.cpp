#include "sonavel/desktop/qt_dispatcher.hpp"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>

#include "sonavel/platform/async.hpp"

namespace sonavel::desktop {

namespace {
// Heap order: the entry due first (and, for one due time, posted first) at the front.
template <class Entry>
bool laterThan(const Entry& a, const Entry& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.sequence > b.sequence;
}
}  // namespace

QtDispatcher::QtDispatcher() : context_(std::make_unique<QObject>()) {
  timer_ = new QTimer(context_.get());
  timer_->setSingleShot(true);
  // Precise: a 100 ms pause of the page must not come early or 5 % late.
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, context_.get(), [this] { runDue(); });
}

QtDispatcher::~QtDispatcher() {
  timer_->stop();
  // Destroying queued work may queue more (an abandoned operation schedules its waiter); drain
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

void QtDispatcher::post(Work work, platform::Milliseconds delay) {
  bool earliest = false;
  {
    std::lock_guard lock(mutex_);
    const std::uint64_t sequence = nextSequence_++;
    queue_.push_back(Entry{Clock::now() + std::max(delay, platform::Milliseconds{0}), sequence, std::move(work)});
    std::push_heap(queue_.begin(), queue_.end(), laterThan<Entry>);
    earliest = queue_.front().sequence == sequence;
  }
  // Only a new front entry can move the wake-up earlier; one pending wake-up re-reads the queue.
  if (!earliest) return;
  if (QThread::currentThread() == context_->thread()) {
    arm();
  } else if (!wakeQueued_.exchange(true)) {
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
          wakeQueued_.store(false);
          arm();
        },
        Qt::QueuedConnection);
  }
}

void QtDispatcher::arm() {
  Clock::time_point due;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) {
      timer_->stop();
      return;
    }
    due = queue_.front().due;
  }
  // Rounded up, so the timer never fires before the entry is due.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
  timer_->start(static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait.count(), 0, 24L * 3600 * 1000)));
}

void QtDispatcher::runDue() {
  // Work posted while this batch runs waits for the next round, so the event loop (painting,
  // input) gets its turn even when work keeps posting more work for now.
  std::uint64_t limit = 0;
  {
    std::lock_guard lock(mutex_);
    limit = nextSequence_;
  }
  for (;;) {
    Entry entry;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty() || queue_.front().due > Clock::now() || queue_.front().sequence >= limit) break;
      std::pop_heap(queue_.begin(), queue_.end(), laterThan<Entry>);
      entry = std::move(queue_.back());
      queue_.pop_back();
    }
    try {
      entry.work();
    } catch (...) {
      // An exception must not unwind through the Qt event loop.
      platform::reportUnhandledError("work posted to the UI dispatcher", std::current_exception());
    }
  }
  arm();
}

}  // namespace sonavel::desktop
