// A web opener for tests: keeps the addresses it is asked to open instead of opening them.
#pragma once

#include <string>
#include <vector>

#include "engine/WebOpener.h"

class RecordingWebOpener final : public WebOpener {
 public:
  WebOpenResult Open(const std::string& address) override {
    opened.push_back(address);
    return {true, {}};
  }
  std::vector<std::string> opened;
};
