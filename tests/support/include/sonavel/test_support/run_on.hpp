// Running a piece of a test on the thread of a dispatcher (the UI thread a test starts for a real
// backend) and waiting for its result there, as the UI thread's own code would see it.
#pragma once

#include <future>
#include <utility>

#include "sonavel/platform/dispatcher.hpp"

namespace sonavel::test_support {

// Runs `work` on `dispatcher`'s thread, waits until it has run and returns its result; an exception
// that `work` throws is thrown here. Never call it on that thread itself: it would wait for ever.
template <class Work>
auto runOn(platform::Dispatcher& dispatcher, Work work) -> decltype(work()) {
  std::packaged_task<decltype(work())()> task(std::move(work));
  auto result = task.get_future();
  dispatcher.post([&task] { task(); });
  return result.get();
}

}  // namespace sonavel::test_support
