/*
 * Draws the chapter on one person's overall deduction ceiling: a title with the person's name,
 * then two tables of the same shape, one for salaried income and one for BIC / BNC / BA income.
 * The class method only forwards to a free function, which can draw on a report of either layout.
 * The name comes from the CLIENT record of the open dossier, the amounts from the job's rows under
 * CleInterfa.
 */
#include "reports/current/products/perp_report.h"

#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"

namespace velmora {

Timp_SimPERP_V2::Timp_SimPERP_V2(const std::string& codeDocument, const std::string& cleDossier,
                                 const std::string& codeClient, std::vector<std::string>* signets,
                                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportPlanRetraite(true, codeDocument, cleDossier, codeClient, signets, rich, rtf,
                          canevas) {}

void Timp_SimPERP_V2::ImprimePlafondDeduction() {
  ImprimePlafondDeductionPERP(*this, false, Personne());
}

void ImprimePlafondDeductionPERP(LayoutReport& r, bool ancienne, const PersonnePlan& p) {
  Tsimpression s(&r);
  // The title names the person; a missing record leaves the parentheses
  // with their blanks.
  const std::string designation =
      LitEnregistrementExact(items::client::kFichier, "CODCLI", CodeDossierCourant)
          ? SupprimeBlancs(TexteItemHF("CLIENT", items::client::Designation.numero), 3)
          : "";
  OuvreChapitrePlan(
      r, s, "SIMULATION PERP ; Plafond global de déduction   ( " + designation + " );DIVUVA",
      "Plafond global de déduction;" + r.CodeDocument + ";3");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  // Draws one table and its note. The person's digit completes the row code: with p.chiffre "2",
  // the salaried table reads the rows "IWRESPERP2".
  auto table = [&](const std::string& titre, const std::string& code) {
    SqueletteTable t =
        SquelettePlan("80,30", 2, {"THG", "TMG"}, {{titre, "Montant"}}, "g,d", "g,d");
    // The title does not stand in the heading: it is written after the rows, before the table
    // closes.
    t.entetes[0] = {""};
    t.bandesTalmoSeules = ancienne;
    OuvreTableAnnuelle(s, t);
    const std::vector<LigneProduit> lignes = LignesProduit(r.CleInterfa, code + p.chiffre);
    for (size_t i = 0; i < lignes.size(); ++i)
      LigneTableAnnuelle(s, t, i, {TextePlan(lignes[i].cellules[0]), MontantPlan(lignes[i].cellules[1])});
    s.AppliqueStyle("TEXTE2");
    LignesVides(r, 2);
    s.AppliqueStyle("TITRE GRAPHE");
    s.EcritTexte(titre, 0, "", 0);
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    r.NouvelleLigne();
    FermeTableAnnuelle(s, t, BlancsPlan(2));
    NoteMontantsPlan(r, s, 110, ancienne);
  };
  s.FixePlacement(3);
  table("---  Revenu salarié  ---", "IWRESPERP");
  // The second set of rows goes into a table of its own, with the placement set again.
  s.NouveauTableau();
  s.FixePlacement(3);
  table("---  BIC / BNC / BA  ---", "IWBBBPERP");
  r.FermeChapitre();
}

}  // namespace velmora
