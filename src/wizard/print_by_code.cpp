#include "wizard/print_by_code.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/immobusa.h"
#include "foundation/database/items/immorapp.h"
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

// The prints of one asset of the dossier: their key is the asset's (the
// dossier's code, its rubric and order: 17 digits) in the file they read.
struct ImpressionBien {
  const char* code;
  const char* fichier;
};
constexpr ImpressionBien kImpressionsBien[] = {
    {"IMPPLUVAIM", items::immobusa::kFichier},
    {"IMPPLUVAIR", items::immorapp::kFichier},
};

const char* FichierBienImprime(const std::string& code) {
  for (const ImpressionBien& i : kImpressionsBien)
    if (code == i.code) return i.fichier;
  return nullptr;
}

// A stored study's key: its kind, sub-code (8 characters each, blank-padded),
// the dossier code (9) and the sequence (3).
constexpr size_t kLongueurCleEtude = 28;
constexpr int kPositionDossierCleEtude = 17;

// What a key typed in the window names that no print could show: the
// refusal's text, or "" when the key names the open dossier, an asset of it
// (for the prints of one asset) or a stored study of its household (of the
// SCI acquisition study's kind, for the SCI syntheses). A print of a key
// naming nothing would lay out zeros under the open dossier's names, and
// one of another household's study its figures under them.
std::string CleSansEtude(const std::string& code, const std::string& cles, bool sci) {
  // The syntheses say what they ask for; another household's study is
  // named as such.
  const auto refus = [&code, sci](std::string texte) {
    return sci && code != "IMPSIMSCI" ? SimulationsSCIAttendues(code) : texte;
  };
  const auto pasSCI = [&code](const std::string& cle) {
    return "La clé " + cle + " ne désigne pas une simulation SCI enregistrée : l'impression " + code +
           " n'est pas faite.";
  };
  const std::string ouvert = SupprimeBlancs(CodeDossierCourant, 3);
  const auto autreDossier = [&](const std::string& cle, const std::string& dossier) {
    return "La clé " + cle + " désigne une étude du dossier " + dossier +
           ", pas du dossier ouvert (" + ouvert + ") : l'impression " + code +
           " n'est pas faite. Ouvrez ce dossier pour l'imprimer.";
  };
  const char* fichierBien = FichierBienImprime(code);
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
        return refus("Aucun dossier ne porte le code " + cle + " : l'impression " + code +
                     " n'est pas faite.");
      // The study's pages name the open household: another's figures would
      // print under its names. A dossier's study is printed from the
      // dossier's own code: a person's or an asset's code beside it holds
      // none of the study's terms.
      const bool dossierEntier = cle.size() == 9 && cle == ouvert;
      const bool bienDuMenage =
          cle.size() == 17 && CopyFrom(cle, 1, 8) == CopyFrom(ouvert, 1, 8) && !EtudeDuDossier(code);
      if (!dossierEntier && !bienDuMenage)
        return refus("Le code " + cle + " n'est pas celui du dossier ouvert (" + ouvert +
                     ") : l'impression " + code + " n'est pas faite. Ouvrez ce dossier pour "
                     "l'imprimer.");
      // The print of one asset shows that asset's figures, and no other key
      // has any.
      if (fichierBien != nullptr &&
          (cle.size() != 17 || !ExisteEnregistrement(fichierBien, "CODCLEF", cle)))
        return "La clé " + cle + " ne désigne aucun bien du dossier ouvert (" + ouvert +
               ") que l'impression " + code + " puisse montrer : elle n'est pas faite. Indiquez "
               "la clé du bien (17 chiffres : dossier, rubrique et numéro).";
      if (sci) return refus(pasSCI(cle));
      continue;
    }
    if (fichierBien != nullptr)
      return "La clé " + cle + " ne désigne aucun bien du dossier ouvert (" + ouvert +
             ") que l'impression " + code + " puisse montrer : elle n'est pas faite. Indiquez la "
             "clé du bien (17 chiffres : dossier, rubrique et numéro).";
    // The partial surrenders keep their studies in a file of their own.
    if (code == "IMPRACH") continue;
    // A key is the study's whole key: a longer one is not read by its start.
    if (cle.size() != kLongueurCleEtude)
      return refus("La clé " + cle + " compte " + std::to_string(cle.size()) +
             " caractères, et celle d'une étude enregistrée " + std::to_string(kLongueurCleEtude) +
             " (genre, sous-code, dossier et numéro) : l'impression " + code + " n'est pas faite.");
    std::vector<uint8_t> image;
    if (!LitImageExacte("PRODUITS", "CLEFPROD", cle, image))
      return refus("Aucune étude enregistrée ne porte la clé " + cle + " : l'impression " + code +
                   " n'est pas faite.");
    const std::string dossier = SupprimeBlancs(CopyFrom(cle, kPositionDossierCleEtude, 9), 3);
    if (CopyFrom(dossier, 1, 8) != CopyFrom(ouvert, 1, 8)) return autreDossier(cle, dossier);
    if (sci && CopyFrom(cle, 1, 6) != "SIMSCI") return refus(pasSCI(cle));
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
  // A code the wizard does not know is named as such, not taken for a print
  // with nothing chosen.
  // The one SCI synthesis prints through the wizard's comparison code.
  const auto& connus = CodesImpressionAcceptes();
  if (code != "IMPSYNSCI" && std::find(connus.begin(), connus.end(), code) == connus.end()) {
    const std::string refus =
        code.empty() ? std::string("Aucun code d'impression n'est saisi : aucune impression n'est faite.")
                     : "Le code d'impression « " + code + " » est inconnu : aucune impression n'est faite.";
    EnvoieCommandeWD("ERREUR," + TexteSurPourCommande(refus));
    RecordFailedOutput("of the print " + code + " (" + refus + ")");
    return;
  }
  // The edition's page model has no table yet: it would hand a client a page
  // with nothing on it.
  if (code == "IMPTALMO") {
    const std::string refus =
        "Le modèle de page « Talmo » ne comporte encore aucun tableau : aucune impression n'est faite.";
    EnvoieCommandeWD("ERREUR," + TexteSurPourCommande(refus));
    RecordFailedOutput("of the print " + code + " (" + refus + ")");
    return;
  }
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

    if (!refus.empty()) {
      EnvoieCommandeWD("ERREUR," + refus);
      RecordLostOutput("l'impression " + code + " n'est pas faite : " + refus);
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
      RecordLostOutput("l'impression " + code + " n'est pas faite : elle ne nomme aucune étude "
                       "enregistrée.");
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
