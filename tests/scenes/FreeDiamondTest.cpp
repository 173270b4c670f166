// The free-diamond offer played in the game scene: taps on its panel, the fake device clock, and a
// loopback server standing in for the time endpoint (or misbehaving, or absent).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/DateTimeText.h"
#include "engine/GameObject.h"
#include "engine/TimeZone.h"
#include "game/data/DataManager.h"
#include "game/growth/GetFreeCoin.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/AdsController.h"
#include "game/shell/SoundManager.h"
#include "scenes/GameScene.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestHost.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace std::chrono_literals;
using SavedGame::Shipped;

// How the stand-in time endpoint answers.
enum class Endpoint { Time, Late, Body, Status500, Slow, Huge, Absent };

constexpr ScenePath openButton = Paths::freeDiamondButton;
// Joined paths are built as strings when the program starts, so these can't be constexpr like the
// bare path above.
const std::string badge = Paths::freeDiamondButton / "Badge";
const std::string freeButton = Paths::freeClaim;
const std::string videoButton = Paths::freeDiamond / "WatchAds";
const std::string videoLabel = Paths::freeDiamond / "WatchAds/WatchAdsLabel";
const std::string countdown = Paths::freeDiamond / "WatchAds/Remaining";
const std::string closeButton = Paths::freeDiamond / PanelParts::frameClose;
const std::string notice = Paths::notice / "Text";

class FreeDiamondTest : public testing::Test {
 protected:
  // The handler answers from the fixture's fields at the moment a request comes in, so a test can
  // change the endpoint or the time between two openings of the panel and the next request sees
  // it.
  FreeDiamondTest()
      : server([this](const std::string& target) {
          LoopbackServer::Answer answer;
          // A request for another path gets 404, so a changed request address shows up as a
          // missing network time. Status500 replaces this status further down.
          answer.status = target == "/index.php?index=get_time" ? 200 : 404;
          answer.body = std::to_string(networkSeconds.load());
          // Time and Absent leave the plain seconds in place. Absent doesn't rely on the handler
          // at all, since Answer points the game at a port where nothing listens.
          switch (endpoint.load()) {
            case Endpoint::Time: break;
            case Endpoint::Late: answer.delay = 150ms; break;
            // The shared text is copied first, so the replacement touches this answer alone. With
            // networkSeconds at 1773482400, "TIME.75\n" goes out as "1773482400.75\n"; a body
            // without TIME is sent as it stands.
            case Endpoint::Body: {
              answer.body = *body;
              if (const size_t at = answer.body.find("TIME"); at != std::string::npos)
                answer.body.replace(at, 4, std::to_string(networkSeconds.load()));
              break;
            }
            case Endpoint::Status500: answer.status = 500; break;
            // Far past the 400 ms limits that Start sets, so the client gives up first. The 150 ms
            // of Late stays inside them and is a valid answer that merely takes a while.
            case Endpoint::Slow: answer.delay = 5000ms; break;
            // The text is nothing but digits, so it can't be turned down for a stray character as
            // the garbage bodies can.
            case Endpoint::Huge: answer.body = std::string(100000, '1'); break;
            case Endpoint::Absent: break;
          }
          return answer;
        }) {
    // The order matters: the server address and cooldown go into the configuration before the
    // starting database is made from it.
    configuration = Shipped();
    configuration.freeCash.timeServer = server.address();
    configuration.freeCash.cooldownPerAds = 120;  // "2m"
    saved = Database(configuration);
    saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  }

  // Writes the starting state to the store before the scene loads. Tests that change `saved`
  // therefore do so before calling Start; later changes to it don't reach the running game, whose
  // state is read through Data.
  void Start() {
    ASSERT_TRUE(test.store().SetString(configuration.general.dataName, DatabaseJson::Write(saved)));
    test.Load([this](Scene& scene) {
      BuildGameScene(scene, configuration, test.store());
      AddShellObjects(scene);
    }, gameSceneName);
    test.StepSeconds(1.5);  // the first video has loaded
    // Set after the load because Offer looks the component up in the live scene. The short limits
    // let the slow and absent endpoints fail within the wait in Open.
    Offer().http.totalTimeout = 400ms;
    Offer().http.connectTimeout = 400ms;
  }

