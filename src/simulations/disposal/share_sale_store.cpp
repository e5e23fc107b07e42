#include "simulations/disposal/share_sale_store.h"

#include <cstring>

#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "platform/settings.h"
#include "simulations/disposal/share_sale_dossier_store.h"

namespace velmora {

namespace {

namespace f = sim_cession;

constexpr const char* kReponseSuppression = "DST";

std::string DateTravailStockage() { return CopyFrom(DonneDateDuJour(0), 1, 8); }

bool CopieSupprimee(const std::string& reponse) {
  return reponse == kReponseSuppression && ConserveCopiesSupprimeesCession();
}

// Duplicate keys are allowed: every record of exactly that key goes.
void SupprimeEnregistrementsCession(const std::string& cle) {
  while (LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) {
    HSupprime("PRODUITS");
    if (HErreur() != 0) return;
  }
}

template <size_t N>
std::string AjouteImageCession(const ImageEnregistrement<N>& image) {
  static_assert(N <= sizeof(EnregProduits));
  HRaz("PRODUITS");
  std::memcpy(&RProduits, image.octets, N);
  RProduits.Indicateur.Set("E");
  HAjoute("PRODUITS");
  return RProduits.CLEFPROD.Get();
}

// Header of a companion: its type, then the simulation's dossier and sequence.
template <size_t N>
void EnteteCompagnon(ImageEnregistrement<N>& image, const RSimCession& sim,
                     const std::string& type, const std::string& sousCode) {
  image.FixeTexte(0, 8, type);
  image.FixeTexte(9, 8, sousCode);
  image.FixeTexte(18, 9, sim.Texte(f::CodeDossier, 9));
  image.FixeTexte(28, 3, sim.Texte(f::NumeroSimulation, 3));
}

}  // namespace

bool ConserveCopiesSupprimeesCession() {
  int valeur = 0;
  return RegistryReadInteger("Disposals", "KeepDeletedCopies", valeur) && valeur == 1;
}

void EnregistreTableReinvestissement(ShareSaleStudy& e, const std::string& cle,
                                     const std::string& reponse) {
  namespace t = table_reinvestissement;
  SupprimeEnregistrementsCession(CopyFrom(cle, 1, 28));
  RTableReinvestissement& table = e.reinvestissement;
  const bool copie = CopieSupprimee(reponse);
  EnteteCompagnon(table, e.simulation, copie ? "SUPREINV" : "TABREINV",
                  e.simulation.Texte(f::SousCode, 8));
  if (copie) table.FixeTexte(t::DateSuppression, 8, DateTravailStockage());
  table.FixeTexte(t::DateEnregistrement, 8, DateTravailStockage());
  if (reponse.empty()) return;
  e.simulation.FixeTexte(f::CleTableReinvestissement, 28, AjouteImageCession(table));
}

void EnregistreDetailValeurs(ShareSaleStudy& e, const std::string& cle,
                             const std::string& reponse) {
  namespace d = detail_valeurs;
  SupprimeEnregistrementsCession(CopyFrom(cle, 1, 28));
  RDetailValeursCession& detail = e.detail;
  const bool copie = CopieSupprimee(reponse);
  EnteteCompagnon(detail, e.simulation, copie ? "SUPVALAC" : "DETVALAC", std::string(8, ' '));
  if (copie) detail.FixeTexte(d::DateSuppression, 8, DateTravailStockage());
  detail.FixeTexte(d::DateEnregistrement, 8, DateTravailStockage());
  if (reponse.empty() || detail.Texte(28, 3).empty()) return;
  e.simulation.FixeTexte(f::CleDetailValeurs, 28, AjouteImageCession(detail));
}

bool EnregistreSimulationCession(ShareSaleStudy& e, const std::string& cleDonnee,
                                 const std::string& reponseDonnee) {
  const std::string reponse = CopyFrom(reponseDonnee, 1, 3);
  std::string cle = CopyFrom(cleDonnee, 1, 28);
  if (!reponse.empty() && reponse != kReponseSuppression) CalculeSimulationCession(e);
  if (ModeConsultation) {
    EnvoieCommandeWD("INFO,Dossier en consultation : la simulation n'est pas enregistrée.");
    return false;
  }
  RSimCession& sim = e.simulation;
  TransactionHF groupe;
  SupprimeEnregistrementsCession(cle);
  if (CopieSupprimee(reponse)) {
    cle = "SUPCES00" + CopyFrom(cle, 9);
    sim.FixeTexte(f::DateSuppression, 8, DateTravailStockage());
  }
  sim.FixeTexte(f::TypeSimulation, 8, CopyFrom(cle, 1, 6) + "00");
  sim.FixeTexte(f::SousCode, 8, CopyFrom(cle, 9, 8));
  sim.FixeTexte(f::CodeDossier, 9, CopyFrom(cle, 17, 9));
  sim.FixeTexte(f::NumeroSimulation, 3, CopyFrom(cle, 26, 3));
  sim.FixeNombre<int32_t>(f::IndicateurCalcul, 1);
  EnregistreTableReinvestissement(e, sim.Texte(f::CleTableReinvestissement, 28), reponse);
  EnregistreDetailValeurs(e, sim.Texte(f::CleDetailValeurs, 28), reponse);
  if (!reponse.empty()) AjouteImageCession(sim);
  if (!groupe.Valide()) {
    EnvoieCommandeWD("ERREUR,La simulation n'a pas pu être enregistrée.");
    return false;
  }
  return true;
}

}  // namespace velmora
