// A tax-synthesis job in the shape its producer writes it (the producer's own
// tests' figures) and the household records it reads, printed by both
// layouts' tests: income tax 4 331, bracket 30.00 %, 1 370 taxed in it,
// rents 7 000, investment income 1 300 then the separating row, social
// charges 500 at 17.20 %; IFI 7 400 at 0.70 %; first-order duties
// 100 948.88 + 35 000 = 135 949 (rounded), second order 0 + 41 014 = 41 014.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

// A household of its own per case (the records of a table's cases stay in
// the database), named by the job's "IWNUMCLI" row: Monsieur Jean DUPONT, of
// that status, community of acquests, with those clauses; his wife as heir of
// kind 4.
inline std::string FoyerSynthese(int numero, const std::string& situation, const std::string& attribution,
                  const std::string& partage, const std::string& choix = "OOO") {
  const std::string n = std::to_string(numero);
  return R"(
records CLIENT
  record
    1 = DU
    2 = 00000)" + n + R"(
    3 = 1
    4 = DUPONT
    6 = Jean
    13 = )" + situation + R"(
    14 = 1
    23 = 30001
    41 = )" + attribution + R"(
    42 = )" + partage + R"(
records CLIPART
  record
    1 = DU00000)" + n + R"(1
    74 = )" + choix + R"(
records ANNEXE
  record
    1 = 30
    2 = 001
    3 = Communauté réduite aux acquêts
records SUCCRESE
  record
    1 = DU00000)" + n + R"(1
    2 = 4
    3 = 001
    4 = DUPONT
    5 = Marie
    12 = 2
)";
}

inline std::string DonationsSynthese(int numero, const std::vector<std::pair<std::string, std::string>>& dons) {
  std::string r = "records DONATION\n";
  int n = 1;
  for (const auto& d : dons)
    r += "  record\n    1 = DU00000" + std::to_string(numero) + "14001\n    2 = 00" + std::to_string(n++) + "\n    3 = " +
         d.first + "\n    18 = " + d.second + "\n";
  return r;
}

// The producer's rows (its own tests' figures), one section each.
inline const std::vector<std::string> kImpotRevenu = {
    "IWSYNTHFISC1|00001||Montant de l'impôt,4331",
    "IWSYNTHFISC1|00002||Tranche Marginale d'Imposition (TMI),30.00",
    "IWSYNTHFISC1|00003||Revenus taxés dans la TMI,1370",
    "IWSYNTHFISC1|00004||Montant des revenus fonciers taxables,7000",
    "IWSYNTHFISC1|00005||Montant des revenus mobiliers taxables,1300",
    "IWSYNTHFISC1|00006||Montant de CSG CRDS et prélèvements sociaux,500,17.20",
};
inline const std::vector<std::string> kIfi = {
    "IWSYNTHFISC2|00001||Montant de l'impôt,     7400",
    "IWSYNTHFISC2|00002||Tranche marginale de taxation (TM),     0.70",
    "IWSYNTHFISC2|00003||Actifs taxés dans la Tranche marginale,   700000",
    "IWSYNTHFISC2|00004||Coût fiscal engendré par les actifs taxés dans TM,     4900",
};
inline const std::vector<std::string> kSuccession = {
    "IWSYNTHFISC3|00002||- Décès de DUPONT Jean en premier ,100948.88",
    "IWSYNTHFISC3|00003||- Décès de DUPONT Marie en second ,35000",
    "IWSYNTHFISC4|00002||- Décès de DUPONT Marie en premier ,0",
    "IWSYNTHFISC4|00003||- Décès de DUPONT Jean en second ,41014",
    "IWSYNTHFISC5|00001||-1",
    "IWSYNTHFISC6|00001||-1",
    "IWSYNTHFISCE|00001||2",
};

inline std::vector<std::string> JobSynthese(int numero, const std::string& options,
                                     std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> r = {"IWTYPIMP|||" + options,
                                "IWNUMCLI|||DU00000" + std::to_string(numero) + "1,20240101"};
  for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}

}  // namespace velmora::testing
