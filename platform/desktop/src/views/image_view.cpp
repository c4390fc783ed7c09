// An image: the package's picture, drawn with the element's stretch mode and opacity.
#include "views/views.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include "sonavel/platform/markup.hpp"

namespace sonavel::desktop::detail {

namespace {

// Draws one picture with a stretch mode and an opacity. The picture is kept encoded and decoded once
// per size and picture: a JPEG by the decoder at the least of its eighths of the picture's size (1/8,
// 2/8 ... 8/8) that is not below the drawn size, then the drawn part alone is scaled the rest of the
// way. Where that eighth is not a whole number of pixels both ways, the decoder would scale the whole
// picture once more to give it, so it is asked for the drawn size and the part in view instead.
// The frame of the picture before is released as soon as a new one is set. The view
// paints every pixel it covers (the window's backdrop, then the frame at the drawn alpha), so a fade
// step redraws this view alone and nothing beneath it, and only when it changes the drawn alpha level.
class PictureView final : public QWidget {
 public:
  explicit PictureView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

  void setPicture(QByteArray encoded) {
    encoded_ = std::move(encoded);
    dropFrame();
    update();
  }
  bool hasPicture() const { return !encoded_.isEmpty(); }

  void setStretch(p::Stretch stretch) {
    if (stretch == stretch_) return;
    stretch_ = stretch;
    dropFrame();
    update();
  }

  void setOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    // Even levels only: a step of 2/255 is below what the eye sees, and a step that comes with another
    // repaint and moves the alpha less than that repaints nothing.
    const int level = std::min(255, 2 * static_cast<int>(std::lround(opacity_ * 127.5)));
    if (level == level_) return;
    level_ = level;
    if (hasPicture()) update();
  }
  double opacity() const { return opacity_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    if (!hasPicture() || level_ == 0) return;
    if (!decoded_ || frameFor_ != size()) decode();
    if (frame_.isNull()) return;
    painter.setOpacity(level_ / 255.0);
    painter.drawPixmap(origin_, frame_);
  }

  void resizeEvent(QResizeEvent* event) override {
    dropFrame();
    QWidget::resizeEvent(event);
  }

 private:
  void dropFrame() {
    frame_ = QPixmap();
    decoded_ = false;
  }

