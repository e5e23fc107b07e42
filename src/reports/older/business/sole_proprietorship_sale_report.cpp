/*
 * Prints the sale or the donation of a sole proprietorship from one table with a method for each
 * case. DebutEtude has to run first, since it settles CessionGratuite, which then picks the
 * table's column and is passed to every drawing body. The chapter methods only build such a body
 * with the older variant and call it.
 */
#include "reports/older/business/sole_proprietorship_sale_report.h"

#include "reports/current/business/sole_proprietorship_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

// Columns are field, landscape, sale, donation. Field 9 shows why there are two methods: a sale
// prints the reinvestment there, a donation its cost. Only the professional gains at field 5 ask
// for a landscape page.
const ChapitreCessionEIAncien kChapitresCessionEIAncienne[6] = {
    {4, false, nullptr, &Timp_SimCessEI::ImprimeGeneralites},
    {5, true, &Timp_SimCessEI::ImprimePlusValuesProfessionnelles,
     &Timp_SimCessEI::ImprimePlusValuesProfessionnelles},
    {6, false, &Timp_SimCessEI::ImprimePlusValuesImmobilier,
     &Timp_SimCessEI::ImprimePlusValuesImmobilier},
    {7, false, &Timp_SimCessEI::ImprimeDetailCalculPlusValues,
     &Timp_SimCessEI::ImprimeDetailCalculPlusValues},
    {8, false, &Timp_SimCessEI::ImprimeDetailVente, &Timp_SimCessEI::ImprimeDetailVente},
    {9, false, &Timp_SimCessEI::ImprimeReinvestissement, &Timp_SimCessEI::ImprimeCoutDonation},
};

Timp_SimCessEI::Timp_SimCessEI(const std::string& codeDocument, const std::string& cleDossier,
                               const std::string& codeClient, std::vector<std::string>* signets,
                               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffairesAncien(classe::Timp_SimCessEI, codeDocument, cleDossier, codeClient, signets, rich,
                            rtf, canevas) {}

void Timp_SimCessEI::ImprimeEtude(const std::string& flags) {
  // DebutEtude sets CessionGratuite and moves a sale's fields past field 4.
  const Drapeaux drapeaux = DebutEtude(flags);
  if (drapeaux[2] == "O") {
    NouvellePageSection();
    ImprimePageDeGarde();
  }
  ImprimeIntercalaire(drapeaux);
  for (const ChapitreCessionEIAncien& c : kChapitresCessionEIAncienne) {
    void (Timp_SimCessEI::*imprime)() = CessionGratuite ? c.donation : c.vente;
    // The pointer is tested because the general chapter has none for a sale, and calling a null
    // member pointer is undefined.
    if (!imprime || drapeaux[static_cast<size_t>(c.champ)] != "O") continue;
    // The break is made here and not by NouvellePageSection, which takes no orientation, while
    // this table sets one for each chapter. It is skipped when no new page is required.
    if (NouvellePageRequise) {
      Tsimpression s(this);
      s.SautPage(false, c.paysage, 10, 15);
    }
    (this->*imprime)();
  }
}

void Timp_SimCessEI::ImprimeGeneralites() {
  CorpsCessionEI(*this, CessionGratuite, VarianteCessionEIAncienne()).ImprimeGeneralites();
}
void Timp_SimCessEI::ImprimePlusValuesProfessionnelles() {
  CorpsCessionEI(*this, CessionGratuite, VarianteCessionEIAncienne()).ImprimePlusValuesPro();
}
void Timp_SimCessEI::ImprimePlusValuesImmobilier() {
  CorpsCessionEI(*this, CessionGratuite, VarianteCessionEIAncienne()).ImprimeImmobilier();
}
void Timp_SimCessEI::ImprimeDetailCalculPlusValues() {
  CorpsCessionEI(*this, CessionGratuite, VarianteCessionEIAncienne()).ImprimeDetailCalcul();
}
void Timp_SimCessEI::ImprimeDetailVente() {
  CorpsCessionEI(*this, CessionGratuite, VarianteCessionEIAncienne()).ImprimeDetailCession();
}
void Timp_SimCessEI::ImprimeCoutDonation() {
  CorpsCessionEI(*this, CessionGratuite, VarianteCessionEIAncienne()).ImprimeCoutDonation();
}
void Timp_SimCessEI::ImprimeReinvestissement() {
  CorpsCessionEI(*this, CessionGratuite, VarianteCessionEIAncienne()).ImprimeReinvestissement();
}

}  // namespace velmora
