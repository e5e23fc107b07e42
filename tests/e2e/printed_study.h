// What every whole study the program prints must show a reader, checked on
// its PDF and on the display list the program wrote beside it: the layout
// check of the report tests, page numbers, an outline that leads to its
// chapters, and the document's own title, author and subject.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/program_run.h"
#include "platform/canvas/page_list.h"
#include "platform/text_encoding.h"
#include "reports/support/layout_check.h"

namespace velmora::testing {

// Set before the program runs: it writes each PDF's display list into the
// folder.
inline void DemandeListesDePages(const std::string& dossier) {
  setenv("VELMORA_PAGE_LIST", dossier.c_str(), 1);
}

// The request lasts one test: the next test of the same process would
// otherwise make its program write into a folder already removed.
class OublieListesDePages : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { unsetenv("VELMORA_PAGE_LIST"); }
};
inline const bool kListesDePagesParTest = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new OublieListesDePages);
  return true;
}();

struct EntreeSommaire {
  int niveau = 1;
  int page = 0;
  std::string titre;  // UTF-8, entities left as written
};

// The PDF's outline, as pdftohtml reads it.
inline std::vector<EntreeSommaire> SommairePdf(const std::string& pdf) {
  const std::string xml = RunCommand("pdftohtml -xml -i -stdout '" + pdf + "' 2>/dev/null");
  std::vector<EntreeSommaire> entrees;
  int niveau = 0;
  for (size_t p = xml.find("<outline>"); p != std::string::npos && p < xml.size();) {
    if (xml.compare(p, 9, "<outline>") == 0) {
      ++niveau;
      p += 9;
    } else if (xml.compare(p, 10, "</outline>") == 0) {
      if (--niveau == 0) break;
      p += 10;
    } else if (xml.compare(p, 11, "<item page=") == 0) {
      const size_t guillemet = p + 12;
      const size_t fin = xml.find('>', p);
      const size_t ferme = xml.find("</item>", fin);
      if (fin == std::string::npos || ferme == std::string::npos) break;
      entrees.push_back({niveau, std::atoi(xml.c_str() + guillemet),
                         xml.substr(fin + 1, ferme - fin - 1)});
      p = ferme + 7;
    } else {
      ++p;
    }
  }
  return entrees;
}

// Each page's width and height in points, in page order.
inline std::vector<std::pair<double, double>> TaillesPages(const std::string& pdf) {
  std::istringstream sortie(
      RunCommand("pdfinfo -f 1 -l 999 '" + pdf + "' 2>/dev/null"));
  std::vector<std::pair<double, double>> r;
  for (std::string l; std::getline(sortie, l);) {
    if (l.rfind("Page ", 0) != 0 || l.find(" size:") == std::string::npos) continue;
    std::istringstream t(l.substr(l.find(" size:") + 6));
    double largeur = 0, hauteur = 0;
    std::string x;
    t >> largeur >> x >> hauteur;
    r.emplace_back(largeur, hauteur);
  }
  return r;
}

// The texts (in the program's encoding) found in the PDF's text in this
// order.
inline void TrouveDansLOrdre(const std::string& texte, const std::vector<std::string>& attendus) {
  size_t position = 0;
  for (const std::string& attendu : attendus) {
    const size_t trouve = texte.find(Cp1252ToUtf8(attendu), position);
    ASSERT_NE(trouve, std::string::npos) << attendu << " after " << position << "\n" << texte;
    position = trouve;
  }
}

// Whether one line of a laid-out text (pdftotext -layout, UTF-8) holds the
// cells in this order: a table row checked whole, not its figures anywhere.
inline bool LigneAvecCellules(const std::string& texte, const std::vector<std::string>& cellules) {
  std::istringstream lignes(texte);
  for (std::string l; std::getline(lignes, l);) {
    size_t p = 0;
    size_t trouvees = 0;
    for (const std::string& c : cellules) {
      p = l.find(c, p);
      if (p == std::string::npos) break;
      p += c.size();
      ++trouvees;
    }
    if (trouvees == cellules.size()) return true;
  }
  return false;
}

