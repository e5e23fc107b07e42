// "IMPBICV": the owner of a business taxed as BIC sells it and its
// depreciable assets to a SARL he manages. The entry, the header rows and the
// first four sections: the sale, the company's set-up with its loan schedule,
// the seller's position and the operating accounts of both ways.
#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "platform/output_file.h"
#include "simulations/business/bic_rows.h"
#include "simulations/business/company_study_simulation.h"
#include "simulations/business/loan_schedule_rows.h"
#include "simulations/business/takeover_common.h"

namespace velmora {

namespace {

// A function-local static, so the slot exists from its first use whatever the start-up order; the
// non-const reference lets the three functions below read, fill and empty the same optional.
std::optional<MoteursBic>& MoteursRemplaces() {
  static std::optional<MoteursBic> m;
  return m;
}

}  // namespace

// The standard set is built once, on first need. The result refers to shared storage and is no
// copy: sections hold it for their whole run, so a replacement or a reset must not happen while
// one is writing.
const MoteursBic& MoteursBicEnCours() {
  static const MoteursBic standard = MoteursBicStandard();
  return MoteursRemplaces() ? *MoteursRemplaces() : standard;
}
void RemplaceMoteursBic(MoteursBic m) { MoteursRemplaces() = std::move(m); }
void ReinitialiseMoteursBic() { MoteursRemplaces().reset(); }

namespace bic_vente {

using namespace cellules_bic;

std::string OuiNon(bool oui) { return oui ? "Oui" : "Non"; }
int AnneeDe(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 1, 4)); }

// Levies on the gain on the clientele: the flat income-tax rate and the
// levies on capital income of the year of the sale.
double TauxPlusValue(const MoteursBic& m) {
  return TauxPlusValueSociete(m.etude.Societe, AnneeDe(EtudeBicV.Etude.Entete.DateDebut.Get()));
}

// The tax on the clientele's gain, less the part CGI art. 151 septies exempts.
double ImpotPlusValueBic(const MoteursBic& m) {
  const RSimSel& s = EtudeBicV.Etude;
  // The exempt part is a share of 1: a rate of 0.30 on a gain of 100 000 with 0.25 exempt gives
  // 100 000 x 0.30 x 0.75 = 22 500.
  return TauxPlusValue(m) * s.PlusValueClientele.Get() *
         (1 - PartExonereePlusValueVente(s, EtudeBicV.Detail, RegimeEtudeSel::Commercant));
}

std::string LibelleRubrique(const std::string& code) {
  const SavedBuffer garde("RUBRIQUE", "CODRUBR");
  if (!LitEnregistrementExact("RUBRIQUE", "CODRUBR", code)) return "";
  return TexteCelluleInterfa(SupprimeBlancs(TexteItemHF("RUBRIQUE", items::rubrique::Libelle), 3));
}

std::string MotPeriodicite(int p) {
  return p == 1 ? "mensuelle" : p == 2 ? "trimestrielle" : p == 3 ? "annuelle" : "";
}

// The capital the client still owes at the study's start on the loans he took
// to buy into the company.
double EncoursEmpruntsSociete(const RSimSel& s) {
  // Padding to 17 keeps both cuts valid on a short code: characters 1 to 8 are the prefix shared
  // by the client's loans, 10 to 17 the company, and character 9 belongs to neither.
  const std::string codeClient = AjusteLongueur(s.Entete.CodeClient.Get(), 17);
  const std::string dossier = CopyFrom(codeClient, 1, 8);
  const std::string societe = CopyFrom(codeClient, 10, 8);
  const SavedBuffer garde("EMPRUNTS", "CLEFLIEN");
  double encours = 0;
  BlocEcheancierReprise bloc;
  HLitRecherche("EMPRUNTS", "CLEFLIEN", dossier);
  // The walk follows the key order, so it can stop at the first key with another prefix instead of
  // reading the rest of the file.
  while (!HEnDehors() && CopyFrom(TexteCleHF("EMPRUNTS", "CLEFLIEN"), 1, 8) == dossier) {
    const std::string lien = TexteCleHF("EMPRUNTS", "CLEFLIEN");
    if (CopyFrom(lien, 10, 8) == societe &&
        SupprimeBlancs(TexteItemHF("EMPRUNTS", items::emprunts::FichierLie.numero), 3) ==
            "PARTICIP") {
      double annuite = 0, restant = 0, interets = 0, assurance = 0;
      // No loan is passed: the call depends on the record the loop stands on, so nothing may move
      // EMPRUNTS between the tests and here. Of its four results only the outstanding capital is
      // used.
      CalculeTableauAmortissement(s.Entete.DateDebut.Get(), annuite, restant, interets, assurance);
      encours += restant;
    }
    // Stands outside the test: a loan that does not match must still advance the walk, or the loop
    // would not end.
    HLitSuivant("EMPRUNTS", "CLEFLIEN");
  }
  return encours;
}

