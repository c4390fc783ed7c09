// xdg-open and xdg-email, each started as a program with an argument list (no shell sees the
// address or the subject) and followed through the Qt event loop, so the UI thread never waits.
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <string>

#include "sonavel/desktop/services_desktop.hpp"
#include "sonavel/platform/diagnostics.hpp"

namespace sonavel::desktop {

namespace p = sonavel::platform;

namespace {

// How a started helper program ended.
struct Outcome {
  bool started = false;
  bool exitedNormally = false;
  int exitCode = -1;
  bool succeeded() const { return started && exitedNormally && exitCode == 0; }
};

// Starts `program` (found on PATH) with `arguments` and calls `done` once, on this thread, when it
// has ended or could not be started. Its output and its errors go nowhere: xdg-utils tell each
// program they tried and failed on in lines of their own, and the program that opens is not ours
// to report on; what a failure means is said by the caller, in one line.
void runProgram(const QString& program, const QStringList& arguments, std::function<void(Outcome)> done) {
  auto* process = new QProcess();
  process->setProgram(program);
  process->setArguments(arguments);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process, [process, done](int exitCode, QProcess::ExitStatus status) {
    done(Outcome{true, status == QProcess::NormalExit, exitCode});
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError error) {
    // Other errors (a crash, for one) are followed by finished.
    if (error != QProcess::FailedToStart) return;
    done(Outcome{});
    process->deleteLater();
  });
  process->start();
}

// An address that a helper program could take for one of its options.
bool unsafeAddress(const std::string& address) { return address.empty() || address.front() == '-'; }

}  // namespace

p::IAsyncOperation<bool> XdgLauncher::launch(const p::Uri& uri) { return open(uri.AbsoluteUri()); }

p::IAsyncOperation<bool> XdgLauncher::open(const std::string& address) {
  p::AsyncCompleter<bool> completer;
  if (unsafeAddress(address)) {
    completer.complete(false);
    return completer.operation();
  }
  runProgram(QStringLiteral("xdg-open"), {QString::fromStdString(address)},
             [completer](Outcome outcome) { completer.complete(outcome.succeeded()); });
  return completer.operation();
}

p::IAsyncAction XdgEmail::compose(const p::EmailMessage& message) {
  p::AsyncCompleter<void> completer;
  QStringList arguments{QStringLiteral("--subject"), QString::fromStdString(message.Subject)};
  if (!message.Body.empty()) arguments << QStringLiteral("--body") << QString::fromStdString(message.Body);
  for (const p::EmailRecipient& recipient : message.To) {
    if (unsafeAddress(recipient.Address)) {
      completer.fail(std::make_exception_ptr(std::invalid_argument(
          "not an e-mail address that can be handed to xdg-email: " + p::quote(recipient.Address))));
      return completer.operation();
    }
    arguments << QString::fromStdString(recipient.Address);
  }
  std::string to;
  for (const p::EmailRecipient& recipient : message.To) to += (to.empty() ? "" : ", ") + recipient.Address;
  runProgram(QStringLiteral("xdg-email"), arguments, [completer, to](Outcome outcome) {
    if (outcome.succeeded()) {
      completer.complete();
      return;
    }
    const std::string why = !outcome.started ? "xdg-email is not installed"
                            : !outcome.exitedNormally
                                ? "xdg-email crashed"
                                : "xdg-email ended with status " + std::to_string(outcome.exitCode);
    completer.fail(std::make_exception_ptr(
        std::runtime_error("no mail program could be started to write to " + to + " (" + why + ")")));
  });
  return completer.operation();
}

}  // namespace sonavel::desktop
