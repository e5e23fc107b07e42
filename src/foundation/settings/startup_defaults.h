// Program-wide settings given their default values before any other code
// runs; the set-up, the dossier opening and the modules overwrite most of
// them later. Also the screen resolution read once at start-up.
#pragma once

#include <string>

namespace velmora {

// Database security mode passed to HSecurite; the set-up settles it.
extern int ModeSecuriteHF;
// The mode the simulation modules apply while they print.
extern int ModeSecuriteHFImpression;
// The asset simulation in use (8 characters), appended to the dossier code in
// the keys of the dossier's records; eight blanks for the real situation.
extern std::string CodeSimulationActive;
// Payment-frequency code of the life annuities the products convert
// capital into: 1 yearly; the client-firm edition sets 2 (quarterly).
extern int FrequenceRente;
// Annuity conversion table of the annuity coefficients.
extern int TableRente;
// Network mode; 0 stand-alone.
extern int ModeReseau;
// Year whose social-security ceiling the social-charges engine loads.
extern std::string AnneePlafondSecu;
// Path of the user guide.
extern std::string CheminGuide;
// The numeric argument of the command line.
extern int ParametreLigneCommande;
// Screen resolution in dots per inch, 96 to 192.
extern int ResolutionEcran;
// The dossier's 1-or-2 tax option.
extern int OptionFiscaleDossier;

// Reads the resolution from the settings that stand for the registry:
// "AppliedDPI" of HKEY_USERS\.DEFAULT\Control Panel\Desktop\WindowMetrics
// when that key exists, else "LogPixels" of HKEY_CURRENT_USER\Control
// Panel\Desktop; 96 when unread; kept between 96 and 192.
void LitResolutionEcran();

// Assigns every default in order and creates the usage log writer.
void InitialiseValeursDemarrage();

// Releases what the start-up made (the usage log writer).
void LibereValeursDemarrage();

}  // namespace velmora
