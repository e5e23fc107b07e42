// The chapter "EVOLUTION DE LA FISCALITE" of a printed study.
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "simulations/realestate/rental_print_job.h"
#include "simulations/realestate/rental_rows.h"
#include "simulations/realestate/rental_rows_support.h"
#include "simulations/realestate/resale_gain.h"

namespace velmora {

void EcritLignesFiscaliteSimAcquisImmoRF(const std::string& cleEtude,
                                         const std::string& cleImpression) {
  const CalculImpressionEtude* c = CalculEtudeDuTravail(cleEtude, cleImpression);
  if (c == nullptr) return;
  const CodesLignesEtudeLocative& codes = kLignesEtudeLocative;
  EcritLignesBilan(cleImpression, codes, c->Bilan);
  AfficheChamp("MESSAGE1,1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1,2", "IMPRESSION SIMULATION");
  AfficheChamp("MESSAGE1,3", "EVOLUTION DE LA FISCALITE");

  const LignesEtude l(cleImpression, DossierEtude(cleEtude));
  const RSimAcquisImmoNv& e = c->Calcul.Etude;
  const double capitalDu = e.CRDEMPRUNTS.Get();
  const double solde = ValeurTermeEtude(e) - c->ImpotRevente - capitalDu;
  l.Ligne(codes.Revente, 1, 0, Cellules({-c->ImpotRevente, -capitalDu, solde}));

  const TablesAnnuellesEtude& t = c->Calcul.Tables;
  const int annees = c->Calcul.NbAnnees();
  for (int r = 1; r <= annees; ++r) {
    const RAnneeFonciere& f = t.TabAnnuelleFonciere[r];
    l.Ligne(codes.ResultatFoncier, r, 0,
            Cellules({f.ResultatFoncierSans, f.DeficitsAnterieursSans, f.RevenuFoncierImposableSans,
                      f.DeficitReportableSans, f.LoyersInvestissement, f.ChargesInvestissement,
                      f.InteretsInvestissement, f.ResultatInvestissement, f.ResultatFoncierAvec,
                      f.DeficitsAnterieursAvec, f.RevenuFoncierImposableAvec, f.DeficitReportableAvec}));
  }
  for (int r = 1; r <= annees; ++r) {
    const RAnneeImpot& i = t.TabAnnuelleImpot[r];
    l.Ligne(codes.Impot, r, 0,
            FormateReel(1, 2, i.BaseImpotSans) + "," + Entiere(i.RevenuFoncierRetenuSans) + "," +
                FormateReel(1, 2, i.RevenuFoncierRetenuAvec) + "," +
                Cellules({i.SupplementRevenuFoncier, i.ReductionDisponible, i.ReductionImputee,
                          i.SupplementPrelevementsSociaux, i.EffetFiscalAnnee, i.SupplementImpot}));
  }
  for (int r = 1; r <= annees + 1; ++r) {
    const RAnneeTresorerie& tr = t.TabAnnuelleTresorerie[r];
    l.Ligne(codes.Tresorerie, r, 0,
            Cellules({tr.LoyersAnnee, tr.ChargesAnnee, tr.TaxeFonciereAnnee, tr.VersementsEpargne,
                      tr.EcheancesEmprunts, tr.EconomieFiscale, tr.TresorerieAnnee, tr.EffortMensuel}));
  }
  l.Ligne(codes.EffortMoyen, 1, 0, Entiere(e.EPARGNEMOYENNE.Get()));
}

void EcritFiscaliteSimAcquisImmoRF(const std::string& cleEtude, const std::string& cleImpression) {
  EcritLignesFiscaliteSimAcquisImmoRF(cleEtude, cleImpression);
  OublieCalculEtude(cleEtude, cleImpression);
}

}  // namespace velmora
