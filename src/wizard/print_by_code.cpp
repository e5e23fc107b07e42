#include "wizard/print_by_code.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/incomplete_print.h"
#include "foundation/database/operations.h"
#include "foundation/database/record_images.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "platform/output_file.h"
#include "wizard/collect/producer_list.h"
#include "wizard/wizard_form.h"

namespace velmora {

namespace {

constexpr int kChoixSyntheseFiscale = 74;  // CLIPART: income tax, IFI, succession ("O"/"N")

// The tax synthesis prints the sections its screen chose; the whole review
// stores none of them. Asked for by its code with nothing chosen, it prints
// all three, and the stored choice is put back afterwards.
class ChoixSyntheseParDefaut {
 public:
  explicit ChoixSyntheseParDefaut(const std::string& dossier) : code_(CopyFrom(dossier, 1, 9)) {
    if (!LitEnregistrementExact("CLIPART", "CODCLI", code_)) return;
    ancien_ = TexteItemHF("CLIPART", kChoixSyntheseFiscale);
    if (CopyFrom(MetEnMajuscules(ancien_), 1, 3).find('O') != std::string::npos) return;
    Ecrit("OOO");
    change_ = true;
  }
  ~ChoixSyntheseParDefaut() {
    if (change_ && LitEnregistrementExact("CLIPART", "CODCLI", code_)) Ecrit(ancien_);
  }
  ChoixSyntheseParDefaut(const ChoixSyntheseParDefaut&) = delete;
  ChoixSyntheseParDefaut& operator=(const ChoixSyntheseParDefaut&) = delete;

