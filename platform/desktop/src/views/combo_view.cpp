// A combo box: its items' texts, the selection, and picks fed back into SelectedIndex.
#include "views/views.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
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

class ComboView final : public View {
 public:
  using View::View;

  void applyListDirection() override { renderer_.applyListDirection(*list_); }

 protected:
  QWidget* createWidget(QWidget* host) override {
    list_ = new QComboBox(host);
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
      });
    }
    showSelection();
  }

  void showSelection() {
    const QSignalBlocker quiet(list_);
    list_->setCurrentIndex(static_cast<p::ComboBox&>(*element_).SelectedIndex());
  }

  QComboBox* list_ = nullptr;
  QLabel* label_ = nullptr;
};

}  // namespace

std::unique_ptr<View> makeComboView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<ComboView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
