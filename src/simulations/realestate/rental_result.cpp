#include "simulations/realestate/rental_result.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/social/social_ceiling.h"
#include "foundation/database/income_tax_amounts.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

RepartitionFonciere RepartitResultat(const ColonnesFoncieres& k, double plafond,
                                     const DeficitsParAge& car) {
  RepartitionFonciere r;
  const double xpu = k.RevenusPU - k.InteretsPU - k.FraisPU;
  const double xss = k.RevenusSS - k.InteretsSS - k.FraisSS;
  const double total = xpu + xss + k.ResultatMH;
  if (total > 0) {
    r.Pos = total;
  } else {
    if (xpu > 0) {
      r.Pos += xpu;
    } else if (k.InteretsPU >= k.RevenusPU) {
      // Interest alone reaches the rents: only the other charges count
      // against global income, the interest excess waits for later rents.
      r.Glo += std::min(k.FraisPU, plafond);
      if (k.FraisPU >= plafond) r.Rep += k.FraisPU - plafond;
      r.Rep += k.InteretsPU - k.RevenusPU;
    } else {
      r.Glo += std::min(-xpu, plafond);
      if (-xpu >= plafond) r.Rep += -xpu - plafond;
    }
    if (xss > 0) {
      r.Pos += xss;
    } else if (k.InteretsSS >= k.RevenusSS) {
      r.Rep += k.InteretsSS - k.RevenusSS;
      r.Glo += k.FraisSS;
    } else {
      r.Glo += -xss;
    }
    if (k.ResultatMH > 0)
      r.Pos += k.ResultatMH;
    else
      r.Glo += -k.ResultatMH;
  }
  for (int age = 1; age <= 10; ++age) r.Stock += car[age];
  return r;
}

void ReporteDeficits(DeficitsParAge& car, const RepartitionFonciere& r) {
  double reste = r.Pos - r.Rep - r.Glo;
  if (reste > 0) {
    for (int age = 10; age >= 1; --age) {
      if (reste > car[age]) {
        reste -= car[age];
        car[age] = 0;
      } else {
        car[age] = static_cast<float>(car[age] - reste);
        reste = 0;
      }
    }
  }
  for (int age = 10; age >= 2; --age) car[age] = car[age - 1];
  car[1] = static_cast<float>(r.Nouveau());
}

void ReporteDeficitGlobal(std::array<float, 7>& ages, double w, int nbAges) {
  nbAges = std::clamp(nbAges, 1, 6);
  if (w > 0) {
    for (int age = nbAges; age >= 1; --age) {
      if (ages[age] > w) {
        ages[age] = static_cast<float>(ages[age] - w);
        w = 0;
      } else {
        w -= ages[age];
        ages[age] = 0;
      }
    }
  }
  for (int age = nbAges; age >= 2; --age) ages[age] = ages[age - 1];
  ages[1] = w < 0 ? static_cast<float>(-w) : 0.0f;
}

const DifferencesGeneration& Differences(GenerationEtude g) {
  static constexpr DifferencesGeneration kRF{GenerationEtude::RF, true, true, true, true, true, "", true, 6};
  static constexpr DifferencesGeneration kNv{GenerationEtude::Nv, false, false, true, false, true, "WX", true, 6};
  static constexpr DifferencesGeneration kAncien{GenerationEtude::Ancien, false, false, false, false, false, "", false, 5};
  switch (g) {
    case GenerationEtude::Nv: return kNv;
    case GenerationEtude::Ancien: return kAncien;
    case GenerationEtude::RF: break;
  }
  return kRF;
}


std::string AnneeFiscaleDesRevenus(int anneeCalendaire) { return std::to_string(anneeCalendaire + 1); }

PlafondsDeficit PlafondsDeficitFoncier(int anneeCalendaire) {
  ChargeParametresIR(AnneeFiscaleDesRevenus(anneeCalendaire));
  return {MontantIR(montants_ir::PlafondDeficitFoncier),
          MontantIR(montants_ir::PlafondDeficitFoncierMajore)};
}

double ProrataAchevement(const std::string& dateAchevement) {
  if (dateAchevement.size() < 8) return 1.0;
  const int fin = CompteJoursDate(CopyFrom(dateAchevement, 1, 4) + "1231");
  return (fin - CompteJoursDate(dateAchevement) + 1) / 365.0;
}

