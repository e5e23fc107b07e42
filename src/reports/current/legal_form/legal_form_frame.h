// The frame of the change-of-legal-form report classes of both layouts: each
// class is a description (its code, outline root, person row, cover, divider,
// footer and chapter plan) run by one driver on either layout's base. A
// class adds only its chapter bodies, each named in its plan.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "reports/common/current_frame.h"

namespace velmora {

// The row that says whom the study is for, and where its digit is.
enum class LigneDePersonne {
  Aucune,
  ExcCellule1,  // "IW_SIMSELEXC" cell 1 (contribution studies)
  ExcCellule2,  // "IW_SIMSELEXC" cell 2, cell 1 "True" when no life insurance
  SelCellule1,  // "IW_SIMSEL" cell 1 (syntheses)
};

// One line of a chapter plan, in printing order.
struct ChapitreTransformation {
  int champ = -1;               // option field, from 0
  const char* ligne = "";       // the divider's line, with its ";"
  const char* titre = "";       // middle field of the chapter's title element
  const char* signet = "";      // outline label; the entry is "<label>;<code>;<n>"
  int numero = 0;
  const char* methode = "";     // the current class's chapter method
  const char* methodeAncienne = "";  // the older twin's
  bool paysage = false;
  // A sale study without a life-insurance contract leaves that chapter out
  // and moves the annexes up: 0 the same field, -1 left out, else this one.
  int champSansContrat = 0;
  int champLigne = -1;  // the field that lists it on the divider; -1: its own
};
using PlanTransformation = std::vector<ChapitreTransformation>;

// The plans, one per pair of twins (the two syntheses share theirs).
const PlanTransformation& PlanVenteBnc();
const PlanTransformation& PlanApportBnc();
const PlanTransformation& PlanApportBic();
const PlanTransformation& PlanVenteBic();
const PlanTransformation& PlanSynthese();
const PlanTransformation& PlanDemembrement();

// The footer forms of the family, one table for both layouts.
enum class PiedTransformation {
  Phrase,            // mode 1: the fixed sentence
  LigneVide,         // mode 1: an empty line
  Demembrement,      // no edition test; modes 11 to 22 print "Page n/m"
  AnciennePhrase,    // older: the fixed sentence in the Talmo edition only
  AncienneLigneVide, // older: an empty line
};

struct DescriptionTransformation {
  const char* classe = "";
  const char* codeImpression = "";
  const char* titreRapport = "";  // first field of every chapter's title
  const char* racine = "";        // outline entry "IMP_" + this
  LigneDePersonne personne = LigneDePersonne::Aucune;
  // Cover: its title and how many of the study cover's fields (0: none).
  const char* titreGarde = "";
  int champsGarde = 0;
  // Divider: its field, outline number, title (with ";"), the line after the
  // names, the element; the dismemberment names the client by first name.
  int champIntercalaire = 3;
  int numeroIntercalaire = 2;
  const char* titreIntercalaire = "";
  const char* apresNoms = "";
  const char* element = "INTERCALAIRE";
  bool nomsPrenomNom = false;
  PiedTransformation pied = PiedTransformation::LigneVide;
  const PlanTransformation* plan = nullptr;
};

// The seven current classes; null for a class outside them.
const std::vector<DescriptionTransformation>& DescriptionsTransformation();
const DescriptionTransformation* DescriptionTransformationDeClasse(const std::string& classe);
// The description of a class that must have one: a class without its row is
// a programming fault, logged, and an empty description serves.
const DescriptionTransformation& DescriptionRequise(const DescriptionTransformation* d,
                                                   const char* classe);

// The driver, cover and divider of a study, drawn on a report of either
// layout (each class holds one).
class EtudeTransformation {
 public:
  EtudeTransformation(LayoutReport& rapport, const DescriptionTransformation& d)
      : r_(rapport), d_(d) {}

  // The whole study: person row, flags, outline root, cover, divider, then
  // each chosen chapter whose body is drawn, on a new page.
  void ImprimeEtude(const std::string& flags);
  void ImprimePageGarde();
  void ImprimeIntercalaire();

  // The plan's chapters this study runs, in printing order, each with its
  // field.
  struct ChapitreEtude {
    const ChapitreTransformation* chapitre;
    int champ;
  };
  std::vector<ChapitreEtude> Chapitres() const;
  // The names on the cover and the divider.
  std::string Personnes() const;
  // The chapter body of a plan line, by the layout's method name.
  std::string Methode(const ChapitreTransformation& c) const;

  const DescriptionTransformation& Description() const { return d_; }

  // Whom the study is for: 1 the client, 2 the partner, else both.
  int PersonneEtude = 0;
  // The sale study has no life-insurance contract.
  bool SansAssuranceVie = false;
  // The years the yearly tables run over, reckoned once per document.
  int NombreAnnees = 0;
  LayoutReport::Drapeaux Drapeaux{};
  // The chapter bodies drawn so far, by method name; a chapter without one
  // is neither listed on the divider nor printed.
  std::map<std::string, std::function<void()>> Methodes;
  // The layout's chapter names: the older twin's when set.
  bool Ancienne = false;

 private:
  void LitPersonne();
  bool Choisi(int champ) const;

  LayoutReport& r_;
  const DescriptionTransformation& d_;
};

// A change-of-legal-form report of the current layout.
class RapportTransformation : public CurrentLayoutReport {
 public:
  // The class's description is found by its name.
  RapportTransformation(const char* classe, const std::string& codeDocument, const std::string& cleDossier,
                        const std::string& codeClient, std::vector<std::string>* signets,
                        RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeChapitres(const std::string& flags) override { Etude.ImprimeEtude(flags); }

  // The class's own names for the frame's fields.
  int PersonneEtude() const { return Etude.PersonneEtude; }
  bool SansContrat() const { return Etude.SansAssuranceVie; }
  bool SansAssuranceVie() const { return Etude.SansAssuranceVie; }

  EtudeTransformation Etude;

 protected:
  const VariantePied& VarianteDuPied() const override;
  std::string MentionPiedMode1() const override;
};

}  // namespace velmora
