// The sole proprietorship's buildings and the detail of its gain calculation.
#include <string>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/sole_proprietorship_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/business/sole_proprietorship_report.h"

namespace velmora {

namespace {

const std::string kFinsBlancsEI[] = {"EFH/", "EFHC/", "FHG/", "FMG/"};

std::string SansFinEI(const std::string& t) { return SupprimeBlancs(t, 2); }

void RangeesEI(Tsimpression& s, const std::string& w, const std::vector<std::vector<std::string>>& r) {
  for (const std::vector<std::string>& cellules : r) AjouteRangee(s, cellules.front() + w,
                                                                  {cellules.begin() + 1, cellules.end()});
}

}  // namespace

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
           {"TMG/", "", "immobilisations", " ", " ", " ", " ", " "}});
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", " "});
  AjouteRangee(s, "TBAN6", {" "});
  for (const CellulesAffaires& c : GroupeEI(kLigneListeImmeublesEI))
    AjouteRangee(s, kLigneEI + w2,
                 {SansFinEI(c[0]), RedigeDate(SansFinEI(c[1]), false, false, 2, true), MontantEI(c[2]),
                  SansFinEI(c[3]), MontantEI(c[4]), MontantEI(c[5]), MontantEI(c[6])});
  for (const std::string& f : kFinsBlancsEI) AjouteRangee(s, f + w2, {" "});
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
           {"TMG/", " ", "", " ", " ", " ", " ", " ", " "}});
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", " "});
  AjouteRangee(s, "TBAN6", {" "});
  const auto ligneGains = [&](const std::string& descripteur, const CellulesAffaires& c) {
    std::vector<std::string> cellules{SansFinEI(c[1])};
    for (size_t i = 2; i <= 8; ++i) cellules.push_back(MontantEI(c[i]));
    AjouteRangee(s, descripteur + w4, cellules);
  };
  for (const CellulesAffaires& c : GroupeEI(kLigneImmeublesEI)) {
    if (c[1].find('#') != std::string::npos)
      AjouteRangee(s, kLigneEI + w4, {c[1].substr(1)});
    else
      ligneGains(kLigneEI, c);
  }
  for (const std::string& f : kFinsBlancsEI) AjouteRangee(s, f + w4, {" "});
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
    const std::string& texte = l.cellules[0];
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
