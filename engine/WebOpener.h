// Opening a web address in the desktop's browser. Only http and https addresses are opened; the
// address goes to the opener program as one argument of a spawned process, never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

struct [[nodiscard]] WebOpenResult {
  bool opened = false;
  std::string error;  // why not, when not opened
};

// Hands a checked address to something that shows it.
class WebOpener {
 public:
  virtual ~WebOpener() = default;
  virtual WebOpenResult Open(const std::string& address) = 0;
};

// Starts `program address` as a child process (found on PATH) and does not wait for it; children
// that have ended are reaped on the next call and when the opener is destroyed.
class ProcessWebOpener final : public WebOpener {
 public:
  explicit ProcessWebOpener(std::string program = "xdg-open") : program(std::move(program)) {}
  ~ProcessWebOpener() override;
  WebOpenResult Open(const std::string& address) override;

 private:
  void ReapFinished();
  std::string program;
  std::vector<pid_t> children;
};

namespace Web {
// True for "http://" or "https://" (either case) followed by a host, with no blank or control
// character anywhere.
bool IsWebAddress(std::string_view address);
// Checks the address, then passes it to the current opener.
WebOpenResult Open(std::string_view address);
// Every byte but the unreserved ones (letters, digits, - _ . ~) as %XX, for a query value.
std::string PercentEncode(std::string_view value);
// Replaces the opener (not owned); nullptr restores the process opener.
void SetOpener(WebOpener* opener);
}  // namespace Web
