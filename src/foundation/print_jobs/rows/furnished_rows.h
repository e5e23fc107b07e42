// The row codes of the furnished-rental studies (print code "IMPSIMNBIC"),
// shared by the three furnished producers, the balance that writes its rows
// under the same job, the reports that read them back and the tests.
#pragma once

namespace velmora {

inline constexpr const char* kCodeImpressionNBIC = "IMPSIMNBIC";

// Parameters of the study: number 1 is the parameter's rank.
inline constexpr const char* kLigneParametresNBIC = "IWSIMNBICPAR";
// Rents and charges typed per study year.
inline constexpr const char* kLigneFluxNBIC = "IWSIMNLMPFLU";
// The household's BIC activity per study year, then its losses of the ten
// years before the study.
inline constexpr const char* kLigneActiviteBICNBIC = "IWSIMLMPBIC2";
inline constexpr const char* kLigneDeficitsBICNBIC = "IWSIMLMPBIC1";
// The household's yearly tax figures typed in the study.
inline constexpr const char* kLigneFiscaliteNBIC = "IWSIMBICFISC";
// A loan (number 2 = 0), then its years (number 2 = 1, 2...).
inline constexpr const char* kLigneEmpruntNBIC = "IWSIMNBICEMP";
// The releases of a loan (number 2 = the release's rank).
inline constexpr const char* kLigneDeblocageNBIC = "IWSIMNBICDBL";

// Evolution of the taxation and the cash.
inline constexpr const char* kLigneImpotNBIC = "IWSIMNBICIMP";
inline constexpr const char* kLigneResultatNBIC = "IWSIMNBICRES";
inline constexpr const char* kLigneTresorerieNBIC = "IWSIMNBICTRE";
inline constexpr const char* kLigneEffortMoyenNBIC = "IWSIMNBICEFM";
inline constexpr const char* kLigneRendementNBIC = "IWSIMNBICEFR";

// The saving effort.
inline constexpr const char* kLigneEffortNBIC = "IWSIMNBICEFF";
inline constexpr const char* kLigneRendementEffortNBIC = "IWSIMNBICMPE";

// The balance of the operation.
inline constexpr const char* kLigneBilanRecettesNBIC = "IWSIMLMPBILR";
inline constexpr const char* kLigneBilanDepensesNBIC = "IWSIMLMPBILD";
inline constexpr const char* kLigneBilanTextesNBIC = "IWSIMLMPBILA";
inline constexpr const char* kLigneBilanCessionNBIC = "IWSIMLMPBIL2";
// The rate of return's years: year, own funds, VAT refunded, capital owed
// repaid (whole euros).
inline constexpr const char* kLigneBilanFluxRendementNBIC = "IWSIMLMPBILF";
// When the rate counts the own funds, said as a sentence (one cell).
inline constexpr const char* kLigneConventionApportsNBIC = "IWSIMLMPBILC";
inline constexpr const char* kLigneEcheancierVersementNBIC = "IWSIMLMPPAV0";
inline constexpr const char* kLigneVersementsNBIC = "IWSIMLMPPARV";

}  // namespace velmora
