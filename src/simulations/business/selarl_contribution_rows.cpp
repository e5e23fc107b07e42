// "IMPSELARL2": a BNC practice contributed to the SELARL its holder manages.
// No loan, no vendor credit; the gain of the contribution may be deferred.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/business/company_study_rows.h"
#include "simulations/business/selarl_rows.h"
#include "simulations/business/selarl_sale_store.h"

namespace velmora {
namespace selarl_apport {

using namespace lignes_sel;

constexpr size_t kLongueurCleApport = 28;

struct Travail {
  std::string cle;
  EtudeApportSel etude;
};
Travail travailApport;

EtudeApportSel& EtudeApport(const std::string& cleSimulation) {
  const std::string cle = cleSimulation.substr(0, kLongueurCleApport);
  if (travailApport.cle != cle) {
    travailApport.cle = cle;
    // This household's tax of each study year, whatever study ran before.
    travailApport.etude = ChargeEtudeBic(cle, ImpotAnneeEtudesSelarl());
    SignaleMessagesEtudeSel(CopyFrom(travailApport.etude.Etude.Entete.CodeClient.Get(), 1, 9),
                            travailApport.etude.Messages);
  }
  return travailApport.etude;
}

float Element(const RSimSelApport& s, int k) { return s.Elements[k].Get(); }
float Elements(const RSimSelApport& s, std::initializer_list<int> k) {
  float t = 0;
  for (int i : k) t += Element(s, i);
  return t;
}

// The balance sheet's positions by their byte offsets in the record.
constexpr int Poste(int offset) { return (offset - 288) / 4; }

bool ReportApplique(const RSimSelApport& s) { return s.Report151Octies.Get() == "1"; }

ResultatsEtudeSel Resultats(EtudeApportSel& e) {
  return SimuleResultatsSelApport(e, MoteursEtudesSelarl());
}

std::vector<std::string> Annees(const RSimSelApport& s, int n) {
  std::vector<std::string> a;
  for (int i = 0; i < n; ++i) a.push_back(s.Entreprise[i].Annee.Get());
  return a;
}

// The gain of the non-depreciable items taxed at once, at the rate of
// capital income.
double ImpositionImmediate(const RSimSelApport& s) {
  return ImpositionImmediateRetenue(s)
             ? TauxImpositionPlusValue(s.Entete) * Elements(s, {Poste(448), Poste(452)})
             : 0;
}

void EcritTresorerieSociete(const std::string& cle, const char* code, const EtudeApportSel& e,
                            const ResultatsEtudeSel& r, bool avecRemboursement) {
  const int n = r.Annees;
  for (int i = 0; i < n; ++i) {
    const auto& s = r.Societe[i];
    std::vector<std::string> c = {e.Etude.Entreprise[i].Annee.Get(), Montant(s.ChiffreAffaires),
                                  Montant(s.Decaissements), Montant(s.ISTauxReduit + s.ISTauxNormal),
                                  Montant(s.Tresorerie), Montant(s.Dividendes), Montant(s.Reserves)};
    if (avecRemboursement) {
      c.push_back(Montant(s.Tresorerie +
                          e.Etude.AnneeSociete(i)->RemboursementCreditVendeur.Get()));
      c.push_back(Montant(s.BeneficeNet));
    }
    EcritLigneInterfa(cle, code, n + i + 2, 0, Joint(c));
  }
}

}  // namespace selarl_apport

using namespace lignes_sel;
using selarl_apport::Annees;
using selarl_apport::Elements;
using selarl_apport::EtudeApport;
using selarl_apport::ImpositionImmediate;
using selarl_apport::kLongueurCleApport;
using selarl_apport::Poste;
using selarl_apport::ReportApplique;
using selarl_apport::Resultats;
using selarl_apport::travailApport;

void EcritEnteteImpSelarl2(const std::string& cleSimulation, const std::string& cle) {
  travailApport.cle.clear();
  const EtudeApportSel& e = EtudeApport(cleSimulation);
  const int etape = e.Etude.Entete.Etape.Get();
  const int oui = etape >= 0 && etape <= 1 ? 2 : etape >= 2 && etape <= 6 ? etape + 1 : 14;
  EcritLigneOptions(cle, std::string(kCodeImpressionSelarlApport) + ",1," + Drapeaux(oui, 0) +
                             "," + Drapeaux(0, 12));
  EcritLigneInterfa(cle, kLigneSelExc, 1, 0,
                    Joint({CopyFrom(e.Etude.Entete.CodeClient.Get(), 9, 1)}));
}

void EcritCaracteristiquesSelarl2(const std::string& cleSimulation, const std::string& cle) {
  const RSimSelApport& s = EtudeApport(cleSimulation).Etude;
  std::vector<std::string> c =
      CellulesParametres(s.Entete, s.OptionCharges != 0, s.AdhesionCGA.Get() == 2);
  c.insert(c.end(), {Entier(s.FraisConstitution.Get()), "1",
                     s.OptionCaracteristiques.Get() == "O" ? "Oui" : "Non", "", ""});
  EcritLigneInterfa(cle, kLigneSel1, 1, 0, Joint(c, false));
}

void EcritMiseEnSocieteSelarl2(const std::string& cleSimulation, const std::string& cle) {
  const RSimSelApport& s = EtudeApport(cleSimulation).Etude;
  const int duree = s.DureeAmortissement.Get();
  const std::string texte3523(reinterpret_cast<const char*>(s.Libre3523) + 1,
                              std::min<size_t>(s.Libre3523[0], 1));
  std::vector<std::string> c = {
      MontantE(s.ValeurEconomique.Get()), MontantE(Elements(s, {Poste(328), Poste(332)})),
      MontantE(Elements(s, {Poste(384), Poste(388)})),
      duree >= 2 ? Entier(duree) + " ans" : duree == 1 ? Entier(duree) + " an" : ""};
  for (float x : {s.BeneficesNonTaxes.Get(), s.ProvisionsNonUtilisees.Get(),
                  s.MoinsValueDeductible.Get(), s.TotalImposable.Get(), s.PlusValueCT.Get(),
                  s.MoinsValueCT.Get(), s.PlusValueLT.Get(), s.MoinsValueLT.Get(),
                  s.ImpotBenefices.Get(), s.ImpotPlusValueCT.Get(), s.ImpotPlusValueLT.Get(),
                  s.PrelevementsCT.Get(), s.PrelevementsLT.Get(), s.ImpotTotal.Get()})
    c.push_back(MontantE(x));
  c.push_back(TexteCelluleInterfa(texte3523));
  c.push_back(MontantE(Elements(s, {Poste(376), Poste(380), Poste(388), Poste(392), Poste(396)})));
  c.push_back(MontantE(Elements(s, {Poste(304), Poste(308), Poste(312)})));
  EcritLigneInterfa(cle, kLigneSel2, 1, 0, Joint(c, false));
  if (!ReportApplique(s)) return;
  const double q1 = Elements(s, {Poste(408), Poste(420), Poste(424)});
  const double q2 = Elements(s, {Poste(448), Poste(452)});
  const double q3 = Elements(s, {Poste(404), Poste(412), Poste(416)});
  const double q4 = Elements(s, {Poste(440), Poste(444)});
  const double r = TauxImpositionPlusValue(s.Entete);
  EcritLigneInterfa(cle, kLigneSel2, 2, 0,
                    Joint({Dec2(q1), Dec2(q2), MontantE(r * q2), Dec2(q3), Dec2(q4), Dec2(r * 100),
                           MontantE(r * q2)},
                          false) +
                        "," + OptionImpositionImmediate(s) +
                        (q2 >= 1 ? ",Oui" : ",Non"));
}

void EcritCompteExploitationIndividuelSelarl2(const std::string& cleSimulation,
                                              const std::string& cle) {
  const EtudeApportSel& e = EtudeApport(cleSimulation);
  const ClientEtudeSel c = LitClientEtudeSel(CopyFrom(e.Etude.Entete.CodeClient.Get(), 1, 9));
  const int debut = ConvertitEnEntier(CopyFrom(e.Etude.Entete.DateDebut.Get(), 1, 4));
  const int n = c.Trouve ? NombreAnneesEtudeSel(c.AnneeNaissance, c.AgeRetraite, debut).Annees : 0;
  for (int i = 0; i < n; ++i) {
    const AnneeEntrepriseSel& a = e.Etude.Entreprise[i];
    EcritLigneInterfa(cle, kLigneSel3, i + 1, 0,
                      Joint({a.Annee.Get(), Montant(a.ChiffreAffaires.Get()),
                             Montant(a.ChargesExploitation.Get()), Montant(a.InteretsEmprunt.Get()),
                             Montant(a.CapitalRembourse.Get()), Montant(a.Amortissements.Get()),
                             Montant(a.CotisationMadelin.Get())}));
  }
}

void EcritCompteExploitationSocieteSelarl2(const std::string& cleSimulation,
                                           const std::string& cle) {
  const EtudeApportSel& e = EtudeApport(cleSimulation);
  const RSimSelApport& s = e.Etude;
  const ClientEtudeSel c = LitClientEtudeSel(CopyFrom(s.Entete.CodeClient.Get(), 1, 9));
  const int debut = ConvertitEnEntier(CopyFrom(s.Entete.DateDebut.Get(), 1, 4));
  // The record holds kAnneesEtudeSel years, whatever the ages give.
  const int n = c.Trouve ? std::min(NombreAnneesEtudeSel(c.AnneeNaissance, c.AgeRetraite, debut).Annees,
                                    kAnneesEtudeSel)
                         : 0;
  for (int i = 0; i < n; ++i) {
    const AnneeEntrepriseSel& a = s.Entreprise[i];
    const AnneeSocieteSel& x = *s.AnneeSociete(i);
    EcritLigneInterfa(cle, kLigneSel4A, i + 1, 0,
                      Joint({a.Annee.Get(), Montant(a.ChiffreAffaires.Get()),
                             Montant(x.ChargesExploitation.Get()), Montant(a.CotisationMadelin.Get()),
                             Montant(x.Remuneration.Get()), Montant(x.Amortissements.Get()),
                             Montant(a.InteretsEmprunt.Get()), Montant(a.CapitalRembourse.Get())}));
  }
  const ChargesAnnuellesSel& ch = s.Charges;
  EcritLigneInterfa(cle, kLigneSel4B, 1, 0,
                    Joint({Dec2(s.TauxReserves.Get()) + " %", MontantE(ch.TaxeVehicules.Get()),
                           MontantE(ch.EconomieTaxeProfessionnelle.Get()),
                           MontantE(ch.TaxeApprentissage.Get()),
                           MontantE(ch.ContributionSolidarite.Get()),
                           MontantE(ch.HonorairesJuridiques.Get()), MontantE(ch.AutresFrais.Get())}));
}

void EcritResultatsFiscauxSelarl2(const std::string& cleSimulation, const std::string& cle) {
  EtudeApportSel& e = EtudeApport(cleSimulation);
  const ResultatsEtudeSel r = Resultats(e);
  EcritResultatsFiscaux(cle, {r, Annees(e.Etude, r.Annees)});
}

void EcritTresoreriesSelarl2(const std::string& cleSimulation, const std::string& cle) {
  EtudeApportSel& e = EtudeApport(cleSimulation);
  const ResultatsEtudeSel r = Resultats(e);
  const AnneesSel a{r, Annees(e.Etude, r.Annees)};
  EcritTresorerieIndividuelle(cle, a);
  selarl_apport::EcritTresorerieSociete(cle, kLigneSel6A, e, r, false);
  double dividendes = 0;
  for (int i = 0; i < r.Annees; ++i) dividendes += r.Societe[i].Dividendes;
  EcritLigneInterfa(cle, kLigneSel6E, 1, 0, Joint({Montant(dividendes)}));
  EcritTresoreriesComparees(cle, a);

  // Before any distribution: the same study with no dividend asked.
  EtudeApportSel sans = e;
  for (int i = 0; i < kAnneesEtudeSel; ++i) sans.Etude.AnneeSociete(i)->Dividende.Set(0);
  sans.Etude.DistribueReserveFinale = 0;
  const ResultatsEtudeSel r0 = Resultats(sans);
  selarl_apport::EcritTresorerieSociete(cle, kLigneSel6D, sans, r0, true);
}

void EcritBudgetsSelarl2(const std::string& cleSimulation, const std::string& cle) {
  EtudeApportSel& e = EtudeApport(cleSimulation);
  const ResultatsEtudeSel r = Resultats(e);
  const int n = r.Annees;
  const AnneesSel a{r, Annees(e.Etude, n)};
  double dispoI = 0, remunerations = 0, dividendes = 0, dispoS = 0;
  for (int i = 0; i < n; ++i) {
    const auto& x = r.Individuel[i];
    const auto& s = r.Societe[i];
    EcritLigneInterfa(cle, kLigneSel7A, i + 1, 0,
                      Joint({a.annees[i], Montant(x.Disponible), Montant(x.ImpotRevenu),
                             Montant(x.DisponibleNet)}));
    EcritLigneInterfa(cle, kLigneSel7B, i, 0,
                      Joint({a.annees[i], Montant(s.Remuneration), Montant(s.Dividendes),
                             Montant(s.ImpotRevenu), Montant(s.RevenuDisponible)}));
    dispoI += x.DisponibleNet;
    remunerations += s.Remuneration;
    dividendes += s.Dividendes;
    dispoS += s.RevenuDisponible;
  }
  dispoI = TotalEnEuros(dispoI);
  dispoS = TotalEnEuros(dispoS);
  EcritLigneInterfa(cle, kLigneSel7D, 1, 0,
                    Joint({Entier(dispoI), Aligne(remunerations, 6, 1), Aligne(dividendes, 6, 1),
                           Aligne(dispoS, 6, 1)}));
  double cumul = 0;
  for (int i = 0; i < n; ++i) {
    const double x = r.Individuel[i].DisponibleNet, y = r.Societe[i].RevenuDisponible;
    cumul += y - x;
    EcritLigneInterfa(cle, kLigneSel7C, i, 0,
                      Joint({a.annees[i], Entier(x), Entier(y), Montant(y - x), MontantE(cumul)}));
  }
  EcritLigneInterfa(cle, kLigneSel7E, n, 0, Joint({Montant(dispoI), Montant(dispoS)}));
  EcritComparaisonImpots(cle, kLigneSel7F, a);
}

void EcritAnnexeIndividuelleSelarl2(const std::string& cleSimulation, const std::string& cle) {
  EtudeApportSel& e = EtudeApport(cleSimulation);
  const ResultatsEtudeSel r = Resultats(e);
  const AnneesSel a{r, Annees(e.Etude, r.Annees)};
  const RSimSelApport& s = e.Etude;
  EcritAnnexeIndividuelle(
      cle, a, ChargesIndividuelles(s.Entete, s.OptionCharges, a, MoteursEtudesSelarl()),
      s.OptionCharges != 0);
}

void EcritAnnexeSocieteSelarl2(const std::string& cleSimulation, const std::string& cle) {
  EtudeApportSel& e = EtudeApport(cleSimulation);
  const ResultatsEtudeSel r = Resultats(e);
  const RSimSelApport& s = e.Etude;
  for (int i = 0; i < r.Annees; ++i) {
    const auto& x = r.Societe[i];
    // After the financial income, the contributed items' gain the year
    // takes in, as the BIC contribution writes it and the annex reads it;
    // the loan interest is the shared cell 6.
    std::vector<std::string> c = CellulesAnnexeSociete(r, i, s.TauxReserves.Get());
    c.insert(c.end(), {Montant(x.QuotePartPlusValue), Montant(x.DeficitReporte),
                       Montant(r.Individuel[i].CotisationsMadelin)});
    EcritLigneInterfa(cle, kLigneSel9A, i + 1, 0, Joint(c));
  }
  const AnneesSel a{r, Annees(s, r.Annees)};
  EcritChargesSociete(cle, a,
                      ChargesSociete(s.Entete, s.OptionCharges, s.ValeurEconomique.Get(), a,
                                     MoteursEtudesSelarl()),
                      s.OptionCharges != 0);
}

void EcritBilanSelarl2(const std::string& cleSimulation, const std::string& cle) {
  EtudeApportSel& e = EtudeApport(cleSimulation);
  const ResultatsEtudeSel r = Resultats(e);
  const RSimSelApport& s = e.Etude;
  const int n = r.Annees;
  double dispoS = 0, dispoI = 0, quotesParts = 0;
  for (int i = 0; i < n; ++i) {
    dispoS += r.Societe[i].RevenuDisponible;
    dispoI += r.Individuel[i].DisponibleNet;
  }
  dispoS = TotalEnEuros(dispoS);
  dispoI = TotalEnEuros(dispoI);
  for (int i = 0; i <= 5 && i < static_cast<int>(r.Societe.size()); ++i)
    quotesParts += r.Societe[i].QuotePartPlusValue;
  const RetraitesSel retraites = EstimeRetraitesSel(s.Entete, r);
  EcritLigneInterfa(
      cle, kLigneSel10A, 0, 0,
      Joint({Montant(dispoS), Montant(dispoI), Montant(s.ImpotBenefices.Get()),
             Montant(n > 0 ? r.Societe[n - 1].Reserves : 0), Montant(quotesParts),
             Montant(ReportApplique(s) ? Elements(s, {Poste(404), Poste(412), Poste(416),
                                                      Poste(440), Poste(444)})
                                       : 0),
             Montant(ImpositionImmediate(s)), Montant(TotalCote(retraites.Individuel)),
             Montant(TotalCote(retraites.Societe))}));
}

void EcritRetraiteSelarl2(const std::string& cleSimulation, const std::string& cle) {
  EtudeApportSel& e = EtudeApport(cleSimulation);
  const ResultatsEtudeSel r = Resultats(e);
  const RSimSelApport& s = e.Etude;
  const AnneesSel a{r, Annees(s, r.Annees)};
  const MoteursEtudeSel m = MoteursEtudesSelarl();
  ParametresPrimesSel p;
  p.dossier = CopyFrom(s.Entete.CodeClient.Get(), 1, 9);
  p.dateDebut = s.Entete.DateDebut.Get();
  EcritRetraite(cle, {kLigneSel11A, kLigneSel11B, kLigneSel11C, kLigneSel11D},
                EstimeRetraitesSel(s.Entete, r), s.Entete, p, a,
                ChargesIndividuelles(s.Entete, s.OptionCharges, a, m),
                ChargesSociete(s.Entete, s.OptionCharges, s.ValeurEconomique.Get(), a, m));
}

void PrepareImpSelarl2(const std::string& cleSimulation, const std::string& cleImpression) {
  const std::string cle = cleSimulation.substr(0, kLongueurCleApport);
  if (!(LitEnregistrementExact("PRODUITS", "CLEFPROD", cle) && RProduits.CLEFPROD.Get() == cle))
    return;
  const std::string job = CleTravail("", cleImpression);
  SupprimeLignesInterfa(job);
  for (auto* ecrit :
       {EcritEnteteImpSelarl2, EcritCaracteristiquesSelarl2, EcritMiseEnSocieteSelarl2,
        EcritCompteExploitationIndividuelSelarl2, EcritCompteExploitationSocieteSelarl2,
        EcritResultatsFiscauxSelarl2, EcritTresoreriesSelarl2, EcritBudgetsSelarl2,
        EcritAnnexeIndividuelleSelarl2, EcritAnnexeSocieteSelarl2, EcritBilanSelarl2,
        EcritRetraiteSelarl2})
    ecrit(cle, job);
}

}  // namespace velmora
