// A headless host for tests of every layer: fixed frame delta, a private store for the scene to use,
// and a fake wall clock, a fake boot clock and a captured log, installed for the test host's lifetime and put back
// afterwards.
//
//   TestHost test;
//   test.Load(BuildShop);
//   test.Step();
//   EXPECT_TRUE(test.Tap("Canvas/Shop/Buy"));
//   EXPECT_EQ(test.In("Canvas/Shop").Label("Price"), "1.5K");
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/BootClock.h"
#include "engine/Clock.h"
#include "engine/Host.h"
#include "engine/Key.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Vector.h"

class TestHost {
 public:
  // 2026-03-14 09:30:00 local time.
  static LocalTime DefaultStart();

  // With an in-memory store.
  TestHost();
  // With the store in `storeFile` (created when missing), so a later test host can reopen it.
  explicit TestHost(const std::filesystem::path& storeFile);
  // The machine's clocks as a test host leaves them: a later test host that starts from them on the
  // same store file is the game started again on the same boot (a reboot is bootClock.Reboot()).
  struct Machine {
    LocalTime wall = DefaultStart();
    FakeBootClock boot;
  };
  Machine machine() const { return {clock.Now(), bootClock}; }
  TestHost(const std::filesystem::path& storeFile, const Machine& machine);
  // Tears the scene down (no OnApplicationQuit), then puts back the clock found at construction and
  // sends the log to standard error again (the previous sink cannot be read back).
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  Host host;
  FakeClock clock{DefaultStart()};
  FakeBootClock bootClock;  // real time: moves with every frame and with AdvanceClock
  CapturingLogSink log;
  double delta = 1.0 / 60.0;  // seconds per stepped frame (the host gets it as a float)
  // After every stepped frame, the walkers are placed where they stand, as a front end does before it
  // draws, so that tests read live positions; a benchmark of the simulation alone turns it off.
  bool placeWalkers = true;

  KeyValueStore& store() { return *ownStore; }
  Scene& scene();  // asserts that a scene is loaded

  void Load(Host::SceneBuilder build, std::string sceneName = "");
  // Runs `frames` frames of `delta`. Every frame, paused or not, first moves the fake clock on by
  // `delta`, as a real frame runs once its delta has passed (in whole microseconds, without drift:
  // after n frames the clock has moved n × delta, rounded); then places the walkers (placeWalkers).
  void Step(int frames = 1);
  // Runs round(seconds / delta) frames.
  void StepSeconds(double seconds);
  // Lets real time pass outside the frames, as when the game is closed or in the background: the wall
  // clock and the boot clock move together.
  void AdvanceClock(std::chrono::microseconds by) {
    clock.Advance(by);
    bootClock.Advance(by);
  }
  // The player sets the wall clock (forward or back); no real time passes.
  void SetWallClock(std::chrono::microseconds by) { clock.Advance(by); }

  void Pause() { host.SetPaused(true); }
  void Resume() { host.SetPaused(false); }
  void Quit() { host.Quit(); }

  // Taps the Button on the object at `path` as a player does: at the centre of its drawn rectangle,
  // through the hit-test, first scrolling the list it is in (a ScrollView) to it when its centre is
  // scrolled out. False, with the reason on standard error, when there is no such object, it has no
  // Button, it is inactive, the Button is disabled or not interactable, its rectangle has no size, its
  // centre is off the canvas, or another button or a blocking image covers it.
  [[nodiscard]] bool Tap(std::string_view path);
  // Presses `key` as a player does at the window: one frame of `delta` whose input carries the key,
  // through the same path (RunFrame) the window's frames take.
  void Press(Key key);
  // Scrolls as a player does, by `canvasUnits` (positive: down the stack or the list): the wheel or a
  // drag at `at`, or a Page key without it (engine Scroll). ScrollTo scrolls until the object at
  // `path` shows (false, with the reason on standard error, when there is no such object).
  void Scroll(float canvasUnits, std::optional<Vector2> at = {});
  [[nodiscard]] bool ScrollTo(std::string_view path);
  // The text of the Text at `path`, or "<no Text at PATH>" so a comparison fails with a clear message.
  std::string Label(std::string_view path);
  // Whether the object at `path` is there and active in the hierarchy (a panel open, a badge showing).
  bool Shown(std::string_view path);

  // The object at a path, through which its descendants are reached by their paths from it, as a
  // player reads one panel: test.In(Paths::shop).Tap("Close"). The object need not exist yet: each
  // call looks its path up afresh.
  class Within {
   public:
    Within(TestHost& host, std::string path) : host(host), base(std::move(path)) {}
    const std::string& path() const { return base; }
    // The descendant at `relative` ("Close", "List/Content/InboxRow"), itself when empty.
    std::string operator/(std::string_view relative) const { return relative.empty() ? base : base + "/" + std::string(relative); }
    Within In(std::string_view relative) const { return {host, *this / relative}; }
    [[nodiscard]] bool Tap(std::string_view relative) const { return host.Tap(*this / relative); }
    std::string Label(std::string_view relative) const { return host.Label(*this / relative); }
    bool Shown(std::string_view relative = {}) const { return host.Shown(*this / relative); }

   private:
    TestHost& host;
    std::string base;
  };
  Within In(std::string_view path) { return {*this, std::string(path)}; }

 private:
  explicit TestHost(std::unique_ptr<KeyValueStore> store);
  // Moves the fake clocks on by one frame of `delta`, as Step describes.
  void MoveClockOneFrame();
  // Writes where the walkers stand now, when placeWalkers says so.
  void PlaceWalkers();

  std::unique_ptr<KeyValueStore> ownStore;
  const WallClock* previousClock;
  const MonotonicClock* previousBootClock;
  // Frames stepped since `delta` last changed, and how far the clock had moved by then and has now.
  int64_t steppedFrames = 0;
  double steppedDelta = 0.0;
  std::chrono::microseconds movedBefore{0};
  std::chrono::microseconds clockMoved{0};
};
