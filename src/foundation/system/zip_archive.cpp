#include "foundation/system/zip_archive.h"

#include <fstream>
#include <set>
#include <vector>

#include "foundation/host/host_bridge.h"
#include "platform/error_output.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "platform/zip.h"

namespace velmora {
namespace {

void CollectMask(const std::string& folder, const std::string& mask, bool recursif,
                 std::vector<ZipMember>& out) {
  for (const std::string& name : MatchingEntries(folder, mask)) {
    const std::string path = folder + "/" + name;
    if (IsRegularFileNoFollow(path)) out.push_back({path, name});
  }
  if (!recursif) return;
  for (const std::string& name : MatchingEntries(folder, "*")) {
    const std::string path = folder + "/" + name;
    if (IsFolderNoFollow(path)) CollectMask(path, mask, true, out);
  }
}

// The files one entry (a name or a mask) stands for; false when none.
bool CollectEntry(std::string_view entree, bool recursif, std::vector<ZipMember>& out) {
  const size_t sep = entree.find_last_of("\\/");
  const std::string folder =
      sep == std::string_view::npos ? std::string(".") : NativePath(entree.substr(0, sep + 1));
  const std::string last = Cp1252ToUtf8(entree.substr(sep == std::string_view::npos ? 0 : sep + 1));
  const size_t before = out.size();
  if (last.find_first_of("*?") != std::string::npos) {
    CollectMask(folder, last, recursif, out);
  } else {
    const std::string path = NativePath(entree);
    if (IsRegularFileNoFollow(path)) out.push_back({path, path.substr(path.find_last_of('/') + 1)});
  }
  return out.size() > before;
}

int Echec(int code, const std::string& pourquoi) {
  SayOnErrorOutputUtf8(Cp1252ToUtf8("archive zip : ") + pourquoi);
  return code;
}

}  // namespace

int CompresseFichiers(std::string_view archive, std::string_view fichiers, int /*inutilise*/,
                      bool recursif, bool /*cheminsRelatifs*/, uint16_t /*optionsVolumes*/,
                      std::string_view /*legende*/, std::string_view /*texte*/) {
  std::vector<std::string> entrees;
  if (!fichiers.empty() && fichiers[0] == '@') {
    std::ifstream liste(NativePath(fichiers.substr(1)), std::ios::binary);
    if (!liste) return Echec(kZipListeIllisible, "cannot read " + std::string(fichiers.substr(1)));
    std::string ligne;
    while (std::getline(liste, ligne)) {
      while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' ')) ligne.pop_back();
      if (!ligne.empty()) entrees.push_back(ligne);
    }
  } else if (!fichiers.empty()) {
    entrees.emplace_back(fichiers);
  }
  if (entrees.empty()) return Echec(kZipRienAEmpaqueter, "no file to pack");

  std::vector<ZipMember> membres;
  for (const std::string& e : entrees)
    if (!CollectEntry(e, recursif, membres)) return Echec(kZipFichierAbsent, "no file for " + e);
  std::set<std::string> noms;
  for (const ZipMember& m : membres)
    if (!noms.insert(FoldNameCase(Utf8ToCp1252(m.name))).second)
      return Echec(kZipNomEnDouble, "two files named " + m.name);

  const std::string cible = NativePath(archive);
  bool annuler = false;
  std::string erreur;
  const int code = ZipCreate(
      cible, membres,
      [&](int pourcentage) { ProgressionSauvegarde(cible, pourcentage, annuler); }, &erreur);
  if (code != 0) return Echec(code, erreur);
  const long compte = ZipCountMembers(cible, &erreur);
  if (compte != static_cast<long>(membres.size())) {
    RemoveFile(cible);
    return Echec(kZipVerificationEchouee, "archive does not read back: " + erreur);
  }
  return 0;
}

void ProgressionSauvegarde(std::string_view /*element*/, int pourcentage, bool& annuler) {
  const std::string p = std::to_string(pourcentage);
  EnvoieCommandeWD("AFFICHE,JAUGE_JAUGE3=" + p);
  EnvoieCommandeWD("AFFICHE,LIB_libelle=Sauvegarde en cours : " + p + " %");
  EnvoieCommandeWD("MULTITACHE");
  annuler = false;
}

std::string TexteErreurZip(int code) {
  switch (code) {
    case 0: return "";
    case kZipListeIllisible: return "la liste des fichiers à compresser est illisible";
    case kZipFichierAbsent: return "un fichier à compresser est introuvable";
    case kZipRienAEmpaqueter: return "aucun fichier à compresser";
    case kZipNomEnDouble: return "deux fichiers à compresser portent le même nom";
    case kZipVerificationEchouee: return "l'archive créée est illisible";
    default: return "erreur " + std::to_string(code) + " de la compression";
  }
}

}  // namespace velmora
