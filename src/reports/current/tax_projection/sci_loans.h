// The loans of the SCI study: those of the study itself, in its parameters
// chapter, and those the operating company takes out to acquire the
// usufruct. One routine lays out both; this says where they differ.
#pragma once

#include <string>

namespace velmora {

struct VarianteEmpruntsSCI {
  const char* codeEmprunts;    // header rows (second number 0) and year rows
  const char* codeDeblocages;  // releases, first number the loan's
  const char* entete;          // the heading above each loan
  bool texteUtilisateur;       // the user's own text may replace the sentence
  bool bandeColonnes;          // the tables carry the "TBGC" and "EFHC" rows
  // The chapter's title and outline text: the loan restarts on a new page
  // under them, and the repayment table under the second pair.
  std::string titre, signet, titreReprise, signetReprise;
};

extern const VarianteEmpruntsSCI kEmpruntsEtudeSCI;
extern const VarianteEmpruntsSCI kEmpruntsSocieteSCI;

}  // namespace velmora
