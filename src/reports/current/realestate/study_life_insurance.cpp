// The comparison with a free-payments life-insurance contract that the
// rental and furnished-letting studies print from the same rows.
#include <cmath>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

namespace {

using cellules_etude::CompteeDepuisUn;

// The free-payments rows count their cells from 1, the dossier code first.
const std::string& Cellule(const ChampsOptions& c, int n) {
  return c[static_cast<size_t>(CompteeDepuisUn(n))];
}

std::string SansBlancs(const ChampsOptions& c, int n) { return SupprimeEspaces(Cellule(c, n)); }

// An amount or " " when it rounds to no whole unit.
std::string MontantSiPresent(const std::string& cellule, const std::string& affiche) {
  // The test reads cellule but the result is affiche, so one column can be blanked on the strength
  // of another. A cell of 0.4 rounds to 0 and gives " ".
  return std::nearbyint(static_cast<double>(ConvertitEnReel(SupprimeEspaces(cellule)))) != 0
             ? affiche
             : " ";
}

double ReelComparatif(const std::string& cellule) { return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3))); }
std::string MontantComparatif(const std::string& cellule) { return FormateMontantTexte(SupprimeBlancs(cellule, 3), false); }

ChampsOptions DecoupeComparatif(const std::string& texte) {
  ChampsOptions c;
  DecoupeListeVirgule(SupprimeBlancs(texte, 3), c, kChampsOptions);
  return c;
}

// A parameter row of the contract; all blank when the job lacks it.
ChampsOptions LigneComparatif(const LayoutReport& r, int numero) {
  // If several rows carry the same number, only the first is read.
  const std::vector<LigneTravail> l = LignesTravail(r.CleInterfa, kLigneParametresVersLib, numero);
  return DecoupeComparatif(l.empty() ? std::string() : l.front().texte);
}

// The yearly rows before the table's first row, and the rows after its
// last, as each layout draws them.
void OuvreBandesComparatif(Tsimpression& s, bool ancien) {
  // The older layout draws the TBGC row for one edition only. FermeTableauComparatif makes the
  // same test for EFHC, so the two must be changed together.
  if (!ancien) {
    s.AjouteLigne("TBG", "");
    s.AjouteLigne("TBGC", kSeparateurBandes);
    s.AjouteLigne("TBAN6", "");
    return;
  }
  AjouteRangee(s, "TBG", {" "});
  if (EstEditionTalmo()) AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {" "});
}

// Closes the table, so it has to come after the last yearly row. The totals need one cell per
// column described by w.
void FermeTableauComparatif(Tsimpression& s, const std::string& w, const std::vector<std::string>& totaux,
                            bool ancien) {
  AjouteRangee(s, "EFH/" + w, {" "});
  if (!ancien || EstEditionTalmo()) AjouteRangee(s, "EFHC/" + w, {" "});
  AjouteRangee(s, "FHG/" + w, {" "});
  AjouteRangee(s, "FMG/" + w, totaux);
  AjouteRangee(s, "FBG/" + w, {});
}

}  // namespace

// The values are given by position, so their order has to follow the declaration of
// ComparatifEtude. The heading has nine widths, nine alignments and nine cells in each row; adding
// a column means changing all of them, and the yearly rows too.
ComparatifEtude ComparatifCourant() {
  const std::string titres = "15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c";
  return {"pour un contrat libellé en ",
          4,
          true,
          true,
          " sur plus-value.",
          ".",
          1,
          true,
          {{"THG/" + titres, {"Année", "Age", "Versement", "Frais", "Rdt", "R Net", "Retraits", "Retraits", "Epargne"}},
           {"TMG/" + titres, {" ", " ", " ", "%", "%", "%", " ", "nets", " "}}},
          150,
          "En cas de retrait total au terme de l'étude, le montant net d'impôts serait de : ",
          true,
          false};
}

