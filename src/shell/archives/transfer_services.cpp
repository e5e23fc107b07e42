#include "shell/archives/transfer_services.h"

#include "calc/dossier/client_codes.h"
#include "exchange/declaration_files.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_choosers.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/processes.h"
#include "foundation/text/wording.h"
#include "shell/dossiers/dossier_deletion.h"
#include "shell/dossiers/dossier_search.h"
#include "shell/users/choice_lists.h"
#include "shell/users/login.h"

namespace velmora {

bool ConversionMonnaieDemandee = false;
bool ImportDepuisListe = false;

namespace {

std::vector<std::string> ChoisitFichiersHote(const std::string& dossier, const std::string& nom,
                                             const std::string& filtre, bool plusieurs) {
  EnvoieCommandeWD("Exécute(" + ArgumentProcedureHote("OuvrirSelecteurFichier") + "," +
                   ArgumentProcedureHote(dossier) + "," + ArgumentProcedureHote(nom) + "," +
                   ArgumentProcedureHote(filtre) + "," + ArgumentProcedureHote(plusieurs ? "0" : "1") +
                   ")");
  std::vector<std::string> fichiers;
  for (int i = 1; i <= (plusieurs ? 256 : 1); ++i) {
    const std::string f = ValeurChoisieEntiere("FichierSelectionne," + std::to_string(i));
    if (f.empty()) break;
    fichiers.push_back(f);
  }
  return fichiers;
}

// The choice lists leave their choice in the current dossier code, as the
// menu's own calls want it; the transfer screens take it from the list and
// keep the current dossier as it was.
std::string ChoisitDossiersExportSession(const std::string& bas, const std::string& haut,
                                         std::string& reponse) {
  const std::string courant = CodeDossierCourant;
  ChoisitDossiersExport(bas, haut, reponse);
  const std::string choisi = CodeDossierCourant;
  CodeDossierCourant = courant;
  return choisi;
}

// The list of a transfer folder: the central site's, or the folder the user
// named outside network mode, which stands for the central site meanwhile.
void ChoisitDossiersTransfertSession(const std::string& dossier, const std::string& bas,
                                     const std::string& haut, std::string& reponse) {
  const std::string courant = CodeDossierCourant;
  const std::string central = CheminSiteCentral;
  if (!dossier.empty()) CheminSiteCentral = dossier;
  ChoisitDossiersTransfert(bas, haut, reponse);
  CheminSiteCentral = central;
  CodeDossierCourant = courant;
}

// The adviser's real dossiers on this workstation against his quota.
bool QuotaDossiersAtteintSession(double& quota) {
  ListeDossiersUtilisateur();
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", NumeroUtilisateurConnecte);
  quota = ReelItemHF("UTILISAT", items::utilisat::QuotaDossiers);
  return NbDossiersUtilisateur >= quota;
}

// The manager's choice changes whose dossiers are worked on, and whether he
// works on another adviser's.
std::string ChoisitConseillerConsulteSession() {
  std::string numero;
  ChoisitConseillerConsulte(numero);
  NumeroUtilisateur = numero;
  EnvironnementTransfert& env = EnvironnementArchives();
  env.consultationAutreConseiller = ConsultationAutreConseiller;
  env.estAdministrateur = EstAdministrateur;
  return numero;
}

RoutinesTransfert RoutinesParDefaut() {
  RoutinesTransfert r;
  r.nouveauCodeClient = NouveauCodeClient;
  r.nouveauCodeSociete = NouveauCodeSociete;
  r.supprimeSimulationPatrimoine = [](const std::string& code, bool avecFenetre) {
    return SupprimeSimulationPatrimoine(code, avecFenetre);
  };
  r.exporteDeclarationsClient = ExporteDeclarationsClient;
  r.importeDeclarationsClient = ImporteDeclarationsClient;
  r.supprimeFichiersDeclarations = [](const std::string& dossier, const std::string& code) {
    SupprimeFichiersDeclarations(dossier, code);
  };
  r.siteCentralAccessible = SiteCentralAccessible;
  r.renvoieDossiersLocaux = RenvoieDossiersLocaux;
  r.choisitDossiersExport = ChoisitDossiersExportSession;
  r.choisitDossiersTransfert = ChoisitDossiersTransfertSession;
  r.quotaDossiersAtteint = QuotaDossiersAtteintSession;
  r.estResponsable = [] { return EstResponsable || EstNiveauPrivilegie(NiveauUtilisateurConnecte); };
  r.choisitConseillerConsulte = ChoisitConseillerConsulteSession;
  r.choisitFichiers = ChoisitFichiersHote;
  r.choisitRepertoire = ChoisitRepertoireHote;
  r.lanceMessagerie = [](const std::vector<std::string>& arguments) {
    // Waited for: the files it sends are removed once it is done.
    return LanceEtAttendArguments("CourierDispatch.exe", arguments);
  };
  r.lanceConversionMonnaie = [] { return LanceEtAttend("CURVALTO.EXE", ""); };
  return r;
}

EnvironnementTransfert gEnvironnement;
RoutinesTransfert gRoutines = RoutinesParDefaut();

}  // namespace

void ChargeEnvironnementSession() {
  EnvironnementTransfert& env = gEnvironnement;
  env.numeroUtilisateur = NumeroUtilisateur;
  env.identifiantPoste = IdentifiantPoste;
  env.repertoireDonnees = RepertoireDonnees;
  env.cheminSiteCentral = CheminSiteCentral;
  env.modeReseau = ModeReseau;
  env.consultationAutreConseiller = ConsultationAutreConseiller;
  env.estAdministrateur = EstAdministrateur;
  // The set-up's trace file, open for the whole run, takes the trace.
  env.fichierTrace.clear();
  env.modeSecuriteHF = ModeSecuriteHF;
  env.repertoireTempWindows = DonneRepertoireTemp();
}

EnvironnementTransfert& EnvironnementArchives() { return gEnvironnement; }
RoutinesTransfert& RoutinesArchives() { return gRoutines; }

void ReinitialiseServicesArchives() {
  gEnvironnement = EnvironnementTransfert{};
  gRoutines = RoutinesParDefaut();
  ConversionMonnaieDemandee = false;
  ImportDepuisListe = false;
}

}  // namespace velmora
