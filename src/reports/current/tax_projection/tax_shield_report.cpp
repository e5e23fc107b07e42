#include "reports/current/tax_projection/tax_shield_report.h"

#include "foundation/print_jobs/rows/projection_rows.h"
#include "reports/common/block_tables.h"

namespace velmora {

namespace {

const char kTitreBouclier[] = "SIMULATION BOUCLIER FISCAL";
const char kEnteteParametres[] = "/100,5,40/g,c,c";
const char kDonneesParametres[] = "/100,5,40/g,c,d";
const char kEnteteMontants[] = "/125,5,25/g,c,c";
const char kDonneesMontants[] = "/125,5,25/g,c,d";

struct BlocBouclier {
  TableauMontants tableau;
  float limite;  // the page-break test after the block; 0: none
};

// Block 4 leaves less room to block 5, which must not start low on a page.
const BlocBouclier kBlocsBouclier[] = {
    {{kLigneParametresBouclier, 145, kEnteteParametres, kDonneesParametres, false}, 220},
    {{kLigneRevenusBouclier, 155, kEnteteMontants, kDonneesMontants, true}, 220},
    {{kLigneChargesBouclier, 155, kEnteteMontants, kDonneesMontants, true}, 220},
    {{kLigneImpotsIBouclier, 155, kEnteteMontants, kDonneesMontants, true}, 190},
    {{kLigneImpotsIIBouclier, 155, kEnteteMontants, kDonneesMontants, true}, 220},
    {{kLigneImpotsIIIBouclier, 155, kEnteteMontants, kDonneesMontants, true}, 220},
    {{kLigneResultatsBouclier, 155, kEnteteMontants, kDonneesMontants, true, kLigneTotalBouclier},
     0},
};

}  // namespace

void Timp_SIMUBF_V2::ImprimeChapitres(const std::string& flags) {
  DescriptionIntercalaire d;
  d.titreRapport = "Bouclier fiscal ";
  d.titreChapitre = kTitreBouclier;
  ExecuteChapitres(LitDrapeaux(flags), d, {{3, "Etude", [this] { ImprimeEtude(); }}},
                   [](const Drapeaux& f) { return UnDrapeauOui(f, 2, 3); });
}

void Timp_SIMUBF_V2::ImprimeEtude() {
  Tsimpression s(this);
  OuvertureChapitre o{std::string(kTitreBouclier) + ";Etude;DIVUVA", "Etude"};
  o.lignesVides = 1;
  o.placeSignet = PlaceSignet::ApresLimite;
  OuvreChapitre(s, o);
  SautAvecTitreSiBesoin(s, 220);
  NouvelleLigne();
  NouvelleLigne();
  for (const BlocBouclier& b : kBlocsBouclier) {
    EcritTableauMontants(s, CleInterfa, b.tableau);
    if (b.limite > 0) SepareBlocs(*this, s, b.limite);
  }
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  FermeChapitre();
}

}  // namespace velmora
