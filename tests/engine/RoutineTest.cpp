// Tests of routines: waits and their frame boundaries, stopping, nesting, deactivation, failures, order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestHost.h"

namespace {

class Owner : public Component {};

// A test host with one object carrying an Owner, already past its first frame.
struct RoutineFixture : ::testing::Test {
  void SetUp() override {
    test.Load([this](Scene& scene) { owner = &scene.CreateObject("Object").AddComponent<Owner>(); });
    test.Step();
  }
  GameObject& object() { return owner->gameObject(); }
  TestHost test;
  Owner* owner = nullptr;
};

// Sets `flag` when the routine frame holding it is destroyed.
struct DestroyedFlag {
  bool& flag;
  ~DestroyedFlag() { flag = true; }
};

Routine Mark(Journal& journal, std::string tag, int frames) {
  for (int i = 0; i < frames; ++i) {
    journal.push_back(tag + std::to_string(Time::frameCount()));
    co_await NextFrame{};
  }
  journal.push_back(tag + "end");
}

Routine WaitSeconds(float seconds, int64_t& resumedAt) {
  co_await WaitForSeconds{seconds};
  resumedAt = Time::frameCount();
}

Routine Forever(bool& destroyed) {
  DestroyedFlag guard{destroyed};
  while (true) co_await NextFrame{};
}

using RoutineTest = RoutineFixture;

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
  Journal journal;
  const int64_t start = Time::frameCount();
  const RoutineHandle handle = owner->StartCoroutine(Mark(journal, "f", 2));
  EXPECT_EQ(journal, (Journal{"f" + std::to_string(start)}));
  EXPECT_TRUE(owner->scene().routines().IsRunning(handle));
  test.Step();
  test.Step();
  EXPECT_EQ(journal, (Journal{"f" + std::to_string(start), "f" + std::to_string(start + 1), "fend"}));
  EXPECT_FALSE(owner->scene().routines().IsRunning(handle));
}

TEST(WaitForSecondsTest, ResumesOnTheFirstFrameAtWhichTheTimeHasPassed) {
  const struct {
    float delta;
    float seconds;
    float timeScale;
    int frames;
  } cases[] = {
      {0.25f, 1.0f, 1.0f, 4},    {1.0f / 60.0f, 1.0f, 1.0f, 60}, {0.02f, 1.0f, 1.0f, 50},
      {0.1f, 1.0f, 1.0f, 10},    {0.25f, 0.3f, 1.0f, 2},         {1.0f / 30.0f, 2.5f, 1.0f, 75},
      {1.0f / 60.0f, 0.0f, 1.0f, 1}, {0.25f, 1.0f, 0.5f, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "delta " << c.delta << " wait " << c.seconds << " scale " << c.timeScale);
    TestHost test;
    test.delta = c.delta;
    Owner* owner = nullptr;
    test.Load([&](Scene& scene) { owner = &scene.CreateObject("O").AddComponent<Owner>(); });
    test.Step();
    Time::SetTimeScale(c.timeScale);
    int64_t resumedAt = -1;
    const int64_t began = Time::frameCount();
    owner->StartCoroutine(WaitSeconds(c.seconds, resumedAt));
    test.Step(c.frames - 1);
    EXPECT_EQ(resumedAt, -1);
    test.Step();
    EXPECT_EQ(resumedAt, began + c.frames);
  }
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutineOfThatOwner) {
  Journal journal;
  bool destroyed = false;
  const RoutineHandle forever = owner->StartCoroutine(Forever(destroyed));
  owner->StartCoroutine(Mark(journal, "m", 3));
  Owner& other = object().AddComponent<Owner>();

  other.StopCoroutine(forever);
  EXPECT_FALSE(destroyed);
  owner->StopCoroutine(forever);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(owner->scene().routines().IsRunning(forever));
  test.Step(3);
  EXPECT_EQ(journal.back(), "mend");
}

Routine StopsItself(Owner& owner, Journal& journal) {
  journal.push_back("before");
  co_await NextFrame{};
  owner.StopAllCoroutines();
  journal.push_back("same step");
  co_await NextFrame{};
  journal.push_back("never");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Journal journal;
  owner->StartCoroutine(StopsItself(*owner, journal));
  test.Step(3);
  EXPECT_EQ(journal, (Journal{"before", "same step"}));
  EXPECT_EQ(owner->scene().routines().runningCount(), 0u);
}

Routine EndsAtOnce(Journal& journal) {
  journal.push_back("at once");
  co_return;
}

