#include "simulations/realestate/rental_detail_screens.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/database/income_tax_amounts.h"
#include "foundation/text/positions.h"
#include "simulations/realestate/rental_screens.h"
#include "simulations/realestate/rental_screens_support.h"
#include "simulations/realestate/rental_study_store.h"
#include "simulations/realestate/rental_year_tables.h"

namespace velmora {

using namespace ecran_etude;

namespace {

std::string Euros(double x) { return FormateReel(1, 0, x); }

const TablesAnnuellesEtude& TablesDuDetail() {
  static const TablesAnnuellesEtude vide(kAnneesEtude);
  return CalculEcranEtude ? CalculEcranEtude->Calcul.Tables : vide;
}

// One G52 table: rows of cells after the year, then its totals.
struct TableNv {
  const char* prefixe;
  int lignes;
  std::function<std::vector<std::string>(int n)> cellules;
  std::function<std::vector<double>(int n)> montants;  // what the totals add
  std::vector<std::pair<size_t, const char*>> totaux;
};

std::vector<double> AfficheTableNv(const RSimAcquisImmoNv& e, const TableNv& t) {
  std::vector<double> sommes;
  for (int n = 1; n <= t.lignes; ++n) {
    Ligne l(std::string(t.prefixe) + FormateEntier(n, 1) + "=");
    l << AnneeEtude(e, n);
    for (const std::string& c : t.cellules(n)) l << c;
    ModifieLigneTable(l.Texte());
    const std::vector<double> m = t.montants(n);
    sommes.resize(m.size(), 0.0);
    for (size_t c = 0; c < m.size(); ++c) sommes[c] += m[c];
  }
  for (const auto& [c, champ] : t.totaux) AfficheChamp(champ, Montant9(c < sommes.size() ? sommes[c] : 0.0));
  return sommes;
}

}  // namespace

void AfficheDetailDeficits(int u, int mode) {
  const RSimAcquisImmoNv& e = SimAcquisImmoNv;
  const TablesAnnuellesEtude& t = TablesDuDetail();
  const int duree = e.DUREE.Get();
  const int y = ConvertitEnEntier(CopyFrom(e.DATEACQ.Get(), 1, 4));
  EnvoieCommandeWD("ECRAN,SELECT,+,BTN_PRECEDENT");
  EnvoieCommandeWD("ECRAN,SELECT,+,BTN_SUIVANT");
  if (u >= duree) EnvoieCommandeWD("ECRAN,SELECT,G,BTN_SUIVANT");
  if (u <= 1) EnvoieCommandeWD("ECRAN,SELECT,G,BTN_PRECEDENT");
  AfficheChamp("ANNEEETUDE", FormateEntier(y + u - 1, 4));
  AfficheChamp("ACTUEL", mode == 1 ? "1" : "2");
  const double ordinaire = MontantIR(montants_ir::PlafondDeficitFoncier);
  const double majore = MontantIR(montants_ir::PlafondDeficitFoncierMajore);
  const bool releve = u >= 1 && u <= kAnneesEtude && e.PLAFONCPU[u - 1].Get() == "2";
  const RAnneeFonciere& f = t.TabAnnuelleFonciere[u];
  const double loyers = mode == 2 ? f.LoyersInvestissement : 0;
  const double charges = mode == 2 ? f.ChargesInvestissement : 0;
  const double interets = mode == 2 ? f.InteretsInvestissement : 0;
  const std::string l = e.TYPETUDE.Get();
  const bool colonnePU = mode == 1 || (l != "G" && l != "H");
  const bool colonneSS = mode == 1 || l == "G";
  if (colonnePU) {
    AfficheChamp("REVENUSPU", Euros(ValeurAnnee(e.REVFONCPU, u) + loyers));
    AfficheChamp("INTERETSPU", Euros(-(ValeurAnnee(e.INTFONCPU, u) + interets)));
    AfficheChamp("CHARGESPU", Euros(-(ValeurAnnee(e.FRAFONCPU, u) + charges)));
    AfficheChamp("PLAFONDPU", Euros(releve ? majore : ordinaire));
  }
  if (colonneSS) {
    AfficheChamp("REVENUSSS", Euros(ValeurAnnee(e.REVFONCSS, u) + loyers));
    AfficheChamp("INTERETSSS", Euros(-(ValeurAnnee(e.INTFONCSS, u) + interets)));
    AfficheChamp("CHARGESSS", Euros(-(ValeurAnnee(e.FRAFONCSS, u) + charges)));
  }
  if (mode == 1 || l == "H")
    AfficheChamp("RESULTAT1MH", Euros(ValeurAnnee(e.REVFONCMH, u) + loyers - charges - interets));
  const auto deficits = [&](int ligne, const char* annee, const char* montant, const char* total, int decalage) {
    const RDeficitsFonciers& d = t.TabDeficitsFonciers[ligne];
    double somme = 0;
    for (int k = 1; k <= 10; ++k) {
      const std::string kk = FormateEntier(k, 2);
      const double v = mode == 1 ? d.Sans[k - 1] : d.Avec[k - 1];
      somme += v;
      AfficheChamp(annee + kk, FormateEntier(y + u - k - decalage, 4));
      AfficheChamp(montant + kk, Euros(v));
    }
    AfficheChamp(total, Euros(somme));
  };
  deficits(u, "ANNEEANT", "DEFICITACT", "TOTALDEFICITACT", 1);
  deficits(u + 1, "ANNEEFUTURE", "DEFICITFUTUR", "TOTALDEFICITFUTUR", 0);
  EnvoieCommandeWD("EXECUTE,CALCULE.CLI");
}

void GereDetailDeficits(int u) {
  const int duree = SimAcquisImmoNv.DUREE.Get();
  if (u < 1 || u > duree + 1) u = 1;
  int mode = 1;
  EnvoieCommandeWD("OUVRE,VELMORARFDET1.WDW");
  for (;;) {
    AfficheDetailDeficits(u, mode);
    EnvoieCommandeWD("ECRAN,SAISIE");
    const std::string r = CopyFrom(ReponseWD, 1, 3);
    if (r == "ESC" || r.empty()) break;
    if (r == "PRE") u = std::max(u - 1, 1);
    if (r == "SUI") u = std::min(u + 1, duree);
    if (r == "SIM") mode = mode == 1 ? 2 : 1;
  }
  EnvoieCommandeWD("FERME");
}

void AfficheTablesAnnuellesNv(const TablesAnnuellesEtudeNv& t) {
  const RSimAcquisImmoNv& e = SimAcquisImmoNv;
  const int duree = e.DUREE.Get();
  AfficheTableNv(e, {"FLUX,", duree + 1,
                     [&](int n) {
                       const RAnneeFonciereNv& f = t.TabAnnuelleFonciere[n];
                       std::vector<std::string> c;
                       for (double x : {f.RevenuFoncierSans, f.DeficitFoncierSans, f.DeficitGlobalSans,
                                        f.DeficitsAnterieursSans, f.RevenuFoncierAvec, f.DeficitFoncierAvec,
                                        f.DeficitGlobalAvec, f.DeficitsAnterieursAvec})
                         c.push_back(Montant9(x));
                       return c;
                     },
                     [&](int n) {
                       const RAnneeFonciereNv& f = t.TabAnnuelleFonciere[n];
                       return std::vector<double>{f.RevenuFoncierSans, f.DeficitFoncierSans, f.DeficitGlobalSans,
                                                  f.DeficitsAnterieursSans, f.RevenuFoncierAvec,
                                                  f.DeficitFoncierAvec, f.DeficitGlobalAvec};
                     },
                     {{0, "TOTREV1"}, {1, "TOTFON1"}, {2, "TOTGLO1"}, {4, "TOTREV2"}, {5, "TOTFON2"},
                      {6, "TOTGLO2"}}});
  const auto colonnesImpot = [&](int n) {
    const RAnneeImpotNv& r = t.TabAnnuelleImpot[n];
    return std::vector<double>{r.Parts, r.RevenuImposableSans, r.TauxMarginalSans, r.ReductionsSans,
                               r.PrelevementsSociauxSans, r.ImpotTotalSans, r.ReductionNonImputeeSans,
                               r.RevenuImposableAvec, r.TauxMarginalAvec, r.ReductionsAvec,
                               r.PrelevementsSociauxAvec, r.ImpotTotalAvec, r.ReductionNonImputeeAvec,
                               r.EconomieImpot};
  };
  AfficheTableNv(e, {"IMPOT,", duree + 1,
                     [&](int n) {
                       const std::vector<double> v = colonnesImpot(n);
                       std::vector<std::string> c;
                       for (size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 10u, 11u, 12u, 13u}) {
                         const int decimales = i == 0 ? 1 : (i == 2 || i == 8) ? 2 : 0;
                         c.push_back(FormateReel(-9, decimales, v[i]));
                       }
                       return c;
                     },
                     colonnesImpot,
                     {{1, "TOTRNI1"}, {3, "TOTRED1"}, {4, "TOTPREL1"}, {5, "TOTIRNET1"}, {7, "TOTRNI2"},
                      {9, "TOTRED2"}, {10, "TOTPREL2"}, {11, "TOTIRNET2"}, {13, "TOTECOIR"}}});
  const auto colonnesTresor = [&](int n) {
    const RAnneeTresorerie& r = t.TabAnnuelleTresorerie[n];
    return std::vector<double>{r.LoyersAnnee,       r.ChargesAnnee,    r.TaxeFonciereAnnee,
                               r.VersementsEpargne, r.EcheancesEmprunts, r.EconomieFiscale,
                               r.TresorerieAnnee,   r.EffortMensuel};
  };
  const auto enMontants = [](const std::vector<double>& v) {
    std::vector<std::string> c;
    for (double x : v) c.push_back(Montant9(x));
    return c;
  };
  AfficheTableNv(e, {"TRESOR,", duree + 2, [&](int n) { return enMontants(colonnesTresor(n)); }, colonnesTresor,
                     {{0, "TOTLOYER"}, {1, "TOTCHARGE"}, {2, "TOTTAXE"}, {3, "TOTINVEST"}, {4, "TOTEMPRUNT"},
                      {5, "TOTECO"}, {6, "TOTFLUX"}}});
  AfficheChamp("EPARGNEMOYENNE", SansDecimale(e.EPARGNEMOYENNE.Get()));
  AfficheChamp("APPORTSACQ", SansDecimale(e.APPORTSACQ.Get()));
  AfficheChamp("APPORTSCAV", SansDecimale(e.APPORTSCAV.Get()));
  AfficheChamp("CRDEMPRUNTS", SansDecimale(e.CRDEMPRUNTS.Get()));
  const auto colonnesEffort = [&](int n) {
    const RAnneeEffort& r = t.TabAnnuelleEffort[n];
    return std::vector<double>{r.RevenuNetAnnee, r.VersementsEpargne, r.EcheancesEmprunts, r.EconomieFiscale,
                               -r.EffortAnnee};
  };
  const std::vector<double> effort =
      AfficheTableNv(e, {"EFFORT,", duree + 2, [&](int n) { return enMontants(colonnesEffort(n)); },
                         colonnesEffort,
                         {{0, "TOTREV"}, {1, "TOTVERS"}, {2, "TOTEMP"}, {3, "TOTIR"}, {4, "TOTEFFORT"}}});
  const double totalEffort = effort.size() > 4 ? effort[4] : 0.0;
  AfficheChamp("EFFORTMOYEN", Montant9(duree > 0 ? totalEffort / (12.0 * duree) : 0.0));
  EnvoieCommandeWD("ECRAN,SELECTION,i,LIBEFFORTREND");
  EnvoieCommandeWD("ECRAN,SELECTION,i,EFFORTREND");
}

}  // namespace velmora
