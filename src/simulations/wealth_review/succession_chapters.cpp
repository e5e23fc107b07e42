/*
 * Writes the print rows of a succession study for one person, at the first death or at the second.
 * PrepareEtudeSuccession checks the request, runs the succession computation, then has the family
 * situation, the estate and the reserve with its duties written in turn within one transaction,
 * plus a tax summary at the first death. The computation must come first, since the sections read
 * its results from the SUCCRESE rows and from shared tables such as ActifSuccessoral and
 * TableSuccessibles. TravailSuccession carries the job key, study and person, while the globals
 * CalculSecondDeces and AttributionIntegrale change which heirs and contracts appear.
 */
#include "simulations/wealth_review/succession_chapters.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/pensions/pension_profile.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/benefipu.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/liquidit.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/prevpers.h"
#include "foundation/database/items/primeuni.h"
#include "foundation/database/items/succrese.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/estate_table.h"
#include "simulations/succession/heirs_store.h"
#include "simulations/succession/succession_driver.h"
#include "simulations/succession/work_areas.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

namespace ben = items::benefipu;
namespace clp = items::clipart;
namespace don = items::donation;
namespace liq = items::liquidit;
namespace par = items::particip;
namespace pru = items::primeuni;
namespace prv = items::prevpers;
namespace su = items::succrese;

