#include "simulations/disposal/share_sale_reinvestment.h"

#include <string>

#include "simulations/disposal/share_sale_loader.h"

namespace velmora {

namespace {

namespace f = sim_cession;
namespace t = table_reinvestissement;

std::string SansAucunBlanc(std::string s) {
  std::erase(s, ' ');
  return s;
}

class LignesReinvestissement {
 public:
  explicit LignesReinvestissement(RTableReinvestissement& table) : table_(table) {}

  std::string Code(int l) const { return SansAucunBlanc(table_.Texte(t::CodeRubrique(l), 5)); }
  std::string Detenteur(int l) const { return SansAucunBlanc(table_.Texte(t::Detenteur(l), 12)); }
  float Montant(int l) const { return table_.Nombre<float>(t::MontantReinvestissement(l)); }

  void Efface(int l) { Ecrit(l, "", "", "", 0, 0); }

  // Into the first free line from line 1; false when none is free.
  bool Ajoute(const char* famille, const char* code, const std::string& detenteur,
              float montant, float pct) {
    for (int l = 1; l <= kLignesReinvestissement; ++l) {
      const std::string c = Code(l);
      if (c.empty() || c == "-1") {
        Ecrit(l, famille, code, detenteur, montant, pct);
        return true;
      }
    }
    return false;
  }

 private:
  void Ecrit(int l, const std::string& famille, const std::string& code,
             const std::string& detenteur, float montant, float pct) {
    table_.FixeTexte(t::FamilleRubrique(l), 5, famille);
    table_.FixeTexte(t::CodeRubrique(l), 5, code);
    table_.FixeTexte(t::Detenteur(l), 12, detenteur);
    table_.FixeNombre<float>(t::MontantReinvestissement(l), montant);
    table_.FixeNombre<float>(t::PctReinvestissement(l), pct);
  }
  RTableReinvestissement& table_;
};

bool LigneRegeneree(const std::string& code) {
  return code == "07001" || code == "04999" || code == "60999";
}

}  // namespace

bool ConstruitTableReinvestissement(ShareSaleStudy& etude, uint8_t situationCouple) {
  const RSimCession& sim = etude.simulation;
  if (SansAucunBlanc(sim.Texte(f::CleParticipation, 17)).empty()) return true;
  LignesReinvestissement lignes(etude.reinvestissement);
  const std::string mot = MotConjointCession(situationCouple);
  const std::string detenteurs[3] = {"", "Client", mot.substr(0, 12)};
  const std::string personne = SansAucunBlanc(sim.Texte(f::Personne, 20));
  const auto demembre = [&](int p) { return sim.Nombre<float>(f::TotalAReinvestirDemembre(p)); };

  for (int l = 1; l <= kLignesReinvestissement; ++l) {
    const std::string d = lignes.Detenteur(l);
    if ((personne == "Client" && d != "Client") || (personne == mot && d != mot)) lignes.Efface(l);
  }
  for (int l = 1; l <= kLignesReinvestissement; ++l) {
    const std::string d = lignes.Detenteur(l);
    for (int p = 1; p <= 2; ++p)
      if (d == detenteurs[p] && demembre(p) > 0 && LigneRegeneree(lignes.Code(l))) lignes.Efface(l);
  }
  if (!(demembre(1) > 0) && !(demembre(2) > 0)) {
    for (int l = 1; l <= kLignesReinvestissement; ++l) lignes.Efface(l);
    return true;
  }

  bool complet = true;
  for (int p = 1; p <= 2; ++p) {
    const float reinvesti = sim.Nombre<float>(f::MontantReinvestiDemembre(p));
    if (!(reinvesti > 0)) continue;
    double n = 0;
    for (int k = 1; k <= kDonatairesCession; ++k) n += sim.Nombre<double>(f::PctDonneNP(p, k));
    for (int k = 1; k <= kDonatairesCession; ++k) {
      const double pct = sim.Nombre<double>(f::PctDonneNP(p, k));
      if (pct > 0)
        complet &= lignes.Ajoute("07000", "07001", detenteurs[p],
                                 static_cast<float>(pct / n * reinvesti),
                                 static_cast<float>(pct / n * 100));
    }
  }

  double somme[3] = {};
  bool attente[3] = {};
  for (int l = 1; l <= kLignesReinvestissement; ++l)
    for (int p = 1; p <= 2; ++p)
      if (lignes.Detenteur(l) == detenteurs[p]) {
        somme[p] += lignes.Montant(l);
        if (lignes.Code(l) == "07002") attente[p] = true;
      }
  const int personnes = situationCouple >= 1 && situationCouple <= 3 ? 2 : 1;
  for (int p = 1; p <= personnes; ++p) {
    if (!(demembre(p) > 0)) continue;
    if (!attente[p]) complet &= lignes.Ajoute("07000", "07002", detenteurs[p], 0, 0);
    complet &= lignes.Ajoute("04000", "04999", detenteurs[p],
                             static_cast<float>(demembre(p) - somme[p]), 0);
  }
  return complet;
}

}  // namespace velmora
