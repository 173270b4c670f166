// The HTTP client of the browser build: the same contract as the desktop's (engine/http/HttpClient.h),
// on the page's fetch. A transfer is a numbered fetch that the page finishes by calling
// WebHttpDone between frames (on the one thread); Poll then lets the finished ones go.
#include <emscripten.h>

#include <algorithm>
#include <map>

#include "engine/Host.h"
#include "engine/http/HttpClient.h"

struct HttpTransfer {
  int id = 0;
  HttpClient* client = nullptr;  // null once finished or the client is gone
  HttpResult result;
  bool done() const { return result.outcome != HttpOutcome::Pending; }
};

namespace {
std::map<int, HttpTransfer*> running;  // by fetch number, while in flight
int nextId = 1;

// https only, and plain http for loopback hosts; no user name; no blanks (web/static/game.js).
EM_JS(char*, RefusalOnPage, (const char* address), {
  return allocateUTF8(TallOrderPage.refusal(UTF8ToString(address)));
});

EM_JS(void, FetchOnPage, (int id, const char* address, int totalMs, int maxBytes), {
  TallOrderPage.fetch(id, UTF8ToString(address), totalMs, maxBytes);
});
EM_JS(void, AbortOnPage, (int id), { TallOrderPage.abortFetch(id); });
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void WebHttpDone(int id, int outcome, int status, const char* body, const char* error) {
  const auto found = running.find(id);
  if (found == running.end()) return;
  HttpTransfer& transfer = *found->second;
  transfer.result = {static_cast<HttpOutcome>(outcome), status, body, error};
  if (!transfer.result.ok()) transfer.result.body.clear();
  running.erase(found);  // the client lets it go on its next Poll
}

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
  if (transfer && transfer->client) transfer->client->Cancel(*transfer);
}
bool HttpRequest::Awaiter::await_ready() const noexcept { return !transfer || transfer->done(); }
void HttpRequest::Awaiter::await_suspend(Routine::Handle routine) const {
  WaitUntil{[transfer = transfer] { return transfer->done(); }}.await_suspend(routine);
}
HttpResult HttpRequest::Awaiter::await_resume() const {
  if (!transfer) return HttpResult{HttpOutcome::Cancelled, 0, {}, "no request"};
  return transfer->result;
}

std::string HttpClient::RefusalOf(std::string_view address) {
  char* why = RefusalOnPage(std::string(address).c_str());
  std::string text(why);
  free(why);
  return text;
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() {
  while (!transfers.empty()) Cancel(*transfers.back());
}

HttpRequest HttpClient::Finished(HttpResult result) {
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->result = std::move(result);
  return HttpRequest(std::move(transfer));
}

HttpRequest HttpClient::Get(std::string_view address, const HttpSettings& settings) {
  if (std::string refusal = RefusalOf(address); !refusal.empty())
    return Finished({HttpOutcome::AddressRefused, 0, {}, std::move(refusal)});
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->id = nextId++;
  transfer->client = this;
  running[transfer->id] = transfer.get();
  transfers.push_back(transfer);
  FetchOnPage(transfer->id, std::string(address).c_str(), static_cast<int>(settings.totalTimeout.count()),
              static_cast<int>(settings.maxBodyBytes));
  return HttpRequest(std::move(transfer));
}

void HttpClient::Poll() {
  const auto finished = transfers;
  for (const auto& transfer : finished)
    if (transfer->done()) Remove(*transfer);
}

void HttpClient::Finish(HttpTransfer& transfer, int) { Remove(transfer); }

void HttpClient::Cancel(HttpTransfer& transfer) {
  if (transfer.done()) return;
  AbortOnPage(transfer.id);
  transfer.result = {HttpOutcome::Cancelled, 0, {}, "the request was cancelled"};
  Remove(transfer);
}

void HttpClient::Remove(HttpTransfer& transfer) {
  running.erase(transfer.id);
  transfer.client = nullptr;
  std::erase_if(transfers, [&](const auto& held) { return held.get() == &transfer; });
}

namespace Http {
HttpRequest Get(std::string_view address, const HttpSettings& settings) {
  if (Host* host = Host::Current()) return host->http().Get(address, settings);
  return HttpClient::Finished({HttpOutcome::Cancelled, 0, {}, "no host is running"});
}
}  // namespace Http
