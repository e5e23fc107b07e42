/*
 * Builds the print rows that set share sale studies side by side. Every study is loaded, checked
 * and computed before the first row is touched, so a study that fails leaves the rows already
 * under the job key as they were. The job is then emptied and refilled: one header taken from the
 * first study, the cost and duty rows of each study, then the income and tax rows of each. Incomes
 * are read from REVENUS and IMPOTS and corrected in memory when the sale goes with retirement.
 * Rows are comma-separated cells, so free text passes through TexteCelluleInterfa before it is
 * joined.
 */
#include "simulations/disposal/share_sale_synthesis_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "calc/pensions/pension_tiers.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/share_sale_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "foundation/text/wording.h"
#include "simulations/disposal/share_sale_dossier_store.h"
#include "simulations/disposal/share_sale_loader.h"
#include "simulations/disposal/share_sale_print.h"
#include "simulations/products/product_frame.h"

namespace velmora {

namespace {

namespace f = sim_cession;

// One more than kSimulationsSyntheseCession: with 64 slots a 64th key is still seen after the
// split, which is how PrepareImpSynCE knows that keys were left out.
constexpr int kElementsListeSynthese = 64;
constexpr int kItemMontantLigne = 4;  // REVENUS, IMPOTS: the row's amount
constexpr int kCategoriesRevenus = 6;

struct EtudeSynthese {
  std::string cle;
  ShareSaleStudy etude;
};

// The sale record mixes single and double precision amounts, so each field must be read with the
// helper of its own width.
double MontantSyn(const RSimCession& s, size_t o) { return s.Nombre<float>(o); }
double DoubleSyn(const RSimCession& s, size_t o) { return s.Nombre<double>(o); }
double ArrondiSyn(double x) { return std::nearbyint(x); }
std::string EntierSynthese(double x) { return FormateReel(1, 0, x); }
std::string GroupeSynthese(double x) { return SepareMilliers(EntierSynthese(x)); }

std::string NomSansBlancs(const std::string& nom) {
  return TexteCelluleInterfa(SupprimeBlancs(nom, 2));
}

// Frames the rows of one simulation: the first nine characters of the participation key in front,
// the simulation number behind, so that callers pass just the cells between.
class LignesSimulation {
 public:
  LignesSimulation(const std::string& cle, const RSimCession& s, int numero)
      : cle_(cle),
        debut_(s.Texte(f::CleParticipation, 17).substr(0, 9) + ","),
        fin_("," + s.Texte(f::NumeroSimulation, 3)),
        numero_(numero) {}

  void Ecrit(const std::string& code, const std::string& cellule) const {
    EcritLigneInterfa(cle_, code, numero_, 0, debut_ + cellule + fin_);
  }

