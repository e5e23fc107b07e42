#include "simulations/furnished/censi_bouvard_tax_without.h"

#include "simulations/furnished/furnished_tax_without.h"

#include <cmath>
#include <string>

#include "exchange/form2042/household_section.h"
#include "exchange/form2042/rental_walk.h"
#include "exchange/form2044/property_income_record.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/typed_year_tax.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// Items of the dossier records read here, by their number in the layout table.
constexpr int kClipartDeficits = 10;       // ten singles by year of origin
constexpr int kClipartDeficitsSuite = 11;  // ten more, added slot by slot
constexpr int kRfoncierCle = 1;
constexpr int kRfoncierCategorie = 4;
constexpr int kRfoncierLignes = 6;
constexpr int kRfoncierDeductionSupplementaire = 16;
// Lines of a rental return: rents, the ten expense lines, the loan interest.
constexpr int kLigneLoyers = 6;
constexpr int kLignesDepenses[] = {7, 8, 9, 11, 12, 13, 14, 15, 16, 17};
constexpr int kLigneInterets = 19;

// The year whose returns the adviser completed by hand, interest included:
// the loans are not read again for it.
constexpr int kAnneeInteretsDeclares = 2023;

void FixeAnneeNLMP(AnneesNBIC& annees, int y, double montant) {
  if (y >= 1 && y <= kAnneesStockeesNBIC) annees[y - 1].Set(static_cast<float>(montant));
}

void EffaceTableauFiscalNLMP(RSimNLMP& e) {
  for (AnneesNBIC* a : {&e.NombreParts, &e.RevenuNetImposable, &e.ImpotBrut, &e.Reductions,
                        &e.ImpotForfaitaire, &e.CreditsImpot, &e.PrelevementsSociaux, &e.ImpotNet,
                        &e.TotalImpots})
    for (ReelSimple& v : *a) v.Set(0);
}

double LigneRetour(int n) { return ReelItemHF("RFONCIER", kRfoncierLignes, n); }

// One rental return (the RFONCIER buffer) added to its year.
void AjouteRetourFoncier(const std::string& code8, int annee, double coefficient,
                         RevenusFonciersAnneeNLMP& a) {
  const std::string cle = TexteItemHF("RFONCIER", kRfoncierCle);
  double charges = MontantAnnuelBienRapport(cle, std::to_string(annee)) +
                   ReelItemHF("RFONCIER", kRfoncierDeductionSupplementaire);
  for (int n : kLignesDepenses) charges += LigneRetour(n);
  const double interets = annee == kAnneeInteretsDeclares
                              ? LigneRetour(kLigneInterets)
                              : InteretsEmpruntsBien2044(code8, cle, annee);
  const double loyers = LigneRetour(kLigneLoyers) * coefficient;
  charges *= coefficient;
  const double net = loyers - (charges + interets);

  const std::string categorie = TexteItemHF("RFONCIER", kRfoncierCategorie);
  ColonnesFoncieres& k = a.Colonnes;
  if (categorie >= "35001" && categorie <= "35201") {
    k.RevenusPU += loyers;
    k.InteretsPU += interets;
    k.FraisPU += charges;
    const std::string rubrique = RubriqueBien2044(cle);
    a.PlafondMajore = (rubrique == "02013" || rubrique == "02017") && net < 0;
  } else if (categorie >= "35202" && categorie <= "35303") {
    k.RevenusSS += loyers;
    k.InteretsSS += interets;
    k.FraisSS += charges;
  } else if (categorie == "35304") {
    k.ResultatMH += net;
  }
}

void OuvreAttenteNLMP() {
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  AfficheChamp("MESSAGE1_1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1_2", "CALCUL DE L'IMPÔT SANS L'INVESTISSEMENT");
}

