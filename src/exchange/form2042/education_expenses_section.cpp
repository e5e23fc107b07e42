/*
 * Counts the client's children by level of education and custody, and adds up one kind of expense
 * by declarant. Children are read straight from ENFANT, while expenses go through ParcourtClient
 * and Repartit and so need the declarant columns set beforehand. Both fillers write their boxes
 * even when the result is zero.
 */
#include "exchange/form2042/education_expenses_section.h"

#include "calc/record_access.h"
#include "calc/social/social_ceiling.h"
#include "exchange/form2042/declaration_filling.h"
#include "exchange/form2042/record_items.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/declaration_2042.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"

namespace velmora {

using namespace remplissage2042;
namespace it = items2042;

void RemplitEnfantsScolarises2042(const std::string& client, const std::string& annee, int mode,
                                  Ovd2042* objet) {
  ChargeParametresIR(annee);
  const std::string code = Code8(client);
  // Levels 36001, 36002, 36003; custody ordinary then alternating.
  double comptes[2][3] = {};
  if (!code.empty()) {
    HLitRecherche("ENFANT", "CODENF", code);
    while (!HEnDehors() && Texte("ENFANT", it::kCode).substr(0, 8) == code) {
      // Age is taken at the end of the income year, so a child who reaches the limit in December
      // is already left out.
      const int age = CalculeAge(Texte("ENFANT", it::enfant::DateNaissance), annee + "1231", 0);
      const std::string niveau = Texte("ENFANT", it::enfant::Scolarite);
      // Any other level gives -1, which the next test must reject before n is used as an index.
      const int n = niveau == "36001" ? 0 : niveau == "36002" ? 1 : niveau == "36003" ? 2 : -1;
      if (age < ItemInt16("ENFANT", it::enfant::AgeLimite) && n >= 0)
        comptes[Texte("ENFANT", it::enfant::GardeAlternee) == "O" ? 1 : 0][n] += 1;
      HLitSuivant("ENFANT", "CODENF");
    }
  }
  // The first index is custody: comptes[0] fills 7EA, 7EC and 7EF, comptes[1] the alternating
  // boxes.
  SortCase(DR_7EA, comptes[0][0], mode, objet);
  SortCase(DR_7EC, comptes[0][1], mode, objet);
  SortCase(DR_7EF, comptes[0][2], mode, objet);
  SortCase(DR_7EB, comptes[1][0], mode, objet);
  SortCase(DR_7ED, comptes[1][1], mode, objet);
  SortCase(DR_7EG, comptes[1][2], mode, objet);
}

void RemplitDepenses2042(const std::string& client, const std::string& annee, int mode,
                         Ovd2042* objet) {
  ChargeParametresIR(annee);
  double colonnes[2] = {};
  ParcourtClient("DEPENSES", client, [&] {
    // Sub-number 3 is a rubric whose third to fifth characters read 003; other expenses are passed
    // over.
    if (SousNumero(Texte("DEPENSES", it::kRubrique)) == 3)
      Repartit(Proprietaire("DEPENSES"), static_cast<double>(Reel("DEPENSES", it::kMontant)),
               colonnes);
  });
  SortCase(DR_7AC, colonnes[0], mode, objet);
  SortCase(DR_7AE, colonnes[1], mode, objet);
}

}  // namespace velmora
