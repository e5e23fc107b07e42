#include "shell/dossiers/dossier_state.h"

#include "calc/dossier/client_helpers.h"
#include "calc/record_access.h"
#include "exchange/declaration_files.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr int kLongueurPrenomDesignation = 9;
constexpr int kLongueurDesignation = 20;
// SIMULPAT items.
constexpr int kSimulpatSimule = 2;
constexpr int kSimulpatDate = 4;

constexpr const char* kResidenceParDefaut = "37001";
constexpr const char* kDebutOptionFiscale = "20180101";

// The tax option of the CLIPART record in the buffer: anything but 1 is 2.
int OptionDuDossier() {
  return ConvertitEnEntier(TexteItemHF("CLIPART", items::clipart::OptionFiscale)) == 1 ? 1 : 2;
}

bool LitPersonne(const std::string& code) {
  return LitEnregistrementExact("CLIENT", "CODCLI", code);
}

bool DesignationVide(const std::string& designation) {
  return SupprimeEspaces(designation).empty();
}

// The designation of the person in the buffer, shown in reports.
void CompleteDesignation(const std::string& autreCivilite) {
  if (!DesignationVide(TexteItemHF("CLIENT", items::client::Designation))) return;
  EcritTexteItemHF(
      "CLIENT", items::client::Designation,
      CopyFrom(CalculeDesignation(TexteItemHF("CLIENT", items::client::Prenom),
                                  kLongueurPrenomDesignation,
                                  TexteItemHF("CLIENT", items::client::Civilite), autreCivilite),
               1, kLongueurDesignation));
}

// Written even for a dossier opened for consultation: a report needs them.
void EcritDesignations(const std::string& code) {
  const bool consultation = ModeConsultation;
  struct Restaure {
    bool valeur;
    ~Restaure() { ModeConsultation = valeur; }
  } garde{consultation};
  ModeConsultation = false;

  std::string autreCivilite = TexteItemHF("CLIENT", items::client::Civilite);
  if (LitPersonne(CopyFrom(code, 1, 8) + "2")) {
    if (DesignationVide(TexteItemHF("CLIENT", items::client::Designation))) {
      CompleteDesignation(autreCivilite);
      HModifie("CLIENT");
    }
    autreCivilite = TexteItemHF("CLIENT", items::client::Civilite);
  }
  if (LitPersonne(code)) {
    CompleteDesignation(autreCivilite);
    HModifie("CLIENT");
  }
}

void ZeroValeurs(int item) {
  EcritReelItemHF("CLIENT", item, 0, 0);
  EcritReelItemHF("CLIENT", item, 0, 1);
}

// The matrimonial items the regime does not use, cleared in both persons.
void NettoieRegime(const std::string& code, int regime) {
  for (char personne : {'1', '2'}) {
    if (!LitPersonne(CopyFrom(code, 1, 8) + personne)) continue;
    switch (regime) {
      case 30001:
      case 30003:
        EcritTexteItemHF("CLIENT", items::client::ClauseSurvivant, "");
        EcritTexteItemHF("CLIENT", items::client::ClausePartage, "");
        ZeroValeurs(items::client::ValeursClause);
        break;
      case 30002:
        ZeroValeurs(items::client::ValeursRegime);
        EcritTexteItemHF("CLIENT", items::client::ClausePartage, "");
        ZeroValeurs(items::client::ValeursClause);
        break;
      case 30004:
        EcritTexteItemHF("CLIENT", items::client::ClauseSurvivant, "");
        ZeroValeurs(items::client::ValeursRegime);
        break;
      case 30005:
        EcritTexteItemHF("CLIENT", items::client::ClauseSurvivant, "");
        EcritTexteItemHF("CLIENT", items::client::ClausePartage, "");
        ZeroValeurs(items::client::ValeursRegime);
        ZeroValeurs(items::client::ValeursClause);
        break;
      default:
        return;
    }
    HModifie("CLIENT");
  }
}

}  // namespace

