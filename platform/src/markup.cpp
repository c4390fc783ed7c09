#include "sonavel/platform/markup.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "sonavel/platform/animation.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/property.hpp"

namespace sonavel::platform {

// ---- Package

Package& Package::Current() {
  static Package package;
  return package;
}

void Package::addResource(std::string path, std::string contents) { resources_[std::move(path)] = std::move(contents); }
void Package::addFolder(std::filesystem::path folder) { folders_.push_back(std::move(folder)); }
void Package::clear() {
  resources_.clear();
  folders_.clear();
}

std::string Package::packagePath(const Uri& address) {
  if (address.SchemeName() != "ms-appx")
    throw PackageError(address.AbsoluteUri() + " is not a package address (ms-appx:///…)");
  if (!address.Host().empty())
    throw PackageError(address.AbsoluteUri() + " names another package; only ms-appx:/// is ours");
  std::string path = address.Path();
  while (!path.empty() && path.front() == '/') path.erase(0, 1);
  if (path.empty()) throw PackageError(address.AbsoluteUri() + " names no file");
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (path.compare(start, slash - start, "..") == 0 && slash - start == 2) {
      throw PackageError(address.AbsoluteUri() + " leaves the package");
    }
    start = slash + 1;
  }
  return path;
}

std::optional<std::filesystem::path> Package::locate(const Uri& address) const {
  const std::string path = packagePath(address);
  for (const auto& folder : folders_) {
    const auto candidate = folder / path;
    if (std::filesystem::is_regular_file(candidate)) return candidate;
  }
  return std::nullopt;
}

std::string Package::read(const Uri& address) const {
  const std::string path = packagePath(address);
  if (const auto it = resources_.find(path); it != resources_.end()) return it->second;
  if (const auto file = locate(address)) {
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    if (!in && !in.eof()) throw PackageError("cannot read " + file->string());
    return contents.str();
  }
  throw PackageError(address.AbsoluteUri() + " is not in the program's package");
}

// ---- Markup

MarkupError::MarkupError(std::string file, long line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what), file_(std::move(file)), line_(line) {}

namespace {

constexpr std::string_view kPresentationNs = "http://schemas.microsoft.com/winfx/2006/xaml/presentation";
constexpr std::string_view kMarkupNs = "http://schemas.microsoft.com/winfx/2006/xaml";

std::string_view text(const xmlChar* value) {
  return value != nullptr ? std::string_view(reinterpret_cast<const char*>(value)) : std::string_view();
}

// A failure to convert an attribute value; the loader adds the file, line and attribute.
struct BadValue {
  std::string what;
};

std::string trimmed(std::string_view value) {
  const auto first = value.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = value.find_last_not_of(" \t\r\n");
  return std::string(value.substr(first, last - first + 1));
}

double toNumber(std::string_view raw) {
  const std::string value = trimmed(raw);
  double number = 0;
  const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size() ||
      !std::isfinite(number)) {
    throw BadValue{"\"" + std::string(raw) + "\" is not a number"};
  }
  return number;
}

double toLength(std::string_view raw) {
  if (trimmed(raw) == "Auto") return std::numeric_limits<double>::quiet_NaN();
  return toNumber(raw);
}

std::int32_t toInteger(std::string_view raw) {
  const std::string value = trimmed(raw);
  std::int32_t number = 0;
  const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size()) {
    throw BadValue{"\"" + std::string(raw) + "\" is not a whole number"};
  }
  return number;
}

bool toBool(std::string_view raw) {
  const std::string value = trimmed(raw);
  if (value == "True" || value == "true") return true;
  if (value == "False" || value == "false") return false;
  throw BadValue{"\"" + std::string(raw) + "\" is neither True nor False"};
}

