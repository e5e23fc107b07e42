#include "foundation/system/web_page.h"

#include "platform/error_output.h"
#include "platform/text_encoding.h"
#include "platform/web.h"

namespace velmora {

void LitPageInternet(std::string_view url, std::string& reponse, long delaiMs) {
  reponse.clear();
  const HttpAnswer a =
      HttpGet(std::string(url), "InetURL:/1.0", delaiMs, kTaillePageInternetMax);
  if (!a.error.empty())
    SayOnErrorOutputUtf8(Cp1252ToUtf8("la page " + std::string(url) + " n'a pas pu être lue : ") +
                         a.error);
  if (!a.answered) return;
  if (a.status == 200 || a.status == 302) {
    reponse.reserve(a.body.size());
    for (const char c : a.body)
      if (c != '\0') reponse += c;
  } else {
    reponse = "Status:" + std::to_string(a.status);
  }
}

std::string ConstruitURLRequete(
    std::string_view page, const std::vector<std::pair<std::string, std::string>>& parametres) {
  std::string url(page);
  char sep = url.find('?') == std::string::npos ? '?' : '&';
  for (const auto& [nom, valeur] : parametres) {
    url += sep;
    url += UrlEncode(Cp1252ToUtf8(nom)) + "=" + UrlEncode(Cp1252ToUtf8(valeur));
    sep = '&';
  }
  return url;
}

}  // namespace velmora
