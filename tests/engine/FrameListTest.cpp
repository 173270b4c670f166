// Tests of what the frame loop's Start and Update steps see when the tree changes during or between frames.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestHost.h"
#include "tests/support/CaseNames.h"

namespace {

// The three-recorder scene, with helpers to change it in the middle of a frame.
struct FrameListFixture : ThreeRecorderScene {
  // The next frame's parent Update runs `change` (once) after its own line.
  void DuringNextParentUpdate(std::function<void()> change) {
    // std::exchange sets done before the change runs and returns its old value, so the change
    // happens in one Update only. The hook stays on the parent for later frames and then does
    // nothing, which is why the lambda has to be mutable.
    parent->onUpdate = [this, change = std::move(change), done = false]() mutable {
      if (!std::exchange(done, true)) change();
    };
  }
  // Clearing first drops whatever was logged since the last frame, such as the Awake lines from
  // building the scene or an OnDisable caused between frames. The returned copy therefore holds
  // the lines of one step only.
  Journal Frame() {
    journal.clear();
    test.Step();
    return journal;
  }
  GameObject& Object(const Recorder* recorder) { return recorder->gameObject(); }
};

// One row of the table below: thisFrame is the full journal of the frame in which the change runs,
// and nextFrame that of the frame after it.
struct MidFrameCase {
  const char* name;
  std::function<void(FrameListFixture&)> before;  // between the first frame and the changing one; may be empty
  std::function<void(FrameListFixture&)> change;  // inside the parent's Update
  Journal thisFrame;
  Journal nextFrame;
};


struct MidFrameTest : FrameListFixture, ::testing::WithParamInterface<MidFrameCase> {};

TEST_P(MidFrameTest, TheStepKeepsWhatItFoundAndTheNextFrameSeesTheChange) {
  const MidFrameCase& c = GetParam();
  // This frame uses up the three recorders' Start calls, so the expected journals list a Start
  // only for what the change adds.
  test.Step();
  if (c.before) c.before(*this);
  DuringNextParentUpdate([this, &c] { c.change(*this); });
  EXPECT_EQ(Frame(), c.thisFrame);
  EXPECT_EQ(Frame(), c.nextFrame);
}

// This is the tree's order: the parent, then the child below it, then the parent's sibling. A case
// that expects it for thisFrame says that the change had no effect on the running step.
const Journal kAllUpdate{"parent:Update", "child:Update", "sibling:Update"};

using CaseNames::PrintTo;

// The change runs inside the parent's Update, so the lines it causes directly follow
// "parent:Update". New components get Awake and OnEnable at once, but their Start waits for the
// next frame, where it comes before the Updates. A destroyed object still gets its Update in the
// running step, and its OnDisable and OnDestroy come at the end. The last argument names each test
// after its row, so row names must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    FrameLists, MidFrameTest,
    ::testing::Values(
        MidFrameCase{"ComponentAdded", nullptr,
                     [](FrameListFixture& f) { f.Object(f.parent).AddComponent<Recorder>(f.journal, "extra"); },
                     {"parent:Update", "extra:Awake", "extra:OnEnable", "child:Update", "sibling:Update"},
                     {"extra:Start", "parent:Update", "extra:Update", "child:Update", "sibling:Update"}},
        MidFrameCase{"ObjectCreatedUnderAnEarlierOne", nullptr,
                     [](FrameListFixture& f) {
                       // Late hangs below the child, so in the next frame its Update falls between
                       // the child's and the sibling's, although it was created last.
                       f.test.scene().CreateObject("Late", &f.Object(f.child)).AddComponent<Recorder>(f.journal, "late");
                     },
                     {"parent:Update", "late:Awake", "late:OnEnable", "child:Update", "sibling:Update"},
                     {"late:Start", "parent:Update", "child:Update", "late:Update", "sibling:Update"}},
        MidFrameCase{"ObjectReparented", nullptr,
                     [](FrameListFixture& f) { f.Object(f.parent).SetParent(&f.Object(f.sibling)); }, kAllUpdate,
                     {"sibling:Update", "parent:Update", "child:Update"}},
        MidFrameCase{"SiblingMovedFirst", nullptr, [](FrameListFixture& f) { f.Object(f.sibling).SetAsFirstSibling(); },
                     kAllUpdate, {"sibling:Update", "parent:Update", "child:Update"}},
        MidFrameCase{"ObjectHiddenAndShownAgain", nullptr,
                     [](FrameListFixture& f) {
                       // The sibling was active when the step began and is enabled again when its
                       // turn comes, so it keeps its Update in this frame. Being shown again does
                       // not bring a second Start.
                       f.Object(f.sibling).SetActive(false);
                       f.Object(f.sibling).SetActive(true);
                     },
                     {"parent:Update", "sibling:OnDisable", "sibling:OnEnable", "child:Update", "sibling:Update"},
                     kAllUpdate},
        MidFrameCase{"LaterSiblingDisabled", nullptr, [](FrameListFixture& f) { f.sibling->SetEnabled(false); },
                     {"parent:Update", "sibling:OnDisable", "child:Update"}, {"parent:Update", "child:Update"}},
        MidFrameCase{"LaterObjectHidden", nullptr, [](FrameListFixture& f) { f.Object(f.child).SetActive(false); },
                     {"parent:Update", "child:OnDisable", "sibling:Update"}, {"parent:Update", "sibling:Update"}},
        MidFrameCase{"ItselfDisabled", nullptr, [](FrameListFixture& f) { f.parent->SetEnabled(false); },
                     {"parent:Update", "parent:OnDisable", "child:Update", "sibling:Update"},
                     {"child:Update", "sibling:Update"}},
        // Enabling is checked at each call: a started component enabled by an earlier Update gets its own.
        MidFrameCase{"DisabledLaterSiblingEnabled", [](FrameListFixture& f) { f.sibling->SetEnabled(false); },
                     [](FrameListFixture& f) { f.sibling->SetEnabled(true); },
                     {"parent:Update", "sibling:OnEnable", "child:Update", "sibling:Update"}, kAllUpdate},
        // Activity is read when the step begins: an object shown during it waits for the next frame.
        MidFrameCase{"HiddenLaterObjectShown", [](FrameListFixture& f) { f.Object(f.sibling).SetActive(false); },
                     [](FrameListFixture& f) { f.Object(f.sibling).SetActive(true); },
                     {"parent:Update", "sibling:OnEnable", "child:Update"}, kAllUpdate},
        MidFrameCase{"LaterObjectDestroyed", nullptr,
                     [](FrameListFixture& f) { f.test.scene().Destroy(f.Object(f.sibling)); },
                     {"parent:Update", "child:Update", "sibling:Update", "sibling:OnDisable", "sibling:OnDestroy"},
                     {"parent:Update", "child:Update"}}),
    [](const ::testing::TestParamInfo<MidFrameCase>& info) { return std::string(info.param.name); });

