// The main window's stored layout for the start-up references: window/
// main.layout, built into each reference as into the program and read by
// the form layer's reader, so that every place, size, caption and font a
// reference shows comes from the data the program's window is built from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/StoredLayout.h"

namespace Quorvane::Bench {

// The parsed layout: the window first, then its components in stored order.
const TStoredLayout& StoredMainLayout();

// The window's components, those without a TabOrder first, in stored order,
// then the others by TabOrder: created in this order, the controls take the
// keyboard focus in the order the program gives them.
std::vector<const TStoredComponent*> ComponentsInTabOrder();

// A property of a block as an integer, a string or identifier, a truth, or
// whether a set holds an item; a property the block lacks gives 0, "" or false.
int Integer(const TStoredComponent& component, std::string_view name);
std::string Text(const TStoredComponent& component, std::string_view name);
bool Boolean(const TStoredComponent& component, std::string_view name);
bool Contains(const TStoredComponent& component, std::string_view name, std::string_view item);

}  // namespace Quorvane::Bench
