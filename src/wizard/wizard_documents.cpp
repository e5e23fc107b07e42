// From the option rows of the open dossier to report objects, and their
// generation.
#include <algorithm>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "wizard/dispatch_table.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora {

void TForm1::SignaleClasseAbsente(const std::string& code) {
  // A code already reported is skipped, so several option rows with the same unavailable class
  // send one ERREUR command, not one each.
  if (std::find(CodesSignales.begin(), CodesSignales.end(), code) != CodesSignales.end()) return;
  CodesSignales.push_back(code);
  EnvoieCommandeWD("ERREUR,L'impression " + code +
                   " n'est pas encore disponible dans cette version.");
}

void TForm1::CreeDocuments(std::vector<std::unique_ptr<Timp_rtf_document>>& liste,
                           ReportCanvas* canevas, TexteWord texteWord) {
  AvanceJauge(0, "Récupération des données du dossier...");
  liste.clear();
  // Reset before the loop below, which hands ParseurRtf.get() to the reports; replacing the writer
  // after that would leave them with a pointer to a destroyed object.
  if (ParseurRtf)
    *ParseurRtf = Trtf_parseur(texteWord);
  else
    ParseurRtf = std::make_unique<Trtf_parseur>(texteWord);

  // The option rows of every dossier, read in one walk before any object is
  // made: the constructors may read INTERFA themselves.
  const std::vector<OptionsTravail> lignes = LitOptionsDesTravaux();
  // The gauge counts the rows of every dossier.
  InitialiseJauge(static_cast<int>(lignes.size()));

  const std::string dossier = CopyFrom(SupprimeEspaces(CodeDossierCourant), 1, 8);
  const bool okapi = MetEnMajuscules(SupprimeBlancs(CodeEdition, 3)) == "OKAPIWEALTHCO";
  for (const OptionsTravail& ligne : lignes) {
    // Stepped before the filters, because the gauge was sized for the rows of every dossier; below
    // them, the skipped rows would never be counted.
    AvanceJauge(1, "");
    if (CopyFrom(SupprimeEspaces(ligne.dossier), 1, 8) != dossier) continue;
    // Another run printing the same dossier reads its own jobs.
    if (CleImpressionDUnAutreTravail(ligne.cle)) continue;
    const std::string& code = ligne.champs[kOptionCodeImpression];
    const ChoixClasse choix = ChoisitClasseImpression(code, ligne.champs[kOptionExemplaires],
                                                      NouvellesImpressions, okapi);
    if (!choix.trouve) continue;
    // Filled by position, so the values must follow the field order of ArgumentsDocument. The
    // pointers refer to objects the form or the caller keeps.
    ArgumentsDocument a{choix.codeDocument, ligne.cle, CodeDossierCourant, &Signets,
                        &rich, ParseurRtf.get(), canevas};
    std::unique_ptr<Timp_rtf_document> objet = CreeObjetImpression(choix.classe, a);
    if (!objet) {
      SignaleClasseAbsente(code);
      continue;
    }
    liste.push_back(std::move(objet));
    // Set only once the report exists, because ImprimeDocuments then leaves out the last page: 12
    // pages print up to page 11.
    if (code == "IMPSYNCE") SyntheseCessionPresente = true;
  }
}

void TForm1::GenereDocuments(std::vector<std::unique_ptr<Timp_rtf_document>>& liste) {
  AvanceJauge(0, "Génération des impressions...");
  InitialiseJauge(static_cast<int>(liste.size()));
  for (auto& objet : liste) {
    std::string drapeaux;
    // The "=" belongs to the prefix, so that a code "AB" matches the line "AB=..." but not
    // "ABC=...".
    const std::string prefixe = objet->CodeDocument + "=";
    auto it = std::find_if(DrapeauxChapitres.begin(), DrapeauxChapitres.end(),
                           [&](const std::string& l) { return l.compare(0, prefixe.size(), prefixe) == 0; });
    if (it != DrapeauxChapitres.end()) {
      drapeaux = it->substr(prefixe.size());
      // Each line is used up by one report: a second report with the same code takes the next
      // matching line, or empty flags when none is left.
      DrapeauxChapitres.erase(it);
    }
    AvanceJauge(1, "génération de l'impression " + objet->LibelleProgression + "...");
    objet->Imprime(drapeaux);
  }
}

}  // namespace velmora
