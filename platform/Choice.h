// The values of a choice-valued property: one table maps each name a stored
// layout may give it to the value the name stands for, and the property's
// setter takes values alone, so no name is compared again anywhere else
// (Published, Component.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Quorvane {

// One row of such a table: {"alBottom", TAlign::Bottom}.
template <typename E>
struct TChoice {
  std::string_view Name;
  E Value;
};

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
