// The retained element tree: the elements the player page and its settings dialog are built from,
// with the members the page uses. A renderer (platform/desktop) draws them and feeds user input
// back through the same members; it learns of changes through PropertyChanged. Elements live on
// the UI thread and are held by shared_ptr.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/event.hpp"
#include "sonavel/platform/property.hpp"
#include "sonavel/platform/uri.hpp"

namespace sonavel::platform {

// Root of everything the markup loader can create; typeName() is the markup's name of the type.
class Object {
 public:
  virtual ~Object() = default;
  virtual std::string_view typeName() const = 0;
};

// Thrown when an element is used as a type it is not; the message names both types.
class InvalidCastError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `target` as a T; throws InvalidCastError for another type (null passes as null).
template <class T>
std::shared_ptr<T> as(const std::shared_ptr<Object>& target) {
  if (!target) return nullptr;
  if (auto converted = std::dynamic_pointer_cast<T>(target)) return converted;
  throw InvalidCastError("a " + std::string(target->typeName()) + " cannot be used as a " + std::string(T::kTypeName));
}

struct RoutedEventArgs {};
using RoutedEvent = Event<Object&, const RoutedEventArgs&>;

enum class Visibility : std::int32_t { Visible = 0, Collapsed = 1 };
enum class HorizontalAlignment : std::int32_t { Left = 0, Center = 1, Right = 2, Stretch = 3 };
enum class VerticalAlignment : std::int32_t { Top = 0, Center = 1, Bottom = 2, Stretch = 3 };
enum class FocusState : std::int32_t { Unfocused = 0, Pointer = 1, Keyboard = 2, Programmatic = 3 };
enum class TextWrapping : std::int32_t { NoWrap = 1, Wrap = 2, WrapWholeWords = 3 };
enum class Orientation : std::int32_t { Vertical = 0, Horizontal = 1 };
enum class Stretch : std::int32_t { None = 0, Fill = 1, Uniform = 2, UniformToFill = 3 };
enum class FlowDirection : std::int32_t { LeftToRight = 0, RightToLeft = 1 };

// Left, top, right, bottom, in device-independent pixels.
struct Thickness {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const Thickness&, const Thickness&) = default;
};

struct Size {
  double Width = 0, Height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

class DependencyObject : public Object, public std::enable_shared_from_this<DependencyObject> {
 public:
  // The UI dispatcher that the element's events and continuations run on.
  platform::Dispatcher* Dispatcher() const noexcept { return platform::Dispatcher::current(); }

  // Raised after a property has really changed, with the property that changed.
  Event<DependencyObject&, Property> PropertyChanged;

 protected:
  // Stores `value` and raises PropertyChanged for `property`; true when the value really changed.
  template <class T>
  bool setProperty(T& field, T value, Property property) {
    if (field == value) return false;
    field = std::move(value);
    PropertyChanged.raise(*this, property);
    return true;
  }
};

class UIElement : public DependencyObject {
 public:
  platform::Visibility Visibility() const noexcept { return visibility_; }
  void Visibility(platform::Visibility value) { setProperty(visibility_, value, Property::Visibility); }
  double Opacity() const noexcept { return opacity_; }
  void Opacity(double value) { setProperty(opacity_, value, Property::Opacity); }

  // Grid placement, set through Grid::SetRow and friends.
  std::int32_t gridRow = 0, gridColumn = 0, gridRowSpan = 1, gridColumnSpan = 1;

 private:
  friend struct AutomationProperties;
  friend struct ToolTipService;

