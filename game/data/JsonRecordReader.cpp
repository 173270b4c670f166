// Reading of the plain JSON values of a record.
#include "game/data/JsonRecordReader.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace JsonRecord {

// Overwrites any earlier error, so keeping the first failure depends on the readers stopping once
// error is set.
void Fail(Reading& reading, const std::string& path, std::string_view rule) {
  reading.error = path.empty() ? std::string(rule) : path + " " + std::string(rule);
}

void Read(const Json& json, const std::string& path, bool& value, Reading& reading) {
  if (!json.is_boolean()) return Fail(reading, path, "must be true or false");
  value = json.get<bool>();
}

// The JSON number must be written as an integer: 2.0 is held as a floating-point value and is
// refused.
void Read(const Json& json, const std::string& path, int32_t& value, Reading& reading) {
  if (!json.is_number_integer()) return Fail(reading, path, "must be an integer");
  // Unsigned values are compared as uint64_t because the largest, 18446744073709551615, would turn
  // into -1 as int64_t and pass the range test. Negative numbers take the signed branch.
  const bool inRange = json.is_number_unsigned()
                           ? json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                           : json.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                 json.get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!inRange) return Fail(reading, path, "is out of the 32-bit range");
  value = static_cast<int32_t>(json.get<int64_t>());
}

void Read(const Json& json, const std::string& path, float& value, Reading& reading) {
  if (!json.is_number()) return Fail(reading, path, "must be a number");
  const double wide = json.get<double>();
  // The test comes before the cast, since converting a double beyond the float range is undefined.
  // Written as a negated "<=", it also refuses NaN. For example, 1e39 fails, while 0.1 passes and
  // is rounded to the nearest float.
  if (!(std::fabs(wide) <= FLT_MAX)) return Fail(reading, path, "is out of the float range");
  value = static_cast<float>(wide);
}

void Read(const Json& json, const std::string& path, double& value, Reading& reading) {
  if (!json.is_number()) return Fail(reading, path, "must be a number");
  value = json.get<double>();  // the parser refuses numbers beyond the double range
}

void Read(const Json& json, const std::string& path, std::string& value, Reading& reading) {
  if (!json.is_string()) return Fail(reading, path, "must be a text");
  value = json.get<std::string>();
}

void Read(const Json& json, const std::string& path, Color& value, Reading& reading) {
  if (!json.is_array() || json.size() != 4) return Fail(reading, path, "must be a list of four numbers [r, g, b, a]");
  // The order of the pointers ties list positions to channels, so index 2 is blue.
  float* channels[] = {&value.r, &value.g, &value.b, &value.a};
  // Stops at the first bad channel, which is named by its index, as in "[2]". Channels before it
  // have already been written, so a failed reading can leave the colour half changed.
  for (size_t i = 0; i < std::size(channels) && reading.error.empty(); ++i)
    Read(json[i], path + "[" + std::to_string(i) + "]", *channels[i], reading);
}

}  // namespace JsonRecord
