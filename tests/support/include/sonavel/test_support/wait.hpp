// Waiting in a test for something that other threads or processes bring about: a condition polled
// until it holds or a generous deadline passes. A busy machine only makes the wait longer; the
// failure says what was waited for and for how long.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

namespace sonavel::test_support {

using WaitClock = std::chrono::steady_clock;

// A duration as a message gives it: "1.49 s".
inline std::string inSeconds(WaitClock::duration d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", std::chrono::duration<double>(d).count());
  return text;
}

// Polls `condition` every `step` until it returns true or `timeout` has passed; for ASSERT_TRUE and
// EXPECT_TRUE, whose own message can add what the condition last saw:
//   ASSERT_TRUE(eventually([&] { return (p = position()) > 0ms; }, 10s, "playing to start")) << p.count();
template <class Condition>
::testing::AssertionResult eventually(Condition condition, std::chrono::milliseconds timeout, std::string_view what,
                                      std::chrono::milliseconds step = std::chrono::milliseconds{20}) {
  const auto began = WaitClock::now();
  while (!condition()) {
    if (WaitClock::now() - began >= timeout)
      return ::testing::AssertionFailure() << "waited " << inSeconds(timeout) << " for " << what;
    std::this_thread::sleep_for(step);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace sonavel::test_support
