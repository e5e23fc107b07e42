#include "simulations/disposal/sole_proprietorship_stored_values.h"

#include <cstddef>

#include "foundation/database/stored_values.h"
#include "simulations/disposal/sole_proprietorship_record.h"

namespace velmora {
namespace {

// The head both layouts share; the sale and the donation differ after it,
// and a short record (the donation's) leaves the sale's last items out.
void ValeursCession(ReleveValeurs& r) {
  using E = EnteteCessionEI;
  r.Simple("valeur économique des actifs", offsetof(E, ValeurEconomiqueActifs));
  r.Simple("revenus d'exploitation", offsetof(E, RevenusExploitation));
  r.Simple("provisions non employées", offsetof(E, ProvisionsNonEmployees));
  r.Simple("plus-value brute à court terme", offsetof(E, PVBruteCourtTerme));
  r.Simple("moins-value à court terme", offsetof(E, MVCourtTerme));
  r.Simple("plus-value brute à long terme", offsetof(E, PVBruteLongTerme));
  r.Simple("moins-value à long terme", offsetof(E, MVLongTerme));
  r.Simple("frais de cession", offsetof(E, FraisCession));
  r.Simple("solde à réinvestir", offsetof(E, SoldeAReinvestir));
  r.Simple("taux marginal du cédant", offsetof(E, TMICedant), 1, kLimiteTaux);
  r.Simple("première redevance", offsetof(E, PremiereRedevance));
  r.Simple("indexation annuelle", offsetof(E, IndexationAnnuelle), 1, kLimiteTaux);
  r.Simple("emprunts professionnels", offsetof(E, EmpruntsProfessionnels));
  r.Simple("plus-value à court terme des immeubles", offsetof(E, PVCourtTermeImmeubles));
  r.Simple("plus-value à long terme des immeubles", offsetof(E, PVLongTermeImmeubles));
  r.Simple("valeur des immeubles", offsetof(E, ValeurImmeubles));
  r.Simple("profit sur le stock", offsetof(E, ProfitStock));
  r.Simple("valeur de cession du stock", offsetof(E, ValeurCessionStock));
}

void ValeursDetail(ReleveValeurs& r) {
  using R = RSimCessionEIDetailEnreg;
  constexpr int n = kElementsActifCessionEI;
  r.Simple("valeur d'origine", offsetof(R, ValeurOrigine), n, kLimiteMontant, "élément");
  r.Simple("amortissement", offsetof(R, Amortissement), n, kLimiteMontant, "élément");
  r.Simple("prix de cession", offsetof(R, PrixCession), n, kLimiteMontant, "élément");
  r.Simple("redevance", offsetof(R, RedevanceTTC), 5, kLimiteMontant, "ligne");
  r.Simple("réinvestissement", offsetof(R, MontantReinvestissement), 12, kLimiteMontant, "ligne");
}

}  // namespace

void EnregistreValeursEtudesEntrepriseIndividuelle() {
  EnregistreValeursEtude("SIMCEEI", "de cession d'entreprise individuelle", ValeursCession);
  EnregistreValeursEtude("SIMCEEIT", "de cession d'entreprise individuelle", ValeursDetail);
}

}  // namespace velmora
