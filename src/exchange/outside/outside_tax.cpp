#include "exchange/outside/outside_tax.h"

#include "exchange/form2042/declaration_filling.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/declaration_2042.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/return_computation.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/rates.h"
#include "platform/settings.h"

namespace velmora {

std::function<void(const std::string&, const std::string&)> RemplitDeclaration2042Installe =
    [](const std::string& client, const std::string& anneeRevenus) {
      RemplitDeclaration2042(client, anneeRevenus, nullptr, false, 0);
    };

namespace {
bool gEchecSignale = false;
}

void ReinitialiseAlerteCalculOvd() { gEchecSignale = false; }

std::string AnneeCampagneOvd() {
  int annee = 0;
  if (RegistryReadInteger("Donnees", "AnneeFiscale", annee) && annee >= 1000 && annee <= 9999)
    return std::to_string(annee);
  return "2024";
}

PartsPrelevements RepartitPrelevements(double total, double csg, double crds, double solidarite) {
  const double somme = csg + crds + solidarite;
  if (somme == 0) return {};
  return {total * csg / somme, total * crds / somme, total * solidarite / somme};
}

bool CalculeImpotOvd(const std::string& client, const std::string& /*annee*/, int mode) {
  const std::string campagne = AnneeCampagneOvd();
  ClientCalculOvd = client;
  DebuteCalculOvd(campagne, mode != 0);
  if (mode == 1 || mode == 2) {
    Ovd2042 fichier("D_" + client.substr(0, 8) + "_2042_SIM", campagne);
    fichier.LitFichier();
    if (fichier.LignesCases().empty()) {
      // Only the outside program writes this file: the dossier fills the
      // boxes instead, and the household situation it sets stands.
      if (RemplitDeclaration2042Installe)
        RemplitDeclaration2042Installe(client, std::to_string(std::atoi(campagne.c_str()) - 1));
    } else {
      fichier.TransfereCasesDll();
      EnfantMajeurEleve = "N";
      const auto oui = [](int16_t box) { return std::string(LitCaseEntreeOvd(box) == 1 ? "O" : "N"); };
      CaseN = oui(DR_N);
      CaseP = oui(DR_P);
      CaseW = oui(DR_W);
      CaseS = oui(DR_S);
      CaseT = oui(DR_T);
      NbEnfantsJ = static_cast<int16_t>(LitCaseEntreeOvd(DR_Jm));
    }
  }
  const bool calcule = LanceCalculOvd(campagne);
  if (calcule) {
    RCalculImpot& c = CalculImpot;
    c.RevenuImposable = LitCaseSortieOvd(1290);
    c.ReductionOutreMer = static_cast<double>(LitCaseSortieOvd(168)) + LitCaseSortieOvd(166);
    c.DroitsSimples = LitCaseSortieOvd(746) - c.ReductionOutreMer;
    c.Reductions = LitCaseSortieOvd(1381);
    c.ImpotProportionnel = LitCaseSortieOvd(1380);
    c.ReprisesImpot = LitCaseSortieOvd(1307);
    c.Decote = LitCaseSortieOvd(404);
    c.ImpotComplementaire = 0;
    c.Imputations = LitCaseSortieOvd(310);
    c.NombreParts = static_cast<float>(LitCaseSortieOvd(976) / 100.0);
    const auto parts = RepartitPrelevements(LitCaseSortieOvd(297),
                                            ValeurBareme(DonneTauxCSGCapital(campagne, NatureRevenuCapital::TauxHistorique)),
                                            ValeurBareme(DonneTauxCRDS(campagne)),
                                            ValeurBareme(DonneTauxPrelevementSolidarite(campagne)));
    c.PartCSG = parts.CSG;
    c.PartCRDS = parts.CRDS;
    c.PartPrelevementSolidarite = parts.Solidarite;
    c.ImpotNet = LitCaseSortieOvd(1788);
    c.TotalAPayer = c.ImpotNet + c.PartCSG + c.PartCRDS + c.PartPrelevementSolidarite;
    c.TauxMarginal = static_cast<float>(LitCaseSortieOvd(1786) / 10000.0);
  } else {
    ReinitialiseCalculImpot();
    if (!gEchecSignale) {
      gEchecSignale = true;
      EnvoieCommandeWD("ERREUR,Le calcul de l'impôt sur le revenu a échoué.");
    }
  }
  if (mode == 1) DebuteCalculOvd(campagne, true);
  return calcule;
}

}  // namespace velmora
