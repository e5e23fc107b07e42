// What every report class reads of its print job: the option row, parsed once
// for the wizard and every report frame, and the rows of one row code in key
// order.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/print_jobs/rows/job_rows.h"

namespace velmora {

// The fields of the option row, blanks removed; at most 64, the missing ones
// empty.
inline constexpr int kChampsOptions = 64;
using ChampsOptions = std::array<std::string, kChampsOptions>;

// Where the option row holds what.
inline constexpr int kOptionCodeImpression = 0;
inline constexpr int kOptionExemplaires = 1;
inline constexpr int kOptionPremierDrapeau = 2;  // then one flag per section

ChampsOptions DecoupeOptions(std::string_view texte);

// The options of a job: the given text when there is one (the wizard passes
// the flags chosen on its chapter page), else the job's option row; neither:
// every field empty.
ChampsOptions LitOptions(const std::string& cle, const std::string& texteDonne);

// The option row of every job in the store, in row-code order: what the
// wizard turns into report objects.
struct OptionsTravail {
  std::string cle;      // the job key as stored (14 characters)
  std::string dossier;  // the dossier the row was written in, as stored
  ChampsOptions champs;
};
std::vector<OptionsTravail> LitOptionsDesTravaux();

// One row of a job as a report reads it.
struct LigneTravail {
  std::string texte;
  int numero1 = 0;
  int numero2 = 0;
};

// The rows of one row code of the job, in key order (numbers, then the order
// they were written).
void LitLignesTravail(const std::string& cle, const std::string& code,
                      const std::function<void(const LigneTravail&)>& ligne);
std::vector<LigneTravail> LignesTravail(const std::string& cle, const std::string& code);
// The same, only the rows of one first number (one block of a table).
std::vector<LigneTravail> LignesTravail(const std::string& cle, const std::string& code,
                                        int numero1);

// A block read by prefix, in key order: the rows whose code begins with
// `prefixe` ("IWRETRA" takes "IWRETRA2" too). A prefix longer than a row code
// is a code of 12 characters followed by the first number on 5 digits, and
// takes only that code's rows of that number. The block starts at the first
// row at or after the prefix and ends at the first row outside it.
std::vector<LigneTravail> LignesBloc(const std::string& cle, const std::string& prefixe);

}  // namespace velmora