  // The network time the endpoint gives, as the local time the player's zone shows.
  void NetworkAt(LocalTime local) {
    // The endpoint speaks whole UTC seconds while the tests think in local dates, so the value
    // passes through the zone conversion here. It takes effect at the next request, not at once.
    networkSeconds = std::chrono::duration_cast<std::chrono::seconds>(TimeZone::ToUtc(local).time_since_epoch()).count();
  }
  // Most answers only switch the handler and can change while the game runs. Absent works through
  // the configuration the scene is built from, so the tests choose it before Start.
  void Answer(Endpoint how) {
    endpoint = how;
    if (how == Endpoint::Absent) configuration.freeCash.timeServer = "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/";
  }

  // Taps the panel open and steps (letting real time pass for the server) until its time request
  // has been answered and judged.
  void Open() {
    ASSERT_TRUE(test.Tap(openButton));
    // The sleep gives the server real time and the step gives the game a frame to take the answer.
    // The 5000 turns of at least 1 ms outlast the 400 ms limits, so even a timed-out request is
    // over by the end.
    for (int i = 0; i < 5000 && test.host.http().inFlight() > 0; ++i) {
      std::this_thread::sleep_for(1ms);
      test.Step();
    }
    // A fatal assertion in a helper leaves only the helper; the calling test carries on, so a
    // failure here may be followed by others in the test body.
    ASSERT_EQ(test.host.http().inFlight(), 0u);
    test.Step();
  }
  void Close() { ASSERT_TRUE(test.Tap(closeButton)); }
  void Reopen() {
    Close();
    Open();
  }
  // Leaves the notice closed. A test that wants to read the notice taps the button itself.
  void Claim() {
    ASSERT_TRUE(test.Tap(freeButton));
    test.StepSeconds(3.0);  // the notice closes
  }
  // Taps the video button and watches the sponsor card to the end, then lets the next video load.
  void WatchVideo() {
    // One call runs 5.2 + 1.3 + 1.6 = 8.1 seconds of game time, which counts against a running
    // cooldown. The reward falls within the first 5.2 seconds.
    ASSERT_TRUE(test.Tap(videoButton));
    ASSERT_NE(test.scene().Find("SponsorCard"), nullptr);
    test.StepSeconds(5.2);
    test.StepSeconds(1.3);
    test.StepSeconds(1.6);  // the notice closes
  }

  // Gives the newest voice's clip. The placeholder for an empty list makes a failed comparison
  // readable and avoids calling back() on nothing.
  std::string LastSound() {
    const auto& voices = SoundManager::Instance().soundSource->voices();
    return voices.empty() ? "<none>" : voices.back().clip->name;
  }
  // An object under a hidden parent counts as hidden. So does a path that finds nothing, which
  // means a mistyped path would satisfy a check that something is hidden.
  bool Shown(std::string_view path) {
    GameObject* object = test.scene().Find(path);
    return object && object->activeInHierarchy();
  }
  // The component sits on the object above the panel, not on the panel itself. The lookup isn't
  // checked for null, so the scene must be loaded first.
  GetFreeCoin& Offer() { return *test.scene().Find(Paths::freeDiamond.up())->GetComponent<GetFreeCoin>(); }
  FreeCoinData& Data() { return DataManager::Instance().database->freeCashData; }
  int32_t Diamonds() { return DataManager::Instance().database->diamond; }
  // Searches the whole log from the start of the test, so one failed request keeps this true for
  // later openings as well.
  bool LoggedNoNetworkTime() {
    return std::any_of(test.log.lines.begin(), test.log.lines.end(), [](const CapturingLogSink::Line& line) {
      return line.level == LogLevel::Error && line.text.find("Free diamonds: no network time") != std::string::npos;
    });
  }

