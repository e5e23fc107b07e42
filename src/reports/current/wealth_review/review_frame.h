// The frame the wealth-review reports of the current layout share: the page
// header and footer, the reading of the chapter flags, the divider page and
// the opening and closing of a chapter. Each report adds its chapters.
#pragma once

#include <string>
#include <vector>

#include "document/base/report_document.h"
#include "document/style/style_printing.h"
#include "foundation/print_jobs/job_reader.h"

namespace velmora {

class WealthReviewReport : public Timp_rtf_document {
 public:
  using Timp_rtf_document::Timp_rtf_document;

  using Drapeaux = ChampsOptions;

  void Imprime(const std::string& flags) override { ImprimeChapitres(flags); }
  void ImprimeEntete(int mode) override;
  void ImprimePied(int mode) override;

  virtual void ImprimeChapitres(const std::string& flags) = 0;

  // Set before every chapter: the next chapter opens a new page.
  bool NouvellePageRequise = true;

  // The options of the job: the given text, else the job's option row.
  Drapeaux LitDrapeaux(const std::string& flags) const { return LitOptions(CleInterfa, flags); }

  // The name of the open dossier's household as the footers print it.
  static std::string NomDossierOuvert();

 protected:
  // The style the footer starts with ("PIED1"; some reports "ENTETE1").
  virtual const char* StyleDebutPied() const { return "PIED1"; }
  // Footer mode 1; the frame's is the mention and the household's name.
  virtual void ImprimePiedMode1(Tsimpression& s);
  // The mention at the left of the footer, small enough to leave its room to
  // the text written after it at the right (mm between the two).
  void EcritMentionPied(Tsimpression& s, const std::string& droite);
  static constexpr double kEcartPied = 3;
  static constexpr int kTailleMinimalePied = 5;

  // A new page before a chapter: portrait, top 15 mm, left 10 mm.
  static void NouvellePageChapitre(Tsimpression& s);

  // The frame's divider page. `sections`: the section titles of the chosen
  // chapters, each followed by ";" in the text of the element.
  void ImprimeIntercalaireCadre(const Drapeaux& drapeaux, const std::string& titreRapport,
                                const std::string& titreChapitre,
                                const std::vector<std::string>& sections);

  // Steps every chapter opens with: header and footer, the edition's mention,
  // the "Titre" element.
  void OuvreChapitre(Tsimpression& s, const std::string& titre);
  // The end of a chapter.
  void FermeChapitre();
};

}  // namespace velmora
