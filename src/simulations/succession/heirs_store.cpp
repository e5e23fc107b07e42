#include "simulations/succession/heirs_store.h"

#include <algorithm>

#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/succrese.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

namespace cli = items::client;
namespace su = items::succrese;

namespace {

// Calls f on every heir row of the deceased, the caller's SUCCRESE buffer
// given back afterwards.
template <typename F>
void ParcourtHeritiers(const std::string& code, F f) {
  SavedBuffer garde("SUCCRESE", "CODSUCC");
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && TexteCleHF("SUCCRESE", "CODSUCC").substr(0, code.size()) == code) {
    f();
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
}


}  // namespace

void CompteHeritiersDeRang(const std::string& code) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return;
  const std::string ordre = TexteItemHF("CLIENT", cli::OrdreHeritiers);
  int16_t nombre = 0;
  ParcourtHeritiers(code, [&] {
    const bool exclu = (EstO(TexteItemHF("SUCCRESE", su::Exclu)) ||
                        EstO(TexteItemHF("SUCCRESE", su::Renonce))) &&
                       ItemInt16("SUCCRESE", su::NbRepresentants) == 0;
    if (exclu || TexteItemHF("SUCCRESE", su::Classe) != ordre) return;
    const std::string lien = TexteItemHF("SUCCRESE", su::Lien);
    if ((ordre == "1" && lien != "10010") ||
        (ordre == "2" && lien != "11010" && lien >= "11003" && lien <= "11999"))
      ++nombre;
  });
  SetItemInt16("CLIENT", cli::NbHeritiersRang, nombre);
  SetItemInt16("CLIENT", cli::SecondCompte, 0);
  HModifie("CLIENT");
}

void CompteGrandsParents(const std::string& code, int16_t& peres, int16_t& meres) {
  peres = meres = 0;
  ParcourtHeritiers(code, [&] {
    const std::string lien = TexteItemHF("SUCCRESE", su::Lien);
    if (lien == "12001") ++peres;
    if (lien == "12002") ++meres;
  });
}

void CompteHeritiers14000(const std::string& code, int16_t& nombre) {
  nombre = 0;
  ParcourtHeritiers(code, [&] {
    const std::string lien = TexteItemHF("SUCCRESE", su::Lien);
    if (lien >= "14001" && lien <= "14999") ++nombre;
  });
}

void CalculeReserveQuotite(const std::string& code, double& reserve, double& quotite,
                           double actif) {
  CompteHeritiersDeRang(code);
  DevolutionReserve d;
  if (LitEnregistrementExact("CLIENT", "CODCLI", code)) {
    d.ordre = TexteItemHF("CLIENT", cli::OrdreHeritiers);
    d.nbHeritiersRang = ItemInt16("CLIENT", cli::NbHeritiersRang);
    d.parents = TexteItemHF("CLIENT", cli::Parents);
    d.grandsParents = TexteItemHF("CLIENT", cli::GrandsParents);
  }
  d.date = DonneDateDuJour(0);
  d.conjointReservataire = SituationCouple == 1 && !AttributionIntegrale;
  // An estate whose debts exceed its assets reserves nothing and leaves
  // nothing to dispose of.
  const double masse = std::max(actif, 0.0);
  reserve = ReserveHeritiers(d, masse);
  quotite = masse - reserve;
}

}  // namespace velmora