  platform::Visibility visibility_ = platform::Visibility::Visible;
  double opacity_ = 1.0;
  std::string automationName_;
  std::string automationId_;
  std::string toolTip_;
};

// Attached to any element: the name that assistive technologies (a screen reader) give it, and an
// identifier, not shown, by which automation and tests find it. Empty: none set.
struct AutomationProperties final {
  static const std::string& GetName(const UIElement& element) noexcept { return element.automationName_; }
  static void SetName(UIElement& element, std::string value) {
    element.setProperty(element.automationName_, std::move(value), Property::AutomationName);
  }
  static const std::string& GetAutomationId(const UIElement& element) noexcept { return element.automationId_; }
  static void SetAutomationId(UIElement& element, std::string value) {
    element.setProperty(element.automationId_, std::move(value), Property::AutomationId);
  }
};

// Attached to any element: the tip shown while the pointer rests on it. Empty: none.
struct ToolTipService final {
  static const std::string& GetToolTip(const UIElement& element) noexcept { return element.toolTip_; }
  static void SetToolTip(UIElement& element, std::string value) {
    element.setProperty(element.toolTip_, std::move(value), Property::ToolTip);
  }
};

class FrameworkElement : public UIElement {
 public:
  const std::string& Name() const noexcept { return name_; }
  void Name(std::string value) { setProperty(name_, std::move(value), Property::Name); }
  const Thickness& Margin() const noexcept { return margin_; }
  void Margin(Thickness value) { setProperty(margin_, value, Property::Margin); }
  // NaN: sized by the layout.
  double Width() const noexcept { return width_; }
  void Width(double value);
  double Height() const noexcept { return height_; }
  void Height(double value);
  platform::HorizontalAlignment HorizontalAlignment() const noexcept { return horizontal_; }
  void HorizontalAlignment(platform::HorizontalAlignment value) {
    setProperty(horizontal_, value, Property::HorizontalAlignment);
  }
  platform::VerticalAlignment VerticalAlignment() const noexcept { return vertical_; }
  void VerticalAlignment(platform::VerticalAlignment value) {
    setProperty(vertical_, value, Property::VerticalAlignment);
  }
  // The direction text and items run in: right to left for the scripts written that way.
  platform::FlowDirection FlowDirection() const noexcept { return flow_; }
  void FlowDirection(platform::FlowDirection value) { setProperty(flow_, value, Property::FlowDirection); }

  // The element that holds this one in its children or content; null at the root.
  FrameworkElement* Parent() const noexcept { return parent_; }
  void setParent(FrameworkElement* parent) noexcept { parent_ = parent; }

 private:
  std::string name_;
  Thickness margin_{};
  double width_ = std::numeric_limits<double>::quiet_NaN();
  double height_ = std::numeric_limits<double>::quiet_NaN();
  platform::HorizontalAlignment horizontal_ = platform::HorizontalAlignment::Stretch;
  platform::VerticalAlignment vertical_ = platform::VerticalAlignment::Stretch;
  platform::FlowDirection flow_ = platform::FlowDirection::LeftToRight;
  FrameworkElement* parent_ = nullptr;
};

class Control : public FrameworkElement {
 public:
  ~Control() override;
  bool IsEnabled() const noexcept { return enabled_; }
  void IsEnabled(bool value) { setProperty(enabled_, value, Property::IsEnabled); }

  // Moves the keyboard focus here; false (and no move) when the control is collapsed or disabled.
  bool Focus(platform::FocusState how);
  platform::FocusState FocusState() const noexcept;

  // The control that has the focus, or null.
  static Control* focusedControl() noexcept;

 private:
  bool enabled_ = true;
};

// What a content control shows: nothing, a text, or an element.
using ContentValue = std::variant<std::monostate, std::string, std::shared_ptr<UIElement>>;

class ContentControl : public Control {
 public:
  const ContentValue& Content() const noexcept { return content_; }
  void Content(ContentValue value);
  // The content's text, or empty when it holds no text.
  std::string ContentText() const;

 private:
  ContentValue content_;
};

class Button : public ContentControl {
 public:
  static constexpr std::string_view kTypeName = "Button";
  std::string_view typeName() const override { return kTypeName; }

