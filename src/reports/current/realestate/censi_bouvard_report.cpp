/*
 * Turns the stored rows of a furnished-letting study into its opening pages: parameters, forecast
 * flows, financing and current taxation. The first year and the length are read before the
 * chapters run, and a switch sends a chapter number to its method. The tables of flows, taxation,
 * operating result, budget and saving effort go through TableauAnnuel, which calls back once per
 * row for the cells and once at the end for the totals. Callers that print totals keep their
 * running sums in locals captured by both callbacks.
 */
#include "reports/current/realestate/censi_bouvard_report.h"

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/censi_bouvard_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {
namespace {

constexpr const char* kTitreParametresCB = "SIMULATION LOUEUR EN MEUBLE ; Paramètres de l'étude;DIVUVA";
constexpr const char* kTitreFinancementCB = "SIMULATION IMMOBILIERE ; Paramètres de l'étude ;DIVUVA";
constexpr const char* kSignetParametresCB = "Paramètres de l'étude;";

std::string SansBlancsFinauxCB(const std::string& texte) { return SupprimeBlancs(texte, 2); }

}  // namespace

// Both fields must be set before ImprimeEtude: TableauAnnuel numbers its rows from
// AnneeAcquisition, and the budget's chart is given a length taken from DureeEtude. Left at 0, the
// tables would count their years from 0.
void Timp_SimnLmp_V2::ImprimeChapitres(const std::string& flags) {
  AnneeAcquisition = AnneeDeLigne(kLigneParametresCB, 6);
  DureeEtude = ConvertitEnEntier(TexteCellule(LitLigne(kLigneParametresCB, 5)[1]));
  ImprimeEtude(flags);
}

// Values 3 to 9 have a chapter here; another value prints nothing and reports nothing.
void Timp_SimnLmp_V2::ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) {
  switch (chapitre.champ) {
    case 3: ImprimeParametres(); break;
    case 4: ImprimeResultatExploitation(); break;
    case 5: ImprimeFiscalite(); break;
    case 6: ImprimeBudget(); break;
    case 7: ImprimeBilan(); break;
    case 8: ImprimeEffortEpargne(); break;
    case 9: ImprimeComparatifAssuranceVie(); break;
    default: break;
  }
}

void Timp_SimnLmp_V2::AjouteSommes(std::vector<double>& sommes, const ChampsOptions& c, int n) {
  // Slot 0 stays unused so that an index in the sums is also the index of the cell in the row.
  // Later rows must pass the same `n`: resizing to an equal size keeps the sums, a smaller one
  // would cut off the last. With n = 4 the vector holds five reals.
  sommes.resize(static_cast<size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) sommes[static_cast<size_t>(i)] += ReelCellule(c[static_cast<size_t>(i)]);
}

std::vector<std::string> Timp_SimnLmp_V2::TotauxApresAnnee(const std::vector<double>& sommes, size_t premier,
                                                          size_t dernier) {
  std::vector<std::string> r = {""};
  // A column beyond the sums gives an empty cell instead of an out-of-range read. The range 2 to 6
  // makes six cells: the blank one for the year, then five sums.
  for (size_t i = premier; i <= dernier; ++i) r.push_back(i < sommes.size() ? FormateMontant(sommes[i]) : "");
  return r;
}

bool Timp_SimnLmp_V2::TableauAnnuel(
    Tsimpression& s, const std::string& code, const std::vector<RangeeEntete>& entete,
    const std::string& donnees,
    const std::function<std::vector<std::string>(const ChampsOptions&)>& cellules,
    const std::function<std::vector<std::string>()>& totaux, int note, bool nouveau, bool bandeHaute,
    bool annee) {
  const std::vector<ChampsOptions> lignes = LitFamille(code);
  // Leaves before anything is drawn, so that a caller can close its chapter on a false answer
  // without a stray heading row.
  if (lignes.empty()) return false;
  if (nouveau) s.NouveauTableau();
  s.FixePlacement(3);
  for (const RangeeEntete& r : entete) AjouteRangee(s, r.descripteur, r.cellules);
  if (bandeHaute) s.AjouteLigne("TBG", "");
  s.AjouteLigne("TBGC", kSeparateurBandes);
  s.AjouteLigne("TBAN6", "");
  for (size_t n = 0; n < lignes.size(); ++n) {
    std::vector<std::string> c;
    // The year comes from the row's position, not from the row: with a first year of 2012 the
    // third row prints 2014. The rows must therefore come in year order without gaps.
    if (annee) c.push_back(FormateEntier(AnneeAcquisition + static_cast<int>(n), 0));
    for (std::string& x : cellules(lignes[n])) c.push_back(std::move(x));
    RangeeBande(s, static_cast<int>(n), donnees, c);
  }
  // `totaux` runs after the loop, when the captured sums hold every row. At least one row has been
  // through `cellules` by then, so sums sized by AjouteSommes can be indexed without a test.
  FermeTableau(s, donnees, totaux());
  NoteMontants(s, note);
  return true;
}

