#include "simulations/realestate/rental_cash_flow.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "calc/finance/rate_of_return.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/realestate/resale_gain.h"

namespace velmora {

namespace {

constexpr float kBorneBasseTaux = -1;
constexpr float kBorneHauteTaux = 1;
constexpr float kPrecisionTaux = 0.00001f;
constexpr float kToleranceTaux = 0;

int Annee(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 1, 4)); }

struct LiberationTxRdtInt {
  ~LiberationTxRdtInt() { LibereTxRdtInt(); }
};

// One year's loan and backing-contract movements of the three loans.
struct MouvementsEmprunts {
  double Versements = 0;      // column 4: payments out, premiums back
  double Echeances = 0;       // column 5
  double FluxVersements = 0;  // what the payments take off the flow
  double ApportsContrats = 0; // premiums and scheduled payments
};

// Only the months up to the end month count; a loan month belongs to study
// year r by its calendar year.
class MoisEtude {
 public:
  MoisEtude(const RSimAcquisImmoNv& e) : fin_(MoisFinEtude(e)), anneeAcq_(Annee(e.DATEACQ.Get())) {}
  bool Compte(const std::string& mois) const { return mois <= fin_; }
  bool DansAnnee(const std::string& mois, int r) const {
    return !mois.empty() && Annee(mois) == anneeAcq_ + r - 1 && Compte(mois);
  }
  const std::string& Fin() const { return fin_; }

 private:
  std::string fin_;
  int anneeAcq_;
};

MouvementsEmprunts MouvementsAnnee(const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                                   const BuffersEmpruntsEtude* buffers, const MoisEtude& mois, int r) {
  MouvementsEmprunts m;
  if (buffers == nullptr) return m;
  for (size_t k = 0; k < emprunts.size(); ++k) {
    const REmpruntEtude& e = emprunts[k];
    const bool inFine = e.TYPEEMP.Get() == "3";
    const TabEpargneAdossee& contrat = buffers->Epargne[k];
    for (int p = 0; p < kMoisEmprunt; ++p) {
      if (!mois.DansAnnee(contrat.Mois[p].Get(), r)) continue;
      m.Versements -= contrat.Versement[p];
      m.FluxVersements -= contrat.Versement[p];
      if (p == 0 && inFine) {
        m.Versements += e.MTTPU.Get();
        m.ApportsContrats += e.MTTPU.Get();
      }
    }
    if (inFine) {
      for (int j = 0; j < 10; ++j) {
        if (!mois.DansAnnee(CopyFrom(e.DATEVERS[j].Get(), 1, 6), r)) continue;
        m.Versements += e.PUCAPI[j].Get();
        m.ApportsContrats += e.PUCAPI[j].Get();
      }
    }
    const TabEcheancesEmprunt& pret = buffers->Echeances[k];
    for (int p = 0; p < kMoisEmprunt; ++p) {
      if (!mois.DansAnnee(pret.Mois[p].Get(), r)) continue;
      m.Echeances -= static_cast<double>(pret.Interets[p]) + pret.Assurance[p] + pret.CapitalRembourse[p];
    }
  }
  return m;
}

// The capital still owed after the end month; for an in-fine loan less what
// its contract would pay back the month after.
double CapitalDuTerme(const REmpruntEtude& e, const TabEcheancesEmprunt& pret,
                      const TabEpargneAdossee& contrat, const std::string& fin) {
  const std::string type = e.TYPEEMP.Get();
  if (type != "2" && type != "3") return 0;
  for (int p = 0; p < kMoisEmprunt; ++p) {
    if (pret.Mois[p].Get() != fin) continue;
    if (type == "2") return pret.CapitalRestant[p];
    const int suivant = std::min(p + 1, kMoisEmprunt - 1);
    return static_cast<double>(pret.CapitalRestant[p]) - contrat.ValeurRachatNette[suivant];
  }
  return 0;
}

