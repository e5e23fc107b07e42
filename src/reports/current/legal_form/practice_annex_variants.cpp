/*
 * Builds the table of annex descriptions for eight report classes and looks up the row of a given
 * class. The looks (cell styles and column widths) are built first, the wording comes from four
 * base functions, and VariantesAnnexeIndividuelle joins both into one row per class. A style
 * string lists its cells separated by commas, and where a table's widths are written again as
 * group or total widths, they have to be changed together. The rows hold pointers to looks, so
 * those looks live in static objects for the whole run.
 */
#include <string>
#include <vector>

#include "reports/current/legal_form/practice_annex_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr const char* kCadreTitre = "(T)(K)(R9C#BLANC#)";
constexpr const char* kCadreTitreGras = "(T)(K)(RG9C#BLANC#)";
// Twelve columns, the eighth being the 1 mm gap: 13+13+16+13+12+15+12 = 94, then 1, then
// 13+16+13+13 = 55, together 150. The group rows and total1 repeat these sums, so a changed width
// has to be carried into them.
constexpr const char* kLargeurs150 = "/13,13,16,13,12,15,12,1,13,16,13,13/c,c,c,c,c,c,c,c,c,c,c,c,c";
// Differs from kLargeurs150 in the fifth column, 14 instead of 12, which brings the left part to
// 96 and the table to 152.
constexpr const char* kLargeurs152 = "/13,13,16,13,14,15,12,1,13,16,13,13/c,c,c,c,c,c,c,c,c,c,c,c,c";
// Table 2 has fourteen columns with gaps at the seventh and the tenth: 73 + 1 + 24 + 1 + 48 = 147.
constexpr const char* kLargeurs147 = "/12,12,13,12,12,12,1,12,12,1,12,12,12,12/c,c,c,c,c,c,c,c,c,c,c,c,c,c";
constexpr const char* kLargeurs151 = "/12,13,13,12,13,12,1,12,13,1,12,12,12,13/c,c,c,c,c,c,c,c,c,c,c,c,c,c";
// Same fourteen columns with wider cells: 81 + 1 + 28 + 1 + 52 = 163.
constexpr const char* kLargeurs163 = "/12,16,13,12,16,12,1,12,16,1,12,12,12,16/c,c,c,c,c,c,c,c,c,c,c,c,c,c";

// The shaded look's table 1: the fiscal side, a grey gap, the budget side.
std::string OmbreCalculs(const char* groupe, const char* ecart) {
  // 7 + 1 + 4 = 12 styles, one for each width of table 1; the gap's style has to come eighth to
  // fall on the 1 mm column.
  return GroupesRepetes(groupe, 7) + "," + ecart + "," + GroupesRepetes(groupe, 4);
}

// The shaded look's social charges, as the older layout has always written
// them (the blanks after some commas included).
AspectChargesSociales SocialesOmbrees() {
  // One row of ten groups, then three of sixteen cells. In the sixteen-cell rows G100 stands at
  // positions 2, 4, 9, 11, 13 and 15, and the two body rows differ by G94 against G90.
  return {"(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G70)(AG9),"
          "(T)(G100)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G90)(AG9)",
          "(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8), (T)(G90)(AG8), "
          "(T)(G90)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),"
          "(T)(G100)(AG8), (T)(G90)(AG8), (T)(G100)(AG8), (T)(G90)(AG8)",
          "(L)(G94)(T8), (L)(G100)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8), (L)(G94)(T8), "
          "(L)(G94)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8), (L)(G100)(T8), (L)(G94)(T8),"
          "(L)(G100)(T8),(L)(G94)(T8), (L)(G100)(T8), (L)(G94)(T8)",
          "(L)(G90)(T8), (L)(G100)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8), (L)(G90)(T8), "
          "(L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8), (L)(G100)(T8), (L)(G90)(T8),"
          "(L)(G100)(T8),(L)(G90)(T8), (L)(G100)(T8), (L)(G90)(T8)"};
}

