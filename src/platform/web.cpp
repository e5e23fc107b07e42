#include "platform/web.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

namespace velmora {
namespace {

std::once_flag gInit;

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
  std::call_once(gInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  HttpAnswer answer;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    answer.error = "curl_easy_init failed";
    return answer;
  }
  Sink sink{&answer.body, maxBody};
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "Cache-Control: no-cache");
  headers = curl_slist_append(headers, "Pragma: no-cache");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
  // No signals: the call may run on a worker thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  answer.status = status;
  answer.answered = status != 0 && (rc == CURLE_OK || sink.tooLong);
  if (sink.tooLong) {
    answer.body.clear();
    answer.error = "answer longer than " + std::to_string(maxBody) + " bytes";
  } else if (rc != CURLE_OK) {
    answer.body.clear();
    answer.error = curl_easy_strerror(rc);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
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
