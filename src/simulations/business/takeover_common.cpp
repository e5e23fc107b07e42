#include "simulations/business/takeover_common.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "calc/finance/aligned_amounts.h"
#include "calc/finance/corporate_tax.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "foundation/text/wording.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {
namespace reprise_commun {

constexpr size_t kLongueurTexteLigne = 255;
// Jobs whose loads are kept; the oldest go beyond that.
constexpr size_t kTravauxGardes = 16;

template <size_t N>
bool ChargeImage(const std::string& cle, ImageEnregistrement<N>& image) {
  static_assert(N <= sizeof(EnregProduits));
  image.Efface();
  if (cle.size() != kLongueurCleReprise) return false;
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) return false;
  EnregProduits p;
  std::memcpy(&p, TamponHF("PRODUITS"), sizeof p);
  // The type as the key spells it (8 characters, capitals), and the dossier.
  if (AjusteLongueur(MetEnMajuscules(p.Type.Get()), 8) != cle.substr(0, 8)) return false;
  if (CopyFrom(p.Dossier.Get(), 1, 8) != cle.substr(16, 8)) return false;
  std::memcpy(image.octets, &p, N);
  return true;
}

struct Travaux {
  std::map<std::string, std::unique_ptr<TravailReprise>> parCle;
  std::vector<std::string> ordre;
};
Travaux& LesTravaux() {
  static Travaux t;
  return t;
}

void Oublie(const std::string& cleImpression) {
  Travaux& t = LesTravaux();
  t.parCle.erase(cleImpression);
  t.ordre.erase(std::remove(t.ordre.begin(), t.ordre.end(), cleImpression), t.ordre.end());
}

void SignaleIntrouvable(const std::string& cle) {
  EnvoieCommandeWD(std::string(kMessageEtudeRepriseIntrouvable) + cle + " est introuvable.");
}

bool Bissextile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

// The ceiling of the interest of a year, single person: the figures of the
// article by the year the interest is paid (none before 2004).
double PlafondInteretsReprise(int anneeInterets) {
  if (anneeInterets < 2004) return 0;
  return anneeInterets < 2008 ? 10000.0 : 20000.0;
}

}  // namespace reprise_commun

bool ChargeEtudeReprise(const std::string& cle, RSimRepr& etude) { return reprise_commun::ChargeImage(cle, etude); }
bool ChargeEtudeRepriseEI(const std::string& cle, RSimReprEI& etude) {
  return reprise_commun::ChargeImage(cle, etude);
}

TravailReprise* OuvreTravailReprise(const std::string& cleSimulation,
                                    const std::string& cleImpression, bool entrepriseIndividuelle) {
  auto travail = std::make_unique<TravailReprise>();
  // A contract built in memory by an earlier run of the job stays the one.
  if (const TravailReprise* avant = TravailRepriseDuJob(cleSimulation, cleImpression))
    travail->cleContratConstruit = avant->cleContratConstruit;
  reprise_commun::Oublie(cleImpression);
  travail->cleSimulation = cleSimulation;
  travail->entrepriseIndividuelle = entrepriseIndividuelle;
  const bool charge = entrepriseIndividuelle ? ChargeEtudeRepriseEI(cleSimulation, travail->etudeEI)
                                             : ChargeEtudeReprise(cleSimulation, travail->etude);
  if (!charge) {
    reprise_commun::SignaleIntrouvable(cleSimulation);
    return nullptr;
  }
  reprise_commun::Travaux& t = reprise_commun::LesTravaux();
  while (t.ordre.size() >= reprise_commun::kTravauxGardes) {
    t.parCle.erase(t.ordre.front());
    t.ordre.erase(t.ordre.begin());
  }
  t.ordre.push_back(cleImpression);
  return (t.parCle[cleImpression] = std::move(travail)).get();
}

TravailReprise* TravailRepriseDuJob(const std::string& cleSimulation,
                                    const std::string& cleImpression) {
  reprise_commun::Travaux& t = reprise_commun::LesTravaux();
  const auto it = t.parCle.find(cleImpression);
  if (it == t.parCle.end() || it->second->cleSimulation != cleSimulation) return nullptr;
  return it->second.get();
}

