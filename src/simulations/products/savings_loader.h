// What the life-insurance savings simulation reads from the database: the
// marginal tax rates offered (ANNEXE rubric "09"), the insured and partner
// (CLIENT), and the next free sequence of the dossier's simulations. Every
// read keeps the caller's buffers and read positions.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct AssuresAssuranceVie {
  bool ClientTrouve = false;
  std::string DateNaissance;  // AAAAMMJJ
  std::string Nom;            // the designation, without surrounding blanks
  std::string SituationFamille;
  int AgeRetraite = 0;
  bool ConjointTrouve = false;
  std::string DateNaissanceConjoint;
  std::string NomConjoint;
};

struct DonneesAssuranceVie {
  std::vector<std::string> ListeTMI;  // in percent, in the file's key order
  AssuresAssuranceVie Assures;
  std::string Sequence;  // 3 digits
};

std::vector<std::string> LitListeTMI();
AssuresAssuranceVie LitAssuresAssuranceVie(const std::string& codeClient);
// The first number from 0 that the dossier's run of "ASSUVIEN" sequences
// does not hold, so a dossier whose first simulation is "001" gets "000".
std::string ProchaineSequenceAssuranceVie(const std::string& codeClient);
DonneesAssuranceVie LitDonneesAssuranceVie(const std::string& codeClient);

}  // namespace velmora
