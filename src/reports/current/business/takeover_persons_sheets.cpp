// The buyers' sheets and loan schedules of the takeover by natural persons:
// one body each, indexed by the buyer.
#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/business/takeover_persons_report.h"

namespace velmora {

namespace {

// A buyer's rows are told apart by two numbers: (1, 0) is the sheet, (1, 1) the schedule's
// headings, (1, 2) its totals and (1, 3) onwards its instalments. The tax reductions have 2 as
// first number, and the loan is (3, 0).
constexpr int kLigneFichePP = 1;
constexpr int kLigneReductionsPP = 2;
constexpr int kLigneEmpruntPP = 3;
constexpr int kEnteteTableauPP = 1;
constexpr int kTotauxTableauPP = 2;
constexpr int kPremiereEcheancePP = 3;

// A row of the buyer's code by its two numbers; empty when missing.
const LigneTravail* TrouvePP(const std::vector<LigneTravail>& lignes, int numero1, int numero2) {
  // The first match wins if a pair occurs twice. The pointer leads into the caller's vector, which
  // must outlive it and stay unchanged while it is used.
  for (const LigneTravail& l : lignes)
    if (l.numero1 == numero1 && l.numero2 == numero2) return &l;
  return nullptr;
}

// The buyer's sheet row, (1, 0) alone: a missing sheet never reads the
// schedule's heading (1, 1) in its place.
LigneAffaires FichePP(const std::string& cle, const std::string& code) {
  LigneAffaires r;
  const std::vector<LigneTravail> lignes = LignesTravail(cle, code);
  if (const LigneTravail* f = TrouvePP(lignes, kLigneFichePP, 0)) {
    r.texte = f->texte;
    r.trouvee = true;
  }
  return r;
}

// The blanks on both sides belong to the result, so callers can join it directly to the next word.
// Any title other than "M.", an empty one included, gives the feminine.
std::string PronomPP(const std::string& civilite) { return civilite == "M." ? " il " : " elle "; }

// The three known titles are kept as written and anything else becomes "Mme", which agrees with
// the feminine pronoun PronomPP gives for the same input.
std::string CivilitePP(const std::string& civilite) {
  return civilite == "M." || civilite == "Mme." || civilite == "Mlle." ? civilite : "Mme";
}

// Turns the loan's periodicity into the unit of its instalment count: 48 with "mensuelle" reads
// "48 mois". An unknown periodicity is returned unchanged.
std::string UniteEcheancesPP(const std::string& periodicite) {
  if (periodicite == "mensuelle") return "mois";
  if (periodicite == "trimestrielle") return "trimestres";
  if (periodicite == "annuelle") return "ans";
  return periodicite;
}

// Builds one style group per column, separated by commas, to go in front of kW7PP. The sixth
// column alone takes "TG8", so the loop's 7 and the index 5 must follow any change to the table's
// columns.
std::string Colonnes7PP(const std::string& style) {
  std::string r;
  for (int i = 0; i < 7; ++i)
    r += std::string(i ? "," : "") + "(L)(" + style + ")(" + (i == 5 ? "TG8" : "T8") +
         ")()(RTF_NOIR)";
  return r;
}

// Seven columns of 15 make 105, the width given to the schedule's title rows. The leading slash
// lets the string be appended straight to a style name.
const char kW7PP[] = "/15,15,15,15,15,15,15/c,c,c,c,c,c,c";

}  // namespace

void CorpsReprisePP::ImprimeFiche(int n) {
  Tsimpression s(&r_);
  const std::string code = CodeFicheReprise(n);
  const LigneAffaires fiche = FichePP(r_.CleInterfa, code);
  // Without a sheet row the cells stay empty and the name falls back to the buyer's number, for
  // example "Fiche individuelle 4". The chapter is still opened and closed, with its heading
  // alone.
  const CellulesReprise c = fiche.trouvee ? CellulesReprise(fiche.texte, 20) : CellulesReprise();
  const std::string nom =
      fiche.trouvee ? LibelleDeDonnees(c[1] + " " + c[2]) : "Fiche individuelle " + std::to_string(n);
  Ouvre(s, "Reprise d'entreprise;" + nom + ";DIVUVA", nom, NumeroFiche(n));
  ParagrapheReprise(s, "CAPACITE D'ENDETTEMENT");
  if (n != 7) {
    NouvelleLigne();
    s.AppliqueStyle("TEXTE1");
  }
  if (fiche.trouvee) ImprimeCapaciteEndettement(s, code, c);
  r_.FermeChapitre();
}

// Prints the amounts as the sheet row holds them and adds up nothing itself, so the totals are
// right only if the producer's cells agree. The option changes the text as well as the table: with
// it, the allowance paragraph disappears and the levy rows replace the income-tax rows.
void CorpsReprisePP::ImprimeCapaciteEndettement(Tsimpression& s, const std::string& code,
                                                const CellulesReprise& c) {
  const std::string d = DonneLibelleDevise(false);
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
  const std::string p = PronomPP(c[16]);
  const std::string civilite = CivilitePP(c[16]);
  ParagrapheReprise(s, civilite + " " + c[1] + " souhaite acquérir une participation dans la société cible de " +
                    c[5] + " " + d + ", ce qui lui permettra de recevoir un montant de dividendes de " +
                    c[6] + " " + d + ".");
  if (!prelevementLiberatoire_) {
    NouvelleLigne();
    ParagrapheReprise(s, "En raison de sa situation de famille (" + c[3] + ")," + p +
                      "bénéficie d'un abattement sur ces dividendes de " + c[7] + " " + d + ".");
  }
  NouvelleLigne();
  ParagrapheReprise(s, "Le montant net dont" + p + "disposera pour emprunter est calculé comme suit :");

  // Shaded style for the subtotal rows, with one group for each of the two columns in `w`.
  const std::string sg = "(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(TG8)()(RTF_NOIR)";
  const std::string w = "/60,20/g,d";
  NouvelleLigne();
  NouvelleLigne();
  OuvreTableauReprise(s, w, prelevementLiberatoire_ ? "Dividendes net d'impôt" : "DETAIL DU CALCUL", 80);
  AjouteRangee(s, "TMG" + w, {""});
  BandesReprise(s);
  // The two branches read different cells for their totals, 15 here and 20 in the other, while the
  // social levies come from cell 13 in both. The "Disponible" row after them is common.
  if (!prelevementLiberatoire_) {
    AjouteRangee(s, "L1" + w, {"Dividendes à recevoir", c[6]});
    AjouteRangee(s, "L2" + w, {"Dividendes après réfaction", c[11]});
    AjouteRangee(s, "L1" + w, {"Montant de l'abattement", c[7]});
    AjouteRangee(s, sg + w, {"Dividendes imposables", c[12]});
    AjouteRangee(s, "L1" + w, {""});
    AjouteRangee(s, "L2" + w, {"Prélèvements sociaux", c[13]});
    AjouteRangee(s, "L1" + w, {"Impôt sur le revenu", c[14]});
    AjouteRangee(s, sg + w, {"Total", c[15]});
  } else {
    AjouteRangee(s, "L1" + w, {"Dividendes à recevoir", c[6]});
    AjouteRangee(s, "L1" + w, {""});
    AjouteRangee(s, "L2" + w, {"Prélèvement libératoire", c[19]});
    AjouteRangee(s, "L2" + w, {"Prélèvements sociaux", c[13]});
    AjouteRangee(s, sg + w, {"Total prélèvements", c[20]});
  }
  AjouteRangee(s, "L1" + w, {""});
  AjouteRangee(s, sg + w, {"Disponible", c[8]});
  FermeTableauReprise(s, w, true, {""});

  // The row itself decides whether the loan's table and, further down, the tax reductions appear;
  // only the exact word "Afficher" turns them on.
  if (c[17] == "Afficher") ImprimeCaracteristiquesEmprunt(s, code);

  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
  ParagrapheReprise(s, "Compte tenu des dividendes nets et des caractéristiques de l'emprunt, " + p +
                    " pourra s'endetter à hauteur de " + c[9] + " " + d + ".");
  NouvelleLigne();
  ParagrapheReprise(s, "L'effort d'autofinancement s'élèvera donc à " + c[10] + " " + d + ".");
  NouvelleLigne();
  NouvelleLigne();
  if (c[18] == "Afficher") {
    // Checked before the introductory sentence, so that a break carries it to the new page along
    // with the table it announces.
    SautReprise(r_, s, 200, v_);
    s.AppliqueStyle("TEXTE1");
    ParagrapheReprise(s,
               "Ce montant sera diminué des réductions d'impôts sur le revenu prévus à l'article 199 "
               "terdecies O B du CGI relatif aux intérêts d'emprunts contractés dans le cadre d'une "
               "opération de reprise.");
    ImprimeReductionsImpot(s, code);
  }
}

void CorpsReprisePP::ImprimeCaracteristiquesEmprunt(Tsimpression& s, const std::string& code) {
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  NouvelleLigne();
  const LigneAffaires emprunt = Lignes().Ligne(code, kLigneEmpruntPP);
  // The line feeds above are already out by now, so a missing loan leaves a gap but no empty
  // table.
  if (!emprunt.trouvee) return;
  const CellulesReprise c(emprunt.texte, 10);
  const std::string w = "/43,20/g,d";
  OuvreTableauReprise(s, w, "CARACTERISTIQUES DE L'EMPRUNT", 63);
  AjouteRangee(s, "TMG" + w, {""});
  BandesReprise(s);
  // The rows are not printed in cell order: the count is cell 3 and the periodicity cell 2.
  // ImprimeAmortissementEmprunt reads the same row with the same numbering, so the two must change
  // together.
  AjouteRangee(s, "L1" + w, {"Montant emprunté", c[1]});
  AjouteRangee(s, "L2" + w, {"Nombre d'échéances", c[3]});
  AjouteRangee(s, "L1" + w, {"Périodicité", c[2]});
  AjouteRangee(s, "L2" + w, {"Taux de l'emprunt", c[4]});
  AjouteRangee(s, "L1" + w, {"Taux de l'assurance", c[5]});
  FermeTableauReprise(s, w, true, {""});
}

void CorpsReprisePP::ImprimeReductionsImpot(Tsimpression& s, const std::string& code) {
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
  const std::string w = "/15,20,20,20/c,d,d,d";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG" + w, {" "});
  // The headings are centred over columns whose amounts are aligned otherwise, hence a second
  // specification with the same widths as `w`.
  AjouteRangee(s, "TMG/15,20,20,20/c,c,c,c", {"Année", "Intérêts", "Réductions", "Cumul"});
  BandesReprise(s);
  int k = 0;
  // The running total is read from cell 4, not added here. With no reduction rows, the headings
  // and the foot are still printed.
  for (const LigneAffaires& l : Lignes().Numerotees(code, kLigneReductionsPP)) {
    const CellulesReprise c(l.texte, 10);
    AjouteRangee(s, StyleLigneReprise(++k) + w, {c[1], c[2], c[3], c[4]});
  }
  FermeTableauReprise(s, w, true, {""});
}

void CorpsReprisePP::ImprimeTableauAmortissement(int n) {
  Tsimpression s(&r_);
  const std::string code = CodeFicheReprise(n);
  // The sheet is read again just for the buyer's name in the bookmark; the schedule does not need
  // it and prints without it.
  const LigneAffaires fiche = FichePP(r_.CleInterfa, code);
  std::string nom = "Fiche individuelle " + std::to_string(n);
  if (fiche.trouvee) {
    const CellulesReprise c(fiche.texte, 20);
    nom = LibelleDeDonnees(c[1] + " " + c[2]);
  }
  Ouvre(s, "Reprise d'entreprise;Tableau d'amortissement (" + nom + ");DIVUVA",
        "Tableau d'amortissement", NumeroTableau(n));
  ImprimeAmortissementEmprunt(s, code);
  r_.FermeChapitre();
}

void CorpsReprisePP::ImprimeAmortissementEmprunt(Tsimpression& s, const std::string& code) {
  const std::string d = DonneLibelleDevise(false);
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
  // One read serves the loan sentence, the headings, the instalments and the totals, each picked
  // by its pair of numbers. The vector has to live to the end because the pointers found lead into
  // it.
  const std::vector<LigneTravail> lignes = LignesTravail(r_.CleInterfa, code);
  if (const LigneTravail* e = TrouvePP(lignes, kLigneEmpruntPP, 0)) {
    const CellulesReprise c(e->texte, 10);
    ParagrapheReprise(s, "Un emprunt amortissable d'un montant de " + c[1] + " " + d +
                      " sera souscrit pour une durée de " + c[3] + " " + UniteEcheancesPP(c[2]) +
                      " au taux annuel de " + c[4] +
                      ". Le taux de l'assurance décès/invalidité est fixé à " + c[5] + ".");
  }
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  // The month that closes a loan year; a yearly loan has none.
  std::string finAnnee = "0";
  s.FixePlacement(3);
  // Without the heading row, finAnnee keeps "0" and no instalment is marked as closing a year.
  if (const LigneTravail* t = TrouvePP(lignes, kLigneFichePP, kEnteteTableauPP)) {
    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, "THG/105/c", {" "});
    AjouteRangee(s, "TMG/105/c", {"TABLEAU D'AMORTISSEMENT DE L'EMPRUNT"});
    AjouteRangee(s, "TMG/105/c", {" "});
    const CellulesReprise c(t->texte, kCellulesAffaires);
    const std::string tmg = std::string("TMG") + kW7PP;
    // Cells 5 to 11 give the seven column titles. Cell 12 is the periodicity word, repeated under
    // three columns, and it also selects the closing month below.
    std::vector<std::string> titres{c[5]};
    for (int i = 6; i <= 11; ++i) titres.push_back(SupprimeBlancs(c[i], 2));
    AjouteRangee(s, tmg, titres);
    AjouteRangee(s, tmg, {"", c[12], c[12], "", c[12], c[13], c[14]});
    if (c[12] == "mensuels") finAnnee = "12";
    if (c[12] == "trimestr.") finAnnee = "10";
  }
  BandesReprise(s);
  int k = 0;
  for (const LigneTravail& l : lignes) {
    // Leaves out the sheet, heading and totals rows, which share the same first number.
    // Instalments are printed in the order they were read, with no sorting here.
    if (l.numero1 != kLigneFichePP || l.numero2 < kPremiereEcheancePP) continue;
    const CellulesReprise c(l.texte, 10);
    ++k;
    // A monthly loan marks the cells beginning with "12", a quarterly one those beginning with
    // "10". With "0" nothing matches: two characters never equal one, and the size test rejects a
    // lone "0".
    const bool marque = c[1].compare(0, 2, finAnnee) == 0 && c[1].size() >= 2;
    // Marked rows alternate between two shades on the same count k as the plain rows, so the
    // banding continues through them.
    const std::string style = marque ? Colonnes7PP(k % 2 == 1 ? "G94" : "G90") : StyleLigneReprise(k);
    std::vector<std::string> cellules{c[1]};
    for (int i = 2; i <= 7; ++i) cellules.push_back(SupprimeBlancs(c[i], 2));
    AjouteRangee(s, style + kW7PP, cellules);
  }
  for (const char* f : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, f + std::string(kW7PP), {" "});
  std::vector<std::string> totaux{" "};
  if (const LigneTravail* t = TrouvePP(lignes, kLigneFichePP, kTotauxTableauPP)) {
    // "Remb." holds the instalments' total only where the layout shows it.
    const CellulesReprise c(t->texte, 10);
    // The seven cells follow the columns: the first two totals stand under columns 2 and 3, the
    // instalments' total under column 5. An absent totals row leaves a single blank cell.
    totaux = {"", SupprimeBlancs(c[1], 2), SupprimeBlancs(c[2], 2), "",
              v_.totalEcheances ? SupprimeBlancs(c[3], 2) : "", "", ""};
  }
  AjouteRangee(s, std::string("FMG") + kW7PP, totaux);
  AjouteRangee(s, std::string("FBG") + kW7PP, {});
}

}  // namespace velmora
