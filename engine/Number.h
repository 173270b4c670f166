// The number helpers every economic value goes through: rounding, the double-to-int32 conversion
// and the shortest round-trip text of a double. One set, used everywhere, so prices agree to the bit.
#pragma once

#include <cstdint>
#include <string>

namespace Number {

// Rounds to a whole number with halves going to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double RoundHalfEven(double value);

// Rounds to `decimals` places: multiply by 10^decimals, round half to even, divide.
double RoundTo(double value, int decimals);

// Truncates toward zero into the 32-bit range: NaN gives 0, +infinity gives INT32_MIN,
// -infinity and values below the range give INT32_MIN, values above the range give INT32_MAX.
int32_t ToInt32(double value);

// `value` + `change`, held at the ends of the 32-bit range instead of wrapping: every wallet, meter
// and counter adds through this.
int32_t AddSaturated(int32_t value, int64_t change);

// The shortest text that reads back to the same double ("0", "1.5", "-5000", "1E+93").
// Large and small magnitudes use an exponent with a sign and at least two digits, as the
// general number format does; everything else is plain decimal.
std::string ToText(double value);

// Plain decimal digits with a leading minus sign when negative.
std::string ToText(int64_t value);
inline std::string ToText(int32_t value) { return ToText(static_cast<int64_t>(value)); }

}  // namespace Number