 private:
  static void Ecrit(const std::string& choix) {
    EcritTexteItemHF("CLIPART", kChoixSyntheseFiscale, "");
    EcritTexteItemHF("CLIPART", kChoixSyntheseFiscale, choix);
    HModifie("CLIPART");
  }
  std::string code_, ancien_;
  bool change_ = false;
};

// What the SCI syntheses ask for when their keys do not name it.
std::string SimulationsSCIAttendues(const std::string& code) {
  return code == "IMPSYNSCI"
             ? "Indiquez de une à quatre simulations SCI enregistrées, séparées par des virgules."
             : "Indiquez deux simulations SCI enregistrées, séparées par une virgule.";
}

// The projections are the dossier's as a whole: its code alone names them.
bool EtudeDuDossier(const std::string& code) {
  return code == "IMPPROJECT" || code == "IMPPROJ" || code == "IMPPROJPAT" || code == "IMPPROJBUD";
}

// What a key typed in the window names that no print could show: the
// refusal's text, or "" when the key names a dossier or a stored study (of
// the SCI acquisition study's kind, for the SCI syntheses). A print of a key
// naming nothing would lay out zeros under the open dossier's names.
std::string CleSansEtude(const std::string& code, const std::string& cles, bool sci) {
  const auto pasSCI = [&code](const std::string& cle) {
    return "La clé " + cle + " ne désigne pas une simulation SCI enregistrée : l'impression " + code +
           " n'est pas faite.";
  };
  size_t debut = 0;
  while (debut <= cles.size()) {
    const size_t virgule = std::min(cles.find(',', debut), cles.size());
    // A key keeps its inner blanks.
    const std::string cle = SupprimeBlancs(SupprimeBlancs(cles.substr(debut, virgule - debut), 0), 2);
    debut = virgule + 1;
    if (cle.empty()) continue;
    if (cle.find_first_not_of("0123456789") == std::string::npos) {
      // A dossier code is matched whole: nine digits, or the dossier part of
      // an asset's key (code, rubric, order).
      const bool entiere = cle.size() == 9 || cle.size() == 17;
      if (!entiere || !ExisteEnregistrement("CLIENT", "CODCLI", CopyFrom(cle, 1, 9)))
        return "Aucun dossier ne porte le code " + cle + " : l'impression " + code +
               " n'est pas faite.";
      // The study's pages name the open household: another's figures would
      // print under its names. A dossier's study is printed from the
      // dossier's own code: a person's or an asset's code beside it holds
      // none of the study's terms.
      const std::string ouvert = SupprimeBlancs(CodeDossierCourant, 3);
      const bool dossierEntier = cle.size() == 9 && cle == ouvert;
      const bool bienDuMenage =
          cle.size() == 17 && CopyFrom(cle, 1, 8) == CopyFrom(ouvert, 1, 8) && !EtudeDuDossier(code);
      if (!dossierEntier && !bienDuMenage)
        return "Le code " + cle + " n'est pas celui du dossier ouvert (" + ouvert +
               ") : l'impression " + code + " n'est pas faite. Ouvrez ce dossier pour l'imprimer.";
      if (sci) return pasSCI(cle);
      continue;
    }
    // The partial surrenders keep their studies in a file of their own.
    if (code == "IMPRACH") continue;
    std::vector<uint8_t> image;
    if (!LitImageExacte("PRODUITS", "CLEFPROD", CopyFrom(cle, 1, 28), image))
      return "Aucune étude enregistrée ne porte la clé " + cle + " : l'impression " + code +
             " n'est pas faite.";
    if (sci && CopyFrom(cle, 1, 6) != "SIMSCI") return pasSCI(cle);
  }
  return {};
}

}  // namespace

void ImprimeEtudeParCode() {
  if (SupprimeBlancs(CodeDossierCourant, 3).empty()) {
    EnvoieCommandeWD("ERREUR,Aucun dossier n'est ouvert.");
    return;
  }
  EnvoieCommandeWD("OUVRE,IMPCODE.WDW");
  EnvoieCommandeWD("ECRAN,SAISIE");
  const std::string reponse = CopyFrom(ReponseWD, 1, 3);
  std::string code, cle, cle2;
  RecupereChamp("CODE", 0, code);
  RecupereChamp("CLE", 0, cle);
  RecupereChamp("CLE2", 0, cle2);
  EnvoieCommandeWD("FERME");
  if (reponse != "TF0") return;
  code = MetEnMajuscules(SupprimeBlancs(code, 3));
  // A study key keeps its inner blanks (type, 8 blanks, dossier, sequence);
  // only those typed before or after it go.
  for (std::string* c : {&cle, &cle2}) {
    while (!c->empty() && c->back() == ' ') c->pop_back();
    c->erase(0, std::min(c->size(), c->find_first_not_of(' ')));
  }
  if (cle.empty()) cle = CodeDossierCourant;
  {
    const bool sci = code == "IMPSIMSCI" || code == "IMPSYNSCI" || code == "IMPSYNCOMP";
    std::string refus = CleSansEtude(code, cle, sci);
    if (refus.empty() && sci) refus = CleSansEtude(code, cle2, sci);
    if (!refus.empty() && code != "IMPSIMSCI" && sci) refus = SimulationsSCIAttendues(code);
    if (!refus.empty()) {
      EnvoieCommandeWD("ERREUR," + refus);
      RecordFailedOutput("of the print " + code + " (" + refus + ")");
      return;
    }
  }
  // The deferred payment prints what its window shows: the window is filled
  // in first and stays open while the wizard reads it.
  const bool paiementDiffere = code == "IMPPDIFF";
  if (paiementDiffere) {
    EnvoieCommandeWD("OUVRE,SAIPAYDIF.WDW");
    // Nothing is printed of a value out of its bounds: the entry goes on.
    for (;;) {
      EnvoieCommandeWD("ECRAN,SAISIE");
      if (CopyFrom(ReponseWD, 1, 3) != "TF0") {
        EnvoieCommandeWD("FERME");
        return;
      }
      if (ControleSaisiePaiementDiffere()) break;
    }
  }
  const std::string cleImpression = CalculeCleImpression("");
  // The SCI syntheses are the suite's comparison screen's rows, which the
  // wizard only lays out: they are written first, the wizard then opened on
  // the job as that screen opened it.
  const bool syntheseSCI = code == "IMPSYNSCI" || code == "IMPSYNCOMP";
  if (syntheseSCI) {
    const Producteur* ecrit =
        TrouveProducteur(code == "IMPSYNSCI" ? producteur::EcritSyntheseSimSCI
                                             : producteur::EcritComparaisonSimSCI);
    if (ecrit == nullptr) {
      SignaleIndisponible("La synthèse des simulations SCI");
      return;
    }
    // Each study named is read before any row is written: one holding an
    // impossible value refuses the synthesis.
    if (!EtudeStockeeImprimable(cle, "IMPSIMSCI")) return;
    AppelProducteur appel;
    appel.cle = cle;
    appel.cleImpression = cleImpression;
    {
      std::optional<TransactionHF> travail;
      if (!RepertoireHF().empty()) travail.emplace();
      (*ecrit)(appel);
      if (travail && !travail->Valide()) {
        SignaleImpressionIncomplete(code);
        return;
      }
    }
    if (appel.cleRendue.empty()) {
      EnvoieCommandeWD("ERREUR," + SimulationsSCIAttendues(code));
      RecordFailedOutput("of the print " + code + " (no stored study named)");
      return;
    }
  }
  std::optional<ChoixSyntheseParDefaut> choixSynthese;
  if (code == "IMPSYFI") choixSynthese.emplace(cle);
  HSecurite(ModeSecuriteHFImpression);
  AssistantImpressionOuvert = 1;
  {
    TForm1 forme;
    FormeImpression = &forme;
    forme.LanceImpression(syntheseSCI ? "IMPSYNCOMP" : code, cle, cleImpression, cle2, nullptr);
  }
  FormeImpression = nullptr;
  AssistantImpressionOuvert = 0;
  HSecurite(ModeSecuriteHF);
  if (paiementDiffere) EnvoieCommandeWD("FERME");
}

}  // namespace velmora
