// The entry screen of one loan of the dossier (host window "SAIEMPRU.WDW"):
// the record loaded and normalised, shown, its derived amounts recomputed
// while the user types, its schedule shown on request, saved or put back,
// and the asset it finances told about it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// Longest loan the schedule block holds: instalments plus deferral and
// franchise months (the schedule itself takes at most 500 instalments). A
// loan beyond either is refused at entry.
inline constexpr int kPeriodesMaximumEmprunt = 600;

// Modes: "NEW" (the caller prepared the EMPRUNTS buffer; the record is not
// in the file yet), "UPD", "DST" (shown read-only, deletion asked). The
// answer is the key that closed the screen, or the confirmation's answer.
void SaisitEmprunt(const std::string& cle, const std::string& mode, std::string& reponse);
// SaisitEmprunt(key, "UPD"), the linked asset then pointing at the loan;
// both are saved together.
void ModifieEmpruntBienLie(const std::string& cle);

// The steps of the screen, on the EMPRUNTS buffer and the open window.
// ChargeEmprunt tells whether the record was in the file.
bool ChargeEmprunt(const std::string& cle);
void CalculeDiffereDeblocages();
void AfficheEmprunt(const std::string& cle);
void AfficheAssuranceEmprunt(const std::string& cle);
void RecalculeEcranEmprunt(const std::string& cle);
// False when the save was refused (read-only dossier, too long a loan, a
// failed write): the user has been told.
bool EnregistreEmprunt(const std::string& cle, const std::string& mode);

// The ten releases of funds as the screen puts them in order: invalid dates
// cleared, sorted by date, those of one month merged, gaps closed, and the
// deferral (or else the franchise) lengthened to the last release.
struct Deblocages {
  std::array<std::string, 10> dates;  // AAAAMMJJ, empty when none
  std::array<float, 10> taux{};       // percent of the capital
};
void OrdonneDeblocages(Deblocages& d, int16_t& differe, int16_t& franchise);

// Whether a loan of that many instalments and months of deferral and
// franchise fits the schedule.
bool DureeEmpruntAdmise(int echeances, int differe, int franchise);

}  // namespace velmora
