// Small shared routines of the dossier screens and simulations over the two
// persons of a household: their names, civilities and indicators, the joint
// ownership's kind, the deletion confirmation and the kind of a dossier.
#pragma once

#include <array>
#include <string>

namespace velmora {

// Designations of persons 1 and 2 (trimmed); a missing person leaves its
// text as it was. The CLIENT buffer is kept.
void LitNomsConjoints(const std::string& dossier, std::array<std::string, 2>& noms);
// Civility codes of persons 1 and 2, a blank for a missing person.
std::string LitIndicateursConjoints(const std::string& dossier);

// Indicator 3 of persons 1 and 2 := the flag in capitals.
void EcritIndicateurClient(const std::string& dossier, const std::string& indicateur);
// Indicator number rang (1 to 8) of the person of exactly that key := the
// flag in capitals; another rank changes nothing.
void EcritIndicateurClientRang(const std::string& cle, int rang, const std::string& indicateur);

// "COM" for a married couple outside the separate-property regime, else "IND".
std::string DonneTypeDetentionCommune(const std::string& personne);
// "Commun" or "Indivis.".
std::string LibelleDetentionCommune(const std::string& personne);

// The deletion confirmation window: "ESC", "TF0" or "RET" (the last two
// confirm).
std::string ConfirmeSuppression(const std::string& texte);

// 1 when the dossier (8 characters) is registered as an asset simulation, 2
// when moreover the edition marks it as such; 0 otherwise. SIMULPAT and
// CLIPART are kept.
int TypeDossierSimulation(const std::string& dossier);

// The values of one chart for the external chart program.
extern std::array<int, 16> ValeursGraphe;
// Up to 16 comma-separated integers (0 when not a number), the rest zeros.
void DecoupeValeursGraphe(const std::string& liste);

// Replacement-rate figures of a person.
extern double RevenusActivite;
extern double PensionsEstimees;
extern double TauxRemplacementEstime;    // percent
extern double TauxRemplacementSouhaite;  // percent
void CalculeTauxRemplacement(const std::string& cle);

}  // namespace velmora
