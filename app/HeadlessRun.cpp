// The headless front end: fixed 60 frames per simulated second, the simulated wall and boot clocks,
// the bot's taps, then quit and the report.
#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <ostream>
#include <string>

#include "app/Backups.h"
#include "app/Bot.h"
#include "app/Progression.h"
#include "engine/BootClock.h"
#include "engine/Clock.h"
#include "engine/DateTimeText.h"
#include "engine/FrontEnd.h"
#include "engine/Host.h"
#include "engine/Number.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/data/Configuration.h"
#include "game/data/DatabaseJson.h"
#include "game/data/GameUtilities.h"
#include "game/data/SaveStore.h"
#include "scenes/LoadingScene.h"
#include "scenes/Scenes.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

// The barriers the saved state has opened already, so the bot numbers the next one as the game does.
int BarriersOpened(KeyValueStore& store, const Configuration& configuration) {
  const auto saved = StoredState(store, configuration);
  return saved ? saved->Current().barrier.nextBarrierFloor / configuration.kitchen.barrierStep - 1 : 0;
}

class HeadlessFrontEnd final : public FrontEnd {
 public:
  HeadlessFrontEnd(FakeClock& clock, FakeBootClock& bootClock, int64_t frames, Bot* bot, Progression* progression)
      : clock(clock), bootClock(bootClock), frames(frames), bot(bot), progression(progression) {}

  // Takes the periodic backups of `store` on the simulated clock.
  void KeepBackups(Backups::Schedule& schedule, KeyValueStore& store) {
    backups = &schedule;
    backedUp = &store;
  }

  FrameInput NextFrame() override {
    FrameInput input;
    if (run >= frames || stopRequested) {
      input.quit = true;
      return input;
    }
    // A frame's time has passed on both clocks when it runs; whole microseconds, without drift.
    ++run;
    const auto target = std::chrono::microseconds{std::llround(static_cast<double>(run) * 1e6 / framesPerSecond())};
    clock.Advance(target - moved);
    bootClock.Advance(target - moved);
    moved = target;
    input.seconds = 1.0 / framesPerSecond();
    input.taps = std::move(taps);
    taps.clear();
    return input;
  }

  // Nothing to draw or play; the bot looks at the scene and decides the next frame's taps.
  void Present(Scene& scene) override {
    if (bot) taps = bot->Play(scene, seconds());
    if (backups) backups->Tick(*backedUp, clock.Now());
    if (progression) progression->Observe(scene, seconds(), bot ? bot->purchases().size() : 0);
  }

  bool ShowsWalkers() const override { return false; }

  int64_t framesRun() const { return run; }
  double seconds() const { return static_cast<double>(run) / framesPerSecond(); }

 private:
  static double framesPerSecond() { return Application::targetFrameRate; }

  FakeClock& clock;
  FakeBootClock& bootClock;
  int64_t frames;
  Bot* bot;
  Progression* progression;
  Backups::Schedule* backups = nullptr;
  KeyValueStore* backedUp = nullptr;
  int64_t run = 0;
  std::chrono::microseconds moved{0};
  std::vector<Vector2> taps;
};

void ReportState(const Database& database, std::ostream& report) {
  const Restaurant& current = database.Current();
  report << "wallet: " << GameUtilities::Currencies::Convert(database.cash) << " cash (" << Number::ToText(database.cash)
         << "), " << database.diamond << " diamonds\n";
  report << "floors: " << current.kitchen.size() << "\n";
  report << "levels: restaurant " << current.restaurant.level << ", elevator " << current.elevator.level;
  for (const auto& floor : current.kitchen) report << ", floor " << floor->floor + 1 << " " << floor->level;
  report << "\n";
  report << "idle rate: " << GameUtilities::Currencies::Convert(current.idleCash) << " per second ("
         << Number::ToText(current.idleCash) << ")\n";
}
}  // namespace

std::unique_ptr<Database> StoredState(KeyValueStore& store, const Configuration& configuration) {
  const auto text = SaveStore(store, configuration.general.dataName).Export();
  return text ? DatabaseJson::Read(*text).database : nullptr;
}