namespace {

struct Palier {
  int annees;
  double taux;
};

// The depreciation runs from the completion date: each rate holds for whole
// years from there, so every year it shares with the rate's period takes its
// part of the rate.
double TauxSurPaliers(std::initializer_list<Palier> paliers, int a, double prorata) {
  if (a < 1) return 0;
  const double debutAnnee = a - 1, finAnnee = a;
  double debut = 1 - prorata, taux = 0;
  for (const Palier& p : paliers) {
    const double fin = debut + p.annees;
    const double commun = std::min(fin, finAnnee) - std::max(debut, debutAnnee);
    if (commun > 0) taux += p.taux * commun;
    debut = fin;
  }
  return taux;
}

bool DateAchevementLisible(const RSimAcquisImmoNv& e) { return ConvertitEnEntier(CopyFrom(e.DATEACHEV.Get(), 1, 4)) > 0; }

char Lettre(const RSimAcquisImmoNv& e) {
  const std::string t = e.TYPETUDE.Get();
  return t.empty() ? ' ' : t[0];
}

}  // namespace

double TauxAmortissement(char lettre, int a, double p, GenerationEtude g) {
  if ((lettre == 'M' || lettre == 'N') && !Differences(g).AmortissementMN) return 0;
  switch (lettre) {
    case 'C': return TauxSurPaliers({{4, 0.10}, {20, 0.02}}, a, p);
    case 'D': return TauxSurPaliers({{5, 0.08}, {10, 0.025}}, a, p);
    case 'F': return TauxSurPaliers({{10, 0.10}}, a, p);
    case 'M': return TauxSurPaliers({{7, 0.06}, {2, 0.04}}, a, p);
    case 'N': return TauxSurPaliers({{7, 0.06}, {2, 0.04}, {6, 0.025}}, a, p);
    default: return 0;
  }
}

double TauxDeductionForfaitaire(const RSimAcquisImmoNv& e, char lettre, int c, int a,
                                GenerationEtude g) {
  const DifferencesGeneration& d = Differences(g);
  if (lettre != '\0' && std::strchr(d.LettresCommeA, lettre) != nullptr) lettre = 'A';
  // The flat deduction on rents ended with the 2005 incomes (finance law for
  // 2006), in a study of any generation: a year of the oldest study after
  // that keeps none, as the later studies' years do.
  const bool avant2006 = c <= 2005;
  // The oldest study knows only its own letters' rates.
  if (!d.LimiteDeduction2005 && std::strchr("CDEFIJ", lettre) == nullptr)
    return avant2006 ? 0.14 : 0;
  const bool interm = e.INTERM.Get() == "O";
  switch (lettre) {
    case 'C': return avant2006 ? (a > 25 ? 0.14 : 0.06) : 0;
    case 'D': return avant2006 ? (a > 16 ? 0.14 : 0.06) : 0;
    case 'E': return avant2006 ? 0.40 : 0.26;
    case 'F': return avant2006 ? (a > 11 ? 0.14 : 0.06) : 0;
    case 'I':
    case 'J': return avant2006 ? (a > 9 ? 0.14 : 0.06) : 0;
    case 'M':
    case 'S':
    case 'T':
    case 'U':
    case 'V': return 0;
    case 'N': return a <= 16 ? 0.30 : 0;
    case 'P':
      return (interm && a <= 16 ? 0.30 : 0) + (e.ZRR.Get() == "O" && a <= 9 ? 0.26 : 0);
    case 'Q': return interm && a <= 16 ? 0.30 : 0;
    case 'R': return interm && a <= 12 ? 0.30 : 0;
    case 'W': {
      const std::string c1 = e.CONVENTIONANAH.Get();
      return c1 == "2" ? 0.60 : c1 == "3" ? 0.70 : 0.30;
    }
    case 'X': {
      const std::string c1 = e.CONVENTIONANAHCOSSE().Get();
      if (c1 == "2") return 0.30;
      if (c1 == "3") return 0.50;
      if (c1 == "4") return 0.70;
      if (c1 == "5") return 0.85;
      return 0.15;
    }
    default: return avant2006 ? 0.14 : 0;  // A, B, G, H, K, L, O, Y, Z and any other
  }
}

CalculEtudeLocative::CalculEtudeLocative(const RSimAcquisImmoNv& etude,
                                         const BuffersEmpruntsEtude* emprunts,
                                         GenerationEtude generation)
    : Etude(etude), emprunts_(emprunts), diff_(&Differences(generation)) {
  duree_ = std::clamp<int>(Etude.DUREE.Get(), 0, kAnneesEtude);
  anneeAcq_ = ConvertitEnEntier(CopyFrom(Etude.DATEACQ.Get(), 1, 4));
  Tables.Dimensionne(duree_);
  if (generation != GenerationEtude::RF) {
    FonciereNv.Dimensionne(NbAnneesTables(duree_));
    ImpotNv.Dimensionne(NbAnneesTables(duree_));
    ImpotAncien.Dimensionne(NbAnneesTables(duree_));
  }
}

