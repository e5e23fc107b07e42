/*
 * Short readers over whichever loan is currently in the EMPRUNTS buffer: none of them positions
 * that file, so the caller must have read a record first.
 */
#include "simulations/realestate/dossier_loan_record.h"

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"

namespace velmora {

std::string TexteEmprunt(int item) { return TexteItemHF(kFichierEmprunts, item); }
float ReelEmprunt(int item, int indice) { return ReelItemHF(kFichierEmprunts, item, indice); }
int EntierEmprunt(int item) { return ItemInt16(kFichierEmprunts, item); }

std::string LibelleCodeDossier(const char* fichier, const std::string& code) {
  if (EstVide(code)) return {};
  // Puts the caller's record back on each way out; the label is already copied into the result by
  // then.
  const SavedBuffer garde(fichier, "CODRUBR");
  if (!LitEnregistrementExact(fichier, "CODRUBR", code)) return {};
  return SupprimeBlancs(TexteItemHF(fichier, items::rubrique::Libelle), 3);
}

bool ModeMenageEmprunts() { return SituationCouple >= 1 && SituationCouple <= 3; }

}  // namespace velmora
