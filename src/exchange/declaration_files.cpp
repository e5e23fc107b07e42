/*
 * Follows a client's tax-return files through the exchange folder by their names alone, which
 * carry the code, the person digit or number, and the form. At opening, ImporteDeclarationsDossier
 * finds the dossier and its simulations in SIMULPAT and hands each code to
 * ClasseDeclarationsRetournees, which turns returned IMP_ files into numbered D_ files, with their
 * R_ counterparts. The other routines delete or copy a client's files by code. Filing, deleting
 * and copying cut the codes to eight characters and pass them through CodeClientSur before
 * building names or masks.
 */
#include "exchange/declaration_files.h"

#include <cctype>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/simulpat.h"
#include "foundation/database/operations.h"
#include "foundation/settings/session.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace velmora {
namespace {

const char* const kFormulaires[] = {"2042", "2044", "2725"};
// The largest number that fits the width of 3 asked for in Numero3.
constexpr int kMaxNumero = 999;

// An empty folder is returned as it is: a separator alone would name the root of the drive, and
// RepertoireDeclarations has to see that no data folder was given.
std::string AvecSeparateur(std::string dossier) {
  if (!dossier.empty() && dossier.back() != '\\' && dossier.back() != '/') dossier += '\\';
  return dossier;
}

// Drops the person digit of a nine-character code: "AB1234561" gives "AB123456".
std::string CodeDossier8(const std::string& code) { return CopyFrom(code, 1, 8); }

bool Existe(const std::string& dossier, const std::string& nom) {
  return RegularFileExists(NativePathInside(NativePath(dossier), nom));
}

// Copies (or moves) a file between folders; a missing source is skipped.
// False only when an existing file could not be copied.
bool Copie(const std::string& de, const std::string& nomSource, const std::string& vers,
           const std::string& nomCible, bool deplace) {
  if (!Existe(de, nomSource)) return true;
  return CopieFichier(AvecSeparateur(de) + nomSource, AvecSeparateur(vers) + nomCible, deplace) ==
         kCopieReussie;
}

void Supprime(const std::string& dossier, const std::string& nom) {
  if (Existe(dossier, nom)) RemoveFile(NativePathInside(NativePath(dossier), nom));
}

std::vector<std::string> Correspondants(const std::string& dossier, const std::string& masque) {
  return MatchingEntries(NativePath(dossier), masque);
}

bool PreparerDossier(const std::string& dossier) { return CreateFolders(NativePath(dossier)); }

std::string Numero3(int n) { return FormateEntier(n, 3); }

// The returned files of one person digit filed as declaration N of the
// dossier; 2042 and 2044 copied (the caller decides their fate), 2725 moved.
void ClasseUnRetour(const std::string& r, char chiffre, const std::string& d, int n,
                    const std::string& dossier) {
  for (const char* f : kFormulaires) {
    // DevientSimulation may still need the 2042 and 2044 under their IMP_ names, so only the 2725
    // can leave at this step.
    const bool deplace = std::string(f) == "2725";
    const std::string retour = "IMP_" + r + chiffre + "_" + f + ".csv";
    Copie(dossier, retour, dossier, "D_" + d + "_" + f + "_" + Numero3(n) + ".csv", deplace);
    Copie(dossier, "R_" + retour, dossier, "R_" + d + "_" + f + "_" + Numero3(n) + ".csv", deplace);
  }
}

// The 2042 and 2044 of a returned declaration become the ones the dossier's
// computations read.
void DevientSimulation(const std::string& r, char chiffre, const std::string& d,
                       const std::string& dossier) {
  // The 2725 is not listed because ClasseUnRetour has already moved it. The _SIM names carry no
  // number, so the returns of a dossier and of its simulations lead to the same target names.
  for (const char* f : {"2042", "2044"}) {
    const std::string retour = "IMP_" + r + chiffre + "_" + f + ".csv";
    Copie(dossier, retour, dossier, "D_" + d + "_" + f + "_SIM.csv", true);
    Copie(dossier, "R_" + retour, dossier, "R_" + d + "_" + f + "_SIM.csv", true);
  }
}

// What is left of a returned declaration once it is filed.
void SupprimeRetour(const std::string& r, char chiffre, const std::string& dossier) {
  for (const char* f : kFormulaires) {
    const std::string retour = "IMP_" + r + chiffre + "_" + f + ".csv";
    Supprime(dossier, retour);
    Supprime(dossier, "R_" + retour);
  }
}

}  // namespace

// A data folder named relative to the program (PARAM.DTA's "..\\BASE\\"), or
// none, is the installation's: the current folder moves while the program runs.
std::string RepertoireDeclarations() {
  std::string donnees = AvecSeparateur(RepertoireDonnees);
  if (IsRelativePath(donnees)) donnees = SystemPath(InstallFolder()) + "\\" + donnees;
  return donnees + "DECLARATIONS\\";
}

