// The Qt 6 Widgets renderer of the element tree: the main window, the dialogs and the application
// view. The window presenter draws what Window::Activate shows and keeps widgets and elements in
// step both ways: it follows each element's PropertyChanged, and hands user input back through
// the elements' own members (RaiseClick, SelectedIndex, Value, Toggle, Focus, Position, ...).
// Everything here lives on the GUI thread.
#pragma once

#include <memory>
#include <vector>

#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/services.hpp"

class QWidget;
class QDialog;
class QMessageBox;

namespace sonavel::desktop {

namespace detail {
class Renderer;
}

class QtWindowPresenter final : public platform::WindowPresenter {
 public:
  // Needs a QApplication. The window is titled "Sonavel" and is shown on the first activation.
  QtWindowPresenter();
  ~QtWindowPresenter() override;
  QtWindowPresenter(const QtWindowPresenter&) = delete;
  QtWindowPresenter& operator=(const QtWindowPresenter&) = delete;

  // Renders `content` (a Frame, a Page or any element) unless it is already shown, then shows the
  // window and brings it to the front.
  void activated(const std::shared_ptr<platform::UIElement>& content) override;

  QWidget& window() noexcept;

  // Lists (combo boxes) read right to left, for editions in right-to-left scripts; applies to the
  // lists shown now and to every list rendered later, in the window and in dialogs.
  void setListsRightToLeft(bool rightToLeft);

  // The widget that draws `element` (a QPushButton for a Button, a QComboBox for a ComboBox, ...),
  // or null when the element is not shown.
  QWidget* widgetFor(const platform::UIElement& element) const;
  // The opacity the element is drawn with now: its Opacity times the state of a running fade.
  double renderedOpacity(const platform::UIElement& element) const;

  const std::shared_ptr<detail::Renderer>& renderer() const noexcept { return renderer_; }

 private:
  std::shared_ptr<detail::Renderer> renderer_;
  std::unique_ptr<QWidget> window_;
  std::shared_ptr<platform::UIElement> shown_;
};

// Content dialogs as modal QDialogs over the window (content, then the close button), message
// boxes as QMessageBoxes with an OK button. Neither blocks the event loop: a dialog's ShowAsync
// completes when the dialog closes, whether the user closes it or the code calls Hide.
class QtDialogPresenter final : public platform::DialogPresenter {
 public:
  explicit QtDialogPresenter(QtWindowPresenter& window);
  ~QtDialogPresenter() override;
  QtDialogPresenter(const QtDialogPresenter&) = delete;
  QtDialogPresenter& operator=(const QtDialogPresenter&) = delete;

  void present(const std::shared_ptr<platform::ContentDialog>& dialog) override;
  void present(const std::shared_ptr<platform::MessageDialog>& dialog) override;

  // The open content dialog's window, or null.
  QDialog* contentDialogWindow() const;
  // The message boxes open now, oldest first.
  std::vector<QMessageBox*> messageBoxes() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// The application view on the window: full screen on and off, the preferred minimum size; the
// bounds mode needs nothing on a desktop and is accepted.
class QtViewBackend final : public platform::ViewBackend {
 public:
  explicit QtViewBackend(QWidget& window) : window_(window) {}
  void setPreferredMinSize(platform::Size size) override;
  bool setBoundsMode(platform::ApplicationViewBoundsMode mode) override;
  bool isFullScreen() const override;
  bool enterFullScreen() override;
  void exitFullScreen() override;

 private:
  QWidget& window_;
};

}  // namespace sonavel::desktop
