// The stored furnished-rental study (PRODUITS type "SIMNLM00") and its loans
// ("SIMNLM01" to "SIMNLM03"), as PRODUITS holds them from byte 0, and the
// per-loan monthly buffers of the computation. Reserved bytes are carried
// back as read. Yearly arrays hold study years 1 to 50 (index 0 is year 1);
// later years are never stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kAnneesStockeesNBIC = 50;
inline constexpr int kAnneesVersementsNBIC = 10;
inline constexpr int kEmpruntsNBIC = 3;
inline constexpr int kDeblocagesNBIC = 5;
inline constexpr int kVersementsLibresNBIC = 10;
inline constexpr int kMoisEcheancierNBIC = 360;
// The bounds the study's window admits, which its stored record meets too.
inline constexpr double kMontantMaximalNBIC = 9999999999.0;
inline constexpr int kDureeMaximaleNBIC = 30;
inline constexpr int kDureeAmortMaximaleNBIC = 99;

inline constexpr int kTailleSimNLMP = 3723;
inline constexpr int kTailleEmpruntSim = 268;

using AnneesNBIC = ReelSimple[kAnneesStockeesNBIC];

// The study. Rates are percents unless said.
struct RSimNLMP {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<60> Libelle;
  uint8_t Reserve93[2];
  TexteCourt<1> TypeEtude;  // "A" professional letting, "B" non-professional
  EntierStocke<int16_t> Duree;  // years, 1..50
  TexteCourt<8> DateAcquisition;  // AAAAMMJJ; its year is study year 1
  TexteCourt<8> DateAchevement;
  ReelSimple ValeurImmeuble;
  ReelSimple FraisAcquisition;
  ReelSimple ValeurMobilier;
  AnneesNBIC Revenus;
  AnneesNBIC Charges;
  AnneesNBIC ChargesNonDeductibles;
  EntierStocke<int16_t> DureeAmortImmeuble;
  EntierStocke<int16_t> DureeAmortMobilier;
  EntierStocke<int16_t> DureeAmortFrais;  // 1 or the building's period
  ReelSimple Inflation;
  ReelSimple EvolutionBien;
  ReelSimple EvolutionRevenus;
  ReelSimple ValeurFinale;
  TexteCourt<1> RecuperationTVA;  // "O"/"N"
  uint8_t Zero753[4];
  uint8_t Zero757[4];
  uint8_t Reserve761[4];
  AnneesNBIC NombreParts;
  ReelSimple TauxMarginal;  // a fraction
  uint8_t Reserve969[196];
  AnneesNBIC RevenuNetImposable;
  AnneesNBIC ImpotBrut;
  AnneesNBIC Reductions;
  AnneesNBIC ImpotForfaitaire;
  AnneesNBIC CreditsImpot;
  AnneesNBIC PrelevementsSociaux;
  AnneesNBIC ImpotNet;
  AnneesNBIC TotalImpots;
  AnneesNBIC RecettesBIC;
  AnneesNBIC ChargesDeductiblesBIC;
  AnneesNBIC InteretsEmpruntBIC;
  AnneesNBIC AmortissementBIC;
  ReelSimple ValeurTerrain;
  ReelSimple MontantTVA;
  TexteCourt<1> ModeFiscalite;  // "1" marginal rate, "2" yearly data, "3" the dossier's own data
  ReelSimple TauxRendementInterne;  // a fraction
  TexteCourt<1> AssuranceVieUnitesCompte;
  TexteCourt<1> AssuranceVieAbattement;
  ReelSimple AssuranceVieTauxFrais;
  ReelSimple AssuranceVieRendement;
  ReelSimple EvolutionFiscalite;
  TexteCourt<8> DateTVA;
  ReelSimple TauxRendementEffort;
  TexteCourt<1> ReductionAchevement;
  ReelSimple PrixRevient;
  TexteCourt<1> ReductionLMNP;  // "O"/"N"
  ReelSimple Versements[kAnneesVersementsNBIC];
  TexteCourt<1> EcheancierVersement;
  TexteCourt<1> AdherentCGA;  // "O"/"N"
  ReelSimple AmortissementDiffere;
  ReelSimple DeficitsExploitation[kAnneesVersementsNBIC];  // [n - 1]: year(DATEACQ) - n
  ReelSimple EpargneMoyenne;
  ReelSimple ApportsAcquisition;
  ReelSimple ApportsContrats;
  ReelSimple CapitalRestantEmprunts;
  TexteCourt<1> PoursuiteExploitation;
  uint8_t ContemporaniteIR;
};

