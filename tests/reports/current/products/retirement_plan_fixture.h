// What the Madelin and PERP tests of both layouts share: the studies' jobs
// of the goldens, as their producers write them for Jean DUPONT (retiring at
// 62), and the readings of a traced chapter.
#pragma once

#include <string>
#include <vector>

#include "reports/support/report_harness.h"

namespace velmora::testing {

// Jean DUPONT's current craftsman's period and his Madelin contract (a 4.5 %
// fee), records of the fixture form.
inline constexpr const char* kDossierMadelin = R"(
records PERIOCLI
  record
    1 = DU0000011
    2 = 08000
    3 = 20050101
    5 = O
records PROFES
  record
    1 = 08
    2 = 000
    3 = Artisan
records MADELIN
  record
    1 = DU0000011
    9 = 0.045 0 0 0 0 0
)";

// The whole Madelin job: option and identity rows, then the study's rows.
inline const std::vector<std::string> kJobMadelin = {
    "IWTYPIMP|||IMPMADEL,1,O,O,O,O,O,O,O,O",
    "IWNUMCLI|||DU0000011,20240307",
    "IWRETMADELI1|4||DU0000011,1200",
    "IWPREMADELI1|3||DU0000011,300",
    "IWTOTMADELI1|1||Retraite,1200,9000,7800",
    "IWTOTMADELI1|2||Prévoyance,300,2500,2200",
    "IWTABMADELI1|1||1500,0.30000,4000,3550,450,1050",
    "IWTABMADELI1|2||3000,0.30000,4000,3100,900,2100",
    "IWTABMADELI1|3||4500,0.30000,4000,2650,1350,3150",
    "IWPARAMMADE1|1||3000,0.04000,0.02000,0.03500,3,0,0.01000,0.00500,0.01500",
    "IWEVOLCPTMA1|1||59,3000,2850,3000,2850,30,900,2100,2850",
    "IWEVOLCPTMA1|2||60,3060,2907,3015,2864,30,904,2111,5831",
    "IWEVOLCPTMA1|3||61,3121,2965,3030,2879,30,909,2121,8966",
    "IWEVOLRENMA1|1||62,600,600,600,90,510,510,0.03000,2,4",
    "IWEVOLRENMA1|2||63,618,1218,609,93,516,1026,0.03000,2,4",
    "IWEVOLRENMA1|3||64,637,1855,618,96,522,1548,0.03000,2,4",
    "IWREINVMADE1|1||59,900,927,0,927,3000,3000",
    "IWREINVMADE1|2||60,904,1887,0,1887,3060,3015",
    "IWREINVMADE1|3||61,909,2880,0,2880,3121,3030",
    "IWREINVMAD11|||0.03000,0.02500,N",
    "IWREINV_AVR1|||9181,2.5,N",
    "IWREINV_AV1|1||2024,59,900,927,510,60,570",
    "IWREINV_AV1|2||2025,60,904,1887,516,122,638",
    "IWREINV_AV1|3||2026,61,909,2880,522,186,708",
    "IWREINV_AV1|4||2027,62,0,2952,528,190,718",
    "IWREINV_AV1|5||2028,63,0,0,534,194,728"};

// The PERP study's rows, without its option and identity rows.
inline const std::vector<std::string> kLignesPERP = {
    "IWRESPERP1|1||Revenus d'activité,40000",
    "IWRESPERP1|2||Plafond de déduction,4000",
    "IWRESPERP1|4||Cotisations versées,1000",
    "IWRESPERP1|5||Disponible,3000",
    "IWRESPERP1|6||Report,0",
    "IWBBBPERP1|1||Bénéfices,0",
    "IWBBBPERP1|2||Plafond de déduction,0",
    "IWTABPERP1|1||1000,30,4000,3700,300,700",
    "IWTABPERP1|2||2000,30,4000,3400,600,1400",
    "IWPARAMPERP1|1||2000,0.03000,0.01000,0.03500,3,0,0,0.00700,0.01500,0,1100,0.02898",
    "IWEVOLCPTPE1|1||59,2000,1940,2000,1940,30,600,1400,1940",
    "IWEVOLCPTPE1|2||60,2020,1959,1990,1930,30,597,1393,3958",
    "IWEVOLCPTPE1|3||61,2040,1979,1980,1921,30,594,1386,6059",
    "IWEVOLRENPE1|1||62,400,400,400,60,340,340,0.02000,1,7",
    "IWEVOLRENPE1|2||63,408,808,400,61,339,679,0.02000,1,7",
    "IWREINVPERP1|1||59,600,618,0,618,2000,2000",
    "IWREINVPERP1|2||60,597,1251,0,1251,2020,1990",
    "IWREINPET1|||0.03000,0.02500,N",
    "IWREINPEAVR1|||6060,2.5,N",
    "IWPERPTAUX1|||0.03000",
    "IWREINPEAV1|1||2024,59,600,618,340,40,380",
    "IWREINPEAV1|2||2025,60,597,1251,339,82,421",
    "IWREINPEAV1|3||2026,61,594,1900,338,124,462",
    "IWREINPEAV1|4||2027,62,0,1957,337,126,463"};

// A job: its first rows, then `lignes`.
inline std::vector<std::string> Job(std::vector<std::string> tete,
                                    const std::vector<std::string>& lignes) {
  tete.insert(tete.end(), lignes.begin(), lignes.end());
  return tete;
}

// The data rows ("L1", "L2") of the traced tables, in drawing order.
inline std::vector<std::vector<std::string>> RangeesDonnees(const TraceEnregistree& t) {
  std::vector<std::vector<std::string>> r;
  for (const auto& x : t.rangees)
    if (x.descripteur.rfind("L1/", 0) == 0 || x.descripteur.rfind("L2/", 0) == 0)
      r.push_back(x.cellules);
  return r;
}

// The labels of the parameter lines ("LB"), and the value of one
// ("<absent>" without the line).
inline std::vector<std::string> LibellesParametres(const TraceEnregistree& t) {
  std::vector<std::string> l;
  for (const auto& r : t.RangeesDeStyle("LB")) l.push_back(r.cellules[0]);
  return l;
}
inline std::string ValeurParametreTrace(const TraceEnregistree& t, const std::string& libelle) {
  for (const auto& r : t.RangeesDeStyle("LB"))
    if (r.cellules[0] == libelle) return r.cellules[2];
  return "<absent>";
}

}  // namespace velmora::testing
