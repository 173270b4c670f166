// The HTTP client against servers on loopback: what each kind of answer (or its absence) comes back
// as, the addresses it refuses without sending anything, and cancellation with the awaiting routine.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/http/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestHost.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace std::chrono_literals;
using Answer = LoopbackServer::Answer;

// A chunked answer announces no length, so the client can learn that the body is too long only by
// counting what arrives.
Answer Body(int status, std::string body, bool chunked = false) {
  Answer answer;
  answer.status = status;
  answer.body = std::move(body);
  answer.chunked = chunked;
  return answer;
}
Answer Redirect(std::string location) {
  Answer answer;
  answer.status = 302;
  answer.location = std::move(location);
  return answer;
}
Answer Slow(std::string body) {
  Answer answer = Body(200, std::move(body));
  // The delay is five times the one-second limit set by Quick, so a client using those settings
  // gives up long before the answer is sent.
  answer.delay = 5000ms;
  return answer;
}

// Awaits one GET in a routine, as game components do.
class Asker : public Component {
 public:
  std::optional<HttpResult> got;
  bool asking = false;
  RoutineHandle Ask(std::string address, HttpSettings settings) { return StartCoroutine(Run(std::move(address), settings)); }

 private:
  // Address and settings are taken by value so that the routine holds its own copies while it is
  // suspended. References could outlive what the caller passed in.
  Routine Run(std::string address, HttpSettings settings) {
    asking = true;
    // If the routine is stopped during this wait, nothing after it runs and got stays empty. The
    // cancellation test relies on that.
    got = co_await Http::Get(address, settings);
    asking = false;
  }
};

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() {
    test.Load([this](Scene& scene) { asker = &scene.CreateObject("Asker").AddComponent<Asker>(); });
    test.Step();
  }
  // Steps frames, letting real time pass for the loopback server, until the answer is in (at most
  // about ten seconds: every request here ends by its own time-out well before).
  bool StepUntilAnswered() {
    for (int i = 0; i < 5000 && !asker->got; ++i) {
      test.Step();
      std::this_thread::sleep_for(2ms);
    }
    return asker->got.has_value();
  }
  // Call it once per test: got is not cleared between requests, so a second call would return the
  // first answer at once. If no answer comes in, the test fails and a default result is returned.
  HttpResult Fetch(const std::string& address, HttpSettings settings = Quick()) {
    asker->Ask(address, settings);
    EXPECT_TRUE(StepUntilAnswered()) << address;
    return asker->got.value_or(HttpResult{});
  }
  // Both limits are one second, short enough for the time-out case to end quickly and well inside
  // the ten seconds the stepping loop allows.
  static HttpSettings Quick() {
    HttpSettings settings;
    settings.connectTimeout = 1000ms;
    settings.totalTimeout = 1000ms;
    return settings;
  }

  TestHost test;
  Asker* asker = nullptr;
};

struct AnswerCase {
  const char* name;
  Answer answer;
  HttpOutcome outcome;
  long status;
  std::string body;  // what a success yields
};

class HttpAnswerTest : public HttpClientTest, public testing::WithParamInterface<AnswerCase> {};

// Runs one request against a server that gives the same answer to everything, then checks the
// result, the traffic the server saw and that no transfer is left in flight. The outcomes are
// compared by name so that a failure prints words.
TEST_P(HttpAnswerTest, ComesBackAsItsOutcome) {
  const AnswerCase& c = GetParam();
  LoopbackServer server([&](const std::string&) { return c.answer; });
  const HttpResult result = Fetch(server.address() + "index.php?index=get_time");
  EXPECT_EQ(HttpOutcomeName(result.outcome), HttpOutcomeName(c.outcome)) << result.error;
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.body, c.body);
  EXPECT_EQ(server.requests(), 1) << "one request, and no redirect followed";
  EXPECT_EQ(server.lastTarget(), "/index.php?index=get_time");
  EXPECT_EQ(test.host.http().inFlight(), 0u);
}

// These two bodies sit on either side of the limit: 4096 bytes must still be accepted and one more
// must not. Both are sent chunked, so the limit is tested on counted bytes and not on an announced
// length.
const std::string atCap(4096, '7');
const std::string overCap(4097, '7');

using CaseNames::PrintTo;

