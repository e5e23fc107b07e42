// The host's file and folder choosers, run as host procedures whose
// arguments travel between double quotes in one command.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A value put between the double quotes of a host procedure's argument: no
// quote can end the argument and no control character can add a line.
std::string ArgumentProcedureHote(std::string_view valeur);

// The command that runs the host's folder chooser from `dossier`.
std::string CommandeChoixRepertoireHote(const std::string& dossier, const std::string& titre);
// Runs it and answers the folder chosen (the host variable
// "DossierSelectionne"), empty when none.
std::string ChoisitRepertoireHote(const std::string& dossier, const std::string& titre);

// What a chooser left in the host variable, whole (past a carriage return
// or the exchange record's length).
std::string ValeurChoisieEntiere(const std::string& variable);

// Whether a folder name holds a control character (CR, LF, tab...), which
// no folder chosen or kept in the settings may.
bool RepertoireAvecCaractereControle(std::string_view dossier);

}  // namespace velmora
