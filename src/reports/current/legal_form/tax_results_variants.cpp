/*
 * Builds the table looks and wording of the tax results chapter for eight classes. Small string
 * helpers join cell styles, widths and alignments into row descriptors, from which two builders
 * make the shaded and the framed tables. The finished looks live in function-local statics,
 * because the variants keep plain pointers to them. Two further helpers fill what the sale studies
 * and the contribution studies have in common, and the list then sets each class's exceptions, the
 * older BIC classes starting as copies of the current ones. The lookup builds the list once and
 * searches it by class name.
 */
#include <vector>

#include "reports/current/legal_form/tax_results_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

std::string Repete(const char* attribut, int n) {
  // The comma goes before each item but the first, so "c" three times gives "c,c,c" with none
  // trailing; a count of 0 gives an empty string.
  std::string r;
  for (int i = 0; i < n; ++i) r += (i ? "," : "") + std::string(attribut);
  return r;
}

// "/<widths>/c,...,c" with `n` alignments.
std::string Centres(const char* largeurs, int n) {
  // The count is the caller's own, not derived from the widths: "29,1,31" with 3 gives
  // "/29,1,31/c,c,c".
  return "/" + std::string(largeurs) + "/" + Repete("c", n);
}

constexpr const char* kEncadre = "(T)(K)(RG9C#BLANC#)";
constexpr const char* kEncadreEntete = "(T)(K)(R9C#BLANC#)";
constexpr const char* kOmbreTitre = "(T)(G90)(AG9)";
// The shaded groups: the three names, and the blank row under them.
constexpr const char* kOmbreGroupes =
    "(T)(G90)(AG7),(T)(G100)(AG7),(T)(G70)(AG8),(T)(G100)(AG7),(T)(G70)(AG8),("
    "T)(G100)(AG7),"
    "(T)(G70)(AG8)";
// Used for two rows: the blank one under the group names and, with other widths, the one that
// closes the headings.
constexpr const char* kOmbreSousGroupes =
    "(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG8),(T)(G100)(AG7),(T)(G90)(AG8),("
    "T)(G100)(AG7),"
    "(T)(G90)(AG7)";
// Ten styles in the order of the year columns: the 3rd, 6th and 9th, in G100, fall on the 1 mm
// separators. The two year-row styles below keep the same places, so a column moved in one must
// move in all three.
constexpr const char* kOmbreEntete =
    "(T)(G90)(AG7),(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7),(T)(G90)(AG7),(T)"
    "(G100)(AG7),"
    "(T)(G90)(AG7),(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7)";
constexpr const char* kOmbreImpaire =
    "(L)(G94)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),(L)(G94)(T8),(L)("
    "G100)(T8),"
    "(L)(G94)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8)";
constexpr const char* kOmbrePaire =
    "(L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),(L)(G90)(T8),(L)("
    "G100)(T8),"
    "(L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8)";
// The year columns of the BIC tables, of the BNC sale study's and of the
// BNC contribution study's.
constexpr const char* kColonnesBic = "14,15,1,16,15,1,17,15,1,17,16";
// Adds up to 131, the title width given with it; the BIC columns add up to 128 and the
// contribution ones below to 130. Widening a column means changing that title width too.
constexpr const char* kColonnesVente = "14,15,1,17,15,1,18,15,1,18,16";
constexpr const char* kColonnesApport = "14,15,1,16,15,1,18,15,1,18,16";

AspectResultats Aspect(const std::string& largeur, const std::string& titre,
                       const std::string& groupes, const std::string& sousGroupes,
                       const std::string& entete, const std::string& separation,
                       const std::string& impaire, const std::string& paire, bool bandes) {
  // Filled by position, so the order must stay that of the struct's fields. The one width serves
  // the three title rows and the closing suffix: "128" gives "THG/128/c" above and "/128/c" for
  // the rows whose names the table code puts in front.
  return {"THG/" + largeur + "/c",
          titre + "/" + largeur + "/c",
          "TMG/" + largeur + "/c",
          groupes,
          sousGroupes,
          entete,
          separation,
          impaire,
          paire,
          "/" + largeur + "/c",
          bandes};
}

