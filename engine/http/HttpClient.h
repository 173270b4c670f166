// HTTP GET on the frame loop: transfers run inside libcurl's multi interface, which the host polls
// once a frame (no thread of our own), and a routine awaits a request's result.
//
//   Routine AskTime() {
//     const HttpResult result = co_await Http::Get("https://time.example.com/now");
//     if (result.ok()) ...
//   }
//
// Every request verifies the peer's certificate and host name, follows no redirect (a 3xx is an
// error status), stops connecting after connectTimeout and altogether after totalTimeout, and refuses
// a body longer than maxBodyBytes. Only https addresses are fetched, and plain http for loopback hosts
// (127.0.0.0/8, localhost, [::1]) only; a host under .invalid is never looked up. Destroying the request (as when the routine awaiting it ends,
// or its component goes) cancels the transfer.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

struct HttpSettings {
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds totalTimeout{5000};
  size_t maxBodyBytes = 4096;
};

enum class HttpOutcome {
  Success,         // a 2xx status, the whole body within the cap
  TransportError,  // no answer: nothing listening, name not found, TLS refused, connection broken
  ErrorStatus,     // an answer with a status outside 2xx (redirects included)
  TimedOut,        // connecting or the whole transfer took longer than allowed
  BodyTooLong,     // the body (or its announced length) passed maxBodyBytes
  AddressRefused,  // the address is not one this client fetches; nothing was sent
  Cancelled,       // the request was cancelled, or the client went, before an answer
  Pending,         // not finished yet
};

std::string_view HttpOutcomeName(HttpOutcome outcome);

struct HttpResult {
  HttpOutcome outcome = HttpOutcome::Pending;
  long status = 0;     // the HTTP status, when an answer came
  std::string body;    // the body of a Success (empty otherwise)
  std::string error;   // what went wrong, for the log
  bool ok() const { return outcome == HttpOutcome::Success; }
};

class HttpClient;
struct HttpTransfer;

// One GET in flight or finished. Move-only; destroying it (or Cancel) ends the transfer.
class [[nodiscard]] HttpRequest {
 public:
  HttpRequest() = default;
  HttpRequest(HttpRequest&&) noexcept = default;
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  bool done() const;
  // The result so far (outcome Pending until done).
  const HttpResult& result() const;
  void Cancel();

  // Awaited in a routine: resumes in the routine step of the first frame after the one that started
  // waiting in which the result is there (a finished request resumes at once), and yields the result.
  struct Awaiter {
    std::shared_ptr<const HttpTransfer> transfer;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle routine) const;
    HttpResult await_resume() const;
  };
  Awaiter operator co_await() const noexcept { return Awaiter{transfer}; }

 private:
  friend class HttpClient;
  explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer) : transfer(std::move(transfer)) {}
  std::shared_ptr<HttpTransfer> transfer;
};

class HttpClient {
 public:
  HttpClient();
  // Ends every transfer still running as Cancelled.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET of `address`; a refused address gives a request already done (AddressRefused).
  HttpRequest Get(std::string_view address, const HttpSettings& settings = {});
  // Moves every transfer on without blocking and completes those that ended. Costs next to nothing
  // when no request is in flight; with one, libcurl is asked at most once per minPerformInterval of
  // real time (every frame of a real window; every few frames of a fast headless run).
  void Poll();
  static constexpr std::chrono::microseconds minPerformInterval{1000};
  size_t inFlight() const { return transfers.size(); }

  // Empty when this client fetches `address`; otherwise why not.
  static std::string RefusalOf(std::string_view address);
  // A request that is already done with `result` (one that could not start).
  static HttpRequest Finished(HttpResult result);

 private:
  friend class HttpRequest;
  void Cancel(HttpTransfer& transfer);
  void Finish(HttpTransfer& transfer, int code);
  void Remove(HttpTransfer& transfer);

  void* multi = nullptr;  // CURLM*, made on the first request
  std::chrono::steady_clock::time_point lastPerform{};
  std::vector<std::shared_ptr<HttpTransfer>> transfers;
};

namespace Http {
// A GET through the running host's client (a request done as Cancelled when no host runs).
HttpRequest Get(std::string_view address, const HttpSettings& settings = {});
}  // namespace Http
