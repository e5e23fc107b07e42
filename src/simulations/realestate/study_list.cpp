#include "simulations/realestate/study_list.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/realestate/rental_study_store.h"
#include "wizard/wizard_form.h"

namespace velmora {

namespace {

constexpr int kSequenceMaximale = 999;
constexpr size_t kPositionTitre = 32;
constexpr size_t kCopiesMaximales = 8;

int SequenceDe(const EnregProduits& r) { return ConvertitEnEntier(r.Sequence.Get()); }

std::string CleDuTampon() { return AjusteLongueur(RProduits.CLEFPROD.Get(), kLongueurCleEtudeListee); }

void DitTropDeSimulations() {
  EnvoieCommandeWD("ERREUR,Ce dossier contient déjà 999 simulations de ce type.");
}

}  // namespace

std::string TypeEtudeListe(const std::string& cleListe) { return CopyFrom(cleListe, 10, 6) + "00"; }

void ParcourtEtudesListees(const std::string& cleListe,
                           const std::function<void(const std::string& cle)>& f) {
  const std::string dossier = CopyFrom(cleListe, 1, 8);
  const std::string type = TypeEtudeListe(cleListe);
  HLitRecherche("PRODUITS", "CLIPROD", dossier);
  while (!HEnDehors() && RProduits.Dossier.Get().rfind(dossier, 0) == 0) {
    if (SupprimeBlancs(MetEnMajuscules(RProduits.Type.Get()), 3) == type) f(CleDuTampon());
    HLitSuivant("PRODUITS", "CLIPROD");
  }
}

std::string NouvelleCleEtudeListee(const std::string& cleListe) {
  const std::string prefixe =
      TypeEtudeListe(cleListe) + std::string(8, ' ') + AjusteLongueur(CopyFrom(cleListe, 1, 9), 9);
  int plusHaute = 0;
  HLitRecherche("PRODUITS", "CLEFPROD", prefixe);
  while (!HEnDehors() && CopyFrom(CleDuTampon(), 1, 24) == CopyFrom(prefixe, 1, 24)) {
    plusHaute = std::max(plusHaute, SequenceDe(RProduits));
    HLitSuivant("PRODUITS", "CLEFPROD");
  }
  if (plusHaute >= kSequenceMaximale) {
    DitTropDeSimulations();
    return {};
  }
  return prefixe + FormateEntier(plusHaute + 1, 3);
}

int DupliqueEtudeListee(const std::string& cleEtude) {
  const std::string cle = AjusteLongueur(cleEtude, kLongueurCleEtudeListee);
  const std::string dossier = CopyFrom(cle, 17, 9);
  const std::string prefixeType = CopyFrom(cle, 1, 6);
  const int sequence = ConvertitEnEntier(CopyFrom(cle, 26, 3));
  std::vector<EnregProduits> copies;
  int plusHaute = 0;
  bool principale = false;
  HLitRecherche("PRODUITS", "CLIPROD", dossier + prefixeType);
  while (!HEnDehors() && RProduits.Dossier.Get() == dossier &&
         CopyFrom(RProduits.Type.Get(), 1, 6) == prefixeType) {
    plusHaute = std::max(plusHaute, SequenceDe(RProduits));
    if (SequenceDe(RProduits) == sequence && copies.size() < kCopiesMaximales) {
      copies.push_back(RProduits);
      if (CopyFrom(RProduits.Type.Get(), 7, 2) == "00") principale = true;
    }
    HLitSuivant("PRODUITS", "CLIPROD");
  }
  if (!principale) return 0;
  if (plusHaute >= kSequenceMaximale) {
    DitTropDeSimulations();
    return 0;
  }
  const std::string nouvelle = FormateEntier(plusHaute + 1, 3);
  TransactionHF groupe;
  for (EnregProduits& r : copies) {
    r.Sequence.Set(nouvelle);
    if (CopyFrom(r.Type.Get(), 7, 2) == "00") {
      TexteCourt<60> titre;
      std::memcpy(&titre, reinterpret_cast<uint8_t*>(&r) + kPositionTitre, sizeof titre);
      titre.Set(CopyFrom("Copie de " + titre.Get(), 1, 60));
      std::memcpy(reinterpret_cast<uint8_t*>(&r) + kPositionTitre, &titre, sizeof titre);
    }
    RProduits = r;
    AjouteEnregistrementEtude("PRODUITS");
  }
  if (!groupe.Valide()) {
    EnvoieCommandeWD("ERREUR,La copie de la simulation n'a pas pu être enregistrée.");
    return 0;
  }
  return static_cast<int>(copies.size());
}

bool SupprimeEtudeListee(const std::string& cleEtude, int emprunts) {
  const std::string cle = AjusteLongueur(cleEtude, kLongueurCleEtudeListee);
  TransactionHF groupe;
  if (LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) HSupprime("PRODUITS");
  for (int k = 1; k <= emprunts; ++k) {
    const std::string cleEmprunt = CleEmpruntEtude(cle, k);
    if (LitEnregistrementExact("PRODUITS", "CLEFPROD", cleEmprunt)) HSupprime("PRODUITS");
  }
  if (groupe.Valide()) return true;
  EnvoieCommandeWD("ERREUR,La simulation n'a pas pu être supprimée.");
  return false;
}

bool OuvreListeEtudes() {
  const bool consultation = ModeConsultation;
  EnvoieCommandeWD("OUVRE,LSTVELMO.WDW");
  if (consultation)
    for (const char* bouton : {"NEW", "DUP", "DST"})
      EnvoieCommandeWD(std::string("ECRAN,SELECTION,I,") + bouton);
  return consultation;
}

std::string CleChoisieListe(const std::vector<std::string>& cles) {
  std::string cle;
  RecupereChamp("CLEFRETOUR", 0, cle);
  cle = AjusteLongueur(cle, kLongueurCleEtudeListee);
  // Only a key this list showed may drive an action.
  if (std::find(cles.begin(), cles.end(), cle) == cles.end()) cle.clear();
  return cle;
}

void SuiviListeEtudes::Selectionne(const char* table, const std::vector<std::string>& cles,
                                   const std::string& reponse) {
  if (reponse == "NEW" || reponse == "DUP")
    for (const std::string& c : cles)
      if (std::find(avant_.begin(), avant_.end(), c) == avant_.end()) suivie_ = c;
  const auto ligne = std::find(cles.begin(), cles.end(), suivie_);
  if (ligne != cles.end() && ligne != cles.begin())
    EnvoieCommandeWD(std::string("TABLE,SELECT,+,") + table + "," +
                     std::to_string(ligne - cles.begin() + 1));
  avant_ = cles;
}

std::string TitreCelluleListe(const std::string& titre) {
  return CelluleSurePourCommande(TexteCelluleInterfa(titre));
}

void LanceAssistantEtude(const std::string& code, const std::string& cle,
                         const std::string& cleImpression) {
  ValeurPendant<int> assistant(AssistantImpressionOuvert, 1);
  {
    TForm1 forme;
    FormeImpression = &forme;
    forme.LanceImpression(code, cle, cleImpression, "", nullptr);
  }
  FormeImpression = nullptr;
}

}  // namespace velmora
