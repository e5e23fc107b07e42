// The household-tax port over the program's income-tax engine: the return
// filled from the dossier then computed, and the client's stored tax data
// computed again on a changed taxable income.
#include "exchange/form2042/declaration_filling.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/client_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/operations.h"
#include "simulations/products/household_tax.h"

namespace velmora {

namespace {

ResultatImpotFoyer ResultatMoteur(const RCalculImpot& r) {
  ResultatImpotFoyer resultat;
  resultat.calcule = true;
  resultat.revenuImposable = r.RevenuImposable;
  resultat.impotNet = r.TotalAPayer;
  resultat.tauxMarginal = r.TauxMarginal;
  return resultat;
}

class ImpotFoyerMoteur : public ImpotFoyer {
 public:
  ResultatImpotFoyer CalculeDeclaration(const std::string& codeClient,
                                        const std::string& annee) override {
    RemplitDeclaration2042(codeClient, annee, nullptr, false, 0);
    if (!CalculeImpotOvd(codeClient, annee, 0)) return {};
    return ResultatMoteur(CalculImpot);
  }
  ResultatImpotFoyer ImpotApresDeduction(const std::string& codeClient,
                                         const std::string& annee, double deduction) override {
    RCalculImpot r;
    LitDonneesImpotClient(codeClient, r);
    r.RevenuImposable -= deduction;
    if (r.RevenuImposable < 0) r.RevenuImposable = 0;
    CalculeImpotRevenuClient(codeClient, annee, r);
    return ResultatMoteur(r);
  }
  ResultatImpotFoyer ImpotSurRevenu(const std::string& codeClient, const std::string& annee,
                                    double revenuImposable) override {
    RCalculImpot r;
    LitDonneesImpotClient(codeClient, r);
    r.RevenuImposable = revenuImposable;
    CalculeImpotRevenuClient(codeClient, annee, r);
    return ResultatMoteur(r);
  }
  bool EnregistreTauxMarginal(const std::string& codeClient, const std::string& annee) override {
    if (ModeConsultation) return false;
    RCalculImpot r;
    LitDonneesImpotClient(codeClient, r);
    CalculeEtEnregistreTauxMarginal(codeClient, annee, r);
    return true;
  }
};

}  // namespace

ImpotFoyer& ImpotFoyerMoteurImpot() {
  static ImpotFoyerMoteur moteur;
  return moteur;
}

}  // namespace velmora