// The note of the placements the study loaded last had capped; empty when
// they fitted.
std::string& NotePlacements() {
  static std::string note;
  return note;
}

// Loads the study into the shared EtudeBicV, which the later sections read instead of the
// simulation key they are handed. It must therefore run first.
void EcritEntete(const std::string& cleSimulation, const std::string& cle) {
  const MoteursBic& m = MoteursBicEnCours();
  EtudeBicV = ChargeEtudeBicV(cleSimulation, m.impot);
  for (const std::string& message : EtudeBicV.Messages) EnvoieCommandeWD("INFO," + message);
  // The cap changes the loaded amounts in place, so it follows the load and precedes the printing
  // of any amount. Assigning the result even when it is empty wipes the note of the previous job.
  NotePlacements() = PlafonnePlacementsBicV();
  if (!NotePlacements().empty()) EnvoieCommandeWD("INFO," + NotePlacements());
  // The contract chapter prints the settings of this job's own study.
  ConserveDetailEtudeVente(cle, EtudeBicV.Detail);
  const RSimSel& s = EtudeBicV.Etude;
  EcritLigneOptions(cle, std::string(kCodeImpressionBicVente) + ",1," +
                             DrapeauxEtapeBicV(s.Entete.Etape.Get()) + ",O,O,O,O,O,O,O,O,O");
  EcritLigneBic(cle, kLigneSelExc, 1,
                {DrapeauContratBicV(s), CopyFrom(AjusteLongueur(s.Entete.CodeClient.Get(), 9), 9, 1),
                 s.Entete.CodProf.Get()});
}

void EcritCession(const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  const RSimSel& s = EtudeBicV.Etude;
  const EnteteEtudeSel& t = s.Entete;
  EcritLigneBic(cle, kLigneSel1, 1,
                CellulesCaracteristiquesBic(t, s.OptionCharges, s.AdhesionCGA.Get() == 2));
  const int duree = s.DureeAmortissement.Get();
  const double impotPlusValue = ImpotPlusValueBic(mo);
  EcritLigneBic(cle, kLigneSel1, 2,
                {M(s.PrixCession.Get()), M(s.ValeurCorporels.Get()),
                 std::to_string(duree) + (duree < 2 ? " an" : " ans"), M(s.PrixTotal.Get()),
                 M(s.ValeurHistorique.Get()), M(s.PlusValueClientele.Get()), M(impotPlusValue),
                 M(s.BeneficesNonTaxes.Get()), M(s.ImpotBenefices.Get()),
                 OuiNon(s.OptionConditions.Get() == "O")});
}

std::string Taux(double taux) { return SupprimeBlancs(R(taux, 4, 2), 3) + " %"; }

