#include "sonavel/platform/services.hpp"

#include <algorithm>
#include <mutex>

namespace sonavel::platform {

namespace {
std::shared_ptr<DialogPresenter>& presenter() {
  static std::shared_ptr<DialogPresenter> installed;
  return installed;
}
std::weak_ptr<ContentDialog>& openContent() {
  static std::weak_ptr<ContentDialog> open;
  return open;
}
std::vector<std::shared_ptr<MessageDialog>>& openMessages() {
  static std::vector<std::shared_ptr<MessageDialog>> open;
  return open;
}
std::shared_ptr<RecordingLauncher> recordingLauncher() {
  static auto launcher = std::make_shared<RecordingLauncher>();
  return launcher;
}
std::shared_ptr<LauncherBackend>& launcherBackend() {
  static std::shared_ptr<LauncherBackend> backend = recordingLauncher();
  return backend;
}
std::shared_ptr<EmailBackend>& emailBackend() {
  static std::shared_ptr<EmailBackend> backend = recordingLauncher();
  return backend;
}
std::shared_ptr<DisplayRequestBackend>& displayBackend() {
  static std::shared_ptr<DisplayRequestBackend> backend = std::make_shared<RecordingDisplayRequest>();
  return backend;
}
AnalyticsVersionInfo& versionInfo() {
  static AnalyticsVersionInfo info{"Linux.Desktop"};
  return info;
}
}  // namespace

void setDialogPresenter(std::shared_ptr<DialogPresenter> newPresenter) { presenter() = std::move(newPresenter); }

IAsyncOperation<ContentDialogResult> ContentDialog::ShowAsync() {
  if (auto open = openContent().lock(); open && open->isOpen()) {
    throw std::logic_error("a content dialog is already open; only one may be open at a time");
  }
  completer_.emplace();
  auto operation = completer_->operation();
  auto self = std::static_pointer_cast<ContentDialog>(shared_from_this());
  openContent() = self;
  PropertyChanged.raise(*this, Property::IsOpen);
  if (presenter()) presenter()->present(self);
  return operation;
}

void ContentDialog::Hide(ContentDialogResult result) {
  if (!completer_) return;
  auto completer = std::move(*completer_);
  completer_.reset();
  PropertyChanged.raise(*this, Property::IsOpen);
  completer.complete(result);
}

std::shared_ptr<ContentDialog> ContentDialog::openDialog() {
  auto open = openContent().lock();
  return open && open->isOpen() ? open : nullptr;
}

std::shared_ptr<MessageDialog> MessageDialog::create(std::string content, std::string title) {
  return std::shared_ptr<MessageDialog>(new MessageDialog(std::move(content), std::move(title)));
}

IAsyncOperation<std::string> MessageDialog::ShowAsync() {
  if (completer_) throw std::logic_error("the message box is already open");
  completer_.emplace();
  auto operation = completer_->operation();
  openMessages().push_back(shared_from_this());
  if (presenter()) presenter()->present(shared_from_this());
  return operation;
}

void MessageDialog::Close(std::string command) {
  if (!completer_) return;
  auto completer = std::move(*completer_);
  completer_.reset();
  auto& open = openMessages();
  open.erase(std::remove(open.begin(), open.end(), shared_from_this()), open.end());
  completer.complete(std::move(command));
}

std::vector<std::shared_ptr<MessageDialog>> MessageDialog::openDialogs() { return openMessages(); }

IAsyncOperation<bool> RecordingLauncher::launch(const Uri& uri) {
  launched.push_back(uri.AbsoluteUri());
  return completedOperation(answer);
}

IAsyncAction RecordingLauncher::compose(const EmailMessage& message) {
  composed.push_back(message);
  return completedAction();
}

IAsyncOperation<bool> Launcher::LaunchUriAsync(const Uri& uri) { return launcherBackend()->launch(uri); }
void Launcher::setBackend(std::shared_ptr<LauncherBackend> backend) {
  launcherBackend() = backend ? std::move(backend) : recordingLauncher();
}

IAsyncAction EmailManager::ShowComposeNewEmailAsync(const EmailMessage& message) {
  if (message.To.empty()) throw std::invalid_argument("an e-mail draft needs a recipient");
  return emailBackend()->compose(message);
}
void EmailManager::setBackend(std::shared_ptr<EmailBackend> backend) {
  emailBackend() = backend ? std::move(backend) : recordingLauncher();
}

ApplicationView::ApplicationView() : backend_(std::make_shared<RecordingView>()) {}

ApplicationView& ApplicationView::GetForCurrentView() {
  static ApplicationView view;
  return view;
}

void ApplicationView::setBackend(std::shared_ptr<ViewBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_shared<RecordingView>();
}

DisplayRequest::DisplayRequest() : backend_(displayBackend()) {}

void DisplayRequest::RequestActive() {
  if (!backend_->requestActive()) throw DisplayRequestRefused();
  ++active_;
}

void DisplayRequest::RequestRelease() {
  if (active_ == 0) throw std::logic_error("RequestRelease without an active request");
  --active_;
  backend_->requestRelease();
}

void DisplayRequest::setBackend(std::shared_ptr<DisplayRequestBackend> backend) {
  displayBackend() = backend ? std::move(backend) : std::make_shared<RecordingDisplayRequest>();
}

const AnalyticsVersionInfo& AnalyticsInfo::VersionInfo() { return versionInfo(); }
void AnalyticsInfo::setDeviceFamily(std::string family) { versionInfo().DeviceFamily = std::move(family); }

}  // namespace sonavel::platform
