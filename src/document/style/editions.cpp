#include "document/style/editions.h"

#include "document/base/report_document.h"
#include "foundation/settings/edition.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"

namespace velmora {

bool EstEditionTalmo() { return CodeEdition == "TALMO"; }

bool EstEditionOkapiWealthCo() {
  return CodeEdition == "OKAPIWEALTHCO" && TitreProduit == "KORVANE IV";
}

bool ImprimePiedOkapiWealthCo(Timp_rtf_document* document) {
  if (!document || !EstEditionOkapiWealthCo()) return false;
  ReportCanvas* canevas = document->Canevas;
  document->ChoisitPoliceNumero(2);
  document->FixeTaille(6);
  document->FixeAlignement(3);
  canevas->SetY(275);
  canevas->PrintLeft(std::string(161, '_'), 20);
  document->ChoisitPoliceNumero(2);
  document->FixeTaille(8);
  document->FixeAlignement(3);
  canevas->SetY(279);
  canevas->PrintLeft(
      "Ce document a été rédigé sur la base de données fournies ou estimées par le client "
      "à la date du " +
          RedigeDate(DonneDateDuJour(0), true, false, 1, true),
      45);
  return true;
}

bool ImprimeMentionOkapiWealthCo(Timp_rtf_document* document, const std::string& texte) {
  if (!document || !EstEditionOkapiWealthCo()) return false;
  document->NouvelleLigne();
  document->ChoisitPoliceNumero(2);
  document->FixeTaille(7);
  document->FixeAlignement(2);
  document->EcritTexte(texte);
  document->NouvelleLigne();
  document->EcritTexte(RedigeDate(DonneDateReelle(), true, false, 1, true));
  return true;
}

std::string MentionPiedPage() {
  return EstEditionTalmo()
             ? "Le présent document reprend l'ensemble des informations que vous nous avez "
               "communiquées, il est non contractuel et ne saurait avoir valeur d'expertise."
             : "Le présent document reprend l'ensemble des informations que vous nous avez "
               "communiquées, il ne saurait avoir valeur d'expertise.";
}

bool MentionFinChapitre(Timp_rtf_document*, int) { return false; }

}  // namespace velmora