// Row 1 holds the terms of the loan, rows 2 and 3 the headings, 4 and 5 the financing, 6 the
// schedule's totals and 7 onwards its periods. The rows are numbered, so they are not written in
// that order.
void EcritConstitution(const std::string& cle) {
  const RSimSel& s = EtudeBicV.Etude;
  const int p = s.Periodicite.Get();
  const int echeances = s.NombreEcheances.Get();
  std::vector<std::string> c{M(s.CapitalSocial.Get()), M(s.CapitalEmprunte.Get())};
  // With no word for the periodicity the cell is left out, not left blank, so the cells after it
  // move up one place.
  if (!MotPeriodicite(p).empty()) c.push_back(MotPeriodicite(p));
  for (const std::string& x :
       {R(echeances, 1, 0), Taux(s.TauxEmprunt.Get()), Taux(s.TauxAssuranceEmprunt.Get()),
        D(s.DateEmprunt.Get()), M(s.CapitalSocial.Get() + s.CapitalEmprunte.Get()),
        std::string(s.InteretsALaSociete != 0 ? "sont" : "ne sont pas")})
    c.push_back(x);
  EcritLigneBic(cle, kLigneSel2, 1, c);

  // Opened before the schedule is computed and kept to the end of the function:
  // ParcourtPeriodesEcheancier is passed no schedule, so it relies on what CalculeEcheancier has
  // just left behind.
  BlocEcheancierReprise bloc;
  CalculeEcheancier(EmpruntSarlBicV(s), "");
  EcritLigneInterfa(cle, kLigneSel2, 2, 0, "Mois-an,Intérêts,Amortmt,Cumul,Assur.,Rembours,Intérêts,Capital");
  EcritLigneInterfa(cle, kLigneSel2, 3, 0,
                    p == 1   ? "mensuel,amortmt,mensuel,payés,restant dû"
                    : p == 2 ? "trimestriel,amortmt,trimestriel,payés,restant dû"
                             : "annuel,amortmt,annuel,payés,restant dû");
  const std::string date = s.DateEmprunt.Get();
  // The date is text with the year first: "20240315" starts the walk at month 3 of 2024. The walk
  // writes the period rows through the callback and returns the totals, which is why row 6 can
  // only follow it.
  const TotauxEcheancierImprime totaux = ParcourtPeriodesEcheancier(
      echeances, p, ConvertitEnEntier(CopyFrom(date, 5, 2)), AnneeDe(date),
      [&cle](int k, const std::vector<std::string>& cellules) {
        // Row 6 is kept for the totals, hence the offset: k = 1 goes to row 7.
        EcritLigneBic(cle, kLigneSel2, k + 6, cellules);
      });
  EcritLigneBic(cle, kLigneSel2, 6,
                {"", m(totaux.interets), m(totaux.capital), m(totaux.echeances), m(totaux.assurance)});

  const FinancementVenteSel f = CalculeFinancementVente(EtudeBicV);
  EcritLigneBic(cle, kLigneSel2, 4,
                {M(f.Droits), M(f.Frais), R(f.Besoins, 1, 0), M(f.Disponible), M(f.Prix),
                 M(f.Disponible), M(f.Manque), R(f.Capital + f.Emprunt, 1, 0), M(f.Bfr),
                 M(f.CreditVendeur), M(f.AFinancer), M(f.Excedent)});
  EcritLigneBic(cle, kLigneSel2, 5,
                {m(f.Prix), m(f.Droits), m(f.Frais), m(f.Bfr), m(f.TotalEmplois()), m(f.Capital),
                 m(f.Emprunt), m(f.CreditVendeur), m(f.TotalFinancement()), m(f.AFinancer),
                 m(f.Excedent)});
}

// What the seller receives at once and what he pays out of it at once.
struct SituationVendeurBic {
  double recu = 0, impotPlusValue = 0, encours = 0, total = 0;
  double solde() const { return recu - total; }
};

// Recomputed on each call, loan file included, from EtudeBicV as it stands. The placements take no
// part in it, so capping them leaves the result unchanged.
SituationVendeurBic CalculeSituationVendeur(const MoteursBic& mo) {
  const RSimSel& s = EtudeBicV.Etude;
  SituationVendeurBic v;
  v.recu = CalculeFinancementVente(EtudeBicV).Paye;
  // A negative gain would give a negative tax, which would lower the payments; the floor keeps it
  // out.
  v.impotPlusValue = std::max(0.0, ImpotPlusValueBic(mo));
  v.encours = EncoursEmpruntsSociete(s);
  // The seller pays in the SARL's capital himself, so it counts among his outlays. With 200 000
  // received and 150 000 paid out, solde() is 50 000.
  v.total = v.impotPlusValue + s.DettesExigibles.Get() + s.FraisGerant.Get() +
            s.ImpotBenefices.Get() + v.encours + s.CapitalSocial.Get();
  return v;
}

double Placements(const RSimSel& s) {
  double placements = 0;
  for (const auto& x : s.MontantsPlacement) placements += x.Get();
  return placements;
}

