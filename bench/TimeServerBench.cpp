// Requests per second the time server answers at 50 clients, each connecting, asking and reading
// the answer to its close, as the free-diamond offer of many players would.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "app/TimeServer.h"

namespace {

// One server for the whole run, on a free loopback port.
int ServerPort() {
  static TimeServer server;
  static const int port = [] {
    std::string error;
    const int bound = server.Bind("127.0.0.1", 0, error);
    if (bound > 0) std::thread([] { server.Serve(); }).detach();
    return bound;
  }();
  return port;
}

// One request on a connection of its own; false when the answer is not a whole 200.
bool AskOnce(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool answered = false;
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    static constexpr char request[] = "GET /index.php?index=get_time HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n";
    if (write(socket, request, sizeof request - 1) == static_cast<ssize_t>(sizeof request - 1)) {
      std::string answer;
      char buffer[1024];
      for (ssize_t got; (got = read(socket, buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(got));
      answered = answer.starts_with("HTTP/1.1 200");
    }
  }
  close(socket);
  return answered;
}

void TimeServerRequests(benchmark::State& state) {
  const int port = ServerPort();
  if (port <= 0) return state.SkipWithError("the time server could not bind");
  for (auto _ : state)
    if (!AskOnce(port)) return state.SkipWithError("a request was not answered");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TimeServerRequests)->Threads(50)->UseRealTime()->MinTime(2.0);

}  // namespace
