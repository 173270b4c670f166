// What every HTTP client shares: the outcomes' names, the request a routine holds and awaits, a
// request done at once, and the GET through the running host's client.
#include "engine/http/HttpClient.h"

#include <memory>
#include <utility>

#include "engine/Host.h"
#include "engine/http/HttpTransfer.h"

// Keeps a request's state in a shared HttpTransfer that counts as done once its outcome is no
// longer Pending; the handle and its awaiter both read it. A handle with no transfer also counts
// as done and gives a Cancelled result, so callers need no null check. Overwriting or destroying a
// handle cancels the request it held.
std::string_view HttpOutcomeName(HttpOutcome outcome) {
  switch (outcome) {
    case HttpOutcome::Success: return "success";
    case HttpOutcome::TransportError: return "transport error";
    case HttpOutcome::ErrorStatus: return "error status";
    case HttpOutcome::TimedOut: return "timed out";
    case HttpOutcome::BodyTooLong: return "body too long";
    case HttpOutcome::AddressRefused: return "address refused";
    case HttpOutcome::Cancelled: return "cancelled";
    case HttpOutcome::Pending: return "pending";
  }
  return "unknown";
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  // Without this test, moving a request onto itself would cancel it.
  if (this != &other) {
    Cancel();
    transfer = std::move(other.transfer);
  }
  return *this;
}

HttpRequest::~HttpRequest() { Cancel(); }

bool HttpRequest::done() const { return !transfer || transfer->done(); }

const HttpResult& HttpRequest::result() const {
  static const HttpResult none{HttpOutcome::Cancelled, 0, {}, "no request"};
  return transfer ? transfer->result : none;
}

void HttpRequest::Cancel() {
  // A finished transfer has no client, so a late or repeated cancel does nothing.
  if (transfer && transfer->client) transfer->client->Cancel(*transfer);
}

bool HttpRequest::Awaiter::await_ready() const noexcept { return !transfer || transfer->done(); }

void HttpRequest::Awaiter::await_suspend(Routine::Handle routine) const {
  // The lambda holds its own copy of the pointer, not the awaiter's. It needs no null test,
  // because await_ready already reports true for a missing transfer and the routine then never
  // suspends.
  WaitUntil{[transfer = transfer] { return transfer->done(); }}.await_suspend(routine);
}

HttpResult HttpRequest::Awaiter::await_resume() const {
  if (!transfer) return HttpResult{HttpOutcome::Cancelled, 0, {}, "no request"};
  return transfer->result;
}

HttpRequest HttpClient::Finished(HttpResult result) {
  auto transfer = std::make_shared<HttpTransfer>();
  // The client stays null, so cancelling this request has no effect.
  transfer->result = std::move(result);
  return HttpRequest(std::move(transfer));
}

namespace Http {
HttpRequest Get(std::string_view address, const HttpSettings& settings) {
  if (Host* host = Host::Current()) return host->http().Get(address, settings);
  return HttpClient::Finished({HttpOutcome::Cancelled, 0, {}, "no host is running"});
}
}  // namespace Http
