// The files a run writes beside its save (a screenshot, a report, a plot), checked before anything
// is written: a run that could not write one refuses at once and leaves nothing behind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct OutputFile {
  const char* what;  // "the screenshot", as the refusal names it
  std::filesystem::path path;
  bool written = true;  // false for a file the run keeps (the save): no output may be it
};

// Empty when every written file can be written now (its folder exists and takes new files, or the
// file exists, is no folder and may be written) and no two of `files` are the same file; else the
// reason, with the system's own words ("cannot write the report to X: Permission denied"). Creates
// nothing.
std::string CheckOutputs(const std::vector<OutputFile>& files);
