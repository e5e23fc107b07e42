// The rental-investment study reports run on the demo study's producer rows
// (the simulations' golden dumps), with rows dropped or added per case.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "reports/current/realestate/rental_study_report.h"
#include "reports/support/report_harness.h"

namespace velmora::testing {

// A dump line's row code and first number ("CODE|n1|n2|text", numbers
// blank or with leading zeros).
inline std::string CleDump(const std::string& ligne) {
  const size_t a = ligne.find('|');
  const size_t b = ligne.find('|', a + 1);
  const std::string n = ligne.substr(a + 1, b - a - 1);
  return ligne.substr(0, a) + "|" + std::to_string(n.empty() ? 0 : std::stoi(n));
}

// The demo study's rows as its producer wrote them, without the option row
// and without the rows whose code, or code and first number ("CODE|n"),
// `sans` names.
inline std::vector<std::string> LignesEtudeDemo(const std::string& nom,
                                                const std::vector<std::string>& sans = {}) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/realestate/golden/" + nom);
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);) {
    bool garde = l.rfind("IWTYPIMP|", 0) != 0;
    const std::string cle = CleDump(l);
    for (const std::string& s : sans) garde = garde && s != cle && s != cle.substr(0, cle.find('|'));
    if (garde) r.push_back(l);
  }
  return r;
}

class RentalStudyHarness : public ReportHarness {
 protected:
  // The land-income study (G53) unless `regime`: the regime study (G52).
  // An `extra` row takes the place of the demo's rows of its code and first
  // number.
  void Lance(const std::string& options, const std::vector<std::string>& extra = {},
             std::vector<std::string> sans = {}, bool regime = false) {
    Recommence();
    Charge(kFoyerDupont);
    for (const std::string& l : extra) sans.push_back(CleDump(l));
    std::vector<std::string> lignes =
        LignesEtudeDemo(regime ? "pinel_study_g52.txt" : "pinel_study_rf.txt", sans);
    ASSERT_FALSE(lignes.empty());
    lignes.push_back("IWTYPIMP|||" + options);
    lignes.insert(lignes.end(), extra.begin(), extra.end());
    std::string erreur;
    ASSERT_TRUE(ChargeLignesDump(lignes, &erreur)) << erreur;
    if (regime)
      Imprime<Timp_SimAcquisImmoNv_V2>("IMPVELMOR");
    else
      Imprime<Timp_SimAcquisImmoRF_V2>("IMPVELMORRF");
  }
  // The parameters chapter alone.
  void LanceParametres(const std::vector<std::string>& extra = {},
                       const std::vector<std::string>& sans = {}, bool regime = false) {
    Lance(regime ? "IMPVELMOR,1,N,O,N,N,N,N,N" : "IMPVELMORRF,1,N,O,N,N,N,N,N", extra, sans, regime);
  }
  // The cells of the rows whose descriptor begins with `debut`.
  std::vector<std::vector<std::string>> Cellules(const std::string& debut) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind(debut, 0) == 0) r.push_back(x.cellules);
    return r;
  }
  // The band rows of one table, by its data widths.
  std::vector<std::vector<std::string>> Bandes(const std::string& largeurs) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur == "L1/" + largeurs || x.descripteur == "L2/" + largeurs)
        r.push_back(x.cellules);
    return r;
  }
  // The footer band's lines of a page ("y | text", y to 0.1 mm), those
  // written at its right-hand edge when `droite`, the others otherwise.
  std::vector<std::string> LignesPied(int numero, bool droite = true) const {
    std::istringstream pages(Pages());
    std::vector<std::string> r;
    int page = 0;
    for (std::string l; std::getline(pages, l);) {
      if (l.rfind("== page ", 0) == 0) {
        page = std::stoi(l.substr(8));
        continue;
      }
      std::istringstream champs(l);
      int p = 0;
      double x = 0, y = 0;
      champs >> p >> x >> y;
      if (y < 270 || page != numero || (x == 200) != droite) continue;
      std::ostringstream ligne;
      ligne << std::fixed << std::setprecision(1) << y << " " << l.substr(l.find("| "));
      r.push_back(ligne.str());
    }
    return r;
  }
  // The texts at the right of a page's footer.
  std::vector<std::string> PiedDroit(int numero) const {
    std::vector<std::string> r;
    for (const std::string& l : LignesPied(numero)) r.push_back(l.substr(l.find("| ") + 2));
    return r;
  }
  // Whether the pages hold a text line (given in the program's encoding).
  bool PagesContiennent(const std::string& texte) const {
    return Pages().find("| " + Cp1252ToUtf8(texte) + "\n") != std::string::npos;
  }
  // Whether the pages hold a text within a line (given in the program's
  // encoding).
  bool Contient(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
};

}  // namespace velmora::testing
