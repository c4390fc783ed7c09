#include "views/element_button.hpp"

#include <QKeyEvent>

namespace sonavel::desktop::detail {

void ElementButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace sonavel::desktop::detail
