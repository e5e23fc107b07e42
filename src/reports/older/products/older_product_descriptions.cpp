#include "reports/older/products/older_product_descriptions.h"

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

void EnregistreLignesProduitsAnciennes() {
  EnregistreFamilleAncienne({"products", "ImprimeDocument", "PageCommencee",
                             MentionPiedAncienne::Standard, 1, DecoupeDrapeaux::Virgule,
                             TestDrapeau::Oui, true});
  using F = FormePiedAncienne;
  using D = DossierRapport;
  const ClasseAncienne classes[] = {
      {classe::Timp_SimVieEntPP, "products", "IMPPPVE", "Vie entière", " VIE ENTIERE ",
       "INTERCALAIRE+", "Entête de chapitre...", "ENTETE1", F::A, D::Ouvert, false},
      {classe::Timp_SimVieEntPU, "products", "IMPPUVE", "Vie entière", " VIE ENTIERE ",
       "INTERCALAIRE+", "Entête de chapitre...", "ENTETE1", F::A, D::Ouvert, false},
      {classe::Timp_SimVieEntPPAuto, "products", "IMPPUVU", "Vie entière", " VIE ENTIERE ",
       "INTERCALAIRE", "Entête de chapitre...", "ENTETE1", F::A, D::Ouvert, false},
      {classe::Timp_ProjBienBudg, "products", "IMPPROJ", "Projection", " PROJECTION ", "INTERCALAIRE",
       "Entête de chapitre...", "ENTETE1", F::A, D::Ouvert, false},
      {classe::Timp_ProjEvolPrev, "products", "IMPPROJP", "Evolution prévoyance",
       " EVOLUTION PREVOYANCE ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1", F::A,
       D::NumeroCliSinonVide, false},
      {classe::Timp_VerLibRtViag, "products", "IMPVLIBRV", "Versements libres, sortie en rente viagère",
       "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "ENTETE1", F::B,
       D::Ouvert, false},
  };
  for (const ClasseAncienne& c : classes) EnregistreClasseAncienne(c);
}

}  // namespace velmora