// The shaded tables: the BIC studies', the older BNC studies' outside the
// Talmo edition; `groupes` and `colonnes` their widths.
AspectResultats Ombre(const char* largeur, const char* groupes, const char* colonnes,
                      const char* separation, bool bandes) {
  // The separation row takes the sub-group styles again, with the last group's width split in two:
  // 33 becomes 17 and 16 in the BIC contribution table. The odd and even rows differ only in their
  // grey, which makes the years alternate.
  return Aspect(largeur, kOmbreTitre, kOmbreGroupes + Centres(groupes, 7),
                kOmbreSousGroupes + Centres(groupes, 7), kOmbreEntete + Centres(colonnes, 10),
                kOmbreSousGroupes + Centres(separation, 8), kOmbreImpaire + Centres(colonnes, 10),
                kOmbrePaire + Centres(colonnes, 10), bandes);
}

// The framed tables: the current BNC studies', the older ones' in the Talmo
// edition; their year rows in one style.
AspectResultats Encadre(const char* largeur, const char* groupes, const char* entete,
                        const char* colonnes, const char* separation, const char* annee) {
  // Given as both the odd and the even row: the table code still picks by rank, but the two look
  // alike.
  const std::string ligne = Repete(annee, 10) + Centres(colonnes, 10);
  return Aspect(largeur, kEncadre, Repete(kEncadre, 7) + Centres(groupes, 7),
                Repete(kEncadre, 7) + Centres(groupes, 7),
                Repete(entete, 10) + Centres(colonnes, 10),
                Repete(entete, 7) + Centres(separation, 8), ligne, ligne, true);
}

const AspectResultats& AspectVente() {
  static const AspectResultats a = Encadre("131", "30,1,32,1,33,1,33", kEncadre, kColonnesVente,
                                           "31,1,31,1,32,1,17,17", "(L)(B0)(R9)");
  return a;
}
// Also the Talmo look of the older contribution study, so a change here reaches both classes. Its
// columns fit their groups exactly: 14 + 15 = 29, 16 + 15 = 31, 18 + 15 = 33 and 18 + 16 = 34.
const AspectResultats& AspectApport() {
  static const AspectResultats a = Encadre("130", "29,1,31,1,33,1,34", kEncadreEntete,
                                           kColonnesApport, "29,1,31,1,33,1,18,16", "(L)(B)(R9)");
  return a;
}
// Takes its argument by value, so the look it is given keeps its band rows.
AspectResultats SansBandes(AspectResultats a) {
  a.bandes = false;
  return a;
}

// The BIC tables: the sale study's groups end 1 mm narrower.
const AspectResultats& AspectBic(bool vente, bool bandes) {
  static const AspectResultats apport =
      Ombre("128", "29,1,31,1,32,1,33", kColonnesBic, "29,1,31,1,32,1,17,16", true);
  static const AspectResultats cession =
      Ombre("128", "29,1,31,1,32,1,32", kColonnesBic, "29,1,31,1,32,1,17,16", true);
  // Copied from the two looks above, which must therefore be declared first. All four are built on
  // the first call, whichever one is asked for.
  static const AspectResultats apportSansBandes = SansBandes(apport);
  static const AspectResultats cessionSansBandes = SansBandes(cession);
  if (vente) return bandes ? cession : cessionSansBandes;
  return bandes ? apport : apportSansBandes;
}
// The older BNC sale study in the Talmo edition: framed, its title 131 mm
// wide over a 128 mm band.
const AspectResultats& AspectVenteTalmo() {
  // The lambda allows one field to be changed before the look becomes const. Only the row under
  // the title is narrowed; the rows above it and the closing ones stay at 131.
  static const AspectResultats a = [] {
    AspectResultats t = Encadre("131", "29,1,32,1,33,1,33", kEncadre, kColonnesVente,
                                "31,1,31,1,32,1,17,17", "(L)(B0)(R9)");
    t.bas = "TMG/128/c";
    return t;
  }();
  return a;
}
// No band rows here: the older contribution study gets them in the Talmo edition, through its
// other look.
const AspectResultats& AspectApportAncien() {
  static const AspectResultats a =
      Ombre("130", "29,1,31,1,33,1,34", kColonnesApport, "29,1,31,1,33,1,18,16", false);
  return a;
}

