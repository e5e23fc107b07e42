// The free-payments side account of a rental study: its four parameters
// (unit-linked, allowance, fees, yield) in SAIVLIB3, then the account that
// receives the study's yearly cash flows in SAIVLIB2, run by the products'
// free-payments engine. Only the four parameters are kept, in the study.
#pragma once

#include <string>

namespace velmora {

void GereCompteVersementsLibres();
void GereCompteVersementsLibresNv();
// `codeRetour`: the answer that closed the account window ("TF0" or "ESC").
void AfficheCompteVersementsLibres(std::string& codeRetour);
void AfficheCompteVersementsLibresNv(std::string& codeRetour);

}  // namespace velmora
