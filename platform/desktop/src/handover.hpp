// Hand-overs between threads through locks that ThreadSanitizer cannot see: Qt's event queue and
// QSemaphore, GLib's GMutex and GCond (and GStreamer's task joins on them) wait on futexes
// directly, inside libraries built without it. Marking both ends of such a hand-over gives it the
// happens-before edge that the library's lock provides, so that TSan still checks everything else
// our code does on both threads. Outside a TSan build every marker compiles to nothing.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define SONAVEL_HANDOVER_MARKED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SONAVEL_HANDOVER_MARKED 1
#endif
#endif

#if defined(SONAVEL_HANDOVER_MARKED)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace sonavel::desktop::handover {

// The sending side of a hand-over at `at` (any address that lives as long as the hand-over): what
// this thread did so far happens before what another thread does after acquire(at).
inline void release(const void* at) noexcept {
#if defined(SONAVEL_HANDOVER_MARKED)
  __tsan_release(const_cast<void*>(at));
#else
  (void)at;
#endif
}

// The receiving side of a hand-over at `at`.
inline void acquire(const void* at) noexcept {
#if defined(SONAVEL_HANDOVER_MARKED)
  __tsan_acquire(const_cast<void*>(at));
#else
  (void)at;
#endif
}

// Releases at `at` when the scope ends, whichever way it ends.
class ReleaseOnExit {
 public:
  explicit ReleaseOnExit(const void* at) noexcept : at_(at) {}
  ReleaseOnExit(const ReleaseOnExit&) = delete;
  ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;
  ~ReleaseOnExit() { release(at_); }

 private:
  const void* at_;
};

#if defined(SONAVEL_HANDOVER_MARKED)
namespace detail {

// A queued call that marks its hand-overs at its own address, which the receiving thread knows
// without reading anything the sender wrote. Qt moves the call into the event it posts; the last
// move releases, after every write of the sender to the call. The receiver acquires before it runs
// the work and releases after; whichever thread destroys the call acquires first: the receiver, or
// a blocking sender, which goes on only after that.
template <typename Work>
class Call {
 public:
  explicit Call(Work work) : work_(std::move(work)) {}
  Call(Call&& other) noexcept(std::is_nothrow_move_constructible_v<Work>) : work_(std::move(other.work_)) {
    release(this);
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  Call& operator=(Call&&) = delete;
  ~Call() { acquire(this); }

  decltype(auto) operator()() {
    acquire(this);
    const ReleaseOnExit done(this);
    return work_();
  }

 private:
  Work work_;
};

}  // namespace detail
#endif

// QMetaObject::invokeMethod(context, work, type) with the hand-overs of the call marked: the work
// sees what the calling thread did before, and a blocking caller sees what the work did.
template <typename Work>
bool invoke(QObject* context, Work work, Qt::ConnectionType type) {
#if defined(SONAVEL_HANDOVER_MARKED)
  return QMetaObject::invokeMethod(context, detail::Call<Work>(std::move(work)), type);
#else
  return QMetaObject::invokeMethod(context, std::move(work), type);
#endif
}

}  // namespace sonavel::desktop::handover
