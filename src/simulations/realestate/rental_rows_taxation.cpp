// The chapter "EVOLUTION DE LA FISCALITE" of a printed study.
#include <array>
#include <memory>
#include <vector>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/free_payments_computation.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_context.h"
#include "simulations/realestate/rental_income_tax.h"
#include "simulations/realestate/rental_print_job.h"
#include "simulations/realestate/rental_study_store.h"
#include "simulations/realestate/rental_rows.h"
#include "simulations/realestate/rental_rows_support.h"
#include "simulations/realestate/resale_gain.h"

namespace velmora {

namespace {

void AfficheAttenteFiscalite() {
  AfficheChamp("MESSAGE1,1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1,2", "IMPRESSION SIMULATION");
  AfficheChamp("MESSAGE1,3", "EVOLUTION DE LA FISCALITE");
}

std::string Decimales(int n, double x) { return FormateReel(1, n, x); }

// The yearly rows of a computed study, in its generation's layouts; amounts
// to the cent, so that each table's totals add the amounts.
void EcritTablesAnnuelles(const LignesEtude& l, const CodesLignesEtudeLocative& codes,
                          const CalculEtudeLocative& k) {
  const GenerationEtude g = k.Generation();
  const int annees = k.NbAnnees();
  for (int r = 1; r <= annees; ++r) {
    if (g == GenerationEtude::RF) {
      const RAnneeFonciere& f = k.Tables.TabAnnuelleFonciere[r];
      l.Ligne(codes.ResultatFoncier, r, 0,
              CellulesCentimes({f.ResultatFoncierSans, f.DeficitsAnterieursSans, f.RevenuFoncierImposableSans,
                        f.DeficitReportableSans, f.LoyersInvestissement, f.ChargesInvestissement,
                        f.InteretsInvestissement, f.ResultatInvestissement, f.ResultatFoncierAvec,
                        f.DeficitsAnterieursAvec, f.RevenuFoncierImposableAvec, f.DeficitReportableAvec}));
    } else {
      const RAnneeFonciereNv& f = k.FonciereNv[r];
      l.Ligne(codes.ResultatFoncier, r, 0,
              CellulesCentimes({f.RevenuFoncierSans, f.DeficitFoncierSans, f.DeficitGlobalSans, f.DeficitsAnterieursSans,
                        f.RevenuFoncierAvec, f.DeficitFoncierAvec, f.DeficitGlobalAvec,
                        f.DeficitsAnterieursAvec}));
    }
  }
  for (int r = 1; r <= annees; ++r) {
    std::string texte;
    if (g == GenerationEtude::RF) {
      const RAnneeImpot& i = k.Tables.TabAnnuelleImpot[r];
      texte = Decimales(2, i.BaseImpotSans) + "," + Centimes(i.RevenuFoncierRetenuSans) + "," +
              Decimales(2, i.RevenuFoncierRetenuAvec) + "," +
              CellulesCentimes({i.SupplementRevenuFoncier, i.ReductionDisponible, i.ReductionImputee,
                        i.SupplementPrelevementsSociaux, i.EffetFiscalAnnee, i.SupplementImpot});
    } else if (g == GenerationEtude::Nv) {
      const RAnneeImpotNv& i = k.ImpotNv[r];
      texte = Decimales(2, i.Parts) + "," + Centimes(i.RevenuImposableSans) + "," +
              Decimales(2, i.TauxMarginalSans) + "," +
              CellulesCentimes({i.ReductionsSans, i.PrelevementsSociauxSans, i.ImpotTotalSans, i.RevenuImposableAvec}) +
              "," + Decimales(2, i.TauxMarginalAvec) + "," +
              CellulesCentimes({i.ReductionsAvec, i.PrelevementsSociauxAvec, i.ImpotTotalAvec, i.ReductionNonImputeeAvec,
                        i.EconomieImpot});
    } else {
      const RAnneeImpotAncien& i = k.ImpotAncien[r];
      texte = Decimales(1, i.Parts) + "," + Centimes(i.RevenuImposableSans) + "," +
              Decimales(1, i.TauxMarginalSans) + "," +
              CellulesCentimes({i.ReductionsSans, i.PrelevementsSociauxSans, i.ImpotTotalSans, i.RevenuImposableAvec}) +
              "," + Decimales(1, i.TauxMarginalAvec) + "," +
              CellulesCentimes({i.ReductionsAvec, i.PrelevementsSociauxAvec, i.ImpotTotalAvec, i.EconomieImpot});
    }
    l.Ligne(codes.Impot, r, 0, texte);
  }
  for (int r = 1; r <= annees + 1; ++r) {
    const RAnneeTresorerie& tr = k.Tables.TabAnnuelleTresorerie[r];
    std::string texte = CellulesCentimes({tr.LoyersAnnee, tr.ChargesAnnee, tr.TaxeFonciereAnnee, tr.VersementsEpargne,
                                  tr.EcheancesEmprunts, tr.EconomieFiscale, tr.TresorerieAnnee});
    if (g != GenerationEtude::Ancien) texte += "," + Centimes(tr.EffortMensuel);
    l.Ligne(codes.Tresorerie, r, 0, texte);
  }
  if (g != GenerationEtude::Ancien) l.Ligne(codes.EffortMoyen, 1, 0, Entiere(k.Etude.EPARGNEMOYENNE.Get()));
}

// The side account: the study's yearly flows routed through a free-payments
// contract opened on the acquisition date, outlays paid in, surpluses drawn
// out net of tax. Each withdrawal's gross amount is sought on the savings the
// earlier withdrawals left.
void EcritCompteVersementsLibres(const std::string& cleEtude, const std::string& cleImpression,
                                 const CalculEtudeLocative& k) {
  const RSimAcquisImmoNv& e = k.Etude;
  if (std::nearbyint(e.RENDEMENT.Get() * 100) == 0) return;
  const int n = std::min(k.NbAnnees() + 1, kDureeMaxVersementsLibres);
  const std::string dossier = DossierEtude(cleEtude);
  RSimVersementsLibres sim;
  std::memset(static_cast<void*>(&sim), 0, sizeof sim);
  sim.Dossier.Set(dossier);
  sim.Duree.Set(static_cast<int16_t>(n));
  sim.UniteCompte.Set(e.UNITCPTE.Get());
  sim.Abattement.Set(e.ABAT.Get());
  sim.Exoneration.Set("N");
  sim.ModeRetrait.Set("2");
  sim.DateContrat.Set(e.DATEACQ.Get());
  auto flux = [&k](int i) { return k.Tables.TabAnnuelleTresorerie[i].FluxRendement; };
  for (int i = 1; i <= n; ++i) {
    sim.TauxRendement[i - 1].Set(e.RENDEMENT.Get() / 100);
    if (flux(i) < 0) {
      sim.Versements[i - 1].Set(static_cast<float>(-flux(i)));
      sim.TauxFrais[i - 1].Set(e.FRAIS.Get() / 100);
    }
  }
  const ContexteProduit contexte = ChargeContexteProduit(CopyFrom(dossier, 1, 8) + "1");
  MoteurVersementsLibres versements(sim, contexte.couple);
  versements.CalculeTout();
  for (int i = 1; i <= n; ++i) {
    if (flux(i) <= 0) continue;
    sim.RetraitsNets[i - 1].Set(static_cast<float>(flux(i)));
    sim.RetraitsBruts[i - 1].Set(versements.RetraitBrut(i, static_cast<float>(flux(i))));
    for (int j = i + 1; j <= n; ++j) versements.CalculeAnnee(j);
  }
  MoteurVersementsLibres compte(sim, contexte.couple);
  compte.CalculeTout();
  EcritParametresVersementsLibres(cleImpression, dossier, compte);
  EcritEvolutionVersementsLibres(cleImpression, compte,
                                 contexte.personne.age + k.AnneeAcquisition() - contexte.anneeTravail);
}

// G53 and G52: the computation kept for the job.
void EcritFiscaliteEtudeCalculee(const std::string& cleEtude, const std::string& cleImpression, bool g52) {
  const CalculImpressionEtude* c = CalculEtudeDuTravail(cleEtude, cleImpression, g52);
  if (c == nullptr) return;
  const CodesLignesEtudeLocative& codes = kLignesEtudeLocative;
  EcritLignesBilan(cleImpression, codes, c->Bilan);
  AfficheAttenteFiscalite();
  const LignesEtude l(cleImpression, DossierEtude(cleEtude));
  if (!g52) {
    const RSimAcquisImmoNv& e = c->Calcul.Etude;
    const double capitalDu = e.CRDEMPRUNTS.Get();
    const double solde = ValeurTermeEtude(e) - c->ImpotRevente - capitalDu;
    l.Ligne(codes.Revente, 1, 0, CellulesCentimes({-c->ImpotRevente, -capitalDu, solde}));
  }
  EcritTablesAnnuelles(l, codes, c->Calcul);
  EcritCompteVersementsLibres(cleEtude, cleImpression, c->Calcul);
}

}  // namespace

void EcritLignesFiscaliteSimAcquisImmoRF(const std::string& cleEtude,
                                         const std::string& cleImpression) {
  EcritFiscaliteEtudeCalculee(cleEtude, cleImpression, false);
}

void EcritFiscaliteSimAcquisImmoRF(const std::string& cleEtude, const std::string& cleImpression) {
  EcritLignesFiscaliteSimAcquisImmoRF(cleEtude, cleImpression);
  OublieCalculEtude(cleEtude, cleImpression);
}

void EcritLignesFiscaliteSimAcquisImmoNv(const std::string& cleEtude,
                                         const std::string& cleImpression) {
  EcritFiscaliteEtudeCalculee(cleEtude, cleImpression, true);
}

void EcritFiscaliteSimAcquisImmoNv(const std::string& cleEtude, const std::string& cleImpression) {
  EcritLignesFiscaliteSimAcquisImmoNv(cleEtude, cleImpression);
  OublieCalculEtude(cleEtude, cleImpression);
}

void EcritLignesFiscaliteSimAcquisImmo(const std::string& cleEtude, const std::string& cleImpression) {
  if (!ClesImpressionEtudeValides(cleEtude, cleImpression)) return;
  auto ancienne = std::make_unique<RSimAcquisImmo>();
  auto prets = std::make_unique<std::array<REmpruntEtudeAncien, kEmpruntsEtudeAncienne>>();
  if (!ChargeSimAcquisImmo(cleEtude, *ancienne, *prets)) return;
  auto etude = std::make_unique<RSimAcquisImmoNv>();
  CopieEtudeAncienne(*ancienne, *etude);
  std::vector<REmpruntEtude> emprunts(kEmpruntsEtudeAncienne);
  for (size_t k = 0; k < emprunts.size(); ++k) CopieEmpruntAncien((*prets)[k], emprunts[k]);

  auto calcul = std::make_unique<CalculEtudeLocative>(*etude, nullptr, GenerationEtude::Ancien);
  CalculeFiscaliteEtude(*calcul);
  const TresorerieEtude t = CalculeTresorerieOperationAncien(*calcul, emprunts);
  if (t.EmpruntExcessif) EnvoieCommandeWD(kMessageIncoherenceEmprunt);
  const CodesLignesEtudeLocative& codes = kLignesEtudeLocativeAncienne;
  EcritLignesBilan(cleImpression, codes, DresseBilanOperation(*calcul, emprunts, nullptr, 0));
  AfficheAttenteFiscalite();
  EcritTablesAnnuelles(LignesEtude(cleImpression, DossierEtude(cleEtude)), codes, *calcul);
}

void EcritFiscaliteSimAcquisImmo(const std::string& cleEtude, const std::string& cleImpression) {
  EcritLignesFiscaliteSimAcquisImmo(cleEtude, cleImpression);
}

}  // namespace velmora
