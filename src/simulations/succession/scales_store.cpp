#include "simulations/succession/scales_store.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/items/abatteme.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/droitsuc.h"
#include "foundation/database/items/succrese.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

namespace cli = items::client;
namespace dro = items::droitsuc;
namespace su = items::succrese;

double LitAbattement(const std::string& code, const std::string& variante,
                     const std::string& date) {
  HLitRechercheOuSuivant("ABATTEME", "CODABAT", code + variante + date);
  if (HEnDehors()) return 0;
  // A date past the code's last row lands on the next code's rows.
  if (TexteItemHF("ABATTEME", items::abatteme::Code) != code ||
      TexteItemHF("ABATTEME", items::abatteme::Variante) != variante)
    return 0;
  return ReelItemHF("ABATTEME", items::abatteme::Montant);
}

namespace {

// The brackets read, by scale and date, with the version of the data they
// were read from: a review computes each heir of each death against the same
// few scales while nothing is written.
struct TranchesLues {
  uint64_t version;
  TranchesDroits tranches;
};
std::map<std::pair<std::string, std::string>, TranchesLues> gTranchesLues;

}  // namespace

bool LitTranchesBareme(const std::string& code, const std::string& date, TranchesDroits& tranches) {
  // Closed, the store says nothing of what it will hold once opened again.
  const bool ouverte = BaseHFOuverte();
  const uint64_t version = ouverte ? VersionDonnees() : 0;
  std::pair<std::string, std::string> cle(code, date);
  if (const auto lu = gTranchesLues.find(cle);
      ouverte && lu != gTranchesLues.end() && lu->second.version == version) {
    for (int k = 1; k < 8; ++k) tranches[k] = lu->second.tranches[k];
    return true;
  }
  for (int k = 1; k < 8; ++k) tranches[k] = {};
  const std::string prefixe = " " + code;
  int n = 0;
  HLitRechercheOuSuivant("DROITSUC", "CODDROIT", prefixe + "1");
  while (!HEnDehors() && TexteCleHF("DROITSUC", "CODDROIT").substr(0, 2) == prefixe) {
    if (date >= TexteItemHF("DROITSUC", dro::Debut) && date <= TexteItemHF("DROITSUC", dro::Fin)) {
      if (++n > 7) {
        for (int k = 1; k < 8; ++k) tranches[k] = {};
        EnvoieCommandeWD("ERREUR,Le barème " + code + " compte plus de 7 tranches au " +
                         FormateDateSeparateur(date, "/") + ".");
        ++ErreursCalculDroits;
        return false;
      }
      tranches[n].Largeur = static_cast<float>(static_cast<double>(ReelItemHF("DROITSUC", dro::BorneHaute)) -
                                               ReelItemHF("DROITSUC", dro::BorneBasse));
      tranches[n].Taux = static_cast<float>(ReelItemHF("DROITSUC", dro::Taux) / 100.0);
    }
    HLitSuivant("DROITSUC", "CODDROIT");
  }
  // A scale of too many brackets is reported again at each use.
  if (ouverte) gTranchesLues[std::move(cle)] = {version, tranches};
  return true;
}

double CoefReductionDonation(const std::string& cleHeritier, const std::string& date,
                             const std::string& categorie, bool entreprise,
                             const std::string& demembrement) {
  if (date >= "20110730" && (!entreprise || demembrement != "PP")) return 1;
  // The donor's age and order of heirs, from the deceased's record.
  SavedBuffer client("CLIENT", "");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(cleHeritier, 1, 9))) return 1;
  const int age = CalculeAge(TexteItemHF("CLIENT", cli::DateNaissance), date, 0);
  return CoefReductionDonationAge(date, categorie, entreprise, demembrement, age,
                                  ItemInt16("CLIENT", cli::NbHeritiersRang));
}

void RepartitAbattementGlobal(const std::string& code) {
  std::vector<PartAbattementGlobal> entrees;
  double total = 0;
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && TexteCleHF("SUCCRESE", "CODSUCC").substr(0, code.size()) == code) {
    const std::string lien = TexteItemHF("SUCCRESE", su::Lien);
    const bool conjoint = TexteItemHF("SUCCRESE", su::Classe) == "4" && SituationCouple == 1 &&
                          !AttributionIntegrale && !CalculSecondDeces;
    if ((lien >= "10001" && lien < "10010") || lien == "11001" || lien == "11002" || conjoint) {
      PartAbattementGlobal e;
      e.cle = TexteCleHF("SUCCRESE", "CODSUCC");
      for (int k = 0; k < 3; ++k)
        e.part += ReelItemHF("SUCCRESE", su::Part, k) + ReelItemHF("SUCCRESE", su::PartAjoutee, k) -
                  ReelItemHF("SUCCRESE", su::PartRetiree, k);
      e.part += ReelItemHF("SUCCRESE", su::AssuranceTaxable) - ReelItemHF("SUCCRESE", su::AssuranceExoneree) -
                ReelItemHF("SUCCRESE", su::Exoneration);
      if (e.part >= 0) {
        e.abattement = ReelItemHF("SUCCRESE", su::AbattementRestant);
        total += e.part;
      }
      entrees.push_back(e);
    }
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
  PartageAbattementGlobal(entrees, total, DonneDateDuJour(0) >= kReformeConjoints ? 0 : 50000);
  for (const PartAbattementGlobal& e : entrees) {
    // A heir in manual mode keeps what was entered.
    if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", e.cle) ||
        MetEnMajuscules(TexteItemHF("SUCCRESE", su::Manuel)) == "N")
      continue;
    EcritReelItemHF("SUCCRESE", su::PartAbattementGlobal, static_cast<float>(e.attribution));
    HModifie("SUCCRESE");
  }
}

}  // namespace velmora
