/*
 * Supplies the class-by-class layout data for two tables, the company set-up and the loan
 * schedule, as rows of titles, cell formats, column widths and edition conditions. The format
 * strings are shared constants, and the rows keep pointers to them instead of repeating them. Each
 * table is built on the first lookup and then kept for the rest of the run, and both lookups go
 * through VarianteDeClasse. A row only stores its edition condition; SelonEditionCourante turns it
 * into a yes or no when asked.
 */
#include <vector>

#include "foundation/settings/edition.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/loan_schedule_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// Five cell formats separated by commas; the fourth alone carries the extra (1D). kB0 has the same
// shape with B0 and R9.
constexpr const char* kG100 = "(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(T9)(1D),(L)(G100)(T9)";
constexpr const char* kB0 = "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9)(1D),(L)(B0)(R9)";
// The two literals join into one string, so the comma ending the first is what separates the
// fourth cell from the fifth.
constexpr const char* kK1 =
    "(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G100)(A7),"
    "(L)(G90)(T8)()(RTF_NOIR)";
constexpr const char* kR0 =
    "(L)(B0)(R9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),(L)(B0)(R9),"
    "(L)(B0)(R9)()(RTF_NOIR)";

// Entries are matched to fields by position and are all strings, so two swapped entries would
// still compile. Cell counts differ between entries: five in the first, three in the fourth, one
// in the fifth.
const AspectConstitution kAspectEncadre = {
    "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9)(1B),(L)(B0)(R9)(1D),(L)(B0)(R9)",
    kB0,
    kB0,
    "(L)(B0)(R9),(L)(B0)(R9)(1D),(L)(B0)(R9)",
    "(L)(B0)(R9)",
    "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(RG9)(1H),(L)(B0)(R9)",
    "(T)(K)(RG9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(RG9C#BLANC#)/64,1,64/c,c,c",
    "(L)(B)(R9)()(RTF_NOIR),(L)(B)(R9)()(RTF_NOIR),(L)(B)(R9)()(RTF_NOIR),(L)(B)(R9),"
    "(L)(B)(R9)()(RTF_NOIR)",
    kR0,
    kR0,
    "FMG"};

// Follows the same entry order as kAspectEncadre. The eighth and tenth entries share kK1, and the
// ninth differs from them only by G94 in place of G90.
const AspectConstitution kAspectOmbre = {
    "(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(T9)(1B),(L)(G100)(T9)(1D),(L)(G100)(T9)",
    "(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(TG9),(L)(G100)(T9)(1D),(L)(G100)(T9)",
    kG100,
    "(L)(G100)(T9),(L)(G100)(T9)(1D),(L)(G100)(T9)",
    "(L)(G100)(T9)",
    "(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(TG9)(1H),(L)(G100)(T9)",
    "(T)(G90)(AG7),(T)(G100)(A7),(T)(G90)(AG7)/64,1,64/c,c,c",
    kK1,
    "(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G100)(A7),"
    "(L)(G94)(T8)()(RTF_NOIR)",
    kK1,
    "AGAG8"};

// Three fields split by semicolons; the middle one names the chapter.
constexpr const char* kTitreConstitutionBnc =
    "Transformation en société (vente);Constitution de la société;DIVUVA";
constexpr const char* kTitreConstitutionBic =
    "Transformation BIC / SARL (vente);Constitution de la SARL;DIVUVA";
// The blank closing the first literal keeps "qu'il" and "récupérera" apart once the two are
// joined.
constexpr const char* kCreditPraticien =
    "Le praticien/exploitant accorde un crédit vendeur à la société de ce montant qu'il "
    "récupérera sur les exercices  excédentaires futurs.";
constexpr const char* kCreditGerant =
    "Le nouveau gérant accorde un crédit vendeur à la SARL de ce montant qu'il récupérera sur "
    "les exercices  excédentaires futurs.";
// The number in the second string is the sum of the widths in the first: 55 + 5 + 15 + 76 = 151.
// Changing a column means changing both.
constexpr LargeursBesoins kBesoinsBic = {"/55,5,15,76/g,c,d,g", "TBAN6/151/c"};
// Seven widths for seven alignment letters. Each half makes 40 + 4 + 20 = 64 around a column of 1,
// which matches the 64,1,64 entry of both aspects.
constexpr const char* kAlignAncien = "/40,4,20,1,40,4,20/g,c,c,c,g,c,c";

