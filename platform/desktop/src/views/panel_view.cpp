#include "views/views.hpp"

#include <QBoxLayout>
#include <QGridLayout>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sonavel::desktop::detail {

namespace {

// Grid and StackPanel.
class PanelView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override { return new QWidget(host); }

  void buildChildren() override {
    auto& panel = static_cast<p::Panel&>(*element_);
    delete inner_->layout();
    if (auto* grid = dynamic_cast<p::Grid*>(&panel)) {
      auto* layout = new QGridLayout(inner_);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
      const auto& rows = grid->RowDefinitions();
      const auto& columns = grid->ColumnDefinitions();
      for (std::size_t i = 0; i < rows.size(); ++i) size(*layout, true, static_cast<int>(i), rows[i]);
      for (std::size_t i = 0; i < columns.size(); ++i) size(*layout, false, static_cast<int>(i), columns[i]);
      const int rowCount = std::max<int>(1, static_cast<int>(rows.size()));
      const int columnCount = std::max<int>(1, static_cast<int>(columns.size()));
      // Later children lie over earlier ones in a shared cell, as in the markup.
      for (const auto& child : panel.Children()) {
        const int row = std::clamp(child->gridRow, 0, rowCount - 1);
        const int column = std::clamp(child->gridColumn, 0, columnCount - 1);
        const int rowSpan = std::clamp(child->gridRowSpan, 1, rowCount - row);
        const int columnSpan = std::clamp(child->gridColumnSpan, 1, columnCount - column);
        layout->addWidget(buildChild(child, inner_), row, column, rowSpan, columnSpan);
      }
      return;
    }
    auto& stack = static_cast<p::StackPanel&>(panel);
    auto* layout = new QBoxLayout(direction(stack), inner_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& child : panel.Children()) layout->addWidget(buildChild(child, inner_));
    layout->addStretch(1);  // children keep their own size along the stack
  }

  void sync(std::optional<p::Property> property) override {
    View::sync(property);
    if (property == p::Property::Children) {
      releaseChildren();
      buildChildren();
    } else if (property == p::Property::Orientation) {
      if (auto* box = dynamic_cast<QBoxLayout*>(inner_->layout())) {
        box->setDirection(direction(static_cast<p::StackPanel&>(*element_)));
      }
    }
  }

 private:
  static QBoxLayout::Direction direction(const p::StackPanel& stack) {
    return stack.Orientation() == p::Orientation::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  }

  static void size(QGridLayout& layout, bool row, int index, const p::GridLength& length) {
    const int stretch = length.GridUnitType == p::GridLength::Unit::Star
                            ? std::max(1, static_cast<int>(std::lround(length.Value * 100)))
                            : 0;
    const int minimum = length.GridUnitType == p::GridLength::Unit::Pixel ? pixels(length.Value) : 0;
    if (row) {
      layout.setRowStretch(index, stretch);
      layout.setRowMinimumHeight(index, minimum);
    } else {
      layout.setColumnStretch(index, stretch);
      layout.setColumnMinimumWidth(index, minimum);
    }
  }
};

}  // namespace

std::unique_ptr<View> makePanelView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<PanelView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