bool CodeClientSur(const std::string& code, bool avecPersonne) {
  if (code.size() != (avecPersonne ? 9u : 8u)) return false;
  for (size_t i = 0; i < code.size(); ++i) {
    // isalnum follows the current locale and may accept accented letters, hence the limit of 127
    // below; the cast is needed because it does not allow negative values. "AB123456" passes,
    // "A_123456" does not.
    const auto c = static_cast<unsigned char>(code[i]);
    if (i < 2 ? !std::isalnum(c) || c > 127 : !std::isdigit(c)) return false;
  }
  return true;
}

// A number is taken as soon as one of the three forms uses it, so that the forms of one
// declaration can share it: with a 2042 numbered 1 and a 2725 numbered 2, the result is 3. Gaps
// are filled again, and R_ files are not looked at. When 1 to 999 are all taken, the result is
// 999.
int PremierNumeroLibre(const std::string& code, const std::string& dossier) {
  const std::string c = CodeDossier8(code);
  for (int n = 1; n <= kMaxNumero; ++n) {
    bool pris = false;
    for (const char* f : kFormulaires)
      pris = pris || Existe(dossier, "D_" + c + "_" + f + "_" + Numero3(n) + ".csv");
    if (!pris) return n;
  }
  return kMaxNumero;
}

void ClasseDeclarationsRetournees(const std::string& retourne, const std::string& dossierCode,
                                  const std::string& dossier) {
  const std::string r = CodeDossier8(retourne);
  const std::string d = CodeDossier8(dossierCode);
  if (!CodeClientSur(r, false) || !CodeClientSur(d, false)) return;
  const bool couple = SituationCouple == 1 || SituationCouple == 2;
  for (char chiffre : {'1', '3'}) {
    const std::string base = "IMP_" + r + chiffre + "_";
    if (Existe(dossier, base + "2042.csv")) {
      // The number is worked out once, before the first copy, so the D_ and R_ files of the three
      // forms share it. When persons 1 and 3 both have a return, the second search sees the files
      // of the first and gives another number.
      ClasseUnRetour(r, chiffre, d, PremierNumeroLibre(d, dossier), dossier);
      // Person 1's own return serves the computations of a single person, the
      // joint one those of a couple.
      if ((chiffre == '1') != couple) DevientSimulation(r, chiffre, d, dossier);
      // Left in place, a filed return would be filed again at every opening.
      SupprimeRetour(r, chiffre, dossier);
    }
  }
  // A 2725 that came with a 2042 was filed with it above, so this loop serves those that came
  // alone. A 2044 without a 2042 stays where it is.
  for (char chiffre : {'1', '3'}) {
    const std::string retour = "IMP_" + r + chiffre + "_2725.csv";
    if (!Existe(dossier, retour)) continue;
    // Fixed before the moves: once the D_ file is in place, a new search would give the R_ file a
    // different number.
    const std::string cible = "_2725_" + Numero3(PremierNumeroLibre(d, dossier)) + ".csv";
    Copie(dossier, retour, dossier, "D_" + d + cible, true);
    Copie(dossier, "R_" + retour, dossier, "R_" + d + cible, true);
  }
}

void ImporteDeclarationsDossier(const std::string& codeClient, const std::string& dossier) {
  std::string d = CodeDossier8(codeClient);
  if (!CodeClientSur(d, false)) return;
  // When the code is the Copie of a SIMULPAT record, the work goes on with that record's Dossier,
  // so opening a simulation files the returns under the dossier it belongs to. The comparison
  // keeps out a record read for another code.
  HLitRecherche("SIMULPAT", "SIMULE", d);
  if (!HEnDehors() && CodeDossier8(TexteItemHF("SIMULPAT", items::simulpat::Copie)) == d)
    d = CodeDossier8(TexteItemHF("SIMULPAT", items::simulpat::Dossier));
  // The code may now come from the database, so it is checked again. Without a CLIENT record for
  // person 1 nothing is filed.
  if (!CodeClientSur(d, false) || !LitEnregistrementExact("CLIENT", "CODCLI", d + "1")) return;
  if (!PreparerDossier(dossier)) return;
  ClasseDeclarationsRetournees(d, d, dossier);
  std::vector<std::string> simulations;
  HLitRecherche("SIMULPAT", "CODSIM", d);
  // Stops at the first record of another dossier, which relies on CODSIM keeping the records of
  // one dossier next to each other.
  while (!HEnDehors() && CodeDossier8(TexteItemHF("SIMULPAT", items::simulpat::Dossier)) == d) {
    simulations.push_back(CodeDossier8(TexteItemHF("SIMULPAT", items::simulpat::Copie)));
    HLitSuivant("SIMULPAT", "CODSIM");
  }
  for (const std::string& s : simulations) ClasseDeclarationsRetournees(s, d, dossier);
}

