#include "reports/older/cover_savings/talmo_report.h"

#include <vector>

namespace velmora {

namespace {

const char kLargeursTalmo[] = "40,10,110/g,c,g";

// The placeholder table, its row of three cells `fois` times.
void TableTalmo(Tsimpression& s, int fois) {
  s.FixePlacement(1);
  s.NouveauTableau();
  AjouteRangee(s, std::string("TB/") + kLargeursTalmo, {" "});
  for (int i = 0; i < fois; ++i)
    AjouteRangee(s, std::string("LB/") + kLargeursTalmo, {"Tab 1", "Tab 2", "Tab 3"});
  AjouteRangee(s, std::string("FB/") + kLargeursTalmo, {});
}

}  // namespace

void Timp_Talmo::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  s.ChargePolices();
  MargeHaut = 5;
  const Drapeaux drapeaux = LitDrapeaux(flags);
  intercalaireEnCours_ = true;
  ImprimeIntercalaireCadre(drapeaux, Intercalaire(), {});
  intercalaireEnCours_ = false;
  ExecuteChapitresAnciens(drapeaux,
                          {{0, "", [this] { ImprimeChapitre(); }, TestDrapeau::Toujours}},
                          [](const Drapeaux&) { return false; });
}

void Timp_Talmo::ImprimeEntete(int) {
  if (intercalaireEnCours_) return;
  Tsimpression s(this);
  s.LimiteBas = 230;
  TableTalmo(s, 2);
  s.AppliqueStyle("TEXTE1");
}

void Timp_Talmo::ImprimeChapitre() {
  Tsimpression s(this);
  s.LimiteBas = 230;
  s.EcritEntetePied("1,1");
  AjouteSignet("Talmo ;" + CodeDocument + ";2");
  // The page model's space before its table is the canvas's alone.
  for (int i = 0; i < 4; ++i) Canevas->NewLine();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  TableTalmo(s, 1);
  NouvelleLigne();
  NouvelleLigne();
  FermeChapitre();
}

}  // namespace velmora
