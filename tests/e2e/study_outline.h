// The outline of a PDF that holds one study or several: each study's
// bookmarks, one per chapter it prints, lead to its own pages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/printed_study.h"

namespace velmora::testing {

struct ChapitreDuPdf {
  std::string titre;  // the outline's title (program encoding)
  int page = 0;       // the page it leads to
};

struct EtudeDuPdf {
  std::string nom;       // for the messages
  int premierePage = 0;  // its divider or first page
  std::vector<ChapitreDuPdf> chapitres;  // its top entry first, in its order
};

// The studies are given in the PDF's order; a study ends where the next one
// begins (the last at the PDF's end). The outline must be exactly their
// entries, in that order: a study without bookmarks, a bookmark of one study
// that leads into another's pages, a chapter named twice or out of order is
// a fault. Titles compare by their letters (case and accents aside).
inline void VerifieSommaireDesEtudes(const std::string& pdf,
                                     const std::vector<EtudeDuPdf>& etudes) {
  const std::vector<EntreeSommaire> sommaire = SommairePdf(pdf);
  const int pages = static_cast<int>(TextesDesPages(pdf).size()) - 1;
  std::string lu;
  for (const EntreeSommaire& e : sommaire)
    lu += std::to_string(e.niveau) + " p" + std::to_string(e.page) + " " + e.titre + "\n";
  size_t i = 0;
  for (size_t k = 0; k < etudes.size(); ++k) {
    const EtudeDuPdf& etude = etudes[k];
    const int derniere = k + 1 < etudes.size() ? etudes[k + 1].premierePage - 1 : pages;
    for (size_t c = 0; c < etude.chapitres.size(); ++c, ++i) {
      const ChapitreDuPdf& chapitre = etude.chapitres[c];
      ASSERT_LT(i, sommaire.size()) << etude.nom << ": no bookmark \"" << chapitre.titre
                                    << "\"\n" << lu;
      const EntreeSommaire& e = sommaire[i];
      EXPECT_EQ(Lettres(e.titre), Lettres(Cp1252ToUtf8(chapitre.titre)))
          << etude.nom << ", entry " << i << "\n" << lu;
      EXPECT_EQ(e.page, chapitre.page) << etude.nom << ": " << e.titre << "\n" << lu;
      EXPECT_EQ(e.niveau, c == 0 ? 1 : 2) << etude.nom << ": " << e.titre << "\n" << lu;
      EXPECT_GE(e.page, etude.premierePage) << etude.nom << ": " << e.titre << "\n" << lu;
      EXPECT_LE(e.page, derniere) << etude.nom << ": " << e.titre << "\n" << lu;
    }
  }
  EXPECT_EQ(i, sommaire.size()) << "bookmarks beyond the studies:\n" << lu;
}

}  // namespace velmora::testing
