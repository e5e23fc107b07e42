#include "simulations/disposal/sole_proprietorship_sale_rows.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/stored_computations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/sole_proprietorship_rows.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/disposal/business_buildings_tab.h"
#include "simulations/disposal/business_gain_rules.h"
#include "simulations/disposal/partnership_sale_summary.h"
#include "simulations/disposal/share_sale_loader.h"
#include "simulations/disposal/share_sale_print.h"
#include "simulations/products/product_frame.h"

namespace velmora {

RSimCessionEIOnereuse RSimCessionEI;
RSimCessionEIGratuiteEnreg RSimCessionEIGratuite;
RSimCessionEIDetailEnreg RSimCessionEIDetail;
RResultatExonerationCessEI ResultatExonerationCessEI;
RBiensImmobiliersEntreprise TabBiensImmobiliersEntreprise;
std::string DetailCalculCessEI[kLignesDetailCessionEI];


// Named, not anonymous: the unity build puts this file with others whose
// helpers bear the same names.
namespace lignes_cession_ei {

std::string Entier(double x) { return FormateReel(1, 0, x); }
std::string EntierOuVide(double x) { return SupprimeBlancs(FormateReel(-1, 0, x), 3); }
std::string Taux(double x) { return FormateReel(1, 2, x); }
std::string Groupe(double x) { return SepareMilliers(Entier(x)); }
std::string Cle(const std::string& cle) { return SupprimeBlancs(cle, 3); }
std::string DateTravail() { return CopyFrom(DonneDateDuJour(0), 1, 8); }

// The rows of one job, numbered by the caller, second number 0.
class Lignes {
 public:
  Lignes(const std::string& cle, const EnteteCessionEI& s) : cle_(cle), dossier_(s.CodeDossier.Get()) {}
  void operator()(const std::string& code, int n, const std::string& texte) const {
    EcritLigneInterfa(cle_, code, n, 0, texte);
  }
  // The dossier code, then the cells.
  void Cellules(const std::string& code, int n, const std::string& cellules) const {
    (*this)(code, n, dossier_ + cellules);
  }
  const std::string& dossier() const { return dossier_; }

