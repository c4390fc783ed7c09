#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "tirsel/text.hpp"

namespace tirsel {

// The catalogue position (0-165) of the key equal to `language`, if there is one.
std::optional<std::size_t> catalogue_position(std::string_view language) noexcept;
// The key at a catalogue position.
Text catalogue_key(std::size_t position) noexcept;

}  // namespace tirsel
