/*
 * Shows a dossier's furnished-rental studies in a list window and acts on the user's answer: edit,
 * create, copy, print or delete. The list is rebuilt from the database on each pass, so a change
 * shows as soon as its action returns, and the loop ends on "ESC". The study record, the computed
 * study and the recalculation flags are globals shared with the entry window, which is why they
 * are reset around each pass. The loan zones are allocated before the loop and freed after it.
 */
#include "simulations/furnished/furnished_module.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/rows/furnished_rows.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "simulations/furnished/furnished_dialog.h"
#include "simulations/furnished/furnished_screens.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/furnished_study.h"
#include "simulations/realestate/study_list.h"

namespace velmora {

std::array<std::string, 12> TabTypesEtudeNBIC;

namespace {

constexpr int kLigneListeMaximale = 200;
// Leaves room for the command in front of a full row: "TABLE,AJOUTE,TABLE1=" takes 20 characters,
// and 20 + 200 = 220.
constexpr int kCommandeListeMaximale = 220;
constexpr const char* kTableListeNBIC = "TABLE1";

// modeImpression stays empty here, and printing then takes the mode as "Nouvelle".
ServicesSimNBIC ServicesParDefaut() {
  ServicesSimNBIC s;
  s.lanceAssistant = LanceAssistantEtude;
  return s;
}

ServicesSimNBIC servicesNBIC = ServicesParDefaut();

// Each pass of the list starts from nothing: the next study opened is read
// and computed afresh.
void EffaceTravailNBIC() {
  ReinitialiseSimNBIC();
  RecalculSansInvestissement = RecalculAvecInvestissement = true;
}

void ImprimeSimNBIC(const std::string& cle) {
  const std::string mode = servicesNBIC.modeImpression ? servicesNBIC.modeImpression() : "Nouvelle";
  HSecurite(2);
  // Case is ignored. In another mode the user only gets the message and nothing is printed; both
  // paths go on to set the security mode back.
  if (MetEnMajuscules(mode) != "NOUVELLE")
    EnvoieCommandeWD(
        "INFO,Cette étude s'imprime dans la nouvelle présentation des impressions.");
  else if (servicesNBIC.lanceAssistant)
    servicesNBIC.lanceAssistant(kCodeImpressionNBIC, cle, CalculeCleImpression("", false));
  HSecurite(ModeSecuriteHF);
}

}  // namespace

void InitTabTypesEtudeNBIC() {
  // Rows left empty are skipped by the search, so a new kind only needs its letter at the start of
  // a free row.
  TabTypesEtudeNBIC.fill("");
  TabTypesEtudeNBIC[0] = "0 - Non désigné";
  TabTypesEtudeNBIC[1] = "A - Loueur Meublé Professionnel";
  TabTypesEtudeNBIC[2] = "B - Loueur Meublé Non Professionnel";
}

int ChercheTypeEtudeNBIC(const std::string& lettre) {
  const std::string l = CopyFrom(lettre, 1, 1);
  if (l.empty()) return 0;
  // Row 0 is left out because it is the fallback. The match is case-sensitive: "B" gives 2, "b"
  // gives 0.
  for (size_t i = 1; i < TabTypesEtudeNBIC.size(); ++i)
    if (!TabTypesEtudeNBIC[i].empty() && TabTypesEtudeNBIC[i][0] == l[0]) return static_cast<int>(i);
  return 0;
}

ServicesSimNBIC& ServicesSimNBICCourants() { return servicesNBIC; }
void ReinitialiseServicesSimNBIC() { servicesNBIC = ServicesParDefaut(); }

std::string CleModuleSimNBIC(const std::string& codeDossier) {
  return CopyFrom(codeDossier, 1, 9) + "SIMNLMP";
}

std::string LigneListeSimNBIC(const std::string& cle) {
  // Fills the labels on first use, for a caller that has not gone through the list. The study
  // itself must already be in SimNLMP; cle is only printed.
  if (TabTypesEtudeNBIC[0].empty()) InitTabTypesEtudeNBIC();
  const RSimNLMP& e = SimNLMP;
  const std::string ligne =
      TitreCelluleListe(e.Libelle.Get()) + "\t" +
      TabTypesEtudeNBIC[static_cast<size_t>(ChercheTypeEtudeNBIC(e.TypeEtude.Get()))] + "\t" +
      FormateEntier(e.Duree.Get(), 2) + "\t" + FormateReel(-9, 0, e.ValeurImmeuble.Get()) + "\t" +
      AjusteLongueur(cle, kLongueurCleEtudeListee);
  return CopyFrom(ligne, 1, kLigneListeMaximale);
}

void OuvreSimNBIC(const std::string& codeDossier) {
  const std::string dossier = CopyFrom(codeDossier, 1, 9);
  if (SupprimeBlancs(dossier, 3).empty()) {
    EnvoieCommandeWD("ERREUR,Aucun dossier n'est ouvert.");
    return;
  }
  SimNBICChargee = false;
  ZonesEmpruntsSim = std::make_unique<ZonesEmpruntsNBIC>();
  EffaceTravailNBIC();
  GereListeSimNBIC(CleModuleSimNBIC(dossier));
  ZonesEmpruntsSim.reset();
  CalculEtudeSim.reset();
}

void GereListeSimNBIC(const std::string& cleModule) {
  InitTabTypesEtudeNBIC();
  const bool consultation = OuvreListeEtudes();
  std::string reponse;
  SuiviListeEtudes suivi;
  do {
    EffaceTravailNBIC();
    CalculEtudeSim.reset();
    EnvoieCommandeWD(std::string("TABLE,SUPPRIME,") + kTableListeNBIC + ",*");
    std::vector<std::string> cles;
    ParcourtEtudesListees(cleModule, [&](const std::string& cle) {
      // The walk leaves the current record in RProduits, while the row is built from SimNLMP.
      std::memcpy(&SimNLMP, &RProduits, sizeof SimNLMP);
      EnvoieCommandeWD(CopyFrom(std::string("TABLE,AJOUTE,") + kTableListeNBIC + "=" +
                                    LigneListeSimNBIC(cle),
                                1, kCommandeListeMaximale));
      // Keys are kept in row order, so that the chosen row can be turned back into its study.
      cles.push_back(cle);
    });
    if (cles.empty()) EnvoieCommandeWD(std::string("TABLE,AJOUTE,") + kTableListeNBIC + "=");
    suivi.Selectionne(kTableListeNBIC, cles, reponse);
    // Filling the list left the last study read in SimNLMP; it is cleared before any action opens
    // another.
    EffaceTravailNBIC();
    EnvoieCommandeWD("ECRAN,SAISIE");
    reponse = CopyFrom(ReponseWD, 1, 3);
    // An empty answer is taken as "ESC", otherwise the loop would spin without a host.
    if (reponse.empty()) reponse = "ESC";
    NoticeLMNPAffichee = false;
    const std::string cle = CleChoisieListe(cles);
    suivi.Choisie(cle);
    // In consultation these three answers are ignored; continue goes to the loop test, and the
    // list is shown again.
    if (consultation && (reponse == "NEW" || reponse == "DUP" || reponse == "DST")) continue;
    if (!cle.empty()) {
      if (reponse == "RET")
        ModifieSimNBIC(cle, "UPD");
      else if (reponse == "DUP")
        DupliqueSimNBIC(cle);
      else if (reponse == "IMP")
        ImprimeSimNBIC(cle);
      else if (reponse == "DST")
        SupprimeSimNBIC(cle);
    }
    // Kept outside the key test because a new study needs no selected row, even in an empty list.
    if (reponse == "NEW") CreeSimNBIC(cleModule);
  } while (reponse != "ESC");
  EnvoieCommandeWD("FERME");
}

void ModifieSimNBIC(const std::string& cle, const std::string& mode) {
  std::string reponse = "BT1";
  do {
    SaisitSimNBIC(cle, mode, reponse);
    if (reponse.empty()) reponse = "ESC";  // a host that no longer answers
  } while (reponse != "ESC" && reponse != "RET");
}

void CreeSimNBIC(const std::string& cleModule) {
  const std::string cle = NouvelleCleEtudeListee(cleModule);
  if (!cle.empty()) ModifieSimNBIC(cle, "UPD");
}

bool DupliqueSimNBIC(const std::string& cle) { return DupliqueEtudeListee(cle) > 0; }

void SupprimeSimNBIC(const std::string& cle) {
  std::string reponse = "BT1";
  // The entry window opened in "DST" mode serves as the confirmation; an answer other than "RET"
  // or "TF0" leaves the study stored.
  SaisitSimNBIC(cle, "DST", reponse);
  if (reponse != "RET" && reponse != "TF0") return;
  SupprimeEtudeListee(cle, kEmpruntsNBIC);
  ReinitialiseSimNBIC();
}

}  // namespace velmora
