// The takeover of a company through a holding: under tax integration
// ("IMPSIMH1") and under the parent-subsidiary regime ("IMPSIMH2"). The two
// studies print the same buyers, target, balance-sheet and loan tables; what
// differs between them is stated as data (VarianteHolding), and what differs
// between the layouts as rows of the takeover variants' tables.
#pragma once

#include <string>
#include <vector>

#include "reports/current/business/business_frame.h"
#include "reports/current/business/takeover_report_common.h"

namespace velmora {

// What sets the two holding studies' shared tables apart.
struct VarianteHolding {
  const char* regime;             // the first paragraph of "Informations générales"
  bool acquereursSaufSoulte;      // no buyers table for a contribution against a payment
  int sautsAvantAcquereurs;
  const char* largeursAcquereurs; // the buyers table's W
  const char* titreAcquereurs;    // the row of "LES REPRENEURS"
  bool efhcAcquereursAvecW;
  int sautsApresTableaux;
  bool cibleEtHolding;            // the target and holding table, else the target's alone
  // Summary cells of the balance sheet: participations, equity, debt, the
  // assets' total, the liabilities' total.
  int bilan[5];
  const char* titreAmortissement;
  bool efhcAmortissement;         // the schedule's extra closing band
};

extern const VarianteHolding kVarianteIntegration;
extern const VarianteHolding kVarianteMereFille;

// The holding studies' chapters, drawn into a class of either layout: the
// study's row, the layout's rows, the job's option and balancing-payment
// cells, and the class's flag of a study without a mezzanine debt, which one
// chapter leaves to the next.
class CorpsHolding {
 public:
  CorpsHolding(LayoutReport& r, const VarianteHolding& etude, const VarianteReprise& v,
               const VarianteRepriseHolding& vh, const std::string& option,
               const std::string& soulte, bool& sansMezzanine)
      : r_(r), etude_(etude), v_(v), vh_(vh), option_(option), soulte_(soulte),
        sansMezzanine_(sansMezzanine) {}

  // Both studies.
  void ImprimeInformationsGenerales();
  // Under tax integration.
  void ImprimeParametrageInvestissement();
  void ImprimeCompteResultatIntegration();
  void ImprimeRentabilite();
  // Under the parent-subsidiary regime.
  void ImprimeCompteResultatMereFille();
  void ImprimeTresorerieHolding();

 private:
  // A chapter's opening: header, title, outline entry, 260 mm limit.
  void Ouvre(Tsimpression& s, const std::string& section, int numero);
  // The rows of the summary code with first number `numero1`: those from
  // number 2 00001 only, or every one (number 2 blank first).
  std::vector<std::string> Lignes(int numero1, bool depuisPremier) const;
  // The single row (number 2 blank first); empty and false when missing.
  bool Ligne(const std::string& code, int numero1, std::string& texte) const;
  // The text of the code's first row in key order, whatever its numbers.
  std::string PremiereLigne(const std::string& code) const;
  // A paragraph goes to a new page headed by the chapter's title past
  // `seuil` mm, or when it would run into the footer.
  void ParagrapheSurLaPage(Tsimpression& s, const std::string& texte, float seuil = 255);
  // Cuts a row into the chapter's cells as stored (blanks trimmed).
  void Coupe(const std::string& texte, int nombre);
  const std::string& C(int i) const { return cellules_[static_cast<size_t>(i)]; }
  void VideCellules() { cellules_.fill(""); }
  bool Soulte() const { return soulte_ == "O"; }
  // A yearly row's first cell: "Année k", or k alone where the layout says so.
  std::string PremiereCellule(int k) const;

  void ImprimeAcquereurs(Tsimpression& s);
  // The buyers' total row: the columns' sums or the summary's cells.
  std::vector<std::string> TotauxAcquereursHolding(long double parts, long double apports);
  void ImprimeCibleEtHolding(Tsimpression& s);
  void ImprimeCible(Tsimpression& s);
  void ImprimeBilan(Tsimpression& s);
  void ImprimeEcheancier(Tsimpression& s);
  void ImprimeTableCible(Tsimpression& s, int numero1, bool prime);
  void ImprimeTableHolding(Tsimpression& s, int numero1, const std::string& sousTitre, bool prime);
  void ImprimeNotes(Tsimpression& s);
  void Paragraphe(Tsimpression& s, const std::string& texte);
  void Sauts(int n);
  // "TBG", "TBGC", "TBAN6": the heading's bands.
  static void BandesEntete(Tsimpression& s);
  // The closing bands of a yearly table, its total row empty.
  static void BandesFin(Tsimpression& s, const std::string& w);
  // The style of the k-th row of a table (k from 1).
  static std::string Alterne(int k, const char* impair, const char* pair);

  LayoutReport& r_;
  const VarianteHolding& etude_;
  const VarianteReprise& v_;
  const VarianteRepriseHolding& vh_;
  const std::string option_;
  const std::string soulte_;
  bool& sansMezzanine_;
  CellulesAffaires cellules_{};
};

// The current layout's driver both holding studies share.
class RapportHolding : public RapportAffaires {
 public:
  RapportHolding(const char* classe, const VarianteHolding& variante,
                 const std::string& codeDocument, const std::string& cleDossier,
                 const std::string& codeClient, std::vector<std::string>* signets,
                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  // Cell 0 of the option and contribution rows, every blank removed.
  std::string OptionCalcul;
  std::string ApportSoulte;
  std::string NomClient;
  std::string PrenomClient;
  bool SansMezzanine = false;

  void ImprimeInformationsGenerales() { Corps().ImprimeInformationsGenerales(); }

 protected:
  // The driver: client, options, flags, outline, cover, then the chapters of
  // fields 3, 4, ... in order when the field is exactly "O".
  void ImprimeEtudeHolding(const std::string& flags,
                           const std::vector<void (RapportHolding::*)()>& chapitres);
  CorpsHolding Corps();

 private:
  const char* classe_;
  const VarianteHolding& variante_;
};

class Timp_ReprH1_V2 : public RapportHolding {
 public:
  Timp_ReprH1_V2(const std::string& codeDocument, const std::string& cleDossier,
                 const std::string& codeClient, std::vector<std::string>* signets,
                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeParametrageInvestissement() { Corps().ImprimeParametrageInvestissement(); }
  void ImprimeCompteResultat() { Corps().ImprimeCompteResultatIntegration(); }
  void ImprimeRentabilite() { Corps().ImprimeRentabilite(); }
};

}  // namespace velmora
