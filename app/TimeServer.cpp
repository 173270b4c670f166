// The time endpoint: an epoll loop over non-blocking connections, one request each.
#include "app/TimeServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t maxHeadBytes = 8192;  // a request head past this is no request of the game's
constexpr int maxEvents = 256;
constexpr std::string_view endpoint = "/index.php?index=get_time";

// While `unsent` is empty the connection is still reading its request; once it holds text, the
// connection only writes. `Loop::Serve` picks its phase by that alone.
struct Connection {
  std::string received;
  std::string unsent;  // the answer, while the socket takes it in parts
  Clock::time_point deadline;
};

std::string Answer(int status, std::string_view reason, std::string_view body) {
  std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
                       "\r\nCache-Control: no-store\r\nContent-Type: text/plain\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  answer += body;
  return answer;
}

// The request line of a whole head: "GET <target> HTTP/1.x".
std::string AnswerTo(std::string_view head, const TimeServer::Now& now) {
  // The head arrives without its closing blank line, so a request with no header fields has no
  // "\r\n" left; `find` then gives npos and `substr` takes the whole head.
  const std::string_view line = head.substr(0, head.find("\r\n"));
  const size_t first = line.find(' ');
  // A missing first space carries npos through to `second`, so one check below turns away lines
  // with no space or only one.
  const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
  if (second == std::string_view::npos || !line.substr(second + 1).starts_with("HTTP/1."))
    return Answer(400, "Bad Request", "bad request\n");
  const std::string_view method = line.substr(0, first);
  // For "GET /index.php?index=get_time HTTP/1.1", `first` is 3 and `second` is 29, so the target
  // is the 25 characters from position 4.
  const std::string_view target = line.substr(first + 1, second - first - 1);
  // The target is compared whole, query included, so an added parameter gives 404, as does any
  // method but GET.
  if (method != "GET" || target != endpoint) return Answer(404, "Not Found", "not found\n");
  return Answer(200, "OK", TimeServer::Body(now()));
}

// One run of the server on the calling thread. `Run` hands new clients to `Accept` and ready
// connections to `Serve`, then drops the overdue ones. The loop owns the epoll descriptor and the
// accepted sockets; `listener` and `wake` stay with the `TimeServer`, which can therefore serve
// again.
class Loop {
 public:
  Loop(int listener, int wake, const TimeServer::Now& now) : listener(listener), wake(wake), now(now) {}
  ~Loop() {
    for (const auto& [socket, connection] : connections) close(socket);
    if (poller >= 0) close(poller);
  }

  bool Run() {
    poller = epoll_create1(EPOLL_CLOEXEC);
    if (poller < 0 || !Watch(listener, EPOLLIN) || !Watch(wake, EPOLLIN)) return false;
    epoll_event events[maxEvents];
    for (;;) {
      // Waking at least every 250 ms (a quarter of the 1000 ms timeout) lets `CloseIdle` run even
      // when no socket has anything to report.
      const int ready = epoll_wait(poller, events, maxEvents, static_cast<int>(TimeServer::idleTimeout.count() / 4));
      // An interrupted wait leaves `ready` at -1, so the event loop below is skipped and only the
      // idle check runs.
      if (ready < 0 && errno != EINTR) return false;
      for (int i = 0; i < ready; ++i) {
        const int socket = events[i].data.fd;
        // Returns at once, leaving the rest of the batch unserved; the destructor closes the
        // connections still open.
        if (socket == wake) return true;
        if (socket == listener) Accept();
        else Serve(socket, events[i].events);
      }
      CloseIdle();
    }
  }

 private:
  bool Watch(int socket, uint32_t events) {
    epoll_event event{};
    event.events = events;
    event.data.fd = socket;
    return epoll_ctl(poller, EPOLL_CTL_ADD, socket, &event) == 0;
  }