void OublieTravauxReprise() {
  reprise_commun::LesTravaux().parCle.clear();
  reprise_commun::LesTravaux().ordre.clear();
}

bool OuvreEntreeReprise(const std::string& cleSimulation, std::string& cleImpression) {
  if (cleSimulation.size() != kLongueurCleReprise ||
      !LitEnregistrementExact("PRODUITS", "CLEFPROD", cleSimulation)) {
    reprise_commun::SignaleIntrouvable(cleSimulation);
    return false;
  }
  if (cleImpression.empty()) cleImpression = CalculeCleImpression("", false);
  SupprimeLignesInterfa(cleImpression);
  return true;
}

void ProduitEtudeReprise(const std::string& cleSimulation, const std::string& cleImpression,
                         const char* codeImpression, std::initializer_list<EcrivainReprise> ecrivains) {
  std::string cle = cleImpression;
  TransactionHF travail;
  if (!OuvreEntreeReprise(cleSimulation, cle)) return;
  for (EcrivainReprise ecrit : ecrivains) ecrit(cleSimulation, cle);
  ValideTravail(travail, codeImpression);
}

void RemplitCessionReprise(const RSimRepr& etude, RSimCession& cession) {
  namespace c = sim_cession;
  cession.Efface();
  cession.FixeNombre<float>(c::ValeurEntreprisePersonne(1), etude.Nombre<float>(sim_repr::ValeurCible));
  cession.FixeNombre<double>(c::PctCedeOnereux(1), 100.0);
  cession.FixeTexte(c::CleParticipation, 17, etude.Texte(sim_repr::Dossier, 9) + "60002");
}

double ValeurTotaleTitres(const RSimCession& s) {
  namespace c = sim_cession;
  const double v1 = s.Nombre<float>(c::ValeurEntreprisePersonne(1));
  const double v2 = s.Nombre<float>(c::ValeurEntreprisePersonne(2));
  return v1 * s.Nombre<double>(c::PctCedeOnereux(1)) / 100 +
         v2 * s.Nombre<double>(c::PctCedeOnereux(2)) / 100 +
         v1 * s.Nombre<double>(c::PctCedeDirect(1)) / 100 +
         v2 * s.Nombre<double>(c::PctCedeDirect(2)) / 100;
}

double ImpotSocietesReprise(const std::string& annee, double montant, double chiffreAffaires) {
  if (montant <= 0) return 0;
  return CalculeImpotSocietes(annee, static_cast<float>(montant),
                              static_cast<float>(chiffreAffaires));
}

double DividendeApresImpotReprise(const std::string& annee, double benefice, double chiffreAffaires) {
  return benefice - ImpotSocietesReprise(annee, benefice, chiffreAffaires);
}

LoanTerms EmpruntReprise(double montant, double taux, double tauxAssurance, int echeances,
                         const std::string& dateDebut, const std::string& periodicite) {
  LoanTerms e;
  e.TypeEmprunt = "54001";
  e.DateDebut = dateDebut;
  e.Montant = static_cast<float>(montant);
  e.Taux = static_cast<float>(taux);
  e.TauxAssurance = static_cast<float>(tauxAssurance);
  e.Duree = static_cast<int16_t>(echeances);
  e.DureeEnEcheances = 1;
  e.Periodicite = periodicite;
  return e;
}

std::string CodePeriodiciteReprise(int periodicite) {
  return "3200" + std::to_string(periodicite);
}

std::string AnniversaireReprise(const std::string& dateDebut, int annee) {
  std::string mmjj = CopyFrom(dateDebut, 5, 4);
  if (mmjj == "0229" && !reprise_commun::Bissextile(annee)) mmjj = "0228";
  return FormateEntier(annee, 4) + mmjj;
}

AnneeEmpruntReprise CalculeAnneeEmprunt(const LoanTerms& emprunt, int j) {
  const int debut = ConvertitEnEntier(CopyFrom(emprunt.DateDebut, 1, 4));
  const std::string d1 = AnniversaireReprise(emprunt.DateDebut, debut + j);
  const std::string d2 = AnniversaireReprise(emprunt.DateDebut, debut + j + 1);
  const PositionEmprunt p1 = CalculeEcheancier(emprunt, d1);
  const PositionEmprunt p2 = CalculeEcheancier(emprunt, d2);
  AnneeEmpruntReprise a;
  a.interets = p2.InteretsPayes - p1.InteretsPayes;
  a.capitalRestant = p2.CapitalRestant;
  a.annuite = p1.AnnuiteAnnuelle;
  a.moisEcoules = CalculeNbMois(emprunt.DateDebut, d2, 0);
  return a;
}

