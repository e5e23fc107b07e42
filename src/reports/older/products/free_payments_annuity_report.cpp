#include "reports/older/products/free_payments_annuity_report.h"

#include "foundation/print_jobs/job_reader.h"
#include "reports/current/products/free_payments_annuity_report.h"

namespace velmora {

void Timp_VerLibRtViag::ImprimeChapitres(const std::string& flags) {
  constexpr int kChamp = kOptionPremierDrapeau + 1;
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {{0, "Versements libres, sortie en rente viagère", {}, TestDrapeau::Toujours},
       Chapitre(kChamp, "Versements libres", [this] { ImprimeVersementsLibres(); }),
       Chapitre(kChamp + 1, "Les rentes viagères à titre onéreux",
                [this] { ImprimeRentesViageres(); }),
       Chapitre(kChamp + 2, "Texte de l'article 158.6 du CGI ", [this] { ImprimeArticle158(); })},
      nullptr);
}

void Timp_VerLibRtViag::ImprimeVersementsLibres() { ImprimeVersementsLibresRente(*this, true); }
void Timp_VerLibRtViag::ImprimeRentesViageres() { ImprimeRentesViageresVersLib(*this, true); }
void Timp_VerLibRtViag::ImprimeArticle158() { ImprimeArticle158VersLib(*this); }

}  // namespace velmora
