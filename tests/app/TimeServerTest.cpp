// The time server: the endpoint's answers in process, and `tallorder time-server` run as a deployer
// would, asked over loopback by the game's own HTTP client and stopped by SIGTERM.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/TimeServer.h"
#include "engine/GameObject.h"
#include "engine/TimeZone.h"
#include "engine/http/HttpClient.h"
#include "game/data/DataManager.h"
#include "scenes/GameScene.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

using namespace std::chrono_literals;

// Polls a client until the request is done (every request here ends by its time-out at the latest).
HttpResult Fetch(const std::string& address) {
  HttpClient client;
  HttpSettings settings;
  settings.totalTimeout = 2000ms;
  HttpRequest request = client.Get(address, settings);
  // The count is a backstop: 5000 sleeps of at least 1 ms outlast the 2000 ms time-out, so the
  // request should have ended by itself before the loop gives up.
  for (int i = 0; i < 5000 && !request.done(); ++i) {
    client.Poll();
    std::this_thread::sleep_for(1ms);
  }
  return request.result();
}

TEST(TimeServerTest, AnswersTheEndpointAndNothingElse) {
  // The clock is handed in, so the answer is known beforehand. The extra 750 ms shows that the
  // fraction is dropped: rounding would give 1773480601.
  const auto moment = std::chrono::system_clock::time_point{1773480600s + 750ms};
  TimeServer server([moment] { return moment; });
  std::string error;
  // Port 0 lets the system pick a free port, so tests running side by side do not collide; Bind
  // returns the port really taken.
  const int port = server.Bind("127.0.0.1", 0, error);
  ASSERT_GT(port, 0) << error;
  std::thread serving([&] { server.Serve(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";

  struct Case {
    const char* target;
    long status;
    const char* body;
  };
  // Only the exact path and query are answered. A repeated or an added parameter gets the same
  // empty 404 as a wrong name.
  const Case cases[] = {
      {"index.php?index=get_time", 200, "1773480600"},
      {"index.php?index=other", 404, ""},
      {"index.php", 404, ""},
      {"index.php?index=get_time&index=get_time", 404, ""},
      {"index.php?index=get_time&then=more", 404, ""},
      {"other.php?index=get_time", 404, ""},
  };
  for (const Case& c : cases) {
    const HttpResult result = Fetch(base + c.target);
    EXPECT_EQ(result.status, c.status) << c.target << ": " << result.error;
    EXPECT_EQ(result.body, c.body) << c.target;
  }
  while (serving.joinable()) {  // Stop ends a loop that has begun; the first one surely has by now
    server.Stop();
    serving.join();
  }
}

// A connection to 127.0.0.1:`port` that has sent `text`; -1 when it could not be made.
int ConnectAndSend(int port, std::string_view text) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A short write counts as a failure too, so a caller that gets a socket knows the whole text was
  // handed to the system. Closing that socket is then the caller's part.
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      write(socket, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    close(socket);
    return -1;
  }
  return socket;
}

// A served time server for one test, stopped and joined at its end.
struct Serving {
  Serving() {
    std::string error;
    port = server.Bind("127.0.0.1", 0, error);
    // A constructor cannot hold an ASSERT, so a failed bind is only recorded here and the tests
    // check `port` themselves before going on.
    EXPECT_GT(port, 0) << error;
    // Without a port no thread is started, and the destructor's loop then has nothing to stop or
    // join.
    if (port > 0) thread = std::thread([this] { server.Serve(); });
  }
  ~Serving() {
    while (thread.joinable()) {
      server.Stop();
      thread.join();
    }
  }
  TimeServer server;
  int port = -1;
  std::thread thread;
};

// Clients that send a request line and a header and then fall silent hold nothing up: a whole
// request is answered at once while 200 of them wait, and the silent ones are closed soon after.
TEST(TimeServerTest, HalfOpenConnectionsNeitherDelayOthersNorStayOpen) {
  const Serving serving;
  ASSERT_GT(serving.port, 0);
  std::vector<int> silent;
  for (int i = 0; i < 200; ++i) {
    // The blank line that would end the header is left out, so the request is never whole.
    const int socket = ConnectAndSend(serving.port, "GET /index.php?index=get_time HTTP/1.1\r\nHost: slow\r\n");
    ASSERT_GE(socket, 0) << "connection " << i;
    silent.push_back(socket);
  }
  // Taken after the last silent connection was made, so the cost of opening 200 sockets is not
  // counted.
  const auto asked = std::chrono::steady_clock::now();
  const HttpResult result = Fetch("http://127.0.0.1:" + std::to_string(serving.port) + "/index.php?index=get_time");
  const auto waited = std::chrono::steady_clock::now() - asked;
  EXPECT_TRUE(result.ok()) << result.error;
  EXPECT_LT(waited, 2s) << "a whole request waited behind silent ones";

  // Each silent connection is closed by the server: its read sees the end.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  size_t closed = 0;
  for (const int socket : silent) {
    timeval left{};
    // All reads share one deadline, so stuck connections cost 10 s together, not each. With 7.25 s
    // left the time-out is 7 s and 250000 microseconds.
    const auto remaining = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
    left.tv_sec = std::max<long>(0, remaining.count() / 1000000);
    // A receive time-out of zero would mean waiting for ever, so at least one microsecond is kept,
    // also when the deadline has passed and `remaining` is negative.
    left.tv_usec = std::max<long>(1, remaining.count() % 1000000);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &left, sizeof left);
    char byte;
    // Zero is the end of the stream. A time-out or a reset gives -1 and is not counted as closed.
    closed += read(socket, &byte, 1) == 0;
    close(socket);
  }
  EXPECT_EQ(closed, silent.size());
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 6s) << "silent connections stayed open";
}

