// The list windows in which the adviser picks a client dossier or a user:
// rows read from the database, the window run by the host, the answer code
// and the chosen key read back. An empty chosen key turns the answer into
// "ESC".
#pragma once

#include <string>

namespace velmora {

// One row of the network dossier list.
struct ListeDossier {
  std::string NomPrenom;         // name in capitals, a blank, first name
  std::string Code;              // 8 characters
  std::string Origine;           // "Local", "Serveur" or "disquette"
  std::string DateCreation;      // AAAAMMJJ, empty when not a date
  std::string DateModification;
};

// The central site's dossiers of NumeroUtilisateur between the name bounds,
// plus the adviser's local dossiers the central file lacks, by name.
void ChoisitDossierReseau(const std::string& nomMin, const std::string& nomMax,
                          std::string& reponse, std::string& code);
// The central site's dossiers for a transfer; ListeTransfert and
// CodeDossierCourant receive the choice ("*.*" for all).
void ChoisitDossiersTransfert(const std::string& nomMin, const std::string& nomMax,
                              std::string& reponse);
// The local client records of NumeroUtilisateur between the bounds, sorted.
void ChoisitDossierLocal(const std::string& nomMin, const std::string& nomMax,
                         std::string& reponse, std::string& code);
// The same for an export, in name order, with the "all" choice.
void ChoisitDossiersExport(const std::string& nomMin, const std::string& nomMax,
                           std::string& reponse);
// The users numbered between the bounds; the chosen number is left in the
// number item of the UTILISAT buffer.
void ChoisitUtilisateur(const std::string& numeroMin, const std::string& numeroMax,
                        std::string& reponse);
// Every user (blank login) or the users that login manages; the chosen
// user's login, empty when the window was left with "ESC".
void ChoisitUtilisateurGere(const std::string& login, std::string& loginChoisi);
// "disquette", "Local" or "Serveur" for the dossier of the DOSSIER buffer.
std::string DonneOrigineDossier();
// The CLIENT buffer holds a person 1 of NumeroUtilisateur.
bool EstDossierUtilisateur();

// The dossier's name as the lists show it.
std::string CalculeNomPrenom(const std::string& nom, const std::string& prenom);

}  // namespace velmora