// A body is handed over only on success: the text of the 500 and 404 answers is dropped, as is one
// that is too long, though the status is kept. A time-out has no status to report and leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpAnswerTest,
    testing::Values(AnswerCase{"Ok", Body(200, "1773480600"), HttpOutcome::Success, 200, "1773480600"},
                    AnswerCase{"BodyAtTheCap", Body(200, atCap, true), HttpOutcome::Success, 200, atCap},
                    AnswerCase{"ServerError", Body(500, "oops"), HttpOutcome::ErrorStatus, 500, ""},
                    AnswerCase{"NotFound", Body(404, "no"), HttpOutcome::ErrorStatus, 404, ""},
                    AnswerCase{"RedirectNotFollowed", Redirect("/elsewhere"), HttpOutcome::ErrorStatus, 302, ""},
                    AnswerCase{"AnnouncedBodyTooLong", Body(200, std::string(65536, '9')), HttpOutcome::BodyTooLong, 200, ""},
                    AnswerCase{"ChunkedBodyOverTheCap", Body(200, overCap, true), HttpOutcome::BodyTooLong, 200, ""},
                    AnswerCase{"SlowAnswer", Slow("1773480600"), HttpOutcome::TimedOut, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, NothingListeningIsATransportError) {
  const HttpResult result = Fetch("http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/");
  EXPECT_EQ(result.outcome, HttpOutcome::TransportError) << result.error;
  EXPECT_FALSE(result.error.empty());
}

TEST_F(HttpClientTest, AHostUnderInvalidFailsWithoutALookup) {
  const HttpResult result = Fetch("https://time.tallorder.invalid/index.php?index=get_time");
  EXPECT_EQ(result.outcome, HttpOutcome::TransportError);
  // The name .invalid is reserved and never resolves. That the error mentions it shows that the
  // client recognised the ending itself.
  EXPECT_NE(result.error.find(".invalid"), std::string::npos) << result.error;
  EXPECT_EQ(test.host.http().inFlight(), 0u);
}

TEST_F(HttpClientTest, HttpsToAPlainServerFailsItsHandshakeAndIsNotRetriedInTheClear) {
  LoopbackServer server([](const std::string&) { return Body(200, "1773480600"); });
  const HttpResult result = Fetch("https://127.0.0.1:" + std::to_string(server.port()) + "/");
  EXPECT_EQ(result.outcome, HttpOutcome::TransportError) << result.error;
  // The server would answer plain HTTP with a time. An empty body shows that the client did not
  // fall back to it after the handshake failed.
  EXPECT_EQ(result.body, "");
}

TEST(HttpAddressTest, FetchesHttpsAndLoopbackHttpOnly) {
  struct Case {
    const char* address;
    bool fetched;
  };
  const Case cases[] = {
      {"https://time.example.com/index.php?index=get_time", true},
      {"https://203.0.113.7/", true},
      {"http://127.0.0.1:8080/", true},
      {"http://127.3.4.5/", true},
      {"http://localhost:9000/x", true},
      {"http://[::1]:9000/", true},
      {"HTTP://127.0.0.1/", true},
      {"http://time.example.com/", false},
      {"http://192.0.2.1/", false},
      {"http://10.0.0.1/", false},
      {"http://127.0.0.1.example.com/", false},
      {"http://127.0.0.1@example.com/", false},
      {"http://1270.0.0.1/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"https://time.example.com/a b", false},
      {"https://time.example.com/\n", false},
      {"", false},
      {"time.example.com", false},
  };
  // RefusalOf returns the reason for refusing, so an empty string means that the address would be
  // fetched.
  for (const Case& c : cases) EXPECT_EQ(HttpClient::RefusalOf(c.address).empty(), c.fetched) << c.address;
}

TEST_F(HttpClientTest, ARefusedAddressSendsNothingAndIsDoneAtOnce) {
  LoopbackServer server([](const std::string&) { return Body(200, "x"); });
  HttpRequest request = test.host.http().Get("http://127.0.0.1." + std::string("example.com:") + std::to_string(server.port()) + "/");
  // No frame has been stepped, so the refusal is decided inside Get itself.
  ASSERT_TRUE(request.done());
  EXPECT_EQ(request.result().outcome, HttpOutcome::AddressRefused);
  EXPECT_EQ(test.host.http().inFlight(), 0u);
  // Awaited, it resumes the routine at once.
  asker->Ask("http://192.0.2.1/", Quick());
  // There is no step between asking and this check either: the awaiting routine ran straight
  // through to its end.
  ASSERT_TRUE(asker->got);
  EXPECT_EQ(asker->got->outcome, HttpOutcome::AddressRefused);
  EXPECT_EQ(server.requests(), 0);
}

TEST_F(HttpClientTest, StoppingTheRoutineCancelsItsTransfer) {
  LoopbackServer server([](const std::string&) { return Slow("late"); });
  const RoutineHandle handle = asker->Ask(server.address(), Quick());
  test.Step();
  EXPECT_EQ(test.host.http().inFlight(), 1u);
  asker->StopCoroutine(handle);
  // Only two frames have passed, far less than the one-second limit, so the transfer ends because
  // the routine was stopped and not because it timed out.
  test.Step();
  EXPECT_EQ(test.host.http().inFlight(), 0u);
  EXPECT_FALSE(asker->got);
}

TEST_F(HttpClientTest, DestroyingTheComponentCancelsItsTransfer) {
  LoopbackServer server([](const std::string&) { return Slow("late"); });
  asker->Ask(server.address(), Quick());
  test.Step();
  ASSERT_EQ(test.host.http().inFlight(), 1u);
  // Destroying takes effect at the end of a frame, so a step is needed before the component, its
  // routine and the transfer are gone.
  test.scene().Destroy(asker->gameObject());
  test.Step();
  EXPECT_EQ(test.host.http().inFlight(), 0u);
}

TEST_F(HttpClientTest, DroppingARequestCancelsItAndAFinishedOneKeepsItsResult) {
  LoopbackServer server([](const std::string&) { return Body(200, "42"); });
  {
    // The transfer belongs to the request object. Leaving the block destroys it, and the count
    // drops without a frame being stepped.
    HttpRequest dropped = test.host.http().Get(server.address());
    EXPECT_EQ(test.host.http().inFlight(), 1u);
  }
  EXPECT_EQ(test.host.http().inFlight(), 0u);
  HttpRequest kept = test.host.http().Get(server.address());
  // This request is held directly and not awaited by a routine, so the fixture's loop, which
  // watches got, cannot be used. The sleep gives the server thread real time to answer.
  for (int i = 0; i < 5000 && !kept.done(); ++i) {
    test.Step();
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(kept.done());
  EXPECT_EQ(kept.result().body, "42");
  kept.Cancel();  // too late to cancel: the result stays
  EXPECT_EQ(kept.result().outcome, HttpOutcome::Success);
}

}  // namespace
