// The print rows of the rental-investment studies: the job header, the
// chapter "PARAMETRES DE L'ETUDE" and the chapter "EVOLUTION DE LA
// FISCALITE". The wizard calls the entries of one study in that order under
// one job key; the G53 entries compute the study once, at the header, and
// write every chapter from that computation.
#pragma once

#include <string>

#include "wizard/collect/section_flags.h"

namespace velmora {

// Header rows "IWTYPIMP" and "IWNUMCLI". A study key that names no stored
// study writes nothing and tells the user; so do fewer than one copy.
void GenereEnteteSimAcquisImmoRF(const std::string& cleEtude, int exemplaires,
                                 const std::string& cleImpression, const std::string& drapeaux);
void GenereParametresSimAcquisImmoRF(const std::string& cleEtude, const std::string& cleImpression);
void EcritLignesFiscaliteSimAcquisImmoRF(const std::string& cleEtude,
                                         const std::string& cleImpression);

// The wizard's entries: the header entry computes the study for the job,
// the taxation entry ends the job's use of it.
void EcritEnteteImpSimAcquisImmoRF(const std::string& cleEtude, int exemplaires,
                                   const std::string& cleImpression, const DrapeauxSections& drapeaux);
void EcritParametresSimAcquisImmoRF(const std::string& cleEtude, const std::string& cleImpression);
void EcritFiscaliteSimAcquisImmoRF(const std::string& cleEtude, const std::string& cleImpression);

// The G52 module: the same rows, but rows 1 to 19 of the parameters, the
// nine tax amounts and loan years without insurance; its taxation chapter in
// its own layouts, without the resale.
void GenereEnteteSimAcquisImmoNv(const std::string& cleEtude, int exemplaires,
                                 const std::string& cleImpression, const std::string& drapeaux);
void GenereParametresSimAcquisImmoNv(const std::string& cleEtude, const std::string& cleImpression);
void EcritEnteteImpSimAcquisImmoNv(const std::string& cleEtude, int exemplaires,
                                   const std::string& cleImpression, const DrapeauxSections& drapeaux);
void EcritParametresSimAcquisImmoNv(const std::string& cleEtude, const std::string& cleImpression);
void EcritLignesFiscaliteSimAcquisImmoNv(const std::string& cleEtude,
                                         const std::string& cleImpression);
void EcritFiscaliteSimAcquisImmoNv(const std::string& cleEtude, const std::string& cleImpression);

// The oldest study ("VELMIR"): loaded afresh by each writer; parameter rows 1
// to 13, its 25-entry arrays, its ten loans without schedules.
void GenereEnteteSimAcquisImmo(const std::string& cleEtude, int exemplaires,
                               const std::string& cleImpression, const std::string& drapeaux);
void GenereParametresSimAcquisImmo(const std::string& cleEtude, const std::string& cleImpression);
// Its taxation chapter: computed afresh; the loans' periods it does not read
// add nothing.
void EcritLignesFiscaliteSimAcquisImmo(const std::string& cleEtude, const std::string& cleImpression);
void EcritFiscaliteSimAcquisImmo(const std::string& cleEtude, const std::string& cleImpression);

// The header row's text: print code, copies, the flags joined by commas (cut
// to 20 characters).
std::string TexteEnteteEtudeLocative(const std::string& codeImpression, int exemplaires,
                                     const std::string& drapeaux);

// The wizard's producer names, for the three generations.
void EnregistreProducteursEtudesLocatives();

}  // namespace velmora