  RoutedEvent Click;
  // A press by the user (renderer) or a test: raises Click when the button is enabled.
  void RaiseClick();
};

class TextBlock final : public FrameworkElement {
 public:
  static constexpr std::string_view kTypeName = "TextBlock";
  std::string_view typeName() const override { return kTypeName; }

  const std::string& Text() const noexcept { return text_; }
  void Text(std::string value) { setProperty(text_, std::move(value), Property::Text); }
  double FontSize() const noexcept { return fontSize_; }
  void FontSize(double value) { setProperty(fontSize_, value, Property::FontSize); }
  platform::TextWrapping TextWrapping() const noexcept { return wrapping_; }
  void TextWrapping(platform::TextWrapping value) { setProperty(wrapping_, value, Property::TextWrapping); }

 private:
  std::string text_;
  double fontSize_ = 14;
  platform::TextWrapping wrapping_ = platform::TextWrapping::NoWrap;
};

// The children of a panel, in order; appending sets the child's parent.
class UIElementCollection final {
 public:
  explicit UIElementCollection(FrameworkElement& owner) : owner_(owner) {}
  void Append(std::shared_ptr<UIElement> child);
  void Clear();
  std::size_t Size() const noexcept { return children_.size(); }
  const std::shared_ptr<UIElement>& GetAt(std::size_t index) const { return children_.at(index); }
  auto begin() const { return children_.begin(); }
  auto end() const { return children_.end(); }

 private:
  FrameworkElement& owner_;
  std::vector<std::shared_ptr<UIElement>> children_;
};

class Panel : public FrameworkElement {
 public:
  UIElementCollection& Children() noexcept { return children_; }
  const UIElementCollection& Children() const noexcept { return children_; }

 private:
  UIElementCollection children_{*this};
};

class StackPanel final : public Panel {
 public:
  static constexpr std::string_view kTypeName = "StackPanel";
  std::string_view typeName() const override { return kTypeName; }
  platform::Orientation Orientation() const noexcept { return orientation_; }
  void Orientation(platform::Orientation value) { setProperty(orientation_, value, Property::Orientation); }

 private:
  platform::Orientation orientation_ = platform::Orientation::Vertical;
};

// A row height or column width: a number of pixels, "Auto", or a share of the rest ("2*").
struct GridLength {
  enum class Unit { Auto, Pixel, Star };
  double Value = 1;
  Unit GridUnitType = Unit::Star;
  friend bool operator==(const GridLength&, const GridLength&) = default;
};

class Grid final : public Panel {
 public:
  static constexpr std::string_view kTypeName = "Grid";
  std::string_view typeName() const override { return kTypeName; }

  std::vector<GridLength>& RowDefinitions() noexcept { return rows_; }
  std::vector<GridLength>& ColumnDefinitions() noexcept { return columns_; }

  static void SetRow(UIElement& element, std::int32_t row) { element.gridRow = row; }
  static void SetColumn(UIElement& element, std::int32_t column) { element.gridColumn = column; }
  static void SetRowSpan(UIElement& element, std::int32_t span) { element.gridRowSpan = span; }
  static void SetColumnSpan(UIElement& element, std::int32_t span) { element.gridColumnSpan = span; }

 private:
  std::vector<GridLength> rows_;
  std::vector<GridLength> columns_;
};

// A picture from the package or the web; the renderer loads it.
class BitmapImage final : public DependencyObject {
 public:
  static constexpr std::string_view kTypeName = "BitmapImage";
  std::string_view typeName() const override { return kTypeName; }
  explicit BitmapImage(Uri uriSource) : uri_(std::move(uriSource)) {}
  const Uri& UriSource() const noexcept { return uri_; }

 private:
  Uri uri_;
};

class Image final : public FrameworkElement {
 public:
  static constexpr std::string_view kTypeName = "Image";
  std::string_view typeName() const override { return kTypeName; }
  const std::shared_ptr<BitmapImage>& Source() const noexcept { return source_; }
  void Source(std::shared_ptr<BitmapImage> value);
  platform::Stretch Stretch() const noexcept { return stretch_; }
  void Stretch(platform::Stretch value) { setProperty(stretch_, value, Property::Stretch); }