// Mode "2": the typed years through the engine, the household's return
// loaded first for the situation it gives the engine.
void ImpotAnneesSaisiesNLMP(const CalculNLMP& calcul, RSimNLMP& e) {
  for (AnneesNBIC* a : {&e.ImpotBrut, &e.ImpotNet, &e.TotalImpots})
    for (ReelSimple& v : *a) v.Set(0);
  RazZoneCalcul();
  const std::string dossier = e.Dossier.Get();
  const int y0 = AnneeAcquisitionNBIC(e);
  for (int y = 1; y <= calcul.Duree() + 1; ++y) {
    const std::string campagne = CampagneNBIC(y0 + y - 1);
    if (y == 1) CalculeImpotOvd(dossier, campagne, 2);
    ImpotAnneeSaisie s;
    s.RevenuImposable = ValeurAnneeNBIC(e.RevenuNetImposable, y);
    s.Reductions = ValeurAnneeNBIC(e.Reductions, y);
    s.ImpotProportionnel = ValeurAnneeNBIC(e.ImpotForfaitaire, y);
    s.Imputations = ValeurAnneeNBIC(e.CreditsImpot, y);
    s.NombreParts = ValeurAnneeNBIC(e.NombreParts, y);
    s.Prelevements = ValeurAnneeNBIC(e.PrelevementsSociaux, y);
    CalculeImpotAnneeSaisie(dossier, campagne, s);
    FixeAnneeNLMP(e.ImpotBrut, y, CalculImpot.DroitsSimples);
    FixeAnneeNLMP(e.ImpotForfaitaire, y, CalculImpot.ImpotProportionnel);
    FixeAnneeNLMP(e.ImpotNet, y, CalculImpot.ImpotNet);
    FixeAnneeNLMP(e.TotalImpots, y, CalculImpot.TotalAPayer);
  }
}

// Mode "3": the household's return year by year with its land income.
void ImpotDeclarationNLMP(CalculNLMP& calcul, RSimNLMP& e) {
  const RevenusFonciersNLMP fonciers = CalculeRevenusFonciersEtude(e, calcul.Duree());
  EffaceTableauFiscalNLMP(e);
  DeficitsParAge reportes = fonciers.Deficits;
  RazZoneCalcul();
  for (CasesFoncieresNLMP& c : calcul.CasesFoncieres) c = CasesFoncieresNLMP{};
  const std::string dossier = e.Dossier.Get();
  const int y0 = AnneeAcquisitionNBIC(e);

  for (int y = 1; y <= calcul.Duree() + 1; ++y) {
    const int annee = y0 + y - 1;
    const std::string campagne = CampagneNBIC(annee);
    if (y == 1) CalculeImpotOvd(dossier, campagne, 2);
    for (int16_t box : {DR_4BA, DR_4BB, DR_4BC, DR_4BD, DR_4BE, DR_5KC, DR_5KI, DR_5KF, DR_5KL,
                        DR_5NA, DR_5NK, DR_5NY, DR_5NZ})
      AffecteCaseEntreeOvd(box, 0);

    const RevenusFonciersAnneeNLMP& a = fonciers.Annees[static_cast<size_t>(y)];
    const PlafondsDeficit plafonds = PlafondsDeficitFoncier(annee);
    const RepartitionFonciere r =
        RepartitResultat(a.Colonnes, a.PlafondMajore ? plafonds.Majore : plafonds.Ordinaire, reportes);
    CasesFoncieresNLMP& cases = calcul.CasesFoncieres[static_cast<size_t>(y)];
    cases.BA = r.Pos;
    cases.BB = r.Rep;
    cases.BC = r.Glo;
    cases.BD = r.Stock;
    DeclareCasesFoncieresNLMP(cases);

    RemplitPersonnesACharge2042(dossier, std::to_string(annee), 0, nullptr);
    CumuleReductionsImmoRapport(dossier, campagne, 0, nullptr);
    CalculeImpotOvd(dossier, campagne, 0);
    AfficheChamp("MESSAGE1_3", "ANNEE " + std::to_string(annee));
    ReporteDeficits(reportes, r);

    const RCalculImpot& c = CalculImpot;
    const double prelevements = c.PartCSG + c.PartCRDS + c.PartPrelevementSolidarite;
    EcritAnneeFiscaleNBIC(e, y);
    FixeAnneeNLMP(e.TotalImpots, y, c.ImpotNet + prelevements);
    auto& t = calcul.ImpotsAnnuels[static_cast<size_t>(y)];
    t[1] = c.NombreParts;
    t[2] = c.RevenuImposable;
    t[3] = static_cast<double>(c.TauxMarginal) * 100;
    t[4] = c.Reductions;
    t[5] = prelevements;
    t[6] = c.ImpotNet + prelevements;
  }
}

}  // namespace

