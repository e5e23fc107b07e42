// Values of a stored study checked when it is read: a record from another
// installation, a damaged disk or a hand-made archive may hold numbers that no
// entry screen could have made, and no study prints them as figures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Whether x is a finite number within [-limite, limite].
bool ValeurStockeeValable(double x, double limite);

// "n'est pas un nombre", "est infinie" or "(2 147 483 648) est hors des
// limites admises (de 1 à 99)": figures as the adviser reads them.
std::string CeQueVautLaValeur(double valeur, double minimum, double maximum);

// Tells the adviser that the study is not printed, naming the study, the
// field, what it holds and what it may hold; the run's status says that an
// output failed.
void RefuseEtudeStockee(const std::string& etude, const std::string& champ, double valeur,
                        double minimum, double maximum);
struct ValeurStockee;
void RefuseEtudeStockee(const std::string& etude, const ValeurStockee& valeur);

// The last refusal told by this unit, as the adviser read it (without the
// box's kind), for a later message that says why nothing was saved.
const std::string& DernierRefusValeurStockee();

// Far beyond any household's or company's figure, and every product of two
// of them stays finite in the computations.
inline constexpr double kLimiteMontant = 1e12;
// Rates, percentages, shares and coefficients: 10 000 is no rate at all.
inline constexpr double kLimiteTaux = 1e4;

// An amount of a dossier's record as every study counts it: one that is not
// a finite number, or lies beyond kLimiteMontant, is named to the adviser
// before the study (MontantsNonFinisDuDossier) and counts for 0.
double MontantCompte(double x);

struct ValeurStockee {
  std::string champ;  // as the adviser knows the field
  double x = 0;
  double limite = 0;
  // The least value its entry window admits; none: -limite.
  std::optional<double> minimum;
  // Where the record holds it, and how: 4 a single or a 32-bit whole number,
  // 8 a double, 2 a 16-bit whole number (reel: a single or a double).
  size_t offset = 0;
  int octets = 0;
  bool reel = false;
  // A date (AAAAMMJJ text after its length byte, octets long with it):
  // blank, or a day of the calendar from 1900.
  bool date = false;
  std::string texte;

  bool Valable() const;
  // "(-150 000) est hors des limites admises (de 0 à …)", or "« 2O25O7O1 »,
  // qui n'est pas une date valable".
  std::string CeQuElleVaut() const;
};

// The values of one stored study, read from its record's bytes by offset
// (numbers are stored little-endian at any offset); an item past the end of
// a short record is left out.
class ReleveValeurs {
 public:
  ReleveValeurs(const uint8_t* octets, size_t taille) : octets_(octets), taille_(taille) {}

  // Singles at offset, nombre of them; more than one are named "champ (année k)"
  // or with the word given.
  void Simple(const std::string& champ, size_t offset, int nombre = 1,
              double limite = kLimiteMontant, const char* element = "année");
  void Double(const std::string& champ, size_t offset, int nombre = 1,
              double limite = kLimiteMontant, const char* element = "année");

  // A 32-bit or 16-bit whole number.
  void Entier(const std::string& champ, size_t offset, double limite);
  void Court(const std::string& champ, size_t offset, double limite);

  // A single or a 16-bit whole number within the bounds its entry window
  // admits: a value typed or stored meets one rule.
  void SimpleEntre(const std::string& champ, size_t offset, double minimum, double maximum,
                   int nombre = 1, const char* element = "année");
  void CourtEntre(const std::string& champ, size_t offset, double minimum, double maximum);
  // The same for a double and a 32-bit whole number.
  void DoubleEntre(const std::string& champ, size_t offset, double minimum, double maximum,
                   int nombre = 1, const char* element = "année");
  void EntierEntre(const std::string& champ, size_t offset, double minimum, double maximum);
  // A date of 8 characters after its length byte.
  void Date(const std::string& champ, size_t offset);

  // The key (a text of longueur characters after its length byte) of
  // another stored study that the study's print reads with it.
  void Reference(size_t offset, size_t longueur);

  const std::vector<ValeurStockee>& valeurs() const { return valeurs_; }
  const std::vector<std::string>& references() const { return references_; }

 private:
  template <class T>
  void Releve(const std::string& champ, size_t offset, int nombre, double limite,
              const char* element);
  template <class T>
  void ReleveEntre(const std::string& champ, size_t offset, double minimum, double maximum,
                   int nombre, const char* element);

  const uint8_t* octets_;
  size_t taille_;
  std::vector<ValeurStockee> valeurs_;
  std::vector<std::string> references_;
};

// What a family registers for one kind of stored study (the PRODUITS type,
// eight characters): how its study is named ("de location meublée") and
// which of its values are checked.
using ReleveEtude = void (*)(ReleveValeurs&);
void EnregistreValeursEtude(std::string_view type, std::string nom, ReleveEtude releve);

// A kind whose print also reads the record of kind compagnon under the same
// sub-code, dossier and sequence (kinds of more than six characters sharing
// their first six are such companions already).
void EnregistreCompagnonEtude(std::string_view type, std::string_view compagnon);

