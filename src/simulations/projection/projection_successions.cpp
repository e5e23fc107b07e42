#include "simulations/projection/projection_successions.h"

#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/projection/projection_services.h"
#include "simulations/projection/projection_write_back.h"
#include "simulations/succession/succession_items.h"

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
  const int garde = AssistantImpressionOuvert;
  AssistantImpressionOuvert = 1;
  ServicesProjectionCourants().CalculeSuccession(code, "JBQ", erreurs, false);
  AssistantImpressionOuvert = garde;
}

std::string SansBlancsFinals(const std::string& t) { return SupprimeBlancs(t, 2); }

void LitHeritiersSuccession(const std::string& code, RSuccession& s) {
  s = RSuccession{};
  int k = 0;
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && TexteItemHF("SUCCRESE", succession::kSucDefunt) == code) {
    const bool type4 = TexteItemHF("SUCCRESE", succession::kSucClasse) == "4";
    if (!(type4 && (OptionDroitsSuccession || OptionRegimeSuccession)) && k < kSuccHeritiersMax) {
      ++k;
      s.NbHeritiers = s.NbLignes = k;
      if (OptionDroitsSuccession)
        s.DroitsOption[k] = ReelItemHF("SUCCRESE", succession::kSucDroits, 3);
      else
        s.Droits[k] = ReelItemHF("SUCCRESE", succession::kSucDroits, 0);
      s.Prenoms[k] = SansBlancsFinals(TexteItemHF("SUCCRESE", kSuccPrenom));
      s.Noms[k] = SansBlancsFinals(TexteItemHF("SUCCRESE", kSuccNom));
      if (MetEnMajuscules(TexteItemHF("SUCCRESE", succession::kSucExclu)) == "O") s.Noms[k] += " (DCD)";
    }
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
  for (int h = 1; h <= s.NbHeritiers; ++h) {
    s.TotalDroits += s.Droits[h];
    s.TotalDroitsOption += s.DroitsOption[h];
  }
}

// The heirs' rows carry the duties of the last run: a run that fails or
// skips a heir must not leave the year before's duties to be read as this
// year's.
void EffaceDroitsSuccession(const std::string& code) {
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && TexteItemHF("SUCCRESE", succession::kSucDefunt) == code) {
    for (int v = 0; v < 6; ++v) EcritReelItemHF("SUCCRESE", succession::kSucDroits, 0, v);
    HModifie("SUCCRESE");
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
}

}  // namespace

void CalculeSuccessionsAnnuelles(XProjection& projection, RresultatPatrimonial& resultat) {
  const std::string client = projection.Stockee.CodeClient.Get();
  std::string situation;
  if (LitEnregistrementExact("CLIENT", "CODCLI", client)) situation = TexteItemHF("CLIENT", 13);
  const int n = situation == "M" || situation == "P" ? 2 : 1;
  int16_t erreurs = 0;
  for (int s = 1; s <= n && erreurs <= 0; ++s)
    LanceSuccessionProjection(CopyFrom(client, 1, 8) + std::to_string(s), erreurs);
  if (erreurs > 0) {
    EnvoieCommandeWD(
        "OuiNon,Dans la succession, une erreur a été déctectée. Une précision s'avère "
        "nécessaire avant de poursuivre cette simulation. Souhaitez-vous tout de même "
        "poursuivre le calcul?");
    if (ValeurRetourWD != 1) return;
  }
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
      int16_t ignorees = 0;
      LanceSuccessionProjection(code, ignorees);
      LitHeritiersSuccession(code, resultat.Succession(s, y));
    }
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
