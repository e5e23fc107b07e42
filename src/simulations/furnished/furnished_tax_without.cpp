#include "simulations/furnished/furnished_tax_without.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "calc/finance/loan_schedule.h"
#include "exchange/form2042/household_section.h"
#include "exchange/form2042/rental_walk.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/typed_year_tax.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_bic_result.h"

namespace velmora {

namespace {

// Items of the dossier records read here, by their number in the layout table.
constexpr int kImmorappRubrique = 2;
constexpr int kImmorappDateDebut = 9;  // its first four characters: the first year let
constexpr int kImmorappLocation = 66;  // "1" professional, "2" non-professional
constexpr int kRfoncierMontants = 44;  // building, furniture, set-up costs: items 44 to 46
constexpr int kRfoncierDurees = 49;    // their periods, one byte each: items 49 to 51
constexpr int kRfoncierMode = 52;      // "2": depreciation typed year by year
constexpr int kRfoncierRecettes = 53;
constexpr int kRfoncierCharges = 54;
constexpr int kRfoncierAmortissements = 56;
constexpr int kEmpruntsBienFinance = 19;  // dossier code, rubric, order number of the asset

constexpr const char kRubriqueMeublee[] = "02101";
constexpr int kAnneesBien = 50;
constexpr int kAnneesHistorique = 50;

std::string Code8(const RSimNLMP& e) { return CopyFrom(e.Dossier.Get(), 1, 8); }

char LettreEtudeNBIC(const RSimNLMP& e) {
  const std::string t = e.TypeEtude.Get();
  return t.empty() ? ' ' : t[0];
}

void EffaceAnneesNBIC(AnneesNBIC& annees) {
  for (ReelSimple& v : annees) v.Set(0);
}

void AjouteAnneeNBIC(AnneesNBIC& annees, int y, double montant) {
  if (y >= 1 && y <= kAnneesStockeesNBIC)
    annees[y - 1].Set(static_cast<float>(annees[y - 1].Get() + montant));
}

void FixeAnneeNBIC(AnneesNBIC& annees, int y, double montant) {
  if (y >= 1 && y <= kAnneesStockeesNBIC) annees[y - 1].Set(static_cast<float>(montant));
}

void EffaceFiscal(RSimNLMP& e) {
  for (AnneesNBIC* a : {&e.NombreParts, &e.RevenuNetImposable, &e.ImpotBrut, &e.Reductions,
                        &e.ImpotForfaitaire, &e.CreditsImpot, &e.PrelevementsSociaux, &e.ImpotNet,
                        &e.TotalImpots})
    EffaceAnneesNBIC(*a);
}


// ---- One loan of the household, scheduled once ----------------------------

// Interest and insurance paid on one loan from its start to the end of any
// calendar year, as the loan-schedule routine gives them at 31 December.
class CoutEmpruntDossier {
 public:
  explicit CoutEmpruntDossier(const LoanTerms& pret) : debut_(pret.DateDebut) {
    const PositionEmprunt p = CalculeEcheancier(pret, pret.DateDebut);
    for (const std::string& m : p.Messages) EnvoieCommandeWD(m);
    const std::string type = CopyFrom(pret.TypeEmprunt, 3, 3);
    // A loan typed by hand, or without a start date, has one position
    // whatever the date: no cost in any year.
    dateValide_ = debut_.size() == 8 && (type == "001" || type == "002");
    moisParPeriode_ = 12 / EcheancesParAn(pret.Periodicite);
    cumul_.assign(DerniereLigneAmortissement + 1, 0.0);
    for (int l = 1; l <= DerniereLigneAmortissement; ++l) {
      const LigneAmortissement& ligne = (*TableauAmortissement)[static_cast<size_t>(l)];
      cumul_[static_cast<size_t>(l)] =
          cumul_[static_cast<size_t>(l) - 1] + ligne.Interets + ligne.Assurance;
    }
  }

  double CoutAnnee(int annee) const { return Cumul(annee) - Cumul(annee - 1); }

