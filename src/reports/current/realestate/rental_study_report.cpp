#include "reports/current/realestate/rental_study_report.h"

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

const char* const kChapitres[] = {"Paramètres de l'étude", "Evolution des flux fiscaux",
                                  "Evolution de la fiscalité", "Evolution de la trésorerie",
                                  "Bilan de l'étude"};

}  // namespace

void RapportEtudeLocative::PageChapitre(bool paysage) {
  // The document's first page when nothing is written yet: a chapter
  // printed alone opens no blank page before it.
  if (EstVide())
    PremierePage(paysage, 15, 15, 8, 10);
  else
    NouvellePage(paysage, 15, 15, 8, 10);
}

void RapportEtudeLocative::ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) {
  switch (chapitre.champ) {
    case 3: ImprimeParametres(); break;
    case 4: ImprimeFluxFiscaux(); break;
    case 5: ImprimeImposition(); break;
    case 6: ImprimeTresorerie(); break;
    case 7: ImprimeBilan(); break;
    case 8:
      NumeroSection = 7;
      ImprimeComparatifAssuranceVie();
      break;
    default: break;
  }
}

void RapportEtudeLocative::ImprimeChapitres(const std::string& flags) {
  // A class whose chapters the family's table lists runs the frame's driver.
  if (!Description().chapitres.empty()) {
    ImprimeEtude(flags);
    return;
  }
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
  if (options[8] != "N" && ComparaisonTrouvee()) {
    if (NouvellePageRequise) NouvellePageChapitre(s);
    ImprimeComparatifAssuranceVie();
    NumeroSection = 8;
  }
}

void RapportEtudeLocative::ImprimeIntercalaire(const ChampsOptions& options) {
  if (!Description().chapitres.empty()) {
    RapportImmobilier::ImprimeIntercalaire(options);
    return;
  }
  std::vector<std::string> sections;
  for (int champ = 3; champ <= 7; ++champ)
    if (options[static_cast<size_t>(champ)] == "O") sections.push_back(kChapitres[champ - 3]);
  if (options[8] == "O" && ComparaisonTrouvee()) sections.push_back("Comparatif avec l'assurance-vie");
  ImprimeIntercalaireImmobilier(options, sections);
}

}  // namespace velmora
