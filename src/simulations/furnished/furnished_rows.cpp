/*
 * Turns one stored study into comma-joined work rows filed under a print job's key.
 * CalculeImpressionNBIC loads the study into the shared record SimNLMP and the shared loan table
 * TabEmpruntsSim, schedules the loans, then computes everything into an ImpressionNBIC. The
 * section functions only read that result and write rows, so they can run in sequence on one
 * computation, as PrepareImpSimNBIC does, or singly through Section, which computes again for each
 * call. Because the shared record is reused for the print, SimNBICChargee is lowered once the
 * sections are done.
 */
#include "simulations/furnished/furnished_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_balance.h"
#include "simulations/furnished/furnished_cash_flow.h"
#include "simulations/furnished/furnished_life_insurance.h"
#include "simulations/furnished/furnished_module.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/furnished_study.h"
#include "simulations/products/product_context.h"
#include "simulations/products/product_frame.h"
#include "simulations/realestate/rental_rows_support.h"

namespace velmora {

namespace {

constexpr const char* kOptionsNBIC = "OOOOOOOOOOO";

std::string Entier(int n) { return FormateEntier(n, 1); }
std::string Entiere0(double x) { return FormateReel(1, 0, x); }
std::string Cadre(double x) { return FormateReel(-9, 0, x); }
std::string Deux(double x) { return FormateReel(1, 2, x); }

// The comma depends on the text built so far, not on the cell's rank: an empty first cell would
// lose its separator and shift the row. Callers therefore put a filled cell first.
template <class... T>
std::string Joint(const T&... cellules) {
  std::string t;
  ((t += (t.empty() ? "" : ",") + std::string(cellules)), ...);
  return t;
}

// Calls written with braces land here, since a braced list cannot be deduced by the template
// above. The comma follows the index, so empty cells keep their place: "a", "", "b" gives "a,,b".
std::string Joint(const std::vector<std::string>& cellules) {
  std::string t;
  for (size_t i = 0; i < cellules.size(); ++i) t += (i ? "," : "") + cellules[i];
  return t;
}

void AfficheAttenteNBIC(const char* chapitre) {
  AfficheAttenteProduit("IMPRESSION SIMULATION", chapitre);
}

// The study computed for one print: loaded afresh, its loans scheduled and
// every step run once.
struct ImpressionNBIC {
  std::string Cle;
  ZonesEmpruntsNBIC Zones;
  std::unique_ptr<CalculNBIC> Calcul;
  int D = 0;  // the record's duration, within what the computation holds