 private:
  // A reference, not a copy: the job key passed in must outlive the object.
  const std::string& cle_;
  std::string debut_, fin_;
  int numero_;
};

void EcritEnteteImpSynCE(const std::string& cle, const RSimCession& s) {
  EcritOptions(cle, kCodeImpressionSyntheseCessions, 1, "OOO");
  const std::string dossier = s.Texte(f::CodeDossier, 9);
  // Eighteen characters hold the nine of the dossier code, a comma and eight for the date; the cut
  // at 22 below adds a comma and the three of the simulation number.
  const std::string debut = CopyFrom(dossier + "," + DateSituationPersonne(dossier), 1, 18);
  EcritLigneInterfa(cle, kLigneNumeroClient, 0, 0,
                    CopyFrom(debut + "," + s.Texte(f::NumeroSimulation, 3), 1, 22));
}

void EcritPersonneSyn(const LignesSimulation& l, const char* code, int p, const char* ouverture,
                      const std::string& nom, double montant) {
  l.Ecrit(code + std::to_string(p), ouverture + nom + ") " + GroupeSynthese(montant));
}

// The numbers 1 and 2 at the end of a row code are positions, not fixed persons: a couple fills
// both, while a client or a spouse selling alone fills position 1 and position 2 is written empty.
void EcritSyntheseSimulationCE(const std::string& cle, const RSimCession& s, int numero,
                               const std::array<std::string, 2>& noms) {
  const LignesSimulation l(cle, s, numero);
  auto somme = [&](size_t o1, size_t o2) { return MontantSyn(s, o1) + MontantSyn(s, o2); };
  const double frais = DoubleSyn(s, f::FraisCession(1)) + DoubleSyn(s, f::FraisCession(2));
  const double droits = DoubleSyn(s, f::DroitsDonation(1)) + DoubleSyn(s, f::DroitsDonation(2));
  const double impot = somme(f::ImpotTotal(1), f::ImpotTotal(2));
  const std::string personne = SupprimeBlancs(s.Texte(f::Personne, 20), 3);
  l.Ecrit(kLigneSynCessionLibelle, TexteCelluleInterfa(s.Texte(f::Libelle, 50)) + "," +
                                       TexteCelluleInterfa(personne));
  l.Ecrit(kLigneSynCessionFrais, EntierSynthese(ArrondiSyn(frais + MontantSyn(s, f::FraisDivers))));
  l.Ecrit(kLigneSynCessionDroitsDonation, EntierSynthese(ArrondiSyn(droits)));
  l.Ecrit(kLigneSynCessionImpot, EntierSynthese(ArrondiSyn(impot)));
  l.Ecrit(kLigneSynCessionCumul, EntierSynthese(ArrondiSyn(frais + droits + impot)));
  l.Ecrit(kLigneSynCessionAReinvestir,
          EntierSynthese(somme(f::TotalAReinvestirCedant(1), f::TotalAReinvestirCedant(2)) +
                 somme(f::TotalAReinvestirDemembre(1), f::TotalAReinvestirDemembre(2))));

  const double ds2 = MontantSyn(s, f::DroitsSuccessionRestants(2));
  const double tf2 = MontantSyn(s, f::TaxeAssuranceVie(2));
  const bool couple = personne == "Couple";
  // A study that stores neither the duties nor the life-insurance tax of a
  // death just after the sale has not worked them out: its cells stay empty
  // rather than print a nil figure.
  const auto personneSyn = [&](int p, const char* ouverture, const std::string& nom,
                               double stocke, double ds, double tf) {
    // The test is on the stored duties, not on the printed ones. With 30 000 stored and 30 000 of
    // donation duties, person 1's printed duties are nil, yet the rows are written because the
    // study did work them out.
    if (ArrondiSyn(stocke) == 0 && ArrondiSyn(tf) == 0) {
      for (const char* code : {kLigneSynCessionDroitsSuccession,
                               kLigneSynCessionTaxeAssuranceVie, kLigneSynCessionCumulPersonne})
        l.Ecrit(code + std::to_string(p), "");
      return;
    }
    EcritPersonneSyn(l, kLigneSynCessionDroitsSuccession, p, ouverture, nom, ArrondiSyn(ds));
    EcritPersonneSyn(l, kLigneSynCessionTaxeAssuranceVie, p, ouverture, nom, ArrondiSyn(tf));
    EcritPersonneSyn(l, kLigneSynCessionCumulPersonne, p, ouverture, nom, ds + tf);
  };
  if (couple || personne == "Client") {
    const double stocke = MontantSyn(s, f::DroitsSuccessionRestants(1));
    personneSyn(1, " (", noms[0], stocke, stocke - droits, MontantSyn(s, f::TaxeAssuranceVie(1)));
  } else if (personne == MotConjointCession(SituationCouple)) {
    personneSyn(1, " (", noms[1], ds2, ds2, tf2);
  }
  for (const char* code : {kLigneSynCessionDroitsSuccession, kLigneSynCessionTaxeAssuranceVie,
                           kLigneSynCessionCumulPersonne}) {
    if (couple) continue;
    l.Ecrit(code + std::string("2"), "");
  }
  if (couple) personneSyn(2, "(", noms[1], ds2, ds2, tf2);
  l.Ecrit(kLigneSynCessionCommentaire, TexteCelluleInterfa(s.Texte(f::Commentaire, 100)));
}

// Category of an income rubric: professional, retirement, securities,
// property, life insurance, any other.
int CategorieRevenu(int rubrique) {
  if (rubrique == 40001 || (rubrique >= 40014 && rubrique <= 40017)) return 0;
  if (rubrique == 40002) return 1;
  if (rubrique == 40003 || rubrique == 40004) return 2;
  if (rubrique == 40005) return 3;
  if (rubrique == 40006) return 4;
  return 5;
}

// The total is the sum of all the category cells, so code that changes a cell must change the
// total by the same amount, as RetireRevenusProfessionnels does.
struct RevenusFoyerSyn {
  double categories[2][kCategoriesRevenus] = {};
  double total = 0;
  double ir = 0, ifi = 0, autres = 0;
};

// Both tables are walked in key order: characters 1 to 8 are the household code, 9 the person, 10
// to 14 the rubric. Each loop seeks the household code and stops once the prefix differs or the
// table ends. An empty code gives zeros without reading.
RevenusFoyerSyn LitRevenusFoyer(const std::string& code8) {
  RevenusFoyerSyn r;
  if (code8.empty()) return r;
  HLitRecherche("REVENUS", "CODCLEF", code8);
  while (!HEnDehors() && CopyFrom(TexteCleHF("REVENUS", "CODCLEF"), 1, 8) == code8) {
    const std::string codeCle = TexteCleHF("REVENUS", "CODCLEF");
    const char personne = codeCle.size() > 8 ? codeCle[8] : ' ';
    const int k = CategorieRevenu(ConvertitEnEntier(CopyFrom(codeCle, 10, 5)));
    const double montant = ReelItemHF("REVENUS", kItemMontantLigne);
    if (personne == '1') r.categories[0][k] += montant;
    if (personne == '2') r.categories[1][k] += montant;
    // An income of person 3 is shared equally: 3 000 adds 1 500 to each person.
    if (personne == '3') {
      r.categories[0][k] += montant / 2;
      r.categories[1][k] += montant / 2;
    }
    HLitSuivant("REVENUS", "CODCLEF");
  }
  for (const auto& p : r.categories)
    for (double m : p) r.total += m;
  HLitRecherche("IMPOTS", "CODCLEF", code8);
  while (!HEnDehors() && CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 8) == code8) {
    const std::string rubrique = CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 10, 5);
    // Comparing as text is enough because the cut has at most five characters and the bounds are
    // five digits. Within the range, 51001 and 51005 have their own totals and a rubric such as
    // 51200 goes to autres; the others are ignored.
    if (rubrique >= "51000" && rubrique <= "51999") {
      const double montant = ReelItemHF("IMPOTS", kItemMontantLigne);
      if (rubrique == "51001") r.ir += montant;
      else if (rubrique == "51005") r.ifi += montant;
      else r.autres += montant;
    }
    HLitSuivant("IMPOTS", "CODCLEF");
  }
  return r;
}

