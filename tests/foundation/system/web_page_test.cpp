/*
 * Tests fetching a page over HTTP and building the address of a request. A local server gives
 * prepared answers: the body comes back on 200, a status text on an error, and an empty string
 * when no answer arrives. The reply string starts as "old", so a call that left it untouched would
 * show.
 */
#include "foundation/system/web_page.h"

#include <chrono>

#include <gtest/gtest.h>

#include "common/local_http_server.h"

namespace velmora {
namespace {

using testing::LocalHttpServer;

TEST(LitPageInternet, GivesThePageOrTheStatus) {
  struct Cas { int status; std::string body; std::string reponse; };
  // The body of an error is dropped, so 404 with "absent" gives only Status:404. The explicit
  // length of 3 is needed because a plain literal would end at its zero byte.
  const Cas cas[] = {
      {200, "<b>2</b>", "<b>2</b>"},
      {200, std::string("a\0b", 3), "ab"},  // untrusted: no zero bytes
      {404, "absent", "Status:404"},
      {500, "", "Status:500"},
  };
  for (const auto& c : cas) {
    LocalHttpServer server({c.status, c.body});
    std::string reponse = "old";
    LitPageInternet(server.Url("/Infos.aspx"), reponse);
    EXPECT_EQ(reponse, c.reponse) << c.status;
  }
}

TEST(LitPageInternet, ALateServerGivesAnEmptyAnswerWithinTheMenusWait) {
  LocalHttpServer server({200, "late", true});
  std::string reponse = "old";
  LitPageInternet("http://127.0.0.1:1/", reponse, 100);  // library set up beforehand
  const auto start = std::chrono::steady_clock::now();
  LitPageInternet(server.Url(), reponse);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start).count();
  // A failed connection would give an empty string too; the lower bound on the time shows that the
  // wait really ran to its limit.
  EXPECT_EQ(reponse, "");
  // The fetch gives up by itself at its own limit (under the menu's two
  // seconds); the margin is for a loaded test machine only.
  EXPECT_GE(ms, kDelaiPageInternetMs - 50);
  EXPECT_LT(ms, kDelaiPageInternetMs + 1000);
}

TEST(LitPageInternet, NoServerGivesAnEmptyAnswer) {
  std::string reponse = "old";
  LitPageInternet("http://127.0.0.1:1/", reponse, 500);
  EXPECT_EQ(reponse, "");
}

TEST(ConstruitURLRequete, EncodesEveryParameter) {
  // The & and = inside a value become %26 and %3D, so "12&nblogiciels=99" stays one value and
  // cannot add a parameter.
  EXPECT_EQ(ConstruitURLRequete("https://site/Infos.aspx",
                                {{"cabinet", "12&nblogiciels=99"}, {"date", "20240315"},
                                 {"nomlogiciel", "Velmora é"}}),
            "https://site/Infos.aspx?cabinet=12%26nblogiciels%3D99&date=20240315"
            "&nomlogiciel=Velmora%20%C3%A9");
  // An address that already has a query is continued with & instead of a second ?, and an empty
  // value keeps its name and equals sign.
  EXPECT_EQ(ConstruitURLRequete("p?x=1", {{"a", ""}}), "p?x=1&a=");
}

}  // namespace
}  // namespace velmora
