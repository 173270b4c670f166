// Tests of the frame loop: lifecycle order, deferred destroys, pause, quit, scene loads and the test host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestHost.h"

namespace {

using HostTest = ThreeRecorderScene;

// Adding a component runs its Awake and OnEnable at once, which is why one object's pair is
// complete before the next object's begins. Start waits for the first frame, and there all Starts
// run before any Update, so an Update can rely on what every Start has set up.
TEST_F(HostTest, AwakeAtCreationThenStartBeforeTheFirstUpdateInHierarchyOrder) {
  EXPECT_EQ(journal, (Journal{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable", "sibling:Awake",
                              "sibling:OnEnable"}));
  journal.clear();
  test.Step();
  EXPECT_EQ(journal, (Journal{"parent:Start", "child:Start", "sibling:Start", "parent:Update", "child:Update",
                              "sibling:Update"}));
  journal.clear();
  test.Step();
  EXPECT_EQ(journal, (Journal{"parent:Update", "child:Update", "sibling:Update"}));
}

TEST_F(HostTest, AnObjectCreatedDuringUpdateStartsInTheNextFrame) {
  test.Step();
  parent->onUpdate = [&] {
    parent->onUpdate = nullptr;
    test.scene().CreateObject("Late").AddComponent<Recorder>(journal, "late");
  };
  journal.clear();
  test.Step();
  // The new component wakes in the middle of the parent's Update, because creation calls Awake and
  // OnEnable directly. It gets neither Start nor Update in this frame, although other components
  // are still to be updated.
  EXPECT_EQ(journal, (Journal{"parent:Update", "late:Awake", "late:OnEnable", "child:Update", "sibling:Update"}));
  journal.clear();
  test.Step();
  // Late starts at the head of the next frame, before any Update. It is the last root, so its
  // Update comes after the sibling's.
  EXPECT_EQ(journal, (Journal{"late:Start", "parent:Update", "child:Update", "sibling:Update", "late:Update"}));
}

TEST_F(HostTest, StartWaitsUntilTheComponentIsActiveAndEnabled) {
  child->gameObject().SetActive(false);
  sibling->SetEnabled(false);
  // Two whole frames pass with the child inactive and the sibling disabled. Their Start is held
  // back rather than lost.
  test.Step(2);
  journal.clear();
  child->gameObject().SetActive(true);
  sibling->SetEnabled(true);
  test.Step();
  // The two OnEnable entries come from the setters themselves, before the frame is stepped. The
  // parent had its Start in the earlier frames and so shows only an Update.
  EXPECT_EQ(journal, (Journal{"child:OnEnable", "sibling:OnEnable", "child:Start", "sibling:Start", "parent:Update",
                              "child:Update", "sibling:Update"}));
}

TEST_F(HostTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
  test.Step();
  // The parent asks for the child first, and the sibling, updated last, then asks for the parent.
  // The child is thus both due by itself and part of a subtree that is due.
  sibling->onUpdate = [&] { test.scene().Destroy(parent->gameObject()); };
  parent->onUpdate = [&] { test.scene().Destroy(child->gameObject()); };
  journal.clear();
  test.Step();
  // The child still gets its Update after its destruction was asked for. At the end of the frame
  // both are disabled before either is destroyed, parent first, and the child appears just once
  // although it was asked for twice over.
  EXPECT_EQ(journal, (Journal{"parent:Update", "child:Update", "sibling:Update", "parent:OnDisable", "child:OnDisable",
                              "parent:OnDestroy", "child:OnDestroy"}));
  EXPECT_EQ(test.scene().Find("Parent"), nullptr);
  EXPECT_EQ(test.scene().rootCount(), 1u);
}

TEST_F(HostTest, AnExceptionFromUpdateIsLoggedAndTheFrameGoesOn) {
  parent->onUpdate = [] { throw std::runtime_error("no stock"); };
  test.Step();
  ASSERT_EQ(test.log.lines.size(), 1u);
  EXPECT_EQ(test.log.lines[0].level, LogLevel::Error);
  EXPECT_NE(test.log.lines[0].text.find("Parent"), std::string::npos);
  EXPECT_NE(test.log.lines[0].text.find("no stock"), std::string::npos);
  // The sibling is the last to update, so its entry at the end of the journal shows that the frame
  // ran on past the exception.
  EXPECT_EQ(journal.back(), "sibling:Update");
}

// The line names the object and the call, and what was thrown when it says.
TEST_F(HostTest, AThrownUpdateIsLoggedWithTheObjectTheCallAndWhatWasThrown) {
  struct Case {
    std::function<void()> update;
    const char* line;
  };
  // An int carries no message, so the line stops after "threw". It must still be caught: a handler
  // for std::exception alone would let it out of the frame loop.
  const Case cases[] = {
      {[] { throw std::runtime_error("no stock"); }, "'Parent' Update threw: no stock"},
      {[] { throw 7; }, "'Parent' Update threw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    test.log.lines.clear();
    parent->onUpdate = c.update;
    test.Step();
    ASSERT_EQ(test.log.lines.size(), 1u);
    EXPECT_EQ(test.log.lines[0].text, c.line);
  }
}

// Throws from several components in one frame, the first and the last among them: each is logged in
// turn, every other component still gets its Update, and the throwers get theirs again next frame.
TEST_F(HostTest, SeveralThrowingUpdatesInAFrameAreEachLoggedAndEveryComponentStillUpdates) {
  // This frame gets the Starts out of the way, so the frames below hold nothing but Updates.
  test.Step();
  parent->onUpdate = [] { throw std::runtime_error("first"); };
  sibling->onUpdate = [] { throw 7; };
  // The second frame shows that a component which threw is neither disabled nor dropped.
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    journal.clear();
    test.log.lines.clear();
    test.Step();
    EXPECT_EQ(journal, (Journal{"parent:Update", "child:Update", "sibling:Update"}));
    ASSERT_EQ(test.log.lines.size(), 2u);
    EXPECT_EQ(test.log.lines[0].text, "'Parent' Update threw: first");
    EXPECT_EQ(test.log.lines[1].text, "'Sibling' Update threw");
  }
}

TEST_F(HostTest, PauseStopsUpdatesAndGameTimeUntilResumed) {
  test.Step();
  const double time = Time::time();
  const int64_t frames = test.host.frameCount();
  journal.clear();
  test.Pause();
  // The repeated call must do nothing: the journal holds a single Pause for each component.
  test.Pause();
  test.Step(5);
  EXPECT_EQ(journal, (Journal{"parent:Pause", "child:Pause", "sibling:Pause"}));
  // Exact equality is right here, since a paused step must not add to the time at all, not even a
  // little.
  EXPECT_EQ(Time::time(), time);
  EXPECT_EQ(test.host.frameCount(), frames);
  journal.clear();
  test.Resume();
  test.Step();
  EXPECT_EQ(journal, (Journal{"parent:Resume", "child:Resume", "sibling:Resume", "parent:Update", "child:Update",
                              "sibling:Update"}));
}

TEST_F(HostTest, QuitSendsQuitToAllThenTearsTheSceneDown) {
  test.Step();
  // The child was disabled before the journal is cleared, so it gets no Quit and no second
  // OnDisable. It still gets OnDestroy, because teardown reaches inactive objects too.
  child->gameObject().SetActive(false);
  journal.clear();
  test.Quit();
  EXPECT_EQ(journal, (Journal{"parent:Quit", "sibling:Quit", "parent:OnDisable", "sibling:OnDisable",
                              "parent:OnDestroy", "child:OnDestroy", "sibling:OnDestroy"}));
  EXPECT_TRUE(test.host.hasQuit());
  EXPECT_EQ(test.host.scene(), nullptr);
  journal.clear();
  // Stepping a host that has quit finds no scene and runs nothing.
  test.Step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(HostTest, QuitAskedDuringAFrameHappensAtItsEnd) {
  parent->onUpdate = [&] { test.Quit(); };
  test.Step();
  const Journal expectedStart{"parent:Update", "child:Update", "sibling:Update", "parent:Quit", "child:Quit",
                              "sibling:Quit"};
  ASSERT_GE(journal.size(), 6u + expectedStart.size());
  // The first nine entries are the three Awake and OnEnable pairs and the three Starts. The six
  // after them show that the Quit asked for in the parent's Update waits until the child and the
  // sibling have had theirs.
  EXPECT_EQ(Journal(journal.begin() + 9, journal.begin() + 15), expectedStart);
  EXPECT_EQ(test.host.scene(), nullptr);
}

// It adds nothing to Component: it only gives the kept object something to run routines on, and a
// pointer by which to recognise it after the load.
class Keeper : public Component {};

// The wait comes before the count, so the frame in which the routine starts is not counted. The
// loop has no end of its own, and the counter is held by reference, so it must outlive the
// routine.
Routine CountFrames(int& frames) {
  while (true) {
    co_await NextFrame{};
    ++frames;
  }
}

// Writes the number of the frame in which the wait ended. The caller starts the variable at -1, so
// that value means the routine is still asleep.
Routine NoteWhenWaited(float seconds, int64_t& frame) {
  co_await WaitForSeconds{seconds};
  frame = Time::frameCount();
}

TEST_F(HostTest, ALoadAskedDuringAFrameReplacesTheSceneAtItsEndAndKeptObjectsMoveOver) {
  int keptFrames = 0;
  Keeper* keeper = nullptr;
  // The lambda is called on the spot: it makes the object, notes its Keeper in the outer pointer
  // and hands the object over to be kept.
  test.scene().KeepAcrossLoads([&]() -> GameObject& {
    GameObject& kept = test.scene().CreateObject("Ads");
    keeper = &kept.AddComponent<Keeper>();
    return kept;
  }());
  keeper->StartCoroutine(CountFrames(keptFrames));
  // A routine asleep in a wait across the load wakes in the new scene when the wait is over.
  int64_t waitedAt = -1;
  const int64_t waitBegan = Time::frameCount();
  keeper->StartCoroutine(NoteWhenWaited(0.5f, waitedAt));
  test.host.RegisterScene("Game", [&](Scene& scene) {
    // The new scene must already be the active one while it is being built, so that components
    // waking in it find their own scene and not the old one.
    EXPECT_EQ(&Scene::Active(), &scene);
    scene.CreateObject("Hub").AddComponent<Recorder>(journal, "hub");
  });
  test.Step();
  parent->onUpdate = [&] { test.host.LoadScene("Game"); };
  journal.clear();
  test.Step();
  // The old scene finishes its frame and is torn down completely before anything in the new one
  // wakes. Ads leaves no entry, since a Keeper records nothing.
  EXPECT_EQ(journal, (Journal{"parent:Update", "child:Update", "sibling:Update", "parent:OnDisable", "child:OnDisable",
                              "sibling:OnDisable", "parent:OnDestroy", "child:OnDestroy", "sibling:OnDestroy",
                              "hub:Awake", "hub:OnEnable"}));
  Scene& game = test.scene();
  EXPECT_EQ(game.name(), "Game");
  EXPECT_EQ(&Scene::Active(), &game);
  // The very same object has moved over, not a copy: the address is unchanged and its component
  // now reports the new scene.
  ASSERT_EQ(game.Find("Ads"), &keeper->gameObject());
  EXPECT_EQ(&keeper->scene(), &game);
  // Kept objects come ahead of the ones the scene builds, so Ads is the first root and Hub follows
  // it.
  EXPECT_EQ(game.GetRoot(0).name, "Ads");
  const int before = keptFrames;
  test.Step(3);
  EXPECT_EQ(keptFrames, before + 3);
  // Five frames have been stepped since the wait began, so this steps 24 more and stops at the
  // 29th. By then 29/60 s, about 0.483 s, has passed and the routine must still be asleep.
  test.Step(static_cast<int>(waitBegan + 29 - Time::frameCount()));
  EXPECT_EQ(waitedAt, -1);
  test.Step();
  EXPECT_EQ(waitedAt, waitBegan + 30);  // 0.5 s of 1/60 s frames
}

// Canvas/Panel holds 60 x 60 buttons in rows of six, each in its own place unless the case moves it,
// and a Title label.
TEST(TestHostTest, TapClicksOnlyAButtonThatAPlayerCouldTap) {
  TestHost test;
  int clicks = 0;
  int coveringClicks = 0;
  test.Load([&](Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& panel = scene.CreateObject("Panel", &canvas);
    int placed = 0;
    const auto button = [&](const char* name) -> Button& {
      GameObject& object = scene.CreateObject(name, &panel);
      // Columns are 80 apart and buttons 60 wide, which leaves gaps of 20, so no two overlap by
      // accident. Under is the eighth made, so placed is 7: column 1, row 1, centre (130, 200). A
      // button that is moved afterwards still uses up its place.
      object.localPosition = {50.0f + 80.0f * static_cast<float>(placed % 6), -100.0f - 100.0f * static_cast<float>(placed / 6), 0.0f};
      ++placed;
      object.AddComponent<RectTransform>().sizeDelta = {60.0f, 60.0f};
      return object.AddComponent<Button>();
    };
    button("Buy").AddListener([&] { ++clicks; });
    button("Locked").interactable = false;
    button("Hidden");
    scene.Find("Canvas/Panel/Hidden")->SetActive(false);
    button("Off").SetEnabled(false);
    button("Flat");
    scene.Find("Canvas/Panel/Flat")->GetComponent<RectTransform>()->sizeDelta = {0.0f, 60.0f};
    button("Away");
    // The canvas is 540 x 960. A centre at x 600 lies beyond its right side, and Below, with y at
    // 1000, lies past its lower end.
    scene.Find("Canvas/Panel/Away")->localPosition = {600.0f, -100.0f, 0.0f};
    button("Below");
    scene.Find("Canvas/Panel/Below")->localPosition = {100.0f, -1000.0f, 0.0f};
    button("Under");
    button("Over").AddListener([&] { ++coveringClicks; });
    // Over is made after Under and so is drawn on top of it. With both at one place, Over takes
    // every tap meant for Under.
    scene.Find("Canvas/Panel/Over")->localPosition = scene.Find("Canvas/Panel/Under")->localPosition;
    button("Dimmed");
    // Dim must be made after Dimmed to lie over it. Around (290, 200) it covers x 240 to 340,
    // which leaves Over, at x 100 to 160, free to be tapped.
    GameObject& dim = scene.CreateObject("Dim", &panel);
    dim.localPosition = scene.Find("Canvas/Panel/Dimmed")->localPosition;
    dim.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
    dim.AddComponent<Image>("dim").blocksInput = true;
    scene.CreateObject("Title", &panel).AddComponent<Text>("Shop");
  });
  EXPECT_TRUE(test.Tap("Canvas/Panel/Buy"));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(test.Tap("Canvas/Panel/Over"));
  EXPECT_EQ(coveringClicks, 1);
  struct Refusal {
    const char* path;
    const char* reason;
  };
  const Refusal refusals[] = {
      {"Canvas/Panel/Locked", "the Button is not interactable"},
      {"Canvas/Panel/Hidden", "the object is inactive"},
      {"Canvas/Panel/Off", "the Button is disabled"},
      {"Canvas/Panel/Flat", "its rectangle has no size"},
      {"Canvas/Panel/Away", "off the canvas"},
      {"Canvas/Panel/Below", "off the canvas"},
      {"Canvas/Panel/Under", "covered by Canvas/Panel/Over"},
      {"Canvas/Panel/Dimmed", "covered by Canvas/Panel/Dim"},
      {"Canvas/Panel/Title", "the object has no Button"},
      {"Canvas/Nope", "no object at that path"},
  };
  for (const Refusal& refused : refusals) {
    // Tap returns just false and writes its reason to stderr. Checking the text makes sure each
    // button is refused for the intended reason and not for some other one.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(test.Tap(refused.path)) << refused.path;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(refused.reason)) << refused.path;
  }
  // The counts have not moved, so a refused tap reaches nothing: neither the named button nor the
  // one covering it.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(coveringClicks, 1);
  EXPECT_EQ(test.Label("Canvas/Panel/Title"), "Shop");
  // A missing label gives a marker naming the path instead of an empty string, so a failed
  // comparison says what was looked for.
  EXPECT_EQ(test.Label("Canvas/Panel/Buy"), "<no Text at Canvas/Panel/Buy>");
}

// A reference to a panel reaches its descendants by their paths from it, and finds them afresh at each
// call: one made before the panel's children exist, or kept while one is replaced, still reaches them.
TEST(TestHostTest, AReferenceInsideAPanelTapsAndReadsItsDescendants) {
  TestHost test;
  int clicks = 0;
  test.Load([&](Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().sizeDelta = {540.0f, 960.0f};
    scene.CreateObject("Panel", &canvas);
  });
  const TestHost::Within panel = test.In("Canvas/Panel");
  // Nothing exists at this path yet. A reference holds a path and not an object, so it can be made
  // ahead of time.
  const TestHost::Within row = panel.In("Row");
  EXPECT_EQ(row.path(), "Canvas/Panel/Row");
  // An empty relative path gives the panel itself, without a trailing slash.
  EXPECT_EQ(panel / "", "Canvas/Panel");
  EXPECT_TRUE(panel.Shown());
  EXPECT_FALSE(row.Shown()) << "not made yet";
  EXPECT_FALSE(row.Tap("Close"));
  Scene& scene = test.scene();
  GameObject& made = scene.CreateObject("Row", scene.Find("Canvas/Panel"));
  GameObject& close = scene.CreateObject("Close", &made);
  close.localPosition = {100.0f, -100.0f, 0.0f};
  close.AddComponent<RectTransform>().sizeDelta = {60.0f, 60.0f};
  close.AddComponent<Button>().AddListener([&] { ++clicks; });
  scene.CreateObject("Title", &made).AddComponent<Text>("Chests");
  EXPECT_TRUE(row.Shown());
  // The short path from the row and the longer one from the panel lead to the same button, hence
  // two clicks in all.
  EXPECT_TRUE(row.Tap("Close"));
  EXPECT_TRUE(panel.Tap("Row/Close"));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(row.Label("Title"), "Chests");
  EXPECT_EQ(panel.Label("Row/Missing"), "<no Text at Canvas/Panel/Row/Missing>");
}

// A tall list in a scrolling root: the last row is below the canvas until the view scrolls to it.
TEST(TestHostTest, ScrollToBringsAnObjectBelowTheCanvasIntoViewAsFarAsTheRangeAllows) {
  TestHost test;
  int taps = 0;
  Space* space = nullptr;
  test.Load([&](Scene& scene) {
    GameObject& world = scene.CreateObject("World");
    space = &world.AddComponent<Space>();
    space->pixelsPerUnit = 100.0f;
    space->scrollMax = 20.0f;
    for (int i = 0; i < 3; ++i) {
      GameObject& row = scene.CreateObject("Row", &world);
      // The rows' centres lie at canvas y 500, 1500 and 2500, ten units apart. They share one
      // name, so a path picks among them by a zero-based index, and a path without one means the
      // first.
      row.localPosition = {2.7f, -5.0f - 10.0f * static_cast<float>(i), 0.0f};
      row.AddComponent<RectTransform>().sizeDelta = {200.0f, 100.0f};
      // Each row adds its own number, so the running total tells which row was tapped: 1, then 1 +
      // 2 = 3, then 3 + 3 = 6. The index is captured by value because it is gone once the loop
      // ends.
      row.AddComponent<Button>().AddListener([&taps, i] { taps += i + 1; });
    }
  });
  EXPECT_TRUE(test.Tap("World/Row"));
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(test.Tap("World/Row[1]"));  // at y = 1500, below the canvas
  ASSERT_TRUE(test.ScrollTo("World/Row[1]"));
  // Row 1 lies 15 units down and the middle of the canvas is at 4.8, so the view scrolls by 15 -
  // 4.8 = 10.2.
  EXPECT_FLOAT_EQ(space->scroll, 10.2f);  // its centre mid-canvas
  EXPECT_TRUE(test.Tap("World/Row[1]"));
  EXPECT_EQ(taps, 3);
  EXPECT_FALSE(test.Tap("World/Row"));  // now above the canvas
  ASSERT_TRUE(test.ScrollTo("World/Row[2]"));
  // Centring this row would take 25 - 4.8 = 20.2 units, which is cut to 20. Its centre then sits
  // at y 500 instead of 480.
  EXPECT_FLOAT_EQ(space->scroll, 20.0f);  // the end of the range, which still shows it
  EXPECT_TRUE(test.Tap("World/Row[2]"));
  EXPECT_EQ(taps, 6);
  EXPECT_TRUE(test.ScrollTo("World/Row[2]"));  // on screen already: the view stays
  EXPECT_FLOAT_EQ(space->scroll, 20.0f);
  // The move back is longer than the whole range of 20 units, or 2000 pixels, so the scroll has to
  // stop at its start.
  test.Scroll(-2500.0f);
  EXPECT_FLOAT_EQ(space->scroll, 0.0f);
  EXPECT_TRUE(test.Tap("World/Row"));
  EXPECT_FALSE(test.ScrollTo("World/Row[3]"));
}

TEST(TestHostTest, TheClockFollowsSteppedFramesWithoutDrift) {
  TestHost test;
  test.Load([](Scene&) {});
  EXPECT_EQ(Clock::Now(), TestHost::DefaultStart());
  test.StepSeconds(1.0);
  EXPECT_EQ(test.host.frameCount(), 60);
  EXPECT_EQ(Clock::Now(), TestHost::DefaultStart() + std::chrono::seconds(1));
  // The 60 frames already stepped and these 3540 make one minute of frames. AdvanceClock then adds
  // an hour without running any.
  test.Step(60 * 59);
  test.AdvanceClock(std::chrono::hours(1));
  EXPECT_EQ(Clock::Now(), TestHost::DefaultStart() + std::chrono::hours(1) + std::chrono::minutes(1));
  // A new step length applies from here on: 3000 frames of 0.02 s are another exact minute. The
  // comparison is exact, so rounding of single frames must not pile up.
  test.delta = 0.02;
  test.Step(3000);
  EXPECT_EQ(Clock::Now(), TestHost::DefaultStart() + std::chrono::hours(1) + std::chrono::minutes(2));
}

TEST(TestHostTest, EveryHostStartsGameTimeFromZero) {
  {
    TestHost earlier;
    earlier.Load([](Scene&) {});
    // Game time is static and shared by all hosts in the process. The scale and the 90 frames left
    // here would leak into the next host if it did not reset them.
    Time::SetTimeScale(2.0f);
    earlier.Step(90);
    ASSERT_EQ(Time::frameCount(), 90);
  }
  TestHost test;
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0.0);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  test.Load([](Scene&) {});
  test.Step(60);
  EXPECT_EQ(test.host.frameCount(), 60);
  // Time is a sum of 60 steps of 1/60 s, which floating point does not promise to bring to exactly
  // 1, hence the tolerance.
  EXPECT_NEAR(Time::time(), 1.0, 1e-6);
}

TEST(TestHostTest, InstallsItsClockAndLogAndPutsBackTheClockBefore) {
  TestHost outer;
  // Moving the outer clock off its default start makes the two clocks distinguishable: otherwise
  // the check after the inner host is gone could not tell whose clock is in place.
  outer.AdvanceClock(std::chrono::minutes(5));
  {
    TestHost inner;
    EXPECT_EQ(Clock::Now(), TestHost::DefaultStart());
    Log::Info("inside");
    EXPECT_EQ(inner.log.lines.size(), 1u);
  }
  EXPECT_EQ(Clock::Now(), TestHost::DefaultStart() + std::chrono::minutes(5));
  EXPECT_TRUE(outer.log.lines.empty());
}

TEST(TestHostTest, AStoreFileCanBeReopenedByALaterTestHost) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "testhost_store.db";
  // A file left by an earlier run could already hold the value and let the test pass without the
  // write below.
  std::filesystem::remove(file);
  {
    // The block ends the first host before the second opens the file, so the value has to come
    // from disk and not from a store that is still open.
    TestHost first(file);
    ASSERT_TRUE(first.store().SetInt("first_session", 1));
  }
  TestHost second(file);
  EXPECT_EQ(second.store().GetInt("first_session"), 1);
  std::filesystem::remove(file);
}

}  // namespace
