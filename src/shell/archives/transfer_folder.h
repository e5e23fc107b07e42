// The database files switched to another folder (a transfer folder, the
// central site) for the time of a scope, and archives copied to a place only
// once the copy reads back whole.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Closes every file and substitutes the folder; the destructor closes every
// file and puts the local database folder back, on every exit.
class ChangementRepertoire {
 public:
  explicit ChangementRepertoire(std::string_view dossier);
  ~ChangementRepertoire();
  ChangementRepertoire(const ChangementRepertoire&) = delete;
  ChangementRepertoire& operator=(const ChangementRepertoire&) = delete;
};

// Copies `archive` to `destination` through a temporary name beside it,
// checks the copy (member count, every member read whole) and only then
// puts it in place, so that an archive already there stays whole when the
// copy fails (the user is told which file). 0, or 99.
int PlaceArchiveVerifiee(const std::string& archive, const std::string& destination,
                         long membresAttendus, int droits = 0600);

}  // namespace velmora
