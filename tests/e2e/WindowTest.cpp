// The real binary in a real window on the test's X display (make test runs these under xvfb-run):
// clicks where the stations are drawn, and the keys that select and work them, move a load into the
// wallet, closing the window and SIGTERM both save, hiding the window pauses (and so saves) the game,
// screenshots show the game scene with every picture, and a start without a display says so.
#include <gtest/gtest.h>

#include <thread>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/DateTimeText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "frontend/Letterbox.h"
#include "scenes/Layout.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"
#include "tests/e2e/Desktop.h"
#include "tests/scenes/SavedGame.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string floorTap = Paths::floor / stationTap;
const std::string elevatorTap = Paths::elevator / stationTap;
const std::string restaurantTap = Paths::restaurant / stationTap;
constexpr double importedCash = 100;

class WindowTest : public testing::Test {
 protected:
  WindowTest() {
    // In the sanitizer build, the window's D-Bus and Mesa libraries leave allocations at exit that
    // LeakSanitizer would report as the game's; these tests check what the game does (the unit tests
    // check its own memory), so the games they start do not look for leaks.
    const std::string options = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    if (!options.ends_with(":detect_leaks=0")) setenv("ASAN_OPTIONS", (options + ":detect_leaks=0").c_str(), 1);
    root = fs::temp_directory_path() / ("tallorder-e2e-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "data");
    // One floor with a load cooked and one already brought up, every tutorial step done.
    saved = Database(SavedGame::Shipped());
    saved.cash = importedCash;
    saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};
    SavedGame::AddFloor(saved, 1, 5);
    saved.Current().elevator.cash = 5;
    saved.Current().dateTime = DateTimeText::FormatGeneral(SystemClock().Now() - std::chrono::hours(1));
    std::ofstream(root / "save.json") << DatabaseJson::Write(saved);
    EXPECT_NE(Tallorder("import-save '" + (root / "save.json").string() + "'").find("imported"), std::string::npos);
  }
  ~WindowTest() override { fs::remove_all(root); }

  std::string Tallorder(const std::string& arguments) const {
    return Desktop::Output(std::string(TALLORDER_BINARY) + " --data-dir '" + (root / "data").string() + "' " +
                           arguments + " 2>&1");
  }
  nlohmann::json Saved() const {
    return nlohmann::json::parse(Tallorder("export-save"), nullptr, false);
  }

  // Starts the game windowed and waits for its window to show the game scene.
  std::optional<Desktop::Window> StartWindowed() {
    game = Desktop::Start({TALLORDER_BINARY, "--verbose", "--data-dir", (root / "data").string()}, root / "game.log");
    if (game <= 0) return std::nullopt;
    const bool shown = Desktop::WaitUntil(
        [this] { return ReadFile(root / "game.log").find("scene 'Game' first drawn") != std::string::npos; }, 20s);
    if (!shown) return std::nullopt;
    return Desktop::Find("Tall Order", 10s);
  }

  // Where a player clicks a station's button: the point of its drawn rectangle nearest the centre that
  // the hit-test gives to it, found in the real game scene laid out from the same saved state.
  Vector2 CanvasPointOf(std::string_view path) {
    TestHost test;
    EXPECT_TRUE(SavedGame::Store(test, saved));
    SavedGame::Load(test);
    test.Step();
    GameObject* object = test.scene().Find(path);
    if (!object) {
      ADD_FAILURE() << "no " << path;
      return {};
    }
    const Button* button = object->GetComponent<Button>();
    const CanvasRect rect = DrawnRect(*object);
    std::optional<Vector2> best;
    const auto distance = [&](Vector2 p) { return std::hypot(p.x - rect.Centre().x, p.y - rect.Centre().y); };
    for (float y = rect.y + 2; y < rect.y + rect.height; y += 4)
      for (float x = rect.x + 2; x < rect.x + rect.width; x += 4)
        if (x >= 0 && y >= 0 && x < Layout::canvasWidth && y < Layout::canvasHeight &&
            HitTest(test.scene(), {x, y}).button == button && (!best || distance({x, y}) < distance(*best)))
          best = Vector2{x, y};
    EXPECT_TRUE(best) << path << " is covered wherever it is drawn";
    return best.value_or(rect.Centre());
  }

