// An HTTP server on 127.0.0.1 for tests, on a free port, answering every GET the way the test says:
// a status, a body (sent whole or in chunks with no announced length), a redirect, or a delay before
// the answer. It runs on its own thread and stops when destroyed; a delayed answer gives up waiting
// then, so no test outlives its server.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool chunked = false;                // sent in pieces, without a Content-Length
    std::string location;                // non-empty: a redirect there, with `status`
    std::chrono::milliseconds delay{0};  // waited before answering (at most until the server stops)
  };
  // Gets the request target (path and query, as sent) and says how to answer.
  using Responder = std::function<Answer(const std::string& target)>;

  explicit LoopbackServer(Responder responder);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return boundPort; }
  // "http://127.0.0.1:PORT/"
  std::string address() const;
  int requests() const;
  std::string lastTarget() const;

  // A port on 127.0.0.1 where nothing listens (it was bound once, then released).
  static int UnusedPort();

 private:
  Responder responder;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int boundPort = -1;
  mutable std::mutex mutex;
  std::condition_variable stopping;
  bool stopped = false;
  int served = 0;
  std::string last;
};
