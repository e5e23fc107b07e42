// The two IFI chapters: the household's base by category, the brackets
// applied and the net tax ("IMPISF"); and the same base with the IFI
// simulation ("IMPSIMISF"): the tax now, with one planned operation and with
// the simulated lines the household stored.
#pragma once

#include <cstdint>
#include <string>

#include "wizard/collect/section_flags.h"

namespace velmora {

// The IFI simulation record: the first 2269 bytes of the household's
// PRODUITS record of type "SIMISF". Line 0 is the planned operation, lines 1
// to 30 the simulated items; the results follow.
inline constexpr int kTailleSimulationIFI = 2269;
inline constexpr int kLignesSimulationIFI = 30;
struct RSimulationIFI {
  uint8_t octets[kTailleSimulationIFI];

  std::string Libelle(int ligne) const;  // ligne 0..30
  double Montant(int ligne) const;
  void FixeLigne(int ligne, const std::string& libelle, double montant);
  double Reel(int octet) const;
  void FixeReel(int octet, double valeur);
  int16_t NombreEnfants() const;
  void FixeNombreEnfants(int16_t n);
};
static_assert(sizeof(RSimulationIFI) == kTailleSimulationIFI);

// Byte positions of the results.
inline constexpr int kSimIFIReduction = 2181;
inline constexpr int kSimIFIAvantPlafonnement = 2189;
inline constexpr int kSimIFIApresPlafonnement = 2197;
inline constexpr int kSimIFIActuel = 2221;
inline constexpr int kSimIFIAvecOperation = 2229;
inline constexpr int kSimIFIEcartOperation = 2237;
inline constexpr int kSimIFIAvecLignes = 2245;
inline constexpr int kSimIFITotalLignes = 2253;
inline constexpr int kSimIFIEcartLignes = 2261;

// Held only around the simulation chapter; null outside.
extern RSimulationIFI* SimulationIFI;
void AlloueSimulationIFI();
void LibereSimulationIFI();

// Reads the stored simulation of the person (the first 9 characters of the
// key) into SimulationIFI, creating an empty one under sequence "001" when
// the household has none. False when SimulationIFI is not allocated or the
// record cannot be made.
bool ChargeSimulationIFI(const std::string& cle);

// The tax now, with the operation of line 0 and with lines 1 to 30, into the
// record's results (in memory only). False without a record.
bool CalculeSimulationIFI(const std::string& cle, RSimulationIFI* simulation);

// The base table of the person under the job key: each category with an
// amount (codeCategorie, numero1 the category), then the total (codeTotal,
// 13). The caller allocates the table (AlloueZonesAssietteIFI) and frees it.
void EcritAssietteIFI(const std::string& cle, const std::string& personne, const char* codeCategorie,
                      const char* codeTotal, const std::string& titre, const std::string& etape);

void PrepareImpIsf(const std::string& dossier, int exemplaires, const std::string& drapeaux);
void PrepareImpSimisf(const std::string& dossier, int exemplaires, const DrapeauxSections& drapeaux,
                      const std::string& cleImpression);

}  // namespace velmora