  // Returns the shared record, not a copy: loading another study while an ImpressionNBIC is alive
  // would change the parameters its sections read, but not the figures held in Calcul.
  const RSimNLMP& Etude() const { return SimNLMP; }
  // With the dossier cell.
  void Ligne(const std::string& cleTravail, const char* code, int n1, int n2,
             const std::string& texte) const {
    EcritLigneInterfa(cleTravail, code, n1, n2, SimNLMP.Dossier.Get() + "," + texte);
  }
};

// Returns null for a key that is not stored, before any shared state is touched. The order
// matters: the record and loans are loaded, the loans are scheduled into Zones, and the study is
// then computed from those zones.
std::unique_ptr<ImpressionNBIC> CalculeImpressionNBIC(const std::string& cleSimulation) {
  const std::string cle = AjusteLongueur(cleSimulation, 28);
  if (!EtudeStockee(cle)) return nullptr;
  auto p = std::make_unique<ImpressionNBIC>();
  p->Cle = cle;
  // Lowered before the load so that a study already held in memory is not taken as it stands.
  SimNBICChargee = false;
  LitSimNBIC(cle);
  // Both flags are raised so that neither the pass without the investment nor the pass with it is
  // skipped.
  RecalculSansInvestissement = RecalculAvecInvestissement = true;
  CalculeEmpruntsNBIC(TabEmpruntsSim, p->Zones);
  p->Calcul = CalculeEtudeNBIC(SimNLMP, TabEmpruntsSim, p->Zones);
  const int d = SimNLMP.Duree.Get();
  // A duration the screens would not keep reads as the computation took it.
  p->D = d >= 0 && d <= kAnneesStockeesNBIC ? d : p->Calcul->Duree;
  return p;
}

// Year numbers start at 1 on the acquisition year: with an acquisition in 2020, row 1 is 2020 and
// row 3 is 2022.
int AnneeEtude(int y) { return AnneeAcquisitionNBIC(SimNLMP) + y - 1; }

// Values are tested once rounded to the unit, so a series holding only 0.40 counts as empty. One
// non-zero value in one series is enough for the whole group of rows to be written.
bool AnneesNonNulles(std::initializer_list<const AnneesNBIC*> series) {
  for (const AnneesNBIC* s : series)
    for (const ReelSimple& v : *s)
      if (std::nearbyint(v.Get()) != 0) return true;
  return false;
}

std::string LibelleTypeEtude(const RSimNLMP& e) {
  // The label table is filled on first use; an empty entry 0 means that this has not happened yet.
  if (TabTypesEtudeNBIC[0].empty()) InitTabTypesEtudeNBIC();
  std::string libelle = TabTypesEtudeNBIC[static_cast<size_t>(ChercheTypeEtudeNBIC(e.TypeEtude.Get()))];
  const bool tva = e.RecuperationTVA.Get() == "O";
  const bool bouvard = e.ReductionLMNP.Get() == "O";
  // The suffixes carry their own commas: the reader takes the letter of the
  // cell before.
  if (tva)
    libelle += bouvard ? ", (dispositif Bouvard/Censi) avec récupération de TVA"
                       : ",avec récupération de TVA";
  else if (bouvard)
    libelle += ", (dispositif Bouvard/Censi)";
  return libelle;
}

// The row number n tells the reader which parameter it gets, so numbers must not be shifted when a
// row is added or removed. Rows 21 to 27 give several amounts of rows 10 to 15 again, with their
// total.
void EcritParametres(const ImpressionNBIC& p, const std::string& j) {
  const RSimNLMP& e = p.Etude();
  auto par = [&](int n, const std::string& texte) { p.Ligne(j, kLigneParametresNBIC, n, 0, texte); };
  const double immeuble = e.ValeurImmeuble.Get(), mobilier = e.ValeurMobilier.Get();
  const double frais = e.FraisAcquisition.Get(), terrain = e.ValeurTerrain.Get();
  const double tva = e.MontantTVA.Get();
  par(1, TexteCelluleInterfa(e.Libelle.Get()));
  par(2, TexteCelluleInterfa(e.TypeEtude.Get()) + "," + LibelleTypeEtude(e));
  par(3, TexteCelluleInterfa(e.RecuperationTVA.Get()));
  par(4, TexteCelluleInterfa(e.ModeFiscalite.Get()));
  par(5, Entier(e.Duree.Get()));
  par(6, TexteCelluleInterfa(e.DateAcquisition.Get()));
  par(7, TexteCelluleInterfa(e.DateAchevement.Get()));
  // The record holds percentages and the row a fraction: 2 is written as 0.02.
  par(8, FormateReel(1, 4, static_cast<double>(e.EvolutionBien.Get()) / 100));
  par(9, FormateReel(1, 4, static_cast<double>(e.EvolutionRevenus.Get()) / 100));
  par(10, Joint(Entiere0(immeuble), Entier(e.DureeAmortImmeuble.Get())));
  par(11, Joint(Entiere0(mobilier), Entier(e.DureeAmortMobilier.Get())));
  par(12, Joint(Entiere0(frais), Entier(e.DureeAmortFrais.Get())));
  par(13, Entiere0(e.ValeurFinale.Get()));
  par(14, Entiere0(terrain));
  par(15, Entiere0(tva));
  // Only a stored "N" gives "TTC"; any other content gives "HT".
  par(16, e.RecuperationTVA.Get() == "N" ? "TTC" : "HT");
  par(21, Entiere0(terrain));
  par(22, Joint(Entiere0(immeuble), Entiere0(e.DureeAmortImmeuble.Get())));
  par(23, Joint(Entiere0(mobilier), Entiere0(e.DureeAmortMobilier.Get())));
  par(24, Joint(Entiere0(frais), Entiere0(e.DureeAmortFrais.Get())));
  par(25, Entiere0(terrain + immeuble + mobilier + frais));
  // The total covers land, building, furniture and costs. The VAT amount stays out of it and has
  // its own row, 27.
  par(26, Entiere0(e.ValeurFinale.Get()));
  par(27, Entiere0(tva));
  par(28, TexteCelluleInterfa(e.DateTVA.Get()));
  par(29, Entiere0(e.ApportsAcquisition.Get()));
  par(30, Entiere0(e.ApportsContrats.Get()));
  par(31, Entiere0(e.CapitalRestantEmprunts.Get()));
  par(32, TexteCelluleInterfa(e.AdherentCGA.Get()));
}

void EcritAnnees(const ImpressionNBIC& p, const std::string& j) {
  const RSimNLMP& e = p.Etude();
  const int d = p.D;
  // The three series are tested together: if all of them round to zero no row is written,
  // otherwise every year gets one, blank years included. The last cell is the net: 12000 of
  // income, 3000 of charges and 500 of non-deductible charges give 8500.
  if (AnneesNonNulles({&e.Revenus, &e.Charges, &e.ChargesNonDeductibles})) {
    for (int y = 1; y <= d + 1; ++y) {
      const double r = ValeurAnneeNBIC(e.Revenus, y), c = ValeurAnneeNBIC(e.Charges, y);
      const double nd = ValeurAnneeNBIC(e.ChargesNonDeductibles, y);
      p.Ligne(j, kLigneFluxNBIC, y, 0,
              Joint(Entier(AnneeEtude(y)), Cadre(r), Cadre(c), Cadre(nd), Cadre(r - c - nd)));
    }
  }
  // These rows have no test for zero, stop at year D instead of D + 1, and go out without the
  // dossier cell that Ligne puts first. The reader of this code must expect that shorter layout.
  for (int y = 1; y <= d; ++y)
    EcritLigneInterfa(j, kLigneActiviteBICNBIC, y, 0,
                      Joint(Entier(AnneeEtude(y)), Cadre(ValeurAnneeNBIC(e.RecettesBIC, y)),
                            Cadre(ValeurAnneeNBIC(e.ChargesDeductiblesBIC, y)),
                            Cadre(ValeurAnneeNBIC(e.InteretsEmpruntBIC, y)),
                            Cadre(ValeurAnneeNBIC(e.AmortissementBIC, y))));
  double deficits = 0;
  for (const ReelSimple& v : e.DeficitsExploitation) deficits += v.Get();
  // Row n is the nth year before the acquisition: for 2020, n = 1 is 2019. The array index is n -
  // 1. The rows appear all together or not at all, depending on the sum of the deficits.
  if (deficits > 0)
    for (int n = 1; n <= kAnneesVersementsNBIC; ++n)
      EcritLigneInterfa(j, kLigneDeficitsBICNBIC, n, 0,
                        Joint(Entier(AnneeAcquisitionNBIC(e) - n),
                              Entiere0(e.DeficitsExploitation[n - 1].Get())));
  // The test covers more series than the rows print: a study with only a net tax or social levies
  // still gets its rows, with zeros in the printed amounts. The number of parts alone does not
  // trigger them.
  if (AnneesNonNulles({&e.RevenuNetImposable, &e.ImpotBrut, &e.ImpotForfaitaire, &e.Reductions,
                       &e.CreditsImpot, &e.ImpotNet, &e.PrelevementsSociaux, &e.TotalImpots})) {
    for (int y = 1; y <= d + 1; ++y)
      p.Ligne(j, kLigneFiscaliteNBIC, y, 0,
              Joint(Deux(ValeurAnneeNBIC(e.NombreParts, y)),
                    Entiere0(ValeurAnneeNBIC(e.RevenuNetImposable, y)),
                    Entiere0(ValeurAnneeNBIC(e.ImpotForfaitaire, y)),
                    Entiere0(ValeurAnneeNBIC(e.Reductions, y)),
                    Entiere0(ValeurAnneeNBIC(e.CreditsImpot, y))));
  }
}

// Yearly rows of loan s: the months of its schedule summed by calendar year.
void EcritAnneesEmprunt(const ImpressionNBIC& p, const std::string& j, int s) {
  const REmpruntSim& l = TabEmpruntsSim[s - 1];
  const REcheancierMensuel& ech = *p.Zones.Echeanciers[s - 1];
  const RCompteAdossement& cpt = *p.Zones.Comptes[s - 1];
  // The months to read are the instalments plus the deferred and franchise months: 180 + 12 + 0
  // gives 192. The cap keeps the loop inside the schedule's arrays when the loan's figures add up
  // to more.
  const int mois = std::min(l.NombreEcheances.Get() + l.MoisDiffere.Get() + l.MoisFranchise.Get(),
                            kMoisEcheancierNBIC);
  double interets = 0, capital = 0, versements = 0;
  int k = 0;
  for (int m = 0; m < mois; ++m) {
    const std::string libelle = ech.Mois[m].Get();
    // The month label starts with the year on four characters, followed by the month on two;
    // CopyFrom counts positions from 1. "202107" gives "07" here and "2021" in the row.
    const std::string mm = CopyFrom(libelle, 5, 2);
    if (mm == "01") interets = capital = versements = 0;
    interets += ech.Interets[m].Get();
    capital += ech.Capital[m].Get();
    versements += cpt.Versements[m].Get();
    // A row closes in December or on the last month, so the end years may be partial. A 24-month
    // loan starting in October 2020 gives three rows: 3 months of 2020, 12 of 2021 and 9 of 2022.
    // Interest, capital and payments are sums, while the remaining capital and the account values
    // are those of the closing month.
    if (mm == "12" || m == mois - 1) {
      p.Ligne(j, kLigneEmpruntNBIC, s, ++k,
              Joint(CopyFrom(libelle, 1, 4), Entiere0(interets), Entiere0(capital),
                    Entiere0(ech.CapitalRestant[m].Get()), Entiere0(versements),
                    Entiere0(cpt.Valeur[m].Get()), Entiere0(cpt.ValeurNette[m].Get())));
      interets = capital = versements = 0;
    }
  }
}

void EcritEmprunts(const ImpressionNBIC& p, const std::string& j) {
  for (int s = 1; s <= kEmpruntsNBIC; ++s) {
    REmpruntSim& l = TabEmpruntsSim[s - 1];
    const std::string type = l.TypeEmprunt.Get();
    // Other types, the "no loan" one among them, write nothing. The slot number s is still the
    // row's key, so the loans that are printed keep their own rank.
    if (type != "2" && type != "3" && type != "4") continue;
    // Only the in fine loan keeps its premiums. The zeros go into the shared table, not a copy;
    // the figures in p.Calcul were computed earlier and do not move.
    if (type != "3") {
      l.PrimeUnique.Set(0);
      l.PrimePeriodique.Set(0);
    }
    // Number 0 marks the loan's own row; EcritAnneesEmprunt uses the same code and slot with
    // numbers from 1, so the two must not overlap.
    p.Ligne(j, kLigneEmpruntNBIC, s, 0,
            Joint({LibelleEmpruntNBIC(type), TexteCelluleInterfa(l.DateEmprunt.Get()),
                   Entiere0(l.Montant.Get()), Entier(l.NombreEcheances.Get()),
                   FormateReel(1, -3, l.Taux.Get()), LibelleContratNBIC(l.TypePrime.Get()),
                   FormateReel(1, -2, l.FraisVersement.Get()),
                   FormateReel(1, -2, l.RendementNet.Get()), Entiere0(l.PrimeUnique.Get()),
                   Entiere0(l.PrimePeriodique.Get()), Entier(l.MoisDiffere.Get()),
                   Entier(l.MoisFranchise.Get()), TexteCelluleInterfa(l.Combinaison.Get()),
                   TexteCelluleInterfa(l.UnitesCompte.Get()),
                   TexteCelluleInterfa(l.TypePrime.Get())}));
    for (int d = 1; d <= kDeblocagesNBIC; ++d) {
      const std::string date = l.DatesDeblocage[d - 1].Get();
      // A blank release date is skipped without renumbering: with dates in slots 1 and 3, the rows
      // are numbered 1 and 3.
      if (SupprimeEspaces(date).empty()) continue;
      p.Ligne(j, kLigneDeblocageNBIC, s, d,
              Joint(TexteCelluleInterfa(date), Entier(l.TauxDeblocage[d - 1].Get())));
    }
    EcritAnneesEmprunt(p, j, s);
  }
}

void SectionParametres(const ImpressionNBIC& p, const std::string& j) {
  AfficheAttenteNBIC("PARAMETRES DE L'ETUDE");
  EcritParametres(p, j);
  EcritAnnees(p, j);
  EcritEmprunts(p, j);
}

// The study's net cash flows put into and taken out of a free-payments
// account of the record's comparison contract.
void EcritComparaisonAssuranceVie(const ImpressionNBIC& p, const std::string& j) {
  const auto& tresorerie = p.Calcul->Tresorerie;
  // Index 0 is unused and stays at zero so that indexes match the study's years. For D = 10 the
  // vector has 13 entries and years 1 to 12 are filled from column 7 of the cash-flow table.
  std::vector<double> fluxNets(static_cast<size_t>(p.D + 3), 0.0);
  for (int u = 1; u <= p.D + 2; ++u) fluxNets[static_cast<size_t>(u)] = tresorerie[static_cast<size_t>(u)][7];
  EcritComparaisonAssuranceVieNBIC(j, p.Etude(), fluxNets);
}

// The rate is a fraction, rounded to a whole percent before the test: 0.006 becomes 1 and passes,
// 0.004 becomes 0 and fails, 0.996 becomes 100 and fails. Negative rates fail too, and the callers
// then leave their row out.
bool TauxEntre1Et99(double taux) {
  const double t = std::nearbyint(taux * 100);
  return t >= 1 && t <= 99;
}

// The balance comes first, then the taxes over D + 1 years, the cash flow over D + 2, the yield
// and the life-insurance comparison. The computed tables are read from index 1, by year and by
// column.
void SectionFiscalite(const ImpressionNBIC& p, const std::string& j) {
  const RSimNLMP& e = p.Etude();
  const CalculNBIC& c = *p.Calcul;
  EtablitBilanNBIC(2, j, c, e, p.Zones.Prets(TabEmpruntsSim));
  for (int u = 1; u <= p.D + 1; ++u) {
    const FluxRendementNBIC& f = c.Rendement[static_cast<size_t>(u)];
    EcritLigneInterfa(j, kLigneBilanFluxRendementNBIC, u, 0,
                      Joint(Entier(AnneeEtude(u)), Entiere0(f.Apports), Entiere0(f.TVA), Entiere0(f.CapitalDu)));
  }
  EcritLigneInterfa(j, kLigneConventionApportsNBIC, 1, 0, PhraseConventionApports(e, true));
  AfficheAttenteNBIC("EVOLUTION DE LA FISCALITE");
  for (int u = 1; u <= p.D + 1; ++u) {
    const auto& ff = c.FluxFonciers[static_cast<size_t>(u)];
    const auto& sf = c.SeriesFiscales[static_cast<size_t>(u)];
    // The results carry their cents, the taxes are whole euros: the
    // report's totals are the exact sums, one figure in every table.
    p.Ligne(j, kLigneImpotNBIC, u, 0,
            Joint({Deux(ff[1]), Deux(sf[1]), Deux(sf[3]), Deux(ff[3]), Deux(sf[2]), Deux(sf[4]), Deux(ff[5]),
                   Deux(ff[6]), Deux(ff[7]), Deux(ff[8]), Deux(ff[9]), Deux(sf[5]), Deux(sf[7]), Deux(ff[11]),
                   Deux(sf[6]), Deux(sf[8])}));
  }
  for (int u = 1; u <= p.D + 1; ++u) {
    const auto& ti = c.ImpotsAnnuels[static_cast<size_t>(u)];
    p.Ligne(j, kLigneResultatNBIC, u, 0,
            Joint({Deux(ti[1]), Deux(ti[2]), Deux(ti[3]), Deux(ti[4]), Entiere0(ti[5]), Entiere0(ti[6]),
                   Entiere0(ti[7]), Entiere0(ti[8]), Entiere0(ti[9])}));
  }
  for (int u = 1; u <= p.D + 2; ++u) {
    const auto& t = c.Tresorerie[static_cast<size_t>(u)];
    std::vector<std::string> cellules;
    for (size_t k = 1; k <= 8; ++k) cellules.push_back(Entiere0(t[k]));
    p.Ligne(j, kLigneTresorerieNBIC, u, 0, Joint(cellules));
  }
  // Written once: the effort section's average over D years of D + 2 years
  // of effort is not written again under the same key.
  p.Ligne(j, kLigneEffortMoyenNBIC, 1, 0, Entiere0(e.EpargneMoyenne.Get()));
  // The rate is stored as a fraction and printed as a percentage: 0.045 gives 4.5. Outside the
  // accepted range there is no row at all rather than a zero.
  if (TauxEntre1Et99(e.TauxRendementEffort.Get()))
    p.Ligne(j, kLigneRendementNBIC, 1, 0, Deux(e.TauxRendementEffort.Get() * 100.0));
  EcritComparaisonAssuranceVie(p, j);
}

void SectionEffort(const ImpressionNBIC& p, const std::string& j) {
  const CalculNBIC& c = *p.Calcul;
  for (int u = 1; u <= p.D + 2; ++u) {
    const auto& f = c.Effort[static_cast<size_t>(u)];
    // Column 5 is written with its sign reversed; the four others go out as computed.
    p.Ligne(j, kLigneEffortNBIC, u, 0,
            Joint({Entier(AnneeEtude(u)), Cadre(f[1]), Cadre(f[2]), Cadre(f[3]), Cadre(f[4]),
                   Cadre(-f[5])}));
  }
  if (TauxEntre1Et99(p.Etude().TauxRendementEffort.Get()))
    p.Ligne(j, kLigneRendementEffortNBIC, 1, 0,
            Deux(p.Etude().TauxRendementEffort.Get() * 100.0));
}

// A section run alone.
void Section(const std::string& cleSimulation, const std::string& cleTravail,
             void (*section)(const ImpressionNBIC&, const std::string&)) {
  // An unknown study writes nothing and raises no message here, unlike PrepareImpSimNBIC. The job
  // key is cut to its stored length before any row uses it.
  const auto p = CalculeImpressionNBIC(cleSimulation);
  if (p) section(*p, CopyFrom(cleTravail, 1, kLongueurCleImpression));
  // The load, and the premiums that EcritEmprunts may have zeroed, leave the shared record and
  // loans as the print needed them, so they must not pass for a study opened on screen.
  SimNBICChargee = false;
}

}  // namespace

std::string LibelleEmpruntNBIC(const std::string& type) {
  if (type == "2") return "emprunt amortissable";
  if (type == "3") return "emprunt in fine";
  if (type == "4") return "emprunt personnalisé";
  return "non désigné";
}

std::string LibelleContratNBIC(const std::string& typePrime) {
  if (typePrime == "1") return "versement unique";
  if (typePrime == "2") return "versements successifs";
  if (typePrime == "3") return "versements combinés";
  // An unknown code gives one space, so the cell is not empty.
  return " ";
}

void EcritEnteteImpSimNBIC(const std::string& cleSimulation, int exemplaires,
                           const std::string& cleTravail, const std::string& options) {
  const std::string cle = AjusteLongueur(cleSimulation, 28);
  if (exemplaires <= 0 || !EtudeStockee(cle)) return;
  const std::string j = CopyFrom(cleTravail, 1, kLongueurCleImpression);
  EcritLigneOptions(j, std::string(kCodeImpressionNBIC) + "," + Entier(exemplaires) + "," +
                           DrapeauxJoints(options));
  EcritNumeroClient(j, DossierEtude(cle));
}

void EcritParametresSimNBIC(const std::string& cleSimulation, const std::string& cleTravail) {
  Section(cleSimulation, cleTravail, SectionParametres);
}

void EcritFiscaliteSimNBIC(const std::string& cleSimulation, const std::string& cleTravail) {
  Section(cleSimulation, cleTravail, SectionFiscalite);
}

void EcritEffortSimNBIC(const std::string& cleSimulation, const std::string& cleTravail) {
  Section(cleSimulation, cleTravail, SectionEffort);
}

void PrepareImpSimNBIC(const std::string& cleSimulation, const std::string& cleTravail,
                       const std::function<void(int)>& jauge) {
  auto avance = [&jauge](int n) {
    // Calling an empty std::function throws, hence the test: the gauge is optional.
    if (jauge) jauge(n);
  };
  const std::string cle = AjusteLongueur(cleSimulation, 28);
  const std::string j = CopyFrom(cleTravail, 1, kLongueurCleImpression);
  avance(25);
  // The old rows go before the study is looked up, so a job whose study is not found keeps nothing
  // from an earlier print.
  SupprimeLignesInterfa(j);
  const auto p = CalculeImpressionNBIC(cle);
  // The computation gives up before loading anything in this case, so the loaded flag can be left
  // as it was.
  if (!p) {
    EnvoieCommandeWD("ERREUR,La simulation " + TexteSurPourCommande(cle) + " est introuvable.");
    return;
  }
  EcritEnteteImpSimNBIC(cle, 1, j, kOptionsNBIC);
  avance(50);
  SectionParametres(*p, j);
  avance(75);
  SectionFiscalite(*p, j);
  avance(90);
  SectionEffort(*p, j);
  SimNBICChargee = false;
}

}  // namespace velmora
