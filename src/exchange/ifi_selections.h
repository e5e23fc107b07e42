// The IFI selections: for each asset category, the part of every asset of
// the household that enters the real-estate wealth tax base, kept as one
// PRODUITS record per category beside the stored simulations and brought in
// line with the asset files at every dossier opening.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// One selection (the first 1450 bytes of its PRODUITS record): type (text of
// 8) at 0, sub-code (8 blanks) at 9, dossier code (8 + "1") at 18, number
// "001" at 28, then 101 asset codes (text of 8, entry 0 unused) at 36, their
// IFI values (singles) at 945 and their seen flags (bytes) at 1349.
inline constexpr int kTailleSelectionIFI = 1450;
inline constexpr int kNbEntreesSelectionIFI = 100;
using RSelectionIFI = std::array<uint8_t, kTailleSelectionIFI>;

// The ten categories, in the order they are brought in line.
enum CategorieIFI {
  kIFIImmoUsage, kIFIImmoRapport, kIFIFoncier, kIFIValMob, kIFIPrimeUnique,
  kIFILiquidites, kIFIParticip, kIFIParticip1, kIFIParticip2, kIFIAutres,
  kNbCategoriesIFI
};
// The dossier's selections being worked on, one per category.
extern std::array<RSelectionIFI, kNbCategoriesIFI> SelectionsIFI;
void ReinitialiseSelectionsIFI();

// The index 1..100 of the entry of exactly that code (cut to 8), 0 when none
// or when the code is blank.
int IndiceSelectionIFI(const RSelectionIFI& selection, const std::string& code);
// The entry of that code, else the first free one, receives the value; its
// index, or 0 (blank code, or no free entry).
int AffecteValeurSelectionIFI(RSelectionIFI& selection, const std::string& code, float valeur);
std::string CodeSelectionIFI(const RSelectionIFI& selection, int indice);
float ValeurSelectionIFI(const RSelectionIFI& selection, int indice);

// Loads (or creates) the category's selection of the client (first 8
// characters) and brings it in line with the asset file.
void SynchroniseSelectionIFI(CategorieIFI categorie, const std::string& client);
// Replaces the category's stored selection by the work area.
void EnregistreSelectionIFI(CategorieIFI categorie, const std::string& client);

void SynchroniseSelectionIFIImmoUsage(const std::string& client);
void SynchroniseSelectionIFIImmoRapport(const std::string& client);
void SynchroniseSelectionIFIFoncier(const std::string& client);
void SynchroniseSelectionIFIValMob(const std::string& client);
void SynchroniseSelectionIFIPrimeUnique(const std::string& client);
void SynchroniseSelectionIFILiquidites(const std::string& client);
void SynchroniseSelectionIFIParticip(const std::string& client);
void SynchroniseSelectionIFIParticip1(const std::string& client);
void SynchroniseSelectionIFIParticip2(const std::string& client);
void SynchroniseSelectionIFIAutres(const std::string& client);
void EnregistreSelectionIFIImmoUsage(const std::string& client);
void EnregistreSelectionIFIImmoRapport(const std::string& client);
void EnregistreSelectionIFIFoncier(const std::string& client);
void EnregistreSelectionIFIValMob(const std::string& client);
void EnregistreSelectionIFIPrimeUnique(const std::string& client);
void EnregistreSelectionIFILiquidites(const std::string& client);
void EnregistreSelectionIFIParticip(const std::string& client);
void EnregistreSelectionIFIParticip1(const std::string& client);
void EnregistreSelectionIFIParticip2(const std::string& client);
void EnregistreSelectionIFIAutres(const std::string& client);

// The ten categories brought in line, then saved, all in one store
// transaction.
void MetAJourSelectionsIFI(const std::string& client);

}  // namespace velmora
