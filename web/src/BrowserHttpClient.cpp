// The HTTP client of the browser build: the same contract as the desktop's (engine/http/HttpClient.h)
// on the page's fetch; the request side (engine/http/HttpRequest.cpp) is the desktop's own. A
// transfer is a numbered fetch that the page finishes by calling WebHttpDone between frames (on the
// one thread); Poll then lets the finished ones go.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/http/HttpClient.h"
#include "engine/http/HttpTransfer.h"

namespace {
// A transfer in the page's hands: the number its fetch answers to.
struct FetchTransfer final : HttpTransfer {
  int id = 0;
};

std::map<int, FetchTransfer*> running;  // by fetch number, while in flight
int nextId = 1;

// https only, and plain http for loopback hosts; no user name; no blanks (web/static/network.js).
EM_JS(char*, RefusalOnPage, (const char* address), {
  return allocateUTF8(TallOrderPage.refusal(UTF8ToString(address)));
});

// A name under .invalid never resolves, so it is not looked up (a placeholder address costs nothing).
EM_JS(bool, ReservedOnPage, (const char* address), { return TallOrderPage.reservedHost(UTF8ToString(address)); });

EM_JS(void, FetchOnPage, (int id, const char* address, int totalMs, int maxBytes), {
  TallOrderPage.fetch(id, UTF8ToString(address), totalMs, maxBytes);
});
EM_JS(void, AbortOnPage, (int id), { TallOrderPage.abortFetch(id); });
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void WebHttpDone(int id, int outcome, int status, const char* body, const char* error) {
  const auto found = running.find(id);
  if (found == running.end()) return;
  FetchTransfer& transfer = *found->second;
  transfer.result = {static_cast<HttpOutcome>(outcome), status, body, error};
  if (!transfer.result.ok()) transfer.result.body.clear();
  running.erase(found);  // the client lets it go on its next Poll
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

HttpRequest HttpClient::Get(std::string_view address, const HttpSettings& settings) {
  if (std::string refusal = RefusalOf(address); !refusal.empty())
    return Finished({HttpOutcome::AddressRefused, 0, {}, std::move(refusal)});
  if (ReservedOnPage(std::string(address).c_str()))
    return Finished({HttpOutcome::TransportError, 0, {}, "the host name ends in .invalid, which never resolves"});
  auto transfer = std::make_shared<FetchTransfer>();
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
  AbortOnPage(static_cast<FetchTransfer&>(transfer).id);  // every transfer this client runs is one
  transfer.result = {HttpOutcome::Cancelled, 0, {}, "the request was cancelled"};
  Remove(transfer);
}

void HttpClient::Remove(HttpTransfer& transfer) {
  running.erase(static_cast<FetchTransfer&>(transfer).id);
  transfer.client = nullptr;
  std::erase_if(transfers, [&](const auto& held) { return held.get() == &transfer; });
}
