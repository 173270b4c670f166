// Opening a web address in the browser: a new tab (the page's window.open), in place of the
// desktop's opener process. WebStart sets it as the opener before the game can open anything.
#pragma once

#include "engine/WebOpener.h"

class PageWebOpener final : public WebOpener {
 public:
  WebOpenResult Open(const std::string& address) override;
};