  // The pixels of the wallet's label, which change when a sale is paid; empty until the amount is drawn.
  static std::vector<uint32_t> WalletPixels(const Desktop::Window& window) {
    const Letterbox box(window.width, window.height);
    const Vector2 wallet = box.ToPixels(Vector2{Layout::mainScreenCash.centre.x * Layout::pixelsPerUnit,
                                                -Layout::mainScreenCash.centre.y * Layout::pixelsPerUnit});
    const int half = static_cast<int>(60 * box.scale());
    std::vector<uint32_t> pixels = Desktop::Grab(window, static_cast<int>(wallet.x) - half,
                                                 static_cast<int>(wallet.y) - half / 3, 2 * half, 2 * half / 3);
    return std::set<uint32_t>(pixels.begin(), pixels.end()).size() > 2 ? pixels : std::vector<uint32_t>{};
  }
  // Waits for the wallet's amount to be drawn and returns its pixels.
  static std::vector<uint32_t> DrawnWallet(const Desktop::Window& window) {
    std::vector<uint32_t> pixels;
    Desktop::WaitUntil([&] { return !(pixels = WalletPixels(window)).empty(); }, 10s);
    return pixels;
  }

  fs::path root;
  Database saved;
  pid_t game = -1;
};

TEST_F(WindowTest, ClicksOnTheDrawnStationsFillTheWalletAndClosingTheWindowSaves) {
  const Vector2 points[] = {CanvasPointOf(floorTap), CanvasPointOf(elevatorTap), CanvasPointOf(restaurantTap)};
  const auto window = StartWindowed();
  ASSERT_TRUE(window) << ReadFile(root / "game.log");
  const Letterbox box(window->width, window->height);

  const std::vector<uint32_t> before = DrawnWallet(*window);
  ASSERT_FALSE(before.empty()) << "the wallet's amount was never drawn";
  for (const Vector2 point : points) Desktop::Click(*window, box.ToPixels(point));
  // The waiters find the elevator's stock only once its trip is over: tap the restaurant once a second
  // for a while, as a player would, so that a delivery reaches the wallet.
  for (int tap = 0; tap < 8; ++tap) {
    std::this_thread::sleep_for(1s);
    Desktop::Click(*window, box.ToPixels(points[2]));
  }
  EXPECT_TRUE(Desktop::WaitUntil([&] { return WalletPixels(*window) != before; }, 10s)) << "the wallet's label never changed";

  Desktop::Close(*window);
  EXPECT_EQ(Desktop::Wait(game, 15s), 0) << ReadFile(root / "game.log");
  const nlohmann::json state = Saved();
  ASSERT_TRUE(state.is_object());
  EXPECT_GT(state["cash"].get<double>(), importedCash);
}

// The same play with the keyboard: the keys select each station and tap it, through the window's key
// and text events, the engine's keys and the hotkeys' aim at the station's button.
TEST_F(WindowTest, KeysSelectAndWorkTheStationsLikeClicks) {
  const auto window = StartWindowed();
  ASSERT_TRUE(window) << ReadFile(root / "game.log");
  const std::vector<uint32_t> before = DrawnWallet(*window);
  ASSERT_FALSE(before.empty()) << "the wallet's amount was never drawn";
  // From the restaurant (selected at first) down to the floor, then up again: each one set to work.
  Desktop::Press(*window, "Down Down space Up space Up space");
  for (int tap = 0; tap < 8; ++tap) {
    std::this_thread::sleep_for(1s);
    Desktop::Press(*window, "space");
  }
  EXPECT_TRUE(Desktop::WaitUntil([&] { return WalletPixels(*window) != before; }, 10s)) << "the wallet's label never changed";

  Desktop::Close(*window);
  EXPECT_EQ(Desktop::Wait(game, 15s), 0) << ReadFile(root / "game.log");
  const nlohmann::json state = Saved();
  ASSERT_TRUE(state.is_object());
  EXPECT_GT(state["cash"].get<double>(), importedCash);
}

TEST_F(WindowTest, SigtermSigintAndSighupQuitThroughTheSave) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    std::ofstream(root / "save.json") << DatabaseJson::Write(saved);
    ASSERT_NE(Tallorder("import-save '" + (root / "save.json").string() + "'").find("imported"), std::string::npos);
    ASSERT_TRUE(StartWindowed()) << ReadFile(root / "game.log");
    kill(game, signal);
    EXPECT_EQ(Desktop::Wait(game, 15s), 0) << signal << ": " << ReadFile(root / "game.log");
    const nlohmann::json state = Saved();
    ASSERT_TRUE(state.is_object());
    EXPECT_NE(state["restaurant"][0]["dateTime"].get<std::string>(), saved.Current().dateTime) << signal << ": no save";
  }
}

