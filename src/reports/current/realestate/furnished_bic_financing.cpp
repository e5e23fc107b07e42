#include <cmath>
#include <map>

#include "foundation/print_jobs/rows/furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/furnished_bic_report.h"

namespace velmora {
namespace {

constexpr int kLoansMax = 3;

// The loan table's two forms: with the backing contract's three columns, or
// without them.
struct TableauEmpruntBIC {
  const char* titre;
  const char* entete;
  const char* filet;
  const char* largeurs;
  int note;
};

constexpr TableauEmpruntBIC kAvecAdossement{
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1DG)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR)/25,75,75/c,c,c",
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1G)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1G)(RTF_COULEUR),(T)(K)"
    "(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR)/25,25,25,25,25,25,25/"
    "c,c,c,c,c,c,c",
    "(T)(K)(R9C#BLANC#)(1BD)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)"
    "(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1BD)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),"
    "(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR)/25,25,25,25,25,25,25/"
    "c,c,c,c,c,c,c",
    "25,25,25,25,25,25,25/c,c,c,c,c,c,c", 175};

constexpr TableauEmpruntBIC kSansAdossement{
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1G)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR)/30,90/c,c",
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1G)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR)/30,30,30,30/c,c,c,c",
    "(T)(K)(R9C#BLANC#)(1BD)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)"
    "(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR)/30,30,30,30/c,c,c,c",
    "30,30,30,30/c,c,c,c", 120};

// A total as a plain whole number, without thousands separators.
std::string Entier(double x) { return FormateReel(0, 0, x); }

}  // namespace

void Timp_SimnBIC_V2::ImprimeFinancement(Tsimpression& s) {
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, kLigneEmpruntNBIC);
  std::map<int, ChampsOptions> entetes;
  for (const LigneTravail& l : lignes)
    if (l.numero2 == 0 && l.numero1 >= 1 && l.numero1 <= kLoansMax) entetes[l.numero1] = DecoupeCellules(l.texte);

  bool premier = true;
  for (const auto& [numero, entete] : entetes) {
    const double emprunte = ReelCellule(entete[3]);
    // Every year of the loan prints, however long it runs.
    std::vector<ChampsOptions> annees;
    double interets = 0, versements = 0;
    for (const LigneTravail& l : lignes) {
      if (l.numero1 != numero || l.numero2 <= 0) continue;
      annees.push_back(DecoupeCellules(l.texte));
      interets += ReelCellule(annees.back()[2]);
      versements += ReelCellule(annees.back()[5]);
    }

    if (!premier) s.SautPage(true, false, 10, 15);
    premier = false;
    NouvelleLigne();
    // Every release the study wrote prints.
    ImprimeTexteEmprunt(s, PhraseEmpruntEtude(entete), kLigneDeblocageNBIC, numero, emprunte);

    const bool adossement = std::nearbyint(versements) > 500;
    const TableauEmpruntBIC& t = adossement ? kAvecAdossement : kSansAdossement;
    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, t.titre, {" "});
    std::vector<std::string> titre = {" ", "Tableau d'amortissement de l'emprunt"};
    std::vector<std::string> entete1 = {"Année", "Intérêts", "Capital", "Capital"};
    std::vector<std::string> entete2 = {" ", "payés", "remboursé", "restant dû"};
    if (adossement) {
      titre.push_back("Adossement");
      entete1.insert(entete1.end(), {"Versements", "Epargne", "Epargne"});
      entete2.insert(entete2.end(), {"effectués", "en compte", "nette d'impôt"});
    }
    AjouteRangee(s, t.titre, titre);
    AjouteRangee(s, t.entete, entete1);
    AjouteRangee(s, t.entete, entete2);
    AjouteRangee(s, t.filet, {" "});
    s.AjouteLigne("TBGC", kSeparateurBandes);
    s.AjouteLigne("TBAN6", "");
    const int colonnes = adossement ? 7 : 4;
    for (const ChampsOptions& a : annees) {
      std::vector<std::string> cellules = {FormateReel(0, 0, ReelCellule(a[1]))};
      for (int c = 2; c <= colonnes; ++c) cellules.push_back(FormateMontant(ReelCellule(a[static_cast<size_t>(c)])));
      RangeeBande(s, bandeFinancement_++, t.largeurs, cellules);
    }
    std::vector<std::string> totaux = {" ", Entier(interets), "", " "};
    if (adossement) totaux.insert(totaux.end(), {Entier(versements), "", " "});
    FermeTableau(s, t.largeurs, totaux);
    NoteMontants(s, t.note);
  }
}

}  // namespace velmora
