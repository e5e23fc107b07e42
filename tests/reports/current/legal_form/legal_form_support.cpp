#include "reports/current/legal_form/legal_form_fixture.h"

#include <gtest/gtest.h>

#include "foundation/text/dates.h"
#include "platform/text_encoding.h"
#include "reports/common/older_frame.h"
#include "reports/current/legal_form/assessment_report.h"
#include "reports/current/legal_form/budgets_report.h"
#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/company_annex_report.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/contribution_report.h"
#include "reports/current/legal_form/dismemberment_chapter.h"
#include "reports/current/legal_form/life_insurance_contract_report.h"
#include "reports/current/legal_form/loan_schedule_report.h"
#include "reports/current/legal_form/operating_accounts_report.h"
#include "reports/current/legal_form/practice_annex_report.h"
#include "reports/current/legal_form/register.h"
#include "reports/current/legal_form/retirement_report.h"
#include "reports/current/legal_form/seller_situation_report.h"
#include "reports/current/legal_form/synthesis_report.h"
#include "reports/current/legal_form/tax_comparison_report.h"
#include "reports/current/legal_form/tax_results_report.h"
#include "reports/current/legal_form/treasuries_report.h"
#include "reports/older/legal_form/older_legal_form_frame.h"
#include "reports/older/legal_form/register.h"
#include "wizard/report_classes.h"

