// The older professional furnished letting study and its ten loans, as
// another part of the suite stores them in PRODUITS: the first 2 433 bytes
// of the study's record and the first 2 625 bytes of each loan's. Yearly
// arrays hold study years 1 to 35 (index 0 is year 1); later years read as 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

// The type the suite files these studies under; loan n is filed under its
// first six characters and n on two digits ("SIMLMP01" to "SIMLMP10").
inline constexpr char kTypeSimLMP[] = "SIMLMP00";

inline constexpr int kAnneesStockeesLMP = 35;
inline constexpr int kEmpruntsLMP = 10;
inline constexpr int kPeriodesEmpruntLMP = 240;
inline constexpr int kVersementsContratLMP = 25;

inline constexpr int kTailleSimLMP = 2433;
inline constexpr int kTailleSimLMPEmprunt = 2625;

using AnneesLMP = ReelSimple[kAnneesStockeesLMP];

// The study. Rates are percents.
struct RSimLMP {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<60> Libelle;
  TexteCourt<1> TypeEtude;  // "A" professional, "B" non-professional
  EntierStocke<int16_t> Duree;  // years
  TexteCourt<8> DateAcquisition;  // AAAAMMJJ; its year is study year 1
  TexteCourt<8> DateAchevement;
  ReelSimple ValeurImmeuble;
  ReelSimple FraisAcquisition;
  ReelSimple ValeurMobilier;
  AnneesLMP Revenus;
  AnneesLMP Charges;
  EntierStocke<int16_t> DureeAmortImmeuble;
  EntierStocke<int16_t> DureeAmortMobilier;
  uint8_t Reserve411[4];
  ReelSimple EvolutionBien;
  ReelSimple EvolutionRevenus;
  ReelSimple ValeurFinale;  // the base of the value at term
  uint8_t Reserve427[14];
  AnneesLMP NombreParts;
  AnneesLMP TrancheMarginale;  // [0] rounded: the bracket of the scale; the rest reserved
  AnneesLMP RevenuNetImposable;
  AnneesLMP ImpotSimple;
  AnneesLMP Reductions;
  AnneesLMP ImpotForfaitaire;
  AnneesLMP CreditsImpot;
  AnneesLMP PrelevementsSociaux;
  AnneesLMP ImpotNet;
  AnneesLMP TotalImpots;
  TexteCourt<1> ModeFiscalite;  // "1" marginal rate, "2" the yearly table, "3" the dossier's
  AnneesLMP Recettes;  // what the suite last computed; this program recomputes
  AnneesLMP ChargesDeductibles;
  AnneesLMP InteretsEmprunt;
  AnneesLMP Amortissement;
  ReelSimple ValeurTerrain;
  ReelSimple MontantTVA;
  EntierStocke<int16_t> DureeAmortFrais;
  ReelSimple TauxRendementInterne;  // a fraction
  TexteCourt<1> AssuranceVieUnitesCompte;
  TexteCourt<1> AssuranceVieAbattement;
  ReelSimple AssuranceVieTauxFrais;
  ReelSimple AssuranceVieRendement;
  uint8_t Reserve2429[4];
};

// One loan with the capitalisation contract that may back it. Its schedule
// and the contract's payments are the storing side's; they are read as
// stored.
struct RSimLMPEmprunt {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<1> TypeEmprunt;  // "1" none, "2" amortising, "3" in fine, "4" personalised
  ReelSimple Montant;
  TexteCourt<8> DateEmprunt;
  EntierStocke<int16_t> NombreEcheances;
  ReelSimple Taux;
  ReelSimple Interets[kPeriodesEmpruntLMP];
  ReelSimple Capital[kPeriodesEmpruntLMP];
  EntierStocke<int16_t> AnneesPeriodes[kPeriodesEmpruntLMP];  // calendar year of each period
  uint8_t Reserve2453[2];
  TexteCourt<1> TypeContrat;  // "1" single payment, "2" successive, "3" combined
  ReelSimple PrimeUnique;
  ReelSimple PrimePeriodique;
  ReelSimple FraisContrat;
  ReelSimple RendementContrat;
  ReelSimple VersementsContrat[kVersementsContratLMP];
  EntierStocke<int16_t> AnneesVersements[kVersementsContratLMP];
  EntierStocke<int16_t> DernierEntier;  // the last cell of the loan's row
};

