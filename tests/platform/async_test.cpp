// The async runtime on the virtual clock: what runs when, in which order, and what becomes of
// methods that fail or are never resumed.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/async.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/dispatcher.hpp"

namespace sonavel::platform {
namespace {

using namespace std::chrono_literals;

class AsyncTest : public ::testing::Test {
 protected:
  Backends reporting() {
    Backends backends = fakes::recordingBackends(clock);
    backends.unhandledErrors = [this](std::string_view method, std::exception_ptr error) {
      reports.push_back(std::string(method) + ": " + describeException(error));
    };
    return backends;
  }

  fakes::VirtualClockDispatcher clock;
  std::vector<std::string> log;
  std::vector<std::string> reports;
  ScopedBackends installed{reporting()};
};

FireAndForget pausingMethod(std::vector<std::string>& log, std::string name, Milliseconds first, Milliseconds second) {
  log.push_back(name + " start");
  co_await delay(first);
  log.push_back(name + " after first");
  co_await delay(second);
  log.push_back(name + " end");
}

TEST_F(AsyncTest, CallRunsToFirstWaitAndReturns) {
  pausingMethod(log, "a", 100ms, 100ms);
  EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
  clock.advance(99ms);
  EXPECT_EQ(log.size(), 1u);
  clock.advance(1ms);
  EXPECT_EQ(log.back(), "a after first");
  EXPECT_EQ(clock.now(), 100ms);
  clock.advance(100ms);
  EXPECT_EQ(log.back(), "a end");
  EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(AsyncTest, OverlappingMethodsInterleaveByDueTimeThenStartOrder) {
  // Two rebuild-like runs 50 ms apart with 100 ms pauses, and one long wait beside them.
  pausingMethod(log, "a", 100ms, 100ms);
  clock.advance(50ms);
  pausingMethod(log, "b", 100ms, 100ms);
  pausingMethod(log, "c", 50ms, 150ms);  // due at 100 ms, like a's first, but queued later
  // Both b and c end at 250 ms; c queued its last pause at 100 ms, b at 150 ms.
  clock.advance(1000ms);
  EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "c start", "a after first", "c after first",
                                           "b after first", "a end", "c end", "b end"}));
}

TEST_F(AsyncTest, ZeroDelayStillSuspendsAndKeepsPostingOrder) {
  pausingMethod(log, "a", 0ms, 0ms);
  clock.post([this] { log.push_back("posted"); });
  EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
  clock.runPending();
  EXPECT_EQ(log, (std::vector<std::string>{"a start", "a after first", "posted", "a end"}));
  EXPECT_EQ(clock.now(), 0ms);
}

struct Tracker {
  std::vector<std::string>* log;
  ~Tracker() { log->push_back("released"); }
};

FireAndForget holdsLocal(std::vector<std::string>& log) {
  Tracker tracker{&log};
  co_await delay(1000ms);
  log.push_back("resumed");
}

TEST(AsyncTeardown, DispatcherDestroyedWithSuspendedMethodReleasesItsLocals) {
  std::vector<std::string> log;
  {
    fakes::VirtualClockDispatcher clock;
    ScopedBackends installed{fakes::recordingBackends(clock)};
    holdsLocal(log);
    clock.advance(500ms);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"released"}));
}

FireAndForget failsAfterWait(std::vector<std::string>& log) {
  co_await delay(10ms);
  throw std::runtime_error("boom");
  log.push_back("unreachable");
}

FireAndForget failsAtOnce() {
  throw std::runtime_error("early");
  co_return;
}

TEST_F(AsyncTest, EscapingExceptionIsReportedWithMethodNameAndProgramGoesOn) {
  failsAtOnce();  // does not throw into the caller
  failsAfterWait(log);
  pausingMethod(log, "other", 20ms, 0ms);
  clock.advance(100ms);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("failsAtOnce"), std::string::npos);
  EXPECT_NE(reports[0].find("early"), std::string::npos);
  EXPECT_NE(reports[1].find("failsAfterWait"), std::string::npos);
  EXPECT_NE(reports[1].find("boom"), std::string::npos);
  EXPECT_EQ(log.back(), "other end");
}

