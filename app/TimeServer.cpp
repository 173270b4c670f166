// The time endpoint on cpp-httplib.
#include "app/TimeServer.h"
#include <thread>
#include <iostream>
#include <chrono>
#include <atomic>
#include <unistd.h>
#include <signal.h>

#include <httplib.h>

TimeServer::TimeServer(Now now) : now(std::move(now)), server(std::make_unique<httplib::Server>()) {
  server->set_keep_alive_max_count(1);
  server->set_read_timeout(5, 0);
  // The handler reads the clock through `this`, so the object must stay at one address while the
  // server lives.
  server->Get("/index.php", [this](const httplib::Request& request, httplib::Response& response) {
    response.set_header("Cache-Control", "no-store");
    // The route matches the path alone, while the target includes the query. The comparison is
    // exact: adding "&x=1" gives 404.
    if (request.target != "/index.php?index=get_time") {
      response.status = 404;
      response.set_content("not found\n", "text/plain");
      return;
    }
    response.set_content(Body(this->now()), "text/plain");
  });
}

TimeServer::~TimeServer() { Stop(); }

int TimeServer::Bind(const std::string& address, int port, std::string& error) {
  // bind_to_port only reports success, so the requested port is returned for it; bind_to_any_port
  // returns the port it was given.
  const int bound = port == 0 ? server->bind_to_any_port(address) : (server->bind_to_port(address, port) ? port : -1);
  if (bound < 0) error = "cannot listen on " + address + " port " + std::to_string(port);
  return bound;
}

bool TimeServer::Serve() { return server->listen_after_bind(); }

void TimeServer::Stop() { server->stop(); }

std::string TimeServer::Body(std::chrono::system_clock::time_point moment) {
  // Floor also rounds down before 1970: -0.5 s gives -1, where a plain cast would give 0.
  return std::to_string(std::chrono::floor<std::chrono::seconds>(moment.time_since_epoch()).count());
}

// Serves the time endpoint until SIGINT or SIGTERM.
int ServeTimeUntilStopped(const std::string& bindAddress, int requestedPort) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit the mask, so it is set before the stopper and the server's threads start.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // taken by the waiting thread below, never mid-request

  TimeServer server;
  std::string error;
  const int port = server.Bind(bindAddress, requestedPort, error);
  if (port < 0) {
    std::cerr << "tallorder: " << error << "\n";
    return 1;
  }
  std::atomic<bool> served = false;
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    while (!served) {  // a Stop before the loop has begun would be lost
      server.Stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  // The flush makes the chosen port visible before Serve blocks.
  std::cout << "tallorder: time server on http://" << bindAddress << ":" << port << "/" << std::endl;
  const bool ok = server.Serve();
  // Ends the stopper's loop, which repeats Stop every 10 ms until Serve has returned. It is set
  // before the wake-up below, so a stopper woken only then skips the loop and join returns.
  served = true;
  kill(getpid(), SIGTERM);  // wakes the waiting thread when no signal came (Serve failed)
  stopper.join();
  return ok ? 0 : 1;
}
