#include "sonavel/desktop/qt_dispatcher.hpp"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "qt_test_support.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/async.hpp"
#include "sonavel/platform/backends.hpp"

namespace sonavel::desktop {
namespace {

using namespace std::chrono_literals;
using testing::pumpUntil;

TEST(QtDispatcher, RunsWorkInOrderOfDueTimeThenOfPostingAndNeverInline) {
  QtDispatcher dispatcher;
  std::vector<std::string> ran;
  dispatcher.post([&] { ran.push_back("late"); }, 40ms);
  dispatcher.post([&] { ran.push_back("first"); });
  dispatcher.post([&] { ran.push_back("second"); });
  dispatcher.post([&] { ran.push_back("soon"); }, 10ms);
  dispatcher.post([&] {
    ran.push_back("third");
    // Queued from work for now: after what was queued before it.
    dispatcher.post([&] { ran.push_back("queued by third"); });
  });
  dispatcher.post([&] { ran.push_back("fourth"); });
  EXPECT_TRUE(ran.empty()) << "post must not run work inline";

  ASSERT_TRUE(pumpUntil([&] { return ran.size() == 7; }));
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third", "fourth", "queued by third", "soon", "late"}));
}

TEST(QtDispatcher, WaitsAtLeastTheDelay) {
  QtDispatcher dispatcher;
  const auto posted = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point ranAt{};
  dispatcher.post([&] { ranAt = std::chrono::steady_clock::now(); }, 60ms);
  ASSERT_TRUE(pumpUntil([&] { return ranAt != std::chrono::steady_clock::time_point{}; }));
  EXPECT_GE(ranAt - posted, 60ms) << "ran "
                                  << std::chrono::duration_cast<std::chrono::milliseconds>(ranAt - posted).count()
                                  << " ms after it was posted, before its delay";
}

TEST(QtDispatcher, WorkFromOtherThreadsRunsOnTheGuiThreadInEachThreadsOrder) {
  QtDispatcher dispatcher;
  constexpr int kThreads = 4, kEach = 200;
  std::mutex mutex;
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> offGuiThread{0};
  std::atomic<int> done{0};
  QThread* gui = QThread::currentThread();
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        dispatcher.post([&, t, i] {
          if (QThread::currentThread() != gui) ++offGuiThread;
          std::lock_guard lock(mutex);
          seen[t].push_back(i);
          ++done;
        });
      }
    });
  }
  for (auto& poster : posters) poster.join();
  ASSERT_TRUE(pumpUntil([&] { return done.load() == kThreads * kEach; }));
  EXPECT_EQ(offGuiThread.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(QtDispatcher, AnEarlierPostFromAnotherThreadMovesTheWakeUpForward) {
  QtDispatcher dispatcher;
  bool late = false;
  std::atomic<bool> early{false};
  dispatcher.post([&] { late = true; }, 10'000ms);
  std::thread([&] { dispatcher.post([&] { early = true; }, 5ms); }).join();
  ASSERT_TRUE(pumpUntil([&] { return early.load(); }));
  EXPECT_FALSE(late);
}

TEST(QtDispatcher, ReportsThrowingWorkAndGoesOn) {
  QtDispatcher dispatcher;
  std::vector<std::string> reports;
  platform::Backends backends = fakes::recordingBackends(dispatcher);
  backends.unhandledErrors = [&](std::string_view, std::exception_ptr error) {
    reports.push_back(platform::describeException(error));
  };
  platform::ScopedBackends installed{std::move(backends)};
  bool after = false;
  dispatcher.post([] { throw std::runtime_error("broken work"); });
  dispatcher.post([&] { after = true; });
  ASSERT_TRUE(pumpUntil([&] { return after; }));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("broken work"), std::string::npos);
}

TEST(QtDispatcher, DestroysWorkThatNeverRan) {
  auto held = std::make_shared<int>(7);
  {
    QtDispatcher dispatcher;
    dispatcher.post([held] {}, 3'600'000ms);
    EXPECT_EQ(held.use_count(), 2);
  }
  EXPECT_EQ(held.use_count(), 1);
}

platform::FireAndForget pauseThenRecord(std::vector<std::string>& steps) {
  steps.push_back("before");
  co_await platform::delay(20ms);
  steps.push_back("after");
}

TEST(QtDispatcher, ResumesAsynchronousMethodsAndRunAsyncFromAnotherThread) {
  QtDispatcher dispatcher;
  platform::ScopedBackends installed{fakes::recordingBackends(dispatcher)};
  std::vector<std::string> steps;
  pauseThenRecord(steps);
  EXPECT_EQ(steps, std::vector<std::string>{"before"});
  ASSERT_TRUE(pumpUntil([&] { return steps.size() == 2; }));

  std::atomic<bool> ranOnGui{false};
  QThread* gui = QThread::currentThread();
  std::optional<platform::IAsyncAction> action;
  std::thread([&] {
    action = dispatcher.RunAsync(platform::CoreDispatcherPriority::Normal,
                                 [&] { ranOnGui = QThread::currentThread() == gui; });
  }).join();
  ASSERT_TRUE(pumpUntil([&] { return action->Completed(); }));
  EXPECT_TRUE(ranOnGui.load());
}

}  // namespace
}  // namespace sonavel::desktop
