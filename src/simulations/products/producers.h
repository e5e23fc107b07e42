// The public entries of the product studies' print producers, as the print
// wizard and the batch of ticked simulations call them (the wizard's
// producer list names them). Keys are cut to their widths: simulation 28,
// job 14, flags 20.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "simulations/products/product_context.h"
#include "wizard/collect/section_flags.h"

namespace velmora {

// Free payments ("IMPVLIB"): the header loads and computes the study, the
// two sections write from what it kept for the same job.
void ImprimeEnteteVersementsLibres(const std::string& cleSimulation, int exemplaires,
                                   const std::string& cleImpression,
                                   const DrapeauxSections& drapeaux);
void ImprimeParametresVersementsLibres(const std::string& cleSimulation,
                                       const std::string& cleImpression);
void ImprimeEvolutionVersementsLibres(const std::string& cleSimulation,
                                      const std::string& cleImpression);

class MoteurVersementsLibres;
// The free-payments rows of a computed account, also written by the studies
// that compare their cash with such an account: "IWPARAMVLIB" 1, 2, 7 and 20,
// then "IWEVOL2VLIB" a year, with the client's age (`ageAnnee1` in year 1).
void EcritParametresVersementsLibres(const std::string& cle, const std::string& dossier,
                                     const MoteurVersementsLibres& moteur);
void EcritEvolutionVersementsLibres(const std::string& cle, const MoteurVersementsLibres& moteur,
                                    int ageAnnee1);

// Free payments converted into a life annuity ("IMPVLIBRV").
void ImprimeEnteteVersLibresRenteViagere(const std::string& cleSimulation, int exemplaires,
                                         const std::string& cleImpression,
                                         const DrapeauxSections& drapeaux);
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

// Savings ending in a life annuity, single premium ("IMPPURV") and periodic
// premiums ("IMPPPRV"): the header loads the study for its job, the
// saving-phase section computes the account, the annuity section the
// annuities and their tax from that account.
void ImprimeEnteteRenteViagerePU(const std::string& cleSimulation, int exemplaires,
                                 const std::string& cleImpression, const DrapeauxSections& drapeaux);
void ImprimeParametresRenteViagerePU(const std::string& cleSimulation,
                                     const std::string& cleImpression);
void ImprimeEvolutionCapitalisationRenteViagerePU(const std::string& cleSimulation,
                                                  const std::string& cleImpression);
void ImprimeEvolutionRentesRenteViagerePU(const std::string& cleSimulation,
                                          const std::string& cleImpression);
void ImprimeEnteteRenteViagerePP(const std::string& cleSimulation, int exemplaires,
                                 const std::string& cleImpression, const DrapeauxSections& drapeaux);
void ImprimeParametresRenteViagerePP(const std::string& cleSimulation,
                                     const std::string& cleImpression);
void ImprimeEvolutionCapitalisationRenteViagerePP(const std::string& cleSimulation,
                                                  const std::string& cleImpression);
void ImprimeEvolutionRentesRenteViagerePP(const std::string& cleSimulation,
                                          const std::string& cleImpression);

// The household's marginal rate of a year with the annuity added to the
// person's incomes under the origin code, the retired persons' pensions in
// place of their earnings: the dossier's incomes are as before afterwards.
// None when the tax could not be computed.
std::optional<float> TauxMarginalRenteFoyer(const ContexteProduit& contexte, int annee,
                                            int16_t origine, double rente);

// Savings ending in programmed withdrawals, single premium ("IMPPURP") and
// periodic premiums ("IMPPPRP"), in the wizard's order: header (the study
// and its tax option), parameters (the first withdrawal searched in mode 1),
// saving phase, withdrawals.
void ImprimeEnteteRetraitsPartielsPU(const std::string& cleSimulation, int exemplaires,
                                     const std::string& cleImpression,
                                     const DrapeauxSections& drapeaux);
void ImprimeParametresRetraitsPartielsPU(const std::string& cleSimulation,
                                         const std::string& cleImpression);
void ImprimeEvolutionCapitalisationRetraitsPartielsPU(const std::string& cleSimulation,
                                                      const std::string& cleImpression);
void ImprimeEvolutionRetraitsRetraitsPartielsPU(const std::string& cleSimulation,
                                                const std::string& cleImpression);
void ImprimeEnteteRetraitsPartielsPP(const std::string& cleSimulation, int exemplaires,
                                     const std::string& cleImpression,
                                     const DrapeauxSections& drapeaux);
void ImprimeParametresRetraitsPartielsPP(const std::string& cleSimulation,
                                         const std::string& cleImpression);
void ImprimeEvolutionCapitalisationRetraitsPartielsPP(const std::string& cleSimulation,
                                                      const std::string& cleImpression);
void ImprimeEvolutionRetraitsRetraitsPartielsPP(const std::string& cleSimulation,
                                                const std::string& cleImpression);

// The retirement income comparison of one person ("IMPPUPP"): the stored
// comparison (made the first time with the default assumptions) sizes four
// products for the wished complement; its premiums are stored again, then
// the header and parameter rows written under a new job key.
void ImprimeComplementRevenu(const std::string& codePersonne, int exemplaires);

// The provident projection of one person ("IMPPROJP"): the person's needs
// computed, then year by year to retirement the death capital to provide,
// the cover in place and the cost of insuring the rest. An empty job key
// makes a new one.
void ImprimeProjectionPrevoyance(const std::string& codePersonne, int exemplaires,
                                 const std::string& cleImpression);

// The PERP ("IMPPERP"): the load entry first, then the header (the holder's
// code in place of copies) and the sections, which print only for the
// holder's person digit. The annuity exit takes the PEP flag ("O").
void ChargeSimulationPERP(const std::string& cleSimulation);
void EcritEntetePERP(const std::string& cleSimulation, const std::string& cleImpression,
                     const DrapeauxSections& drapeaux);
void EcritMargesPERP(const std::string& cleSimulation, const std::string& cleImpression);
void EcritIncidenceFiscalePERP(const std::string& cleSimulation,
                               const std::string& cleImpression);
void EcritEvolutionComptePERP(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEvolutionRentesPERP(const std::string& cleSimulation, const std::string& cleImpression);
void EcritReinvestissementCapitalPERP(const std::string& cleSimulation,
                                      const std::string& cleImpression);
void EcritReinvestissementRentePERP(const std::string& cleSimulation,
                                    const std::string& cleImpression, const std::string& pep);

// The new PER ("IMPNEWPER"): the whole print in one call.
void ImprimeNouveauPER(const std::string& cleSimulation, const std::string& cleImpression);

// Madelin ("IMPMADEL"), for one person code: the header (copies 0 or less
// write none) and six sections, written only for a person with a MADELIN
// record whose digit the household's Madelin persons hold.
void EcritEnteteMadelin(const std::string& codePersonne, int exemplaires,
                        const std::string& cleImpression, const DrapeauxSections& drapeaux);
void EcritMargesMadelin(const std::string& codePersonne, const std::string& cleImpression);
void EcritIncidenceFiscaleMadelin(const std::string& codePersonne,
                                  const std::string& cleImpression);
void EcritEvolutionCompteMadelin(const std::string& codePersonne,
                                 const std::string& cleImpression);
void EcritEvolutionRentesMadelin(const std::string& codePersonne,
                                 const std::string& cleImpression);
void EcritReinvestissementCapitalMadelin(const std::string& codePersonne,
                                         const std::string& cleImpression);
void EcritReinvestissementRenteMadelin(const std::string& codePersonne,
                                       const std::string& cleImpression, const std::string& pep);

}  // namespace velmora
