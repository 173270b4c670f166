// The time endpoint the free-diamond offer asks, as a small HTTP/1.1 service of its own: a GET of
// /index.php?index=get_time answers 200 with the current time as whole seconds since
// 1970-01-01 00:00:00 UTC; any other target answers 404, a request that is no HTTP request 400.
// It speaks plain http: the game fetches http from loopback hosts only, so a deployment serves it
// behind an https front.
//
// One thread waits on every connection at once (epoll), so a client that falls silent holds up no
// other: each answer closes its connection, and a connection that has not sent a whole request
// head within `idleTimeout` is closed. The port is never shared: a second server on it is refused.
#pragma once

#include <chrono>
#include <functional>
#include <string>

class TimeServer {
 public:
  using Now = std::function<std::chrono::system_clock::time_point()>;
  static constexpr std::chrono::milliseconds idleTimeout{1000};

  explicit TimeServer(Now now = [] { return std::chrono::system_clock::now(); });
  ~TimeServer();
  TimeServer(const TimeServer&) = delete;
  TimeServer& operator=(const TimeServer&) = delete;

  // Binds `address` (an IP address or host name) on `port` (0: a free one). The bound port, or -1
  // with `error` set ("cannot listen on <address> port <port>: <why>").
  int Bind(const std::string& address, int port, std::string& error);
  // Answers requests until Stop (from another thread); false when it could not serve.
  bool Serve();
  // Ends Serve, or the next Serve when none runs yet.
  void Stop();

  // The body for a moment: whole seconds since 1970, rounded down.
  static std::string Body(std::chrono::system_clock::time_point now);

 private:
  Now now;
  int listener = -1;
  int wake = -1;  // an eventfd that Stop signals
};

// Serves the time endpoint on `bindAddress`:`requestedPort` (0: a free one) until SIGINT or
// SIGTERM; the process exit code.
int ServeTimeUntilStopped(const std::string& bindAddress, int requestedPort);
