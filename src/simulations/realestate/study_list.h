// What the study modules of the real-estate families do alike around their
// list window: walk the dossier's studies of one type, find the next
// sequence, copy and delete a study with its loan records in one store
// transaction, and show the print wizard on one study.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kLongueurCleEtudeListee = 28;

// Gives a global a value for the time of a scope and puts it back on every exit.
template <class T>
class ValeurPendant {
 public:
  ValeurPendant(T& globale, T valeur) : globale_(globale), garde_(globale) { globale = valeur; }
  ~ValeurPendant() { globale_ = garde_; }
  ValeurPendant(const ValeurPendant&) = delete;
  ValeurPendant& operator=(const ValeurPendant&) = delete;

 private:
  T& globale_;
  T garde_;
};

// The main record's type of a list key: its characters 10 to 15 and "00".
std::string TypeEtudeListe(const std::string& cleListe);

// Every study of the list key's dossier (characters 1 to 8: all its
// persons), in CLIPROD order; the study's record is in the PRODUITS buffer
// when `f` runs.
void ParcourtEtudesListees(const std::string& cleListe,
                           const std::function<void(const std::string& cle)>& f);

// The key of a new study: the highest sequence under the list key's dossier
// code plus one; empty, and the user told, when 999 is already taken.
std::string NouvelleCleEtudeListee(const std::string& cleListe);

// Stores a copy of the study and of its records of the same sequence under
// the next sequence, the main record's title (60 characters at byte 32)
// prefixed by "Copie de ". The number of records copied; 0 when nothing was
// stored (the user told of a failure).
int DupliqueEtudeListee(const std::string& cleEtude);

// Deletes the study and its loan records 1 to `emprunts`, all or nothing;
// false, and the user told, on failure.
bool SupprimeEtudeListee(const std::string& cleEtude, int emprunts);

// Opens the list window LSTVELMO, its new, copy and delete buttons greyed
// in consultation; true in consultation.
bool OuvreListeEtudes();
// The key of the chosen row ("CLEFRETOUR"), empty unless the list showed it.
std::string CleChoisieListe(const std::vector<std::string>& cles);

// The list is sorted again after a save: its highlight follows the study the
// adviser acted on last (a new or duplicated one: the study the list did not
// hold before), not the row it sat on.
class SuiviListeEtudes {
 public:
  // After the table's rows are listed (cles, in their order) for the answer
  // given last.
  void Selectionne(const char* table, const std::vector<std::string>& cles,
                   const std::string& reponse);
  void Choisie(const std::string& cle) { suivie_ = cle; }

 private:
  std::string suivie_;
  std::vector<std::string> avant_;
};

// A title shown in a list cell: no tab, comma or line break may leave it.
std::string TitreCelluleListe(const std::string& titre);

// The print wizard shown on one study.
void LanceAssistantEtude(const std::string& code, const std::string& cle,
                         const std::string& cleImpression);

}  // namespace velmora
