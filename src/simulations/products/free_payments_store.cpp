#include "simulations/products/free_payments_store.h"

#include <cstring>

#include "foundation/database/current_dossier.h"
#include "foundation/database/work_areas.h"

namespace velmora {

RSimVersementsLibres SimVersementsLibres{};
TotauxVersementsLibres TotauxVersementsLibresCourants;

namespace {

bool CoupleVersementsLibres() { return SituationCouple >= 1 && SituationCouple <= 3; }

// Runs one step of the engine on the shared record, table and totals.
template <class Etape>
auto SurTablePartagee(Etape etape) {
  MoteurVersementsLibres moteur = MoteurVersementsLibresPartage();
  moteur.Totaux() = TotauxVersementsLibresCourants;
  const auto resultat = etape(moteur);
  RangeVersementsLibresPartage(moteur);
  return resultat;
}

}  // namespace

MoteurVersementsLibres MoteurVersementsLibresPartage() {
  MoteurVersementsLibres m(SimVersementsLibres, CoupleVersementsLibres());
  if (TableVersementsLibres != nullptr)
    std::memcpy(m.Table().data(), TableVersementsLibres, kTailleTableVersementsLibres);
  return m;
}

void RangeVersementsLibresPartage(MoteurVersementsLibres& m) {
  if (TableVersementsLibres == nullptr) AlloueTableAnnuelle();
  std::memcpy(TableVersementsLibres, m.Table().data(), kTailleTableVersementsLibres);
  TotauxVersementsLibresCourants = m.Totaux();
}

void CalculeAnneeVersementsLibres(int a) {
  SurTablePartagee([a](MoteurVersementsLibres& m) {
    m.CalculeAnnee(a);
    return 0;
  });
}

float CalculeRetraitBrut(int a, float net) {
  return SurTablePartagee([a, net](MoteurVersementsLibres& m) { return m.RetraitBrut(a, net); });
}

void CalculeVersementsLibres() {
  MoteurVersementsLibres moteur(SimVersementsLibres, CoupleVersementsLibres());
  moteur.CalculeTout();
  SimVersementsLibres.TauxRentabilite = moteur.Simulation().TauxRentabilite;
  SimVersementsLibres.TauxRentabiliteNet = moteur.Simulation().TauxRentabiliteNet;
  TotauxVersementsLibresCourants = moteur.Totaux();
  if (TableVersementsLibres == nullptr) AlloueTableAnnuelle();
  std::memcpy(TableVersementsLibres, moteur.Table().data(), kTailleTableVersementsLibres);
}

}  // namespace velmora