 private:
  const std::string& cle_;
  std::string dossier_;
};

// A stored record of exactly that key into `octets`, zeros when missing.
bool ChargeEnregistrement(const std::string& cle, void* octets, size_t longueur) {
  std::memset(octets, 0, longueur);
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", CopyFrom(cle, 1, kLongueurCleSimulation)))
    return false;
  std::memcpy(octets, TamponHF("PRODUITS"), longueur);
  return true;
}

std::string CleDetail(const std::string& cleSimulation) {
  const std::string cle = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  return CopyFrom(cle, 1, 7) + "T" + CopyFrom(cle, 9, 20);
}

// The day the gains are made: the sale's work date, the donation's own date
// of transfer (the work date when none is entered).
std::string DateEtude(const EtudeCessionEI& e) {
  if (e.gratuite && !EstVide(e.s.DateTransmission.Get())) return e.s.DateTransmission.Get();
  return DateTravail();
}

// The gain of entry i of the buildings table at its current value, held
// until the study's date.
PlusValueImmeuble PlusValueEntree(const EtudeCessionEI& e, int i) {
  const EnteteCessionEI& s = e.s;
  const RBiensImmobiliersEntreprise& b = TabBiensImmobiliersEntreprise;
  const int annees = CalculeAge(b.DateAcquisition[i].Get(), DateEtude(e), 0);
  return CalculePlusValueImmeuble(b.ValeurActuelle[i].Get(), b.ValeurNetteComptable[i].Get(),
                                  b.Amortissement[i].Get(), annees, s.TMICedant.Get() / 100,
                                  CopyFrom(DateEtude(e), 1, 4));
}

// The table's entry that holds that asset key; -1 when none does.
int EntreeImmeuble(const std::string& cle) {
  const std::string k = Cle(cle);
  if (k.empty()) return -1;
  for (int i = 0; i < kNbBiensImmobiliersEntreprise; ++i)
    if (Cle(TabBiensImmobiliersEntreprise.CodClef[i].Get()) == k) return i;
  return -1;
}

bool Cede(const EnteteCessionEI& s, int j) { return s.SortImmeuble[j].Get() == "2"; }

// The key of the sale last loaded, which the section writers print.
std::string CleVenteChargee;

bool EtudeChargee(const std::string& cleSimulation) {
  return !CleVenteChargee.empty() &&
         CleVenteChargee == CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
}

// Tells the user of a key that names no study of the open dossier.
bool SimulationTrouvee(const std::string& cle) {
  if ((CodeDossierCourant.empty() || DossierCleSimulation(cle) == CodeDossierCourant) &&
      LitEnregistrementExact("PRODUITS", "CLEFPROD", cle))
    return true;
  EnvoieCommandeWD(MessageSimulationCessionIntrouvable(cle));
  return false;
}

}  // namespace lignes_cession_ei

void ReinitialiseCessionEI() {
  RSimCessionEI = {};
  RSimCessionEIGratuite = {};
  RSimCessionEIDetail = {};
  ResultatExonerationCessEI = {};
  TabBiensImmobiliersEntreprise = {};
  for (std::string& l : DetailCalculCessEI) l.clear();
  lignes_cession_ei::CleVenteChargee.clear();
}

EtudeCessionEI EtudeVenteEI() {
  RSimCessionEIOnereuse& r = RSimCessionEI;
  return {r.e, r.PSCourtTerme, r.PSLongTerme, r.MVImputableRevenuGlobal, false};
}

EtudeCessionEI EtudeDonationEI() {
  RSimCessionEIGratuiteEnreg& r = RSimCessionEIGratuite;
  return {r.e, r.PSCourtTerme, r.PSLongTerme, r.MVImputableRevenuGlobal, true};
}

void CalculeImmeublesEI(EtudeCessionEI& e) {
  using namespace lignes_cession_ei;
  EnteteCessionEI& s = e.s;
  TabBiensImmobiliersEntreprise = {};
  RParticip part;
  if (LitParticipationCession(s.CleParticipation.Get(), part))
    ChargeEnregistrement(part.CLEIMOENT.Get(), &TabBiensImmobiliersEntreprise,
                         sizeof TabBiensImmobiliersEntreprise);
  for (ReelSimple* f : {&s.PVCourtTermeImmeubles, &s.PVLongTermeImmeubles, &s.AbattementImmeubles,
                        &s.PVCourtTermeImmeublesRetenue, &s.PVLongTermeImmeublesImposable,
                        &s.ImpotCourtTermeImmeubles, &s.ImpotLongTermeImmeubles, &s.ValeurImmeubles})
    f->Set(0);
  ActualiseImmobilierEntreprise(TabBiensImmobiliersEntreprise);
  const RBiensImmobiliersEntreprise& b = TabBiensImmobiliersEntreprise;
  for (int i = 0; i < kNbBiensImmobiliersEntreprise; ++i) {
    if (b.ValeurActuelle[i].Get() == 0 && b.Valeur[i].Get() == 0) continue;
    const PlusValueImmeuble pv = PlusValueEntree(e, i);
    s.PVCourtTermeImmeubles.Set(s.PVCourtTermeImmeubles.Get() + pv.courtTerme);
    s.PVCourtTermeImmeublesRetenue.Set(s.PVCourtTermeImmeubles.Get());
    s.PVLongTermeImmeubles.Set(s.PVLongTermeImmeubles.Get() + pv.longTerme);
    s.PVLongTermeImmeublesImposable.Set(s.PVLongTermeImmeublesImposable.Get() + pv.longTermeImposable);
    s.AbattementImmeubles.Set(s.PVLongTermeImmeubles.Get() - s.PVLongTermeImmeublesImposable.Get());
    s.ImpotCourtTermeImmeubles.Set(s.ImpotCourtTermeImmeubles.Get() + pv.impotCourtTerme);
    s.ImpotLongTermeImmeubles.Set(s.ImpotLongTermeImmeubles.Get() + pv.impotLongTerme);
    s.ValeurImmeubles.Set(s.ValeurImmeubles.Get() + b.ValeurActuelle[i].Get());
  }
}

double ValeurImmeublesParSortEI(const EnteteCessionEI& s, bool cedes) {
  using namespace lignes_cession_ei;
  double valeur = 0;
  for (int j = 0; j < kImmeublesCessionEI; ++j) {
    if (Cede(s, j) != cedes) continue;
    const int i = EntreeImmeuble(s.CleImmeuble[j].Get());
    if (i >= 0) valeur += TabBiensImmobiliersEntreprise.ValeurActuelle[i].Get();
  }
  return valeur;
}

void CalculePlusValuesImmeublesCessEI() {
  EtudeCessionEI e = EtudeVenteEI();
  CalculeImmeublesEI(e);
}

double ValeurImmeublesConservesCessEI() { return ValeurImmeublesParSortEI(RSimCessionEI.e, false); }

namespace {

// The sale's proceeds less the premises kept, the loans repaid, the fees and
// the taxes.
double SoldeNetCessionEI(const EnteteCessionEI& s) {
  const double global = static_cast<double>(s.ValeurEconomiqueActifs.Get()) +
                        s.ValeurCessionStock.Get() + s.ValeurImmeubles.Get();
  return global - (ValeurImmeublesParSortEI(s, false) + s.EmpruntsProfessionnels.Get() +
                   s.FraisCession.Get() + s.TotalImpots.Get());
}

}  // namespace

void CalculeExonerationsEtImpotsEI(EtudeCessionEI& e, const std::string& date, char personne,
                                   bool option151SeptiesA, bool exclusion151Septies,
                                   double stocksCreances) {
  using namespace lignes_cession_ei;
  EnteteCessionEI& s = e.s;
  RResultatExonerationCessEI& r = ResultatExonerationCessEI;
  r = {};
  const std::string cleHolding = Cle(s.CleParticipation.Get());
  const std::string client = CopyFrom(s.CodeClient.Get(), 1, 8);
  double ventes = 0, services = 0;
  if (!EstVide(client)) {
    HLitRecherche("PARTICIP", "CODCLEF", client);
    while (!HEnDehors() &&
           CopyFrom(TexteItemHF("PARTICIP", items::particip::CodePersonne), 1, 8) == client) {
      RParticip p;
      std::memcpy(&p, TamponHF("PARTICIP"), sizeof p);
      const std::string famille = p.NUMFAM.Get();
      if (famille == std::string(1, personne) || famille == "3") {
        ventes += static_cast<double>(p.COEFF.Get()) * p.VENTE.Get();
        services += static_cast<double>(p.COEFF.Get()) * p.PRESTATION.Get();
        if (Cle(p.CODEPERS.Get() + p.CODERUB.Get() + p.NUMORDRE.Get()) == cleHolding)
          r.ValeurParticipation = p.MONTANT.Get();
      }
      HLitSuivant("PARTICIP", "CODCLEF");
    }
  }
  r.ChiffreAffairesVente = static_cast<float>(ventes);
  r.ChiffreAffairesServices = static_cast<float>(services);
  r.StocksCreances = static_cast<float>(stocksCreances);

  CalculeImmeublesEI(e);
  RParticip holding;
  const bool detenu = LitParticipationCession(s.CleParticipation.Get(), holding);
  FaitsExonerationEI f;
  f.dateTransmission = date;
  // Without the holding's start the activity's length is unknown: the
  // retiring owner's exemption stays open as chosen.
  f.anneesDetention = detenu && !EstVide(holding.DATEDEB.Get())
                          ? CalculeDureeAnnees(holding.DATEDEB.Get(), date, 0)
                          : kAnneesActiviteExoneration;
  f.chiffreAffairesVente = r.ChiffreAffairesVente;
  f.chiffreAffairesServices = r.ChiffreAffairesServices;
  f.valeur = static_cast<double>(r.ValeurParticipation) + r.StocksCreances;
  f.exclusion151Septies = exclusion151Septies;
  f.option151SeptiesA = option151SeptiesA;
  f.g1 = s.PVBruteCourtTerme.Get();
  f.g2 = s.PVCourtTermeImmeublesRetenue.Get();
  f.g3 = s.MVCourtTerme.Get();
  f.g5 = s.PVBruteLongTerme.Get();
  f.g6 = s.PVLongTermeImmeublesImposable.Get();
  f.g7 = s.MVLongTerme.Get();
  f.tmi = s.TMICedant.Get();
  // The rates of the year the gains are made.
  const std::string annee = CopyFrom(date, 1, 4);
  f.tauxForfaitaire = DonneTauxForfaitaireIR(annee);
  f.csgActivite = DonneTauxCSGActivite(annee);
  f.crds = DonneTauxCRDS(annee);
  f.prelevementsLongTerme =
      DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::PlusValuesProfessionnelles);
  const EvaluationExonerationEI ev = EvaluateBusinessTransferExemptions(f);
  const CandidatExonerationEI& c = ev.retenu();
  s.BaseImpotCourtTerme.Set(static_cast<float>(c.baseImpotCourtTerme));
  s.BaseImpotLongTerme.Set(static_cast<float>(c.baseImpotLongTerme));
  s.BasePSCourtTerme.Set(static_cast<float>(c.basePSCourtTerme));
  s.BasePSLongTerme.Set(static_cast<float>(c.basePSLongTerme));
  r.RegimeExoneration = c.regime;
  r.TauxExoIRFonds = static_cast<float>(c.taux[0]);
  r.TauxExoIRImmobilier = static_cast<float>(c.taux[1]);
  r.TauxExoPSFonds = static_cast<float>(c.taux[2]);
  r.TauxExoPSImmobilier = static_cast<float>(c.taux[3]);

