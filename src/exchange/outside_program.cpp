#include "exchange/outside_program.h"

#include "exchange/declaration_files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace velmora {

ROvd ParametresOvd;

namespace {

struct VersionAnnee {
  const char* version;
  const char* annee;
};

// No row for 2020: the versions of that campaign give 2019.
const VersionAnnee kVersions[] = {
    {"03.05.00.00", "2009"}, {"03.06.00.00", "2010"}, {"03.07.00.00", "2011"},
    {"04.00.00.00", "2012"}, {"04.01.00.00", "2013"}, {"04.02.00.00", "2014"},
    {"04.03.00.00", "2015"}, {"05.00.00.00", "2016"}, {"05.01.00.00", "2017"},
    {"05.01.04.00", "2018"}, {"05.01.07.00", "2019"}, {"05.03.03.00", "2021"},
    {"05.03.04.00", "2022"}, {"05.03.05.00", "2023"}, {"05.05.02.01", "2024"},
};

}  // namespace

int LocaliseProgrammeOvd(ROvd& ovd, const std::string& /*repertoireTravail*/) {
  ovd = ROvd();
  if (!CreateFolders(NativePath(RepertoireDeclarations()))) ovd.Statut = kOvdDossierImpossible;
  // The program is absent: the programs list stays empty.
  if (ovd.Programmes.empty()) ovd.Statut = kOvdAbsent;
  return ovd.Statut;
}

void* ChargeDllCalculOvd(const ROvd& /*ovd*/, int /*annee*/) { return nullptr; }

void LibereDllCalculOvd() {}

std::string NormaliseVersion(const std::string& version) {
  std::string reste = version + ".";
  std::string resultat;
  for (int i = 0; i < 4; ++i) {
    const int p = FindPos(".", reste);
    const std::string partie = p > 0 ? CopyFrom(reste, 1, p - 1) : std::string();
    if (p > 0) reste = CopyFrom(reste, p + 1, static_cast<int>(reste.size()));
    else reste.clear();
    if (i > 0) resultat += ".";
    resultat += FormateEntier(ConvertitEnEntier(partie), 2);
  }
  return resultat;
}

std::string LitVersionIni(const std::string& fichier) {
  const std::string natif = NativePath(fichier);
  if (!RegularFileExists(natif)) return {};
  return NormaliseVersion(IniReadString(natif, "DR", "version"));
}

std::string AnneeVersionOvd(const std::string& version) {
  const std::string v = NormaliseVersion(version);
  std::string annee = "2008";
  for (const VersionAnnee& r : kVersions)
    if (std::string(r.version) <= v) annee = r.annee;
  return annee;
}

bool VersionAuPlus(const std::string& a, const std::string& b) {
  return NormaliseVersion(a) <= NormaliseVersion(b);
}

}  // namespace velmora
