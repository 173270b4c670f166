// Choice of the folder of the save.
#include "app/DataDirectory.h"

#include <cstdlib>

std::optional<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& given, std::string& error) {
  if (given) return *given;
  // Relative values of XDG_DATA_HOME are to be ignored, as the desktop base directories rule says.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "tall-order";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tall-order";
  error = "neither XDG_DATA_HOME nor HOME is set; choose a folder with --data-dir";
  return std::nullopt;
}
