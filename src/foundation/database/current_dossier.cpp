#include "foundation/database/current_dossier.h"

namespace velmora {

std::string CodeDossierCourant;
uint8_t SituationCouple = 0;
bool AttributionSurvivant = false;
std::string DateMariageCourante;
std::string IndicateurMadelin;
std::string CodeResidence = "37001";
int OptionFiscale = 2;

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
