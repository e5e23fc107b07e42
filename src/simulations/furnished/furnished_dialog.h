// The entry window of one furnished-rental study (VELMORABIC): its answers,
// the read-back of every field into the study in memory, and the save.
#pragma once

#include <string>

namespace velmora {

// Shows study `cle` in mode "UPD", or "DST" under the delete confirmation;
// `reponse` comes in as the answer that closed the previous opening (its
// tab is shown again) and goes out as the one that closed this one.
void SaisitSimNBIC(const std::string& cle, const std::string& mode, std::string& reponse);

// Reads the window back into the study and its loans and raises the
// recompute flags; mode "UPD" also replaces the stored records, all or
// nothing. False when the save failed (the user told; memory keeps the
// study).
bool EnregistreSimNBIC(const std::string& cle, const std::string& mode);

}  // namespace velmora
