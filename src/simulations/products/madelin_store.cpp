#include "simulations/products/madelin_store.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/madelin.h"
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
      TexteItemHF(kFichierMadelin, items::madelin::CodeClient) != code)
    return false;
  m.CodeClient = code;
  LitReelsMadelin(items::madelin::MargesRetraite, m.MargesRetraite, 4);
  LitReelsMadelin(items::madelin::MargesPrevoyance, m.MargesPrevoyance, 3);
  LitReelsMadelin(items::madelin::LimitesLegales, m.LimitesLegales, 3);
  LitReelsMadelin(items::madelin::CotisationsActuelles, m.CotisationsActuelles, 3);
  LitReelsMadelin(items::madelin::MargesDisponibles, m.MargesDisponibles, 3);
  LitReelsMadelin(items::madelin::Cotisations, m.Cotisations, 2);
  LitReelsMadelin(items::madelin::Taux, m.Taux, 6);
  m.TauxInflation = ReelItemHF(kFichierMadelin, items::madelin::TauxInflation);
  m.CodeReversion = ReelItemHF(kFichierMadelin, items::madelin::CodeReversion);
  m.CodeTauxTechnique = ReelItemHF(kFichierMadelin, items::madelin::CodeTauxTechnique);
  m.ExonerationPrelevements = TexteItemHF(kFichierMadelin, items::madelin::ExonerationPrelevements);
  m.DeductionIntegrale = TexteItemHF(kFichierMadelin, items::madelin::DeductionIntegrale);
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
