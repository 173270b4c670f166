// The per-frame cost of polling the HTTP client: with no request, and with one waiting on a loopback
// server that holds its answer back. Compare with SceneFrame: a poll must be lost in a frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/http/HttpClient.h"
#include "tests/support/LoopbackServer.h"

namespace {

void HttpPollIdle(benchmark::State& state) {
  HttpClient client;
  for (auto _ : state) client.Poll();
}
BENCHMARK(HttpPollIdle);

void HttpPollInFlight(benchmark::State& state) {
  LoopbackServer server([](const std::string&) {
    LoopbackServer::Answer answer;
    answer.body = "1773480600";
    answer.delay = std::chrono::seconds(60);  // released when the server goes
    return answer;
  });
  HttpClient client;
  HttpSettings settings;
  settings.totalTimeout = std::chrono::seconds(60);
  HttpRequest request = client.Get(server.address(), settings);
  for (auto _ : state) client.Poll();
  if (request.done()) state.SkipWithError("the request ended during the measurement");
}
BENCHMARK(HttpPollInFlight);

}  // namespace
