// velmora-fixtures FIXTURE_FOLDER DATABASE_FOLDER
//
// Builds (or adds to) the database of DATABASE_FOLDER from the fixture texts
// of FIXTURE_FOLDER ("<FILE>.txt", one per file of the catalogue), through
// the program's own database operations. Exit status 0, or 1 with the fault.
#include <cstdio>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  using namespace velmora;
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora-fixtures FIXTURE_FOLDER DATABASE_FOLDER\n");
    return 1;
  }
  const std::string base = argv[2];
  if (!CreateFolders(base)) {
    std::fprintf(stderr, "velmora-fixtures: cannot create %s\n", base.c_str());
    return 1;
  }
  DemarreContexteHF();
  std::string erreur;
  if (!ChargeFixturesDossier(argv[1], base, &erreur)) {
    std::fprintf(stderr, "velmora-fixtures: %s\n", erreur.c_str());
    return 1;
  }
  return 0;
}