LocalTime StartTime(KeyValueStore& store, const Configuration& configuration) {
  const LocalTime now = SystemClock().Now();
  const auto saved = StoredState(store, configuration);
  if (!saved) return now;
  const auto stamp = DateTimeText::ParseGeneral(saved->Current().dateTime);
  return stamp ? std::max(now, *stamp) : now;
}

HeadlessSession PlaySession(const HeadlessOptions& options, LocalTime start, const Configuration& configuration,
                            KeyValueStore& store, const ShellSettings& shell) {
  // Declared before the host, so the clocks outlive the scene that reads them. A simulated run is a
  // machine of its own, booted when it starts: its game time goes on from the wall clock, or from
  // what earlier runs already counted when that is later.
  FakeClock clock(start);
  FakeBootClock bootClock("simulated from " + DateTimeText::FormatSortable(clock.Now()));
  Clock::SetCurrent(&clock);
  BootClock::SetCurrent(&bootClock);
  Bot bot(BarriersOpened(store, configuration));
  HeadlessSession session;
  {
    Host host;
    RegisterScenes(host, configuration, store, shell);
    host.LoadScene(loadingSceneName);
    const auto frames = static_cast<int64_t>(std::llround(options.minutes * 60.0 * Application::targetFrameRate));
    HeadlessFrontEnd frontEnd(clock, bootClock, frames, options.bot ? &bot : nullptr, options.progression);
    std::optional<Backups::Schedule> backups;
    if (options.backupsFolder) frontEnd.KeepBackups(backups.emplace(*options.backupsFolder, clock.Now()), store);
    Run(host, frontEnd);
    session.seconds = frontEnd.seconds();
    session.frames = frontEnd.framesRun();
  }
  Clock::SetCurrent(nullptr);
  BootClock::SetCurrent(nullptr);
  session.end = clock.Now();
  session.stopped = stopRequested != 0;
  session.purchases = bot.purchases();
  return session;
}

void StopOnSignals() {
  // A closed terminal (SIGHUP) ends the run like any other request to stop: through the quit-time save.
  for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, RequestStop);
}

int ReportSave(const Configuration& configuration, KeyValueStore& store, const std::filesystem::path& storeFile,
               LocalTime end, const std::vector<Bot::Purchase>* purchases, std::ostream& report) {
  // Report what reached the store, which is what the next start will see.
  report << "save: " << storeFile.string() << " (key \"" << configuration.general.dataName << "\")\n";
  const auto text = SaveStore(store, configuration.general.dataName).Export();
  if (!text) {
    report << "nothing is saved yet: the run ended on the loading screen\n";
    return 0;
  }
  const DatabaseReadResult read = DatabaseJson::Read(*text);
  if (!read.database) {
    report << "the saved state could not be read back: " << read.error << "\n";
    return 1;
  }
  ReportState(*read.database, report);
  if (purchases) Bot::ReportPurchases(*purchases, report);
  // The quit saves with the clock's last moment; an older stamp means that save failed.
  const auto stamp = DateTimeText::ParseGeneral(read.database->Current().dateTime);
  if (stamp && *stamp < std::chrono::floor<std::chrono::seconds>(end)) {
    report << "the last save failed: the store holds the save of " << read.database->Current().dateTime << "\n";
    return 1;
  }
  return 0;
}

int RunHeadless(const HeadlessOptions& options, const Configuration& configuration, KeyValueStore& store,
                const ShellSettings& shell, const std::filesystem::path& storeFile, std::ostream& report) {
  StopOnSignals();
  if (options.seed) Random::Seed(*options.seed);
  const HeadlessSession session = PlaySession(options, StartTime(store, configuration), configuration, store, shell);
  report << "simulated " << Number::ToText(session.seconds) << " s in " << session.frames << " frames"
         << (session.stopped ? " (stopped early)" : "") << "\n";
  return ReportSave(configuration, store, storeFile, session.end, options.bot ? &session.purchases : nullptr, report);
}