// A second server on a port already served is refused with the port named, so that two never share it.
TEST(TimeServerTest, ASecondServerOnTheSamePortIsRefused) {
  const Serving first;
  ASSERT_GT(first.port, 0);
  TimeServer second;
  std::string error;
  EXPECT_EQ(second.Bind("127.0.0.1", first.port, error), -1);
  // rfind from position 0 tests for a prefix: the reason that follows the colon is left open.
  EXPECT_EQ(error.rfind("cannot listen on 127.0.0.1 port " + std::to_string(first.port) + ": ", 0), 0u) << error;
  const HttpResult result = Fetch("http://127.0.0.1:" + std::to_string(first.port) + "/index.php?index=get_time");
  EXPECT_TRUE(result.ok()) << result.error;
}

// The game scene pointed at the real time server: the day it serves decides the free claim.
TEST(TimeServerTest, TheGameTakesItsDayFromTheServer) {
  TestHost test;
  // Written by the test and read by the server's clock on the serving thread, hence atomic.
  std::atomic<int64_t> served{0};
  TimeServer server([&] { return std::chrono::system_clock::time_point{std::chrono::seconds{served.load()}}; });
  std::string error;
  const int port = server.Bind("127.0.0.1", 0, error);
  ASSERT_GT(port, 0) << error;
  std::thread serving([&] { server.Serve(); });
  const auto serveLocal = [&](LocalTime local) {
    // The server's clock counts from the epoch, so the local time is converted first; the zone the
    // test runs in then does not shift the day.
    served = std::chrono::duration_cast<std::chrono::seconds>(TimeZone::ToUtc(local).time_since_epoch()).count();
  };

  Configuration configuration = SavedGame::Shipped();
  configuration.freeCash.timeServer = "http://127.0.0.1:" + std::to_string(port) + "/";
  test.Load([&](Scene& scene) {
    BuildGameScene(scene, configuration, test.store());
    AddShellObjects(scene);
  }, gameSceneName);
  test.Step();
  const auto open = [&] {
    EXPECT_TRUE(test.Tap(Paths::freeDiamondButton));
    // The answer needs real time to cross the socket and host steps to be taken in, so each turn
    // gives both. The bound keeps an unanswered request from hanging the test.
    for (int i = 0; i < 3000 && test.host.http().inFlight() > 0; ++i) {
      std::this_thread::sleep_for(1ms);
      test.Step();
    }
    test.Step();
  };
  const auto freeShown = [&] { return test.scene().Find(Paths::freeClaim)->activeInHierarchy(); };

  serveLocal(MakeLocalTime(2026, 3, 14, 12, 0, 0));
  open();
  ASSERT_TRUE(freeShown());
  ASSERT_TRUE(test.Tap(Paths::freeClaim));
  EXPECT_FALSE(freeShown());
  test.StepSeconds(3.0);
  ASSERT_TRUE(test.Tap(Paths::freeDiamond / PanelParts::frameClose));
  serveLocal(MakeLocalTime(2026, 3, 15, 12, 0, 0));
  open();
  EXPECT_TRUE(freeShown());
  EXPECT_TRUE(DataManager::Instance().database->freeCashData.free);

  // The scene goes while the server still runs, so nothing of the game is left to ask it once it
  // stops.
  test.host.Unload();
  while (serving.joinable()) {
    server.Stop();
    serving.join();
  }
}

