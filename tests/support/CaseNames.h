// Names for parameterised cases, so that a case reads the same in its test's name, in ctest's list
// and in a failure: its own `name` member, or a NameOf(case) written beside a case that has none.
// In the namespace of the case structs, `using CaseNames::PrintTo;` makes gtest print that name in
// place of a dump of the case's bytes; CaseNames::Generator() names the instantiated tests by it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace CaseNames {

template <class Case>
  requires requires(const Case& c) { std::string_view(c.name); }
std::string NameOf(const Case& c) {
  return std::string(c.name);
}

// A whole number as a test name may hold it: "Minus5" for -5.
inline std::string Number(int64_t value) {
  return value < 0 ? "Minus" + std::to_string(-static_cast<uint64_t>(value)) : std::to_string(value);
}

template <class Case>
  requires requires(const Case& c) { NameOf(c); }
void PrintTo(const Case& c, std::ostream* out) {
  *out << NameOf(c);
}

struct Generator {
  template <class Info>
  std::string operator()(const Info& info) const {
    return NameOf(info.param);
  }
};

}  // namespace CaseNames
