// The Madelin producer ("IMPMADEL"): seven entries per person code, each
// recomputing what it prints from the person's MADELIN record and the
// household's tax; every row code ends with the person digit.
#include <optional>
#include <string>
#include <vector>

#include "calc/actuarial/life_table.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/deductible_plan_rows.h"
#include "simulations/products/madelin_store.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"

namespace velmora {

namespace {

constexpr const char* kCodeImpressionMadelin = "IMPMADEL";

// The person's study when its sections may print: a MADELIN record of its
// own, and a digit among the household's Madelin persons.
std::optional<EtudeMadelin> EtudeSectionMadelin(const std::string& codePersonne) {
  std::optional<EtudeMadelin> e = PrepareEtudeMadelin(codePersonne);
  if (!e) return std::nullopt;
  const std::string p = CopyFrom(e->madelin.CodeClient, 9, 1);
  if (e->personnes != p && e->personnes != "3") return std::nullopt;
  return e;
}

std::string CodeLigneMadelin(const char* code, const EtudeMadelin& e) {
  return std::string(code) + CopyFrom(e.madelin.CodeClient, 9, 1);
}

std::string CleJobMadelin(const std::string& cleImpression) {
  return CopyFrom(cleImpression, 1, kLongueurCleImpression);
}

void SignaleEchecImpotMadelin(const std::string& cle, bool echec) {
  // The entries of one job follow each other: told once per job key.
  static std::string dernierJob;
  bool signale = dernierJob == cle;
  SignaleEchecImpotPlan(echec, signale);
  if (signale) dernierJob = cle;
}

std::string MargeMadelin(float x) { return FormateReel(-1, 0, x); }

}  // namespace

void EcritEnteteMadelin(const std::string& codePersonne, int exemplaires,
                        const std::string& cleImpression, const DrapeauxSections& drapeaux) {
  RMadelin m;
  const std::string code = CopyFrom(codePersonne, 1, 9);
  if (!LitMadelin(code, m)) return;
  const std::string cle = CleJobMadelin(cleImpression);
  EcritGroupeProduit(kCodeImpressionMadelin, [&] {
    EcritEnteteProduit(cle, kCodeImpressionMadelin, exemplaires,
                       CopyFrom(drapeaux.texte(), 1, 10), code);
  });
}

void EcritMargesMadelin(const std::string& codePersonne, const std::string& cleImpression) {
  const std::optional<EtudeMadelin> e = EtudeSectionMadelin(codePersonne);
  if (!e) return;
  AfficheAttenteProduit("LOI MADELIN : ", "MARGES DISPONIBLES");
  const RMadelin& m = e->madelin;
  const std::string cle = CleJobMadelin(cleImpression);
  const char* retraite[] = {"Régime de base", "Régime complémentaire", "Régime supplémentaire",
                            "Régime personnel (Dans le cadre de la Loi Madelin)"};
  const char* prevoyance[] = {"Prévoyance de base", "Prévoyance complémentaire",
                              "Prévoyance personnelle (Dans le cadre de la Loi Madelin)"};
  const char* sujets[] = {"Retraite", "Prévoyance", "Perte de profession"};
  EcritGroupeProduit(kCodeImpressionMadelin, [&] {
    for (int i = 0; i < 4; ++i)
      EcritLigneInterfa(cle, CodeLigneMadelin(kLigneMargesRetraiteMadelin, *e), i + 1, 0,
                        TexteCelluleInterfa(retraite[i]) + "," + MargeMadelin(m.MargesRetraite[i]));
    for (int i = 0; i < 3; ++i)
      EcritLigneInterfa(
          cle, CodeLigneMadelin(kLigneMargesPrevoyanceMadelin, *e), i + 1, 0,
          TexteCelluleInterfa(prevoyance[i]) + "," + MargeMadelin(m.MargesPrevoyance[i]));
    // The current contributions before the legal limit: both layouts read
    // the row so, the table heading the limit first.
    for (int i = 0; i < 3; ++i)
      EcritLigneInterfa(
          cle, CodeLigneMadelin(kLigneTotauxMargesMadelin, *e), i + 1, 0,
          JoinCellules({TexteCelluleInterfa(sujets[i]), MargeMadelin(m.CotisationsActuelles[i]),
                        MargeMadelin(m.LimitesLegales[i]),
                        MargeMadelin(m.MargesDisponibles[i])}));
  });
}

void EcritIncidenceFiscaleMadelin(const std::string& codePersonne,
                                  const std::string& cleImpression) {
  std::optional<EtudeMadelin> e = EtudeSectionMadelin(codePersonne);
  if (!e) return;
  AfficheAttenteProduit("CALCUL DE L'INCIDENCE FISCALE", "DUE A LA LOI MADELIN");
  const std::string cle = CleJobMadelin(cleImpression);
  const IncidencePlan t =
      CalculeIncidencePlan(kRegimeMadelin, e->plan, e->contexte, ImpotFoyerCourant());
  SignaleEchecImpotMadelin(cle, t.echecImpot);
  EcritGroupeProduit(kCodeImpressionMadelin, [&] {
    for (size_t k = 0; k < t.lignes.size() && t.lignes[k].tauxMarginal != 0; ++k) {
      const LigneIncidencePlan& l = t.lignes[k];
      const double economie = l.impotSans - l.impotAvec;
      EcritLigneInterfa(
          cle, CodeLigneMadelin(kLigneIncidenceMadelin, *e), static_cast<int>(k + 1), 0,
          JoinCellules({CelluleProduit(l.cotisation, 0), CelluleProduit(l.tauxMarginal, 4),
                        CelluleProduit(l.impotSans, 0), CelluleProduit(l.impotAvec, 0),
                        CelluleProduit(economie, 0), CelluleProduit(l.cotisation - economie, 0),
                        CelluleProduit(t.revenuImposable, 0), FormateEntier(t.anneeRevenus, 4)}));
    }
  });
}

void EcritEvolutionCompteMadelin(const std::string& codePersonne,
                                 const std::string& cleImpression) {
  std::optional<EtudeMadelin> e = EtudeSectionMadelin(codePersonne);
  if (!e) return;
  AfficheAttenteProduit("EVOLUTION DU COMPTE MADELIN", "");
  const std::string cle = CleJobMadelin(cleImpression);
  const EpargnePlan t =
      CalculeEpargnePlan(kRegimeMadelin, e->plan, e->contexte, ImpotFoyerCourant());
  SignaleEchecImpotMadelin(cle, t.echecImpot);
  const RMadelin& m = e->madelin;
  EcritGroupeProduit(kCodeImpressionMadelin, [&] {
    int n = 0;
    for (const LigneEpargnePlan& l : t.lignes) {
      if (l.age == 0) break;
      EcritLigneInterfa(
          cle, CodeLigneMadelin(kLigneEvolutionCompteMadelin, *e), ++n, 0,
          JoinCellules({CelluleProduit(l.age, 0), CelluleProduit(l.versement, 0),
                        CelluleProduit(l.versementNet, 0), CelluleProduit(l.versementConstant, 0),
                        CelluleProduit(l.versementNetConstant, 0),
                        FormateReel(3, 2, l.tauxMarginalPourcent), CelluleProduit(l.economie, 0),
                        CelluleProduit(l.coutReel, 0), CelluleProduit(l.valeur, 0)}));
    }
    if (n == 0) return;
    EcritLigneInterfa(
        cle, CodeLigneMadelin(kLigneParametresMadelin, *e), 1, 0,
        JoinCellules({CelluleProduit(m.Cotisations[0], 0), CelluleProduit(m.Taux[0], 5),
                      CelluleProduit(m.Taux[1], 5), CelluleProduit(m.Taux[2], 5),
                      FormateEntier(n, 1), CelluleProduit(m.Taux[0], 4),
                      CelluleProduit(m.Taux[4], 5), CelluleProduit(m.Taux[5], 5),
                      CelluleProduit(m.TauxInflation, 5), CelluleProduit(e->plan.codeReversion, 0),
                      CelluleProduit(m.Cotisations[1], 0),
                      CelluleProduit(MontantNetPrelevementsSociaux(0, "N", m.Taux[2]), 5)}));
  });
}

void EcritEvolutionRentesMadelin(const std::string& codePersonne,
                                 const std::string& cleImpression) {
  std::optional<EtudeMadelin> e = EtudeSectionMadelin(codePersonne);
  if (!e) return;
  AfficheAttenteProduit("EVOLUTION DES RENTES MADELIN", "");
  const std::string cle = CleJobMadelin(cleImpression);
  const RentesPlan t = CalculeRentesPlan(kRegimeMadelin, e->plan, e->contexte, CoefConversionRente,
                                         ImpotFoyerCourant());
  SignaleEchecImpotMadelin(cle, t.echecImpot);
  const float revalorisation =
      e->plan.tauxRevalorisation == 0 ? kRevalorisationParDefaut : e->plan.tauxRevalorisation;
  EcritGroupeProduit(kCodeImpressionMadelin, [&] {
    int n = 0;
    for (const LigneRentePlan& l : t.lignes) {
      if (l.age == 0) break;
      EcritLigneInterfa(
          cle, CodeLigneMadelin(kLigneEvolutionRentesMadelin, *e), ++n, 0,
          JoinCellules({CelluleProduit(l.age, 0), CelluleProduit(l.brute, 0),
                        CelluleProduit(l.cumulBrut, 0), CelluleProduit(l.constante, 0),
                        FormateReel(3, 2, l.impot), CelluleProduit(l.nette, 0),
                        CelluleProduit(l.cumulNet, 0), CelluleProduit(revalorisation, 4),
                        CelluleProduit(e->plan.codeReversion, 0),
                        CelluleProduit(e->madelin.CodeTauxTechnique, 0)}));
    }
  });
}

void EcritReinvestissementCapitalMadelin(const std::string& codePersonne,
                                         const std::string& cleImpression) {
  std::optional<EtudeMadelin> e = EtudeSectionMadelin(codePersonne);
  if (!e) return;
  AfficheAttenteProduit("EVOLUTION DES RENTES MADELIN", "");
  const std::string cle = CleJobMadelin(cleImpression);
  const ReinvestissementComplet r =
      CalculeReinvestissementComplet(kRegimeMadelin, e->plan, e->contexte);
  SignaleEchecImpotMadelin(cle, r.echecImpot);
  const RMadelin& m = e->madelin;
  EcritGroupeProduit(kCodeImpressionMadelin, [&] {
    EcritLignesReinvestissementPlan(cle, CodeLigneMadelin(kLigneReinvestissementMadelin, *e),
                                    r.compte);
    EcritLigneInterfa(cle, CodeLigneMadelin(kLigneContratReinvestissementMadelin, *e), 1, 0,
                      CelluleProduit(m.Taux[0], 5) + "," + CelluleProduit(m.Taux[2], 5) + "," +
                          TexteCelluleInterfa(m.ExonerationPrelevements) + ",");
  });
}

void EcritReinvestissementRenteMadelin(const std::string& codePersonne,
                                       const std::string& cleImpression, const std::string& pep) {
  std::optional<EtudeMadelin> e = EtudeSectionMadelin(codePersonne);
  if (!e) return;
  const std::string drapeau = CopyFrom(pep, 1, 1);
  const bool enPEP = drapeau == "O";
  AfficheAttenteProduit("EVOLUTION DES RENTES VIAGERES", "");
  const std::string cle = CleJobMadelin(cleImpression);
  const ReinvestissementComplet r =
      CalculeReinvestissementComplet(kRegimeMadelin, e->plan, e->contexte);
  SignaleEchecImpotMadelin(cle, r.echecImpot);
  if (RefusePlafondPEP(r.epargne, enPEP)) return;
  const RenteReinvestie rente =
      CalculeRenteReinvestie(kRegimeMadelin, e->plan, enPEP, r.compte.capitalRetraite, e->contexte,
                             CoefConversionRente, ImpotFoyerCourant());
  SignaleEchecImpotMadelin(cle, rente.echecImpot);
  EcritGroupeProduit(kCodeImpressionMadelin, [&] {
    EcritLignesRenteReinvestiePlan(
        cle,
        CodeLigneMadelin(enPEP ? kLigneRenteReinvestiePEPMadelin : kLigneRenteReinvestieAVMadelin,
                         *e),
        CodeLigneMadelin(enPEP ? kLigneTotauxRentePEPMadelin : kLigneTotauxRenteAVMadelin, *e),
        e->contexte.anneeTravail, r, rente,
        CelluleProduit(r.epargne.totalVersements, 0) + "," +
            CelluleProduit(r.epargne.rendementPourcent, 0) + "," + TexteCelluleInterfa(drapeau));
  });
}

}  // namespace velmora
