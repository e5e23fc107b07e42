// TEMPORARY stand-ins (see pending_services.h): each does the least that
// keeps a standalone installation working, and goes when its owner lands the
// real routine.
#include "shell/startup/pending_services.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"

namespace velmora {

std::string NumeroUtilisateur;
std::string RepertoireDonnees;
std::string IdentifiantPoste;

// Stand-in: no central site is configured.
int ChoisitSiteCentral() { return 8; }
void LitIdentifiantPoste() {}
bool ConnecteUtilisateur(std::string&) { return false; }
// Stand-in: the first adviser of UTILISAT.
void ChoisitUtilisateurPoste(std::string& numero) {
  HLitPremier("UTILISAT", "NUMCOMMER");
  numero = HEnDehors() ? std::string() : SupprimeEspaces(TexteItemHF("UTILISAT", 1));
}
void DeconnecteUtilisateur() {}
bool SiteCentralAccessible() { return false; }
void InitialiseEtatDossier(const std::string&) {}
void SaisitDateSituation(const std::string&) {}
void ChargeParametresIR(const std::string&) {}
int TypeDossierSimulation(const std::string& code) {
  return !code.empty() && ExisteEnregistrement("SIMULPAT", "SIMULE", code) ? 1 : 0;
}
void RenvoieDossiersLocaux() {}

}  // namespace velmora
