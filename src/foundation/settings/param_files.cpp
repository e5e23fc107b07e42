#include "foundation/settings/param_files.h"

#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/paramdta.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/clock.h"
#include "platform/error_output.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"

namespace velmora {

std::string SeparateurParam = ",";
table_param ParamLu;

namespace {

struct ChoixDuRun {
  std::string fichier;  // native path
  std::string cle;
  std::string valeur;
};

std::vector<ChoixDuRun>& ChoixDeFinDeRun() {
  static std::vector<ChoixDuRun> choix;
  return choix;
}

ChoixDuRun* ChoixGarde(const std::string& fichier, std::string_view cle) {
  for (ChoixDuRun& c : ChoixDeFinDeRun())
    if (c.fichier == fichier && c.cle == cle) return &c;
  return nullptr;
}

}  // namespace

void ReinitialiseParametres() {
  SeparateurParam = ",";
  ParamLu.fill(std::string());
  ChoixDeFinDeRun().clear();
}

namespace {

bool IsNetworkFile(std::string_view fichier) {
  return MetEnMajuscules(SupprimeBlancs(fichier, 3)) == "NETWORK.DTA";
}

void ReadIntoTable(const IniDocument& fichier, std::string_view cle, table_param& table,
                   std::string_view section) {
  table.fill(std::string());
  std::string valeur = fichier.ReadString(section, cle);
  if (!valeur.empty() && valeur.back() != ',') valeur += ',';
  // A value of blanks and zero characters only is no value.
  if (valeur.find_first_not_of(std::string_view(" \0", 2)) != std::string::npos)
    DecoupeParam(valeur, table);
}

bool WriteTable(const std::string& path, std::string_view cle, const table_param& table,
                std::string_view section) {
  std::string texte;
  for (int i = 1; i <= 32; ++i) texte += table[i] + SeparateurParam;
  const bool ok = IniWriteString(path, section, cle, texte);
  if (!ok)
    SayOnErrorOutputUtf8(Cp1252ToUtf8("la valeur " + std::string(cle) + " n'a pas pu être écrite dans ") +
                         path);
  return ok;
}

// Resolving a name lists every folder on its way, and the parameter file is
// asked for many times per print. The last resolution is kept while the
// install folder and the name stay the same and the file it found is still
// there; a name that found no file is resolved again, so that a file created
// since, in whatever case, is found.
std::string ParamFileOfInstall(std::string_view nom) {
  struct Resolution {
    std::string dossier;
    std::string nom;
    std::string chemin;
  };
  thread_local Resolution derniere;
  const std::string dossier = InstallFolder();
  if (!derniere.chemin.empty() && derniere.nom == nom && derniere.dossier == dossier &&
      RegularFileExists(derniere.chemin))
    return derniere.chemin;
  std::string chemin = NativePath(nom, dossier);
  if (RegularFileExists(chemin))
    derniere = {dossier, std::string(nom), chemin};
  else
    derniere = {};
  return chemin;
}

}  // namespace

void DecoupeParam(std::string_view texte, table_param& table, std::string_view separateur) {
  const std::string garde = SeparateurParam;
  if (!separateur.empty()) SeparateurParam = std::string(separateur.substr(0, 1));
  const std::string sep = SeparateurParam.empty() ? std::string(",") : SeparateurParam;
  std::string reste = SupprimeBlancs(texte, 2) + sep;
  int n = 0, dernier = 0;
  while (!reste.empty() && n < 32) {
    const int p = FindPos(sep, reste);
    ++n;
    table[n] = CopyFrom(reste, 1, p - 1);
    DeleteAt(reste, 1, p);
    if (!table[n].empty()) dernier = n;
  }
  table[0] = FormateEntier(dernier, 2);
  SeparateurParam = garde;
}

IniDocument DocumentParamIni(std::string_view fichier) {
  return IniDocument(IsNetworkFile(fichier) ? NativePath(".\\NETWORK.DTA")
                                            : NativePath(fichier));
}

void LitParamIni(std::string_view fichier, std::string_view cle, table_param& table,
                 std::string_view section) {
  ReadIntoTable(DocumentParamIni(fichier), cle, table, section);
}

void LitParamIni(const IniDocument& fichier, std::string_view cle, table_param& table,
                 std::string_view section) {
  ReadIntoTable(fichier, cle, table, section);
}

bool EcritParamIni(std::string_view fichier, std::string_view cle, const table_param& table,
                   std::string_view section) {
  return WriteTable(NativePath(fichier), cle, table, section);
}

void LitParamHF(std::string_view /*inutilise*/, std::string_view cleIn, table_param& table) {
  table.fill(std::string());
  const std::string cle = MetEnMajuscules(cleIn);
  const std::string valeur = SupprimeBlancs(cle, 3);
  HLitRechercheBloque("PARAMDTA", "CLEPARAM", valeur);
  // Another station holds the record: read again, for a while only; past
  // that the table stays empty and HDejaBloque tells the caller why.
  for (int essai = 0; essai < kRelecturesParamHF && HDejaBloque(); ++essai) {
    ClockPause(kPauseRelectureParamHFMs);
    HLitRechercheBloque("PARAMDTA", "CLEPARAM", valeur);
  }
  if (HEnDehors() || HDejaBloque()) return;
  if (SupprimeBlancs(TexteItemHF("PARAMDTA", items::paramdta::Cle), 3) == SupprimeBlancs(cle, 3))
    DecoupeParam(TexteItemHF("PARAMDTA", items::paramdta::Valeurs), table);
}

TParamDTA::TParamDTA() = default;

void TParamDTA::LitParametre(std::string_view cle, std::string& valeur) {
  LitParametre(IniDocument(CheminNatif()), cle, valeur);
}

void TParamDTA::LitParametre(const IniDocument& fichier, std::string_view cle,
                             std::string& valeur) {
  if (const ChoixDuRun* c = ChoixGarde(CheminNatif(), cle)) {
    ParamLu.fill(std::string());
    ParamLu[1] = c->valeur;
  } else {
    ReadIntoTable(fichier, cle, ParamLu, "COMPOSANTS");
  }
  valeur = ParamLu[1];
}

// Taken from the program folder rather than by changing the process's
// current folder, which the news worker shares.
std::string TParamDTA::CheminNatif() const { return ParamFileOfInstall(NomFichier); }

bool TParamDTA::EcritParametre(std::string_view cle, std::string_view valeur) {
  ParamLu.fill(std::string());
  ParamLu[1] = std::string(valeur);
  return WriteTable(ParamFileOfInstall(NomFichier), cle, ParamLu, "COMPOSANTS");
}

void TParamDTA::EcritParametreEnFinDeRun(std::string_view cle, std::string_view valeur) {
  const std::string fichier = CheminNatif();
  if (ChoixDuRun* c = ChoixGarde(fichier, cle))
    c->valeur = std::string(valeur);
  else
    ChoixDeFinDeRun().push_back({fichier, std::string(cle), std::string(valeur)});
}

bool EcritParametresDeFinDeRun() {
  bool ok = true;
  table_param table;
  for (const ChoixDuRun& c : ChoixDeFinDeRun()) {
    table.fill(std::string());
    table[1] = c.valeur;
    ok = WriteTable(c.fichier, c.cle, table, "COMPOSANTS") && ok;
  }
  ChoixDeFinDeRun().clear();
  return ok;
}

}  // namespace velmora
