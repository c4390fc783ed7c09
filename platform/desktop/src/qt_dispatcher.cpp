#include "sonavel/desktop/qt_dispatcher.hpp"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>

#include "handover.hpp"
#include "sonavel/platform/async.hpp"

namespace sonavel::desktop {

QtDispatcher::QtDispatcher() : context_(std::make_unique<QObject>()) {
  timer_ = new QTimer(context_.get());
  timer_->setSingleShot(true);
  // Precise: a 100 ms pause of the page must not come early or 5 % late.
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, context_.get(), [this] { runDue(); });
}

QtDispatcher::~QtDispatcher() {
  timer_->stop();
  // Now, while the timer still exists: destroying queued work may post more.
  queue_.clear();
}

void QtDispatcher::post(Work work, platform::Milliseconds delay) {
  const bool earliest = queue_.push(Clock::now() + std::max(delay, platform::Milliseconds{0}), std::move(work));
  // Only a new front entry can move the wake-up earlier; one pending wake-up re-reads the queue.
  if (!earliest) return;
  if (QThread::currentThread() == context_->thread()) {
    arm();
  } else if (!wakeQueued_.exchange(true)) {
    handover::invoke(
        context_.get(),
        [this] {
          wakeQueued_.store(false);
          arm();
        },
        Qt::QueuedConnection);
  }
}

void QtDispatcher::arm() {
  const auto due = queue_.nextDue();
  if (!due) {
    timer_->stop();
    return;
  }
  // Rounded up, so the timer never fires before the entry is due.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now());
  timer_->start(static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait.count(), 0, 24L * 3600 * 1000)));
}

void QtDispatcher::runDue() {
  // Work posted while this batch runs waits for the next round, so the event loop (painting,
  // input) gets its turn even when work keeps posting more work for now.
  const auto limit = queue_.nextSequence();
  while (auto entry = queue_.popDue(Clock::now(), limit)) {
    try {
      entry->work();
    } catch (...) {
      // An exception must not unwind through the Qt event loop.
      platform::reportUnhandledError("work posted to the UI dispatcher", std::current_exception());
    }
  }
  arm();
}

}  // namespace sonavel::desktop
