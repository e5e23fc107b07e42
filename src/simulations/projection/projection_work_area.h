// The work area of the older wealth and budget projection studies: the
// household's assets grouped under headings, the projection parameters and
// the heirs' succession duties. Made cleared at start-up and kept to the end:
// the yearly succession and IFI simulation fills part of it, the producers of
// the two studies read it.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kEntreesActifsProjection = 900;
inline constexpr int kIntitulesProjection = 9;
inline constexpr int kAnneesZoneProjection = 50;
inline constexpr int kTauxAnnuelsMaximum = 49;
inline constexpr int kHeritiersProjection = 19;

// The one rule of every projection in today's money: an amount of year y
// (y years after the study's start) is divided by (1 + inflation)^y, the
// inflation in percent.
inline double DeflateurProjection(double inflationPourcent, int annees) {
  return std::pow(1 + inflationPourcent / 100, annees);
}

// One entry of the asset table: a heading (Intitule set) or an asset (CleBien
// set). An entry with neither ends the table.
struct EntreeActifProjection {
  // Heading.
  std::string Intitule;
  std::string Intitule2;
  // Asset.
  std::string DateDebut;  // AAAAMMJJ
  std::string DateFin;    // the end year
  std::string CleBien;    // CODCLEF of 17: person (9), rubric (5), number (3)
  std::string Libelle;
  double TauxFixe = 0;
  double ValeurActuelle = 0;
  std::vector<double> TauxAnnuels;  // one per projected year, at most 49
  // Shares in %, categories from index 1 (room for 10).
  std::array<double, 11> PartsRisque{};
  std::array<double, 11> PartsLiquidite{};
  std::array<double, 11> PartsClasse{};
  std::array<double, 11> PartsTerme{};
  // Amounts taken out of and put into the asset, years 1 to 50.
  std::array<double, kAnneesZoneProjection + 1> RetraitsAnnuels{};
  std::array<double, kAnneesZoneProjection + 1> ApportsAnnuels{};

  bool EstIntitule() const { return !Intitule.empty(); }
  bool EstActif() const { return !CleBien.empty(); }
  bool EstVide() const { return !EstIntitule() && !EstActif(); }
  // Characters 10 to 14 of the key, and 10 and 11.
  std::string Rubrique() const;
  int NumeroClasse() const;
  int AnneeDebut() const;
};

struct ActifsProjectionZone {
  // Entries 1 to 900; entry 0 unused.
  std::array<EntreeActifProjection, kEntreesActifsProjection + 1> Entrees;
  // The number of entries up to the first empty one.
  int NombreEntrees() const;
};

struct ParametresProjectionZone {
  std::string CodeClient;               // 9
  std::string CleSimulationTemporaire;  // 18
  double Inflation = 0;
  int16_t DureeProjection = 0;
  std::array<std::string, kAnneesZoneProjection> LibellesAnnees;  // year index 0 to 49
  std::array<double, kAnneesZoneProjection + 1> IFIAnnees{};       // 1: now, y + 1: year index y
  // The IFI's yearly evolution, in %, of projected years 1 to 49: computed
  // here so that the dossier's own rates, the user's input, stay as entered.
  std::array<double, kAnneesZoneProjection + 1> TauxEvolutionIFI{};
  // Heirs 1 to 19.
  std::array<std::string, kHeritiersProjection + 1> PrenomsHeritiers;
  std::array<std::string, kHeritiersProjection + 1> NomsHeritiers;
  std::array<std::string, kHeritiersProjection + 1> PrenomsHeritiersConjoint;
  std::array<std::string, kHeritiersProjection + 1> NomsHeritiersConjoint;
  // Budget study only.
  uint8_t RetraiteProjClientConnue = 0;
  uint8_t RetraiteProjConjointConnue = 0;
  std::string DateRetraiteProjClient;
  std::string DateRetraiteProjConjoint;
  double PensionProjClient = 0;
  double PensionProjConjoint = 0;
  std::array<double, kAnneesZoneProjection> IRAnnees{};  // year index 0 to 49
};

struct SuccessionProjectionZone {
  int16_t NombreHeritiers = 0;
  // Heir 1 to 19, year index 0 to 49.
  std::array<std::array<double, kAnneesZoneProjection>, kHeritiersProjection + 1> DroitsHeritier{};
};

extern ActifsProjectionZone* ActifsProjection;
extern ParametresProjectionZone* ParametresProjection;
// [0] the client's, [1] the partner's.
extern std::array<SuccessionProjectionZone, 2>* SuccessionsProjection;

// Makes the three records cleared (freeing earlier ones), and frees them.
void AlloueZoneProjection();
void LibereZoneProjection();
// Has AlloueZonesGlobales make the area and LibereZonesGlobales free it.
void InscritZoneProjection();

}  // namespace velmora
