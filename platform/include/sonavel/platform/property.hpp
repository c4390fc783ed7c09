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
  // Timelines and storyboards.
  Duration,
  TargetName,
  IsRunning,
  // Dialogs.
  Title,
  CloseButtonText,
  IsOpen,
};

// The property's name as the markup writes it ("Width", "SelectedIndex").
std::string_view propertyName(Property property) noexcept;

// The property the markup calls `name`; none for a name that is no property.
std::optional<Property> propertyNamed(std::string_view name) noexcept;

}  // namespace sonavel::platform
