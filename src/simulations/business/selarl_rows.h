// Producers of the BNC-to-SELARL studies: by sale ("IMPSELARL") and by
// contribution ("IMPSELARL2"). Each entry takes the study's CLEFPROD and the
// job key (a new one when empty); the batch calls the header writer, which
// loads the study, then the section writers in this order.
#pragma once

#include <string>

namespace velmora {

struct EtudeVenteSel;
struct RSimSel;

void PrepareImpSelarl(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpSelarl(const std::string& cleSimulation, const std::string& cleImpression);
void EcritCessionSelarl(const std::string& cleSimulation, const std::string& cleImpression);
void EcritConstitutionSelarl(const std::string& cleSimulation, const std::string& cleImpression);
void EcritSituationVendeurSelarl(const std::string& cleSimulation, const std::string& cleImpression);
// What the seller pays at once out of what the company pays him, and what
// the study places of the rest.
double PayeALaCessionSelarl(const EtudeVenteSel& e);
double SommePlacementsSelarl(const RSimSel& s);
void EcritComptesExploitationSelarl(const std::string& cleSimulation,
                                    const std::string& cleImpression);
void EcritResultatsFiscauxSelarl(const std::string& cleSimulation, const std::string& cleImpression);
void EcritTresoreriesSelarl(const std::string& cleSimulation, const std::string& cleImpression);
void EcritBudgetsSelarl(const std::string& cleSimulation, const std::string& cleImpression);
void EcritAnnexeIndividuelleSelarl(const std::string& cleSimulation,
                                   const std::string& cleImpression);
void EcritAnnexeSocieteSelarl(const std::string& cleSimulation, const std::string& cleImpression);
void EcritBilanSelarl(const std::string& cleSimulation, const std::string& cleImpression);
void EcritRetraiteSelarl(const std::string& cleSimulation, const std::string& cleImpression);

void PrepareImpSelarl2(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpSelarl2(const std::string& cleSimulation, const std::string& cleImpression);
void EcritCaracteristiquesSelarl2(const std::string& cleSimulation,
                                  const std::string& cleImpression);
void EcritMiseEnSocieteSelarl2(const std::string& cleSimulation, const std::string& cleImpression);
void EcritCompteExploitationIndividuelSelarl2(const std::string& cleSimulation,
                                              const std::string& cleImpression);
void EcritCompteExploitationSocieteSelarl2(const std::string& cleSimulation,
                                           const std::string& cleImpression);
void EcritResultatsFiscauxSelarl2(const std::string& cleSimulation,
                                  const std::string& cleImpression);
void EcritTresoreriesSelarl2(const std::string& cleSimulation, const std::string& cleImpression);
void EcritBudgetsSelarl2(const std::string& cleSimulation, const std::string& cleImpression);
void EcritAnnexeIndividuelleSelarl2(const std::string& cleSimulation,
                                    const std::string& cleImpression);
void EcritAnnexeSocieteSelarl2(const std::string& cleSimulation, const std::string& cleImpression);
void EcritBilanSelarl2(const std::string& cleSimulation, const std::string& cleImpression);
void EcritRetraiteSelarl2(const std::string& cleSimulation, const std::string& cleImpression);

// The synthesis of both ("IMPSELARL3"): the entry takes the sale study's key
// and finds its contribution study (the one of the same sub-code, dossier and
// sequence, else the dossier's only one); the writers read the two keys the
// entry set.
extern std::string CleEtudeVente;
extern std::string CleEtudeApport;
void ReinitialiseEtudesSynthese();
void PrepareImpSelarl3(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpSelarl3(const std::string& cleSimulation, const std::string& cleImpression);
void EcritSyntheseSelarl3(const std::string& cleSimulation, const std::string& cleImpression);

}  // namespace velmora
