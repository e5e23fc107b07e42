// "IMPBIC": the owner of a business taxed as BIC contributes it to a SARL he
// manages, possibly deferring the tax on the gains (CGI art. 151 octies). The
// frame and row codes of the sale study; what differs is written here.
#include <algorithm>
#include <cmath>

#include "calc/record_access.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/business/bic_rows.h"

namespace velmora {

namespace bic_apport {

using namespace cellules_bic;

double Element(int k) { return EtudeBic.Etude.Elements[k].Get(); }
double Elements(std::initializer_list<int> ks) {
  double t = 0;
  for (int k : ks) t += Element(k);
  return t;
}
std::string Y(int e) { return EtudeBic.Etude.Entreprise[e].Annee.Get(); }
// Compared as text: only "1" means deferral. "2" is tested separately in EcritBilanBic, and an
// empty option answers false here.
bool Report() { return EtudeBic.Etude.Report151Octies.Get() == "1"; }
// The non-depreciable items' gains, whose tax waits for the shares' sale;
// the option to be taxed at once concerns the depreciable items only.
double PlusValueReportee() { return Report() ? Elements({29, 31, 32, 38, 39}) : 0; }

// The study goes in by reference and the simulation writes repayments and dividends back into
// EtudeBic, so a section that must leave them alone simulates a copy, as EcritTresoreriesBic does.
ResultatsEtudeSel Simule() { return SimuleResultatsBic(EtudeBic, MoteursBicEnCours()); }

}  // namespace bic_apport

using namespace bic_apport;

// Must run before the other writers: they ignore their first parameter and read the EtudeBic this
// one replaces.
void EcritEnteteImpBic(const std::string& cleSimulation, const std::string& cle) {
  EtudeBic = ChargeEtudeBic(cleSimulation, MoteursBicEnCours().impot);
  for (const std::string& message : EtudeBic.Messages) EnvoieCommandeWD("INFO," + message);
  const EnteteEtudeSel& t = EtudeBic.Etude.Entete;
  // DrapeauxEtapeBic returns only O flags, as many as the step opens, and the fixed tail supplies
  // the N after them. Step 3 gives O,O,O,O and then the tail.
  EcritLigneOptions(cle, std::string(kCodeImpressionBicApport) + ",1," +
                             DrapeauxEtapeBic(t.Etape.Get()) + ",N,N,N,N,N,N,N,N,N,N,N,N");
  EcritLigneBic(cle, kLigneSelExc, 1, {CopyFrom(AjusteLongueur(t.CodeClient.Get(), 9), 9, 1)});
}

void EcritCaracteristiquesBic(const std::string&, const std::string& cle) {
  const RSimSelApport& s = EtudeBic.Etude;
  std::vector<std::string> c =
      CellulesCaracteristiquesBic(s.Entete, s.OptionCharges, s.AdhesionCGA.Get() == 2);
  // The shared helper filled cells 1 to 14, so these four are cells 15 to 18; the last is left
  // empty.
  c.push_back(A(s.FraisConstitution.Get(), 1, 2));
  c.push_back("1");
  c.push_back(s.OptionCaracteristiques.Get() == "O" ? "Oui" : "Non");
  c.emplace_back();
  EcritLigneBic(cle, kLigneSel1, 1, c);
}

void EcritMiseEnSocieteBic(const std::string&, const std::string& cle) {
  const RSimSelApport& s = EtudeBic.Etude;
  // A duration of 5 prints "5 ans", 1 prints "1 an", and 0 or less leaves the cell blank.
  const int duree = s.DureeAmortissement.Get();
  EcritLigneBic(cle, kLigneSel2, 1,
                {M(s.ValeurEconomique.Get()), M(Elements({10, 11})), M(Elements({24, 25})),
                 duree >= 2 ? std::to_string(duree) + " ans" : duree == 1 ? "1 an" : "",
                 M(s.BeneficesNonTaxes.Get()), M(s.ProvisionsNonUtilisees.Get()),
                 M(s.MoinsValueDeductible.Get()), M(s.TotalImposable.Get()),
                 M(s.PlusValueCT.Get()), M(s.MoinsValueCT.Get()), M(s.PlusValueLT.Get()),
                 M(s.MoinsValueLT.Get()), M(s.ImpotBenefices.Get()), M(s.ImpotPlusValueCT.Get()),
                 M(s.ImpotPlusValueLT.Get()), M(s.PrelevementsCT.Get()), M(s.PrelevementsLT.Get()),
                 M(s.ImpotTotal.Get()), M(Element(28)), M(Elements({5, 6, 7}))},
                false);
  if (!Report()) return;
  const MoteursBic& mo = MoteursBicEnCours();
  // The rate is a fraction that depends on the company and the year the study starts, "20240101"
  // giving 2024. At 0.25, gains of 10000 print 2500 of tax, and the rate cell, multiplied by 100,
  // reads 25.
  const double taux = TauxPlusValueSociete(
      mo.etude.Societe, ConvertitEnEntier(CopyFrom(s.Entete.DateDebut.Get(), 1, 4)));
  const double g = Elements({40, 41, 42});
  // The fourth and fifth cells split the sum PlusValueReportee makes for the balance (29, 31, 32,
  // then 38, 39), so a change to one list must reach the other. The last cell needs gains of at
  // least 1: 0.40 still gives "Non".
  EcritLigneBic(cle, kLigneSel2, 2,
                {R(Elements({30, 33, 34, 35}), 1, 2), R(g, 1, 2), M(g * taux),
                 R(Elements({29, 31, 32}), 1, 2), R(Elements({38, 39}), 1, 2), R(taux * 100, 1, 2),
                 M(g * taux),
                 OptionImpositionImmediate(s),
                 g >= 1 ? "Oui" : "Non"},
                false);
}

void EcritCompteExploitationIndividuelBic(const std::string&, const std::string& cle) {
  EcritComptesIndividuelsBic(cle, kLigneSel3, EtudeBic.Etude.Entreprise, EtudeBic.Annees);
}

void EcritCompteExploitationSocieteBic(const std::string&, const std::string& cle) {
  const RSimSelApport& s = EtudeBic.Etude;
  // Keeps the loop inside the yearly arrays: a negative count writes no yearly row, and one above
  // kAnneesEtudeSel is cut to it.
  const int n = std::clamp(EtudeBic.Annees, 0, kAnneesEtudeSel);
  for (int e = 0; e < n; ++e) {
    const AnneeEntrepriseSel& a = s.Entreprise[e];
    const AnneeSocieteSel& so = *s.AnneeSociete(e);
    // Each row mixes two records of the same year, the business's and the company's. Depreciation
    // therefore appears twice, the company's in the sixth cell and the business's in the last.
    EcritLigneBic(cle, kLigneSel4A, e + 1,
                  {a.Annee.Get(), m(a.ChiffreAffaires.Get()), m(so.ChargesExploitation.Get()),
                   m(a.CotisationMadelin.Get()), m(so.Remuneration.Get()),
                   m(so.Amortissements.Get()), m(a.InteretsEmprunt.Get()),
                   m(a.Amortissements.Get())});
  }
  const ChargesAnnuellesSel& c = s.Charges;
  // Written once, even when there is no year. TauxReserves is already a percentage and prints as
  // it stands; EcritAnnexeSocieteBic divides it by 100.
  EcritLigneBic(cle, kLigneSel4B, 1,
                {R(s.TauxReserves.Get(), 1, 2) + " %", M(c.TaxeVehicules.Get()),
                 M(c.EconomieTaxeProfessionnelle.Get()), M(c.TaxeApprentissage.Get()),
                 M(c.ContributionSolidarite.Get()), M(c.HonorairesJuridiques.Get()),
                 M(c.AutresFrais.Get())});
}

void EcritResultatsFiscauxBic(const std::string&, const std::string& cle) {
  EcritResultatsFiscauxLignesBic(cle, EtudeBic.Etude.Entreprise, Simule());
}

namespace bic_apport {

// These seven cells open the company rows of both 6A and 6D. A cell inserted here also moves the
// two that 6D adds after them.
std::vector<std::string> TresorerieSociete(int e, const RResultatAnnuelSociete& s) {
  return {Y(e), m(s.ChiffreAffaires), m(s.Decaissements), m(ImpotSocietes(s)), m(s.Tresorerie),
          m(s.Dividendes), m(s.Reserves)};
}

}  // namespace bic_apport

void EcritTresoreriesBic(const std::string&, const std::string& cle) {
  // Both runs on copies: the study's dividend inputs stay as they are.
  EtudeApportSel v = EtudeBic;
  const ResultatsEtudeSel r = SimuleResultatsBic(v, MoteursBicEnCours());
  const int n = AnneesSimulees(r);
  for (int e = 0; e < n; ++e) {
    const RResultatAnnuelEI& b = r.Individuel[e];
    // The third cell is cash paid out, not charges: loan principal and the other added items are
    // paid on top of TotalCharges, while depreciation is a charge that costs no cash. Charges of
    // 100 plus 5, 20 and 1, less 10 of depreciation, print 116.
    EcritLigneBic(cle, kLigneSel6A, e + 1,
                  {Y(e), m(b.ChiffreAffaires),
                   m(double(b.TotalCharges) + b.CSGNonDeductible + b.RemboursementEmprunt +
                     b.AssuranceEmprunt - b.Amortissements),
                   m(b.Disponible)});
  }
  double dividendes = 0;
  for (int e = 0; e < n; ++e) {
    // Numbering goes on after the sole practice's rows: with n = 5 those are 1 to 5 and the
    // company's 6 to 10.
    EcritLigneBic(cle, kLigneSel6A, n + e + 1, TresorerieSociete(e, r.Societe[e]));
    dividendes += r.Societe[e].Dividendes;
  }
  EcritLigneBic(cle, kLigneSel6E, 1, {m(dividendes)});
  EcritTresoreriesComparees(cle, EtudeBic.Etude.Entreprise, r);

  EtudeApportSel sans = EtudeBic;
  // Cleared before the simulation, so that r0 shows the treasury with no dividend entered. The
  // copy starts from EtudeBic, not from v, which the first run may have changed.
  for (int e = 0; e < n; ++e) sans.Etude.AnneeSociete(e)->Dividende.Set(0);
  const ResultatsEtudeSel r0 = SimuleResultatsBic(sans, MoteursBicEnCours());
  for (int e = 0; e < AnneesSimulees(r0); ++e) {
    const RResultatAnnuelSociete& s = r0.Societe[e];
    std::vector<std::string> c = TresorerieSociete(e, s);
    // The year's vendor credit repayment is added to the treasury; it is read from EtudeBic, not
    // from the copy just simulated.
    c.push_back(m(double(s.Tresorerie) + EtudeBic.Etude.AnneeSociete(e)->RemboursementCreditVendeur.Get()));
    c.push_back(m(s.BeneficeNet));
    EcritLigneBic(cle, kLigneSel6D, n + e + 2, c);
  }
}

void EcritBudgetsBic(const std::string&, const std::string& cle) {
  const ResultatsEtudeSel r = Simule();
  const int n = AnneesSimulees(r);
  double sommeI = 0, remuneration = 0, dividende = 0, sommeS = 0, cumul = 0;
  for (int e = 0; e < n; ++e) {
    const RResultatAnnuelEI& b = r.Individuel[e];
    EcritLigneBic(cle, kLigneSel7A, e + 1,
                  {Y(e), m(b.Disponible), m(b.ImpotRevenu), m(b.DisponibleNet)});
  }
  for (int e = 0; e < n; ++e) {
    const RResultatAnnuelSociete& so = r.Societe[e];
    // Rows start at 0 here and in 7C, but at 1 in 7A. With n = 3, 7C takes 0 to 2 and the 7E
    // totals take 3.
    EcritLigneBic(cle, kLigneSel7B, e,
                  {Y(e), m(so.Remuneration), m(so.Dividendes), m(so.ImpotRevenu),
                   m(so.RevenuDisponible)});
    sommeI += r.Individuel[e].DisponibleNet;
    remuneration += so.Remuneration;
    dividende += so.Dividendes;
    sommeS += so.RevenuDisponible;
  }
  // Converted only once summed, and the same two values go to 7D and 7E, so those rows agree.
  // EcritBilanBic treats its own sums the same way.
  sommeI = TotalEnEuros(sommeI);
  sommeS = TotalEnEuros(sommeS);
  EcritLigneBic(cle, kLigneSel7D, 1,
                {R(sommeI, 1, 0), A(remuneration, 6, 1), A(dividende, 6, 1), A(sommeS, 6, 1)});
  for (int e = 0; e < n; ++e) {
    const double i = r.Individuel[e].DisponibleNet, so = r.Societe[e].RevenuDisponible;
    // A positive gap means the company way leaves more. Gaps of +2000 then -500 print a cumulative
    // 1500 in the second year.
    cumul += so - i;
    EcritLigneBic(cle, kLigneSel7C, e, {Y(e), R(i, 1, 0), R(so, 1, 0), m(so - i), M(cumul)});
  }
  EcritLigneBic(cle, kLigneSel7E, n, {m(sommeI), m(sommeS)});
  EcritFiscalitesComparees(cle, kLigneSel7F, EtudeBic.Etude.Entreprise, r);
}

void EcritAnnexeIndividuelleBic(const std::string&, const std::string& cle) {
  const RSimSelApport& s = EtudeBic.Etude;
  EcritAnnexeIndividuelleLignesBic(cle, s.Entete, s.OptionCharges, s.Entreprise, Simule(),
                                   MoteursBicEnCours());
}

void EcritAnnexeSocieteBic(const std::string&, const std::string& cle) {
  const ResultatsEtudeSel r = Simule();
  const RSimSelApport& s = EtudeBic.Etude;
  for (int e = 0; e < AnneesSimulees(r); ++e) {
    const RResultatAnnuelSociete& so = r.Societe[e];
    std::vector<std::string> c = CellulesAnnexeSocieteBic(so);
    // Income on reserves is worked out on those of the year before: 20000 at 3 % gives 600. The
    // first year has none and pushes an empty cell, which keeps the next columns in place.
    c.push_back(e > 0 ? m(r.Societe[e - 1].Reserves * s.TauxReserves.Get() / 100) : "");
    c.push_back(m(so.QuotePartPlusValue));
    c.push_back(m(so.InteretsEmprunt));
    EcritLigneBic(cle, kLigneSel9A, e + 1, c);
  }
  EcritCotisationsSocieteBic(cle, s.Entete, s.OptionCharges, r, MoteursBicEnCours());
}

void EcritBilanBic(const std::string&, const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  const ResultatsEtudeSel r = Simule();
  const RetraitesBic retraites = CalculeRetraitesBic(EtudeBic, mo);
  const RSimSelApport& s = EtudeBic.Etude;
  const int n = AnneesSimulees(r);
  double gerant = 0, individuel = 0, quotesParts = 0;
  for (int e = 0; e < n; ++e) {
    gerant += r.Societe[e].RevenuDisponible;
    individuel += r.Individuel[e].DisponibleNet;
  }
  gerant = TotalEnEuros(gerant);
  individuel = TotalEnEuros(individuel);
  // Adds up the first six years at most; a seventh year's share is left out.
  for (int e = 0; e < 6 && e < static_cast<int>(r.Societe.size()); ++e)
    quotesParts += r.Societe[e].QuotePartPlusValue;
  const double reserve = n > 0 ? r.Societe[n - 1].Reserves : 0;
  // Counterpart of PlusValueReportee: option "1" prints the deferred gain there and 0 here, "2"
  // prints 0 there and the long-term tax plus levies here, and another value prints 0 in both.
  const double imposeAuLT = s.Report151Octies.Get() == "2"
                                ? double(s.ImpotPlusValueLT.Get()) + s.PrelevementsLT.Get()
                                : 0;
  EcritLigneBic(cle, kLigneSel10A, 0,
                {m(gerant), m(individuel), m(s.ImpotBenefices.Get()), m(reserve), m(quotesParts),
                 m(PlusValueReportee()), m(imposeAuLT), m(TotalRetraitesBic(retraites.Individuel)),
                 m(TotalRetraitesBic(retraites.Societe))});
}

void EcritRetraiteBic(const std::string&, const std::string& cle) {
  EcritRetraitesParRegimeBic(cle, kLigneSel11A, kLigneSel11E,
                             CalculeRetraitesBic(EtudeBic, MoteursBicEnCours()));
}

void PrepareImpBic(const std::string& cleSimulation, const std::string& cleImpression) {
  // An unknown study returns before the deletion below, so rows already stored under the key stay.
  if (!EtudeBicExiste(cleSimulation)) return;
  const std::string cle = CleTravail("", cleImpression);
  // Goes before the writers, as rows from an earlier run under this key could otherwise remain,
  // such as those of years the study no longer has.
  SupprimeLignesInterfa(cle);
  for (EcrivainBic ecrivain :
       {EcritEnteteImpBic, EcritCaracteristiquesBic, EcritMiseEnSocieteBic,
        EcritCompteExploitationIndividuelBic, EcritCompteExploitationSocieteBic,
        EcritResultatsFiscauxBic, EcritTresoreriesBic, EcritBudgetsBic, EcritAnnexeIndividuelleBic,
        EcritAnnexeSocieteBic, EcritBilanBic, EcritRetraiteBic})
    ecrivain(cleSimulation, cle);
}

}  // namespace velmora