// However a component's earlier routines ended (at once, by themselves after a wait, stopped by
// handle, stopped by themselves, all stopped, or by a deactivation), stopping its routines still ends
// the ones it runs now; another component's stopping is its own.
TEST_F(RoutineTest, StoppingEndsTheRunningRoutinesAfterEveryWayTheEarlierOnesEnded) {
  Owner& other = owner->scene().CreateObject("Other").AddComponent<Owner>();
  bool otherDestroyed = false;
  other.StartCoroutine(Forever(otherDestroyed));
  bool earlier = false;  // the flag of an earlier routine that a way stops
  const struct {
    const char* name;
    std::function<void(Journal&)> endEarlier;
  } ways[] = {
      {"ended at once", [this](Journal& journal) { owner->StartCoroutine(EndsAtOnce(journal)); }},
      {"ended after frames", [this](Journal& journal) { owner->StartCoroutine(Mark(journal, "m", 2)); test.Step(3); }},
      {"stopped by handle", [&](Journal&) { owner->StopCoroutine(owner->StartCoroutine(Forever(earlier))); }},
      {"stopped itself", [this](Journal& journal) { owner->StartCoroutine(StopsItself(*owner, journal)); test.Step(2); }},
      {"all stopped", [&](Journal&) {
         owner->StartCoroutine(Forever(earlier));
         owner->StopAllCoroutines();
       }},
      {"deactivated", [&](Journal&) {
         owner->StartCoroutine(Forever(earlier));
         object().SetActive(false);
         object().SetActive(true);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    Journal journal;
    way.endEarlier(journal);
    EXPECT_EQ(owner->scene().routines().runningCount(), 1u) << "only the other component's routine runs";
    bool byAll = false, byHandle = false;
    owner->StartCoroutine(Forever(byAll));
    const RoutineHandle handle = owner->StartCoroutine(Forever(byHandle));
    owner->StopCoroutine(handle);
    EXPECT_TRUE(byHandle);
    EXPECT_FALSE(byAll);
    owner->StopAllCoroutines();
    EXPECT_TRUE(byAll);
    test.Step();
  }
  EXPECT_FALSE(otherDestroyed);
  other.StopAllCoroutines();
  EXPECT_TRUE(otherDestroyed);
  EXPECT_EQ(owner->scene().routines().runningCount(), 0u);
}

// Stops its own owner's routines, then begins the wait `wait` names: seconds, a walk, or a frame.
Routine StopsItselfBefore(int wait, Owner& owner, Vector3& position, Journal& journal, bool& destroyed) {
  DestroyedFlag guard{destroyed};
  co_await NextFrame{};
  owner.StopAllCoroutines();
  if (wait == 0) co_await WaitForSeconds{0.05f};
  if (wait == 1) co_await MoveTo{position, Vector3{1.0f, 0.0f, 0.0f}, 2.0f};
  if (wait == 2) co_await NextFrame{};
  journal.push_back("never");
}

Routine NoteEvery(float seconds, int times, Journal& journal) {
  for (int i = 0; i < times; ++i) {
    co_await WaitForSeconds{seconds};
    journal.push_back("note");
  }
}

TEST_F(RoutineTest, ARoutineThatStopsItselfBeforeASleepEndsThereWhileTheSleepersAroundItGoOn) {
  for (int wait = 0; wait < 3; ++wait) {
    SCOPED_TRACE(testing::Message() << "wait " << wait);
    Journal journal;
    bool destroyed = false;
    Vector3 position;
    Owner& sleepers = object().AddComponent<Owner>();
    for (int i = 1; i <= 3; ++i) sleepers.StartCoroutine(NoteEvery(0.02f * static_cast<float>(i), 20, journal));
    owner->StartCoroutine(StopsItselfBefore(wait, *owner, position, journal, destroyed));
    test.Step(2);
    EXPECT_TRUE(destroyed);
    test.Step(120);  // two seconds: past every wait, with the sleepers' queue turning over
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "never"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "note"), 60);
    EXPECT_EQ(owner->scene().routines().runningCount(), 0u);
    EXPECT_EQ(position.x, 0.0f);  // the walk never began
  }
}

