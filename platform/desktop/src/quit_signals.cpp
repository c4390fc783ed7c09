// Quitting on SIGTERM, SIGINT and SIGHUP (see quit_signals.hpp): the handler writes the signal's
// number into a pipe, the one thing it may safely do, and a socket notifier in the event loop reads
// it there.
#include "sonavel/desktop/quit_signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>

#include "sonavel/platform/diagnostics.hpp"

namespace sonavel::desktop {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

int notes[2] = {-1, -1};  // the pipe: the handler writes, the event loop reads
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

void onQuitSignal(int number) {
  const int savedErrno = errno;
  if (received.fetch_add(1) > 0) {
    // The program is ending already: this one takes its default course once the handler returns.
    std::signal(number, SIG_DFL);
    std::raise(number);
  } else {
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = write(notes[1], &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

void installQuitSignals() {
  if (pipe2(notes, O_CLOEXEC | O_NONBLOCK) != 0) {
    platform::printDiagnostic("cannot watch for the signals to quit on; they end the program at once");
    return;
  }
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  for (const int number : kQuitSignals) sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_RESTART;  // a system call of another thread goes on after the handler
  for (const int number : kQuitSignals) sigaction(number, &action, nullptr);
}

void watchQuitSignals() {
  if (notes[0] < 0) return;
  auto* notifier = new QSocketNotifier(notes[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char numbers[16];
    while (read(notes[0], numbers, sizeof numbers) > 0) {
    }
    // As the window's close does, the event loop ends and the teardown after it runs; but whatever
    // is shown: quit() would leave the loop running while a message box refuses to close.
    QCoreApplication::exit(0);
  });
}

}  // namespace sonavel::desktop