  TestHost test;
  std::atomic<int64_t> networkSeconds{0};
  std::atomic<Endpoint> endpoint{Endpoint::Time};
  // Unlike the two atomics, this pointer isn't made for changes while the server may read it. The
  // test that sets it does so before Start.
  std::shared_ptr<const std::string> body = std::make_shared<const std::string>();
  // Declared after the three fields its handler reads, so they exist before it starts and outlive
  // it when the fixture is destroyed. Keep that order when adding a field the handler uses.
  LoopbackServer server;
  Configuration configuration;
  Database saved;
};

TEST_F(FreeDiamondTest, ANewGameOffersTheFreeClaimWithItsBadgeAndHidesTheVideoUntilItIsTaken) {
  Start();
  NetworkAt(TestHost::DefaultStart());
  // Checked before the panel is opened, so the badge can't depend on the answer to the opening's
  // request.
  EXPECT_TRUE(Shown(badge));
  Open();
  EXPECT_EQ(server.lastTarget(), "/index.php?index=get_time");
  EXPECT_TRUE(Shown(freeButton));
  EXPECT_FALSE(Shown(videoButton));
  const int32_t before = Diamonds();

  Claim();
  EXPECT_EQ(Diamonds(), before + 5);
  EXPECT_FALSE(Data().free);
  EXPECT_FALSE(Shown(freeButton));
  EXPECT_TRUE(Shown(videoButton));
  EXPECT_TRUE(Shown(videoLabel));
  EXPECT_FALSE(Shown(countdown));
  EXPECT_FALSE(Shown(badge));
  EXPECT_FALSE(test.Tap(freeButton)) << "the claim is gone once taken";
  EXPECT_EQ(Diamonds(), before + 5);
}

TEST_F(FreeDiamondTest, TheClaimNoticeNamesTheDiamonds) {
  Start();
  NetworkAt(TestHost::DefaultStart());
  Open();
  // Tapped directly instead of through Claim, whose three seconds would close the notice before
  // its text is read.
  ASSERT_TRUE(test.Tap(freeButton));
  EXPECT_EQ(test.Label(notice), "Received <color=#00FFDFFF>5</color> diamond");
  EXPECT_EQ(LastSound(), "Rewarded");
}

// The free claim taken on 14 March at 10:00 on the network clock; the panel opened again when the
// network clock says `next`.
struct DayCase {
  const char* name;
  LocalTime next;
  bool freeAgain;
};

class FreeDiamondDayTest : public FreeDiamondTest, public testing::WithParamInterface<DayCase> {};

TEST_P(FreeDiamondDayTest, TheClaimComesBackOnALaterCalendarDate) {
  Start();
  NetworkAt(MakeLocalTime(2026, 3, 14, 10, 0, 0));
  Open();
  Claim();
  ASSERT_FALSE(Shown(freeButton));
  // The new time is only seen when Reopen sends another request.
  NetworkAt(GetParam().next);
  Reopen();
  EXPECT_EQ(Shown(freeButton), GetParam().freeAgain);
  EXPECT_EQ(Shown(badge), GetParam().freeAgain);
  EXPECT_EQ(Data().free, GetParam().freeAgain);
}

using CaseNames::PrintTo;

