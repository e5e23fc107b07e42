// What the three tax reports of the wealth review share: the study dossier
// code (the couple's joint code of a married household) held for the time of
// a report, the dossier's analysis records of PRODUITS and their byte
// layouts, the amount formats of their tables, the alternating row models,
// the IFI taxable-base table and the "label : amount" rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/database/records.h"
#include "reports/common/chart_script.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

class Tsimpression;

// ---- Study dossier code ----------------------------------------------------

// The code a married couple's studies are stored under: the ninth character
// of the dossier code becomes "3" (the code keeps its length).
std::string CodeDossierEtude(const std::string& code, bool couple);

// Puts the study code into CodeDossierCourant for its lifetime (when
// SituationCouple is 1) and the dossier's own code back on every way out,
// an exception included.
class GardeCodeDossier {
 public:
  GardeCodeDossier();
  // Puts `code` (at most 9 characters) in place for the lifetime instead;
  // an empty code leaves the open dossier's.
  explicit GardeCodeDossier(const std::string& code);
  ~GardeCodeDossier();
  GardeCodeDossier(const GardeCodeDossier&) = delete;
  GardeCodeDossier& operator=(const GardeCodeDossier&) = delete;

  const std::string& CodeOriginal() const { return original_; }

 private:
  std::string original_;
};

// ---- Analysis records of PRODUITS ------------------------------------------

// The income-tax analysis ("ANAFISCA"): the adviser's group number of each
// form-2042 box (element n-1 for the box of index n; 0 no group).
inline constexpr int kCasesAnalyseFiscale = 2242;
struct RSimAnalyseFiscale {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  uint8_t Groupes[kCasesAnalyseFiscale];
};
static_assert(sizeof(RSimAnalyseFiscale) == 2274);
static_assert(offsetof(RSimAnalyseFiscale, Groupes) == 32);

// The IFI analysis ("ANAISFAN"): the assets now outside the base and the tax
// with the exempt business assets or those assets added.
struct RSimAnalyseISF {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  EntierStocke<int16_t> GroupesBiens[1000];
  TexteCourt<60> LibellesAbsents[5];
  ReelSimple MontantsAbsents[5];
  uint8_t Reserve[10];
  ReelSimple ValeurBiensProExoneres;
  ReelSimple IFIActuel;
  ReelSimple IFIAvecBiensPro;
  ReelSimple IFIAvecBiensAbsents;
};
static_assert(sizeof(RSimAnalyseISF) == 2383);
static_assert(offsetof(RSimAnalyseISF, LibellesAbsents) == 2032);
static_assert(offsetof(RSimAnalyseISF, MontantsAbsents) == 2337);
static_assert(offsetof(RSimAnalyseISF, ValeurBiensProExoneres) == 2367);
static_assert(offsetof(RSimAnalyseISF, IFIAvecBiensAbsents) == 2379);

// Whether the dossier has a PRODUITS record of that type: the first one by
// "CLIPROD" (dossier then type) is read into the buffer. Its first `taille`
// bytes go to `zone` when found; the zone is all zeros otherwise.
bool LitAnalyseDossier(const std::string& dossier, const std::string& type, void* zone,
                       size_t taille);
bool ExisteAnalyseDossier(const std::string& dossier, const std::string& type);

// ---- Rows of the job -----------------------------------------------------

// The cells of the first row of a code; every cell empty when the job has no
// such row.
CellulesLigne CellulesPremiereLigne(const std::string& cle, const char* code);
bool ExisteLigne(const std::string& cle, const char* code);

// ---- Amounts ---------------------------------------------------------------

// The cell as a number in whole units of the currency, thousands separated:
// format A leaves 0 empty (a table's detail), format B prints "0".
std::string MontantFormatA(const std::string& cellule);
std::string MontantFormatB(const std::string& cellule);
// An amount followed by a blank and the short currency word.
std::string AvecDevise(const std::string& montant);
// The cell's text in the currency (converted only in francs), thousands
// separated, with the short currency word.
std::string MontantFormatC(const std::string& cellule);

// ---- Tables ------------------------------------------------------------------

// Defines "STYLE1" and "STYLE2" for a wide single amount column.
void DefinitModelesMontant(Tsimpression& s);

// The row models of one table: "STYLE1", "STYLE2", "STYLE1"... from its
// first row, whatever the previous table ended with.
class AlternanceModeles {
 public:
  std::string Suivant() { return (rang_++ % 2) ? "STYLE2" : "STYLE1"; }

 private:
  int rang_ = 0;
};

// The IFI taxable base asset by asset: its heading, one row per row of
// `codeLignes` and the totals of the first row of `codeTotal`. The two
// reports differ in their heading's band cells and their closing cells.
struct TableAssietteIfi {
  const char* codeLignes;
  const char* codeTotal;
  int cellulesBande;        // blank cells of the "TBGC" row
  bool texteBandeFermeture;  // "EFHC" row with a blank cell
  bool bandesTalmoSeulement = false;  // "TBGC" and "EFHC" in the Talmo edition only
};
// Answers the cells of the totals row (empty cells without one).
CellulesLigne ImprimeTableAssietteIfi(Tsimpression& s, const std::string& cle,
                                      const TableAssietteIfi& t);

// A "label : amount" row of a computation.
void AjouteLigneCalcul(Tsimpression& s, const std::string& descripteur,
                       const std::string& libelle, const std::string& montant);

// The five closing rows of a table, each with one blank cell.
void FermeTableau(Tsimpression& s, const std::string& suite,
                  const std::vector<const char*>& styles = {"EFH", "EFHC", "FHG", "FMG", "FBG"});

// The opening lines of the tax reports' pie charts, to their last setting;
// the slices follow.
ScriptGraphe DebutCamembertFiscal(const std::string& dimensions);

}  // namespace velmora