static_assert(sizeof(RSimLMP) == kTailleSimLMP);
static_assert(offsetof(RSimLMP, Libelle) == 32);
static_assert(offsetof(RSimLMP, TypeEtude) == 93);
static_assert(offsetof(RSimLMP, Duree) == 95);
static_assert(offsetof(RSimLMP, DateAcquisition) == 97);
static_assert(offsetof(RSimLMP, DateAchevement) == 106);
static_assert(offsetof(RSimLMP, ValeurImmeuble) == 115);
static_assert(offsetof(RSimLMP, FraisAcquisition) == 119);
static_assert(offsetof(RSimLMP, ValeurMobilier) == 123);
static_assert(offsetof(RSimLMP, Revenus) == 127);
static_assert(offsetof(RSimLMP, Charges) == 267);
static_assert(offsetof(RSimLMP, DureeAmortImmeuble) == 407);
static_assert(offsetof(RSimLMP, DureeAmortMobilier) == 409);
static_assert(offsetof(RSimLMP, EvolutionBien) == 415);
static_assert(offsetof(RSimLMP, ValeurFinale) == 423);
static_assert(offsetof(RSimLMP, NombreParts) == 441);
static_assert(offsetof(RSimLMP, TrancheMarginale) == 581);
static_assert(offsetof(RSimLMP, RevenuNetImposable) == 721);
static_assert(offsetof(RSimLMP, ImpotSimple) == 861);
static_assert(offsetof(RSimLMP, Reductions) == 1001);
static_assert(offsetof(RSimLMP, ImpotForfaitaire) == 1141);
static_assert(offsetof(RSimLMP, CreditsImpot) == 1281);
static_assert(offsetof(RSimLMP, PrelevementsSociaux) == 1421);
static_assert(offsetof(RSimLMP, ImpotNet) == 1561);
static_assert(offsetof(RSimLMP, TotalImpots) == 1701);
static_assert(offsetof(RSimLMP, ModeFiscalite) == 1841);
static_assert(offsetof(RSimLMP, Recettes) == 1843);
static_assert(offsetof(RSimLMP, Amortissement) == 2263);
static_assert(offsetof(RSimLMP, ValeurTerrain) == 2403);
static_assert(offsetof(RSimLMP, MontantTVA) == 2407);
static_assert(offsetof(RSimLMP, DureeAmortFrais) == 2411);
static_assert(offsetof(RSimLMP, TauxRendementInterne) == 2413);
static_assert(offsetof(RSimLMP, AssuranceVieUnitesCompte) == 2417);
static_assert(offsetof(RSimLMP, AssuranceVieAbattement) == 2419);
static_assert(offsetof(RSimLMP, AssuranceVieTauxFrais) == 2421);
static_assert(offsetof(RSimLMP, AssuranceVieRendement) == 2425);

static_assert(sizeof(RSimLMPEmprunt) == kTailleSimLMPEmprunt);
static_assert(offsetof(RSimLMPEmprunt, TypeEmprunt) == 32);
static_assert(offsetof(RSimLMPEmprunt, Montant) == 34);
static_assert(offsetof(RSimLMPEmprunt, DateEmprunt) == 38);
static_assert(offsetof(RSimLMPEmprunt, NombreEcheances) == 47);
static_assert(offsetof(RSimLMPEmprunt, Taux) == 49);
static_assert(offsetof(RSimLMPEmprunt, Interets) == 53);
static_assert(offsetof(RSimLMPEmprunt, Capital) == 1013);
static_assert(offsetof(RSimLMPEmprunt, AnneesPeriodes) == 1973);
static_assert(offsetof(RSimLMPEmprunt, TypeContrat) == 2455);
static_assert(offsetof(RSimLMPEmprunt, PrimeUnique) == 2457);
static_assert(offsetof(RSimLMPEmprunt, FraisContrat) == 2465);
static_assert(offsetof(RSimLMPEmprunt, RendementContrat) == 2469);
static_assert(offsetof(RSimLMPEmprunt, VersementsContrat) == 2473);
static_assert(offsetof(RSimLMPEmprunt, AnneesVersements) == 2573);
static_assert(offsetof(RSimLMPEmprunt, DernierEntier) == 2623);

}  // namespace velmora
