// The row codes every print job holds, whatever its family: written by the
// job writer, read by the job reader, the wizard and the dossier clean-up.
#pragma once

namespace velmora {

// The option row: print code, copies, then one flag per section.
inline constexpr const char* kLigneOptions = "IWTYPIMP";
// The person the job was printed for, and the dossier's situation date.
inline constexpr const char* kLigneNumeroClient = "IWNUMCLI";
// The work date of the study (AAAAMMJJ).
inline constexpr const char* kLigneDateEtude = "IWDATEETUDE";

}  // namespace velmora