TEST_F(RoutineTest, DeactivatingAnAncestorEndsRoutinesAndReactivatingDoesNotRestartThem) {
  GameObject& child = owner->scene().CreateObject("Child", &object());
  Owner& childOwner = child.AddComponent<Owner>();
  Journal journal;
  childOwner.StartCoroutine(Mark(journal, "c", 100));
  bool destroyed = false;
  owner->StartCoroutine(Forever(destroyed));

  object().SetActive(false);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(owner->scene().routines().runningCount(), 0u);
  object().SetActive(true);
  test.Step(2);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(owner->scene().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
  object().SetActive(false);
  Journal journal;
  const RoutineHandle handle = owner->StartCoroutine(Mark(journal, "x", 1));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(journal.empty());
  ASSERT_EQ(test.log.lines.size(), 1u);
  EXPECT_EQ(test.log.lines[0].level, LogLevel::Error);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutinesAtTheEndOfTheFrame) {
  bool destroyed = false;
  owner->StartCoroutine(Forever(destroyed));
  owner->scene().Destroy(object());
  EXPECT_FALSE(destroyed);
  test.Step();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(test.scene().routines().runningCount(), 0u);
}

Routine Inner(Journal& journal, bool& innerDestroyed) {
  DestroyedFlag guard{innerDestroyed};
  journal.push_back("inner begin " + std::to_string(Time::frameCount()));
  co_await NextFrame{};
  co_await NextFrame{};
  journal.push_back("inner end " + std::to_string(Time::frameCount()));
}

Routine Outer(Journal& journal, bool& innerDestroyed) {
  journal.push_back("outer begin");
  co_await Inner(journal, innerDestroyed);
  journal.push_back("outer end " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInsideAndTheOuterResumesInTheSameFrame) {
  Journal journal;
  bool innerDestroyed = false;
  const int64_t start = Time::frameCount();
  owner->StartCoroutine(Outer(journal, innerDestroyed));
  EXPECT_EQ(journal, (Journal{"outer begin", "inner begin " + std::to_string(start)}));
  test.Step(2);
  EXPECT_EQ(journal.at(2), "inner end " + std::to_string(start + 2));
  EXPECT_EQ(journal.at(3), "outer end " + std::to_string(start + 2));
  EXPECT_TRUE(innerDestroyed);
}

TEST_F(RoutineTest, StoppingTheOuterRoutineDestroysTheInnerOne) {
  Journal journal;
  bool innerDestroyed = false;
  const RoutineHandle handle = owner->StartCoroutine(Outer(journal, innerDestroyed));
  test.Step();
  owner->StopCoroutine(handle);
  EXPECT_TRUE(innerDestroyed);
  test.Step(3);
  EXPECT_EQ(journal.size(), 2u);
}

Routine WaitFor(const bool& condition, int64_t& resumedAt) {
  co_await WaitUntil{[&] { return condition; }};
  resumedAt = Time::frameCount();
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstLaterFrameWhoseCheckHolds) {
  bool condition = true;
  int64_t resumedAt = -1;
  const int64_t start = Time::frameCount();
  owner->StartCoroutine(WaitFor(condition, resumedAt));
  EXPECT_EQ(resumedAt, -1);  // a condition already true still waits for the next frame
  test.Step();
  EXPECT_EQ(resumedAt, start + 1);

  condition = false;
  resumedAt = -1;
  owner->StartCoroutine(WaitFor(condition, resumedAt));
  test.Step(5);
  EXPECT_EQ(resumedAt, -1);
  condition = true;
  test.Step();
  EXPECT_EQ(resumedAt, start + 7);
}

Routine WaitForStoppingCondition(const std::function<void()>& stop, bool& resumed, bool& destroyed) {
  DestroyedFlag guard{destroyed};
  co_await WaitUntil{[&stop] {
    stop();
    return true;
  }};
  resumed = true;
}

// A wait's condition may end its own routine (a check that deactivates the owner, say): the routine is
// over then, and the frame it waited in is gone, whatever the condition answered.
TEST_F(RoutineTest, AConditionThatEndsItsOwnRoutineDoesNotResumeIt) {
  const struct {
    const char* name;
    std::function<void()> stop;
  } cases[] = {
      {"stopping its owner's routines", [this] { owner->StopAllCoroutines(); }},
      {"deactivating the owner", [this] { object().SetActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    object().SetActive(true);
    bool resumed = false;
    bool destroyed = false;
    owner->StartCoroutine(WaitForStoppingCondition(c.stop, resumed, destroyed));
    test.Step(2);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(owner->scene().routines().runningCount(), 0u);
  }
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("broken oven");
}

Routine Catches(Journal& journal) {
  try {
    co_await Throws();
  } catch (const std::runtime_error& error) {
    journal.push_back(std::string("caught ") + error.what());
  }
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
  Journal journal;
  owner->StartCoroutine(Throws());
  owner->StartCoroutine(Mark(journal, "m", 2));
  owner->StartCoroutine(Catches(journal));
  test.Step(2);
  ASSERT_EQ(test.log.lines.size(), 1u);
  EXPECT_EQ(test.log.lines[0].level, LogLevel::Error);
  EXPECT_NE(test.log.lines[0].text.find("broken oven"), std::string::npos);
  EXPECT_EQ(journal.back(), "mend");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "caught broken oven"), journal.end());
  EXPECT_EQ(test.scene().routines().runningCount(), 0u);
}

TEST(RoutineOrderTest, RoutinesResumeAfterEveryUpdateInStartOrder) {
  Journal journal;  // outlives the test host, which writes to it as it goes
  TestHost test;
  Recorder* first = nullptr;
  test.Load([&](Scene& scene) {
    first = &scene.CreateObject("First").AddComponent<Recorder>(journal, "first");
    scene.CreateObject("Second").AddComponent<Recorder>(journal, "second");
  });
  test.Step();
  first->StartCoroutine(Mark(journal, "a", 3));
  first->StartCoroutine(Mark(journal, "b", 3));
  journal.clear();
  test.Step();
  const std::string frame = std::to_string(Time::frameCount());
  EXPECT_EQ(journal, (Journal{"first:Update", "second:Update", "a" + frame, "b" + frame}));
}

Routine NoteAfterSeconds(Journal& journal, std::string tag, float seconds) {
  co_await WaitForSeconds{seconds};
  journal.push_back(tag + std::to_string(Time::frameCount()));
}

// Routines waiting for seconds are left out of the frames' checks until shortly before their wait ends;
// when they resume they still take their places in start order, and a stopped one never resumes.
TEST_F(RoutineTest, RoutinesWaitingForSecondsResumeInStartOrderAmongTheOthers) {
  Journal journal;
  const int64_t began = Time::frameCount();
  owner->StartCoroutine(NoteAfterSeconds(journal, "a", 0.5f));
  owner->StartCoroutine(Mark(journal, "m", 40));
  owner->StartCoroutine(NoteAfterSeconds(journal, "c", 0.49f));  // wakes first, resumes after a and m
  const RoutineHandle stopped = owner->StartCoroutine(NoteAfterSeconds(journal, "s", 0.2f));
  owner->StartCoroutine(NoteAfterSeconds(journal, "never", std::nanf("")));
  test.Step(5);
  owner->StopCoroutine(stopped);
  test.Step(25);  // 0.5 s of 1/60 s frames
  const std::string frame = std::to_string(began + 30);
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(Journal(journal.end() - 3, journal.end()), (Journal{"a" + frame, "m" + frame, "c" + frame}));
  test.Step(20);
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& entry) { return entry[0] == 's'; }), 0);
  EXPECT_EQ(journal.back(), "mend");
  EXPECT_EQ(owner->scene().routines().runningCount(), 1u);  // the wait of NaN seconds, which never ends
}

