// The installation's parameter files: PARAM.DTA and NETWORK.DTA (profile
// files, section "COMPOSANTS") and the PARAMDTA file of the database, each
// parameter line being a list of up to 32 separated values.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ini_file.h"

namespace velmora {

// Element 0: the number of the last non-empty value on two digits ("00" to
// "32"); elements 1 to 32: the values in order, empty ones keeping their place.
using table_param = std::array<std::string, 33>;

// The separator between the values of a parameter line.
extern std::string SeparateurParam;

// The table shared by every TParamDTA.
extern table_param ParamLu;

// Puts SeparateurParam and ParamLu back to their start-up state (tests).
void ReinitialiseParametres();

// Splits `texte` into `table`. A given separator (its first character) serves
// for this call only. Values are not trimmed; beyond the 32nd they are
// dropped; elements after the last value are left as they were.
void DecoupeParam(std::string_view texte, table_param& table,
                  std::string_view separateur = {});

// Reads one key of a profile file into a cleared table (left cleared, element
// 0 empty, when the file or key is missing). A relative name is taken from
// the current folder; "NETWORK.DTA" is always read in the current folder.
void LitParamIni(std::string_view fichier, std::string_view cle, table_param& table,
                 std::string_view section);

// The same for several keys in a row, from the file read once.
IniDocument DocumentParamIni(std::string_view fichier);
void LitParamIni(const IniDocument& fichier, std::string_view cle, table_param& table,
                 std::string_view section);

// Writes elements 1 to 32, each followed by the separator, as one key of a
// profile file. False when the file could not be written.
bool EcritParamIni(std::string_view fichier, std::string_view cle,
                   const table_param& table, std::string_view section);

// Reads the PARAMDTA record of a key into a cleared table, with a locking
// read that is retried while another station holds the record, at most
// kRelecturesParamHF times; the table then stays empty and HDejaBloque() is
// true.
constexpr int kRelecturesParamHF = 50;
constexpr int kPauseRelectureParamHFMs = 100;
void LitParamHF(std::string_view inutilise, std::string_view cle, table_param& table);

// One setting of section "COMPOSANTS" of ..\FIC01\PARAM.DTA, the name taken
// from the installation's program folder.
class TParamDTA {
 public:
  TParamDTA();

  // Only the first value of the line comes back (up to its first comma).
  void LitParametre(std::string_view cle, std::string& valeur);
  // The same from the file already read (its native path is CheminNatif()).
  void LitParametre(const IniDocument& fichier, std::string_view cle, std::string& valeur);
  std::string CheminNatif() const;
  bool EcritParametre(std::string_view cle, std::string_view valeur);
  // A choice of this run's that the next runs start from (the wizard's
  // layout box): this run reads it back at once, the file gets it when the
  // run ends (EcritParametresDeFinDeRun), so that a run going on meanwhile
  // in the same installation keeps its own choice.
  void EcritParametreEnFinDeRun(std::string_view cle, std::string_view valeur);

  std::string NomFichier = "..\\FIC01\\PARAM.DTA";
};

// Writes the choices kept for the end of the run, and forgets them; false
// when one could not be written.
bool EcritParametresDeFinDeRun();

}  // namespace velmora
