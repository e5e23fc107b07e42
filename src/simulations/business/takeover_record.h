// The stored takeover studies (PRODUITS "REPREN" and "REPREN2"), as the
// suite's entry screens lay them out. Each is the byte image of the first
// bytes of the stored record, header included, read by offset: person slots
// and loan slots interleave with irregular strides.
#pragma once

#include <cstddef>
#include <cstdint>

#include "simulations/disposal/share_sale_record.h"

namespace velmora {

inline constexpr size_t kTailleSimRepr = 3996;
inline constexpr size_t kTailleSimReprEI = 1713;

inline constexpr int kAcheteursRepr = 10;     // natural persons, slots 1..10
inline constexpr int kMembresFamilleRepr = 5;
inline constexpr int kEmpruntSeniorH1 = 11;   // loan slots 11 and 12
inline constexpr int kEmpruntH2 = 12;
inline constexpr int kAnneesReprEI = 41;      // year entries 0..40

// A company subject to corporate tax taken over: up to four studies at once.
// Person slot i: 1..10 buyers, 11..20 associates of holding 1, 21..30 of
// holding 2. Rates "percent" hold 5.5 for 5.5 %, "fraction" 0.055.
namespace sim_repr {
inline constexpr size_t Type = 0, Dossier = 18, Sequence = 28;
constexpr size_t Nom(int i) { return 36 + 41 * (i - 1); }        // text[40]
constexpr size_t Prenom(int i) { return 1266 + 41 * (i - 1); }   // text[40]
constexpr size_t Situation(int i) { return 2496 + 2 * (i - 1); }           // int16
constexpr size_t SituationMembre(int i) { return 2516 + 2 * (i - 1); }     // int16
constexpr size_t Periodicite(int i) { return 2536 + 2 * (i - 1); }         // int16
constexpr size_t TauxMarginal(int i) { return 2556 + 4 * (i - 1); }        // single, fraction
// A buyer's participation; a family member's part left as vendor credit.
constexpr size_t Participation(int i) { return 2596 + 4 * (i - 1); }       // int32
constexpr size_t Abattement(int i) { return 2636 + 4 * (i - 1); }          // int32
constexpr size_t Dividendes(int i) { return 2676 + 4 * (i - 1); }          // int32
constexpr size_t Disponible(int i) { return 2716 + 4 * (i - 1); }          // int32
constexpr size_t MontantEmprunt(int i) { return 2760 + 4 * (i - 1); }      // single
constexpr size_t TauxEmprunt(int i) { return 2808 + 4 * (i - 1); }         // single, percent
constexpr size_t TauxAssurance(int i) { return 2856 + 4 * (i - 1); }       // single, percent
constexpr size_t Echeances(int i) { return 2904 + 2 * (i - 1); }           // int16
inline constexpr size_t FondsPropresH1 = 3022, FondsPropresH2 = 3026,
                        BeneficeDistribuable = 3030, ValeurCible = 3034,
                        ValeurParticipationH2 = 3038, ChiffreAffaires = 3042;
constexpr size_t PourcentageAssocie(int i) { return 3046 + 4 * (i - 11); } // single, percent
inline constexpr size_t Libelle = 3126, DividendesProportionnels = 3225,
                        Croissance = 3227, TauxCreditVendeur = 3251;
constexpr size_t Titre(int i) { return 3231 + 2 * (i - 1); }               // int16
constexpr size_t TitreMembre(int i) { return 3257 + 2 * (i - 1); }         // int16
constexpr size_t NomMembre(int i) { return 3267 + 41 * (i - 1); }          // text[40]
constexpr size_t PrenomMembre(int i) { return 3472 + 41 * (i - 1); }       // text[40]
constexpr size_t ParticipationMembre(int i) { return 3677 + 4 * (i - 1); } // int32
constexpr size_t AbattementMembre(int i) { return 3697 + 4 * (i - 1); }    // int32
constexpr size_t DividendesMembre(int i) { return 3717 + 4 * (i - 1); }    // int32
constexpr size_t DisponibleMembre(int i) { return 3737 + 4 * (i - 1); }    // int32
constexpr size_t TauxMarginalMembre(int i) { return 3757 + 4 * (i - 1); }  // single, fraction
inline constexpr size_t CleContrat = 3777,        // text[28]
    PLibFamille = 3806, PLibPersonnes = 3808,     // text[1]
    ResultatExercice = 3858, FondsPropresFonds = 3862, TauxNonConversion = 3866,
    PrimeNonConversion = 3870, MontantMezzanine = 3912, TauxMezzanine = 3960,
    DureeMezzanine = 3988,                        // int16
    AgeCedant = 3992, OptionH1 = 3993,            // bytes
    Soulte = 3994;                                // text[1]
}  // namespace sim_repr

// A sole proprietorship taxed as BIC taken over. The buyer's tie (byte: 0 none,
// 1 spouse or partner, 2 descendant, 3 brother or sister, 4 employee of two
// years), the date the seller bought the business (blank: he created it) and
// the buyer's five-year commitment ("O") decide the close-relative allowance.
namespace sim_repr_ei {
inline constexpr size_t LienAcquereur = 32, AcquisitionFonds = 33, EngagementCinqAns = 42;
inline constexpr size_t Libelle = 45, Etape = 96, CodProf = 98, ProfessionCharges = 104,
                        RevenuN1 = 113, RevenuN2 = 117, TauxMarginal = 121, AdhesionCGA = 125,
                        DroitsEnregistrement = 127, ValeurEntreprise = 131,
                        ApportPersonnel = 135, MontantEmprunt = 139, TauxEmprunt = 143,
                        TauxAssurance = 147, Echeances = 151, Periodicite = 153;
// Year entry e = 0..40.
constexpr size_t Annee(int e) { return 156 + 38 * e; }  // text[4]
constexpr size_t ChiffreAffaires(int e) { return Annee(e) + 5; }
constexpr size_t Charges(int e) { return Annee(e) + 9; }
constexpr size_t Interets(int e) { return Annee(e) + 13; }
constexpr size_t Assurance(int e) { return Annee(e) + 21; }
constexpr size_t Capital(int e) { return Annee(e) + 25; }
constexpr size_t Amortissements(int e) { return Annee(e) + 29; }
constexpr size_t Madelin(int e) { return Annee(e) + 33; }
}  // namespace sim_repr_ei

using RSimRepr = ImageEnregistrement<kTailleSimRepr>;
using RSimReprEI = ImageEnregistrement<kTailleSimReprEI>;

static_assert(sim_repr::Soulte + 2 == kTailleSimRepr);
static_assert(sim_repr::TauxMarginalMembre(kMembresFamilleRepr) + 4 == sim_repr::CleContrat);
static_assert(sim_repr_ei::Madelin(kAnneesReprEI - 1) + 4 == kTailleSimReprEI);

}  // namespace velmora
