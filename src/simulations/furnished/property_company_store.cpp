#include "simulations/furnished/property_company_store.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/product_frame.h"

namespace velmora {

RSimSCI SimSCI;
RSimSCIComplement SimSCIComplement;
void (*ModifieEtudeSCI)(std::string_view fichier) = HModifie;

namespace {

constexpr int kLongueurCleSci = 28;
constexpr const char* kTypeComplementSci = "SIMSCI01";
const std::string kSousCodeVideSci(8, ' ');

std::string CleSur28Sci(const std::string& cle) { return AjusteLongueur(cle, kLongueurCleSci); }

uint8_t* OctetsProduitsSci() { return reinterpret_cast<uint8_t*>(&RProduits); }

// The study the PRODUITS buffer holds.
RSimSCI EtudeDuTamponSci() {
  RSimSCI etude;
  std::memcpy(&etude, OctetsProduitsSci(), sizeof etude);
  return etude;
}

// The study just read into the PRODUITS buffer, upgraded when it is of the
// older layout and, out of consultation, stored back in one group.
void MetAJourEtudeLueSci() {
  if (EtudeDuTamponSci().Version.Get() >= "2") return;
  ConvertitSimSCIVersion2(OctetsProduitsSci());
  if (ModeConsultation) return;
  TransactionHF groupe;
  ModifieEtudeSCI("PRODUITS");
  if (!groupe.Valide())
    EnvoieCommandeWD("ERREUR,L'étude SCI mise à jour n'a pas pu être enregistrée.");
}

// The study of exactly that key, upgraded; false when it is not stored.
bool LitEtudeStockeeSci(const std::string& cle) {
  HRaz("PRODUITS");
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) return false;
  MetAJourEtudeLueSci();
  return true;
}

// A companion key names a companion of the study's own dossier.
bool CompagnonDuDossierSci(const std::string& cleComplement, const std::string& cleEtude) {
  return CopyFrom(cleComplement, 1, 8) == kTypeComplementSci &&
         CopyFrom(cleComplement, 17, 9) == CopyFrom(cleEtude, 17, 9);
}

void LitComplementSci(const std::string& cleEtude) {
  std::memset(&SimSCIComplement, 0, sizeof SimSCIComplement);
  const std::string cle = SimSCI.CleComplement.Get();
  if (!SupprimeBlancs(cle, 3).empty()) {
    if (!CompagnonDuDossierSci(CleSur28Sci(cle), cleEtude)) {
      EnvoieCommandeWD("ERREUR,La fiche complémentaire que nomme l'étude SCI " +
                       TexteCelluleInterfa(SupprimeBlancs(SimSCI.Libelle.Get(), 3)) +
                       " n'appartient pas à ce dossier : elle n'est pas lue.");
    } else if (LitEnregistrementExact("PRODUITS", "CLEFPROD", CleSur28Sci(cle))) {
      std::memcpy(&SimSCIComplement, &RProduits, sizeof SimSCIComplement);
      return;
    }
  }
  SimSCI.CleComplement.Set(DonneCleComplementSimSCI(cleEtude));
}

}  // namespace

void ReinitialiseSimSCI() {
  std::memset(&SimSCI, 0, sizeof SimSCI);
  std::memset(&SimSCIComplement, 0, sizeof SimSCIComplement);
  ModifieEtudeSCI = HModifie;
}

void ConvertitSimSCIVersion2(uint8_t* enregistrement) {
  uint8_t neuf[kTailleSimSCI] = {};
  std::memcpy(neuf, enregistrement, kDebutTableauxSCI);
  for (int k = 0; k < kTableauxAnnuelsSCI; ++k) {
    std::memcpy(neuf + kDebutTableauxSCI + k * kAnneesTableauxSCI * 4,
                enregistrement + kDebutTableauxSCI + k * kAnneesTableauxSCIAncien * 4,
                kAnneesTableauxSCIAncien * 4);
  }
  std::memcpy(neuf + kDebutSuiteSCI, enregistrement + kDebutSuiteSCIAncien,
              kLongueurSuiteSCIAncien);
  TexteCourt<1> version;
  version.Set("2");
  std::memcpy(neuf + offsetof(RSimSCI, Version), &version, sizeof version);
  std::memcpy(enregistrement, neuf, sizeof neuf);
}

void LitSimSCI(const std::string& cleSimulation, const std::string& mode) {
  const std::string cle = CleSur28Sci(cleSimulation);
  if (LitEtudeStockeeSci(cle))
    std::memcpy(&SimSCI, &RProduits, sizeof SimSCI);
  else
    std::memset(&SimSCI, 0, sizeof SimSCI);
  if (mode == "NEW") SimSCI.Version.Set("2");
  LitComplementSci(cle);
  if (SimSCIComplement.SansPrelevementsSociaux == 0) SimSCIComplement.TauxMinimum.Set(0.2f);
}

std::string DonneCleComplementSimSCI(const std::string& cleSimulation) {
  const std::string dossier = CopyFrom(CleSur28Sci(cleSimulation), 17, 9);
  const std::string prefixe = kTypeComplementSci + kSousCodeVideSci + dossier;
  int plusHaute = 0;
  HLitRecherche("PRODUITS", "CLEFPROD", prefixe);
  while (!HEnDehors() && CopyFrom(RProduits.CLEFPROD.Get(), 1, 25) == prefixe) {
    plusHaute = std::max(plusHaute, ConvertitEnEntier(RProduits.Sequence.Get()));
    HLitSuivant("PRODUITS", "CLEFPROD");
  }
  const std::string sequence = FormateEntier(plusHaute + 1, 3);
  std::memset(&SimSCIComplement, 0, sizeof SimSCIComplement);
  SimSCIComplement.Type.Set(kTypeComplementSci);
  SimSCIComplement.SousCode.Set(kSousCodeVideSci);
  SimSCIComplement.Dossier.Set(dossier);
  SimSCIComplement.Sequence.Set(sequence);
  return prefixe + sequence;
}

void EcritLignesEnteteSimSCI(const std::string& cleSimulation, int exemplaires,
                             const std::string& cleTravail, const std::string& choix) {
  const std::string cle = CleSur28Sci(cleSimulation);
  if (exemplaires <= 0 || !LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) return;
  EcritEnteteProduit(cleTravail, "IMPSIMSCI", exemplaires, choix,
                     DossierCleSimulation(cle));
  if (!LitEtudeStockeeSci(cle)) {
    EcritLigneInterfa(cleTravail, "IWTYPESCI", 0, 0, "1,1,");
    return;
  }
  const RSimSCI etude = EtudeDuTamponSci();
  EcritLigneInterfa(cleTravail, "IWTYPESCI", 0, 0,
                    TexteCelluleInterfa(etude.TypeAcquisition.Get()) + "," +
                        TexteCelluleInterfa(etude.ModeFiscalite.Get()) + ",");
}

}  // namespace velmora
