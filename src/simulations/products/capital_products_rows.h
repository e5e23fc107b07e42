// The print producers of the death-cover, whole-life and capital-exit
// studies, under the names the print wizard and the batch call. Headers take
// (simulation key, copies, job key, flags), sections (simulation key, job
// key); keys are cut to 28 and 14 characters, flags to 20.
#pragma once

#include <string>

#include "wizard/collect/section_flags.h"

namespace velmora {

// Temporary death cover ("IMPKDECES"): one entry writes header, parameters
// and evolution; an empty job key asks the sections and copies first.
void ImprimeCapitalDeces(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteCapitalDeces(const std::string& cleSimulation, int exemplaires,
                             const std::string& cleImpression, const DrapeauxSections& drapeaux);
void EcritParametresCapitalDeces(const std::string& cleSimulation,
                                 const std::string& cleImpression);
void EcritEvolutionCapitalDeces(const std::string& cleSimulation,
                                const std::string& cleImpression);

// Whole life: single premium paying its own risk premiums ("IMPPUVU"),
// single premium ("IMPPUVE"), periodic premiums ("IMPPPVE"). Each section
// starts again from the stored study.
void EcritEnteteVieEntiereAutofinancee(const std::string& cleSimulation, int exemplaires,
                                       const std::string& cleImpression,
                                       const DrapeauxSections& drapeaux);
void EcritParametresVieEntiereAutofinancee(const std::string& cleSimulation,
                                           const std::string& cleImpression);
void EcritEvolutionVieEntiereAutofinancee(const std::string& cleSimulation,
                                          const std::string& cleImpression);
void EcritEnteteVieEntierePU(const std::string& cleSimulation, int exemplaires,
                             const std::string& cleImpression, const DrapeauxSections& drapeaux);
void EcritParametresVieEntierePU(const std::string& cleSimulation,
                                 const std::string& cleImpression);
void EcritEvolutionVieEntierePU(const std::string& cleSimulation,
                                const std::string& cleImpression);
void EcritEnteteVieEntierePP(const std::string& cleSimulation, int exemplaires,
                             const std::string& cleImpression, const DrapeauxSections& drapeaux);
void EcritParametresVieEntierePP(const std::string& cleSimulation,
                                 const std::string& cleImpression);
void EcritEvolutionVieEntierePP(const std::string& cleSimulation,
                                const std::string& cleImpression);

// Exit in capital, single premium ("IMPPUCT") and periodic premiums
// ("IMPPPCT"). The sections go on from the work record the header loaded:
// the header must run first in the same job.
void EcritEnteteSortieCapitalPU(const std::string& cleSimulation, int exemplaires,
                                const std::string& cleImpression, const std::string& drapeaux);
void EcritParametresSortieCapitalPU(const std::string& cleSimulation,
                                    const std::string& cleImpression);
void EcritEvolutionSortieCapitalPU(const std::string& cleSimulation,
                                   const std::string& cleImpression);
void EcritEnteteSortieCapitalPP(const std::string& cleSimulation, int exemplaires,
                                const std::string& cleImpression, const std::string& drapeaux);
void EcritParametresSortieCapitalPP(const std::string& cleSimulation,
                                    const std::string& cleImpression);
void EcritEvolutionSortieCapitalPP(const std::string& cleSimulation,
                                   const std::string& cleImpression);
// Their public names.
void ImprimeEnteteSortieCapitalPU(const std::string& cleSimulation, int exemplaires,
                                  const std::string& cleImpression, const DrapeauxSections& drapeaux);
void ImprimeParametresSortieCapitalPU(const std::string& cleSimulation,
                                      const std::string& cleImpression);
void ImprimeEvolutionSortieCapitalPU(const std::string& cleSimulation,
                                     const std::string& cleImpression);
void ImprimeEnteteSortieCapitalPP(const std::string& cleSimulation, int exemplaires,
                                  const std::string& cleImpression, const DrapeauxSections& drapeaux);
void ImprimeParametresSortieCapitalPP(const std::string& cleSimulation,
                                      const std::string& cleImpression);
void ImprimeEvolutionSortieCapitalPP(const std::string& cleSimulation,
                                     const std::string& cleImpression);

}  // namespace velmora
