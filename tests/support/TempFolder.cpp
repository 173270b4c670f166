// Making and removing a test's private folder.
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tallorder-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("TempFolder: mkdtemp");
    std::abort();
  }
  folder = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;  // a test that made a file read-only still gets its folder removed
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(folder, ignored);
}
