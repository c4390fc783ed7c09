#include "views/views.hpp"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "sonavel/platform/media.hpp"
#include "views/element_button.hpp"

namespace sonavel::desktop::detail {

namespace {

// "m:ss", or "h:mm:ss" from an hour on.
QString clockText(p::Milliseconds time) {
  const long long seconds = std::max<long long>(0, time.count() / 1000);
  const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  if (hours > 0) {
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QChar('0')).arg(rest, 2, 10, QChar('0'));
  }
  return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QChar('0'));
}

// A seek bar jumps to the point clicked and follows the pointer from there, rather than moving
// by a page towards it.
class SeekBarStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == QStyle::SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
    if (hint == QStyle::SH_Slider_PageSetButtons) return Qt::NoButton;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// The bar lies over the slideshow's pictures: a rounded dark translucent backing under light time
// labels keeps them readable on every picture.
class TransportBackdrop final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    backing_.paint(painter, *this);
  }

 private:
  RoundedBacking backing_;
};

// The media element's own transport bar: play/pause, elapsed time, a seek bar, the length and the
// volume. While playing, the position is read once per second of the chapter, just after the shown
// time changes to the next second, and not at all otherwise.
class MediaView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    auto* bar = new TransportBackdrop(host);
    QPalette light = bar->palette();
    light.setColor(QPalette::WindowText, QColor(255, 255, 255));
    bar->setPalette(light);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 10, 4);
    play_ = new ElementButton(bar);
    play_->setObjectName(QStringLiteral("play"));
    play_->setFocusPolicy(Qt::StrongFocus);
    play_->setAutoDefault(false);
    elapsed_ = new QLabel(bar);
    position_ = new QSlider(Qt::Horizontal, bar);
    position_->setObjectName(QStringLiteral("position"));
    position_->setFocusPolicy(Qt::StrongFocus);
    position_->setSingleStep(5000);
    position_->setPageStep(30000);
    // Deleted with the slider, after the slider is done with it.
    auto* seekStyle = new SeekBarStyle;
    seekStyle->setParent(position_);
    position_->setStyle(seekStyle);
    total_ = new QLabel(bar);
    volume_ = new QSlider(Qt::Horizontal, bar);
    volume_->setObjectName(QStringLiteral("volume"));
    volume_->setFocusPolicy(Qt::StrongFocus);
    volume_->setRange(0, 100);
    volume_->setSingleStep(5);
    volume_->setPageStep(10);
    volume_->setFixedWidth(100);
    row->addWidget(play_);
    row->addWidget(elapsed_);
    row->addWidget(position_, 1);
    row->addWidget(total_);
    row->addWidget(volume_);

    poll_ = new QTimer(bar);
    poll_->setSingleShot(true);
    poll_->setTimerType(Qt::PreciseTimer);
    on(poll_, &QTimer::timeout, [this] {
      showPosition();
      pollAtNextSecond();
    });

    on(play_, &QPushButton::clicked, [this] {
      feed("play or pause", [this] {
        auto& media = this->media();
        const auto state = media.CurrentState();
        if (state == p::MediaElementState::Playing || state == p::MediaElementState::Buffering) {
          media.Pause();
        } else {
          media.Play();
        }
      });
    });
    // A press seeks to the point pressed and keys seek at once; a drag shows the time under the
    // thumb and seeks on release.
    on(position_, &QSlider::valueChanged, [this](int value) {
      if (position_->isSliderDown()) {
        dragged_ = true;
        elapsed_->setText(clockText(p::Milliseconds{value}));
      } else {
        feed("a seek", [&] { media().Position(p::Milliseconds{value}); });
      }
    });
    on(position_, &QSlider::sliderReleased, [this] {
      if (!std::exchange(dragged_, false)) return;
      feed("a seek", [this] { media().Position(p::Milliseconds{position_->value()}); });
    });
    on(volume_, &QSlider::valueChanged,
       [this](int value) { feed("a volume change", [&] { media().Volume(value / 100.0); }); });
    return bar;
  }

  void sync(std::optional<p::Property> property) override {
    View::sync(property);
    const bool all = !property.has_value();
    if (property == p::Property::AreTransportControlsEnabled) host_->setHidden(!shown());
    if (all || property == p::Property::TransportControlsNames) {
      const auto& names = media().TransportControlsNames();
      for (auto [slider, name] : {std::pair{position_, &names.Position}, std::pair{volume_, &names.Volume}}) {
        slider->setAccessibleName(qtText(*name));
        slider->setToolTip(qtText(*name));
      }
    }
    if (all || property == p::Property::CurrentState || property == p::Property::Source ||
        property == p::Property::TransportControlsNames) {
      showState();
    }
    if (all || property == p::Property::NaturalDuration || property == p::Property::Position ||
        property == p::Property::Source || property == p::Property::CurrentState) {
      showPosition();
    }
    if (all || property == p::Property::Volume) {
      const QSignalBlocker quiet(volume_);
      volume_->setValue(static_cast<int>(std::lround(media().Volume() * 100)));
    }
  }

  bool shown() const override { return View::shown() && media().AreTransportControlsEnabled(); }
  QWidget* focusTarget() const override { return play_; }

 private:
  p::MediaElement& media() const { return static_cast<p::MediaElement&>(*element_); }

  void showState() {
    const auto state = media().CurrentState();
    const bool playing = state == p::MediaElementState::Playing || state == p::MediaElementState::Buffering;
    play_->setIcon(play_->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    const QString name =
        qtText(playing ? media().TransportControlsNames().Pause : media().TransportControlsNames().Play);
    play_->setAccessibleName(name);
    play_->setToolTip(name);
    play_->setEnabled(media().Source().has_value());
    if (state == p::MediaElementState::Playing) {
      if (!poll_->isActive()) pollAtNextSecond();
    } else {
      poll_->stop();
    }
  }

  // Wall-clock time until the position reaches its next whole second at the playing rate, and a
  // little more, so that the time read there already shows the new second.
  void pollAtNextSecond() {
    constexpr long long kMargin = 15;  // ms
    const long long into = std::max<long long>(0, media().Position().count()) % 1000;
    const double rate = media().PlaybackRate() > 0 ? media().PlaybackRate() : 1.0;
    poll_->start(static_cast<int>(std::lround(static_cast<double>(1000 - into) / rate)) + kMargin);
  }

  void showPosition() {
    const auto length = media().NaturalDuration();
    const auto position = media().Position();
    const QSignalBlocker quiet(position_);
    position_->setEnabled(length.has_value() && length->count() > 0);
    const auto top = length ? std::clamp<long long>(length->count(), 0, std::numeric_limits<int>::max()) : 0;
    position_->setRange(0, static_cast<int>(top));
    if (!position_->isSliderDown()) {
      position_->setValue(static_cast<int>(std::clamp<long long>(position.count(), 0, top)));
      elapsed_->setText(clockText(position));
    }
    total_->setText(length ? clockText(*length) : QStringLiteral("-:--"));
  }

  QPushButton* play_ = nullptr;
  QLabel* elapsed_ = nullptr;
  QSlider* position_ = nullptr;
  QLabel* total_ = nullptr;
  QSlider* volume_ = nullptr;
  QTimer* poll_ = nullptr;
  bool dragged_ = false;  // the thumb moved since the slider was pressed
};

}  // namespace

std::unique_ptr<View> makeMediaView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<MediaView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
