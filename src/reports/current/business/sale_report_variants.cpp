// What each sale study changes in the shared chapters.
#include "reports/current/business/sale_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

// A const array at namespace scope is normally private to its file; the extern declaration in the
// header gives this one external linkage, so other files can draw the same row.
const char kLigneSimpleCession[] = "(L)(B0)(R9)()(RTF_BLANC),(L)(B0)(R9)()(RTF_BLANC)/";

namespace {

constexpr const char* kLigneSimple = kLigneSimpleCession;
// The odd and even bands differ only in their G value, 94 against 90. The breakdown lines of the
// business and partnership studies take them in turn, while the company-share study uses the plain
// row for both.
constexpr const char kBandeImpaire[] = "(L)(G94)(A8)()(RTF_BLANC),(L)(G94)(A8)()(RTF_BLANC)/";
constexpr const char kBandePaire[] = "(L)(G90)(A8)()(RTF_BLANC),(L)(G90)(A8)()(RTF_BLANC)/";
constexpr const char kPersonnesCouple[] =
    "(L)(B0)(R9)(1d)(RTF_BLANC),(L)(B0)(R9)(1d)(RTF_BLANC),(L)(B0)(R9)(1d)(RTF_BLANC)/";

using TG = VarianteCession::TableauGain;

// The tables are built by the first print of a sale study, not at every
// start of the program.

// The business and share-sale histories differ in their title's style.
TG Historique(const std::string& titre) {
  // Six columns of 20 add up to 120, the width given in the three title rows. The same string
  // serves the headings, the lines and the closing rows, so a change of column width must also
  // change the 120 of the titles.
  const std::string w = "20,20,20,20,20,20/c,c,c,c,c,c";
  return {
      {"THG/120/c| ", titre + "/120/c|Historique", "TMG/120/c|des acquisitions et des cessions "},
      {{"Année", "Qté de", "Qté de", "Prix", "Frais", "Prix"},
       {" ", "droits", "droits", "d'un", "globaux", "total"},
       {" ", "acquis", "cédés", "titre", " ", " "}},
      w,
      w,
      w,
      {0, 1, 2, 3, 4, 5}};
}
TG HistoriqueFonds() { return Historique("(T)(G90)(AG9)"); }
TG HistoriqueDroits() { return Historique("(T)(K)(R9C#BLANC#)"); }
TG HistoriqueParts() {
  // One column of 10 and eight of 20 make the 170 of the title rows. Each heading row holds nine
  // cells, one per column, and the lines' cells 0 to 8 go into the columns in order.
  return {{"THG/170/c| ", "(T)(G90)(AG9)/170/c|Historique",
           "TMG/170/c|des acquisitions et des cessions "},
          {{"Année", "Qté de", "Qté de", "Prix", "Frais", "Q.-P. des", "Q.-P. des", "Q.-P. des",
            "Q.-P. des"},
           {" ", "droits", "droits", "d'un", "globaux", "bénéf. ", "déficits", "bénéf.taxé",
            "déficits"},
           {" ", "acquis", "cédés", "titre", " ", "non distrib.", "comblés", "reçus", "déduits"}},
          "10,20,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c",
          "10,20,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c",
          "10,20,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c",
          {0, 1, 2, 3, 4, 5, 6, 7, 8}};
}
TG DeterminationFonds() {
  // The closing row shifts widths between columns but keeps the total: 20+20+20+15+25+15+25 is
  // 140, the same as seven columns of 20, so the table's right edge stays aligned.
  return {
      {"THG/140/c| ", "(T)(G90)(AG9)/140/c|Détermination de la plus-value taxable", "TMG/140/c| "},
      {{"Année", "Nb de", "Prix", "PV par", "PV", "Taux", "PV"},
       {" ", "titres cédés", "d'acquisit°", "titre", "total", "exonération", "imposable"}},
      "20,20,20,20,20,20,20/c,c,c,c,c,c,c",
      "20,20,20,20,20,20,20/c,d,d,d,d,g,d",
      "20,20,20,15,25,15,25/c,d,d,d,d,g,d",
      {0, 1, 2, 3, 4, 5, 6}};
}
TG DeterminationDroits() {
  // Lines and closing row both total 150: five columns of 20, one of 30 and one of 20 for the
  // lines, against 20+20+20+15+25+25+25 at the close. Change one set and the other has to follow.
  return {{"THG/150/c| ", "(T)(K)(R9C#BLANC#)/150/c|Détermination de la plus-value taxable",
           "TMG/140/c| "},
          {{"Année", "Nb de", "Prix", "PV par", "PV", "Fiscalité", "Base"},
           {" ", "titres cédés", "d'acquisit°", "titre", "total", "retenue", "taxable"}},
          "20,20,20,20,20,30,20/c,c,c,c,c,c,c",
          "20,20,20,20,20,30,20/c,d,d,d,d,c,d",
          "20,20,20,15,25,25,25/c,d,d,d,d,g,d",
          {0, 1, 2, 3, 4, 5, 6}};
}
TG DeterminationParts() {
  // Five columns are filled from lines that hold more cells: the last entry of the mapping is 6,
  // so the fifth column shows the line's cell 6 and cells 4 and 5 are passed over. The closing
  // widths 20, 20, 20, 15 and 25 still make 100.
  return {
      {"THG/100/c| ", "(T)(G90)(AG9)/100/c|Détermination de la plus-value taxable", "TMG/100/c| "},
      {{"Année", "Nb de", "Prix", "PV par", "PV"},
       {" ", "titres cédés", "d'acquisit°", "titre", "imposable"}},
      "20,20,20,20,20/c,c,c,c,c",
      "20,20,20,20,20/c,d,d,d,d",
      "20,20,20,15,25/c,d,d,d,d",
      {0, 1, 2, 3, 6}};
}

// The static array is built once, at the first call, and lives until the program ends, so
// references and pointers to its rows stay valid. The rows are filled by position: a field added
// or moved in VarianteCession shifts the values after it, and neighbours of the same type would
// still compile. Fields after reinvestissementUni keep their defaults. VariantesAnciennes takes
// the rows by index, so the order Droits, Fonds, Parts must hold.
const std::array<VarianteCession, 3>& Variantes() {
  static const std::array<VarianteCession, 3> variantes = {{
      {EtudeCession::Droits,
       classe::Timp_SimCess_V2,
       1,
       "60,90/g,d",
       "60,90/g,g",
       "(L)(B0)(R9C#RTF_G#)(1b)(RTF_BLANC),(L)(B0)(R9C#RTF_G#)(1b)(RTF_BLANC)/",
       "(L)(B0)(R9C#RTF_G#)(1b)(RTF_BLANC),(L)(B0)(R9C#RTF_G#)(1b)(RTF_BLANC)/",
       "(L)(B0)(R9C#RTF_G#)()(RTF_BLANC),(L)(B0)(R9C#RTF_G#)()(RTF_BLANC)/",
       "(L)(B0)(R9C#RTF_G#)()(RTF_BLANC),(L)(B0)(R9C#RTF_G#)()(RTF_BLANC)/",
       kPersonnesCouple,
       TextesCession::Droits,
       true,
       false,
       kLigneSimple,
       kLigneSimple,
       false,
       HistoriqueDroits(),
       DeterminationDroits(),
       false,
       true,
       false,
       "S::POLICE:05,TAILLE:09",
       true,
       true,
       true},
      {EtudeCession::Fonds,
       classe::Timp_SimCesF_V2,
       3,
       "90,60/g,d",
       "90,60/g,g",
       "(L)(B0)(R9)(1b)(RTF_BLANC),(L)(B0)(R9)(1b)(RTF_BLANC)/",
       kLigneSimple,
       kLigneSimple,
       "(L)(G90)(R9)()(RTF_BLANC),(L)(G90)(R9)()(RTF_BLANC)/",
       kPersonnesCouple,
       TextesCession::Fonds,
       false,
       true,
       kBandeImpaire,
       kBandePaire,
       false,
       HistoriqueFonds(),
       DeterminationFonds(),
       true,
       true,
       false,
       "S::POLICE:02,TAILLE:10",
       false,
       false,
       false},
      {EtudeCession::Parts,
       classe::Timp_SimCesP_V2,
       3,
       "90,60/g,d",
       "90,60/g,g",
       "(L)(B0)(R9C#RTG_G#)(1b)(RTF_BLANC),(L)(B0)(R9C#RTG_G#)(1b)(RTF_BLANC)/",
       "(L)(B0)(R9C#RTG_G#)()(RTF_BLANC),(L)(B0)(R9C#RTG_G#)()(RTF_BLANC)/",
       "(L)(B0)(R9C#RTG_G#)()(RTF_BLANC),(L)(B0)(R9C#RTG_G#)()(RTF_BLANC)/",
       "(L)(G90)(R9C#RTG_G#)()(RTF_BLANC),(L)(G90)(R9C#RTG_G#)()(RTF_BLANC)/",
       "(L)(B0)(R9)(1d)(RTF_BLANC),(L)(G94)(B0)(1d)(RTF_BLANC),(L)(G94)(B0)(1d)(RTF_BLANC)/",
       TextesCession::Aucun,
       false,
       true,
       kBandeImpaire,
       kBandePaire,
       true,
       HistoriqueParts(),
       DeterminationParts(),
       true,
       false,
       true,
       "S::POLICE:02,TAILLE:10",
       false,
       false,
       false},
  }};
  return variantes;
}

// The older layout's company-share table 2: the business study's, but for
// its last column.
TG DeterminationDroitsAncienne() {
  // Works on a fresh copy, so the business table is unchanged. Index 6 is the last of the seven
  // heading cells: "PV" over "imposable" becomes "Base" over "taxable". Both heading rows must
  // keep seven cells for these writes to stay in range.
  TG t = DeterminationFonds();
  t.entetes[0][6] = "Base";
  t.entetes[1][6] = "taxable";
  return t;
}

// The older classes: their current twin's rows, which are what they draw in
// the Talmo edition, with the older layout's differences.
VarianteCession Ancienne(VarianteCession v, const char* classe) {
  // The row arrives by value, so these changes leave the current layout's table alone. Only the
  // pointer to the class name is kept, which therefore has to outlive the row.
  v.classe = classe;
  v.talmoSeulement = true;
  v.personnesSecondeMoitie = true;
  v.reprisesAnciennes = true;
  v.totauxSousLeursColonnes = true;
  v.notes = &kNotesCessionAnciennes;
  return v;
}

// Building these rows calls Variantes() first, so the current table exists before it is copied.
// The lambda runs once, at the first call; only the company-share row needs changes beyond those
// Ancienne makes.
const std::array<VarianteCession, 3>& VariantesAnciennes() {
  static const std::array<VarianteCession, 3> variantes = [] {
    VarianteCession droits = Ancienne(Variantes()[0], classe::Timp_SimCess);
    droits.largeursInfoCouple = "90,60/g,d";
    droits.largeursInfoSeul = "90,60/g,g";
    droits.textes = TextesCession::DroitsAnciens;
    droits.historique = HistoriqueFonds();
    droits.determination = DeterminationDroitsAncienne();
    // This is the band the current company-share tables carry in their own titles. The tables set
    // just above have the business band instead, so the Talmo one must be given separately.
    droits.bandeGainTalmo = "(T)(K)(R9C#BLANC#)";
    droits.extraitSerre = true;
    return std::array<VarianteCession, 3>{droits, Ancienne(Variantes()[1], classe::Timp_SimCesF),
                                          Ancienne(Variantes()[2], classe::Timp_SimCesP)};
  }();
  return variantes;
}

}  // namespace

// Names are compared by their text, not by pointer. The current rows are searched first, and the
// older table is built only when none of them matches. The pointer returned refers to static
// storage, so the caller must not free it.
const VarianteCession* VarianteCessionDeClasse(const std::string& classe) {
  for (const VarianteCession& v : Variantes())
    if (classe == v.classe) return &v;
  for (const VarianteCession& v : VariantesAnciennes())
    if (classe == v.classe) return &v;
  return nullptr;
}

const VarianteCession& VarianteDeCession(EtudeCession etude) {
  for (const VarianteCession& v : Variantes())
    if (v.etude == etude) return v;
  // A reference cannot be null, so a value matching no row falls back on the company-share study.
  return Variantes()[0];
}

}  // namespace velmora
