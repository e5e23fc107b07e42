// The entry screens of form 2044: one window per group of the form's lines
// for one rental property (REVFONC2 to REVFONC6), the household's earlier
// property deficits (DEFFONC1) and the property's depreciation schedule
// (SAIAMORT). In consultation the screens show and compute but save
// nothing, and say so.
#pragma once

#include <string>

namespace velmora {

// key: CODFONCIER (property key + "001"); action "NEW", "DST" (the deletion
// confirmation only) or another (change). answer: the last key code, or
// the confirmation's answer for "DST".
void SaisitRevFonc2(const std::string& cle, const std::string& action, std::string& reponse);
void SaisitRevFonc3(const std::string& cle, const std::string& action, std::string& reponse);
void SaisitRevFonc4(const std::string& cle, const std::string& action, std::string& reponse);
void SaisitRevFonc5(const std::string& cle, const std::string& action, std::string& reponse);
void SaisitRevFonc6(const std::string& cle, const std::string& action, std::string& reponse);
// The 2044 window of a line-group code ("35202": SaisitRevFonc3); false
// for a code no window takes.
bool SaisitRevFoncGroupe(const std::string& groupe, const std::string& cle, const std::string& action,
                         std::string& reponse);

// The ten earlier deficits of the household, kept on every person's CLIPART.
void SaisitDeficitsFonciers(const std::string& client, std::string& reponse);
// The schedule of the work record, written by the 2044 window's next save.
void SaisitAmortissementsFiscaux(const std::string& cle, std::string& reponse);

// Fields to lines with the totals, lines to fields, and the save, of the
// open window, on the RFONCIER work record.
void CalculeLignesRevFonc2();
void CalculeLignesRevFonc3();
void CalculeLignesRevFonc4();
void CalculeLignesRevFonc5();
void CalculeLignesRevFonc6();
void AfficheLignesRevFonc2(const std::string& cle);
void AfficheLignesRevFonc3(const std::string& cle);
void AfficheLignesRevFonc4(const std::string& cle);
void AfficheLignesRevFonc5(const std::string& cle);
void AfficheLignesRevFonc6(const std::string& cle);
// False when nothing was written (consultation, or the store refused).
bool EnregistreRevFonc2(const std::string& cle, const std::string& action);
bool EnregistreRevFonc3(const std::string& cle, const std::string& action);
bool EnregistreRevFonc4(const std::string& cle, const std::string& action);
bool EnregistreRevFonc5(const std::string& cle, const std::string& action);
bool EnregistreRevFonc6(const std::string& cle, const std::string& action);

}  // namespace velmora
