// The partial-surrender producer: the account year by year, the tax of the
// withdrawals, the summary and the chart data, under one job.
#include <cstring>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/partial_surrenders_computation.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"

namespace velmora {

namespace {

constexpr const char* kCodeRachats = "IMPRACH";
constexpr int kLongueurCodeProduit = 12;

std::string Blanc0(double x) { return FormateReel(-1, 0, x); }

OptionFiscaleProduit OptionRapport(uint8_t option) {
  return option == 1   ? OptionFiscaleProduit::ImpotRevenu
         : option == 2 ? OptionFiscaleProduit::PlusFavorable
                       : OptionFiscaleProduit::Prelevement;
}

// The household's stored marginal rate is refreshed where its tax data
// exist; the rate itself is not used by the study.
void RafraichitTauxMarginal(const std::string& codeProduit, bool couple) {
  std::string foyer = CopyFrom(codeProduit, 1, 8);
  foyer.resize(8, ' ');
  foyer += couple ? "3" : "1";
  if (!ExisteEnregistrement("IMPOTS", "CODCLEF", foyer + "51001")) return;
  const int annee = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)) - 1;
  ImpotFoyerCourant().EnregistreTauxMarginal(foyer, FormateEntier(annee, 4));
}

void EcritRachatsPartiels(const RRachpart& r, const std::string& codeProduit, int exemplaires,
                          const std::string& cle) {
  SupprimeLignesInterfa(cle);
  EcritLigneInterfa(cle, kLigneOptions, 0, 0,
                    std::string(kCodeRachats) + "," + FormateEntier(exemplaires, 1));
  EcritNumeroClient(cle, CopyFrom(codeProduit, 1, 9));
  EcritLigneInterfa(cle, kLigneRachat, 0, 0, TexteProduit(codeProduit));
  EcritContexteEtude(cle, OptionRapport(r.OptionFiscale), r.UniteCompte.Get(), false);

  AfficheChamp("MESSAGE1,3", "EVOLUTION DU COMPTE");
  const ProjectionRachats p = ProjetteRachatsPartiels(r);
  const int derniere = p.derniereAnnee;
  const int ageSouscription = ConvertitEnEntier(r.AgeSouscription.Get());
  double retraits = 0;
  double interets = 0;
  for (int a = 1; a <= derniere; ++a) {
    const AnneeRachat& l = p.annees[a];
    EcritLigneInterfa(cle, kLigneDetailRachats, a, 0,
                      JoinCellules({CelluleProduit(ageSouscription + a - 1, 0),
                                    CelluleProduit(l.RetraitAnnee, 0),
                                    CelluleProduit(l.Interets, 0), CelluleProduit(l.Epargne, 0)}));
    retraits += l.RetraitAnnee;
    interets += l.Interets;
  }
  if (derniere > 0) {
    EcritLigneInterfa(cle, kLigneTotalRachats, 1, 0, Blanc0(retraits));
    EcritLigneInterfa(cle, kLigneTotalRachats, 2, 0, Blanc0(interets));
  }
  if (r.Retrait.Get() <= 0) return;

  AfficheChamp("MESSAGE1,3", "FISCALITE DES RETRAITS");
  const bool couple = SituationCouple >= 1 && SituationCouple <= 3;
  RafraichitTauxMarginal(codeProduit, couple);
  const auto f = CalculeFiscaliteRachats(r, p, couple);
  int derniereImposee = derniere;
  for (int a = derniere; a >= 1; --a)
    if (FormateReel(1, 0, f[a].Impot) != "0" && FormateReel(1, 0, f[a].Impot) != "-0") {
      derniereImposee = a;
      break;
    }
  double impotImprime = 0;
  for (int a = 1; a <= derniereImposee; ++a) {
    if (f[a].Retrait <= 0) continue;
    EcritLigneInterfa(cle, kLigneDetailFiscaliteRachats, a, 0,
                      JoinCellules({Blanc0(f[a].Retrait), Blanc0(f[a].PartCapital),
                                    Blanc0(f[a].PlusValue), Blanc0(f[a].Impot),
                                    Blanc0(f[a].RetraitNet), FormateReel(-2, 2, f[a].PartImpot)}));
    impotImprime += f[a].Impot;
  }
  if (derniere > 0) EcritLigneInterfa(cle, kLigneTotalFiscaliteRachats, 1, 0, Blanc0(impotImprime));

  AfficheChamp("MESSAGE1,3", "RECAPITULATIF");
  const double e = derniere >= 0 && derniere <= kDerniereAnneeRachats ? p.annees[derniere].Epargne : 0;
  double w = 0;
  double t = 0;
  for (int a = 1; a <= derniere; ++a) {
    w += p.annees[a].RetraitAnnee;
    t += f[a].Impot;
  }
  const double versement = r.Versement.Get();
  const double gain = e + w - versement;
  const double recap[] = {e, w, e + w, versement, gain, t, gain - t};
  for (int i = 0; i < 7; ++i) EcritLigneInterfa(cle, kLigneRecapitulatifRachats, i + 1, 0, Blanc0(recap[i]));
  EcritLigneInterfa(cle, kLigneRecapitulatifRachats, 8, 0,
                    FormateReel(-3, 2, gain == 0 ? 0 : t / gain * 100));
  EcritLigneInterfa(cle, kLigneGraphiqueRachats, 1, 0, Blanc0(gain - t));
  EcritLigneInterfa(cle, kLigneGraphiqueRachats, 2, 0, Blanc0(t));
}

}  // namespace

void ImprimeRachatsPartiels(const std::string& codeProduit, int exemplaires,
                            const std::string& cleImpression) {
  const std::string code = CopyFrom(codeProduit, 1, kLongueurCodeProduit);
  AfficheAttenteProduit("RACHATS PARTIELS : ", "");
  AlloueZonesSimulation();
  if (!LitEnregistrementExact("RACHPART", "CODPROD", code)) {
    EnvoieCommandeWD("ERREUR,La simulation " + TexteSurPourCommande(SupprimeBlancs(code, 3)) +
                     " est introuvable.");
    return;
  }
  RRachpart r;
  std::memcpy(&r, TamponHF("RACHPART"), sizeof r);
  const std::string refus = RefusRachatsPartiels(r);
  if (!refus.empty()) {
    RefuseEtudeProduit("RACHPART " + SupprimeBlancs(code, 3), refus);
    return;
  }
  const std::string cle = CleTravail("", cleImpression);
  EcritGroupeProduit(kCodeRachats, [&] { EcritRachatsPartiels(r, code, exemplaires, cle); });
}

}  // namespace velmora
