// What the rental study's windows write alike: field states, amounts and
// rates as the windows show them, table rows, and the lists the program
// fills.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/text/conversions.h"
#include "simulations/realestate/rental_study_record.h"

namespace velmora::ecran_etude {

// "ECRAN,SELECTION,<etat>,<champ>".
inline void Etat(const char* etat, const std::string& champ) {
  EnvoieCommandeWD(std::string("ECRAN,SELECTION,") + etat + "," + champ);
}
// An amount right-aligned in 9 characters without decimals, blank when zero.
inline std::string Montant9(double x) { return FormateReel(-9, 0, x); }
// Two decimals; no decimals.
inline std::string Decimales2(double x) { return FormateReel(1, 2, x); }
inline std::string SansDecimale(double x) { return FormateReel(1, 0, x); }

// A row of cells joined by tabs, cut to `maximum` characters; a cell from
// data cannot add cells.
class Ligne {
 public:
  explicit Ligne(std::string debut, size_t maximum = std::string::npos)
      : texte_(std::move(debut)), maximum_(maximum) {}
  Ligne& operator<<(const std::string& cellule) {
    texte_ += (premiere_ ? "" : "\t") + CelluleSurePourCommande(cellule);
    if (texte_.size() > maximum_) texte_.resize(maximum_);
    premiere_ = false;
    return *this;
  }
  const std::string& Texte() const { return texte_; }

 private:
  std::string texte_;
  size_t maximum_;
  bool premiere_ = true;
};

// A field's text as the window holds it; its number.
inline std::string Lit(const std::string& champ) {
  std::string v;
  RecupereChamp(champ, 0, v);
  return v;
}
// While the window is read into the study (LectureFenetreEtude), the first
// field whose text is no number or no date, that the study is not stored on
// a 0 nobody typed; outside a reading, nothing.
void NoteLecture(const std::string& champ, ZoneSaisie::Genre genre);
// A field read so far held no number: the reading is thrown away, so its
// range messages would only hide the one that names the field.
bool LectureRefusee();
// A value the window refuses by its own rule (a duration, a date outside the
// study): while the window is read, the reading is refused with that message
// and the window stays open on the field; outside a reading, it is said.
void RefuseLecture(const std::string& champ, const std::string& message);
// x, read from the field, outside the bounds of the study's table of rules
// (rental_field_rules.h): the reading refused naming the field, what was
// typed and the bounds (true).
bool HorsRegle(const std::string& champ, double x);
inline double LitReel(const std::string& champ) {
  NoteLecture(champ, ZoneSaisie::Genre::Reel);
  return static_cast<double>(ConvertitEnReel(Lit(champ)));
}
inline int LitEntier(const std::string& champ) {
  NoteLecture(champ, ZoneSaisie::Genre::Entier);
  return ConvertitEnEntier(Lit(champ));
}
// A whole number as the window's check reads it, "1e9" a billion and not 0,
// for the field's rule to judge; 0 when it is no number (told apart).
inline double LitNombreEntier(const std::string& champ) {
  NoteLecture(champ, ZoneSaisie::Genre::Entier);
  long double x = 0;
  return LitReelSaisi(Lit(champ), x) ? static_cast<double>(x) : 0;
}
inline std::string LitDate(const std::string& champ) {
  NoteLecture(champ, ZoneSaisie::Genre::Date);
  return Lit(champ);
}
// Cell `ligne` of a table's column.
inline std::string Cellule(const std::string& colonne, int ligne) {
  return Lit(colonne + "," + FormateEntier(ligne, 1));
}
inline float CelluleReelle(const std::string& colonne, int ligne) {
  NoteLecture(colonne + "," + FormateEntier(ligne, 1), ZoneSaisie::Genre::Reel);
  return static_cast<float>(ConvertitEnReel(Cellule(colonne, ligne)));
}
// The number of rows of a host table ("TABLE,OCCURRENCE").
inline int NbLignes(const std::string& table) {
  EnvoieCommandeWD("TABLE,OCCURRENCE," + table);
  return ValeurRetourWD < 0 ? 0 : ValeurRetourWD;
}
// Each column of a table read into its yearly array, cleared first, from
// the rows the table holds.
inline void LitColonnes(const char* table,
                        std::initializer_list<std::pair<const char*, ReelSimple*>> colonnes) {
  const int n = NbLignes(table);
  for (const auto& [nom, tableau] : colonnes) {
    for (int i = 0; i < kAnneesEtude; ++i) tableau[i].Set(0);
    for (int i = 1; i <= std::min(n, kAnneesEtude); ++i) tableau[i - 1].Set(CelluleReelle(nom, i));
  }
}
// The calendar year of study year i.
inline std::string AnneeEtude(const RSimAcquisImmoNv& e, int i) {
  return FormateEntier(ConvertitEnEntier(e.DATEACQ.Get().substr(0, 4)) + i - 1, 1);
}

}  // namespace velmora::ecran_etude
