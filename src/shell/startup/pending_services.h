// TEMPORARY: routines of the users and dossiers modules that the start-up and
// the menu call, declared here until their owners land them in their own
// headers. Each owner removes its declarations here and its stand-ins from
// pending_services.cpp in the commit that lands the real routine.
#pragma once

#include <string>

namespace velmora {

// Users, login and network mode.
extern std::string NumeroUtilisateur;
extern std::string RepertoireDonnees;
extern std::string IdentifiantPoste;
int ChoisitSiteCentral();
void LitIdentifiantPoste();
bool ConnecteUtilisateur(std::string& numero);
void ChoisitUtilisateurPoste(std::string& numero);
void DeconnecteUtilisateur();
bool SiteCentralAccessible();

// Dossier state and situation date.
void InitialiseEtatDossier(const std::string& code);
void SaisitDateSituation(const std::string& code);

// Income-tax parameters of a year ("" = the default year).
void ChargeParametresIR(const std::string& annee);
// 1 when the dossier (8 characters) is an asset simulation.
int TypeDossierSimulation(const std::string& code);

// Dossiers: the adviser's local dossiers back to the central site.
void RenvoieDossiersLocaux();

}  // namespace velmora
