// The two operating-account chapters of the four transformation studies of
// both layouts: the practice run alone year by year (turnover, costs, loan,
// depreciation, Madelin contribution), then the company (the manager's pay,
// the loans it took over in a contribution), the rate paid on undistributed
// profits of a sale study and the taxes and costs the company adds. One
// design per chapter; a variants row per class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

// A table's title rows: over, the title row, under (widths included); the
// Talmo edition's title row when it differs.
struct TitreTableauCompte {
  const char* haut = "";
  const char* titre = "";
  const char* titreTalmo = nullptr;
  const char* bas = "";
  const char* texte = "";
};

struct VarianteCompteIndividuel {
  const char* classe = "";
  const char* titre = "";
  const char* signet = "";
  int numero = 0;
  const char* code = "";    // the yearly rows
  const char* entete = "";  // the heading over the table
  const char* largeurs = "";
  TitreTableauCompte titreTableau;
  // The table runs up to line N + 1, else up to line max(N, 1).
  bool jusqueNPlusUn = false;
  // The notes print without the table too.
  bool notesToujours = false;
  const char* madelin = "";
  const char* charges = nullptr;                 // null: none
  SelonEdition bandes = SelonEdition::Toujours;  // the "TBGC" and "EFHC" rows
};

struct VarianteCompteSociete {
  const char* classe = "";
  const char* titre = "";
  const char* signet = "";
  int numero = 0;
  // A sale study's company rows start at line N + 2, its costs row is the
  // code's first and opens with the dividend rate; a contribution study's
  // start at line 1, with the loans taken over, and its costs row is line 1.
  bool vente = false;
  const char* entete = "";
  TitreTableauCompte titreTableau;
  const char* reprisePassif = nullptr;  // the "**" note (contribution)
  const char* repertoriees = "";        // the second note on the costs
  const char* vehicules = "";           // the first cost's label
  SelonEdition bandes = SelonEdition::Toujours;
};

const VarianteCompteIndividuel* VarianteCompteIndividuelDeClasse(const std::string& classe);
const VarianteCompteSociete* VarianteCompteSocieteDeClasse(const std::string& classe);

// `annees`: the study's years from the move to retirement.
void ImprimeCompteIndividuel(LayoutReport& r, const VarianteCompteIndividuel& v, int annees);
void ImprimeCompteSociete(LayoutReport& r, const VarianteCompteSociete& v, int annees);
void ImprimeCompteIndividuelDeClasse(LayoutReport& r, const char* classe, int annees);
void ImprimeCompteSocieteDeClasse(LayoutReport& r, const char* classe, int annees);

}  // namespace velmora