Thickness toThickness(std::string_view raw) {
  std::vector<double> parts;
  std::string value(raw);
  for (char& c : value) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(value);
  std::string part;
  while (in >> part) parts.push_back(toNumber(part));
  switch (parts.size()) {
    case 1: return {parts[0], parts[0], parts[0], parts[0]};
    case 2: return {parts[0], parts[1], parts[0], parts[1]};
    case 4: return {parts[0], parts[1], parts[2], parts[3]};
    default: throw BadValue{"\"" + std::string(raw) + "\" is not a thickness (1, 2 or 4 numbers)"};
  }
}

// "h:m:s" with optional fractions of a second, as a duration.
Milliseconds toDuration(std::string_view raw) {
  const std::string value = trimmed(raw);
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t colon; (colon = value.find(':', start)) != std::string::npos; start = colon + 1) {
    fields.push_back(value.substr(start, colon - start));
  }
  fields.push_back(value.substr(start));
  if (fields.size() != 3) throw BadValue{"\"" + std::string(raw) + "\" is not a duration (hours:minutes:seconds)"};
  try {
    const double seconds = toNumber(fields[0]) * 3600 + toNumber(fields[1]) * 60 + toNumber(fields[2]);
    if (seconds < 0) throw BadValue{"a duration cannot be negative"};
    return Milliseconds{static_cast<std::int64_t>(std::llround(seconds * 1000))};
  } catch (const BadValue&) {
    throw BadValue{"\"" + std::string(raw) + "\" is not a duration (hours:minutes:seconds)"};
  }
}

GridLength toGridLength(std::string_view raw) {
  const std::string value = trimmed(raw);
  if (value == "Auto") return {1, GridLength::Unit::Auto};
  if (!value.empty() && value.back() == '*') {
    const std::string factor = value.substr(0, value.size() - 1);
    return {factor.empty() ? 1.0 : toNumber(factor), GridLength::Unit::Star};
  }
  return {toNumber(value), GridLength::Unit::Pixel};
}

template <class E>
E toEnum(std::string_view raw, std::initializer_list<std::pair<std::string_view, E>> names) {
  const std::string value = trimmed(raw);
  std::string known;
  for (const auto& [name, member] : names) {
    if (name == value) return member;
    known += known.empty() ? "" : ", ";
    known += name;
  }
  throw BadValue{"\"" + std::string(raw) + "\" is not one of " + known};
}

Uri toUri(std::string_view raw) {
  try {
    return Uri(trimmed(raw));
  } catch (const UriFormatError& e) {
    throw BadValue{e.what()};
  }
}

bool isEventName(std::string_view name) {
  for (std::string_view event : {"Click", "SelectionChanged", "ValueChanged", "Checked", "Unchecked", "Indeterminate",
                                 "MediaOpened", "MediaEnded", "MediaFailed", "CurrentStateChanged", "Completed"}) {
    if (name == event) return true;
  }
  return false;
}

using Factory = std::function<std::shared_ptr<Object>()>;

const std::map<std::string_view, Factory, std::less<>>& factories() {
  static const std::map<std::string_view, Factory, std::less<>> table = {
      {"Grid", [] { return std::make_shared<Grid>(); }},
      {"StackPanel", [] { return std::make_shared<StackPanel>(); }},
      {"TextBlock", [] { return std::make_shared<TextBlock>(); }},
      {"Button", [] { return std::make_shared<Button>(); }},
      {"ComboBox", [] { return std::make_shared<ComboBox>(); }},
      {"ComboBoxItem", [] { return std::make_shared<ComboBoxItem>(); }},
      {"Image", [] { return std::make_shared<Image>(); }},
      {"Slider", [] { return std::make_shared<Slider>(); }},
      {"CheckBox", [] { return std::make_shared<CheckBox>(); }},
      {"MediaElement", [] { return std::make_shared<MediaElement>(); }},
      {"Storyboard", [] { return std::make_shared<Storyboard>(); }},
      {"FadeInThemeAnimation", [] { return std::make_shared<FadeInThemeAnimation>(); }},
      {"FadeOutThemeAnimation", [] { return std::make_shared<FadeOutThemeAnimation>(); }},
  };
  return table;
}

