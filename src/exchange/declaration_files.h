// The tax-return files the outside tax program and this program share in the
// exchange folder "DECLARATIONS\" under the database folder: the files it
// returns for a dossier, filed under the dossier's numbering at opening, and
// the dossier's files deleted, exported, imported and copied with it. Names
// are built from client codes, which are checked before any use in a path,
// so that no name can lead outside the folders given.
#pragma once

#include <string>

namespace velmora {

// The exchange folder: RepertoireDonnees + "DECLARATIONS\", a relative data
// folder (or none) taken from the installation folder.
std::string RepertoireDeclarations();

// A client code that may go into a file name: 2 letters or digits, 6
// digits, and with avecPersonne one more digit.
bool CodeClientSur(const std::string& code, bool avecPersonne);

// Status of the routines below.
inline constexpr int kDeclarationsReussi = 0;
inline constexpr int kDeclarationsDossierImpossible = 1;  // a folder cannot be made
inline constexpr int kDeclarationsCodeRefuse = 2;         // a code unfit for a name
inline constexpr int kDeclarationsCopieEchouee = 3;       // a file could not be copied

// The smallest running number N from 1 that no "D_" + code + "_<form>_N.csv"
// of the folder uses.
int PremierNumeroLibre(const std::string& code, const std::string& dossier);
// Files the declarations returned for `retourne` under the dossier `dossierCode`.
void ClasseDeclarationsRetournees(const std::string& retourne, const std::string& dossierCode,
                                  const std::string& dossier);
// At dossier opening: the returned declarations of the dossier and of each
// of its asset simulations.
void ImporteDeclarationsDossier(const std::string& codeClient, const std::string& dossier);
// The dossier's files of the exchange folder deleted.
int SupprimeDeclarationsClient(const std::string& codeClient);
int SupprimeFichiersDeclarations(const std::string& dossier, const std::string& codeClient);
// The client's files copied into `cible` under `nouveauCode`.
int ExporteDeclarationsClient(const std::string& cible, const std::string& codeClient,
                              const std::string& nouveauCode);
// The files of `ancienCode` found in `source` copied into the exchange folder
// under `codeClient`.
int ImporteDeclarationsClient(const std::string& source, const std::string& ancienCode,
                              const std::string& codeClient);
// The simulation files of `codeClient` in `source` copied into the exchange
// folder under `nouveauCode`.
int CopieSimulationsDeclaration(const std::string& source, const std::string& codeClient,
                                const std::string& nouveauCode);

}  // namespace velmora
