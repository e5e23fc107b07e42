#include "foundation/print_jobs/job_reader.h"

#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

constexpr int kLongueurCle = 14;
constexpr int kLongueurCode = 12;

// A row code as the row writer stores it.
std::string CodeStocke(const std::string& code) {
  return MetEnMajuscules(SupprimeBlancs(CopyFrom(code, 1, kLongueurCode), 2));
}

std::string CleStockee(const std::string& cle) {
  return SupprimeBlancs(CopyFrom(cle, 1, kLongueurCle), 2);
}

}  // namespace

ChampsOptions DecoupeOptions(std::string_view texte) {
  ChampsOptions champs;
  DecoupeListeVirgule(SupprimeEspaces(texte), champs, kChampsOptions);
  return champs;
}

ChampsOptions LitOptions(const std::string& cle, const std::string& texteDonne) {
  if (!texteDonne.empty()) return DecoupeOptions(texteDonne);
  const std::vector<LigneTravail> lignes = LignesTravail(cle, kLigneOptions);
  return DecoupeOptions(lignes.empty() ? std::string() : lignes.front().texte);
}

std::vector<OptionsTravail> LitOptionsDesTravaux() {
  std::vector<OptionsTravail> travaux;
  HLitRecherche("INTERFA", "CODMOT", kLigneOptions);
  while (!HEnDehors() && SupprimeEspaces(RInterfa.CODMOT.Get()) == kLigneOptions) {
    travaux.push_back({RInterfa.CleImpression.Get(), RInterfa.CodeDossier.Get(),
                       DecoupeOptions(RInterfa.TexteComplet.Get())});
    HLitSuivant("INTERFA", "CODMOT");
  }
  return travaux;
}

std::vector<LigneTravail> LignesTravail(const std::string& cle, const std::string& code) {
  std::vector<LigneTravail> lignes;
  const std::string cleJob = CleStockee(cle);
  const std::string codeJob = CodeStocke(code);
  if (cleJob.empty() || codeJob.empty()) return lignes;
  HLitRecherche("INTERFA", "CODINT",
                AjusteLongueur(cleJob, kLongueurCle) + AjusteLongueur(codeJob, kLongueurCode));
  while (!HEnDehors() && SupprimeBlancs(RInterfa.CleImpression.Get(), 2) == cleJob &&
         SupprimeBlancs(RInterfa.CODMOT.Get(), 2) == codeJob) {
    lignes.push_back({RInterfa.TexteComplet.Get(), ConvertitEnEntier(RInterfa.Numero1.Get()),
                      ConvertitEnEntier(RInterfa.Numero2.Get())});
    HLitSuivant("INTERFA", "CODINT");
  }
  return lignes;
}

std::vector<LigneTravail> LignesTravail(const std::string& cle, const std::string& code,
                                        int numero1) {
  std::vector<LigneTravail> lignes = LignesTravail(cle, code);
  std::erase_if(lignes, [numero1](const LigneTravail& l) { return l.numero1 != numero1; });
  return lignes;
}

std::vector<LigneTravail> LignesBloc(const std::string& cle, const std::string& prefixe) {
  std::vector<LigneTravail> lignes;
  const std::string cleJob = CleStockee(cle);
  std::string code = MetEnMajuscules(prefixe);
  if (cleJob.empty() || SupprimeBlancs(code, 2).empty()) return lignes;
  // The numbered form pads its code part as the key does; the bare form
  // stays a prefix of the code.
  if (static_cast<int>(code.size()) > kLongueurCode)
    code = AjusteLongueur(SupprimeBlancs(CopyFrom(code, 1, kLongueurCode), 2), kLongueurCode) +
           CopyFrom(code, kLongueurCode + 1);
  const std::string debut = AjusteLongueur(cleJob, kLongueurCle) + code;
  HLitRecherche("INTERFA", "CODINT", debut);
  while (!HEnDehors() && RInterfa.CODINT.Get().compare(0, debut.size(), debut) == 0) {
    lignes.push_back({RInterfa.TexteComplet.Get(), ConvertitEnEntier(RInterfa.Numero1.Get()),
                      ConvertitEnEntier(RInterfa.Numero2.Get())});
    HLitSuivant("INTERFA", "CODINT");
  }
  return lignes;
}

void LitLignesTravail(const std::string& cle, const std::string& code,
                      const std::function<void(const LigneTravail&)>& ligne) {
  // Read whole first: a report may read the store again while it lays out a
  // row.
  for (const LigneTravail& l : LignesTravail(cle, code)) ligne(l);
}

}  // namespace velmora