// Adjacent literals join into one sentence, so the blank at each break has to stay inside the
// quotes.
constexpr const char* kChargesVente =
    "Les charges de la société, intégrant des taxes, frais supplémentaires et "
    "rémunération de la "
    "gérance, sont nécessairement plus élevées que celles de l'entreprise "
    "individuelle.";
constexpr const char* kChargesApport =
    "Les charges de la société, intégrant taxes, frais supplémentaires et "
    "rémunération de la "
    "gérance, sont généralement plus élevées que celles en individuel.";
constexpr const char* kChargesBicVente =
    "Les charges de la SARL, intégrant des taxes, frais supplémentaires et "
    "rémunération de la "
    "gérance, sont nécessairement plus élevées que celles du BIC.";
constexpr const char* kChargesBicApport =
    "Les charges de la SARL, intégrant taxes, frais supplémentaires et "
    "rémunération de la "
    "gérance, sont nécessairement plus élevées que celles du BIC.";
// The conclusions end with a colon because the chart comes right after them. The sale studies all
// take this one; the contribution studies pass their own.
constexpr const char* kMoinsImportant =
    "Le résultat fiscal est donc beaucoup moins important. Il est mis en "
    "évidence par le graphe "
    "suivant :";
constexpr const char* kPlusFaible =
    "Le résultat fiscal est donc plus faible. Il est mis en évidence par le "
    "graphe suivant :";
constexpr const char* kBeaucoupPlusFaible =
    "Le résultat fiscal est donc beaucoup plus faible. Il est mis en évidence "
    "par le graphe "
    "suivant :";

// Series 1 the practice's result (cell 2), series 2 the company's (cell 3),
// each in its colour.
DescriptionCourbes Courbes(int couleurIndividuel, const char* individuel, int couleurSociete,
                           const char* societe, int hauteurLegende) {
  DescriptionCourbes c;
  // Each series is a colour, a cell and a legend label. The cells are those of the chart's rows,
  // which start at line N + 2, and not of the table's rows, where cell 2 is the turnover and the
  // practice's result is cell 4.
  c.series = {{couleurIndividuel, 2, individuel}, {couleurSociete, 3, societe}};
  c.hauteurLegende = hauteurLegende;
  return c;
}

// A sale study: the gap of costs taken "fiscalement" too, the chart after a
// break, its style and three lines.
VarianteResultats Vente(const char* classe, const char* titre, const AspectResultats* aspect,
                        const char* individuel, const char* societe, const char* charges) {
  // Fields not set here keep the struct's defaults, among them three lines before the heading and
  // three before the chart. The curves stay empty, so the caller must set them, and a null Talmo
  // look means the same table in every edition.
  VarianteResultats v;
  v.classe = classe;
  v.titre = titre;
  v.numero = 9;
  v.aspect = aspect;
  v.individuel = individuel;
  v.societe = societe;
  v.ecarts = "ECARTS";
  v.charges = charges;
  v.resultat = kMoinsImportant;
  return v;
}

// A contribution study: the chart's style first, then the break or a line,
// then two lines.
VarianteResultats Apport(const char* classe, const char* titre, const AspectResultats* aspect,
                         const char* individuel, const char* societe, const char* ecarts,
                         const char* charges, const char* resultat) {
  VarianteResultats v;
  v.classe = classe;
  v.titre = titre;
  v.numero = 7;
  v.aspect = aspect;
  v.individuel = individuel;
  v.societe = societe;
  v.ecarts = ecarts;
  v.fiscalementEcarts = false;
  v.charges = charges;
  v.resultat = resultat;
  v.styleAvantSaut = true;
  // When no page break occurs, the chart code adds a line of its own, which makes three; after a
  // break there are just these two.
  v.lignesAvantGraphe = 2;
  return v;
}