// The price paid at completion: the cost in the completion year, works of
// the first years with it, each loan taking off its year's contribution and
// what it borrows beyond funding the next year. True when the completion
// year lay outside the study and the cost was moved into its nearest year.
bool ApportsAchevement(const RSimAcquisImmoNv& e, std::span<const REmpruntEtude> emprunts, int duree,
                       int anneeAcq, int anneesTravauxApport, bool etudeActuelle, TresorerieEtude& t) {
  auto apport = [&t](int r) -> double& { return t.Apport[static_cast<size_t>(r)]; };
  auto dansAnnee = [&](const std::string& date, int r) {
    return !SupprimeBlancs(date, 3).empty() && Annee(date) == anneeAcq + r - 1;
  };
  double cout = static_cast<double>(e.VALACQ.Get()) + e.FRAISACQ.Get() + e.FRAISDOSSIER.Get() +
                (etudeActuelle ? e.ACQTRAV.Get() : 0.0f);
  int k = Annee(e.DATEACHEV.Get()) - anneeAcq;
  const bool hors = k < 0 || k > duree;
  k = std::clamp(k, 0, duree);
  apport(k + 1) = cout;
  for (int r = 1; r <= duree + 1; ++r) {
    const double travaux = ValeurAnnee(e.MTTTRAV, r);
    if (r <= anneesTravauxApport) {
      apport(r) += travaux;
      cout += travaux;
    } else {
      t.TravauxCharges[static_cast<size_t>(r)] += travaux;
    }
    for (const REmpruntEtude& pret : emprunts)
      if (dansAnnee(pret.DATEEMP.Get(), r)) apport(r) -= pret.MTTEMP.Get();
    // Borrowed money beyond the year's needs funds the next year.
    if (apport(r) < 0) {
      apport(r + 1) += apport(r);
      apport(r) = 0;
    }
  }
  if (!etudeActuelle) return hors;
  double emprunte = 0;
  for (const REmpruntEtude& pret : emprunts) emprunte += pret.MTTEMP.Get();
  // The fees are paid in the year of purchase, the rest at completion.
  const double frais = static_cast<double>(e.FRAISACQ.Get()) + e.FRAISDOSSIER.Get();
  if (emprunte < cout && k > 0) {
    if (frais > apport(k + 1)) {
      apport(1) = apport(k + 1);
      apport(k + 1) = 0;
    } else {
      apport(1) = frais;
      apport(k + 1) -= frais;
    }
  }
  return hors;
}

}  // namespace

double EconomieImpotAnneePrecedente(const CalculEtudeLocative& calcul, int r) {
  if (r <= 1) return 0;
  switch (calcul.Generation()) {
    case GenerationEtude::Nv: return calcul.ImpotNv[r - 1].EconomieImpot;
    case GenerationEtude::Ancien: return calcul.ImpotAncien[r - 1].EconomieImpot;
    case GenerationEtude::RF: break;
  }
  return -calcul.Tables.TabAnnuelleImpot[r - 1].EffetFiscalAnnee;
}

TresorerieEtude CalculeTresorerieOperationAncien(CalculEtudeLocative& calcul,
                                                 std::span<const REmpruntEtude> emprunts) {
  RSimAcquisImmoNv& e = calcul.Etude;
  const int duree = calcul.NbAnnees() - 1;
  const int derniere = duree + 2;
  TresorerieEtude t;
  t.Apport.assign(static_cast<size_t>(derniere) + 2, 0.0);
  t.TravauxCharges.assign(t.Apport.size(), 0.0);
  t.EconomieIFI.assign(t.Apport.size(), 0.0);
  calcul.Tables.TabAnnuelleTresorerie.Efface();
  t.AchevementHorsEtude =
      ApportsAchevement(e, emprunts, duree, calcul.AnneeAcquisition(), derniere, false, t);
  t.EmpruntExcessif = t.Apport[static_cast<size_t>(derniere)] < -1000;

  AlloueTxRdtInt();
  LiberationTxRdtInt liberation;
  ParametreTxRdtInt(derniere, kBorneBasseTaux, kBorneHauteTaux, kPrecisionTaux, kToleranceTaux);
  // The loans' periods and contract payments are not read: they add nothing.
  for (int r = 1; r <= derniere; ++r) {
    RAnneeTresorerie& l = calcul.Tables.TabAnnuelleTresorerie[r];
    l.LoyersAnnee = ValeurAnnee(e.REVENUS, r);
    l.ChargesAnnee = -(static_cast<double>(ValeurAnnee(e.AGENCE, r)) + ValeurAnnee(e.CHARGES, r));
    l.TaxeFonciereAnnee = -static_cast<double>(ValeurAnnee(e.FONCIER, r));
    l.VersementsEpargne = -t.Apport[static_cast<size_t>(r)];
    l.EconomieFiscale = EconomieImpotAnneePrecedente(calcul, r);
    l.TresorerieAnnee = l.LoyersAnnee + l.ChargesAnnee + l.TaxeFonciereAnnee + l.VersementsEpargne +
                        l.EcheancesEmprunts + l.EconomieFiscale;
    AjouteFluxTxRdtInt(r, static_cast<float>(-l.TresorerieAnnee));
  }
  // The value is the property's at the study's term, D years after the
  // purchase: the last year's rows and the tax paid after them come back to it.
  const float taux = CalculeTxRdtIntAuTerme(static_cast<float>(ValeurTermeEtude(e)), duree);
  t.TauxTrouve = TxRdtIntTrouve();
  e.TauxRendementInterne.Set(t.TauxTrouve ? taux : 0.0f);
  return t;
}

