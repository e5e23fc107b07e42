// Around each import: whether the archive's client already exists here or
// on the central site, the reservation of a dossier in its transfer folder's
// index, and the removal of the replaced dossier once the import succeeded.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Cases of AnalyseArchive.
inline constexpr int kArchiveIllisible = 0;
inline constexpr int kSansDoublon = 1;
inline constexpr int kDoublonServeur = 2;
inline constexpr int kDoublonLocal = 3;
inline constexpr int kDoublonsLocalEtServeur = 4;

// Who the archive's first client is, as the duplicate checks compare it.
struct IdentiteClient {
  std::string nom;
  std::string prenom;
  std::string naissance;
};
// Read from the CLIENT.PXT extracted in a native folder; false when unreadable.
// False when CLIENT.PXT is missing or unsound; `pourquoi` then says which and
// why, in French.
bool IdentiteClientArchive(const std::string& dossierNatif, IdentiteClient& identite,
                           std::string* pourquoi = nullptr);
// The code of this adviser's local client who is that person, or empty.
std::string DoublonLocal(const IdentiteClient& identite);
// Whether a local duplicate of that person appeared since AnalyseArchive
// looked for one (another session imported the same archive meanwhile);
// `doublon` then names it. The analysis is used up by the question; an import
// that followed none is never refused here.
bool DoublonApparuDepuisAnalyse(const IdentiteClient& identite, std::string& doublon);

// The case the user accepted (1 to 4), else -1; `cible` receives the new
// client code the archive is to be imported under.
int AnalyseArchive(std::string_view archive, std::string& doublonCentral,
                   std::string& doublonLocal, std::string& cible);

// The import of one dossier once its index record (mode 0) shows no other
// workstation has it; `code` is emptied when the reservation refused it
// (result 0).
int ReserveEtImporteDossier(std::string_view source, std::string& code, int mode,
                            std::string_view remplace = {});

// After a successful import: when the replaced dossier lived on the central
// site, the new one takes its place there. A local duplicate is replaced by
// the import itself (its `remplace`), in the same transaction.
void FinaliseImportation(int cas, const std::string& doublonCentral,
                         const std::string& nouveauCode);

}  // namespace velmora
