#include "reports/older/cover_savings/tax_shield_report.h"

#include "reports/common/block_tables.h"
#include "reports/current/tax_projection/tax_shield_report.h"

namespace velmora {

void Timp_SIMUBF::ImprimeChapitres(const std::string& flags) {
  // The outline title comes with either field; the divider page only with
  // its own.
  ExecuteChapitresAnciens(LitDrapeaux(flags), {Chapitre(3, "Etude", [this] { ImprimeEtude(); })},
                          [](const Drapeaux& f) { return UnDrapeauOui(f, 2, 3); });
}

void Timp_SIMUBF::ImprimeEtude() {
  Tsimpression s(this);
  OuvertureChapitre o{std::string(Classe().motIntercalaire) + ";Etude;DIVUVA", "Etude"};
  o.placeSignet = PlaceSignet::ApresLimite;
  o.style.clear();
  o.lignesVides = 0;
  OuvreChapitre(s, o);
  bool premier = true;
  for (TableauMontants t : TableauxBouclier()) {
    s.AppliqueStyle("TEXTE1");
    NouvelleLigne();
    if (!premier) NouvelleLigne();
    premier = false;
    if (PositionY() > 220) s.SautPage(true, false, 10, 15);
    NouvelleLigne();
    NouvelleLigne();
    t.bandesTalmoSeulement = true;
    EcritTableauMontants(s, CleInterfa, t);
  }
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  FermeChapitre();
}

}  // namespace velmora
