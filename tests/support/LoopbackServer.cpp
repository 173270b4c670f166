// The tests' loopback HTTP server, on cpp-httplib.
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// Runs an HTTP server on its own thread and answers each GET from what the responder returns. The
// constructor binds the port, starts the thread and waits until the loop runs; the destructor
// wakes delayed answers, stops the loop and joins. Handlers share the counter, the last target and
// the stop flag with the test's thread under one mutex. The responder is called with that mutex
// held, so it must not call requests() or lastTarget().
LoopbackServer::LoopbackServer(Responder responder) : responder(std::move(responder)), server(std::make_unique<httplib::Server>()) {
  server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Answer answer;
    {
      std::unique_lock lock(mutex);
      ++served;
      last = request.target;
      answer = this->responder(request.target);
      // The wait releases the mutex, so other requests and the destructor can go on during a
      // delay.
      if (answer.delay.count() > 0) stopping.wait_for(lock, answer.delay, [this] { return stopped; });
      if (stopped) return;
    }
    if (!answer.location.empty()) {
      response.set_redirect(answer.location, answer.status);
      return;
    }
    response.status = answer.status;
    if (!answer.chunked) {
      response.set_content(answer.body, "text/plain");
      return;
    }
    // The provider runs after this handler has returned, so the body needs an owner that outlives
    // `answer`.
    auto body = std::make_shared<std::string>(std::move(answer.body));
    response.set_chunked_content_provider("text/plain", [body](size_t offset, httplib::DataSink& sink) {
      if (offset >= body->size()) {
        sink.done();
        return true;
      }
      // A body of 2500 bytes goes out as 1024, 1024 and 452; the call at offset 2500 then ends it.
      const size_t piece = std::min<size_t>(1024, body->size() - offset);
      return sink.write(body->data() + offset, piece);
    });
  });
  server->set_read_timeout(1, 0);
  server->set_keep_alive_max_count(1);
  boundPort = server->bind_to_any_port("127.0.0.1");
  if (boundPort < 0) {
    std::fprintf(stderr, "LoopbackServer: cannot bind a port on 127.0.0.1\n");
    std::abort();
  }
  thread = std::thread([this] { server->listen_after_bind(); });
  // stop() only ends a loop that has begun, so the destructor must not come before it.
  for (int i = 0; i < 5000 && !server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!server->is_running()) {
    std::fprintf(stderr, "LoopbackServer: the server did not start\n");
    std::abort();
  }
}

LoopbackServer::~LoopbackServer() {
  {
    // Set under the mutex, so a handler about to wait cannot miss the wake-up.
    std::lock_guard lock(mutex);
    stopped = true;
  }
  stopping.notify_all();
  server->stop();
  thread.join();
}

std::string LoopbackServer::address() const { return "http://127.0.0.1:" + std::to_string(boundPort) + "/"; }

int LoopbackServer::requests() const {
  std::lock_guard lock(mutex);
  return served;
}

std::string LoopbackServer::lastTarget() const {
  std::lock_guard lock(mutex);
  return last;
}

int LoopbackServer::UnusedPort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Port 0 in the zeroed address lets the system choose; getsockname then reads the choice back.
  const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  if (socket >= 0) ::close(socket);
  if (!bound) {
    std::fprintf(stderr, "LoopbackServer: cannot bind a port on 127.0.0.1\n");
    std::abort();
  }
  return ntohs(address.sin_port);
}
