#include "shell/archives/archive_format.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "foundation/database/catalogue.h"
#include "foundation/database/key_rules.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "platform/files.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/zip.h"

namespace velmora {
namespace {

using R = ReecritureArchive;

std::vector<TableArchive> ConstruitTables() {
  const R c1{1, 'C', 1};
  return {
      {1, "CLIENT", "CODCLI", 0, 1, {}},
      {2, "SIMULPAT", "SIMULE", 2, 2, {c1, {2, 'C', 1}}},
      {3, "ENFANT", "CODENF", 0, 3, {c1}},
      {4, "IMMOBUSA", "CODCLEF", 0, 4, {c1, {19, 'C', 3}}},
      {5, "IMMORAPP", "CODCLEF", 0, 5, {c1, {21, 'C', 4}}},
      {6, "FONCIER", "CODCLEF", 0, 6, {c1, {18, 'C', 3}}},
      {7, "LIQUIDIT", "CODCLEF", 0, 7, {c1, {18, 'C', 2}}},
      {8, "AUTREVAL", "CODCLEF", 0, 8, {c1, {16, 'C', 2}}},
      {9, "VALMOBIL", "CODCLEF", 0, 9, {c1, {21, 'C', 3}}},
      {10, "PRIMEUNI", "CODCLEF", 0, 10, {c1, {24, 'C', 3}}},
      {11, "REVENUS", "CODCLEF", 0, 11, {c1, {13, 'C', 1}, {14, 'S', 1}}},
      {12, "IMPOTS", "CODCLEF", 0, 12, {c1, {16, 'C', 1}}},
      {13, "EMPRUNTS", "CODCLEF", 0, 13, {c1, {19, 'C', 1}}},
      {14, "DETTES", "CODCLEF", 0, 14, {c1}},
      {15, "DEPENSES", "CODCLEF", 0, 15, {c1, {14, 'C', 2}}},
      {16, "CAUTIONS", "CODCLEF", 0, 16, {c1}},
      {17, "PARTICIP", "CODCLEF", 0, 18, {c1, {16, 'S', 1}, {18, 'C', 4}}},
      {18, "ADRESSES", "CODADR", 0, 19, {}},
      {19, "PREVBASE", "CODCLEF", 0, 20, {c1}},
      {20, "PREVCOMP", "CODCLEF", 0, 21, {c1}},
      {21, "PREVPERS", "CODCLEF", 0, 22, {c1, {10, 'C', 2}}},
      {22, "PREVSOUH", "CODCLEF", 0, 23, {c1}},
      {23, "RETRAITE", "CODCLEF", 0, 24, {c1}},
      {24, "RETRPERS", "CODCLEF", 0, 25, {c1, {14, 'C', 2}}},
      {25, "RETRSOUH", "CODCLEF", 0, 26, {c1}},
      {26, "SUCCRESE", "CODSUCC", 0, 27, {c1, {28, 'C', 1}}},
      {27, "DONATION", "CODDON", 0, 28, {c1}},
      {28, "BIENSDON", "CODBIEN", 0, 29, {c1, {3, 'C', 1}}},
      {29, "DONATEUR", "CODDONAT", 0, 30, {c1}},
      {30, "BIENRECU", "CODRECU", 0, 31, {{2, 'C', 1}, c1}},
      {31, "BENEFIPU", "CODBENEF", 0, 32, {{2, 'C', 1}, c1}},
      {32, "PERIOCLI", "CODCLISOCPER", 1, 33, {c1}},
      {33, "PROFCLI", "CODCLISOCPROF", 1, 34, {c1}},
      {34, "SALCLI", "CODCLISOCSAL", 1, 35, {c1}},
      {35, "AUXILMED", "CODCLISOCAUX", 1, 36, {c1}},
      {36, "RETCOSAL", "CODCLISOCRET", 1, 37, {c1}},
      {37, "RACHPART", "CODPROD", 1, 38, {c1}},
      {38, "MADELIN", "CODCLI", 1, 39, {c1}},
      {39, "IMPOTREV", "CODCLI", 1, 40, {c1}},
      {40, "RFONCIER", "CODCLEF", 1, 41, {c1}},
      // Read back only for the dossier's own rows that hold what the adviser
      // entered (the older projection's hypotheses); print jobs stay behind.
      {41, "INTERFA", "CODINT", 0, 52, {c1, {9, 'C', 1}}},
      {42, "CLIPART", "CODCLI", 1, 42, {c1}},
      {43, "ACTIFPRE", "CODCLEF", 0, 43, {c1}},
      {44, "PRODUITS", "CLIPROD", 3, 44, {{3, 'C', 1}, {2, 'S', 1}}},
      {45, "CPTRENDU", "CODCPT", 1, 45, {c1}},
      {46, "SOCIETE", "CODSOC", 0, 17, {}},
      {47, "COMMENTE", "CODCLI", 2, 46, {{2, 'C', 1}}},
      {48, "DETAIL", "CLEACTIF", 1, 47, {c1}},
      {49, "SACTIF", "CLEACTIF", 1, 48, {c1}},
      {50, "SPASSIF", "CLEACTIF", 1, 49, {c1}},
      {51, "SRECETTE", "CLEACTIF", 1, 50, {c1}},
      {52, "SDEPENSE", "CLEACTIF", 1, 51, {c1}},
  };
}

int ErreurES() { return errno != 0 ? errno : EIO; }

}  // namespace

const std::vector<TableArchive>& TablesArchive() {
  static const std::vector<TableArchive> tables = ConstruitTables();
  return tables;
}

const TableArchive* TrouveTableArchive(std::string_view nom) {
  const std::string n = NomFichierNormalise(nom);
  for (const TableArchive& t : TablesArchive())
    if (n == t.nom) return &t;
  return nullptr;
}

bool EstCodeClientValide(std::string_view code) {
  if (code.size() != 9) return false;
  for (int i = 0; i < 2; ++i) {
    const unsigned char c = static_cast<unsigned char>(code[i]);
    if (!std::isalnum(c)) return false;
  }
  for (int i = 2; i < 9; ++i)
    if (code[i] < '0' || code[i] > '9') return false;
  return true;
}

bool EstCodeSocieteValide(std::string_view code) {
  return code.size() == 8 && EstCodeClientValide(std::string(code) + "1");
}

std::string NomFichierSur(std::string_view nom) {
  std::string s;
  for (const char c : nom) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool garde = std::isalnum(u) || c == ' ' || c == '-' || c == '_' || c == '.' ||
                       (u >= 0xC0 && u != 0xD7 && u != 0xF7);
    s += garde ? c : ' ';
  }
  // No name made only of dots, none starting with one.
  while (!s.empty() && s.front() == '.') s.erase(0, 1);
  if (SupprimeBlancs(s, 3).empty()) s = "Dossier";
  return s;
}

