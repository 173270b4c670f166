// One of a station's working numbers as its upgrade panel shows it: the value and the form of its
// text (money, money per second, a count, or a speed shown to two decimals).
#pragma once

#include <vector>

struct StationNumber {
  enum class Form { Money, MoneyPerSecond, Count, Speed };
  Form form = Form::Money;
  double value = 0;  // a speed holds its single-precision value exactly
};

using StationNumbers = std::vector<StationNumber>;
