// Decimal texts of floating-point numbers that come out the same with every C++ library the game is
// built with: the shortest round-trip digits, fixed decimals, and reading a decimal number back.
// Each matches what std::to_chars / std::from_chars give, to the character and to the bit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace DecimalText {

// The shortest digits that read back to a finite, non-zero magnitude, and the power of ten of the
// first of them: 1.5 gives "15" and 0; 0.025 gives "25" and -2; 1e20 gives "1" and 20. Of several
// such digit strings, the one nearest the value.
struct Digits {
  std::string digits;
  int exponent = 0;
};
Digits Shortest(double magnitude);
Digits Shortest(float magnitude);

// The digits as a plain decimal with no exponent: "0.025", "1500", "2.5".
void AppendPlain(std::string& out, const Digits& digits);
// The digits as d[.ddd], then `e`, the exponent's sign and at least two of its digits: "1.5e+20".
void AppendScientific(std::string& out, const Digits& digits, char e);

// The shortest text of `value` that reads back to it, plain or with an exponent, whichever is
// shorter (plain on a tie), as std::to_chars writes it without a format: "5", "2.5", "1e+10"; a
// whole number written plain has its exact digits.
std::string ShortestText(float value);

// `value` with exactly `decimals` digits after the point, correctly rounded: Fixed(2.5, 2) is
// "2.50", Fixed(1e20, 0) is "100000000000000000000".
std::string Fixed(double value, int decimals);

// What a decimal number may look like to Read: an exponent ("1.5e3") or only digits and a point.
enum class Form { General, FixedPoint };

// The finite number the whole text spells, nearest to it: an optional minus, digits with at most one
// point (at least one digit), and in the general form an exponent. Nothing else is allowed around it
// (no blanks, no plus sign); a text out of a double's range gives nullopt.
std::optional<double> Read(std::string_view text, Form form = Form::General);

}  // namespace DecimalText