void EcritSituationVendeur(const std::string& cle) {
  const RSimSel& s = EtudeBicV.Etude;
  const double capital = s.CapitalSocial.Get();
  const FinancementVenteSel f = CalculeFinancementVente(EtudeBicV);
  const SituationVendeurBic v = CalculeSituationVendeur(MoteursBicEnCours());
  const double recu = v.recu, impotPlusValue = v.impotPlusValue, encours = v.encours,
               total = v.total;
  const double placements = Placements(s);
  const double solde = v.solde();
  // A shortfall blanks the ninth cell only; the last two keep their sign. With solde at -5 000 and
  // a vendor credit of 20 000, the ninth is empty and the eleventh shows 15 000.
  EcritLigneBic(cle, kLigneSel3, 1,
                {M(recu), M(capital), M(impotPlusValue), M(s.ImpotBenefices.Get()), M(encours),
                 M(s.DettesExigibles.Get()), M(s.FraisGerant.Get()), M(total),
                 solde < 0 ? "" : M(solde), M(f.CreditVendeur),
                 M(solde + f.CreditVendeur), M(solde - placements)});
  for (int i = 1; i <= 9; ++i) {
    const std::string libelle = s.LibellesPlacement[i - 1].Get();
    // The list is taken as filled from the top: the first empty label, or one starting with "Non
    // s", ends it.
    if (EstVide(libelle) || CopyFrom(libelle, 1, 5) == "Non s") break;
    const std::string rubrique = s.Rubriques[i - 1].Get();
    // Rows 1 and 2 are taken, so placement 1 goes to row 3. The family's label comes from the
    // first two characters of the code: "07001" looks up "07000".
    EcritLigneBic(cle, kLigneSel3, i + 2,
                  {LibelleRubrique(CopyFrom(rubrique, 1, 2) + "000"), LibelleRubrique(rubrique),
                   m(s.MontantsPlacement[i - 1].Get())});
  }
  EcritLigneBic(cle, kLigneSel3, 2,
                {m(placements), R(solde - placements, 1, 0), TexteCelluleInterfa(NotePlacements())});
}

void EcritComptesExploitation(const std::string& cle) {
  const RSimSel& s = EtudeBicV.Etude;
  const RSimSelDetail& d = EtudeBicV.Detail;
  // The clamp keeps the loops inside the year tables; the pointer from AnneeSociete(e) is
  // dereferenced directly and relies on it.
  const int n = std::clamp(EtudeBicV.Annees, 0, kAnneesEtudeSel);
  EcritComptesIndividuelsBic(cle, kLigneSel4, d.Entreprise, n);
  for (int e = 0; e < n; ++e) {
    const AnneeEntrepriseSel& a = d.Entreprise[e];
    const AnneeSocieteSel& so = *d.AnneeSociete(e);
    // The numbers go on after those of the individual accounts, leaving one free: with 5 years,
    // those take 1 to 5 and these 7 to 11.
    EcritLigneBic(cle, kLigneSel4A, n + e + 2,
                  {a.Annee.Get(), m(a.ChiffreAffaires.Get()), m(so.ChargesExploitation.Get()),
                   m(a.CotisationMadelin.Get()), m(so.Remuneration.Get()),
                   m(so.Amortissements.Get())});
  }
  const ChargesAnnuellesSel& c = d.Charges;
  EcritLigneBic(cle, kLigneSel4B, 2,
                {R(s.TauxReserves.Get(), 1, 2) + " %", s.OptionReserves != 0 ? " Oui" : " Non",
                 M(c.TaxeVehicules.Get()), M(c.EconomieTaxeProfessionnelle.Get()),
                 M(c.TaxeApprentissage.Get()), M(c.ContributionSolidarite.Get()),
                 M(c.HonorairesJuridiques.Get()), M(c.AutresFrais.Get())});
}

}  // namespace bic_vente

std::vector<std::string> CellulesCaracteristiquesBic(const EnteteEtudeSel& t, uint8_t optionCharges,
                                                     bool adherentCGA) {
  using namespace cellules_bic;
  return {D(t.DateDebut.Get()), M(t.RevenuN2.Get()), M(t.RevenuN1.Get()),
          D(t.DateInstallation.Get()), optionCharges != 0 ? " Oui" : " Non",
          LibelleProfessionProfes(t.CodProf.Get()), R(t.ClasseRetraite.Get(), 1, 0),
          R(t.ClassePrevoyance.Get(), 1, 0), R(t.OptionsCharges[0].Get(), 1, 0),
          R(t.OptionsCharges[1].Get(), 1, 0), R(t.OptionsCharges[2].Get(), 1, 0),
          SupprimeBlancs(t.ProfessionCharges.Get(), 3), CopyFrom(t.DateDebut.Get(), 1, 4),
          adherentCGA ? "est" : "n'est pas"};
}

void EcritComptesIndividuelsBic(const std::string& cle, const char* code, const EntreesBic& entrees,
                                int annees) {
  using namespace cellules_bic;
  for (int e = 0; e < annees && e < kAnneesEtudeSel; ++e) {
    const AnneeEntrepriseSel& a = entrees[e];
    EcritLigneBic(cle, code, e + 1,
                  {a.Annee.Get(), m(a.ChiffreAffaires.Get()), m(a.ChargesExploitation.Get()),
                   m(a.InteretsEmprunt.Get()), m(a.CapitalRembourse.Get()),
                   m(a.Amortissements.Get()), m(a.CotisationMadelin.Get())});
  }
}

