// Print rows of the dossier's loans (EMPRUNTS): the schedule of one loan
// (print code "IMPEMPR1") and the position of every loan of the household
// at a situation date ("IMPEMPR"). The wizard's writers and the older ones
// of the loans list write the same row codes; the older ones carry fewer
// cells and pack eight periods a row.
#pragma once

#include <string>

namespace velmora {

// The wizard's producer for "IMPEMPR" and "IMPSIMTMP": mode "1" writes the
// position of the household's loans (the key's first 8 characters are the
// client code), any other mode the schedule of the loan of that key.
void PrepareImpEmpr(const std::string& cle, const std::string& cleImpression,
                    const std::string& mode);
void ProduitImpEmpr(const std::string& cle, const std::string& mode,
                    const std::string& cleImpression);

// A whole print of the loans: mode "1" the position of the household's
// loans (the key is the client's, or with `liste` the asset's), any other
// the schedule of the loan of the key; the job's earlier rows go first.
void EcritImpressionEmprunts(const std::string& cle, const std::string& mode, bool liste,
                             int exemplaires, const std::string& options,
                             const std::string& date, const std::string& job);

// Schedule of one loan. The options are one "O"/"N" letter each; the second
// asks for the period rows.
void EcritEnteteImpEmpr1(const std::string& cleEmprunt, int exemplaires,
                         const std::string& cleImpression, const std::string& options);
void EcritParametresEmpr1(const std::string& cleEmprunt, const std::string& date,
                          const std::string& cleImpression);
void EcritEvolutionEmpr1(const std::string& cleEmprunt, const std::string& date,
                         const std::string& cleImpression);

// Position of the household's loans (client code of 8 characters).
void EcritEnteteImpEmpr(const std::string& codeClient, int exemplaires,
                        const std::string& cleImpression, const std::string& options);
void EcritParametresEmpr(const std::string& codeClient, const std::string& date,
                         const std::string& cleImpression);
void EcritEvolutionEmpr(const std::string& codeClient, const std::string& date,
                        const std::string& cleImpression);

// The older writers of the loans list: a loan key, or the key of the asset
// the loans finance (17 characters).
void EcritEnteteImpEmpr1Liste(const std::string& cleEmprunt, int exemplaires,
                              const std::string& cleImpression, const std::string& options);
void EcritParametresEmpr1Liste(const std::string& cleEmprunt, const std::string& date,
                               const std::string& cleImpression);
void EcritEvolutionEmpr1Liste(const std::string& cleEmprunt, const std::string& date,
                              const std::string& cleImpression);
void EcritEnteteImpEmprListe(const std::string& cleBien, int exemplaires,
                             const std::string& cleImpression, const std::string& options);
void EcritParametresEmprListe(const std::string& cleBien, const std::string& date,
                              const std::string& cleImpression);
void EcritEvolutionEmprListe(const std::string& cleBien, const std::string& date,
                             const std::string& cleImpression);

// Rows of a schedule: the duration in instalments plus the deferral in
// periods of the loan in the EMPRUNTS buffer.
int NombreLignesEcheancier(bool avecDiffere);

// In the EMPRUNTS buffer: a duration still counted in years becomes
// instalments (monthly x 12, quarterly x 4) and the flag says so.
void ConvertitDureeEmprunt();

}  // namespace velmora
