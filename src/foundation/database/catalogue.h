// The suite's 103 HyperFile files: each file's items as the layout table lays
// them out, its record in memory, the part the store keeps, its keys and the
// buffer that every database operation reads into and writes from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The context handle of the suite's database; set by DemarreContexteHF.
extern int32_t ContexteHF;

// Creates the context and describes the files; the records exist from program
// start and keep their contents.
void DemarreContexteHF();
void DecritFichiersHF();

struct ItemHF {
  char symbole = 'T';  // T text, B binary block, R singles, K composite key
  int taille = 0;      // characters of a text, bytes of a block, count of singles
  int largeur = 0;     // width as described to the host: T n+1, B n, R 4n, K n+2
  int offset = 0;      // in the record in memory (a key: its 65-byte text)
  int octets = 0;      // bytes in the record in memory
  char Nature() const { return symbole == 'T' ? '1' : symbole == 'B' ? '2' : '4'; }
};

struct ComposantCle {
  int item = 0;     // 1-based item number
  int largeur = 0;  // the width its text is cut or padded to
};

// A key the files are searched by. A composite key has its text in the record
// (texte >= 0); a search key of one item, or of a combination that the record
// does not hold, lives only in the store's column.
struct CleHF {
  std::string nom;  // the name the callers search by; unnamed keys are CLE1, CLE2...
  std::string colonne;  // the store's column: another key's for a second name
  std::vector<ComposantCle> composants;
  int texte = -1;                // offset of the key text in the record
  bool sansRemplissage = false;  // joined as the items stand (CHARSOC)
  int longueur = 0;              // characters of the key value
  bool colonnePropre = true;     // colonne == nom: not a second name of another key
};

struct FichierHF {
  std::string nom;
  int nbItems = 0;
  std::string disposition;  // the layout line: "T14 T12 2xT5 ..."
  int tailleDeclaree = 0;
  std::vector<ItemHF> items;  // items[i - 1] is item i
  int partieDonnees = 0;
  int tailleMemoire = 0;      // the record in memory; also the bytes the key rule clears
  int longueurExportee = 0;   // 0 for LEGITELA: an archive never carries it
  int octetsStockes = 0;      // data part, plus the unused byte when keyed
  int debutSuite = 0;         // items the catalogue places after the keys
  int tailleSuite = 0;
  // Long texts: the work text holding the whole text, and the item of five
  // 52-byte pieces it is cut into.
  struct TexteLong {
    int item = 0;
    int offset = 0;
  };
  std::vector<TexteLong> textesLongs;
  std::vector<CleHF> cles;  // composite keys in record order, then search keys
  int nbClesComposees = 0;
  bool aRegle = false;      // the key rule rebuilds or clears this file's record
  uint8_t* tampon = nullptr;
  size_t place = 0;         // in CatalogueHF()

  const CleHF* Cle(std::string_view nomCle) const;  // normalised name, or null
  std::string Largeurs() const;  // the kind string as described: "11112..."
};

// All files in alphabetical order.
const std::vector<FichierHF>& CatalogueHF();

// The first item of a record in memory holding an amount that is not a
// finite number (NaN, an infinity); 0 when every amount is one.
int RubriqueNonFinie(const FichierHF& f, const uint8_t* r, size_t taille);

// The file of that name: blanks and NULs removed, accents removed, upper case.
// Null for a name outside the catalogue.
const FichierHF* TrouveFichierHF(std::string_view nom);

// The normalised form of a file or key name.
std::string NomFichierNormalise(std::string_view nom);

// The record buffer of a file (null for a name outside the catalogue).
uint8_t* TamponHF(std::string_view fichier);

// Item access by number, for the files that have no typed view. Texts are
// read up to their length byte; writes cut to the item's size.
std::string TexteItemHF(std::string_view fichier, int item);
void EcritTexteItemHF(std::string_view fichier, int item, std::string_view texte);
float ReelItemHF(std::string_view fichier, int item, int indice = 0);
void EcritReelItemHF(std::string_view fichier, int item, float valeur, int indice = 0);
// The text of a composite key as the buffer holds it.
std::string TexteCleHF(std::string_view fichier, std::string_view cle);

// Texts of a record: a length byte then the characters.
std::string ReadRecordText(const uint8_t* p, int taille);
void WriteRecordText(uint8_t* p, int taille, std::string_view texte);

// Empties every record buffer (tests).
void ReinitialiseTamponsHF();

}  // namespace velmora
