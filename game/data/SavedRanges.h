// Repairs the values of a loaded state that no play can produce: a negative count or amount, a level
// below 1, more floors than the stack holds, a floor numbered other than its place, a manager on a
// floor that does not exist, a barrier past the last floor. Each repair is listed, so that the
// loader can log it; a repaired state plays on. A level above the station's maximum is left as it
// is: the station shows it as the maximum and sells no more levels.
#pragma once

#include <string>
#include <vector>

struct Configuration;
struct Database;

namespace SavedRanges {

// Brings every value of `database` into its range; one line per repaired value,
// "<path> was <old>, now <new>".
std::vector<std::string> Repair(Database& database, const Configuration& configuration);

}  // namespace SavedRanges