// One chapter laid over three pages. The first two are ended by their closing mention before the
// new page starts, and FermeChapitre comes once, after the last.
void Timp_SimnLmp_V2::ImprimeParametres() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, kTitreParametresCB, kSignetParametresCB, 2, 230);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  ImprimeBasesSimulation(s);
  ImprimeFluxPrevisionnels(s);
  // The financing and the current taxation each open a page of their own.
  MentionFinChapitre(this, 275);
  NouvellePageChapitre(s);
  OuvreChapitreEtude(s, kTitreFinancementCB, kSignetParametresCB, 3, 230);
  ImprimeFinancement(s);
  MentionFinChapitre(this, 275);
  NouvellePageChapitre(s);
  OuvreChapitreEtude(s, kTitreParametresCB, kSignetParametresCB, 4, 230);
  ImprimeFiscaliteActuelle(s);
  FermeChapitre();
}

// A line whose row holds no value is left out rather than printed blank. Texts are tested for
// emptiness, amounts and rates for zero.
void Timp_SimnLmp_V2::ImprimeBasesSimulation(Tsimpression& s) {
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  const std::string d = "60,5,60/g,c,g";
  const std::string montants = "LB/60,5,25,40/g,c,d,g";
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + d, {});
  const auto ligne = [&](const std::string& descripteur, std::vector<std::string> cellules) {
    AjouteRangee(s, descripteur, cellules);
  };
  const auto espace = [&] { ligne("LB/" + d, {" ", " ", " "}); };
  const auto date = [](const std::string& c) { return FormateDateCompacte(TexteCellule(c), "-", false); };

  ChampsOptions p = LitLigne(kLigneParametresCB, 1);
  if (!TexteCellule(p[1]).empty()) ligne("LB/" + d, {"Désignation de l'étude", ":", " " + SansBlancsFinauxCB(p[1])});
  p = LitLigne(kLigneParametresCB, 2);
  if (!TexteCellule(p[1]).empty())
    ligne("LB/60,5,100/g,c,g",
          {"Type de simulation", ":", LibelleRegimeMeuble(TexteCellule(p[1])) + " " + SansBlancsFinauxCB(p[3])});
  p = LitLigne(kLigneParametresCB, 5);
  if (!TexteCellule(p[1]).empty()) ligne("LB/" + d, {"Durée de l'étude", ":", " " + TexteCellule(p[1]) + " ans"});
  p = LitLigne(kLigneParametresCB, 6);
  if (!TexteCellule(p[1]).empty()) ligne("LB/" + d, {"Date d'acquisition", ":", date(p[1])});
  p = LitLigne(kLigneParametresCB, 7);
  // Tested as a number, so a date cell that converts to 0 prints no line, whereas the acquisition
  // date above only has to be non-empty.
  if (ConvertitEnEntier(TexteCellule(p[1])) != 0)
    ligne("LB/" + d, {"Date d'achèvement des travaux", ":", date(p[1])});
  const char* const evolutions[] = {"Evolution annuelle des biens", "Evolution annuelle des revenus"};
  for (int n = 8; n <= 9; ++n) {
    p = LitLigne(kLigneParametresCB, n);
    if (ReelCellule(p[1]) != 0)
      ligne("LB/" + d, {evolutions[n - 8], ":", " " + FormateTauxTexte(TexteCellule(p[1]), true, 2)});
  }
  espace();

  // This ending is shared by the labels of rows 22 to 25, so it is read ahead of them.
  const std::string suffixe = TexteCellule(LitLigne(kLigneParametresCB, 16)[1]);
  const auto montant = [](const ChampsOptions& c) { return MontantCellule(c[1]) + " " + DonneLibelleDevise(false); };
  p = LitLigne(kLigneParametresCB, 21);
  if (ReelCellule(p[1]) != 0) ligne(montants, {"Valeur du terrain", ":", montant(p), " "});
  const char* const amortis[] = {"Valeur de l'immobilier ", "Valeur meubles meublants ",
                                 "Frais de 1er Etablissement "};
  // The row number picks the label, so the array must stay in row order: row 23 takes the second
  // one. Cell 2 gives the years of depreciation, which the land of row 21 does without.
  for (int n = 22; n <= 24; ++n) {
    p = LitLigne(kLigneParametresCB, n);
    if (ReelCellule(p[1]) != 0)
      ligne(montants, {amortis[n - 22] + suffixe, ":", montant(p),
                       " amortissable sur " + TexteCellule(p[2]) + " an(s)"});
  }
  p = LitLigne(kLigneParametresCB, 25);
  // The total is read from its own row and not added up from the lines above, so it need not equal
  // the amounts printed. The rule over it appears only when there is a total.
  if (ReelCellule(p[1]) != 0) {
    ligne(montants, {" ", " ", "_____________", " "});
    ligne(montants, {"Montant investissement " + suffixe, ":", montant(p), " "});
  }
  const char* const tva[] = {"Valeur de marché du bien TTC", "Montant de la TVA remboursée"};
  for (int n = 26; n <= 27; ++n) {
    p = LitLigne(kLigneParametresCB, n);
    if (ReelCellule(p[1]) == 0) continue;
    espace();
    ligne(montants, {tva[n - 26], ":", montant(p), " "});
  }
  p = LitLigne(kLigneParametresCB, 28);
  if (ReelCellule(p[1]) != 0) ligne("LB/60,5,25,40/g,c,g,g", {"Date du remboursement", ":", date(p[1]), " "});

  AjouteRangee(s, "FB/" + d, {});
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

