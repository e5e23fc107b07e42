// Who works and where: the adviser logged in or chosen at set-up, the adviser
// whose dossiers are worked on, and the folders of the local database and of
// the central site. The set-up and the login fill them; they live this low
// because the entry checks and the exchange files read them too.
#pragma once

#include <string>

namespace velmora {

// The adviser whose dossiers are worked on (2 characters).
extern std::string NumeroUtilisateur;
// The adviser who logged in or was chosen (2 characters).
extern std::string NumeroUtilisateurConnecte;
// His login in network mode (8 characters at most); empty otherwise.
extern std::string LoginConnecte;
// His level ("000" ordinary; 9 and 99 are privileged), as his record held it.
extern std::string NiveauUtilisateurConnecte;
// He manages at least one adviser, or has level 9 or 99.
extern bool EstResponsable;
// (EstResponsable and level 10 or more) or level 99.
extern bool EstAdministrateur;
// The connected adviser works on another adviser's dossiers.
extern bool ConsultationAutreConseiller;

// The local database folder (a Windows or native path ending with its
// separator) and the central site's folder (ending with "\" once set).
extern std::string RepertoireDonnees;
extern std::string CheminSiteCentral;
// This workstation's identifier (8 characters).
extern std::string IdentifiantPoste;

// The level as a number (0 when not a number).
int NiveauUtilisateur(const std::string& niveau);
// Levels 9 and 99 see every adviser's dossiers.
bool EstNiveauPrivilegie(const std::string& niveau);

void ReinitialiseSession();

}  // namespace velmora