 private:
  std::shared_ptr<BitmapImage> source_;
  platform::Stretch stretch_ = platform::Stretch::Uniform;
};

struct RangeBaseValueChangedEventArgs {
  double OldValue = 0;
  double NewValue = 0;
};

// A value within [Minimum, Maximum]; ValueChanged is raised only when Value really changes,
// including when a new range moves it.
class RangeBase : public Control {
 public:
  double Minimum() const noexcept { return minimum_; }
  void Minimum(double value);
  double Maximum() const noexcept { return maximum_; }
  void Maximum(double value);
  double Value() const noexcept { return value_; }
  void Value(double value);

  Event<Object&, const RangeBaseValueChangedEventArgs&> ValueChanged;

 protected:
  // The value that a request for `requested` ends up as; the range clamps it.
  virtual double coerce(double requested) const;
  void applyValue(double requested);

 private:
  double minimum_ = 0;
  double maximum_ = 1;
  double value_ = 0;
};

// Turns a value into the text that stands for it ("1.0×" for a speed step).
class IValueConverter {
 public:
  virtual ~IValueConverter() = default;
  virtual std::string Convert(double value) const = 0;
};

// A slider; by default it takes whole steps (StepFrequency 1, snapping to the steps), counted
// from Minimum.
class Slider final : public RangeBase {
 public:
  static constexpr std::string_view kTypeName = "Slider";
  std::string_view typeName() const override { return kTypeName; }
  Slider();
  double StepFrequency() const noexcept { return step_; }
  void StepFrequency(double value);

  // How the value is shown on the thumb while it moves and read out by assistive technologies;
  // none: as the number it is.
  const std::shared_ptr<const IValueConverter>& ThumbToolTipValueConverter() const noexcept { return converter_; }
  void ThumbToolTipValueConverter(std::shared_ptr<const IValueConverter> value) {
    setProperty(converter_, std::move(value), Property::ThumbToolTipValueConverter);
  }

 protected:
  double coerce(double requested) const override;

 private:
  double step_ = 1;
  std::shared_ptr<const IValueConverter> converter_;
};

// A two-state (or undetermined) toggle. Checked and Unchecked are raised only on a real change of
// IsChecked to true or to false.
class ToggleButton : public ContentControl {
 public:
  std::optional<bool> IsChecked() const noexcept { return checked_; }
  void IsChecked(std::optional<bool> value);
  // A click by the user: toggles between ticked and cleared.
  void Toggle();

  RoutedEvent Checked;
  RoutedEvent Unchecked;
  RoutedEvent Indeterminate;

 private:
  std::optional<bool> checked_ = false;
};

class CheckBox final : public ToggleButton {
 public:
  static constexpr std::string_view kTypeName = "CheckBox";
  std::string_view typeName() const override { return kTypeName; }
};

class ComboBox;

// An entry of a combo box. Marking an entry selected that is in a list selects it there.
class ComboBoxItem final : public ContentControl {
 public:
  static constexpr std::string_view kTypeName = "ComboBoxItem";
  std::string_view typeName() const override { return kTypeName; }
  bool IsSelected() const noexcept { return selected_; }
  void IsSelected(bool value);

