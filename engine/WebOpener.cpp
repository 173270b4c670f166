// The address check, the query encoding and the process opener.
#include "engine/WebOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// Refuses an address that fails the check, otherwise hands it to the installed opener or, with
// none installed, to a process opener created on first use. That opener spawns its program and
// keeps the child's id so a later call can collect the exit status. The installed opener is a raw
// pointer, so it must stay alive until it is replaced.
extern char** environ;

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b); });
}

WebOpener& SystemOpener() {
  static ProcessWebOpener opener;
  return opener;
}
WebOpener* current = nullptr;
}  // namespace

// Children still running are not waited for: the game does not hang on a slow browser.
ProcessWebOpener::~ProcessWebOpener() { ReapFinished(); }

WebOpenResult ProcessWebOpener::Open(const std::string& address) {
  ReapFinished();
  std::string programArgument = program;
  std::string addressArgument = address;
  char* argv[] = {programArgument.data(), addressArgument.data(), nullptr};
  pid_t child = 0;
  // Returns the error number itself instead of setting errno, hence strerror(failed).
  const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) return {false, "could not start " + program + ": " + std::strerror(failed)};
  children.push_back(child);
  return {true, {}};
}

void ProcessWebOpener::ReapFinished() {
  std::erase_if(children, [](pid_t child) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    // Zero means the child still runs, so its id is kept; ECHILD means there is nothing left to
    // wait for, so it is dropped.
    return done == child || (done < 0 && errno == ECHILD);
  });
}

namespace Web {
bool IsWebAddress(std::string_view address) {
  std::string_view rest;
  if (StartsWithNoCase(address, "https://"))
    rest = address.substr(8);
  else if (StartsWithNoCase(address, "http://"))
    rest = address.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(address.begin(), address.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

WebOpenResult Open(std::string_view address) {
  if (!IsWebAddress(address)) return {false, "not an http or https address: \"" + std::string(address) + "\""};
  return (current ? *current : SystemOpener()).Open(std::string(address));
}

std::string PercentEncode(std::string_view value) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (unreserved) {
      encoded += c;
    } else {
      encoded += '%';
      // High half first: a space, 0x20, becomes %20 and the byte 0xE9 becomes %E9.
      encoded += hex[byte >> 4];
      encoded += hex[byte & 0x0f];
    }
  }
  return encoded;
}

void SetOpener(WebOpener* opener) { current = opener; }
}  // namespace Web
