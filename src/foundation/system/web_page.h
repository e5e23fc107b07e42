// Pages of the maker's client site, fetched over HTTP. Safe to call from the
// news worker thread: it uses nothing but its arguments.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// The whole fetch ends within this time, well under the two seconds the menu
// waits for a news request.
constexpr long kDelaiPageInternetMs = 1500;
static_assert(kDelaiPageInternetMs < 2000);

// The largest page kept; a longer answer is dropped as untrusted.
constexpr size_t kTaillePageInternetMax = 1 << 20;

// GET with the agent "InetURL:/1.0", bypassing caches. On status 200 or 302
// the page itself (zero bytes removed); on any other status "Status:" and
// the code; an empty text when no answer came in time.
void LitPageInternet(std::string_view url, std::string& reponse,
                     long delaiMs = kDelaiPageInternetMs);

// "<page>?name=value&..." with every name and value URL-encoded (values in
// UTF-8), so that data can never add parameters of its own.
std::string ConstruitURLRequete(std::string_view page,
                                const std::vector<std::pair<std::string, std::string>>& parametres);

}  // namespace velmora