// Applies `set` to `target` when it is a T; false (no such attribute) for another type.
template <class T, class Set>
bool setOn(Object& target, Set&& set) {
  auto* typed = dynamic_cast<T*>(&target);
  if (typed == nullptr) return false;
  set(*typed);
  return true;
}

// Sets one property from its attribute; false when the target has no such property or markup
// does not set it. The switch names every property, so the compiler rejects one left out.
bool applyProperty(Object& target, Property property, std::string_view value) {
  switch (property) {
    case Property::Name:
      return setOn<Timeline>(target, [&](Timeline& timeline) { timeline.Name(trimmed(value)); }) ||
             setOn<FrameworkElement>(target, [&](FrameworkElement& element) { element.Name(trimmed(value)); });
    case Property::Duration:
      return setOn<Timeline>(target, [&](Timeline& timeline) {
        if (trimmed(value) == "Automatic") {
          timeline.Duration(std::nullopt);
        } else {
          timeline.Duration(toDuration(value));
        }
      });
    case Property::TargetName:
      return setOn<FadeThemeAnimation>(target, [&](FadeThemeAnimation& fade) { fade.TargetName(trimmed(value)); });
    case Property::Margin:
      return setOn<FrameworkElement>(target, [&](FrameworkElement& element) { element.Margin(toThickness(value)); });
    case Property::Width:
      return setOn<FrameworkElement>(target, [&](FrameworkElement& element) { element.Width(toLength(value)); });
    case Property::Height:
      return setOn<FrameworkElement>(target, [&](FrameworkElement& element) { element.Height(toLength(value)); });
    case Property::Opacity:
      return setOn<FrameworkElement>(target, [&](FrameworkElement& element) { element.Opacity(toNumber(value)); });
    case Property::Visibility:
      return setOn<FrameworkElement>(target, [&](FrameworkElement& element) {
        element.Visibility(
            toEnum<Visibility>(value, {{"Visible", Visibility::Visible}, {"Collapsed", Visibility::Collapsed}}));
      });
    case Property::FlowDirection:
      return setOn<FrameworkElement>(target, [&](FrameworkElement& element) {
        element.FlowDirection(toEnum<FlowDirection>(
            value, {{"LeftToRight", FlowDirection::LeftToRight}, {"RightToLeft", FlowDirection::RightToLeft}}));
      });
    case Property::HorizontalAlignment:
      return setOn<FrameworkElement>(target, [&](FrameworkElement& element) {
        element.HorizontalAlignment(toEnum<HorizontalAlignment>(value, {{"Left", HorizontalAlignment::Left},
                                                                        {"Center", HorizontalAlignment::Center},
                                                                        {"Right", HorizontalAlignment::Right},
                                                                        {"Stretch", HorizontalAlignment::Stretch}}));
      });
    case Property::VerticalAlignment:
      return setOn<FrameworkElement>(target, [&](FrameworkElement& element) {
        element.VerticalAlignment(toEnum<VerticalAlignment>(value, {{"Top", VerticalAlignment::Top},
                                                                    {"Center", VerticalAlignment::Center},
                                                                    {"Bottom", VerticalAlignment::Bottom},
                                                                    {"Stretch", VerticalAlignment::Stretch}}));
      });
    case Property::AutomationName:
      return setOn<UIElement>(target,
                              [&](UIElement& element) { AutomationProperties::SetName(element, std::string(value)); });
    case Property::AutomationId:
      return setOn<UIElement>(
          target, [&](UIElement& element) { AutomationProperties::SetAutomationId(element, trimmed(value)); });
    case Property::ToolTip:
      return setOn<UIElement>(target,
                              [&](UIElement& element) { ToolTipService::SetToolTip(element, std::string(value)); });
    case Property::IsEnabled:
      return setOn<Control>(target, [&](Control& control) { control.IsEnabled(toBool(value)); });
    case Property::Content:
      return setOn<ContentControl>(target, [&](ContentControl& content) { content.Content(std::string(value)); });
    case Property::Text: return setOn<TextBlock>(target, [&](TextBlock& block) { block.Text(std::string(value)); });
    case Property::FontSize:
      return setOn<TextBlock>(target, [&](TextBlock& block) { block.FontSize(toNumber(value)); });
    case Property::TextWrapping:
      return setOn<TextBlock>(target, [&](TextBlock& block) {
        block.TextWrapping(toEnum<TextWrapping>(value, {{"NoWrap", TextWrapping::NoWrap},
                                                        {"Wrap", TextWrapping::Wrap},
                                                        {"WrapWholeWords", TextWrapping::WrapWholeWords}}));
      });
    case Property::Orientation:
      return setOn<StackPanel>(target, [&](StackPanel& panel) {
        panel.Orientation(
            toEnum<Orientation>(value, {{"Vertical", Orientation::Vertical}, {"Horizontal", Orientation::Horizontal}}));
      });
    case Property::Source:
      return setOn<Image>(target, [&](Image& image) { image.Source(std::make_shared<BitmapImage>(toUri(value))); }) ||
             setOn<MediaElement>(target, [&](MediaElement& media) { media.Source(toUri(value)); });
    case Property::Stretch:
      return setOn<Image>(target, [&](Image& image) {
        image.Stretch(toEnum<Stretch>(value, {{"None", Stretch::None},
                                              {"Fill", Stretch::Fill},
                                              {"Uniform", Stretch::Uniform},
                                              {"UniformToFill", Stretch::UniformToFill}}));
      });
    case Property::Minimum: return setOn<RangeBase>(target, [&](RangeBase& range) { range.Minimum(toNumber(value)); });
    case Property::Maximum: return setOn<RangeBase>(target, [&](RangeBase& range) { range.Maximum(toNumber(value)); });
    case Property::Value: return setOn<RangeBase>(target, [&](RangeBase& range) { range.Value(toNumber(value)); });
    case Property::StepFrequency:
      return setOn<Slider>(target, [&](Slider& slider) { slider.StepFrequency(toNumber(value)); });
    case Property::IsChecked:
      return setOn<ToggleButton>(target, [&](ToggleButton& toggle) { toggle.IsChecked(toBool(value)); });
    case Property::IsSelected:
      return setOn<ComboBoxItem>(target, [&](ComboBoxItem& item) { item.IsSelected(toBool(value)); });
    case Property::AutoPlay:
      return setOn<MediaElement>(target, [&](MediaElement& media) { media.AutoPlay(toBool(value)); });
    case Property::AreTransportControlsEnabled:
      return setOn<MediaElement>(target,
                                 [&](MediaElement& media) { media.AreTransportControlsEnabled(toBool(value)); });
    case Property::Volume:
      return setOn<MediaElement>(target, [&](MediaElement& media) { media.Volume(toNumber(value)); });
    case Property::DefaultPlaybackRate:
      return setOn<MediaElement>(target, [&](MediaElement& media) { media.DefaultPlaybackRate(toNumber(value)); });
    // Set by the program, the user or playback, never by markup.
    case Property::FocusState:
    case Property::Children:
    case Property::Items:
    case Property::SelectedIndex:
    case Property::CurrentState:
    case Property::Position:
    case Property::NaturalDuration:
    case Property::ThumbToolTipValueConverter:
    case Property::TransportControlsNames:
    case Property::IsRunning:
    case Property::Title:
    case Property::CloseButtonText:
    case Property::IsOpen: return false;
  }
  return false;
}

