// The frame of the retirement, provident and life-insurance report classes
// of the current layout: how they read their job's rows, and each class as a
// description (codes, footer style, divider, chapters, preparation) run by
// one driver on the common current-layout base. A class of the family adds
// only its chapters.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "reports/common/current_frame.h"
#include "reports/common/product_rows.h"

namespace velmora {

// ---- Reading the job's rows -------------------------------------------------

// Rows that name their line by their number: each put on line `numero`
// (1 to `lignesMax`), a line without its row left empty (not found). A
// number outside the table, or a second row of one line, is signalled and
// ignored, so that no row shifts the lines below it.
std::vector<LigneProduit> PlaceLignesParNumero(std::vector<LigneProduit> lignes, int lignesMax,
                                               const std::string& code);

// ---- Work-record facts of the study ----------------------------------------

// The study's tax option as the product headers code it for the reports:
// 1 income tax, 2 the more favourable, anything else (a missing row too) the
// flat-rate levy.
int OptionFiscaleEtude(const std::string& cle);
// " Imposition à l'IR", " Le plus favorable entre l'IR et le PL",
// " Imposition au prélèvement libératoire"; 4 the single flat levy.
std::string LibelleOptionFiscale(int option);

// ---- The open dossier while a driver runs ----------------------------------

// Puts CodeDossierCourant back on every exit of the scope, a thrown error
// included.
class GardeDossierCourant {
 public:
  GardeDossierCourant();
  ~GardeDossierCourant();
  GardeDossierCourant(const GardeDossierCourant&) = delete;
  GardeDossierCourant& operator=(const GardeDossierCourant&) = delete;

 private:
  std::string sauve_;
};

// ---- The classes as descriptions --------------------------------------------

// Which households a chapter or a divider line is for.
enum class ConditionCouple {
  Aucune,
  MariePacse,         // married or in a civil partnership
  MariePacseStatutN,  // the same, or status "N"
  EnCouple,           // any couple the household details know
};
bool CoupleRepond(ConditionCouple condition);

// A line of the divider's band: printed when its field is "O" (field -1:
// always). "{court}" and "{long}" stand for the currency words.
// "{client}" and "{conjoint}" for the persons' civility and names.
struct SectionProduit {
  int champ = -1;
  std::string texte;  // with its own ";" where the band has one
  ConditionCouple couple = ConditionCouple::Aucune;
};

class RapportProduit;

// The body that draws a chapter: see Corps below.
using CorpsProduit = void (*)(RapportProduit& rapport);

// A chapter of the driver, in driver order. Field -1: printed without a flag.
struct ChapitreProduit {
  int champ = -1;
  CorpsProduit corps = nullptr;
  bool paysage = false;
  ConditionCouple couple = ConditionCouple::Aucune;
};

// What the driver does before the divider (and after, for some).
enum class PreparationProduit {
  Aucune,
  NumeroChapitre,        // the outline level counted by the driver
  Rachat,                // the contract row: CLIENT and RACHPART made current
  DossierVideNumeroClient,  // the person studied or no dossier at all
  SauveDossier,          // the dossier code restored at the end
  BasculeNumeroClient,   // the person studied, after the option row
  BasculeAvantOptions,   // the same, before the option row
  SimulationEpargne,     // the savings simulation rebuilt from its record
};

// How the divider is called and what it prints.
enum class GenreIntercalaire {
  Produit,      // outline title, CLIENT read, then the page when field 2 is "O"
  NouvellePage, // the study simply starts on a new page (field 2)
  Prevoyance,   // the family's persons listed by name
  EtatBesoins,
  Retraite,
};

struct DescriptionRapportProduit {
  const char* classe = "";
  const char* codeImpression = "";
  const char* codeDocument = "";
  const char* stylePied = "PIED1";
  GenreIntercalaire genre = GenreIntercalaire::Produit;
  std::string titreSignet;    // "IMP_..."
  std::string libelleSignet;  // "Entête de chapitre..." or "Entête de chapitre"
  std::string element;        // "INTERCALAIRE" or "INTERCALAIRE+"
  std::string bandeau;        // "DIVUVA;SIMULATION ASSURANCE-VIE;"
  std::vector<SectionProduit> sections;
  std::vector<ChapitreProduit> chapitres;
  PreparationProduit preparation = PreparationProduit::Aucune;
  bool intercalaireToujours = false;  // the page whatever field 2 holds
  bool intercalaireSiChamp2 = false;  // the divider called only when field 2 is "O"
  bool complementOptions = false;     // no flags given: ",O,O,O,O" after the row
  bool piedMode1SansEdition = false;  // mode 1 never gives way to the edition's footer
};

// The 24 classes, in the order of the family's table.
const std::vector<DescriptionRapportProduit>& DescriptionsRapportsProduits();
// Null for a class outside the family.
const DescriptionRapportProduit* DescriptionRapportProduitDeClasse(const std::string& classe);

// The law texts the chapters quote.
const std::vector<std::string>& TexteArticle757B();
// Periodic or single premium: two paragraphs differ.
std::vector<std::pair<std::string, int>> TexteArticle158(bool primeUnique);

// The opening of a life-insurance study's chapter on a report of either
// layout: "SIMULATION ASSURANCE-VIE ; <section> ;DIVUVA", the bottom limit,
// the outline entry.
void OuvreChapitreAssuranceVie(LayoutReport& rapport, Tsimpression& s, const std::string& section,
                               const std::string& signet, float limiteBas = 240);

class RapportProduit : public CurrentLayoutReport {
 public:
  RapportProduit(const DescriptionRapportProduit& description, const std::string& codeDocument,
                 const std::string& cleDossier, const std::string& codeClient,
                 std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                 ReportCanvas* canevas);

