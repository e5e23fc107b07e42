#include "simulations/projection/projbud_rows.h"

#include <algorithm>
#include <cmath>

#include "calc/finance/aligned_amounts.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/projection_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/projection/asset_classes.h"
#include "simulations/projection/projection_results.h"
#include "simulations/projection/projpat_producer.h"
#include "simulations/projection/retirement_dates.h"
#include "simulations/projection/yearly_income_tax.h"

namespace velmora {

namespace {

constexpr int kBudgetMontantEmprunt = 20;
constexpr int kBudgetDetteMontant = 4;        // DETTES: the capital owed
constexpr int kBudgetDetteRemboursement = 6;  // and its yearly repayment

int BudgetAnneeCourante() { return ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)); }

std::string BudgetMontant(double x, int largeur = 8, bool zero = false) {
  std::string s;
  FormateMontantAligne(zero, largeur, 1, x, s);
  return s;
}

bool BudgetEstEmprunt(const std::string& rubrique) {
  return rubrique == "54001" || rubrique == "54002";
}

int BudgetNombreTaux(const EntreeActifProjection& a) {
  return std::min<int>(static_cast<int>(a.TauxAnnuels.size()), kAnneesZoneProjection - 1);
}

// A study of one year is not simulated: its IFI years hold nothing, and the
// IFI line keeps its own amount rather than a tax of 0.
bool BudgetIFISimule(const ParametresProjectionZone& P) {
  return std::any_of(P.IFIAnnees.begin(), P.IFIAnnees.end(), [](float x) { return x != 0; });
}

bool BudgetEstRevenuProfessionnel(const std::string& rubrique) {
  return rubrique == "40001" || (rubrique >= "40014" && rubrique <= "40017");
}

// The retirement of the household's person '1' or '2', as every projection
// derives it.
RetraiteProjection BudgetRetraite(char personne) {
  return LitRetraiteProjection(CopyFrom(AjusteLongueur(ParametresProjection->CodeClient, 9), 1, 8) +
                               personne);
}

// The estimated pension from the month after the retirement birthday: the
// estimate of today, in the euros of the year it is paid (not revalued).
float BudgetPension(const std::string& dateRetraite, float pension, int annee) {
  RetraiteProjection r;
  r.Connue = true;
  r.Date = dateRetraite;
  return static_cast<float>((1 - r.PartTravaillee(annee)) * pension);
}

std::array<float, kAnneesZoneProjection> BudgetValeurs(const EntreeActifProjection& a);
float BudgetImpotRevenu(int y);
float BudgetPrelevements(const EntreeActifProjection& a, int y);

// The return's record gives two lines of one key: the tax, then the social
// levies paid with it.
bool BudgetEstPrelevements(const EntreeActifProjection& a) {
  for (int e = 1; e <= kEntreesActifsProjection && &ActifsProjection->Entrees[e] != &a; ++e)
    if (ActifsProjection->Entrees[e].CleBien == a.CleBien) return true;
  return false;
}

// The rules that replace an item's amount of year index y: loans, IFI,
// income tax, pensions. `emprunt` tells whether the loan's record exists.
float BudgetRegles(const EntreeActifProjection& a, int y, float v, bool& empruntLu) {
  const ParametresProjectionZone& P = *ParametresProjection;
  const std::string rubrique = a.Rubrique();
  const std::string personneRubrique = CopyFrom(a.CleBien, 9, 6);
  const int y0 = BudgetAnneeCourante();
  empruntLu = false;
  // Loans and debts pay sums fixed in euros of their year: in today's money
  // as every other flow of the study.
  const float deflateur = static_cast<float>(DeflateurProjection(P.Inflation, y));
  if (BudgetEstEmprunt(rubrique)) {
    v = a.ValeurActuelle;
    empruntLu = LitEnregistrementExact("EMPRUNTS", "CODCLEF", CopyFrom(a.CleBien, 1, 17));
    if (v == 0 && y >= 1 && empruntLu)
      v = ReelEnregistrement(TamponHF("EMPRUNTS"), kBudgetMontantEmprunt);
    v /= deflateur;
  } else if (rubrique == "51005") {
    if (BudgetIFISimule(P) && y + 1 < static_cast<int>(P.IFIAnnees.size())) v = P.IFIAnnees[y + 1];
  } else if (CopyFrom(rubrique, 1, 2) == "50" && !a.DateFin.empty() &&
             LitEnregistrementExact("DETTES", "CODCLEF", CopyFrom(a.CleBien, 1, 17))) {
    // A debt pays its yearly amount while anything is owed, the rest in its
    // last year: a sum fixed by contract, as a loan's instalment is.
    const float du = std::fabs(ReelItemHF("DETTES", kBudgetDetteMontant));
    const float r = std::fabs(ReelItemHF("DETTES", kBudgetDetteRemboursement));
    v = std::min(r, std::max(0.0f, du - y * r)) / deflateur;
  } else if (rubrique == "51001" && P.NomsHeritiersConjoint[1] == "2") {
    v = P.IRAnnees[y];
  } else if (rubrique == "51001" && y >= 1) {
    v = BudgetEstPrelevements(a) ? BudgetPrelevements(a, y) : BudgetImpotRevenu(y);
  } else if (personneRubrique == "140002" && P.RetraiteProjClientConnue) {
    // Today's estimate, revalued on prices each year (CSS L161-23-1): the
    // same in today's money.
    v = BudgetPension(P.DateRetraiteProjClient, P.PensionProjClient, y0 + y);
  } else if (personneRubrique == "240002" && P.RetraiteProjConjointConnue) {
    v = BudgetPension(P.DateRetraiteProjConjoint, P.PensionProjConjoint, y0 + y);
  } else if (BudgetEstRevenuProfessionnel(rubrique)) {
    // A salary stops when its earner retires, in the month his pension starts.
    const char personne = CharAt(a.CleBien, 9);
    if (personne == '1' || personne == '2') v *= static_cast<float>(BudgetRetraite(personne).PartTravaillee(y0 + y));
  }
  return v;
}