int SupprimeDeclarationsClient(const std::string& codeClient) {
  const std::string dossier = RepertoireDeclarations();
  if (!PreparerDossier(dossier)) return kDeclarationsDossierImpossible;
  return SupprimeFichiersDeclarations(dossier, codeClient);
}

int SupprimeFichiersDeclarations(const std::string& dossier, const std::string& codeClient) {
  const std::string c = CodeDossier8(codeClient);
  // Must come before the masks: an empty code would give "IMP_*.csv", which matches the returned
  // files of all clients.
  if (!CodeClientSur(c, false)) return kDeclarationsCodeRefuse;
  if (!PreparerDossier(dossier)) return kDeclarationsDossierImpossible;
  std::vector<std::string> masques = {"Z_" + c + "*.BZ2", "IMP_" + c + "*.csv",
                                      "R_IMP_" + c + "*.csv"};
  // The "*" after the form takes in both the numbered files and the _SIM one.
  for (const char* f : {"_2042", "_2044", "_2725", "_PARA"}) {
    masques.push_back("D_" + c + f + "*.csv");
    masques.push_back("R_" + c + f + "*.csv");
  }
  for (const std::string& m : masques)
    for (const std::string& nom : Correspondants(dossier, m)) Supprime(dossier, nom);
  return kDeclarationsReussi;
}

namespace {

// The files of code `de` in `source` copied into `cible` under code `vers`:
// the returned ones by person digit, then the archives, filed declarations
// and results, whose first ten characters are the prefix and the code.
int CopieFichiersClient(const std::string& source, const std::string& de,
                        const std::string& cible, const std::string& vers) {
  if (!CodeClientSur(de, false) || !CodeClientSur(vers, false)) return kDeclarationsCodeRefuse;
  if (!PreparerDossier(source) || !PreparerDossier(cible)) return kDeclarationsDossierImpossible;
  bool ok = true;
  for (char p : {'1', '2', '3'})
    for (const char* f : kFormulaires) {
      const std::string suite = std::string(1, p) + "_" + f + ".csv";
      // Copie stands before "&& ok" so that it runs even after a failure: the remaining files are
      // still copied, and the status reports the failure at the end.
      ok = Copie(source, "IMP_" + de + suite, cible, "IMP_" + vers + suite, false) && ok;
      ok = Copie(source, "R_IMP_" + de + suite, cible, "R_IMP_" + vers + suite, false) && ok;
    }
  // The mask made of "R_" and the code does not match the R_IMP_ files, which is why the loop
  // above copies them by name.
  for (const char* prefixe : {"Z_", "D_", "R_"}) {
    const std::string masque = prefixe + de + (std::string(prefixe) == "Z_" ? "*.BZ2" : "*.csv");
    // The first ten characters give way to the new prefix and code: "D_AB123456_2042_SIM.csv"
    // copied to CD654321 keeps "_2042_SIM.csv" and becomes "D_CD654321_2042_SIM.csv".
    for (const std::string& nom : Correspondants(source, masque))
      ok = Copie(source, nom, cible, prefixe + vers + nom.substr(10), false) && ok;
  }
  return ok ? kDeclarationsReussi : kDeclarationsCopieEchouee;
}

}  // namespace

int ExporteDeclarationsClient(const std::string& cible, const std::string& codeClient,
                              const std::string& nouveauCode) {
  if (!PreparerDossier(RepertoireDeclarations())) return kDeclarationsDossierImpossible;
  return CopieFichiersClient(RepertoireDeclarations(), CodeDossier8(codeClient), cible,
                             CodeDossier8(nouveauCode));
}

int ImporteDeclarationsClient(const std::string& source, const std::string& ancienCode,
                              const std::string& codeClient) {
  return CopieFichiersClient(source, CodeDossier8(ancienCode), RepertoireDeclarations(),
                             CodeDossier8(codeClient));
}

// The four "?" stand for the form, so numbered declarations do not match and stay behind. Unlike
// CopieFichiersClient, this creates only the target folder, not the source.
int CopieSimulationsDeclaration(const std::string& source, const std::string& codeClient,
                                const std::string& nouveauCode) {
  const std::string c = CodeDossier8(codeClient);
  const std::string n = CodeDossier8(nouveauCode);
  if (!CodeClientSur(c, false) || !CodeClientSur(n, false)) return kDeclarationsCodeRefuse;
  const std::string cible = RepertoireDeclarations();
  if (!PreparerDossier(cible)) return kDeclarationsDossierImpossible;
  bool ok = Copie(source, "Z_" + c + "_DATA_SIM.bz2", cible, "Z_" + n + "_DATA_SIM.bz2", false);
  for (const char* prefixe : {"D_", "R_"})
    for (const std::string& nom : Correspondants(source, prefixe + c + "_????_SIM.csv"))
      ok = Copie(source, nom, cible, prefixe + n + nom.substr(10), false) && ok;
  return ok ? kDeclarationsReussi : kDeclarationsCopieEchouee;
}

}  // namespace velmora
