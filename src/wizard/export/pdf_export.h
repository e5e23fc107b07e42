// The PDF export of the wizard and what follows it: opening the file,
// mailing it through the outside sender program, or depositing it (or the
// RTF) in the folder watched by the filing product.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wizard/export/export_output.h"

namespace velmora {

inline constexpr const char* kMessageParDefaut = "Insérer votre message ici.";

// ".pdf" appended unless the name holds ".PDF" in any case.
std::string NomSortiePdf(const std::string& nom);

// TForm1.ExportePdf: mode 0 prepares the mail (the untouched placeholder of
// the message is emptied), 1 opens the file, 2 tells where it was saved, 3
// is the filing export. False when the PDF could not be made.
bool ExportePdf(int mode, const std::string& nomPdf, SortieAssistant& sortie, std::string& memo);

// The mail of step 5: `exportePdf` runs the action "PDF" and answers whether
// the file was made; without it no mail leaves. Every ticked correspondent
// with an address receives it; one without an address is reported. The
// sender ("CourierDispatch.exe", a setting) gets -D <address> for each, -S
// "Dossier <first name> <name>", -F <pdf>, -X and -T <body file>, and is
// waited for. The body file lives in the run's private work folder and is
// deleted afterwards. True when the sender ran.
bool EnvoieMail(std::string& nomPdf, const std::vector<std::string>& correspondantsCoches,
                const std::string& memo, const std::string& prenomNom,
                const std::function<bool()>& exportePdf);

// ---- Filing product ----------------------------------------------------------

// The deposit folder ("DEPOTDOSSIMEL"), with its trailing separator; empty
// when the filing product is not set up.
std::string DonneDossierDepotDossimel();
// The household's filing identifier, created once (date, time, dossier code)
// and copied to the partner's and the joint CLIENT records.
std::string DonneIdentifiantDossimel(const std::string& codeDossier);
std::string DonneNomFichierDossimel(const std::string& codeDossier, const std::string& nom);
// An error text, or empty.
std::string VerifieNomRtfDossimel(const std::string& nom);
// The file of a filing export: the typed name, one plain name inside the
// deposit folder, with its extension (".pdf" or ".rtf") added when missing.
// Empty with the reason in `erreur` for any other name.
std::string CheminDepotDossimel(const std::string& codeDossier, const std::string& nom,
                                const std::string& extension, std::string& erreur);

}  // namespace velmora