// The item's values V(e, y) of the list and the uses: growth, no flows.
std::array<float, kAnneesZoneProjection> BudgetValeurs(const EntreeActifProjection& a) {
  std::array<float, kAnneesZoneProjection> V{};
  const float i = ParametresProjection->Inflation;
  const int n = BudgetNombreTaux(a);
  float v = a.ValeurActuelle;
  for (int y = 0; y <= n; ++y) {
    if (y >= 1) v = v * (1 + a.TauxAnnuels[y - 1] / 100.0f) / (1 + i / 100.0f);
    bool empruntLu = false;
    // The grown amount goes on growing: a rule (a salary cut at retirement)
    // gives the year's amount only.
    float w = BudgetRegles(a, y, v, empruntLu);
    if (empruntLu && y == n && n > 0)
      w = static_cast<float>(PayeEmpruntAnneeProjection(a.CleBien, BudgetAnneeCourante() + n) /
                             DeflateurProjection(i, n));
    V[y] = w;
  }
  return V;
}

// The study's incomes of year index y, by the way the law taxes them: each
// income item's amount of that year, salaries and pensions by person.
RevenusImpotAnnee BudgetRevenusImposables(int y) {
  RevenusImpotAnnee r;
  const int nombre = std::min(ActifsProjection->NombreEntrees(), kEntreesActifsProjection);
  for (int e = 1; e <= nombre; ++e) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    if (!a.EstActif() || CopyFrom(a.CleBien, 10, 2) != "40" || y > BudgetNombreTaux(a)) continue;
    const double v = BudgetValeurs(a)[static_cast<size_t>(y)];
    const std::string rubrique = a.Rubrique();
    RevenusPersonneImpotAnnee& p = r.personnes[CharAt(a.CleBien, 9) == '2' ? 1 : 0];
    if (rubrique == "40001" || rubrique == "40017") {
      p.salaires += v;
    } else if (rubrique >= "40014" && rubrique <= "40016") {
      p.benefices += v;
    } else if (rubrique == "40002") {
      p.pensions += v;
    } else if (rubrique == "40003" || rubrique == "40004") {
      r.fonciers += v;
      // A let property's charges keep their part of its rents.
      r.chargesFoncieres += v * PartChargesLoyersRevenuProjection(a.CleBien).value_or(0);
    } else if (rubrique == "40005") {
      r.dividendes += v;
    } else if (rubrique != "40006") {  // life-insurance withdrawals bear no scale tax
      r.autres += v;
    }
  }
  return r;
}

// The income tax of year index y by the law, on that year's incomes of the
// study, in today's money.
float BudgetImpotRevenu(int y) {
  const ParametresProjectionZone& P = *ParametresProjection;
  const std::string dossier = AjusteLongueur(P.CodeClient, 9);
  const RevenusImpotAnnee revenus = BudgetRevenusImposables(y);
  // The return's credits follow the dividends, as the older projection has them.
  const RevenusImpotAnnee premiere = BudgetRevenusImposables(0);
  const RevenusImpotAnnee suivante = BudgetRevenusImposables(1);
  const double croissance =
      premiere.dividendes > 0 ? suivante.dividendes / premiere.dividendes : 1;
  return static_cast<float>(ImpotRevenuAnneeProjection(dossier, BudgetAnneeCourante() + y, y,
                                                       P.Inflation, revenus, croissance));
}