  // A net loss is deducted from the overall income: the long-term one at
  // 16 / 33.33 of its amount, the rate ratio of the long-term gains' tax.
  const double netCourt = static_cast<double>(s.PVBruteCourtTerme.Get()) - s.MVCourtTerme.Get();
  const double netLong = static_cast<double>(s.PVBruteLongTerme.Get()) - s.MVLongTerme.Get();
  double mv = 0;
  if (netCourt + s.PVCourtTermeImmeublesRetenue.Get() < 0)
    mv += netCourt + s.PVCourtTermeImmeublesRetenue.Get();
  if (netLong + s.PVLongTermeImmeublesImposable.Get() < 0)
    mv += (netLong + s.PVLongTermeImmeublesImposable.Get()) * 16 / (100.0 / 3);
  e.MVImputableRevenuGlobal.Set(static_cast<float>(mv));
  s.TotalRevenusExploitation.Set(static_cast<float>(
      static_cast<double>(s.RevenusExploitation.Get()) + s.ProvisionsNonEmployees.Get() +
      s.ProfitStock.Get() + mv));
  const double tmi = s.TMICedant.Get() / 100.0;
  auto positif = [](double x) { return static_cast<float>(x < 0 ? 0 : x); };
  s.ImpotRevenusExploitation.Set(positif(tmi * s.TotalRevenusExploitation.Get()));
  s.ImpotCourtTerme.Set(positif(tmi * s.BaseImpotCourtTerme.Get()));
  e.PSCourtTerme.Set(positif((f.csgActivite + f.crds) * s.BasePSCourtTerme.Get()));
  s.ImpotLongTerme.Set(positif(f.tauxForfaitaire * s.BaseImpotLongTerme.Get()));
  e.PSLongTerme.Set(
      positif(f.prelevementsLongTerme * s.BasePSLongTerme.Get()));
  s.ImpotCourtTermeImmeubles.Set(0);
  s.ImpotLongTermeImmeubles.Set(0);
  double total = static_cast<double>(s.ImpotCourtTerme.Get()) + e.PSCourtTerme.Get() +
                 s.ImpotLongTerme.Get() + e.PSLongTerme.Get();
  // The sale's total holds the tax on the operating income too; the
  // donation keeps that one apart.
  if (!e.gratuite) total += s.ImpotRevenusExploitation.Get();
  s.TotalImpots.Set(static_cast<float>(total));
  // What the sale leaves to reinvest follows the taxes of its date, not the
  // figure stored with the study.
  if (!e.gratuite) s.SoldeAReinvestir.Set(static_cast<float>(SoldeNetCessionEI(s)));
}

namespace lignes_cession_ei {

// The sale's own computation: its prices and income as entered, the
// exemptions measured at the work date on the value and the stock.
void CalculeVente() {
  EtudeCessionEI e = EtudeVenteEI();
  const std::string cle = e.s.CleParticipation.Get();
  const char personne = cle.size() >= 9 ? cle[8] : '1';
  CalculeExonerationsEtImpotsEI(e, DateTravail(), personne, false, false,
                                e.s.ValeurCessionStock.Get());
}

}  // namespace lignes_cession_ei

