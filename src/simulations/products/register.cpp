#include "simulations/products/register.h"

#include "simulations/products/capital_products_rows.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_stored_values.h"
#include "wizard/collect/producer_table.h"

namespace velmora {

void RegisterProductProducers() {
  EnregistreValeursEtudesProduits();
  EnregistreProducteur("ImprimeEnteteVersLibresRenteViagere", [](AppelProducteur& a) {
    ImprimeEnteteVersLibresRenteViagere(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
  });
  EnregistreProducteur("ImprimeParametresVersLibresRenteViagere", [](AppelProducteur& a) {
    ImprimeParametresVersLibresRenteViagere(a.cle, a.cleImpression);
  });
  EnregistreProducteur("ImprimeEvolutionCompteVersLibresRenteViagere", [](AppelProducteur& a) {
    ImprimeEvolutionCompteVersLibresRenteViagere(a.cle, a.cleImpression);
  });
  EnregistreProducteur("ImprimeEvolutionRentesVersLibresRenteViagere", [](AppelProducteur& a) {
    ImprimeEvolutionRentesVersLibresRenteViagere(a.cle, a.cleImpression);
  });
  // The study is kept by its header for its sections: nothing to make or free.
  EnregistreProducteur("AllocateFreePaymentsAnnuityStudy", [](AppelProducteur&) {});
  EnregistreProducteur("ReleaseFreePaymentsAnnuityStudy", [](AppelProducteur&) {});
  EnregistreProducteur("CollecteImpPdiff", [](AppelProducteur& a) {
    ImprimePaiementDiffere(a.cleImpression);
  });
  EnregistreProducteur("ImprimeCapitalDecesRenteViagere", [](AppelProducteur& a) {
    ImprimeCapitalDecesRenteViagere(a.cle, a.cleImpression);
  });
  EnregistreProducteur("ImprimeCapitalDecesRenteTemporaire", [](AppelProducteur& a) {
    ImprimeCapitalDecesRenteTemporaire(a.cle, a.cleImpression);
  });
  EnregistreProducteur("ImprimeRachatsPartiels", [](AppelProducteur& a) {
    ImprimeRachatsPartiels(a.cle, a.exemplaires, a.cleImpression);
  });
  EnregistreProducteur("ImprimeEnteteVersementsLibres", [](AppelProducteur& a) {
    ImprimeEnteteVersementsLibres(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
  });
  EnregistreProducteur("ImprimeParametresVersementsLibres", [](AppelProducteur& a) {
    ImprimeParametresVersementsLibres(a.cle, a.cleImpression);
  });
  EnregistreProducteur("ImprimeEvolutionVersementsLibres", [](AppelProducteur& a) {
    ImprimeEvolutionVersementsLibres(a.cle, a.cleImpression);
  });
  // Death cover, whole life, exit in capital.
  EnregistreProducteur("ImprimeCapitalDeces", [](AppelProducteur& a) {
    ImprimeCapitalDeces(a.cle, a.cleImpression);
  });
  using Entete = void (*)(const std::string&, int, const std::string&, const std::string&);
  using Section = void (*)(const std::string&, const std::string&);
  const struct {
    const char* entete;
    Entete ecritEntete;
    const char* parametres;
    Section ecritParametres;
    const char* evolution;
    Section ecritEvolution;
  } capitaux[] = {
      {"EcritEnteteVieEntiereAutofinancee", EcritEnteteVieEntiereAutofinancee,
       "EcritParametresVieEntiereAutofinancee", EcritParametresVieEntiereAutofinancee,
       "EcritEvolutionVieEntiereAutofinancee", EcritEvolutionVieEntiereAutofinancee},
      {"EcritEnteteVieEntierePU", EcritEnteteVieEntierePU, "EcritParametresVieEntierePU",
       EcritParametresVieEntierePU, "EcritEvolutionVieEntierePU", EcritEvolutionVieEntierePU},
      {"EcritEnteteVieEntierePP", EcritEnteteVieEntierePP, "EcritParametresVieEntierePP",
       EcritParametresVieEntierePP, "EcritEvolutionVieEntierePP", EcritEvolutionVieEntierePP},
      {"ImprimeEnteteSortieCapitalPU", ImprimeEnteteSortieCapitalPU,
       "ImprimeParametresSortieCapitalPU", ImprimeParametresSortieCapitalPU,
       "ImprimeEvolutionSortieCapitalPU", ImprimeEvolutionSortieCapitalPU},
      {"ImprimeEnteteSortieCapitalPP", ImprimeEnteteSortieCapitalPP,
       "ImprimeParametresSortieCapitalPP", ImprimeParametresSortieCapitalPP,
       "ImprimeEvolutionSortieCapitalPP", ImprimeEvolutionSortieCapitalPP},
  };
  for (const auto& c : capitaux) {
    const Entete entete = c.ecritEntete;
    const Section parametres = c.ecritParametres;
    const Section evolution = c.ecritEvolution;
    EnregistreProducteur(c.entete, [entete](AppelProducteur& a) {
      entete(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
    });
    EnregistreProducteur(c.parametres,
                         [parametres](AppelProducteur& a) { parametres(a.cle, a.cleImpression); });
    EnregistreProducteur(c.evolution,
                         [evolution](AppelProducteur& a) { evolution(a.cle, a.cleImpression); });
  }
  // Savings ending in a life annuity or in programmed withdrawals.
  const struct {
    const char* nom;
    void (*entete)(const std::string&, int, const std::string&, const std::string&);
  } entetes[] = {
      {"ImprimeEnteteRenteViagerePU", ImprimeEnteteRenteViagerePU},
      {"ImprimeEnteteRenteViagerePP", ImprimeEnteteRenteViagerePP},
      {"ImprimeEnteteRetraitsPartielsPU", ImprimeEnteteRetraitsPartielsPU},
      {"ImprimeEnteteRetraitsPartielsPP", ImprimeEnteteRetraitsPartielsPP},
  };
  for (const auto& e : entetes)
    EnregistreProducteur(e.nom, [f = e.entete](AppelProducteur& a) {
      f(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
    });
  const struct {
    const char* nom;
    void (*section)(const std::string&, const std::string&);
  } sections[] = {
      {"ImprimeParametresRenteViagerePU", ImprimeParametresRenteViagerePU},
      {"ImprimeEvolutionCapitalisationRenteViagerePU",
       ImprimeEvolutionCapitalisationRenteViagerePU},
      {"ImprimeEvolutionRentesRenteViagerePU", ImprimeEvolutionRentesRenteViagerePU},
      {"ImprimeParametresRenteViagerePP", ImprimeParametresRenteViagerePP},
      {"ImprimeEvolutionCapitalisationRenteViagerePP",
       ImprimeEvolutionCapitalisationRenteViagerePP},
      {"ImprimeEvolutionRentesRenteViagerePP", ImprimeEvolutionRentesRenteViagerePP},
      {"ImprimeParametresRetraitsPartielsPU", ImprimeParametresRetraitsPartielsPU},
      {"ImprimeEvolutionCapitalisationRetraitsPartielsPU",
       ImprimeEvolutionCapitalisationRetraitsPartielsPU},
      {"ImprimeEvolutionRetraitsRetraitsPartielsPU", ImprimeEvolutionRetraitsRetraitsPartielsPU},
      {"ImprimeParametresRetraitsPartielsPP", ImprimeParametresRetraitsPartielsPP},
      {"ImprimeEvolutionCapitalisationRetraitsPartielsPP",
       ImprimeEvolutionCapitalisationRetraitsPartielsPP},
      {"ImprimeEvolutionRetraitsRetraitsPartielsPP", ImprimeEvolutionRetraitsRetraitsPartielsPP},
  };
  for (const auto& s : sections)
    EnregistreProducteur(s.nom, [f = s.section](AppelProducteur& a) { f(a.cle, a.cleImpression); });
  EnregistreProducteur("ImprimeComplementRevenu", [](AppelProducteur& a) {
    ImprimeComplementRevenu(a.cle, a.exemplaires);
  });
  EnregistreProducteur("ImprimeProjectionPrevoyance", [](AppelProducteur& a) {
    ImprimeProjectionPrevoyance(a.cle, a.exemplaires, a.cleImpression);
  });
  // The deductible retirement plans.
  EnregistreProducteur("ChargeSimulationPERP",
                       [](AppelProducteur& a) { ChargeSimulationPERP(a.cle); });
  EnregistreProducteur("EcritEntetePERP", [](AppelProducteur& a) {
    EcritEntetePERP(a.cle, a.cleImpression, a.drapeaux);
  });
  const struct {
    const char* nom;
    void (*section)(const std::string&, const std::string&);
  } plans[] = {
      {"EcritMargesPERP", EcritMargesPERP},
      {"EcritIncidenceFiscalePERP", EcritIncidenceFiscalePERP},
      {"EcritEvolutionComptePERP", EcritEvolutionComptePERP},
      {"EcritEvolutionRentesPERP", EcritEvolutionRentesPERP},
      {"EcritReinvestissementCapitalPERP", EcritReinvestissementCapitalPERP},
      {"ImprimeNouveauPER", ImprimeNouveauPER},
      {"EcritMargesMadelin", EcritMargesMadelin},
      {"EcritIncidenceFiscaleMadelin", EcritIncidenceFiscaleMadelin},
      {"EcritEvolutionCompteMadelin", EcritEvolutionCompteMadelin},
      {"EcritEvolutionRentesMadelin", EcritEvolutionRentesMadelin},
      {"EcritReinvestissementCapitalMadelin", EcritReinvestissementCapitalMadelin},
  };
  for (const auto& p : plans)
    EnregistreProducteur(p.nom, [f = p.section](AppelProducteur& a) { f(a.cle, a.cleImpression); });
  EnregistreProducteur("EcritReinvestissementRentePERP", [](AppelProducteur& a) {
    EcritReinvestissementRentePERP(a.cle, a.cleImpression, a.option);
  });
  EnregistreProducteur("EcritEnteteMadelin", [](AppelProducteur& a) {
    EcritEnteteMadelin(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
  });
  EnregistreProducteur("EcritReinvestissementRenteMadelin", [](AppelProducteur& a) {
    EcritReinvestissementRenteMadelin(a.cle, a.cleImpression, a.option);
  });
}

}  // namespace velmora
