// The frame of the change-of-legal-form report classes of both layouts: each
// class is a description (its code, outline root, person row, cover, divider,
// footer and chapter plan) run by one driver on either layout's base. Each
// line of a plan names the body that draws its chapter, so a class is its
// description alone.
#pragma once

#include <functional>
#include <string>
#include <utility>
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

// The body that draws a chapter, shared by both layouts: it is given the
// report, the class it prints for and, when it has yearly tables, the
// study's years. It has no empty value, so a plan line cannot leave it out.
class CorpsChapitre {
 public:
  using Simple = void (*)(LayoutReport& r, const char* classe);
  using Annuel = void (*)(LayoutReport& r, const char* classe, int annees);

  constexpr CorpsChapitre(Simple f) : simple_(f) {}
  constexpr CorpsChapitre(Annuel f) : annuel_(f) {}

  void operator()(LayoutReport& r, const char* classe, int annees) const {
    if (simple_) simple_(r, classe);
    if (annuel_) annuel_(r, classe, annees);
  }
  bool operator==(const CorpsChapitre&) const = default;

 private:
  Simple simple_ = nullptr;
  Annuel annuel_ = nullptr;
};

// One line of a chapter plan, in printing order.
struct ChapitreTransformation {
  int champ = -1;               // option field, from 0
  // Middle field of the chapter's title element, and its line on the
  // divider: one name on both.
  const char* titre = "";
  const char* signet = "";      // outline label; the entry is "<label>;<code>;<n>"
  int numero = 0;
  CorpsChapitre corps;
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

  // Draws, in this study only, the chapters of that body with `dessin`
  // instead; an empty `dessin` leaves them out, neither listed on the
  // divider nor printed.
  void Remplace(CorpsChapitre corps, std::function<void()> dessin);

  const DescriptionTransformation& Description() const { return d_; }

  // Whom the study is for: 1 the client, 2 the partner, else both.
  int PersonneEtude = 0;
  // The sale study has no life-insurance contract.
  bool SansAssuranceVie = false;
  // The years the yearly tables run over, reckoned once per document.
  int NombreAnnees = 0;
  LayoutReport::Drapeaux Drapeaux{};

 private:
  void LitPersonne();
  bool Choisi(int champ) const;
  // The replacement of that body, null when it has none.
  const std::function<void()>* Remplacement(const ChapitreTransformation& c) const;
  // Whether the chapter has a body to draw.
  bool Dessinable(const ChapitreTransformation& c) const;
  void Dessine(const ChapitreTransformation& c);

  LayoutReport& r_;
  const DescriptionTransformation& d_;
  std::vector<std::pair<CorpsChapitre, std::function<void()>>> remplacements_;
};

// A change-of-legal-form report of the current layout.
class RapportTransformation : public CurrentLayoutReport {
 public:
  RapportTransformation(const DescriptionTransformation& d, const std::string& codeDocument,
                        const std::string& cleDossier, const std::string& codeClient,
                        std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                        ReportCanvas* canevas);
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
