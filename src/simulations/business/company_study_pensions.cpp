/*
 * Projects a practitioner's pension points year by year, once for the individual practice and once
 * for the company, and turns them into basic, complementary and supplementary pensions.
 * EstimeRetraitesSel does this from yearly results; the CalculeRetraitesSel overloads simulate a
 * study first and then call it, and CalculeEcartRetraiteSel reduces the outcome to one yearly
 * loss. The work depends on shared state: DateSimulation is moved to the retirement date before
 * any points are computed, and the PROFCLI record is loaded again before the calls that may read
 * it.
 */
#include "simulations/business/company_study_pensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/pensions/fund_dossier.h"
#include "calc/pensions/liberal_points.h"
#include "calc/record_access.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/business/liberal_acquired_points.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

namespace {

// Halves go away from zero: 0.125 becomes 0.13.
double Arrondi2(double v) { return std::round(v * 100) / 100; }

// The point calculators read the client's stored incomes when no income is
// forced; a study's year with nothing earned forces the least income there
// is, so that only the study's figures count and nothing stored is touched.
float RevenuForce(double revenu) {
  // Losses pass through as they are; only an exact zero is replaced.
  if (revenu != 0) return static_cast<float>(revenu);
  return std::numeric_limits<float>::denorm_min();
}

// The notaries' second section takes 4.1 % of the income at 17.69 a point,
// on an income of at most the fund's ceiling.
constexpr double kPlafondNotaires = 1053438;

float ValeurClasse(int code, float classe) {
  switch (code) {
    case 8:
    case 9:
    case 10:
      // Only these classes exist for the three schemes; any other value counts as the lowest, 6.
      for (float c : {6.f, 12.f, 24.f, 36.f, 48.f})
        if (classe == c) return classe;
      return 6;
    case 19: {
      // The whole part is what is tested, but the class is returned uncut: 3.5 passes as 3 and
      // stays 3.5, while 6 is not in the list and gives 2.
      const int entiere = static_cast<int>(classe);
      for (int c : {0, 2, 3, 4, 5, 7, 9, 11, 13})
        if (entiere == c) return classe;
      return 2;
    }
    default: return classe;
  }
}

// The complementary points one year earns on an income and an extra income.
double PointsComplAnnee(int code, const std::string& client, double revenu, float extra,
                        float classe, double baseNotaires, double& section2) {
  const float force = RevenuForce(revenu);
  switch (code) {
    case 2: return PointsComplAuxiliairesMedicaux(client, extra, force);
    case 3: return PointsComplMedecins(client, extra, force);
    // A year brings at most 900 points here.
    case 4: return std::min(PointsComplDentistes(client, extra, force), 900.f);
    case 5: return PointsComplVeterinaires(client, extra, force);
    case 6:
      // The second section goes to the caller's running total, rounded each year: 100000 * 0.041 /
      // 17.69 adds 231.77. The class returned below is the first section's points.
      section2 += Arrondi2(std::min(baseNotaires, kPlafondNotaires) * 0.041 / 17.69);
      return classe;
    case 7:
    case 14: return PointsComplArchitectes(client, extra, force);
    case 11: return PointsComplOfficiersMinisteriels(client, extra, force);
    case 13: return PointsComplExpertsComptables(client, extra, force);
    case 15: return PointsComplAvocats(client, extra, force);
    case 8:
    case 9:
    case 10:
    case 12:
    case 17:
    // In these schemes the year's points are the class itself, whatever the income.
    case 19: return ValeurClasse(code, classe);
    default: return 0;
  }
}

double PointsSuppAnnee(int code, float v) {
  switch (code) {
    // For codes 1 to 4 a positive option is only a switch for a fixed number of points; zero or
    // less is returned unchanged.
    case 1: return v > 0 ? 18 : v;
    case 2: return v > 0 ? 44 : v;
    case 3: return v > 0 ? 27 : v;
    case 4: return v > 0 ? 10 : v;
    // The option is the number of points itself, up to 131: 150 counts as 131.
    case 5: return std::min(v, 131.f);
    case 6:
    case 9:
    case 10: return v;
    default: return 0;
  }
}

std::string DateNaissanceClient(const std::string& client) {
  SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", client)) return "";
  return TexteItemHF("CLIENT", items::client::DateNaissance.numero);
}

float DividendesPrecedents(const ResultatsEtudeSel& r, int i) {
  // Dividends count in the year after the one that produced them, so year 0 has none. A negative
  // dividend counts as zero.
  return i > 0 ? std::max(r.Societe[i - 1].Dividendes, 0.f) : 0.f;
}

}  // namespace

double TotalRetraites(const ResultatRetraite (&cote)[4]) {
  double t = 0;
  // The fourth entry is no scheme and is left out.
  for (int i = 0; i < 3; ++i) t += cote[i].Total();
  return t;
}

