#include "reports/current/realestate/rental_study_report.h"

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

const char* const kChapitres[] = {"Paramètres de l'étude;", "Evolution des flux fiscaux;",
                                  "Evolution de la fiscalité;", "Evolution de la trésorerie;",
                                  "Bilan de l'étude;"};

}  // namespace

void RapportEtudeLocative::PageChapitre(bool paysage) {
  // The document's first page when nothing is written yet: a chapter
  // printed alone opens no blank page before it.
  if (EstVide())
    PremierePage(paysage, 15, 15, 8, 10);
  else
    NouvellePage(paysage, 15, 15, 8, 10);
}

bool RapportEtudeLocative::ComparaisonPresente() const {
  return !LignesTravail(CleInterfa, "IWEVOL2VLIB").empty();
}

void RapportEtudeLocative::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  s.ChargePolices();
  const ChampsOptions options = OptionsImmobilier(flags);
  ImprimeIntercalaire(options);
  for (int champ = 3; champ <= 7; ++champ) {
    if (options[static_cast<size_t>(champ)] != "O") continue;
    if (NouvellePageRequise) {
      if (champ == Description().chapitrePaysage)
        PageChapitre(true);
      else if (champ == 5)
        PageChapitre(false);
      else
        NouvellePageChapitre(s);
    }
    switch (champ) {
      case 3: ImprimeParametres(); break;
      case 4: ImprimeFluxFiscaux(); break;
      case 5: ImprimeImposition(); break;
      case 6: ImprimeTresorerie(); break;
      default: ImprimeBilan(); break;
    }
  }
  NumeroSection = 7;
  // An option list too short to hold the field still asks for it.
  if (options[8] != "N" && ComparaisonPresente()) {
    if (NouvellePageRequise) NouvellePageChapitre(s);
    ImprimeComparatifAssuranceVie();
    NumeroSection = 8;
  }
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