void EcritGeneralitesEI(EtudeCessionEI& e, const std::string& cle) {
  using namespace lignes_cession_ei;
  CalculeImmeublesEI(e);
  const EnteteCessionEI& s = e.s;
  const RResultatExonerationCessEI& r = ResultatExonerationCessEI;
  const Lignes l(cle, s);
  if (e.gratuite) l(kLigneTitreTransmissionEI, 0, "Donation");
  const std::string v = kLigneGeneralitesEI;
  int n = 0;
  auto ligne = [&](const char* g, const std::string& cellules) { l.Cellules(v + g, ++n, cellules); };
  l(v + "1", ++n,
    CopyFrom(l.dossier() + ",Désignation," + TexteCelluleInterfa(s.Designation.Get()), 1, 72));
  ligne("1", ",Valeur économique des actifs cédés," + Entier(s.ValeurEconomiqueActifs.Get()));
  ligne("1", ",Chiffre d'affaires prestation de services, ," + Entier(r.ChiffreAffairesServices));
  ligne("1", ",Chiffre d'affaires vente, ," + Entier(r.ChiffreAffairesVente));
  ligne("1", ",Valeur cession du stock," + Entier(s.ValeurCessionStock.Get()));
  ligne("1", ",ESPACE,");
  ligne("1", ",Plus-value brute à court terme, ," + Entier(s.PVBruteCourtTerme.Get()));
  ligne("1", ",Moins-values à court terme, ," + Entier(-s.MVCourtTerme.Get()));
  ligne("1", ",ESPACE,");
  ligne("1", ",Plus-value brute à long terme, ," + Entier(s.PVBruteLongTerme.Get()));
  ligne("1", ",Moins-values à long terme, ," + Entier(-s.MVLongTerme.Get()));
  ligne("4", ", ," +
                 Entier(static_cast<double>(s.ValeurEconomiqueActifs.Get()) +
                        s.ValeurCessionStock.Get()) +
                 ", ,0");

  n = 0;
  ligne("2", ",Montant global," + Entier(s.ValeurImmeubles.Get()));
  ligne("2", ",Plus-value à court terme, ," + Entier(s.PVCourtTermeImmeubles.Get()));
  ligne("2", ",Plus-value à long terme, ," + Entier(s.PVLongTermeImmeubles.Get()));
  ligne("2", ",Abattement sur plus-value à long terme (151 septies B), ," +
                 Entier(-s.AbattementImmeubles.Get()));
  ligne("2", ",Plus-value à long terme après abattement, ," +
                 Entier(s.PVLongTermeImmeubles.Get() - s.AbattementImmeubles.Get()));
  ligne("5", ", ," + Entier(s.ValeurImmeubles.Get()) + ", ,0");

  // The donation's total adds the tax on the operating income, kept apart.
  const double impots = static_cast<double>(s.TotalImpots.Get()) +
                        (e.gratuite ? s.FraisCession.Get() : 0.0f);
  n = 0;
  ligne("6", ",Revenus d'exploit. non encore imposés / déficit, ," +
                 Entier(s.RevenusExploitation.Get()));
  ligne("6", ",Provisions non encore employées, ," + Entier(s.ProvisionsNonEmployees.Get()));
  ligne("6", ",Profit / perte sur stock, ," + Entier(s.ProfitStock.Get()));
  ligne("6", ",Moins-value imputable sur le revenu global, ," +
                 Entier(e.MVImputableRevenuGlobal.Get()));
  ligne("6", ",Total, ," + Entier(s.TotalRevenusExploitation.Get()));
  ligne("6", ",ESPACE, ,");
  ligne("6", ",Tranche marginale d'imposition du cédant : " + Taux(s.TMICedant.Get()) + " %");
  ligne("6", ",Impôt sur les revenus d'exploitation provisions et stock, , ," +
                 Entier(s.ImpotRevenusExploitation.Get()));
  ligne("6", ",Impôt sur les plus-values court terme, , ," + Entier(s.ImpotCourtTerme.Get()));
  ligne("6", ",Impôt sur les plus-values long terme, , ," + Entier(s.ImpotLongTerme.Get()));
  ligne("6", ",Prélèvements sociaux sur les plus-values court terme, , ," +
                 Entier(e.PSCourtTerme.Get()));
  ligne("6", ",Prélèvements sociaux sur les plus-values long terme, , ," +
                 Entier(e.PSLongTerme.Get()));
  ligne("7", ", , , ," + Entier(impots));

  const double global = static_cast<double>(s.ValeurEconomiqueActifs.Get()) +
                        s.ValeurCessionStock.Get() + s.ValeurImmeubles.Get();
  const double conserves = ValeurImmeublesParSortEI(s, false);
  n = 0;
  ligne("3", ",Montant global de la transmission," + Entier(global));
  ligne("3", ",ESPACE,");
  ligne("3", ",Total des impôts,," + Entier(impots));
  if (e.gratuite)
    ligne("3", ",Passif,," + Entier(s.SoldeAReinvestir.Get()));
  else
    ligne("3", ",Frais de cession,," + Entier(s.FraisCession.Get()));
  ligne("3", ",Emprunts professionnels à rembourser,," + Entier(s.EmpruntsProfessionnels.Get()));
  ligne("3", ",Immobilier transféré dans le patrimoine privé,," + Entier(conserves));
  if (e.gratuite) return;
  ligne("3", ",ESPACE,");
  ligne("3", ",Solde net de cession," + Entier(SoldeNetCessionEI(s)));
}

void EcritElementsEI(const EtudeCessionEI& e, const std::string& cle) {
  using namespace lignes_cession_ei;
  const RSimCessionEIDetailEnreg& d = RSimCessionEIDetail;
  const Lignes l(cle, e.s);
  const char* libelles[] = {"Eléments non amortissables", "Eléments amortissables",
                            "Clientèle / droit au bail /...", e.gratuite ? "Terrains *" : "",
                            "Agencement", "Matériel / outillage"};
  for (int i = 0; i < 6; ++i) {
    const double origine = d.ValeurOrigine[i].Get(), amorti = d.Amortissement[i].Get();
    std::string t = "," + std::string(libelles[i]) + "," + Entier(origine) + "," + Entier(amorti) +
                    "," + Entier(origine - amorti) + "," + Entier(d.PrixCession[i].Get()) + "," +
                    Entier(d.PVCourtTermeElement[i].Get()) + "," +
                    Entier(d.MVCourtTermeElement[i].Get());
    if (i >= 2)
      t += "," + Entier(d.PVLongTermeElement[i].Get()) + "," + Entier(d.MVLongTermeElement[i].Get());
    l.Cellules(std::string(kLigneElementsEI) + static_cast<char>('1' + (i >= 2) + (i >= 4)), i + 1, t);
  }
}

void EcritLocationGeranceEI(const EtudeCessionEI& e, const std::string& cle) {
  using namespace lignes_cession_ei;
  const EnteteCessionEI& s = e.s;
  const RSimCessionEIDetailEnreg& d = RSimCessionEIDetail;
  const Lignes l(cle, s);
  const std::string c = kLigneLocationGeranceEI;
  l.Cellules(c + "0", 1, s.PremiereRedevance.Get() > 0 ? ",O,O" : ",N,O");
  l.Cellules(c + "1", 1, ",Montant de la première redevance," + Entier(s.PremiereRedevance.Get()) +
                             "," + Entier(d.RedevanceTTC[0].Get()));
  l.Cellules(c + "2", 1, ",Indexation annuelle," + Entier(s.IndexationAnnuelle.Get()));
  const int annee = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4));
  for (int k = 1; k <= 5; ++k)
    l.Cellules(c + "3", k, ",Redevance TTC,année " + Entier(k) + "," + Entier(annee + k - 1) + "-" +
                               Entier(annee + k) + "," + Entier(d.RedevanceTTC[k - 1].Get()));
  // The average of the last two years' fees against the services threshold.
  const double moyenne = static_cast<double>(ArrondiEntier(
      (static_cast<double>(d.RedevanceTTC[4].Get()) + d.RedevanceTTC[3].Get()) / 2));
  l.Cellules(c + "4", 1, "," + Entier(moyenne));
  l.Cellules(kLigneVerdictLocationEI, 1,
             moyenne >= SeuilsExonerationServices().bas
                 ? ",La location-gérance ne permet pas l'exonération."
                 : ",Résultat en faveur de la location-gérance.");
}