void InitialiseEtatDossier(std::string& code) {
  // No dossier was open last time: nothing to check, nothing to tell.
  if (SupprimeEspaces(code).empty()) {
    code.clear();
    return;
  }
  if (!AccesDossierAutorise(code, 0)) {
    code.clear();
    return;
  }
  if (code.size() != 9 || !LitPersonne(code)) {
    code.clear();
    return;
  }

  AttributionSurvivant = false;
  const std::string situation =
      MetEnMajuscules(TexteItemHF("CLIENT", items::client::SituationFamille));
  SituationCouple = situation == "M" ? 1 : situation == "P" ? 2 : situation == "N" ? 3 : 0;

  EcritDesignations(code);

  if (SituationCouple == 1 || SituationCouple == 2) {
    LitPersonne(code);
    DateMariageCourante = TexteItemHF("CLIENT", items::client::DateMariage);
    const int regime = ConvertitEnEntier(TexteItemHF("CLIENT", items::client::Regime));
    if (regime == 30002 &&
        MetEnMajuscules(TexteItemHF("CLIENT", items::client::ClauseSurvivant)) == "O")
      AttributionSurvivant = true;
    if (regime == 30004 && TexteItemHF("CLIENT", items::client::ClausePartage) == "34003")
      AttributionSurvivant = true;
    NettoieRegime(code, regime);
  }

  IndicateurMadelin = PersonnesMadelin(code);

  CodeResidence = kResidenceParDefaut;
  OptionFiscale = 2;
  OptionFiscaleDossier = 2;
  HLitRecherche("CLIPART", "CODCLI", code);
  if (!HEnDehors() && TexteItemHF("CLIPART", items::clipart::Code) == code) {
    OptionFiscale = OptionDuDossier();
    OptionFiscaleDossier = OptionFiscale;
    CodeResidence = TexteItemHF("CLIPART", items::clipart::Residence);
    if (CopyFrom(CodeResidence, 1, 2) != "37") CodeResidence = kResidenceParDefaut;
    if (!EstVide(TexteItemHF("CLIPART", items::clipart::DateSituation)))
      DateSimulation = TexteItemHF("CLIPART", items::clipart::DateSituation);
  }

  const std::string dossier = CopyFrom(code, 1, 8);
  EcritIndicateurClientRang(dossier + "1", 3, "N");
  if (SituationCouple >= 1 && SituationCouple <= 3) {
    EcritIndicateurClientRang(dossier + "2", 3, "N");
    EcritIndicateurClientRang(dossier + "3", 3, "N");
  }

  ImporteDeclarationsDossier(code, RepertoireDeclarations());
  MetAJourSelectionsIFI(code);
}

