// What every producer of print rows does the same way: the job key, the
// clean-up of an earlier run, the job's header rows and the notation of its
// cells. The rows themselves go through EcritLigneInterfa.
#pragma once

#include <string>

#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/rows/job_rows.h"

namespace velmora {

// The job key: the caller's when given (cut to 14), else a new one made from
// the print code (its place in the print order); an empty code gives a key
// of the date and time only.
std::string CleTravail(const std::string& codeImpression, const std::string& cleDonnee);

// The text of the option row: code, copies, then each flag, all joined by
// commas ("IMPRETRA,1,O,N,O").
std::string TexteOptions(const std::string& codeImpression, int exemplaires,
                         const std::string& drapeaux);

// Writes the option row.
void EcritOptions(const std::string& cle, const std::string& codeImpression, int exemplaires,
                  const std::string& drapeaux);
// Writes the option row of a producer that composes its text itself (one
// whose row holds more than code, copies and flags). No producer spells the
// row's code: the readers find the job by it.
void EcritLigneOptions(const std::string& cle, const std::string& texte);

// Deletes the rows of an earlier run under the key, then writes the option row.
void OuvreTravail(const std::string& cle, const std::string& codeImpression, int exemplaires,
                  const std::string& drapeaux);

// The situation date of a person's dossier (CLIPART); empty when it has none.
std::string DateSituationPersonne(const std::string& codePersonne);

// The person row: the person code, a comma and the situation date of the
// person's dossier (CLIPART; empty when it has none), cut to 18 characters.
void EcritNumeroClient(const std::string& cle, const std::string& codePersonne);

// The study's work date, AAAAMMJJ.
void EcritDateEtude(const std::string& cle);

// Cells. A whole amount ("-1250"), an amount with n decimals ("-1250.40"),
// and an amount that is w blanks when zero, right-aligned otherwise.
std::string CelluleMontant(double montant);
std::string CelluleMontantDecimales(double montant, int decimales);
std::string CelluleMontantBlancSiNul(double montant, int largeur);

}  // namespace velmora
