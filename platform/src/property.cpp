#include "sonavel/platform/property.hpp"

namespace sonavel::platform {

// A switch without a default: the compiler rejects a property left without its name.
std::string_view propertyName(Property property) noexcept {
  switch (property) {
    case Property::Visibility: return "Visibility";
    case Property::Opacity: return "Opacity";
    case Property::Name: return "Name";
    case Property::Margin: return "Margin";
    case Property::Width: return "Width";
    case Property::Height: return "Height";
    case Property::HorizontalAlignment: return "HorizontalAlignment";
    case Property::VerticalAlignment: return "VerticalAlignment";
    case Property::FlowDirection: return "FlowDirection";
    case Property::AutomationName: return "AutomationProperties.Name";
    case Property::AutomationId: return "AutomationProperties.AutomationId";
    case Property::ToolTip: return "ToolTipService.ToolTip";
    case Property::IsEnabled: return "IsEnabled";
    case Property::FocusState: return "FocusState";
    case Property::Content: return "Content";
    case Property::Children: return "Children";
    case Property::Text: return "Text";
    case Property::FontSize: return "FontSize";
    case Property::TextWrapping: return "TextWrapping";
    case Property::Orientation: return "Orientation";
    case Property::Source: return "Source";
    case Property::Stretch: return "Stretch";
    case Property::Minimum: return "Minimum";
    case Property::Maximum: return "Maximum";
    case Property::Value: return "Value";
    case Property::StepFrequency: return "StepFrequency";
    case Property::ThumbToolTipValueConverter: return "ThumbToolTipValueConverter";
    case Property::IsChecked: return "IsChecked";
    case Property::IsSelected: return "IsSelected";
    case Property::Items: return "Items";
    case Property::SelectedIndex: return "SelectedIndex";
    case Property::AutoPlay: return "AutoPlay";
    case Property::AreTransportControlsEnabled: return "AreTransportControlsEnabled";
    case Property::CurrentState: return "CurrentState";
    case Property::DefaultPlaybackRate: return "DefaultPlaybackRate";
    case Property::Position: return "Position";
    case Property::Volume: return "Volume";
    case Property::NaturalDuration: return "NaturalDuration";
    case Property::TransportControlsNames: return "TransportControlsNames";
    case Property::Duration: return "Duration";
    case Property::TargetName: return "TargetName";
    case Property::IsRunning: return "IsRunning";
    case Property::Title: return "Title";
    case Property::CloseButtonText: return "CloseButtonText";
    case Property::IsOpen: return "IsOpen";
  }
  return {};  // not a property
}

std::optional<Property> propertyNamed(std::string_view name) noexcept {
  for (int index = 0;; ++index) {
    const auto property = static_cast<Property>(index);
    const std::string_view known = propertyName(property);
    if (known.empty()) return std::nullopt;
    if (known == name) return property;
  }
}

}  // namespace sonavel::platform
