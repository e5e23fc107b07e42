// Basic pensions of the professions outside the general scheme: the liberal
// professions' points, the prorated full pension, the farmers' flat part and
// points, and the civil servants' share of the last salary per year of
// service. Each routine rewrites the basic items of the PROFCLI record of its
// profession key (person 9 + company 8 + profession 5), also with zero
// amounts when the retirement age does not allow a computation.
#pragma once

#include <string>
#include <vector>

#include "calc/pensions/fund_frame.h"

namespace velmora {

void CalculeRetraiteBaseProfLib(const std::string& cle);
void CalculeRetraiteBaseProratisee(const std::string& cle);
void CalculeRetraiteBaseExploitants(const std::string& cle);
void CalculeRetraiteBaseFonctionnaires(const std::string& cle);

// One period of activity of the profession, start-date order.
struct PeriodeActivite {
  std::string debut;
  std::string fin;
  bool enCours = false;           // runs until retirement
  bool professionConnue = true;   // its profession is in PROFES
  float salaire = 0;              // the profession's last salary (civil servants)
};

struct BasicSchemeInputs {
  PensionSituation s;
  bool enActiviteO = false;  // the profession's flag holds exactly "O"
  std::vector<PeriodeActivite> periodes;
  int trimestresValides = 0;
  int trimestresRequis = 0;
  int ageTauxPlein = 65;
  std::string dateNaissance;
  std::string dateTravail;    // the work date
  int autresUnions = 0;
  int autresUnionsConjoint = 0;
  float revenuSalaires = 0;
};

// The computed amounts and what the routine stores from them.
struct BasicPension {
  double acquise = 0;     // A
  double future = 0;      // F
  double tauxDecote = 0;  // m
  double tauxMajoration = 0;  // p
  double reversion[2] = {0, 0};
  float decote = 0;       // stored reduction
  float majoration = 0;   // stored increase
  int ageRegime = 0;
};

BasicPension CalculePensionProfLib(const BasicSchemeInputs& e);
BasicPension CalculePensionProratisee(const BasicSchemeInputs& e);
BasicPension CalculePensionExploitants(const BasicSchemeInputs& e);
BasicPension CalculePensionFonctionnaires(const BasicSchemeInputs& e);

// What a point of the liberal professions' basic scheme pays a year, by the
// year it is in force (pensions are reckoned at the work year's value). A
// year before the table takes its first row, a later one its last.
double ValeurPointProfLib(int annee);

// Point values and flat amounts of the basic schemes.
inline constexpr double kPensionPleineProratisee = 18299;
inline constexpr double kPensionCarriereCourte = 3709.08;
inline constexpr double kValeurPointExploitants = 4.068;
inline constexpr double kTauxAnneeFonctionnaires = 0.01807;

}  // namespace velmora
