// The sole proprietorship's buildings and the detail of its gain calculation.
#include <string>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/sole_proprietorship_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/current/business/sole_proprietorship_report.h"

namespace velmora {

namespace {

const std::string kFinsBlancsEI[] = {"EFH/", "EFHC/", "FHG/", "FMG/"};
// The older layout's shaded heading rows, in place of the first row's kind.
constexpr char kEnteteAncienEI[] = "(T)(G90)(AG8)/";

std::string SansFinEI(const std::string& t) { return SupprimeBlancs(t, 2); }

// `ombre`: every row shaded, whatever kind its first cell names.
void RangeesEI(Tsimpression& s, const std::string& w, const std::vector<std::vector<std::string>>& r,
               bool ombre) {
  for (const std::vector<std::string>& cellules : r)
    AjouteRangee(s, (ombre ? kEnteteAncienEI : cellules.front()) + w,
                 {cellules.begin() + 1, cellules.end()});
}

}  // namespace

void CorpsCessionEI::BandesEI(Tsimpression& s) const {
  AjouteRangee(s, "TBG", {" "});
  if (!v_.bandes) AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", " "});
  AjouteRangee(s, "TBAN6", {" "});
}

void CorpsCessionEI::FinsBlanchesEI(Tsimpression& s, const std::string& largeurs) const {
  for (const std::string& f : kFinsBlancsEI)
    if (!v_.bandes || f != "EFHC/") AjouteRangee(s, f + largeurs, {" "});
}

void CorpsCessionEI::ImprimeImmobilier() {
  const std::string w1 = "30,24,24,24,24,24,24/c,c,c,c,c,c,c",
                    w2 = "30,24,24,24,24,24,24/c,d,d,d,d,d,d",
                    w3 = "30,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c",
                    w4 = "30,20,20,20,20,20,20,20/c,d,d,d,d,d,d,d";
  Tsimpression s(&r_);
  OuvreChapitreEI(s, "Plus-values sur immobilier d'exploitation",
                  "Plus-values sur immobilier d'exploitation", 6);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Désignation des immeubles", 0, "", 0);
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();

  s.NouveauTableau();
  s.FixePlacement(3);
  RangeesEI(s, w1,
          {{"THG/", " "},
           {"(T)(K)(R9C#BLANC#)/", "Désignation ", "Date  ", "Valeur ", "Durée", "Amortissemt ",
            "Valeur nette ", "Valeur de "},
           {"TMG/", "de l'immeuble", "d'inscription", "d'acquisition ", "d'amortissemt",
            "pratiqué", "comptable", "cession"},
           {"TMG/", " ", "au bilan ou sur", "ou", " ", " ", " ", " "},
           {"TMG/", " ", "le registre des", "d'inscription", " ", " ", " ", " "},
           {"TMG/", "", "immobilisations", " ", " ", " ", " ", " "}},
          v_.bandes);
  BandesEI(s);
  int k = 0;
  for (const CellulesAffaires& c : GroupeEI(kLigneListeImmeublesEI))
    AjouteRangee(s, LigneEI(k++) + w2,
                 {SansFinEI(c[0]), RedigeDate(SansFinEI(c[1]), false, false, 2, true), MontantEI(c[2]),
                  SansFinEI(c[3]), MontantEI(c[4]), MontantEI(c[5]), MontantEI(c[6])});
  FinsBlanchesEI(s, w2);
  AjouteRangee(s, "FMG/" + w2, {" "});
  AjouteRangee(s, "FBG/" + w2, {});

  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 7; ++i) NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Détail des plus-values", 0, "", 0);
  NouvelleLigne();
  s.ComposeStyle(std::string(v_.policeNote) + ",GRAS,CENTRE", "");
  s.EcritTexte(
      "Conformément à l'article 151 septies B du CGI, avant cumul éventuel avec un régime "
      "d'exonération",
      0, "", 0);
  NouvelleLigne();
  NouvelleLigne();

  s.NouveauTableau();
  s.FixePlacement(3);
  RangeesEI(s, w3,
          {{"THG/", " "},
           {"TMG/", "Désignation ", "Plus-value", "Plus-value ", "Plus-value", "Plus-value",
            "Impôt sur ", "Impôt sur ", "Total "},
           {"TMG/", "", "totale", "court terme", "long terme", "long terme", "plus-value",
            "plus-value", "impôt"},
           {"TMG/", " ", "", "", " ", "après abatt.", "court terme", "long terme", " "},
           {"TMG/", " ", "", " ", " ", " ", " ", " ", " "}},
          v_.bandes);
  BandesEI(s);
  const auto ligneGains = [&](const std::string& descripteur, const CellulesAffaires& c) {
    std::vector<std::string> cellules{SansFinEI(c[1])};
    for (size_t i = 2; i <= 8; ++i) cellules.push_back(MontantEI(c[i]));
    AjouteRangee(s, descripteur + w4, cellules);
  };
  k = 0;
  for (const CellulesAffaires& c : GroupeEI(kLigneImmeublesEI)) {
    if (c[1].find('#') == std::string::npos) {
      ligneGains(LigneEI(k++), c);
    } else if (!v_.bandes) {
      AjouteRangee(s, kLigneEI + w4, {c[1].substr(1)});
    } else {
      // A sub-heading across the table between thin rows; it takes a band.
      AjouteRangee(s, kFineEI + w4, {" "});
      AjouteRangee(s, std::string(k++ % 2 ? "(L)(G94)" : "(L)(G90)") + "(TG10)()(RTF_NOIR)/170,c",
                   {c[1].substr(1)});
      AjouteRangee(s, kFineEI + w4, {" "});
    }
  }
  FinsBlanchesEI(s, w4);
  // The total and the note are read by their own code only: a missing row
  // prints empty rather than another row's figures.
  ligneGains("FMG/", UniqueEI(kLigneTotalImmeublesEI));
  AjouteRangee(s, "FBG/" + w4, {});
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const std::string note = UniqueEI(kLigneNoteImmeublesEI)[1];
  if (!note.empty()) s.EcritTexte(note, 0, "", 0);
  s.NouveauTableau();
  FermeChapitre();
}

void CorpsCessionEI::ImprimeDetailCalcul() {
  Tsimpression s(&r_);
  OuvreChapitreEI(s, "Détail du calcul des plus-values", "Détail du calcul des plus-values", 7);
  s.ComposeStyle(v_.police, "");
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  for (const LigneAffaires& l : Lignes().Groupe(kLigneDetailCalculEI)) {
    const std::string texte = VirguleDecimale(l.cellules[0]);
    const bool titre = texte.find('#') != std::string::npos;
    if (titre) s.AppliqueStyle("TITRE GRAPHE");
    if (!texte.empty()) s.EcritTexte(titre ? texte.substr(1) : texte, 0, "", 0);
    NouvelleLigne();
    if (titre) s.ComposeStyle(v_.police, "");
  }
  NouvelleLigne();
  NouvelleLigne();
  FermeChapitre();
}

}  // namespace velmora
