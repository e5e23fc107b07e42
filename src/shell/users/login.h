// The advisers who use the program: the central site of network mode, this
// workstation's identifier, the network login and logout, the choice of the
// adviser at a standalone workstation, the password prompt, a manager's
// choice of whose dossiers to work on, and the adviser's list of dossiers.
// Every visit to the central site switches back to the local database before
// it returns.
#pragma once

#include <string>

namespace velmora {

// The central site's UTILISAT is reachable (ten tries, any success counts).
bool SiteCentralAccessible();
// 0 when CheminSiteCentral is set (from "DISTANT" or typed), 8 when the user
// gave up.
int ChoisitSiteCentral();
// IdentifiantPoste from NETWORK.DTA of the local database folder; made once
// and kept there.
void LitIdentifiantPoste();
// Network login. On success numero, NumeroUtilisateurConnecte and
// LoginConnecte are set and the adviser is marked connected from this
// workstation; three failed attempts or Escape leave them empty. With no
// central site and no local user to preselect, numero is left unchanged.
bool ConnecteUtilisateur(std::string& numero);
// Network logout: the connection mark is cleared on the central site.
void DeconnecteUtilisateur();
// Standalone choice of the adviser, with his password when he has one.
void ChoisitUtilisateurPoste(std::string& numero);
// The password prompt for the adviser of the UTILISAT buffer: three entries
// at most; his own password or the master password accepts.
void DemandeMotDePasse(bool& accepte);
// A manager chooses whose dossiers to work on: that adviser's number, his
// own for a blank login, "00" when he gave up or manages nobody.
void ChoisitConseillerConsulte(std::string& numero);
// DossiersUtilisateur: the real dossiers (person 1) of NumeroUtilisateur.
void ListeDossiersUtilisateur();

// Central site and local database switches (every file closed first).
void BasculeSiteCentral();
void RevientSiteLocal();

}  // namespace velmora