void CalculEtudeLocative::InitialiseDeficits() {
  Car.fill(0);
  for (int age = 1; age <= 10; ++age) Car[age] = ValeurAnnee(Etude.DEFICIT, age);
}

namespace {

void Ajoute(ReelSimple (&colonne)[kAnneesEtude], int i, double x) {
  FixeAnnee(colonne, i, static_cast<float>(ValeurAnnee(colonne, i) + x));
}

enum class Colonne { Commune, Malraux, Monument };

}  // namespace

void CalculEtudeLocative::CalculeAnneesFoncieres() {
  RSimAcquisImmoNv& e = Etude;
  const char lettre = Lettre(e);
  const int anneeAchev = ConvertitEnEntier(CopyFrom(e.DATEACHEV.Get(), 1, 4));
  const double p = DateAchevementLisible(e) ? ProrataAchevement(e.DATEACHEV.Get()) : 1.0;
  const bool premiereRoute = (lettre >= 'A' && lettre <= 'F') || lettre == 'I' || lettre == 'J' ||
                             lettre == 'L' || lettre == 'M' || (lettre >= 'P' && lettre <= 'X') ||
                             lettre == 'Z';
  const Colonne colonne = lettre == 'G'   ? Colonne::Malraux
                          : lettre == 'H' ? Colonne::Monument
                                          : Colonne::Commune;
  auto ajouteInterets = [&](int i, double x) {
    switch (colonne) {
      case Colonne::Commune: Ajoute(e.INTFONCPU, i, x); break;
      case Colonne::Malraux: Ajoute(e.INTFONCSS, i, x); break;
      case Colonne::Monument: Ajoute(e.REVFONCMH, i, -x); break;
    }
  };
  auto ajouteCharges = [&](int i, double x) {
    switch (colonne) {
      case Colonne::Commune: Ajoute(e.FRAFONCPU, i, x); break;
      case Colonne::Malraux: Ajoute(e.FRAFONCSS, i, x); break;
      case Colonne::Monument: Ajoute(e.REVFONCMH, i, -x); break;
    }
  };

  // The loans' interest and insurance by study year, read once.
  std::vector<std::vector<double>> moisAnnee(static_cast<size_t>(NbAnnees()) + 1);
  if (emprunts_ != nullptr) {
    for (const TabEcheancesEmprunt& pret : emprunts_->Echeances) {
      for (int m = 0; m < kMoisEmprunt; ++m) {
        const std::string mois = pret.Mois[m].Get();
        if (mois.empty()) continue;
        const int i = ConvertitEnEntier(CopyFrom(mois, 1, 4)) - anneeAcq_ + 1;
        if (i >= 1 && i <= NbAnnees())
          moisAnnee[static_cast<size_t>(i)].push_back(static_cast<double>(pret.Interets[m]) + pret.Assurance[m]);
      }
    }
  }

  for (int i = 1; i <= NbAnnees(); ++i) {
    const int c = AnneeCalendaire(i);
    const int a = anneeAcq_ + i - anneeAchev;
    RAnneeFonciere& ligne = Tables.TabAnnuelleFonciere[i];
    const double loyers = ValeurAnnee(e.REVENUS, i);
    const double courantes =
        static_cast<double>(ValeurAnnee(e.CHARGES, i)) + ValeurAnnee(e.AGENCE, i) + ValeurAnnee(e.FONCIER, i);
    double travaux = ValeurAnnee(e.MTTTRAV, i);
    // 2018 incomes were not taxed: the works of 2018 and 2019 count as
    // their average in 2019.
    if (diff_->Regle2018 && premiereRoute && e.CONTEMPORALITEIR != 0 && anneeAcq_ == 2018 && i == 2)
      travaux = (static_cast<double>(ValeurAnnee(e.MTTTRAV, 1)) + ValeurAnnee(e.MTTTRAV, 2)) * 0.5;
    if ((diff_->TravauxMalraux && lettre == 'O') || (diff_->RegimeY && lettre == 'Y' && i <= 4)) travaux = 0;

    const double charges = travaux + courantes;
    if (colonne == Colonne::Monument) {
      Ajoute(e.REVFONCMH, i, loyers - charges);
    } else {
      Ajoute(colonne == Colonne::Malraux ? e.REVFONCSS : e.REVFONCPU, i, loyers);
      ajouteCharges(i, charges);
    }
    ligne.LoyersInvestissement += loyers;
    ligne.ChargesInvestissement += charges;
    double r = loyers - charges;

    if (i == 1 && diff_->FraisDossier) {
      const double frais = e.FRAISDOSSIER.Get();
      ligne.InteretsInvestissement += frais;
      ajouteInterets(i, frais);
      r -= frais;
    }
    // Each month by itself, as the buffers hold them.
    for (const double x : moisAnnee[static_cast<size_t>(i)]) {
      ajouteInterets(i, x);
      ligne.InteretsInvestissement += x;
      r -= x;
    }

    const double base = lettre == 'F' ? static_cast<double>(e.ACQTRAV.Get())
                                      : static_cast<double>(e.VALACQ.Get()) + e.FRAISACQ.Get();
    const double deductions = loyers * TauxDeductionForfaitaire(e, lettre, c, a, diff_->Generation) +
                              base * TauxAmortissement(lettre, a, p, diff_->Generation);
    ajouteCharges(i, deductions);
    ligne.ChargesInvestissement += deductions;
    if (lettre == 'C') {
      r -= deductions;
      // A loss on this regime may be set against global income up to the
      // raised ceiling.
      if (r < 0 && i <= kAnneesEtude) e.PLAFONCPU[i - 1].Set("2");
    }
  }
}