void EcritPlusValuesParNatureEI(const EtudeCessionEI& e, const std::string& cle) {
  using namespace lignes_cession_ei;
  const RSimCessionEIDetailEnreg& d = RSimCessionEIDetail;
  auto pc = [&](int i) { return static_cast<double>(d.PVCourtTermeElement[i - 1].Get()); };
  auto pl = [&](int i) { return static_cast<double>(d.PVLongTermeElement[i - 1].Get()); };
  const struct {
    const char* libelle;
    double somme;
  } lignes[] = {
      {"Plus-value court terme amortissable", pc(2) + pc(5) + pc(6) + pc(7)},
      {"Plus-value long terme amortissable", pl(5) + pl(6) + pl(7)},
      {"Plus-value court terme non amortissable", pc(1) + pc(3) + pc(4)},
      {"Plus-value long terme non amortissable", pl(3) + pl(4)},
  };
  const Lignes l(cle, e.s);
  for (int k = 0; k < 4; ++k)
    l.Cellules(kLignePlusValuesNatureEI, k + 1,
               "," + std::string(lignes[k].libelle) + "," + Entier(lignes[k].somme));
}

void EcritImmeublesEI(EtudeCessionEI& e, const std::string& cle) {
  using namespace lignes_cession_ei;
  const EnteteCessionEI& s = e.s;
  const Lignes l(cle, s);
  const RBiensImmobiliersEntreprise& b = TabBiensImmobiliersEntreprise;
  for (int i = 0; i < kNbBiensImmobiliersEntreprise; ++i) {
    const std::string libelle = SupprimeBlancs(b.Libelle[i].Get(), 2);
    const std::string date = SupprimeBlancs(b.DateAcquisition[i].Get(), 2);
    const std::string montants[] = {EntierOuVide(b.Valeur[i].Get()),
                                    EntierOuVide(b.DureeAmortissement[i].Get()),
                                    EntierOuVide(b.Amortissement[i].Get()),
                                    EntierOuVide(b.ValeurNetteComptable[i].Get()),
                                    EntierOuVide(b.ValeurActuelle[i].Get())};
    bool plein = !libelle.empty() || !date.empty();
    for (const std::string& m : montants) plein |= !m.empty();
    if (!plein) continue;
    std::string t = TexteCelluleInterfa(libelle) + "," + TexteCelluleInterfa(date);
    for (const std::string& m : montants) t += "," + m;
    l(kLigneListeImmeublesEI, i + 1, t);
  }

  double totaux[7] = {};
  int n = 0;
  // Sold then kept; each building's figures are its own entry's, found by
  // its key, whatever place the refreshed table gave it.
  for (const bool cedes : {true, false}) {
    bool titre = false;
    for (int j = 0; j < kImmeublesCessionEI; ++j) {
      if (Cede(s, j) != cedes) continue;
      const int i = EntreeImmeuble(s.CleImmeuble[j].Get());
      if (i < 0) continue;
      if (!titre) {
        l.Cellules(kLigneImmeublesEI, ++n, cedes ? ",#CEDES" : ",#NON CEDES");
        titre = true;
      }
      const PlusValueImmeuble pv = PlusValueEntree(e, i);
      const double m[7] = {pv.total, pv.courtTerme, pv.longTerme, pv.longTermeImposable,
                           pv.impotCourtTerme, pv.impotLongTerme, pv.impot};
      std::string t = "," + TexteCelluleInterfa(SupprimeBlancs(b.Libelle[i].Get(), 2));
      for (int k = 0; k < 7; ++k) {
        totaux[k] += m[k];
        t += "," + Entier(m[k]);
      }
      l.Cellules(kLigneImmeublesEI, ++n, t);
    }
  }
  std::string total = ",Total,";
  for (double t : totaux) total += Entier(t) + ",";
  l.Cellules(kLigneTotalImmeublesEI, 2, total);
  l.Cellules(kLigneNoteImmeublesEI, 2,
             ",Lors de la transmission de l'entreprise tous les immeubles inscrits au bilan qu'ils "
             "soient cédés avec le fonds ou conservés dans le patrimoine privé sont soumis aux "
             "plus-values professionnelles.");
}

namespace lignes_cession_ei {

// The texts of an exemption's paragraph; the sale measures the business
// with its stock and receivables.
std::string TexteValeur(const char* texte, bool gratuite) {
  std::string t = texte;
  if (gratuite) return t;
  const std::string valeur = "la valeur de l'entreprise";
  const size_t p = t.find(valeur);
  if (p != std::string::npos)
    t.insert(p + valeur.size(), " additionnée des stocks et créances");
  return t;
}

class Detail {
 public:
  explicit Detail(const EtudeCessionEI& e)
      : e_(e), s_(e.s), r_(ResultatExonerationCessEI) {}

  void Ligne(const std::string& t) {
    if (n_ <= kLignesDetailCessionEI) DetailCalculCessEI[n_ - 1] = t;
    ++n_;
  }
  void Saute(int n) { n_ = n; }

  void Paragraphe(ExonerationCessionAssocie bit, const SeuilsExoneration& seuils, double assiette,
                  bool immeubles) {
    const TextesExonerationFonds t = TextesExonerationFondsCession(bit);
    const double taux = Arrondi(r_.TauxExoPSFonds);
    const bool valeur = bit == kExoPetiteEntreprise;
    if (taux == 100) {
      Ligne(TexteValeur(t.totale, e_.gratuite || !valeur) + Groupe(seuils.bas) + " €.");
    } else if (taux == 0) {
      Ligne(TexteValeur(t.aucune, e_.gratuite || !valeur) + Groupe(seuils.haut) + " €.");
    } else {
      Ligne(TexteValeur(t.partielle, e_.gratuite || !valeur) + Groupe(seuils.bas) + " € et " +
            Groupe(seuils.haut) + " €.");
      Ligne("Le taux d'exonération se calcule comme suit : (" + Groupe(seuils.haut) + " - " +
            Groupe(assiette) + ") / (" + Groupe(seuils.haut) + " - " + Groupe(seuils.bas) +
            ") = " + Taux(r_.TauxExoPSFonds) + " %");
    }
    if (immeubles && taux != 0) Ligne("L'immobilier ne bénéficie pas de cette exonération.");
    Ligne("");
  }

