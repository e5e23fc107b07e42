// The retirement chapter of the four change-of-legal-form studies of both
// layouts: the pension of each scheme in the practice and in the company with
// the gap, the detail of each pension, and, when the company pension falls
// short, the yearly contributions of both ways and the saving that makes up
// the lost income. One design; a variants row per class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

// The cell styles of the chapter's look, the widths put after them by the
// chapter.
struct AspectRetraite {
  // The pension table: headings, then odd and even body rows (five cells).
  const char* entetePensions = "";
  const char* impairePensions = "";
  const char* pairePensions = "";
  // The detail table: the scheme's name row, then the "Rente" and
  // "Majoration" rows and the "Minoration" row (five cells).
  const char* regimeDetail = "";
  const char* detail = "";
  const char* detailMinoration = "";
  // The contributions table: its two group rows (five cells), the cell of
  // its column headings and of their two separators, then the cells of odd
  // and even body rows and of their separators.
  const char* groupesCotisations = "";
  const char* groupesCotisationsSuite = "";
  const char* enteteCotisations = "";
  const char* enteteSeparateurCotisations = "";
  const char* impaireCotisations = "";
  const char* paireCotisations = "";
  const char* separateurCotisations = "";
  // The saving table: its headings (three cells), its two rows.
  const char* enteteEpargne = "";
  const char* periodiqueEpargne = "";
  const char* uniqueEpargne = "";
};

// How the detail table writes a pension's parts.
enum class DetailRetraite {
  Decimales,     // aligned, two decimals unless whole
  EntierArrondi, // rounded to the whole euro (halves to even), thousands apart
};

struct VarianteRetraiteTransformation {
  const char* classe = "";
  const char* titre = "";
  // The codes of the scheme rows, the yearly contributions, their totals and
  // the saving; a class that prints the pensions alone has no others.
  const char* codePensions = "";
  const char* codeCotisations = nullptr;
  const char* codeTotaux = nullptr;
  const char* codeEpargne = nullptr;
  const AspectRetraite* aspect = nullptr;
  const AspectRetraite* aspectTalmo = nullptr;
  int lignesOuverture = 6;
  int lignesOuvertureTalmo = 6;
  SelonEdition bandes = SelonEdition::Toujours;  // the "TBGC" and "EFHC" rows
  const char* titrePensions = "Retraite estimée";
  // The pension table: its width and widths, its three headings.
  const char* largeurPensions = "97";
  const char* colonnesPensions = "/24,1,24,24,24/c,c,c,c,c";
  const char* entetesPensions[3] = {"BNC/BIC", "SELARL/SARL", "Ecart"};
  // The detail table: its width, its two headings, how it writes amounts,
  // whether it closes with an "EFHC" row where the layout has them.
  const char* largeurDetail = "79";
  const char* entetesDetail[2] = {"BNC/BIC", "SEL/SARL"};
  DetailRetraite montantsDetail = DetailRetraite::Decimales;
  bool bandeFinDetail = true;
  const char* noteBaisse = "";
  // The rows of sentences under the pensions: what they stand on, where the
  // study's years are not the whole career, and the point values taken.
  const char* codeNotes = nullptr;
  bool voirPageSuivante = true;     // when the company's total is the lower
  const char* reinvestissement = nullptr;  // the sentence on the contract
  const char* entetesCotisations[2] = {"BNC/BIC", "SELARL/SARL"};
  // The cumulated contributions: widths and the two labels.
  const char* colonnesCumuls = "/60,70/g,g";
  const char* cumuls[2] = {"Cumul des cotisations BNC/BIC ", "Cumul des cotisations SELARL/SARL"};
  const char* largeurEpargne = "105";
  const char* colonnesEpargne = "/45,30,30/g,c,c";
  const char* combler = "";  // who can make up the loss
};

const VarianteRetraiteTransformation* VarianteRetraiteTransformationDeClasse(
    const std::string& classe);

void ImprimeRetraiteTransformation(LayoutReport& r, const VarianteRetraiteTransformation& v);
void ImprimeRetraiteTransformationDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
