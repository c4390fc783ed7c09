// The window shows the icon that `cmake --install` puts into the hicolor theme, at every size.
#include "sonavel/desktop/app_icon.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include "sonavel/desktop/qt_presenter.hpp"

namespace sonavel::desktop {
namespace {

struct InstalledImage {
  QString path;
  QImage image;
};

// data/icons/hicolor/<size>x<size>/apps/sonavel.png, as installed.
QList<InstalledImage> installedImages() {
  QList<InstalledImage> images;
  QDirIterator files(QStringLiteral(SONAVEL_SOURCE_DIR "/data/icons/hicolor"), {QStringLiteral("sonavel.png")},
                     QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    images.append({path, QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied)});
  }
  return images;
}

TEST(AppIcon, HoldsEveryInstalledSizeWithTheSameImage) {
  const QList<InstalledImage> installed = installedImages();
  ASSERT_GE(installed.size(), 2);
  const QIcon icon = applicationIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes().size(), installed.size());
  for (const InstalledImage& file : installed) {
    SCOPED_TRACE(file.path.toStdString());
    ASSERT_FALSE(file.image.isNull());
    const QSize size = file.image.size();
    // The folder names the size the image has.
    EXPECT_TRUE(file.path.contains(QStringLiteral("/%1x%2/apps/").arg(size.width()).arg(size.height())));
    EXPECT_TRUE(icon.availableSizes().contains(size));
    EXPECT_TRUE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == file.image)
        << "the built-in image differs from the installed file";
  }
}

TEST(AppIcon, TheWindowShowsIt) {
  setApplicationIcon();
  QtWindowPresenter presenter;
  const QIcon shown = presenter.window().windowIcon();
  const QImage expected = applicationIcon().pixmap(QSize(48, 48)).toImage();
  ASSERT_FALSE(expected.isNull());
  EXPECT_TRUE(shown.pixmap(QSize(48, 48)).toImage() == expected) << "the window shows another icon";
}

}  // namespace
}  // namespace sonavel::desktop
