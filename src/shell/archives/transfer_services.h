// What the archive engines take from the rest of the program: the session's
// identity and folders, and routines that other units own. The screens and
// the start-up fill them from the session; tests set their own.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct EnvironnementTransfert {
  std::string numeroUtilisateur;  // the adviser whose dossiers are worked on (2)
  std::string identifiantPoste;   // this workstation (up to 8)
  std::string repertoireDonnees;  // the local database folder
  std::string cheminSiteCentral;  // the central site's folder; empty outside network mode
  int modeReseau = 0;
  bool consultationAutreConseiller = false;
  bool estAdministrateur = false;
  std::string fichierTrace;  // the import's trace file; empty: no trace
  int modeSecuriteHF = 1;            // the store's safety mode outside imports
  std::string repertoireTempWindows;  // where mailed archives go; empty: the machine's
};

struct RoutinesTransfert {
  // A new dossier code (9) or company code (8) for the adviser.
  std::function<std::string(const std::string& conseiller)> nouveauCodeClient;
  std::function<std::string(const std::string& conseiller)> nouveauCodeSociete;
  // Deletes a dossier and, for a real dossier, its asset simulations.
  std::function<int(const std::string& code, bool avecFenetre)> supprimeSimulationPatrimoine;
  // The client's tax-return exchange files, into and out of a work folder.
  std::function<int(const std::string& dossier, const std::string& code,
                    const std::string& code2)>
      exporteDeclarationsClient;
  std::function<int(const std::string& dossier, const std::string& ancien,
                    const std::string& nouveau)>
      importeDeclarationsClient;
  std::function<void(const std::string& dossier, const std::string& code)>
      supprimeFichiersDeclarations;
  std::function<bool()> siteCentralAccessible;
  // The dossiers of this workstation sent back to the central site.
  std::function<void()> renvoieDossiersLocaux;
  // Choice lists: fill ListeTransfert from entry 1 and leave the answer
  // code; the export's list answers "*.*" when every dossier listed was taken.
  std::function<std::string(const std::string& bas, const std::string& haut, std::string& reponse)>
      choisitDossiersExport;
  std::function<void(const std::string& dossier, const std::string& bas, const std::string& haut,
                     std::string& reponse)>
      choisitDossiersTransfert;
  // The adviser's local dossier quota: true (and the quota) when reached.
  std::function<bool(double& quota)> quotaDossiersAtteint;
  // A manager chooses whose dossiers to work on; the adviser's number.
  std::function<bool()> estResponsable;
  std::function<std::string()> choisitConseillerConsulte;
  // File and folder choosers of the host: the chosen paths, empty on cancel.
  std::function<std::vector<std::string>(const std::string& dossier, const std::string& nom,
                                         const std::string& filtre, bool plusieurs)>
      choisitFichiers;
  std::function<std::string(const std::string& dossier, const std::string& titre)>
      choisitRepertoire;
  // Outside programs: the mail sender (not waited for) and the currency
  // conversion tool (waited for).
  std::function<bool(const std::vector<std::string>& arguments)> lanceMessagerie;
  std::function<bool()> lanceConversionMonnaie;
};

// The values in force: the session's, or those a test set.
EnvironnementTransfert& EnvironnementArchives();
RoutinesTransfert& RoutinesArchives();
// The session's values (adviser, workstation, folders, network mode) and the
// routines of the other units, taken at the start of each menu operation.
void ChargeEnvironnementSession();
// Both back to their start values (tests).
void ReinitialiseServicesArchives();

// Set while the import screen runs: an imported client holds francs, and the
// dossiers come from a transfer folder's list.
extern bool ConversionMonnaieDemandee;
extern bool ImportDepuisListe;

}  // namespace velmora
