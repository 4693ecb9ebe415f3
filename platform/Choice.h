// The values of a choice-valued property: one table maps each name a stored
// layout may give it to the value the name stands for, and the property's
// setter takes values alone. The program compares the names here and
// nowhere else (FindChoice): the form builder asks whether a stored name is
// one of the property's, and the property's writer (Published, Component.h)
// which value it stands for. (The benchmarks' reference windows, plain
// toolkit programs without the form layer, read the layout by themselves.)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Quorvane {

// One row of such a table: {"alBottom", TAlign::Bottom}.
template <typename E>
struct TChoice {
  std::string_view Name;
  E Value;
};

// The place of the name among the names of a table, or none.
constexpr std::optional<std::size_t> FindChoice(std::span<const std::string_view> names, std::string_view name) {
  for (std::size_t place = 0; place < names.size(); ++place) {
    if (names[place] == name) return place;
  }
  return std::nullopt;
}

// The names of a table of choices `constexpr TChoice<E> Table[]`, in its order.
template <const auto& Table>
inline constexpr auto ChoiceNames = [] {
  std::array<std::string_view, std::size(Table)> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = Table[i].Name;
  return names;
}();

// The value the table gives the name, or none.
template <const auto& Table>
constexpr auto ChoiceValue(std::string_view name) -> std::optional<std::remove_cvref_t<decltype(Table[0].Value)>> {
  if (const std::optional<std::size_t> place = FindChoice(ChoiceNames<Table>, name)) return Table[*place].Value;
  return std::nullopt;
}

// A set of the values of an enumeration whose values count from 0 to 63.
template <typename E>
class TChoiceSet {
 public:
  constexpr TChoiceSet() = default;
  constexpr TChoiceSet(std::initializer_list<E> values) {
    for (const E value : values) Add(value);
  }

  constexpr void Add(E value) { FBits |= Bit(value); }
  constexpr bool Contains(E value) const { return (FBits & Bit(value)) != 0; }
  friend constexpr bool operator==(TChoiceSet, TChoiceSet) = default;

 private:
  static constexpr uint64_t Bit(E value) { return uint64_t{1} << static_cast<unsigned>(value); }

  uint64_t FBits = 0;
};

}  // namespace Quorvane