// The social levies paid with the tax of year index y: the return's today,
// then by the law on that year's rents and dividends at that year's rates.
float BudgetPrelevements(const EntreeActifProjection& a, int y) {
  if (y == 0) return a.ValeurActuelle;
  return static_cast<float>(PrelevementsSociauxAnneeProjection(
      BudgetAnneeCourante() + y, y, ParametresProjection->Inflation, BudgetRevenusImposables(y)));
}

std::string BudgetCodeUsage(const EntreeActifProjection& a) {
  std::string c = "0";
  for (int k = 1; k <= 4; ++k) {
    if (a.PartsTerme[k] == 100) c = std::to_string(k);
    else if (a.PartsTerme[k] > 0) c = "4";
  }
  return c;
}

}  // namespace

double PayeEmpruntAnneeProjection(const std::string& cle, int annee) {
  if (!LitEnregistrementExact("EMPRUNTS", "CODCLEF", CopyFrom(cle, 1, 17))) return 0;
  // The instalments that fall due from 1 January to 31 December: the
  // schedule's last one, in January of its term, belongs to that year.
  double a = 0, capitalFin = 0, interetsFin = 0, assuranceFin = 0;
  double capitalDebut = 0, interetsDebut = 0, assuranceDebut = 0;
  AlloueTableauAmortissement();
  CalculeTableauAmortissement(std::to_string(annee) + "1231", a, capitalFin, interetsFin,
                              assuranceFin);
  CalculeTableauAmortissement(std::to_string(annee - 1) + "1231", a, capitalDebut, interetsDebut,
                              assuranceDebut);
  LibereTableauAmortissement();
  return capitalDebut - capitalFin + (interetsFin - interetsDebut) + (assuranceFin - assuranceDebut);
}

BudgetGroupes TotaliseGroupesBudget(int nombreEntrees) {
  const float i = ParametresProjection->Inflation;
  return ParcourtGroupesProjection(nombreEntrees, [i](int e, auto& groupe, auto& tout) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    const float signe = CopyFrom(a.CleBien, 10, 2) == "40" ? 1.0f : -1.0f;
    const int n = BudgetNombreTaux(a);
    float v = a.ValeurActuelle, w = 0;
    bool empruntLu = false;
    for (int y = 0; y <= n; ++y) {
      const float f = a.ApportsAnnuels[y + 1] - a.RetraitsAnnuels[y + 1];
      if (y == 0) {
        v += f;
      } else {
        const float r = a.TauxAnnuels[y - 1] / 100.0f;
        v = v >= 0 ? (v + f) * (1 + r) / (1 + i / 100.0f) : (v + f) * (1 - r) / (1 + i / 100.0f);
      }
      w = BudgetRegles(a, y, v, empruntLu);
      groupe[y] += w;
      tout[y] += signe * w;
    }
    // A loan's last year is what is paid during it.
    if (empruntLu && n > 0) {
      const float paye =
          static_cast<float>(PayeEmpruntAnneeProjection(a.CleBien, BudgetAnneeCourante() + n) /
                             DeflateurProjection(i, n));
      groupe[n] += paye - w;
      tout[n] += signe * (paye - w);
    }
  });
}