// One wait of a scripted routine: the next frame, or a number of seconds, awaited directly or through
// an awaited inner routine.
struct ScriptWait {
  enum Kind { Frame, Seconds, InnerSeconds } kind;
  float seconds = 0.0f;
};

// What a scripted routine does right after a resumption: nothing, stop the routine at `target`, or
// start the script at `target` of the late scripts.
struct ScriptAction {
  size_t afterWait;
  enum Kind { Stop, StartLate } kind;
  size_t target;
};

struct Script {
  std::string tag;
  std::vector<ScriptWait> waits;
  std::vector<ScriptAction> actions;
};

Routine InnerSeconds(float seconds) { co_await WaitForSeconds{seconds}; }

// Runs every wait of `script` in turn, noting "tag:frame" at each resumption and then doing its actions.
Routine RunScript(const Script& script, Journal& journal, const std::function<void(const ScriptAction&)>& act) {
  for (size_t i = 0; i < script.waits.size(); ++i) {
    const ScriptWait& wait = script.waits[i];
    switch (wait.kind) {
      case ScriptWait::Frame: co_await NextFrame{}; break;
      case ScriptWait::Seconds: co_await WaitForSeconds{wait.seconds}; break;
      case ScriptWait::InnerSeconds: co_await InnerSeconds(wait.seconds); break;
    }
    journal.push_back(script.tag + ":" + std::to_string(Time::frameCount()));
    for (const ScriptAction& action : script.actions)
      if (action.afterWait == i) act(action);
  }
}

