#include "platform/web.h"

#include <curl/curl.h>

#include <cctype>

#include "platform/shared_library.h"

namespace velmora {
namespace {

// The web library and the TLS libraries it brings are loaded by the first
// request, not at every start of the program: most runs never make one.
struct Curl {
  CURLcode (*global_init)(long);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_perform)(CURL*);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  const char* (*easy_strerror)(CURLcode);
  void (*easy_cleanup)(CURL*);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
};

// Null when the library cannot be loaded; the error then says why.
const Curl* LoadCurl(std::string* error) {
  static Curl curl{};
  static LoadedOnce once;
  const bool loaded = once.Ensure([](std::string* why) {
    if (!LoadLibrarySymbols("libcurl.so.4",
                                {Bind("curl_global_init", curl.global_init),
                                 Bind("curl_easy_init", curl.easy_init),
                                 Bind("curl_easy_setopt", curl.easy_setopt),
                                 Bind("curl_easy_perform", curl.easy_perform),
                                 Bind("curl_easy_getinfo", curl.easy_getinfo),
                                 Bind("curl_easy_strerror", curl.easy_strerror),
                                 Bind("curl_easy_cleanup", curl.easy_cleanup),
                                 Bind("curl_slist_append", curl.slist_append),
                                 Bind("curl_slist_free_all", curl.slist_free_all)},
                            why))
      return false;
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }, error);
  return loaded ? &curl : nullptr;
}

struct Sink {
  std::string* body;
  size_t max;
  bool tooLong = false;
};

size_t Collect(char* data, size_t size, size_t n, void* user) {
  Sink* sink = static_cast<Sink*>(user);
  const size_t len = size * n;
  if (sink->body->size() + len > sink->max) {
    sink->tooLong = true;
    return 0;  // aborts the transfer
  }
  sink->body->append(data, len);
  return len;
}

}  // namespace

const char* RedirectProtocols(std::string_view url) {
  // A request that carries the customer's certificate over https never
  // follows a redirect to clear http.
  constexpr std::string_view kHttps = "https://";
  if (url.size() >= kHttps.size()) {
    bool https = true;
    for (size_t i = 0; i < kHttps.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != kHttps[i]) https = false;
    if (https) return "https";
  }
  return "http,https";
}

HttpAnswer HttpGet(const std::string& url, const std::string& agent, long timeoutMs,
                   size_t maxBody) {
  HttpAnswer answer;
  const Curl* lib = LoadCurl(&answer.error);
  if (!lib) return answer;
  CURL* curl = lib->easy_init();
  if (curl == nullptr) {
    answer.error = "curl_easy_init failed";
    return answer;
  }
  Sink sink{&answer.body, maxBody};
  curl_slist* headers = nullptr;
  headers = lib->slist_append(headers, "Cache-Control: no-cache");
  headers = lib->slist_append(headers, "Pragma: no-cache");
  lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  lib->easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
  lib->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  lib->easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
  lib->easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
  // No signals: the call may run on a worker thread.
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  lib->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  const CURLcode rc = lib->easy_perform(curl);
  long status = 0;
  lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  answer.status = status;
  answer.answered = status != 0 && (rc == CURLE_OK || sink.tooLong);
  if (sink.tooLong) {
    answer.body.clear();
    answer.error = "answer longer than " + std::to_string(maxBody) + " bytes";
  } else if (rc != CURLE_OK) {
    answer.body.clear();
    answer.error = lib->easy_strerror(rc);
  }
  lib->slist_free_all(headers);
  lib->easy_cleanup(curl);
  return answer;
}

std::string UrlEncode(std::string_view value) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : value) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        c == '-' || c == '_' || c == '.' || c == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace velmora