TEST(TimeServerTest, TheCommandNeedsAPortInRange) {
  std::string error;
  EXPECT_FALSE(CommandLine::Parse({"time-server"}, error));
  EXPECT_EQ(error, "time-server needs --port N");
  // 65536 is one past the highest port, 65535, and -1 is below the range. A port without the
  // command is refused as well.
  EXPECT_FALSE(CommandLine::Parse({"time-server", "--port", "65536"}, error));
  EXPECT_FALSE(CommandLine::Parse({"time-server", "--port", "-1"}, error));
  EXPECT_FALSE(CommandLine::Parse({"--port", "8080"}, error));
  const auto line = CommandLine::Parse({"time-server", "--port", "8080", "--bind", "::1"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->action, CommandLine::Action::TimeServer);
  EXPECT_EQ(line->port, 8080);
  EXPECT_EQ(line->bindAddress, "::1");
}

TEST(TimeServerTest, TheBinaryServesTheSystemTimeUntilSigterm) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(TALLORDER_BINARY, TALLORDER_BINARY, "time-server", "--port", "0", static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit leaves at once, without running the test program's exit
    // handlers or flushing its copied buffers from the child.
    _exit(127);
  }
  // The parent gives up its write end, or fgets would never see the end of the pipe if the child
  // died without a word.
  close(out[1]);
  FILE* output = fdopen(out[0], "r");
  char line[256] = {};
  // This line is also the sign that the server is ready, and it carries the port the system chose
  // for --port 0.
  const bool announced = std::fgets(line, sizeof line, output) != nullptr;
  fclose(output);
  const std::string text = line;
  const std::string prefix = "tallorder: time server on http://127.0.0.1:";
  EXPECT_TRUE(announced);
  EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;

  if (announced && text.rfind(prefix, 0) == 0) {
    const int port = std::stoi(text.substr(prefix.size()));
    const HttpResult result = Fetch("http://127.0.0.1:" + std::to_string(port) + "/index.php?index=get_time");
    ASSERT_TRUE(result.ok()) << result.error;
    const long long served = std::stoll(result.body);
    // Read after the answer came, so the served second is not later than this one while the clock
    // runs forward.
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_LE(served, now);
    EXPECT_GE(served, now - 600) << "the server's clock is the system's";

    // A second server on the same port is refused, naming it.
    const std::string second = std::string("'") + TALLORDER_BINARY + "' time-server --port " + std::to_string(port) + " 2>&1";
    FILE* run = popen(second.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string said;
    for (char buffer[256]; std::fgets(buffer, sizeof buffer, run);) said += buffer;
    const int status = pclose(run);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
    EXPECT_EQ(said.rfind("tallorder: cannot listen on 127.0.0.1 port " + std::to_string(port) + ": Address already in use", 0), 0u)
        << said;
  }

  kill(child, SIGTERM);
  int status = 0;
  pid_t ended = 0;
  // 500 turns of 10 ms give the server about 5 s; with WNOHANG waitpid returns 0 while the child
  // still runs.
  for (int i = 0; i < 500 && ended == 0; ++i) {
    ended = waitpid(child, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(10ms);
  }
  if (ended == 0) {
    // Killed and reaped before the test fails, so no process is left behind.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the time server did not stop on SIGTERM";
  }
  // The server must end by a normal exit with code 0; being killed by the signal itself would fail
  // here.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
