#include "simulations/business/company_pension_premiums.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/actuarial/life_table.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/business/company_study_loader.h"
#include "simulations/products/annuity_products_computation.h"

namespace velmora {

namespace {

std::string SituationClient(const std::string& code) {
  SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return "";
  return TexteItemHF("CLIENT", items::client::SituationFamille.numero);
}

RSimRenteViagere Rente(const ParametresPrimesSel& p, double ecart, int duree, float frais,
                       float rendement) {
  RSimRenteViagere r;
  std::memset(&r, 0, sizeof r);
  r.Dossier.Set(p.dossier);
  r.ModeCalcul = 2;
  r.Duree.Set(static_cast<int16_t>(duree));
  r.Rente.Set(static_cast<float>(std::fabs(ecart)));
  r.CodeReversion.Set(SituationClient(p.dossier) == "M" ? 2 : 1);
  r.TauxFrais.Set(frais);
  r.TauxRendement.Set(rendement);
  r.TauxRevalorisation.Set(rendement);
  r.CadrePEP.Set("N");
  r.CalculTauxMarginal.Set("N");
  r.UnitesDeCompte.Set("O");
  r.CodeTauxTechnique = 1;
  const int16_t un = 1;
  std::memcpy(reinterpret_cast<uint8_t*>(&r) + 135, &un, sizeof un);
  return r;
}

}  // namespace

PrimesRetraiteSel CalculePrimesRetraiteSel(const ParametresPrimesSel& p, double ecart) {
  PrimesRetraiteSel res;
  const ClientEtudeSel c = LitClientEtudeSel(p.dossier);
  const int debut = ConvertitEnEntier(CopyFrom(p.dateDebut, 1, 4));
  res.duree = c.Trouve ? std::max(0, c.AnneeNaissance + c.AgeRetraite - debut + 1) : 0;
  const bool saisis = p.tauxFrais > 0 && p.rendement > 0;
  const float frais = saisis ? p.tauxFrais / 100 : 0.02f;
  const float rendement = saisis ? p.rendement / 100 : 0.04f;
  const ContexteProduit contexte = ChargeContexteProduit(p.dossier);

  RSimRenteViagere pp = Rente(p, ecart, res.duree, frais, rendement);
  CalculePrimePourRenteViagere(kRenteViagerePP, pp, contexte, CoefConversionRente);
  CalculeRenteViagere(kRenteViagerePP, pp, contexte, CoefConversionRente);
  res.primePeriodique = pp.Prime.Get();

  RSimRenteViagere pu = Rente(p, ecart, res.duree, frais, rendement);
  CalculePrimePourRenteViagere(kRenteViagerePU, pu, contexte, CoefConversionRente);
  CalculeRenteViagere(kRenteViagerePU, pu, contexte, CoefConversionRente);
  res.primeUnique = pu.Prime.Get();
  res.capitalUnique = pu.CapitalTerme.Get();
  return res;
}

}  // namespace velmora