ColonnesFoncieres CalculEtudeLocative::Colonnes(int i) const {
  const RSimAcquisImmoNv& e = Etude;
  ColonnesFoncieres k;
  k.RevenusPU = ValeurAnnee(e.REVFONCPU, i);
  k.InteretsPU = ValeurAnnee(e.INTFONCPU, i);
  k.FraisPU = ValeurAnnee(e.FRAFONCPU, i);
  k.RevenusSS = ValeurAnnee(e.REVFONCSS, i);
  k.InteretsSS = ValeurAnnee(e.INTFONCSS, i);
  k.FraisSS = ValeurAnnee(e.FRAFONCSS, i);
  k.ResultatMH = ValeurAnnee(e.REVFONCMH, i);
  return k;
}

void CalculEtudeLocative::EcritRepartition(int passe, int i, const RepartitionFonciere& r) {
  RAnneeFonciereNv& l = FonciereNv[i];
  (passe == 0 ? l.RevenuFoncierSans : l.RevenuFoncierAvec) = r.Pos;
  (passe == 0 ? l.DeficitFoncierSans : l.DeficitFoncierAvec) = r.Rep;
  (passe == 0 ? l.DeficitGlobalSans : l.DeficitGlobalAvec) = r.Glo;
  (passe == 0 ? l.DeficitsAnterieursSans : l.DeficitsAnterieursAvec) = r.Stock;
}

RepartitionFonciere CalculEtudeLocative::RepartitResultatFoncier(int passe, int i, bool plafondNul) {
  const bool rf = diff_->Generation == GenerationEtude::RF;
  if (rf) {
    RDeficitsFonciers& deficits = Tables.TabDeficitsFonciers[i];
    for (int age = 1; age <= 10; ++age) (passe == 0 ? deficits.Sans : deficits.Avec)[age - 1] = Car[age];
  }

  const PlafondsDeficit plafonds = PlafondsDeficitFoncier(AnneeCalendaire(i));
  const bool majore = i <= kAnneesEtude && Etude.PLAFONCPU[i - 1].Get() == "2";
  const double plafond = plafondNul ? 0 : majore ? plafonds.Majore : plafonds.Ordinaire;
  const RepartitionFonciere r = RepartitResultat(Colonnes(i), plafond, Car);
  if (!rf) {
    EcritRepartition(passe, i, r);
    return r;
  }

  RAnneeFonciere& ligne = Tables.TabAnnuelleFonciere[i];
  const double net = r.Net();
  const double imposable = net > 0 ? std::max(net - r.Stock, 0.0) : net;
  if (passe == 0) {
    ligne.ResultatFoncierSans = net;
    ligne.DeficitsAnterieursSans = r.Stock;
    ligne.RevenuFoncierImposableSans = imposable;
    ligne.DeficitReportableSans = r.Nouveau();
  } else {
    ligne.ResultatInvestissement =
        ligne.LoyersInvestissement - ligne.ChargesInvestissement - ligne.InteretsInvestissement;
    ligne.ResultatFoncierAvec = net;
    ligne.DeficitsAnterieursAvec = r.Stock;
    ligne.RevenuFoncierImposableAvec = imposable;
    ligne.DeficitReportableAvec = r.Nouveau();
  }
  return r;
}

}  // namespace velmora