RetraitesSel EstimeRetraitesSel(const EnteteEtudeSel& entete, const ResultatsEtudeSel& r) {
  RetraitesSel res;
  // Brought to 17 characters so that the company's 8 can be cut out even when the study names no
  // company.
  const std::string codeClient = AjusteLongueur(entete.CodeClient.Get(), 17);
  const std::string client = CopyFrom(codeClient, 1, 9);
  GardeDateSimulation garde;
  const ClientEtudeSel c = LitClientEtudeSel(client);
  // The simulation date becomes the birthday in the retirement year: born 19600315, retiring at
  // 65, gives "20250315". With no client found the date is left alone.
  if (c.Trouve)
    DateSimulation = FormateEntier(c.AnneeNaissance + c.AgeRetraite, 4) +
                     CopyFrom(DateNaissanceClient(client), 5, 4);

  ProfessionKey cle;
  cle.client = client;
  cle.societe = CopyFrom(codeClient, 10, 8);
  cle.profession = AjusteLongueur(entete.CodProf.Get(), 5);
  // The text repeats the three parts, so it must be rebuilt whenever one of them changes, as the
  // fallback below does.
  cle.texte = client + cle.societe + cle.profession;
  // The practice moving into the company: its profession record is the
  // person's own when the company has none yet.
  if (!LitProfessionClient(cle)) {
    ProfessionKey propre = cle;
    propre.societe = std::string(8, ' ');
    propre.texte = client + propre.societe + cle.profession;
    // The key changes only if the personal record exists; otherwise the company's key stays in
    // use.
    if (LitProfessionClient(propre)) cle = propre;
  }
  auto periodes = PeriodesProfession(cle);
  // No career stored in the profession: the practice's own, from its
  // installation, in the study's profession; its points are those of the
  // contributions the practice pays.
  const std::string installation = entete.DateInstallation.Get();
  // Stored periods win over the study's installation date, which serves only when there are none.
  const bool carriereDeLEtude = periodes.empty() && !EstVide(installation);
  if (carriereDeLEtude) {
    PeriodeLue p;
    p.profession = cle.profession;
    p.debut = installation;
    p.enCours = true;
    periodes.push_back(p);
  }
  const int codeCompl = periodes.empty() ? -1 : CodeRegimeProfession(periodes.front().profession, 2);
  // No period at all, or a profession without a complementary scheme code: only the message is
  // returned, and callers must test it before using the pensions.
  if (codeCompl < 0) {
    res.Message = kMessageRetraiteIncomplete;
    return res;
  }
  const std::string profession = periodes.front().profession;
  const int codeSupp = CodeRegimeProfession(profession, 3);
  // Client 9, company 8, profession 5 and start date 8 make the 30 characters that identify one
  // period.
  const std::string cle30 = cle.texte + periodes.front().debut;
  // Bounded by both result tables, so the yearly loops can index either one.
  const int n = std::min<int>(r.Annees, static_cast<int>(std::min(r.Individuel.size(), r.Societe.size())));
  const float revenuN = entete.RevenuN1.Get() + entete.RevenuN2.Get();

  auto& pi = res.PointsIndividuel;
  auto& ps = res.PointsSociete;
  if (profession != kProfessionPensionProratisee) {
    double resultat = 0, remuneration = 0, madelin = 0, dividendes = 0;
    for (int i = 0; i < n; ++i) {
      resultat += r.Individuel[i].Resultat;
      remuneration += r.Societe[i].Remuneration;
      madelin += r.Individuel[i].CotisationsMadelin;
      dividendes += DividendesPrecedents(r, i);
    }
    // The two incomes of the head count as two more years: 40000 + 44000 + 3 * 50000 = 234000,
    // over 3 + 2 years, gives 46800.
    const double moyenneI = (revenuN + resultat) / (n + 2);
    const double moyenneS = (revenuN + remuneration) / (n + 2);
    const double extraS = n > 0 ? (madelin + dividendes) / n : 0;
    const auto pointsBase = [&](float supplementaire, float force) {
      const PeriodeLue& p = periodes.front();
      // A career taken from the study has no stored period to look up, so its dates are passed
      // directly instead of a key.
      return carriereDeLEtude
                 ? PointsBasePeriodeLiberale(client, p.debut, p.fin, p.enCours, supplementaire, force)
                 : PointsBaseProfLiberales(cle30, supplementaire, force);
    };
    // A year's income with that year's premium, on both ways: the mean
    // premium, never the premiums of every year added to one year's income.
    const double extraI = n > 0 ? madelin / n : 0;
    pi.Base = static_cast<float>(
        Arrondi2(pointsBase(static_cast<float>(extraI), RevenuForce(moyenneI))));
    ps.Base = static_cast<float>(
        Arrondi2(pointsBase(static_cast<float>(extraS), RevenuForce(moyenneS))));
  }

  // Read again because the calls above may have moved PROFCLI. Without an active profession record
  // no complementary or supplementary points are added, and the basic pension is skipped below.
  const bool actif = LitProfessionClient(cle) &&
                     TexteItemHF("PROFCLI", items::profcli::EnActivite) == "O";
  if (actif) {
    const float classe = ReelItemHF("PROFCLI", items::profcli::PointsAnnuels, 0);
    const float optionSupp = ReelItemHF("PROFCLI", items::profcli::PointsAnnuelsSupp);
    const PointsAcquis acquis = ChargePointsComplementaires(cle.texte, codeCompl);
    const PointsAcquis acquisSupp = ChargePointsSupplementaires(cle.texte, codeSupp);
    double ci[2] = {acquis[0], acquis[1]};
    // The company way pools what is acquired into the first entry.
    double cs[2] = {0, 0};
    for (double a : acquis) cs[0] += a;
    // Both ways start from the same acquired supplementary points.
    double si = acquisSupp[0];
    double ss = acquisSupp[0];
    for (int i = 0; i < n; ++i) {
      const auto& ei = r.Individuel[i];
      const auto& es = r.Societe[i];
      // Avocats read the class of the profession record, loaded above.
      LitProfessionClient(cle);
      // The notaries' base is the profit plus the Madelin premiums here, the pay alone on the
      // company side.
      ci[0] += PointsComplAnnee(codeCompl, client, ei.Resultat, ei.CotisationsMadelin, classe,
                                ei.Resultat + ei.CotisationsMadelin, ci[1]);
      LitProfessionClient(cle);
      // The company's extra income is its premiums of the year plus the dividends of the year
      // before.
      const float extra = es.CotisationsMadelin + DividendesPrecedents(r, i);
      cs[0] += PointsComplAnnee(codeCompl, client, es.Remuneration, extra, classe,
                                es.Remuneration, cs[1]);
      // The option is the same on both sides, so the supplementary points never differ between the
      // two ways.
      si += PointsSuppAnnee(codeSupp, optionSupp);
      ss += PointsSuppAnnee(codeSupp, optionSupp);
    }
    for (int k = 0; k < 2; ++k) {
      // The totals are rounded once, after the last year, so yearly rounding does not add up.
      pi.Compl[k] = static_cast<float>(Arrondi2(ci[k]));
      ps.Compl[k] = static_cast<float>(Arrondi2(cs[k]));
    }
    pi.Supp = static_cast<float>(Arrondi2(si));
    ps.Supp = static_cast<float>(Arrondi2(ss));
  }

  const std::string codProf = entete.CodProf.Get();
  struct Cote {
    ResultatRetraite* sortie;
    const PointsRetraiteSel* points;
  };
  // Both ways go through the same three calculations; only the points and the destination differ.
  for (const Cote& cote : {Cote{res.Individuel, &pi}, Cote{res.Societe, &ps}}) {
    if (actif)
      cote.sortie[0] = CalculeRetraiteBaseLiberale(cle.texte, *cote.points, profession,
                                                   carriereDeLEtude ? installation : "");
    // Runs even without an active profession, on the points as they were initialised.
    cote.sortie[1] = CalculeRetraiteComplLiberale(cle30, *cote.points, codProf);
    cote.sortie[2] = CalculeRetraiteSuppLiberale(cle.texte, *cote.points, profession);
  }
  return res;
}