// A sale on the sellers' departure into retirement ends their professional
// incomes; the income tax then follows the taxable income left (the salaries
// less their 10 % allowance), in proportion of the scale's tax on it.
// A seller without a pension among the dossier's incomes draws the one the
// pension engine gives the career the dossier holds, taxed as pensions are
// after their 10 % allowance; the sellers whose career gives none are
// returned (codes of 9).
std::vector<std::string> RetireRevenusProfessionnels(RevenusFoyerSyn& r, const RSimCession& s) {
  std::vector<std::string> sansRetraite;
  if (s.octets[f::RegimeCession] != 2) return sansRetraite;
  const PlageCedants plage = PlagePersonnesImpression(s);
  const std::string dossier8 = CopyFrom(s.Texte(f::CodeDossier, 9), 1, 8);
  double retires = 0, pensions = 0;
  for (int p = plage.premier; p <= plage.dernier; ++p) {
    retires += r.categories[p - 1][0];
    // The total is lowered before the cell is cleared; the other way round it would lose nothing
    // and stay too high.
    r.total -= r.categories[p - 1][0];
    r.categories[p - 1][0] = 0;
    // A pension already recorded is kept and no estimate is made. Amounts under 1 count as none,
    // the same threshold that leaves a cell blank in EcritRevenusSynCE.
    if (r.categories[p - 1][1] >= 1) continue;
    const std::string personne = dossier8 + static_cast<char>('0' + p);
    double pension = 0;
    for (const PensionDuRegime& t : EstimeRetraitesParRegime(personne, std::string(8, ' ')))
      pension += t.pension;
    if (pension >= 1) {
      r.categories[p - 1][1] += pension;
      r.total += pension;
      pensions += pension;
    } else {
      sansRetraite.push_back(personne);
    }
  }
  // With no professional income removed, or no income tax to scale, the recorded tax stands. The
  // list is still returned so that the notes get printed.
  if (!(retires > 0) || !(r.ir > 0)) return sansRetraite;
  const DossierCession dc = DossierCessionOuvert();
  const std::string dossier = s.Texte(f::CodeDossier, 9);
  long double revenu = 0;
  if (!dc.revenuImposable(dossier8, revenu)) return sansRetraite;
  float parts = dc.parts(dossier);
  if (parts <= 0) parts = 1;
  const long double avant = dc.impotBrut(dossier8, revenu, parts);
  // For example, a taxable income of 60 000 with 40 000 of salaries replaced by 20 000 of pensions
  // gives 60 000 - 36 000 + 18 000 = 42 000. The floor at 0 covers salaries larger than the
  // recorded taxable income.
  const long double apres = dc.impotBrut(
      dossier8, std::max<long double>(revenu - 0.9L * retires + 0.9L * pensions, 0), parts);
  // The recorded tax is scaled, not replaced, so it keeps its own gap from the scale: 6 000
  // recorded, with 5 000 before and 2 500 after, becomes 3 000. The test avoids a division by
  // zero.
  if (avant > 0) r.ir = static_cast<double>(r.ir * apres / avant);
  return sansRetraite;
}

