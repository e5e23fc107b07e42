#include "simulations/disposal/partnership_sale_summary.h"

#include <gtest/gtest.h>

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

TEST(PartnershipGainExemption, AnAssociateOutsideTheCompanyIsTaxedAtTheFixedRate) {
  EXPECT_EQ(TauxImpotPVLongTermeAssocie(0, 0.128), "12.80");
  EXPECT_EQ(TauxImpotPVLongTermeAssocie(0, 0.125), "12.50");
  EXPECT_EQ(TauxImpotPVLongTermeAssocie(1, 0.125), "12.80");
}

}  // namespace
}  // namespace velmora::testing