TEST_F(WindowTest, HidingTheWindowPausesTheGameWhichSavesAndShowingItAgainPlaysOn) {
  const auto window = StartWindowed();
  ASSERT_TRUE(window) << ReadFile(root / "game.log");
  const auto stamp = [this] {
    const nlohmann::json state = Saved();
    return state.is_object() ? state["restaurant"][0]["dateTime"].get<std::string>() : std::string();
  };
  Desktop::Output("xdotool windowunmap " + std::to_string(window->id));
  EXPECT_TRUE(Desktop::WaitUntil([&] { return stamp() != saved.Current().dateTime; }, 10s)) << "no save on pausing";
  Desktop::Output("xdotool windowmap --sync " + std::to_string(window->id));
  // Playing again: a click on the restaurant sends the waiters for the load brought up, and it is paid.
  const std::vector<uint32_t> before = DrawnWallet(*window);
  ASSERT_FALSE(before.empty()) << "nothing is drawn after the window came back";
  Desktop::Click(*window, Letterbox(window->width, window->height).ToPixels(CanvasPointOf(restaurantTap)));
  EXPECT_TRUE(Desktop::WaitUntil([&] { return WalletPixels(*window) != before; }, 30s)) << "the game did not play on";
  Desktop::Close(*window);
  EXPECT_EQ(Desktop::Wait(game, 15s), 0) << ReadFile(root / "game.log");
}

TEST_F(WindowTest, ScreenshotsShowTheGameSceneAndEveryPicture) {
  // The shipped art, and a copy of it with one sprite gone.
  fs::copy(TALLORDER_CONTENT_DIR, root / "content", fs::copy_options::recursive);
  fs::remove(root / "content/sprites/figures/Cook/Idle_01_1.svg");
  const struct {
    const char* content;  // empty: the shipped content
    bool complete;
  } cases[] = {{"", true}, {"content", false}};
  for (const auto& c : cases) {
    const fs::path file = root / "shot.png";
    fs::remove(file);
    const std::string flag = *c.content ? "--content-dir '" + (root / c.content).string() + "' " : "";
    const std::string output = Desktop::Output("SDL_VIDEODRIVER=offscreen " + std::string(TALLORDER_BINARY) +
                                               " --data-dir '" + (root / "data").string() + "' " + flag +
                                               "--screenshot '" + file.string() + "' 2>&1");
    EXPECT_NE(output.find("scene 'Game'"), std::string::npos) << output;
    EXPECT_EQ(output.find(", 0 placeholders)") != std::string::npos, c.complete) << output;
    EXPECT_EQ(output.find("figures/Cook/Idle_01_1") == std::string::npos, c.complete) << output;

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    // Not blank: the stations' part of the screen holds many colours (figures, labels, pictures).
    std::set<uint32_t> colours;
    for (int y = 150; y < 600; ++y)
      for (int x = 0; x < 540; ++x) colours.insert(static_cast<const uint32_t*>(shot->pixels)[y * shot->pitch / 4 + x]);
    EXPECT_GT(colours.size(), 50u);
    SDL_FreeSurface(shot);
  }
}

TEST_F(WindowTest, BadScreenshotPathsAndMissingDisplaysEndWithAMessage) {
  const struct {
    const char* command;
    const char* message;
  } cases[] = {
      {"--screenshot /no/such/folder/shot.png", "cannot write the screenshot to /no/such/folder/shot.png"},
      {"--screenshot ''", "cannot write the screenshot"},
  };
  for (const auto& c : cases) {
    const std::string command = std::string(TALLORDER_BINARY) + " --data-dir '" + (root / "data").string() + "' " + c.command;
    const std::string output = Desktop::Output(command + " 2>&1; echo \"exit=$?\"");
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    EXPECT_NE(output.find("exit=1"), std::string::npos) << output;
  }
  const std::string output = Desktop::Output("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                             std::string(TALLORDER_BINARY) + " --data-dir '" + (root / "data").string() +
                                             "' 2>&1; echo \"exit=$?\"");
  EXPECT_EQ(output, "tallorder: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run "
                    "with --headless to play without one\nexit=1\n");
}

}  // namespace