// The rule compares dates, not elapsed hours: 00:00:01 on the 15th is about 14 hours after the
// claim and counts, while 23:59:59 on the 14th is nearly as long and doesn't. The month and year
// cases repeat the day number, so comparing the day alone would fail them. An earlier date brings
// nothing back.
INSTANTIATE_TEST_SUITE_P(
    Days, FreeDiamondDayTest,
    testing::Values(DayCase{"LaterTheSameDay", MakeLocalTime(2026, 3, 14, 23, 59, 59), false},
                    DayCase{"NextMorning", MakeLocalTime(2026, 3, 15, 0, 0, 1), true},
                    DayCase{"NextDay", MakeLocalTime(2026, 3, 15, 10, 0, 0), true},
                    DayCase{"NextMonthSameDay", MakeLocalTime(2026, 4, 14, 10, 0, 0), true},
                    DayCase{"SameDateAYearLater", MakeLocalTime(2027, 3, 14, 10, 0, 0), true},
                    DayCase{"TheDayBefore", MakeLocalTime(2026, 3, 13, 10, 0, 0), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The device clock is a day off; the network clock is right. No opening after the claim on the same
// network day brings it back, whether the claim was stamped before any network time was seen or after.
struct ClockCase {
  const char* name;
  std::chrono::hours deviceOff;
  // When false, the first opening gets a 500, so the claim is made with no network time to stamp
  // it from.
  bool networkBeforeClaim;
};

class FreeDiamondClockTest : public FreeDiamondTest, public testing::WithParamInterface<ClockCase> {};

// The hardest case is a device running behind: a claim stamped with the device's date would belong
// to the day before, and the first real network time, on 14 March, would look like a new day. The
// second opening must still refuse it.
TEST_P(FreeDiamondClockTest, AMovedDeviceClockMintsNoSecondClaim) {
  const ClockCase& c = GetParam();
  Start();
  test.AdvanceClock(c.deviceOff);
  NetworkAt(MakeLocalTime(2026, 3, 14, 10, 0, 0));
  if (!c.networkBeforeClaim) Answer(Endpoint::Status500);
  Open();
  EXPECT_EQ(LoggedNoNetworkTime(), !c.networkBeforeClaim);
  const int32_t before = Diamonds();
  Claim();
  Answer(Endpoint::Time);
  // Five minutes after the first network time and on the same date, so nothing is due.
  NetworkAt(MakeLocalTime(2026, 3, 14, 10, 5, 0));
  Reopen();
  EXPECT_FALSE(Shown(freeButton));
  EXPECT_FALSE(Data().free);
  EXPECT_EQ(Diamonds(), before + 5);
  // The next network day still brings it.
  NetworkAt(MakeLocalTime(2026, 3, 15, 8, 0, 0));
  Reopen();
  EXPECT_TRUE(Shown(freeButton));
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, FreeDiamondClockTest,
    testing::Values(ClockCase{"AheadWithNetwork", 24h, true}, ClockCase{"BehindWithNetwork", -24h, true},
                    ClockCase{"AheadBeforeNetwork", 24h, false}, ClockCase{"BehindBeforeNetwork", -24h, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeDiamondTest, TheThirdVideoStartsTheCooldownAndLaterRewardsGrantNothing) {
  Start();
  NetworkAt(MakeLocalTime(2026, 3, 14, 10, 0, 0));
  Open();
  Claim();
  const int32_t afterClaim = Diamonds();

  WatchVideo();
  EXPECT_EQ(Diamonds(), afterClaim + 5);
  EXPECT_EQ(Data().watchAds, 1);
  // The provider reporting that one video twice pays once.
  AdsController::Instance->RewardedVideoComplete();
  EXPECT_EQ(Diamonds(), afterClaim + 5);
  EXPECT_EQ(Data().watchAds, 1);

  WatchVideo();
  EXPECT_TRUE(Shown(videoLabel));
  const std::string stampBefore = Data().lastTimeWatchAd;
  // The third video is played by hand because WatchVideo would run about three more seconds and
  // the countdown would no longer read "2m".
  ASSERT_TRUE(test.Tap(videoButton));
  test.StepSeconds(5.2);
  EXPECT_EQ(Diamonds(), afterClaim + 15);
  EXPECT_EQ(Data().watchAds, 3);
  EXPECT_NE(Data().lastTimeWatchAd, stampBefore);
  // Stamped on the network clock: 10:00 plus the frame time since the answer came, not the device's 9:30.
  const auto stamp = DateTimeText::ParseGeneral(Data().lastTimeWatchAd);
  ASSERT_TRUE(stamp);
  // The claim takes 3.0 seconds, two videos 16.2 and this one up to 5.2, so the stamp lies about
  // 24 seconds past 10:00 and well inside the minute allowed.
  EXPECT_GE(*stamp, MakeLocalTime(2026, 3, 14, 10, 0, 0));
  EXPECT_LT(*stamp, MakeLocalTime(2026, 3, 14, 10, 1, 0));
  EXPECT_FALSE(Shown(videoLabel));
  EXPECT_TRUE(Shown(countdown));
  EXPECT_EQ(test.Label(countdown), "2m");
  test.StepSeconds(1.0);
  EXPECT_EQ(test.Label(countdown), "1m59s");

  // A fourth reward, from the action still registered, grants nothing.
  AdsController::Instance->GiveRewards();
  test.StepSeconds(2.5);
  // The button still takes a tap during the cooldown, so the limit has to hold when the reward is
  // granted: the total stays at three videos of 5 diamonds.
  ASSERT_TRUE(test.Tap(videoButton));
  test.StepSeconds(5.2);
  EXPECT_EQ(Diamonds(), afterClaim + 15);
  EXPECT_EQ(Data().watchAds, 3);
}

TEST_F(FreeDiamondTest, TheNetworkClockRestoresTheAllowanceWhileTheDeviceCountdownStillRuns) {
  Start();
  NetworkAt(MakeLocalTime(2026, 3, 14, 10, 0, 0));
  Open();
  Claim();
  for (int i = 0; i < 3; ++i) WatchVideo();
  ASSERT_TRUE(Shown(countdown));
  const std::string running = test.Label(countdown);
  EXPECT_NE(running, "");

  // The third reward came at about 10:00:24, so its two minutes end near 10:02:24 and 10:03 is
  // past them. Only some 27 seconds of game time have gone by, so the countdown on screen still
  // has well over a minute left.
  NetworkAt(MakeLocalTime(2026, 3, 14, 10, 3, 0));
  Reopen();
  EXPECT_EQ(Data().watchAds, 0);
  EXPECT_TRUE(Shown(videoLabel));
  EXPECT_FALSE(Shown(countdown));
  // The device countdown was stopped: when it would have ended, it takes nothing back.
  WatchVideo();
  EXPECT_EQ(Data().watchAds, 1);
  // Longer than the full 120 seconds. A countdown left running would end in this time and set the
  // count of 1 back to 0.
  test.StepSeconds(130.0);
  EXPECT_EQ(Data().watchAds, 1);
}

TEST_F(FreeDiamondTest, WithoutNetworkTheDeviceCountdownRestoresTheAllowance) {
  Answer(Endpoint::Absent);
  Start();
  Open();
  EXPECT_TRUE(LoggedNoNetworkTime());
  Claim();
  for (int i = 0; i < 3; ++i) WatchVideo();
  ASSERT_TRUE(Shown(countdown));
  EXPECT_EQ(Data().watchAds, 3);
  // The third WatchVideo already used about 3 seconds of the cooldown, so this reaches about 103
  // of 120 and the allowance is still used up. The 20 seconds below carry it past the end.
  test.StepSeconds(100.0);
  EXPECT_EQ(Data().watchAds, 3);
  EXPECT_TRUE(Shown(countdown));
  test.StepSeconds(20.0);
  EXPECT_EQ(Data().watchAds, 0);
  EXPECT_TRUE(Shown(videoLabel));
  EXPECT_FALSE(Shown(countdown));
}

TEST_F(FreeDiamondTest, GoingToTheBackgroundStopsTheCountdownAndReopeningStartsItFromTheStamp) {
  Answer(Endpoint::Absent);
  Start();
  Open();
  Claim();
  for (int i = 0; i < 3; ++i) WatchVideo();
  test.StepSeconds(10.0);
  const std::string before = test.Label(countdown);
  test.Pause();
  test.Step(30);
  test.Resume();
  // The label shows seconds, as in "1m59s", so five seconds of a live countdown would change it.
  test.StepSeconds(5.0);
  EXPECT_EQ(test.Label(countdown), before) << "stopped while in the background and not restarted by the resume";
  EXPECT_EQ(Data().watchAds, 3);
  Reopen();
  EXPECT_NE(test.Label(countdown), before) << "restarted from the stamp";
  EXPECT_TRUE(Shown(countdown));
}

TEST_F(FreeDiamondTest, AnAnswerThatArrivesWhileInTheBackgroundIsDropped) {
  saved.freeCashData = {false, 0, "3/13/2026 9:00:00 AM", "3/13/2026 9:00:00 AM"};
  NetworkAt(MakeLocalTime(2026, 3, 14, 10, 0, 0));
  Answer(Endpoint::Late);
  Start();
  // Tapped directly because Open would wait for the answer, and the game must go to the background
  // while the request is still under way.
  ASSERT_TRUE(test.Tap(openButton));
  test.Pause();
  std::this_thread::sleep_for(300ms);  // the answer comes while the game is away
  test.Resume();
  // Gives a held-up answer a hundred frames to be applied, so the check below can't pass merely
  // because it looked too soon.
  for (int i = 0; i < 100; ++i) {
    std::this_thread::sleep_for(1ms);
    test.Step();
  }
  EXPECT_EQ(test.host.http().inFlight(), 0u);
  EXPECT_FALSE(Data().free) << "a network time held up by the background would run late";
  Reopen();
  EXPECT_TRUE(Data().free) << "asked again, the answer counts";
}

// A saved state whose free claim was taken yesterday; the panel opens with the endpoint answering so.
struct FailureCase {
  const char* name;
  Endpoint endpoint;
  const char* body;  // for Endpoint::Body; TIME stands for the network time
  bool counts;       // a real answer, which brings the claim back
};

class FreeDiamondFailureTest : public FreeDiamondTest, public testing::WithParamInterface<FailureCase> {};

// The claim was taken the day before, so an accepted time brings it back and a rejected answer
// leaves it taken. The stamps and the one video used stay the same in both outcomes.
TEST_P(FreeDiamondFailureTest, AnythingButATimeLeavesTheOfferAsSaved) {
  const FailureCase& c = GetParam();
  saved.freeCashData = {false, 1, "3/13/2026 9:00:00 AM", "3/13/2026 9:00:00 AM"};
  NetworkAt(MakeLocalTime(2026, 3, 14, 10, 0, 0));
  body = std::make_shared<const std::string>(c.body);
  Answer(c.endpoint);
  Start();
  Open();
  EXPECT_EQ(Data().free, c.counts);
  EXPECT_EQ(Shown(freeButton), c.counts);
  EXPECT_EQ(Data().lastTimeGetFree, "3/13/2026 9:00:00 AM");
  EXPECT_EQ(Data().watchAds, 1);
  EXPECT_EQ(LoggedNoNetworkTime(), !c.counts);
}

// Several bodies hold a usable time if read loosely: "1773482400,75" up to its comma, and
// "1.7734824e9" as the same number in exponent form. Both must be refused, so the text has to
// match as a whole. The numbers before 2020 and after 2100 are well formed and fail on range
// alone.
INSTANTIATE_TEST_SUITE_P(
    Answers, FreeDiamondFailureTest,
    testing::Values(FailureCase{"Time", Endpoint::Time, "", true},
                    FailureCase{"TimeWithFractionAndNewline", Endpoint::Body, "TIME.75\n", true},
                    FailureCase{"Garbage", Endpoint::Body, "<html>busy</html>", false},
                    FailureCase{"Empty", Endpoint::Body, "", false},
                    FailureCase{"CommaDecimal", Endpoint::Body, "1773482400,75", false},
                    FailureCase{"Exponent", Endpoint::Body, "1.7734824e9", false},
                    FailureCase{"Infinite", Endpoint::Body, "inf", false},
                    FailureCase{"NotANumber", Endpoint::Body, "nan", false},
                    FailureCase{"Before2020", Endpoint::Body, "1262304000", false},
                    FailureCase{"After2100", Endpoint::Body, "4200000000", false},
                    FailureCase{"Negative", Endpoint::Body, "-1773482400", false},
                    FailureCase{"Status500", Endpoint::Status500, "", false},
                    FailureCase{"SlowPastTheTimeOut", Endpoint::Slow, "", false},
                    FailureCase{"HugeBody", Endpoint::Huge, "", false},
                    FailureCase{"NothingListening", Endpoint::Absent, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeDiamondTest, AnUnreadableSavedStampCountsAsDueOnceAndIsRewritten) {
  saved.freeCashData = {false, 3, "not a time", "13/13/2026 99:00:00 XM"};
  NetworkAt(MakeLocalTime(2026, 3, 14, 10, 0, 0));
  Start();
  Open();
  EXPECT_TRUE(Data().free);
  EXPECT_EQ(Data().watchAds, 0);
  // Checked before the claim, which writes a stamp of its own. If the bad text stayed, the next
  // opening would find it unreadable and due again.
  ASSERT_TRUE(DateTimeText::ParseGeneral(Data().lastTimeGetFree));
  ASSERT_TRUE(DateTimeText::ParseGeneral(Data().lastTimeWatchAd));
  Claim();
  NetworkAt(MakeLocalTime(2026, 3, 14, 11, 0, 0));
  Reopen();
  EXPECT_FALSE(Data().free) << "due once only";
}

TEST_F(FreeDiamondTest, ALoweredLimitLeavesAnAllowanceAboveItUsedUp) {
  // Five used is above the limit of three, and the stamp is only 10 seconds older than the network
  // time, so the two-minute cooldown still runs.
  saved.freeCashData = {false, 5, DateTimeText::FormatGeneral(TestHost::DefaultStart()), DateTimeText::FormatGeneral(TestHost::DefaultStart())};
  NetworkAt(TestHost::DefaultStart() + 10s);
  Start();
  Open();
  EXPECT_TRUE(Shown(countdown));
  EXPECT_FALSE(Shown(videoLabel));
  const int32_t before = Diamonds();
  ASSERT_TRUE(test.Tap(videoButton));
  test.StepSeconds(5.2);
  EXPECT_EQ(Diamonds(), before);
  // The count is neither cut down to the limit nor raised by the extra video.
  EXPECT_EQ(Data().watchAds, 5);
}

TEST_F(FreeDiamondTest, NoVideoShowsTheNoticeAndChangesNothing) {
  // With the claim taken, the panel shows the video button this test needs.
  saved.freeCashData.free = false;
  Start();
  NetworkAt(TestHost::DefaultStart());
  Open();
  // Take the loaded video away: a shown one is followed by a fresh load, and the card is closed early.
  ASSERT_TRUE(test.Tap(videoButton));
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));
  // A single frame only: more game time would let the next video load and undo the setup, which
  // the assertion below confirms.
  test.Step();
  ASSERT_FALSE(AdsController::Instance->GetRewardAvailable());
  const int32_t before = Diamonds();
  ASSERT_TRUE(test.Tap(videoButton));
  EXPECT_EQ(test.Label(notice), "No available video at the moment.");
  EXPECT_EQ(LastSound(), "Notification");
  EXPECT_EQ(Diamonds(), before);
  // Also covers the video closed early above, which must not count as watched.
  EXPECT_EQ(Data().watchAds, 0);
}

TEST(NetworkTimeTest, ReadsDecimalSecondsSince1970InUtc) {
  std::string why;
  // Space and line ends around the number are accepted and the fraction is kept: 1773480600.5
  // seconds become 1773480600500000 microseconds.
  const auto time = GetFreeCoin::ReadNetworkTime(" 1773480600.5\r\n", why);
  ASSERT_TRUE(time) << why;
  EXPECT_EQ(TimeZone::ToUtc(*time).time_since_epoch(), std::chrono::microseconds{1773480600500000});
  // The last two characters are letters O, not zeros. The readable digits before them must not be
  // taken as a shorter, much earlier time.
  EXPECT_FALSE(GetFreeCoin::ReadNetworkTime("17734806OO", why));
  EXPECT_NE(why, "");
}

}  // namespace
