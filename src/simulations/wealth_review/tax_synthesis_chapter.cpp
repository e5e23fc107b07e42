#include "simulations/wealth_review/tax_synthesis_chapter.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "calc/dossier/client_helpers.h"
#include "calc/pensions/pension_profile.h"
#include "exchange/ifi/ifi_base.h"
#include "exchange/ifi/ifi_tax.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/settings/rates.h"
#include "foundation/settings/tax_data_year.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/wealth_review/chapter_support.h"
#include "simulations/wealth_review/household_duties.h"
#include "simulations/wealth_review/ifi_chapters.h"
#include "simulations/wealth_review/income_tax_chapter.h"

namespace velmora {
namespace {

constexpr const char* kTitreSyfi = "SYNTHESE FISCALE : ";
constexpr int kSyfiDrapeaux = 74;  // CLIPART: three flags, income tax, IFI, succession
constexpr int kSyfiTranchesIFI = 21;
constexpr int kSyfiOptionFiscale = 7;  // CLIPART

// The first cell of a row text, and the number its second cell holds.
std::string PremiereCelluleSyfi(const std::string& texte) { return texte.substr(0, texte.find(',')); }
double CelluleSyfi(const std::string& texte, int n) {
  size_t debut = 0;
  for (int i = 1; i < n; ++i) {
    debut = texte.find(',', debut);
    if (debut == std::string::npos) return 0;
    ++debut;
  }
  const size_t fin = texte.find(',', debut);
  return static_cast<double>(
      ConvertitEnReel(SupprimeBlancs(texte.substr(debut, fin == std::string::npos ? fin : fin - debut), 3)));
}

// The amount the income-tax rows give to the notice line of that label.
double MontantAvisSyfi(const std::string& cle, const std::string& libelle) {
  double montant = 0;
  for (const LigneTravail& l : LignesTravail(cle, kLigneIrppAvis))
    if (PremiereCelluleSyfi(l.texte) == libelle) montant = CelluleSyfi(l.texte, 2);
  return montant;
}

// The campaign that taxed the stored return ("2023,2024": the incomes of
// 2023 on the 2024 scale); without one, the installed tax data's.
std::string CampagneRetourSyfi(const std::string& cle) {
  for (const LigneTravail& l : LignesTravail(cle, kLigneIrppRevenus)) {
    const size_t virgule = l.texte.find(',');
    if (virgule != std::string::npos) return SupprimeBlancs(l.texte.substr(virgule + 1), 3);
  }
  return AnneeDonneesFiscalesTexte();
}

void SyfiLigne(const std::string& cle, const char* code, int numero, const std::string& texte) {
  EcritLigneInterfa(cle, code, numero, 0, texte);
}

void EcritSectionImpotRevenu(const std::string& cle, const std::string& code) {
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitreSyfi, "Impôt sur le revenu");
  EcritImpotRevenuSyfi(code, cle);
  SyfiLigne(cle, kLigneSyntheseImpotRevenu, 1,
            "Montant de l'impôt," + CelluleMontant(MontantAvisSyfi(cle, "IMPOT NET")));

  // The rate and the income taxed at it belong to the return whose tax is
  // printed above: its campaign, its income and parts, the family-quotient
  // cap included. The options that apply no scale show none.
  TrancheMarginaleIR tmi;
  if (!LignesTravail(cle, kLigneIrppBareme).empty())
    tmi = CalculeTrancheMarginale(CampagneRetourSyfi(cle), CalculImpot.RevenuImposable, CalculImpot.NombreParts);
  SyfiLigne(cle, kLigneSyntheseImpotRevenu, 2,
            "Tranche Marginale d'Imposition (TMI)," + CelluleMontantDecimales(tmi.Taux * 100, 2));
  SyfiLigne(cle, kLigneSyntheseImpotRevenu, 3, "Revenus taxés dans la TMI," + CelluleMontant(tmi.Revenus));

