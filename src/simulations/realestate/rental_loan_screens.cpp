#include "simulations/realestate/rental_loan_screens.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/realestate/rental_field_rules.h"
#include "simulations/realestate/rental_loans.h"
#include "simulations/realestate/rental_module.h"
#include "simulations/realestate/rental_screens_support.h"
#include "simulations/realestate/rental_study_store.h"

namespace velmora {

using namespace ecran_etude;

namespace {

constexpr int kDeblocages = 5;
constexpr int kVersementsContrat = 10;
constexpr const char* kTypesEmprunt[] = {"Pas d'emprunt", "Emprunt amortissable",
                                         "Emprunt in fine adossé"};

int DureeEtude(const RSimAcquisImmoNv& e) {
  const int d = e.DUREE.Get();
  return d >= 1 && d <= kAnneesEtude ? d : 10;
}

bool Vide(const std::string& date) { return SupprimeEspaces(date).empty(); }

std::string Choix1A3(const std::string& v) { return v.size() == 1 && v >= "1" && v <= "3" ? v : "1"; }

bool EmpruntValide(int k) { return k >= 1 && k <= kEmpruntsEtude; }

bool OngletEmprunts() { return SupprimeEspaces(Lit("ONGLET")) == "3"; }

int EmpruntAffiche() {
  const int n = LitEntier("NUMEMPRUNT");
  if (n >= 1 && n <= kEmpruntsEtude) return n;
  AfficheChamp("NUMEMPRUNT", "1");
  return 1;
}

// "MM-AAAA" from "AAAAMM".
std::string MoisAffiche(const std::string& mois) { return CopyFrom(mois, 5, 2) + "-" + CopyFrom(mois, 1, 4); }

void AfficheEmprunt(REmpruntEtude& l, int k, const RSimAcquisImmoNv& e, bool onglet) {
  const std::string n = FormateEntier(k, 1);
  l.TYPEEMP.Set(Choix1A3(l.TYPEEMP.Get()));
  const std::string type = l.TYPEEMP.Get();
  if (SupprimeEspaces(l.DATEEMP.Get()) < SupprimeEspaces(e.DATEACQ.Get())) l.DATEEMP.Set(e.DATEACQ.Get());
  if (type == "1") l.DATEEMP.Set("");
  if (onglet) {
    if (type == "1") {
      l.MTTEMP.Set(0);
      l.NBECHEMP.Set(0);
      l.TAUXEMP.Set(0);
      l.TAUXASS.Set(0);
      l.DIFFEMP.Set(0);
      l.FRANEMP.Set(0);
      for (int j = 0; j < kDeblocages; ++j) {
        l.DATEBL[j].Set("");
        l.TAUXBL[j].Set(0);
      }
    }
    for (const char* c : {"DATEEMP", "MTTEMP", "NBECHEMP", "TAUXEMP", "TAUXASS", "DIFFEMP", "FRANEMP", "DEBLOQ"})
      Etat(type == "1" ? "G" : "+", c + n);
    if (type == "3") Etat("G", "DIFFEMP" + n);
  }
  RangeDeblocages(l);
  EnvoieCommandeWD("LISTE,SUPPRIME,TYPEEMP" + n + ",*");
  for (const char* t : kTypesEmprunt) EnvoieCommandeWD("LISTE,AJOUTE,TYPEEMP" + n + "=" + t);
  AfficheChamp("TYPEEMP" + n, type);
  AfficheChamp("DATEEMP" + n, l.DATEEMP.Get());
  AfficheChamp("MTTEMP" + n, SansDecimale(l.MTTEMP.Get()));
  AfficheChamp("NBECHEMP" + n, FormateEntier(l.NBECHEMP.Get(), 1));
  AfficheChamp("TAUXEMP" + n, Decimales2(l.TAUXEMP.Get()));
  AfficheChamp("TAUXASS" + n, Decimales2(l.TAUXASS.Get()));
  AfficheChamp("DIFFEMP" + n, FormateEntier(l.DIFFEMP.Get(), 1));
  AfficheChamp("FRANEMP" + n, FormateEntier(l.FRANEMP.Get(), 1));
  for (int j = 1; j <= kDeblocages; ++j) {
    Ligne cellules("DEBLOQ" + n + "," + FormateEntier(j, 1) + "=");
    cellules << l.DATEBL[j - 1].Get() << FormateEntier(l.TAUXBL[j - 1].Get(), 1);
    ModifieLigneTable(cellules.Texte());
  }
  BuffersEmpruntsEtude& b = BuffersEmpruntsEcran();
  CalculeEcheancesEmprunt(l, b.Echeances[static_cast<size_t>(k - 1)], b.Epargne[static_cast<size_t>(k - 1)]);
}

// The ten scheduled payments of a contract by date, the empty ones last.
void RangeVersements(REmpruntEtude& l) {
  struct V {
    std::string date;
    float montant;
  };
  std::vector<V> v;
  for (int i = 0; i < kVersementsContrat; ++i)
    if (!Vide(l.DATEVERS[i].Get())) v.push_back({l.DATEVERS[i].Get(), l.PUCAPI[i].Get()});
  std::stable_sort(v.begin(), v.end(), [](const V& a, const V& b) { return a.date < b.date; });
  for (int i = 0; i < kVersementsContrat; ++i) {
    const bool plein = i < static_cast<int>(v.size());
    l.DATEVERS[i].Set(plein ? v[static_cast<size_t>(i)].date : "");
    l.PUCAPI[i].Set(plein ? v[static_cast<size_t>(i)].montant : 0.0f);
  }
}

}  // namespace

BuffersEmpruntsEtude& BuffersEmpruntsEcran() {
  static BuffersEmpruntsEtude horsModule;
  ModuleEtudesLocatives* m = ModuleEtudesOuvert();
  return m && m->emprunts ? *m->emprunts : horsModule;
}

void RangeDeblocages(REmpruntEtude& l) {
  struct D {
    std::string date;
    int16_t part;
  };
  std::vector<D> d;
  for (int j = 0; j < kDeblocages; ++j)
    if (!Vide(l.DATEBL[j].Get())) d.push_back({l.DATEBL[j].Get(), l.TAUXBL[j].Get()});
  const std::string type = l.TYPEEMP.Get();
  if (d.empty() && (type == "2" || type == "3") && !Vide(l.DATEEMP.Get()))
    d.push_back({l.DATEEMP.Get(), 100});
  std::stable_sort(d.begin(), d.end(), [](const D& a, const D& b) { return a.date < b.date; });
  for (int j = 0; j < kDeblocages; ++j) {
    const bool plein = j < static_cast<int>(d.size());
    l.DATEBL[j].Set(plein ? d[static_cast<size_t>(j)].date : "");
    l.TAUXBL[j].Set(plein ? d[static_cast<size_t>(j)].part : int16_t{0});
  }
  if (l.FRANEMP.Get() == 0) {
    if (type == "2") {
      int diff = l.DIFFEMP.Get();
      for (const D& x : d) diff = std::max(diff, CalculeNbMois(l.DATEEMP.Get(), x.date, 0));
      l.DIFFEMP.Set(static_cast<int16_t>(diff));
    } else if (type == "3" && !d.empty()) {
      l.DIFFEMP.Set(static_cast<int16_t>(CalculeNbMois(l.DATEEMP.Get(), d.back().date, 0)));
    }
  }
  if (l.DIFFEMP.Get() == 0) {
    int fran = l.FRANEMP.Get();
    for (const D& x : d) fran = std::max(fran, CalculeNbMois(l.DATEEMP.Get(), x.date, 0));
    l.FRANEMP.Set(static_cast<int16_t>(fran));
  }
}

void AfficheTravauxSelonRegime(RSimAcquisImmoNv& e) {
  const std::string l = e.TYPETUDE.Get();
  if (l == "F" || l == "J") {
    Etat("+", "ACQTRAV");
    Etat("I", "TRAVAUX");
    for (int i = 1; i <= DureeEtude(e); ++i) FixeAnnee(e.MTTTRAV, i, 0);
  } else {
    Etat("I", "ACQTRAV");
    Etat("+", "TRAVAUX");
    Etat("-", "TOTACQ");
    Etat("-", "TOTTRAV");
    e.ACQTRAV.Set(0);
  }
}

void AfficheAcquisitionEtLoyers(RSimAcquisImmoNv& e) {
  const int duree = DureeEtude(e);
  AfficheChamp("VALACQ", Montant9(e.VALACQ.Get()));
  AfficheChamp("FRAISACQ", Montant9(e.FRAISACQ.Get()));
  AfficheChamp("FRAISDOSSIER", Montant9(e.FRAISDOSSIER.Get()));
  AfficheChamp("TOTACQ", Montant9(static_cast<double>(e.VALACQ.Get()) + e.FRAISACQ.Get() + e.FRAISDOSSIER.Get()));
  AfficheChamp("VALFIN", Montant9(e.VALFIN.Get()));
  AfficheChamp("ACQTRAV", Montant9(e.ACQTRAV.Get()));
  EnvoieCommandeWD("TABLE,SUPPRIME,TRAVAUX,*");
  double total = 0;
  for (int i = 1; i <= duree; ++i) {
    total += ValeurAnnee(e.MTTTRAV, i);
    EnvoieCommandeWD((Ligne("TABLE,AJOUTE,TRAVAUX=") << AnneeEtude(e, i) << Montant9(ValeurAnnee(e.MTTTRAV, i))).Texte());
    AfficheChamp("TOTTRAV", Montant9(total));
  }
  if (e.ECHEANCIERVERSEMENT.Get() != "O") e.ECHEANCIERVERSEMENT.Set("N");
  AfficheChamp("ECHEANCIERVERSEMENT", e.ECHEANCIERVERSEMENT.Get());
  EnvoieCommandeWD("TABLE,SUPPRIME,VERSEMENT,*");
  if (e.ECHEANCIERVERSEMENT.Get() == "O") {
    Etat("+", "ECHEANCIER");
    double verse = 0;
    for (int i = 1; i <= duree; ++i) verse += ValeurAnnee(e.MTTVERS, i);
    const double prix = static_cast<double>(e.VALACQ.Get()) + e.ACQTRAV.Get();
    if (std::nearbyint(verse) != std::nearbyint(prix)) {
      // The whole price falls due in the completion year, when it lies
      // within the study (the read-back refuses any other completion).
      const int rang = ConvertitEnEntier(CopyFrom(e.DATEACHEV.Get(), 1, 4)) -
                       ConvertitEnEntier(CopyFrom(e.DATEACQ.Get(), 1, 4)) + 1;
      if (rang >= 1 && rang <= duree) FixeAnnee(e.MTTVERS, rang, static_cast<float>(prix));
    }
    total = 0;
    for (int i = 1; i <= duree; ++i) {
      total += ValeurAnnee(e.MTTVERS, i);
      EnvoieCommandeWD(
          (Ligne("TABLE,AJOUTE,VERSEMENT=") << AnneeEtude(e, i) << Montant9(ValeurAnnee(e.MTTVERS, i))).Texte());
      AfficheChamp("TOTVERS", Montant9(total));
    }
  } else {
    Etat("G", "ECHEANCIER");
    AfficheChamp("TOTVERS", "");
  }
  EnvoieCommandeWD("TABLE,SUPPRIME,FLUX,*");
  total = 0;
  for (int i = 1; i <= duree + 1; ++i) {
    const double r = ValeurAnnee(e.REVENUS, i), a = ValeurAnnee(e.AGENCE, i);
    const double f = ValeurAnnee(e.FONCIER, i), c = ValeurAnnee(e.CHARGES, i);
    total += r - a - f - c;
    EnvoieCommandeWD((Ligne("TABLE,AJOUTE,FLUX=") << AnneeEtude(e, i) << Montant9(r) << Montant9(a) << Montant9(f)
                                                  << Montant9(c) << Montant9(r - a - f - c))
                         .Texte());
    AfficheChamp("TOTTOTAL", Montant9(total));
  }
}

void AfficheEmpruntsEtude() {
  const int n = EmpruntAffiche();
  const bool onglet = OngletEmprunts();
  for (int k = 1; k <= kEmpruntsEtude; ++k)
    AfficheEmprunt(EmpruntsEtude[static_cast<size_t>(k - 1)], k, SimAcquisImmoNv, onglet);
  EnvoieCommandeWD("EXECUTE,TYPEEMP" + FormateEntier(n, 1) + ".INI");
  AfficheContratAdosse(n);
}

namespace {

// An amount outside its field's rule (below 0, beyond nine digits) is
// refused by name: left in, it would reach the charts as an infinity or
// print a negative price.
void LitMontantBorne(ReelSimple& item, const char* champ) {
  const double x = LitReel(champ);
  if (!HorsRegle(champ, x)) item.Set(static_cast<float>(x));
}

}  // namespace

void LitMontantsAcquisition(RSimAcquisImmoNv& e) {
  for (const RegleChampEtude& r : kReglesEtude) {
    ReelSimple item;
    std::memcpy(&item, reinterpret_cast<const uint8_t*>(&e) + r.offset, sizeof item);
    LitMontantBorne(item, r.champ);
    std::memcpy(reinterpret_cast<uint8_t*>(&e) + r.offset, &item, sizeof item);
  }
}

void LitTravauxEtLoyers(RSimAcquisImmoNv& e) {
  LitColonnes("TRAVAUX", {{"MTTTRAV", e.MTTTRAV}});
  e.ECHEANCIERVERSEMENT.Set(CopyFrom(Lit("ECHEANCIERVERSEMENT"), 1, 1));
  LitColonnes("VERSEMENT", {{"MTTVERS", e.MTTVERS}});
  LitColonnes("FLUX", {{"REVENUS", e.REVENUS}, {"AGENCE", e.AGENCE}, {"FONCIER", e.FONCIER}, {"CHARGES", e.CHARGES}});
}

void LitEmpruntsEtude() {
  for (int k = 1; k <= kEmpruntsEtude; ++k) {
    REmpruntEtude& l = EmpruntsEtude[static_cast<size_t>(k - 1)];
    const std::string n = FormateEntier(k, 1);
    EnvoieCommandeWD("LISTE,SELECT,?,TYPEEMP" + n);
    if (ValeurRetourWD >= 1 && ValeurRetourWD <= 3) l.TYPEEMP.Set(FormateEntier(ValeurRetourWD, 1));
    l.DATEEMP.Set(CopyFrom(LitDate("DATEEMP" + n), 1, 8));
    const auto reel = [&n](ReelSimple& item, const char* champ) {
      const double x = LitReel(champ + n);
      if (!HorsRegle(champ + n, x)) item.Set(static_cast<float>(x));
    };
    const auto entier = [&n](const char* champ) {
      const double x = LitNombreEntier(champ + n);
      // Past an earlier refusal nothing is stored: x need only stay a number.
      if (HorsRegle(champ + n, x) || !(std::fabs(x) <= kMoisEmprunt)) return 0;
      return static_cast<int>(x);
    };
    reel(l.MTTEMP, "MTTEMP");
    const int echeances = entier("NBECHEMP");
    const int differe = entier("DIFFEMP"), franchise = entier("FRANEMP");
    if (echeances + differe + franchise > kMoisEmprunt) {
      RefuseLecture("NBECHEMP" + n, kMessageEmpruntTropLong);
    } else {
      l.NBECHEMP.Set(static_cast<int16_t>(echeances));
      l.DIFFEMP.Set(static_cast<int16_t>(differe));
      l.FRANEMP.Set(static_cast<int16_t>(franchise));
    }
    reel(l.TAUXEMP, "TAUXEMP");
    reel(l.TAUXASS, "TAUXASS");
    for (int j = 1; j <= kDeblocages; ++j) {
      const std::string rang = "," + FormateEntier(j, 1);
      l.DATEBL[j - 1].Set(CopyFrom(LitDate("DATEBL" + n + rang), 1, 8));
      NoteLecture("TAUXBL" + n + rang, ZoneSaisie::Genre::Reel);
      l.TAUXBL[j - 1].Set(static_cast<int16_t>(ConvertitEnEntier(Cellule("TAUXBL" + n, j))));
    }
  }
}

void AfficheContratAdosse(int k) {
  if (!EmpruntValide(k)) return;
  REmpruntEtude& l = EmpruntsEtude[static_cast<size_t>(k - 1)];
  BuffersEmpruntsEtude& b = BuffersEmpruntsEcran();
  const TabEcheancesEmprunt& ech = b.Echeances[static_cast<size_t>(k - 1)];
  const bool onglet = OngletEmprunts();
  const int mois = MoisEmpruntEtude(l);
  const double restant = mois > 0 ? ech.CapitalRestant[mois - 1] : 0;
  static const char* const kSection[] = {"SELTYPREMB", "FRAISCOT", "RENDTNET", "UNITCPTE", "COMBINE", "TABVERS"};
  if (restant <= 100) {
    if (onglet) {
      for (const char* c : kSection) Etat("G", c);
      Etat("I", "MTTPP");
      Etat("I", "MTTPU");
    }
    // No contract: no premium is kept from an earlier display.
    l.MTTPU.Set(0);
    l.MTTPP.Set(0);
    AfficheChamp("MTTPU", "");
    AfficheChamp("MTTPP", "");
    return;
  }
  if (onglet)
    for (const char* c : kSection) Etat("+", c);
  l.SELTYPREMB.Set(Choix1A3(l.SELTYPREMB.Get()));
  AfficheChamp("SELTYPREMB", l.SELTYPREMB.Get());
  l.COMBINE.Set(Choix1A3(l.COMBINE.Get()));
  AfficheChamp("COMBINE", l.COMBINE.Get());
  if (l.SELTYPREMB.Get() != "3") {
    if (onglet) {
      Etat("G", "TABVERS");
      Etat("G", "COMBINE");
      const bool unique = l.SELTYPREMB.Get() == "1";
      Etat("-", unique ? "MTTPU" : "MTTPP");
      Etat("I", unique ? "MTTPP" : "MTTPU");
    }
    for (int i = 0; i < kVersementsContrat; ++i) {
      l.PUCAPI[i].Set(0);
      l.DATEVERS[i].Set("");
    }
  } else {
    for (auto& d : l.DATEVERS)
      if (!Vide(d.Get()) && d.Get() <= l.DATEEMP.Get()) d.Set(l.DATEEMP.Get());
    RangeVersements(l);
    if (onglet) {
      Etat("+", "TABVERS");
      Etat("+", "COMBINE");
      Etat("I", "MTTPP");
      Etat("I", "MTTPU");
    }
    for (int i = 1; i <= kVersementsContrat; ++i) {
      Ligne cellules("TABVERS," + FormateEntier(i, 1) + "=");
      cellules << l.DATEVERS[i - 1].Get() << SansDecimale(l.PUCAPI[i - 1].Get());
      ModifieLigneTable(cellules.Texte());
    }
  }
  AfficheChamp("FRAISCOT", Decimales2(l.FRAISCOT.Get()));
  AfficheChamp("RENDTNET", Decimales2(l.RENDTNET.Get()));
  AfficheChamp("UNITCPTE", l.UNITCPTE.Get() == "O" ? "2" : "1");
  const PrimesAdossees p = CalculeContratAdosse(l, ech, b.Epargne[static_cast<size_t>(k - 1)]);
  l.MTTPU.Set(static_cast<float>(p.MTTPU));
  l.MTTPP.Set(static_cast<float>(p.MTTPP));
  AfficheChamp("MTTPU", SansDecimale(p.MTTPU));
  AfficheChamp("MTTPP", SansDecimale(p.MTTPP));
}

void LitContratAdosse(int k) {
  if (!EmpruntValide(k)) return;
  REmpruntEtude& l = EmpruntsEtude[static_cast<size_t>(k - 1)];
  for (int i = 1; i <= kVersementsContrat; ++i) {
    l.PUCAPI[i - 1].Set(CelluleReelle("PUCAPI", i));
    l.DATEVERS[i - 1].Set(CopyFrom(Cellule("DATEVERS", i), 1, 8));
  }
  l.UNITCPTE.Set(Lit("UNITCPTE") == "2" ? "O" : "N");
  l.SELTYPREMB.Set(CopyFrom(Lit("SELTYPREMB"), 1, 1));
  l.FRAISCOT.Set(static_cast<float>(LitReel("FRAISCOT")));
  l.RENDTNET.Set(static_cast<float>(LitReel("RENDTNET")));
  l.COMBINE.Set(CopyFrom(Lit("COMBINE"), 1, 1));
}

void AfficheTableauEcheancesEmprunt(int k) {
  if (!EmpruntValide(k)) return;
  const REmpruntEtude& l = EmpruntsEtude[static_cast<size_t>(k - 1)];
  const TabEcheancesEmprunt& ech = BuffersEmpruntsEcran().Echeances[static_cast<size_t>(k - 1)];
  EnvoieCommandeWD("OUVRE,LSTAMORT.WDW");
  AfficheChamp("TYPEEMP", l.TYPEEMP.Get());
  AfficheChamp("DATEEMP", l.DATEEMP.Get());
  AfficheChamp("MTTEMP", SansDecimale(l.MTTEMP.Get()));
  AfficheChamp("TAUXEMP", Decimales2(l.TAUXEMP.Get()));
  AfficheChamp("TAUXASS", Decimales2(l.TAUXASS.Get()));
  AfficheChamp("NBECHEMP", FormateEntier(l.NBECHEMP.Get(), 1));
  AfficheChamp("DIFFEMP", FormateEntier(l.DIFFEMP.Get(), 1));
  AfficheChamp("FRANEMP", FormateEntier(l.FRANEMP.Get(), 1));
  for (int j = 1; j <= kDeblocages; ++j) {
    Ligne cellules("DEBLOQ1," + FormateEntier(j, 1) + "=");
    cellules << l.DATEBL[j - 1].Get() << FormateEntier(l.TAUXBL[j - 1].Get(), 1);
    ModifieLigneTable(cellules.Texte());
  }
  EnvoieCommandeWD("TABLE,SUPPRIME,AMORT,*");
  double annee = 0, interets = 0, capital = 0, assurance = 0;
  const auto cellule = [](double x) { return FormateReel(-1, 0, x); };
  for (int m = 0; m < MoisEmpruntEtude(l); ++m) {
    const std::string mois = ech.Mois[m].Get();
    if (CopyFrom(mois, 5, 2) == "01") annee = 0;
    annee += static_cast<double>(ech.Interets[m]) + ech.Assurance[m];
    interets += ech.Interets[m];
    capital += ech.CapitalRembourse[m];
    assurance += ech.Assurance[m];
    EnvoieCommandeWD((Ligne("TABLE,AJOUTE,AMORT=") << MoisAffiche(mois) << cellule(ech.Interets[m])
                                                   << cellule(ech.CapitalRembourse[m])
                                                   << FormateReel(-1, 2, ech.Assurance[m])
                                                   << cellule(ech.CapitalRestant[m]) << cellule(annee))
                         .Texte());
  }
  AfficheChamp("TOTINTER", Montant9(interets));
  AfficheChamp("TOTCAPI", Montant9(capital));
  AfficheChamp("TOTASS", Montant9(assurance));
  EnvoieCommandeWD("ECRAN,SAISIE");
  EnvoieCommandeWD("FERME");
}

void AfficheTableauContratAdosse(int k) {
  if (!EmpruntValide(k)) return;
  const REmpruntEtude& l = EmpruntsEtude[static_cast<size_t>(k - 1)];
  const TabEpargneAdossee& c = BuffersEmpruntsEcran().Epargne[static_cast<size_t>(k - 1)];
  EnvoieCommandeWD("OUVRE,LSTADOS.WDW");
  EnvoieCommandeWD("TABLE,SUPPRIME,CPTAV,*");
  for (int m = 0; m < MoisEmpruntEtude(l); ++m)
    EnvoieCommandeWD((Ligne("TABLE,AJOUTE,CPTAV=") << MoisAffiche(c.Mois[m].Get()) << SansDecimale(c.Versement[m])
                                                   << SansDecimale(c.MontantInvesti[m]) << SansDecimale(c.ValeurContrat[m])
                                                   << SansDecimale(c.ValeurRachatNette[m]))
                         .Texte());
  EnvoieCommandeWD("ECRAN,SAISIE");
  EnvoieCommandeWD("FERME");
}

bool GereReponseEmprunt(const std::string& reponse) {
  const int n = LitEntier("NUMEMPRUNT");
  if (reponse == "AM1" || reponse == "AM2" || reponse == "AM3") {
    AfficheTableauEcheancesEmprunt(n);
  } else if (reponse == "VIE") {
    if (!ZonesLisibles(ZonesContratAdosse(kVersementsContrat))) return true;
    LitContratAdosse(n);
    AfficheContratAdosse(n);
  } else if (reponse == "CPT") {
    AfficheContratAdosse(n);
    AfficheTableauContratAdosse(n);
  } else {
    return false;
  }
  return true;
}

}  // namespace velmora
