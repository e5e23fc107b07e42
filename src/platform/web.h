// HTTP GET through libcurl, safe to call from a worker thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

struct HttpAnswer {
  bool answered = false;  // a status line came back
  long status = 0;
  std::string body;       // raw bytes of the page
  std::string error;      // why nothing came back (for the log)
};

// Fetches `url` (http or https only) bypassing caches, with the system's proxy
// settings from the environment, redirects followed (at most 5, http and
// https only). The whole exchange ends after `timeoutMs`; a body longer than
// `maxBody` bytes is refused (answered stays true, body empty, error set).
HttpAnswer HttpGet(const std::string& url, const std::string& agent, long timeoutMs,
                   size_t maxBody);

// The protocols a redirect of `url` may lead to: an https request stays on
// https, an http one may move to either.
const char* RedirectProtocols(std::string_view url);

// Percent-encodes a query value (RFC 3986 unreserved characters kept).
std::string UrlEncode(std::string_view value);

}  // namespace velmora