  void Construit() {
    const uint8_t regime = r_.RegimeExoneration;
    const bool b = ArrondiEntier(static_cast<double>(s_.PVCourtTermeImmeubles.Get()) +
                                 s_.PVLongTermeImmeubles.Get()) != 0;
    Ligne(ResumeExonerationEI(e_.gratuite));
    Saute(3);
    const double services = r_.ChiffreAffairesServices, ventes = r_.ChiffreAffairesVente;
    if (regime & kExoPrestationsServices)
      Paragraphe(kExoPrestationsServices, SeuilsExonerationServices(), services, false);
    if (regime & kExoVentes)
      Paragraphe(kExoVentes, SeuilsExonerationVentes(), ventes + services, false);
    if (regime & kExoPetiteEntreprise)
      Paragraphe(kExoPetiteEntreprise, SeuilsExonerationValeur(Date()),
                 static_cast<double>(r_.ValeurParticipation) + r_.StocksCreances, b);
    if (regime & kExoDepartRetraite) {
      const double taux = Arrondi(r_.TauxExoPSFonds);
      if (taux > 0 && taux < 100) Ligne(kTexte151SeptiesAPartielle);
      else if (taux == 0) Ligne(kTexte151SeptiesASeul);
      if (b && (regime & (kExoPrestationsServices | kExoVentes)))
        Ligne("L'immobilier ne bénéficie pas de cette exonération.");
    }
    Ligne("");

    Ligne("Taux de taxation de la plus-value sur le fonds : " + Taux(100 - r_.TauxExoIRFonds) + " %");
    if (b)
      Ligne("Taux de taxation de la plus-value sur l'immobilier : " +
            Taux(100 - r_.TauxExoIRImmobilier) + " %");
    Ligne("Taux de taxation des prélèvements sociaux sur le fonds : " +
          Taux(100 - r_.TauxExoPSFonds) + " %");
    if (b)
      Ligne("Taux de taxation des prélèvements sociaux sur l'immobilier : " +
            Taux(100 - r_.TauxExoPSImmobilier) + " %");
    Ligne("");

    const double a = static_cast<double>(s_.PVBruteCourtTerme.Get()) - s_.MVCourtTerme.Get();
    const double l = static_cast<double>(s_.PVBruteLongTerme.Get()) - s_.MVLongTerme.Get();
    const double ct = s_.PVCourtTermeImmeublesRetenue.Get(), lt = s_.PVLongTermeImmeublesImposable.Get();
    Assiette("Assiette des PV à court terme = (", a, ct, r_.TauxExoIRFonds, r_.TauxExoIRImmobilier,
             s_.BaseImpotCourtTerme.Get());
    Assiette("Assiette des PV à long terme = (", l, lt, r_.TauxExoIRFonds, r_.TauxExoIRImmobilier,
             s_.BaseImpotLongTerme.Get());
    Assiette("Assiette des prélèvements sociaux sur PV à court terme = (", a, ct, r_.TauxExoPSFonds,
             r_.TauxExoPSImmobilier, s_.BasePSCourtTerme.Get());
    Assiette("Assiette des prélèvements sociaux sur PV à long terme = (", l, lt, r_.TauxExoPSFonds,
             r_.TauxExoPSImmobilier, s_.BasePSLongTerme.Get());
    Ligne("");

    const std::string annee = CopyFrom(DateEtude(e_), 1, 4);
    const double crds = DonneTauxCRDS(annee);
    Impot("Impôt sur PV à court terme = (", s_.BaseImpotCourtTerme.Get(), s_.TMICedant.Get(),
          s_.ImpotCourtTerme.Get());
    Impot("Impôt sur PV à long terme = (", s_.BaseImpotLongTerme.Get(),
          DonneTauxForfaitaireIR(annee) * 100.0, s_.ImpotLongTerme.Get());
    Impot("Prélèvements sociaux sur PV à court terme = (", s_.BasePSCourtTerme.Get(),
          (DonneTauxCSGActivite(annee) + crds) * 100, e_.PSCourtTerme.Get());
    Impot("Prélèvements sociaux sur PV à long terme = (", s_.BasePSLongTerme.Get(),
          DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::PlusValuesProfessionnelles) *
              100,
          e_.PSLongTerme.Get());
  }

 private:
  static double Arrondi(double taux) { return static_cast<double>(ArrondiEntier(taux)); }
  std::string Date() const { return DateEtude(e_); }
  void Assiette(const char* debut, double fonds, double immeubles, double tauxFonds,
                double tauxImmeubles, double base) {
    if (fonds > 0)
      Ligne(debut + Groupe(fonds) + " x " + Taux(100 - tauxFonds) + " % + " + Groupe(immeubles) +
            " x " + Taux(100 - tauxImmeubles) + " %) = " + Groupe(base) + " €");
    else
      Ligne(debut + Groupe(fonds + immeubles) + " x " + Taux(100 - tauxImmeubles) + " %) = " +
            Groupe(base) + " €");
  }
  void Impot(const char* debut, double base, double taux, double impot) {
    Ligne(debut + Groupe(base) + " x " + Taux(taux) + " %) = " + Groupe(impot) + " €");
  }

  const EtudeCessionEI& e_;
  const EnteteCessionEI& s_;
  const RResultatExonerationCessEI& r_;
  int n_ = 1;
};

}  // namespace lignes_cession_ei

