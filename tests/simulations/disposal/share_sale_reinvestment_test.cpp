#include "simulations/disposal/share_sale_reinvestment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

namespace s = sim_cession;
namespace t = table_reinvestissement;

struct LigneTable {
  std::string famille, code, detenteur;
  float montant = 0, pct = 0;
  bool operator==(const LigneTable&) const = default;
};

void FixeLigneTable(ShareSaleStudy& e, int l, const LigneTable& x) {
  e.reinvestissement.FixeTexte(t::FamilleRubrique(l), 5, x.famille);
  e.reinvestissement.FixeTexte(t::CodeRubrique(l), 5, x.code);
  e.reinvestissement.FixeTexte(t::Detenteur(l), 12, x.detenteur);
  e.reinvestissement.FixeNombre<float>(t::MontantReinvestissement(l), x.montant);
  e.reinvestissement.FixeNombre<float>(t::PctReinvestissement(l), x.pct);
}

// The lines in use, in order.
std::vector<LigneTable> LignesOccupees(const ShareSaleStudy& e) {
  std::vector<LigneTable> v;
  for (int l = 1; l <= kLignesReinvestissement; ++l) {
    LigneTable x{e.reinvestissement.Texte(t::FamilleRubrique(l), 5),
            e.reinvestissement.Texte(t::CodeRubrique(l), 5),
            e.reinvestissement.Texte(t::Detenteur(l), 12),
            e.reinvestissement.Nombre<float>(t::MontantReinvestissement(l)),
            e.reinvestissement.Nombre<float>(t::PctReinvestissement(l))};
    if (!x.code.empty()) v.push_back(x);
  }
  return v;
}

ShareSaleStudy EtudeCession(const std::string& personne) {
  ShareSaleStudy e;
  e.simulation.FixeTexte(s::CleParticipation, 17, "01000077160002001");
  e.simulation.FixeTexte(s::Personne, 20, personne);
  return e;
}

// The client reinvests 30 000 of the dismembered proceeds, with bare
// ownership given to two donees at 20 % and 10 %.
ShareSaleStudy DeuxDonatairesNP(const std::string& personne, float totalDemembre) {
  ShareSaleStudy e = EtudeCession(personne);
  e.simulation.FixeNombre<float>(s::MontantReinvestiDemembre(1), 30000);
  e.simulation.FixeNombre<float>(s::TotalAReinvestirDemembre(1), totalDemembre);
  e.simulation.FixeNombre<double>(s::PctDonneNP(1, 1), 20);
  e.simulation.FixeNombre<double>(s::PctDonneNP(1, 3), 10);
  return e;
}

TEST(ShareSaleReinvestment, DoneesThenPlaceholderThenBalance) {
  ShareSaleStudy e = DeuxDonatairesNP("Client", 50000);
  EXPECT_TRUE(ConstruitTableReinvestissement(e, 1));
  const std::vector<LigneTable> attendu = {
      {"07000", "07001", "Client", 20000, 200.0f / 3},
      {"07000", "07001", "Client", 10000, 100.0f / 3},
      {"07000", "07002", "Client", 0, 0},
      {"04000", "04999", "Client", 20000, 0},
  };
  EXPECT_EQ(LignesOccupees(e), attendu);
  // Rebuilding gives the same table: the generated lines are replaced in
  // their places and the placeholder is not doubled.
  EXPECT_TRUE(ConstruitTableReinvestissement(e, 1));
  EXPECT_EQ(LignesOccupees(e), attendu);
}

TEST(ShareSaleReinvestment, WhichLinesSurviveTheRebuild) {
  const struct {
    const char* cas;
    std::string personne;
    float demembre1, demembre2;
    std::vector<LigneTable> avant, apres;
  } cas[] = {
      {"a couple with nothing dismembered ends empty", "Couple", 0, 0,
       {{"07000", "07003", "Client", 5, 0}, {"04000", "04001", "Conjoint", 6, 0}}, {}},
      {"the spouse's generated line goes when her total is positive", "Couple", 0, 1000,
       {{"07000", "07001", "Conjoint", 400, 0}, {"08000", "08001", "Client", 7, 0}},
       {{"07000", "07002", "Conjoint", 0, 0}, {"08000", "08001", "Client", 7, 0},
        {"04000", "04999", "Conjoint", 1000, 0}}},
      {"a client's study drops the spouse's own lines", "Client", 100, 0,
       {{"08000", "08001", "Conjoint", 7, 0}, {"08000", "08002", "Client", 30, 0}},
       {{"07000", "07002", "Client", 0, 0}, {"08000", "08002", "Client", 30, 0},
        {"04000", "04999", "Client", 70, 0}}},
      {"a line coded -1 is free", "Client", 100, 0,
       {{"", "-1", "Client", 0, 0}, {"08000", "08002", "Client", 30, 0}},
       {{"07000", "07002", "Client", 0, 0}, {"08000", "08002", "Client", 30, 0},
        {"04000", "04999", "Client", 70, 0}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    ShareSaleStudy e = EtudeCession(c.personne);
    e.simulation.FixeNombre<float>(s::TotalAReinvestirDemembre(1), c.demembre1);
    e.simulation.FixeNombre<float>(s::TotalAReinvestirDemembre(2), c.demembre2);
    for (size_t i = 0; i < c.avant.size(); ++i) FixeLigneTable(e, static_cast<int>(i) + 1, c.avant[i]);
    EXPECT_TRUE(ConstruitTableReinvestissement(e, 1));
    EXPECT_EQ(LignesOccupees(e), c.apres);
  }
}

TEST(ShareSaleReinvestment, WithoutAHoldingNothingChanges) {
  ShareSaleStudy e = DeuxDonatairesNP("Client", 50000);
  e.simulation.FixeTexte(s::CleParticipation, 17, "");
  FixeLigneTable(e, 2, {"08000", "08001", "Conjoint", 7, 0});
  EXPECT_TRUE(ConstruitTableReinvestissement(e, 1));
  EXPECT_EQ(LignesOccupees(e), (std::vector<LigneTable>{{"08000", "08001", "Conjoint", 7, 0}}));
}

TEST(ShareSaleReinvestment, AFullTableDropsTheLinesItCannotHoldAndSaysSo) {
  ShareSaleStudy e = DeuxDonatairesNP("Client", 50000);
  for (int l = 1; l <= kLignesReinvestissement - 1; ++l) FixeLigneTable(e, l, {"08000", "08001", "Client", 1, 0});
  EXPECT_FALSE(ConstruitTableReinvestissement(e, 1));
  const std::vector<LigneTable> v = LignesOccupees(e);
  ASSERT_EQ(v.size(), static_cast<size_t>(kLignesReinvestissement));
  EXPECT_EQ(v.back(), (LigneTable{"07000", "07001", "Client", 20000, 200.0f / 3}));
}

}  // namespace
}  // namespace velmora
