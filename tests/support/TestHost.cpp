// The headless test host: installs its clock, store and log, steps frames and taps buttons by path.
#include "tests/support/TestHost.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/FrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TapTarget.h"
#include "engine/ui/Text.h"

namespace {
// Drives a game scene without a window, for tests that act through object paths. Construction
// installs the fake clocks and log globally, and destruction undoes this after the scene is gone.
// Step and Press both move the clocks first, then run the frame, then place the walkers. Tap and
// ScrollTo send their outcome through Report, so a failed call returns false with its reason on
// standard error.
std::unique_ptr<KeyValueStore> OpenFileStore(const std::filesystem::path& file) {
  std::string error;
  auto store = KeyValueStore::Open(file, error);
  if (!store) {
    std::fprintf(stderr, "TestHost: cannot open the store %s: %s\n", file.c_str(), error.c_str());
    std::abort();
  }
  return store;
}
}  // namespace

LocalTime TestHost::DefaultStart() { return MakeLocalTime(2026, 3, 14, 9, 30, 0); }

TestHost::TestHost() : TestHost(KeyValueStore::OpenInMemory()) {}

TestHost::TestHost(const std::filesystem::path& storeFile) : TestHost(OpenFileStore(storeFile)) {}

// The delegated constructor has already installed the clocks, so setting their values here takes
// effect before any scene loads.
TestHost::TestHost(const std::filesystem::path& storeFile, const Machine& machine) : TestHost(storeFile) {
  clock.Set(machine.wall);
  bootClock = machine.boot;
}

// The current clocks are remembered in the initialisers, before the body replaces them; read any
// later, they would be the fakes themselves.
TestHost::TestHost(std::unique_ptr<KeyValueStore> store)
    : ownStore(std::move(store)),
      previousClock(&Clock::Current()),
      previousBootClock(&BootClock::Current()) {
  Clock::SetCurrent(&clock);
  BootClock::SetCurrent(&bootClock);
  Log::SetSink(&log);
}

TestHost::~TestHost() {
  // Components may still write or log while the scene goes; restore only afterwards.
  host.Unload();
  Log::SetSink(nullptr);
  Clock::SetCurrent(previousClock);
  BootClock::SetCurrent(previousBootClock);
}

Scene& TestHost::scene() {
  assert(host.scene() && "no scene loaded");
  return *host.scene();
}

void TestHost::Load(Host::SceneBuilder build, std::string sceneName) { host.LoadScene(std::move(build), std::move(sceneName)); }

void TestHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    MoveClockOneFrame();
    host.RunFrame(static_cast<float>(delta));
    PlaceWalkers();
  }
}

void TestHost::PlaceWalkers() {
  if (placeWalkers && host.scene()) host.scene()->routines().PlaceWalkers();
}

void TestHost::MoveClockOneFrame() {
  // As in a real loop, a frame's delta has passed on the wall clock when the frame runs.
  if (delta != steppedDelta) {
    steppedDelta = delta;
    steppedFrames = 0;
    movedBefore = clockMoved;
  }
  ++steppedFrames;
  // The target is computed from the frame count rather than by adding rounded steps. At 1/60 s the
  // totals are 16667, 33333 and 50000 microseconds, so the clocks advance by 16667, 16666 and
  // 16667; adding 16667 each time would be 20 microseconds ahead after 60 frames. A changed delta
  // restarts the count from the time already moved.
  const auto target = movedBefore + std::chrono::microseconds{std::llround(static_cast<double>(steppedFrames) * delta * 1e6)};
  // Only the difference is applied, so time added through AdvanceClock or SetWallClock is kept.
  clock.Advance(target - clockMoved);
  bootClock.Advance(target - clockMoved);
  clockMoved = target;
}

void TestHost::Press(Key key) {
  MoveClockOneFrame();
  FrameInput input;
  input.seconds = delta;
  input.keys.push_back(key);
  RunFrame(host, input);
  PlaceWalkers();
}

// Rounds to the nearest frame: at 1/60 s, 0.02 s is 1.2 frames and runs one, while 0.008 s runs
// none.
void TestHost::StepSeconds(double seconds) { Step(static_cast<int>(std::llround(seconds / delta))); }

namespace {
// An empty problem means success. The lengths are passed explicitly because a string_view need not
// end in a null character.
bool Report(std::string_view call, std::string_view path, std::string_view problem) {
  if (problem.empty()) return true;
  std::fprintf(stderr, "%.*s(\"%.*s\"): %.*s\n", static_cast<int>(call.size()), call.data(), static_cast<int>(path.size()),
               path.data(), static_cast<int>(problem.size()), problem.data());
  return false;
}
}  // namespace

bool TestHost::Tap(std::string_view path) {
  if (!host.scene()) return Report("Tap", path, "no scene is loaded");
  TapTarget target = AimTap(*host.scene(), path);
  if (!target.ready() && target.offCanvas && ScrollView::Around(*host.scene()->Find(path))) {
    ScrollIntoView(*host.scene(), path);
    // Scrolling moves the button, so the earlier aim is stale and must be taken again.
    target = AimTap(*host.scene(), path);
  }
  if (!target.ready()) return Report("Tap", path, target.problem);
  return Report("Tap", path, target.button->Click() ? "" : "the Button refused the click");
}

// The leading :: reaches the engine function, which this member's name would otherwise hide.
void TestHost::Scroll(float canvasUnits, std::optional<Vector2> at) { ::Scroll(scene(), canvasUnits, at); }

bool TestHost::ScrollTo(std::string_view path) {
  if (!host.scene()) return Report("ScrollTo", path, "no scene is loaded");
  return Report("ScrollTo", path, ScrollIntoView(*host.scene(), path) ? "" : "no object at that path");
}

std::string TestHost::Label(std::string_view path) {
  GameObject* object = host.scene() ? host.scene()->Find(path) : nullptr;
  Text* text = object ? object->GetComponent<Text>() : nullptr;
  if (!text) return "<no Text at " + std::string(path) + ">";
  return text->GetText();
}

bool TestHost::Shown(std::string_view path) {
  const GameObject* object = host.scene() ? host.scene()->Find(path) : nullptr;
  return object && object->activeInHierarchy();
}
