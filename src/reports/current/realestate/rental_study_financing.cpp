#include <cmath>
#include <map>

#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/rental_study_report.h"

namespace velmora {
namespace {

namespace c = cellules_etude;

}  // namespace

void RapportEtudeLocative::ImprimeEmpruntsSeuls(Tsimpression&) {
  for (const ChampsOptions& e : LitFamille(Codes().Emprunts)) {
    const std::string phrase = PhraseEmpruntEtudeAncienne(e);
    if (TraceRapportCourante && TraceRapportCourante->paragraphe) TraceRapportCourante->paragraphe(phrase);
    DebutBlocTexte(0, 0);
    NouvelleLigne();
    ChoisitPolice("Times New Roman");
    FixeStyle(8);
    FixeTaille(9);
    EcritTexte(phrase);
    NouvelleLigne();
    FinBlocTexte(false);
  }
}

void RapportEtudeLocative::ImprimeFinancement(Tsimpression& s) {
  const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, Codes().Emprunts);
  // The loans in the order of their numbers, each with its amount.
  std::map<int, std::pair<std::string, double>> emprunts;
  for (const LigneTravail& l : lignes) {
    if (l.numero2 != 0 || l.numero1 < 1 || l.numero1 > 3) continue;
    const ChampsOptions e = DecoupeCellules(l.texte);
    emprunts[l.numero1] = {PhraseEmpruntEtude(e), ReelCellule(e[c::MontantEmprunt])};
  }
  for (const auto& [numero, emprunt] : emprunts)
    if (!SupprimeBlancs(emprunt.first, 2).empty()) ImprimeEmprunt(s, numero, emprunt.first, emprunt.second);
}

void RapportEtudeLocative::ImprimeEmprunt(Tsimpression& s, int numero, const std::string& description,
                                          double montant) {
  const VarianteEtudeLocative& v = Variante();
  std::vector<ChampsOptions> echeancier;
  double interets = 0, versements = 0, assurance = 0;
  for (const LigneTravail& l : LignesTravail(CleInterfa, Codes().Emprunts, numero)) {
    if (l.numero2 <= 0) continue;
    echeancier.push_back(DecoupeCellules(l.texte));
    interets += ReelCellule(echeancier.back()[c::Interets]);
    versements += ReelCellule(echeancier.back()[c::Versements]);
  }

  NouvelleLigne();
  if (PositionY() > 170) {
    SuiteParametres(s);
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
  }
  ImprimeTexteEmprunt(s, description, Codes().Deblocages, numero, montant);
  if (PositionY() > 180) {
    SuiteParametres(s);
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
  }

  // Payments into a back-to-back contract add its three columns.
  const bool large = std::nearbyint(versements) > 500;
  const ColonnesTableauEtude& t = large ? v.amortissementLarge : v.amortissementEtroit;
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, t.titre, {" "});
  std::vector<std::string> titre = {" ", "Tableau d'amortissement de l'emprunt"};
  if (large) titre.push_back("Adossement");
  AjouteRangee(s, t.titre, titre);
  std::vector<std::string> entete1 = {"Année", "Intérêts", "Capital"};
  std::vector<std::string> entete2 = {" ", "payés", "remboursé"};
  if (v.assurance) {
    entete1.push_back("Assurance");
    entete2.push_back("");
  }
  entete1.push_back("Capital");
  entete2.push_back("restant dû");
  if (large) {
    entete1.insert(entete1.end(), {"Versements", "Epargne", "Epargne"});
    entete2.insert(entete2.end(), {"effectués", "en compte", "nette d'impôt"});
  }
  AjouteRangee(s, t.entete, entete1);
  AjouteRangee(s, t.entete, entete2);
  AjouteRangee(s, t.filet, {});
  OuvreBandes(s);
  const auto montantCellule = [](const ChampsOptions& a, int n) {
    return MontantCellule(a[static_cast<size_t>(n)]);
  };
  for (const ChampsOptions& a : echeancier) {
    std::vector<std::string> cellules = {
        std::to_string(ConvertitEnEntier(TexteCellule(a[c::AnneeEcheancier]))),
        montantCellule(a, c::Interets), montantCellule(a, c::CapitalRembourse)};
    if (v.assurance) {
      cellules.push_back(montantCellule(a, c::Assurance));
      assurance += ReelCellule(a[c::Assurance]);
    }
    cellules.push_back(montantCellule(a, c::CapitalRestant));
    if (large)
      cellules.insert(cellules.end(), {montantCellule(a, c::Versements), montantCellule(a, c::EpargneCompte),
                                       montantCellule(a, c::EpargneNette)});
    RangeeBande(s, bande_++, t.largeurs, cellules);
  }
  // The totals as whole numbers, grouped as the rows are.
  const auto entier = [](double x) {
    return SepareMilliers(std::to_string(static_cast<long long>(std::nearbyint(x))));
  };
  std::vector<std::string> totaux = {" ", entier(interets), ""};
  if (v.assurance) totaux.push_back(entier(assurance));
  totaux.push_back(" ");
  if (large) totaux.insert(totaux.end(), {entier(versements), "", " "});
  FermeTableau(s, t.largeurs, totaux);
  NoteMontants(s, large ? 175 : 120);
}

}  // namespace velmora
