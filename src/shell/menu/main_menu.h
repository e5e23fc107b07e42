// The menu window, the program's home screen: its loop on the user's choices,
// its dossier fields and the command flags from which the host redraws it.
#pragma once

#include <string>

namespace velmora {

// The menu window's file ("MENUIM.WDW"), fixed by the set-up.
extern std::string FenetreMenu;
// The partner's record key of the current dossier (9 characters).
extern std::string CodeDossierConjoint;
// The flag list last sent to "SAICOMMANDE".
extern std::string CommandesAffichees;
// True until the first flag list of the run has been sent.
extern bool EnvoiInitialise;
// The household's duties are computed over two deaths.
extern bool SuccessionDeuxDeces;
// The archive named on the command line (native path), empty when none.
extern std::string ArchiveLigneCommande;

// Opens the menu window and loops until the user quits ("ESC" confirmed) or
// the host answers "HLT".
void BoucleMenuPrincipal();

void AfficheDossierMenu();
void AfficheCommandesMenu();
// Re-reads the current dossier: drops a dossier that no longer exists, sets
// the work date and normalises the household's indicators.
void ActualiseDossierCourant();
void EnregistreHistoriqueMenu();
void RechargeHistoriqueMenu();

// Name of the developer's second marker file (the first is "DARVOLE.DPR").
inline constexpr const char* kMarqueurDeveloppeur = "VELMORA.DEV";

// Every global of the menu back to its start value (tests).
void ReinitialiseMenu();

}  // namespace velmora
