#include "reports/current/wealth_review/income_tax_analysis_source.h"

#include <algorithm>

#include "exchange/outside/box_table.h"
#include "exchange/outside/outside_tax.h"

namespace velmora {

namespace {

// The layer of the outside program: its computation, and the box table and
// split by group that the exchange layer keeps after a fill.
class SourceAnalyseOvd : public SourceAnalyseImpot {
 public:
  void Calcule(const std::string& dossier) override { CalculeImpotOvd(dossier, "2023", 2); }
  std::string Campagne() override { return AnneeCampagneOvd(); }

  std::vector<CaseDeclaree> Cases(const std::string& dossier) override {
    ChargeCases2042Client(dossier);
    const auto& table = TableCases2042();
    int dernier = 0;
    for (int n = 1; n <= kDerniereCase2042; ++n)
      if (table[n].Montant != 0) dernier = n;
    std::vector<CaseDeclaree> cases(static_cast<size_t>(dernier) + 1);
    for (int n = 1; n <= dernier; ++n) {
      const Rec_RevBareme& r = table[n];
      cases[n] = {r.Montant, r.Rubrique, r.Designation, r.CodeCase, r.Personne, r.Groupe,
                  r.IndiceCase};
    }
    return cases;
  }

  std::vector<ImpotGroupe> Repartit(const std::string& dossier,
                                    const std::vector<CaseDeclaree>& cases) override {
    auto& table = TableCases2042();
    for (int n = 1; n <= kDerniereCase2042; ++n) table[n].Groupe = 0;
    int dernierGroupe = 0;
    for (size_t n = 1; n < cases.size(); ++n) {
      if (!IndiceCase2042Valide(static_cast<int>(n))) break;
      const int16_t g = IndiceGroupeImpotValide(cases[n].Groupe) ? cases[n].Groupe : 0;
      table[n].Groupe = g;
      dernierGroupe = std::max<int>(dernierGroupe, g);
    }
    RepartitImpotParCategorie(dossier);
    std::vector<ImpotGroupe> groupes(static_cast<size_t>(dernierGroupe) + 1);
    for (int g = 0; g <= dernierGroupe; ++g) {
      const RGroupeImpot& r = TableGroupesImpot[g];
      groupes[g] = {r.Declare, r.TMI, r.TRI, r.ImpotSimple, r.PrelevementsSociaux, r.ImpotTotal,
                    r.Part};
    }
    return groupes;
  }
};

std::unique_ptr<SourceAnalyseImpot>& SourceInstallee() {
  static std::unique_ptr<SourceAnalyseImpot> source;
  return source;
}

}  // namespace

SourceAnalyseImpot& SourceAnalyseImpotCourante() {
  std::unique_ptr<SourceAnalyseImpot>& s = SourceInstallee();
  if (!s) s = std::make_unique<SourceAnalyseOvd>();
  return *s;
}

void InstalleSourceAnalyseImpot(std::unique_ptr<SourceAnalyseImpot> source) {
  SourceInstallee() = std::move(source);
}

}  // namespace velmora
