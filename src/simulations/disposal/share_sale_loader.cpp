#include "simulations/disposal/share_sale_loader.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/donations/donations.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/disposal/shareholding_record.h"

namespace velmora {

namespace {

constexpr size_t kLongueurCleCession = 28;

std::string CleCessionCoupee(const std::string& cle) { return cle.substr(0, kLongueurCleCession); }

template <size_t N>
bool ChargeImageCession(ImageEnregistrement<N>& image, const std::string& cle) {
  static_assert(N <= sizeof(EnregProduits));
  image.Efface();
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", CleCessionCoupee(cle))) return false;
  std::memcpy(image.octets, TamponHF("PRODUITS"), N);
  return true;
}

// A value held in a 4-byte real, rounded to a whole number as the
// comparison of stored and recomputed values needs.
double ArrondiValeur(double v) { return std::nearbyint(v); }

// Step 3 of the load for person p: a gift made or received since the holding
// was valued changes the company value seen from that person.
void ActualiseValeurEntreprise(RSimCession& sim, int p) {
  namespace f = sim_cession;
  const std::string clePart = sim.Texte(f::CleParticipation, 17);
  const std::string clePersonne = CleParticipationPersonne(sim, p);
  RParticip part{};
  if (!LitParticipationCession(clePersonne, part)) return;
  const double montant = part.MONTANT.Get();
  CalculeValeurBienApresTransmissions(clePersonne, "3", montant);
  const double pleinePropriete = RepartitionValeurBien[3];
  const double pct = sim.Nombre<double>(f::PctDroitsParticipation(p));
  if (ArrondiValeur(pleinePropriete) != ArrondiValeur(montant) && ArrondiValeur(montant) > 0) {
    const double apres = CalculeValeurBienApresTransmissions(clePersonne, "3", montant);
    part.MONTANT.Set(static_cast<float>(apres));
    std::memcpy(TamponHF("PARTICIP"), &part, sizeof part);
    // Without a percentage the rederivation has nothing to divide by: the
    // stored value stands.
    if (pct != 0)
      sim.FixeNombre<float>(f::ValeurEntreprisePersonne(p), static_cast<float>(apres * 100 / pct));
    LitParticipationCession(clePart, part);
    sim.octets[f::ParticipationModifiee] = 1;
    return;
  }
  if (LitParticipationCession(clePart, part))
    sim.FixeNombre<float>(f::ValeurEntreprisePersonne(p), part.MONTANT3.Get());
}

}  // namespace

std::string CleParticipationPersonne(const RSimCession& sim, int p) {
  const std::string clePart = sim.Texte(sim_cession::CleParticipation, 17);
  return clePart.substr(0, 8) + static_cast<char>('0' + p) +
         (clePart.size() > 9 ? clePart.substr(9) : "");
}

bool LitParticipationCession(const std::string& cle, RParticip& part) {
  part = RParticip{};
  if (!LitEnregistrementExact("PARTICIP", "CODCLEF", cle)) return false;
  std::memcpy(&part, TamponHF("PARTICIP"), sizeof part);
  return true;
}

std::string CleCompagnonCession(const std::string& type, const std::string& cleSimulation) {
  const std::string cle = CleCessionCoupee(cleSimulation);
  return type + (cle.size() > 8 ? cle.substr(8) : "");
}

std::string MotConjointCession(uint8_t situationCouple) {
  if (situationCouple == 2) return "Partenaire";
  if (situationCouple == 3) return "Concubin";
  return "Conjoint";
}

bool ChargeTableReinvestissement(RTableReinvestissement& table, const std::string& cle) {
  return ChargeImageCession(table, cle);
}

bool ChargeDetailValeurs(RDetailValeursCession& detail, const std::string& cle) {
  return ChargeImageCession(detail, cle);
}

bool ChargeSimulationCession(ShareSaleStudy& etude, const std::string& cle) {
  namespace f = sim_cession;
  RSimCession& sim = etude.simulation;
  bool trouvee = ChargeImageCession(sim, cle);
  if (trouvee && sim.Texte(f::CodeDossier, 9) != CodeDossierCourant) {
    sim.Efface();
    trouvee = false;
  }
  const std::string cleTable = CleCompagnonCession("TABREINV", cle);
  const std::string cleDetail = CleCompagnonCession("DETVALAC", cle);
  sim.FixeTexte(f::CleTableReinvestissement, 28, cleTable);
  sim.FixeTexte(f::CleDetailValeurs, 28, cleDetail);
  if (!trouvee) {
    etude.reinvestissement.Efface();
    etude.detail.Efface();
    return false;
  }
  ChargeTableReinvestissement(etude.reinvestissement, cleTable);
  ChargeDetailValeurs(etude.detail, cleDetail);
  for (int p = 1; p <= 2; ++p) ActualiseValeurEntreprise(sim, p);
  if (sim.octets[f::ParticipationModifiee] != 0) ReinitialiseCasCession(sim);
  return true;
}

void ReinitialiseCasCession(RSimCession& sim) {
  namespace f = sim_cession;
  sim.octets[f::CasCessionFamiliale] = 0;
  sim.octets[f::CasCessionTiers] = 1;
  sim.octets[f::CasDonationUsufruit] = 0;
  sim.octets[f::CasDonationQuasiUsufruit] = 0;
}

bool ValeursCessionValables(const ShareSaleStudy& etude, const std::string& cle) {
  namespace d = detail_valeurs;
  namespace f = sim_cession;
  // Counts of shares fit in nine digits, amounts in twelve: far beyond any
  // company, and every product of them stays finite in the computation.
  constexpr double kTitres = 999999999, kMontant = 1e12;
  const std::string etudeNommee =
      "de cession " + TexteSurPourCommande(SupprimeBlancs(CopyFrom(cle, 1, 8), 3) + " " +
                                           SupprimeBlancs(CopyFrom(cle, 17, 12), 3));
  const RDetailValeursCession& dv = etude.detail;
  const RSimCession& sim = etude.simulation;
  struct Valeur {
    std::string champ;
    double x;
    double limite;
  };
  std::vector<Valeur> valeurs{{"valeur de l'entreprise", sim.Nombre<double>(f::ValeurEntreprise), kMontant}};
  for (int p = 1; p <= 2; ++p) {
    const std::string personne = " (personne " + std::to_string(p) + ")";
    valeurs.push_back({"frais de cession" + personne, sim.Nombre<double>(f::FraisCession(p)), kMontant});
    valeurs.push_back({"nombre de titres à céder" + personne,
                       static_cast<double>(dv.Nombre<int32_t>(d::NbTitresACeder(p))), kTitres});
    for (int k = 1; k <= kLotsCession; ++k) {
      const std::string lot = " du lot " + std::to_string(k) + personne;
      valeurs.push_back({"quantité" + lot, static_cast<double>(dv.Nombre<int32_t>(d::QuantiteLot(p, k))), kTitres});
      valeurs.push_back({"prix unitaire" + lot, dv.Nombre<float>(d::PrixUnitaireLot(p, k)), kMontant});
      valeurs.push_back({"frais" + lot, dv.Nombre<float>(d::FraisLot(p, k)), kMontant});
    }
  }
  for (const Valeur& v : valeurs)
    if (!ValeurStockeeValable(v.x, v.limite)) {
      RefuseEtudeStockee(etudeNommee, v.champ, v.x, -v.limite, v.limite);
      return false;
    }
  return true;
}

std::string MessageSimulationCessionIntrouvable(const std::string& cle) {
  return "ERREUR,La simulation " + CleCessionCoupee(cle) + " est introuvable.";
}

}  // namespace velmora
