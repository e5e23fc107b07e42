// The provident comparison's reads: the persons' incomes and covers by
// rubric range, both persons' CLIENT records, the dossier's children, and a
// person's wished cover rates.
#include <string>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/enfant.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/products/provident_store.h"

namespace velmora {

namespace {

constexpr int kPrevItemGaranties = 6;      // PREVBASE, PREVCOMP: eight singles
constexpr int kPrevPersItemGaranties = 8;  // PREVPERS
constexpr int kPrevSouhItemTaux = 4;       // PREVSOUH: wished rates
constexpr int kClientMontantAnnuelBesoin = 21;
constexpr int kEnfantChargeAnnuelle = 10;

// The person digit of the record read: 1 or 2, 0 for any other.
int PersonnePrevoyance(std::string_view fichier) {
  // The person digit is the ninth character of the code, right after the eight of the dossier;
  // positions count from 1 in CopyFrom.
  const std::string code = TexteItemHF(fichier, items::poste::CodeClient);
  const std::string p = CopyFrom(code, 9, 1);
  return p == "1" ? 1 : p == "2" ? 2 : 0;
}

// Runs `lit` on each record of the file whose key lies from the first code
// with the low bound to the last code with the high bound.
template <class Lecture>
void ParcourtPlagePrevoyance(const char* fichier, const std::string& de, const std::string& a,
                             const char* bas, const char* haut, Lecture lit) {
  // Bounds and keys are compared as text. That works because the codes and rubric bounds have
  // fixed widths: the codes "123456781" and "123456782" with the income bounds give a walk from
  // "12345678140000000" to "12345678240999999".
  const std::string fin = a + haut;
  HLitRechercheOuSuivant(fichier, "CODCLEF", de + bas);
  // The file is walked in key order, so the first key past `fin` ends the loop. `lit` must leave
  // the file's current record and position alone, because the step to the next record starts from
  // there.
  while (!HEnDehors() && TexteCleHF(fichier, "CODCLEF") <= fin) {
    lit();
    HLitSuivant(fichier, "CODCLEF");
  }
}

// Appends to `liste` without emptying it first; one entry per record kept, in key order.
void LitGarantiesPrevoyance(const char* fichier, int item, const std::string& de,
                            const std::string& a, const char* bas, const char* haut,
                            std::vector<DonneesPrevoyance::Garanties>& liste) {
  ParcourtPlagePrevoyance(fichier, de, a, bas, haut, [&] {
    DonneesPrevoyance::Garanties g;
    g.personne = PersonnePrevoyance(fichier);
    // This return leaves the lambda, not the walk: the record is skipped and the loop still moves
    // on to the next one.
    if (g.personne == 0) return;
    // The eight values are the elements 0 to 7 of one array item of the record.
    for (int k = 0; k < 8; ++k) g.valeurs[k] = ReelItemHF(fichier, item, k);
    liste.push_back(g);
  });
}

}  // namespace

// Each source fills its own part of the result, so a dossier without incomes, covers or children
// gives empty lists rather than a failure, and a person not found keeps the defaults of his entry.
DonneesPrevoyance LitDonneesPrevoyance(const std::string& de, const std::string& a) {
  DonneesPrevoyance d;
  ParcourtPlagePrevoyance("REVENUS", de, a, "40000000", "40999999", [&] {
    // Incomes whose origin is "V" are left out before anything else is read from them.
    if (TexteItemHF("REVENUS", items::revenus::Origine) == "V") return;
    DonneesPrevoyance::Revenu r;
    r.personne = PersonnePrevoyance("REVENUS");
    if (r.personne == 0) return;
    // Keeps the third to fifth characters of the rubric as a number: one that starts with "40014"
    // gives 14. The leading "40" is common to the range read and adds nothing.
    r.rubrique =
        ConvertitEnEntier(CopyFrom(TexteItemHF("REVENUS", items::revenus::Rubrique), 3, 3));
    r.montant = ReelItemHF("REVENUS", items::revenus::Montant);
    r.montantAnnexe = ReelItemHF("REVENUS", items::revenus::Montant2);
    r.montantRetenu = ReelItemHF("REVENUS", items::revenus::MontantRetenu);
    d.revenus.push_back(r);
  });
  LitGarantiesPrevoyance("PREVBASE", kPrevItemGaranties, de, a, "30000000", "30999999", d.base);
  LitGarantiesPrevoyance("PREVCOMP", kPrevItemGaranties, de, a, "31000000", "31999999",
                         d.complementaires);
  // The personal covers hold their eight values under another item number than the two files
  // above, hence the item passed as an argument.
  LitGarantiesPrevoyance("PREVPERS", kPrevPersItemGaranties, de, a, "32000000", "32999999",
                         d.personnelles);
  // The date is taken once, so that the ages of the persons and of the children are worked for the
  // same day.
  const std::string jour = DonneDateDuJour(0);
  // Both persons are looked up whatever `de` and `a` cover; a person alone simply leaves the other
  // entry not found.
  for (int p = 1; p <= 2; ++p) {
    std::string code = CopyFrom(de, 1, 8);
    // Pads the dossier so that the digit lands in ninth place: "1234" becomes "1234    1" for
    // person 1.
    code.resize(8, ' ');
    code += static_cast<char>('0' + p);
    if (!LitEnregistrementExact(items::client::kFichier, "CODCLI", code)) continue;
    auto& personne = d.personnes[p - 1];
    personne.trouvee = true;
    personne.age =
        CalculeAge(TexteItemHF(items::client::kFichier, items::client::DateNaissance), jour, 0);
    personne.ageRetraite = ItemInt16(items::client::kFichier, items::client::AgeRetraite);
    personne.montantAnnuelBesoin = ReelItemHF(items::client::kFichier, kClientMontantAnnuelBesoin);
  }
  const std::string dossier = CopyFrom(de, 1, 8);
  // Positions on the first child of the dossier or on the next key after it; the prefix test below
  // then tells whether that key still belongs to this dossier, and stops the walk at the first one
  // that does not. It relies on `de` carrying the full eight characters of the dossier.
  HLitRechercheOuSuivant(items::enfant::kFichier, "CODENF", dossier);
  while (!HEnDehors() && TexteCleHF(items::enfant::kFichier, "CODENF").rfind(dossier, 0) == 0) {
    DonneesPrevoyance::Enfant e;
    e.age = CalculeAge(TexteItemHF(items::enfant::kFichier, items::enfant::DateNaissance), jour, 0);
    e.ageLimite = ItemInt16(items::enfant::kFichier, items::enfant::AgeLimite);
    e.chargeAnnuelle = ReelItemHF(items::enfant::kFichier, kEnfantChargeAnnuelle);
    d.enfants.push_back(e);
    HLitSuivant(items::enfant::kFichier, "CODENF");
  }
  return d;
}

std::array<float, 7> LitSouhaitsPrevoyance(const std::string& cle) {
  std::array<float, 7> souhaits{};
  // Keeps the person code and the first five characters of the rubric, then sets its own sequence:
  // the nine characters "123456781" followed by "33000001" read the record "12345678133000001".
  if (!LitEnregistrementExact("PREVSOUH", "CODCLEF", CopyFrom(cle, 1, 14) + "001")) return souhaits;
  // Index 0 holds the rate of row 2 and index 6 that of row 8.
  for (int k = 0; k < 7; ++k) souhaits[k] = ReelItemHF("PREVSOUH", kPrevSouhItemTaux, k);
  return souhaits;
}

}  // namespace velmora