// A study kept in a file of its own: one record per person (key cle, the
// 9-character person code; its print reads both persons' of the household),
// or one per study under its exact key. Its values are read from the record
// in memory.
void EnregistreValeursFichier(std::string_view fichier, std::string_view cle, std::string nom,
                              ReleveEtude releve, bool parPersonne = true);

// The print code's producers read their study with the layout of that kind
// (or of that file), whatever type the stored record bears.
void EnregistreValeursImpression(std::string_view code, std::string_view genre);
struct ImpressionEtude {
  const char* code;
  const char* genre;
};
void EnregistreValeursImpressions(std::initializer_list<ImpressionEtude> impressions);

void ReinitialiseValeursEtudes();

// The kinds of stored study (PRODUITS types, blank-padded to 8) and the
// study files that registered their values, in order.
std::vector<std::string> TypesEtudesReleves();
std::vector<std::string> FichiersEtudesReleves();
// The values a study file's rules check in one of its records.
std::vector<ValeurStockee> ValeursFichierStocke(std::string_view fichier, const uint8_t* octets,
                                                size_t taille);

// A stored study's record (PRODUITS, from its type on) holding a value that
// no entry could have made: the study named with its key, and the value.
struct EtudeImpossible {
  std::string etude;
  ValeurStockee valeur;
};
std::optional<EtudeImpossible> ValeurEtudeImpossible(const uint8_t* octets, size_t taille);

// Every value the rules of its type check in a stored study's record (none
// for a type without rules), where the record holds each.
std::vector<ValeurStockee> ValeursEtudeStockee(const uint8_t* octets, size_t taille);

// The same for a record of any file (the import): PRODUITS by its type, a
// registered study file by its layout; other files pass.
std::optional<EtudeImpossible> ValeurEnregistrementImpossible(std::string_view fichier,
                                                              const uint8_t* octets, size_t taille);

// Reads the stored study under cle (PRODUITS, CLEFPROD) aside from the
// file's buffer, with its companions and the studies it names; a study with
// an impossible value is refused to the adviser (false). Keys of no stored
// study, and kinds without checks, pass. With a print code, the study is
// read as that code's producers read it; several keys may be given
// separated by commas.
bool EtudeStockeeImprimable(const std::string& cle, std::string_view codeImpression = {});

// A dossier's analysis record (PRODUITS, the first under the dossier code
// and the type by "CLIPROD"), which a chapter reads from the dossier rather
// than by a study key: refused to the adviser like a stored study (false).
// No such record, or a type without checks, passes.
bool AnalyseDossierImprimable(const std::string& dossier, std::string_view type);

// The dossier's own values that its studies read, held to ReglesDossier():
// the income-tax return for a study of the dossier as a whole, every other
// record for every study of the open dossier. An amount that is no number, or beyond
// kLimiteMontant, counts for 0 as the adviser is warned and is no refusal.
// A value refused is told to the adviser with its record and field, and the
// run's status says an output failed (false).
bool DossierImprimable(const std::string& dossier, bool etudeDuDossier);

// One field of a record of the dossier, with the bounds its window admits
// when it is typed: the one table every reader of the record asks (a
// study's print, the whole review, the window, the import).
enum class GenreRegleDossier {
  Jour1980,  // blank (the work date), or a day of the calendar from January 1980
  Jour1900,  // blank, or a day of the calendar from 1900
  Nombre,    // a single or a 16-bit whole number within [minimum, maximum]
};
struct RegleDossier {
  const char* fichier;
  const char* cle;       // the key its records are found by, from the dossier code
  int cleItems;          // items 1..cleItems make the key as the adviser finds the record
  const char* rubrique;  // only the records of that rubric (item 2); null: every record
  int item;
  int premier, nombre;   // the singles of the item the rule holds, from 0
  GenreRegleDossier genre;
  double minimum, maximum;
  const char* champ;     // the window's words for the field
  bool etudeDuDossier;   // read only by a study of the dossier as a whole
  const char* zone = nullptr;  // the window's field it is typed in, if a window here takes it
};
const std::vector<RegleDossier>& ReglesDossier();

// A value typed in the window's field zone of a record of fichier (of that
// rubric), held to the same rule: "ERREUR,La valeur « <typed> » saisie pour
// « <caption> » doit être comprise entre <min> et <max>." when x is outside
// it (or no number), "" within it or for a field without a rule.
std::string RefusZoneDossier(std::string_view fichier, std::string_view rubrique,
                             std::string_view zone, const std::string& saisie,
                             const std::string& libelle, double x);

// The same for a field typed in any window of the record, by the item (and
// the single within it, from 0) it is stored in.
std::string RefusItemDossier(std::string_view fichier, std::string_view rubrique, int item,
                             int indice, const std::string& saisie, const std::string& libelle,
                             double x);

// The same rules for one record of the dossier's own files (the import):
// "l'enregistrement <file> <key> porte …" naming the field and what it
// holds, or "" when the record keeps them (and for files without rules).
std::string ValeurDossierImpossible(std::string_view fichier, const uint8_t* octets, size_t taille);

}  // namespace velmora