using FrameListTest = FrameListFixture;

TEST_F(FrameListTest, AComponentFirstEnabledDuringAFrameStartsInTheNextOne) {
  // Disabled before the first frame, the sibling misses the Start calls as well as the Updates.
  sibling->SetEnabled(false);
  EXPECT_EQ(Frame(), (Journal{"parent:Start", "child:Start", "parent:Update", "child:Update"}));
  DuringNextParentUpdate([this] { sibling->SetEnabled(true); });
  // Unlike the started sibling in the DisabledLaterSiblingEnabled case, this one has not had its
  // Start yet, so enabling it before its turn brings no Update in this frame.
  EXPECT_EQ(Frame(), (Journal{"parent:Update", "sibling:OnEnable", "child:Update"}));
  EXPECT_EQ(Frame(), (Journal{"sibling:Start", "parent:Update", "child:Update", "sibling:Update"}));
}

TEST_F(FrameListTest, AnObjectShownOrMadeByAStartStartsInTheNextFrame) {
  Object(sibling).SetActive(false);
  // The hook runs in the middle of the Start calls, before the child's. Both the sibling and Late
  // become active there, yet they get neither Start nor Update until the next frame.
  parent->onStart = [this] {
    Object(sibling).SetActive(true);
    test.scene().CreateObject("Late").AddComponent<Recorder>(journal, "late");
  };
  EXPECT_EQ(Frame(), (Journal{"parent:Start", "sibling:OnEnable", "late:Awake", "late:OnEnable", "child:Start",
                              "parent:Update", "child:Update"}));
  EXPECT_EQ(Frame(), (Journal{"sibling:Start", "late:Start", "parent:Update", "child:Update", "sibling:Update",
                              "late:Update"}));
}

TEST_F(FrameListTest, ChangesBetweenFramesShowInTheNextOne) {
  test.Step();
  // Without a parent the child becomes the last root, behind the sibling; moving the sibling to
  // the front then gives sibling, parent, child.
  Object(child).SetParent(nullptr);
  Object(sibling).SetAsFirstSibling();
  EXPECT_EQ(Frame(), (Journal{"sibling:Update", "parent:Update", "child:Update"}));
  Object(parent).SetActive(false);
  EXPECT_EQ(Frame(), (Journal{"sibling:Update", "child:Update"})) << "Child is a root now, so stays active";
}

