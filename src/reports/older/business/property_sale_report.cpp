/*
 * Prints the study of a property's sale by walking one table of chapters. Each entry pairs a flag
 * field and a set of print codes with a method, and the driver calls that method only when both
 * agree. The methods hold no layout: each hands the report and the older layout's variant to a
 * body object that draws the chapter. A chapter is therefore moved or restricted in the table, and
 * its content changed in the body.
 */
#include "reports/older/business/property_sale_report.h"

#include "reports/current/realestate/property_sale_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

// The producer's own labels, the older widths, an allowance option's "OUI"
// as an (empty) amount and the amounts note at the table's edge.
const VarianteCessionImmo kCessionImmoAncienne{
    "140/c", "75,65/g,d", "100/c", "70,30/g,d", false, true};

namespace {
constexpr const char* kComparaisonsCessionImmo = "IMPCEIMM1,IMPCEIMM3";
}  // namespace

// Four entries share field 5, so the print code decides between them: with "O" there, IMPCEIMM1
// prints the comparison and its graph, IMPCEIMM3 adds the flows, and IMPCEIMM2, excluded from the
// first three, gets the reinvestments.
const ChapitreCessionImmoAncien kChapitresCessionImmoAncienne[6] = {
    {3, nullptr, false, &Timp_SimCessImmo::ImprimeDefinitionBien},
    {4, nullptr, false, &Timp_SimCessImmo::ImprimeCalculPlusValue},
    {5, kComparaisonsCessionImmo, false, &Timp_SimCessImmo::ImprimeComparatifAssuranceVie},
    {5, kComparaisonsCessionImmo, false, &Timp_SimCessImmo::ImprimeGrapheAssuranceVie},
    {5, "IMPCEIMM3", false, &Timp_SimCessImmo::ImprimeComparaisonFlux},
    {5, kComparaisonsCessionImmo, true, &Timp_SimCessImmo::ImprimeReinvestissements},
};

// Borrows the matching rule of ChapitreImmobilier; `sauf` has to be copied with the codes, or an
// excluding entry would serve the very codes it rules out.
bool ChapitreCessionImmoAncien::ServiCode(const std::string& code) const {
  ChapitreImmobilier c{champ, ""};
  c.codes = codes;
  c.sauf = sauf;
  return c.ServiCode(code);
}

Timp_SimCessImmo::Timp_SimCessImmo(const std::string& codeDocument, const std::string& cleDossier,
                                   const std::string& codeClient,
                                   std::vector<std::string>* signets, RichTextBlock* rich,
                                   Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffairesAncien(classe::Timp_SimCessImmo, codeDocument, cleDossier, codeClient, signets,
                            rich, rtf, canevas) {}

void Timp_SimCessImmo::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutEtude(flags);
  ImprimeIntercalaire(drapeaux);
  for (const ChapitreCessionImmoAncien& c : kChapitresCessionImmoAncienne) {
    if (drapeaux[static_cast<size_t>(c.champ)] != "O" || !c.ServiCode(CodeDocument)) continue;
    // Comes after both tests, so a skipped chapter opens no page.
    NouvellePageSection();
    (this->*c.imprime)();
  }
}

void Timp_SimCessImmo::ImprimeDefinitionBien() {
  CorpsCessionImmo(*this, kCessionImmoAncienne).ImprimeDefinitionBien();
}
void Timp_SimCessImmo::ImprimeCalculPlusValue() {
  CorpsCessionImmo(*this, kCessionImmoAncienne).ImprimeCalculPlusValue();
}
void Timp_SimCessImmo::ImprimeComparatifAssuranceVie() {
  CorpsCessionImmo(*this, kCessionImmoAncienne).ImprimeComparatifAssuranceVie();
}
void Timp_SimCessImmo::ImprimeGrapheAssuranceVie() {
  CorpsCessionImmo(*this, kCessionImmoAncienne).ImprimeGraphiqueAssuranceVie();
}
void Timp_SimCessImmo::ImprimeComparaisonFlux() {
  CorpsCessionImmo(*this, kCessionImmoAncienne).ImprimeComparaisonFlux();
}
void Timp_SimCessImmo::ImprimeReinvestissements() {
  CorpsCessionImmo(*this, kCessionImmoAncienne).ImprimeReinvestissements();
}

}  // namespace velmora
