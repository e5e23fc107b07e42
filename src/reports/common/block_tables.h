// What the current-layout reports built of blocks share: a block of print
// rows read by code prefix, a row cut into cells, the standard table of
// labels and amounts with its section total, and the spacing between two
// blocks with its page-break test.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/print_jobs/job_reader.h"

namespace velmora {

class CurrentLayoutReport;
class Tsimpression;

inline constexpr int kCellulesBloc = 64;
using CellulesBloc = std::array<std::string, kCellulesBloc>;

// The first `nombre` cells of a row's text cut at `separateur`; the others
// (and those the text does not reach) empty.
CellulesBloc DecoupeCellulesBloc(const std::string& texte, const char* separateur, int nombre);

// The rows of one block, read once, then handed out in key order.
class LecteurBloc {
 public:
  explicit LecteurBloc(std::string cle) : cle_(std::move(cle)) {}
  // False when the job has no row at the block's first key.
  bool LitPremiereLigneBloc(const std::string& prefixe);
  bool LitLigneSuivanteBloc();
  const LigneTravail& Ligne() const { return lignes_[rang_]; }

 private:
  std::string cle_;
  std::vector<LigneTravail> lignes_;
  size_t rang_ = 0;
};

// A table of labels and amounts: the block's first row is its heading (cell
// 0 the title, cell 1 the amount column's heading), every later row a label
// and its value.
struct TableauMontants {
  const char* code;
  int largeur;                  // mm, centred
  const char* colonnesEntete;   // "/<label>,<gap>,<amount>/<alignments>"
  const char* colonnesDonnees;
  bool montants;                // values are amounts, summed in the total row
  // A row of its own (label and amount) closes the table in place of the
  // total; nullptr: the total.
  const char* codeFin = nullptr;
  int cellules = 5;             // cells a row is cut into, at ";"
  // The "TBGC" and "EFHC" bands in the Talmo edition only; false: always.
  bool bandesTalmoSeulement = false;
};

// The value as the table prints it, in whole units (the section total adds
// these, so that it is the sum of the printed cells).
double MontantArrondiBloc(const std::string& cellule);

// The table of the block, nothing when the job has no block. Answers whether
// it printed.
bool EcritTableauMontants(Tsimpression& s, const std::string& cle, const TableauMontants& t);

// Two lines, the page break with the chapter's title repeated when the
// position is below `limite` mm, two more lines.
void SepareBlocs(CurrentLayoutReport& rapport, Tsimpression& s, float limite);

}  // namespace velmora
