#include "simulations/realestate/rental_income_tax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/social/social_ceiling.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/income_tax_amounts.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/positions.h"
#include "foundation/settings/rates.h"
#include "simulations/realestate/incentive_reductions.h"

namespace velmora {

float TauxMarginalNormalise(float lsttmi, int anneeCampagne) {
  if (lsttmi >= 1 && lsttmi <= 5 && std::floor(lsttmi) == lsttmi)
    return static_cast<float>(
        LitTauxBaremeImpot(static_cast<uint8_t>(lsttmi), static_cast<int16_t>(anneeCampagne)));
  return lsttmi;
}

double ImpotTotalFoyer(const std::string& client, const std::string& annee, double revenu,
                       double reductions, double impotForfaitaire, double credits, float parts) {
  ReinitialiseCalculImpot();
  CalculImpot.RevenuImposable = revenu;
  CalculImpot.Reductions = reductions;
  CalculImpot.ImpotProportionnel = impotForfaitaire;
  CalculImpot.Imputations = credits;
  CalculImpot.NombreParts = parts;
  CalculeImpotBrutIR(client, annee);
  CalculeImpotNetIR(client, annee);
  return CalculImpot.TotalAPayer;
}

void PrendReductionsReportees(std::array<float, 51>& reductions, int premier, int i, double aPrendre) {
  for (int j = premier; j <= i && aPrendre > 0; ++j) {
    float& r = reductions[static_cast<size_t>(j)];
    if (r > aPrendre) {
      r = static_cast<float>(r - aPrendre);
      aPrendre = 0;
    } else {
      aPrendre -= r;
      r = 0;
    }
  }
}

bool FoyerImposeEnCouple(const std::string& dossier) {
  const std::string cle = CopyFrom(dossier, 1, 8) + "1";
  HLitRecherche("CLIENT", "CODCLI", cle);
  if (HEnDehors() || TexteCleHF("CLIENT", "CODCLI").rfind(cle, 0) != 0) return false;
  const std::string s = TexteItemHF("CLIENT", items::client::SituationFamille.numero);
  return s == "M" || s == "P";
}

ParametresReduction ParametresReductionAnnee(const std::string& annee, bool couple,
                                             GenerationEtude generation) {
  ChargeParametresIR(annee);
  ParametresReduction p;
  p.PlafondInvestissement = MontantIR(montants_ir::PlafondInvestissementLocatif);
  p.PlafondTravaux = MontantIR(montants_ir::PlafondTravauxMalraux);
  p.BaseTourisme = MontantIR(montants_ir::MontantAbattementImmoRapport);
  p.Couple = couple;
  p.Generation = generation;
  return p;
}

void CalculeImpotSansAvecInvestissement(CalculEtudeLocative& k, int passe) {
  RSimAcquisImmoNv& e = k.Etude;
  if (passe == 0) {
    k.Tables.Efface();
    k.Tables.Sauvegarde.Prend(e);
  }
  k.InitialiseDeficits();
  k.DeficitsGlobauxReportes.fill(0);
  k.ReductionsNonImputees.fill(0);

  const std::string typeFisca = e.TYPEFISCA.Get();
  const std::string lettre = e.TYPETUDE.Get();
  const int m = DureeReportReduction(lettre.empty() ? ' ' : lettre[0]);
  const std::string client = e.Dossier.Get();
  const float tmi = TauxMarginalNormalise(e.LSTTMI.Get(), k.AnneeAcquisition() + 1);
  const bool couple = passe == 1 && FoyerImposeEnCouple(client);

  for (int i = 1; i <= k.NbAnnees(); ++i) {
    const int c = k.AnneeCalendaire(i);
    const std::string annee = AnneeFiscaleDesRevenus(c);
    const bool sans2018 = e.CONTEMPORALITEIR != 0 && c == 2018;
    if (passe == 0) {
      k.ReductionAnnee = k.EcartResultatFoncier = k.AssiettePrelevements = 0;
    } else {
      k.ReductionAnnee = 0;
    }
    const RepartitionFonciere rep = k.RepartitResultatFoncier(passe, i);
    const RAnneeFonciere& fonciere = k.Tables.TabAnnuelleFonciere[i];
    RAnneeImpot& impot = k.Tables.TabAnnuelleImpot[i];

    if (passe == 1) k.ReductionAnnee = ReductionAnneeEtude(e, i, ParametresReductionAnnee(annee, couple));

    const double rni = ValeurAnnee(e.RNI, i);
    if (typeFisca == "1") {
      if (passe == 0) {
        impot.BaseImpotSans = impot.RevenuFoncierRetenuSans = fonciere.RevenuFoncierImposableSans;
      } else {
        impot.RevenuFoncierRetenuAvec = fonciere.RevenuFoncierImposableAvec;
        impot.SupplementRevenuFoncier = impot.RevenuFoncierRetenuAvec - impot.RevenuFoncierRetenuSans;
        impot.ReductionDisponible = impot.ReductionImputee = -k.ReductionAnnee;
        impot.SupplementImpot = sans2018 ? 0 : impot.SupplementRevenuFoncier * tmi;
        impot.SupplementPrelevementsSociaux =
            sans2018 ? 0 : impot.SupplementRevenuFoncier * DonneTauxPrelevementsSociauxCapital(c, NatureRevenuCapital::RevenusFonciers);
        impot.EffetFiscalAnnee = impot.ReductionImputee + impot.SupplementImpot + impot.SupplementPrelevementsSociaux;
      }
    } else if (passe == 0) {
      impot.BaseImpotSans = rni;
      impot.RevenuFoncierRetenuSans = fonciere.RevenuFoncierImposableSans;
    } else {
      double stockGlobal = 0;
      for (int age = 1; age <= 6; ++age) stockGlobal += k.DeficitsGlobauxReportes[age];
      impot.RevenuFoncierRetenuAvec = fonciere.RevenuFoncierImposableAvec;
      k.EcartResultatFoncier = impot.RevenuFoncierRetenuAvec - impot.RevenuFoncierRetenuSans;
      k.AssiettePrelevements = std::max(impot.RevenuFoncierRetenuAvec, 0.0) -
                               (impot.RevenuFoncierRetenuSans > 0 ? impot.RevenuFoncierRetenuSans : 0);
      const int premier = m >= 1 ? (i <= m ? 1 : i - m) : 0;
      double reportees = 0;
      if (m >= 1)
        for (int j = premier; j <= i; ++j) reportees += k.ReductionsNonImputees[static_cast<size_t>(j)];

      const double reductions = ValeurAnnee(e.REDUCTION, i), forfait = ValeurAnnee(e.IMPFORF, i),
                   credits = ValeurAnnee(e.AVOIRFISC, i);
      const float parts = ValeurAnnee(e.PARTS, i);
      const double t0 = ImpotTotalFoyer(client, annee, rni, reductions, forfait, credits, parts);
      const double t1 = ImpotTotalFoyer(client, annee, rni + k.EcartResultatFoncier - stockGlobal, reductions,
                                        forfait, credits, parts);

      impot.SupplementRevenuFoncier = k.EcartResultatFoncier;
      impot.ReductionDisponible = -(k.ReductionAnnee + reportees);
      impot.SupplementImpot = t1 - t0;
      impot.SupplementPrelevementsSociaux = k.AssiettePrelevements * DonneTauxPrelevementsSociauxCapital(c, NatureRevenuCapital::RevenusFonciers);
      if (t1 > 0) {
        if (k.ReductionAnnee + reportees >= t1) {
          impot.ReductionImputee = -t1;
          if (t1 > k.ReductionAnnee) {
            if (m >= 1) PrendReductionsReportees(k.ReductionsNonImputees, premier, i, t1 - k.ReductionAnnee);
          } else if (m >= 1) {
            k.ReductionsNonImputees[static_cast<size_t>(i)] = static_cast<float>(k.ReductionAnnee - t1);
          }
        } else {
          impot.ReductionImputee = -(k.ReductionAnnee + reportees);
          if (reportees > 0 && m >= 1)
            for (int j = premier; j <= i; ++j) k.ReductionsNonImputees[static_cast<size_t>(j)] = 0;
        }
      }
      impot.EffetFiscalAnnee = impot.ReductionImputee + impot.SupplementImpot + impot.SupplementPrelevementsSociaux;
      if (sans2018) {
        impot.SupplementImpot = impot.SupplementPrelevementsSociaux = 0;
        impot.EffetFiscalAnnee = impot.ReductionImputee;
      }
    }

    ReporteDeficitGlobal(k.DeficitsGlobauxReportes, rni + k.EcartResultatFoncier);
    k.ReporteDeficitsFonciers(rep);
  }
  if (passe == 1) k.Tables.Sauvegarde.Remet(e);
}

void CalculeFiscaliteEtude(CalculEtudeLocative& calcul) {
  void (*passe)(CalculEtudeLocative&, int) = CalculeImpotSansAvecInvestissement;
  if (calcul.Generation() == GenerationEtude::Nv) passe = CalculeImpotSansAvecInvestissementNv;
  if (calcul.Generation() == GenerationEtude::Ancien) passe = CalculeImpotSansAvecInvestissementAncien;
  passe(calcul, 0);
  calcul.CalculeAnneesFoncieres();
  passe(calcul, 1);
}

}  // namespace velmora