namespace {

// The two studies differ only by these.
struct EtudeSuccession {
  const char* codeImpression;
  bool secondDeces;
  // With 22, person "1" reads item 22 and person "2" item 23; the second death uses 24 and 25 in
  // the same way.
  int itemDrapeauxPersonne1;  // CLIPART item of the flags when the person is "1"; +1 for "2"
  const char* titreDebut;     // wait-window line 2 of the first two sections
};

constexpr EtudeSuccession kEtudePremierDeces{"IMPSUCC", false, 22, "DOSSIER SUCCESSORAL : "};
constexpr EtudeSuccession kEtudeSecondDeces{"IMPSUCC2", true, 24,
                                            "DOSSIER SUCCESSORAL DC EN SECOND"};
// Wait-window title of the estate and reserve sections, whichever study runs.
constexpr const char* kSuccTitreSuite = "DOSSIER SUCCESSORAL : ";

// The class tables are read from index 1 to 50 inclusive; index 0 is not used here.
constexpr int kSuccClasses = 50;

// Rounds to a whole amount before formatting. A value such as -0.4 rounds to negative zero, which
// the test replaces with a plain 0.0 so that no sign can reach the cell.
std::string SuccW(double x) {
  const double r = std::round(x);
  return CelluleMontant(r == 0 ? 0.0 : r);
}

// AAAAMMJJ shown JJ-MM-AAAA.
std::string DateSucc(const std::string& d) {
  // Positions count from 1: "20240315" gives "15", "03" and "2024", hence "15-03-2024". No test is
  // made for an empty date, so callers that may have none check first.
  return CopyFrom(d, 7, 2) + "-" + CopyFrom(d, 5, 2) + "-" + CopyFrom(d, 1, 4);
}

std::string CelluleSucc(const std::string& texte) { return SupprimeBlancs(TexteCelluleInterfa(texte), 3); }

std::string TexteSucc(int item) { return TexteItemHF("SUCCRESE", item); }

// A value of the death studied: of a two-real item, or the sum of the three
// of a six-real item.
double ValeurSucc(int item, bool second) { return ReelItemHF("SUCCRESE", item, second ? 1 : 0); }
// The six reals hold the first death at indexes 0 to 2 and the second death at 3 to 5.
double SommeSucc(int item, bool second) {
  const int base = second ? 3 : 0;
  double s = 0;
  for (int j = 0; j < 3; ++j) s += ReelItemHF("SUCCRESE", item, base + j);
  return s;
}

// With majuscules set, a lower-case "o" also counts as yes; without it, just "O" does. The callers
// differ on this, so the argument is part of each list's rule.
bool FlagSucc(int item, bool majuscules) {
  return (majuscules ? MetEnMajuscules(TexteSucc(item)) : TexteSucc(item)) == "O";
}

// What the heir receives: gifts, legacies, share, life insurance.
struct SuccRecusHeritier {
  double dons = 0, legs = 0, part = 0, assurance = 0;
  double Total() const { return dons + legs + part + assurance; }
};

// Reads the current SUCCRESE row, so the caller must be positioned on the heir. With avecPart
// false the share stays 0 while gifts, legacies and insurance still count, which is how a
// renouncing heir can remain listed.
SuccRecusHeritier SuccLitRecus(bool second, bool avecPart) {
  SuccRecusHeritier r;
  r.dons = ValeurSucc(su::Dons1, second) + ValeurSucc(su::Dons2, second);
  r.legs = ValeurSucc(su::Legs1, second) + ValeurSucc(su::Legs2, second);
  if (avecPart) r.part = SommeSucc(su::Part, second);
  r.assurance = ValeurSucc(su::AssuranceHorsPrelevement, second) + ValeurSucc(su::AssuranceApres70, second) +
                ValeurSucc(su::CapitauxNets, second);
  return r;
}

// Tests the rounded total: 0.4 rounds to 0 and drops the heir, 0.5 rounds to 1 and keeps him.
bool SuccRecoitQuelqueChose(const SuccRecusHeritier& r) { return std::round(r.Total()) > 0; }

std::string CleSuccCourante() { return TexteCleHF("SUCCRESE", "CODSUCC"); }

// The heir's names: first name, a blank, name.
std::string NomsSucc() { return CelluleSucc(TexteSucc(su::Prenom) + " " + TexteSucc(su::Nom)); }

void MultitacheSucc() { EnvoieCommandeWD("MULTITACHE,5"); }

// The holder of the job: key, study, person and the partner.
struct TravailSuccession {
  // A reference, not a copy: the study must outlive the job. Both studies are namespace constants,
  // so they do.
  const EtudeSuccession& etude;
  // First 14 characters of the work key; the sections pass it with the rows they write.
  std::string cle;
  // Nine characters: eight for the household, then the person's digit. Heir keys begin with it and
  // carry the heir class at position 10.
  std::string code;
  // Ninth character of code, "1" or "2" once the checks in PrepareEtudeSuccession have passed.
  char personne;
};

// ---- Family situation ----------------------------------------------------

void EcritSuccessibles(const TravailSuccession& t) {
  const bool second = t.etude.secondDeces;
  int k = 0;
  // The heirs of one deceased follow each other in key order, so the walk starts at the code and
  // ends at the first row whose Defunt differs.
  HLitRecherche("SUCCRESE", "CODSUCC", t.code);
  while (!HEnDehors() && TexteSucc(su::Defunt) == t.code) {
    const std::string cleHeritier = CleSuccCourante();
    const char classe = CharAt(cleHeritier, 10);
    const bool renonce = FlagSucc(su::Renonce, false);
    // At the first death a renouncing heir's share is left out, so he is listed for gifts,
    // legacies or insurance alone. At the second death his share counts towards being listed.
    const SuccRecusHeritier r = SuccLitRecus(second, second || !renonce);
    // Class "4" is the spouse, who is left out at the second death and whenever
    // AttributionIntegrale is set.
    const bool conjointExclu = classe == '4' && (second || AttributionIntegrale);
    if (SuccRecoitQuelqueChose(r) && !conjointExclu) {
      ++k;
      std::string texte = CelluleSucc(TexteSucc(su::Lien)) + "," + CelluleSucc(TexteSucc(su::Prenom)) + " " +
                          CelluleSucc(TexteSucc(su::Nom));
      if (FlagSucc(su::Exclu, false)) {
        const bool homme = second || TexteSucc(su::Sexe) == "1";
        texte += (homme ? ",décédé le " : ",décédée le ") + DateSucc(TexteSucc(su::DateDeces));
      }
      if (renonce)
        texte += second ? ",renonçant à la succession" : ",successible renonçant à la succession";
      const std::string represente = SupprimeBlancs(TexteSucc(su::HeritierRepresente), 3);
      if (!represente.empty()) {
        // This lookup moves SUCCRESE to the represented heir, whose names are then read. The
        // heir's own key must be read again afterwards, or HLitSuivant would go on from the
        // represented heir and skip or repeat rows.
        if (LitEnregistrementExact("SUCCRESE", "CODSUCC", represente))
          texte += ",représentant de " + CelluleSucc(TexteSucc(su::Prenom)) + " " + CelluleSucc(TexteSucc(su::Nom));
        LitEnregistrementExact("SUCCRESE", "CODSUCC", cleHeritier);
      }
      EcritLigneInterfa(t.cle, kLigneSuccSuccessibles, k, 0, texte + ",,");
    }
    MultitacheSucc();
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
  // Written even when k is 0. It counts the heirs printed, not the rows read.
  EcritLigneInterfa(t.cle, kLigneSuccNombreSuccessibles, 0, 0, FormateEntier(k, 1));
}

// A category shorter than three characters gives false, which also keeps the subtraction of 3 from
// going below zero.
bool SuccFinitPar999(const std::string& categorie) {
  const std::string c = SupprimeBlancs(categorie, 2);
  return c.size() >= 3 && c.compare(c.size() - 3, 3, "999") == 0;
}

// Compares text on the first two characters: "25999" gives "25" and passes, "26000" gives "26" and
// does not.
bool SuccCategorieDon(const std::string& categorie) { return CopyFrom(categorie, 1, 2) < "26"; }

// The gifts to the spouse, shown apart; their duties join the total.
void EcritDonsConjoint(const TravailSuccession& t, double& droitsDons) {
  // Person code plus class "4": the ten characters that open the spouse's heir key.
  const std::string prefixe = t.code + "4";
  std::string texte;
  HLitRecherche("DONATION", "CODDON", prefixe);
  while (!HEnDehors() && CopyFrom(TexteItemHF("DONATION", don::Heritier), 1, 10) == prefixe) {
    const std::string categorie = TexteItemHF("DONATION", don::Categorie);
    // Categories ending in 999 add neither cells nor duties here; EcritDonationsRecues prints them
    // in its own rows.
    if (!SuccFinitPar999(categorie)) {
      if (SuccCategorieDon(categorie)) droitsDons += ReelItemHF("DONATION", don::Droits);
      for (int j = 0; j < 3; ++j) {
        const float v = ReelItemHF("DONATION", don::PremierTriple, j);
        // A zero amount leaves its cell empty but the comma is still added, so each gift takes
        // exactly four cells: three amounts, then the sum of the second triple. Gifts of 1000, 0,
        // 0 and a second triple of 200, 300, 0 give "1000,,,500,", apart from the formatting of
        // the amounts.
        if (v != 0) texte += SuccW(v);
        texte += ",";
      }
      double s = 0;
      for (int j = 0; j < 3; ++j) s += ReelItemHF("DONATION", don::SecondTriple, j);
      if (s != 0) texte += SuccW(s);
      texte += ",";
    }
    HLitSuivant("DONATION", "CODDON");
  }
  // The spouse's gifts share one row, so it is written after the walk, and not at all when no gift
  // was kept.
  if (!texte.empty()) EcritLigneInterfa(t.cle, kLigneSuccDonationConjoint, 0, 0, texte);
}

// Builds the cells of the current DONATION row and may change the row number n. Categories below
// "26000" set n to 1 and give 11 cells; the others leave the caller's n alone and give 8, the
// first being an empty date.
std::string CellulesDonation(int& n) {
  auto reel = [](int item, int j) { return static_cast<double>(ReelItemHF("DONATION", item, j)); };
  const std::string categorie = TexteItemHF("DONATION", don::Categorie);
  std::string cellules;
  if (categorie < "26000") {
    n = 1;
    cellules = DateSucc(TexteItemHF("DONATION", don::Date)) + ",";
    for (int j = 0; j < 3; ++j) cellules += SuccW(reel(don::BaseCivile, j)) + ",";
    cellules += SuccW(reel(don::Droits, 0)) + ",";
    // Each value is shown net of its exemption: 50000 with 20000 exempt prints 30000.
    for (int j = 0; j < 3; ++j) cellules += SuccW(reel(don::Valeurs, j) - reel(don::Exonerations, j)) + ",";
    cellules += CelluleSucc(TexteItemHF("DONATION", don::CategorieExoneration)) + "," +
                CelluleSucc(TexteItemHF("DONATION", don::Entreprise)) + "," +
                CelluleSucc(TexteItemHF("DONATION", don::AbattementPlafonne)) + ",";
  } else {
    cellules = ",";
    for (int j = 0; j < 3; ++j) cellules += SuccW(reel(don::PremierTriple, j)) + ",";
    cellules += SuccW(reel(don::Droits, 0)) + ",";
    for (int j = 0; j < 3; ++j) cellules += SuccW(reel(don::SecondTriple, j)) + ",";
  }
  return cellules;
}

void EcritDonationsRecues(const TravailSuccession& t, double& droitsDons) {
  const bool second = t.etude.secondDeces;
  struct HeritierLu {
    std::string cle, noms;
  };
  // Keys and names are gathered in a first pass, so the SUCCRESE walk is finished before the gifts
  // of each heir are read.
  std::vector<HeritierLu> heritiers;
  HLitRecherche("SUCCRESE", "CODSUCC", t.code);
  while (!HEnDehors() && TexteSucc(su::Defunt) == t.code) {
    const std::string cleHeritier = CleSuccCourante();
    // At the second death the spouse is the first deceased: no heir.
    if (!(second && CharAt(cleHeritier, 10) == '4')) heritiers.push_back({cleHeritier, NomsSucc()});
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
  int m = 0;
  for (const HeritierLu& h : heritiers) {
    // Advances for an heir without gifts too, so m is the heir's rank in the list and the printed
    // numbers may have gaps.
    ++m;
    const char classe = CharAt(h.cle, 10);
    HLitRecherche("DONATION", "CODDON", h.cle);
    while (!HEnDehors() && SupprimeBlancs(TexteItemHF("DONATION", don::Heritier), 2) == h.cle) {
      const std::string categorie = TexteItemHF("DONATION", don::Categorie);
      // The spouse's duties are left to EcritDonsConjoint; adding them here as well would count
      // them twice in the total.
      if (classe != '4' && SuccCategorieDon(categorie)) droitsDons += ReelItemHF("DONATION", don::Droits);
      // Ordinary gifts to the spouse get no row here. The spouse's gifts ending in 999, or of
      // category "26000" and above, still do.
      const bool donAuConjoint = !SuccFinitPar999(categorie) && classe == '4' && categorie < "26000";
      if (!donAuConjoint) {
        // Stays 100 unless CellulesDonation sets it to 1 for a category below "26000".
        int n = 100;
        const std::string cellules = CellulesDonation(n);
        EcritLigneInterfa(t.cle, kLigneSuccDonations, m, n,
                          h.cle + "," + h.noms + "," + CelluleSucc(categorie) + "," + cellules);
      }
      HLitSuivant("DONATION", "CODDON");
    }
  }
}

void EcritSituationFamiliale(const TravailSuccession& t) {
  AfficheLignesAttente("PATIENTEZ S.V.P.", t.etude.titreDebut, "SITUATION FAMILIALE");
  MultitacheSucc();
  HLitRecherche("CLIENT", "CODCLI", t.code);
  EcritLigneInterfa(t.cle, kLigneSuccEnfants, 1, 0, FormateEntier(NombreEnfants(t.code, false), 1));
  EcritSuccessibles(t);
  // One total passed by reference through both gift sections, so its row has to be written after
  // them.
  double droitsDons = 0;
  // The spouse's own row exists just at the first death and without AttributionIntegrale;
  // otherwise the spouse's gifts add no duties to the total.
  if (!t.etude.secondDeces && !AttributionIntegrale) EcritDonsConjoint(t, droitsDons);
  EcritDonationsRecues(t, droitsDons);
  // The first death prints the total even at 0, the second just when it rounds to something else.
  // The person's digit is appended to the row code.
  if (!t.etude.secondDeces || std::round(droitsDons) != 0)
    EcritLigneInterfa(t.cle, std::string(kLigneSuccDroitsDonation) + t.personne, 0, 0, SuccW(droitsDons));
}

// ---- Estate ----------------------------------------------------------------

void EcritActifPassif(const TravailSuccession& t) {
  int c = 0;
  for (int i = 1; i <= kSuccClasses; ++i) {
    const LigneActifSuccessoral& l = ActifSuccessoral[i];
    // Classes with an empty or "\xFF" label hold nothing to print. c advances after this test, so
    // the printed rows are numbered without gaps.
    if (EstVide(l.Libelle) || l.Libelle == "\xFF") continue;
    ++c;
    EcritLigneInterfa(t.cle, kLigneSuccActifPassif, c, 1,
                      CelluleSucc(l.Libelle) + "," + SuccW(std::fabs(l.Actif)) + "," + SuccW(std::fabs(l.Passif)) +
                          "," + SuccW(std::fabs(l.Deduction)) + ",");
  }
}

void EcritExonerations(const TravailSuccession& t) {
  double assurance = 0;
  // Stops before kLignesSuccessibles, because that last line holds the totals read by
  // EcritFiscaliteSuccession and would double the sum.
  for (int i = 1; i <= NbSuccessiblesCalcul && i < kLignesSuccessibles; ++i)
    assurance += TableSuccessibles[i].AssuranceVieTaxable;
  double exonerations = 0, actifNet = 0;
  for (int i = 1; i <= kSuccClasses; ++i) {
    exonerations += TableAssietteDroits[i].Exoneration;
    const LigneActifSuccessoral& l = ActifSuccessoral[i];
    // Net assets add up over the classes: 300000 of assets, 80000 of liabilities and 20000 of
    // deductions bring 200000. The cast makes the subtraction run in double.
    actifNet += static_cast<double>(l.Actif) - l.Passif - l.Deduction;
  }
  if (t.etude.secondDeces) {
    // The second death shows its exemptions only when its classes have some.
    if (exonerations <= 0) return;
  }
  // Decides whether the net-assets line opens the list. At the first death, taxable insurance or
  // an heir's exemption is enough: no class exemption but 5000 of insurance gives 5000, and the
  // line is printed.
  const double g = t.etude.secondDeces ? exonerations
                                       : exonerations + assurance + TotalAssuranceVieNonDenouee +
                                             TotalExonerationsSuccessibles;
  int c = 0;
  if (g > 0) {
    c = 1;
    EcritLigneInterfa(t.cle, kLigneSuccExonerations, 1, 1, "Actif net successoral," + SuccW(actifNet) + ",");
  }
  if (assurance > 0)
    EcritLigneInterfa(t.cle, kLigneSuccExonerations, ++c, 1,
                      "Assurance-vie soumise aux droits," + SuccW(assurance) + ",");
  for (int i = 1; i <= kSuccClasses; ++i) {
    const double e = TableAssietteDroits[i].Exoneration;
    if (e == 0) continue;
    // The cut to 42 characters covers the whole label, prefix included.
    const std::string libelle = CopyFrom("Exonération " + ActifSuccessoral[i].Libelle, 1, 42);
    // Shown as a deduction: the amount prints negative whichever sign the table holds.
    EcritLigneInterfa(t.cle, kLigneSuccExonerations, i, 1, CelluleSucc(libelle) + "," + SuccW(-std::fabs(e)) + ",");
  }
  if (TotalExonerationsSuccessibles > 0)
    EcritLigneInterfa(t.cle, kLigneSuccExonerations, ++c, 1,
                      "Exonération due au successible," + SuccW(-TotalExonerationsSuccessibles) + ",");
}

// The household's business holdings, for both persons whoever died.
void EcritParticipations(const TravailSuccession& t) {
  // Eight characters name the household; adding "1" or "2" gives each partner's prefix, so both
  // are walked whatever digit ends t.code.
  const std::string code8 = CopyFrom(t.code, 1, 8);
  for (char p : {'1', '2'}) {
    const std::string prefixe = code8 + p;
    int h = 0;
    HLitRecherche("PARTICIP", "CODCLEF", prefixe);
    while (!HEnDehors() && CopyFrom(TexteCleHF("PARTICIP", "CODCLEF"), 1, 9) == prefixe) {
      const std::string nom = CelluleSucc(TexteItemHF("PARTICIP", par::RaisonSociale));
      const double hommeCle = std::round(ReelItemHF("PARTICIP", par::Revenu));
      // The coefficient is rounded before the test, so 0.4 counts as none and 0.5 as 1.
      if (TexteItemHF("PARTICIP", par::RegimeTransmission) == "2" &&
          std::round(ReelItemHF("PARTICIP", par::Coefficient)) > 0)
        EcritLigneInterfa(t.cle, std::string(kLigneSuccArticle41) + p, h, 0, nom + "," + SuccW(hommeCle));
      if (hommeCle > 0)
        EcritLigneInterfa(t.cle, std::string(kLigneSuccHommeCle) + p, h, 0, nom + "," + SuccW(hommeCle));
      if (TexteItemHF("PARTICIP", par::ConventionAssocies) == "O") {
        if (TexteItemHF("PARTICIP", par::FormeJuridique) == "01006")
          EcritLigneInterfa(t.cle, std::string(kLigneSuccConservationEntreprise) + p, h, 0, "INDIVIDUELLE,");
        else
          EcritLigneInterfa(t.cle, std::string(kLigneSuccConservationSociete) + p, h, 0, "SOCIETE,");
        ++h;
      }
      HLitSuivant("PARTICIP", "CODCLEF");
    }
  }
}

// How a contract's capital is taxed at death: 0 "NON", 1 "OUI" (premiums
// after seventy), 2 "FIXE" (the withholding per beneficiary).
int SuccRegleContrat(const std::string& naissance, std::string date, bool secondeRegle) {
  // A contract without a date is judged as if taken out today. The parameter is passed by value,
  // so the caller's date is unchanged.
  if (EstVide(date)) date = DonneDateDuJour(0);
  const int age = CalculeAge(naissance, date, 0);
  int r = 1;
  // Dates are year-month-day text, so comparing strings compares dates. Someone aged 60 at a 2010
  // date gets 0; someone aged 75 in 2005 keeps 1, but aged 75 in 1990 gets 0 because of the date.
  if (age < 70 || date <= "19911120") r = 0;
  // Runs last because it overrides the 0 set above: aged 60 in 2010 becomes 2 when the caller
  // allows this rule, and stays 0 otherwise.
  if (secondeRegle && date >= "19981013" && age < 70) r = 2;
  return r;
}

void EcritBeneficiaires(const TravailSuccession& t) {
  const std::string code8 = CopyFrom(t.code, 1, 8);
  // Stays empty when the CLIENT row is not found, and goes to the age computation as it is.
  std::string naissance;
  if (LitEnregistrementExact("CLIENT", "CODCLI", t.code))
    naissance = TexteItemHF("CLIENT", items::client::DateNaissance);
  struct Designation {
    std::string contrat, heritier;
    double part;
  };
  std::vector<Designation> designations;
  HLitRecherche("BENEFIPU", "CODBENEF", t.code);
  // Stops on the eight household characters rather than nine, so contracts whose holder digit is
  // "3" stay in the walk. The heir's key then picks the designations that belong to this deceased.
  while (!HEnDehors() && CopyFrom(TexteItemHF("BENEFIPU", ben::Bien), 1, 8) == code8) {
    const std::string heritier = TexteItemHF("BENEFIPU", ben::Heritier);
    // A lapsed clause is printed once, within the estate.
    if (CopyFrom(heritier, 1, 9) == t.code &&
        !ClauseCaduque(t.code, TexteItemHF("BENEFIPU", ben::Bien), heritier))
      designations.push_back({TexteItemHF("BENEFIPU", ben::Bien), heritier,
                              ReelItemHF("BENEFIPU", ben::QuotePart)});
    MultitacheSucc();
    HLitSuivant("BENEFIPU", "CODBENEF");
  }
  const std::string personne(1, t.personne);
  int b = 0;
  for (const Designation& d : designations) {
    std::string texte = d.contrat + ",";
    if (LitEnregistrementExact("SUCCRESE", "CODSUCC", d.heritier)) texte += NomsSucc();
    else texte += " ";
    // The spouse's names give way to a shared-insurance label, cut to 42 characters with the
    // contract key, under AttributionIntegrale or at the second death.
    if (CharAt(d.heritier, 10) == '4' && (AttributionIntegrale || t.etude.secondDeces))
      texte = CopyFrom(d.contrat + ",Assurance-vie à partager", 1, 42);
    // Advances before the contract's value is known, so a designation dropped below for a zero
    // value leaves a gap in the row numbers.
    ++b;
    // q is the contract's capital and e the part of it shown as taxable under rule 1. A family not
    // handled here, or a contract row not found, leaves q at 0 and the designation is not printed.
    double q = 0, e = 0;
    int regle = 1;
    // Position 9 of the contract key is the holder and positions 10 and 11 the family, which
    // selects the file to read.
    const std::string famille = CopyFrom(d.contrat, 10, 2);
    const char titulaire = CharAt(d.contrat, 9);
    if (famille == "07" && LitEnregistrementExact("PRIMEUNI", "CODCLEF", d.contrat)) {
      const double capital = ReelItemHF("PRIMEUNI", pru::Montant),
                   apres70 = ReelItemHF("PRIMEUNI", pru::Primes);
      const std::string nom = TexteItemHF("PRIMEUNI", pru::Libelle),
                        date = TexteItemHF("PRIMEUNI", pru::DateSouscription);
      // The deceased's own contract is valued after transmissions. A joint one, holder "3", counts
      // in full at the first death or under AttributionIntegrale. In other cases q stays 0.
      if (titulaire == t.personne) {
        q = CalculeValeurBienApresTransmissions(d.contrat, personne, capital);
        e = CalculeValeurBienApresTransmissions(d.contrat, personne, apres70);
      } else if (titulaire == '3' && (AttributionIntegrale || !CalculSecondDeces)) {
        q = capital;
        e = apres70;
      }
      texte += "," + CelluleSucc(nom);
      regle = SuccRegleContrat(naissance, date, true);
    } else if (famille == "05" && LitEnregistrementExact("LIQUIDIT", "CODCLEF", d.contrat)) {
      double v = ReelItemHF("LIQUIDIT", liq::Montant);
      // Half of a joint holding belongs to the deceased: 10000 counts as 5000.
      if (TexteItemHF("LIQUIDIT", liq::Titulaire) == "3") v /= 2;
      const std::string nom = TexteItemHF("LIQUIDIT", liq::Libelle),
                        date = TexteItemHF("LIQUIDIT", liq::DateDebut);
      q = e = CalculeValeurBienApresTransmissions(d.contrat, "1", v);
      texte += "," + CelluleSucc(nom);
      regle = SuccRegleContrat(naissance, date, true);
    } else if (famille == "32" && LitEnregistrementExact("PREVPERS", "CODCLEF", d.contrat)) {
      q = e = ReelItemHF("PREVPERS", prv::Capitaux);
      texte += "," + CelluleSucc(TexteItemHF("PREVPERS", prv::Libelle));
      // The false argument rules out "FIXE" for this family: the answer is "NON" or "OUI".
      regle = SuccRegleContrat(naissance,
                               TexteItemHF("PREVPERS", prv::DateSouscription), false);
    }
    if (q == 0) continue;
    // Capital first, then the beneficiary's portion. With q at 100000, e at 30000 and a portion of
    // 0.5 the row shows 100000 and 50000, and under rule 1 it ends with "OUI" and 15000.
    texte += "," + SuccW(q) + "," + SuccW(q * d.part) + ",";
    if (regle == 0) texte += "NON,";
    else if (regle == 1) texte += "OUI," + SuccW(e * d.part) + ",";
    else texte += "FIXE,";
    EcritLigneInterfa(t.cle, kLigneSuccBeneficiaires, b, 0, texte);
  }
}

void EcritMasseSuccessorale(const TravailSuccession& t) {
  AfficheLignesAttente("PATIENTEZ S.V.P.", kSuccTitreSuite, "DETERMINATION MASSE SUCCESSORALE");
  EcritActifPassif(t);
  if (t.etude.secondDeces) MultitacheSucc();
  EcritExonerations(t);
  // At the second death the holdings are written later, by EcritReserve after the two
  // recapitulations.
  if (!t.etude.secondDeces) {
    EcritParticipations(t);
    MultitacheSucc();
  }
  EcritBeneficiaires(t);
}

// ---- Reserve and duties ------------------------------------------------------

// Which heirs a list of taxable shares shows and how it reads them.
struct SuccListeParts {
  bool second;               // the second-death values
  bool conjointExclu;        // no row of heir class "4"
  bool renonceMajuscules;    // the renouncing test ignores the case
  bool partRenoncantComptee; // a renouncing heir's share counts to list him
};

// The taxable share and duties of the current SUCCRESE row; false when the
// list skips the heir. rapport receives the gifts brought back.
bool LitPartTaxable(const SuccListeParts& l, std::string& texte, double& rapport) {
  // Works on the row the caller is positioned on. texte and rapport are set just when the result
  // is true.
  const std::string cleHeritier = SupprimeBlancs(CleSuccCourante(), 2);
  if (CharAt(cleHeritier, 10) == '4' && l.conjointExclu) return false;
  const bool renonce = FlagSucc(su::Renonce, l.renonceMajuscules);
  const SuccRecusHeritier r = SuccLitRecus(l.second, l.partRenoncantComptee || !renonce);
  if (!SuccRecoitQuelqueChose(r)) return false;
  // With 20000 of taxable insurance, 2000 of it exempt and 3000 of other exemption, x starts at
  // 15000. A share of 100000, 10000 added and 5000 removed bring it to 120000. For a renouncing
  // heir just the 10000 is added, giving 25000.
  double x = ValeurSucc(su::AssuranceTaxable, l.second) - ValeurSucc(su::AssuranceExoneree, l.second) -
             ValeurSucc(su::Exoneration, l.second);
  if (!renonce)
    x += SommeSucc(su::Part, l.second) + SommeSucc(su::PartAjoutee, l.second) - SommeSucc(su::PartRetiree, l.second);
  else
    x += SommeSucc(su::PartAjoutee, l.second);
  rapport = SommeSucc(su::Rapport, l.second);
  std::string nom = TexteSucc(su::Nom);
  // A represented heir keeps his row, with a zero base, and his gifts brought back still count in
  // rapport.
  if (FlagSucc(su::Exclu, true)) {
    // A represented heir is taxed through his representatives.
    if (ItemInt16("SUCCRESE", su::NbRepresentants) > 0) x = 0;
    nom = CopyFrom(SupprimeBlancs(nom, 2) + " (DCD)", 1, 20);
  }
  if (FlagSucc(su::Renonce, true)) nom = CopyFrom(SupprimeBlancs(nom, 2) + " (Renonçant)", 1, 20);
  texte = cleHeritier + "," + CelluleSucc(TexteSucc(su::Prenom) + " " + nom) + "," + SuccW(x) + "," +
          SuccW(ReelItemHF("SUCCRESE", su::Droits, l.second ? 3 : 0)) + ",";
  return true;
}

// The list of the deceased's heirs, in key order; gifts brought back summed.
std::vector<std::string> SuccListePartsTaxables(const std::string& code, const SuccListeParts& l,
                                            double& rapports) {
  std::vector<std::string> lignes;
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && CopyFrom(CleSuccCourante(), 1, 9) == code) {
    std::string texte;
    double rapport = 0;
    if (LitPartTaxable(l, texte, rapport)) {
      lignes.push_back(texte);
      rapports += rapport;
    }
    MultitacheSucc();
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
  return lignes;
}

void SuccEcritListe(const std::string& cle, const char* code, const std::vector<std::string>& lignes) {
  int n = 0;
  for (const std::string& texte : lignes) EcritLigneInterfa(cle, code, ++n, 1, texte);
}

void EcritReserveQuotite(const TravailSuccession& t, double rapports) {
  // The line at kLignesActifSuccessoral holds the estate's totals, beyond the classes that
  // EcritActifPassif prints.
  const LigneActifSuccessoral& total = ActifSuccessoral[kLignesActifSuccessoral];
  const double actif = static_cast<double>(total.Actif) - total.Passif - total.Deduction;
  double reserve = 0, quotite = 0;
  // Gifts brought back join the base of the reserve but not the estate row: net assets of 400000
  // and gifts of 50000 give a base of 450000, while the first row still prints 400000.
  CalculeReserveQuotite(t.code, reserve, quotite, actif + rapports);
  EcritLigneInterfa(t.cle, kLigneSuccTotalPatrimoine, 1, 1, SuccW(actif));
  EcritLigneInterfa(t.cle, kLigneSuccPatrimoineDonne, 1, 1, SuccW(rapports));
  EcritLigneInterfa(t.cle, kLigneSuccReserve, 1, 1, SuccW(reserve));
  EcritLigneInterfa(t.cle, kLigneSuccQuotite, 1, 1, SuccW(quotite));
}

// Identity, gifts to the spouse and duties of each heir.
void EcritDetailDroits(const TravailSuccession& t) {
  int numero = 0;
  HLitRecherche("SUCCRESE", "CODSUCC", t.code);
  while (!HEnDehors() && TexteSucc(su::Defunt) == t.code) {
    const std::string cleHeritier = SupprimeBlancs(CleSuccCourante(), 2);
    const bool decede = FlagSucc(su::Exclu, true);
    const bool renonce = FlagSucc(su::Renonce, true);
    SuccRecusHeritier r;
    if (!decede && !renonce) {
      r = SuccLitRecus(false, true);
    } else {
      // A renouncing heir keeps gifts, legacies and insurance but no share. One who died without
      // renouncing keeps his gifts alone.
      r = SuccLitRecus(false, false);
      if (!renonce) r.legs = r.assurance = 0;
    }
    // Deceased and renouncing heirs are listed even when they receive nothing.
    const bool garde = SuccRecoitQuelqueChose(r) || decede || renonce;
    if (garde && !(AttributionIntegrale && CharAt(cleHeritier, 10) == '4')) {
      ++numero;
      const std::string naissance = TexteSucc(su::DateNaissance);
      const std::string deces = CelluleSucc(TexteSucc(su::DateDeces));
      // A deceased heir's age is the one he died at, not the one he would have today.
      std::string identite = cleHeritier + "," + NomsSucc();
      if (decede) identite += " (DCD)";
      if (renonce) identite += " (renonçant)";
      identite += "," + CelluleSucc(TexteSucc(su::Lien)) + "," + CelluleSucc(naissance) + "," +
                  FormateEntier(CalculeAge(naissance, deces.empty() ? "00000000" : deces, 0), 1) + "," +
                  CelluleSucc(TexteSucc(su::DateHandicap)) + "," + (deces.empty() ? deces : DateSucc(deces)) + "," +
                  CelluleSucc(TexteSucc(su::Sexe)) + ",";
      // Second numbers order each heir's rows: 1 for identity, from 101 for gifts to the spouse,
      // 199 for an empty row after them, 200 for duties.
      EcritLigneInterfa(t.cle, kLigneSuccDetailDroits, numero, 1, identite);

      std::string droits;
      if (decede) {
        // Six zeros, to match the six amounts of the other branch, so that the four received
        // amounts added below stay in the same columns.
        droits = "0,0,0,0,0,0,";
      } else {
        const double part = renonce ? 0 : SommeSucc(su::Part, false);
        const double exonere = renonce ? 0 : SommeSucc(su::PartRetiree, false);
        // Exemptions print as one negative figure: 2000 of exempt insurance, 3000 of other
        // exemption and 5000 removed from the share give -10000.
        droits = SuccW(part) + "," + SuccW(SommeSucc(su::PartAjoutee, false)) + "," +
                 SuccW(ValeurSucc(su::AssuranceTaxable, false)) + "," +
                 SuccW(-ValeurSucc(su::AssuranceExoneree, false) - ValeurSucc(su::Exoneration, false) - exonere) +
                 "," + SuccW(ReelItemHF("SUCCRESE", su::AbattementRestant)) + "," +
                 SuccW(SommeSucc(su::Droits, false)) + ",";
      }
      droits += SuccW(r.dons) + "," + SuccW(r.legs) + "," + SuccW(r.part) + "," + SuccW(r.assurance) + ",";

      if (CharAt(cleHeritier, 10) == '4') {
        int n = 100;
        HLitRecherche("DONATION", "CODDON", cleHeritier);
        while (!HEnDehors() && SupprimeBlancs(TexteItemHF("DONATION", don::Heritier), 2) == cleHeritier) {
          const std::string categorie = TexteItemHF("DONATION", don::Categorie);
          if (!SuccFinitPar999(categorie)) {
            std::string texte = CelluleSucc(categorie) + ",";
            for (int j = 0; j < 3; ++j) texte += SuccW(ReelItemHF("DONATION", don::BaseCivile, j)) + ",";
            texte += CelluleSucc(TexteItemHF("DONATION", don::Date)) + "," +
                     SuccW(ReelItemHF("DONATION", don::Droits)) + ",";
            EcritLigneInterfa(t.cle, kLigneSuccDetailDroits, numero, ++n, texte);
          }
          HLitSuivant("DONATION", "CODDON");
        }
        // The closing row is written just when at least one gift moved n past 100.
        if (n > 100) EcritLigneInterfa(t.cle, kLigneSuccDetailDroits, numero, 199, "");
      }
      EcritLigneInterfa(t.cle, kLigneSuccDetailDroits, numero, 200, droits);
    }
    MultitacheSucc();
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
}

void EcritReserve(const TravailSuccession& t) {
  AfficheLignesAttente("PATIENTEZ S.V.P.", kSuccTitreSuite, "RESERVE - QUOTITE DISPONIBLE");
  HLitRecherche("CLIENT", "CODCLI", t.code);
  const bool second = t.etude.secondDeces;
  double rapports = 0;
  // At the first death the spouse is listed unless AttributionIntegrale is set, and a renouncing
  // heir's share counts towards listing him. At the second death the spouse is left out and that
  // share does not count.
  const SuccListeParts parts{second, second || AttributionIntegrale, second, !second};
  const std::vector<std::string> lignes = SuccListePartsTaxables(t.code, parts, rapports);
  SuccEcritListe(t.cle, kLigneSuccDroitsHeritiers, lignes);
  // Needs the sum of gifts brought back, so the heirs' list has to be built first.
  EcritReserveQuotite(t, rapports);
  if (!second) {
    HLitRecherche("CLIENT", "CODCLI", t.code);
    EcritDetailDroits(t);
    return;
  }
  // The partner's death first, from the first-death values of the partner's
  // heirs, then the person's as listed above.
  const std::string conjoint = CodePersonneMenage(t.code, t.personne == '1' ? '2' : '1');
  // Receives the gifts brought back to the partner's estate, which no row here uses.
  double ignores = 0;
  const SuccListeParts premier{false, false, true, false};
  SuccEcritListe(t.cle, kLigneSuccRecapPremier, SuccListePartsTaxables(conjoint, premier, ignores));
  // Reuses the list already built, so both tables show the same figures for this person.
  SuccEcritListe(t.cle, kLigneSuccRecapSecond, lignes);
  EcritParticipations(t);
}

// ---- Tax summary of the first death ------------------------------------------

void EcritFiscaliteSuccession(const TravailSuccession& t) {
  // Without a CLIPART row just these two lines are left out; the business and levy rows below are
  // still written.
  if (LitEnregistrementExact("CLIPART", "CODCLI", t.code)) {
    EcritLigneInterfa(t.cle, kLigneSuccFiscalite, 1, 0,
                      SuccW(ReelItemHF("CLIPART", clp::RevenusEntreprise, 0)) + "," +
                          SuccW(ReelItemHF("CLIPART", clp::RevenuPacte)) + "," +
                          SuccW(ReelItemHF("CLIPART", clp::DroitsSuccession, 0)));
    EcritLigneInterfa(t.cle, kLigneSuccFiscalite, 2, 0,
                      SuccW(ReelItemHF("CLIPART", clp::RevenusEntreprise, 1)) + "," +
                          SuccW(ReelItemHF("CLIPART", clp::SurcroitPacte)));
  }
  EcritFiscaliteEntrepreneur(t.cle, FiscaliteDecesEntreprise(t.personne));
  // The last line of the table holds the totals over the heirs. Levies of 1 or less are not
  // printed.
  const RCalculSuccessible& totaux = TableSuccessibles[kLignesSuccessibles];
  if (totaux.Prelevements > 1) EcritLigneInterfa(t.cle, kLigneSuccFiscalite, 7, 0, SuccW(totaux.Prelevements));
  if (totaux.PrelevementsSociaux > 1)
    EcritLigneInterfa(t.cle, kLigneSuccFiscalite, 8, 0, SuccW(totaux.PrelevementsSociaux));
}

// ---- The job -------------------------------------------------------------------

// Restores the second-death flag however the study ends.
class DrapeauSecondDeces {
 public:
  // Sets the global for as long as the object lives. The destructor puts it to false rather than
  // to its earlier value, so two of these must not be nested.
  explicit DrapeauSecondDeces(bool valeur) { CalculSecondDeces = valeur; }
  ~DrapeauSecondDeces() { CalculSecondDeces = false; }
  // Copying is barred because the first copy destroyed would clear the flag while the study was
  // still running.
  DrapeauSecondDeces(const DrapeauSecondDeces&) = delete;
  DrapeauSecondDeces& operator=(const DrapeauSecondDeces&) = delete;
};

void PrepareEtudeSuccession(const EtudeSuccession& etude, const std::string& codePersonne,
                            int exemplaires, const std::string& cleImpression) {
  // Built before the checks so that each early return below also clears the flag.
  const DrapeauSecondDeces drapeau(etude.secondDeces);
  const std::string code = CopyFrom(codePersonne, 1, 9);
  const char personne = CharAt(code, 9);
  if (!LitEnregistrementExact("CLIPART", "CODCLI", code)) return;
  std::string drapeaux;
  // Any other digit leaves drapeaux empty, and the next test then ends the request.
  if (personne == '1' || personne == '2')
    drapeaux = SupprimeBlancs(TexteItemHF("CLIPART", etude.itemDrapeauxPersonne1 + (personne - '1')), 2);
  // Nothing is computed or printed without at least one copy and one "O" among the flags.
  if (exemplaires <= 0 || drapeaux.find('O') == std::string::npos) return;

  // A failed computation leaves the heirs' rows of an earlier one: printing
  // them would pass old figures for new.
  if (etude.secondDeces) {
    if (LanceCalculSuccessionSecondDeces(code, "JBQ", false) > 0) {
      SignaleImpressionIncomplete(etude.codeImpression);
      return;
    }
    // Set again after the computation, whatever that left in it, because EcritBeneficiaires reads
    // the flag to value joint contracts.
    CalculSecondDeces = true;
  } else {
    int16_t erreurs = 0;
    LanceCalculSuccession(code, "JBQ", erreurs, false);
    if (erreurs > 0) {
      SignaleImpressionIncomplete(etude.codeImpression);
      return;
    }
  }

  // Opened after the last early return, so a refused or failed request leaves no wait window open.
  OuvreFenetreAttente("PATIENTEZ S.V.P.", etude.titreDebut, "INITIALISATIONS");
  const TravailSuccession t{etude, CopyFrom(CleTravail(etude.codeImpression, cleImpression), 1, 14),
                            code, personne};
  {
    // The transaction spans the whole job, from its opening to ValideTravail, and its block ends
    // before the closing command is sent.
    TransactionHF lot;
    OuvreTravail(t.cle, etude.codeImpression, exemplaires, drapeaux);
    EcritNumeroClient(t.cle, code);
    EcritSituationFamiliale(t);
    EcritMasseSuccessorale(t);
    EcritReserve(t);
    if (!etude.secondDeces) EcritFiscaliteSuccession(t);
    ValideTravail(lot, etude.codeImpression);
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace

// Entry point for the first-death study. The person code may be longer than nine characters; the
// rest is ignored.
void PrepareImpSucc(const std::string& codePersonne, int exemplaires, const std::string& cleImpression) {
  PrepareEtudeSuccession(kEtudePremierDeces, codePersonne, exemplaires, cleImpression);
}

// Entry point for the second-death study; it takes the same arguments and keeps the same checks.
void PrepareImpSucc2(const std::string& codePersonne, int exemplaires, const std::string& cleImpression) {
  PrepareEtudeSuccession(kEtudeSecondDeces, codePersonne, exemplaires, cleImpression);
}

}  // namespace velmora