// The frame rule of the waits, applied to every unfinished routine in every frame in start order: the
// journal the runner must write, however it arranges its checks.
struct ScriptModel {
  struct Running {
    const Script* script;
    size_t next = 0;
    int64_t sinceFrame;
    double sinceTime;
    bool ended = false;
  };
  std::vector<Running> routines;
  Journal journal;
  const std::vector<Script>* late = nullptr;

  void Start(const Script& script) { routines.push_back({&script, 0, Time::frameCount(), Time::time()}); }
  void Frame() {
    const int64_t frame = Time::frameCount();
    const double time = Time::time();
    const size_t count = routines.size();  // routines started in this frame wait for the next
    for (size_t i = 0; i < count; ++i) {
      if (routines[i].ended) continue;
      const ScriptWait& wait = routines[i].script->waits[routines[i].next];
      const bool due = frame > routines[i].sinceFrame &&
                       (wait.kind == ScriptWait::Frame || time - routines[i].sinceTime >= double(wait.seconds) - 10e-6);
      if (!due) continue;
      journal.push_back(routines[i].script->tag + ":" + std::to_string(frame));
      for (const ScriptAction& action : routines[i].script->actions) {
        if (action.afterWait != routines[i].next) continue;
        if (action.kind == ScriptAction::Stop)
          routines[action.target].ended = true;
        else
          Start((*late)[action.target]);
      }
      routines[i].sinceFrame = frame;
      routines[i].sinceTime = time;
      if (++routines[i].next == routines[i].script->waits.size()) routines[i].ended = true;
    }
  }
  size_t unfinished() const {
    return static_cast<size_t>(std::count_if(routines.begin(), routines.end(), [](const Running& r) { return !r.ended; }));
  }
};

// Scripts run as routines beside their model: a Stop action stops the routine it names, a StartLate
// starts the `late` script it names; the runner's journal must come out as the model's.
class ModelledRoutineTest : public RoutineTest {
 protected:
  void Start(const std::vector<Script>& scripts, const std::vector<Script>* late = nullptr) {
    model.late = late;
    act = [this, late](const ScriptAction& action) {
      if (action.kind == ScriptAction::Stop)
        owner->StopCoroutine(handles.at(action.target));
      else
        handles.push_back(owner->StartCoroutine(RunScript((*late)[action.target], journal, act)));
    };
    for (const Script& script : scripts) {
      model.Start(script);
      handles.push_back(owner->StartCoroutine(RunScript(script, journal, act)));
    }
  }
  // `frames` frames of `delta` seconds, for the runner and the model alike.
  void Play(int frames, double delta) {
    test.delta = delta;
    for (int i = 0; i < frames; ++i) {
      test.Step();
      model.Frame();
    }
  }
  void ExpectAsModelled(size_t atLeast) {
    EXPECT_GT(model.journal.size(), atLeast) << "the scripts resume often enough to compare";
    EXPECT_EQ(journal, model.journal);
    EXPECT_EQ(owner->scene().routines().runningCount(), model.unfinished());
  }

  Journal journal;
  ScriptModel model;
  std::vector<RoutineHandle> handles;
  std::function<void(const ScriptAction&)> act;
};

