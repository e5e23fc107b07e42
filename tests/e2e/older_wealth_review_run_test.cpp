// The demo household's whole wealth review in the older layout, as
// scripts/run-sample --older prints it: the wizard's "Anciennes impressions"
// box ticked before the chapters, every report of the older family, and the
// same figures as the current study of the same build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

// A study printed by a scenario on its own fresh sample installation.
struct EtudeImprimee {
  ScratchFolder work;
  int statut = -1;
  std::string transcript;
  std::string pdf;
};

void ImprimeEtude(EtudeImprimee& e, const char* scenario, const char* fichier) {
  testing::InstalleEchantillon(e.work.path());
  if (::testing::Test::HasFatalFailure()) return;
  testing::DemandeListesDePages(e.work.path());
  e.statut = testing::LanceScenario(e.work.path(), scenario);
  e.transcript = ScratchFolder::Read(e.work / "transcript.txt");
  e.pdf = e.work / fichier;
}

// The first amount right after `libelle` on a line ("2 362 000", "-4 763"),
// blanks and a colon between them; empty when none follows.
std::string MontantApres(const std::string& ligne, size_t fin) {
  size_t p = ligne.find_first_not_of(" :", fin);
  if (p == std::string::npos) return "";
  std::string r;
  if (ligne[p] == '-') r += ligne[p++];
  auto chiffres = [&](size_t q, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (q + i >= ligne.size() || !std::isdigit(static_cast<unsigned char>(ligne[q + i]))) return false;
    return true;
  };
  size_t n = 0;
  while (p + n < ligne.size() && std::isdigit(static_cast<unsigned char>(ligne[p + n]))) ++n;
  if (n == 0 || n > 3) return "";
  r += ligne.substr(p, n);
  p += n;
  // Groups of three after one blank (a narrow or non-breaking one too).
  for (;;) {
    size_t saut = 0;
    if (ligne.compare(p, 1, " ") == 0) saut = 1;
    else if (ligne.compare(p, 2, "\xC2\xA0") == 0) saut = 2;
    else if (ligne.compare(p, 3, "\xE2\x80\xAF") == 0) saut = 3;
    if (saut == 0 || !chiffres(p + saut, 3) || chiffres(p + saut + 3, 1)) break;
    r += ligne.substr(p + saut, 3);
    p += saut + 3;
  }
  return r;
}

// Every amount of the columns after `fin` (columns are two blanks or more
// apart), sorted: a table's total line whatever the order of its columns.
std::string MontantsDesColonnes(const std::string& ligne, size_t fin) {
  std::vector<std::string> montants;
  size_t p = fin;
  while ((p = ligne.find_first_not_of(' ', p)) != std::string::npos) {
    size_t f = ligne.find("  ", p);
    if (f == std::string::npos) f = ligne.size();
    const std::string colonne = ligne.substr(p, f - p);
    const std::string m = MontantApres(colonne, 0);
    if (!m.empty()) montants.push_back(m);
    p = f;
  }
  std::sort(montants.begin(), montants.end());
  std::string r;
  for (const std::string& m : montants) r += (r.empty() ? "" : "/") + m;
  return r;
}

// For each label, in the text's order, the first amount of every line where
// the label is followed by one; for the labels of `colonnes`, all the
// line's amounts.
std::map<std::string, std::vector<std::string>> Montants(const std::string& texte,
                                                         const std::vector<std::string>& libelles,
                                                         const std::vector<std::string>& colonnes) {
  std::map<std::string, std::vector<std::string>> r;
  std::istringstream lignes(texte);
  for (std::string l; std::getline(lignes, l);)
    for (const std::string& libelle : libelles) {
      const size_t p = l.find(libelle);
      if (p == std::string::npos) continue;
      const size_t fin = p + libelle.size();
      const std::string m = std::find(colonnes.begin(), colonnes.end(), libelle) != colonnes.end()
                                ? MontantsDesColonnes(l, fin)
                                : MontantApres(l, fin);
      if (!m.empty()) r[libelle].push_back(m);
    }
  return r;
}