bool EmpruntOuvreReductionReprise(int anneeContrat) { return anneeContrat <= 2011; }

double TakeoverLoanInterestReduction(int anneeContrat, int anneeInterets, double interets,
                                     bool marie) {
  if (!EmpruntOuvreReductionReprise(anneeContrat) || interets <= 0) return 0;
  const double plafond = reprise_commun::PlafondInteretsReprise(anneeInterets) * (marie ? 2 : 1);
  return 0.25 * std::min(interets, plafond);
}

void EcritEcheancierAnnuelReprise(const std::string& cle, const LoanTerms& emprunt,
                                  int echeances) {
  BlocEcheancierReprise bloc;
  CalculeEcheancier(emprunt, "");
  double interets = 0, capital = 0;
  for (int i = 1; i <= echeances && i <= DerniereLigneAmortissement; ++i) {
    const LigneAmortissement& l = (*TableauAmortissement)[static_cast<size_t>(i)];
    EcritLigneReprise(cle, kLigneRepr, 2, i,
                      {"  Année " + std::to_string(i), CelluleA(l.Interets, 4, 1),
                       CelluleA(l.Capital, 5, 1), CelluleA(l.Echeance, 5, 1),
                       CelluleA(l.CapitalRestant, 6, 1)});
    interets = std::nearbyint(interets + l.Interets);
    capital = std::nearbyint(capital + l.Capital);
  }
  EcritLigneReprise(cle, kLigneRepr, 2, 0, {CelluleD(interets, 8, 1), CelluleD(capital, 8, 1)});
}

std::string CelluleA(double x, int largeur, int mode) {
  std::string r;
  FormateMontantAligne(true, largeur, mode, std::nearbyint(x), r);
  return r;
}
std::string CelluleA0(double x, int largeur, int mode) {
  std::string r;
  FormateMontantAligne(false, largeur, mode, std::nearbyint(x), r);
  return r;
}
std::string CelluleD(double x, int largeur, int mode) {
  std::string r;
  FormateMontantAligneDecimales(true, largeur, mode, x, r);
  return r;
}
std::string CelluleE(int32_t n, int largeur, int mode) {
  std::string r;
  FormateEntierAligne(n, true, largeur, mode, r);
  return r;
}
std::string CelluleE0(int32_t n, int largeur, int mode) {
  std::string r;
  FormateEntierAligne(n, false, largeur, mode, r);
  return r;
}
std::string CelluleR(double x, int largeur, int decimales) {
  return FormateReel(largeur, decimales, x);
}
std::string CelluleS(double x, int largeur, int decimales) {
  return ReelEnChaine(x, largeur, decimales);
}
std::string CelluleM(double x) { return FormateMontant(x, false); }
std::string CelluleMDevise(double x) { return FormateMontant(x, true); }
std::string CelluleN(int n, int largeur) { return FormateEntier(n, largeur); }
std::string CelluleG(double x) { return SepareMilliers(FormateReel(-1, 0, x)); }

std::string TitreReprise(int code) {
  return code == 1 ? "M." : code == 2 ? "Mme" : code == 3 ? "Mlle" : "";
}
std::string SituationReprise(int code) {
  return code == 1 ? "célibataire" : code == 2 ? "marié" : "";
}

std::string JointCellules(const std::vector<std::string>& cellules) {
  std::string t;
  for (size_t i = 0; i < cellules.size(); ++i) {
    if (i > 0) t += ',';
    t += cellules[i];
  }
  return t.substr(0, reprise_commun::kLongueurTexteLigne);
}

void EcritLigneReprise(const std::string& cle, const std::string& code, int numero1, int numero2,
                       const std::vector<std::string>& cellules) {
  EcritLigneInterfa(cle, code, numero1, numero2, JointCellules(cellules));
}

int AnneeTravailReprise() { return ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)); }

}  // namespace velmora