// Whatever the runner does to spare itself the checks of routines waiting for seconds, they resume in
// the frames, and in the order, that checking every routine in every frame in start order gives: with
// waits of zero, negative, endless and undefined lengths, nested waits, frames of frozen time, routines
// stopping earlier and later ones (and themselves) in the step, and routines started in the step.
TEST_F(ModelledRoutineTest, SecondsWaitsResumeAsIfEveryRoutineWereCheckedEveryFrameInStartOrder) {
  const float inf = std::numeric_limits<float>::infinity();
  const auto seconds = [](float s) { return ScriptWait{ScriptWait::Seconds, s}; };
  const auto inner = [](float s) { return ScriptWait{ScriptWait::InnerSeconds, s}; };
  const ScriptWait frame{ScriptWait::Frame};
  const std::vector<Script> late = {
      {"late0", {seconds(0.0f), seconds(0.1f), frame, seconds(0.05f)}, {}},
      {"late1", {inner(0.02f), seconds(-1.0f), frame}, {}},
  };
  std::vector<Script> scripts = {
      {"a", {seconds(0.5f), seconds(0.0f), seconds(0.1f), seconds(-1.0f), seconds(0.3f)}, {}},
      {"b", {frame, seconds(0.05f), frame, seconds(0.2f), frame, frame, seconds(0.0f)}, {}},
      {"inf", {seconds(inf)}, {}},
      {"nan", {seconds(std::nanf(""))}, {}},
      {"nested", {inner(0.3f), inner(1.0f / 60.0f), seconds(0.0f), inner(0.0f), inner(0.4f)}, {}},
      // Stops a later routine due in the same frame, an earlier one, and then itself.
      {"stopper", {seconds(-inf), seconds(1e-6f), seconds(0.25f), seconds(0.25f), seconds(0.1f)},
       {{2, ScriptAction::Stop, 6}, {2, ScriptAction::Stop, 1}, {3, ScriptAction::Stop, 5}}},
      {"stopped", {seconds(0.02f), seconds(0.02f), seconds(0.02f), seconds(0.02f), seconds(0.02f), seconds(0.02f),
                   seconds(0.02f), seconds(0.02f), seconds(0.02f), seconds(0.02f), seconds(0.02f), seconds(0.02f)}, {}},
      {"starter", {seconds(0.1f), seconds(0.2f), frame}, {{0, ScriptAction::StartLate, 0}, {1, ScriptAction::StartLate, 1}}},
      {"ticks", std::vector<ScriptWait>(60, seconds(1.0f / 60.0f)), {}},
  };
  Start(scripts, &late);
  // Frames of the usual length, of frozen time, long ones, short ones, and some that run time backwards.
  const struct {
    int frames;
    double delta;
    float timeScale;
  } stretches[] = {{10, 1.0 / 60.0, 1.0f}, {5, 1.0 / 60.0, 0.0f}, {5, 0.1, 1.0f},        {40, 0.005, 1.0f},
                   {4, 0.05, -1.0f},       {3, 0.0, 1.0f},         {20, 0.05, 0.5f},      {60, 1.0 / 60.0, 1.0f}};
  for (const auto& stretch : stretches) {
    Time::SetTimeScale(stretch.timeScale);
    Play(stretch.frames, stretch.delta);
  }
  Time::SetTimeScale(1.0f);
  ExpectAsModelled(80);
}

// The same with many routines sleeping at once, which stop one another at random while asleep, so
// that sleepers leave the runner's queue of wake moments from anywhere in it.
TEST_F(ModelledRoutineTest, ManySleepersStoppingOneAnotherResumeAsIfEveryRoutineWereCheckedEveryFrame) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> length(0.0f, 0.4f);
  std::uniform_int_distribution<size_t> anyRoutine(0, 299);
  std::vector<Script> scripts(300);
  for (size_t i = 0; i < scripts.size(); ++i) {
    scripts[i].tag = std::to_string(i);
    for (int w = 0; w < 12; ++w)
      scripts[i].waits.push_back(w % 5 == 4 ? ScriptWait{ScriptWait::Frame} : ScriptWait{ScriptWait::Seconds, length(random)});
    if (i % 3 == 0) scripts[i].actions.push_back({static_cast<size_t>(i % 12), ScriptAction::Stop, anyRoutine(random)});
  }
  Start(scripts);
  Play(300, test.delta);
  ExpectAsModelled(1000);
}

// The same with waits far longer than the few seconds ahead that the runner keeps its sleepers close
// for, waits that end just either side of that reach, and frames long enough to leap past all of it,
// with sleepers stopped while they wait far ahead.
TEST_F(ModelledRoutineTest, LongWaitsAndLongFramesResumeAsIfEveryRoutineWereCheckedEveryFrame) {
  const auto seconds = [](float s) { return ScriptWait{ScriptWait::Seconds, s}; };
  const ScriptWait frame{ScriptWait::Frame};
  std::vector<Script> scripts = {
      {"long", {seconds(40.0f), seconds(0.5f), seconds(90.0f)}, {}},
      {"edge", {seconds(15.99f), seconds(16.0f), seconds(16.02f), seconds(16.0f - 1.0f / 64.0f)}, {}},
      {"hour", {seconds(3600.0f), frame}, {}},
      {"short", std::vector<ScriptWait>(40, seconds(0.3f)), {}},
      {"mixed", {seconds(20.0f), seconds(0.01f), frame, seconds(33.0f), seconds(2.0f)}, {}},
      {"stopper", {seconds(5.0f), seconds(30.0f)}, {{0, ScriptAction::Stop, 2}, {1, ScriptAction::Stop, 4}}},
  };
  Start(scripts);
  const struct {
    int frames;
    double delta;
  } stretches[] = {{1200, 1.0 / 60.0}, {3, 7.0}, {2, 25.0}, {600, 1.0 / 60.0}, {4, 0.9}, {1, 200.0}, {300, 0.05}};
  for (const auto& stretch : stretches) Play(stretch.frames, stretch.delta);
  ExpectAsModelled(40);
}

