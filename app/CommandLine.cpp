// Parsing of the game's command line.
#include "app/CommandLine.h"

#include <charconv>

#include "app/Sessions.h"
#include "game/data/StationKinds.h"

// Turns the argument list into one CommandLine, or into the text of the first problem found. Parse
// goes through the arguments once, storing each option as it is read. Only when all are read does
// it work out which single kind of run they describe and test the options against it, so options
// and a command may come in any order. The number parsers accept a text only when all of it is a
// number in range. The usage text is one literal written by hand, so a new option or a changed
// limit has to be entered there as well.
const char* CommandLine::Usage() {
  return "Usage: tallorder [options]            play the game\n"
         "       tallorder [options] export-save   print the saved state's JSON text\n"
         "       tallorder [options] import-save FILE\n"
         "                                         replace the saved state with FILE, keeping the old one\n"
         "       tallorder time-server --port N [--bind ADDR]\n"
         "                                         answer the network time endpoint over plain http\n"
         "                                         (default ADDR 127.0.0.1; put an https front before\n"
         "                                         it for players, who fetch http from loopback only)\n"
         "       tallorder [options] backups       list the dated backups of the save (time, floors, cash)\n"
         "       tallorder [options] restore ID    put backup ID in place of the save, keeping the old one\n"
         "       tallorder [--content-dir DIR] economy-table STATION\n"
         "                                         print every number of STATION (kitchen, elevator or\n"
         "                                         restaurant) per level as CSV, then the floor prices\n"
         "Options:\n"
         "  --data-dir DIR     where the save lives (default $XDG_DATA_HOME/tall-order)\n"
         "  --content-dir DIR  where the tuning data lives\n"
         "  --headless         run with no window, for --minutes N\n"
         "  --ads-fail-loads   make every advertising load fail\n"
         "  --minutes N        simulated minutes of a headless run (fractions allowed; required)\n"
         "  --screenshot FILE  render the game to a 540 x 960 PNG and exit (needs no display)\n"
         "  --seconds S        game seconds before the screenshot (default: until the game scene starts)\n"
         "  --press PATH       press the button at object PATH (as a click at its centre would) before\n"
         "                     the screenshot; repeat it to press several, in order, a frame apart; one\n"
         "                     that cannot be pressed ends the run with the reason and writes no picture\n"
         "  --sessions N       in a headless run, start the game N times (1 to 1095), three times a day,\n"
         "                     playing --minutes each time: the game is closed for the rest of the eight\n"
         "                     hours, its clock moved on, and the offline earnings wait on return\n"
         "  --bot              in a headless run, a bot taps every idle station each second\n"
         "  --seed N           in a headless run, seed the random source (0 to 2^64-1), so that it repeats\n"
         "                     exactly\n"
         "  --report FILE      in a headless run, write the progression to FILE as CSV, one row a minute\n"
         "  --plot FILE        with --report, draw the progression's curves to a PNG file\n"
         "  --verbose          show the information lines on the terminal too, not only warnings and errors;\n"
         "                     a run that plays or changes the save keeps them all in tallorder.log in the\n"
         "                     data folder, 1 MiB at most, and the file before it as tallorder.log.1\n"
         "  --help             show this text (given alone)\n"
         "  --version          show the version (given alone)\n"
         "An option is refused where it means nothing (--bot without --headless, say), and so is a second\n"
         "command.\n";
}

namespace {
// A year of simulated play; far more than any run needs, and its frame count fits 64 bits.
constexpr double maxMinutes = 365.0 * 24 * 60;

// from_chars stops at the first character that doesn't fit, so the ptr == end test is what refuses
// "5m" or "10 ". An empty text fails through ec. "nan" parses but fails both comparisons, and
// "inf" exceeds any finite `most`. `number` may already hold a value out of range when this
// returns false, so callers parse into a local first.
bool ParseNumber(const std::string& text, double& number, double most) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  return ec == std::errc() && ptr == end && number >= 0 && number <= most;
}
// An hour of game time is far more than any screenshot needs.
constexpr double maxScreenshotSeconds = 3600.0;

// A minus sign parses for an int, so "-1" is refused by the range test, not by from_chars. Port 0
// passes.
bool ParsePort(const std::string& text, int& port) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, port);
  return !text.empty() && ec == std::errc() && ptr == end && port >= 0 && port <= 65535;
}

bool ParseSessions(const std::string& text, int& sessions) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, sessions);
  return !text.empty() && ec == std::errc() && ptr == end && sessions >= 1 && sessions <= Sessions::most;
}

// There is no range test because the type is the range: 2^64 makes from_chars report out of range,
// and a minus sign doesn't parse for an unsigned type.
bool ParseSeed(const std::string& text, uint64_t& seed) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  return !text.empty() && ec == std::errc() && ptr == end;
}
}  // namespace

