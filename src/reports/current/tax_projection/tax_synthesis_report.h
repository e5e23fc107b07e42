// The tax synthesis of a household (print code "IMPSYFI"): a divider page,
// then one chapter with the income tax, the IFI and the inheritance duties
// of each order of death, with the sentences on the household's marriage,
// children and the spouse's advantages.
#pragma once

#include <string>
#include <vector>

#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

// What the tax synthesis of the two layouts does differently.
struct VarianteSyntheseFiscale {
  // "TBGC" and "EFHC" in the Talmo edition only, the duty tables' "TBG"
  // outside it; or "TBGC" and "EFHC" always and no "TBG" over a duty table.
  bool bandesTalmoSeulement;
  // Where a page break (at 180 mm, repeating the title) may come: before
  // each section, duty table and donation sentence; or in the Talmo edition
  // only, after each income-tax and IFI row and before each donation.
  bool sautAvantSection;
  // The separator rows of the income-tax table take the colour theme's
  // keyword instead of white.
  bool separateurTheme;
  // The chapter ends with the edition's closing mention.
  bool mentionFin;
};

extern const VarianteSyntheseFiscale kSyntheseFiscaleActuelle;
extern const VarianteSyntheseFiscale kSyntheseFiscaleAncienne;

// The tax synthesis's chapter, run on a report of either layout.
class CorpsSyntheseFiscale {
 public:
  CorpsSyntheseFiscale(LayoutReport& r, const VarianteSyntheseFiscale& v) : r_(r), v_(v) {}
  CorpsSyntheseFiscale(const CorpsSyntheseFiscale&) = delete;
  CorpsSyntheseFiscale& operator=(const CorpsSyntheseFiscale&) = delete;

  // The dossier's chapter choice, blanks removed: characters 1, 2, 3 "O"
  // for the income-tax, IFI and inheritance sections.
  std::string ChoixChapitres;

  // Reads the choice from the household's CLIPART record (none: empty).
  void LitChoixChapitres();
  // Whether the chapter prints: field 4, 5 or 6 "O" and a section chosen.
  bool ChapitreChoisi(const LayoutReport::Drapeaux& drapeaux) const;
  // The divider's sections, those chosen by both the dossier and the fields.
  std::vector<std::string> SectionsIntercalaire(const LayoutReport::Drapeaux& drapeaux) const;
  void ImprimeSynthese();

 private:
  void SectionImpotRevenu(Tsimpression& s);
  void SectionIFI(Tsimpression& s);
  bool AUnIFI() const;
  void SectionSuccession(Tsimpression& s);
  // The household's sentence: civility, status, regime and clauses, children.
  std::string PhraseMenage();
  // One table of duties with its total.
  void TableauDroits(Tsimpression& s, const char* code);
  // The break before a section, a duty table or a donation sentence; true
  // when it broke.
  bool SautSection(Tsimpression& s);
  // The older layout's break in the Talmo edition, after an income-tax or
  // IFI row and before a donation sentence; true when it broke.
  bool SautApresLigne(Tsimpression& s);
  bool Bandes() const;

  LayoutReport& r_;
  const VarianteSyntheseFiscale& v_;
};

class Timp_SynthFisc_V2 : public TaxProjectionReport, public CorpsSyntheseFiscale {
 public:
  Timp_SynthFisc_V2(const std::string& code, const std::string& cleInterfa,
                    const std::string& codeDossier, std::vector<std::string>* signets,
                    RichTextBlock* texteRiche, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
};

}  // namespace velmora