// The key is compared again after the read, so a record is accepted only when its key equals the
// first 28 characters of the one given.
bool EtudeBicExiste(const std::string& cleSimulation) {
  const std::string cle = CopyFrom(cleSimulation, 1, 28);
  return LitEnregistrementExact("PRODUITS", "CLEFPROD", cle) && RProduits.CLEFPROD.Get() == cle;
}

void EcritEnteteImpBicV(const std::string& cleSimulation, const std::string& cleImpression) {
  bic_vente::EcritEntete(cleSimulation, cleImpression);
}
void EcritCessionBicV(const std::string&, const std::string& cleImpression) {
  bic_vente::EcritCession(cleImpression);
}
void EcritConstitutionBicV(const std::string&, const std::string& cleImpression) {
  bic_vente::EcritConstitution(cleImpression);
}
void EcritSituationVendeurBicV(const std::string&, const std::string& cleImpression) {
  bic_vente::EcritSituationVendeur(cleImpression);
}
void EcritComptesExploitationBicV(const std::string&, const std::string& cleImpression) {
  bic_vente::EcritComptesExploitation(cleImpression);
}

// Serves both the cap and EcritBilanBicV, so that they start from the same cash; a shortfall
// counts as nothing available.
double DisponibleImmediatBicV() {
  return std::max(0.0, bic_vente::CalculeSituationVendeur(MoteursBicEnCours()).solde());
}

std::string PlafonnePlacementsBicV() {
  RSimSel& s = EtudeBicV.Etude;
  const double placements = bic_vente::Placements(s);
  // Whole euros, as the study prints them.
  const double disponible = std::round(DisponibleImmediatBicV());
  // Both sides are rounded, so a few cents do not trigger the cap: 10 000.4 against 10 000 passes.
  // Beyond this line placements is above zero, which makes the division below valid.
  if (std::round(placements) <= disponible) return "";
  // Each placement keeps its share; the largest takes the rounding, so that
  // they add up to what is available.
  double total = 0;
  int plusGrand = 0;
  for (int i = 0; i < 9; ++i) {
    const double x = s.MontantsPlacement[i].Get();
    if (x > s.MontantsPlacement[plusGrand].Get()) plusGrand = i;
    // With 60 000 and 40 000 placed and 50 000 available, the factor is 0.5 and they become 30 000
    // and 20 000. With nothing available they all become 0.
    const double plafonne = std::round(x * disponible / placements);
    s.MontantsPlacement[i].Set(static_cast<float>(plafonne));
    total += plafonne;
  }
  // Rounding can leave the sum off by a little: three placements of 10 000 against 10 000
  // available give 3 333 each, 9 999 in all, and the missing euro is put back on a single one.
  s.MontantsPlacement[plusGrand].Set(
      static_cast<float>(s.MontantsPlacement[plusGrand].Get() + disponible - total));
  return "Les placements prévus (" + FormateMontant(placements, 1) + ") dépassent les " +
         FormateMontant(disponible, 1) +
         " disponibles dès la cession (le crédit-vendeur n'est remboursé qu'année après année) : "
         "chacun est réduit à proportion.";
}

void PrepareImpBicV(const std::string& cleSimulation, const std::string& cleImpression) {
  // Checked before the deletion below: an unknown study leaves the rows already stored under the
  // key as they were.
  if (!EtudeBicExiste(cleSimulation)) return;
  const std::string cle = CleTravail("", cleImpression);
  SupprimeLignesInterfa(cle);
  // The placements are paid out of what the seller receives at once: the
  // header caps those of a study that places more.
  EcritEnteteImpBicV(cleSimulation, cle);
  // The order is more than that of the printed chapters, as the sections share one loaded study:
  // EcritResultatsFiscauxBicV computes the SARL's loan on it, and EcritRetraiteBicV, the last, may
  // write its year count.
  for (EcrivainBic ecrivain :
       {EcritCessionBicV, EcritConstitutionBicV, EcritSituationVendeurBicV,
        EcritComptesExploitationBicV, EcritResultatsFiscauxBicV, EcritTresoreriesBicV,
        EcritBudgetsBicV, EcritAnnexeIndividuelleBicV, EcritAnnexeSocieteBicV, EcritBilanBicV,
        EcritRetraiteBicV})
    ecrivain(cleSimulation, cle);
}

}  // namespace velmora
