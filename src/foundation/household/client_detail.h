// How the reports name the client and the partner and how the couple holds
// its assets: a snapshot of the household's CLIENT records, taken once for
// each opening of the print wizard.
#pragma once

#include <memory>
#include <string>

namespace velmora {

// Removes a homonym marker ("(2)", "()") that the name trimming moved to the
// end of a name, with everything after it; other texts come back unchanged.
std::string RetireMarqueParentheses(const std::string& texte);

class TDetailClient {
 public:
  // An empty code takes the current dossier; a code given becomes the current
  // dossier first. The CLIENT buffer and position are left as they were.
  explicit TDetailClient(const std::string& code = "");

  std::string PrenomNom() const;
  std::string PrenomNomConjoint() const;
  std::string CivilitePrenomNom() const;
  std::string CivilitePrenomNomConjoint() const;
  std::string DonneDesignation() const;
  std::string DonneDesignationConjoint() const;
  bool EnCouple() const { return EstMarie || EstPacse || EstConcubin || EstUnionLibre; }

  std::string Nom, Prenom, Designation, Civilite;
  std::string NomConjoint, PrenomConjoint, DesignationConjoint, CiviliteConjoint;
  bool MemeCivilite = false;
  bool EstMarie = false;
  bool EstPacse = false;
  bool EstConcubin = false;
  bool EstUnionLibre = false;
  std::string ModeDetention;
};

// The instance the report code reads; a new one replaces (and frees) the old.
extern std::unique_ptr<TDetailClient> DetailClientCourant;

}  // namespace velmora