struct Page {
  // Parameters and a qualifier, as an event handler of a page has.
  FireAndForget clicked(const std::vector<std::string>&) const {
    throw std::runtime_error("no mail program\ncould be started");
    co_return;
  }
};

TEST(AsyncDefaultReport, GoesToStderrAsOneLineNamingTheMethodWithoutItsTypes) {
  fakes::VirtualClockDispatcher clock;
  ScopedBackends installed{fakes::recordingBackends(clock)};
  ::testing::internal::CaptureStderr();
  failsAtOnce();
  Page().clicked({});
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "sonavel: unhandled error in sonavel::platform::{anonymous}::failsAtOnce: early\n"
            "sonavel: unhandled error in sonavel::platform::{anonymous}::Page::clicked: no mail program\\ncould be "
            "started\n");
}

FireAndForget awaitsOperation(IAsyncOperation<int> operation, std::vector<std::string>& log) {
  log.push_back("waiting");
  const int value = co_await operation;
  log.push_back("got " + std::to_string(value));
}

TEST_F(AsyncTest, OperationResumesOnDispatcherNotInsideCompleter) {
  AsyncCompleter<int> completer;
  awaitsOperation(completer.operation(), log);
  completer.complete(7);
  EXPECT_EQ(log, (std::vector<std::string>{"waiting"}));
  clock.runPending();
  EXPECT_EQ(log.back(), "got 7");
  EXPECT_FALSE(completer.complete(8)) << "only the first outcome counts";
}

TEST_F(AsyncTest, CompletedOperationContinuesAtOnce) {
  awaitsOperation(completedOperation(3), log);
  EXPECT_EQ(log, (std::vector<std::string>{"waiting", "got 3"}));
}

TEST_F(AsyncTest, FailedAndAbandonedOperationsRaiseInTheWaiter) {
  {
    AsyncCompleter<int> failing;
    awaitsOperation(failing.operation(), log);
    failing.fail(std::make_exception_ptr(std::runtime_error("refused")));
    AsyncCompleter<int> abandoned;
    awaitsOperation(abandoned.operation(), log);
  }  // `abandoned` goes away without an outcome
  clock.runPending();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("refused"), std::string::npos);
  EXPECT_NE(reports[1].find("abandoned"), std::string::npos);
}

FireAndForget pressFromOtherThread(Dispatcher& ui, std::atomic<int>& actions, std::atomic<bool>& returned,
                                   std::atomic<bool>& resumedOnUi, std::thread::id uiThread) {
  co_await ui.RunAsync(CoreDispatcherPriority::Normal, [&actions] { ++actions; });
  resumedOnUi = std::this_thread::get_id() == uiThread;
  (void)returned;
}

TEST_F(AsyncTest, RunAsyncFromAnotherThreadRunsOnUiThreadOnceEach) {
  std::atomic<int> actions{0};
  std::atomic<bool> returned{false};
  std::atomic<bool> resumedOnUi{false};
  const auto uiThread = std::this_thread::get_id();
  std::thread other([&] {
    for (int i = 0; i < 3; ++i) pressFromOtherThread(clock, actions, returned, resumedOnUi, uiThread);
    returned = true;
  });
  other.join();
  EXPECT_TRUE(returned);
  EXPECT_EQ(actions, 0) << "the other thread only queues";
  clock.runPending();
  EXPECT_EQ(actions, 3);
  EXPECT_TRUE(resumedOnUi);
}

TEST_F(AsyncTest, RunAsyncReportsTheCallbacksFailureThroughTheAction) {
  IAsyncAction action = clock.RunAsync(CoreDispatcherPriority::Normal, [] { throw std::runtime_error("bad"); });
  EXPECT_FALSE(action.Completed());
  clock.runPending();
  ASSERT_TRUE(action.Completed());
  EXPECT_THROW(action.GetResults(), std::runtime_error);
}

TEST(ThreadDispatcherTest, RunsWorkPostedFromOtherThreadsInOrderUntilQuit) {
  ThreadDispatcher ui;
  std::vector<int> seen;
  std::thread producer([&] {
    for (int i = 0; i < 100; ++i) ui.post([&seen, i] { seen.push_back(i); });
    ui.post([&ui] { ui.quit(); }, 5ms);
  });
  ui.run();
  producer.join();
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
}

}  // namespace
}  // namespace sonavel::platform
