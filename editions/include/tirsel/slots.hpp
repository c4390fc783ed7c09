#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace tirsel {

// A fixed array of N slots whose every index is checked: reading or writing outside
// [0, N) throws std::out_of_range instead of touching memory beyond the array.
template <typename T, std::size_t N>
class Slots final {
 public:
  [[nodiscard]] static constexpr std::size_t size() noexcept { return N; }

  [[nodiscard]] constexpr const T& operator[](std::size_t index) const { return slots_[checked(index)]; }
  [[nodiscard]] constexpr T& operator[](std::size_t index) { return slots_[checked(index)]; }

  [[nodiscard]] constexpr auto begin() const noexcept { return slots_.begin(); }
  [[nodiscard]] constexpr auto end() const noexcept { return slots_.end(); }

  friend constexpr bool operator==(const Slots&, const Slots&) = default;

 private:
  static constexpr std::size_t checked(std::size_t index) {
    if (index >= N) throw std::out_of_range("slot " + std::to_string(index) + " of an array of " + std::to_string(N));
    return index;
  }

  std::array<T, N> slots_{};
};

}  // namespace tirsel