Routine NoteEverySeconds(Journal& journal, std::string tag, float seconds, bool& destroyed) {
  DestroyedFlag guard{destroyed};
  while (true) {
    co_await WaitForSeconds{seconds};
    journal.push_back(tag);
  }
}

// Routines of a kept object go on across loads in their start order, ahead of the ones the new scene
// starts; those of the objects left behind end. The first load comes while the kept routines have just
// begun their waits, the second while they wait between two resumptions.
TEST(RoutineLoadTest, KeptRoutinesKeepTheirOrderAcrossTwoLoadsAndTheOthersEnd) {
  Journal journal;
  bool keptDestroyed[3] = {};
  bool leftDestroyed = false;
  bool firstSceneDestroyed = false;
  bool secondSceneDestroyed = false;
  TestHost test;
  Owner* kept = nullptr;
  Owner* left = nullptr;
  test.Load([&](Scene& scene) {
    GameObject& object = scene.CreateObject("Kept");
    kept = &object.AddComponent<Owner>();
    scene.KeepAcrossLoads(object);
    left = &scene.CreateObject("Left").AddComponent<Owner>();
  });
  test.Step();
  kept->StartCoroutine(NoteEverySeconds(journal, "k1", 0.1f, keptDestroyed[0]));
  kept->StartCoroutine(NoteEverySeconds(journal, "k2", 0.05f, keptDestroyed[1]));
  left->StartCoroutine(NoteEverySeconds(journal, "left", 0.1f, leftDestroyed));
  kept->StartCoroutine(NoteEverySeconds(journal, "k3", 0.1f, keptDestroyed[2]));
  const auto sceneStarting = [&](std::string tag, bool& destroyed) {
    return [&journal, tag, &destroyed](Scene& scene) {
      scene.CreateObject("New").AddComponent<Owner>().StartCoroutine(NoteEverySeconds(journal, tag, 0.1f, destroyed));
    };
  };
  test.Load(sceneStarting("first", firstSceneDestroyed));
  EXPECT_TRUE(leftDestroyed);
  test.Step(6);  // 0.1 s of 1/60 s frames
  EXPECT_EQ(journal, (Journal{"k2", "k1", "k2", "k3", "first"}));

  journal.clear();
  test.Load(sceneStarting("second", secondSceneDestroyed));
  EXPECT_TRUE(firstSceneDestroyed);
  test.Step(6);
  EXPECT_EQ(journal, (Journal{"k2", "k1", "k2", "k3", "second"}));
  EXPECT_EQ(test.scene().routines().runningCount(), 4u);
  EXPECT_FALSE(keptDestroyed[0] || keptDestroyed[1] || keptDestroyed[2] || secondSceneDestroyed);
}

TEST_F(RoutineTest, PausedFramesNeitherAdvanceWaitsNorGameTime) {
  test.delta = 0.25f;
  int64_t resumedAt = -1;
  owner->StartCoroutine(WaitSeconds(1.0f, resumedAt));
  test.Step(2);
  const double time = Time::time();
  test.Pause();
  test.Step(10);
  EXPECT_EQ(Time::time(), time);
  EXPECT_EQ(resumedAt, -1);
  test.Resume();
  test.Step();
  EXPECT_EQ(resumedAt, -1);
  test.Step();
  EXPECT_EQ(resumedAt, Time::frameCount());
}

// Where a walker stands after each frame and when the walk ended, walked either way.
struct Walk {
  std::vector<Vector3> positions;  // after each frame, the start frame first
  int64_t endedAt = -1;
};

Routine WalkByFrames(Vector3& position, Vector3 target, float speed, int64_t& endedAt) {
  while (!(position == target)) {
    position = MoveTowards(position, target, Time::deltaTime() * speed);
    co_await NextFrame{};
  }
  endedAt = Time::frameCount();
}

Routine WalkByMove(Vector3& position, Vector3 target, float speed, int64_t& endedAt) {
  co_await MoveTo{position, target, speed};
  endedAt = Time::frameCount();
}

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Walks both ways at once for 200 frames of the test's delta (the host places the walkers each frame).
void WalkBothWays(TestHost& test, Component& owner, Vector3 from, Vector3 target, float speed, Walk (&walks)[2]) {
  Vector3 positions[2] = {from, from};
  owner.StartCoroutine(WalkByFrames(positions[0], target, speed, walks[0].endedAt));
  owner.StartCoroutine(WalkByMove(positions[1], target, speed, walks[1].endedAt));
  test.scene().routines().PlaceWalkers();
  for (int frame = 0; frame < 200; ++frame) {
    for (int i = 0; i < 2; ++i) walks[i].positions.push_back(positions[i]);
    test.Step();
  }
  for (int i = 0; i < 2; ++i) walks[i].positions.push_back(positions[i]);
  owner.StopAllCoroutines();
}