// The text of each page (from 1; [0] empty).
inline std::vector<std::string> TextesDesPages(const std::string& pdf) {
  const std::string texte = RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  std::vector<std::string> pages{""};
  size_t debut = 0;
  for (size_t f = texte.find('\f'); f != std::string::npos; f = texte.find('\f', debut)) {
    pages.push_back(texte.substr(debut, f - debut));
    debut = f + 1;
  }
  return pages;
}

// Every page but the first (the cover) and the `sansNumero` ones (a divider
// whose footer is two empty lines) carries "Page n/N".
inline void VerifieNumerotation(const std::vector<std::string>& pages,
                                const std::vector<int>& sansNumero = {}) {
  const int total = static_cast<int>(pages.size()) - 1;
  for (int n = 2; n <= total; ++n) {
    if (std::find(sansNumero.begin(), sansNumero.end(), n) != sansNumero.end()) {
      EXPECT_EQ(pages[static_cast<size_t>(n)].find("Page "), std::string::npos) << "page " << n;
      continue;
    }
    const std::string attendu = "Page " + std::to_string(n) + "/" + std::to_string(total);
    EXPECT_NE(pages[static_cast<size_t>(n)].find(attendu), std::string::npos)
        << "page " << n << " lacks \"" << attendu << "\"";
  }
}

// The display list passes the layout check.
inline void VerifieMiseEnPageEtude(const std::string& listeDePages) {
  std::vector<CanvasPage> pages;
  ASSERT_TRUE(ReadPageList(listeDePages, &pages)) << listeDePages;
  ASSERT_FALSE(pages.empty());
  const auto fautes = VerifieMiseEnPage(pages);
  EXPECT_TRUE(fautes.empty()) << fautes.size() << " layout faults in " << listeDePages << ":\n"
                              << DecritFautes(fautes);
}

// A PDF information field ("Title", "Author", "Subject") as pdfinfo shows it.
inline std::string InfoPdf(const std::string& pdf, const std::string& champ) {
  const std::string info = "\n" + RunCommand("pdfinfo '" + pdf + "'");
  const size_t p = info.find("\n" + champ + ":");
  if (p == std::string::npos) return {};
  size_t debut = info.find_first_not_of(' ', p + champ.size() + 2);
  const size_t fin = info.find('\n', debut);
  return info.substr(debut, fin - debut);
}

// Letters only, upper-case, accents dropped (UTF-8 in): titles and page
// texts compare whatever case and accents a divider gives them.
inline std::string Lettres(const std::string& texte) {
  static const char kBases[] = "AAAAAAACEEEEIIIIDNOOOOOXOUUUUYPSAAAAAAACEEEEIIIIDNOOOOO/OUUUUYPY";
  std::string r;
  for (size_t i = 0; i < texte.size(); ++i) {
    const auto c = static_cast<unsigned char>(texte[i]);
    if (c == 0xC3 && i + 1 < texte.size()) {
      const auto d = static_cast<unsigned char>(texte[++i]);
      if (d >= 0x80 && d <= 0xBF) r += kBases[d - 0x80];
    } else if (std::isalpha(c)) {
      r += static_cast<char>(std::toupper(c));
    }
  }
  return r;
}

