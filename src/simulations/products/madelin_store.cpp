#include "simulations/products/madelin_store.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

constexpr const char* kFichierMadelin = "MADELIN";

void LitReelsMadelin(int item, float* valeurs, int n) {
  for (int i = 0; i < n; ++i) valeurs[i] = ReelItemHF(kFichierMadelin, item, i);
}

}  // namespace

bool LitMadelin(const std::string& codePersonne, RMadelin& m) {
  m = RMadelin{};
  const std::string code = CopyFrom(codePersonne, 1, 9);
  if (!LitEnregistrementExact(kFichierMadelin, "CODCLI", code) ||
      TexteItemHF(kFichierMadelin, 1) != code)
    return false;
  m.CodeClient = code;
  LitReelsMadelin(2, m.MargesRetraite, 4);
  LitReelsMadelin(3, m.MargesPrevoyance, 3);
  LitReelsMadelin(5, m.LimitesLegales, 3);
  LitReelsMadelin(6, m.CotisationsActuelles, 3);
  LitReelsMadelin(7, m.MargesDisponibles, 3);
  LitReelsMadelin(8, m.Cotisations, 2);
  LitReelsMadelin(9, m.Taux, 6);
  m.TauxInflation = ReelItemHF(kFichierMadelin, 11);
  m.CodeReversion = ReelItemHF(kFichierMadelin, 12);
  m.CodeTauxTechnique = ReelItemHF(kFichierMadelin, 14);
  m.ExonerationPrelevements = TexteItemHF(kFichierMadelin, 16);
  m.DeductionIntegrale = TexteItemHF(kFichierMadelin, 17);
  return true;
}

std::optional<EtudeMadelin> PrepareEtudeMadelin(const std::string& codePersonne) {
  EtudeMadelin e;
  const std::string code = CopyFrom(codePersonne, 1, 9);
  if (!LitMadelin(code, e.madelin)) return std::nullopt;
  e.contexte = ChargeContexteProduit(code);
  e.personnes = PersonnesMadelin(code);
  RMadelin conjoint;
  const bool deuxContrats = e.personnes == "3" && LitMadelin(CodeConjointProduit(code), conjoint);
  const int anneesConjoint = e.contexte.conjoint.ageRetraite - e.contexte.conjoint.age;
  e.plan = PlanMadelin(e.madelin, deuxContrats ? &conjoint : nullptr, anneesConjoint);
  return e;
}

}  // namespace velmora
