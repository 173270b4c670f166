// A private temporary folder for one test: made fresh under the system's temporary folder with a
// name no other run can hold (mkdtemp), and removed with everything in it when the test ends.
#pragma once

#include <filesystem>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return folder; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

 private:
  std::filesystem::path folder;
};
