/*
 * Builds the rows, notes and value texts that the product reports share. A yearly table takes
 * three calls in order: OuvreTableAnnuelle for headings and row models, LigneTableAnnuelle once
 * per data row, FermeTableAnnuelle for the closing rows. All three read the same SqueletteTable
 * and hand style descriptors with their cells to AjouteRangee. The Valeur functions turn stored
 * cells into text for the lines that EcritLignesParametres writes.
 */
#include "reports/current/products/product_report_tables.h"

#include <cmath>
#include <utility>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"

namespace velmora {

namespace {

// A data row descriptor reads "L2/22,22,22/c,d,d": style, widths, alignments.
std::string DescripteurProduit(const std::string& style, const SqueletteTable& t,
                               const std::string& alignements) {
  return style + "/" + t.largeurs + "/" + alignements;
}

}  // namespace

int LargeurEcriture(const Timp_rtf_document& document) {
  return static_cast<int>(std::lround(static_cast<float>(document.LargeurPage) -
                                      document.MargeGauche - document.MargeDroite));
}

// With a 170 mm table on 190 mm of writing width, 20 mm are left over, half on each side, so the
// right edge falls at 170 + 10 = 180.
int PositionNoteMontants(int largeurTable, int largeurEcriture) {
  return largeurTable + (largeurEcriture - largeurTable) / 2;
}

void EcritNoteMontants(Tsimpression& s, int largeurTable) {
  // The style layer's "MONTANT" element places the note as the family wants.
  ImprimeElementTrace(s, "MONTANT", std::to_string(largeurTable) + ";");
}

// The result holds n + 1 cells: n = 2 gives two blanks, then `finale`. A negative n would become a
// huge size in the cast.
std::vector<std::string> CellulesModele(int n, const std::string& finale) {
  std::vector<std::string> c(static_cast<size_t>(n), " ");
  c.push_back(finale);
  return c;
}

void OuvreTableAnnuelle(Tsimpression& s, const SqueletteTable& t) {
  // A style without heading cells of its own still gets a row, of one blank cell.
  for (size_t i = 0; i < t.stylesEntete.size(); ++i)
    AjouteRangee(s, DescripteurProduit(t.stylesEntete[i], t, t.alignEntete),
                 i < t.entetes.size() ? t.entetes[i] : std::vector<std::string>{" "});
  AjouteRangee(s, "TBG", t.modeleTBG);
  if (!t.bandesTalmoSeules || EstEditionTalmo()) AjouteRangee(s, "TBGC", t.modeleTBGC);
  AjouteRangee(s, "TBAN6", t.modeleTBAN6);
}

void LigneTableAnnuelle(Tsimpression& s, const SqueletteTable& t, size_t index,
                        const std::vector<std::string>& cellules) {
  // With premiereL2 set, indexes 0, 1, 2 take L2, L1, L2; unset, L1, L2, L1.
  const bool l2 = (index % 2 == 0) == t.premiereL2;
  AjouteRangee(s, DescripteurProduit(l2 ? "L2" : "L1", t, t.alignDonnees), cellules);
}

void FermeTableAnnuelle(Tsimpression& s, const SqueletteTable& t,
                        const std::vector<std::string>& totaux,
                        const std::function<void()>& avantFBG) {
  // EFHC follows the same edition test as TBGC in OuvreTableAnnuelle, so opening and closing bands
  // agree.
  for (const char* style : {"EFH", "EFHC", "FHG"})
    if (std::string(style) != "EFHC" || !t.bandesTalmoSeules || EstEditionTalmo())
      AjouteRangee(s, DescripteurProduit(style, t, t.alignFin), t.cellulesFin);
  AjouteRangee(s, DescripteurProduit("FMG", t, t.alignFin), totaux);
  if (avantFBG) avantFBG();
  AjouteRangee(s, DescripteurProduit("FBG", t, t.alignFin), {});
}

std::string FinPhraseContrat(const LigneProduit& ligneContrat, const std::string& finSansDsk) {
  std::string fin = SupprimeBlancs(ligneContrat.cellules[1], 3) == "O"
                        ? "pour un contrat en unités de compte"
                        : "pour un contrat libellé en " + DonneLibelleDevise(true);
  return fin + (SupprimeBlancs(ligneContrat.cellules[2], 3) == "O" ? " de type DSK :" : finSansDsk);
}

void EcritLignesParametres(Tsimpression& s, const std::string& descripteurLigne,
                           const std::vector<LigneParametre>& lignes) {
  for (const LigneParametre& l : lignes)
    AjouteRangee(s, descripteurLigne, {l.libelle, l.separateur, l.valeur});
}

std::string ValeurDuree(const LigneProduit& l) {
  return SupprimeBlancs(l.cellules[1], 3) + " ans";
}

std::string ValeurMontant(const LigneProduit& l) {
  return FormateMontantTexte(SupprimeBlancs(l.cellules[1], 3), true);
}

std::string ValeurTaux(const std::string& cellule) {
  return FormateTauxTexte(SupprimeBlancs(cellule, 3), true, 2);
}

std::string ValeurTauxStocke(const std::string& cellule) {
  const std::string t = SupprimeBlancs(cellule, 3);
  // A blank has to leave here, since the fallback below would turn it into a zero rate.
  if (t.empty()) return {};
  const std::string v = ValeurTaux(t);
  return v.empty() ? "0,00 %" : v;
}

void AjouteLigneRemplie(std::vector<LigneParametre>& lignes, LigneParametre ligne) {
  if (!SupprimeBlancs(ligne.valeur, 3).empty()) lignes.push_back(std::move(ligne));
}

std::string ValeurRendement(const LigneProduit& l) {
  const std::string net = SupprimeBlancs(l.cellules[2], 3);
  // The net rate is compared as text at four decimals, so one too small to show there counts as
  // zero and only the gross rate is written.
  if (FormateReel(0, 4, static_cast<double>(ConvertitEnReel(net))) == "0.0000")
    return ValeurTaux(l.cellules[1]);
  return ValeurTaux(l.cellules[1]) + ", soit " + ValeurTaux(net) + " net de prélèvements sociaux";
}

void LignesVides(Timp_rtf_document& document, int n) {
  for (int i = 0; i < n; ++i) document.NouvelleLigne();
}

}  // namespace velmora