namespace {
// What a run does, once its arguments are read: an option means something in some of them only.
enum Run : unsigned {
  // One bit for each kind of run, so that a Scope can name several at once while RunOf gives
  // exactly one.
  Window = 1u << 0,
  Headless = 1u << 1,
  Screenshot = 1u << 2,
  ExportSave = 1u << 3,
  ImportSave = 1u << 4,
  TimeServer = 1u << 5,
  Backups = 1u << 6,
  Restore = 1u << 7,
  EconomyTable = 1u << 8,
};
// Unions of Run bits, for options that make sense in several runs. Window | Headless | Screenshot
// is 1 + 2 + 4 = 7.
constexpr unsigned playing = Window | Headless | Screenshot;
constexpr unsigned savesCommands = ExportSave | ImportSave | Backups | Restore;

// One row of the table that Parse checks the given options against.
struct Scope {
  const char* option;
  // A mask of Run bits; the option is refused when the bit of the current run is not in it.
  unsigned runs;        // where the option means something
  const char* purpose;  // the refusal elsewhere: "--bot is for a --headless run"
};
// An option without a row, such as --verbose, is accepted in every run. A new option that is
// limited to some runs needs its row here, as nothing else in Parse refuses it elsewhere.
constexpr Scope scopes[] = {
    {"--minutes", Headless, "is for a --headless run"},
    {"--sessions", Headless, "is for a --headless run"},
    {"--bot", Headless, "is for a --headless run"},
    {"--seed", Headless, "is for a --headless run"},
    {"--report", Headless, "is for a --headless run"},
    {"--plot", Headless, "is for a --headless run"},
    {"--seconds", Screenshot, "is for a --screenshot"},
    {"--press", Screenshot, "is for a --screenshot"},
    {"--port", TimeServer, "is for time-server"},
    {"--bind", TimeServer, "is for time-server"},
    {"--headless", playing, "is for playing the game, not for a command"},
    {"--screenshot", playing, "is for playing the game, not for a command"},
    {"--ads-fail-loads", playing, "is for playing the game, not for a command"},
    {"--data-dir", playing | savesCommands, "is for playing and the save's commands"},
    {"--content-dir", playing | savesCommands | EconomyTable, "is not for time-server, which reads no tuning data"},
};

// The command wins over the flags: with export-save and --headless the run is ExportSave, and the
// scope table then refuses --headless. The default case is in effect Play, since Parse returns
// early for help and version.
Run RunOf(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::ExportSave: return ExportSave;
    case CommandLine::Action::ImportSave: return ImportSave;
    case CommandLine::Action::TimeServer: return TimeServer;
    case CommandLine::Action::Backups: return Backups;
    case CommandLine::Action::Restore: return Restore;
    case CommandLine::Action::EconomyTable: return EconomyTable;
    default: return line.headless ? Headless : line.screenshot ? Screenshot : Window;
  }
}
}  // namespace

