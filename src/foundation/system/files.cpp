#include "foundation/system/files.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/image_size.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"

namespace velmora {

std::string RepertoireTemporaire;
std::string HorodatageLancement;

namespace {

size_t LastSeparator(std::string_view nom) { return nom.find_last_of("\\/"); }

// Native folder and native mask of a system mask ("..\FIC01\*.PXT").
void SplitMask(std::string_view masque, std::string& folder, std::string& mask) {
  const size_t sep = LastSeparator(masque);
  if (sep == std::string_view::npos) {
    folder = ".";
    mask = Cp1252ToUtf8(masque);
  } else {
    folder = NativePath(masque.substr(0, sep + 1));
    mask = Cp1252ToUtf8(masque.substr(sep + 1));
  }
}

}  // namespace

void DecomposeNomFichier(std::string_view nom, std::string& chemin, std::string& nomSeul,
                         std::string& extension) {
  const size_t sep = LastSeparator(nom);
  const size_t debut = sep == std::string_view::npos ? 0 : sep + 1;
  chemin = std::string(nom.substr(0, debut));
  const std::string_view reste = nom.substr(debut);
  const size_t point = reste.rfind('.');
  if (point == std::string_view::npos) {
    nomSeul = std::string(reste);
    extension.clear();
  } else {
    nomSeul = std::string(reste.substr(0, point));
    extension = std::string(reste.substr(point + 1));
  }
}

std::string DonneCheminCourt(std::string_view nom) {
  if (nom.find('\\') != std::string_view::npos) return std::string(nom);
  return SystemPath(CurrentFolder()) + "\\" + std::string(nom);
}

bool ExisteFichier(std::string_view masque) {
  if (masque.find_first_of("*?") == std::string_view::npos)
    return PathExists(NativePath(masque)) ||
           (!masque.empty() && FolderExists(NativePath(masque)));
  std::string folder, mask;
  SplitMask(masque, folder, mask);
  return !MatchingEntries(folder, mask).empty();
}

void FixeAttributs(std::string_view fichier, int attributs) {
  FixeAttributsCourt(fichier, attributs);
}

int FixeAttributsCourt(std::string_view nom, int attributs) {
  const std::string path = NativePath(nom);
  if (!PathExists(path)) return ENOENT;
  if (!SetReadOnly(path, (attributs & kAttributLectureSeule) != 0)) return errno ? errno : EPERM;
  return 0;
}

int CopieFichier(std::string_view source, std::string_view cible, bool deplace) {
  const std::string src = NativePath(source);
  const std::string dst = NativePath(cible);
  // Deleting the target first would delete the source itself.
  if (SameFile(src, dst)) return kCopieEchouee;
  if (PathExists(dst)) {
    SetReadOnly(dst, false);
    RemoveFile(dst);
  }
  if (!CopyFileBytes(src, dst)) return kCopieEchouee;
  SetReadOnly(dst, false);
  if (deplace && !RemoveFile(src)) return kCopieEchouee;
  return kCopieReussie;
}

void SupprimeFichiers(std::string_view masque) {
  std::string folder, mask;
  SplitMask(masque, folder, mask);
  for (const std::string& name : MatchingEntries(folder, mask)) {
    const std::string path = folder + "/" + name;
    if (PathExists(path) && !IsFolderNoFollow(path)) RemoveFile(path);
  }
}

bool TesteDossierEcriture(std::string_view dossier) {
  std::string d(dossier);
  if (d.empty() || (d.back() != '\\' && d.back() != '/')) d += '\\';
  const std::string folder = NativePath(d);
  if (!FolderExists(folder)) return false;
  return FolderAcceptsNewFiles(folder);
}

void CalculeTailleImage(std::string_view fichier, std::array<int, 2>& taille) {
  taille = {0, 0};
  int w = 0, h = 0;
  if (!ReadImageSize(NativePath(fichier), w, h)) return;
  w = std::max(w, 1);
  h = std::max(h, 1);
  // r compared with 32/21 exactly, in integers.
  const long long gauche = 21LL * w, droite = 32LL * h;
  if (gauche > droite) {
    taille = {32, static_cast<int>(std::nearbyint(32.0 / w * h))};
  } else if (gauche < droite) {
    taille = {static_cast<int>(std::nearbyint(21.0 / h * w)), 21};
  } else {
    taille = {32, 21};
  }
}

bool SupprimeRepertoire(std::string_view dossier) {
  const std::string folder = NativePath(dossier);
  if (FolderExists(folder)) {
    SupprimeFichiers(std::string(dossier) + "*.*");
    if (!RemoveEmptyFolder(folder))
      EnvoieCommandeWD("ERREUR,Impossible de supprimer le répertoire : " +
                       TexteSurPourCommande(dossier));
  }
  return !FolderExists(folder);
}

namespace {

// Where work folders are made: the installation's shared TEMP first; it may
// belong to another user of the installation, and this user's own folder then
// holds the run's work folder.
std::vector<std::string> BasesRepertoiresTravail() {
  // The installation's, whatever folder the program has moved to since.
  const std::string courant = SystemPath(InstallFolder());
  std::string base = courant + "\\TEMP";
  if (courant.size() >= 8 &&
      MetEnMajuscules(courant.substr(courant.size() - 7)) == "SOURCES")
    base = courant.substr(0, courant.size() - 8) + "\\TEMP";
  std::vector<std::string> bases{base};
  if (const std::string propre = UserWorkFolder(); !propre.empty())
    bases.push_back(SystemPath(propre));
  return bases;
}

// A work folder is named by its run's stamp, AAAAMMJJHHMMSSmmm.
bool EstNomRepertoireTravail(const std::string& nom) {
  return nom.size() == 17 && nom.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

int SupprimeRepertoiresAbandonnes() {
  int n = 0;
  for (const std::string& base : BasesRepertoiresTravail()) {
    std::string natif = NativePath(base);
    while (natif.size() > 1 && natif.back() == '/') natif.pop_back();
    n += RemoveAbandonedFolders(natif, EstNomRepertoireTravail);
  }
  return n;
}

void CreeRepertoireTemporaire(std::string& horodatage, std::string& dossier) {
  const std::vector<std::string> bases = BasesRepertoiresTravail();
  const std::string& base = bases.front();
  std::string stamp, candidat;
  FolderCreation etat = FolderCreation::Failed;
  for (const std::string& b : bases) {
    etat = FolderCreation::AlreadyExists;
    // Another run may take a stamp at the same moment: the exclusive creation
    // decides, and the loser waits for the next stamp.
    for (int essai = 0; essai < 1000 && etat == FolderCreation::AlreadyExists; ++essai) {
      stamp = DonneHorodatage();
      candidat = b + "\\" + stamp + "\\";
      etat = CreatePrivateFolder(NativePath(candidat));
      if (etat == FolderCreation::AlreadyExists) ClockPause(5);
    }
    if (etat == FolderCreation::Created) break;
    candidat = base + "\\" + stamp + "\\";
  }
  if (etat != FolderCreation::Created) {
    EnvoieCommandeWD("ERREUR,Impossible de créer le répertoire : " +
                     TexteSurPourCommande(candidat));
    dossier.clear();
    return;
  }
  const std::string test = NativePath(candidat + "test.tst");
  // The mark lets the next start remove the folder if this run is killed.
  const bool ecrit = WriteFileNoFollow(test, "", WriteMode::CreateNew) && RemoveFile(test) &&
                     MarkFolderInUse(NativePath(candidat.substr(0, candidat.size() - 1)));
  if (!ecrit) {
    EnvoieCommandeWD("ERREUR,Impossible d'écrire dans le fichier : " +
                     TexteSurPourCommande(candidat) + "test.tst");
    dossier.clear();
    return;
  }
  dossier = candidat;
  horodatage = stamp;
}

bool RepertoireTravailDisponible() {
  if (RepertoireTemporaire.empty())
    CreeRepertoireTemporaire(HorodatageLancement, RepertoireTemporaire);
  if (!RepertoireTemporaire.empty()) return true;
  EnvoieCommandeWD("ERREUR,Sans répertoire de travail, l'opération n'est pas faite : "
                   "rien n'a été modifié.");
  return false;
}

}  // namespace velmora
