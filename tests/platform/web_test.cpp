#include "platform/web.h"

#include <gtest/gtest.h>

#include "common/local_http_server.h"

namespace velmora {
namespace {

using testing::LocalHttpServer;

TEST(HttpGet, ReturnsTheStatusAndTheBody) {
  struct Cas { int status; const char* body; };
  const Cas cas[] = {{200, "<p>3</p>"}, {404, "not here"}, {500, ""}};
  for (const auto& c : cas) {
    LocalHttpServer server({c.status, c.body});
    const HttpAnswer a = HttpGet(server.Url("/Infos.aspx?x=1"), "InetURL:/1.0", 5000, 1000);
    EXPECT_TRUE(a.answered) << c.status;
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.body, c.body);
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string req = server.Requests()[0];
    EXPECT_EQ(req.rfind("GET /Infos.aspx?x=1 HTTP/1.1\r\n", 0), 0u) << req;
    EXPECT_NE(req.find("User-Agent: InetURL:/1.0\r\n"), std::string::npos);
    EXPECT_NE(req.find("Cache-Control: no-cache\r\n"), std::string::npos);
  }
}

TEST(HttpGet, GivesUpAfterTheTimeout) {
  LocalHttpServer server({200, "late", true});
  const HttpAnswer a = HttpGet(server.Url(), "InetURL:/1.0", 200, 1000);
  EXPECT_FALSE(a.answered);
  EXPECT_EQ(a.body, "");
  EXPECT_FALSE(a.error.empty());
}

TEST(HttpGet, RefusesOversizedAnswersAndOtherProtocols) {
  LocalHttpServer server({200, std::string(5000, 'x')});
  const HttpAnswer big = HttpGet(server.Url(), "a", 5000, 1000);
  EXPECT_EQ(big.body, "");
  EXPECT_FALSE(big.error.empty());
  const HttpAnswer file = HttpGet("file:///etc/passwd", "a", 5000, 100000);
  EXPECT_FALSE(file.answered);
  EXPECT_EQ(file.body, "");
}

TEST(HttpGet, AnHttpsRequestIsNeverRedirectedToHttp) {
  struct Cas {
    const char* url;
    const char* protocoles;
  };
  const Cas cas[] = {
      {"https://site.example/actus", "https"},
      {"HTTPS://site.example/actus", "https"},
      {"http://127.0.0.1:8080/actus", "http,https"},
      {"https:/", "http,https"},  // not an https address: curl refuses it anyway
  };
  for (const Cas& c : cas) EXPECT_STREQ(RedirectProtocols(c.url), c.protocoles) << c.url;
}

TEST(UrlEncode, EncodesEverythingButUnreservedCharacters) {
  EXPECT_EQ(UrlEncode("AZaz09-_.~"), "AZaz09-_.~");
  EXPECT_EQ(UrlEncode("a&b=c d/\xE9"), "a%26b%3Dc%20d%2F%E9");
  EXPECT_EQ(UrlEncode(""), "");
}

}  // namespace
}  // namespace velmora
