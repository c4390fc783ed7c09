// One main for the backend tests: a QApplication on the offscreen platform (unless the environment
// names another), so that widgets, timers and the session bus work in every test.
#include <gtest/gtest.h>

#include <glib.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // GLib keeps the idle threads of its pools (those its resolver looks names up on among them)
  // until the process ends. LeakSanitizer, looking at every thread as the process ends, trips over
  // the dynamic TLS that the C library's name-service modules left in such a thread and fails the
  // run; stopped here, those threads are gone by then.
  g_thread_pool_stop_unused_threads();
  return status;
}
