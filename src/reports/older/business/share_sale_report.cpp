#include "reports/older/business/share_sale_report.h"

namespace velmora {

std::function<void()> RapportCessionAncien::Chapitre(const std::string& operation) const {
  for (const auto& [nom, corps] : Chapitres)
    if (nom == operation) return corps;
  return {};
}

void RapportCessionAncien::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutEtude(flags);
  if (drapeaux[2] == "O") {
    NouvellePageSection();
    ImprimePageDeGarde();
  }
  ImprimeIntercalaire(drapeaux);
  for (const ChapitreCessionAncien& c : kChapitresCessionAncienne) {
    if (drapeaux[static_cast<size_t>(c.champ)] != "O") continue;
    const std::function<void()> corps = Chapitre(c.operation);
    if (!corps) continue;
    NouvellePageSection();
    corps();
  }
}

}  // namespace velmora