std::string ResumeExonerationEI(bool gratuite) {
  const RResultatExonerationCessEI& r = ResultatExonerationCessEI;
  EtatExoneration etat;
  etat.drapeaux = r.RegimeExoneration;
  etat.tauxPlusValue = r.TauxExoIRFonds;
  etat.tauxPrelevements = r.TauxExoPSFonds;
  std::string texte = DonneLibelleExonerationCFD(etat, true);
  const bool totale = r.TauxExoIRFonds + r.TauxExoPSFonds >= 200 &&
                      (r.RegimeExoneration & (kExoPrestationsServices | kExoVentes |
                                              kExoPetiteEntreprise)) != 0;
  if (gratuite) {
    const std::string retraite = " + (151 septies A)";
    if (texte.size() > retraite.size() && texte.ends_with(retraite))
      texte.replace(texte.size() - retraite.size(), retraite.size(), " + 151 septies A");
  } else if (totale) {
    texte = std::string("Exonération totale des PV (Art ") +
            ((r.RegimeExoneration & kExoPetiteEntreprise) ? "238 quindecies" : "151 septies") +
            " du CGI). Les PS sur les PV à court terme restent dus.";
  }
  return texte;
}

void ConstruitDetailCalculEI(const EtudeCessionEI& e) {
  for (std::string& l : DetailCalculCessEI) l.clear();
  RParticip part;
  if (!LitParticipationCession(e.s.CleParticipation.Get(), part)) return;
  lignes_cession_ei::Detail(e).Construit();
}

void EcritDetailEI(const EtudeCessionEI& e, const std::string& cle) {
  using namespace lignes_cession_ei;
  RParticip part;
  if (!e.gratuite && !LitParticipationCession(e.s.CleParticipation.Get(), part)) return;
  const Lignes l(cle, e.s);
  l(kLigneDetailCalculEI, 1, "");
  l(kLigneDetailCalculEI, 2, "#Détail du calcul de la plus-value");
  l(kLigneDetailCalculEI, 3, "");
  ConstruitDetailCalculEI(e);
  for (int n = 1; n <= kLignesDetailCessionEI; ++n)
    l(kLigneDetailCalculEI, n + 3, RemplaceCaractere(DetailCalculCessEI[n - 1], ",", " "));
}

// The sale.

namespace {

// The list of stored studies runs the sale's writers on every study of the
// kind: one stored in the donation's layout names its transferor, which the
// sale's screens never write, and is printed as the donation it is.
bool DispositionDonationEI() {
  return RSimCessionEI.e.PersonneCedante == '1' || RSimCessionEI.e.PersonneCedante == '2';
}

}  // namespace

void ChargeSimulationCessionEI(const std::string& cleSimulation) {
  using namespace lignes_cession_ei;
  CleVenteChargee.clear();
  if (ChargeEnregistrement(cleSimulation, &RSimCessionEI, sizeof RSimCessionEI) &&
      !DispositionDonationEI())
    CleVenteChargee = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  ChargeEnregistrement(CleDetail(cleSimulation), &RSimCessionEIDetail, sizeof RSimCessionEIDetail);
  if (!CleVenteChargee.empty()) CalculeVente();
}

bool RecalculeVenteEI(std::vector<uint8_t>& octets) {
  if (octets.size() < sizeof RSimCessionEI) return false;
  const RSimCessionEIOnereuse avant = RSimCessionEI;
  std::memcpy(&RSimCessionEI, octets.data(), sizeof RSimCessionEI);
  const bool vente = !DispositionDonationEI();
  if (vente) {
    lignes_cession_ei::CalculeVente();
    std::memcpy(octets.data(), &RSimCessionEI, sizeof RSimCessionEI);
  }
  RSimCessionEI = avant;
  return vente;
}

void EnregistreRecalculsEntrepriseIndividuelle() {
  using E = EnteteCessionEI;
  using R = RSimCessionEIOnereuse;
  EnregistreRecalculEtude(
      "SIMCEEI",
      RecalculeVenteEI,
      {{"base de l'impôt sur PV à court terme", offsetof(E, BaseImpotCourtTerme)},
       {"base de l'impôt sur PV à long terme", offsetof(E, BaseImpotLongTerme)},
       {"base des prélèvements sur PV à court terme", offsetof(E, BasePSCourtTerme)},
       {"base des prélèvements sur PV à long terme", offsetof(E, BasePSLongTerme)},
       {"revenus d'exploitation imposés", offsetof(E, TotalRevenusExploitation)},
       {"impôt sur les revenus d'exploitation", offsetof(E, ImpotRevenusExploitation)},
       {"impôt sur PV à court terme", offsetof(E, ImpotCourtTerme)},
       {"impôt sur PV à long terme", offsetof(E, ImpotLongTerme)},
       {"prélèvements sur PV à court terme", offsetof(R, PSCourtTerme)},
       {"prélèvements sur PV à long terme", offsetof(R, PSLongTerme)},
       {"total des impôts", offsetof(E, TotalImpots)},
       {"solde à réinvestir", offsetof(E, SoldeAReinvestir)}});
}

void EcritEnteteImpCessEI(const std::string& cleSimulation, const std::string& cleImpression) {
  using namespace lignes_cession_ei;
  CleVenteChargee.clear();
  if (!ChargeEnregistrement(cleSimulation, &RSimCessionEI, sizeof RSimCessionEI)) return;
  if (DispositionDonationEI()) {
    // The sale's later sections find no sale loaded and write nothing.
    PrepareImpCessEIG(cleSimulation, cleImpression);
    return;
  }
  CleVenteChargee = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  CalculeVente();
  const EnteteCessionEI& s = RSimCessionEI.e;
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  EcritOptions(cle, kCodeImpressionCessionEI, 1,
               EstVide(s.CleParticipation.Get()) ? "NNNNNNN" : "OOOOOOO");
  const std::string dossier = s.CodeDossier.Get();
  EcritLigneInterfa(cle, kLigneNumeroClient, 0, 0,
                    CopyFrom(dossier + "," + DateSituationPersonne(dossier), 1, 18) + "," +
                        s.NumeroSimulation.Get());
}

void EcritPlusValuesProCessEI(const std::string& cleSimulation, const std::string& cleImpression) {
  if (!lignes_cession_ei::EtudeChargee(cleSimulation)) return;
  EtudeCessionEI e = EtudeVenteEI();
  EcritGeneralitesEI(e, CopyFrom(cleImpression, 1, kLongueurCleImpression));
}

void EcritElementsActifCessEI(const std::string& cleSimulation, const std::string& cleImpression) {
  if (!lignes_cession_ei::EtudeChargee(cleSimulation)) return;
  EcritElementsEI(EtudeVenteEI(), CopyFrom(cleImpression, 1, kLongueurCleImpression));
}

