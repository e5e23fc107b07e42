// The life-insurance savings simulation: a stored "ASSUVIEN" record turned
// into a computed two-compartment account. Mode 1 takes every year's
// deposit, fees, yields and withdrawal from the record; mode 2 (scheduled)
// takes a deposit plan or a withdrawal target and solves the other side.
// Pure: the database is read beforehand (savings_loader.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simulations/products/savings_account.h"
#include "simulations/products/savings_loader.h"
#include "simulations/products/savings_record.h"

namespace velmora {

class TSimulAssuranceVie {
 public:
  // A new simulation of the dossier with its defaults; mode 0 is mode 1.
  TSimulAssuranceVie(const std::string& codeClient, const std::string& libelle, uint8_t mode,
                     DonneesAssuranceVie donnees);

  std::string CodeClient;
  bool EnCouple = false;
  RSimAssuranceVie Enregistrement{};
  std::string NomFenetre;
  TXDAss_CompteMixte Compte;
  std::vector<std::string> ListeTMI;
  std::string NomSouscripteur;
  std::string NomConjoint;

  // Takes the first 2 542 bytes of a stored record (a shorter one is taken
  // for its length, the rest zero); with recalcule, computes steps 0 and 1.
  void ChargeSimulation(const uint8_t* enregistrement, size_t taille, bool recalcule);
  // 0: the parameters into the account, and in mode 2 the scheduled plan;
  // 1: the yearly values of the plan years. Any other step does nothing.
  void Calcule(int etape);

  // False when the record's marginal-rate position is outside the list (the
  // rate then counts as 0).
  bool ParametresValides() const;
  // The plan years, kept to the record's 50 columns.
  int Duree() const;

 private:
  void InitialiseParametres();
  void LitAssures();
  void PlanProgramme();
  void PremiersRendements(int annee);

  AssuresAssuranceVie assures_;
};

}  // namespace velmora