  void Accept() {
    // Takes all waiting clients in one go. The listener must be non-blocking, as `Bind` makes it,
    // or the last `accept4` would hang the whole loop.
    for (;;) {
      const int socket = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) return;  // none waiting (or out of descriptors: the rest wait in the backlog)
      if (!Watch(socket, EPOLLIN)) {
        close(socket);
        continue;
      }
      // Set once and never extended, so a client sending a byte at a time gains nothing by it; the
      // same deadline also covers sending the answer.
      connections[socket].deadline = Clock::now() + TimeServer::idleTimeout;
    }
  }

  void Serve(int socket, uint32_t events) {
    const auto found = connections.find(socket);
    if (found == connections.end()) return;
    Connection& connection = found->second;
    if (connection.unsent.empty()) {
      if (events & (EPOLLERR | EPOLLHUP)) return Close(socket);
      char buffer[4096];
      ssize_t got;
      while ((got = read(socket, buffer, sizeof buffer)) > 0) connection.received.append(buffer, static_cast<size_t>(got));
      // EAGAIN only means that the socket is drained for now, so what has arrived so far is
      // examined below.
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return Close(socket);
      const size_t end = connection.received.find("\r\n\r\n");
      if (end == std::string::npos) {
        // With no blank line yet, 8192 bytes may still wait for more, while 8193 close the
        // connection without an answer.
        if (connection.received.size() > maxHeadBytes) Close(socket);
        return;
      }
      connection.unsent = AnswerTo(std::string_view(connection.received).substr(0, end), now);
    }
    // Sent straight away, as a short answer usually fits the socket's buffer. MSG_NOSIGNAL turns a
    // vanished client into an error return; otherwise SIGPIPE could end the process.
    const ssize_t sent = send(socket, connection.unsent.data(), connection.unsent.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return Close(socket);
    if (sent > 0) connection.unsent.erase(0, static_cast<size_t>(sent));
    if (connection.unsent.empty()) return Close(socket);
    // Part of the answer remains: waiting for EPOLLOUT replaces EPOLLIN, so the next event comes
    // when the socket can take more and unread input no longer wakes the loop.
    epoll_event event{};
    event.events = EPOLLOUT;
    event.data.fd = socket;
    epoll_ctl(poller, EPOLL_CTL_MOD, socket, &event);
  }

  void CloseIdle() {
    const auto current = Clock::now();
    for (auto it = connections.begin(); it != connections.end();) {
      if (it->second.deadline > current) {
        ++it;
        continue;
      }
      close(it->first);
      it = connections.erase(it);
    }
  }

  // Closing the socket also takes it out of the epoll set, as no duplicate of it exists. The erase
  // destroys the `Connection`, so a caller holding a reference must return at once.
  void Close(int socket) {
    close(socket);
    connections.erase(socket);
  }

  int listener;
  int wake;
  const TimeServer::Now& now;
  int poller = -1;
  std::unordered_map<int, Connection> connections;
};

}  // namespace

// A failed `eventfd` leaves `wake` negative, which `Serve` checks before it starts.
TimeServer::TimeServer(Now now) : now(std::move(now)), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

TimeServer::~TimeServer() {
  if (listener >= 0) close(listener);
  if (wake >= 0) close(wake);
}

int TimeServer::Bind(const std::string& address, int port, std::string& error) {
  const std::string refused = "cannot listen on " + address + " port " + std::to_string(port) + ": ";
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (const int failed = getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found); failed != 0) {
    error = refused + gai_strerror(failed);
    return -1;
  }
  int why = 0;
  // Tries the resolved addresses in order and keeps the first that listens; when none does, `why`
  // holds the error of the last one tried.
  for (const addrinfo* candidate = found; candidate && listener < 0; candidate = candidate->ai_next) {
    const int socket = ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
      why = errno;
      continue;
    }
    // Quick restarts may reuse a port in TIME_WAIT; SO_REUSEPORT is left off, so a port another
    // server listens on stays refused.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(socket, candidate->ai_addr, candidate->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0) {
      listener = socket;
    } else {
      // Saved before `close`, which may overwrite `errno`.
      why = errno;
      close(socket);
    }
  }
  freeaddrinfo(found);
  if (listener < 0) {
    // The two a person running it meets most, said in the terms of the command line.
    const char* hint = why == EADDRNOTAVAIL ? " (no network interface of this machine has that address)"
                       : why == EACCES      ? " (a port below 1024 needs the privilege to bind it; choose another)"
                       : why == EADDRINUSE  ? " (another program listens there)"
                                            : "";
    error = refused + std::strerror(why) + hint;
    return -1;
  }
  // With port 0 the system picks the port, so the real one is read back from the socket.
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size);
  return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                           : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

bool TimeServer::Serve() {
  if (listener < 0 || wake < 0) return false;
  const bool served = Loop(listener, wake, now).Run();
  uint64_t signalled = 0;
  // One read resets the counter however many times `Stop` ran; being non-blocking, it also returns
  // at once when the loop failed unsignalled.
  [[maybe_unused]] const ssize_t drained = read(wake, &signalled, sizeof signalled);  // a later Serve starts unstopped
  return served;
}

void TimeServer::Stop() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
}

std::string TimeServer::Body(std::chrono::system_clock::time_point moment) {
  // `floor` rounds down before 1970 too: half a second before it gives -1, where a plain cast
  // would give 0.
  return std::to_string(std::chrono::floor<std::chrono::seconds>(moment.time_since_epoch()).count());
}

// Serves the time endpoint until SIGINT or SIGTERM.
int ServeTimeUntilStopped(const std::string& bindAddress, int requestedPort) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Blocked before the thread starts, because new threads inherit the mask and `sigwait` needs its
  // signals blocked.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // taken by the waiting thread below, never mid-request

  TimeServer server;
  std::string error;
  const int port = server.Bind(bindAddress, requestedPort, error);
  if (port < 0) {
    std::cerr << "tallorder: " << error << "\n";
    return 1;
  }
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();  // kept until the loop looks, should it not have begun yet
  });
  std::cout << "tallorder: time server on http://" << bindAddress << ":" << port << "/" << std::endl;
  const bool ok = server.Serve();
  // After a real signal this one merely stays pending, as SIGTERM is still blocked in both
  // threads.
  kill(getpid(), SIGTERM);  // wakes the waiting thread when no signal came (Serve failed)
  stopper.join();
  return ok ? 0 : 1;
}
