// The annex of the company, in the four transformation studies of both
// layouts: year by year the operating result, the corporate tax, the cash
// and the manager's disposable income; the cumulated charges on landscape
// pages; the manager's social charges back in portrait. One design; a
// variants row per class says what differs.
#pragma once

#include <string>
#include <vector>

#include "reports/current/legal_form/practice_annex_report.h"

namespace velmora {

// One column of the charges table: the producer's cell it prints (0: an
// empty gap) and its three heading lines.
struct ColonneCumulSociete {
  int cellule = 0;
  const char* entetes[3] = {"", "", ""};
};

// The cell styles of the company's annex, for one look.
struct AspectAnnexeSociete {
  // New lines before and after the first heading.
  int lignesAvantTitre = 0;
  int lignesApresTitre = 0;
  // Table 1: its group row, heading rows, the band row under the headings
  // ("TBG", "TBG " or "TMG") and the odd and even year rows.
  std::string groupe1, entete1, bande1, impaire1, paire1;
  // The notes of table 1 on a portrait page of their own.
  bool portraitApresTableau1 = false;
  // Before the charges table's heading and before the table.
  int lignesAvantCumul = 1;
  int lignesAvantTableau2 = 1;
  // Table 2: its three group rows, the heading rows, the year rows; split
  // once after this many rows when a further one follows (0: never).
  std::string groupe2a, groupe2b, groupe2c, entete2, impaire2, paire2;
  int rangeesAvantReprise = 0;
  AspectChargesSociales sociales;
  float limiteSociales = 260;
};

struct VarianteAnnexeSociete {
  const char* classe = "";
  const char* titre = "";
  const char* signet = "";
  int numero = 0;
  bool vente = true;  // the sale studies' sixteen columns, else fifteen
  const AspectAnnexeSociete* aspect = nullptr;
  const AspectAnnexeSociete* aspectTalmo = nullptr;
  SelonEdition bandes = SelonEdition::Toujours;
  const char* titreCalculs = "";
  const char* titreCumul = "";
  const char* titreSociales = "";
  bool cumulCf = true;          // " (cf. tableau précédent)" after the charges' heading
  bool tresoreriePrecisee = false;  // "tréso." under the cash charges' heading
  const char* beneficeBrut = "= Chiffre d'affaires - Charges d'exploitation";
  const char* blancApresNoteNet = "";  // a blank the note on the net profit ends with
  float limitePaysage = 210;    // the charges table's bottom limit
  // The charges table: its widths, total width part and columns.
  const char* largeurs2 = "";
  const char* total2 = "";
  const std::vector<ColonneCumulSociete>* colonnes2 = nullptr;
  TotauxSociaux totaux = TotauxSociaux::SiTrouves;
  const char* assietteFinale = "";
};

const VarianteAnnexeSociete* VarianteAnnexeSocieteDeClasse(const std::string& classe);

void ImprimeAnnexeSociete(LayoutReport& r, const VarianteAnnexeSociete& v);
void ImprimeAnnexeSocieteDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