// One loan of the study, with the capitalisation contract that may back it.
struct REmpruntSim {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<1> TypeEmprunt;  // "1" none, "2" amortising, "3" in fine
  ReelSimple Montant;
  TexteCourt<8> DateEmprunt;
  EntierStocke<int16_t> NombreEcheances;  // months, at most 360
  ReelSimple Taux;
  EntierStocke<int16_t> MoisDiffere;    // interest paid, no capital
  EntierStocke<int16_t> MoisFranchise;  // interest added to the capital
  TexteCourt<8> DatesDeblocage[kDeblocagesNBIC];
  EntierStocke<int16_t> TauxDeblocage[kDeblocagesNBIC];  // percent of the amount
  TexteCourt<1> UnitesCompte;  // "O"/"N"
  TexteCourt<1> TypePrime;  // "1" single, "2" monthly, "3" free payments
  TexteCourt<1> Combinaison;  // "1", "2" or "3"
  ReelSimple PrimeUnique;
  ReelSimple PrimePeriodique;
  ReelSimple FraisVersement;
  ReelSimple RendementNet;
  ReelSimple VersementsLibres[kVersementsLibresNBIC];
  TexteCourt<8> DatesVersementsLibres[kVersementsLibresNBIC];
  ReelSimple TauxAssurance;
};

// The monthly schedule of one loan; month m of the loan at [m - 1].
struct REcheancierMensuel {
  ReelSimple Interets[kMoisEcheancierNBIC];
  ReelSimple Capital[kMoisEcheancierNBIC];
  ReelSimple Assurance[kMoisEcheancierNBIC];
  ReelSimple CapitalRestant[kMoisEcheancierNBIC];
  TexteCourt<6> Mois[kMoisEcheancierNBIC];  // AAAAMM
};

// The capitalisation contract backing one loan, month by month.
struct RCompteAdossement {
  ReelSimple Versements[kMoisEcheancierNBIC];
  ReelSimple VersementsLibres[kMoisEcheancierNBIC];
  ReelSimple MontantInvesti[kMoisEcheancierNBIC];
  ReelSimple Valeur[kMoisEcheancierNBIC];
  ReelSimple ValeurNette[kMoisEcheancierNBIC];
  TexteCourt<6> Mois[kMoisEcheancierNBIC];
};

static_assert(sizeof(RSimNLMP) == kTailleSimNLMP);
static_assert(offsetof(RSimNLMP, TypeEtude) == 95);
static_assert(offsetof(RSimNLMP, Duree) == 97);
static_assert(offsetof(RSimNLMP, DateAchevement) == 108);
static_assert(offsetof(RSimNLMP, Revenus) == 129);
static_assert(offsetof(RSimNLMP, DureeAmortImmeuble) == 729);
static_assert(offsetof(RSimNLMP, RecuperationTVA) == 751);
static_assert(offsetof(RSimNLMP, NombreParts) == 765);
static_assert(offsetof(RSimNLMP, TauxMarginal) == 965);
static_assert(offsetof(RSimNLMP, RevenuNetImposable) == 1165);
static_assert(offsetof(RSimNLMP, TotalImpots) == 2565);
static_assert(offsetof(RSimNLMP, AmortissementBIC) == 3365);
static_assert(offsetof(RSimNLMP, ValeurTerrain) == 3565);
static_assert(offsetof(RSimNLMP, ModeFiscalite) == 3573);
static_assert(offsetof(RSimNLMP, EvolutionFiscalite) == 3591);
static_assert(offsetof(RSimNLMP, DateTVA) == 3595);
static_assert(offsetof(RSimNLMP, ReductionAchevement) == 3608);
static_assert(offsetof(RSimNLMP, PrixRevient) == 3610);
static_assert(offsetof(RSimNLMP, Versements) == 3616);
static_assert(offsetof(RSimNLMP, AdherentCGA) == 3658);
static_assert(offsetof(RSimNLMP, DeficitsExploitation) == 3664);
static_assert(offsetof(RSimNLMP, EpargneMoyenne) == 3704);
static_assert(offsetof(RSimNLMP, PoursuiteExploitation) == 3720);
static_assert(offsetof(RSimNLMP, ContemporaniteIR) == 3722);

static_assert(sizeof(REmpruntSim) == kTailleEmpruntSim);
static_assert(offsetof(REmpruntSim, TypeEmprunt) == 32);
static_assert(offsetof(REmpruntSim, DateEmprunt) == 38);
static_assert(offsetof(REmpruntSim, NombreEcheances) == 47);
static_assert(offsetof(REmpruntSim, MoisFranchise) == 55);
static_assert(offsetof(REmpruntSim, DatesDeblocage) == 57);
static_assert(offsetof(REmpruntSim, TauxDeblocage) == 102);
static_assert(offsetof(REmpruntSim, UnitesCompte) == 112);
static_assert(offsetof(REmpruntSim, PrimeUnique) == 118);
static_assert(offsetof(REmpruntSim, VersementsLibres) == 134);
static_assert(offsetof(REmpruntSim, DatesVersementsLibres) == 174);
static_assert(offsetof(REmpruntSim, TauxAssurance) == 264);

static_assert(sizeof(REcheancierMensuel) == 8280);
static_assert(offsetof(REcheancierMensuel, Mois) == 5760);
static_assert(sizeof(RCompteAdossement) == 9720);
static_assert(offsetof(RCompteAdossement, Mois) == 7200);

}  // namespace velmora
