// The state of one GET that the request a routine holds and the client running it share. Each
// client keeps its own transfer type derived from it (its handle, its buffers); a request made done
// at once (HttpClient::Finished) is this alone.
#pragma once

#include "engine/http/HttpClient.h"

struct HttpTransfer {
  virtual ~HttpTransfer() = default;
  HttpClient* client = nullptr;  // null once finished or the client is gone
  HttpResult result;

  bool done() const { return result.outcome != HttpOutcome::Pending; }
};
