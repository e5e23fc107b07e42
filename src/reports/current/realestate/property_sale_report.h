// The written property-sale study ("IMPCEIMM1" to "IMPCEIMM3"): the property
// sold, its capital gain in three chained tables, then by print code the
// reinvestment of the proceeds or their placement on a single-premium
// life-insurance contract compared with keeping the property.
#pragma once

#include <string>
#include <vector>

#include "reports/current/realestate/realestate_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

// Where one layout's property-sale chapters depart from the other's.
struct VarianteCessionImmo {
  // The parameters' table: heading and body widths; the detail and the
  // summary share theirs.
  const char* enteteParametres;
  const char* largeursParametres;
  const char* enteteDetail;
  const char* largeursDetail;
  // An "Option abattement" line keeps its text; otherwise it is an amount
  // (empty for "OUI").
  bool optionEnTexte;
  // The amounts note written at the table's right edge in "TEXTE3", not
  // through the layout's element.
  bool noteTabulee;
};

extern const VarianteCessionImmo kCessionImmoCourante;

// The family's row and table helpers, for the bodies drawn on either
// layout's class.
struct OutilsCessionImmo : RapportImmobilier {
  using RapportImmobilier::DecoupeCellules;
  using RapportImmobilier::FermeTableau;
  using RapportImmobilier::MontantCellule;
  using RapportImmobilier::NoteMontants;
  using RapportImmobilier::OuvreBandes;
  using RapportImmobilier::RangeeBande;
  using RapportImmobilier::ReelCellule;
  using RapportImmobilier::TexteCellule;
};

// The study's six chapters, drawn into a report of either layout.
class CorpsCessionImmo {
 public:
  CorpsCessionImmo(LayoutReport& r, const VarianteCessionImmo& v) : r_(r), v_(v) {}

  void ImprimeDefinitionBien();
  void ImprimeCalculPlusValue();
  void ImprimeReinvestissements();
  void ImprimeComparatifAssuranceVie();
  void ImprimeGraphiqueAssuranceVie();
  void ImprimeComparaisonFlux();

  std::vector<std::string> ScriptGraphiqueAssuranceVie(Tsimpression& s) const;
  bool ClientSeptanteAnsOuPlus() const;

 private:
  // A chapter's opening: its "Titre" text, page-break limit, outline entry
  // (label and number), then style "TEXTE2" and that many empty lines.
  void OuvreChapitreCession(Tsimpression& s, const std::string& chapitre, float limite,
                            const std::string& signet, int numero, int lignes);
  // The single-column heading the sale's tables open with.
  void EnteteColonneUnique(Tsimpression& s, const std::string& descripteur, const std::string& titre);
  // The kind of property: 2 let, 1 own use.
  int TypeBien() const;
  // The whole text of a numbered assumption row, trimmed.
  std::string Hypothese(int numero) const;
  // The contract option of the study's property ("O": units of account).
  std::string OptionUnitesCompte() const;
  std::string TexteLigne(const std::string& code, int numero1) const;
  std::vector<ChampsOptions> LitFamille(const std::string& code) const;
  void NouvelleLigne() { r_.NouvelleLigne(); }

  LayoutReport& r_;
  const VarianteCessionImmo& v_;
};

class Timp_SimCessImmo_V2 : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override { ImprimeEtude(flags); }

  void ImprimeDefinitionBien() { Corps().ImprimeDefinitionBien(); }
  void ImprimeCalculPlusValue() { Corps().ImprimeCalculPlusValue(); }
  void ImprimeReinvestissements() { Corps().ImprimeReinvestissements(); }
  void ImprimeComparatifAssuranceVie() { Corps().ImprimeComparatifAssuranceVie(); }
  void ImprimeGraphiqueAssuranceVie() { Corps().ImprimeGraphiqueAssuranceVie(); }
  void ImprimeComparaisonFlux() { Corps().ImprimeComparaisonFlux(); }

  // The life-insurance chart's script as drawn (tests compare it whole).
  std::vector<std::string> ScriptGraphiqueAssuranceVie(Tsimpression& s) {
    return Corps().ScriptGraphiqueAssuranceVie(s);
  }
  // Whether the client of the study is 70 or older on the work date.
  bool ClientSeptanteAnsOuPlus() { return Corps().ClientSeptanteAnsOuPlus(); }

 protected:
  void ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) override;
  const char* Classe() const override { return classe::Timp_SimCessImmo_V2; }

 private:
  CorpsCessionImmo Corps() { return CorpsCessionImmo(*this, kCessionImmoCourante); }
};

}  // namespace velmora
