#include "simulations/wealth_review/chapter_frame.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/print_keys.h"

namespace velmora {

namespace {
constexpr int kLongueurCle = 14;
constexpr int kLongueurNumeroClient = 18;
constexpr int kOctetDateSituation = 890;
}  // namespace

std::string CleTravailChapitre(const std::string& codeImpression, const std::string& cleDonnee) {
  std::string cle = cleDonnee.substr(0, kLongueurCle);
  if (!cle.empty()) return cle;
  return CalculeCleImpression(codeImpression, false);
}

std::string TexteOptionsChapitre(const std::string& codeImpression, int exemplaires,
                                 const std::string& drapeaux) {
  std::string texte = codeImpression + "," + FormateEntier(exemplaires, 1);
  for (char drapeau : drapeaux) {
    texte += ',';
    texte += drapeau;
  }
  return texte;
}

void OuvreTravailChapitre(const std::string& cle, const std::string& codeImpression,
                          int exemplaires, const std::string& drapeaux) {
  SupprimeLignesInterfa(cle);
  EcritLigneInterfa(cle, "IWTYPIMP", 0, 0,
                    TexteOptionsChapitre(codeImpression, exemplaires, drapeaux));
}

void EcritNumeroClientChapitre(const std::string& cle, const std::string& codePersonne) {
  HLitRecherche("CLIPART", "CODCLI", codePersonne);
  std::string date;
  if (!HEnDehors()) date = LitTexte(TamponHF("CLIPART") + kOctetDateSituation, 8);
  std::string texte = codePersonne + "," + date;
  EcritLigneInterfa(cle, "IWNUMCLI", 0, 0, texte.substr(0, kLongueurNumeroClient));
}

void EcritDateEtudeChapitre(const std::string& cle) {
  EcritLigneInterfa(cle, "IWDATEETUDE", 0, 0, DonneDateDuJour(0));
}

void AfficheAttenteChapitre(const std::string& ligne1, const std::string& ligne2,
                            const std::string& ligne3) {
  AfficheChamp("MESSAGE1,1", ligne1);
  AfficheChamp("MESSAGE1,2", ligne2);
  AfficheChamp("MESSAGE1,3", ligne3);
}

std::string CelluleMontant(double montant) { return FormateReel(1, 0, montant); }

std::string CelluleMontantDecimales(double montant, int decimales) {
  return FormateReel(1, decimales, montant);
}

std::string CelluleMontantBlancSiNul(double montant, int largeur) {
  return FormateReel(-largeur, 0, montant);
}

}  // namespace velmora