// The shaded look of table 2's headings: a grey gap after the sixth and
// the ninth column, fifteen groups for fourteen columns.
std::string OmbreCumulEntete() {
  const std::string h = "(T)(G90)(A8)";
  // The G100 cells have to fall on positions 7 and 10, the 1 mm columns of the table 2 widths: 5 +
  // 1 cells, gap, 2 cells, gap, then the rest.
  return GroupesRepetes(h, 5) + ",(T)(G90)(A8),(T)(G100)(AG8)," + GroupesRepetes(h, 2) +
         ",(T)(G100)(AG8)," + GroupesRepetes(h, 5);
}

// The shaded year rows of table 2 (only the first fourteen groups apply).
std::string OmbreCumul(const char* a, const char* b) {
  // The first argument shades 6 + 2 + 4 = 12 cells; with the two gaps they cover the fourteen
  // columns.
  const std::string g = std::string("(L)(") + a + ")(T8)";
  return GroupesRepetes(g, 6) + ",(L)(G100)(T8)," + GroupesRepetes(g, 2) + ",(L)(G100)(T8)," +
         GroupesRepetes(g, 4) + ",(L)(G90)(T8)(L)(" + b + ")(T8)";
}

// The shaded look with the budget side's 68 mm (the sale studies) or 70 mm.
AspectAnnexeIndividuelle AspectOmbre(bool vente) {
  // Fields not set below, lignesAvantTitre among them, keep the defaults of the type.
  AspectAnnexeIndividuelle a;
  // The choice made on vente comes back in total1 and both group rows, and the four have to agree:
  // 26 + 68 + 1 + 55 = 150 for a sale, 26 + 70 + 1 + 55 = 152 otherwise.
  a.largeurs1 = vente ? kLargeurs150 : kLargeurs152;
  a.total1 = vente ? "/150/c" : "/152/c";
  a.groupe1a = std::string("(T)(G90)(AG8),(T)(G70)(AG8),(T)(G100)(AG8),(T)(G70)(AG8)") +
               (vente ? "/26,68,1,55/c,c,c,c" : "/26,70,1,55/c,c,c,c");
  // The second group row joins the first two groups of the row above: 26 + 68 = 94, or 26 + 70 =
  // 96.
  a.groupe1b = std::string("(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8)") +
               (vente ? "/94,1,55/c,c,c" : "/96,1,55/c,c,c");
  a.entete1 = OmbreCalculs("(T)(G90)(AG8)", "(T)(G100)(AG8)");
  a.impaire1 = OmbreCalculs("(L)(G94)(T8)", "(L)(G100)(T8)");
  a.paire1 = OmbreCalculs("(L)(G90)(T8)", "(L)(G100)(T8)");
  a.largeurs2 = kLargeurs147;
  a.total2 = "/147/c";
  // 12 + 61 + 1 + 24 + 1 + 48 = 147, the width of table 2; the next row joins 12 and 61 into 73.
  a.groupe2a = "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
               "(T)(G70)(AG9)/12,61,1,24,1,48/c,c,c,c,c,c";
  a.groupe2b = "(T)(G90)(AG9),(T)(G100)(AG7),(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7)"
               "/73,1,24,1,48/c,c,c,c,c";
  a.entete2 = OmbreCumulEntete();
  a.impaire2 = OmbreCumul("G94", "G94");
  a.paire2 = OmbreCumul("G90", "G94");
  a.sociales = SocialesOmbrees();
  return a;
}