bool LongueurStockeeAcceptee(std::string_view table, int longueurStockee) {
  const int courante = TailleEnregistrement(table) + 1;
  if (courante <= 1 || longueurStockee < 2 || longueurStockee > kTailleTamponLecture) return false;
  if (longueurStockee == courante) return true;
  const std::string t = NomFichierNormalise(table);
  if (t == "PRODUITS") return longueurStockee == kLongueurProduitsAncienne;
  // Longer layouts written by other releases, which the import cuts.
  if (t == "LIQUIDIT" || t == "PRIMEUNI" || t == "PARTICIP") return longueurStockee > courante;
  return false;
}

FichierTableEcrit::~FichierTableEcrit() { Ferme(); }

int FichierTableEcrit::Cree(const std::string& repertoire, std::string_view table) {
  Ferme();
  longueur_ = TailleEnregistrement(table) + 1;
  if (longueur_ <= 1) return EINVAL;
  const std::string chemin = NativePath(repertoire + std::string(table) + ".PXT");
  RemoveFile(chemin);
  f_ = OpenStreamNoFollow(chemin, "wb");
  if (f_ == nullptr) return ErreurES();
  const uint8_t entete[2] = {static_cast<uint8_t>(longueur_ & 0xFF),
                             static_cast<uint8_t>(longueur_ >> 8)};
  errno = 0;
  return std::fwrite(entete, 1, 2, f_) == 2 ? 0 : ErreurES();
}

