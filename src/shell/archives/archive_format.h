// The dossier archive: a zip of one table file (".PXT") per file in which the
// dossier or its asset simulations have records, with the dossiers' Word
// documents and tax-return exchange files. A table file is a 16-bit record
// length L (little-endian), then records of L bytes: a blank, then the first
// L - 1 bytes of the file's record in memory. The bytes are the format that
// other installations read and write.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A text item holding dossier codes or company codes rewritten by the import.
struct ReecritureArchive {
  int item = 0;
  char genre = 'C';  // C: dossier codes, S: company codes
  int nombre = 1;    // texts of 17 characters side by side (k x 17); 1: the item itself
};

struct TableArchive {
  int numero = 0;           // order of export, also the number in its messages
  const char* nom = "";
  const char* cle = "";     // the key searched with the dossier's 8 characters
  int itemCompare = 0;      // the item compared with them; 0: the key's own value
  int ordreImport = 0;      // 0: not read back
  std::vector<ReecritureArchive> reecritures;
};

// The 52 tables in export order.
const std::vector<TableArchive>& TablesArchive();
const TableArchive* TrouveTableArchive(std::string_view nom);

// Capacities of the archive's lists.
inline constexpr int kMaxDossiersArchive = 99;
inline constexpr int kMaxSocietesArchive = 99;
inline constexpr int kMaxCodesImport = 2560;
// The import's read buffer.
inline constexpr int kTailleTamponLecture = 8193;
// An older layout of PRODUITS that the import still reads.
inline constexpr int kLongueurProduitsAncienne = 3223;

// A dossier code: 2 characters of adviser, 6 digits, 1 digit. A company
// code: the first 10 characters' first 8 (adviser and 6 digits).
bool EstCodeClientValide(std::string_view code);
bool EstCodeSocieteValide(std::string_view code);
// A name built from a client's name for a file: letters, digits, blanks,
// "-", "_", "." and accented letters kept, anything else a blank; never
// empty, never "." or "..".
std::string NomFichierSur(std::string_view nom);

// The record lengths the import accepts for a table file: the current one,
// and the older layouts it knows how to cut.
bool LongueurStockeeAcceptee(std::string_view table, int longueurStockee);

// Writes `<work><table>.PXT` (replacing it) with its header; then each record.
class FichierTableEcrit {
 public:
  FichierTableEcrit() = default;
  ~FichierTableEcrit();
  FichierTableEcrit(const FichierTableEcrit&) = delete;
  FichierTableEcrit& operator=(const FichierTableEcrit&) = delete;
  // 0, or an I/O error number.
  int Cree(const std::string& repertoire, std::string_view table);
  int EcritEnregistrement(const uint8_t* tampon);
  int Ferme();
  bool Ouvert() const { return f_ != nullptr; }

 private:
  std::FILE* f_ = nullptr;
  int longueur_ = 0;
};

// A table file read whole: its stored length and its records (each L bytes,
// the leading blank included).
struct FichierTableLu {
  int longueurStockee = 0;    // L of the header
  int longueurCourante = 0;   // this installation's exported length of the table
  std::vector<std::string> enregistrements;
};

enum class LectureTable { Absente, Lue, Invalide };

// Reads `<folder><table>.PXT`. Absente: no file or header only. Invalide: a
// length this import does not know, a length beyond the read buffer, more
// than `maxEnregistrements` records, or a file that stops inside a record;
// `erreur` then says which in French.
LectureTable LitFichierTable(const std::string& repertoireNatif, std::string_view table,
                             size_t maxEnregistrements, FichierTableLu& lu, std::string& erreur);

// Masks separated by blanks ("*.PXT *.DOC"), case regardless.
bool NomCorrespondAuxMasques(std::string_view nom, std::string_view masques);

// Extracts the members matching the masks into the folder (a Windows or
// native path). Member names must be plain names; counts and sizes are
// bounded. 0 on success, else a message "ERREUR,..." was sent and the result
// is not 0. The gauge of the open window shows the progress. Messages name
// `montre` when given: the user's own file, not the work copy.
int DecompresseArchive(std::string_view archive, std::string_view destination,
                       std::string_view masques, std::string_view montre = {});
void AfficheProgressionDecompression(int pourcentage);
void SignaleErreurDecompression(int genre, std::string_view archive);

// Opens the archive and reads every member whole (CRC, truncation); the
// member count must be `membresAttendus` (-1: any). True when sound.
bool ArchiveVerifiee(const std::string& archiveNative, long membresAttendus);

}  // namespace velmora
