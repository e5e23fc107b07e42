// One printed G53 study: the whole computation chain run once for a job and
// a study, kept until the job's last chapter is written, so that the header,
// parameter and taxation rows come from the same figures and never from what
// a screen showed last.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "simulations/realestate/rental_cash_flow.h"
#include "simulations/realestate/rental_result.h"
#include "simulations/realestate/rental_summary.h"

namespace velmora {

inline constexpr size_t kLongueurCleEtudeImprimee = 28;
inline constexpr size_t kLongueurCleJob = 14;

struct CalculImpressionEtude {
  CalculImpressionEtude(const RSimAcquisImmoNv& etude,
                        const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                        GenerationEtude generation = GenerationEtude::RF);

  RSimAcquisImmoNv Etude;  // as stored (the entered figures)
  std::array<REmpruntEtude, kEmpruntsEtude> Emprunts;
  std::unique_ptr<BuffersEmpruntsEtude> Buffers;
  CalculEtudeLocative Calcul;  // its own copy of the study, with the results
  TresorerieEtude Tresorerie;
  double ImpotRevente = 0;
  BilanOperation Bilan;
};

// Runs the chain on a study and its loans: loan months, tax without, rental
// years, tax with, cash flow, effort, resale, summary. The information
// messages of the cash flow go to the user. The G52 module runs its own
// generation of the chain, without the resale.
// `prepare`, when given, sees the computation before the chain runs (the
// G52 windows hand it their recompute flags and last tax table).
std::unique_ptr<CalculImpressionEtude> CalculeEtudeImprimee(
    const RSimAcquisImmoNv& etude, const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
    bool g52 = false, const std::function<void(CalculEtudeLocative&)>& prepare = {});

// Whether both keys have their full length (28 and 14 characters): a short
// or empty key prints nothing.
bool ClesImpressionEtudeValides(const std::string& cleEtude, const std::string& cleTravail);

// The computation of the study for the job: the one kept since the job's
// header, else the stored study loaded and computed now. Null when the key
// names no stored study exactly.
CalculImpressionEtude* CalculEtudeDuTravail(const std::string& cleEtude,
                                            const std::string& cleTravail, bool g52 = false);
// Forgets the job's computation of the study (after its last chapter).
void OublieCalculEtude(const std::string& cleEtude, const std::string& cleTravail);
// Forgets every kept computation (tests).
void ReinitialiseCalculsImpression();

}  // namespace velmora
