// The free-payments window: the year table shown and read back, then the
// results. The window gets only numbers formatted here and the record's
// one-letter flags made safe for a command.
#include <cmath>
#include <cstring>
#include <string>

#include "calc/finance/rate_of_return.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/free_payments_store.h"
#include "simulations/products/product_context.h"

namespace velmora {

namespace {

constexpr const char* kTableVersLib = "TASAIVLIB1";
constexpr int kColonnesTable = 11;

bool Couple() { return SituationCouple >= 1 && SituationCouple <= 3; }

std::string Champ(const char* nom, int i) { return std::string(nom) + "," + FormateEntier(i, 1); }

void Montre(const char* nom, int i, double x, int decimales) {
  AfficheChamp(Champ(nom, i), FormateReel(1, decimales, x));
}

double Lit(const char* nom, int i) {
  std::string texte;
  RecupereChamp(Champ(nom, i), -1, texte);
  return static_cast<double>(ConvertitEnReel(texte));
}

void MontreResultatAnnee(const MoteurVersementsLibres& m, int i) {
  const RAnneeVersementsLibres& l = m.Ligne(i);
  Montre("RDTNET", i, 100.0 * l.TauxRendementNet, 4);
  Montre("RETRAITS", i, l.RetraitBrut, 0);
  Montre("RETNET", i, l.RetraitNet, 0);
  Montre("EPARGNE", i, l.Epargne, 0);
}

}  // namespace

void RemplitEcranVersementsLibres(int age, const RAnneeVersementsLibres* source) {
  RSimVersementsLibres& sim = SimVersementsLibres;
  MoteurVersementsLibres m(sim, Couple());
  m.Initialise();
  const int duree = m.Duree();
  AfficheChamp("DUREE", FormateEntier(sim.Duree.Get(), 1));
  AfficheChamp("ABAT", TexteSurPourCommande(sim.Abattement.Get()));
  AfficheChamp("DSK", TexteSurPourCommande(sim.Exoneration.Get()));
  AfficheChamp("UNITCPTE", TexteSurPourCommande(sim.UniteCompte.Get()));
  AfficheChamp("LIMITE", "4600");
  if (sim.ModeRetrait.Get() != "2") sim.ModeRetrait.Set("1");
  const bool net = sim.ModeRetrait.Get() == "2";
  EnvoieCommandeWD(net ? "ECRAN,SELECTION,-,RETRAITS" : "ECRAN,SELECTION,-,RETNET");
  EnvoieCommandeWD(net ? "ECRAN,SELECTION,+,RETNET" : "ECRAN,SELECTION,+,RETRAITS");
  AfficheChamp("MARIE", Couple() ? "O" : "N");
  const int y0 = ConvertitEnEntier(CopyFrom(sim.DateContrat.Get(), 1, 4)) - 1;
  const int ageAnnee1 = age != 0 ? age : ChargeContexteProduit(sim.Dossier.Get()).personne.age;
  std::string zeros = "0";
  for (int c = 1; c < kColonnesTable; ++c) zeros += "\t0";
  for (int i = 1; i <= duree; ++i) {
    EnvoieCommandeWD(std::string("TABLE,AJOUTE,") + kTableVersLib + "=" + zeros);
    Montre("ANNEES", i, y0 + i, 0);
    m.Ligne(i).Annee = static_cast<float>(y0 + i);
    Montre("AGE1", i, ageAnnee1 + i - 1, 0);
    Montre("VERSE", i, sim.Versements[i - 1].Get(), 0);
    Montre("RETRAITS", i, sim.RetraitsBruts[i - 1].Get(), 0);
    Montre("RETNET", i, sim.RetraitsNets[i - 1].Get(), 0);
    Montre("FRAIS", i, 100.0 * sim.TauxFrais[i - 1].Get(), 2);
    Montre("RDT", i, 100.0 * sim.TauxRendement[i - 1].Get(), 2);
    const std::string date = sim.DateContrat.Get();
    const std::string uc = sim.UniteCompte.Get();
    Montre("SOCIAUX", i, TauxPrelevementsSociaux(date, i, uc), 4);
    Montre("IMPOTS", i,
           TauxImpositionRachatHorsPS(date, i, uc, sim.TauxPrelevement.Get(),
                                      sim.OptionPrelevement),
           4);
    RAnneeVersementsLibres& l = m.Ligne(i);
    if (source != nullptr) {
      std::memcpy(m.Table().data(), source, kTailleTableVersementsLibres);
    } else {
      l.Versement = static_cast<float>(std::fabs(Lit("VERSE", i)));
      l.RetraitBrut = static_cast<float>(std::fabs(Lit("RETRAITS", i)));
      l.RetraitNet = static_cast<float>(std::fabs(Lit("RETNET", i)));
      if (l.RetraitNet < 5) l.RetraitNet = 0;
      if (l.RetraitBrut < 5) l.RetraitBrut = 0;
      if (net) l.RetraitBrut = m.RetraitBrut(i, static_cast<float>(Lit("RETNET", i)));
      l.TauxFrais = static_cast<float>(Lit("FRAIS", i) / 100);
      l.TauxRendement = static_cast<float>(Lit("RDT", i) / 100);
      l.TauxPrelevementsSociaux = static_cast<float>(Lit("SOCIAUX", i));
      l.TauxImpot = static_cast<float>(Lit("IMPOTS", i));
    }
    m.CalculeAnnee(i);
    MontreResultatAnnee(m, i);
  }
  RangeVersementsLibresPartage(m);
}

void AfficheResultatVersementsLibres() {
  MoteurVersementsLibres m = MoteurVersementsLibresPartage();
  m.Totaux() = {};
  const int duree = m.Duree();
  AlloueTxRdtInt();
  ParametreTxRdtInt(duree, 0, 1, 0.00001f, 0);
  const RSimVersementsLibres& sim = SimVersementsLibres;
  for (int i = 1; i <= duree; ++i) {
    const RAnneeVersementsLibres& l = m.Ligne(i);
    Montre("VERSE", i, l.Versement, 0);
    Montre("FRAIS", i, 100.0 * l.TauxFrais, 2);
    Montre("RDT", i, 100.0 * l.TauxRendement, 2);
    Montre("RETRAITS", i, l.RetraitBrut, 0);
    Montre("RETNET", i, l.RetraitNet, 0);
    m.CalculeAnnee(i);
    AjouteFluxTxRdtInt(i, sim.Versements[i - 1].Get() - sim.RetraitsBruts[i - 1].Get());
    Montre("SOCIAUX", i, l.TauxPrelevementsSociaux, 4);
    Montre("IMPOTS", i, l.TauxImpot, 4);
    MontreResultatAnnee(m, i);
    Montre("EPARTHEO", i, l.EpargneTheorique, 0);
  }
  m.CalculeAnnee(duree + 1);
  const double s = m.Ligne(duree).Epargne;
  const double net = s - m.ImpotRetrait(duree + 1, s);
  const float taux = CalculeTxRdtInt(static_cast<float>(s));
  const float tauxNet = CalculeTxRdtInt(static_cast<float>(net));
  LibereTxRdtInt();
  SimVersementsLibres.TauxRentabilite.Set(taux);
  SimVersementsLibres.TauxRentabiliteNet.Set(tauxNet);
  const std::string retraitTotal =
      "En cas de retrait total au terme de l'étude, le montant net d'impôt serait de : " +
      FormateReel(1, 0, net) + " euros";
  if (sim.ModeTexteFinal.Get() != "2")
    AfficheChamp("TEXTEFINAL", "Taux de rentabilité interne : " + FormateReel(1, 3, 100.0 * taux) +
                                   "%.\n\r" + retraitTotal + ", soit une rentabilité interne de : " +
                                   FormateReel(1, 3, 100.0 * tauxNet) + "%");
  else
    AfficheChamp("TEXTEFINAL", retraitTotal + ".");
  AfficheChamp("TOTALVERSE", FormateReel(1, 0, m.Totaux().Versements));
  AfficheChamp("TOTALRET", FormateReel(1, 0, m.Totaux().RetraitsBruts));
  AfficheChamp("TOTALRETNE", FormateReel(1, 0, m.Totaux().RetraitsNets));
  RangeVersementsLibresPartage(m);
}

}  // namespace velmora
