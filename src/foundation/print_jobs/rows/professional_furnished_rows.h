// The row codes of the older professional furnished letting study (print
// code "IMPSIMLMP"), shared by its producer, the report that reads them back
// and the tests. Its balance rows bear the same codes as the furnished-rental
// study's.
#pragma once

namespace velmora {

inline constexpr const char* kCodeImpressionLMP = "IMPSIMLMP";

// Parameters of the study: number 1 is the parameter's rank.
inline constexpr const char* kLigneParametresLMP = "IWSIMLMPPARA";
// The sentence the first page prints when the study's kind contradicts the
// conditions of professional letting (number 1).
inline constexpr const char* kLigneConditionsLMP = "IWSIMLMPCOND";
// Rents and charges per study year.
inline constexpr const char* kLigneFluxLMP = "IWSIMLMPFLUX";
// The household's yearly tax figures typed in the study.
inline constexpr const char* kLigneFiscaliteLMP = "IWSIMLMPFISC";
// A loan (number 1 = its rank, 1 to 10).
inline constexpr const char* kLigneEmpruntLMP = "IWSIMLMPEMPR";

// The balance: receipts, expenses, then the result row.
inline constexpr const char* kLigneBilanRecettesLMP = "IWSIMLMPBILR";
inline constexpr const char* kLigneBilanDepensesLMP = "IWSIMLMPBILD";
inline constexpr const char* kLigneBilanResultatLMP = "IWSIMLMPBILA";

// Evolution of the taxation and the cash, per study year.
inline constexpr const char* kLigneResultatMeubleLMP = "IWSIMLMPFFON";
inline constexpr const char* kLigneImpotLMP = "IWSIMLMPIMPO";
inline constexpr const char* kLigneTresorerieLMP = "IWSIMLMPTRES";

}  // namespace velmora