  // Decoded for the screen's pixels, so that the picture stays sharp on a high-density screen; what
  // lies outside the view (UniformToFill) is scaled only within the JPEG decoder, when it is asked for
  // the drawn part.
  void decode() {
    decoded_ = true;
    frameFor_ = size();
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
    const QSize area = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    QBuffer buffer(&encoded_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize natural = reader.size();
    std::optional<Qt::AspectRatioMode> mode;
    switch (stretch_) {
      case p::Stretch::None: break;
      case p::Stretch::Fill: mode = Qt::IgnoreAspectRatio; break;
      case p::Stretch::Uniform: mode = Qt::KeepAspectRatio; break;
      case p::Stretch::UniformToFill: mode = Qt::KeepAspectRatioByExpanding; break;
    }
    QImage fitted;
    if (mode && natural.isValid()) {
      const QSize scaled = natural.scaled(area, *mode).expandedTo(QSize(1, 1));
      const QSize drawn = scaled.boundedTo(area);
      const bool jpeg = reader.format() == "jpeg";
      const std::optional<QSize> step = jpeg ? decoderStep(natural, scaled) : std::nullopt;
      if (jpeg && !step) {
        // The decoder scales the picture once, to its drawn size, and cuts out the part that covers
        // the view.
        reader.setScaledSize(scaled);
        const QRect visible(QPoint((scaled.width() - area.width()) / 2, (scaled.height() - area.height()) / 2), area);
        reader.setScaledClipRect(visible.intersected(QRect(QPoint(0, 0), scaled)));
        fitted = reader.read();
      } else {
        if (step) reader.setScaledSize(*step);
        const QImage whole = reader.read();
        if (!whole.isNull()) {
          // The middle part that covers the view, in the decoded picture's pixels.
          QRect part = whole.rect();
          if (drawn != scaled) {
            part.setSize(drawn.scaled(whole.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
            part.moveTopLeft(QPoint((whole.width() - part.width()) / 2, (whole.height() - part.height()) / 2));
          }
          const QImage shown = sharedPart(whole, part);
          if (shown.size() != drawn)
            fitted = shown.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
          else
            fitted = part == whole.rect() ? whole : shown.copy();  // a part gets pixels of its own
        }
      }
    } else {
      // Its own size, or a format that does not tell its size before decoding.
      fitted = reader.read();
      if (mode && !fitted.isNull()) fitted = fitted.scaled(area, *mode, Qt::SmoothTransformation);
    }
    if (fitted.isNull()) return;  // undecodable: nothing is drawn
    const qreal fittedRatio = mode ? ratio : 1.0;
    fitted.setDevicePixelRatio(fittedRatio);
    // Centred; what lies outside the view is cut off.
    const QSizeF drawnSize = QSizeF(fitted.size()) / fittedRatio;
    origin_ = QPoint(static_cast<int>(std::lround((width() - drawnSize.width()) / 2)),
                     static_cast<int>(std::lround((height() - drawnSize.height()) / 2)));
    frame_ = QPixmap::fromImage(std::move(fitted));
  }

  // The size the JPEG decoder gives when it scales `natural` by the least of its steps (libjpeg's DCT
  // scaling by M/8, M = 1 to 8) that is not below `wanted`: decoding at that size needs the memory of
  // that size only. `natural` when the picture is drawn larger than it is. None when that step is not
  // a whole number of pixels in both directions: asked for the rounded-up size, Qt's JPEG reader
  // takes the step from the ratio of the sizes, which is then short of M/8, so it decodes at (M+1)/8
  // and scales the whole picture down to the size asked.
  static std::optional<QSize> decoderStep(QSize natural, QSize wanted) {
    for (int eighths = 1; eighths < 8; ++eighths) {
      const QSize step((natural.width() * eighths + 7) / 8, (natural.height() * eighths + 7) / 8);
      if (step.width() < wanted.width() || step.height() < wanted.height()) continue;
      if ((natural.width() * eighths) % 8 != 0 || (natural.height() * eighths) % 8 != 0) return std::nullopt;
      return step;
    }
    return natural;
  }

  // `part` of `image`, sharing its pixels where their layout allows (whole bytes per pixel, no colour
  // table); valid while `image` is.
  static QImage sharedPart(const QImage& image, const QRect& part) {
    if (part == image.rect()) return image;
    if (image.depth() % 8 != 0 || image.colorCount() > 0) return image.copy(part);
    return QImage(image.constScanLine(part.y()) + static_cast<qsizetype>(part.x()) * (image.depth() / 8), part.width(),
                  part.height(), image.bytesPerLine(), image.format());
  }

  QByteArray encoded_;
  QPixmap frame_;
  bool decoded_ = false;
  QSize frameFor_;
  QPoint origin_;
  p::Stretch stretch_ = p::Stretch::Uniform;
  double opacity_ = 1.0;
  int level_ = 255;
};

// The encoded picture a BitmapImage names in the package; empty when it is missing.
QByteArray loadPicture(const p::BitmapImage* bitmap) {
  if (bitmap == nullptr) return {};
  try {
    const std::string bytes = p::Package::Current().read(bitmap->UriSource());
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  } catch (const std::exception&) {
    return {};
  }
}

class ImageView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    picture_ = new PictureView(host);
    return picture_;
  }

  void sync(std::optional<p::Property> property) override {
    View::sync(property);
    auto& image = static_cast<p::Image&>(*element_);
    if (!property || property == p::Property::Source) picture_->setPicture(loadPicture(image.Source().get()));
    if (!property || property == p::Property::Stretch) picture_->setStretch(image.Stretch());
  }

  void applyOpacity() override { picture_->setOpacity(renderedOpacity()); }

 private:
  PictureView* picture_ = nullptr;
};

}  // namespace

std::unique_ptr<View> makeImageView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<ImageView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
