/*
 * Fills or clears the household's yearly tax columns of a property study, following the method
 * held in TYPEFISCA. Two entry points, one per study module, choose between figures typed by the
 * user, figures drawn from the household's return, and cleared columns. The computing paths share
 * the work record CalculImpot: a tax call fills it and the columns are copied from it, so each
 * copy must come before the next call overwrites it. Rental deficits pass from one year to the
 * next, so the years must be taken in order.
 */
#include "simulations/realestate/household_tax_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "exchange/form2042/household_section.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/typed_year_tax.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "simulations/realestate/rental_result.h"

namespace velmora {

namespace {

void Efface(ReelSimple (&colonne)[kAnneesEtude]) {
  for (ReelSimple& v : colonne) v.Set(0);
}

void EffaceColonnesFiscales(RSimAcquisImmoNv& e) {
  for (auto* c : {&e.RNI, &e.IMPSIMPLE, &e.PARTS, &e.REDUCTION, &e.IMPFORF, &e.AVOIRFISC, &e.PRELSOC,
                  &e.IMPOTNET, &e.TOTALIMP})
    Efface(*c);
}

// The rental income a year's taxable income holds.
double RevenuFoncierInclus(const RepartitionFonciere& r) {
  // Stock lowers a positive income but not below zero, while a negative result passes unchanged
  // and lowers the taxable income. Pos 10000, Rep 2000, Glo 0 and Stock 3000 give 5000; Pos 0 and
  // Glo 4000 give -4000.
  const double f = std::max(r.Pos - r.Rep, 0.0) - r.Glo;
  return f > 0 ? std::max(f - r.Stock, 0.0) : f;
}

// The nine columns from the work record once a year's tax is computed.
void EcritColonnesCalculees(RSimAcquisImmoNv& e, int i) {
  const RCalculImpot& c = CalculImpot;
  const double prelevements = c.PartCSG + c.PartCRDS + c.PartPrelevementSolidarite;
  FixeAnnee(e.RNI, i, static_cast<float>(c.RevenuImposable));
  FixeAnnee(e.IMPSIMPLE, i, static_cast<float>(c.DroitsSimples));
  FixeAnnee(e.PARTS, i, c.NombreParts);
  FixeAnnee(e.IMPFORF, i, static_cast<float>(c.ImpotProportionnel));
  FixeAnnee(e.REDUCTION, i, static_cast<float>(c.Reductions));
  FixeAnnee(e.AVOIRFISC, i, static_cast<float>(c.Imputations));
  FixeAnnee(e.PRELSOC, i, static_cast<float>(prelevements));
  FixeAnnee(e.IMPOTNET, i, static_cast<float>(c.ImpotNet));
  // The total is the net tax plus the same three levies written to PRELSOC.
  FixeAnnee(e.TOTALIMP, i, static_cast<float>(c.ImpotNet + prelevements));
}

// G52: year 1 first runs the household's return, which refreshes the
// situation flags the engine reads.
void ModeSaisi(RSimAcquisImmoNv& e, int annees, int anneeAcq, bool declarationAnnee1 = false) {
  // Only pure results are cleared here. The other six columns hold the typed figures the loop
  // reads, and clearing them would lose the input.
  Efface(e.IMPSIMPLE);
  Efface(e.IMPOTNET);
  Efface(e.TOTALIMP);
  RazZoneCalcul();
  const std::string client = e.Dossier.Get();
  // The callers pass the study length plus one, which can exceed the columns by one year; the
  // bound stops the loop at their end.
  for (int i = 1; i <= std::min(annees, kAnneesEtude); ++i) {
    // Year 1 is the acquisition year: bought in 2014, i = 3 asks for the 2016 income.
    const std::string annee = AnneeFiscaleDesRevenus(anneeAcq + i - 1);
    if (declarationAnnee1 && i == 1) CalculeImpotOvd(client, annee, 2);
    ImpotAnneeSaisie s;
    s.RevenuImposable = ValeurAnnee(e.RNI, i);
    s.NombreParts = ValeurAnnee(e.PARTS, i);
    s.Prelevements = ValeurAnnee(e.PRELSOC, i);
    s.Reductions = ValeurAnnee(e.REDUCTION, i);
    s.ImpotProportionnel = ValeurAnnee(e.IMPFORF, i);
    s.Imputations = ValeurAnnee(e.AVOIRFISC, i);
    CalculeImpotAnneeSaisie(client, annee, s);
    // Overwrites the year's typed figures with the engine's, which is why they were first gathered
    // in s.
    EcritColonnesCalculees(e, i);
  }
}

// Both modules' methods through the return start alike: the columns
// cleared, the carried deficits as entered, year 1 from the return.
CalculEtudeLocative DebutDeclaration(RSimAcquisImmoNv& e, int anneeAcq) {
  // Leaves the year 1 result of the return in CalculImpot, where ModeDeclaration picks it up; the
  // work areas are reset before that run so that earlier figures do not enter it.
  EffaceColonnesFiscales(e);
  CalculEtudeLocative calcul(e, nullptr);
  calcul.InitialiseDeficits();
  RazZoneCalcul();
  ReinitialiseCalculImpot();
  CalculeImpotOvd(e.Dossier.Get(), AnneeFiscaleDesRevenus(anneeAcq), 2);
  return calcul;
}

// G52: every year through the return, its rental split in the boxes.
void ModeDeclarationNv(RSimAcquisImmoNv& e, TablesAnnuellesEtudeNv& tables, int annees, int anneeAcq) {
  CalculEtudeLocative calcul = DebutDeclaration(e, anneeAcq);
  const std::string client = e.Dossier.Get();
  for (int i = 1; i <= annees; ++i) {
    const std::string annee = AnneeFiscaleDesRevenus(anneeAcq + i - 1);
    // The split depends on the deficits carried from earlier years, hence ReporteDeficitsFonciers
    // at the end of each turn.
    const RepartitionFonciere r = calcul.RepartitResultatFoncier(0, i);
    // The boxes receive whole amounts, while the unrounded split is what gets carried forward.
    AffecteCaseEntreeOvd(DR_4BA, std::nearbyint(r.Pos));
    AffecteCaseEntreeOvd(DR_4BB, std::nearbyint(r.Rep));
    AffecteCaseEntreeOvd(DR_4BC, std::nearbyint(r.Glo));
    AffecteCaseEntreeOvd(DR_4BD, std::nearbyint(r.Stock));
    AffecteCaseEntreeOvd(DR_4BE, 0);
    RemplitPersonnesACharge2042(CodeDossierCourant, annee, 0, nullptr);
    CalculeImpotOvd(client, annee, 0);
    AfficheChamp("MESSAGE1_3", "ANNEE " + annee);
    calcul.ReporteDeficitsFonciers(r);
    EcritColonnesCalculees(e, i);
    const RCalculImpot& c = CalculImpot;
    RAnneeImpotNv& l = tables.TabAnnuelleImpot[i];
    const double prelevements = c.PartCSG + c.PartCRDS + c.PartPrelevementSolidarite;
    l.Parts = c.NombreParts;
    l.RevenuImposableSans = c.RevenuImposable;
    // The engine's rate is a fraction and the table holds a percentage: 0.30 becomes 30.
    l.TauxMarginalSans = static_cast<double>(c.TauxMarginal) * 100;
    l.ReductionsSans = c.Reductions;
    l.PrelevementsSociauxSans = prelevements;
    l.ImpotTotalSans = c.ImpotNet + prelevements;
  }
}

void ModeDeclaration(RSimAcquisImmoNv& e, int annees, int anneeAcq) {
  CalculEtudeLocative calcul = DebutDeclaration(e, anneeAcq);
  const std::string client = e.Dossier.Get();
  // Taken as a copy, because CalculeNombreParts updates the shared record inside the loop.
  const RCalculImpot annee1 = CalculImpot;
  double f = 0;
  for (int i = 1; i <= annees; ++i) {
    const std::string annee = AnneeFiscaleDesRevenus(anneeAcq + i - 1);
    const RepartitionFonciere r = calcul.RepartitResultatFoncier(0, i);
    calcul.ReporteDeficitsFonciers(r);
    const double j = RevenuFoncierInclus(r);
    if (i == 1) f = j;
    RemplitPersonnesACharge2042(CodeDossierCourant, annee, 0, nullptr);
    CalculeNombreParts(client, annee);
    FixeAnnee(e.PARTS, i, CalculImpot.NombreParts);
    // Year 1's rental income f is swapped for this year's j. With 50000 taxable in year 1
    // including 5000 of rent, a year with 7000 of rent gives 52000; in year 1 itself the two
    // cancel out.
    FixeAnnee(e.RNI, i, static_cast<float>(annee1.RevenuImposable + j - f));
    // Flat-rate tax, reductions and credits are held at their year 1 level for the whole study.
    FixeAnnee(e.IMPFORF, i, static_cast<float>(annee1.ImpotProportionnel));
    FixeAnnee(e.REDUCTION, i, static_cast<float>(annee1.Reductions));
    FixeAnnee(e.AVOIRFISC, i, static_cast<float>(annee1.Imputations));
  }
}

}  // namespace

void RemplitTableauFiscalFoyer(RSimAcquisImmoNv& e) {
  // DUREE is brought into range before the acquisition year is added, so a length of 0 still gives
  // one year.
  const int annees = std::clamp<int>(e.DUREE.Get(), 0, kAnneesEtude) + 1;
  const CalculEtudeLocative dates(e, nullptr);
  const std::string mode = e.TYPEFISCA.Get();
  if (mode == "2")
    ModeSaisi(e, annees, dates.AnneeAcquisition());
  else if (mode == "3")
    ModeDeclaration(e, annees, dates.AnneeAcquisition());
  else
    EffaceColonnesFiscales(e);
}

}  // namespace velmora

namespace velmora {

void RemplitTableauFiscalFoyerNv(RSimAcquisImmoNv& e, TablesAnnuellesEtudeNv& tables,
                                 bool recalculImpotSans) {
  const int annees = std::clamp<int>(e.DUREE.Get(), 0, kAnneesEtude) + 1;
  const CalculEtudeLocative dates(e, nullptr);
  const std::string mode = e.TYPEFISCA.Get();
  // The same flag opens and closes the waiting window, so the two calls stay paired.
  if (recalculImpotSans) {
    EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
    AfficheChamp("MESSAGE1_1", "PATIENTEZ S.V.P.");
    AfficheChamp("MESSAGE1_2", "CALCUL DE L'IMPÔT SANS L'INVESTISSEMENT");
  }
  if (mode == "2")
    ModeSaisi(e, annees, dates.AnneeAcquisition(), true);
  else if (mode == "3") {
    // Without the flag, method "3" leaves the columns and the table as they were.
    if (recalculImpotSans) ModeDeclarationNv(e, tables, annees, dates.AnneeAcquisition());
  } else {
    EffaceColonnesFiscales(e);
  }
  if (recalculImpotSans) EnvoieCommandeWD("FERME");
}

}  // namespace velmora
