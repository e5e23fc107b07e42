// The death-cover producers (life annuity "IMPREVIAG", temporary income
// "IMPREVTMP"): one entry writes header, parameters and evolution.
#include <cstring>
#include <string>

#include "calc/actuarial/life_table.h"
#include "calc/social/savings_tax_rates.h"
#include "calc/social/tariffs.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/death_cover_income_computation.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"

namespace velmora {

namespace {

struct EtudeDeces {
  RSimCapitalDecesRente sim;
  EtudeCapitalDeces calcul;
};

enum class Genre { Viagere, Temporaire };

const char* CodeImpression(Genre g) { return g == Genre::Viagere ? "IMPREVIAG" : "IMPREVTMP"; }

// The header: the study loaded and computed, kept for the sections, then
// the two header rows. False when there is nothing to print.
bool EcritEntete(Genre genre, const std::string& cleSimulation, int exemplaires,
                 const std::string& cle, const std::string& drapeaux) {
  const std::string simulation = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  OublieEtudeProduit(cle, simulation);
  const std::vector<uint8_t> octets =
      LitSimulationProduit(simulation, sizeof(RSimCapitalDecesRente));
  if (octets.empty()) return false;
  EtudeDeces etude;
  std::memcpy(&etude.sim, octets.data(), sizeof etude.sim);
  const std::string refus = RefusCapitalDeces(etude.sim);
  if (!refus.empty()) {
    RefuseEtudeProduit(simulation, refus);
    return false;
  }
  const ContexteProduit contexte = ChargeContexteProduit(etude.sim.Dossier.Get());
  etude.calcul = genre == Genre::Viagere
                     ? CalculeCapitalDecesRenteViagere(etude.sim, contexte, LitTauxTarifCapital,
                                                       CoefConversionRente)
                     : CalculeCapitalDecesRenteTemporaire(etude.sim, contexte, LitTauxTarifCapital);
  if (etude.calcul.coefficientNul)
    SignaleGenerationHorsTable(etude.calcul.generation);
  GardeEtudeProduit(cle, simulation, etude);
  EcritEnteteProduit(cle, CodeImpression(genre), exemplaires, drapeaux,
                     DossierCleSimulation(simulation));
  return true;
}

void EcritParametres(Genre genre, const std::string& cleSimulation, const std::string& cle) {
  const auto* etude = EtudeGardee<EtudeDeces>(cle, CopyFrom(cleSimulation, 1, kLongueurCleSimulation));
  if (etude == nullptr) return;
  AfficheAttenteProduit();
  const RSimCapitalDecesRente& s = etude->sim;
  const std::string dossier = s.Dossier.Get();
  const std::string assureur = CopyFrom(TexteProduit(s.Assureur.Get()), 1, 30);
  const std::string produit = CopyFrom(TexteProduit(s.CodeProduit2.Get()), 1, 13);
  const std::string uc = CopyFrom(TexteProduit(s.UnitesDeCompte.Get()), 1, 11);
  const double rendement =
      100 * MontantNetPrelevementsSociaux(0, s.UnitesDeCompte.Get(), s.TauxRendement.Get());
  EcritContexteEtude(cle, OptionFiscaleProduit::ImpotRevenu, s.UnitesDeCompte.Get(), true);
  if (genre == Genre::Viagere) {
    const std::string cellules[] = {TexteProduit(s.Libelle.Get()),
                                    assureur,
                                    produit,
                                    CelluleProduit(s.Revenu.Get(), 0),
                                    uc,
                                    CelluleProduit(100.0 * s.TauxFrais.Get(), 5),
                                    CelluleProduit(rendement, 5)};
    for (int i = 0; i < 7; ++i)
      EcritParametreProduit(cle, kLigneParametresRenteViagere, i + 1, dossier, cellules[i]);
    return;
  }
  const std::string cellules[] = {TexteProduit(s.Libelle.Get()),
                                  CelluleProduit(s.Revenu.Get(), 0),
                                  FormateEntier(s.Duree.Get(), 1),
                                  assureur,
                                  uc,
                                  CelluleProduit(100.0 * s.TauxFrais.Get(), 5),
                                  FormateReel(-7, 5, rendement),
                                  FormateReel(-7, 5, 100.0 * s.TauxIndexation.Get()),
                                  produit};
  for (int i = 0; i < 9; ++i)
    EcritParametreProduit(cle, kLigneParametresRenteTemporaire, i + 1, dossier, cellules[i]);
}

void EcritEvolution(Genre genre, const std::string& cleSimulation, const std::string& cle) {
  const auto* etude = EtudeGardee<EtudeDeces>(cle, CopyFrom(cleSimulation, 1, kLongueurCleSimulation));
  if (etude == nullptr) return;
  int k = 0;
  for (const AnneeCapitalDeces& a : etude->calcul.annees) {
    ++k;
    std::vector<std::string> cellules{FormateEntier(a.annee, 1), FormateEntier(a.ageAssure, 1)};
    if (genre == Genre::Viagere) cellules.push_back(FormateEntier(a.ageBeneficiaire, 1));
    cellules.push_back(CelluleProduit(a.capital, 0));
    cellules.push_back(CelluleProduit(a.capitalNet, 0));
    cellules.push_back(CelluleProduit(a.prime, 0));
    EcritLigneInterfa(cle,
                      genre == Genre::Viagere ? kLigneEvolutionRenteViagere
                                              : kLigneEvolutionRenteTemporaire,
                      k, 0, JoinCellules(cellules));
  }
}

void Imprime(Genre genre, const std::string& cleSimulation, const std::string& cleImpression) {
  EtudeUnique e;
  e.codeImpression = CodeImpression(genre);
  e.fenetre = genre == Genre::Viagere ? "SAIWRVIA.WDW" : "SAIWRTMP.WDW";
  e.nbChoix = genre == Genre::Viagere ? 3 : 4;
  e.nbActifs = 2;
  e.drapeaux = genre == Genre::Viagere ? "OON" : "OONN";
  e.entete = [=](const std::string& cle, int exemplaires, const std::string& drapeaux) {
    return EcritEntete(genre, cleSimulation, exemplaires, cle, drapeaux);
  };
  e.parametres = [=](const std::string& cle) { EcritParametres(genre, cleSimulation, cle); };
  e.evolution = [=](const std::string& cle) { EcritEvolution(genre, cleSimulation, cle); };
  ImprimeEtudeUnique(e, cleImpression);
}

}  // namespace

void ImprimeCapitalDecesRenteViagere(const std::string& cleSimulation,
                                     const std::string& cleImpression) {
  Imprime(Genre::Viagere, cleSimulation, cleImpression);
}

void ImprimeCapitalDecesRenteTemporaire(const std::string& cleSimulation,
                                        const std::string& cleImpression) {
  Imprime(Genre::Temporaire, cleSimulation, cleImpression);
}

}  // namespace velmora
