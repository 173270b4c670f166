// Repairs the values of a loaded state that no play can produce: a negative count or amount, a boost
// item or running boost stronger than the strongest the shop sells, a level
// below 1 or above the station's maximum (a save from a tuning with more levels plays at the top
// level), more floors than the stack holds, a floor numbered other than its place, a manager on a
// floor that does not exist, a barrier past the last floor. Each repair is listed, so that the
// loader can log it; a repaired state plays on. (Enumeration numbers without a name and a current
// restaurant past the list are repaired as the text is read.)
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
