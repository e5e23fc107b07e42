// The row codes of the rental-investment studies, shared by their producers,
// the real-estate reports that read them back and the tests of both. The
// current and the earlier module print under the same codes; the oldest
// study under its own.
#pragma once

namespace velmora {

inline constexpr const char* kCodeImpressionEtudeLocativeRF = "IMPVELMORRF";
inline constexpr const char* kCodeImpressionEtudeLocativeNv = "IMPVELMOR";
inline constexpr const char* kCodeImpressionEtudeLocativeAncienne = "IMPVELMIR";

// The row codes of one generation, each a prefix followed by the subject.
struct CodesLignesEtudeLocative {
  const char* Parametres;   // PARA: the entered parameters, one row each
  const char* Travaux;      // TRAV: works by year
  const char* Flux;         // FLUX: rents, agency fees, property tax, charges
  const char* Deficits;     // DFON: the entered carried deficits
  const char* Fonciers;     // FONC: the household's rental columns
  const char* Fiscalite;    // FISC: the household's yearly tax figures
  const char* Emprunts;     // EMPR: the loans, then their yearly sums
  const char* Deblocages;   // DEBL: the releases of funds
  const char* BilanRecettes;   // BILR
  const char* BilanDepenses;   // BILD
  const char* BilanResultat;   // BILA
  const char* Revente;         // OPT: the resale at term
  const char* ResultatFoncier; // FFON: the year's rental result
  const char* Impot;           // IMPO: the investment's tax effect
  const char* Tresorerie;      // TRES: the cash flows
  const char* EffortMoyen;     // EFFM: the average monthly effort
};

inline constexpr CodesLignesEtudeLocative kLignesEtudeLocative{
    "IWVELMORPARA", "IWVELMORTRAV", "IWVELMORFLUX", "IWVELMORDFON", "IWVELMORFONC",
    "IWVELMORFISC", "IWVELMOREMPR", "IWVELMORDEBL", "IWVELMORBILR", "IWVELMORBILD",
    "IWVELMORBILA", "IWVELMOROPT",  "IWVELMORFFON", "IWVELMORIMPO", "IWVELMORTRES",
    "IWVELMOREFFM"};

inline constexpr CodesLignesEtudeLocative kLignesEtudeLocativeAncienne{
    "IWVELMIRPARA", "IWVELMIRTRAV", "IWVELMIRFLUX", "IWVELMIRDFON", "IWVELMIRFONC",
    "IWVELMIRFISC", "IWVELMIREMPR", "", "IWVELMIRBILR", "IWVELMIRBILD",
    "IWVELMIRBILA", "", "IWVELMIRFFON", "IWVELMIRIMPO", "IWVELMIRTRES", ""};

// The cells of the current studies' rows as the reports split them at their
// commas, counted from 0: cell 0 is the dossier code (the one exception is
// the land-income study's parameter row 23, a lone text in cell 0). Some
// chapters' descriptions count from 1 with the dossier code as cell 1; these
// constants are the one numbering the readers use.
namespace cellules_etude {
inline constexpr int Dossier = 0;
// PARA: the parameter's value; row 2 also its label.
inline constexpr int Valeur = 1;
inline constexpr int LibelleRegime = 2;
// TRAV, DFON: the year's amount.
inline constexpr int Montant = 1;
// FLUX.
inline constexpr int Revenus = 1, Gerance = 2, Taxes = 3, Charges = 4;
// EMPR, number 2 = 0: the loan's description.
inline constexpr int NatureEmprunt = 1, DateEmprunt = 2, MontantEmprunt = 3, DureeMois = 4,
                     TauxAnnuel = 5, ContratAdosse = 6, RendementAdosse = 8,
                     VersementInitial = 9, VersementPeriodique = 10, Differe = 11,
                     Franchise = 12, UniteCompte = 14, TypeVersements = 15;
// EMPR, number 2 > 0: the schedule's year (insurance in the land-income
// study only).
inline constexpr int AnneeEcheancier = 1, Interets = 2, CapitalRembourse = 3, CapitalRestant = 4,
                     Versements = 5, EpargneCompte = 6, EpargneNette = 7, Assurance = 8;
// DEBL.
inline constexpr int DateDeblocage = 1, PartDeblocage = 2;
// FONC: towns and country 1 to 4, protected sector 5 to 7, monuments 8.
inline constexpr int PremierFoncier = 1, DernierFoncier = 8;
// FISC: the shares, then the amounts up to cell 9 (5 in the land-income
// study).
inline constexpr int Parts = 1, PremierMontantFiscal = 2;
// The result chapters' descriptions count the same cells from 1, the
// dossier code as their cell 1: their cell n is this one.
constexpr int CompteeDepuisUn(int n) { return n - 1; }
}  // namespace cellules_etude

}  // namespace velmora
