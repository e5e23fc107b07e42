// Rows shaped as the synthesis producer writes them (cell 0 the dossier,
// cell 1 the value, then the simulation's number; the incomes' rows
// numbered from 0), a cell naming its simulation; shared by both layouts'
// tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas/report_canvas.h"
#include "platform/text_encoding.h"

namespace velmora::testing {

struct OptionsSynthese {
  int simulations = 1;
  bool partenaireNomme = false;              // the partner's income rows carry the label
  std::vector<std::string> sansLignes = {};  // codes left out
};

inline std::string LignesSynthese(const OptionsSynthese& o) {
  std::string r = "rows\n";
  const auto ligne = [&](const std::string& code, int numero, const std::string& texte) {
    if (std::find(o.sansLignes.begin(), o.sansLignes.end(), code) != o.sansLignes.end()) return;
    r += "  " + code + " " + std::to_string(numero) + " 0 | " + texte + "\n";
  };
  for (int k = 1; k <= o.simulations; ++k) {
    const std::string n = std::to_string(k);
    const auto valeur = [&](const std::string& code, const std::string& v) {
      ligne(code, k, "010000021," + v + ",00" + n);
    };
    valeur("IWPARSYNLIB", "Simulation " + n + ",Client");
    valeur("IWPARSYNFR", n + "2345");
    valeur("IWPARSYNDRD", "0");
    valeur("IWPARSYNIMP", "72835");
    valeur("IWPARSYCUMU", n + "00000");
    valeur("IWPARSYNREI", "322165");
    valeur("IWPARSYNDS1", " (DURAND) 1 000");
    valeur("IWPARSYNDS2", "");
    valeur("IWPARSYNTF1", " (DURAND) 0");
    valeur("IWPARSYNTF2", "");
    valeur("IWPARSYCUM1", " (DURAND) 1000");
    valeur("IWPARSYCUM2", "");
    valeur("IWPARSYNCOM", "Commentaire " + n);
    const std::string libelle = "Simulation " + n;
    ligne("IWPARSYN2", k - 1,
          libelle + ",,,,(DURAND) " + n + " 000,,,8" + n + "500,9000,0,0,9000,7" + n + "500,");
    ligne("IWPARSYN3", k - 1,
          (o.partenaireNomme ? libelle : "") + ",,,,(ROUX) 500,,,8" + n + "500,1,2,3,4,5,");
  }
  return r;
}

// "P" or "L" per page.
inline std::string OrientationsSynthese(const ReportCanvas& canevas) {
  std::string r;
  for (int n = 1; n <= canevas.PageCount(); ++n) r += canevas.PageLandscape(n) ? 'L' : 'P';
  return r;
}

// How many times the page dump `pages` holds `texte` (CP1252).
inline int OccurrencesSynthese(const std::string& pages, const std::string& texte) {
  const std::string t = Cp1252ToUtf8(texte);
  int n = 0;
  for (size_t p = pages.find(t); p != std::string::npos; p = pages.find(t, p + 1)) ++n;
  return n;
}

}  // namespace velmora::testing
