// The push button of the button view and the transport bar's play button.
#pragma once

#include <QPushButton>

class QKeyEvent;

namespace sonavel::desktop::detail {

// A push button that also answers Enter, as buttons do on the other platforms (Space works anyway).
class ElementButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sonavel::desktop::detail
