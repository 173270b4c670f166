// Where the save lives: the folder given on the command line, else $XDG_DATA_HOME/tall-order,
// else ~/.local/share/tall-order.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The folder, or nullopt with `error` set when neither XDG_DATA_HOME nor HOME is usable.
std::optional<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& given, std::string& error);