std::string MoisFinEtude(const RSimAcquisImmoNv& etude) {
  std::string fin;
  AjouteMois(etude.DATEACQ.Get(), etude.DUREE.Get() * 12, fin);
  return CopyFrom(fin, 1, 6);
}

TresorerieEtude CalculeTresorerieOperation(CalculEtudeLocative& calcul,
                                           const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                                           const BuffersEmpruntsEtude* buffers) {
  RSimAcquisImmoNv& e = calcul.Etude;
  const bool nv = calcul.Generation() == GenerationEtude::Nv;
  const OptionsTresorerie options = nv ? kOptionsTresorerieNv : OptionsTresorerie{};
  const int duree = calcul.NbAnnees() - 1;
  const int derniere = duree + 2;
  const int anneeAcq = calcul.AnneeAcquisition();
  TresorerieEtude t;
  t.Apport.assign(static_cast<size_t>(derniere) + 2, 0.0);
  t.TravauxCharges.assign(t.Apport.size(), 0.0);
  t.EconomieIFI.assign(t.Apport.size(), 0.0);
  auto apport = [&t](int r) -> double& { return t.Apport[static_cast<size_t>(r)]; };
  calcul.Tables.TabAnnuelleTresorerie.Efface();
  double epargneMoyenne = 0, apportsAcq = 0, apportsCav = 0, crd = 0;
  const MoisEtude mois(e);

  auto dansAnnee = [&](const std::string& date, int r) {
    return !SupprimeBlancs(date, 3).empty() && Annee(date) == anneeAcq + r - 1;
  };
  if (e.ECHEANCIERVERSEMENT.Get() == "O") {
    apport(1) = static_cast<double>(e.FRAISACQ.Get()) + e.FRAISDOSSIER.Get();
    for (int r = 1; r <= duree + 1; ++r) apport(r) += ValeurAnnee(e.MTTVERS, r);
    for (int r = 1; r <= duree + 1; ++r) {
      const double travaux = ValeurAnnee(e.MTTTRAV, r);
      if (r <= options.AnneesTravauxApport) apport(r) += travaux;
      else t.TravauxCharges[static_cast<size_t>(r)] += travaux;
      for (const REmpruntEtude& pret : emprunts)
        for (int j = 0; j < 5; ++j)
          if (dansAnnee(pret.DATEBL[j].Get(), r))
            apport(r) -= static_cast<double>(pret.TAUXBL[j].Get()) / 100 * pret.MTTEMP.Get();
    }
  } else {
    t.AchevementHorsEtude =
        ApportsAchevement(e, emprunts, duree, anneeAcq, options.AnneesTravauxApport, true, t);
  }

  if (options.EconomieIFI && e.TYPETUDE.Get() == "B") {
    double cumul = 0;
    for (int r = 1; r <= duree + 1; ++r) {
      cumul += apport(r);
      if (r <= e.DUREEDEMEMBREMENT) {
        t.EconomieIFI[static_cast<size_t>(r)] =
            CalculeEconomieIFIAnnee(e, FormateEntier(anneeAcq + r - 1, 4), cumul);
        t.EconomieIFICumulee += t.EconomieIFI[static_cast<size_t>(r)];
      }
    }
  }

  AlloueTxRdtInt();
  LiberationTxRdtInt liberation;
  ParametreTxRdtInt(duree + 1, kBorneBasseTaux, kBorneHauteTaux, kPrecisionTaux, kToleranceTaux);
  t.EmpruntExcessif = apport(derniere) < -1000;

  int moisComptes = 0;
  const int moisAcq = ConvertitEnEntier(CopyFrom(e.DATEACQ.Get(), 5, 2));
  for (int r = 1; r <= derniere; ++r) {
    RAnneeTresorerie& l = calcul.Tables.TabAnnuelleTresorerie[r];
    l.LoyersAnnee = ValeurAnnee(e.REVENUS, r);
    l.ChargesAnnee = -(static_cast<double>(ValeurAnnee(e.AGENCE, r)) + ValeurAnnee(e.CHARGES, r) +
                       t.TravauxCharges[static_cast<size_t>(r)]);
    l.TaxeFonciereAnnee = -static_cast<double>(ValeurAnnee(e.FONCIER, r));
    l.FluxRendement = l.LoyersAnnee + l.ChargesAnnee + l.TaxeFonciereAnnee - apport(r);
    apportsAcq += apport(r);

    const MouvementsEmprunts m = MouvementsAnnee(emprunts, buffers, mois, r);
    l.VersementsEpargne = m.Versements;
    l.EcheancesEmprunts = m.Echeances;
    l.FluxRendement += m.FluxVersements + m.Echeances;
    apportsCav += m.ApportsContrats;
    if (buffers != nullptr && Annee(mois.Fin()) == anneeAcq + r - 1) {
      for (size_t k = 0; k < emprunts.size(); ++k) {
        const double du = CapitalDuTerme(emprunts[k], buffers->Echeances[k], buffers->Epargne[k], mois.Fin());
        crd += du;
        l.FluxRendement -= du;
      }
    }
    // A year's income tax is paid the year after.
    l.EconomieFiscale = t.EconomieIFI[static_cast<size_t>(r)] + EconomieImpotAnneePrecedente(calcul, r);
    l.TresorerieAnnee = l.LoyersAnnee + l.ChargesAnnee + l.TaxeFonciereAnnee + l.VersementsEpargne +
                        l.EcheancesEmprunts + l.EconomieFiscale;
    l.FluxRendement += l.EconomieFiscale;
    const int moisAnnee = r == 1 ? std::clamp(13 - moisAcq, 1, 12) : 12;
    l.EffortMensuel = l.TresorerieAnnee / moisAnnee;
    moisComptes += moisAnnee;
    epargneMoyenne += l.TresorerieAnnee;
    if (r <= duree + 1) AjouteFluxTxRdtInt(r, static_cast<float>(-l.FluxRendement));
  }
  e.EPARGNEMOYENNE.Set(moisComptes >= 1 ? static_cast<float>(epargneMoyenne / moisComptes) : 0.0f);
  e.APPORTSACQ.Set(static_cast<float>(apportsAcq));
  e.APPORTSCAV.Set(static_cast<float>(apportsCav));
  e.CRDEMPRUNTS.Set(static_cast<float>(crd));
  // The G52 module compounds the value one year further.
  const double cible = ValeurTermeEtude(e) * (nv ? 1 + e.EVOLBIEN.Get() / 100.0 : 1.0);
  const float taux = CalculeTxRdtInt(static_cast<float>(cible));
  t.TauxTrouve = TxRdtIntTrouve();
  e.TauxRendementInterne.Set(t.TauxTrouve ? taux : 0.0f);
  return t;
}

void CalculeEffortAnnuel(CalculEtudeLocative& calcul,
                         const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                         const BuffersEmpruntsEtude* buffers) {
  RSimAcquisImmoNv& e = calcul.Etude;
  auto& table = calcul.Tables.TabAnnuelleEffort;
  table.Efface();
  const MoisEtude mois(e);
  for (int r = 1; r <= calcul.NbAnnees() + 1; ++r) {
    RAnneeEffort& l = table[r];
    l.RevenuNetAnnee = static_cast<double>(ValeurAnnee(e.REVENUS, r)) - ValeurAnnee(e.AGENCE, r) -
                       ValeurAnnee(e.CHARGES, r) - ValeurAnnee(e.FONCIER, r);
    const MouvementsEmprunts m = MouvementsAnnee(emprunts, buffers, mois, r);
    l.VersementsEpargne = m.Versements;
    l.EcheancesEmprunts = m.Echeances;
    l.EconomieFiscale = EconomieImpotAnneePrecedente(calcul, r);
    l.EffortAnnee = l.RevenuNetAnnee + l.VersementsEpargne + l.EcheancesEmprunts + l.EconomieFiscale;
  }
  e.Reserve3007.Set(0);
}

}  // namespace velmora
