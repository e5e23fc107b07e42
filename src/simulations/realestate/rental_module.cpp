/*
 * Runs a rental study module from its opening on a dossier to its closing, for the two generations
 * RF and Nv. OuvreModule builds the module object, and GereListe loops over the list window,
 * sending its answers to edit, duplicate, print, delete or create until "ESC". Entry and result
 * windows are drivers held in servicesEtudes and called through Pilote, the answer string carrying
 * control from one window to the next. Both generations share the study in memory, SimAcquisImmoNv
 * and EmpruntsEtude, which the list also uses while building its rows, so it is wiped before the
 * list is shown.
 */
#include "simulations/realestate/rental_module.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/dossier/client_helpers.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/message_lists.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/settings/usage_log.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "simulations/realestate/incentive_regimes.h"
#include "simulations/realestate/rental_study_store.h"
#include "simulations/realestate/study_list.h"
#include "wizard/collect/producer_list.h"
#include "wizard/wizard_form.h"

namespace velmora {

namespace {

constexpr int kLongueurCleEtude = 28;
constexpr int kLigneMaximale = 200;
// The prefix "TABLE,AJOUTE,TABLE1=" takes 20 characters, so a full row of 200 just fits.
constexpr int kCommandeMaximale = 220;
constexpr int kSections = 7;
constexpr const char* kTableListe = "TABLE1";

// Not owned: it is set to the object on OuvreModule's stack while the list runs, and is null until
// a module opens.
ModuleEtudesLocatives* moduleOuvert = nullptr;

ServicesEtudesLocatives ServicesParDefaut() {
  ServicesEtudesLocatives s;
  s.lanceAssistant = LanceAssistantEtude;
  return s;
}

ServicesEtudesLocatives servicesEtudes = ServicesParDefaut();

const char* CodeImpressionModule(GenerationEtude g) {
  return g == GenerationEtude::RF ? "IMPVELMORRF" : "IMPVELMOR";
}

void DitSaisieIndisponible() {
  EnvoieCommandeWD(
      "ERREUR,La saisie des simulations d'investissement locatif n'est pas encore disponible "
      "dans cette version.");
}

// Runs one window driver, or says the window is not there yet.
bool Pilote(const PiloteFenetreEtude& pilote, ModuleEtudesLocatives& module,
            const std::string& cle, const std::string& mode, std::string& reponse) {
  // The forced "ESC" and the false result both let callers leave their loops; otherwise a missing
  // window would be asked for again and again.
  if (!pilote) {
    DitSaisieIndisponible();
    reponse = "ESC";
    return false;
  }
  pilote(module, cle, mode, reponse);
  if (reponse.empty()) reponse = "ESC";  // a host that no longer answers
  return true;
}

void EffaceEtudeEnMemoire() {
  std::memset(&SimAcquisImmoNv, 0, sizeof SimAcquisImmoNv);
  for (auto& e : EmpruntsEtude) std::memset(&e, 0, sizeof e);
}

void GereListe(ModuleEtudesLocatives& module, const std::string& cleListe) {
  const GenerationEtude g = module.generation;
  if (g == GenerationEtude::RF)
    InitTabDispositifsFiscaux();
  else
    InitTabDispositifsFiscauxNv();
  const bool consultation = OuvreListeEtudes();
  std::string reponse;
  SuiviListeEtudes suivi;
  do {
    // Set again on every pass, so flags lowered while one study was open do not carry over to the
    // next.
    if (g == GenerationEtude::Nv) module.recalculImpotSans = module.recalculImpotAvec = true;
    EffaceEtudeEnMemoire();
    module.tables.Efface();
    module.tablesNv.Efface();
    EnvoieCommandeWD(std::string("TABLE,SUPPRIME,") + kTableListe + ",*");
    std::vector<std::string> cles;
    // LigneListeEtude reads the study in memory, so each record is copied there first. cles grows
    // in the order of the rows, which lets the chosen row be traced back to its key.
    ParcourtEtudesListees(cleListe, [&](const std::string& cle) {
      std::memcpy(&SimAcquisImmoNv, &RProduits, sizeof SimAcquisImmoNv);
      EnvoieCommandeWD(CopyFrom(std::string("TABLE,AJOUTE,") + kTableListe + "=" +
                                    LigneListeEtude(g, cle),
                                1, kCommandeMaximale));
      cles.push_back(cle);
    });
    if (cles.empty()) EnvoieCommandeWD(std::string("TABLE,AJOUTE,") + kTableListe + "=");
    suivi.Selectionne(kTableListe, cles, reponse);
    // Filling the table left the last listed study in memory; it must not pass for the one the
    // user opens next.
    EffaceEtudeEnMemoire();
    EtudeImmoChargee = false;
    EnvoieCommandeWD("ECRAN,SAISIE");
    reponse = CopyFrom(ReponseWD, 1, 3);
    // No answer ends the loop like "ESC" instead of redrawing the list endlessly.
    if (reponse.empty()) reponse = "ESC";
    const std::string cle = CleChoisieListe(cles);
    suivi.Choisie(cle);
    // In consultation "NEW", "DUP" and "DST" are dropped, while "RET" and "IMP" still work. The
    // continue goes to the loop's test, which passes, so the list is rebuilt and shown again.
    const bool lectureSeule = consultation && (reponse == "NEW" || reponse == "DUP" ||
                                               reponse == "DST");
    if (lectureSeule) continue;
    if (!cle.empty()) {
      if (reponse == "RET") {
        if (g == GenerationEtude::RF)
          ModifieSimAcquisImmoRF(module, cle, "UPD");
        else
          ModifieSimAcquisImmoNv(module, cle, "UPD");
      } else if (reponse == "DUP") {
        if (g == GenerationEtude::RF)
          DupliqueSimAcquisImmoRF(cle);
        else
          DupliqueSimAcquisImmoNv(cle);
      } else if (reponse == "IMP") {
        HSecurite(2);
        const std::string mode =
            servicesEtudes.modeImpression ? servicesEtudes.modeImpression() : "Nouvelle";
        // Without a mode service the wizard route is taken. The comparison ignores case; any value
        // other than "Nouvelle" goes to the direct print, which asks for its sections itself.
        if (MetEnMajuscules(mode) != "NOUVELLE") {
          AssistantImpressionOuvert = 0;
          if (g == GenerationEtude::RF)
            ImprimeSimAcquisImmoRF(cle);
          else
            ImprimeSimAcquisImmoNv(cle);
        } else if (servicesEtudes.lanceAssistant) {
          servicesEtudes.lanceAssistant(CodeImpressionModule(g), cle,
                                        CalculeCleImpression("", false));
        }
        HSecurite(ModeSecuriteHF);
      } else if (reponse == "DST") {
        if (g == GenerationEtude::RF)
          SupprimeSimAcquisImmoRF(module, cle);
        else
          SupprimeSimAcquisImmoNv(module, cle);
      }
    }
    // Creation stands outside the key test, as an empty list must still accept it.
    if (reponse == "NEW") {
      if (g == GenerationEtude::RF)
        CreeSimAcquisImmoRF(module, cleListe);
      else
        CreeSimAcquisImmoNv(module, cleListe);
    }
  } while (reponse != "ESC");
  EnvoieCommandeWD("FERME");
}

void OuvreModule(GenerationEtude g, const std::string& codeDossier) {
  if (SupprimeBlancs(codeDossier, 3).empty()) {
    EnvoieCommandeWD("ERREUR,Aucun dossier n'est ouvert.");
    return;
  }
  ModuleEtudesLocatives module(g);
  // Declared after module and thus destroyed before it, while the pointer it holds still leads to
  // a live object.
  ValeurPendant<ModuleEtudesLocatives*> ouvert(moduleOuvert, &module);
  EtudeImmoChargee = false;
  if (g == GenerationEtude::Nv) module.recalculImpotSans = module.recalculImpotAvec = true;
  GereListe(module, CleListeEtudesLocatives(codeDossier));
}

bool Duplique(const std::string& cleEtude, bool journal) {
  const int copies = DupliqueEtudeListee(cleEtude);
  // One usage entry per copy made: three copies give three entries, zero copies none.
  if (journal && StatsUsage)
    for (int i = 0; i < copies; ++i) StatsUsage->Enregistre(TStatUsage("0", "22", "26", "", 1));
  return copies > 0;
}

void SupprimeEtude(ModuleEtudesLocatives& module, const std::string& cle,
              const PiloteFenetreEtude& pilote) {
  std::string reponse = "BT1";
  // With a driver, the study's own window in "DST" mode serves as the confirmation; without one a
  // plain question does, so deletion does not depend on an installed window. "RET" or "TF0"
  // confirms, anything else keeps the study.
  if (pilote)
    Pilote(pilote, module, cle, "DST", reponse);
  else
    reponse = ConfirmeSuppression(CopyFrom(cle, 1, 17));
  if (reponse != "RET" && reponse != "TF0") return;
  SupprimeEtudeListee(cle, kEmpruntsEtude);
  EffaceEtudeEnMemoire();
}

struct ProducteursImpression {
  NomProducteur entete;
  NomProducteur parametres;
  NomProducteur fiscalite;
};

void ImprimeEtude(const std::string& cle, const ProducteursImpression& noms) {
  // The older layout's print reads the stored study and the dossier as the
  // wizard does: a value no window could have typed is named to the adviser
  // and nothing is printed.
  if (!DossierImprimable(CodeDossierCourant, false) || !EtudeStockeeImprimable(cle)) return;
  std::string drapeaux(kSections, 'O');
  EnvoieCommandeWD("OUVRE,SAIWSIMM.WDW");
  for (int n = 1; n <= kSections; ++n) AfficheChamp("CHOIX" + std::to_string(n), "O");
  const bool stockee = LitEnregistrementExact("PRODUITS", "CLEFPROD", cle);
  if (stockee) {
    EtudeImmoChargee = false;
    ChargeSimAcquisImmoRF(cle);
    HLitRecherche("CLIENT", "CODCLI", CopyFrom(cle, 17, 9));
  }
  // Without a side account its section cannot be chosen.
  const auto nul = [](float x) { return std::fabs(x) < 0.005f; };
  if (!stockee || (nul(SimAcquisImmoNv.FRAIS.Get()) && nul(SimAcquisImmoNv.RENDEMENT.Get()))) {
    AfficheChamp("CHOIX7", "N");
    EnvoieCommandeWD("ECRAN,SELECTION,I,CHOIX7");
  }
  std::string reponse;
  // Ends on "ESC" or no answer, on "TF0" with a section chosen, or when the message is turned
  // down; any other answer shows the window again.
  for (;;) {
    EnvoieCommandeWD("ECRAN,SAISIE/CR");
    reponse = CopyFrom(ReponseWD, 1, 3);
    if (reponse.empty() || reponse == "ESC") {
      reponse = "ESC";
      drapeaux.assign(kSections, 'N');
      break;
    }
    if (reponse != "TF0") continue;
    for (int n = 1; n <= kSections; ++n) {
      std::string valeur;
      RecupereChamp("CHOIX" + std::to_string(n), 0, valeur);
      drapeaux[static_cast<size_t>(n - 1)] = valeur.empty() ? 'N' : valeur[0];
    }
    if (drapeaux.find('O') != std::string::npos) break;
    // No section is chosen: "TF0" to the message returns to the choice. Another answer leaves with
    // reponse still "TF0" but no flag set, so the wait window opens and closes and nothing is
    // printed.
    RazMessagesInfo();
    AjouteMessageInfo("5200");
    std::string reponseMessage;
    AfficheMessagesInfo(reponseMessage);
    if (reponseMessage != "TF0") break;
  }
  EnvoieCommandeWD("FERME");
  if (reponse == "ESC") return;
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  if (drapeaux.find('O') != std::string::npos) {
    // The producers write under one print key; lines left there by an earlier print are removed
    // first, or they would mix with the new ones.
    const std::string cleImpression = CalculeCleImpression("", false);
    SupprimeLignesInterfa(cleImpression);
    const auto appelle = [&](NomProducteur nom, int exemplaires, const std::string& d) {
      const Producteur* p = TrouveProducteur(nom);
      if (!p) {
        SignaleIndisponible("L'impression des simulations d'investissement locatif");
        return false;
      }
      AppelProducteur a;
      a.cle = cle;
      a.exemplaires = exemplaires;
      a.cleImpression = cleImpression;
      a.drapeaux = d;
      (*p)(a);
      return true;
    };
    // The first two producers run whichever section was chosen; the third needs a flag from CHOIX2
    // on. "ONNNNNN" stops after two, "NONNNNN" calls all three. A producer that is not found ends
    // the chain.
    if (appelle(noms.entete, 1, drapeaux) && appelle(noms.parametres, 0, "") &&
        drapeaux.find('O', 1) != std::string::npos)
      appelle(noms.fiscalite, 0, "");
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace

ModuleEtudesLocatives::ModuleEtudesLocatives(GenerationEtude g)
    : generation(g), emprunts(std::make_unique<BuffersEmpruntsEtude>()) {}

ModuleEtudesLocatives* ModuleEtudesOuvert() { return moduleOuvert; }

ServicesEtudesLocatives& ServicesEtudesLocativesCourants() { return servicesEtudes; }
void ReinitialiseServicesEtudesLocatives() { servicesEtudes = ServicesParDefaut(); }

std::string CleListeEtudesLocatives(const std::string& codeDossier) {
  // Padding to 9 characters guarantees that index 8 exists. With SituationCouple from 1 to 3 the
  // ninth character becomes '3': "ABCDEFGH1" gives "ABCDEFGH3VELMOR", so codes that differ only
  // there lead to the same list.
  std::string dossier = AjusteLongueur(codeDossier, 9);
  if (SituationCouple >= 1 && SituationCouple <= 3) dossier[8] = '3';
  return dossier + "VELMOR";
}

void OuvreSimAcquisImmoRF(const std::string& codeDossier) {
  OuvreModule(GenerationEtude::RF, codeDossier);
}
void OuvreSimAcquisImmoNv(const std::string& codeDossier) {
  OuvreModule(GenerationEtude::Nv, codeDossier);
}

void GereListeSimAcquisImmoRF(ModuleEtudesLocatives& module, const std::string& cleListe) {
  GereListe(module, cleListe);
}
void GereListeSimAcquisImmoNv(ModuleEtudesLocatives& module, const std::string& cleListe) {
  GereListe(module, cleListe);
}

// Describes the study in memory, not the one cle names, so the caller must load it first. The
// regime table of the generation must be filled too. Cells are separated by tabs, with the key
// last, padded to 28 characters.
std::string LigneListeEtude(GenerationEtude generation, const std::string& cle) {
  const std::string code = SimAcquisImmoNv.TYPETUDE.Get();
  const std::string regime =
      generation == GenerationEtude::RF
          ? TabDispositifsFiscaux[static_cast<size_t>(ChercheDispositifFiscal(code))]
          : TabDispositifsFiscauxNv[static_cast<size_t>(ChercheDispositifFiscalNv(code))];
  const std::string ligne = TitreCelluleListe(SimAcquisImmoNv.LIBELLE.Get()) + "\t" + regime + "\t" +
                            FormateEntier(SimAcquisImmoNv.DUREE.Get(), 2) + "\t" +
                            FormateReel(-9, 0, SimAcquisImmoNv.VALACQ.Get()) + "\t" +
                            AjusteLongueur(cle, kLongueurCleEtude);
  return CopyFrom(ligne, 1, kLigneMaximale);
}

std::vector<std::string> ClesEtudesListees(const std::string& cleListe) {
  std::vector<std::string> cles;
  ParcourtEtudesListees(cleListe, [&](const std::string& cle) { cles.push_back(cle); });
  return cles;
}

std::string NouvelleCleEtudeLocative(const std::string& cleListe) {
  return NouvelleCleEtudeListee(cleListe);
}

void ModifieSimAcquisImmoRF(ModuleEtudesLocatives& module, const std::string& cle,
                            const std::string& mode) {
  // reponse goes into the driver and comes back changed: it starts as "BT1", and an answer other
  // than "ESC" or "RET" is handed to the same window again.
  std::string reponse = "BT1";
  do {
    if (!Pilote(servicesEtudes.editeRF, module, cle, mode, reponse)) return;
  } while (reponse != "ESC" && reponse != "RET");
}

void ModifieSimAcquisImmoNv(ModuleEtudesLocatives& module, const std::string& cle,
                            const std::string& mode) {
  // Window 1 and 2 are the entry windows, 3 the results; each answer "BTn"
  // names the tab, hence the window, to go to.
  const auto fenetreDe = [](const std::string& r, int actuelle) {
    if (r == "BT1" || r == "BT2" || r == "BT3") return 1;
    if (r == "BT4" || r == "BT5") return 2;
    if (r == "BT6" || r == "BT7" || r == "BT8" || r == "BT9" || r == "BTA") return 3;
    return actuelle;
  };
  // From window 1, "BT4" leads to window 2 and "BT7" to window 3; an unlisted answer keeps the
  // current window and is passed back to it.
  std::string reponse = "BT1";
  int fenetre = 1;
  for (;;) {
    const PiloteFenetreEtude& pilote = fenetre == 1   ? servicesEtudes.saisieNv1
                                       : fenetre == 2 ? servicesEtudes.saisieNv2
                                                      : servicesEtudes.resultatsNv;
    if (!Pilote(pilote, module, cle, mode, reponse)) return;
    if (reponse == "ESC") return;
    // Results are stored on leaving window 3 by "RET" or "TF0"; "ESC" has already returned without
    // this step. From an entry window "RET" leaves without it too, and "TF0" keeps that window
    // open.
    if (fenetre == 3 && (reponse == "RET" || reponse == "TF0")) {
      EnregistreResultatsImmoNv(cle);
      return;
    }
    if (reponse == "RET") return;
    fenetre = fenetreDe(reponse, fenetre);
  }
}

void CreeSimAcquisImmoRF(ModuleEtudesLocatives& module, const std::string& cleListe) {
  const std::string cle = NouvelleCleEtudeLocative(cleListe);
  if (cle.empty()) return;
  // Raised once a key is obtained, so a failed key request leaves the flag as it was.
  EtudeImmoNouvelle = true;
  ModifieSimAcquisImmoRF(module, cle, "UPD");
}

void CreeSimAcquisImmoNv(ModuleEtudesLocatives& module, const std::string& cleListe) {
  const std::string cle = NouvelleCleEtudeLocative(cleListe);
  if (cle.empty()) return;
  ModifieSimAcquisImmoNv(module, cle, "UPD");
}

bool DupliqueSimAcquisImmoRF(const std::string& cle) { return Duplique(cle, true); }
bool DupliqueSimAcquisImmoNv(const std::string& cle) { return Duplique(cle, false); }

void SupprimeSimAcquisImmoRF(ModuleEtudesLocatives& module, const std::string& cle) {
  SupprimeEtude(module, cle, servicesEtudes.editeRF);
}
void SupprimeSimAcquisImmoNv(ModuleEtudesLocatives& module, const std::string& cle) {
  SupprimeEtude(module, cle, servicesEtudes.saisieNv1);
}

void ImprimeSimAcquisImmoRF(const std::string& cle) {
  ImprimeEtude(cle, {producteur::EcritEnteteImpSimAcquisImmoRF,
                     producteur::EcritParametresSimAcquisImmoRF,
                     producteur::EcritFiscaliteSimAcquisImmoRF});
}
void ImprimeSimAcquisImmoNv(const std::string& cle) {
  ImprimeEtude(cle, {producteur::EcritEnteteImpSimAcquisImmoNv,
                     producteur::EcritParametresSimAcquisImmoNv,
                     producteur::EcritFiscaliteSimAcquisImmoNv});
}

void EnregistreResultatsImmoNv(const std::string& cle) {
  // Rereading brings the stored record into RProduits and makes it the one HModifie rewrites; an
  // unknown key writes nothing.
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) return;
  RSimAcquisImmoNv stockee;
  std::memcpy(&stockee, &RProduits, sizeof stockee);
  // Just these fields are taken from memory; the others keep their stored values, so entries
  // changed but not saved do not slip in with the results.
  stockee.TauxRendementInterne = SimAcquisImmoNv.TauxRendementInterne;
  stockee.UNITCPTE = SimAcquisImmoNv.UNITCPTE;
  stockee.ABAT = SimAcquisImmoNv.ABAT;
  stockee.FRAIS = SimAcquisImmoNv.FRAIS;
  stockee.RENDEMENT = SimAcquisImmoNv.RENDEMENT;
  stockee.APPORTSACQ = SimAcquisImmoNv.APPORTSACQ;
  stockee.APPORTSCAV = SimAcquisImmoNv.APPORTSCAV;
  stockee.CRDEMPRUNTS = SimAcquisImmoNv.CRDEMPRUNTS;
  std::memcpy(&RProduits, &stockee, sizeof stockee);
  HModifie("PRODUITS");
}

}  // namespace velmora
