// Where the tuning data lives: the folder given on the command line, else `content/` beside the
// binary (a build tree, or a copied build), else `../share/tall-order/content` from the binary (as
// `cmake --install` lays it out). The source tree is never consulted, so a moved build still starts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The folder, or nullopt with `error` naming the places looked at.
std::optional<std::filesystem::path> ContentDirectory(const std::optional<std::filesystem::path>& given,
                                                      std::string& error);
