#include "simulations/products/product_frame.h"

#include <cstring>
#include <map>
#include <utility>

#include "foundation/database/catalogue.h"
#include "foundation/database/incomplete_print.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/output_file.h"

namespace velmora {

namespace {

using CleEtude = std::pair<std::string, std::string>;

std::map<CleEtude, std::any>& Etudes() {
  static std::map<CleEtude, std::any> etudes;
  return etudes;
}

CleEtude Cle(const std::string& cleImpression, const std::string& cleSimulation) {
  return {CopyFrom(cleImpression, 1, kLongueurCleImpression),
          CopyFrom(cleSimulation, 1, kLongueurCleSimulation)};
}

}  // namespace

std::vector<uint8_t> LitSimulationProduit(const std::string& cleSimulation, size_t longueur) {
  const std::string cle = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) {
    const std::string etude = TexteSurPourCommande(SupprimeBlancs(cle, 3));
    EnvoieCommandeWD("ERREUR,La simulation " + etude + " est introuvable.");
    // A print of a study that is not there would be its frame alone: no
    // file is saved from it.
    MarqueImpressionIncomplete("la simulation " + etude);
    return {};
  }
  const uint8_t* tampon = TamponHF("PRODUITS");
  return std::vector<uint8_t>(tampon, tampon + longueur);
}

void RefuseEtudeProduit(const std::string& cleSimulation, const std::string& refus) {
  const std::string cle = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  // "<type> <dossier><sequence>", as the list of the dossier's studies shows it.
  const std::string etude = TexteSurPourCommande(
      cle.size() == kLongueurCleSimulation ? SupprimeBlancs(CopyFrom(cle, 1, 8), 3) + " " +
                            SupprimeBlancs(CopyFrom(cle, 17, 12), 3)
                      : SupprimeBlancs(cle, 3));
  std::string pourquoi = refus;
  // The reason goes on after a colon: "la durée…", not "La durée…".
  if (pourquoi.size() > 1 && pourquoi[0] >= 'A' && pourquoi[0] <= 'Z' &&
      !(pourquoi[1] >= 'A' && pourquoi[1] <= 'Z'))
    pourquoi[0] = static_cast<char>(pourquoi[0] - 'A' + 'a');
  const std::string message = "L'étude " + etude + " n'est pas imprimée : " + pourquoi;
  EnvoieCommandeWD("ERREUR," + message);
  MarqueImpressionIncomplete("la simulation " + etude, message);
  RecordLostOutput(message);
}

std::string DossierCleSimulation(const std::string& cleSimulation) {
  return CopyFrom(cleSimulation, 17, 9);
}

std::string DrapeauxJoints(const std::string& drapeaux) {
  std::string texte;
  for (size_t i = 0; i < drapeaux.size(); ++i) {
    if (i > 0) texte += ',';
    texte += drapeaux[i];
  }
  return CopyFrom(texte, 1, kLongueurDrapeaux);
}

void EcritEnteteProduit(const std::string& cleImpression, const std::string& codeImpression,
                        int exemplaires, const std::string& drapeaux,
                        const std::string& dossier) {
  if (exemplaires <= 0) return;
  EcritLigneInterfa(cleImpression, kLigneOptions, 0, 0,
                    codeImpression + "," + FormateEntier(exemplaires, 1) + "," +
                        DrapeauxJoints(CopyFrom(drapeaux, 1, kLongueurDrapeaux)));
  EcritNumeroClient(cleImpression, dossier);
}

void EcritContexteEtude(const std::string& cleImpression, OptionFiscaleProduit option,
                        const std::string& uniteCompte, bool tarif) {
  EcritLigneInterfa(cleImpression, kLigneContexteProduit, 0, 0,
                    JoinCellules({FormateEntier(static_cast<int>(option), 1),
                                  MetEnMajuscules(CopyFrom(uniteCompte, 1, 1)) == "O" ? "O" : "N",
                                  tarif ? "O" : "N"}));
}

void EcritParametreProduit(const std::string& cleImpression, const std::string& code,
                           int item, const std::string& dossier, const std::string& cellules) {
  EcritLigneInterfa(cleImpression, code, item, 0, dossier + "," + cellules);
}

std::string CelluleProduit(double x, int decimales) { return FormateReel(1, decimales, x); }

std::string TexteProduit(const std::string& texte) { return TexteCelluleInterfa(texte); }

std::string JoinCellules(const std::vector<std::string>& cellules) {
  std::string texte;
  for (size_t i = 0; i < cellules.size(); ++i) {
    if (i > 0) texte += ',';
    texte += cellules[i];
  }
  return texte;
}

void GardeEtudeProduit(const std::string& cleImpression, const std::string& cleSimulation,
                       std::any etude) {
  Etudes()[Cle(cleImpression, cleSimulation)] = std::move(etude);
}

void OublieEtudeProduit(const std::string& cleImpression, const std::string& cleSimulation) {
  Etudes().erase(Cle(cleImpression, cleSimulation));
}

const std::any* EtudeProduitGardee(const std::string& cleImpression,
                                   const std::string& cleSimulation) {
  const auto it = Etudes().find(Cle(cleImpression, cleSimulation));
  return it == Etudes().end() ? nullptr : &it->second;
}

void OublieEtudesProduits() { Etudes().clear(); }

bool EcritGroupeProduit(const std::string& codeImpression, const std::function<void()>& ecrit) {
  const bool groupeAppelant = TransactionHFOuverte();
  TransactionHF groupe;
  ecrit();
  if (groupe.Valide()) return true;
  // The caller's group reports its own failure.
  if (!groupeAppelant) SignaleImpressionIncomplete(codeImpression);
  return false;
}

void SignaleGenerationHorsTable(int generation) {
  EnvoieCommandeWD("ERREUR,La table de mortalité installée ne couvre pas la génération " +
                   FormateEntier(generation, 1) + " : les rentes de l'étude valent 0.");
}

void AfficheAttenteProduit(const char* ligne2, const char* ligne3) {
  AfficheChamp("MESSAGE1,1", "PATIENTEZ S.V.P.");
  if (ligne2) AfficheChamp("MESSAGE1,2", ligne2);
  if (ligne3) AfficheChamp("MESSAGE1,3", ligne3);
}

}  // namespace velmora
