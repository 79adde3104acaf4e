#pragma once

// A sequential run gives each pager the next Individual addresses and inventory number.
// Placeholder addresses are nobody's, so they take no part in it.

#include <string>

#include "codeplug/settings.h"

namespace tq83rd {

// A run cannot have both short and long addresses.
[[nodiscard]] bool mixes_short_and_long_addresses(const AddressTable& table);

[[nodiscard]] bool individual_addresses_are_consecutive(const AddressTable& table);

// Stores in each Individual record the step to the next pager's, clear of every Group address.
void store_sequential_step(AddressTable& table);

// Moves each Individual address on by its step, with a fresh frame and battery cycle.
void advance_sequential_addresses(AddressTable& table);

// Adds one to the digits at the end, which may grow into the text before them: AB99 gives A100.
void increment_inventory_number(std::string& inventory_number);

}  // namespace tq83rd
