// The public entries of the product studies' print producers, as the print
// wizard and the batch of ticked simulations call them (register.cpp names
// them). Keys are cut to their widths: simulation 28, job 14, flags 20.
#pragma once

#include <string>

namespace velmora {

// Free payments ("IMPVLIB"): the header loads and computes the study, the
// two sections write from what it kept for the same job.
void ImprimeEnteteVersementsLibres(const std::string& cleSimulation, int exemplaires,
                                   const std::string& cleImpression,
                                   const std::string& drapeaux);
void ImprimeParametresVersementsLibres(const std::string& cleSimulation,
                                       const std::string& cleImpression);
void ImprimeEvolutionVersementsLibres(const std::string& cleSimulation,
                                      const std::string& cleImpression);

// Free payments converted into a life annuity ("IMPVLIBRV").
void ImprimeEnteteVersLibresRenteViagere(const std::string& cleSimulation, int exemplaires,
                                         const std::string& cleImpression,
                                         const std::string& drapeaux);
void ImprimeParametresVersLibresRenteViagere(const std::string& cleSimulation,
                                             const std::string& cleImpression);
void ImprimeEvolutionCompteVersLibresRenteViagere(const std::string& cleSimulation,
                                                  const std::string& cleImpression);
void ImprimeEvolutionRentesVersLibresRenteViagere(const std::string& cleSimulation,
                                                  const std::string& cleImpression);

// Partial surrenders ("IMPRACH"): the whole job from the RACHPART record of
// the product code (its first 12 characters).
void ImprimeRachatsPartiels(const std::string& codeProduit, int exemplaires,
                            const std::string& cleImpression);

// Death cover funding a life annuity ("IMPREVIAG") or a temporary income
// ("IMPREVTMP"); an empty job key asks the sections and copies first.
void ImprimeCapitalDecesRenteViagere(const std::string& cleSimulation,
                                     const std::string& cleImpression);
void ImprimeCapitalDecesRenteTemporaire(const std::string& cleSimulation,
                                        const std::string& cleImpression);

// Deferred payment of duties ("IMPPDIFF"), from the open deferred-payment
// window; an empty job key makes a new one.
void ImprimePaiementDiffere(const std::string& cleImpression);
// The deferred-payment window: each validation prints what it shows, until
// the user leaves it.
void SaisitPaiementDiffere();

}  // namespace velmora
