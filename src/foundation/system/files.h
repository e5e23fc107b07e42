// Files and folders named by the system's Windows paths: split and shorten
// names, copy, move and erase files, make and remove folders (the run's
// private work folder among them), test whether a folder accepts writing,
// size a logo picture for a report header.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// The run's work folder (ends with a backslash; empty when it could not be
// made) and the time stamp that names it, kept by the start-up.
extern std::string RepertoireTemporaire;
extern std::string HorodatageLancement;

// Result codes of CopieFichier.
constexpr int kCopieReussie = 0;
constexpr int kCopieEchouee = 99;

// The Windows read-only attribute, the only one this system stands in for.
constexpr int kAttributLectureSeule = 1;

// `chemin` keeps its trailing backslash (empty when none); `extension` has no dot.
void DecomposeNomFichier(std::string_view nom, std::string& chemin, std::string& nomSeul,
                         std::string& extension);

// There are no short (8.3) names here: the full path of the name, built from
// the current folder when it holds no backslash.
std::string DonneCheminCourt(std::string_view nom);

// True when any entry matches the name or the "*" / "?" mask.
bool ExisteFichier(std::string_view masque);

void FixeAttributs(std::string_view fichier, int attributs);
// 0 on success, else the system's error number.
int FixeAttributsCourt(std::string_view nom, int attributs);

// Replaces `cible` (read-only or not) by a copy of `source`; with `deplace`
// the source is then deleted. 0, or 99 when the copy or the deletion failed
// (a copy onto the source itself fails and touches nothing).
int CopieFichier(std::string_view source, std::string_view cible, bool deplace);

// Erases the files (not the folders) matching the mask; errors are ignored.
void SupprimeFichiers(std::string_view masque);

// True when the folder exists and a new file can be created in it (a
// temporary one, deleted at once).
bool TesteDossierEcriture(std::string_view dossier);

// The size of a logo in the 32 x 21 mm box of a report header, width then
// height; 0 x 0 when the picture is missing or unreadable.
void CalculeTailleImage(std::string_view fichier, std::array<int, 2>& taille);

// `dossier` ends with a backslash. Erases its files and removes it; tells the
// user when that fails. True when the folder no longer exists.
bool SupprimeRepertoire(std::string_view dossier);

// Creates the run's work folder <current folder>\TEMP\<17-digit stamp>\,
// private to this user and unique even against another run started in the
// same millisecond. On failure the user is told and `dossier` is empty.
void CreeRepertoireTemporaire(std::string& horodatage, std::string& dossier);

// Removes the work folders that killed runs of this user left behind, never
// one a running process still holds. Returns how many went.
int SupprimeRepertoiresAbandonnes();

// Whether the run has its work folder, made now when it was missing. Every
// operation that writes in it, or deletes by mask from it, asks first: an
// empty folder would make its paths name the program folder or the root. The
// user is told when there is none.
bool RepertoireTravailDisponible();

}  // namespace velmora