// The outline names each chapter once, in the study's order, and each entry
// leads to the page whose text holds its title: the beginnings of its first
// two words (a divider says "ETAT DES BESOINS" for "Etats des besoins").
inline void VerifieSommaire(const std::vector<EntreeSommaire>& sommaire,
                            const std::vector<std::string>& pages) {
  ASSERT_FALSE(sommaire.empty());
  int pagePrecedente = 0;
  std::vector<std::string> vus;  // "parent|title"
  std::string parent;
  for (const EntreeSommaire& e : sommaire) {
    // A chapter printed once per person (each report its own entry) repeats
    // its title on its own pages, with its own entries below.
    if (e.niveau == 1) parent = e.titre + "@" + std::to_string(e.page);
    EXPECT_EQ(e.titre.find("Ent\xC3\xAAte de chapitre"), std::string::npos) << e.titre;
    const std::string cle = (e.niveau == 1 ? parent : parent + "|" + e.titre);
    EXPECT_EQ(std::count(vus.begin(), vus.end(), cle), 0) << "twice: " << e.titre;
    vus.push_back(cle);
    EXPECT_GE(e.page, pagePrecedente) << e.titre << " out of order";
    pagePrecedente = e.page;
    ASSERT_GT(e.page, 0) << e.titre;
    ASSERT_LT(static_cast<size_t>(e.page), pages.size()) << e.titre;
    const std::string page = Lettres(pages[static_cast<size_t>(e.page)]);
    std::string mot;
    int mots = 0;
    for (size_t i = 0; i <= e.titre.size() && mots < 2; ++i) {
      if (i < e.titre.size() && e.titre[i] != ' ' && e.titre[i] != '\'') {
        mot += e.titre[i];
        continue;
      }
      const std::string debut = Lettres(mot).substr(0, 4);
      mot.clear();
      if (debut.empty()) continue;
      ++mots;
      EXPECT_NE(page.find(debut), std::string::npos)
          << "\"" << e.titre << "\" leads to page " << e.page << ", which lacks " << debut;
    }
  }
}

// A study a scenario printed as `fichier`.pdf beside its Word twin, kept
// among the run's outputs: its page count, the layout of every page, the
// page numbers (none on the pages `sansNumero`) and the outline's titles.
// Gives the PDF's text, empty when there is no PDF.
inline std::string VerifieEtudeImprimee(const std::string& install,
                                        const std::string& fichier, const std::string& pages,
                                        const std::vector<int>& sansNumero,
                                        const std::vector<std::string>& sommaire) {
  namespace fs = std::filesystem;
  const std::string pdf = install + "/" + fichier + ".pdf";
  const std::string doc = install + "/" + fichier + ".doc";
  EXPECT_TRUE(fs::exists(pdf)) << pdf;
  if (!fs::exists(pdf)) return "";
  EXPECT_TRUE(fs::exists(doc) && fs::file_size(doc) > 0);
  fs::copy_file(pdf, OutputDir("e2e") + "/" + fichier + ".pdf",
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(InfoPdf(pdf, "Pages"), pages);
  VerifieMiseEnPageEtude(pdf + ".pages");
  VerifieNumerotation(TextesDesPages(pdf), sansNumero);
  std::vector<std::string> titres;
  for (const EntreeSommaire& e : SommairePdf(pdf)) titres.push_back(e.titre);
  EXPECT_EQ(titres, sommaire);
  return RunCommand("pdftotext -layout '" + pdf + "' -");
}

// A scenario of the sample that prints, run on a fresh copy of the
// installation with the display lists of its PDFs asked for.
class ScenarioImprime : public ::testing::Test {
 protected:
  void SetUp() override { InstalleEchantillon(install.path()); }

  int Lance(const std::string& scenario) {
    DemandeListesDePages(install.path());
    return LanceScenario(install.path(), scenario);
  }
  std::string Transcript() const { return ScratchFolder::Read(install / "transcript.txt"); }
  // No error shown, and the program left from the menu at the scenario's end.
  void VerifieFinNormale() const {
    const std::string t = Transcript();
    EXPECT_EQ(LignesErreur(t), "") << t;
    EXPECT_NE(t.find("> OUINON,D\xC3\xA9" "sirez-vous quitter le logiciel ?\n< yes\n"),
              std::string::npos)
        << t;
  }

  // The wizard's "Anciennes impressions" box was unticked before leaving:
  // the installation's setting reads the current layout again.
  void VerifieMiseEnPageCouranteReglee() const {
    std::string reglage;
    for (const auto& e : std::filesystem::recursive_directory_iterator(install.path()))
      if (e.path().filename() == "PARAM.DTA") reglage += ScratchFolder::Read(e.path());
    EXPECT_NE(reglage.find("IMPRESSIONS2015=1"), std::string::npos) << reglage;
    EXPECT_EQ(reglage.find("IMPRESSIONS2015=2"), std::string::npos) << reglage;
  }

  ScratchFolder install;
};

}  // namespace velmora::testing