// ImprimeCorpsComparatif ends by closing the chapter, so nothing may be written to it after that
// call, nor the chapter closed again here.
void RapportImmobilier::ImprimeComparatifVersementsLibres(const ComparatifEtude& v, int section,
                                                          float positionSaut) {
  Tsimpression s(this);
  EnteteChapitre(s, "Comparatif avec l'assurance-vie", section, positionSaut);
  ImprimeCorpsComparatif(s, v);
}

void RapportImmobilier::ImprimeCorpsComparatif(Tsimpression& s, const ComparatifEtude& v) {
  ImprimeCorpsComparatifEtude(*this, s, v);
}

// Reads four parameter rows by number (20 for the contract, 1 for the study's name, 2 for the
// duration, 7 for the results) and the yearly rows in between. The fields of v settle the wording,
// spacing and table layout, so the studies can differ without a second copy of this sequence.
void ImprimeCorpsComparatifEtude(LayoutReport& r, Tsimpression& s, const ComparatifEtude& v) {
  const std::string devise = DonneLibelleDevise(false);

  const ChampsOptions contrat = LigneComparatif(r, 20);
  std::string support;
  // Cell 2 is tested first: anything but "O", a blank cell included, gives the currency wording,
  // and cell 3 then has no say in it. With "O" in cell 2, cell 3 chooses between the two
  // unit-linked sentences.
  if (SansBlancs(contrat, 2) != "O")
    support = std::string(v.libelle) + devise + ".";
  else if (SansBlancs(contrat, 3) == "O")
    support = "pour un contrat en unités de compte de type DSK.";
  else
    support = "pour un contrat en unités de compte.";
  if (v.styleAnnule) {
    s.AppliqueStyle("ANNULE");
    r.FixeStyle(8);
  }
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < v.sautsOuverture; ++i) r.NouvelleLigne();
  s.EcritTexte("Simulation établie " + support, 0, "", 0);
  r.NouvelleLigne();
  r.NouvelleLigne();
  // Both letters must match exactly, so a job without row 20, whose cells are blank, gets no
  // allowance sentence.
  if (SansBlancs(contrat, 3) == "N" && SansBlancs(contrat, 4) == "O") {
    r.EcritTexte("Avec option abattement " + FormateMontant(4600) + "/" + FormateMontant(9200) + " " +
                 DonneLibelleDevise(v.deviseLongueAbattement) + v.finAbattement);
    r.NouvelleLigne();
  }
  if (v.designation) {
    const ChampsOptions etude = LigneComparatif(r, 1);
    r.EcritTexte("Désignation de l'étude : " + SupprimeBlancs(Cellule(etude, 2), 2) + v.finDesignation);
    r.NouvelleLigne();
  }
  const ChampsOptions duree = LigneComparatif(r, 2);
  if (v.styleDuree) s.AppliqueStyle("TEXTE2");
  const std::string dureeAnnees = SupprimeBlancs(Cellule(duree, 2), 2);
  // A study with no comparison stored has no duration: the sentence is left out.
  if (!dureeAnnees.empty()) {
    const std::string texteDuree = "Durée de la simulation : " + dureeAnnees + " ans";
    if (v.dureeParCouche)
      s.EcritTexte(texteDuree, 0, "", 0);
    else
      r.EcritTexte(texteDuree);
  }
  for (int i = 0; i < v.sautsDuree; ++i) r.NouvelleLigne();
  if (v.valeursExprimees) {
    s.EcritTexte("Valeurs exprimées en " + devise + ".", 0, "", 0);
    r.NouvelleLigne();
    r.NouvelleLigne();
  }

  const std::string w = v.largeursRangees;
  if (v.nouveauTableau) s.NouveauTableau();
  s.FixePlacement(3);
  for (const RangeeEntete& e : v.entete) AjouteRangee(s, e.descripteur, e.cellules);
  OuvreBandesComparatif(s, v.tableauAncien);
  double versements = 0, retraits = 0, retraitsNets = 0;
  const std::vector<LigneTravail> annees = LignesTravail(r.CleInterfa, kLigneEvolutionVersLib);
  for (size_t k = 0; k < annees.size(); ++k) {
    const ChampsOptions a = DecoupeComparatif(annees[k].texte);
    // Holds a reference to the current row, so it must not outlive this turn of the loop.
    const auto taux = [&a](int n) { return FormatePourcentageTexte(Cellule(a, n), false, 2); };
    // The cells are not printed in stored order: cell 9 fills the second column. The third and
    // fourth columns both depend on cell 2, and the two withdrawal columns both depend on cell 6,
    // so a year whose cell 6 rounds to 0 shows neither withdrawal. Rows alternate L1, L2, starting
    // with L1.
    AjouteRangee(s, std::string(k % 2 == 0 ? "L1/" : "L2/") + w,
                 {SansBlancs(a, 1), SansBlancs(a, 9), MontantSiPresent(Cellule(a, 2), MontantComparatif(Cellule(a, 2))),
                  MontantSiPresent(Cellule(a, 2), taux(3)), taux(4), taux(5),
                  MontantSiPresent(Cellule(a, 6), MontantComparatif(Cellule(a, 6))),
                  MontantSiPresent(Cellule(a, 6), MontantComparatif(Cellule(a, 7))), MontantComparatif(Cellule(a, 8))});
    // The sums take the stored values, not the printed ones: a payment of 0.4 shows as a blank but
    // still adds 0.4 to the total.
    versements += ReelComparatif(Cellule(a, 2));
    retraits += ReelComparatif(Cellule(a, 6));
    retraitsNets += ReelComparatif(Cellule(a, 7));
  }
  // The nine cells follow the yearly rows, putting the sums in columns three, seven and eight.
  // Rates and the running savings are left blank because adding them up would mean nothing.
  FermeTableauComparatif(s, w,
                         {" ", " ", FormateMontant(versements), " ", " ", " ", FormateMontant(retraits),
                          FormateMontant(retraitsNets), " "},
                         v.tableauAncien);
  if (v.tableauAncien)
    EcritNoteMontantsAncienne(r, s, v.note);
  else
    s.ImprimeElement("MONTANT", std::to_string(v.note) + ";");

  if (v.styleTexte1) s.AppliqueStyle("TEXTE1");
  const ChampsOptions resultat = LigneComparatif(r, 7);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();
  // The rates are compared as written: "0.00" is not "0" and prints.
  const bool taux = SansBlancs(resultat, 5) != "2";
  // A "2" in cell 5 silences both rate sentences and leaves at most the withdrawal one. With
  // modeSeulRetrait, that sentence is written through the report instead of through s.
  const bool retraitSeul = !taux && v.modeSeulRetrait;
  const auto phrase = [&](const std::string& texte) {
    if (retraitSeul)
      r.EcritTexte(texte);
    else
      s.EcritTexte(texte, 0, "", 0);
    r.NouvelleLigne();
  };
  // A rate not stored leaves its sentence out.
  const auto tauxImprime = [&](int n) {
    // With tauxNumeriques the cell is compared as a number, so "0.00" drops the sentence as "0"
    // does. The emptiness test applies in both modes.
    return taux && !SansBlancs(resultat, n).empty() &&
           (v.tauxNumeriques ? ReelComparatif(Cellule(resultat, n)) != 0 : SansBlancs(resultat, n) != "0");
  };
  if (tauxImprime(3))
    phrase("Le taux de rentabilité interne est de " + FormatePourcentageTexte(Cellule(resultat, 3), true, 3) +
           ".");
  // With the short word, the amount is formatted with it: an amount that
  // rounds to 0 leaves neither.
  if (SansBlancs(resultat, 2) != "0")
    phrase(std::string(v.retraitTotal) +
           (v.deviseLongueRetrait
                ? MontantComparatif(Cellule(resultat, 2)) + " " + DonneLibelleDevise(true)
                : FormateMontantTexte(SupprimeBlancs(Cellule(resultat, 2), 3), true)) +
           ".");
  // "Alors" points back to the total withdrawal, so this sentence has to stay after that one.
  if (tauxImprime(4))
    phrase("Le taux de rentabilité interne serait alors de " +
           FormatePourcentageTexte(Cellule(resultat, 4), true, 3) + ".");
  r.FermeChapitre();
}

}  // namespace velmora