int FichierTableEcrit::EcritEnregistrement(const uint8_t* tampon) {
  if (f_ == nullptr) return EBADF;
  const uint8_t blanc = ' ';
  errno = 0;
  if (std::fwrite(&blanc, 1, 1, f_) != 1) return ErreurES();
  const size_t n = static_cast<size_t>(longueur_ - 1);
  return std::fwrite(tampon, 1, n, f_) == n ? 0 : ErreurES();
}

int FichierTableEcrit::Ferme() {
  if (f_ == nullptr) return 0;
  errno = 0;
  const int r = std::fclose(f_);
  f_ = nullptr;
  return r == 0 ? 0 : ErreurES();
}

LectureTable LitFichierTable(const std::string& repertoireNatif, std::string_view table,
                             size_t maxEnregistrements, FichierTableLu& lu, std::string& erreur) {
  lu = FichierTableLu{};
  const std::string nom = std::string(table) + ".PXT";
  const std::vector<std::string> trouves = MatchingEntries(repertoireNatif, nom);
  if (trouves.empty()) return LectureTable::Absente;
  const std::string chemin = repertoireNatif + "/" + trouves.front();
  std::FILE* f = OpenStreamNoFollow(chemin, "rb");
  if (f == nullptr) return LectureTable::Absente;
  std::string contenu;
  char bloc[65536];
  size_t n;
  while ((n = std::fread(bloc, 1, sizeof bloc, f)) > 0) contenu.append(bloc, n);
  std::fclose(f);
  if (contenu.size() <= 2) return LectureTable::Absente;
  const int longueur = static_cast<uint8_t>(contenu[0]) | (static_cast<uint8_t>(contenu[1]) << 8);
  lu.longueurStockee = longueur;
  lu.longueurCourante = TailleEnregistrement(table);
  if (!LongueurStockeeAcceptee(table, longueur)) {
    erreur = "Le fichier " + nom + " de l'archive a des enregistrements de " +
             std::to_string(longueur) + " octets, une longueur inconnue de ce programme.";
    return LectureTable::Invalide;
  }
  const size_t corps = contenu.size() - 2;
  if (corps % static_cast<size_t>(longueur) != 0) {
    erreur = "Le fichier " + nom + " de l'archive est tronqué : son enregistrement " +
             std::to_string(corps / static_cast<size_t>(longueur) + 1) + " s'arrête après " +
             std::to_string(corps % static_cast<size_t>(longueur)) + " octets sur " +
             std::to_string(longueur) + ".";
    return LectureTable::Invalide;
  }
  const size_t nombre = corps / static_cast<size_t>(longueur);
  if (nombre > maxEnregistrements) {
    erreur = "Le fichier " + nom + " de l'archive contient " + std::to_string(nombre) +
             " enregistrements, au-delà des " + std::to_string(maxEnregistrements) + " permis.";
    return LectureTable::Invalide;
  }
  lu.enregistrements.reserve(nombre);
  for (size_t i = 0; i < nombre; ++i)
    lu.enregistrements.push_back(contenu.substr(2 + i * static_cast<size_t>(longueur),
                                                static_cast<size_t>(longueur)));
  return LectureTable::Lue;
}