void EcritRevenusSynCE(const std::string& cle, const RSimCession& s, int numero,
                       const std::array<std::string, 2>& noms) {
  RevenusFoyerSyn r = LitRevenusFoyer(CopyFrom(s.Texte(f::CleRevenus, 18), 10, 8));
  const std::vector<std::string> sansRetraite = RetireRevenusProfessionnels(r, s);
  const TDetailClient detail;
  for (const std::string& personne : sansRetraite) {
    const std::string nom =
        CharAt(personne, 9) == '2' ? detail.CivilitePrenomNomConjoint() : detail.CivilitePrenomNom();
    EcritLigneInterfa(cle, kLigneSynCessionNoteRetraite, numero, 0,
                      TexteCelluleInterfa(s.Texte(f::Libelle, 50)) + " : aucune retraite de " +
                          TexteCelluleInterfa(nom) +
                          " n'est enregistrée dans le dossier ni estimée d'une carrière ; "
                          "ses revenus après son départ en retraite n'en comptent pas.");
  }
  const double impots = r.ir + r.ifi + r.autres;
  std::string fin;
  for (double x : {r.total, r.ir, r.ifi, r.autres, impots, r.total - impots}) fin += EntierSynthese(x) + ",";
  const char* codes[] = {kLigneSynCessionRevenus1, kLigneSynCessionRevenus2};
  for (int p = 0; p < 2; ++p) {
    std::string texte = CopyFrom(TexteCelluleInterfa(s.Texte(f::Libelle, 50)) + ",", 1, 51);
    // An amount under 1 leaves its cell empty but keeps the comma, so the columns after it do not
    // shift.
    for (double m : r.categories[p])
      texte += (m >= 1 ? "(" + noms[p] + ") " + GroupeSynthese(m) : std::string()) + ",";
    EcritLigneInterfa(cle, codes[p], numero, 0, texte + fin);
  }
}

std::array<std::string, 2> NomsSyn(const RSimCession& s) {
  std::array<std::string, 2> noms;
  LitNomsConjoints(s.Texte(f::CodeDossier, 9), noms);
  for (auto& n : noms) n = NomSansBlancs(n);
  return noms;
}

}  // namespace

void PrepareImpSynCE(const std::string& listeCles, const std::string& cleImpression) {
  std::vector<std::string> elements(kElementsListeSynthese);
  DecoupeListeCaractere(listeCles, elements, kElementsListeSynthese, ',');
  std::vector<EtudeSynthese> etudes;
  for (const std::string& cle : elements) {
    if (cle.empty()) break;
    // The test comes before the push, so a list of exactly 63 keys passes without a message, and
    // with a 64th the first 63 are still printed.
    if (static_cast<int>(etudes.size()) == kSimulationsSyntheseCession) {
      EnvoieCommandeWD(kNoteSyntheseCessionComplete);
      break;
    }
    // The entry is pushed first and filled in place through back(). Keep no reference to it across
    // iterations, because a later push_back may move the elements.
    etudes.push_back({cle, {}});
    if (!ChargeSimulationCession(etudes.back().etude, cle)) {
      EnvoieCommandeWD(MessageSimulationCessionIntrouvable(cle));
      return;
    }
    // The values must be accepted before CalculeSimulationCession uses them; a refusal ends the
    // job with nothing written.
    if (!ValeursCessionValables(etudes.back().etude, cle)) return;
    CalculeSimulationCession(etudes.back().etude);
  }
  if (etudes.empty()) return;
  const std::string cle =
      cleImpression.empty() ? CalculeCleImpression("", false) : CopyFrom(cleImpression, 1, 14);
  EcritGroupeProduit(kCodeImpressionSyntheseCessions, [&] {
    // A job key may be reused, so its former rows go first; otherwise they would mix with the new
    // ones.
    SupprimeLignesInterfa(cle);
    EcritEnteteImpSynCE(cle, etudes.front().etude.simulation);
    for (size_t i = 0; i < etudes.size(); ++i) {
      const RSimCession& s = etudes[i].etude.simulation;
      EcritSyntheseSimulationCE(cle, s, static_cast<int>(i) + 1, NomsSyn(s));
    }
    for (size_t i = 0; i < etudes.size(); ++i) {
      const RSimCession& s = etudes[i].etude.simulation;
      EcritRevenusSynCE(cle, s, static_cast<int>(i), NomsSyn(s));
    }
  });
}

}  // namespace velmora