void Timp_SimnLmp_V2::ImprimeFluxPrevisionnels(Tsimpression& s) {
  // Tested here although TableauAnnuel tests it too, because the heading is printed first and
  // would otherwise stand without a table.
  if (LitFamille(kLigneFluxCB).empty()) return;
  Intertitre(s, "Flux prévisionnels");
  const std::string entete = "TMG/20,25,25,25,25/c,c,c,c,c";
  std::vector<double> sommes;
  double total = 0;
  TableauAnnuel(
      s, kLigneFluxCB,
      {{"THG/120/c", {""}},
       {entete, {"Année", "Revenus", "Charges", "Charges", " "}},
       {entete, {" ", " ", "déductible", "non déductible", "Total"}},
       {"TMG/120/c", {""}}},
      "20,25,25,25,25/c,d,d,d,d",
      [&](const ChampsOptions& c) {
        // The net is no cell of the row, so it has its own running total beside the sums. With
        // revenues of 12000 and charges of 3000, 1000 and 500 the net is 7500; the fourth charge
        // has no column and shows only in that figure.
        AjouteSommes(sommes, c, 4);
        // Every charge cell is taken off the revenues, a fourth one too.
        const double net = ReelCellule(c[1]) - ReelCellule(c[2]) - ReelCellule(c[3]) - ReelCellule(c[4]);
        total += net;
        return std::vector<std::string>{MontantCellule(c[1]), MontantCellule(c[2]), MontantCellule(c[3]),
                                        FormateMontant(net)};
      },
      [&] {
        return std::vector<std::string>{" ", FormateMontant(sommes[1]), FormateMontant(sommes[2]),
                                        FormateMontant(sommes[3]), FormateMontant(total)};
      },
      120);
}

void Timp_SimnLmp_V2::ImprimeFiscaliteActuelle(Tsimpression& s) {
  if (LitFamille(kLigneFiscaliteCB).empty()) return;
  NouvelleLigne();
  Intertitre(s, "Fiscalité actuelle");
  const std::string largeurs = "15,15,18,18,18,18,18,18,18,18";
  const std::string entete = largeurs + "/c,c,c,c,c,c,c,c,c,c";
  TableauAnnuel(
      s, kLigneFiscaliteCB,
      {{"THG/174/c", {" "}},
       {"THG/" + entete,
        {"Année", "Nb", "Revenu", "Impôt", "Impôt", "Réduction", "Avoir", "Impôt", "Prélèv.", "Total"}},
       {"TMG/" + entete,
        {" ", "parts", "net", "au", "forfaitaire", "d'impôt", "fiscal", "sur le", "sociaux", "impôts"}},
       {"TMG/" + entete, {" ", " ", "imposable", "barème", " ", " ", " ", "revenu", " ", " "}}},
      largeurs + "/c,d,d,d,d,d,d,d,d,d",
      [](const ChampsOptions& c) {
        // The number of parts can be a fraction such as 2.5, hence two decimals here while cells 2
        // to 9 are written as amounts. The totals row is ten blanks, one per column, so no sums
        // are kept.
        std::vector<std::string> r = {FormatePourcentageTexte(TexteCellule(c[1]), false, 2)};
        for (size_t i = 2; i <= 9; ++i) r.push_back(MontantCellule(c[i]));
        return r;
      },
      [] { return std::vector<std::string>(10, " "); }, 174);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

void Timp_SimnLmp_V2::ImprimeComparatifAssuranceVie() {
  // Built on the first call and reused by every later study printed in the same process.
  static const ComparatifEtude kComparatif = ComparatifCourant();
  ImprimeComparatifVersementsLibres(kComparatif, 10, 230);
}

}  // namespace velmora