  RazZoneCalcul();
  CalculeImpotOvd(code, AnneeDonneesFiscalesTexte(), 2);
  const auto v = [](int16_t box) { return static_cast<double>(LitCaseEntreeOvd(box)); };
  double foncier = v(2102) + v(1781);
  if (foncier < 0) foncier = 0;
  foncier -= v(1113);
  if (foncier > 0) {
    foncier -= v(1155);
    if (foncier < 0) foncier = 0;
  }
  const double mobilier = v(2084) + v(1095) + v(1022) + v(645) + v(2108) + v(1434) - v(1255);
  SyfiLigne(cle, kLigneSyntheseImpotRevenu, 4, "Montant des revenus fonciers taxables," + CelluleMontant(foncier));
  SyfiLigne(cle, kLigneSyntheseImpotRevenu, 5,
            "Montant des revenus mobiliers taxables," + CelluleMontant(mobilier));

  // The notice's levies fall on property income and on capital income: the
  // rate shown is the one both keep, of the notice's campaign.
  const double taux100 =
      DonneTauxPrelevementsSociauxCapital(AnneeDonneesFiscalesTexte(), NatureRevenuCapital::TauxHistorique) *
      100;
  SyfiLigne(cle, kLigneSyntheseImpotRevenu, 6,
            "Montant de CSG CRDS et prélèvements sociaux," +
                CelluleMontant(MontantAvisSyfi(cle, "Prélèvements sociaux")) + "," +
                CelluleMontantDecimales(taux100, 2));
}

// Right-aligned in nine characters, zero written.
std::string Largeur9(double x, int decimales) { return ReelEnChaine(x, 9, decimales); }

void EcritSectionIFI(const std::string& cle, const std::string& code) {
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitreSyfi, "ISF");
  const std::string personne = CodeFiscalMenage(code);
  AlloueZonesAssietteIFI();
  EcritAssietteIFI(cle, personne, kLigneIfiCategorie, kLigneIfiTotal, kTitreSyfi, "ISF");
  Rec_ResultISF r;
  CalculeIFI(personne, CopyFrom(DonneDateDuJour(0), 1, 4), r, CelluleAssietteIFI(13, 4),
             TotaliseImpot51005(personne), TotaliseImpots51001Et51100(personne));
  SyfiLigne(cle, kLigneIfiAncienRegime, 0, "N");
  const int marginale = r.NombreTranches >= 1 && r.NombreTranches <= kSyfiTranchesIFI ? r.NombreTranches - 1 : 0;
  const DetailTrancheIFI& t = r.Detail[static_cast<size_t>(marginale)];
  SyfiLigne(cle, kLigneSyntheseIFI, 1, "Montant de l'impôt," + CelluleMontantBlancSiNul(r.IFINet, 9));
  SyfiLigne(cle, kLigneSyntheseIFI, 2, "Tranche marginale de taxation (TM)," + Largeur9(t.TauxPourcent, 2));
  SyfiLigne(cle, kLigneSyntheseIFI, 3, "Actifs taxés dans la Tranche marginale," + Largeur9(t.MontantTaxe, 0));
  SyfiLigne(cle, kLigneSyntheseIFI, 4,
            "Coût fiscal engendré par les actifs taxés dans TM," + Largeur9(t.Impot, 0));
  LibereZonesAssietteIFI();
}

// One death of the synthesis, written only when this run computed it.
void EcritDecesSyfi(const std::string& cle, const char* code, int numero, const std::string& nom,
                    const char* ordre, const std::string& personne, const DroitsMenage& d, int i,
                    bool second) {
  const bool calcule = second ? d.Second(i) : d.Premier(i);
  if (!calcule || !LitEnregistrementExact("CLIPART", "CODCLI", personne)) return;
  SyfiLigne(cle, code, numero,
            "- Décès de " + TexteCelluleInterfa(nom) + ordre + "," + CelluleMontant(std::round(d.Montant(i, second))));
}

