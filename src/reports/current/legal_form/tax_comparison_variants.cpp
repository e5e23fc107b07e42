#include <vector>

#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "reports/current/legal_form/tax_comparison_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// Cell styles of the descriptors: framed, bold framed, shaded headings, the
// 1 mm separators, shaded rows.
#define CF_K "(T)(K)(R9C#BLANC#)"
#define CF_K7 CF_K "," CF_K "," CF_K "," CF_K "," CF_K "," CF_K "," CF_K
#define CF_K9 CF_K7 "," CF_K "," CF_K
#define CF_B0 "(L)(B0)(R9)"
#define CF_B "(L)(B)(R9)"
#define CF_B9 CF_B "," CF_B "," CF_B "," CF_B "," CF_B "," CF_B "," CF_B "," CF_B "," CF_B
#define CF_SEP "(T)(G100)(A7)"
#define CF_ANNEES(g) g "," CF_SEP "," g "," CF_SEP "," g "," CF_SEP "," g
#define CF_COLONNES(g) g "," CF_SEP "," g "," CF_SEP "," g "," g "," g "," CF_SEP "," g
#define CF_G70 "(T)(G70)(AG7)"
#define CF_G90 "(T)(G90)(AG7)"
#define CF_G94L "(L)(G94)(T8)()(RTF_NOIR)"
#define CF_G90L "(L)(G90)(T8)()(RTF_NOIR)"
// The framed rows' descriptor as the studies have always written it, a
// blank after every other comma.
#define CF_B0_9 \
  CF_B0 ", " CF_B0 "," CF_B0 ", " CF_B0 "," CF_B0 ", " CF_B0 "," CF_B0 ", " CF_B0 "," CF_B0
// The first heading row's widths: the company's three columns under one.
#define CF_LARGEURS_ANNEES "/20,1,20,1,60,1,20/c,c,c,c,c,c,c"
#define CF_LARGEURS_ANNEES_APPORT "/20,1,20,1,62,1,20/c,c,c,c,c,c,c"

constexpr const char* kLargeursComparaison = "/20,1,20,1,20,20,20,1,20/c,c,c,c,c,c,c,c,c";
// The current sale study aligns the gap on the right.
constexpr const char* kLargeursComparaisonVente = "/20,1,20,1,20,20,20,1,20/c,c,c,c,c,c,c,c,d";
// The BNC contribution studies widen the corporate tax.
constexpr const char* kLargeursComparaisonApport = "/20,1,20,1,20,22,20,1,20/c,c,c,c,c,c,c,c,c";

// Framed, the rows all alike: the current BNC studies and the Talmo
// edition of the older ones.
const AspectComparaisonFiscalite kComparaisonEncadreVente = {
    CF_K7 "/20,1,20,1,60,1,20/c,c,c,c,c,c,d", CF_K9, CF_B0_9, CF_B0_9};
const AspectComparaisonFiscalite kComparaisonEncadreVenteAncien = {CF_K7 CF_LARGEURS_ANNEES, CF_K9,
                                                                   CF_B0_9, CF_B0_9};
// The current BNC contribution study's first heading row has always run
// two of its cells' styles together.
const AspectComparaisonFiscalite kComparaisonEncadreApport = {
    CF_K "," CF_K "," CF_K "," CF_K CF_K "," CF_K "," CF_K CF_LARGEURS_ANNEES_APPORT, CF_K9, CF_B9,
    CF_B9};
const AspectComparaisonFiscalite kComparaisonEncadreApportAncien = {CF_K7 CF_LARGEURS_ANNEES_APPORT,
                                                                    CF_K9, CF_B9, CF_B9};

// Shaded, the rows alternating two greys.
#define CF_IMPAIRE CF_COLONNES(CF_G94L)
#define CF_PAIRE CF_COLONNES(CF_G90L)
const AspectComparaisonFiscalite kComparaisonOmbreVente = {
    CF_ANNEES(CF_G90) CF_LARGEURS_ANNEES, CF_COLONNES(CF_G90), CF_IMPAIRE, CF_PAIRE};
const AspectComparaisonFiscalite kComparaisonOmbreApport = {
    CF_ANNEES(CF_G70) CF_LARGEURS_ANNEES, CF_COLONNES(CF_G90), CF_IMPAIRE, CF_PAIRE};
const AspectComparaisonFiscalite kComparaisonOmbreApportBnc = {
    CF_ANNEES(CF_G70) CF_LARGEURS_ANNEES_APPORT, CF_COLONNES(CF_G90), CF_IMPAIRE, CF_PAIRE};

