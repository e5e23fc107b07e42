// The assets report on small jobs of asset rows.
#include <gtest/gtest.h>

#include <string>

#include "reports/current/wealth_review/assets_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

const char kFoyer[] = R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = DUPONT
    6 = Jean
records RUBRIQUE
  record
    1 = 01
    2 = 001
    3 = Immobilier d'usage
  record
    1 = 01
    2 = 003
    3 = Locaux professionnels
  record
    1 = 22
    2 = 001
    3 = Contrat d'assurance-Vie
  record
    1 = 30
    2 = 001
    3 = Liquidités
)";

class AssetsReport : public testing::ReportHarness {
 protected:
  std::string Imprime(const std::string& lignes, const std::string& flags = "IMPPAT,1,N,O") {
    Charge(std::string(kFoyer) + "\nrows\n  IWTYPIMP 0 0 | " + flags + "\n" + lignes);
    testing::ReportHarness::Imprime<Timp_actif_V2>("IMPPAT");
    return Pages();
  }
};

TEST_F(AssetsReport, Dump) {
  std::cout << Imprime(R"(
  IWPATRIM 1 1 | ,DU0000011010010000000,100000,100000,Maison,Propre,2001
  IWPATRIM 1 2 | ,DU0000013010010000000,100000,50000,Appartement,Communauté,2005
)");
  for (auto& s : signets) std::cout << s << "\n";
}

}  // namespace
}  // namespace velmora
