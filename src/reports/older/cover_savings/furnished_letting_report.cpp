#include "reports/older/cover_savings/furnished_letting_report.h"

#include <vector>

#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/products_rows.h"

namespace velmora {

void Timp_SimnBIC::ImprimeChapitres(const std::string& flags) {
  // The three yearly tables open landscape pages, the first page of the
  // document too when one of them comes first.
  const auto paysage = [this] {
    Tsimpression s(this);
    s.SautPage(false, true, 10, 15);
  };
  const auto chapitrePaysage = [&](int champ, const char* section, std::function<void()> imprime) {
    ChapitreRapport c = Chapitre(champ, section, std::move(imprime));
    c.nouvellePage = paysage;
    return c;
  };
  std::vector<ChapitreRapport> chapitres = {
      Chapitre(3, "Paramètres de l'étude", [this] { ImprimeParametres(); }),
      chapitrePaysage(4, "Economie d'impôt", [this] { ImprimeEconomieImpot(); }),
      chapitrePaysage(5, "Evolution des flux fiscaux", [this] { ImprimeResultatBICImposable(); }),
      chapitrePaysage(6, "Trésorerie", [this] { ImprimeTresorerie(); }),
      Chapitre(7, "Bilan de l'étude", [this] { ImprimeBilan(); }),
  };
  // The comparison, and its line on the divider, only when the study ran
  // the life-insurance contract.
  if (!LignesTravail(CleInterfa, kLigneEvolutionVersLib).empty())
    chapitres.push_back(Chapitre(8, "Comparatif assurance-vie", [this] { ImprimeComparatifAssuranceVie(); }));
  // The outline's title whatever the flags; the divider by field 3.
  ExecuteChapitresAnciens(LitDrapeaux(flags), chapitres, nullptr);
}

}  // namespace velmora
