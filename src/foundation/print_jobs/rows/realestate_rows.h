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

}  // namespace velmora
