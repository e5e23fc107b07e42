/*
 * Runs the succession engine over the projected years and gathers each heir's duties into the
 * result record. A first run on the client's own dossier detects errors before the long loop
 * starts. Then, for each year and scenario, the copy dossier is set to the year, the old duties
 * are erased, the engine runs and the heirs' rows are read back. The engine hands its figures over
 * through the SUCCRESE rows, so that order matters.
 */
#include "simulations/projection/projection_successions.h"

#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/succrese.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/projection/projection_services.h"
#include "simulations/projection/projection_write_back.h"

namespace velmora {

bool OptionDroitsSuccession = false;
bool OptionRegimeSuccession = false;

namespace {

// SUCCRESE: the heir's name and first name; the heir's class, whose "4"
// the engine's settings leave out.
constexpr int kSuccNom = 4;
constexpr int kSuccPrenom = 5;
constexpr int kSuccHeritiersMax = 20;

// The engine may send "FERME" for its own window: the flag keeps it from
// closing the one of the caller.
void LanceSuccessionProjection(const std::string& code, int16_t& erreurs) {
  // The former value is put back rather than 0, so a caller that had already set the flag finds it
  // unchanged.
  const int garde = AssistantImpressionOuvert;
  AssistantImpressionOuvert = 1;
  ServicesProjectionCourants().CalculeSuccession(code, "JBQ", erreurs, false);
  AssistantImpressionOuvert = garde;
}

void LitHeritiersSuccession(const std::string& code, RSuccession& s) {
  s = RSuccession{};
  const std::vector<HeritierProjection> h = LitHeritiersProjection(code, kSuccHeritiersMax);
  s.NbHeritiers = s.NbLignes = static_cast<int32_t>(h.size());
  for (size_t i = 0; i < h.size(); ++i) {
    // The result's tables count from 1, the vector from 0. OptionDroitsSuccession sends the duties
    // to one table; the other, and its total, stay at 0.
    const int k = static_cast<int>(i) + 1;
    (OptionDroitsSuccession ? s.DroitsOption : s.Droits)[k] = h[i].droits;
    s.Prenoms[k] = h[i].prenom;
    s.Noms[k] = h[i].nom;
  }
  for (int k = 1; k <= s.NbHeritiers; ++k) {
    s.TotalDroits += s.Droits[k];
    s.TotalDroitsOption += s.DroitsOption[k];
  }
}

// The heirs' rows carry the duties of the last run: a run that fails or
// skips a heir must not leave the year before's duties to be read as this
// year's.
void EffaceDroitsSuccession(const std::string& code) {
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && TexteItemHF("SUCCRESE", items::succrese::Defunt) == code) {
    // All six values are cleared, among them 0 and 3, which LitHeritiersProjection reads.
    for (int v = 0; v < 6; ++v) EcritReelItemHF("SUCCRESE", items::succrese::Droits, 0, v);
    HModifie("SUCCRESE");
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
}

}  // namespace

std::vector<HeritierProjection> LitHeritiersProjection(const std::string& code, int maximum) {
  std::vector<HeritierProjection> h;
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && TexteItemHF("SUCCRESE", items::succrese::Defunt) == code) {
    const bool type4 = TexteItemHF("SUCCRESE", items::succrese::Classe) == "4";
    // Heirs left out do not count towards the maximum; rows beyond it are still walked but not
    // kept.
    if (!(type4 && (OptionDroitsSuccession || OptionRegimeSuccession)) &&
        static_cast<int>(h.size()) < maximum) {
      HeritierProjection x;
      x.prenom = SupprimeBlancs(TexteItemHF("SUCCRESE", kSuccPrenom), 2);
      x.nom = SupprimeBlancs(TexteItemHF("SUCCRESE", kSuccNom), 2);
      if (MetEnMajuscules(TexteItemHF("SUCCRESE", items::succrese::Exclu)) == "O") x.nom += " (DCD)";
      x.droits = ReelItemHF("SUCCRESE", items::succrese::Droits, OptionDroitsSuccession ? 3 : 0);
      h.push_back(x);
    }
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
  return h;
}

void CalculeSuccessionsAnnuelles(XProjection& projection, RresultatPatrimonial& resultat) {
  const std::string client = projection.Stockee.CodeClient.Get();
  std::string situation;
  if (LitEnregistrementExact("CLIENT", "CODCLI", client))
    situation = TexteItemHF("CLIENT", items::client::SituationFamille);
  // A client that is not found leaves the situation empty and so gets one scenario.
  const int n = situation == "M" || situation == "P" ? 2 : 1;
  int16_t erreurs = 0;
  // The ninth character of the code selects the person: "1", then "2" for a couple. The first
  // positive error count ends the loop, so the partner's run may not take place.
  for (int s = 1; s <= n && erreurs <= 0; ++s)
    LanceSuccessionProjection(CopyFrom(client, 1, 8) + std::to_string(s), erreurs);
  if (erreurs > 0) {
    EnvoieCommandeWD(
        "OuiNon,Dans la succession, une erreur a été détectée. Une précision s'avère "
        "nécessaire avant de poursuivre cette simulation. Souhaitez-vous tout de même "
        "poursuivre le calcul?");
    // Leaves before the scenarios are cleared and before the waiting window opens, so there is
    // nothing to undo.
    if (ValeurRetourWD != 1) return;
  }
  // Clears both scenarios of every year, so that years beyond Duree and a single person's second
  // scenario hold no earlier figures.
  for (int i = 1; i <= 2 * kAnneesProjection; ++i) resultat.Successions[i] = RSuccession{};
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  AfficheChamp("MESSAGE1_1", "Veuillez patienter S.V.P.");
  AfficheChamp("MESSAGE1_2", "Calcul des successions");
  AfficheChamp("MESSAGE1_3", "en cours.");
  EnvoieCommandeWD("MULTITACHE,-1");
  for (int y = 1; y <= projection.Duree(); ++y) {
    for (int s = 1; s <= n; ++s) {
      AfficheChamp("MESSAGE1_1", "Veuillez patienter S.V.P.");
      AfficheChamp("MESSAGE1_2", n == 1 ? "Calcul des successions (1)" : "Calcul des successions (2)");
      AfficheChamp("MESSAGE1_3", "Année " + std::to_string(y));
      PrepareAnneeProjection(projection, y);
      const std::string code = CopyFrom(projection.CodeCopie, 1, 8) + std::to_string(s);
      EffaceDroitsSuccession(code);
      // Errors of a yearly run do not stop the projection: heirs whose rows the run did not
      // rewrite are read with duties of 0.
      int16_t ignorees = 0;
      LanceSuccessionProjection(code, ignorees);
      LitHeritiersSuccession(code, resultat.Succession(s, y));
    }
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