#undef CF_K
#undef CF_K7
#undef CF_K9
#undef CF_B0
#undef CF_B
#undef CF_B9
#undef CF_SEP
#undef CF_ANNEES
#undef CF_COLONNES
#undef CF_G70
#undef CF_G90
#undef CF_G94L
#undef CF_G90L
#undef CF_B0_9
#undef CF_LARGEURS_ANNEES
#undef CF_LARGEURS_ANNEES_APPORT
#undef CF_IMPAIRE
#undef CF_PAIRE

const char* TitreComparaison(bool bnc, bool vente) {
  if (bnc)
    return vente ? "Transformation en société (vente);Comparaison de la fiscalité;DIVUVA"
                 : "Transformation en société (apport);Comparaison de la fiscalité;DIVUVA";
  return vente ? "Transformation BIC / SARL (vente);Comparaison de la fiscalité;DIVUVA"
               : "Transformation BIC / SARL;Comparaison de la fiscalité;DIVUVA";
}

// A BNC practice or a BIC business, sold or contributed. The sale studies:
// six lines under the title, two under the table's heading; the
// contribution studies: three, the table on a new page when it would start
// low, one, and no "I.R." under the individual heading.
VarianteComparaisonFiscalite ComparaisonEtude(const char* classe, bool bnc, bool vente,
                                              const AspectComparaisonFiscalite& aspect,
                                              const AspectComparaisonFiscalite& talmo) {
  VarianteComparaisonFiscalite v;
  v.classe = classe;
  v.titre = TitreComparaison(bnc, vente);
  v.numero = vente ? 12 : 10;
  v.code = vente ? kLigneSel7G : kLigneSel7F;
  v.lignesAvant = vente ? 6 : 3;
  v.sautAvantTableau = !vente;
  v.intitule = bnc ? "Comparaison de la fiscalité" : "Comparaison de la fiscalité BIC / SARL";
  v.lignesApresIntitule = vente ? 2 : 1;
  const bool large = bnc && !vente;
  v.largeurs = large ? kLargeursComparaisonApport : kLargeursComparaison;
  v.cadre = large ? "/125/c" : "/123/c";
  v.individuel = bnc ? "BNC/BIC" : "BIC";
  v.societe = bnc ? "SELARL/SARL" : "SARL";
  v.impotIndividuel = vente;
  v.aspect = &aspect;
  v.aspectTalmo = &talmo;
  return v;
}

// The older classes: the band rows in the Talmo edition only.
VarianteComparaisonFiscalite ComparaisonAncienne(VarianteComparaisonFiscalite v) {
  v.bandes = SelonEdition::TalmoSeulement;
  return v;
}

std::vector<VarianteComparaisonFiscalite> VariantesComparaisonFiscalite() {
  const AspectComparaisonFiscalite& venteBic = kComparaisonOmbreVente;
  const AspectComparaisonFiscalite& apportBic = kComparaisonOmbreApport;
  VarianteComparaisonFiscalite selV2 = ComparaisonEtude(
      classe::Timp_Sel_V2, true, true, kComparaisonEncadreVente, kComparaisonEncadreVente);
  selV2.largeurs = kLargeursComparaisonVente;
  return {selV2,
          ComparaisonEtude(classe::Timp_Sel2_V2, true, false, kComparaisonEncadreApport,
                           kComparaisonEncadreApport),
          ComparaisonEtude(classe::Timp_Bic_V2, false, false, apportBic, apportBic),
          ComparaisonEtude(classe::Timp_BicV_V2, false, true, venteBic, venteBic),
          ComparaisonAncienne(ComparaisonEtude(classe::Timp_Sel, true, true, kComparaisonOmbreVente,
                                               kComparaisonEncadreVenteAncien)),
          ComparaisonAncienne(ComparaisonEtude(classe::Timp_Sel2, true, false,
                                               kComparaisonOmbreApportBnc,
                                               kComparaisonEncadreApportAncien)),
          ComparaisonAncienne(ComparaisonEtude(classe::Timp_Bic, false, false, apportBic, apportBic)),
          ComparaisonAncienne(ComparaisonEtude(classe::Timp_BicV, false, true, venteBic, venteBic))};
}

}  // namespace

const VarianteComparaisonFiscalite* VarianteComparaisonFiscaliteDeClasse(
    const std::string& classe) {
  static const std::vector<VarianteComparaisonFiscalite> variantes =
      VariantesComparaisonFiscalite();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