// A grid's placement of an element: attached attributes, set on the element.
constexpr std::pair<std::string_view, void (*)(UIElement&, std::int32_t)> kGridPlacement[] = {
    {"Grid.Row", &Grid::SetRow},
    {"Grid.Column", &Grid::SetColumn},
    {"Grid.RowSpan", &Grid::SetRowSpan},
    {"Grid.ColumnSpan", &Grid::SetColumnSpan},
};

// Sets one attribute; false when the element has no such attribute.
bool applyAttribute(Object& target, std::string_view name, std::string_view value) {
  if (name == "Storyboard.TargetName") return applyProperty(target, Property::TargetName, value);
  for (const auto& placement : kGridPlacement) {
    if (name == placement.first) {
      return setOn<FrameworkElement>(target,
                                     [&](FrameworkElement& element) { placement.second(element, toInteger(value)); });
    }
  }
  const std::optional<Property> property = propertyNamed(name);
  return property.has_value() && applyProperty(target, *property, value);
}

class Loader final {
 public:
  Loader(Page& page, std::string file) : page_(page), file_(std::move(file)) {}

  void load(std::string_view markup) {
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (context == nullptr) throw MarkupError(file_, 0, "out of memory");
    xmlDocPtr document = xmlCtxtReadMemory(context, markup.data(), static_cast<int>(markup.size()), file_.c_str(),
                                           nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (document == nullptr) {
      const xmlError* error = xmlCtxtGetLastError(context);
      const long line = error != nullptr ? error->line : 0;
      std::string message =
          error != nullptr && error->message != nullptr ? trimmed(error->message) : "unreadable markup";
      xmlFreeParserCtxt(context);
      throw MarkupError(file_, line, "malformed markup: " + message);
    }
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> owned(document, xmlFreeDoc);
    xmlFreeParserCtxt(context);

    xmlNodePtr root = xmlDocGetRootElement(document);
    if (root == nullptr) throw MarkupError(file_, 1, "the markup has no root element");
    checkNamespace(root);
    if (text(root->name) != "Page") {
      fail(root, "the root element is a " + std::string(text(root->name)) + ", not a Page");
    }
    applyAttributes(root, page_);
    // A page loads its markup from its own constructor, before any shared_ptr owns it: then the
    // root is handed to Connect without ownership.
    std::shared_ptr<Object> root_object = page_.weak_from_this().lock();
    if (!root_object) root_object = std::shared_ptr<Object>(std::shared_ptr<Object>{}, static_cast<Object*>(&page_));
    connect(root, root_object);
    for (xmlNodePtr child = root->children; child != nullptr; child = child->next) {
      if (skippable(child)) continue;
      const std::string_view name = text(child->name);
      if (name == "Page.Resources") {
        buildResources(child);
      } else {
        if (page_.Content()) fail(child, "a Page holds one element; this is a second");
        page_.Content(asElement(child, build(child)));
      }
    }
  }

 private:
  [[noreturn]] void fail(xmlNodePtr node, const std::string& what) const {
    throw MarkupError(file_, node != nullptr ? xmlGetLineNo(node) : 0, what);
  }

  bool skippable(xmlNodePtr node) const {
    if (node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE) return true;
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      if (trimmed(text(node->content)).empty()) return true;
      fail(node, "text \"" + trimmed(text(node->content)) + "\" where an element belongs");
    }
    return node->type != XML_ELEMENT_NODE;
  }