 private:
  double Cumul(int annee) const {
    if (!dateValide_) return 0;
    const int ecoules = CalculeNbMois(debut_, FormateEntier(annee, 4) + "1231", 0);
    const int periodes = std::clamp(ecoules / moisParPeriode_, 0, DerniereLigneAmortissement);
    return cumul_[static_cast<size_t>(periodes)];
  }

  std::string debut_;
  bool dateValide_ = false;
  int moisParPeriode_ = 1;
  std::vector<double> cumul_;
};

// The household's loans by the asset they finance (its rubric and order
// number).
using EmpruntsParBien = std::multimap<std::string, CoutEmpruntDossier>;

EmpruntsParBien PlanifieEmpruntsDossier(const std::string& code8) {
  EmpruntsParBien emprunts;
  const bool alloue = TableauAmortissement == nullptr;
  if (alloue) AlloueTableauAmortissement();
  HLitRecherche("EMPRUNTS", "CODCLEF", code8);
  while (!HEnDehors() &&
         CopyFrom(TexteItemHF("EMPRUNTS", items::emprunts::Detenteur), 1, 8) == code8) {
    const std::string bien = CopyFrom(TexteItemHF("EMPRUNTS", kEmpruntsBienFinance), 10, 8);
    emprunts.emplace(bien, CoutEmpruntDossier(LitEmpruntTampon()));
    HLitSuivant("EMPRUNTS", "CODCLEF");
  }
  if (alloue) LibereTableauAmortissement();
  return emprunts;
}

double CoutEmpruntsBien(const EmpruntsParBien& emprunts, const std::string& bien, int annee) {
  double total = 0;
  const auto [debut, fin] = emprunts.equal_range(bien);
  for (auto it = debut; it != fin; ++it) total += it->second.CoutAnnee(annee);
  return total;
}

// ---- The rental figures of one property (RFONCIER) ------------------------

struct BienMeuble {
  int PremiereAnnee = 0;
  std::string Bien;  // rubric and order number
  double Montants[3] = {};  // building, furniture, set-up costs
  int Durees[3] = {};
  bool AmortissementSaisi = false;
  float Recettes[kAnneesBien] = {};
  float Charges[kAnneesBien] = {};
  float Amortissements[kAnneesBien] = {};
};

BienMeuble LitBienMeuble(int premiereAnnee, const std::string& bien) {
  BienMeuble b;
  b.PremiereAnnee = premiereAnnee;
  b.Bien = bien;
  const FichierHF* f = TrouveFichierHF("RFONCIER");
  for (int k = 0; k < 3; ++k) {
    b.Montants[k] = ReelItemHF("RFONCIER", kRfoncierMontants + k);
    b.Durees[k] = f->tampon[f->items[static_cast<size_t>(kRfoncierDurees + k - 1)].offset];
  }
  b.AmortissementSaisi = TexteItemHF("RFONCIER", kRfoncierMode) == "2";
  for (int i = 0; i < kAnneesBien; ++i) {
    b.Recettes[i] = ReelItemHF("RFONCIER", kRfoncierRecettes, i);
    b.Charges[i] = ReelItemHF("RFONCIER", kRfoncierCharges, i);
    b.Amortissements[i] = ReelItemHF("RFONCIER", kRfoncierAmortissements, i);
  }
  return b;
}

// The years before the study: index 1 is 50 years before its first year,
// index 50 the year just before.
struct Historique {
  double Recettes[kAnneesHistorique + 1] = {};
  double Charges[kAnneesHistorique + 1] = {};
  double Interets[kAnneesHistorique + 1] = {};
  double Amortissements[kAnneesHistorique + 1] = {};
};

// A year of the property before the study. Without a typed schedule the
// building and the furniture are depreciated straight-line from the first
// year let; set-up costs go with the building when they share its period,
// else they are a charge of the first year.
void AjouteHistorique(const BienMeuble& b, int i, int j, Historique& h) {
  h.Recettes[j] += b.Recettes[i - 1];
  h.Charges[j] += b.Charges[i - 1];
  if (b.AmortissementSaisi) {
    h.Amortissements[j] += b.Amortissements[i - 1];
    return;
  }
  const int dImmeuble = b.Durees[0], dMobilier = b.Durees[1], dFrais = b.Durees[2];
  if (i <= dImmeuble) h.Amortissements[j] += b.Montants[0] / dImmeuble;
  if (i <= dMobilier) h.Amortissements[j] += b.Montants[1] / dMobilier;
  if (dFrais == dImmeuble) {
    if (i <= dFrais) h.Amortissements[j] += b.Montants[2] / dImmeuble;
  } else if (i == 1 && dFrais >= 1) {
    h.Charges[j] += b.Montants[2];
  }
}

void AjouteBien(RSimNLMP& e, const BienMeuble& b, const EmpruntsParBien& emprunts, int y0,
                int duree, Historique& h) {
  const int yA = b.PremiereAnnee;
  for (int i = 1; i <= kAnneesBien; ++i) {
    const int annee = yA + i - 1;
    if (annee < y0) {
      // Years more than 50 before the study have no place left: their
      // losses lapsed long ago.
      const int j = kAnneesHistorique + 1 - (y0 - annee);
      if (j >= 1) AjouteHistorique(b, i, j, h);
    } else if (annee <= y0 + duree) {
      const int t = annee - y0 + 1;
      AjouteAnneeNBIC(e.RecettesBIC, t, b.Recettes[i - 1]);
      AjouteAnneeNBIC(e.ChargesDeductiblesBIC, t, b.Charges[i - 1]);
      AjouteAnneeNBIC(e.AmortissementBIC, t, b.Amortissements[i - 1]);
    }
  }
  // A property whose table ends within the study goes on as in its last year.
  if (yA + kAnneesBien <= y0 + duree && yA + kAnneesBien - 2 >= y0) {
    for (int annee = yA + kAnneesBien; annee <= y0 + duree; ++annee) {
      AjouteAnneeNBIC(e.RecettesBIC, annee - y0 + 1, b.Recettes[kAnneesBien - 1]);
      AjouteAnneeNBIC(e.ChargesDeductiblesBIC, annee - y0 + 1, b.Charges[kAnneesBien - 1]);
    }
  }
  for (int t = 1; t <= duree; ++t)
    AjouteAnneeNBIC(e.InteretsEmpruntBIC, t, CoutEmpruntsBien(emprunts, b.Bien, y0 + t - 1));
  for (int q = 1; q <= kAnneesHistorique; ++q)
    h.Interets[kAnneesHistorique + 1 - q] += CoutEmpruntsBien(emprunts, b.Bien, y0 - q);
}

// ---- Mode "3": the year's declaration -------------------------------------

void DeclareResultat(char lettre, const std::string& adherent, const ResultatBICNBIC& r,
                     CasesBICNBIC& c) {
  const bool membre = adherent == "O";
  if (!membre && adherent != "N") return;
  if (lettre == 'A') {
    const double benefice = r.Imposable > 0 ? r.Imposable : 0;
    const double deficit = r.Imposable < 0 ? -r.Imposable : 0;
    (membre ? c.BeneficeProAdherent : c.BeneficeProNonAdherent) = benefice;
    (membre ? c.DeficitProAdherent : c.DeficitProNonAdherent) = deficit;
  } else if (lettre == 'B') {
    (membre ? c.BeneficeNonProAdherent : c.BeneficeNonProNonAdherent) = r.Imposable;
    (membre ? c.DeficitNonProAdherent : c.DeficitNonProNonAdherent) = r.DeficitAnnee;
  }
}

// The boxes of the letting's kind; the second declarant's, and the earlier
// non-professional losses, at 0: the activity is declared once, its losses
// already set against it.
void AffecteCasesBIC(char lettre, const CasesBICNBIC& c) {
  if (lettre == 'A') {
    AffecteCaseEntreeOvd(DR_5KC, c.BeneficeProAdherent);
    AffecteCaseEntreeOvd(DR_5KF, c.DeficitProAdherent);
    AffecteCaseEntreeOvd(DR_5KI, c.BeneficeProNonAdherent);
    AffecteCaseEntreeOvd(DR_5KL, c.DeficitProNonAdherent);
    for (int16_t box : {DR_5LC, DR_5LF, DR_5LI, DR_5LL}) AffecteCaseEntreeOvd(box, 0);
  } else if (lettre == 'B') {
    AffecteCaseEntreeOvd(DR_5NA, c.BeneficeNonProAdherent);
    AffecteCaseEntreeOvd(DR_5NY, c.DeficitNonProAdherent);
    AffecteCaseEntreeOvd(DR_5NK, c.BeneficeNonProNonAdherent);
    AffecteCaseEntreeOvd(DR_5NZ, c.DeficitNonProNonAdherent);
    for (int16_t box : {DR_5OA, DR_5OY, DR_5OK, DR_5OZ, DR_5GA, DR_5GB, DR_5GC, DR_5GD, DR_5GE,
                        DR_5GF, DR_5GG, DR_5GH, DR_5GI, DR_5GJ})
      AffecteCaseEntreeOvd(box, 0);
  }
}

void ImpotParDeclaration(CalculNBIC& calcul, RSimNLMP& e) {
  CalculeLocationsMeubleesDossier(e);
  calcul.LitActivite(e);
  EffaceFiscal(e);
  RazZoneCalcul();
  const std::string dossier = e.Dossier.Get();
  const std::string adherent = e.AdherentCGA.Get();
  const char lettre = LettreEtudeNBIC(e);
  const int y0 = AnneeAcquisitionNBIC(e);
  ReportsBICNBIC reports;
  reports.AmortissementDiffere = e.AmortissementDiffere.Get();
  for (int i = 0; i < kAnneesDeficitsNBIC; ++i) reports.Deficits[i] = e.DeficitsExploitation[i].Get();

  for (int y = 1; y <= calcul.Duree + 1; ++y) {
    const int annee = y0 + y - 1;
    const std::string campagne = CampagneNBIC(annee);
    if (y == 1) CalculeImpotOvd(dossier, campagne, 2);
    const double x = static_cast<double>(ValeurAnneeNBIC(e.RecettesBIC, y)) -
                     ValeurAnneeNBIC(e.ChargesDeductiblesBIC, y) - ValeurAnneeNBIC(e.InteretsEmpruntBIC, y);
    const ResultatBICNBIC r = AppliqueResultatBICNBIC(lettre, x, ValeurAnneeNBIC(e.AmortissementBIC, y), reports);
    CasesBICNBIC& cases = calcul.CasesBIC[static_cast<size_t>(y)];
    cases = CasesBICNBIC{};
    DeclareResultat(lettre, adherent, r, cases);
    RemplitPersonnesACharge2042(dossier, std::to_string(annee), 0, nullptr);
    CumuleReductionsImmoRapport(dossier, campagne, 0, nullptr);
    AffecteCasesBIC(lettre, cases);
    CalculeImpotOvd(dossier, campagne, 0);
    EcritAnneeFiscaleNBIC(e, y);
    FixeAnneeNBIC(e.TotalImpots, y, ValeurAnneeNBIC(e.ImpotNet, y) + ValeurAnneeNBIC(e.PrelevementsSociaux, y));
  }
}

// Mode "2": each year's typed figures through the engine.
void ImpotParAnneeSaisie(int duree, RSimNLMP& e) {
  EffaceAnneesNBIC(e.ImpotBrut);
  EffaceAnneesNBIC(e.ImpotNet);
  EffaceAnneesNBIC(e.TotalImpots);
  RazZoneCalcul();
  const std::string dossier = e.Dossier.Get();
  const int y0 = AnneeAcquisitionNBIC(e);
  for (int y = 1; y <= duree + 1; ++y) {
    const std::string campagne = CampagneNBIC(y0 + y - 1);
    ImpotAnneeSaisie s;
    s.RevenuImposable = ValeurAnneeNBIC(e.RevenuNetImposable, y);
    s.NombreParts = ValeurAnneeNBIC(e.NombreParts, y);
    s.Prelevements = ValeurAnneeNBIC(e.PrelevementsSociaux, y);
    s.Reductions = ValeurAnneeNBIC(e.Reductions, y);
    s.ImpotProportionnel = ValeurAnneeNBIC(e.ImpotForfaitaire, y);
    s.Imputations = ValeurAnneeNBIC(e.CreditsImpot, y);
    CalculeImpotAnneeSaisie(dossier, campagne, s);
    EcritAnneeFiscaleNBIC(e, y);
    FixeAnneeNBIC(e.TotalImpots, y, CalculImpot.TotalAPayer);
  }
}

}  // namespace

void EcritAnneeFiscaleNBIC(RSimNLMP& e, int y) {
  const RCalculImpot& c = CalculImpot;
  const double prelevements = c.PartCSG + c.PartCRDS + c.PartPrelevementSolidarite;
  FixeAnneeNBIC(e.RevenuNetImposable, y, c.RevenuImposable);
  FixeAnneeNBIC(e.ImpotBrut, y, c.DroitsSimples);
  FixeAnneeNBIC(e.NombreParts, y, c.NombreParts);
  FixeAnneeNBIC(e.ImpotForfaitaire, y, c.ImpotProportionnel);
  FixeAnneeNBIC(e.Reductions, y, c.Reductions);
  FixeAnneeNBIC(e.CreditsImpot, y, c.Imputations);
  FixeAnneeNBIC(e.PrelevementsSociaux, y, prelevements);
  FixeAnneeNBIC(e.ImpotNet, y, c.ImpotNet);
}

void CalculeLocationsMeubleesDossier(RSimNLMP& e) {
  if (e.ModeFiscalite.Get() != "3") return;
  for (AnneesNBIC* a : {&e.RecettesBIC, &e.ChargesDeductiblesBIC, &e.InteretsEmpruntBIC,
                        &e.AmortissementBIC})
    EffaceAnneesNBIC(*a);
  const char lettre = LettreEtudeNBIC(e);
  const std::string location = lettre == 'A' ? "1" : lettre == 'B' ? "2" : "";
  const std::string code8 = Code8(e);
  const int y0 = AnneeAcquisitionNBIC(e);
  const int duree = DureeEtudeNBIC(e);
  Historique h;

  if (!location.empty() && code8.size() == 8) {
    const EmpruntsParBien emprunts = PlanifieEmpruntsDossier(code8);
    HLitRecherche("IMMORAPP", "CODCLEF", code8);
    while (!HEnDehors() &&
           CopyFrom(TexteItemHF("IMMORAPP", items::immorapp::CodeClient), 1, 8) == code8) {
      const std::string cle = TexteCleHF("IMMORAPP", "CODCLEF");
      if (TexteItemHF("IMMORAPP", kImmorappRubrique) == kRubriqueMeublee &&
          TexteItemHF("IMMORAPP", kImmorappLocation) == location &&
          LitEnregistrementExact("RFONCIER", "CODCLEF", cle)) {
        const int premiere =
            ConvertitEnEntier(CopyFrom(TexteItemHF("IMMORAPP", kImmorappDateDebut), 1, 4));
        AjouteBien(e, LitBienMeuble(premiere, CopyFrom(cle, 10, 8)), emprunts, y0, duree, h);
      }
      HLitSuivant("IMMORAPP", "CODCLEF");
    }
  }

  ReportsBICNBIC reports;
  for (int j = 1; j <= kAnneesHistorique; ++j)
    AppliqueResultatBICNBIC(lettre, h.Recettes[j] - h.Charges[j] - h.Interets[j],
                            h.Amortissements[j], reports);
  e.AmortissementDiffere.Set(static_cast<float>(reports.AmortissementDiffere));
  for (int i = 0; i < kAnneesDeficitsNBIC; ++i)
    e.DeficitsExploitation[i].Set(static_cast<float>(reports.Deficits[i]));
}

void CalculeImpotSansInvestissementNBIC(CalculNBIC& calcul, RSimNLMP& e,
                                        bool recalculSansInvestissement) {
  for (CasesBICNBIC& c : calcul.CasesBIC) c = CasesBICNBIC{};
  const std::string mode = e.ModeFiscalite.Get();
  if (mode == "2")
    ImpotParAnneeSaisie(calcul.Duree, e);
  else if (mode == "3") {
    if (recalculSansInvestissement) ImpotParDeclaration(calcul, e);
  } else if (mode == "1") {
    EffaceFiscal(e);
  }
}

}  // namespace velmora
