#include "reports/older/wealth_review/assets_report.h"

#include <vector>

#include "reports/current/wealth_review/assets_report.h"
#include "reports/older/wealth_review/review_variants.h"

namespace velmora {

void Timp_actif::ImprimeChapitres(const std::string& flags) {
  ChapitreRapport passif = Chapitre(4, "Composition du passif", [this] { ImprimeCompositionPassif(); });
  passif.aDire = [this] { return PassifADire(CleInterfa); };
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {Chapitre(3, "Composition de l'actif", [this] { ImprimeCompositionActif(); }), passif,
       Chapitre(5, "Eléments hors bilan", [this] { ImprimeElementsHorsBilan(); }),
       Chapitre(6, "Répartition du patrimoine", [this] { ImprimeRepartitionPatrimoine(); }),
       Chapitre(7, "Synthèse du patrimoine", [this] { ImprimeSynthesePatrimoine(); })},
      [](const Drapeaux& d) { return UnDrapeauOui(d, 2, 7); });
}

void Timp_actif::ImprimeCompositionActif() { CorpsCompositionActif(*this, kCompositionAncienne); }
void Timp_actif::ImprimeCompositionPassif() { CorpsCompositionPassif(*this, kCompositionAncienne); }
void Timp_actif::ImprimeElementsHorsBilan() { CorpsHorsBilan(*this, kCompositionAncienne); }
void Timp_actif::ImprimeRepartitionPatrimoine() { CorpsRepartition(*this, SyntheseAncienne()); }
void Timp_actif::ImprimeSynthesePatrimoine() { CorpsSynthese(*this, SyntheseAncienne()); }

}  // namespace velmora