// The framed look of the current sale study, which the older one prints in
// the Talmo edition.
AspectAnnexeIndividuelle AspectEncadreVente() {
  AspectAnnexeIndividuelle a;
  // AspectEncadreVenteAncien gets this 0 through its copy; the other looks leave the default.
  a.lignesAvantTitre = 0;
  a.largeurs1 = kLargeurs150;
  a.total1 = "/150/c";
  a.groupe1a = GroupesRepetes(kCadreTitre, 4) + "/26,68,1,55/c,c,c,c";
  a.groupe1b = GroupesRepetes(kCadreTitre, 3) + "/94,1,55/c,c,c";
  a.entete1 = GroupesRepetes(kCadreTitre, 12);
  // Odd and even rows share one string, so the framed rows do not alternate. The gap's style is
  // again the eighth of 7 + 1 + 4 cells.
  a.impaire1 = a.paire1 = GroupesRepetes("(L)(B0)(R9)", 7) + ",(L)(K)(RG9C#BLANC#)," +
                          GroupesRepetes("(L)(B0)(R9)", 4);
  a.largeurs2 = kLargeurs163;
  a.total2 = "/163/c";
  a.groupe2a = GroupesRepetes(kCadreTitre, 6) + "/12,69,1,28,1,52/c,c,c,c,c,c";
  // Four framed cells and a fifth in its own style make the five groups; 81 joins the 12 and the
  // 69 of the row above.
  a.groupe2b = GroupesRepetes(kCadreTitre, 4) + ",(T)(K)(R9)/81,1,28,1,52/c,c,c,c,c";
  a.entete2 = GroupesRepetes(kCadreTitre, 14);
  a.impaire2 = a.paire2 = GroupesRepetes("(L)(B0)(R9)", 14);
  a.sociales = {GroupesRepetes(kCadreTitre, 10), GroupesRepetes(kCadreTitre, 16),
                GroupesRepetes("(L)(B0)(R9)", 16), GroupesRepetes("(L)(B0)(R9)", 16)};
  return a;
}

// Starts from a copy of the current sale look, so a change to table 1 or to the group rows in
// AspectEncadreVente also reaches the older study's Talmo edition. Table 2's heading and body rows
// and the social charges' cells are then written anew.
AspectAnnexeIndividuelle AspectEncadreVenteAncien() {
  AspectAnnexeIndividuelle a = AspectEncadreVente();
  a.largeurs2 = kLargeurs163;
  a.total2 = "/147/c";
  a.entete2 = GroupesRepetes(kCadreTitre, 15);
  a.impaire2 = a.paire2 = GroupesRepetes("(L)(B0)(R9)", 14) + ",(L)(B0)(R9)(L)(B0)(R9)";
  // Sixteen cells in the style of kCadreTitre, as in the look copied above, but with blanks after
  // the commas inside a line.
  a.sociales.entetes =
      "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
      "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
      "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
      "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#)";
  a.sociales.impaire = a.sociales.paire =
      "(L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
      "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9), "
      "(L)(B0)(R9), (L)(B0)(R9)";
  return a;
}

// The framed look of the current contribution study, the older one's in the
// Talmo edition.
AspectAnnexeIndividuelle AspectEncadreApport() {
  AspectAnnexeIndividuelle a;
  a.largeurs1 = kLargeurs152;
  a.total1 = "/152/c";
  // The first group row of each table takes the bold style, the second the plain one.
  a.groupe1a = GroupesRepetes(kCadreTitreGras, 4) + "/26,70,1,55/c,c,c,c";
  a.groupe1b = GroupesRepetes(kCadreTitre, 3) + "/96,1,55/c,c,c";
  a.entete1 = GroupesRepetes(kCadreTitre, 12);
  // The body cells of table 1 and of the social charges use (B), those of table 2 (B0).
  a.impaire1 = a.paire1 = GroupesRepetes("(L)(B)(R9)", 12);
  a.largeurs2 = kLargeurs151;
  a.total2 = "/151/c";
  a.groupe2a = GroupesRepetes(kCadreTitreGras, 6) + "/12,62,1,24,1,50/c,c,c,c,c,c";
  a.groupe2b = GroupesRepetes(kCadreTitre, 5) + "/75,1,24,1,50/c,c,c,c,c";
  a.entete2 = GroupesRepetes(kCadreTitre, 15);
  a.impaire2 = a.paire2 = GroupesRepetes("(L)(B0)(R9)", 14) + ",(L)(B0)(R9)(L)(B0)(R9)";
  a.sociales = {GroupesRepetes(kCadreTitreGras, 10), GroupesRepetes(kCadreTitre, 16),
                GroupesRepetes("(L)(B)(R9)", 16), GroupesRepetes("(L)(B)(R9)", 16)};
  return a;
}