std::vector<VarianteConstitution> VariantesConstitution() {
  using E = SelonEdition;
  // Timp_Sel is the one row that pairs two different aspects. The BIC rows have Jamais as their
  // first condition, so it fails in every edition. The width pairs written in the rows follow the
  // same sum rule as kBesoinsBic, for example 60 + 5 + 20 + 76 = 161.
  return {
      {classe::Timp_Sel_V2, kTitreConstitutionBnc, "Constitution de la société", "société",
       kCreditPraticien, &kAspectEncadre, &kAspectEncadre, {"/60,5,20,76/g,c,d,g", "TBAN6/161/c"},
       {"/60,5,20,76/g,c,d,g", "TBAN6/161/c"}, "/40,4,20,1,40,4,20/g,c,d,c,g,c,d", E::Toujours,
       E::Toujours},
      {classe::Timp_BicV_V2, kTitreConstitutionBic, "Constitution de la SARL", "SARL", kCreditGerant,
       &kAspectOmbre, &kAspectOmbre, kBesoinsBic, kBesoinsBic, kAlignAncien, E::Jamais,
       E::Toujours},
      {classe::Timp_Sel, kTitreConstitutionBnc, "Constitution de la société", "société",
       kCreditPraticien, &kAspectOmbre, &kAspectEncadre, {"/54,5,15,76/g,c,d,g", "TBAN6/150/c"},
       {"/60,5,15,76/g,c,d,g", "TBAN6/156/c"}, kAlignAncien, E::TalmoSeulement,
       E::TalmoSeulement},
      {classe::Timp_BicV, kTitreConstitutionBic, "Constitution de la SARL", "SARL", kCreditGerant,
       &kAspectOmbre, &kAspectOmbre, kBesoinsBic, kBesoinsBic, kAlignAncien, E::Jamais,
       E::TalmoSeulement},
  };
}

// Eight cells, the fourth and seventh (the year's cumulations) in bold.
constexpr const char* kDecembreEncadre =
    "(L)(B0)(R9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),"
    "(L)(B0)(TG9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),"
    "(L)(B0)(TG9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR)";
// Same eight-cell shape as kDecembreEncadre, with TG8 in the fourth and seventh cells.
// kDecembreG90 differs only in its G90.
constexpr const char* kDecembreG94 =
    "(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),"
    "(L)(G94)(TG8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),"
    "(L)(G94)(TG8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR)";
constexpr const char* kDecembreG90 =
    "(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),"
    "(L)(G90)(TG8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),"
    "(L)(G90)(TG8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR)";
constexpr const char* kTitreEcheancierBnc =
    "Transformation en société (vente);Tableau d'amortissement;DIVUVA";
constexpr const char* kTitreEcheancierBic =
    "Transformation BIC / SARL (vente);Tableau d'amortissement;DIVUVA";

std::vector<VarianteEcheancier> VariantesEcheancier() {
  using E = SelonEdition;
  // The eight widths add up to the number after them: five times 15, then 17, 15 and 16 make 123,
  // and seven times 15 plus 16 make 121. Three pairs of a code and an eight-cell format follow;
  // two nulls stand for an absent third pair, which only Timp_Sel fills.
  return {
      {classe::Timp_Sel_V2, kTitreEcheancierBnc, "15,15,15,15,15,17,15,16", "123", "L2",
       kDecembreEncadre, "L2", kDecembreEncadre, nullptr, nullptr, E::Toujours},
      {classe::Timp_Sel, kTitreEcheancierBnc, "15,15,15,15,15,17,15,16", "123", "L2", kDecembreG94,
       "L1", kDecembreG90, "L2", kDecembreEncadre, E::TalmoSeulement},
      {classe::Timp_BicV_V2, kTitreEcheancierBic, "15,15,15,15,15,15,15,16", "121", "L2",
       kDecembreG94, "L1", kDecembreG90, nullptr, nullptr, E::Toujours},
      {classe::Timp_BicV, kTitreEcheancierBic, "15,15,15,15,15,15,15,16", "121", "L2", kDecembreG94,
       "L1", kDecembreG90, nullptr, nullptr, E::TalmoSeulement},
  };
}

}  // namespace

// Jamais meets neither test and so gives false. CodeEdition is read at each call, so the answer
// follows its present value.
bool SelonEditionCourante(SelonEdition e) {
  return e == SelonEdition::Toujours || (e == SelonEdition::TalmoSeulement && CodeEdition == "TALMO");
}

// The table is static so that a row's address stays good after the call; a local vector would be
// destroyed on return.
const VarianteConstitution* VarianteConstitutionDeClasse(const std::string& classe) {
  static const std::vector<VarianteConstitution> variantes = VariantesConstitution();
  return VarianteDeClasse(variantes, classe);
}

const VarianteEcheancier* VarianteEcheancierDeClasse(const std::string& classe) {
  static const std::vector<VarianteEcheancier> variantes = VariantesEcheancier();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
