// Tagged log lines written to the host log.
#include "game/core/Logs.h"

#include <string>

#include "engine/Log.h"

namespace {
// Reserves the full length first, so the appends need no further allocation. Prefix ends with a
// space and each tag starts with one, so two spaces separate them in the finished line.
std::string Line(std::string_view tag, std::string_view log) {
  std::string line;
  line.reserve(Logs::Prefix.size() + tag.size() + log.size());
  line.append(Logs::Prefix).append(tag).append(log);
  return line;
}
}  // namespace

void Logs::ShowAdLog(std::string_view log) { Log::Info(Line(AdFilter, log)); }
void Logs::ShowAdError(std::string_view log) { Log::Error(Line(AdFilter, log)); }
void Logs::ShowGameLog(std::string_view log) { Log::Info(Line(GameFilter, log)); }
void Logs::ShowGameError(std::string_view log) { Log::Error(Line(GameFilter, log)); }
