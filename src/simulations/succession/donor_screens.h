// The choosers of the gift dialogues: the successible receiving a gift, the
// donor an asset was received from (with the donor entry screen), and the
// donor's relationship among the annex codes.
#pragma once

#include <string>

namespace velmora {

// code: the owner's person code on entry, the chosen successible key (13) on
// return; reponse "ESC" means no choice.
void ChoisitSuccessible(std::string& code, std::string& reponse);
// The same over the donors (key of 12).
void ChoisitDonateur(std::string& code, std::string& reponse, const std::string& themeAide);
void AjouteDonateur(const std::string& codePersonne);
// action "NEW", "UPD" or "DST".
void SaisitDonateur(const std::string& cle, const std::string& action, std::string& reponse);
// An ANNEXE code between the bounds (families 10 to 16); codeChoisi is left
// as passed when no code is offered, and is codeActuel after "ESC".
void ChoisitLienParente(const std::string& themeAide, const std::string& codePersonne,
                        const std::string& codeActuel, std::string& codeChoisi,
                        bool avecFamille13, const std::string& codeMaxi,
                        const std::string& codeMini);

// The label of an annex code, empty when there is none.
std::string LibelleAnnexe(const std::string& code);

}  // namespace velmora