void DeclareCasesFoncieresNLMP(const CasesFoncieresNLMP& c) {
  AffecteCaseEntreeOvd(DR_4BA, std::nearbyint(c.BA));
  AffecteCaseEntreeOvd(DR_4BB, std::nearbyint(c.BB));
  AffecteCaseEntreeOvd(DR_4BC, std::nearbyint(c.BC));
  AffecteCaseEntreeOvd(DR_4BD, std::nearbyint(c.BD));
  AffecteCaseEntreeOvd(DR_4BE, std::nearbyint(c.BE));
}

CalculNLMP::CalculNLMP(const RSimNLMP& etude) : Flux(etude) {
  const size_t lignes = static_cast<size_t>(Lignes()) + 1;
  Flux.Activite.assign(lignes, ActiviteBICNBIC{});
  FluxFonciers.resize(lignes);
  ImpotsAnnuels.resize(lignes);
  Tresorerie.resize(lignes);
  Effort.resize(lignes);
  CasesFoncieres.resize(lignes);
}

RevenusFonciersNLMP CalculeRevenusFonciersEtude(const RSimNLMP& e, int duree) {
  RevenusFonciersNLMP f;
  f.Annees.resize(static_cast<size_t>(duree) + 2);
  if (e.ModeFiscalite.Get() != "3") return f;
  const std::string code8 = CopyFrom(e.Dossier.Get(), 1, 8);
  if (code8.size() != 8) return f;

  HLitRecherche("CLIPART", "CODCLI", code8);
  if (!HEnDehors() && CopyFrom(TexteItemHF("CLIPART", items::clipart::Code), 1, 8) == code8)
    for (int i = 1; i <= 10; ++i)
      f.Deficits[static_cast<size_t>(i)] =
          static_cast<float>(static_cast<double>(ReelItemHF("CLIPART", kClipartDeficits, i - 1)) +
                             ReelItemHF("CLIPART", kClipartDeficitsSuite, i - 1));

  const int y0 = AnneeAcquisitionNBIC(e);
  const double evolution = e.EvolutionRevenus.Get() / 100.0;
  for (int y = 1; y <= duree + 1; ++y) {
    const double coefficient = 1 + (y - 1) * evolution;
    HLitRecherche("RFONCIER", "CODCLEF", code8);
    while (!HEnDehors() && CopyFrom(TexteItemHF("RFONCIER", kRfoncierCle), 1, 8) == code8) {
      AjouteRetourFoncier(code8, y0 + y - 1, coefficient, f.Annees[static_cast<size_t>(y)]);
      HLitSuivant("RFONCIER", "CODCLEF");
    }
  }
  return f;
}

void CalculeImpotSansInvestissementNLMP(CalculNLMP& calcul, RSimNLMP& e) {
  OuvreAttenteNLMP();
  const std::string mode = e.ModeFiscalite.Get();
  if (mode == "1")
    EffaceTableauFiscalNLMP(e);
  else if (mode == "2")
    ImpotAnneesSaisiesNLMP(calcul, e);
  else if (mode == "3")
    ImpotDeclarationNLMP(calcul, e);
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
