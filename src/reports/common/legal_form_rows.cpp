#include "reports/common/legal_form_rows.h"

#include <span>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/items/client.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"

namespace velmora {

namespace {

constexpr int kCellulesTransformation = 64;

LigneTransformation LigneTransformationDeTravail(const LigneTravail& l) {
  return LigneTransformationDeTexte(l.texte, l.numero1);
}

// The year of a "dd/mm/yyyy" date; 0 when the text holds none.
int AnneeDemenagement(const std::string& date) {
  const std::string d = SupprimeBlancs(date, 3);
  const size_t barre = d.rfind('/');
  if (barre == std::string::npos || d.size() - barre - 1 != 4) return 0;
  return ConvertitEnEntier(d.substr(barre + 1));
}

}  // namespace

const std::string& LigneTransformation::Cellule(int n) const {
  static const std::string vide;
  if (n < 1 || n > static_cast<int>(cellules.size())) return vide;
  return cellules[static_cast<size_t>(n - 1)];
}

LigneTransformation LigneTransformationDeTexte(const std::string& texte, int numero) {
  LigneTransformation l;
  l.texte = texte;
  l.numero = numero;
  l.trouvee = true;
  // A fresh list: the cells the text does not reach stay empty.
  l.cellules.assign(kCellulesTransformation, std::string());
  DecoupeListeVirgule(SupprimeBlancs(texte, 3), std::span<std::string>(l.cellules),
                      kCellulesTransformation);
  return l;
}

LigneTransformation LitLigneTransformation(const std::string& cle, const std::string& code,
                                           int numero) {
  const std::vector<LigneTravail> lignes = LignesTravail(cle, code, numero);
  return lignes.empty() ? LigneTransformation{} : LigneTransformationDeTravail(lignes.front());
}

LigneTransformation PremiereLigneTransformation(const std::string& cle, const std::string& code) {
  const std::vector<LigneTravail> lignes = LignesTravail(cle, code);
  return lignes.empty() ? LigneTransformation{} : LigneTransformationDeTravail(lignes.front());
}

std::vector<LigneTransformation> LignesTransformation(const std::string& cle,
                                                      const std::string& code, int premier,
                                                      int dernier) {
  std::vector<LigneTransformation> r;
  for (const LigneTravail& l : LignesTravail(cle, code))
    if (l.numero1 >= premier && l.numero1 <= dernier) r.push_back(LigneTransformationDeTravail(l));
  return r;
}

std::string TexteOuZero(const std::string& texte) { return texte.empty() ? "0" : texte; }

std::string MontantOuZero(const std::string& texte) {
  return texte.empty() ? "0 " + DonneLibelleDevise(false) : texte;
}

std::string TitreAvecRenvoi(const std::string& titre) {
  return SupprimeBlancs(titre, 2) + " (cf. tableau précédent)";
}

int NombreAnneesEtude(const std::string& cle, const std::string& chiffrePersonne) {
  // Only the digit is taken from the job: the record read is always one of
  // the open dossier's two persons.
  if (chiffrePersonne != "1" && chiffrePersonne != "2") return 0;
  const int anneeDemenagement = AnneeDemenagement(LitLigneTransformation(cle, kLigneSel1, 1).Cellule(1));
  if (anneeDemenagement <= 0) return 0;
  namespace c = items::client;
  const std::string code = CodeDossierCourant.substr(0, 8) + chiffrePersonne;
  SavedBuffer garde(c::kFichier, "CODCLI");
  HLitRecherche(c::kFichier, "CODCLI", code);
  if (HEnDehors() || SupprimeBlancs(TexteCleHF(c::kFichier, "CODCLI"), 2) != code) return 0;
  const int naissance = ConvertitEnEntier(TexteItemHF(c::kFichier, c::DateNaissance).substr(0, 4));
  if (naissance <= 0) return 0;
  const int n = naissance + ItemInt16(c::kFichier, c::AgeRetraite) - anneeDemenagement + 1;
  return n < 0 ? 0 : n;
}

}  // namespace velmora
