#include "wizard/print_by_code.h"

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "wizard/wizard_form.h"

namespace velmora {

void OuvreImpressionParCode() {
  if (SupprimeBlancs(CodeDossierCourant, 3).empty()) {
    EnvoieCommandeWD("ERREUR,Aucun dossier n'est ouvert.");
    return;
  }
  EnvoieCommandeWD("OUVRE,IMPCODE.WDW");
  EnvoieCommandeWD("ECRAN,SAISIE/CR");
  const std::string reponse = CopyFrom(ReponseWD, 1, 3);
  std::string code, cle;
  RecupereChamp("CODEIMP", 0, code);
  RecupereChamp("CLEETUDE", 0, cle);
  EnvoieCommandeWD("FERME");
  if (reponse != "RET") return;
  code = MetEnMajuscules(SupprimeBlancs(code, 3));
  // A study's key holds blanks of its own: only those before it go.
  cle = SupprimeBlancs(cle, 0);
  if (cle.empty()) cle = CodeDossierCourant;
  HSecurite(ModeSecuriteHFImpression);
  AssistantImpressionOuvert = 1;
  {
    TForm1 forme;
    FormeImpression = &forme;
    forme.LanceImpression(code, cle, CalculeCleImpression("", false), "", nullptr);
  }
  FormeImpression = nullptr;
  AssistantImpressionOuvert = 0;
  HSecurite(ModeSecuriteHF);
}

}  // namespace velmora
