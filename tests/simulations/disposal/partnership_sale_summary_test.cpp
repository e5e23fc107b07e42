#include "simulations/disposal/partnership_sale_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

TEST(PartnershipGainExemption, TheFlagsAndRatesNameTheExemption) {
  const struct {
    uint8_t drapeaux;
    double pv, ps;
    const char* longue;
    const char* courte;
  } cas[] = {
      {0, 100, 100, " ", " "},
      {kExoPrestationsServices, 100, 100,
       "Exonération totale des plus-values (Art 151 septies du CGI).",
       "Exonération totale des plus-values (Art 151 septies du CGI)."},
      {kExoVentes, 100, 100, "Exonération totale des plus-values (Art 151 septies du CGI).",
       "Exonération totale des plus-values (Art 151 septies du CGI)."},
      {kExoPetiteEntreprise, 100, 100,
       "Exonération totale des plus-values (Art 238 quindecies du CGI).",
       "Exonération totale des plus-values (Art 238 quindecies du CGI)."},
      // A partial exemption: the gain only, then both below their whole.
      {kExoPrestationsServices, 100, 0, "Détail PV proportionnelles (Art.151 septies)",
       "151 septies"},
      {kExoVentes | kExoPetiteEntreprise, 40, 40,
       "Détail PV proportionnelles (Art.238 quindecies)", "238 quindecies"},
      {kExoVentes | kExoDepartRetraite, 40, 40,
       "Détail PV proportionnelles (Art.151 septies) + (151 septies A)", "151 septies"},
      {kExoDepartRetraite, 0, 0,
       "Exonération totale des PV. Prélèvements sociaux exigibles (Art 151 septies A du CGI).",
       "Exonération totale des PV. Prélèvements sociaux exigibles (Art 151 septies A du CGI)."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.drapeaux));
    const EtatExoneration e{c.drapeaux, c.pv, c.ps};
    EXPECT_EQ(DonneLibelleExonerationCFD(e, true), c.longue);
    EXPECT_EQ(DonneLibelleExonerationCFD(e, false), c.courte);
  }
}

TEST(PartnershipGainExemption, EachSetExemptionExplainsItsThresholds) {
  EtatExoneration services{kExoPrestationsServices, 100, 100};
  EtatExoneration ventes{kExoVentes, 40, 40};
  ventes.chiffreAffairesVentes[0] = 200000;
  ventes.chiffreAffairesVentes[1] = 110000;
  EtatExoneration societe{kExoPetiteEntreprise | kExoDepartRetraite, 0, 0};
  EtatExoneration retraite{kExoDepartRetraite, 55, 0};
  retraite.immobilierExclu = true;
  EtatExoneration sansChiffre{kExoPrestationsServices, 30, 30};
  const struct {
    const char* cas;
    EtatExoneration e;
    bool parts;
    std::vector<std::string> lignes;
  } cas[] = {
      {"none", {}, false, {}},
      {"services, whole", services, false,
       {"Il y a exonération totale de la plus-value lorsque le montant du chiffre d'affaires "
        "(moyen HT des 2 exercices précédents) en prestation de services de l'entreprise est "
        "inférieure à 90 000 €."}},
      {"sales, partial", ventes, false,
       {"Il y a exonération partielle de la plus-value lorsque le montant du chiffre d'affaires "
        "(moyen HT des 2 exercices précédents) en vente + prestation de services de l'entreprise "
        "est compris entre 250 000 € et 350 000 €.",
        "Le taux d'exonération se calcule comme suit : (350 000 - 310 000) / (350 000 - 250 000) = "
        "40.00 %"}},
      {"small company and retirement, none", societe, false,
       {"Il y a aucune exonération de plus-value lorsque la valeur de l'entreprise est supérieure à "
        "1 000 000 €.",
        "L'application de l'article 151 septies A permet d'exonérer la plus-value  en totalité, "
        "mais les prélèvements sociaux restent dus."}},
      {"the shares study's small company, none", societe, true,
       {"Il n'y a aucune exonération de plus-value lorsque la valeur de des parts cédées est "
        "supérieure à 1 000 000 €.",
        "L'application de l'article 151 septies A permet d'exonérer la plus-value  en totalité, "
        "mais les prélèvements sociaux restent dus."}},
      {"retirement after a partial rate", retraite, false,
       {"De plus, compte tenu de l'application de l'article 151 septies A, le solde de la "
        "plus-value est exonéré en totalité, mais les prélèvements sociaux restent dus."}},
      // A partial rate with no turnover to compute it from says nothing.
      {"partial without turnover", sansChiffre, false, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_EQ(LignesExonerationAssocie(c.e, c.parts), c.lignes);
  }
}

TEST(PartnershipGainExemption, AnAssociateOutsideTheCompanyIsTaxedAtTheFixedRate) {
  EXPECT_EQ(TauxImpotPVLongTermeAssocie(0, 0.128), "12.80");
  EXPECT_EQ(TauxImpotPVLongTermeAssocie(0, 0.125), "12.50");
  EXPECT_EQ(TauxImpotPVLongTermeAssocie(1, 0.125), "12.80");
}

}  // namespace
}  // namespace velmora::testing
