// The general information of the wealth review (print code "IMPGENE"): the
// cover page of the edition, the OkapiWealthCo cover letter, the divider, the
// household's family page and its contact details. Only the option row comes
// from the job; everything printed is read from the dossier's own records.
#pragma once

#include <string>

#include "reports/common/study_cover.h"
#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

// The pages of the general information, drawn on a report of either layout
// (the current class and its older twin each hold one).
class PagesGenerales {
 public:
  // `textesAnciens`: the older layout's words in the OkapiWealthCo letter.
  explicit PagesGenerales(LayoutReport& rapport, bool textesAnciens = false)
      : r_(rapport), textesAnciens_(textesAnciens) {}

  void ImprimeChapitres(const std::string& flags);

  void ImprimeIntercalaire();
  void ImprimePageGarde();
  void ImprimePageGardeTalmo();
  void ImprimePageGardeOkapiWealthCo();
  void ImprimeLettreOkapiWealthCo();
  void ImprimeFamille();
  void ImprimeCoordonnees();

  // The running number of the methods run: every outline entry ends with it.
  int NumeroChapitre = 0;

 private:
  void ImprimePageGardeCommune(bool talmo);
  LayoutReport& r_;
  bool textesAnciens_;
  LayoutReport::Drapeaux drapeaux_{};
};

class Timp_gene_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override { pages_.ImprimeChapitres(flags); }

 private:
  PagesGenerales pages_{*this};
};

// One of the three texts of 70 characters (each with its length byte) that
// an item of 213 bytes holds side by side: ADRESSES item 4, UTILISAT item 18.
// `ligne` from 1 to 3.
std::string LigneTexteTriple(const std::string& fichier, int item, int ligne);
void EcritLigneTexteTriple(const std::string& fichier, int item, int ligne,
                           const std::string& texte);

// The three service names of the OkapiWealthCo edition's cover letter.
struct ServicesOkapiWealthCo {
  const char* offreConseil;
  const char* offreProduits;
  const char* contratSuivi;
};
extern const ServicesOkapiWealthCo kServicesOkapiWealthCo;

}  // namespace velmora
