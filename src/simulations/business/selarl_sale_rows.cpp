// "IMPSELARL": a BNC practice sold to the SELARL its holder manages.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/finance/aligned_amounts.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/business/company_study_rows.h"
#include "simulations/business/company_study_simulation.h"
#include "simulations/business/selarl_rows.h"
#include "simulations/business/selarl_sale_store.h"
#include "simulations/business/takeover_common.h"

namespace velmora {
namespace selarl_vente {

using namespace lignes_sel;

constexpr size_t kLongueurCleVente = 28;
constexpr int kItemLibelleRubrique = 3;

// The study of the job: loaded by the header writer, used by the others.
struct Travail {
  std::string cle;
  EtudeVenteSel etude;
};
Travail travailVente;

EtudeVenteSel& EtudeVente(const std::string& cleSimulation) {
  const std::string cle = cleSimulation.substr(0, kLongueurCleVente);
  if (travailVente.cle != cle) {
    travailVente.cle = cle;
    travailVente.etude = ChargeEtudeSelarl(cle);
  }
  return travailVente.etude;
}

bool EtudeStockee(const std::string& cle) {
  return LitEnregistrementExact("PRODUITS", "CLEFPROD", cle) && RProduits.CLEFPROD.Get() == cle;
}

std::vector<std::string> Annees(const RSimSelDetail& d, int n) {
  std::vector<std::string> a;
  for (int i = 0; i < n; ++i) a.push_back(d.Entreprise[i].Annee.Get());
  return a;
}

std::string LibelleRubrique(const std::string& code) {
  if (EstVide(code)) return "";
  SavedBuffer garde("RUBRIQUE", "CODRUBR");
  if (!LitEnregistrementExact("RUBRIQUE", "CODRUBR", code)) return "";
  return TexteCelluleInterfa(SupprimeBlancs(TexteItemHF("RUBRIQUE", kItemLibelleRubrique), 2));
}

std::string Taux(float t) { return SupprimeBlancs(ReelEnChaine(t, 4, 2), 3) + " %"; }

// The reinvestment lines in use: up to the first empty text or "Non s".
int LignesPlacement(const RSimSel& s) {
  int n = 0;
  while (n < 9) {
    const std::string t = s.LibellesPlacement[n].Get();
    if (EstVide(t) || t == "Non s") break;
    ++n;
  }
  return n;
}

double SommePlacements(const RSimSel& s) {
  double t = 0;
  for (const auto& m : s.MontantsPlacement) t += m.Get();
  return t;
}

// What the practitioner still owes on the loans of the holding at the move.
double EmpruntsHolding(const RSimSel& s) {
  const std::string code = AjusteLongueur(s.Entete.CodeClient.Get(), 17);
  const std::string dossier = CopyFrom(code, 1, 8);
  const std::string societe = CopyFrom(code, 10, 8);
  std::vector<LoanTerms> emprunts;
  {
    SavedBuffer garde("EMPRUNTS", "CLEFLIEN");
    HLitRecherche("EMPRUNTS", "CLEFLIEN", dossier);
    while (!HEnDehors()) {
      const std::string lien = TexteItemHF("EMPRUNTS", items::emprunts::CleLiee.numero);
      if (CopyFrom(lien, 1, 8) != dossier) break;
      if (CopyFrom(lien, 10, 8) == societe &&
          SupprimeBlancs(TexteItemHF("EMPRUNTS", items::emprunts::FichierLie.numero), 2) ==
              "PARTICIP")
        emprunts.push_back(LitEmpruntTampon());
      HLitSuivant("EMPRUNTS", "CLEFLIEN");
    }
  }
  if (emprunts.empty()) return 0;
  BlocEcheancierReprise bloc;
  double du = 0;
  for (const LoanTerms& e : emprunts)
    du += CalculeEcheancier(e, s.Entete.DateDebut.Get()).CapitalRestant;
  return du;
}

// The client's completed age at the date; 0 when he cannot be read.
int AgeALaDate(const std::string& client, const std::string& date) {
  SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", client)) return 0;
  return CalculeAge(TexteItemHF("CLIENT", items::client::DateNaissance.numero), date, 0);
}

// The company's table rows of one computation, numbered from n + 2.
void EcritTresorerieSociete(const std::string& cle, const char* code, const EtudeVenteSel& e,
                            const ResultatsEtudeSel& r) {
  const int n = r.Annees;
  const double credit = CalculeFinancementVente(e).CreditVendeur;
  double du = credit;
  for (int i = 0; i < n; ++i) {
    const auto& s = r.Societe[i];
    du = std::max(0.0, du - s.RemboursementCreditVendeur);
    EcritLigneInterfa(
        cle, code, n + i + 2, 0,
        Joint({e.Detail.Entreprise[i].Annee.Get(), Montant(s.ChiffreAffaires),
               Montant(s.Decaissements), Montant(s.ISTauxReduit + s.ISTauxNormal),
               Montant(s.RemboursementCreditVendeur), Montant(du), Montant(s.Tresorerie),
               Montant(s.Dividendes), Montant(s.Reserves),
               Montant(s.Tresorerie + e.Detail.AnneeSociete(i)->RemboursementCreditVendeur.Get()),
               Montant(credit), Montant(s.BeneficeNet)}));
  }
}

}  // namespace selarl_vente

using selarl_vente::travailVente;
using selarl_vente::EtudeVente;
using selarl_vente::kLongueurCleVente;
using selarl_vente::EtudeStockee;
using selarl_vente::LibelleRubrique;
using selarl_vente::LignesPlacement;
using selarl_vente::SommePlacements;
using selarl_vente::EmpruntsHolding;
using selarl_vente::AgeALaDate;
using namespace lignes_sel;

void EcritEnteteImpSelarl(const std::string& cleSimulation, const std::string& cle) {
  travailVente.cle.clear();
  const EtudeVenteSel& e = EtudeVente(cleSimulation);
  const RSimSel& s = e.Etude;
  // The contract chapter prints the settings of this job's own study.
  ConserveDetailEtudeVente(cle, e.Detail);
  const int etape = s.Entete.Etape.Get();
  const std::string f = etape >= 0 && etape <= 1 ? Drapeaux(2, 14)
                        : etape >= 2 && etape <= 6 ? Drapeaux(etape + 2, 14 - etape)
                                                   : Drapeaux(14, 0);
  EcritLigneOptions(cle, std::string(kCodeImpressionSelarlVente) + ",1," + f + "," + Drapeaux(9, 0));
  bool contrat = false;
  if (etape > 7)
    for (const auto& r : s.Rubriques) {
      const std::string code = r.Get();
      if (EstVide(code)) break;
      if (code == "07001" || code == "07002") contrat = true;
    }
  const std::string code = s.Entete.CodeClient.Get();
  EcritLigneInterfa(cle, kLigneSelExc, 1, 0,
                    Joint({contrat ? "False" : "True", CopyFrom(code, 9, 1),
                           s.Entete.CodProf.Get()}));
}

void EcritCessionSelarl(const std::string& cleSimulation, const std::string& cle) {
  const EtudeVenteSel& e = EtudeVente(cleSimulation);
  const RSimSel& s = e.Etude;
  const EnteteEtudeSel& t = s.Entete;
  EcritLigneInterfa(cle, kLigneSel1, 1, 0,
                    Joint(CellulesParametres(t, s.OptionCharges != 0, s.AdhesionCGA.Get() == 2)));
  const int duree = s.DureeAmortissement.Get();
  std::string option1090(reinterpret_cast<const char*>(s.Libre1090) + 1,
                         std::min<size_t>(s.Libre1090[0], 1));
  EcritLigneInterfa(
      cle, kLigneSel1, 2, 0,
      Joint({MontantE(s.PrixCession.Get()), MontantE(s.ValeurCorporels.Get()),
             Entier(duree) + (duree < 2 ? " an" : " ans"), MontantE(s.PrixTotal.Get()),
             MontantE(s.ValeurHistorique.Get()), MontantE(s.PlusValueClientele.Get()),
             MontantE(ImpotPlusValueSelarl(s, e.Detail)), MontantE(s.BeneficesNonTaxes.Get()),
             MontantE(s.ImpotBenefices.Get()), TexteCelluleInterfa(option1090),
             s.OptionConditions.Get() == "O" ? "Oui" : "Non"}));
}

void EcritConstitutionSelarl(const std::string& cleSimulation, const std::string& cle) {
  const EtudeVenteSel& e = EtudeVente(cleSimulation);
  const RSimSel& s = e.Etude;
  const int periodicite = s.Periodicite.Get();
  const int nombre = s.NombreEcheances.Get();
  std::vector<std::string> c = {MontantE(s.CapitalSocial.Get()), MontantE(s.CapitalEmprunte.Get())};
  if (periodicite >= 1 && periodicite <= 3)
    c.push_back(periodicite == 1 ? "mensuelle" : periodicite == 2 ? "trimestrielle" : "annuelle");
  c.insert(c.end(), {Entier(nombre), selarl_vente::Taux(s.TauxEmprunt.Get()), selarl_vente::Taux(s.TauxAssuranceEmprunt.Get()),
                     FormateDateBarre(s.DateEmprunt.Get()),
                     MontantE(s.CapitalSocial.Get() + s.CapitalEmprunte.Get()),
                     s.InteretsALaSociete != 0 ? "sont" : "ne sont pas"});
  EcritLigneInterfa(cle, kLigneSel2, 1, 0, Joint(c));
  EcritLigneInterfa(cle, kLigneSel2, 2, 0,
                    "Mois-an,Intérêts,Amortmt,Cumul,Assur.,Rembours,Intérêts,Capital");
  EcritLigneInterfa(cle, kLigneSel2, 3, 0,
                    periodicite == 1   ? "mensuel,amortmt,mensuel,payés,restant dû"
                    : periodicite == 2 ? "trimestriel,amortmt,trimestriel,payés,restant dû"
                                       : "annuel,amortmt,annuel,payés,restant dû");

  const LoanTerms emprunt = EmpruntSocieteSelarl(s);
  const std::string debut = s.DateEmprunt.Get();
  int mois = ConvertitEnEntier(CopyFrom(debut, 5, 2));
  int annee = ConvertitEnEntier(CopyFrom(debut, 1, 4));
  const int parAn = periodicite == 2 ? 4 : periodicite == 3 ? 1 : 12;
  double interets = 0, capital = 0, echeances = 0, assurance = 0;
  if (nombre > 0) {
    BlocEcheancierReprise bloc;
    CalculeEcheancier(emprunt, "");
    const auto positif = [](float x) { return x > 0 ? double(x) : 0.0; };
    double capitalAnnee = 0, interetsAnnee = 0;
    for (int k = 1; k <= nombre && k <= DerniereLigneAmortissement; ++k) {
      const LigneAmortissement& l = (*TableauAmortissement)[static_cast<size_t>(k)];
      if (k == 1) assurance = nombre * positif(l.Assurance);
      // The year's sums and the totals add the exact amounts, rounded once
      // when printed, as every schedule's.
      capitalAnnee += positif(l.Capital);
      interetsAnnee += positif(l.Interets);
      EcritLigneInterfa(cle, kLigneSel2, 6 + k, 0,
                        Joint({"  " + FormateEntier(mois, 2) + "-" + FormateEntier(annee, 4),
                               Montant(positif(l.Interets)), Montant(positif(l.Capital)),
                               Montant(capitalAnnee), Montant(positif(l.Assurance)),
                               Montant(positif(l.Echeance)), Montant(interetsAnnee),
                               Montant(positif(l.CapitalRestant))},
                              false));
      interets += positif(l.Interets);
      capital += positif(l.Capital);
      echeances += positif(l.Echeance);
      if (parAn == 1) {
        ++annee;
        capitalAnnee = interetsAnnee = 0;
      } else {
        mois += 12 / parAn;
        if (mois > 12) {
          mois -= 12;
          ++annee;
          capitalAnnee = interetsAnnee = 0;
        }
      }
    }
  }
  EcritLigneInterfa(cle, kLigneSel2, 6, 0,
                    Joint({"", Montant(interets), Montant(capital), Montant(echeances),
                           Montant(assurance)}));

  const FinancementVenteSel f = CalculeFinancementVente(e);
  EcritLigneInterfa(cle, kLigneSel2, 4, 0,
                    Joint({MontantE(f.Droits), MontantE(f.Frais), Entier(f.Besoins),
                           MontantE(f.Disponible), MontantE(f.Prix), MontantE(f.Disponible),
                           MontantE(f.Manque), Entier(f.Capital + f.Emprunt), MontantE(f.Bfr),
                           MontantE(f.CreditVendeur), MontantE(f.AFinancer),
                           MontantE(f.Excedent)}));
  EcritLigneInterfa(cle, kLigneSel2, 5, 0,
                    Joint({Montant(f.Prix), Montant(f.Droits), Montant(f.Frais), Montant(f.Bfr),
                           Montant(f.TotalEmplois()), Montant(f.Capital), Montant(f.Emprunt),
                           Montant(f.CreditVendeur), Montant(f.TotalFinancement()),
                           Montant(f.AFinancer), Montant(f.Excedent)}));
}

// What the seller pays at once out of what the company pays him.
double PayeALaCessionSelarl(const EtudeVenteSel& e) {
  const RSimSel& s = e.Etude;
  return std::max(0.0, ImpotPlusValueSelarl(s, e.Detail)) + s.DettesExigibles.Get() +
         s.FraisGerant.Get() + s.ImpotBenefices.Get() + EmpruntsHolding(s) +
         s.CapitalSocial.Get();
}

double SommePlacementsSelarl(const RSimSel& s) { return SommePlacements(s); }

void EcritSituationVendeurSelarl(const std::string& cleSimulation, const std::string& cle) {
  const EtudeVenteSel& e = EtudeVente(cleSimulation);
  const RSimSel& s = e.Etude;
  const FinancementVenteSel f = CalculeFinancementVente(e);
  const double recu = f.Paye;
  const double impot = std::max(0.0, ImpotPlusValueSelarl(s, e.Detail));
  const double emprunts = EmpruntsHolding(s);
  const double total = PayeALaCessionSelarl(e);
  const double reste = recu - total;
  const double placements = SommePlacements(s);
  EcritLigneInterfa(
      cle, kLigneSel3, 1, 0,
      Joint({MontantE(recu), MontantE(s.CapitalSocial.Get()), MontantE(impot),
             MontantE(s.ImpotBenefices.Get()), MontantE(emprunts), MontantE(s.DettesExigibles.Get()),
             MontantE(s.FraisGerant.Get()), MontantE(total), MontantE(std::max(0.0, reste)),
             MontantE(f.CreditVendeur), MontantE(reste + f.CreditVendeur),
             MontantE(reste - placements)}));
  const int lignes = LignesPlacement(s);
  for (int i = 1; i <= lignes; ++i) {
    const std::string code = s.Rubriques[i - 1].Get();
    EcritLigneInterfa(cle, kLigneSel3, i + 2, 0,
                      Joint({LibelleRubrique(CopyFrom(code, 1, 2) + "000"), LibelleRubrique(code),
                             Montant(s.MontantsPlacement[i - 1].Get())}));
  }
  EcritLigneInterfa(cle, kLigneSel3, 2, 0, Joint({Montant(placements), Entier(reste - placements)}));
}

void EcritComptesExploitationSelarl(const std::string& cleSimulation, const std::string& cle) {
  const EtudeVenteSel& e = EtudeVente(cleSimulation);
  const RSimSelDetail& d = e.Detail;
  const int n = e.Annees;
  for (int i = 0; i < n; ++i) {
    const AnneeEntrepriseSel& a = d.Entreprise[i];
    EcritLigneInterfa(cle, kLigneSel4, i + 1, 0,
                      Joint({a.Annee.Get(), Montant(a.ChiffreAffaires.Get()),
                             Montant(a.ChargesExploitation.Get()), Montant(a.InteretsEmprunt.Get()),
                             Montant(a.CapitalRembourse.Get()), Montant(a.Amortissements.Get()),
                             Montant(a.CotisationMadelin.Get())}));
  }
  for (int i = 0; i < n; ++i) {
    const AnneeEntrepriseSel& a = d.Entreprise[i];
    const AnneeSocieteSel& s = *d.AnneeSociete(i);
    EcritLigneInterfa(cle, kLigneSel4A, n + i + 2, 0,
                      Joint({a.Annee.Get(), Montant(a.ChiffreAffaires.Get()),
                             Montant(s.ChargesExploitation.Get()), Montant(a.CotisationMadelin.Get()),
                             Montant(s.Remuneration.Get()), Montant(s.Amortissements.Get())}));
  }
  const ChargesAnnuellesSel& c = d.Charges;
  EcritLigneInterfa(cle, kLigneSel4B, 2, 0,
                    Joint({Dec2(e.Etude.TauxReserves.Get()) + " %",
                           e.Etude.OptionReserves != 0 ? " Oui" : " Non",
                           MontantE(c.TaxeVehicules.Get()), MontantE(c.EconomieTaxeProfessionnelle.Get()),
                           MontantE(c.TaxeApprentissage.Get()), MontantE(c.ContributionSolidarite.Get()),
                           MontantE(c.HonorairesJuridiques.Get()), MontantE(c.AutresFrais.Get())}));
}

void EcritResultatsFiscauxSelarl(const std::string& cleSimulation, const std::string& cle) {
  EtudeVenteSel& e = EtudeVente(cleSimulation);
  const ResultatsEtudeSel r = CalculeResultatsAnnuelsSelarl(e);
  EcritResultatsFiscaux(cle, {r, selarl_vente::Annees(e.Detail, r.Annees)});
}

void EcritTresoreriesSelarl(const std::string& cleSimulation, const std::string& cle) {
  EtudeVenteSel& e = EtudeVente(cleSimulation);
  const ResultatsEtudeSel r = CalculeResultatsAnnuelsSelarl(e);
  const int n = r.Annees;
  EcritTresorerieIndividuelle(cle, {r, selarl_vente::Annees(e.Detail, n)});
  selarl_vente::EcritTresorerieSociete(cle, kLigneSel6A, e, r);
  double remboursements = 0, dividendes = 0;
  for (int i = 0; i < n; ++i) {
    remboursements += r.Societe[i].RemboursementCreditVendeur;
    dividendes += r.Societe[i].Dividendes;
  }
  EcritLigneInterfa(cle, kLigneSel6E, 1, 0, Joint({Montant(remboursements), Montant(dividendes)}));
  EcritTresoreriesComparees(cle, {r, selarl_vente::Annees(e.Detail, n)});

  // Before any repayment or distribution: the same study with none asked.
  EtudeVenteSel sans = e;
  for (int i = 0; i < kAnneesEtudeSel; ++i) {
    sans.Detail.AnneeSociete(i)->RemboursementCreditVendeur.Set(0);
    sans.Detail.AnneeSociete(i)->Dividende.Set(0);
  }
  sans.Detail.DistribueReserveFinale = 0;
  const ResultatsEtudeSel r0 = CalculeResultatsAnnuelsSelarl(sans);
  selarl_vente::EcritTresorerieSociete(cle, kLigneSel6D, sans, r0);
}

void EcritBudgetsSelarl(const std::string& cleSimulation, const std::string& cle) {
  EtudeVenteSel& e = EtudeVente(cleSimulation);
  const ResultatsEtudeSel r = CalculeResultatsAnnuelsSelarl(e);
  const int n = r.Annees;
  const std::vector<std::string> annees = selarl_vente::Annees(e.Detail, n);
  std::vector<double> retraits(static_cast<size_t>(n) + 1, 0);
  if (PlacementAssuranceVieSelarl(e.Etude)) {
    EtudeVenteSel copie = e;
    const ContratSEL contrat = CalculeContratSelarl(copie, r);
    const MoteurVersementsLibres& compte = contrat.Compte;
    const int age = AgeALaDate(CopyFrom(e.Etude.Entete.CodeClient.Get(), 1, 9),
                               e.Etude.Entete.DateDebut.Get());
    const auto texte = [](double x) { return FormateReel(1, 2, x); };
    for (int k = 1; k <= compte.Duree(); ++k) {
      const RAnneeVersementsLibres& l = compte.Ligne(k);
      EcritLigneInterfa(
          cle, kLigneSel7E, k, 0,
          Joint({CopyFrom(FormateReel(1, 0, l.Annee), 1, 4), CopyFrom(FormateEntier(age - 1 + k, 1), 1, 10),
                 CopyFrom(FormateReel(1, 0, l.Versement), 1, 10),
                 CopyFrom(texte(l.TauxFrais * 100.0), 1, 4),
                 CopyFrom(texte(l.TauxRendement * 100.0), 1, 4),
                 CopyFrom(FormateReel(1, 4, l.TauxRendementNet * 100.0), 1, 10),
                 CopyFrom(FormateReel(1, 0, l.RetraitBrut), 1, 10),
                 CopyFrom(FormateReel(1, 0, l.RetraitNet), 1, 10),
                 [&] {
                   std::string s;
                   FormateTexteEntierAligne(FormateReel(1, 0, l.Epargne), true, 7, 1, s);
                   return s;
                 }()},
                false));
    }
    const TotauxVersementsLibres& t = compte.Totaux();
    EcritLigneInterfa(cle, kLigneSel7F, 1, 0,
                      Joint({Montant(t.Versements), Montant(t.RetraitsBruts), Montant(t.RetraitsNets),
                             "", ""}));
    for (int i = 0; i <= n && i + 1 < static_cast<int>(contrat.RetraitsCouverts.size()); ++i)
      retraits[i] = contrat.RetraitsCouverts[i + 1];
  }
  double dispoI = 0, remunerations = 0, dividendes = 0, remboursements = 0, dispoS = 0;
  for (int i = 0; i < n; ++i) {
    const auto& x = r.Individuel[i];
    const auto& s = r.Societe[i];
    EcritLigneInterfa(cle, kLigneSel7A, i, 0,
                      Joint({annees[i], Montant(x.Disponible), Montant(x.ImpotRevenu),
                             Montant(x.DisponibleNet)}));
    EcritLigneInterfa(cle, kLigneSel7B, i, 0,
                      Joint({annees[i], Montant(s.Remuneration), Montant(s.Dividendes),
                             Montant(s.RemboursementCreditVendeur), Montant(s.ImpotRevenu),
                             Montant(s.RevenuDisponible)}));
    dispoI += x.DisponibleNet;
    remunerations += s.Remuneration;
    dividendes += s.Dividendes;
    remboursements += s.RemboursementCreditVendeur;
    dispoS += s.RevenuDisponible;
  }
  dispoI = TotalEnEuros(dispoI);
  dispoS = TotalEnEuros(dispoS);
  EcritLigneInterfa(cle, kLigneSel7D, 1, 0,
                    Joint({Entier(dispoI), Aligne(remunerations, 6, 1), Aligne(dividendes, 6, 1),
                           Aligne(remboursements, 6, 1), Aligne(dispoS, 6, 1)}));
  const bool avecRetraits = std::any_of(retraits.begin(), retraits.end(), [](double x) { return x != 0; });
  double cumul = 0;
  for (int i = 0; i < n; ++i) {
    const double a = r.Individuel[i].DisponibleNet, b = r.Societe[i].RevenuDisponible;
    cumul += b - a;
    EcritLigneInterfa(cle, kLigneSel7C, i, 0,
                      Joint({annees[i], Entier(a), Entier(b), Entier(b - a), Montant(cumul),
                             avecRetraits ? Entier(b + retraits[i]) : "-1"}));
  }
  EcritComparaisonImpots(cle, kLigneSel7G, {r, annees});
}

void EcritAnnexeIndividuelleSelarl(const std::string& cleSimulation, const std::string& cle) {
  EtudeVenteSel& e = EtudeVente(cleSimulation);
  const ResultatsEtudeSel r = CalculeResultatsAnnuelsSelarl(e);
  const AnneesSel a{r, selarl_vente::Annees(e.Detail, r.Annees)};
  EcritAnnexeIndividuelle(
      cle, a, ChargesIndividuelles(e.Etude.Entete, e.Etude.OptionCharges, a, MoteursEtudesSelarl()),
      e.Etude.OptionCharges != 0);
}

void EcritAnnexeSocieteSelarl(const std::string& cleSimulation, const std::string& cle) {
  EtudeVenteSel& e = EtudeVente(cleSimulation);
  const ResultatsEtudeSel r = CalculeResultatsAnnuelsSelarl(e);
  const RSimSel& s = e.Etude;
  for (int i = 0; i < r.Annees; ++i) {
    const auto& x = r.Societe[i];
    std::vector<std::string> c = CellulesAnnexeSociete(r, i, s.TauxReserves.Get());
    c.insert(c.end(), {s.InteretsALaSociete != 0 ? Montant(x.InteretsEmprunt) : "",
                       i == 0 ? Entier(e.Detail.BesoinFondsRoulement.Get()) : "",
                       Montant(x.DeficitReporte)});
    EcritLigneInterfa(cle, kLigneSel9A, i + 1, 0, Joint(c));
  }
  const AnneesSel a{r, selarl_vente::Annees(e.Detail, r.Annees)};
  EcritChargesSociete(cle, a,
                      ChargesSociete(s.Entete, s.OptionCharges, s.CapitalSocial.Get(), a,
                                     MoteursEtudesSelarl()),
                      s.OptionCharges != 0);
}

void EcritBilanSelarl(const std::string& cleSimulation, const std::string& cle) {
  EtudeVenteSel& e = EtudeVente(cleSimulation);
  const ResultatsEtudeSel r = CalculeResultatsAnnuelsSelarl(e);
  const RSimSel& s = e.Etude;
  const int n = r.Annees;
  double dispoS = 0, dispoI = 0;
  for (int i = 0; i < n; ++i) {
    dispoS += r.Societe[i].RevenuDisponible;
    dispoI += r.Individuel[i].DisponibleNet;
  }
  const double brutS = dispoS;
  dispoS = TotalEnEuros(dispoS);
  dispoI = TotalEnEuros(dispoI);
  std::vector<std::string> c = {Montant(dispoS)};
  bool contrat = false;
  for (const auto& x : s.Rubriques)
    if (x.Get() == "07001" || x.Get() == "07002") contrat = true;
  // The savings left once the study's years have drawn on the contract,
  // as its own table ends them.
  double epargne = e.Detail.ValeurContratFinale.Get();
  if (contrat) {
    EtudeVenteSel copie = e;
    const ContratSEL compte = CalculeContratSelarl(copie, r);
    epargne = EpargneFinEtude(compte, n);
    if (e.Detail.ContratCompenseManques != 0) {
      double retraits = 0;
      for (int i = 0; i < n; ++i) retraits += compte.RetraitsCouverts[static_cast<size_t>(i) + 1];
      c.push_back(Montant(TotalEnEuros(brutS + retraits)));
    } else {
      c.push_back("");
    }
  } else {
    c.push_back("");
  }
  // The contract of the savings: the last life insurance, else the first
  // capitalisation contract.
  int rubrique = -1;
  for (int i = 0; i < 9; ++i)
    if (s.Rubriques[i].Get() == "07001") rubrique = i;
  if (rubrique < 0)
    for (int i = 0; i < 9 && rubrique < 0; ++i)
      if (s.Rubriques[i].Get() == "07002") rubrique = i;
  // What the seller had at once and did not put on the contract: his other
  // placements and the cash he kept.
  double reinvesti = std::max(0.0, CalculeFinancementVente(e).Paye - PayeALaCessionSelarl(e));
  if (epargne > 0 && rubrique >= 0) {
    c.push_back(s.Rubriques[rubrique].Get() == "07001"
                    ? "Epargne en compte sur le contrat d'assurance-vie"
                    : "Epargne en compte sur le contrat de capitalisation");
    c.push_back(Montant(epargne));
    reinvesti = std::max(0.0, reinvesti - s.MontantsPlacement[rubrique].Get());
  } else {
    c.push_back("Epargne en compte sur le CAV");
    c.push_back("0");
  }
  const RetraitesSel retraites = EstimeRetraitesSel(s.Entete, r);
  c.insert(c.end(), {Montant(reinvesti), Montant(dispoI), Montant(s.ImpotBenefices.Get()),
                     Montant(n > 0 ? r.Societe[n - 1].Reserves : 0),
                     Montant(TotalCote(retraites.Individuel)), Montant(TotalCote(retraites.Societe))});
  // The company's position at the end: its cash (a shortfall below 0), the
  // vendor credit it still owes the seller and what it owes on its loan.
  c.insert(c.end(),
           {Montant(TotalEnEuros(TresorerieFinaleSociete(r.Societe, n))),
            Montant(TotalEnEuros(CreditVendeurRestant(CalculeFinancementVente(e).CreditVendeur,
                                                      r.Societe, n))),
            Montant(TotalEnEuros(CapitalRestantEmpruntSociete(s, n)))});
  EcritLigneInterfa(cle, kLigneSel10A, 0, 0, Joint(c));
}

void EcritRetraiteSelarl(const std::string& cleSimulation, const std::string& cle) {
  EtudeVenteSel& e = EtudeVente(cleSimulation);
  const ResultatsEtudeSel r = CalculeResultatsAnnuelsSelarl(e);
  const RSimSel& s = e.Etude;
  const AnneesSel a{r, selarl_vente::Annees(e.Detail, r.Annees)};
  const MoteursEtudeSel m = MoteursEtudesSelarl();
  ParametresPrimesSel p;
  p.dossier = CopyFrom(s.Entete.CodeClient.Get(), 1, 9);
  p.dateDebut = s.Entete.DateDebut.Get();
  p.tauxFrais = e.Detail.TauxFraisRente.Get();
  p.rendement = e.Detail.RendementRente.Get();
  EcritRetraite(cle, {kLigneSel14A, kLigneSel14B, kLigneSel14C, kLigneSel14D},
                EstimeRetraitesSel(s.Entete, r), s.Entete, p, a,
                ChargesIndividuelles(s.Entete, s.OptionCharges, a, m),
                ChargesSociete(s.Entete, s.OptionCharges, s.CapitalSocial.Get(), a, m));
}

void PrepareImpSelarl(const std::string& cleSimulation, const std::string& cleImpression) {
  const std::string cle = cleSimulation.substr(0, kLongueurCleVente);
  if (!EtudeStockee(cle)) return;
  const std::string job = CleTravail("", cleImpression);
  SupprimeLignesInterfa(job);
  for (auto* ecrit :
       {EcritEnteteImpSelarl, EcritCessionSelarl, EcritConstitutionSelarl,
        EcritSituationVendeurSelarl, EcritComptesExploitationSelarl, EcritResultatsFiscauxSelarl,
        EcritTresoreriesSelarl, EcritBudgetsSelarl, EcritAnnexeIndividuelleSelarl,
        EcritAnnexeSocieteSelarl, EcritBilanSelarl, EcritRetraiteSelarl})
    ecrit(cle, job);
}

}  // namespace velmora