void SaisitDateSituation(const std::string& codeIn, std::string& reponse) {
  const std::string code = CopyFrom(codeIn, 1, 9);
  const std::string dossier = CopyFrom(code, 1, 8);
  const bool editionFixe = MetEnMajuscules(CodeEdition) == "OKAPIWEALTHCO";

  EnvoieCommandeWD("OUVRE,SITUATION.WDW");
  EnvoieCommandeWD("ECRAN,SELECTION,I,AVERTNORMAL");
  EnvoieCommandeWD("ECRAN,SELECTION,I,AVERTEF");
  EnvoieCommandeWD(editionFixe ? "ECRAN,SELECTION,+,AVERTEF" : "ECRAN,SELECTION,+,AVERTNORMAL");
  HLitRecherche("CLIPART", "CODCLI", dossier + "1");
  if (editionFixe && !EstVide(TexteItemHF("CLIPART", items::clipart::DateSituation))) {
    EnvoieCommandeWD("ECRAN,SELECTION,-,DATESITUATION");
    AfficheChamp("AVERTEF",
                 "La date de situation ne peut être modifiée. En cas d'erreur de saisie, veuillez "
                 "contacter le service informatique.");
  }

  while (true) {
    AfficheChamp("DATESITUATION", TexteItemHF("CLIPART", items::clipart::DateSituation));
    if (TexteItemHF("CLIPART", items::clipart::DateSituation) < kDebutOptionFiscale) {
      EcritTexteItemHF("CLIPART", items::clipart::OptionFiscale, "1");
      EnvoieCommandeWD("ECRAN,SELECTION,I,OPTIONFISCALE");
      EnvoieCommandeWD("ECRAN,SELECTION,I,AVERTOPTIONFISCALE");
    } else {
      EnvoieCommandeWD("ECRAN,SELECTION,+,OPTIONFISCALE");
      EnvoieCommandeWD("ECRAN,SELECTION,+,AVERTOPTIONFISCALE");
      if (TexteItemHF("CLIPART", items::clipart::OptionFiscale) != "2")
        EcritTexteItemHF("CLIPART", items::clipart::OptionFiscale, "1");
      AfficheChamp("OPTIONFISCALE", TexteItemHF("CLIPART", items::clipart::OptionFiscale));
    }
    EnvoieCommandeWD("ECRAN,SAISIE");
    reponse = CopyFrom(ReponseWD, 1, 3);
    if (reponse == "SIT") {
      std::string date;
      RecupereChamp("DATESITUATION", 0, date);
      EcritTexteItemHF("CLIPART", items::clipart::DateSituation, CopyFrom(date, 1, 8));
      continue;
    }
    if (reponse == "RET") {
      if (ControleDateSituation()) break;
      reponse.clear();
      continue;
    }
    // A host that no longer answers ends the window as Escape would.
    if (reponse == "ESC" || reponse.empty()) {
      reponse = "ESC";
      break;
    }
  }

  std::string option;
  RecupereChamp("OPTIONFISCALE", 0, option);
  // A hidden option (a situation before 2018) is always the first one.
  if (TexteItemHF("CLIPART", items::clipart::DateSituation) < kDebutOptionFiscale || option.empty())
    option = "1";
  for (const char* fichier : {"CLIPART", "CLIENT", "SIMULPAT"}) HCreationSiInexistant(fichier);
  {
    TransactionHF transaction;
    std::string date;
    if (reponse == "RET") {
      RecupereChamp("DATESITUATION", 0, date);
      date = CopyFrom(date, 1, 8);
    }
    HLitRecherche("CLIPART", "CODCLI", dossier);
    while (!HEnDehors() &&
           CopyFrom(TexteItemHF("CLIPART", items::clipart::Code), 1, 8) == dossier) {
      if (reponse == "RET") EcritTexteItemHF("CLIPART", items::clipart::DateSituation, date);
      EcritTexteItemHF("CLIPART", items::clipart::OptionFiscale, CopyFrom(option, 1, 1));
      HModifie("CLIPART");
      HLitSuivant("CLIPART", "CODCLI");
    }
    if (reponse == "RET") {
      DateSimulation = date;
      HLitRecherche("CLIENT", "CODCLI", code);
      if (!HEnDehors() &&
          static_cast<unsigned char>(CharAt(TexteItemHF("CLIENT", items::client::Nom), 1)) < 'A') {
        HLitRecherche("SIMULPAT", "SIMULE", code);
        if (!HEnDehors() && TexteItemHF("SIMULPAT", kSimulpatSimule).rfind(code, 0) == 0) {
          EcritTexteItemHF("SIMULPAT", kSimulpatDate, DateSimulation);
          HModifie("SIMULPAT");
        }
      }
    }
    if (!transaction.Valide())
      EnvoieCommandeWD("ERREUR,La date de situation du dossier n'a pu être enregistrée.");
  }
  EnvoieCommandeWD("FERME");

  HLitRecherche("CLIPART", "CODCLI", dossier);
  DateSimulation = TexteItemHF("CLIPART", items::clipart::DateSituation);
  OptionFiscale = OptionDuDossier();
  OptionFiscaleDossier = OptionFiscale;
}

}  // namespace velmora