void EcritLocationGeranceCessEI(const std::string& cleSimulation, const std::string& cleImpression) {
  if (!lignes_cession_ei::EtudeChargee(cleSimulation)) return;
  EcritLocationGeranceEI(EtudeVenteEI(), CopyFrom(cleImpression, 1, kLongueurCleImpression));
}

void EcritPlusValuesAmortissablesCessEI(const std::string& cleSimulation,
                                        const std::string& cleImpression) {
  if (!lignes_cession_ei::EtudeChargee(cleSimulation)) return;
  EcritPlusValuesParNatureEI(EtudeVenteEI(), CopyFrom(cleImpression, 1, kLongueurCleImpression));
}

void EcritReinvestissementCessEI(const std::string& cleSimulation,
                                 const std::string& cleImpression) {
  using namespace lignes_cession_ei;
  if (!EtudeChargee(cleSimulation)) return;
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const RSimCessionEIOnereuse& sim = RSimCessionEI;
  const EnteteCessionEI& s = sim.e;
  const RSimCessionEIDetailEnreg& d = RSimCessionEIDetail;
  const Lignes l(cle, s);
  int n = 0;
  double somme = 0;
  for (int j = 0; j < 12; ++j) {
    const float montant = d.MontantReinvestissement[j].Get();
    if (!(montant > 0)) continue;
    somme += montant;
    l.Cellules(kLigneReinvestissementEI, ++n,
               "," + TexteCelluleInterfa(SupprimeBlancs(d.LibelleReinvestissement[j].Get(), 2)) +
                   "," + TexteCelluleInterfa(SupprimeBlancs(d.Libelle2Reinvestissement[j].Get(), 2)) +
                   "," + Entier(montant));
  }
  l.Cellules(kLigneSoldeReinvestiEI, n,
             "," + Entier(somme) + "," +
                 Entier(static_cast<double>(ArrondiEntier(s.SoldeAReinvestir.Get() - somme))));

  std::vector<std::string> notes;
  const LibellesReinvestissement libelles = LibellesCategoriesReinvestissement(notes);

  // Whose balance: the seller's, or both persons' when the business is held
  // by the couple.
  const std::string cleHolding = s.CleParticipation.Get();
  auto clePersonne = [&](char p) {
    std::string k = cleHolding;
    if (k.size() >= 9) k[8] = p;
    return k;
  };
  const int d9 = cleHolding.size() >= 9 ? ConvertitEnEntier(cleHolding.substr(8, 1)) : 0;
  int premier = d9, dernier = d9;
  RParticip autre, propre;
  LitParticipationCession(clePersonne(cleHolding.size() >= 9 && cleHolding[8] == '1' ? '2' : '1'),
                          autre);
  if (LibelleDetentionCommune(s.CodeDossier.Get()) == "Commun" && autre.COEFF.Get() == 0.5f) {
    LitParticipationCession(cleHolding, propre);
    if (propre.COEFF.Get() == 0.5f) premier = 1, dernier = 3;
  } else if (autre.COEFF.Get() > 0) {
    premier = 1;
    dernier = 4;
  }
  bool couple = false;
  if (LitEnregistrementExact("CLIENT", "CODCLI", s.CodeDossier.Get())) {
    const std::string regime = TexteItemHF("CLIENT", items::client::Regime);
    couple = regime == "30004" || (regime == "30005" && dernier == 4);
  }
  RParticip personne;
  LitParticipationCession(clePersonne(static_cast<char>('0' + premier)), personne);
  const int p = premier == 2 ? 2 : 1;
  CategorieAffectation categories[kCategoriesReinvestissement + 1];
  for (int k = 1; k <= kCategoriesReinvestissement; ++k)
    categories[k] = {static_cast<float>(ConvertitEnReel(sim.PctReinvestissement[p - 1][k - 1].Get())),
                     static_cast<float>(
                         ConvertitEnReel(sim.TauxRendementReinvestissement[p - 1][k - 1].Get()))};
  const LignesAffectationSimple t = ConstruitAffectationSimple(
      s.SoldeAReinvestir.Get() * personne.COEFF.Get(), categories,
      TexteCelluleInterfa(sim.OptionReinvestissement[p - 1].Get()), true, true, couple ? ",Couple" : "", libelles);
  EcritLigneInterfa(cle, kLigneAffectationEI, p, 0, t.entete);
  for (int k = 1; k <= kCategoriesReinvestissement; ++k)
    EcritLigneInterfa(cle, kLigneAffectationEI, p, k, t.categories[k]);
  for (const std::string& note : notes) EnvoieCommandeWD("INFO," + note);
}

void EcritImmeublesCessEI(const std::string& cleSimulation, const std::string& cleImpression) {
  if (!lignes_cession_ei::EtudeChargee(cleSimulation)) return;
  lignes_cession_ei::CalculeVente();
  EtudeCessionEI e = EtudeVenteEI();
  EcritImmeublesEI(e, CopyFrom(cleImpression, 1, kLongueurCleImpression));
}

void EcritDetailCalculCessEI(const std::string& cleSimulation, const std::string& cleImpression) {
  if (!lignes_cession_ei::EtudeChargee(cleSimulation)) return;
  EcritDetailEI(EtudeVenteEI(), CopyFrom(cleImpression, 1, kLongueurCleImpression));
}

void PrepareImpCessEI(const std::string& cleSimulation, const std::string& cleImpression) {
  const std::string cleSim = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  if (!lignes_cession_ei::SimulationTrouvee(cleSim)) return;
  const std::string cle = CleTravail("", CopyFrom(cleImpression, 1, kLongueurCleImpression));
  EcritGroupeProduit(kCodeImpressionCessionEI, [&] {
    SupprimeLignesInterfa(cle);
    ChargeSimulationCessionEI(cleSim);
    EcritEnteteImpCessEI(cleSim, cle);
    EcritPlusValuesProCessEI(cleSim, cle);
    EcritElementsActifCessEI(cleSim, cle);
    EcritLocationGeranceCessEI(cleSim, cle);
    EcritPlusValuesAmortissablesCessEI(cleSim, cle);
    EcritReinvestissementCessEI(cleSim, cle);
    EcritImmeublesCessEI(cleSim, cle);
    EcritDetailCalculCessEI(cleSim, cle);
  });
}

}  // namespace velmora
