// The income-tax passes of the G52 module and of the oldest study: the frame
// of the G53 pass, with the differences of each generation as conditions on
// the computation's generation.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "exchange/form2042/household_section.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/typed_year_tax.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/rates.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "simulations/realestate/rental_income_tax.h"

namespace velmora {

namespace {

// The cells of one pass in the G52 or the oldest layout of the tax table.
struct ColonnesPasse {
  double* Revenu;
  double* Taux;
  double* Reductions;
  double* Prelevements;
  double* Total;
  double* NonImputee;  // null in the oldest layout
};

ColonnesPasse ColonnesPasseImpot(CalculEtudeLocative& k, int passe, int i) {
  if (k.Generation() == GenerationEtude::Nv) {
    RAnneeImpotNv& l = k.ImpotNv[i];
    if (passe == 0)
      return {&l.RevenuImposableSans, &l.TauxMarginalSans, &l.ReductionsSans, &l.PrelevementsSociauxSans,
              &l.ImpotTotalSans, &l.ReductionNonImputeeSans};
    return {&l.RevenuImposableAvec, &l.TauxMarginalAvec, &l.ReductionsAvec, &l.PrelevementsSociauxAvec,
            &l.ImpotTotalAvec, &l.ReductionNonImputeeAvec};
  }
  RAnneeImpotAncien& l = k.ImpotAncien[i];
  if (passe == 0)
    return {&l.RevenuImposableSans, &l.TauxMarginalSans, &l.ReductionsSans, &l.PrelevementsSociauxSans,
            &l.ImpotTotalSans, nullptr};
  return {&l.RevenuImposableAvec, &l.TauxMarginalAvec, &l.ReductionsAvec, &l.PrelevementsSociauxAvec,
          &l.ImpotTotalAvec, nullptr};
}

double& PartsImpot(CalculEtudeLocative& k, int i) {
  return k.Generation() == GenerationEtude::Nv ? k.ImpotNv[i].Parts : k.ImpotAncien[i].Parts;
}

// The tax with minus the tax without, the year's saving.
void EconomieAnnee(CalculEtudeLocative& k, int i) {
  if (k.Generation() == GenerationEtude::Nv) {
    RAnneeImpotNv& l = k.ImpotNv[i];
    l.EconomieImpot = l.ImpotTotalSans - l.ImpotTotalAvec;
  } else {
    RAnneeImpotAncien& l = k.ImpotAncien[i];
    l.EconomieImpot = l.ImpotTotalSans - l.ImpotTotalAvec;
  }
}

// The taxable rental result of a split: what stays after the carried
// deficits when positive.
double ResultatFoncierImposable(double pos, double rep, double glo, double stock) {
  const double net = std::max(pos - rep, 0.0) - glo;
  return net > 0 ? std::max(net - stock, 0.0) : net;
}

// The oldest study keeps its split in the return's rental boxes, whole euros:
// each amount is added to what the box holds and read back.
RepartitionFonciere RepartitionParCases(const RepartitionFonciere& r, const DeficitsParAge& car) {
  auto ajoute = [](int16_t caseDR, double x) { AffecteCaseEntreeOvd(caseDR, LitCaseEntreeOvd(caseDR) + x); };
  ajoute(DR_4BA, r.Pos);
  ajoute(DR_4BB, r.Rep);
  ajoute(DR_4BC, r.Glo);
  for (int age = 1; age <= 10; ++age) ajoute(DR_4BD, car[age]);
  RepartitionFonciere lu;
  lu.Pos = LitCaseEntreeOvd(DR_4BA);
  lu.Rep = LitCaseEntreeOvd(DR_4BB);
  lu.Glo = LitCaseEntreeOvd(DR_4BC);
  lu.Stock = LitCaseEntreeOvd(DR_4BD);
  return lu;
}

void VideCasesFoncieres() {
  for (int16_t c : {DR_4BA, DR_4BB, DR_4BC, DR_4BD, DR_4BE}) AffecteCaseEntreeOvd(c, 0);
}

void PasseAncienneGeneration(CalculEtudeLocative& k, int passe) {
  RSimAcquisImmoNv& e = k.Etude;
  const bool nv = k.Generation() == GenerationEtude::Nv;
  bool& recalcul = passe == 0 ? k.RecalculImpotSans : k.RecalculImpotAvec;
  const bool attente = nv && (k.RecalculImpotSans || k.RecalculImpotAvec);
  if (attente) {
    EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
    AfficheChamp("MESSAGE1_1", "PATIENTEZ S.V.P.");
    AfficheChamp("MESSAGE1_2", passe == 0 ? "CALCUL DE L'IMPÔT SANS L'INVESTISSEMENT"
                                          : "CALCUL DE L'IMPÔT AVEC L'INVESTISSEMENT");
  }
  k.InitialiseDeficits();
  k.DeficitsGlobauxReportes.fill(0);
  k.ReductionsNonImputees.fill(0);
  RazZoneCalcul();

  const std::string typeFisca = e.TYPEFISCA.Get();
  const std::string lettre = e.TYPETUDE.Get();
  const char l0 = lettre.empty() ? ' ' : lettre[0];
  const std::string client = e.Dossier.Get();
  const float tmi = TauxMarginalNormalise(e.LSTTMI.Get(), k.AnneeAcquisition() + 1);
  const bool couple = passe == 1 && FoyerImposeEnCouple(client);
  const bool parDeclaration = nv && typeFisca == "3";
  const int ages = k.Diff().AgesDeficitGlobal;

  for (int i = 1; i <= k.NbAnnees(); ++i) {
    const int c = k.AnneeCalendaire(i);
    const std::string annee = AnneeFiscaleDesRevenus(c);
    if (passe == 0)
      k.ReductionAnnee = k.EcartResultatFoncier = k.AssiettePrelevements = 0;
    else
      k.ReductionAnnee = 0;

    if (i == 1 && (!nv || recalcul)) CalculeImpotOvd(client, annee, 2);
    VideCasesFoncieres();
    RepartitionFonciere rep;
    if (nv) {
      rep = k.RepartitResultatFoncier(passe, i);
    } else {
      // An older scheme's first five years set no rental deficit against
      // global income.
      const DeficitsParAge car = k.Car;
      rep = RepartitionParCases(k.RepartitResultatFoncier(passe, i, passe == 1 && l0 == 'K' && i <= 5), car);
      k.EcritRepartition(passe, i, rep);
    }
    const double r = ResultatFoncierImposable(rep.Pos, rep.Rep, rep.Glo, rep.Stock);
    if (passe == 1)
      k.ReductionAnnee = ReductionAnneeEtude(e, i, ParametresReductionAnnee(annee, couple, k.Generation()));

    const ColonnesPasse col = ColonnesPasseImpot(k, passe, i);
    const double taux = DonneTauxPrelevementsSociauxCapital(c, NatureRevenuCapital::RevenusFonciers);
    const double rni = ValeurAnnee(e.RNI, i);
    if (typeFisca == "1") {
      *col.Revenu = r;
      *col.Taux = static_cast<double>(tmi) * 100;
      *col.Prelevements = r > 0 ? r * taux : 0;
      if (passe == 1) *col.Reductions = k.ReductionAnnee;
      *col.Total = *col.Taux / 100 * *col.Revenu - *col.Reductions + *col.Prelevements;
    } else {
      double stockGlobal = 0, supplementPrelevements = 0;
      if (passe == 1) {
        for (int age = 1; age <= ages; ++age) stockGlobal += k.DeficitsGlobauxReportes[age];
        const RAnneeFonciereNv& f = k.FonciereNv[i];
        const double r0 = ResultatFoncierImposable(f.RevenuFoncierSans, f.DeficitFoncierSans, f.DeficitGlobalSans,
                                            f.DeficitsAnterieursSans);
        k.EcartResultatFoncier = r - r0;
        supplementPrelevements = (r >= 0 ? r * taux : 0) - (r0 >= 0 ? r0 * taux : 0);
      }
      const int premier = i < 7 ? 1 : i - 6;
      double reportees = 0;
      if (nv)
        for (int j = premier; j <= i; ++j) reportees += k.ReductionsNonImputees[static_cast<size_t>(j)];

      const bool calcule = !parDeclaration || recalcul;
      if (parDeclaration && recalcul) {
        AffecteCaseEntreeOvd(DR_4BA, rep.Pos);
        AffecteCaseEntreeOvd(DR_4BB, rep.Rep);
        AffecteCaseEntreeOvd(DR_4BC, rep.Glo);
        AffecteCaseEntreeOvd(DR_4BD, rep.Stock);
        AffecteCaseEntreeOvd(DR_4BE, 0);
        RemplitPersonnesACharge2042(CodeDossierCourant, annee, 0, nullptr);
        CalculeImpotBrutIR(client, annee);
        CalculeImpotOvd(client, annee, 0);
        CalculImpot.Reductions += k.ReductionAnnee + reportees;
        CalculeImpotNetIR(client, annee);
        AfficheChamp("MESSAGE1_3", "ANNEE " + annee);
        AfficheChamp("INDICE", std::to_string(i));
        AfficheChamp("MAXI", std::to_string(k.NbAnnees()));
      } else if (calcule) {
        ImpotAnneeSaisie s;
        s.RevenuImposable = rni + k.EcartResultatFoncier - stockGlobal;
        s.NombreParts = ValeurAnnee(e.PARTS, i);
        s.Reductions = ValeurAnnee(e.REDUCTION, i) + k.ReductionAnnee + reportees;
        s.ImpotProportionnel = ValeurAnnee(e.IMPFORF, i);
        s.Imputations = ValeurAnnee(e.AVOIRFISC, i);
        s.Prelevements = ValeurAnnee(e.PRELSOC, i) + supplementPrelevements;
        CalculeImpotAnneeSaisie(client, annee, s);
      }
      if (calcule) {
        double reste = 0;
        if (nv) {
          // Only the Scellier reductions outlive the year's tax.
          if (DureeReportReduction(l0) == 6)
            reste = CalculImpot.ReductionsNonImputees;
          else
            CalculImpot.ReductionsNonImputees = 0;
          if (reste >= reportees)
            k.ReductionsNonImputees[static_cast<size_t>(std::min(i, 50))] += static_cast<float>(reste - reportees);
          else
            PrendReductionsReportees(k.ReductionsNonImputees, premier, i, reportees - reste);
        }
        if (!nv || recalcul) {
          const RCalculImpot& t = CalculImpot;
          const double prelevements = t.PartCSG + t.PartCRDS + t.PartPrelevementSolidarite;
          PartsImpot(k, i) = t.NombreParts;
          *col.Revenu = t.RevenuImposable;
          *col.Taux = static_cast<double>(t.TauxMarginal) * 100;
          *col.Reductions = t.Reductions;
          *col.Prelevements = prelevements;
          *col.Total = t.ImpotNet + prelevements;
          if (col.NonImputee != nullptr) *col.NonImputee = reste;
        }
      }
    }
    EconomieAnnee(k, i);
    ReporteDeficitGlobal(k.DeficitsGlobauxReportes, rni + k.EcartResultatFoncier, ages);
    k.ReporteDeficitsFonciers(rep);
  }
  if (parDeclaration) recalcul = false;
  if (attente) EnvoieCommandeWD("FERME");
}

}  // namespace

void CalculeImpotSansAvecInvestissementNv(CalculEtudeLocative& calcul, int passe) {
  PasseAncienneGeneration(calcul, passe);
}

void CalculeImpotSansAvecInvestissementAncien(CalculEtudeLocative& calcul, int passe) {
  PasseAncienneGeneration(calcul, passe);
}

void CopieEmpruntAncien(const REmpruntEtudeAncien& a, REmpruntEtude& e) {
  std::memset(static_cast<void*>(&e), 0, sizeof e);
  e.Type = a.Type;
  e.SousCode = a.SousCode;
  e.Dossier = a.Dossier;
  e.Sequence = a.Sequence;
  e.TYPEEMP = a.TYPEEMP;
  e.MTTEMP = a.MTTEMP;
  e.DATEEMP = a.DATEEMP;
  e.NBECHEMP = a.NBECHEMP;
  e.TAUXEMP = a.TAUXEMP;
}

void CopieEtudeAncienne(const RSimAcquisImmo& a, RSimAcquisImmoNv& e) {
  std::memset(static_cast<void*>(&e), 0, sizeof e);
  e.Type = a.Type;
  e.SousCode = a.SousCode;
  e.Dossier = a.Dossier;
  e.Sequence = a.Sequence;
  e.LIBELLE = a.LIBELLE;
  e.TYPETUDE = a.TYPETUDE;
  e.DUREE = a.DUREE;
  e.DATEACQ = a.DATEACQ;
  e.DATEACHEV = a.DATEACHEV;
  e.VALACQ = a.VALACQ;
  e.FRAISACQ = a.FRAISACQ;
  e.EVOLBIEN = a.EVOLBIEN;
  e.EVOLREV = a.EVOLREV;
  e.VALFIN = a.VALFIN;
  e.LSTTMI = a.LSTTMI;
  e.TYPEFISCA = a.TYPEFISCA;
  e.ACQTRAV = a.ACQTRAV;
  e.INTERM = a.INTERM;
  auto copie = [](const auto& de, auto& vers) { std::copy(std::begin(de), std::end(de), std::begin(vers)); };
  copie(a.MTTTRAV, e.MTTTRAV);
  copie(a.REVENUS, e.REVENUS);
  copie(a.CHARGES, e.CHARGES);
  copie(a.AGENCE, e.AGENCE);
  copie(a.FONCIER, e.FONCIER);
  copie(a.PARTS, e.PARTS);
  copie(a.RNI, e.RNI);
  copie(a.IMPSIMPLE, e.IMPSIMPLE);
  copie(a.REVFONCPU, e.REVFONCPU);
  copie(a.INTFONCPU, e.INTFONCPU);
  copie(a.FRAFONCPU, e.FRAFONCPU);
  copie(a.PLAFONCPU, e.PLAFONCPU);
  copie(a.REVFONCSS, e.REVFONCSS);
  copie(a.INTFONCSS, e.INTFONCSS);
  copie(a.FRAFONCSS, e.FRAFONCSS);
  copie(a.REVFONCMH, e.REVFONCMH);
  copie(a.DEFICIT, e.DEFICIT);
  copie(a.REDUCTION, e.REDUCTION);
  copie(a.IMPFORF, e.IMPFORF);
  copie(a.AVOIRFISC, e.AVOIRFISC);
  copie(a.PRELSOC, e.PRELSOC);
  copie(a.IMPOTNET, e.IMPOTNET);
  copie(a.TOTALIMP, e.TOTALIMP);
}

}  // namespace velmora