TEST_F(RoutineTest, MoveToEndsInTheFrameAndOnTheBitsOfAFrameByFrameWalkAndIsSeenOnItsWay) {
  struct Case {
    const char* name;
    Vector3 from;
    Vector3 target;
    float speed;
    enum { Later, AtOnce, Never } ends;
  };
  const Case cases[] = {
      {"a walk of many steps", {0.0f, 0.0f, 0.0f}, {3.7f, 0.0f, 0.0f}, 1.5f, Case::Later},
      {"to the left, across zero", {2.1f, -0.7f, 0.0f}, {-1.3f, -0.7f, 0.0f}, 2.6f, Case::Later},
      {"diagonal, with a last short step", {1.0f, -2.0f, 0.0f}, {-0.35f, 0.4f, 0.0f}, 2.25f, Case::Later},
      {"there within the tolerance", {1.0f, 1.0f, 0.0f}, {1.0f, 1.000001f, 0.0f}, 1.0f, Case::AtOnce},
      {"a step longer than the way", {0.0f, 0.0f, 0.0f}, {0.01f, 0.0f, 0.0f}, 5.0f, Case::Later},
      {"standing still: no speed", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f, Case::Never},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t start = Time::frameCount();
    Walk walks[2];
    WalkBothWays(test, *owner, c.from, c.target, c.speed, walks);
    EXPECT_EQ(walks[1].endedAt, walks[0].endedAt);
    EXPECT_TRUE(SameBits(walks[1].positions.back(), walks[0].positions.back()));
    // On the way it is seen on the straight line at its speed: within a rounding of the steps.
    for (size_t i = 0; i < walks[0].positions.size(); ++i)
      ASSERT_LT(Distance(walks[1].positions[i], walks[0].positions[i]), 1e-5f) << "after frame " << i;
    switch (c.ends) {
      case Case::Later:
        EXPECT_GT(walks[1].endedAt, start) << "the walk ends in a later frame";
        EXPECT_TRUE(walks[1].positions.back() == c.target);
        break;
      case Case::AtOnce: EXPECT_EQ(walks[1].endedAt, start) << "nothing waits"; break;
      case Case::Never: EXPECT_EQ(walks[1].endedAt, -1) << "a walk that cannot move never ends"; break;
    }
  }
}

TEST_F(RoutineTest, MoveToWithLongerFramesArrivesOnceTheTimeOfItsWayHasPassed) {
  // Planned at 60 frames a second, walked at 30: 2 units at 1 unit a second take two seconds either way.
  test.Step();
  Vector3 position{0.0f, 0.0f, 0.0f};
  int64_t endedAt = -1;
  owner->StartCoroutine(WalkByMove(position, {2.0f, 0.0f, 0.0f}, 1.0f, endedAt));
  const int64_t start = Time::frameCount();
  test.delta = 1.0 / 30.0;
  test.Step(58);
  EXPECT_EQ(endedAt, -1);
  EXPECT_NEAR(position.x, 58.0f / 30.0f + 1.0f / 60.0f, 1e-4f) << "seen on its way at its speed";
  test.Step(2);
  EXPECT_GT(endedAt, start + 58);
  EXPECT_TRUE(position == (Vector3{2.0f, 0.0f, 0.0f})) << "there, within the tolerance";
}

TEST_F(RoutineTest, AStoppedMoveLeavesItsWalkerWhereItStands) {
  Vector3 position{0.0f, 0.0f, 0.0f};
  int64_t endedAt = -1;
  owner->StartCoroutine(WalkByMove(position, {3.0f, 0.0f, 0.0f}, 1.5f, endedAt));
  test.placeWalkers = false;
  test.Step(59);  // with the start frame, 60 frames: one second, 1.5 units
  owner->StopAllCoroutines();
  EXPECT_NEAR(position.x, 1.5f, 1e-4f);
  test.Step(120);
  EXPECT_EQ(endedAt, -1);
  EXPECT_NEAR(position.x, 1.5f, 1e-4f) << "it stays there";
}

}  // namespace
