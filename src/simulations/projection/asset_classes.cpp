#include "simulations/projection/asset_classes.h"

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/projection/older_projection_support.h"

namespace velmora {

const ClasseActifProjection* ClasseActifProjectionFichier(const std::string& fichier) {
  for (const ClasseActifProjection& c : kClassesActifsProjection)
    if (fichier == c.fichier) return &c;
  return nullptr;
}

int ClasseFluxProjection(const std::string& fichier, const std::string& rubrique) {
  if (fichier == "DEPENSES") return rubrique.compare(0, 2, "50") == 0 ? 6 : 0;
  if (fichier != "REVENUS") return 0;
  if (rubrique == "40001" || rubrique == "40014" || rubrique == "40015" || rubrique == "40016") return 1;
  if (rubrique == "40003") return 2;
  if (rubrique == "40005") return 4;
  return 5;
}

std::array<double, 9> TauxParClasseProjection(const std::string& dossier, const char* code) {
  std::array<double, 9> t{};
  for (const LigneCycle& l : LignesCycleDossier(dossier, code))
    if (l.n1 >= 1 && l.n1 <= 8) t[static_cast<size_t>(l.n1)] = ConvertitEnReel(l.texte);
  return t;
}

std::optional<double> CroissanceLoyersBienProjection(const std::string& bien) {
  if (CopyFrom(bien, 10, 2) != "02") return std::nullopt;
  const SavedBuffer garde("IMMORAPP", "CODCLEF");
  if (!LitEnregistrementExact("IMMORAPP", "CODCLEF", bien)) return std::nullopt;
  return ReelItemHF("IMMORAPP", items::immorapp::TauxComparaison, 3);
}

std::optional<double> PartChargesLoyersBienProjection(const std::string& bien) {
  if (CopyFrom(bien, 10, 2) != "02") return std::nullopt;
  const SavedBuffer garde("IMMORAPP", "CODCLEF");
  if (!LitEnregistrementExact("IMMORAPP", "CODCLEF", bien)) return std::nullopt;
  const double loyers = ReelItemHF("IMMORAPP", items::immorapp::Loyer);
  if (!(loyers > 0)) return std::nullopt;
  // Item 15 holds the year's charges with the property tax, as the yield
  // table reads them.
  return ReelItemHF("IMMORAPP", items::immorapp::TaxeFonciere) / loyers;
}

std::optional<double> PartChargesLoyersRevenuProjection(const std::string& revenu) {
  const SavedBuffer garde("REVENUS", "CODCLEF");
  if (!LitEnregistrementExact("REVENUS", "CODCLEF", revenu)) return std::nullopt;
  return PartChargesLoyersBienProjection(
      SupprimeBlancs(TexteItemHF("REVENUS", items::revenus::CleLiee), 3));
}

}  // namespace velmora
