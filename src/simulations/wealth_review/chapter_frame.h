// What every wealth-review chapter producer does the same way: the job key,
// the clean-up of an earlier run, the header rows of the job, the wait
// window and the cell notation of its rows.
#pragma once

#include <string>

namespace velmora {

// The job key: the caller's when given (cut to 14), else a new one made
// from the chapter's print code (its place in the print order); an empty
// code gives a key of the date and time only.
std::string CleTravailChapitre(const std::string& codeImpression, const std::string& cleDonnee);

// The option text of "IWTYPIMP": code, copies, then each flag, all joined by
// commas ("IMPRETRA,1,O,N,O").
std::string TexteOptionsChapitre(const std::string& codeImpression, int exemplaires,
                                 const std::string& drapeaux);

// Deletes the rows of an earlier run under the key, then writes "IWTYPIMP".
void OuvreTravailChapitre(const std::string& cle, const std::string& codeImpression,
                          int exemplaires, const std::string& drapeaux);

// "IWNUMCLI": the person code, a comma and the dossier's situation date
// (CLIPART of that person), cut to 18 characters.
void EcritNumeroClientChapitre(const std::string& cle, const std::string& codePersonne);

// "IWDATEETUDE": the work date, AAAAMMJJ.
void EcritDateEtudeChapitre(const std::string& cle);

// The three lines of the host's wait window.
void AfficheAttenteChapitre(const std::string& ligne1, const std::string& ligne2,
                            const std::string& ligne3);

// Cells. A whole amount ("-1250"), an amount with n decimals ("-1250.40"),
// and an amount that is w blanks when zero, right-aligned otherwise.
std::string CelluleMontant(double montant);
std::string CelluleMontantDecimales(double montant, int decimales);
std::string CelluleMontantBlancSiNul(double montant, int largeur);

}  // namespace velmora
