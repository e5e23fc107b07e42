#include "reports/current/wealth_review/income_tax_analysis_source.h"

#include "exchange/outside/outside_tax.h"

namespace velmora {

namespace {

// The layer of the outside program. Its computation is the program's own;
// its box table and its split by group read as 0 until that layer offers
// them, which prints the chapter as with the library absent.
class SourceAnalyseOvd : public SourceAnalyseImpot {
 public:
  void Calcule(const std::string& dossier) override { CalculeImpotOvd(dossier, "2023", 2); }
  std::vector<CaseDeclaree> Cases(const std::string&) override { return {}; }
  std::vector<ImpotGroupe> Repartit(const std::string&, const std::vector<CaseDeclaree>&) override {
    return {};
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
