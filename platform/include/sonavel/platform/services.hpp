// System services behind small seams: dialogs, the URI launcher, the e-mail composer, the
// application view, the display request and the device family. Each seam's backend comes from the
// installed backends (backends.hpp): the desktop's in the program, recording fakes (tests/support)
// in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sonavel/platform/async.hpp"
#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/uri.hpp"

namespace sonavel::platform {

// ---- Dialogs

enum class ContentDialogResult : std::int32_t { None = 0, Primary = 1, Secondary = 2 };

class ContentDialog;
class MessageDialog;

namespace detail {
// Forgets the open dialogs when the backends are torn down; the methods waiting on them are
// abandoned (queued on their dispatcher, which drops them unrun when it goes).
void forgetOpenDialogs();
}  // namespace detail

// Shows dialogs; the renderer's implementation closes them on the user's answer.
class DialogPresenter {
 public:
  virtual ~DialogPresenter() = default;
  virtual void present(const std::shared_ptr<ContentDialog>& dialog) = 0;
  virtual void present(const std::shared_ptr<MessageDialog>& dialog) = 0;
};

// A modal dialog with content and a close button. One may be open at a time.
class ContentDialog final : public ContentControl {
 public:
  static constexpr std::string_view kTypeName = "ContentDialog";
  std::string_view typeName() const override { return kTypeName; }

  const std::string& CloseButtonText() const noexcept { return closeText_; }
  void CloseButtonText(std::string value) { setProperty(closeText_, std::move(value), Property::CloseButtonText); }
  const std::string& Title() const noexcept { return title_; }
  void Title(std::string value) { setProperty(title_, std::move(value), Property::Title); }

  // Opens the dialog; the operation completes when it closes. Throws std::logic_error when
  // another content dialog is open.
  IAsyncOperation<ContentDialogResult> ShowAsync();
  // Closes the dialog with `result` (the close button gives None).
  void Hide(ContentDialogResult result = ContentDialogResult::None);
  bool isOpen() const noexcept { return completer_.has_value(); }

  // The open content dialog, if any (renderer, tests).
  static std::shared_ptr<ContentDialog> openDialog();

 private:
  friend void detail::forgetOpenDialogs();
  std::string closeText_;
  std::string title_;
  std::optional<AsyncCompleter<ContentDialogResult>> completer_;
};

// A message box with a text, an optional title and a Close command.
class MessageDialog final : public std::enable_shared_from_this<MessageDialog> {
 public:
  static std::shared_ptr<MessageDialog> create(std::string content, std::string title = {});
  const std::string& Content() const noexcept { return content_; }
  const std::string& Title() const noexcept { return title_; }

  // Completes with the label of the command chosen ("Close") when the box is closed.
  IAsyncOperation<std::string> ShowAsync();
  void Close(std::string command = "Close");

  // Message boxes open now, oldest first (renderer, tests).
  static std::vector<std::shared_ptr<MessageDialog>> openDialogs();

 private:
  friend void detail::forgetOpenDialogs();
  MessageDialog(std::string content, std::string title) : content_(std::move(content)), title_(std::move(title)) {}
  std::string content_;
  std::string title_;
  std::optional<AsyncCompleter<std::string>> completer_;
};

// ---- Launcher and e-mail

class LauncherBackend {
 public:
  virtual ~LauncherBackend() = default;
  // Whether an application was started for `uri`.
  virtual IAsyncOperation<bool> launch(const Uri& uri) = 0;
};

struct EmailRecipient {
  std::string Address;
  std::string Name;
};

struct EmailMessage {
  std::vector<EmailRecipient> To;
  std::string Subject;
  std::string Body;
};

class EmailBackend {
 public:
  virtual ~EmailBackend() = default;
  virtual IAsyncAction compose(const EmailMessage& message) = 0;
};

struct Launcher final {
  static IAsyncOperation<bool> LaunchUriAsync(const Uri& uri);
};

struct EmailManager final {
  static IAsyncAction ShowComposeNewEmailAsync(const EmailMessage& message);
};

// ---- Application view and display request

enum class ApplicationViewBoundsMode : std::int32_t { UseVisible = 0, UseCoreWindow = 1 };

class ViewBackend {
 public:
  virtual ~ViewBackend() = default;
  virtual void setPreferredMinSize(Size size) = 0;
  virtual bool setBoundsMode(ApplicationViewBoundsMode mode) = 0;
  virtual bool isFullScreen() const = 0;
  virtual bool enterFullScreen() = 0;
  virtual void exitFullScreen() = 0;
};

// The application's view; every call goes to the installed view backend.
class ApplicationView final {
 public:
  static ApplicationView& GetForCurrentView();
  void SetPreferredMinSize(Size size);
  bool SetDesiredBoundsMode(ApplicationViewBoundsMode mode);
  bool IsFullScreenMode() const;
  bool TryEnterFullScreenMode();
  void ExitFullScreenMode();

 private:
  ApplicationView() = default;
};

class DisplayRequestBackend {
 public:
  virtual ~DisplayRequestBackend() = default;
  // Keeps the display on; false when the system refuses.
  virtual bool requestActive() = 0;
  virtual void requestRelease() = 0;
};

// Thrown by RequestActive when the system refuses to keep the display on.
class DisplayRequestRefused final : public std::runtime_error {
 public:
  DisplayRequestRefused() : std::runtime_error("the system refused to keep the display on") {}
};

class DisplayRequest final {
 public:
  // On the installed display-request backend, which it keeps.
  DisplayRequest();
  // Throws DisplayRequestRefused when the backend refuses.
  void RequestActive();
  void RequestRelease();

 private:
  std::shared_ptr<DisplayRequestBackend> backend_;
  int active_ = 0;
};

// ---- Device family

struct AnalyticsVersionInfo final {
  std::string DeviceFamily;
};

// The device family of a television console, where the application's view always fills the screen.
inline constexpr std::string_view kConsoleDeviceFamily = "Windows.Xbox";

struct AnalyticsInfo final {
  // The installed backends' device family ("Linux.Desktop" in the program unless told otherwise).
  static const AnalyticsVersionInfo& VersionInfo();
};

}  // namespace sonavel::platform
