// An image: the package's picture, drawn with the element's stretch mode and opacity.
#include "views/views.hpp"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <string>

#include "sonavel/platform/markup.hpp"

namespace sonavel::desktop::detail {

namespace {

// Draws one picture with a stretch mode and an opacity. The scaled copy is made once per size and
// picture, and a change of opacity repaints only when it changes the drawn alpha level, so a long
// fade costs a handful of cheap blits per second.
class PictureView final : public QWidget {
 public:
  explicit PictureView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

  void setPicture(QImage picture) {
    picture_ = std::move(picture);
    scaled_ = QPixmap();
    update();
  }
  bool hasPicture() const { return !picture_.isNull(); }

  void setStretch(p::Stretch stretch) {
    if (stretch == stretch_) return;
    stretch_ = stretch;
    scaled_ = QPixmap();
    update();
  }

  void setOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    // Even levels only: a step of 2/255 is below what the eye sees, and halves a long fade's repaints.
    const int level = std::min(255, 2 * static_cast<int>(std::lround(opacity_ * 127.5)));
    if (level == level_) return;
    level_ = level;
    if (hasPicture()) update();
  }
  double opacity() const { return opacity_; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (picture_.isNull() || level_ == 0) return;
    if (scaled_.isNull() || scaledFor_ != size()) rescale();
    QPainter painter(this);
    painter.setOpacity(level_ / 255.0);
    painter.drawPixmap(origin_, scaled_);
  }

  void resizeEvent(QResizeEvent* event) override {
    scaled_ = QPixmap();
    QWidget::resizeEvent(event);
  }

 private:
  // Scaled for the screen's pixels, so that the picture stays sharp on a high-density screen.
  void rescale() {
    scaledFor_ = size();
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
    const QSize area = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    QImage fitted;
    switch (stretch_) {
      case p::Stretch::None:
        fitted = picture_;
        break;
      case p::Stretch::Fill:
        fitted = picture_.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        break;
      case p::Stretch::Uniform:
        fitted = picture_.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        break;
      case p::Stretch::UniformToFill:
        fitted = picture_.scaled(area, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        break;
    }
    const qreal fittedRatio = stretch_ == p::Stretch::None ? 1.0 : ratio;
    fitted.setDevicePixelRatio(fittedRatio);
    // Centred; what lies outside the widget is cut off (UniformToFill, None).
    const QSizeF drawn = QSizeF(fitted.size()) / fittedRatio;
    origin_ = QPoint(static_cast<int>(std::lround((width() - drawn.width()) / 2)),
                     static_cast<int>(std::lround((height() - drawn.height()) / 2)));
    scaled_ = QPixmap::fromImage(std::move(fitted));
  }

  QImage picture_;
  QPixmap scaled_;
  QSize scaledFor_;
  QPoint origin_;
  p::Stretch stretch_ = p::Stretch::Uniform;
  double opacity_ = 1.0;
  int level_ = 255;
};

// The picture a BitmapImage names in the package; a null image when it is missing or undecodable.
QImage loadPicture(const p::BitmapImage* bitmap) {
  if (bitmap == nullptr) return {};
  try {
    const std::string bytes = p::Package::Current().read(bitmap->UriSource());
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    QImage picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) {
      return {};
    }
    return picture;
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