  void ImprimeChapitres(const std::string& flags) override;

  const DescriptionRapportProduit& Description() const { return description_; }
  // The outline level the driver counts (1 before the chapters).
  int NumeroChapitre = 0;
  // The contract the driver made current (partial surrenders).
  std::string CodeProduitRachat;
  // After a switch to the person studied: that person's digit ("1" or "2")
  // and retirement age, which the chapters append to their row codes and use.
  std::string ChiffrePersonne;
  int AgeRetraite = 0;

 protected:
  const char* StyleDebutPied() const override { return description_.stylePied; }
  void ImprimePiedMode1(Tsimpression& s) override;

  // Draws the chapters of that body with `dessin` instead, in this report
  // only; an empty `dessin` leaves them unprinted (still listed on the
  // divider).
  void Remplace(CorpsProduit corps, std::function<void()> dessin);

  // The opening every chapter of the family makes: header and footer, the
  // edition's mention, the title, the bottom limit, the outline entry.
  void OuvreChapitreProduit(Tsimpression& s, const std::string& titre, const std::string& signet,
                            float limiteBas = 240);

  // The divider and the preparation, as the description says; overridable
  // for a class that changes them.
  virtual void ImprimeIntercalaire(const Drapeaux& drapeaux);
  virtual void Prepare(const Drapeaux& drapeaux);
  // Whether the chapter of a field has something to say for the dossier;
  // one with nothing is neither drawn nor listed on the divider.
  virtual bool ChampADire(int /*champ*/) const { return true; }

 private:
  bool ChapitreImprimable(const Drapeaux& drapeaux, const ChapitreProduit& c) const;
  bool RienAImprimer(const Drapeaux& drapeaux) const;
  void IntercalaireProduit(const Drapeaux& drapeaux);
  void IntercalairePersonnes(const Drapeaux& drapeaux);
  void PageIntercalaire(const std::string& texte);
  void BasculeDossier();

  const DescriptionRapportProduit& description_;
  std::vector<std::pair<CorpsProduit, std::function<void()>>> remplacements_;
};

template <class M>
struct ClasseDeMethode;
template <class C>
struct ClasseDeMethode<void (C::*)()> {
  using Classe = C;
};

// The body of a chapter drawn by that method of the class its description
// is for, named in the description's chapter line: Corps<&Classe::Methode>.
// A report of another class fails with std::bad_cast.
template <auto Methode>
void Corps(RapportProduit& rapport) {
  using Classe = typename ClasseDeMethode<decltype(Methode)>::Classe;
  (dynamic_cast<Classe&>(rapport).*Methode)();
}

// Replaces "{court}" and "{long}" by the currency words.
std::string AvecDevises(const std::string& texte);

}  // namespace velmora