// The older contribution study's shaded look: table 2 is 151 mm wide.
AspectAnnexeIndividuelle AspectOmbreApportBnc() {
  // Copies the shaded contribution look and replaces the strings that hold table 2's widths: the
  // columns, the total and the two group rows. The heading and body strings hold styles without
  // widths, so they fit the same fourteen columns unchanged.
  AspectAnnexeIndividuelle a = AspectOmbre(false);
  a.largeurs2 = kLargeurs151;
  a.total2 = "/151/c";
  a.groupe2a = "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
               "(T)(G70)(AG9)/12,62,1,24,1,50/c,c,c,c,c,c";
  a.groupe2b = "(T)(G90)(AG9),(T)(G100)(AG7),(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7)"
               "/75,1,24,1,50/c,c,c,c,c";
  return a;
}

// Each title is three parts separated by semicolons; a reworded title has to keep both separators.
constexpr const char* kTitreVenteBnc = "Transformation en société (vente);Annexe : BNC ou BIC;DIVUVA";
constexpr const char* kTitreApportBnc = "Transformation en société (apport);Annexe : BNC ou BIC;DIVUVA";
constexpr const char* kTitreVenteBic = "Transformation BIC / SARL (vente);Annexe : BIC;DIVUVA";
constexpr const char* kTitreApportBic = "Transformation BIC / SARL;Annexe : BIC;DIVUVA";

// Gives the widths as a std::string so that ApportBnc can put "FMG" in front with +, which two
// plain C strings would not allow. The static object keeps the returned reference valid.
const std::string& LargeursSocialesAnnexe() {
  static const std::string w = kLargeursChargesSociales;
  return w;
}

// Wording and number shared by the sale studies. No look is set here: VariantesAnnexeIndividuelle
// adds it, and fields not named keep their defaults.
VarianteAnnexeIndividuelle VenteBnc(const char* classe) {
  VarianteAnnexeIndividuelle v;
  v.classe = classe;
  v.titre = kTitreVenteBnc;
  v.signet = "Annexe BNC ou BIC";
  v.numero = 15;
  v.titreCalculs = "(BNC ou BIC) - Détail des calculs";
  v.titreCumul = "(BNC ou BIC) - Détail du cumul des charges ";
  v.titreSociales = "(BNC ou BIC) - Détail du calcul des charges sociales ";
  return v;
}

VarianteAnnexeIndividuelle VenteBic(const char* classe) {
  // Taken from the BNC sale row, so number 15 and any field added there carry over; the titles are
  // then replaced.
  VarianteAnnexeIndividuelle v = VenteBnc(classe);
  v.titre = kTitreVenteBic;
  v.signet = "Annexe BIC";
  v.titreCalculs = "BIC - Détail des calculs";
  v.titreCumul = "BIC - Détail du cumul des charges ";
  v.titreSociales = "BIC - Détail du calcul des charges sociales ";
  v.totalBudgetaire =
      "= charge d'exploitation + charge social + cotisation Madelin + Intérêts d'emprunt ";
  return v;
}

VarianteAnnexeIndividuelle ApportBnc(const char* classe) {
  VarianteAnnexeIndividuelle v;
  v.classe = classe;
  v.titre = kTitreApportBnc;
  v.signet = "Annexe : BNC ou BIC";
  v.numero = 12;
  v.titreCalculs = "(BNC ou BIC) - Détail des calculs";
  v.titreCumul = "BNC - Détail du cumul des charges ";
  v.titreSociales = "(BNC ou BIC) - Détail du calcul des charges sociales";
  v.charges = "Charges";
  v.notesCompletes = false;
  v.seuilSociales = 150;
  v.lignesSociales = 4;
  // A row code with the social charges' widths behind it, so this row follows those widths when
  // they change.
  v.avantTotaux = "FMG" + LargeursSocialesAnnexe();
  return v;
}

