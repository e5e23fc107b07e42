#include "reports/current/realestate/furnished_bic_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

std::string DescripteurEnteteEtude(const char* groupe, std::initializer_list<const char*> bords,
                                   const std::string& largeurs) {
  std::string d;
  for (const char* b : bords) {
    if (!d.empty()) d += ",";
    d += std::string(groupe) + "(" + b + ")(RTF_COULEUR)";
  }
  return d + "/" + largeurs;
}

namespace {

// The descriptors as each layout stores them: the tax-saving heading's last
// six groups run on without commas, the older taxable-result rows carry no
// colour group.
constexpr const char* kEconomieCourante =
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR)(T)(K)"
    "(R9C#BLANC#)()(RTF_COULEUR)(T)(K)(R9C#BLANC#)()(RTF_COULEUR)(T)(K)(R9C#BLANC#)()(RTF_COULEUR)"
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR)(T)(K)(R9C#BLANC#)()(RTF_COULEUR)/24,24,24,24,24,24,24,24,24,"
    "24/c,c,c,c,c,c,c,c,c,c";
constexpr const char* kGroupesCourants =
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1DG)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1D)"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR)/11,94,64,94/c,c,c,c,c";
constexpr const char* kResultatCourant =
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1G)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1D)(RTF_COULEUR),(T)(K)"
    "(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),"
    "(T)(K)(R9C#BLANC#)(1D)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),/11,15,33,"
    "17,29,16,16,16,16,15,33,17,29/c,c,c,c,c,c,c,c,c,c,c,c,c";
constexpr const char* kFinResultatCourant =
    "(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1BG)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1BD)(RTF_COULEUR),(T)(K)"
    "(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1BD)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)"
    "(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)"
    "(RTF_COULEUR),/11,15,33,17,29,16,16,16,16,15,33,17,29/c,c,c,c,c,c,c,c,c,c,c,c,c";

constexpr const char* kGroupeAncien = "(T)(G90)(AG7)";
constexpr const char* kEconomieAncienne =
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1)(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),"
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR)(T)(G90)(AG7)()(RTF_COULEUR)"
    "(T)(G90)(AG7)()(RTF_COULEUR)(T)(G90)(AG7)()(RTF_COULEUR)(T)(G90)(AG7)()(RTF_COULEUR)"
    "(T)(G90)(AG7)()(RTF_COULEUR)/24,24,24,24,24,24,24,24,24,24/c,c,c,c,c,c,c,c,c,c";
constexpr const char* kGroupesAnciens =
    "(T)(G90)(AG7)(),(T)(G90)(AG7)(1DG),(T)(G90)(AG7)(1D),(T)(G90)(AG7)()/11,94,64,94/c,c,c,c,c";
constexpr const char* kResultatAncien =
    "(T)(G90)(AG7)(),(T)(G90)(AG7)(1G),(T)(G90)(AG7)(),(T)(G90)(AG7)(),(T)(G90)(AG7)(1D),"
    "(T)(G90)(AG7)(),(T)(G90)(AG7)(),(T)(G90)(AG7)(),(T)(G90)(AG7)(1D),(T)(G90)(AG7)(),"
    "(T)(G90)(AG7)(),(T)(G90)(AG7)(),(T)(G90)(AG7)(),/11,15,33,17,29,16,16,16,16,15,33,17,29/"
    "c,c,c,c,c,c,c,c,c,c,c,c,c";
constexpr const char* kFinResultatAncien =
    "(T)(G90)(AG7)(1B),(T)(G90)(AG7)(1BG),(T)(G90)(AG7)(1B),(T)(G90)(AG7)(1B),(T)(G90)(AG7)(1BD),"
    "(T)(G90)(AG7)(1B),(T)(G90)(AG7)(1B),(T)(G90)(AG7)(1B),(T)(G90)(AG7)(1BD),(T)(G90)(AG7)(1B),"
    "(T)(G90)(AG7)(1B),(T)(G90)(AG7)(1B),(T)(G90)(AG7)(1B),/11,15,33,17,29,16,16,16,16,15,33,17,29/"
    "c,c,c,c,c,c,c,c,c,c,c,c,c";

// The comparison's table headed by a blank band and the two heading rows,
// its cells centred, without the designation nor the currency line.
ComparatifEtude ComparatifBIC() {
  const std::string d = "15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c";
  ComparatifEtude v = ComparatifCourant();
  v.designation = false;
  v.sautsDuree = 2;
  v.valeursExprimees = false;
  v.entete = {{"THG/" + d, {" "}},
              {"TMG/" + d, {"Année", "Age", "Versement", "Frais", "Rdt", "R Net", "Retraits", "Retraits", "Epargne"}},
              {"TMG/" + d, {" ", " ", " ", "%", "%", "%", " ", "nets", " "}}};
  v.largeursRangees = "15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c";
  return v;
}

// The current layout leaves a rate of zero out whatever form the cell writes
// it in, and keeps the text style after the table.
ComparatifEtude ComparatifBICCourant() {
  ComparatifEtude v = ComparatifBIC();
  v.styleTexte1 = false;
  v.tauxNumeriques = true;
  return v;
}

// The older layout: its band and closing rows and amounts note; a rate is
// left out only when its text reads "0".
ComparatifEtude ComparatifBICAncien() {
  ComparatifEtude v = ComparatifBIC();
  v.tableauAncien = true;
  return v;
}

const VarianteEtudeBIC kCourante = {classe::Timp_SimnBIC_V2,
                                    kGroupeEnteteEtude,
                                    kEconomieCourante,
                                    kGroupesCourants,
                                    kResultatCourant,
                                    kFinResultatCourant,
                                    0,
                                    150,
                                    150,
                                    150,
                                    true,
                                    3,
                                    false,
                                    0,
                                    true,
                                    false,
                                    "80,5,24/g,c,d",
                                    8,
                                    ComparatifBICCourant};

// The older layout: every loan, release and schedule year the study wrote,
// and every receipt charted.
const VarianteEtudeBIC kAncienne = {classe::Timp_SimnBIC,
                                    kGroupeAncien,
                                    kEconomieAncienne,
                                    kGroupesAnciens,
                                    kResultatAncien,
                                    kFinResultatAncien,
                                    2,
                                    170,
                                    170,
                                    210,
                                    false,
                                    0,
                                    true,
                                    2,
                                    false,
                                    true,
                                    "80,5,24,g,c,d",
                                    0,
                                    ComparatifBICAncien};

}  // namespace

const VarianteEtudeBIC& VarianteEtudeBICCourante() { return kCourante; }
const VarianteEtudeBIC& VarianteEtudeBICAncienne() { return kAncienne; }

}  // namespace velmora
