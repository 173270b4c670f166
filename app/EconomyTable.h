// The designers' economy table: every number a station has at each level, from the configuration
// given, as CSV; then the price of every floor.
#pragma once

#include <iosfwd>
#include <string_view>

struct Configuration;

// `station` is "kitchen" (its first floor), "elevator" (a trip over one floor) or "restaurant". Writes
// one header line, one row per level from 1 to the station's top level, an empty line, then
// "floor,cash price" and one row per floor. Returns the exit code: 1, with the reason on `errors`,
// for a station of another name.
int PrintEconomyTable(const Configuration& configuration, std::string_view station, std::ostream& out, std::ostream& errors);