// Built from a fresh row and not from ApportBnc, so seuilSociales and lignesSociales keep their
// defaults here. A change meant for both contribution studies has to be made in both functions.
VarianteAnnexeIndividuelle ApportBic(const char* classe) {
  VarianteAnnexeIndividuelle v;
  v.classe = classe;
  v.titre = kTitreApportBic;
  v.signet = "Annexe : BIC";
  v.numero = 12;
  v.titreCalculs = "BIC - Détail des calculs";
  v.titreCumul = "BIC - Détail du cumul des charges ";
  v.titreSociales = "BIC - Détail du calcul des charges sociales";
  v.charges = "Charges";
  v.abattement = true;
  v.tresorerie = "Chiffre d'affaire - Somme des charges budgétaires";
  v.notesCompletes = false;
  v.avantTotaux = "FMG/17,16,133/c,c,c";
  return v;
}

// Pairs each class with its look. The looks are static because the rows keep their addresses after
// this function returns; plain locals would leave dangling pointers.
std::vector<VarianteAnnexeIndividuelle> VariantesAnnexeIndividuelle() {
  static const AspectAnnexeIndividuelle encadreVente = AspectEncadreVente();
  static const AspectAnnexeIndividuelle encadreVenteAncien = AspectEncadreVenteAncien();
  static const AspectAnnexeIndividuelle encadreApport = AspectEncadreApport();
  static const AspectAnnexeIndividuelle ombreVente = AspectOmbre(true);
  static const AspectAnnexeIndividuelle ombreApport = AspectOmbre(false);
  static const AspectAnnexeIndividuelle ombreApportBnc = AspectOmbreApportBnc();

  VarianteAnnexeIndividuelle selV2 = VenteBnc(classe::Timp_Sel_V2);
  selV2.aspect = &encadreVente;
  // This class alone replaces these four settings; the other rows keep the defaults.
  selV2.majoration = "Major.";
  selV2.bareme = "= Bénéfice soumis au barème progressif";
  selV2.largeursNotes2 = "/30,160/g,g";
  selV2.finTableau2SansFHG = true;

  VarianteAnnexeIndividuelle sel2V2 = ApportBnc(classe::Timp_Sel2_V2);
  sel2V2.aspect = &encadreApport;

  VarianteAnnexeIndividuelle bicV2 = ApportBic(classe::Timp_Bic_V2);
  bicV2.aspect = &ombreApport;

  VarianteAnnexeIndividuelle bicVV2 = VenteBic(classe::Timp_BicV_V2);
  bicVV2.aspect = &ombreVente;

  VarianteAnnexeIndividuelle sel = VenteBnc(classe::Timp_Sel);
  sel.aspect = &ombreVente;
  // The two older BNC classes name a second look for the Talmo edition; bic and bicV leave
  // aspectTalmo at its default.
  sel.aspectTalmo = &encadreVenteAncien;
  sel.bandes = SelonEdition::TalmoSeulement;

  VarianteAnnexeIndividuelle sel2 = ApportBnc(classe::Timp_Sel2);
  sel2.aspect = &ombreApportBnc;
  sel2.aspectTalmo = &encadreApport;
  sel2.bandes = SelonEdition::TalmoSeulement;

  VarianteAnnexeIndividuelle bic = ApportBic(classe::Timp_Bic);
  bic.aspect = &ombreApport;
  bic.bandes = SelonEdition::TalmoSeulement;

  VarianteAnnexeIndividuelle bicV = VenteBic(classe::Timp_BicV);
  bicV.aspect = &ombreVente;
  bicV.bandes = SelonEdition::TalmoSeulement;
  // The list copies the rows, and the copies still point at the same static looks.
  return {selV2, sel2V2, bicV2, bicVV2, sel, sel2, bic, bicV};
}

}  // namespace

const VarianteAnnexeIndividuelle* VarianteAnnexeIndividuelleDeClasse(const std::string& classe) {
  // Built at the first lookup and constant afterwards, so a pointer to one of its rows stays valid
  // until the program ends.
  static const std::vector<VarianteAnnexeIndividuelle> variantes = VariantesAnnexeIndividuelle();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
