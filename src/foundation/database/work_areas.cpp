/*
 * Holds the shared work areas as raw global pointers, each heap-made with defined contents and set
 * back to null when freed. AlloueZonesGlobales frees whatever stands, rebuilds the foundation's
 * areas, then runs the routines registered by upper layers. It does not itself touch the annual,
 * simulation, IFI and coefficient tables, which have their own pairs of routines. Remaking an area
 * leaves any pointer copied earlier dangling.
 */
#include "foundation/database/work_areas.h"

#include <vector>

namespace velmora {

TableTextes* PtrTab = nullptr;
ListeCodesDossiers* ListeTransfert = nullptr;
ListeCodesDossiers* DossiersUtilisateur = nullptr;
int NbDossiersUtilisateur = 0;
EnregParamIR* RParamIR = nullptr;
uint8_t* ExclusionRubriques = nullptr;
int16_t NbExclusionRubriques = 0;
EnregCacheBareme CacheBareme;
std::array<float, kTailleTableauRetraite> TableauRetraite{};
std::array<std::string, 15> LibellesLignesGraphe;
std::array<std::string, 8> LibellesColonnesGraphe;
uint8_t* TableVersementsLibres = nullptr;
uint8_t* TableRachats = nullptr;
uint8_t* TableFiscaliteRachats = nullptr;
uint8_t* AssietteIFI = nullptr;
uint8_t* LibellesIFI = nullptr;
uint8_t* TableCoefficients = nullptr;

namespace {

struct ZoneGlobaleInscrite {
  void (*alloue)();
  void (*libere)();
};
// Built on first call, so a registration made while another unit's globals are being initialised
// finds a ready list.
std::vector<ZoneGlobaleInscrite>& ZonesGlobalesInscrites() {
  static std::vector<ZoneGlobaleInscrite> zones;
  return zones;
}

// "Not cleared" areas hold undefined bytes for their users; here they are
// zeros all the same, which no user may rely on.
uint8_t* Bloc(int taille) { return new uint8_t[static_cast<size_t>(taille)](); }

template <typename T>
void Libere(T*& p) {
  delete p;
  p = nullptr;
}

void LibereBloc(uint8_t*& p) {
  // Must stay delete[] to match the new[] in Bloc; Libere is for single objects.
  delete[] p;
  p = nullptr;
}

}  // namespace

// Making an area again frees the one it replaces.
void AlloueTableLignes() {
  Libere(PtrTab);
  PtrTab = new TableTextes();
}

void LibereTableLignes() { Libere(PtrTab); }

void AlloueZonesGlobales() {
  LibereZonesGlobales();
  AlloueTableLignes();
  RazZoneCalcul();
  TableauRetraite.fill(0);
  ListeTransfert = new ListeCodesDossiers();
  DossiersUtilisateur = new ListeCodesDossiers();
  NbDossiersUtilisateur = 0;
  RParamIR = new EnregParamIR();
  ExclusionRubriques = Bloc(kTailleExclusionRubriques);
  NbExclusionRubriques = 0;
  // Run last, so that a registered routine can already use the areas made above.
  for (const ZoneGlobaleInscrite& z : ZonesGlobalesInscrites()) z.alloue();
}

// Registered routines run after the foundation's areas are gone, in registration order, and so
// find PtrTab and the lists null. They also run at the very first allocation, before any alloue,
// and must accept having nothing to free.
void LibereZonesGlobales() {
  LibereTableLignes();
  Libere(ListeTransfert);
  Libere(DossiersUtilisateur);
  NbDossiersUtilisateur = 0;
  Libere(RParamIR);
  LibereBloc(ExclusionRubriques);
  NbExclusionRubriques = 0;
  for (const ZoneGlobaleInscrite& z : ZonesGlobalesInscrites()) z.libere();
}

// Records the pair without calling it: an area registered after AlloueZonesGlobales is made only
// at its next call. Both addresses must match for the pair to count as a duplicate.
void InscritZoneGlobale(void (*alloue)(), void (*libere)()) {
  for (const ZoneGlobaleInscrite& z : ZonesGlobalesInscrites())
    if (z.alloue == alloue && z.libere == libere) return;
  ZonesGlobalesInscrites().push_back({alloue, libere});
}

void RazZoneCalcul() { std::memset(&CacheBareme, 0, sizeof CacheBareme); }

uint8_t* AlloueTableAnnuelle() {
  LibereBloc(TableVersementsLibres);
  TableVersementsLibres = Bloc(kTailleTableVersementsLibres);
  return TableVersementsLibres;
}

void LibereTableAnnuelle() { LibereBloc(TableVersementsLibres); }

void AlloueZonesSimulation() {
  LibereZonesSimulation();
  TableRachats = Bloc(kTailleTableRachats);
  TableFiscaliteRachats = Bloc(kTailleTableFiscaliteRachats);
}

void LibereZonesSimulation() {
  LibereBloc(TableRachats);
  LibereBloc(TableFiscaliteRachats);
}

void AlloueZonesAssietteIFI() {
  LibereZonesAssietteIFI();
  AssietteIFI = Bloc(kTailleAssietteIFI);
  LibellesIFI = Bloc(kTailleLibellesIFI);
}

void LibereZonesAssietteIFI() {
  LibereBloc(AssietteIFI);
  LibereBloc(LibellesIFI);
}

uint8_t* AlloueTableCoefficients() {
  LibereBloc(TableCoefficients);
  TableCoefficients = Bloc(kTailleTableCoefficients);
  return TableCoefficients;
}

void LibereTableCoefficients() { LibereBloc(TableCoefficients); }

}  // namespace velmora
