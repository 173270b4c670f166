// The libcurl multi-interface client: address checks, transfer options, polling and completion.
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>

#include "engine/http/HttpTransfer.h"

namespace {
// A transfer in libcurl's hands.
struct CurlTransfer final : HttpTransfer {
  // Owned by the transfer from the moment the multi handle accepts it until Remove, which cleans
  // it up and sets this back to null.
  CURL* easy = nullptr;
  size_t maxBody = 0;
  // Set by Collect when the body passes maxBody, so Finish can tell that deliberate stop from a
  // real write error.
  bool overLong = false;
  // libcurl writes its message here while the transfer runs, so it lives as long as the handle; a
  // zero first byte means nothing was written.
  char errorBuffer[CURL_ERROR_SIZE] = {};
};
}  // namespace

// --- Addresses ---------------------------------------------------------------------------------

namespace {

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // A dotted IPv4 address in 127.0.0.0/8, four parts of 0..255.
  int parts = 0;
  int first = -1;
  size_t at = 0;
  while (at <= host.size()) {
    const size_t dot = std::min(host.find('.', at), host.size());
    const std::string_view part = host.substr(at, dot - at);
    int value = -1;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || part.size() > 3 || error != std::errc() || end != part.data() + part.size() || value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    at = dot + 1;
  }
  return parts == 4 && first == 127;
}

// Copies a part into a string and frees libcurl's buffer, so the value outlives the URL handle. A
// part that is missing or can't be read comes back empty.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
  std::string value(text);
  curl_free(text);
  return value;
}

void EnsureCurl() {
  // A function-local static runs the global initialisation once per process, however many clients
  // or checks call this.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  assert(ready && "libcurl could not start");
  (void)ready;
}

// A name under .invalid never resolves, so it is not looked up (a placeholder address costs nothing).
bool HasReservedHost(std::string_view address) {
  CURLU* url = curl_url();
  const std::string text(address);
  std::string host = curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK ? UrlPart(url, CURLUPART_HOST) : "";
  curl_url_cleanup(url);
  // Host names ignore case and may end in a root dot, so "API.Invalid." is compared as
  // "api.invalid" and matches, while "notinvalid" does not.
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!host.empty() && host.back() == '.') host.pop_back();
  return host == "invalid" || host.ends_with(".invalid");
}

}  // namespace

std::string HttpClient::RefusalOf(std::string_view address) {
  // This comes before parsing because a zero byte would cut c_str() short, and the text checked
  // would differ from the text given. Taking bytes as unsigned keeps those from 0x80 up from
  // counting as control characters.
  if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
    return "the address holds a blank or a control character";
  EnsureCurl();
  CURLU* url = curl_url();
  const std::string text(address);
  const bool parsed = curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
  const std::string scheme = parsed ? UrlPart(url, CURLUPART_SCHEME) : "";
  const std::string host = parsed ? UrlPart(url, CURLUPART_HOST) : "";
  const std::string user = parsed ? UrlPart(url, CURLUPART_USER) : "";
  curl_url_cleanup(url);
  if (!parsed || host.empty()) return "the address is not a web address with a host";
  if (!user.empty()) return "the address carries a user name";
  if (scheme == "https") return {};
  if (scheme == "http") return IsLoopbackHost(host) ? "" : "plain http is fetched from loopback hosts only";
  return "only https and loopback http addresses are fetched";
}

// --- HttpClient --------------------------------------------------------------------------------

namespace {

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<CurlTransfer*>(user);
  const size_t bytes = size * count;
  // Counts the bytes before storing them, so the body never grows past the cap. With a cap of 4096
  // and 4000 bytes held, a chunk of 96 fits exactly, while one of 200 is dropped whole and ends
  // the transfer.
  if (transfer.result.body.size() + bytes > transfer.maxBody) {
    transfer.overLong = true;
    return 0;  // a short count makes libcurl end the transfer with a write error
  }
  transfer.result.body.append(data, bytes);
  return bytes;
}

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  while (!transfers.empty()) Cancel(*transfers.back());
  if (multi) curl_multi_cleanup(static_cast<CURLM*>(multi));
}

