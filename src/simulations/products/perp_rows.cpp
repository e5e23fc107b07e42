// The PERP producer ("IMPPERP"): the study loaded by its own entry, a header
// that keeps it for the job, and six sections that each compute what they
// print, for the holder's person digit only.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calc/actuarial/life_table.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/deductible_plan_rows.h"
#include "simulations/products/perp_store.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"

namespace velmora {

namespace {

constexpr const char* kCodeImpressionPERP = "IMPPERP";

struct EtudePERPJob {
  std::string cleSimulation;
  EtudePERP etude;
  bool echecSignale = false;  // the failed tax is told once per job
};
using EtudePERPGardee = std::shared_ptr<EtudePERPJob>;

// What the load entry read, until the header keeps it for its job.
EtudePERPGardee& PERPChargee() {
  static EtudePERPGardee chargee;
  return chargee;
}

EtudePERPJob* PERPDuJob(const std::string& cleSimulation, const std::string& cleImpression) {
  const EtudePERPGardee* e =
      EtudeGardee<EtudePERPGardee>(CopyFrom(cleImpression, 1, kLongueurCleImpression),
                                   CopyFrom(cleSimulation, 1, kLongueurCleSimulation));
  if (e == nullptr || *e == nullptr) return nullptr;
  EtudePERPJob* job = e->get();
  // The sections print for the holder's own digit only.
  const std::string code = job->etude.sim.CodeClient.Get();
  if (code.empty() || job->etude.sim.Personne.Get() != code.substr(code.size() - 1)) return nullptr;
  return job;
}

std::string ChiffrePERP(const EtudePERPJob& job) {
  const std::string code = job.etude.sim.CodeClient.Get();
  return code.substr(code.size() - 1);
}

void SignaleEchecImpotPERP(EtudePERPJob& job, bool echec) {
  SignaleEchecImpotPlan(echec, job.echecSignale);
}

std::string CleJobPERP(const std::string& cleImpression) {
  return CopyFrom(cleImpression, 1, kLongueurCleImpression);
}

}  // namespace

void ChargeSimulationPERP(const std::string& cleSimulation) {
  auto job = std::make_shared<EtudePERPJob>();
  job->cleSimulation = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  job->etude = PrepareEtudePERP(LitSimulationPERP(job->cleSimulation));
  PERPChargee() = job;
}

void EcritEntetePERP(const std::string& cleSimulation, const std::string& cleImpression,
                     const DrapeauxSections& drapeaux) {
  const std::string cle = CleJobPERP(cleImpression);
  const std::string simulation = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  // Each job works on its own copy: what a job's sections change stays in it.
  if (PERPChargee() == nullptr || PERPChargee()->cleSimulation != simulation)
    ChargeSimulationPERP(simulation);
  auto job = std::make_shared<EtudePERPJob>(*PERPChargee());
  GardeEtudeProduit(cle, simulation, job);
  const RSimPERP& s = job->etude.sim;
  const std::string client = s.CodeClient.Get();
  EcritGroupeProduit(kCodeImpressionPERP, [&] {
    EcritLigneOptions(cle,
                      CopyFrom(CopyFrom(std::string(kCodeImpressionPERP) + "," + client, 1, 17) +
                                   "," + DrapeauxJoints(CopyFrom(drapeaux.texte(), 1, 10)),
                               1, 38));
    const std::string numero = CopyFrom(
        CopyFrom(CopyFrom(client + ",", 1, 10) + job->etude.contexte.dateSituation, 1, 18) + ",", 1,
        19);
    EcritLigneInterfa(cle, "IWNUMCLI", 0, 0, CopyFrom(numero + s.Sequence.Get(), 1, 22));
  });
}

void EcritMargesPERP(const std::string& cleSimulation, const std::string& cleImpression) {
  EtudePERPJob* job = PERPDuJob(cleSimulation, cleImpression);
  if (job == nullptr) return;
  AfficheAttenteProduit("CONTRAT PERP : ", "MARGES DISPONIBLES");
  const RSimPERP& s = job->etude.sim;
  const std::string d = ChiffrePERP(*job);
  const std::string cle = CleJobPERP(cleImpression);
  struct Marge {
    const char* libelle;
    float montant;
    bool depassement;
  };
  const Marge salaries[] = {
      {"Revenu professionnel", s.RevenuProSalarie.Get(), false},
      {"Revenu à prendre en compte", s.RevenuRetenuSalarie.Get(), false},
      {"Dépassement", s.DepassementSalarie.Get(), true},
      {"Cotisations art 83 du CGI", s.CotisationsArt83.Get(), false},
      {"Abondement de l'entreprise au PERCO... Préfon...", s.Abondement.Get(), false},
      {"Cotisation maximale", s.CotisationMaxSalarie.Get(), false},
  };
  const Marge nonSalaries[] = {
      {"Revenu professionnel", s.RevenuProNonSalarie.Get(), false},
      {"Revenu à prendre en compte", s.RevenuRetenuNonSalarie.Get(), false},
      {"Dépassement", s.DepassementNonSalarie.Get(), true},
      {"Cotisation Madelin... Coréva...", s.CotisationMadelin.Get(), false},
      {"Cotisation Ass. groupe", s.CotisationAssGroupe.Get(), false},
      {"Cotisation maximale", s.CotisationMaxNonSalarie.Get(), false},
  };
  EcritGroupeProduit(kCodeImpressionPERP, [&] {
    for (const auto& [code, marges] : {std::pair{kLigneMargesSalariePERP, salaries},
                                       std::pair{kLigneMargesNonSalariePERP, nonSalaries}}) {
      for (int i = 0; i < 6; ++i) {
        const Marge& m = marges[i];
        if (m.depassement && !(m.montant > 1)) continue;
        EcritLigneInterfa(cle, std::string(code) + d, i + 1, 0,
                          TexteCelluleInterfa(m.libelle) + "," + CelluleProduit(m.montant, 0));
      }
    }
  });
}

void EcritIncidenceFiscalePERP(const std::string& cleSimulation, const std::string& cleImpression) {
  EtudePERPJob* job = PERPDuJob(cleSimulation, cleImpression);
  if (job == nullptr) return;
  AfficheAttenteProduit("CALCUL DE L'INCIDENCE FISCALE", "DUE AU CONTRAT PERP");
  EtudePERP& e = job->etude;
  const IncidencePlan t =
      CalculeIncidencePlan(kRegimePERP, e.plan, e.contexte, ImpotFoyerCourant());
  SignaleEchecImpotPERP(*job, t.echecImpot);
  const std::string code = std::string(kLigneIncidencePERP) + ChiffrePERP(*job);
  const std::string cle = CleJobPERP(cleImpression);
  EcritGroupeProduit(kCodeImpressionPERP, [&] {
    for (size_t k = 0; k < t.lignes.size() && t.lignes[k].tauxMarginal != 0; ++k) {
      const LigneIncidencePlan& l = t.lignes[k];
      const double economie = l.impotSans - l.impotAvec;
      EcritLigneInterfa(
          cle, code, static_cast<int>(k + 1), 0,
          JoinCellules({CelluleProduit(l.cotisation, 0), CelluleProduit(100.0 * l.tauxMarginal, 1),
                        CelluleProduit(l.impotSans, 0), CelluleProduit(l.impotAvec, 0),
                        CelluleProduit(economie, 0), CelluleProduit(l.cotisation - economie, 0),
                        CelluleProduit(t.revenuImposable, 0), FormateEntier(t.anneeRevenus, 4)}));
    }
  });
}

void EcritEvolutionComptePERP(const std::string& cleSimulation, const std::string& cleImpression) {
  EtudePERPJob* job = PERPDuJob(cleSimulation, cleImpression);
  if (job == nullptr) return;
  AfficheAttenteProduit("EVOLUTION DU PERP", "");
  EtudePERP& e = job->etude;
  const EpargnePlan t = CalculeEpargnePlan(kRegimePERP, e.plan, e.contexte, ImpotFoyerCourant());
  SignaleEchecImpotPERP(*job, t.echecImpot);
  const std::string d = ChiffrePERP(*job);
  const std::string cle = CleJobPERP(cleImpression);
  const RSimPERP& s = e.sim;
  EcritGroupeProduit(kCodeImpressionPERP, [&] {
    int n = 0;
    for (const LigneEpargnePlan& l : t.lignes) {
      if (l.age == 0) break;
      EcritLigneInterfa(
          cle, std::string(kLigneEvolutionComptePERP) + d, ++n, 0,
          JoinCellules({CelluleProduit(l.age, 0), CelluleProduit(l.versement, 0),
                        CelluleProduit(l.versementNet, 0), CelluleProduit(l.versementConstant, 0),
                        CelluleProduit(l.versementNetConstant, 0),
                        CelluleProduit(l.tauxMarginalPourcent, 2), CelluleProduit(l.economie, 0),
                        CelluleProduit(l.coutReel, 0), CelluleProduit(l.valeur, 0)}));
    }
    if (n == 0) return;
    EcritLigneInterfa(
        cle, std::string(kLigneParametresPERP) + d, 1, 0,
        JoinCellules(
            {CelluleProduit(s.Versement.Get(), 0), CelluleProduit(s.TauxFrais.Get(), 5),
             CelluleProduit(s.TauxIndexation.Get(), 5), CelluleProduit(s.TauxRendement.Get(), 5),
             FormateEntier(n, 1), CelluleProduit(s.TauxFrais.Get(), 4),
             CelluleProduit(s.TauxFraisPrecomptes.Get(), 5),
             CelluleProduit(s.TauxFraisGestion.Get(), 5), CelluleProduit(s.TauxInflation.Get(), 5),
             CelluleProduit(e.plan.codeReversion, 0), CelluleProduit(s.PremierArrerage.Get(), 0),
             CelluleProduit(MontantNetPrelevementsSociaux(0, "N", s.TauxRendement.Get()), 5)}));
  });
}

void EcritEvolutionRentesPERP(const std::string& cleSimulation, const std::string& cleImpression) {
  EtudePERPJob* job = PERPDuJob(cleSimulation, cleImpression);
  if (job == nullptr) return;
  AfficheAttenteProduit("EVOLUTION DES RENTES PERP", "");
  EtudePERP& e = job->etude;
  const RentesPlan t =
      CalculeRentesPlan(kRegimePERP, e.plan, e.contexte, CoefConversionRente, ImpotFoyerCourant());
  SignaleEchecImpotPERP(*job, t.echecImpot);
  const std::string code = std::string(kLigneEvolutionRentesPERP) + ChiffrePERP(*job);
  const std::string cle = CleJobPERP(cleImpression);
  EcritGroupeProduit(kCodeImpressionPERP, [&] {
    int n = 0;
    for (const LigneRentePlan& l : t.lignes) {
      if (l.age == 0) break;
      EcritLigneInterfa(
          cle, code, ++n, 0,
          JoinCellules({CelluleProduit(l.age, 0), CelluleProduit(l.brute, 0),
                        CelluleProduit(l.cumulBrut, 0), CelluleProduit(l.constante, 0),
                        CelluleProduit(l.impot, 2), CelluleProduit(l.nette, 0),
                        CelluleProduit(l.cumulNet, 0), CelluleProduit(e.plan.tauxRevalorisation, 4),
                        CelluleProduit(e.plan.codeReversion, 0),
                        CelluleProduit(e.sim.CodeTauxTechnique.Get(), 0)}));
    }
  });
}

void EcritReinvestissementCapitalPERP(const std::string& cleSimulation,
                                      const std::string& cleImpression) {
  EtudePERPJob* job = PERPDuJob(cleSimulation, cleImpression);
  if (job == nullptr) return;
  AfficheAttenteProduit("EVOLUTION DES RENTES PERP", "");
  const ReinvestissementComplet r =
      CalculeReinvestissementComplet(kRegimePERP, job->etude.plan, job->etude.contexte);
  SignaleEchecImpotPERP(*job, r.echecImpot);
  const std::string d = ChiffrePERP(*job);
  const std::string cle = CleJobPERP(cleImpression);
  const RSimPERP& s = job->etude.sim;
  EcritGroupeProduit(kCodeImpressionPERP, [&] {
    EcritLignesReinvestissementPlan(cle, std::string(kLigneReinvestissementPERP) + d, r.compte);
    EcritLigneInterfa(cle, std::string(kLigneContratReinvestissementPERP) + d, 1, 0,
                      CelluleProduit(s.TauxFrais.Get(), 5) + "," +
                          CelluleProduit(s.TauxRendement.Get(), 5) + "," +
                          TexteCelluleInterfa(s.UnitesDeCompte.Get()) + ",");
  });
}

void EcritReinvestissementRentePERP(const std::string& cleSimulation,
                                    const std::string& cleImpression, const std::string& pep) {
  EtudePERPJob* job = PERPDuJob(cleSimulation, cleImpression);
  if (job == nullptr) return;
  const std::string drapeau = CopyFrom(pep, 1, 1);
  const bool enPEP = drapeau == "O";
  AfficheAttenteProduit("EVOLUTION DES RENTES VIAGERES", "");
  EtudePERP& e = job->etude;
  const ReinvestissementComplet r = CalculeReinvestissementComplet(kRegimePERP, e.plan, e.contexte);
  SignaleEchecImpotPERP(*job, r.echecImpot);
  if (RefusePlafondPEP(r.epargne, enPEP)) return;
  const RenteReinvestie rente =
      CalculeRenteReinvestie(kRegimePERP, e.plan, enPEP, r.compte.capitalRetraite, e.contexte,
                             CoefConversionRente, ImpotFoyerCourant());
  SignaleEchecImpotPERP(*job, rente.echecImpot);
  const std::string d = ChiffrePERP(*job);
  const std::string cle = CleJobPERP(cleImpression);
  EcritGroupeProduit(kCodeImpressionPERP, [&] {
    EcritLignesRenteReinvestiePlan(
        cle, std::string(enPEP ? kLigneRenteReinvestiePEPPERP : kLigneRenteReinvestieAVPERP) + d,
        std::string(enPEP ? kLigneTotauxRentePEPPERP : kLigneTotauxRenteAVPERP) + d,
        e.contexte.anneeTravail, r, rente,
        CelluleProduit(r.epargne.totalVersements, 0) + "," +
            CelluleProduit(r.epargne.rendementPourcent, 5) + "," + TexteCelluleInterfa(drapeau));
    EcritLigneInterfa(
        cle, std::string(kLigneTauxFraisPERP) + d, 1, 0,
        CelluleProduit(e.sim.TauxFrais.Get(), 5) + "," + TexteCelluleInterfa(e.sim.Sequence.Get()));
  });
}

}  // namespace velmora
