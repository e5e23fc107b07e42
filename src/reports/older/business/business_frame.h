// The frame of the sale and takeover report classes of the older layout: the
// eleven classes as rows of a table of differences from their current twins
// (whose cover and divider pages they share), the older base's rows of the
// family, the footer groups, the driver's first steps and the state a study
// keeps for its chapters while it prints.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "reports/common/older_frame.h"
#include "reports/common/study_cover.h"
#include "reports/current/business/business_frame.h"

namespace velmora {

// The footer groups: the sale studies (A), their synthesis (A, but mode 1
// never gives way to the edition's own foot line) and the takeovers (B).
enum class GroupePiedAffaires { Vente, Synthese, Reprise };

// What a takeover driver reads before its pages.
enum class EtatReprise {
  Aucun,
  Acquereurs,  // the buyers' loans and the flat-rate withholding option
  Holding,     // the client's names for the footer, the option and balancing cash
};

struct DescriptionAffairesAncienne {
  const char* classe = "";
  const char* codeImpression = "";  // the first of its print codes
  GroupePiedAffaires pied = GroupePiedAffaires::Vente;
  bool piedTalmo = false;  // starts its footer in "PIED1" in the Talmo edition
  DossierRapport dossier = DossierRapport::Ouvert;
  bool remodeleVente = false;  // a sale's flags have no field for "Généralités"
  EtatReprise reprise = EtatReprise::Aucun;
  bool compteurChapitres = false;  // outline entries numbered by CompteurChapitres
  bool aIntercalaire = true;
  IntercalaireAffaires intercalaire;
  GardeAffaires garde;
  std::vector<ChampGarde> champsGarde;  // empty: the twin's
};

// The eleven classes, in the order of the family's table.
const std::vector<DescriptionAffairesAncienne>& DescriptionsAffairesAnciennes();
// Null for a class outside the family.
const DescriptionAffairesAncienne* DescriptionAffairesAncienneDeClasse(const std::string& classe);

// Adds the family's row and its classes' rows to the older base's tables.
void EnregistreLignesAffairesAnciennes();

// Field 4 of a sole-proprietorship sale is "N" and the later fields move up
// one: the sale's flag text has no "Généralités" field.
ChampsOptions RemodeleDrapeauxVente(ChampsOptions drapeaux);

inline constexpr int kAcquereursAnciens = 10;

// One page of the takeover by natural persons after its general
// information: a buyer's sheet or, when the buyer borrows, his schedule.
struct PageAcquereur {
  int champ;
  int acquereur;  // 1 to 10
  bool amortissement;
};
// The pages of the buyers in order, each on the field it takes (the first at
// field 5), a schedule only for a buyer whose loan flag is "O".
std::vector<PageAcquereur> PagesAcquereurs(
    const std::array<std::string, kAcquereursAnciens>& emprunts);

class RapportAffairesAncien : public OlderLayoutReport {
 public:
  RapportAffairesAncien(const char* classe, const std::string& codeDocument,
                        const std::string& cleDossier, const std::string& codeClient,
                        std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                        ReportCanvas* canevas);

  const DescriptionAffairesAncienne& Description() const { return description_; }
  const char* NomClasse() const override { return description_.classe; }
  void ImprimePied(int mode) override;
  void ImprimeChapitres(const std::string& flags) override { ImprimeEtude(flags); }
  // The class's driver; the frame's runs only the first steps.
  virtual void ImprimeEtude(const std::string& flags) { DebutEtude(flags); }

  // The driver's first steps: the fonts registered for the whole study, the
  // client's record, the flags (reshaped for a sole-proprietorship sale) and
  // the state the class's chapters read.
  Drapeaux DebutEtude(const std::string& flags);
  // A chapter's new page when one is asked for.
  void NouvellePageSection();

  // The cover page as the class's row says (fields, element, outline).
  PageGardeEtude PageDeGarde() const;
  std::string TextePageDeGarde() const;
  void ImprimePageDeGarde();
  // A takeover's outline entry of the study, then its cover unless its
  // field is "N".
  void ImprimeDebutReprise(const Drapeaux& drapeaux);
  // The divider page, with the client text the class prints on it.
  void ImprimeIntercalaire(const Drapeaux& drapeaux);

  // State filled by the driver from the job's rows, for the chapters.
  int CompteurChapitres = 2;
  bool CessionGratuite = false;
  std::array<std::string, kAcquereursAnciens> EmpruntAcquereur{};
  bool PrelevementLiberatoire = false;
  std::string OptionEtude, AvecSoulte;
  std::string NomClient, PrenomClient;
  bool SansMezzanine = false;

 protected:
  std::string NomPiedMode1() const override;

 private:
  void LitEtatReprise();
  // The divider's lines that depend on the print code (property sale).
  std::vector<std::string> LignesSelonCode(const Drapeaux& drapeaux) const;

  const DescriptionAffairesAncienne& description_;
  std::unique_ptr<Tsimpression> polices_;
};

}  // namespace velmora
