/*
 * Prints the tax-shield study as a single chapter driven by data: a constant list describes each
 * table by its row code, total width, column descriptors and options, and the study walks that
 * list, testing for a page break between tables. The list is also handed out as a span, so another
 * layout can print the same tables.
 */
#include "reports/current/tax_projection/tax_shield_report.h"

#include <iterator>

#include "foundation/print_jobs/rows/projection_rows.h"

namespace velmora {

namespace {

const char kTitreBouclier[] = "SIMULATION BOUCLIER FISCAL";
const char kEnteteParametres[] = "/100,5,40/g,c,c";
const char kDonneesParametres[] = "/100,5,40/g,c,d";
const char kEnteteMontants[] = "/125,5,25/g,c,c";
const char kDonneesMontants[] = "/125,5,25/g,c,d";

// The number after the row code is the sum of its descriptor's widths: 100 + 5 + 40 = 145 for the
// parameters, 125 + 5 + 25 = 155 for the amounts. Change them together.
const TableauMontants kTableauxBouclier[] = {
    {kLigneParametresBouclier, 145, kEnteteParametres, kDonneesParametres, false},
    {kLigneRevenusBouclier, 155, kEnteteMontants, kDonneesMontants, true},
    {kLigneChargesBouclier, 155, kEnteteMontants, kDonneesMontants, true},
    {kLigneImpotsIBouclier, 155, kEnteteMontants, kDonneesMontants, true},
    {kLigneImpotsIIBouclier, 155, kEnteteMontants, kDonneesMontants, true},
    {kLigneImpotsIIIBouclier, 155, kEnteteMontants, kDonneesMontants, true},
    {kLigneResultatsBouclier, 155, kEnteteMontants, kDonneesMontants, true, kLigneTotalBouclier},
};

// The page-break test after each table; block 4 leaves less room to block 5,
// which must not start low on a page. 0: none.
const float kLimitesBouclier[] = {220, 220, 220, 190, 220, 220, 0};

}  // namespace

std::span<const TableauMontants> TableauxBouclier() { return kTableauxBouclier; }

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
  // Both arrays are read with the same index, so they must keep the same length and order: the 190
  // is tested after the fourth table, and the final 0 skips the break.
  for (size_t i = 0; i < std::size(kTableauxBouclier); ++i) {
    EcritTableauMontants(s, CleInterfa, kTableauxBouclier[i]);
    if (kLimitesBouclier[i] > 0) SepareBlocs(*this, s, kLimitesBouclier[i]);
  }
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  FermeChapitre();
}

}  // namespace velmora
