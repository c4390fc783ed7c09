#include "sonavel/platform/elements.hpp"

#include <algorithm>

#include "installation.hpp"

namespace sonavel::platform {

namespace {
Control* focused = nullptr;

bool sameSize(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }
}  // namespace

void FrameworkElement::Width(double value) {
  if (sameSize(width_, value)) return;
  width_ = value;
  PropertyChanged.raise(*this, Property::Width);
}

void FrameworkElement::Height(double value) {
  if (sameSize(height_, value)) return;
  height_ = value;
  PropertyChanged.raise(*this, Property::Height);
}

// ---- Control and focus

Control::~Control() {
  if (focused == this) focused = nullptr;
}

bool Control::Focus(platform::FocusState how) {
  if (how == platform::FocusState::Unfocused)
    throw std::invalid_argument("Focus needs a focus state other than Unfocused");
  if (!IsEnabled() || Visibility() == platform::Visibility::Collapsed) return false;
  if (focused == this) return true;
  Control* previous = std::exchange(focused, this);
  if (previous != nullptr) previous->PropertyChanged.raise(*previous, Property::FocusState);
  PropertyChanged.raise(*this, Property::FocusState);
  return true;
}

platform::FocusState Control::FocusState() const noexcept {
  return focused == this ? platform::FocusState::Programmatic : platform::FocusState::Unfocused;
}

Control* Control::focusedControl() noexcept { return focused; }

// ---- Content

void ContentControl::Content(ContentValue value) {
  if (value == content_) return;
  if (auto* old = std::get_if<std::shared_ptr<UIElement>>(&content_); old && *old) {
    if (auto* element = dynamic_cast<FrameworkElement*>(old->get())) element->setParent(nullptr);
  }
  content_ = std::move(value);
  if (auto* now = std::get_if<std::shared_ptr<UIElement>>(&content_); now && *now) {
    if (auto* element = dynamic_cast<FrameworkElement*>(now->get())) element->setParent(this);
  }
  PropertyChanged.raise(*this, Property::Content);
}

std::string ContentControl::ContentText() const {
  if (const auto* text = std::get_if<std::string>(&content_)) return *text;
  return {};
}

void Button::RaiseClick() {
  if (!IsEnabled()) return;
  Click.raise(*this, RoutedEventArgs{});
}

// ---- Panels

void UIElementCollection::Append(std::shared_ptr<UIElement> child) {
  if (!child) throw std::invalid_argument("a panel cannot hold a null child");
  if (auto* element = dynamic_cast<FrameworkElement*>(child.get())) element->setParent(&owner_);
  children_.push_back(std::move(child));
  owner_.PropertyChanged.raise(owner_, Property::Children);
}

void UIElementCollection::Clear() {
  if (children_.empty()) return;
  for (auto& child : children_) {
    if (auto* element = dynamic_cast<FrameworkElement*>(child.get())) element->setParent(nullptr);
  }
  children_.clear();
  owner_.PropertyChanged.raise(owner_, Property::Children);
}

void Image::Source(std::shared_ptr<BitmapImage> value) {
  // A new bitmap is a new request even for the same address: the renderer loads it afresh.
  if (value == source_) return;
  source_ = std::move(value);
  PropertyChanged.raise(*this, Property::Source);
}

// ---- Ranges

double RangeBase::coerce(double requested) const {
  return std::clamp(requested, minimum_, std::max(minimum_, maximum_));
}

void RangeBase::applyValue(double requested) {
  const double next = coerce(requested);
  if (next == value_) return;
  const double old = value_;
  value_ = next;
  PropertyChanged.raise(*this, Property::Value);
  ValueChanged.raise(*this, RangeBaseValueChangedEventArgs{old, next});
}

void RangeBase::Minimum(double value) {
  if (std::isnan(value)) throw std::invalid_argument("Minimum cannot be NaN");
  if (!setProperty(minimum_, value, Property::Minimum)) return;
  if (maximum_ < minimum_) setProperty(maximum_, minimum_, Property::Maximum);
  applyValue(value_);
}

void RangeBase::Maximum(double value) {
  if (std::isnan(value)) throw std::invalid_argument("Maximum cannot be NaN");
  if (!setProperty(maximum_, std::max(value, minimum_), Property::Maximum)) return;
  applyValue(value_);
}

void RangeBase::Value(double value) {
  if (std::isnan(value)) throw std::invalid_argument("Value cannot be NaN");
  applyValue(value);
}

Slider::Slider() { Maximum(100); }

void Slider::StepFrequency(double value) {
  if (!(value > 0)) throw std::invalid_argument("StepFrequency must be above 0");
  if (!setProperty(step_, value, Property::StepFrequency)) return;
  applyValue(Value());
}

double Slider::coerce(double requested) const {
  const double clamped = RangeBase::coerce(requested);
  const double steps = std::round((clamped - Minimum()) / step_);
  return RangeBase::coerce(Minimum() + steps * step_);
}

// ---- Toggles

void ToggleButton::IsChecked(std::optional<bool> value) {
  if (!setProperty(checked_, value, Property::IsChecked)) return;
  if (!value) {
    Indeterminate.raise(*this, RoutedEventArgs{});
  } else if (*value) {
    Checked.raise(*this, RoutedEventArgs{});
  } else {
    Unchecked.raise(*this, RoutedEventArgs{});
  }
}

void ToggleButton::Toggle() {
  if (!IsEnabled()) return;
  IsChecked(!checked_.value_or(false));
}

// ---- Combo box

void ComboBoxItem::IsSelected(bool value) {
  if (owner_ != nullptr) {
    owner_->itemMarked(*this, value);
    return;
  }
  setProperty(selected_, value, Property::IsSelected);
}

ComboBox::~ComboBox() {
  for (auto& item : items_.items_) item->owner_ = nullptr;
}

void ItemCollection::Append(std::shared_ptr<ComboBoxItem> item) {
  if (!item) throw std::invalid_argument("a combo box cannot hold a null entry");
  if (item->owner_ != nullptr) throw std::invalid_argument("the entry is already in a combo box");
  item->owner_ = &owner_;
  item->setParent(&owner_);
  items_.push_back(item);
  owner_.PropertyChanged.raise(owner_, Property::Items);
  if (item->selected_) owner_.select(static_cast<std::int32_t>(items_.size() - 1));
}

void ItemCollection::RemoveAt(std::size_t index) {
  if (index >= items_.size()) throw std::out_of_range("no entry at that position");
  std::shared_ptr<ComboBoxItem> removed = items_[index];
  const auto position = static_cast<std::int32_t>(index);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  removed->owner_ = nullptr;
  removed->setParent(nullptr);
  owner_.PropertyChanged.raise(owner_, Property::Items);
  if (position == owner_.selectedIndex_) {
    removed->selected_ = false;
    owner_.selectedIndex_ = -1;
    owner_.SelectionChanged.raise(owner_, SelectionChangedEventArgs{{}, {removed}});
  } else if (position < owner_.selectedIndex_) {
    --owner_.selectedIndex_;  // the same entry stays selected at its new position
  }
}

void ItemCollection::Clear() {
  if (items_.empty()) return;
  std::vector<std::shared_ptr<ComboBoxItem>> removed;
  removed.swap(items_);
  std::shared_ptr<ComboBoxItem> wasSelected;
  if (owner_.selectedIndex_ >= 0) wasSelected = removed[static_cast<std::size_t>(owner_.selectedIndex_)];
  for (auto& item : removed) {
    item->owner_ = nullptr;
    item->setParent(nullptr);
  }
  owner_.PropertyChanged.raise(owner_, Property::Items);
  if (wasSelected) {
    wasSelected->selected_ = false;
    owner_.selectedIndex_ = -1;
    owner_.SelectionChanged.raise(owner_, SelectionChangedEventArgs{{}, {wasSelected}});
  }
}

void ComboBox::SelectedIndex(std::int32_t index) {
  if (index < -1 || index >= static_cast<std::int32_t>(items_.Size())) {
    throw std::out_of_range("SelectedIndex " + std::to_string(index) + " is outside the list of " +
                            std::to_string(items_.Size()) + " entries");
  }
  select(index);
}

std::shared_ptr<ComboBoxItem> ComboBox::SelectedItem() const {
  if (selectedIndex_ < 0) return nullptr;
  return items_.items_[static_cast<std::size_t>(selectedIndex_)];
}

void ComboBox::select(std::int32_t index) {
  if (index == selectedIndex_) {
    if (index >= 0) items_.items_[static_cast<std::size_t>(index)]->selected_ = true;
    return;
  }
  SelectionChangedEventArgs args;
  if (selectedIndex_ >= 0) {
    auto& old = items_.items_[static_cast<std::size_t>(selectedIndex_)];
    old->selected_ = false;
    args.RemovedItems.push_back(old);
  }
  selectedIndex_ = index;
  if (index >= 0) {
    auto& now = items_.items_[static_cast<std::size_t>(index)];
    now->selected_ = true;
    args.AddedItems.push_back(now);
  }
  PropertyChanged.raise(*this, Property::SelectedIndex);
  SelectionChanged.raise(*this, args);
}

void ComboBox::itemMarked(ComboBoxItem& item, bool selected) {
  const auto it = std::find_if(items_.items_.begin(), items_.items_.end(),
                               [&item](const auto& entry) { return entry.get() == &item; });
  const auto position = static_cast<std::int32_t>(it - items_.items_.begin());
  if (selected) {
    select(position);
  } else if (position == selectedIndex_) {
    select(-1);
  }
}

// ---- Page, frame, window

void Page::Content(std::shared_ptr<UIElement> value) {
  if (value == content_) return;
  if (auto* old = dynamic_cast<FrameworkElement*>(content_.get())) old->setParent(nullptr);
  content_ = std::move(value);
  if (auto* now = dynamic_cast<FrameworkElement*>(content_.get())) now->setParent(this);
  PropertyChanged.raise(*this, Property::Content);
}

bool Frame::Navigate(const std::function<std::shared_ptr<Page>()>& create) {
  std::shared_ptr<Page> page = create();
  if (!page) return false;
  page->setParent(this);
  page_ = std::move(page);
  PropertyChanged.raise(*this, Property::Content);
  return true;
}

Window& Window::Current() {
  static Window window;
  return window;
}

void Window::Activate() {
  WindowPresenter& presenter = *detail::installation("the window").backends.window;
  ++activations_;
  presenter.activated(content_);
}

void Window::reset() {
  content_.reset();
  activations_ = 0;
}

}  // namespace sonavel::platform