// Counts Update calls; its subclass below inherits the override.
class Counter : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
// It declares no Update of its own, so it is counted only if the frame loop also notices an
// override inherited from a base class.
class InheritsCounter : public Counter {};

// Counts Start calls and does not override Update.
class Starter : public Component {
 public:
  int starts = 0;

 protected:
  void Start() override { ++starts; }
};

TEST(FrameListUpdateTest, UpdateGoesToEveryClassThatOverridesItSomewhereOnTheWay) {
  TestHost test;
  InheritsCounter* inherited = nullptr;
  Starter* starter = nullptr;
  Counter* fill = nullptr;
  GameObject* bar = nullptr;
  test.Load([&](Scene& scene) {
    // Bar carries only a Starter, which has no Update, while the Counter sits on the object below
    // it. Skipping Bar together with everything under it would lose Fill's calls.
    bar = &scene.CreateObject("Bar");
    starter = &bar->AddComponent<Starter>();
    fill = &scene.CreateObject("Fill", bar).AddComponent<Counter>();
    inherited = &scene.CreateObject("Other").AddComponent<InheritsCounter>();
  });
  test.Step(3);
  EXPECT_EQ(inherited->updates, 3);
  EXPECT_EQ(starter->starts, 1);
  // Hiding and showing an object whose own components need no call still reaches those below it.
  bar->SetActive(false);
  test.Step(2);
  // Two frames pass while Bar is hidden, so Fill stays at the 3 of before; the two after showing
  // it again make 5. Other is never hidden and reaches 3 + 2 + 2 = 7.
  EXPECT_EQ(fill->updates, 3);
  bar->SetActive(true);
  test.Step(2);
  EXPECT_EQ(fill->updates, 5);
  EXPECT_EQ(inherited->updates, 7);
  // A component added later to that object starts, and one that overrides Update gets it.
  Starter& late = bar->AddComponent<Starter>();
  Counter& lateCounter = bar->AddComponent<Counter>();
  test.Step();
  // One frame is enough for both: the Start calls come before the Updates, so a component added
  // between frames gets both in the next one. The older Starter must not be started again.
  EXPECT_EQ(late.starts, 1);
  EXPECT_EQ(lateCounter.updates, 1);
  EXPECT_EQ(starter->starts, 1);
}

TEST(FrameListUpdateTest, AnObjectKeptAcrossALoadGoesOnGettingUpdates) {
  TestHost test;
  Counter* kept = nullptr;
  test.Load([&](Scene& scene) {
    GameObject& root = scene.CreateObject("Ads");
    kept = &root.AddComponent<Counter>();
    // The mark has to be set before the second Load replaces the scene, since kept is read again
    // after it.
    scene.KeepAcrossLoads(root);
  });
  test.Step(2);
  test.Load([](Scene& scene) { scene.CreateObject("Hub"); });
  test.Step(3);
  // Two frames before the load and three after it make 5, so the object neither misses a frame nor
  // is updated twice in one.
  EXPECT_EQ(kept->updates, 5);
}

// A moved object whose own components need no call carries the Updates below it along; one with
// none listed anywhere below it leaves the order as it was.
TEST_F(FrameListTest, AMovedObjectCarriesTheUpdatesBelowItWhateverItsOwnComponents) {
  GameObject& holder = test.scene().CreateObject("Holder");
  const Starter& starter = holder.AddComponent<Starter>();
  GameObject& empty = test.scene().CreateObject("Empty");
  empty.AddComponent<Starter>();
  // Holder was created after the sibling, so moving the child below it puts the child's lines
  // last.
  Object(child).SetParent(&holder);
  EXPECT_EQ(Frame(), (Journal{"parent:Start", "sibling:Start", "child:Start", "parent:Update", "sibling:Update",
                              "child:Update"}));
  // A Starter writes nothing to the journal, so its Start shows only in this count.
  ASSERT_EQ(starter.starts, 1);
  holder.SetAsFirstSibling();
  EXPECT_EQ(Frame(), (Journal{"child:Update", "parent:Update", "sibling:Update"}));
  // Empty has no Update on it or below it, so neither of its two moves may disturb the order that
  // Holder's move has just set.
  empty.SetAsFirstSibling();
  empty.SetParent(&Object(sibling));
  EXPECT_EQ(Frame(), (Journal{"child:Update", "parent:Update", "sibling:Update"}));
  // Holder goes from the front to below the sibling, which takes the child's Update from first
  // place to last.
  holder.SetParent(&Object(sibling));
  EXPECT_EQ(Frame(), (Journal{"parent:Update", "sibling:Update", "child:Update"}));
}

}  // namespace
