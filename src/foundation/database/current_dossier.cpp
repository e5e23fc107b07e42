#include "foundation/database/current_dossier.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

std::string CodeDossierCourant;
uint8_t SituationCouple = 0;
bool AttributionSurvivant = false;
std::string DateMariageCourante;
std::string IndicateurMadelin;
std::string CodeResidence = "37001";
int OptionFiscale = 2;

namespace {

// PERIOCLI items.
constexpr int kMadelinPeriodeCode = 2;
constexpr int kMadelinPeriodeMarquee = 5;

bool APeriodeMadelin(const std::string& personne) {
  const std::string debut = personne + "        ";  // the person's own periods, no company
  HLitRecherche("PERIOCLI", "CODCLISOCPER", debut);
  bool trouve = false;
  while (!HEnDehors() && CopyFrom(TexteCleHF("PERIOCLI", "CODCLISOCPER"), 1, 17) == debut) {
    const int type =
        ConvertitEnEntier(CopyFrom(TexteItemHF("PERIOCLI", kMadelinPeriodeCode), 1, 2));
    if (type >= 7 && type <= 10 && TexteItemHF("PERIOCLI", kMadelinPeriodeMarquee) == "O")
      trouve = true;
    HLitSuivant("PERIOCLI", "CODCLISOCPER");
  }
  return trouve;
}

}  // namespace

std::string PersonnesMadelin(const std::string& codeClient) {
  if (codeClient.size() < 9) return "";
  std::string personnes;
  if (APeriodeMadelin(codeClient)) personnes = std::string(1, codeClient[8]);
  if (SituationCouple >= 1 && SituationCouple <= 3) {
    std::string autre = codeClient.substr(0, 9);
    autre[8] = codeClient[8] == '1' ? '2' : '1';
    if (APeriodeMadelin(autre)) personnes = personnes.empty() ? std::string(1, autre[8]) : "3";
  }
  return personnes;
}

void ReinitialiseCodeDossierCourant() { CodeDossierCourant.clear(); }

void ReinitialiseEtatMenage() {
  SituationCouple = 0;
  AttributionSurvivant = false;
  DateMariageCourante.clear();
  IndicateurMadelin.clear();
  CodeResidence = "37001";
  OptionFiscale = 2;
}

}  // namespace velmora
