#include "foundation/print_jobs/job_writer.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/print_keys.h"

namespace velmora {

namespace {

constexpr int kLongueurCleJob = 14;
constexpr int kLongueurNumeroClient = 18;

}  // namespace

std::string DateSituationPersonne(const std::string& codePersonne) {
  HLitRecherche("CLIPART", "CODCLI", codePersonne);
  if (HEnDehors()) return {};
  return TexteItemHF("CLIPART", items::clipart::DateSituation);
}

std::string CleTravail(const std::string& codeImpression, const std::string& cleDonnee) {
  std::string cle = cleDonnee.substr(0, kLongueurCleJob);
  if (!cle.empty()) return cle;
  return CalculeCleImpression(codeImpression, false);
}

std::string TexteOptions(const std::string& codeImpression, int exemplaires,
                         const std::string& drapeaux) {
  std::string texte = codeImpression + "," + FormateEntier(exemplaires, 1);
  for (char drapeau : drapeaux) {
    texte += ',';
    texte += drapeau;
  }
  return texte;
}

void EcritOptions(const std::string& cle, const std::string& codeImpression, int exemplaires,
                  const std::string& drapeaux) {
  EcritLigneOptions(cle, TexteOptions(codeImpression, exemplaires, drapeaux));
}

void EcritLigneOptions(const std::string& cle, const std::string& texte) {
  EcritLigneInterfa(cle, kLigneOptions, 0, 0, texte);
}

void OuvreTravail(const std::string& cle, const std::string& codeImpression, int exemplaires,
                  const std::string& drapeaux) {
  SupprimeLignesInterfa(cle);
  EcritOptions(cle, codeImpression, exemplaires, drapeaux);
}

void EcritNumeroClient(const std::string& cle, const std::string& codePersonne) {
  const std::string texte = codePersonne + "," + DateSituationPersonne(codePersonne);
  EcritLigneInterfa(cle, kLigneNumeroClient, 0, 0, texte.substr(0, kLongueurNumeroClient));
}

void EcritDateEtude(const std::string& cle) {
  EcritLigneInterfa(cle, kLigneDateEtude, 0, 0, DonneDateDuJour(0));
}

std::string CelluleMontant(double montant) { return FormateReel(1, 0, montant); }

std::string CelluleMontantDecimales(double montant, int decimales) {
  return FormateReel(1, decimales, montant);
}

std::string CelluleMontantBlancSiNul(double montant, int largeur) {
  return FormateReel(-largeur, 0, montant);
}

}  // namespace velmora