namespace velmora::testing {

const std::vector<ClasseTransformation>& ClassesTransformation() {
  static const std::vector<ClasseTransformation> classes = {
      {"Timp_Sel_V2", "IMPSELARL", false},    {"Timp_Sel2_V2", "IMPSELARL2", false},
      {"Timp_Sel3_V2", "IMPSELARL3", false},  {"Timp_Bic_V2", "IMPBIC", false},
      {"Timp_BicV_V2", "IMPBICV", false},     {"Timp_BicS_V2", "IMPBICS", false},
      {"Timp_SelDemembr_V2", "IMPSELDEMBR", false},
      {"Timp_Sel", "IMPSELARL", true},        {"Timp_Sel2", "IMPSELARL2", true},
      {"Timp_Sel3", "IMPSELARL3", true},      {"Timp_Bic", "IMPBIC", true},
      {"Timp_BicV", "IMPBICV", true},         {"Timp_BicS", "IMPBICS", true},
  };
  return classes;
}

void EnregistreClassesTransformation() {
  RegisterLegalFormReports();
  RegisterOlderLegalFormReports();
}

std::string NomCorps(CorpsChapitre corps) {
  static const std::vector<std::pair<CorpsChapitre, const char*>> noms = {
      {ImprimeCaracteristiquesDeClasse, "ImprimeCaracteristiques"},
      {ImprimeConstitutionDeClasse, "ImprimeConstitution"},
      {ImprimeMiseEnSocieteDeClasse, "ImprimeMiseEnSociete"},
      {ImprimeTableauAmortissementDeClasse, "ImprimeTableauAmortissement"},
      {ImprimeSituationVendeurDeClasse, "ImprimeSituationVendeur"},
      {ImprimeCompteIndividuelDeClasse, "ImprimeCompteIndividuel"},
      {ImprimeCompteSocieteDeClasse, "ImprimeCompteSociete"},
      {ImprimeResultatsFiscauxDeClasse, "ImprimeResultatsFiscaux"},
      {ImprimeTresoreriesDeClasse, "ImprimeTresoreries"},
      {ImprimeBudgetsDeClasse, "ImprimeBudgets"},
      {ImprimeComparaisonFiscaliteDeClasse, "ImprimeComparaisonFiscalite"},
      {ImprimeBilanDeClasse, "ImprimeBilan"},
      {ImprimeRetraiteTransformationDeClasse, "ImprimeRetraite"},
      {ImprimeContratAssuranceVieDeClasse, "ImprimeContratAssuranceVie"},
      {ImprimeAnnexeIndividuelleDeClasse, "ImprimeAnnexeIndividuelle"},
      {ImprimeAnnexeSocieteDeClasse, "ImprimeAnnexeSociete"},
      {ImprimeSyntheseDeClasse, "ImprimeSynthese"},
      {ImprimeDemembrementDeClasse, "ImprimeDemembrement"},
  };
  for (const auto& [c, nom] : noms)
    if (c == corps) return nom;
  ADD_FAILURE() << "a chapter body without its name in the harness";
  return "";
}

void LegalFormHarness::SetUp() {
  ReportHarness::SetUp();
  ReinitialiseDateSimulation();
  EnregistreClassesTransformation();
}

void LegalFormHarness::TearDown() {
  ReinitialiseTablesAnciennes();
  ReinitialiseClassesImpression();
  ReportHarness::TearDown();
}

void LegalFormHarness::Job(const std::string& lignes) {
  Recommence();
  appels.clear();
  Charge(std::string(kFoyerTransformation) + "rows\n" + lignes);
}

std::unique_ptr<Timp_rtf_document> LegalFormHarness::Cree(const std::string& classe,
                                                          const std::string& code,
                                                          const std::string& cle) {
  ArgumentsDocument a;
  a.codeDocument = code;
  a.cleDossier = cle;
  a.codeClient = "DU000001";
  a.signets = &signets;
  a.rich = &riche;
  a.rtf = &rtf;
  a.canevas = &canevas;
  return CreeObjetImpression(classe, a);
}

EtudeTransformation& LegalFormHarness::EtudeDe(Timp_rtf_document& r) {
  if (auto* a = dynamic_cast<RapportTransformationAncien*>(&r)) return a->Etude;
  return dynamic_cast<RapportTransformation&>(r).Etude;
}

void LegalFormHarness::DessineChapitres(Timp_rtf_document& r) {
  EtudeTransformation& e = EtudeDe(r);
  for (const ChapitreTransformation& c : *e.Description().plan) {
    const std::string nom = NomCorps(c.corps);
    e.Remplace(c.corps, [this, &r, nom] {
      appels.push_back(nom);
      Tsimpression s(&r);
      s.EcritEntetePied("1,1");
      ImprimeElementTrace(s, "Titre", "Etude;" + nom + ";DIVUVA");
    });
  }
}

void LegalFormHarness::RetireChapitres(Timp_rtf_document& r) {
  EtudeTransformation& e = EtudeDe(r);
  for (const ChapitreTransformation& c : *e.Description().plan) e.Remplace(c.corps, nullptr);
}

void LegalFormHarness::Lance(const std::string& classe, const std::string& code,
                             const std::string& flags) {
  std::unique_ptr<Timp_rtf_document> r = Cree(classe, code);
  ASSERT_NE(r, nullptr) << classe;
  DessineChapitres(*r);
  r->Imprime(flags);
}

void LegalFormHarness::Etude(const std::string& classe, const std::string& code, int champ,
                             const std::string& lignes) {
  Job(lignes);
  auto r = Cree(classe, code);
  ASSERT_NE(r, nullptr) << classe;
  r->Imprime(DrapeauxChapitre(code, champ));
}

std::vector<std::string> LegalFormHarness::Descripteurs() const {
  std::vector<std::string> r;
  for (const auto& l : trace.rangees) r.push_back(l.descripteur);
  return r;
}

bool LegalFormHarness::Contient(const std::string& texte) const {
  return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
}

void LegalFormHarness::CompareGoldens(const std::vector<CasGolden>& cas,
                                      const std::string& dossier) {
  for (const CasGolden& c : cas) {
    SCOPED_TRACE(c.classe);
    Job(std::string("  IW_SIMSELEXC 1 0 | ") + c.exc + "\n");
    auto r = Cree(c.classe, c.code);
    ASSERT_NE(r, nullptr);
    RetireChapitres(*r);
    r->Imprime("");
    CompareAvecGolden(dossier + "/" + c.golden + ".pages.txt", Pages());
  }
}

std::string LegalFormHarness::Element(const std::string& motCle) const {
  for (const std::string& e : trace.elements)
    if (e.rfind(motCle + "|", 0) == 0) return e.substr(motCle.size() + 1);
  return "";
}

std::vector<std::string> LegalFormHarness::Cellules(const std::string& descripteur) const {
  std::vector<std::string> r;
  for (const auto& l : trace.rangees)
    if (l.descripteur == descripteur) {
      std::string t;
      for (const std::string& c : l.cellules) t += c + "|";
      r.push_back(t);
    }
  return r;
}

}  // namespace velmora::testing