void EcritLignesImpProjBud(const std::string& client, const std::string& cle) {
  ParametresProjectionZone& P = *ParametresProjection;
  const int y0 = BudgetAnneeCourante();
  const int duree = std::clamp<int>(P.DureeProjection, 0, kAnneesZoneProjection - 1);
  const auto ecrit = [&](const char* code, int n1, int n2, const std::string& t) {
    EcritLigneInterfa(cle, code, n1, n2, t);
  };
  const std::string code = AjusteLongueur(P.CodeClient.empty() ? client : P.CodeClient, 9);

  // General row; a blank retirement date is taken from the client's record.
  if (SupprimeBlancs(P.DateRetraiteProjClient, 1).empty()) {
    const RetraiteProjection r = LitRetraiteProjection(CopyFrom(code, 1, 8) + "1");
    if (r.Connue) P.DateRetraiteProjClient = r.Date;
  }
  const std::string ouvert = CodeDossierCourant;
  const TDetailClient detail(CopyFrom(code, 1, 8) + "1");
  CodeDossierCourant = ouvert;
  std::string t = FormateReel(1, 2, P.Inflation) + " %," + FormateEntier(P.DureeProjection, 1) +
                  " Ans," + CopyFrom(P.DateRetraiteProjClient, 1, 4) + " " + detail.PrenomNom();
  if (detail.EnCouple())
    t += "," + CopyFrom(P.DateRetraiteProjConjoint, 1, 4) + " " + detail.PrenomNomConjoint();
  ecrit(kLigneGeneraleProjPat, 1, 0, t);

  // The items.
  const int nombre = ActifsProjection->NombreEntrees();
  std::vector<std::array<float, kAnneesZoneProjection>> V(static_cast<size_t>(nombre) + 1);
  std::string intitules, seconds;
  int nbIntitules = 0;
  for (int e = 1; e <= nombre; ++e) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    if (a.EstIntitule()) {
      t = LigneIntituleProjection(a, intitules, seconds, nbIntitules);
    } else {
      t = a.Libelle + "," + CopyFrom(a.DateDebut, 1, 4) + "," + a.DateFin + ",";
      if (!a.TauxAnnuels.empty()) {
        if (BudgetEstEmprunt(a.Rubrique())) {
          t += ",";
        } else {
          t += TauxAfficheProjection(a) + ",";
        }
      }
      t += BudgetCodeUsage(a) + ",0,0,0,";
      V[e] = BudgetValeurs(a);
    }
    ecrit(kLigneListeProjPat, 1, e, t);
  }
  ecrit(kLigneListeProjPat, 2, 0, FormateEntier(nbIntitules, 1) + "," + intitules);
  ecrit(kLigneListeProjPat, 2, 1, seconds);

  // The three uses of money by year.
  std::array<std::array<double, kAnneesZoneProjection>, 4> U{};
  std::array<double, kAnneesZoneProjection> W{};
  for (int e = 1; e <= nombre; ++e) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    if (!a.EstActif()) continue;
    for (int u = 1; u <= 3; ++u) {
      if (a.PartsTerme[u] <= 0) continue;
      for (int y = 0; y <= BudgetNombreTaux(a); ++y) {
        U[u][y] += V[e][y] * a.PartsTerme[u] / 100.0;
        W[y] += V[e][y] * a.PartsTerme[u] / 100.0 * u;
      }
    }
  }
  for (int y = 0; y <= duree; ++y) {
    const double S = U[1][y] + U[2][y] + U[3][y];
    const double s = S > 0 ? W[y] / S : 0;
    const char* usage = s < 1 + 2.0 / 3 ? "Epargne" : s < 1 + 4.0 / 3 ? "Usage indispensable" : "Usage facultatif";
    ecrit(kLigneTermeProjPat, y + 1, 0,
          FormateEntier(y0 + y, 4) + "," + BudgetMontant(U[1][y]) + "," + BudgetMontant(U[2][y]) + "," +
              BudgetMontant(U[3][y]) + "," + BudgetMontant(S) + "," + usage);
  }

  // Each item's parameters by year.
  for (int y = 0; y <= duree; ++y) {
    int d = 0;
    for (int e = 1; e <= nombre; ++e) {
      const EntreeActifProjection& a = ActifsProjection->Entrees[e];
      if (a.Libelle.empty() || a.TauxAnnuels.empty() || !a.EstActif()) continue;
      const float taux = y < static_cast<int>(a.TauxAnnuels.size()) ? a.TauxAnnuels[y] : 0.0f;
      t = SupprimeBlancs(a.Libelle, 2) + ",";
      if (a.Rubrique() != "51005") {
        if (static_cast<int>(a.TauxAnnuels.size()) >= y)
          t += BudgetMontant(V[e][y], -8) + "," + FormateReel(-1, 2, taux);
      } else {
        t += BudgetMontant(BudgetIFISimule(P) ? P.IFIAnnees[y + 1] : V[e][y], -8, true);
        if (P.NomsHeritiers[1] == "1") t += "," + FormateReel(-1, 2, taux);
      }
      ecrit(kLigneParametresProjection, y + 1, ++d, t);
    }
  }

  // The yearly budget by group, with the ages.
  const BudgetGroupes g = TotaliseGroupesBudget(nombre);
  int ageClient = 0, ageConjoint = -1;
  AgesProjection(code, ageClient, ageConjoint);
  for (int y = 0; y <= duree; ++y) {
    t = FormateEntier(y0 + y, 4) + "," + FormateEntier(ageClient + y, 1) + "," +
        (ageConjoint >= 0 ? FormateEntier(ageConjoint + y, 1) : "");
    for (int r = 0; r <= nbIntitules && r < static_cast<int>(g.Totaux.size()); ++r)
      t += "," + BudgetMontant(g.Totaux[r][y]);
    ecrit(kLigneListeProjPat, 2, y + 2, t);
  }
}

}  // namespace velmora
