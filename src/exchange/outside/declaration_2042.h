// The outside program's 2042 exchange file ("D_<code>_2042_SIM.csv" and the
// like in the exchange folder): semicolon-separated lines of several kinds.
// The object reads it, changes the quick-entry box lines in memory and
// pushes every box into the computation library; it never writes the file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// One field of a record kind: type 0 text, 1 number, 2 date, 3 yes/no;
// width is the longest text (0 for the other types).
struct TStructureOvd {
  const char* Nom;
  uint8_t Type;
  int32_t Largeur;
  const char* Defaut;
};

class TEnregistrementOvd {
 public:
  struct Champ {
    std::string Nom;
    uint8_t Type = 0;
    int32_t Largeur = 0;
    std::string Valeur;
  };
  virtual ~TEnregistrementOvd() = default;
  virtual void InitialiseChamps() {}
  virtual void NommeType() { Type = "Indéfini"; }
  // Fields copied from the table (last index + 1 of them), "_" read "$".
  void DefinitChamps(const TStructureOvd* table, int dernier);
  int DernierIndice() const { return static_cast<int>(Champs.size()) - 1; }
  void AffecteChamp(int index, const std::string& valeur);
  std::string LitValeur(int index) const;
  std::vector<Champ> Champs;
  std::string Type;
};

class TENTETE2042 : public TEnregistrementOvd {
 public:
  TENTETE2042() { InitialiseChamps(); }
  void InitialiseChamps() override;
  void NommeType() override { Type = "ENTETE"; }
};
class TDECLARAT2042 : public TEnregistrementOvd {
 public:
  TDECLARAT2042() { InitialiseChamps(); }
  void InitialiseChamps() override;
  void NommeType() override { Type = "DECLARAT"; }
};
class TREPORT_NP12042 : public TEnregistrementOvd {
 public:
  TREPORT_NP12042() { InitialiseChamps(); }
  void InitialiseChamps() override;
  void NommeType() override { Type = "REPORT_Np1"; }
};
class TDPERSACHARGE2042 : public TEnregistrementOvd {
 public:
  TDPERSACHARGE2042() { InitialiseChamps(); }
  void InitialiseChamps() override;
  void NommeType() override { Type = "PERSACHARGE"; }
};

class Ovd2042 {
 public:
  // `nom` without ".csv"; the file lies in the exchange folder.
  Ovd2042(const std::string& nom, const std::string& annee);
  // Reads the file (made empty when missing). False when it cannot be read.
  bool LitFichier();
  // Pushes every box line into the computation library; unknown codes are
  // skipped.
  void TransfereCasesDll();
  bool AffecteCase(int16_t box, const std::string& valeur);
  bool SupprimeCase(int16_t box);
  std::string LitValeurCase(int16_t box) const;
  // Writes the household flags P, S, W, N as boxes, then drops the
  // household boxes whose value is "N".
  void FinaliseCasesFoyer();

  int AjoutePersACharge();
  TDPERSACHARGE2042& PersACharge(int index);
  int NombrePersACharge() const { return static_cast<int>(PersonnesACharge.size()); }
  void SupprimePersACharge(int index);
  int AjouteReport();
  TREPORT_NP12042& Report(int index);

  // Box lines in file order: code and the whole quick-entry line.
  const std::vector<std::pair<std::string, std::string>>& LignesCases() const { return cases_; }
  // The full native path of the file.
  std::string Chemin() const;

  std::string Annee;
  std::string NomFichier;
  std::string Dossier;
  TENTETE2042 Entete;
  TDECLARAT2042 Declaration;
  std::vector<std::unique_ptr<TREPORT_NP12042>> Reports;
  std::vector<std::unique_ptr<TDPERSACHARGE2042>> PersonnesACharge;
  std::vector<std::string> AutresLignes;

 private:
  std::vector<std::pair<std::string, std::string>> cases_;
};

}  // namespace velmora