RetraitesSel CalculeRetraitesSel(EtudeVenteSel etude, const MoteursEtudeSel& moteurs) {
  // The results must come from this copy before its head is read for the estimate.
  const ResultatsEtudeSel r = SimuleResultatsSelVente(etude, moteurs);
  return EstimeRetraitesSel(etude.Etude.Entete, r);
}

RetraitesSel CalculeRetraitesSel(EtudeApportSel etude, const MoteursEtudeSel& moteurs) {
  const ResultatsEtudeSel r = SimuleResultatsSelApport(etude, moteurs);
  return EstimeRetraitesSel(etude.Etude.Entete, r);
}

int16_t AnneeContratRetraiteSel(const std::string& client) {
  const ClientEtudeSel c = LitClientEtudeSel(client);
  // A missing client puts the pension in the first contract year.
  if (!c.Trouve) return 1;
  const std::string naissance = DateNaissanceClient(client);
  const std::string jour = DonneDateDuJour(0);
  int annee = c.AnneeNaissance + c.AgeRetraite - ConvertitEnEntier(CopyFrom(jour, 1, 4));
  // Whole months only: born in September 1960, retiring at 65, seen from March 2010, 15 years
  // become 16 because September is still ahead, and the contract year is 17. An equal month adds
  // nothing.
  if (ConvertitEnEntier(CopyFrom(naissance, 5, 2)) > ConvertitEnEntier(CopyFrom(jour, 5, 2)))
    ++annee;
  return static_cast<int16_t>(annee + 1);
}

RParametresCAV CalculeEcartRetraiteSel(const EtudeVenteSel& etude, const MoteursEtudeSel& moteurs) {
  RParametresCAV p;
  const RetraitesSel r = CalculeRetraitesSel(etude, moteurs);
  // Positive when the company way pays less, negative when it pays more. If the estimate stopped
  // with a message the loss keeps its initial value, but the contract year is still set.
  if (r.Message.empty())
    p.PerteRetraite = static_cast<float>(TotalRetraites(r.Individuel) - TotalRetraites(r.Societe));
  p.AnneeRetraite = AnneeContratRetraiteSel(CopyFrom(etude.Etude.Entete.CodeClient.Get(), 1, 9));
  return p;
}

}  // namespace velmora