 private:
  friend class ComboBox;
  friend class ItemCollection;
  bool selected_ = false;
  ComboBox* owner_ = nullptr;
};

struct SelectionChangedEventArgs {
  std::vector<std::shared_ptr<ComboBoxItem>> AddedItems;
  std::vector<std::shared_ptr<ComboBoxItem>> RemovedItems;
};

// The entries of one combo box.
class ItemCollection final {
 public:
  explicit ItemCollection(ComboBox& owner) : owner_(owner) {}
  // Appends an entry; one marked selected becomes the list's selection.
  void Append(std::shared_ptr<ComboBoxItem> item);
  // Removes every entry; a selection is lost (SelectedIndex -1).
  void Clear();
  void RemoveAt(std::size_t index);
  std::size_t Size() const noexcept { return items_.size(); }
  const std::shared_ptr<ComboBoxItem>& GetAt(std::size_t index) const { return items_.at(index); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  friend class ComboBox;
  ComboBox& owner_;
  std::vector<std::shared_ptr<ComboBoxItem>> items_;
};

// A drop-down list with at most one selected entry. SelectionChanged is raised after
// SelectedIndex has changed, whatever changed it: a pick, an assignment, an appended or marked
// entry, removal or clearing of the selected entry.
class ComboBox final : public Control {
 public:
  static constexpr std::string_view kTypeName = "ComboBox";
  std::string_view typeName() const override { return kTypeName; }
  ~ComboBox() override;

  ItemCollection& Items() noexcept { return items_; }
  const ItemCollection& Items() const noexcept { return items_; }

  // Position of the selected entry from 0, or -1.
  std::int32_t SelectedIndex() const noexcept { return selectedIndex_; }
  // Selects the entry at `index` (-1: none). Throws std::out_of_range outside -1 to Size()-1.
  void SelectedIndex(std::int32_t index);
  std::shared_ptr<ComboBoxItem> SelectedItem() const;

  Event<Object&, const SelectionChangedEventArgs&> SelectionChanged;

 private:
  friend class ItemCollection;
  friend class ComboBoxItem;
  void select(std::int32_t index);
  void itemMarked(ComboBoxItem& item, bool selected);

  ItemCollection items_{*this};
  std::int32_t selectedIndex_ = -1;
};

// A page: the root of a markup file, shown in a frame.
class Page : public FrameworkElement {
 public:
  static constexpr std::string_view kTypeName = "Page";
  std::string_view typeName() const override { return kTypeName; }
  const std::shared_ptr<UIElement>& Content() const noexcept { return content_; }
  void Content(std::shared_ptr<UIElement> value);
  // What the markup declares beside the content (the storyboards); kept for the page's life.
  std::vector<std::shared_ptr<Object>>& Resources() noexcept { return resources_; }

 private:
  std::shared_ptr<UIElement> content_;
  std::vector<std::shared_ptr<Object>> resources_;
};

class Frame final : public FrameworkElement {
 public:
  static constexpr std::string_view kTypeName = "Frame";
  std::string_view typeName() const override { return kTypeName; }

  // Creates the page with `create` and shows it; false when `create` gives none. An exception
  // from the page's construction reaches the caller and leaves the frame as it was.
  bool Navigate(const std::function<std::shared_ptr<Page>()>& create);
  template <class P>
  bool Navigate() {
    return Navigate([] { return std::shared_ptr<Page>(std::make_shared<P>()); });
  }
  const std::shared_ptr<Page>& Content() const noexcept { return page_; }

 private:
  std::shared_ptr<Page> page_;
};

// The window seam: the renderer shows what the window holds once it is activated.
class WindowPresenter {
 public:
  virtual ~WindowPresenter() = default;
  virtual void activated(const std::shared_ptr<UIElement>& content) = 0;
};

class Window final {
 public:
  // The application's one window.
  static Window& Current();

  const std::shared_ptr<UIElement>& Content() const noexcept { return content_; }
  void Content(std::shared_ptr<UIElement> value) { content_ = std::move(value); }
  // Shows the window through the installed backends' presenter and brings it to the front.
  void Activate();
  bool isActivated() const noexcept { return activations_ > 0; }
  int activationCount() const noexcept { return activations_; }

  // Back to an empty, never activated window (when the backends are torn down).
  void reset();

 private:
  std::shared_ptr<UIElement> content_;
  int activations_ = 0;
};

}  // namespace sonavel::platform
