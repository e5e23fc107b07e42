#include "reports/older/products/partial_surrender_tax_report.h"

#include "foundation/database/operations.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/product_rows.h"
#include "reports/current/products/partial_surrender_tax_report.h"

namespace velmora {

LayoutReport::Drapeaux Timp_FiscaRetraitPU::LitDrapeaux(const std::string& flags) const {
  if (!flags.empty()) return OlderLayoutReport::LitDrapeaux(flags);
  const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, kLigneOptions);
  return OlderLayoutReport::LitDrapeaux((lignes.empty() ? std::string() : lignes.front().texte) +
                                        ",O,O,O,O");
}

void Timp_FiscaRetraitPU::ImprimeChapitres(const std::string& flags) {
  constexpr int kChamp = kOptionPremierDrapeau + 1;
  const Drapeaux drapeaux = LitDrapeaux(flags);
  // The divider comes first; the contract is read before the chapters. A
  // missing row, or one naming another dossier's contract, reads nothing.
  bool lu = false;
  auto litContrat = [this, &lu] {
    if (lu) return;
    lu = true;
    CodeProduitRachat = CodeClientDeLigne(CleInterfa, kLigneRachat, false, 12, CodeDossier);
    if (CodeProduitRachat.empty()) {
      HRaz("RACHPART");
      return;
    }
    LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(CodeProduitRachat, 1, 9));
    LitEnregistrementExact("RACHPART", "CODPROD", CodeProduitRachat);
  };
  auto chapitre = [&litContrat](std::function<void()> f) {
    return [litContrat, f] {
      litContrat();
      f();
    };
  };
  ExecuteChapitresAnciens(
      drapeaux,
      {{0, "Versement unique, sortie en retraits partiels ", {}, TestDrapeau::Toujours},
       Chapitre(kChamp, "Evolution du compte ", chapitre([this] { ImprimeEvolutionCompte(); })),
       Chapitre(kChamp + 1, "Imposition des retraits ",
                chapitre([this] { ImprimeImpositionRetraits(); })),
       Chapitre(kChamp + 2, "", chapitre([this] { ImprimeImpositionRetraitsSuite(); }))},
      nullptr);
}

void Timp_FiscaRetraitPU::ImprimeEvolutionCompte() { ImprimeEvolutionCompteRachats(*this, true); }

void Timp_FiscaRetraitPU::ImprimeImpositionRetraits() {
  ImprimeImpositionRetraitsRachats(*this, true);
}

void Timp_FiscaRetraitPU::ImprimeImpositionRetraitsSuite() {
  ImprimeImpositionRetraitsSuiteRachats(*this);
}

}  // namespace velmora
