#include "sonavel/desktop/app_icon.hpp"

#include <QApplication>
#include <QDirIterator>
#include <QString>

namespace sonavel::desktop {

QIcon applicationIcon() {
  // The resource holds data/icons/hicolor as it is installed: <size>x<size>/apps/sonavel.png.
  QIcon icon;
  QDirIterator images(QStringLiteral(":/sonavel/icons/hicolor"), {QStringLiteral("sonavel.png")}, QDir::Files,
                      QDirIterator::Subdirectories);
  while (images.hasNext()) icon.addFile(images.next());
  return icon;
}

void setApplicationIcon() { QApplication::setWindowIcon(applicationIcon()); }

}  // namespace sonavel::desktop
