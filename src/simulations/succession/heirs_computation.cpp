#include "simulations/succession/heirs_computation.h"

#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/succession_items.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

using namespace succession;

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
  const std::string ordre = TexteItemHF("CLIENT", kCliOrdreHeritiers);
  int16_t nombre = 0;
  ParcourtHeritiers(code, [&] {
    const bool exclu = (EstO(TexteItemHF("SUCCRESE", kSucExclu)) ||
                        EstO(TexteItemHF("SUCCRESE", kSucSecondeExclusion))) &&
                       ItemInt16("SUCCRESE", kSucNbRepresentants) == 0;
    if (exclu || TexteItemHF("SUCCRESE", kSucClasse) != ordre) return;
    const std::string lien = TexteItemHF("SUCCRESE", kSucLien);
    if ((ordre == "1" && lien != "10010") ||
        (ordre == "2" && lien != "11010" && lien >= "11003" && lien <= "11999"))
      ++nombre;
  });
  SetItemInt16("CLIENT", kCliNbHeritiersRang, nombre);
  SetItemInt16("CLIENT", kCliSecondCompte, 0);
  HModifie("CLIENT");
}

void CompteGrandsParents(const std::string& code, int16_t& peres, int16_t& meres) {
  peres = meres = 0;
  ParcourtHeritiers(code, [&] {
    const std::string lien = TexteItemHF("SUCCRESE", kSucLien);
    if (lien == "12001") ++peres;
    if (lien == "12002") ++meres;
  });
}

void CompteHeritiers14000(const std::string& code, int16_t& nombre) {
  nombre = 0;
  ParcourtHeritiers(code, [&] {
    const std::string lien = TexteItemHF("SUCCRESE", kSucLien);
    if (lien >= "14001" && lien <= "14999") ++nombre;
  });
}

void CalculeReserveQuotite(const std::string& code, double& reserve, double& quotite,
                           double actif) {
  CompteHeritiersDeRang(code);
  reserve = 0;
  std::string ordre;
  int n = 0;
  std::string parents, grandsParents;
  if (LitEnregistrementExact("CLIENT", "CODCLI", code)) {
    ordre = TexteItemHF("CLIENT", kCliOrdreHeritiers);
    n = ItemInt16("CLIENT", kCliNbHeritiersRang);
    parents = TexteItemHF("CLIENT", kCliParents);
    grandsParents = TexteItemHF("CLIENT", kCliGrandsParents);
  }
  if (ordre > "1") {
    if (DonneDateDuJour(0) >= "20070101") {
      if (SituationCouple == 1 && !AttributionIntegrale) reserve = actif * 0.25;
    } else if (ordre == "2" || ordre == "3") {
      // Before 2007 the surviving parents (or grandparents' lines) each kept
      // a quarter.
      const std::string& vivants = ordre == "2" ? parents : grandsParents;
      const int nb = (CharAt(vivants, 1) == 'O') + (CharAt(vivants, 2) == 'O');
      reserve = actif / 4 * nb;
    }
  } else if (n >= 3) {
    reserve = actif * 0.75;
  } else if (n > 0) {
    reserve = actif / (n + 1) * n;
  }
  quotite = actif - reserve;
}

bool EstCategorieLiberalite(const std::string& categorie) {
  if (categorie == "20002" || categorie == "26002") return true;
  const std::string debut = CopyFrom(categorie, 1, 2);
  for (const char* d : {"21", "22", "23", "24", "25", "27"})
    if (debut == d) return true;
  return false;
}

void RepartitOptionConjoint(const std::string& /*code*/, const std::string& categorie, double& a,
                            double& b, float& z, float& y, float& x) {
  const double t = a + b;
  if (categorie == "22001") {
    x = static_cast<float>(b);
    z = y = 0;
    b = 0;
  } else if (categorie == "22002") {
    x = static_cast<float>(t * 0.25);
    z = static_cast<float>(t * 0.75);
    y = 0;
    a -= z;
    b -= x;
  } else if (categorie == "22003") {
    x = y = 0;
    z = static_cast<float>(t);
    a = b = 0;
  } else if (categorie == "22100") {
    a -= z;
    b -= x + y;
  } else if (categorie == "23001") {
    x = static_cast<float>(t * 0.5);
    y = static_cast<float>(t * 0.5);
    z = 0;
    a = b = 0;
  } else if (categorie == "24001") {
    x = static_cast<float>(t * 0.75);
    y = static_cast<float>(t * 0.25);
    z = 0;
    a = b = 0;
  } else if (categorie == "25001") {
    x = static_cast<float>(t);
    y = z = 0;
    b = 0;
  }
}

}  // namespace velmora
