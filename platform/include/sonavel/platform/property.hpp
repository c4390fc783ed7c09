// The properties of the elements, dialogs and timelines: PropertyChanged names the one that
// changed, a renderer tells them apart, and the markup loader reads the attributes of the same
// names, so the three agree on one list that the compiler checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sonavel::platform {

enum class Property : std::uint8_t {
  // Every element.
  Visibility,
  Opacity,
  Name,
  Margin,
  Width,
  Height,
  HorizontalAlignment,
  VerticalAlignment,
  FlowDirection,
  // Attached to every element: what assistive technologies call it, how tests and automation find
  // it, and the tip shown when the pointer rests on it.
  AutomationName,
  AutomationId,
  ToolTip,
  // Controls, content holders, panels and texts.
  IsEnabled,
  FocusState,
  Content,
  Children,
  Text,
  FontSize,
  TextWrapping,
  Orientation,
  // Image and MediaElement.
  Source,
  Stretch,
  // Ranges and sliders.
  Minimum,
  Maximum,
  Value,
  StepFrequency,
  ThumbToolTipValueConverter,
  // Check boxes, lists and their entries.
  IsChecked,
  IsSelected,
  Items,
  SelectedIndex,
  // MediaElement.
  AutoPlay,
  AreTransportControlsEnabled,
  CurrentState,
  DefaultPlaybackRate,
  Position,
  Volume,
  NaturalDuration,
  TransportControlsNames,
  // Timelines and storyboards.
  Duration,
  TargetName,
  IsRunning,
  // Dialogs.
  Title,
  CloseButtonText,
  IsOpen,
};

// The property's name as the markup writes it ("Width", "SelectedIndex", an attached property with
// the name of its owner: "AutomationProperties.Name").
std::string_view propertyName(Property property) noexcept;

// The property the markup calls `name`; none for a name that is no property.
std::optional<Property> propertyNamed(std::string_view name) noexcept;

}  // namespace sonavel::platform
