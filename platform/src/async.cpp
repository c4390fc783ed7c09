#include "sonavel/platform/async.hpp"

#include "installation.hpp"
#include "sonavel/platform/diagnostics.hpp"

namespace sonavel::platform {

namespace {

// A method's name as a person reads it, out of the signature the compiler gives for it: without
// the return type and the parameters ("Sonavel::MainPage::emailButton_Click"). A signature of
// another shape is kept whole.
std::string_view methodName(std::string_view signature) {
  if (const std::size_t with = signature.find(" [with "); with != std::string_view::npos)
    signature = signature.substr(0, with);  // the template arguments of an instance
  const std::size_t close = signature.rfind(')');
  if (close == std::string_view::npos || signature.find_first_of("<>", close) != std::string_view::npos)
    return signature;
  int parentheses = 0;
  std::size_t open = close + 1;
  while (open-- > 0) {
    if (signature[open] == ')') ++parentheses;
    if (signature[open] == '(' && --parentheses == 0) break;
  }
  if (open == std::string_view::npos) return signature;
  const std::string_view name = signature.substr(0, open);
  // The return type ends at the last blank outside brackets ("(anonymous namespace)" has one).
  int depth = 0;
  for (std::size_t at = name.size(); at-- > 0;) {
    const char c = name[at];
    if (c == ')' || c == '>') ++depth;
    if (c == '(' || c == '<') --depth;
    if (c == ' ' && depth == 0) return name.substr(at + 1);
  }
  return name;
}

}  // namespace

std::string describeException(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
    return "no exception";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

void printUnhandledError(std::string_view method, std::exception_ptr error) {
  printDiagnostic("unhandled error in " + std::string(methodName(method)) + ": " + describeException(error));
}

void reportUnhandledError(std::string_view method, std::exception_ptr error) noexcept {
  try {
    const UnhandledErrorHandler handler = detail::installedErrorHandler();
    if (handler) {
      handler(method, error);
    } else {
      printUnhandledError(method, error);
    }
  } catch (...) {
    try {
      printDiagnostic("unhandled error while reporting an unhandled error");
    } catch (...) {
      // Nothing is left to report with.
    }
  }
}

namespace detail {

struct ResumeJob::Owner {
  std::coroutine_handle<> handle;
  explicit Owner(std::coroutine_handle<> h) : handle(h) {}
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() {
    if (handle) handle.destroy();
  }
};

ResumeJob::ResumeJob(std::coroutine_handle<> handle) : owner_(std::make_shared<Owner>(handle)) {}

void ResumeJob::operator()() const {
  std::coroutine_handle<> handle = std::exchange(owner_->handle, {});
  if (handle) handle.resume();
}

Dispatcher& requireDispatcher() {
  Dispatcher* ui = Dispatcher::current();
  if (ui == nullptr) throw std::logic_error("no UI dispatcher is installed to resume an asynchronous method on");
  return *ui;
}

void resumeOnDispatcher(Dispatcher* dispatcher, std::coroutine_handle<> handle, Milliseconds delay) {
  if (dispatcher == nullptr) dispatcher = &requireDispatcher();
  dispatcher->post(ResumeJob(handle), delay);
}

}  // namespace detail

IAsyncAction completedAction() {
  AsyncCompleter<void> completer;
  completer.complete();
  return completer.operation();
}

void Delay::await_suspend(std::coroutine_handle<> handle) const {
  detail::resumeOnDispatcher(&detail::requireDispatcher(), handle, duration_);
}

}  // namespace sonavel::platform