HttpRequest HttpClient::Get(std::string_view address, const HttpSettings& settings) {
  if (std::string refusal = RefusalOf(address); !refusal.empty())
    return Finished({HttpOutcome::AddressRefused, 0, {}, std::move(refusal)});
  if (HasReservedHost(address))
    return Finished({HttpOutcome::TransportError, 0, {}, "the host name ends in .invalid, which never resolves"});
  auto transfer = std::make_shared<CurlTransfer>();
  EnsureCurl();
  if (!multi) multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  if (!multi || !easy) {
    if (easy) curl_easy_cleanup(easy);
    return Finished({HttpOutcome::TransportError, 0, {}, "libcurl could not make a transfer"});
  }
  const std::string text(address);
  const bool loopback = text.rfind("http:", 0) == 0;  // RefusalOf let plain http through for loopback only
  // libcurl copies the string, so `text` may go out of scope while the transfer runs.
  curl_easy_setopt(easy, CURLOPT_URL, text.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
  // A redirect's target would not have passed RefusalOf; the 3xx itself ends as ErrorStatus.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
  // Stops a body whose announced length is too long; Collect covers one that announces no length.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);  // requests are rare: no connection is kept open
  if (loopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");  // a loopback host is never reached through a proxy
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  // Lets Poll get from a finished easy handle back to its transfer. The raw pointers given to
  // libcurl stay valid because `transfers` holds a share until Remove.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(static_cast<CURLM*>(multi), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    return Finished({HttpOutcome::TransportError, 0, {}, "libcurl refused the transfer"});
  }
  transfer->easy = easy;
  transfer->client = this;
  // Must be set before the first perform: Collect would refuse any data against a cap of 0.
  transfer->maxBody = settings.maxBodyBytes;
  transfers.push_back(transfer);
  return HttpRequest(std::move(transfer));
}

void HttpClient::Poll() {
  if (transfers.empty()) return;
  // Asking libcurl costs a system call; frames closer together than this (a headless run) skip it.
  const auto now = std::chrono::steady_clock::now();
  // With frames 0.2 ms apart, libcurl is asked about every fifth frame.
  if (now - lastPerform < minPerformInterval) return;
  lastPerform = now;
  CURLM* handle = static_cast<CURLM*>(multi);
  int running = 0;
  curl_multi_perform(handle, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(handle, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CurlTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
    // The code is passed by value because Finish removes the easy handle, after which libcurl's
    // message is no longer valid.
    if (transfer) Finish(*transfer, message->data.result);
  }
}

void HttpClient::Finish(HttpTransfer& finished, int code) {
  auto& transfer = static_cast<CurlTransfer&>(finished);  // every transfer this client runs is one
  HttpResult& result = transfer.result;
  const auto curlCode = static_cast<CURLcode>(code);
  long status = 0;
  // Read before Remove, which destroys the handle that holds the status.
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  result.status = status;
  const std::string detail = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(curlCode);
  // Tested first because Collect's short count arrives as a write error, which would otherwise be
  // reported as TransportError.
  if (transfer.overLong || curlCode == CURLE_FILESIZE_EXCEEDED) {
    result.outcome = HttpOutcome::BodyTooLong;
    result.error = "the body is longer than " + std::to_string(transfer.maxBody) + " bytes";
  } else if (curlCode == CURLE_OPERATION_TIMEDOUT) {
    result.outcome = HttpOutcome::TimedOut;
    result.error = detail;
  } else if (curlCode != CURLE_OK) {
    result.outcome = HttpOutcome::TransportError;
    result.error = detail;
  } else if (status < 200 || status > 299) {
    result.outcome = HttpOutcome::ErrorStatus;
    result.error = "status " + std::to_string(status);
  } else {
    result.outcome = HttpOutcome::Success;
  }
  // An error page, such as the one sent with a 404, was collected like any body and is dropped
  // here.
  if (!result.ok()) result.body.clear();
  Remove(transfer);
}

void HttpClient::Cancel(HttpTransfer& transfer) {
  // A finished request keeps the result it already has.
  if (transfer.done()) return;
  transfer.result = {HttpOutcome::Cancelled, 0, {}, "the request was cancelled"};
  Remove(transfer);
}

// Detaches the handle from the multi handle before cleaning it up, the order libcurl requires.
// Erasing comes last since the list may hold the final share, and the transfer would be destroyed
// with it; callers therefore fill in the result beforehand.
void HttpClient::Remove(HttpTransfer& removed) {
  auto& transfer = static_cast<CurlTransfer&>(removed);  // every transfer this client runs is one
  curl_multi_remove_handle(static_cast<CURLM*>(multi), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  transfer.easy = nullptr;
  transfer.client = nullptr;
  std::erase_if(transfers, [&](const auto& held) { return held.get() == &transfer; });
}