// `error` is written only on the way to a nullopt, and the first problem met ends the parsing. An
// option given twice keeps its last value, so "--minutes 5 --minutes 10" runs 10; --press is the
// exception and collects its values.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
  CommandLine line;
  std::vector<std::string> options;  // as given, to be checked against the run they are for
  std::string command;               // the one command given, if any
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Takes the next argument as the value by moving `i` onto it, so the loop doesn't read it
    // again as an option. Whatever stands there is taken, even with leading dashes: "--report
    // --bot" names a file "--bot" and turns no bot on. `argument` is bound to the earlier element
    // and still names the option afterwards.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= arguments.size()) {
        error = argument + " needs a value";
        return nullptr;
      }
      return &arguments[++i];
    };
    // A command chooses what the run does; a second one could only be a mistake.
    auto choose = [&](Action action) {
      // The same command given twice is refused as well, since only emptiness is tested.
      if (!command.empty()) {
        error = command + " and " + argument + " are two commands; give one";
        return false;
      }
      command = argument;
      line.action = action;
      return true;
    };
    // rfind with position 0 can match only at the start, which makes it a prefix test. Values
    // never get here, because value() has stepped over them.
    if (argument.rfind("--", 0) == 0) options.push_back(argument);
    if (argument == "--help" || argument == "-h" || argument == "--version") {
      // Returning from inside the loop skips all the checks below, which is sound only because no
      // other argument is present.
      if (arguments.size() > 1) {
        error = argument + " is given alone";
        return std::nullopt;
      }
      line.action = argument == "--version" ? Action::Version : Action::Help;
      return line;
    } else if (argument == "--headless") {
      line.headless = true;
    } else if (argument == "--verbose") {
      line.verbose = true;
    } else if (argument == "--ads-fail-loads") {
      line.adsFailLoads = true;
    } else if (argument == "--minutes") {
      const std::string* text = value();
      // value() has already set `error` when it returns nullptr; the same holds for each option
      // below.
      if (!text) return std::nullopt;
      double minutes = 0;
      if (!ParseNumber(*text, minutes, maxMinutes)) {
        // 525600 is maxMinutes written out (365 * 24 * 60), so the two have to change together.
        error = "--minutes needs a number of minutes from 0 to 525600, not \"" + *text + "\"";
        return std::nullopt;
      }
      line.minutes = minutes;
    } else if (argument == "--sessions") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      int sessions = 0;
      if (!ParseSessions(*text, sessions)) {
        error = "--sessions needs a whole number of sessions from 1 to " + std::to_string(Sessions::most) + ", not \"" + *text + "\"";
        return std::nullopt;
      }
      line.sessions = sessions;
    } else if (argument == "--screenshot") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      line.screenshot = std::filesystem::path(*text);
    } else if (argument == "--seconds") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      double seconds = 0;
      if (!ParseNumber(*text, seconds, maxScreenshotSeconds)) {
        // 3600 is maxScreenshotSeconds written out.
        error = "--seconds needs a number of seconds from 0 to 3600, not \"" + *text + "\"";
        return std::nullopt;
      }
      line.seconds = seconds;
    } else if (argument == "--press") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      line.presses.push_back(*text);
    } else if (argument == "--bot") {
      line.bot = true;
    } else if (argument == "--seed") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      uint64_t seed = 0;
      if (!ParseSeed(*text, seed)) {
        error = "--seed needs a whole number from 0 to 18446744073709551615, not \"" + *text + "\"";
        return std::nullopt;
      }
      line.seed = seed;
    } else if (argument == "--data-dir" || argument == "--content-dir") {
      // The conditional below yields the member itself, not a copy, so the assignment lands in
      // dataDir or contentDir.
      const std::string* text = value();
      if (!text) return std::nullopt;
      (argument == "--data-dir" ? line.dataDir : line.contentDir) = std::filesystem::path(*text);
    } else if (argument == "time-server") {
      if (!choose(Action::TimeServer)) return std::nullopt;
    } else if (argument == "--port") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      int port = 0;
      if (!ParsePort(*text, port)) {
        error = "--port needs a port number from 0 to 65535, not \"" + *text + "\"";
        return std::nullopt;
      }
      line.port = port;
    } else if (argument == "--bind") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      line.bindAddress = *text;
    } else if (argument == "export-save") {
      if (!choose(Action::ExportSave)) return std::nullopt;
    } else if (argument == "import-save") {
      const std::string* text = value();
      // The file is taken before the command is chosen, so a missing file is reported first, and
      // "import-save backups" reads "backups" as the file's name.
      if (!text || !choose(Action::ImportSave)) return std::nullopt;
      line.importFile = *text;
    } else if (argument == "economy-table") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      // Checked here so that a wrong station is refused with the list of keys before anything
      // runs; only the text is kept.
      if (!FindStationKind(std::string_view(*text))) {
        error = "economy-table needs a station: " + StationKeys(" or ") + ", not \"" + *text + "\"";
        return std::nullopt;
      }
      if (!choose(Action::EconomyTable)) return std::nullopt;
      line.station = *text;
    } else if (argument == "--report" || argument == "--plot") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      (argument == "--report" ? line.report : line.plot) = std::filesystem::path(*text);
    } else if (argument == "backups") {
      if (!choose(Action::Backups)) return std::nullopt;
    } else if (argument == "restore") {
      const std::string* text = value();
      if (!text || !choose(Action::Restore)) return std::nullopt;
      line.backupId = *text;
    } else {
      // A misspelt option ends here, and so does a stray word that no option took as its value.
      error = "unknown argument \"" + argument + "\"";
      return std::nullopt;
    }
  }
  // The scope table can't catch this pair, as both options are allowed in every playing run; RunOf
  // would pick Headless and the picture would be dropped without a word.
  if (line.screenshot && line.headless) {
    error = "--screenshot and --headless are two different runs; choose one";
    return std::nullopt;
  }
  const Run run = RunOf(line);
  // The first misplaced option, in the order given, is the one reported. For --bot without
  // --headless the run is Window, and Headless & Window is 2 & 1 = 0, which gives "--bot is for a
  // --headless run".
  for (const std::string& option : options)
    for (const Scope& scope : scopes)
      if (option == scope.option && !(scope.runs & run)) {
        error = option + " " + scope.purpose;
        return std::nullopt;
      }
  // Tests whether a port was given, not its value, so "--port 0" passes.
  if (run == TimeServer && !line.port) {
    error = "time-server needs --port N";
    return std::nullopt;
  }
  // Likewise "--minutes 0" counts as given.
  if (run == Headless && !line.minutes) {
    error = "--headless needs --minutes N, the simulated minutes to run";
    return std::nullopt;
  }
  // Minutes are turned into seconds to compare with Sessions::every. A session exactly as long as
  // the interval is refused too, since the game would never be closed between two starts. The
  // scope check has already made sure that --sessions comes with a headless run.
  if (line.sessions && line.minutes && *line.minutes * 60.0 >= Sessions::every) {
    error = "--sessions starts the game every " + std::to_string(static_cast<int>(Sessions::every / 60)) +
            " minutes; --minutes must be shorter";
    return std::nullopt;
  }
  // One way only: --report without --plot is fine.
  if (line.plot && !line.report) {
    error = "--plot draws the progression of --report FILE; give both";
    return std::nullopt;
  }
  return line;
}
