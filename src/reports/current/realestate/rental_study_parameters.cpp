#include <array>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/rental_study_report.h"

namespace velmora {
namespace {

std::string MontantFlux(const std::string& cellule) {
  return FormateMontantTexte(SupprimeBlancs(cellule, 3), false);
}

}  // namespace

void RapportEtudeLocative::ImprimeParametres() {
  Tsimpression s(this);
  EnteteChapitre(s, "Paramètres de l'étude", 2);
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  premiereAnnee_ = ConvertitEnEntier(CopyFrom(SupprimeBlancs(LitLigne("IWVELMORPARA", 6)[1], 3), 1, 4));
  ImprimeFluxPrevisionnels(s);
  FermeChapitre();
}

void RapportEtudeLocative::ImprimeFluxPrevisionnels(Tsimpression& s) {
  const std::vector<ChampsOptions> flux = LitFamille("IWVELMORFLUX");
  if (flux.empty()) return;
  s.NouveauTableau();
  s.FixePlacement(3);
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte("Flux prévisionnels", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  AjouteRangee(s, "TMG/145/c", {" "});
  AjouteRangee(s, "TMG/20,25,25,25,25,25/c,c,c,c,c,c",
               {"Année", "Revenus", "Frais gérance", "Taxes", "Charges", "Total"});
  s.AjouteLigne("TBG", "");
  s.AjouteLigne("TBGC", " \\ \\ \\ \\ \\ \\ \\");
  s.AjouteLigne("TBAN6", "");
  const std::string w = "20,25,25,25,25,25/c,d,d,d,d,d";
  // Totals as reals, rounded when printed: a cell with decimals still counts.
  std::array<double, 5> totaux{};
  int bande = 0;
  for (const ChampsOptions& c : flux) {
    std::array<double, 4> v{};
    for (size_t i = 0; i < 4; ++i) v[i] = static_cast<double>(ConvertitEnReel(SupprimeBlancs(c[i + 1], 3)));
    const double net = v[0] - v[1] - v[2] - v[3];
    RangeeBande(s, bande, w,
                {std::to_string(premiereAnnee_ + bande), MontantFlux(c[1]), MontantFlux(c[2]),
                 MontantFlux(c[3]), MontantFlux(c[4]), FormateMontant(net)});
    for (size_t i = 0; i < 4; ++i) totaux[i] += v[i];
    totaux[4] += net;
    ++bande;
  }
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + w, {" "});
  AjouteRangee(s, "FMG/" + w,
               {" ", FormateMontant(totaux[0]), FormateMontant(totaux[1]), FormateMontant(totaux[2]),
                FormateMontant(totaux[3]), FormateMontant(totaux[4])});
  AjouteRangee(s, "FBG/" + w, {});
  NoteMontants(s, 145);
}

}  // namespace velmora