void EcritSectionSuccession(const std::string& cle, const std::string& code, const DroitsMenage& d) {
  SyfiLigne(cle, kLigneSyntheseEnfants, 1, std::to_string(NombreEnfants(code, false)));
  std::array<std::string, 2> noms;
  LitNomsConjoints(code, noms);
  const bool marie = LitEnregistrementExact("CLIENT", "CODCLI", code) &&
                     TexteItemHF("CLIENT", items::client::SituationFamille) == "M";
  if (LitEnregistrementExact("CLIPART", "CODCLI", code)) SyfiLigne(cle, kLigneSyntheseMarie, 1, marie ? "-1" : "0");
  const std::string p1 = CodePersonneMenage(code, '1'), p2 = CodePersonneMenage(code, '2');
  if (!marie) {
    EcritDecesSyfi(cle, kLigneSyntheseDecesSeul, 1, noms[0], "", p1, d, 0, false);
    return;
  }
  const bool attribution = d.attributionIntegrale[0];
  SyfiLigne(cle, kLigneSyntheseSansAttribution, 1, attribution ? "0" : "-1");
  if (attribution) {
    EcritDecesSyfi(cle, kLigneSyntheseDecesClientPremier, 2, noms[0], " en second ", p1, d, 0, false);
    EcritDecesSyfi(cle, kLigneSyntheseDecesClientPremier, 3, noms[1], " en second ", p2, d, 1, false);
    return;
  }
  EcritDecesSyfi(cle, kLigneSyntheseDecesClientPremier, 2, noms[0], " en premier ", p1, d, 0, false);
  EcritDecesSyfi(cle, kLigneSyntheseDecesClientPremier, 3, noms[1], " en second ", p2, d, 1, true);
  EcritDecesSyfi(cle, kLigneSyntheseDecesConjointPremier, 2, noms[1], " en premier ", p2, d, 1, false);
  EcritDecesSyfi(cle, kLigneSyntheseDecesConjointPremier, 3, noms[0], " en second ", p1, d, 0, true);
}

}  // namespace

void EcritImpotRevenuSyfi(const std::string& dossier, const std::string& cle) {
  // The campaign follows the option as stored: only "1" is the installed
  // tax data's, any other (even one the scale reads as "1") the work year's.
  HLitRecherche("CLIPART", "CODCLI", CopyFrom(dossier, 1, 8));
  const std::string option = HEnDehors() ? std::string() : TexteItemHF("CLIPART", kSyfiOptionFiscale);
  EcritLignesImpotRevenu(cle, dossier,
                         option == "1" ? AnneeDonneesFiscalesTexte() : CopyFrom(DonneDateDuJour(0), 1, 4));
}

void PrepareImpSyfi(const std::string& dossier, int exemplaires, const std::string& cleImpression) {
  const std::string code = CopyFrom(dossier, 1, 9);
  if (!LitEnregistrementExact("CLIPART", "CODCLI", code)) return;
  const std::string drapeaux = SupprimeBlancs(TexteItemHF("CLIPART", kSyfiDrapeaux), 2);
  if (exemplaires <= 0 || CopyFrom(drapeaux, 1, 3).find('O') == std::string::npos) return;
  const bool impot = CharAt(drapeaux, 1) == 'O', ifi = CharAt(drapeaux, 2) == 'O',
             succession = CharAt(drapeaux, 3) == 'O';

  OuvreFenetreAttente("PATIENTEZ S.V.P.", kTitreSyfi, "INITIALISATIONS");
  // The duties printed are this run's: computed before the job's rows.
  DroitsMenage droits;
  if (succession) droits = CalculeDroitsMenage(code);

  const std::string cle = CopyFrom(CleTravail("IMPSYFI", cleImpression), 1, 14);
  {
    TransactionHF lot;
    OuvreTravail(cle, "IMPSYFI", exemplaires, "O" + drapeaux);  // the divider, then the sections
    if (impot) EcritSectionImpotRevenu(cle, code);
    if (ifi) EcritSectionIFI(cle, code);
    if (succession) EcritSectionSuccession(cle, code, droits);
    ValideTravail(lot, "IMPSYFI");
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
