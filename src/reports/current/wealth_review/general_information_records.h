// What the pages of the general information read of a household's records:
// the person's items by number, trimmed and clean names, and the readings
// that count only when the record found carries the key searched.
#pragma once

#include <cctype>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "document/style/style_printing.h"

namespace velmora::infos_generales {

// CLIENT items of a person.
inline constexpr int kNom = 4, kPrenom = 6, kAdresse1 = 7, kAdresse2 = 8, kCodePostal = 9,
                     kVille = 10, kSituation = 13, kCivilite = 14, kNaissance = 15,
                     kDateUnion = 16, kCodeProfession = 18, kRegime = 23, kDonation = 39,
                     kClauseDernierVivant = 41, kClausePartage = 42, kHandicape = 44,
                     kDateHandicap = 45, kProfession = 60, kPortable = 61;

inline std::string Client(int item) { return TexteItemHF("CLIENT", item); }
inline std::string Rogne(const std::string& t) { return SupprimeBlancs(t, 3); }
inline std::string SansBlancsFinaux(const std::string& t) { return SupprimeBlancs(t, 2); }
inline bool Blanc(const std::string& t) { return SupprimeEspaces(t).empty(); }
// The name without its homonym mark (nor the blank that stood before it).
inline std::string NomPropre() {
  return SupprimeBlancs(RetireMarqueParentheses(SupprimeBlancs(Client(kNom), 4)), 2);
}
inline std::string CiviliteLongue(const std::string& code) { return DonneCivilite(code, false, false); }
inline std::string Foyer() { return CodeDossierCourant.substr(0, 8); }
inline std::string LettreMajuscule(const std::string& t) {
  return t.empty() ? std::string() : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(t[0]))));
}
// Person "1" or "2" of the open household into the CLIENT buffer.
inline void LitPersonne(const std::string& chiffre) {
  HLitRecherche("CLIENT", "CODCLI", Foyer() + chiffre);
}
inline bool EnCoupleExact(const std::string& lettre) {
  return lettre == "M" || lettre == "P" || lettre == "N";
}
// Reads the record and answers whether it is the one searched: its key text,
// or for a key of one item (itemCle) that item.
inline bool LitPresent(const std::string& fichier, const std::string& cle,
                       const std::string& valeur, int itemCle = 0) {
  HLitRecherche(fichier, cle, valeur);
  if (HEnDehors()) return false;
  const std::string lu = itemCle > 0 ? TexteItemHF(fichier, itemCle) : TexteCleHF(fichier, cle);
  return SupprimeBlancs(lu, 2) == valeur;
}

// A style of a role on a page: a named style, composed with `extra` when
// one is given, or an inline "S::" style alone.
struct RoleStyle {
  const char* nom;
  const char* extra;
};
inline void AppliqueRole(Tsimpression& s, const RoleStyle& r) {
  if (*r.extra)
    s.ComposeStyle(r.nom, r.extra);
  else
    s.AppliqueStyle(r.nom);
}

}  // namespace velmora::infos_generales
