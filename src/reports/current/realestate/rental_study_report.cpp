#include "reports/current/realestate/rental_study_report.h"

#include <functional>

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

const char* const kChapitres[] = {"Paramètres de l'étude;", "Evolution des flux fiscaux;",
                                  "Evolution de la fiscalité;", "Evolution de la trésorerie;",
                                  "Bilan de l'étude;"};

}  // namespace

bool RapportEtudeLocative::ComparaisonPresente() const {
  return !LignesTravail(CleInterfa, "IWEVOL2VLIB").empty();
}

void RapportEtudeLocative::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  s.ChargePolices();
  const ChampsOptions options = OptionsImmobilier(flags);
  ImprimeIntercalaire(options);
  // The result chapters are laid out elsewhere; until then only the
  // parameters print, and an unprinted chapter opens no page.
  const std::function<void()> chapitres[] = {[this] { ImprimeParametres(); }, {}, {}, {}, {}};
  for (int champ = 3; champ <= 7; ++champ) {
    const std::function<void()>& chapitre = chapitres[champ - 3];
    if (options[static_cast<size_t>(champ)] != "O" || !chapitre) continue;
    if (NouvellePageRequise) {
      if (champ == Description().chapitrePaysage)
        NouvellePage(true, 15, 15, 8, 10);
      else if (champ == 5)
        NouvellePage(false, 15, 15, 8, 10);
      else
        NouvellePageChapitre(s);
    }
    chapitre();
  }
  NumeroSection = 7;
}

void RapportEtudeLocative::ImprimeIntercalaire(const ChampsOptions& options) {
  AjouteSignet(std::string("IMP_") + Description().signetEtude);
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  if (options[2] != "O") return;
  AjouteSignet("Entête de chapitre...;" + CodeDocument + ";1");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  std::string texte = std::string("DIVUVA; ") + Description().titreEtude + " ;" +
                      SansPointVirgule(NomDossierOuvert()) + ";";
  for (int champ = 3; champ <= 7; ++champ)
    if (options[static_cast<size_t>(champ)] == "O") texte += kChapitres[champ - 3];
  if (options[8] == "O" && ComparaisonPresente()) texte += "Comparatif avec l'assurance-vie;";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  NouvellePageRequise = true;
}

}  // namespace velmora
