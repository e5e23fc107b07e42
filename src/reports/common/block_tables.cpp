#include "reports/common/block_tables.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/current_frame.h"

namespace velmora {

CellulesBloc DecoupeCellulesBloc(const std::string& texte, const char* separateur, int nombre) {
  CellulesBloc cellules;
  const int n = std::clamp(nombre, 0, kCellulesBloc);
  DecoupeListeSeparateur(texte, std::span<std::string>(cellules.data(), static_cast<size_t>(n)),
                         separateur, n);
  return cellules;
}

bool LecteurBloc::LitPremiereLigneBloc(const std::string& prefixe) {
  lignes_ = LignesBloc(cle_, prefixe);
  rang_ = 0;
  return !lignes_.empty();
}

bool LecteurBloc::LitLigneSuivanteBloc() {
  if (rang_ + 1 >= lignes_.size()) {
    rang_ = lignes_.size();
    return false;
  }
  ++rang_;
  return true;
}

double MontantArrondiBloc(const std::string& cellule) {
  // Rounded as the amount formats round, half away from zero.
  return std::round(static_cast<double>(ConvertitEnReel(cellule)));
}

bool EcritTableauMontants(Tsimpression& s, const std::string& cle, const TableauMontants& t) {
  s.NouveauTableau();
  s.Placement = 3;
  LecteurBloc bloc(cle);
  if (!bloc.LitPremiereLigneBloc(t.code)) return false;
  const std::string w = "/" + std::to_string(t.largeur);
  const CellulesBloc entete = DecoupeCellulesBloc(bloc.Ligne().texte, ";", t.cellules);
  AjouteRangee(s, "THG" + w + "/c", {" "});
  AjouteRangee(s, std::string("TMG") + t.colonnesEntete, {entete[0], "", entete[1]});
  AjouteRangee(s, "TMG" + w + "/c", {" "});
  AjouteRangee(s, "TBG", {" "});
  const bool bandes = !t.bandesTalmoSeulement || EstEditionTalmo();
  if (bandes) AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});
  double total = 0;
  while (bloc.LitLigneSuivanteBloc()) {
    const CellulesBloc c = DecoupeCellulesBloc(bloc.Ligne().texte, ";", t.cellules);
    AjouteRangee(s, std::string("(L)(G90)(T8)") + t.colonnesDonnees,
                 {c[0], "", t.montants ? FormateMontantTexteEuros(c[1]) : c[1]});
    if (t.montants) total += MontantArrondiBloc(c[1]);
  }
  AjouteRangee(s, "EFH" + w + "/c", {" "});
  if (bandes) AjouteRangee(s, "EFHC" + w + "/c", {" "});
  AjouteRangee(s, "FHG" + w + "/c", {" "});
  if (t.codeFin) {
    // Read even when absent: its empty cells print an empty last line.
    const std::vector<LigneTravail> fin = LignesBloc(cle, t.codeFin);
    const CellulesBloc c =
        DecoupeCellulesBloc(fin.empty() ? std::string() : fin.front().texte, ";", t.cellules);
    AjouteRangee(s, std::string("FMG") + t.colonnesDonnees, {c[0], "", FormateMontantTexteEuros(c[1])});
  } else {
    const std::string texteTotal = t.montants ? FormateMontantEuros(total) : "";
    AjouteRangee(s, "FMG" + w + "/d", {texteTotal.empty() ? " " : texteTotal});
  }
  AjouteRangee(s, "FBG" + w + "/c", {});
  return true;
}

void SepareBlocs(CurrentLayoutReport& rapport, Tsimpression& s, float limite) {
  s.AppliqueStyle("TEXTE1");
  rapport.NouvelleLigne();
  rapport.NouvelleLigne();
  rapport.SautAvecTitreSiBesoin(s, limite);
  rapport.NouvelleLigne();
  rapport.NouvelleLigne();
}

}  // namespace velmora
