// Tests of the seam to the front end: one frame's input applied to the host, and the loop a front
// end runs.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/FrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Space.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestHost.h"

namespace {

// A scrolling World with a 100 x 100 button at canvas (100, 100) that journals its clicks and the
// frame it saw them in, and a Recorder for the lifecycle calls. The scene has run its first frame.
class FrontEndTest : public testing::Test {
 protected:
  void SetUp() override {
    Load();
    EXPECT_TRUE(RunFrame(test.host, Frame()));
    journal.clear();
  }
  void Load() {
    test.Load([this](Scene& scene) {
      GameObject& world = scene.CreateObject("World");
      space = &world.AddComponent<Space>();
      space->pixelsPerUnit = 100.0f;
      space->scrollMax = 5.0f;
      world.AddComponent<Recorder>(journal, "world");
      GameObject& buy = scene.CreateObject("Buy", &world);
      buy.localPosition = {1.0f, -1.0f, 0.0f};
      buy.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
      buy.AddComponent<Button>().AddListener([this] { journal.push_back("click@" + std::to_string(Time::frameCount())); });
    });
  }
  static FrameInput Frame(std::vector<Vector2> taps = {}) {
    FrameInput input;
    input.seconds = 1.0 / 60.0;
    input.taps = std::move(taps);
    return input;
  }

  Journal journal;
  TestHost test;
  Space* space = nullptr;
};

TEST_F(FrontEndTest, TapsGoThroughTheHitTestBeforeTheFrameRuns) {
  EXPECT_TRUE(RunFrame(test.host, Frame({{100.0f, 100.0f}, {300.0f, 300.0f}, {140.0f, 60.0f}})));
  // Two taps on the button, one beside it; both clicks come before the frame's Update.
  EXPECT_EQ(journal, (Journal{"click@1", "click@1", "world:Update"}));
}

TEST_F(FrontEndTest, InputBeforeANewScenesFirstFrameReachesNothing) {
  Load();  // its components have not started yet
  journal.clear();
  FrameInput input = Frame({{100.0f, 100.0f}});
  input.keys = {Key::Typed(U'O')};
  EXPECT_TRUE(RunFrame(test.host, input));
  EXPECT_EQ(journal, (Journal{"world:Start", "world:Update"}));
  journal.clear();
  EXPECT_TRUE(RunFrame(test.host, Frame({{100.0f, 100.0f}})));
  EXPECT_EQ(journal, (Journal{"click@2", "world:Update"}));
}

TEST_F(FrontEndTest, ScrollMovesTheScrollingRootsBeforeTheTaps) {
  FrameInput input = Frame({{100.0f, 100.0f}});
  input.scroll = space->pixelsPerUnit;  // one unit: the button moves up to canvas (100, 0): the tap at its old place misses
  EXPECT_TRUE(RunFrame(test.host, input));
  EXPECT_FLOAT_EQ(space->scroll, 1.0f);
  EXPECT_EQ(journal, (Journal{"world:Update"}));
  input.scroll = -3.0f * space->pixelsPerUnit;  // clamped at the top
  input.taps = {};
  EXPECT_TRUE(RunFrame(test.host, input));
  EXPECT_FLOAT_EQ(space->scroll, 0.0f);
}

TEST_F(FrontEndTest, PauseHoldsTheFramesAndItsTapsAndQuitEndsTheLoop) {
  FrameInput pause = Frame({{100.0f, 100.0f}});
  pause.pause = true;
  EXPECT_TRUE(RunFrame(test.host, pause));
  EXPECT_EQ(journal, (Journal{"world:Pause"})) << "no frame and no tap while paused";
  FrameInput resume = Frame({{100.0f, 100.0f}});
  resume.resume = true;
  EXPECT_TRUE(RunFrame(test.host, resume));
  EXPECT_EQ(journal, (Journal{"world:Pause", "world:Resume", "click@1", "world:Update"}));
  journal.clear();
  FrameInput quit = Frame();
  quit.quit = true;
  EXPECT_FALSE(RunFrame(test.host, quit));
  EXPECT_EQ(journal, (Journal{"world:Quit", "world:OnDisable", "world:OnDestroy"}));
}

// Journals the keys it hears, with the frame they came in.
class KeyJournal final : public KeyListener {
 public:
  KeyJournal(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
  void OnKey(Key key) override { journal.push_back(name + ":" + KeyText(key) + "@" + std::to_string(Time::frameCount())); }

 private:
  Journal& journal;
  std::string name;
};

TEST_F(FrontEndTest, KeysReachTheActiveListenersAfterTheTapsBeforeTheFrame) {
  Scene& scene = test.scene();
  scene.CreateObject("First").AddComponent<KeyJournal>(journal, "first");
  GameObject& hidden = scene.CreateObject("Hidden");
  hidden.AddComponent<KeyJournal>(journal, "hidden");
  hidden.SetActive(false);
  scene.CreateObject("Disabled").AddComponent<KeyJournal>(journal, "disabled").SetEnabled(false);
  scene.CreateObject("Second").AddComponent<KeyJournal>(journal, "second");
  FrameInput input = Frame({{100.0f, 100.0f}});
  input.keys = {Key::Typed(U'O'), Key::Named(Key::Name::Escape)};
  EXPECT_TRUE(RunFrame(test.host, input));
  EXPECT_EQ(journal, (Journal{"click@1", "first:O@1", "second:O@1", "first:Esc@1", "second:Esc@1", "world:Update"}));
  journal.clear();
  FrameInput paused = Frame();
  paused.pause = true;
  paused.keys = {Key::Typed(U'o')};
  EXPECT_TRUE(RunFrame(test.host, paused));
  EXPECT_EQ(journal, (Journal{"world:Pause"})) << "no key while paused";
}

// A front end with a script of frames; it quits when the script runs out and notes each Present.
class ScriptedFrontEnd final : public FrontEnd {
 public:
  explicit ScriptedFrontEnd(std::deque<FrameInput> frames) : frames(std::move(frames)) {}
  FrameInput NextFrame() override {
    if (frames.empty()) {
      FrameInput quit;
      quit.quit = true;
      return quit;
    }
    FrameInput next = std::move(frames.front());
    frames.pop_front();
    return next;
  }
  void Present(Scene& scene) override { presented.push_back(scene.rootCount()); }

  std::deque<FrameInput> frames;
  std::vector<size_t> presented;
};

TEST_F(FrontEndTest, RunPresentsEveryFrameUntilTheFrontEndQuits) {
  ScriptedFrontEnd frontEnd({Frame(), Frame({{100.0f, 100.0f}}), Frame()});
  ::Run(test.host, frontEnd);
  EXPECT_EQ(frontEnd.presented, (std::vector<size_t>{1, 1, 1}));
  EXPECT_TRUE(test.host.hasQuit());
  EXPECT_EQ(journal, (Journal{"world:Update", "click@2", "world:Update", "world:Update", "world:Quit", "world:OnDisable",
                              "world:OnDestroy"}));
}

}  // namespace
