// The time endpoint the free-diamond offer asks, as a small service on cpp-httplib: a GET of
// /index.php?index=get_time answers 200 with the current time as whole seconds since
// 1970-01-01 00:00:00 UTC; any other path or query answers 404. It speaks plain http: the game
// fetches http from loopback hosts only, so a deployment serves it behind an https front.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

class TimeServer {
 public:
  using Now = std::function<std::chrono::system_clock::time_point()>;

  explicit TimeServer(Now now = [] { return std::chrono::system_clock::now(); });
  ~TimeServer();
  TimeServer(const TimeServer&) = delete;
  TimeServer& operator=(const TimeServer&) = delete;

  // Binds `address` (an IP address or host name) on `port` (0: a free one). The bound port, or -1
  // with `error` set.
  int Bind(const std::string& address, int port, std::string& error);
  // Answers requests until Stop (from another thread); false when it could not serve.
  bool Serve();
  // Ends a Serve that is running (one that has not begun yet is not ended: call again until it
  // returns).
  void Stop();

  // The body for a moment: whole seconds since 1970, rounded down.
  static std::string Body(std::chrono::system_clock::time_point now);

 private:
  Now now;
  std::unique_ptr<httplib::Server> server;
};

// Serves the time endpoint on `bindAddress`:`requestedPort` (0: a free one) until SIGINT or
// SIGTERM; the process exit code.
int ServeTimeUntilStopped(const std::string& bindAddress, int requestedPort);
