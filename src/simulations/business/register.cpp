#include "simulations/business/register.h"

#include "simulations/business/dismembered_shares.h"
#include "simulations/business/selarl_rows.h"
#include "simulations/business/bic_rows.h"
#include "simulations/business/company_study_loader.h"
#include "simulations/business/company_stored_values.h"
#include "simulations/business/takeover_holding_integration.h"
#include "simulations/business/takeover_holding_subsidiary.h"
#include "simulations/business/takeover_rows.h"
#include "simulations/business/takeover_sole_proprietorship.h"
#include "simulations/business/takeover_stored_values.h"
#include "foundation/text/conversions.h"
#include "wizard/collect/producer_list.h"

namespace velmora {
namespace appel_producteur {

// The synthesis: the sale study by the subject key, the contribution study
// by the caller's second key, else the one stored beside the sale.
void PrepareImpBicS(AppelProducteur& a) {
  const std::string vente = a.cle.substr(0, 28);
  const std::string apport = SupprimeBlancs(a.cle2, 3).empty()
                                 ? CleEtudeApportDeVente(vente, "SIM_BIC")
                                 : a.cle2.substr(0, 28);
  velmora::PrepareImpBicS(vente, apport, a.cleImpression);
}

}  // namespace appel_producteur

// The takeover, change-of-legal-form and dismemberment studies: an entry
// routine per print code, and the header and section writers the batch calls
// after erasing the job's rows.
void RegisterBusinessProducers() {
  EnregistreValeursEtudesSocietes();
  EnregistreValeursEtudesReprises();
  VELMORA_PRODUCTEURS_SOCIETES(VELMORA_ENREGISTRE_PRODUCTEUR)
}

}  // namespace velmora