std::vector<VarianteResultats> VariantesResultats() {
  constexpr const char* kTitreVente =
      "Transformation en société (vente);Comparatif des résultats "
      "fiscaux;DIVUVA";
  constexpr const char* kTitreApport =
      "Transformation en société (apport);Comparatif des résultats "
      "fiscaux;DIVUVA";
  constexpr const char* kTitreBicVente =
      "Transformation BIC / SARL (vente);Comparatif des résultats fiscaux BIC "
      "et SARL;DIVUVA";
  constexpr const char* kTitreBicApport =
      "Transformation BIC / SARL;Comparatif des résultats fiscaux BIC et "
      "SARL;DIVUVA";

  VarianteResultats selV2 =
      Vente(classe::Timp_Sel_V2, kTitreVente, &AspectVente(), "BNC/BIC", "SELARL/SARL", kChargesVente);
  selV2.lignesAvantEntete = 1;
  selV2.jusqueNPlusUn = true;
  selV2.lignesAvantGraphe = 1;
  selV2.courbes = Courbes(2, "BNC ou BIC", 3, "SELARL ou SARL", 20);

  // The contribution study's colours are swapped: the practice in colour 3.
  VarianteResultats sel2V2 =
      Apport(classe::Timp_Sel2_V2, kTitreApport, &AspectApport(), "BNC/BIC", "SELARL/SARL ", "ECARTS",
             "Les charges de la société, intégrant taxes, frais "
             "supplémentaires et rémunération "
             "de la gérance, sont généralement plus élevées que celles en "
             "individuel. ",
             kPlusFaible);
  sel2V2.courbes = Courbes(3, "BNC ou BIC", 2, "SELARL ou SARL", 30);

  VarianteResultats bicV2 =
      Apport(classe::Timp_Bic_V2, kTitreBicApport, &AspectBic(false, true), "BIC", "SARL",
             "ECARTS (SARL - BIC)", kChargesBicApport, kBeaucoupPlusFaible);
  bicV2.courbes = Courbes(2, "BIC", 3, "SARL", 30);

  VarianteResultats bicVV2 = Vente(classe::Timp_BicV_V2, kTitreBicVente, &AspectBic(true, true), "BIC",
                                   "SARL", kChargesBicVente);
  bicVV2.courbes = Courbes(2, "BIC", 3, "SARL", 30);

  // The older twins: shaded outside the Talmo edition, with their band rows
  // in that edition only.
  VarianteResultats sel = Vente(classe::Timp_Sel, kTitreVente, &AspectBic(true, false), "BNC/BIC",
                                "SELARL/SARL", kChargesVente);
  // Outside the Talmo edition this BNC study borrows the BIC sale table, 128 wide; in that edition
  // it is framed, under a title 131 wide.
  sel.aspectTalmo = &AspectVenteTalmo();
  sel.courbes = Courbes(2, "BNC ou BIC", 3, "SELARL ou SARL", 30);

  VarianteResultats bicV = bicVV2;
  // The class name must be replaced in the copy, since the lookup searches by it. Titles,
  // sentences and curves stay those of the current class, so a later change to them reaches both.
  bicV.classe = classe::Timp_BicV;
  bicV.aspect = &AspectBic(true, false);
  bicV.aspectTalmo = &AspectBic(true, true);

  VarianteResultats sel2 = Apport(classe::Timp_Sel2, kTitreApport, &AspectApportAncien(), "BNC/BIC",
                                  "SELARL/SARL ", "ECARTS", kChargesApport, kPlusFaible);
  sel2.aspectTalmo = &AspectApport();
  // Takes over the swapped colours as well: the practice in 3, the company in 2.
  sel2.courbes = sel2V2.courbes;

  VarianteResultats bic = bicV2;
  bic.classe = classe::Timp_Bic;
  // The two looks differ only in the band rows, absent here and present in the Talmo edition.
  bic.aspect = &AspectBic(false, false);
  bic.aspectTalmo = &AspectBic(false, true);
  return {selV2, sel2V2, bicV2, bicVV2, sel, sel2, bicV, bic};
}

}  // namespace

const VarianteResultats* VarianteResultatsDeClasse(const std::string& classe) {
  // Never changed once built, so the pointers handed out stay valid until the program ends.
  static const std::vector<VarianteResultats> variantes = VariantesResultats();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
