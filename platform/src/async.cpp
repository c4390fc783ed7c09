#include "sonavel/platform/async.hpp"

#include <cstdio>

#include "installation.hpp"

namespace sonavel::platform {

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
  const std::string what = describeException(error);
  std::fprintf(stderr, "sonavel: unhandled error in %.*s: %s\n", static_cast<int>(method.size()), method.data(),
               what.c_str());
  std::fflush(stderr);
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
    std::fputs("sonavel: unhandled error while reporting an unhandled error\n", stderr);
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
