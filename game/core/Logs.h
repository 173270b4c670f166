// Tagged log lines, so that the messages of one area can be filtered out of the host log.
// A line is Prefix, then the area tag, then the message, with nothing in between.
#pragma once

#include <string_view>

class Logs {
 public:
  static constexpr std::string_view Prefix = "###Velloran ";
  static constexpr std::string_view AdFilter = " ###Ad ";
  static constexpr std::string_view GameFilter = " ###Game ";

  static void ShowAdLog(std::string_view log);
  static void ShowAdError(std::string_view log);
  static void ShowGameLog(std::string_view log);
  static void ShowGameError(std::string_view log);
};
