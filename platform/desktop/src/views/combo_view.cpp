// A combo box: its items' texts, the selection, and picks fed back into SelectedIndex.
#include "views/views.hpp"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QRawFont>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstddef>

namespace sonavel::desktop::detail {

namespace {

// Draws the open list's entries as item views draw theirs, which follow the list's direction (the
// menu look that Qt gives a combo box's list draws every entry left to right), in rows and with
// margins as roomy as a menu's.
class ListEntryDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * kMargin, 8);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem entry(option);
    initStyleOption(&entry, index);
    QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    // The row's background and selection across the whole row, the text inside the margins.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &entry, painter, option.widget);
    entry.rect.adjust(kMargin, 0, -kMargin, 0);
    style->drawControl(QStyle::CE_ItemViewItem, &entry, painter, option.widget);
  }

 private:
  static constexpr int kMargin = 5;
};

// A combo box as tall as the line of its tallest entry. The box takes its height from its own
// font, and draws the chosen entry clipped to that; an entry in a script that another font draws
// with taller lines (Myanmar, Kannada) needs the room of that line.
class ListBox final : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // After a change of the entries' texts or of the box's font. The entries are measured when the box's
  // size is next asked for, so that a list filled one entry at a time is measured once, not once
  // for each entry.
  void fitEntries() {
    fitted_ = false;
    updateGeometry();
  }

  QSize sizeHint() const override { return QComboBox::sizeHint() + QSize(0, extra()); }
  QSize minimumSizeHint() const override { return QComboBox::minimumSizeHint() + QSize(0, extra()); }

 protected:
  void changeEvent(QEvent* event) override {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitEntries();
  }

 private:
  // How much taller the line of the tallest entry is than a line of the box's font.
  int extra() const {
    if (fitted_) return extra_;
    const QFontMetrics metrics = fontMetrics();
    const QRawFont own = QRawFont::fromFont(font());  // without the fonts that stand in for it
    int tallest = metrics.height();
    for (int i = 0; i < count(); ++i) {
      const QString text = itemText(i);
      // A text wholly in the box's font has that font's lines; only the others are laid out.
      if (std::all_of(text.begin(), text.end(), [&](QChar c) { return own.supportsCharacter(c); })) continue;
      tallest = std::max(tallest, metrics.size(Qt::TextSingleLine, text).height());
    }
    extra_ = tallest - metrics.height();
    fitted_ = true;
    return extra_;
  }

  mutable int extra_ = 0;
  mutable bool fitted_ = true;  // extra_ holds for the entries and the font
};

class ComboView final : public View {
 public:
  using View::View;

  void applyListDirection() override { renderer_.applyListDirection(*list_); }

 protected:
  QWidget* createWidget(QWidget* host) override {
    list_ = new ListBox(host);
    list_->setFocusPolicy(Qt::StrongFocus);
    list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list_->setMinimumContentsLength(8);
    list_->setItemDelegate(new ListEntryDelegate(list_));
    renderer_.applyListDirection(*list_);
    // Qt on Linux names a list by the label that is its buddy and gives the list's own name to its
    // selected entry; this label, never shown, carries the element's name to screen readers.
    label_ = new QLabel(host);
    label_->hide();
    // `activated` comes from the user only (mouse, arrows, typing), never from the code's changes.
    on(list_, &QComboBox::activated, [this](int index) {
      auto& combo = static_cast<p::ComboBox&>(*element_);
      if (index != combo.SelectedIndex() && index >= -1 && index < static_cast<int>(combo.Items().Size())) {
        feed("a pick in a list", [&] { combo.SelectedIndex(index); });
      }
      showSelection();
    });
    return list_;
  }

  void sync(std::optional<p::Property> property) override {
    View::sync(property);
    if (!property || property == p::Property::AutomationName) {
      QString name = qtText(p::AutomationProperties::GetName(*element_));
      label_->setText(name.replace(QLatin1Char('&'), QStringLiteral("&&")));  // no mnemonic
      label_->setBuddy(name.isEmpty() ? nullptr : list_);
    }
    if (!property || property == p::Property::Items) fill();
    if (property == p::Property::SelectedIndex) showSelection();
  }

 private:
  void fill() {
    auto& combo = static_cast<p::ComboBox&>(*element_);
    unwatchAllBut(element_.get());
    {
      const QSignalBlocker quiet(list_);
      list_->clear();
      for (const auto& item : combo.Items()) list_->addItem(qtText(item->ContentText()));
    }
    list_->fitEntries();
    for (const auto& item : combo.Items()) {
      std::weak_ptr<p::ComboBoxItem> weak = item;
      watch(item, [this, weak](p::Property property) {
        if (property != p::Property::Content) return;
        auto entry = weak.lock();
        if (!entry) return;
        auto& items = static_cast<p::ComboBox&>(*element_).Items();
        for (std::size_t i = 0; i < items.Size(); ++i) {
          if (items.GetAt(i) == entry) list_->setItemText(static_cast<int>(i), qtText(entry->ContentText()));
        }
        list_->fitEntries();
      });
    }
    showSelection();
  }

  void showSelection() {
    const QSignalBlocker quiet(list_);
    list_->setCurrentIndex(static_cast<p::ComboBox&>(*element_).SelectedIndex());
  }

  ListBox* list_ = nullptr;
  QLabel* label_ = nullptr;
};

}  // namespace

std::unique_ptr<View> makeComboView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<ComboView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
