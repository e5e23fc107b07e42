// From the option rows of the open dossier to report objects, and their
// generation.
#include <algorithm>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "wizard/dispatch_table.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

constexpr int kChamps = 64;

std::vector<std::string> Champs(const std::string& texte) {
  std::vector<std::string> champs;
  std::string courant;
  for (char c : texte) {
    if (c == ',') {
      champs.push_back(courant);
      courant.clear();
      if (static_cast<int>(champs.size()) == kChamps) return champs;
    } else {
      courant += c;
    }
  }
  champs.push_back(courant);
  return champs;
}

bool EstLigneOptions() {
  return !HEnDehors() && SupprimeEspaces(RInterfa.CODMOT.Get()) == "IWTYPIMP";
}

}  // namespace

void TForm1::SignaleClasseAbsente(const std::string& code) {
  if (std::find(CodesSignales.begin(), CodesSignales.end(), code) != CodesSignales.end()) return;
  CodesSignales.push_back(code);
  EnvoieCommandeWD("ERREUR,L'impression " + code +
                   " n'est pas encore disponible dans cette version.");
}

void TForm1::CreeDocuments(std::vector<std::unique_ptr<Timp_rtf_document>>& liste,
                           ReportCanvas* canevas) {
  AvanceJauge(0, "Récupération des données du dossier...");
  liste.clear();
  if (ParseurRtf)
    *ParseurRtf = Trtf_parseur();
  else
    ParseurRtf = std::make_unique<Trtf_parseur>();

  // The option rows of every dossier, read in one walk before any object is
  // made: the constructors may read INTERFA themselves.
  struct LigneOptions {
    std::vector<std::string> champs;
    std::string cleDossier;
    std::string dossier;
  };
  std::vector<LigneOptions> lignes;
  HLitRecherche("INTERFA", "CODMOT", "IWTYPIMP");
  while (EstLigneOptions()) {
    lignes.push_back({Champs(RInterfa.TexteComplet.Get()), RInterfa.CleImpression.Get(),
                      CopyFrom(SupprimeEspaces(RInterfa.CodeDossier.Get()), 1, 8)});
    HLitSuivant("INTERFA", "CODMOT");
  }
  // The gauge counts the rows of every dossier.
  InitialiseJauge(static_cast<int>(lignes.size()));

  const std::string dossier = CopyFrom(SupprimeEspaces(CodeDossierCourant), 1, 8);
  const bool okapi = MetEnMajuscules(SupprimeBlancs(CodeEdition, 3)) == "OKAPIWEALTHCO";
  for (const LigneOptions& ligne : lignes) {
    AvanceJauge(1, "");
    if (ligne.dossier != dossier) continue;
    const std::string& code = ligne.champs[0];
    const std::string champ2 = ligne.champs.size() > 1 ? SupprimeEspaces(ligne.champs[1]) : "";
    const ChoixClasse choix = ChoisitClasseImpression(code, champ2, NouvellesImpressions, okapi);
    if (!choix.trouve) continue;
    ArgumentsDocument a{choix.codeDocument, ligne.cleDossier, CodeDossierCourant, &Signets,
                        &rich, ParseurRtf.get(), canevas};
    std::unique_ptr<Timp_rtf_document> objet = CreeObjetImpression(choix.classe, a);
    if (!objet) {
      SignaleClasseAbsente(code);
      continue;
    }
    liste.push_back(std::move(objet));
    if (code == "IMPSYNCE") SyntheseCessionPresente = true;
  }
}

void TForm1::GenereDocuments(std::vector<std::unique_ptr<Timp_rtf_document>>& liste) {
  AvanceJauge(0, "Génération des impressions...");
  InitialiseJauge(static_cast<int>(liste.size()));
  for (auto& objet : liste) {
    std::string drapeaux;
    const std::string prefixe = objet->CodeDocument + "=";
    auto it = std::find_if(DrapeauxChapitres.begin(), DrapeauxChapitres.end(),
                           [&](const std::string& l) { return l.compare(0, prefixe.size(), prefixe) == 0; });
    if (it != DrapeauxChapitres.end()) {
      drapeaux = it->substr(prefixe.size());
      DrapeauxChapitres.erase(it);
    }
    AvanceJauge(1, "génération de l'impression " + objet->LibelleProgression + "...");
    objet->Imprime(drapeaux);
  }
}

}  // namespace velmora