  void checkNamespace(xmlNodePtr node) const {
    const std::string_view href = node->ns != nullptr ? text(node->ns->href) : std::string_view();
    if (href != kPresentationNs) {
      fail(node, "element " + std::string(text(node->name)) + " is not in the presentation namespace");
    }
  }

  std::shared_ptr<UIElement> asElement(xmlNodePtr node, const std::shared_ptr<Object>& object) const {
    auto element = std::dynamic_pointer_cast<UIElement>(object);
    if (!element) fail(node, "a " + std::string(object->typeName()) + " cannot be shown as an element here");
    return element;
  }

  void applyAttributes(xmlNodePtr node, Object& target) {
    for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
      const std::string_view name = text(attribute->name);
      xmlChar* rawValue = xmlNodeListGetString(node->doc, attribute->children, 1);
      const std::string value(text(rawValue));
      xmlFree(rawValue);
      const std::string_view ns = attribute->ns != nullptr ? text(attribute->ns->href) : std::string_view();
      if (ns == kMarkupNs) {
        if (name == "Name") {
          if (!applyAttribute(target, "Name", value))
            fail(node, "a " + std::string(target.typeName()) + " cannot carry x:Name");
        } else if (name == "ConnectionId") {
          try {
            connectionId_ = toInteger(value);
          } catch (const BadValue& bad) {
            fail(node, "x:ConnectionId: " + bad.what);
          }
        } else if (name != "Class" && name != "Key") {
          fail(node, "unknown attribute x:" + std::string(name));
        }
        continue;
      }
      if (!ns.empty()) continue;  // design-time and compatibility attributes have no effect
      if (isEventName(name)) {
        hasEvent_ = std::string(name);
        continue;
      }
      try {
        if (!applyAttribute(target, name, value)) {
          fail(node, "a " + std::string(target.typeName()) + " has no attribute " + std::string(name));
        }
      } catch (const BadValue& bad) {
        fail(node, "attribute " + std::string(name) + " of " + std::string(target.typeName()) + ": " + bad.what);
      } catch (const std::invalid_argument& bad) {
        fail(node, "attribute " + std::string(name) + " of " + std::string(target.typeName()) + ": " + bad.what());
      }
    }
  }

  void connect(xmlNodePtr node, const std::shared_ptr<Object>& object) {
    const std::optional<std::int32_t> id = std::exchange(connectionId_, std::nullopt);
    const std::optional<std::string> event = std::exchange(hasEvent_, std::nullopt);
    if (!id) {
      if (event) fail(node, "event " + *event + " is wired in code, so the element needs an x:ConnectionId");
      return;
    }
    auto* connector = dynamic_cast<IComponentConnector*>(&page_);
    if (connector == nullptr)
      fail(node, "x:ConnectionId " + std::to_string(*id) + " on a page that connects no elements");
    try {
      connector->Connect(*id, object);
      if (auto* bindings = dynamic_cast<IComponentConnector2*>(&page_))
        if (const auto bindingConnector = bindings->GetBindingConnector(*id, object))
          bindingConnector->Connect(*id, object);
    } catch (const std::exception& e) {
      fail(node, "connection " + std::to_string(*id) + " (" + std::string(object->typeName()) + "): " + e.what());
    }
  }

  std::shared_ptr<Object> build(xmlNodePtr node) {
    checkNamespace(node);
    const std::string_view type = text(node->name);
    const auto factory = factories().find(type);
    if (factory == factories().end()) {
      if (type.find('.') != std::string_view::npos)
        fail(node, "property element " + std::string(type) + " is not known here");
      fail(node, "unknown element type " + std::string(type));
    }
    std::shared_ptr<Object> object;
    try {
      object = factory->second();
    } catch (const std::exception& e) {
      fail(node, "cannot create a " + std::string(type) + ": " + e.what());
    }
    applyAttributes(node, *object);
    connect(node, object);
    for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
      if (node->type == XML_ELEMENT_NODE && (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) &&
          !trimmed(text(child->content)).empty()) {
        setTextContent(child, *object, trimmed(text(child->content)));
        continue;
      }
      if (skippable(child)) continue;
      addChild(child, *object);
    }
    return object;
  }

  void setTextContent(xmlNodePtr node, Object& parent, std::string value) {
    if (auto* block = dynamic_cast<TextBlock*>(&parent)) return block->Text(std::move(value));
    if (auto* content = dynamic_cast<ContentControl*>(&parent)) return content->Content(std::move(value));
    fail(node, "a " + std::string(parent.typeName()) + " holds no text");
  }

  void buildResources(xmlNodePtr holder) {
    for (xmlNodePtr child = holder->children; child != nullptr; child = child->next) {
      if (skippable(child)) continue;
      if (text(child->name) != "Storyboard")
        fail(child, "resources hold storyboards only, not a " + std::string(text(child->name)));
      page_.Resources().push_back(build(child));
    }
  }

  void buildDefinitions(xmlNodePtr holder, std::vector<GridLength>& into, std::string_view element,
                        std::string_view attribute) {
    for (xmlNodePtr child = holder->children; child != nullptr; child = child->next) {
      if (skippable(child)) continue;
      if (text(child->name) != element)
        fail(child, std::string(text(holder->name)) + " holds " + std::string(element) + " elements only");
      GridLength length;
      for (xmlAttrPtr a = child->properties; a != nullptr; a = a->next) {
        xmlChar* raw = xmlNodeListGetString(child->doc, a->children, 1);
        const std::string value(text(raw));
        xmlFree(raw);
        if (text(a->name) != attribute)
          fail(child, "a " + std::string(element) + " has no attribute " + std::string(text(a->name)));
        try {
          length = toGridLength(value);
        } catch (const BadValue& bad) {
          fail(child, "attribute " + std::string(attribute) + ": " + bad.what);
        }
      }
      into.push_back(length);
    }
  }

  void addChild(xmlNodePtr node, Object& parent) {
    const std::string_view name = text(node->name);
    if (name.ends_with(".Resources")) return buildResources(node);
    if (auto* grid = dynamic_cast<Grid*>(&parent)) {
      if (name == "Grid.RowDefinitions")
        return buildDefinitions(node, grid->RowDefinitions(), "RowDefinition", "Height");
      if (name == "Grid.ColumnDefinitions")
        return buildDefinitions(node, grid->ColumnDefinitions(), "ColumnDefinition", "Width");
    }
    if (auto* storyboard = dynamic_cast<Storyboard*>(&parent)) {
      auto timeline = std::dynamic_pointer_cast<Timeline>(build(node));
      if (!timeline) fail(node, "a Storyboard holds animations only, not a " + std::string(name));
      storyboard->Children().push_back(std::move(timeline));
      return;
    }
    if (auto* box = dynamic_cast<ComboBox*>(&parent)) {
      auto item = std::dynamic_pointer_cast<ComboBoxItem>(build(node));
      if (!item) fail(node, "a ComboBox holds ComboBoxItem entries only, not a " + std::string(name));
      box->Items().Append(std::move(item));
      return;
    }
    if (auto* panel = dynamic_cast<Panel*>(&parent)) {
      panel->Children().Append(asElement(node, build(node)));
      return;
    }
    if (auto* content = dynamic_cast<ContentControl*>(&parent)) {
      if (!std::holds_alternative<std::monostate>(content->Content()))
        fail(node, "a " + std::string(parent.typeName()) + " holds one element; this is a second");
      content->Content(asElement(node, build(node)));
      return;
    }
    fail(node, "a " + std::string(parent.typeName()) + " cannot hold a " + std::string(name));
  }

  Page& page_;
  std::string file_;
  std::optional<std::int32_t> connectionId_;
  std::optional<std::string> hasEvent_;
};

}  // namespace

void Application::LoadComponentFromText(Page& component, std::string_view markup, std::string_view fileName) {
  Loader(component, std::string(fileName)).load(markup);
}

void Application::LoadComponent(Page& component, const Uri& resourceLocator, ComponentResourceLocation /*location*/) {
  // Both locations resolve in the program's own package: it has no nested components.
  const std::string markup = Package::Current().read(resourceLocator);
  LoadComponentFromText(component, markup, resourceLocator.AbsoluteUri());
}

}  // namespace sonavel::platform
