// The synthesis's budget chapter: the household's incomes by kind, each
// person's on a line of its own when the partner has rows, then the taxes
// and the net total, six simulations to a page.
#include <array>

#include "foundation/print_jobs/rows/share_sale_rows.h"
#include "foundation/text/conversions.h"
#include "reports/current/business/sale_synthesis_report.h"

namespace velmora {

namespace {

constexpr int kCellulesBudget = 15;
// Cells 1 to 6 are printed for each person; the lines after them read cells 7 to 12, from the
// client's rows alone.
constexpr int kDerniereCellulePersonne = 6;

// One simulation's row of a person, cut into its cells (empty when missing).
using CellulesBudget = std::array<std::string, kCellulesBudget>;

// Gives one entry per row, in the order the rows are read. Client and partner are later matched by
// that position, not by strategy name, so a row dropped here would shift every simulation after
// it.
std::vector<CellulesBudget> RangsBudget(const LecteurAffaires& lignes, const char* code) {
  std::vector<CellulesBudget> r;
  for (const LigneAffaires& l : lignes.Groupe(code)) {
    CellulesBudget c{};
    DecoupeListeVirgule(SupprimeBlancs(SupprimeBlancs(l.texte, 0), 2), c, kCellulesBudget);
    // Cell 0 names the strategy; the others are amounts.
    for (size_t n = 1; n < c.size(); ++n) c[n] = SepareMilliers(c[n]);
    r.push_back(c);
  }
  return r;
}

// Returns a reference, so a row past the end needs a lasting empty string to refer to. This
// happens when the partner has fewer rows than the client. The cell number is not checked and must
// stay below kCellulesBudget.
const std::string& CelluleBudget(const std::vector<CellulesBudget>& rangs, int i, int n) {
  static const std::string vide;
  return i < static_cast<int>(rangs.size()) ? rangs[static_cast<size_t>(i)][static_cast<size_t>(n)]
                                            : vide;
}

}  // namespace

void TImp_Synth_SimCess_V2::ImprimeSyntheseBudgetaire() {
  Tsimpression s(this);
  s.Paysage = true;
  OuvreChapitreSynthese(*this, s, kTitreBudget, "Synthèse budgétaire", 3);
  s.AppliqueStyle("TEXTE2");

  const LecteurAffaires lignes = Lignes();
  const std::vector<CellulesBudget> partenaire = RangsBudget(lignes, kLigneSynCessionRevenus2);
  const std::vector<CellulesBudget> client = RangsBudget(lignes, kLigneSynCessionRevenus1);
  bool deuxPersonnes = false;
  // One partner row with a name in cell 0 is enough to give the partner a line under every kind of
  // income, blank where a simulation has no value.
  for (const CellulesBudget& c : partenaire) deuxPersonnes = deuxPersonnes || !c[0].empty();
  // The household's cells (7 to 12) are the client's rows'.
  std::vector<std::string> libelles;
  for (const CellulesBudget& c : client) libelles.push_back(c[0]);

  // The client's rows alone set the number of columns. At six to a block, eight rows give the
  // blocks (0,6) and (6,8), the second with k = 2. Without client rows no table is drawn, but the
  // title and the closing notes still are.
  const std::vector<std::pair<int, int>> blocs = BlocsSynthese(static_cast<int>(client.size()));
  for (size_t b = 0; b < blocs.size(); ++b) {
    const std::pair<int, int> bloc = blocs[b];
    const int k = bloc.second - bloc.first;
    const std::string wc = LargeursSynthese(k, 'c'), l1 = "L1/" + LargeursSynthese(k, 'd');
    const auto ligne = [&](const std::string& libelle, const std::vector<CellulesBudget>& rangs,
                           int n) {
      std::vector<std::string> cellules{libelle};
      for (int i = bloc.first; i < bloc.second; ++i) cellules.push_back(CelluleBudget(rangs, i, n));
      AjouteRangee(s, l1, cellules);
    };
    s.FixePlacement(3);
    s.AppliqueStyle("TITRE GRAPHE");
    s.EcritTexte("REVENUS RESTRUCTURES APRES CESSIONS ET REINVESTISSEMENTS", 0, "", 0);
    s.EcritTexte("STRATEGIES ENVISAGEES", 0, "", 0);
    s.AppliqueStyle("TEXTE2");
    EnteteBloc(s, wc, libelles, bloc, "TMG", "Revenus", "TBG");

    // The printed order is not the order of the cells, so each label carries its cell number:
    // "Mobiliers" comes first but reads cell 4.
    const std::pair<const char*, int> revenus[] = {{"Mobiliers", 4},
                                                   {"Fonciers", 3},
                                                   {"Professionnels", 1},
                                                   {"Retraite", 2},
                                                   {"Assurance-Vie / Capitalisation", 5},
                                                   {"Autres revenus", kDerniereCellulePersonne}};
    for (const auto& [libelle, n] : revenus) {
      ligne(libelle, client, n);
      // The partner's amount goes under the client's with no label; without a partner the line is
      // left out rather than printed blank.
      if (deuxPersonnes) ligne("", partenaire, n);
    }
    AjouteRangee(s, kEcartSynthese, {});
    ligne("Cumul", client, 7);
    AjouteRangee(s, l1, {" "});
    AjouteRangee(s, kEcartSynthese, {});
    ligne("IR", client, 8);
    ligne("IFI", client, 9);
    ligne("Autres Impôts", client, 10);
    AjouteRangee(s, kEcartSynthese, {});
    ligne("Cumul", client, 11);
    AjouteRangee(s, l1, {" "});
    AjouteRangee(s, kEcartSynthese, {});
    AjouteRangee(s, l1, {" "});
    ligne("Total Net", client, 12);
    // The brackets build a std::string first; without them, fin and "/" would be two character
    // pointers, which cannot be added. The k + 1 empty cells are the label column and one for each
    // simulation.
    for (const char* fin : {"EFH", "EFHC", "FMG"})
      AjouteRangee(s, fin + ("/" + wc), std::vector<std::string>(static_cast<size_t>(k + 1)));
    AjouteRangee(s, "FBG/" + wc, {});

    // Leaving before the break lets the notes follow the last table on its page and avoids opening
    // an empty one.
    if (b + 1 == blocs.size()) break;
    s.SautPage(false, true, 10, 15);
    // The continuation's entry keeps the first chapter's number.
    OuvreChapitreSynthese(*this, s, kTitreBudget, "Synthèse budgétaire", 2);
    s.AppliqueStyle("TEXTE2");
    s.NouveauTableau();
  }
  // A retirement line left empty says why.
  EcritNotesAffaires(*this, s, lignes, kLigneSynCessionNoteRetraite);
}

}  // namespace velmora