bool NomCorrespondAuxMasques(std::string_view nom, std::string_view masques) {
  size_t debut = 0;
  while (debut < masques.size()) {
    size_t fin = masques.find(' ', debut);
    if (fin == std::string_view::npos) fin = masques.size();
    if (fin > debut && NameMatchesMask(nom, masques.substr(debut, fin - debut))) return true;
    debut = fin + 1;
  }
  return false;
}

void AfficheProgressionDecompression(int pourcentage) {
  const std::string p = std::to_string(pourcentage);
  EnvoieCommandeWD("AFFICHE,LIB_Fichier_en_cours1=Fichier en cours " + p + "% :");
  EnvoieCommandeWD("AFFICHE,JAUGE_JAUGE1=" + p);
  EnvoieCommandeWD("MULTITACHE,-1");
}

void SignaleErreurDecompression(int genre, std::string_view archive) {
  const char* texte = nullptr;
  switch (genre) {
    case 2: texte = "ERREUR,Impossible d'ouvrir le fichier : "; break;
    case 3: texte = "ERREUR,Impossible de lire le fichier : "; break;
    case 4: texte = "ERREUR,Impossible d'écrire le fichier : "; break;
    case 11: texte = "ERREUR,Impossible d'extraire les fichiers de "; break;
    default: return;
  }
  EnvoieCommandeWD(texte + TexteSurPourCommande(archive));
}

int DecompresseArchive(std::string_view archiveTravail, std::string_view destination,
                       std::string_view masques, std::string_view montre) {
  const std::string_view archive = archiveTravail;
  const std::string nomMontre = ShownPath(NativePath(montre.empty() ? archive : montre));
  const std::string archiveNative = NativePath(archive);
  const std::string dossier = NativePath(destination);
  std::string pourquoi;
  int refus = 0;
  const std::string dossierSansBarre =
      dossier.size() > 1 && dossier.back() == '/' ? dossier.substr(0, dossier.size() - 1) : dossier;
  const ZipExtractStatus etat = ZipExtract(
      archiveNative, dossierSansBarre,
      [&](const std::string& nom) { return NomCorrespondAuxMasques(nom, masques); },
      ZipExtractLimits{}, [](int p) { AfficheProgressionDecompression(p); }, nullptr, &pourquoi,
      &refus);
  switch (etat) {
    case ZipExtractStatus::Ok: return 0;
    case ZipExtractStatus::Unreadable: SignaleErreurDecompression(2, nomMontre); return 2;
    case ZipExtractStatus::Corrupt: SignaleErreurDecompression(3, nomMontre); return 3;
    case ZipExtractStatus::WriteFailed:
      // The archive read well: it is the work folder that refused its files.
      EnvoieCommandeWD("ERREUR,Le dossier de travail " +
                       TexteSurPourCommande(ShownPath(dossierSansBarre)) +
                       " n'a pas pu recevoir le contenu de l'archive " +
                       TexteSurPourCommande(nomMontre) + " (" + WriteFailureCause(refus) +
                       ") : l'archive n'est pas en cause, elle n'est pas importée.");
      return 4;
    case ZipExtractStatus::UnsafeName:
      EnvoieCommandeWD("ERREUR,L'archive " + TexteSurPourCommande(nomMontre) +
                       " contient un fichier au nom interdit (dossier, lien ou chemin) : "
                       "elle n'est pas importée.");
      return 11;
    case ZipExtractStatus::TooMany:
    case ZipExtractStatus::TooLarge:
      EnvoieCommandeWD("ERREUR,L'archive " + TexteSurPourCommande(nomMontre) +
                       " dépasse la taille ou le nombre de fichiers permis : "
                       "elle n'est pas importée.");
      return 12;
  }
  return 11;
}

bool ArchiveVerifiee(const std::string& archiveNative, long membresAttendus) {
  std::string pourquoi;
  const long n = ZipVerify(archiveNative, &pourquoi);
  if (n < 0) return false;
  return membresAttendus < 0 || n == membresAttendus;
}

}  // namespace velmora