TEST(OlderWealthReviewRun, TheDemoPrintsTheWholeReviewInTheOlderLayoutWithTheCurrentFigures) {
  EtudeImprimee ancienne;
  ImprimeEtude(ancienne, "demo-older.txt", "etude_patrimoniale_ancienne.pdf");
  if (HasFatalFailure()) return;
  ASSERT_EQ(ancienne.statut, 0) << ancienne.transcript;
  EXPECT_EQ(ancienne.transcript.find("n'est pas encore disponible"), std::string::npos)
      << ancienne.transcript;
  EXPECT_EQ(ancienne.transcript.find("MESSERR"), std::string::npos) << ancienne.transcript;
  // The box is stored in the suite's parameters, as the wizard writes it.
  EXPECT_NE(ScratchFolder::Read(ancienne.work / "FIC01/PARAM.DTA").find("IMPRESSIONS2015=2"),
            std::string::npos);

  ASSERT_TRUE(fs::exists(ancienne.pdf));
  const std::string info = testing::RunCommand("pdfinfo '" + ancienne.pdf + "'");
  const size_t champ = info.find("Pages:");
  ASSERT_NE(champ, std::string::npos) << info;
  const int nombrePages = std::atoi(info.c_str() + champ + 6);
  std::cout << "[ INFO ] the older-layout wealth review has " << nombrePages << " pages\n";
  EXPECT_GT(nombrePages, 40);

  // Each report's divider, then the chapters' titles, in print order,
  // whatever their case.
  const std::string texte = testing::RunCommand("pdftotext '" + ancienne.pdf + "' -");
  const std::string lettres = testing::Lettres(texte);
  auto dansLOrdre = [&](const std::vector<const char*>& titres) {
    size_t position = 0;
    for (const char* titre : titres) {
      const size_t p = lettres.find(testing::Lettres(titre), position);
      ASSERT_NE(p, std::string::npos) << titre << " after " << position;
      position = p;
    }
  };
  dansLOrdre({"LE PATRIMOINE", "Rendement", "LES FLUX", "L'Imp\xC3\xB4t sur le revenu",
              "Imp\xC3\xB4t sur la fortune immobili\xC3\xA8re", "Simulation sur l'I.F.I.",
              "La retraite", "Pr\xC3\xA9voyance", "Etat des besoins", "Dossier successoral",
              "Dossier successoral (d\xC3\xA9\x63\xC3\xA8s en second)"});
  dansLOrdre({"Composition de l'actif", "Synth\xC3\xA8se du patrimoine", "Rendement des biens",
              "R\xC3\xA9sum\xC3\xA9", "Reconstitution de carri\xC3\xA8re",
              "Synth\xC3\xA8se des retraites", "Compl\xC3\xA9ment de revenu",
              "R\xC3\xA9\x63\x61pitulatif des droits de succession"});
  // The current layout's chapter pages end on the firm's disclaimer; the
  // older layout's footer mention is empty outside the Talmo edition.
  EXPECT_EQ(texte.find("ne saurait avoir valeur d'expertise"), std::string::npos);

  // Every page is numbered but the cover and the dividers, one a report and
  // one a person's succession study: fourteen.
  const std::vector<std::string> pages = testing::TextesDesPages(ancienne.pdf);
  std::vector<std::string> titresIntercalaires;
  for (const char* t : {"INFORMATIONS GENERALES", "LE PATRIMOINE", "RENDEMENT", "LES FLUX",
                        "L'IMPOT SUR LE REVENU", "IMPOT SUR LA FORTUNE IMMOBILIERE",
                        "SIMULATION SUR L'I.F.I.", "LA RETRAITE", "PREVOYANCE", "ETAT DES BESOINS",
                        "DOSSIER SUCCESSORAL", "DOSSIER SUCCESSORAL (DECES EN SECOND)"})
    titresIntercalaires.push_back(testing::Lettres(t));
  std::vector<int> intercalaires;
  for (size_t n = 1; n < pages.size(); ++n) {
    // The divider: the household's name, then the report's title alone.
    std::istringstream lignes(pages[n]);
    std::vector<std::string> pleines;
    for (std::string l; std::getline(lignes, l) && pleines.size() < 2;)
      if (l.find_first_not_of(' ') != std::string::npos) pleines.push_back(testing::Lettres(l));
    if (pleines.size() == 2 && std::find(titresIntercalaires.begin(), titresIntercalaires.end(),
                                         pleines[1]) != titresIntercalaires.end())
      intercalaires.push_back(static_cast<int>(n));
  }
  EXPECT_EQ(intercalaires.size(), 14u);
  testing::VerifieNumerotation(pages, intercalaires);

  const std::string rtf = ScratchFolder::Read(ancienne.work / "etude_patrimoniale_ancienne.doc");
  EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(rtf.find("LE PATRIMOINE"), std::string::npos);
  testing::VerifieMiseEnPageEtude(ancienne.pdf + ".pages");
  const std::string sortie = testing::OutputDir("older_wealth_review");
  testing::RunCommand("pdftoppm -png -r 60 '" + ancienne.pdf + "' '" + sortie + "/page' 2>/dev/null");

  // The same build's current study: the same figures, whatever they are
  // today. Read by hand from the sample's figures: total assets 2 362 000;
  // incomes 126 800; income tax 17 152; IFI 4 763; at Pierre's death 50 474
  // for each child, at Sophie's 45 254.
  EtudeImprimee actuelle;
  ImprimeEtude(actuelle, "demo.txt", "etude_patrimoniale.pdf");
  if (HasFatalFailure()) return;
  ASSERT_EQ(actuelle.statut, 0) << actuelle.transcript;
  testing::RunCommand("pdftoppm -png -r 60 '" + actuelle.pdf + "' '" + sortie + "/actuelle' 2>/dev/null");
  const std::string texteActuel = testing::RunCommand("pdftotext '" + actuelle.pdf + "' -");
  EXPECT_NE(texteActuel.find("ne saurait avoir valeur d'expertise"), std::string::npos);

  const std::vector<std::string> libelles = {
      "Total de l'actif", "Le cumul des revenus s'\xC3\xA9l\xC3\xA8ve \xC3\xA0", "Total \xC3\xA0 payer",
      "Montant de l'I.F.I.", "Retraite annuelle estim\xC3\xA9\x65", "Actif net successoral",
      "Droits \xC3\xA0 payer (*)"};
  // Both texts kept beside the pages for a reader comparing the layouts.
  const std::string lignesAnciennes = testing::RunCommand("pdftotext -layout '" + ancienne.pdf + "' -");
  const std::string lignesActuelles = testing::RunCommand("pdftotext -layout '" + actuelle.pdf + "' -");
  std::ofstream(sortie + "/ancienne.txt", std::ios::binary) << lignesAnciennes;
  std::ofstream(sortie + "/actuelle.txt", std::ios::binary) << lignesActuelles;
  // The assets' total line: the older layout prints the grand total first,
  // in the date column, the current one last, after the holders' totals.
  const std::vector<std::string> colonnes = {"Total de l'actif"};
  const auto anciens = Montants(lignesAnciennes, libelles, colonnes);
  const auto actuels = Montants(lignesActuelles, libelles, colonnes);
  for (const std::string& libelle : libelles) {
    SCOPED_TRACE(libelle);
    const auto a = anciens.find(libelle);
    const auto c = actuels.find(libelle);
    ASSERT_TRUE(c != actuels.end()) << "not in the current study";
    ASSERT_TRUE(a != anciens.end()) << "not in the older study";
    EXPECT_EQ(a->second, c->second);
  }
  // Four succession studies in each, two heirs' duties at least in each.
  EXPECT_EQ(anciens.at("Actif net successoral").size(), 4u);
}

}  // namespace
}  // namespace velmora
