// The wealth projection's IFI and succession duties year by year: each
// projected year the dossier's assets are copied into a temporary dossier,
// given that year's projected values, and the IFI and succession engines run
// on the copy; the results go to the projection work area.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// What the simulation needs of the layers above it (the shell's dossier copy
// and deletion) and of the succession engine. The application fills the
// shell routines at start-up; tests replace any of them.
struct ServicesSimulationAnnuelle {
  std::function<bool(std::string_view cle, std::string_view source, bool projection,
                     std::string_view dossierCourant)>
      DupliquePatrimoine;
  std::function<int(std::string_view code, bool avecFenetre)> SupprimeSimulationPatrimoine;
  // Defaults to the system's succession engine.
  std::function<void(const std::string& code, const std::string& mode, int16_t& erreurs,
                     bool silencieux)>
      CalculeSuccession;
  // The engine's alternative duty setting and its second option: with either
  // on, heirs of class "4" are not counted; with the first, the duties read
  // are the alternative ones.
  bool DroitsAlternatifs = false;
  bool SecondeOption = false;
};
ServicesSimulationAnnuelle& ServicesSimulationAnnuelleCourants();
void ReinitialiseServicesSimulationAnnuelle();

// The IFI of the household of the person (dossier code and person digit) as
// its assets stand at the work date. Fills and rewrites the household's IFI
// row of rubric "51005" (made when missing).
float CalculeIFIAnneeProjection(const std::string& personne);

// Fills the work area's IFI by year and its evolution rates, the year labels,
// the heirs and their duties by year, for the client code and the first
// `nombreEntrees` entries of the asset table. Every temporary copy is removed
// and the work date restored whatever happens; false when a year's copy could
// not be made (the years before it keep their results).
bool SimuleSuccessionsProjection(const std::string& client, int nombreEntrees);

// The projected value of the entry's asset in years 1 to 50 (index 0 unused).
struct ValeursAnnuellesActif {
  float v[51] = {};
};
ValeursAnnuellesActif ProjetteActifAnnuel(int entree, int anneeCourante, float inflation);

}  // namespace velmora
