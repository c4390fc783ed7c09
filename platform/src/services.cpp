#include "sonavel/platform/services.hpp"

#include <algorithm>

#include "installation.hpp"

namespace sonavel::platform {

namespace {
std::weak_ptr<ContentDialog>& openContent() {
  static std::weak_ptr<ContentDialog> open;
  return open;
}
std::vector<std::shared_ptr<MessageDialog>>& openMessages() {
  static std::vector<std::shared_ptr<MessageDialog>> open;
  return open;
}
const Backends& backends(std::string_view use) { return detail::installation(use).backends; }
}  // namespace

void detail::forgetOpenDialogs() {
  // The waiting method may hold the dialog itself, so dropping the dialog would not abandon it.
  if (const auto open = openContent().lock()) open->completer_.reset();
  openContent().reset();
  std::vector<std::shared_ptr<MessageDialog>> forgotten;
  forgotten.swap(openMessages());
  for (const auto& box : forgotten) box->completer_.reset();
}

IAsyncOperation<ContentDialogResult> ContentDialog::ShowAsync() {
  DialogPresenter& presenter = *backends("a content dialog").dialogs;
  if (auto open = openContent().lock(); open && open->isOpen()) {
    throw std::logic_error("a content dialog is already open; only one may be open at a time");
  }
  completer_.emplace();
  auto operation = completer_->operation();
  auto self = std::static_pointer_cast<ContentDialog>(shared_from_this());
  openContent() = self;
  PropertyChanged.raise(*this, Property::IsOpen);
  presenter.present(self);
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
  DialogPresenter& presenter = *backends("a message box").dialogs;
  if (completer_) throw std::logic_error("the message box is already open");
  completer_.emplace();
  auto operation = completer_->operation();
  openMessages().push_back(shared_from_this());
  presenter.present(shared_from_this());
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

IAsyncOperation<bool> Launcher::LaunchUriAsync(const Uri& uri) {
  return backends("the launcher").launcher->launch(uri);
}

IAsyncAction EmailManager::ShowComposeNewEmailAsync(const EmailMessage& message) {
  EmailBackend& email = *backends("the e-mail composer").email;
  if (message.To.empty()) throw std::invalid_argument("an e-mail draft needs a recipient");
  return email.compose(message);
}

ApplicationView& ApplicationView::GetForCurrentView() {
  static ApplicationView view;
  return view;
}

void ApplicationView::SetPreferredMinSize(Size size) { backends("the view").view->setPreferredMinSize(size); }
bool ApplicationView::SetDesiredBoundsMode(ApplicationViewBoundsMode mode) {
  return backends("the view").view->setBoundsMode(mode);
}
bool ApplicationView::IsFullScreenMode() const { return backends("the view").view->isFullScreen(); }
bool ApplicationView::TryEnterFullScreenMode() { return backends("the view").view->enterFullScreen(); }
void ApplicationView::ExitFullScreenMode() { backends("the view").view->exitFullScreen(); }

DisplayRequest::DisplayRequest() : backend_(backends("a display request").displayRequest) {}

void DisplayRequest::RequestActive() {
  if (!backend_->requestActive()) throw DisplayRequestRefused();
  ++active_;
}

void DisplayRequest::RequestRelease() {
  if (active_ == 0) throw std::logic_error("RequestRelease without an active request");
  --active_;
  backend_->requestRelease();
}

const AnalyticsVersionInfo& AnalyticsInfo::VersionInfo() {
  return detail::installation("the device family").versionInfo;
}

}  // namespace sonavel::platform
