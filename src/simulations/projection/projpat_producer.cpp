/*
 * Projects a client's assets, debts and loans year by year and writes the result as numbered print
 * lines under one print key. Preparing the print clears the key's lines, writes the options line,
 * then the study itself, all inside one transaction. The study projects each entry once for the
 * asset list and category tables, runs the succession simulation before printing duties, and
 * projects the entries again for the group totals. Entries and parameters come from shared global
 * zones, and the database's current records and simulation date are shared too, so the order of
 * reads matters.
 */
#include "simulations/projection/projpat_producer.h"
#include "simulations/projection/retirement_dates.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/donations/donations.h"
#include "calc/finance/aligned_amounts.h"
#include "calc/finance/loan_schedule.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/projection_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "simulations/projection/yearly_succession_ifi.h"

namespace velmora {

namespace {

// Sent when an asset has donation rows but its own record cannot be read. The projection then goes
// on as if there were no donations.
constexpr const char* kProjPatBienIntrouvable =
    "info,Erreur. Le bien n'a pas pu être trouvé dans la base de données. Les informations qui "
    "seront affichées ne seront pas exactes.";

int ProjPatAnneeCourante() { return ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)); }

// Keeps today's month and day and changes only the year, so successive projection points lie whole
// years apart. On 20250314, year 2030 gives 20300314.
std::string ProjPatDateAnnee(int annee) {
  return std::to_string(annee) + CopyFrom(DonneDateDuJour(0), 5, 4);
}

bool ProjPatEstEmprunt(const std::string& rubrique) {
  return rubrique == "54001" || rubrique == "54002";
}

std::string ProjPatMontant(double x, int largeur = 8, bool zero = false) {
  std::string s;
  FormateMontantAligne(zero, largeur, 1, x, s);
  return s;
}

// A category cell of the asset list: the category held whole, the mixed code
// when a share is partial, 0 when none.
std::string ProjPatCelluleCategorie(const std::array<double, 11>& parts, const char* mixte) {
  // Expects shares in percent. A share of 100 gives the category's own number, while 60 and 40 in
  // two categories give the mixed code. A single partial share, such as 30 with nothing else, is
  // mixed too.
  std::string c = "0";
  for (int k = 1; k <= 7; ++k) {
    if (parts[k] == 100) c = std::to_string(k);
    else if (parts[k] > 0) c = mixte;
  }
  return c;
}

// Describes one category table, so that a single loop can print all four. The member pointer
// selects which split of the entry is read, and n is the number of categories in it. A null first
// label means the table has no score column.
struct TableCategoriesProjPat {
  const char* code;
  std::array<double, 11> EntreeActifProjection::*parts;
  int n;
  std::array<const char*, 4> libelles;
};

}  // namespace

// Emits one "O," per list position and stops at the first empty entry. After a heading the index
// moves one further, so the heading and the entry behind it share a single option.
std::string TexteOptionsProjectionZone(const std::string& codeImpression) {
  std::string t = codeImpression + ",1,O,O,O,O";
  for (int e = 1; e <= kEntreesActifsProjection; ++e) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    if (a.EstVide()) break;
    t += "O,";
    if (a.EstIntitule()) ++e;
  }
  return t + "N,N,N,N,N,N,N,N,N,N,N,N";
}

// Picks the file from the class in characters 10 and 11 of the key: a key with 54 there is read
// from EMPRUNTS. The record is copied out of the file's buffer, so later reads of the same file do
// not change it. An unknown class clears fichier, whereas a record that is not found leaves the
// file name set and enreg untouched.
bool LitBienProjection(const std::string& cle, std::string& fichier, std::vector<uint8_t>& enreg) {
  switch (ConvertitEnEntier(CopyFrom(cle, 10, 2))) {
    case 1: fichier = "IMMOBUSA"; break;
    case 2: fichier = "IMMORAPP"; break;
    case 3: fichier = "FONCIER"; break;
    case 4: fichier = "VALMOBIL"; break;
    case 5: fichier = "LIQUIDIT"; break;
    case 6: fichier = "AUTREVAL"; break;
    case 7: fichier = "PRIMEUNI"; break;
    case 22: fichier = "RETRPERS"; break;
    case 50: fichier = "DETTES"; break;
    case 54: fichier = "EMPRUNTS"; break;
    case 60: fichier = "PARTICIP"; break;
    default: fichier.clear(); return false;
  }
  if (!LitEnregistrementExact(fichier, "CODCLEF", CopyFrom(cle, 1, 17))) return false;
  const FichierHF* f = TrouveFichierHF(fichier);
  enreg.assign(f->tampon, f->tampon + f->tailleMemoire);
  return true;
}

// Gives the part of valeur still held at the given date once donations and received assets are
// counted. It runs the transmission calculations on a private copy of the asset, then puts the
// rows back. The key must be exactly 17 characters, since rows are matched on that length.
double ValeurDetenueProjection(const std::string& cle, const std::string& date,
                              const std::string& fichier, const std::vector<uint8_t>& enreg,
                              double valeur) {
  struct Ligne {
    const char* fichier;
    const char* cle;
    std::string valeurCle;
    std::vector<uint8_t> octets;
  };
  // Keys and record images are both gathered before any calculation runs. The walk through the
  // files therefore does not depend on where a calculation leaves the current record, and there is
  // an image to write back afterwards.
  std::vector<Ligne> lignes;
  for (auto [f, k] : {std::pair{"BIENSDON", "CODBIEN"}, std::pair{"BIENRECU", "CODRECU"}}) {
    const FichierHF* fh = TrouveFichierHF(f);
    HLitRecherche(f, k, cle);
    // The search places the file at the first candidate and the rows are read in key order, so the
    // first key whose 17-character prefix differs ends the asset's rows.
    while (!HEnDehors() && CopyFrom(TexteCleHF(f, k), 1, 17) == cle) {
      lignes.push_back({f, k, TexteCleHF(f, k), {fh->tampon, fh->tampon + fh->tailleMemoire}});
      HLitSuivant(f, k);
    }
  }
  // The asset as it stands at the date.
  std::vector<uint8_t> actif = enreg;
  const FichierHF* fa = TrouveFichierHF(fichier);
  // The value is the record's fourth item. The size check keeps the four-byte copy inside the
  // buffer; when the file is unknown or the record too short, the copy keeps its stored value.
  if (fa && fa->items.size() >= 4 && actif.size() >= static_cast<size_t>(fa->items[3].offset + 4)) {
    const float stocke = static_cast<float>(valeur);  // the record holds a single-precision value
    std::memcpy(actif.data() + fa->items[3].offset, &stocke, 4);
  }
  const std::string dateAvant = DateSimulation;
  double resultat = valeur;
  // The simulation date is global, so it is put back on the normal path and on an exception alike.
  // Otherwise later calculations would run at a projected date.
  try {
    DateSimulation = date;
    for (const Ligne& l : lignes) {
      if (std::strcmp(l.fichier, "BIENSDON") == 0)
        CalculeBienDonne('P', l.valeurCle, fichier, actif.data());
      else
        CalculeBienRecu("P", l.valeurCle, fichier, actif.data());
    }
    // Asked for only after every row has been recalculated at the date, as the result draws on all
    // the transmissions of the asset.
    resultat = CalculeValeurBienApresTransmissions(cle, "3", valeur);
  } catch (...) {
    DateSimulation = dateAvant;
    throw;
  }
  DateSimulation = dateAvant;
  // The donation rows stay as the dossier holds them.
  for (const Ligne& l : lignes) {
    // Reading the row again makes it the current record, which is the one HModifie writes. Without
    // this the saved bytes could land on another row.
    if (!LitEnregistrementExact(l.fichier, l.cle, l.valeurCle)) continue;
    std::memcpy(TamponHF(l.fichier), l.octets.data(), l.octets.size());
    HModifie(l.fichier);
  }
  return resultat;
}

namespace {
constexpr int kItemDettesRemboursement = 6;  // DETTES: the yearly repayment
}  // namespace

// Returns the capital still owed on a loan at the date, in that year's euros, or 0 when the loan
// is not found. The schedule calculation is given no key, so the EMPRUNTS record must be read just
// before it. The other three results are dropped, and the table is allocated and released around
// each call.
double CapitalEmpruntProjection(const std::string& cle, const std::string& date) {
  if (!LitEnregistrementExact("EMPRUNTS", "CODCLEF", CopyFrom(cle, 1, 17))) return 0;
  double annuite = 0, capital = 0, interets = 0, assurance = 0;
  AlloueTableauAmortissement();
  CalculeTableauAmortissement(date, annuite, capital, interets, assurance);
  LibereTableauAmortissement();
  return capital;
}

// Fills G with the projected value and R with the part held after donations, index 0 being the
// current year. Amounts are in today's money. With totaux set, flows are taken one year early:
// year 0 already includes the flows of year 1. For 100000 with 5000 paid in, a rate of 4 % and
// inflation of 2 %, year 0 is 105000 with totaux and 100000 without; without it, year 1 is 105000
// * 1.04 / 1.02, about 107059.
ValeursProjPat ProjetteActifProjPat(int entree, bool totaux) {
  ValeursProjPat r;
  const EntreeActifProjection& a = ActifsProjection->Entrees[entree];
  const int y0 = ProjPatAnneeCourante();
  const double inflation = ParametresProjection->Inflation;
  const std::string cle = CopyFrom(a.CleBien, 1, 17);
  std::string fichier;
  std::vector<uint8_t> enreg;
  r.Donations = ExisteEnregistrement("BIENSDON", "CODBIEN", cle) ||
                ExisteEnregistrement("BIENRECU", "CODRECU", cle);
  if (r.Donations && !LitBienProjection(cle, fichier, enreg)) {
    EnvoieCommandeWD(kProjPatBienIntrouvable);
    r.Donations = false;
  }
  const std::string rubrique = a.Rubrique();
  const bool emprunt = ProjPatEstEmprunt(rubrique);
  // The rates of an entered loan act the other way.
  std::vector<double> taux = a.TauxAnnuels;
  if (rubrique == "54999")
    for (double& t : taux) t = -t;
  // There is one projected year per yearly rate, capped so that y stays inside the result arrays.
  // An entry without rates gets year 0 only.
  const int n = std::min<int>(static_cast<int>(taux.size()), kAnneesZoneProjection - 1);
  const int debut = a.AnneeDebut();
  // A debt is repaid by its yearly amount until nothing is owed, as the
  // budget pays it; what is owed, as a loan's capital, is a sum of euros of
  // its year, shown in today's money as the assets beside it.
  double remboursement = 0;
  if (a.NumeroClasse() == 50 && LitEnregistrementExact("DETTES", "CODCLEF", cle))
    remboursement = std::fabs(ReelItemHF("DETTES", kItemDettesRemboursement));
  // Records one year. H is set only for assets with donations, and R equals G for the others, so
  // callers can read R without testing Donations.
  const auto retient = [&](int y, double v) {
    r.G[y] = r.R[y] = v;
    if (r.Donations) r.R[y] = r.H[y] = ValeurDetenueProjection(cle, ProjPatDateAnnee(y0 + y), fichier, enreg, v);
  };
  double v = y0 < debut ? 0.0 : a.ValeurActuelle;
  if (totaux) v += a.ApportsAnnuels[1] - a.RetraitsAnnuels[1];
  retient(0, v);
  for (int y = 1; y <= n; ++y) {
    // An entry that starts later has its entered value placed in its start year, replacing
    // whatever had built up before. That year's flows and rate are then applied to it. If the
    // start is this year or earlier, the value was already set at year 0.
    if (debut == y0 + y) v = a.ValeurActuelle;
    const int an = totaux ? y + 1 : y;
    const double f = an <= kAnneesZoneProjection ? a.ApportsAnnuels[an] - a.RetraitsAnnuels[an] : 0.0;
    const double t = taux[y - 1] / 100.0;
    // Subtracting the rate below zero makes a positive rate raise the value on either side: before
    // inflation, 1000 at 5 % becomes 1050 and -1000 becomes -950. The sign is tested before the
    // year's flows are added.
    v = v >= 0 ? (v + f) * (1 + t) / (1 + inflation / 100.0)
               : (v + f) * (1 - t) / (1 + inflation / 100.0);
    const double deflateur = DeflateurProjection(inflation, y);
    // The balance is worked out from the entered value, not from the previous year, so rates and
    // flows have no effect on a repaid debt. With 10000 owed and 3000 a year it runs 7000, 4000,
    // 1000, then 0, before deflation. The sign the debt was entered with is kept.
    if (remboursement > 0) {
      const double reste = std::max(0.0, std::fabs(a.ValeurActuelle) - y * remboursement);
      v = (a.ValeurActuelle < 0 ? -reste : reste) / deflateur;
    } else if (emprunt) {
      // The schedule is read on today's day of each year, up to and including the end year, and
      // the loan is zero after it. In totals mode it is also zero in the last projected year.
      if (totaux && y == n) v = 0;
      else if (ConvertitEnEntier(a.DateFin) >= y0 + y)
        v = CapitalEmpruntProjection(cle, ProjPatDateAnnee(y0 + y)) / deflateur;
      else v = 0;
    }
    retient(y, v);
  }
  return r;
}

// Walks the entries in order and calls actif with the entry number, its group's totals and the
// whole's totals. Index 0 is the whole and groups follow from 1; Totaux and Titres must grow
// together so that one index serves both. A heading opens a group even if no asset follows it.
GroupesProjection ParcourtGroupesProjection(int nombreEntrees, const ActifGroupeProjection& actif) {
  GroupesProjection g;
  g.Totaux.emplace_back();
  g.Titres.emplace_back();
  for (int e = 1; e <= std::min(nombreEntrees, kEntreesActifsProjection); ++e) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    if (a.EstIntitule()) {
      g.Totaux.emplace_back();
      g.Titres.emplace_back(a.Intitule, a.Intitule2);
      continue;
    }
    if (!a.EstActif()) continue;
    // Assets listed before any heading need a group of their own, so an untitled one is opened.
    // Without it, back() would be the whole itself and these assets would be counted there twice.
    if (g.Totaux.size() == 1) {
      g.Totaux.emplace_back();
      g.Titres.emplace_back();
    }
    actif(e, g.Totaux.back(), g.Totaux[0]);
  }
  return g;
}

// Groups add held values with their own sign, while the whole subtracts liabilities, so the groups
// need not add up to the whole. Assets of 200000 and a debt entered as 50000 give groups of 200000
// and 50000 and a whole of 150000; entered as -50000, the debt gives the same whole.
GroupesProjection TotaliseGroupesProjection(int nombreEntrees) {
  return ParcourtGroupesProjection(nombreEntrees, [](int e, auto& groupe, auto& tout) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    const ValeursProjPat v = ProjetteActifProjPat(e, true);
    // Debts and loans lower the whole whichever sign they were entered with:
    // a debt held negative must not raise it.
    const int classe = a.NumeroClasse();
    const bool passif = classe == 50 || classe == 54;
    const int n = std::min<int>(static_cast<int>(a.TauxAnnuels.size()), kAnneesZoneProjection - 1);
    for (int y = 0; y <= n; ++y) {
      groupe[y] += v.R[y];
      tout[y] += passif ? -std::fabs(v.R[y]) : v.R[y];
    }
  });
}

// Returns the heading's own list line and also appends its two titles to the running lists and
// raises the count. It must therefore be called exactly once per heading, in list order.
std::string LigneIntituleProjection(const EntreeActifProjection& a, std::string& intitules,
                                    std::string& seconds, int& nombre) {
  intitules += a.Intitule + ",";
  seconds += a.Intitule2 + ",";
  ++nombre;
  return a.Intitule + (a.Intitule2.empty() ? "" : " " + a.Intitule2) + ",*";
}

// The fixed rate is shown only when all yearly rates are exactly equal; one different year gives
// the custom-rate text instead.
std::string TauxAfficheProjection(const EntreeActifProjection& a) {
  for (double t : a.TauxAnnuels)
    if (t != a.TauxAnnuels.front()) return "Val.  perso.";
  return FormateReel(3, 2, a.TauxFixe);
}

// A year's age, as every study prints it: on that year's day of the date the
// study is worked on (1 January), not the age reached during the year.
static int AgeAuJourDeLEtude(const RetraiteProjection& r, int annee) {
  if (!r.Connue || ConvertitEnEntier(CopyFrom(r.Naissance, 1, 4)) <= 0) return 0;
  return CalculeAge(r.Naissance, std::to_string(annee) + CopyFrom(DonneDateDuJour(0), 5, 4), 0);
}

// Leaves -1 for the spouse when the client is not recorded as M or P, which callers print as an
// empty cell. An age of 0 means the birth date is unknown or the client record was not found. The
// marital status is taken before the retirement data is read, while the client's record is still
// current.
void AgesProjection(const std::string& dossier, int& ageClient, int& ageConjoint) {
  const std::string foyer = CopyFrom(dossier, 1, 8);
  const int annee = ProjPatAnneeCourante();
  ageClient = 0;
  ageConjoint = -1;
  bool couple = false;
  if (LitEnregistrementExact("CLIENT", "CODCLI", foyer + "1")) {
    const std::string s = MetEnMajuscules(TexteItemHF("CLIENT", items::client::SituationFamille.numero));
    couple = s == "M" || s == "P";
    ageClient = AgeAuJourDeLEtude(LitRetraiteProjection(foyer + "1"), annee);
  }
  if (couple) ageConjoint = AgeAuJourDeLEtude(LitRetraiteProjection(foyer + "2"), annee);
}

void EcritEnteteImpProjPat(const std::string&, const std::string& cle) {
  EcritLigneOptions(cle, TexteOptionsProjectionZone(kCodeImpressionProjPat));
}

void EcritProjectionImpProjPat(const std::string& client, const std::string& cle) {
  ParametresProjectionZone& P = *ParametresProjection;
  const int y0 = ProjPatAnneeCourante();
  const int duree = std::clamp<int>(P.DureeProjection, 0, kAnneesZoneProjection - 1);
  const auto ecrit = [&](const char* code, int n1, int n2, const std::string& t) {
    EcritLigneInterfa(cle, code, n1, n2, t);
  };
  ecrit(kLigneGeneraleProjPat, 1, 0,
        FormateReel(1, 2, P.Inflation) + " %," + std::to_string(P.DureeProjection) + " Ans");

  // The asset list and each asset's values.
  const int nombre = ActifsProjection->NombreEntrees();
  // Indexed by entry number from 1, like the entries. The list loop fills it without totaux, and
  // the category tables and yearly parameter lines reuse it, so that loop has to run first.
  std::vector<ValeursProjPat> valeurs(static_cast<size_t>(nombre) + 1);
  std::string intitules, seconds;
  int nbIntitules = 0;
  for (int e = 1; e <= nombre; ++e) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    std::string t;
    if (a.EstIntitule()) {
      t = LigneIntituleProjection(a, intitules, seconds, nbIntitules);
    } else {
      t = a.Libelle + "," + CopyFrom(a.DateDebut, 1, 4) + "," + a.DateFin + ",";
      if (!a.TauxAnnuels.empty()) t += TauxAfficheProjection(a) + ",";
      t += ProjPatCelluleCategorie(a.PartsRisque, "5") + "," +
           ProjPatCelluleCategorie(a.PartsLiquidite, "5") + "," +
           ProjPatCelluleCategorie(a.PartsClasse, "8") + "," +
           ProjPatCelluleCategorie(a.PartsTerme, "5") + ",0,0,";
      valeurs[e] = ProjetteActifProjPat(e, false);
    }
    ecrit(kLigneListeProjPat, 1, e, t);
  }
  // Written after the loop because the count and the joined titles are complete only once every
  // entry has been seen.
  ecrit(kLigneListeProjPat, 2, 0, std::to_string(nbIntitules) + "," + intitules);
  ecrit(kLigneListeProjPat, 2, 1, seconds);

  // The four category tables.
  const TableCategoriesProjPat tables[] = {
      {kLigneRisqueProjPat, &EntreeActifProjection::PartsRisque, 4,
       {"Sécuritaire", "Equilibré", "Dynamique", "Offensif"}},
      {kLigneLiquiditeProjPat, &EntreeActifProjection::PartsLiquidite, 4,
       {"Non liquide", "Faiblmt liquide", "Moymt liquide", "Très liquide"}},
      {kLigneClasseProjPat, &EntreeActifProjection::PartsClasse, 7, {}},
      {kLigneTermeProjPat, &EntreeActifProjection::PartsTerme, 3,
       {"Court terme", "Moyen terme", "Long terme ", nullptr}},
  };
  for (const TableCategoriesProjPat& tb : tables) {
    // T holds the amount per category and year, and W the same amounts multiplied by the category
    // number, from which the average category is derived.
    std::array<std::array<double, kAnneesZoneProjection>, 8> T{};
    std::array<double, kAnneesZoneProjection> W{};
    for (int e = 1; e <= nombre; ++e) {
      const EntreeActifProjection& a = ActifsProjection->Entrees[e];
      if (!a.EstActif()) continue;
      const int n = std::min<int>(static_cast<int>(a.TauxAnnuels.size()), kAnneesZoneProjection - 1);
      for (int k = 1; k <= tb.n; ++k) {
        const double part = (a.*tb.parts)[k];
        if (part <= 0) continue;
        for (int y = 0; y <= n; ++y) {
          T[k][y] += valeurs[e].R[y] * part / 100.0;
          W[y] += valeurs[e].R[y] * part / 100.0 * k;
        }
      }
    }
    for (int y = 0; y <= duree; ++y) {
      std::string t = FormateEntier(y0 + y, 4);
      // Every table splits the same wealth its own way: its total is the
      // exact one rounded, so that the four tables and the global evolution
      // give the year one figure. The score weighs the exact shares.
      double S = 0;
      for (int k = 1; k <= tb.n; ++k) {
        t += "," + ProjPatMontant(T[k][y]);
        S += T[k][y];
      }
      t += "," + ProjPatMontant(S);
      if (tb.libelles[0]) {
        const double s = S > 0 ? W[y] / S : 0;
        // The score is the average category weighted by amount, cut at 1.75, 2.5 and 3.25. With 60
        // % in category 1 and 40 % in category 4 it is 2.2, which picks the second label. A table
        // of three labels stops at the third, and a year with no positive total takes the first.
        int k = 1;
        while (k < tb.n && !(s < 1 + 0.75 * k)) ++k;
        t += std::string(",") + tb.libelles[k - 1];
      }
      ecrit(tb.code, y + 1, 0, t);
    }
  }

  // The duties and IFI by year, simulated again at each print.
  if (P.DureeProjection > 1) {
    // The flag is raised only while the successions are simulated, and its earlier value is
    // restored even if the simulation throws.
    const int assistant = AssistantImpressionOuvert;
    AssistantImpressionOuvert = 1;
    try {
      SimuleSuccessionsProjection(P.CodeClient.empty() ? client : P.CodeClient, nombre);
    } catch (...) {
      AssistantImpressionOuvert = assistant;
      throw;
    }
    AssistantImpressionOuvert = assistant;
  }
  const auto successions = [&](int personne, const SuccessionProjectionZone& z,
                               const std::array<std::string, kHeritiersProjection + 1>& prenoms,
                               const std::array<std::string, kHeritiersProjection + 1>& noms) {
    const int nb = std::clamp<int>(z.NombreHeritiers, 0, kHeritiersProjection);
    std::string t = FormateEntier(nb, 1);
    std::string n;
    for (int k = 1; k <= nb; ++k) {
      t += "," + prenoms[k];
      n += noms[k] + ",";
    }
    ecrit(kLigneSuccessionsProjection, personne, 0, t);
    ecrit(kLigneSuccessionsProjection, personne, 1, n);
    for (int y = 0; y <= duree; ++y) {
      double total = 0;
      std::string droits;
      // Each heir pays his duty in whole euros: the total adds them.
      for (int k = 1; k <= nb; ++k) {
        // Rounding comes before adding so that the total matches the printed duties: 1000.4 and
        // 2000.4 give 3000, where rounding the exact sum would give 3001.
        total += std::round(z.DroitsHeritier[k][y]);
        droits += ProjPatMontant(z.DroitsHeritier[k][y], 8, true) + ",";
      }
      ecrit(kLigneSuccessionsProjection, personne, y + 2,
            P.LibellesAnnees[y] + "," + ProjPatMontant(P.IFIAnnees[y + 1]) + "," +
                ProjPatMontant(total) + "," + droits);
    }
  };
  successions(1, (*SuccessionsProjection)[0], P.PrenomsHeritiers, P.NomsHeritiers);
  const std::string foyer = CopyFrom(AjusteLongueur(client, 9), 1, 8);
  // The second person is printed when a client record exists for them, whatever the marital status
  // that AgesProjection goes by.
  if (LitEnregistrementExact("CLIENT", "CODCLI", foyer + "2"))
    successions(2, (*SuccessionsProjection)[1], P.PrenomsHeritiersConjoint, P.NomsHeritiersConjoint);

  // Each asset's parameters by year: the rate and flows of the year after.
  for (int y = 0; y <= duree; ++y) {
    int d = 0;
    for (int e = 1; e <= nombre; ++e) {
      const EntreeActifProjection& a = ActifsProjection->Entrees[e];
      if (a.Libelle.empty() || a.TauxAnnuels.empty() || !a.EstActif()) continue;
      // Rates are indexed from 0 and flows from 1, so the rate at y and the flows at y + 1 belong
      // to the same coming year. Past the last rate, 0 is printed.
      const double taux = y < static_cast<int>(a.TauxAnnuels.size()) ? a.TauxAnnuels[y] : 0.0;
      // The counter d numbers only the assets printed, so skipped entries and headings leave no
      // gap in the lines of a year.
      ecrit(kLigneParametresProjection, y + 1, ++d,
            a.Libelle + "," + ProjPatMontant(valeurs[e].G[y], -7) + "," + FormateReel(-1, 2, taux) +
                "," + ProjPatMontant(valeurs[e].H[y], -7) + "," +
                ProjPatMontant(a.RetraitsAnnuels[y + 1], -8) + "," +
                ProjPatMontant(a.ApportsAnnuels[y + 1], -8));
    }
  }

  // The global evolution with the ages.
  const GroupesProjection g = TotaliseGroupesProjection(nombre);
  int ageClient = 0, ageConjoint = -1;
  AgesProjection(client, ageClient, ageConjoint);
  for (int y = 0; y <= duree; ++y) {
    std::string t = FormateEntier(y0 + y, 4) + "," + FormateEntier(ageClient + y, 1) + "," +
                    (ageConjoint >= 0 ? FormateEntier(ageConjoint + y, 1) : "");
    for (const auto& ligne : g.Totaux) t += "," + ProjPatMontant(ligne[y]);
    ecrit(kLigneListeProjPat, 2, y + 2, t);
  }
}

// Returns the key the lines were written under: the first 14 characters of the one given, or a
// newly computed one if it is empty. Old lines are deleted first, so printing again under the same
// key replaces them. Valide is reached only when every line has been written.
std::string PrepareImpProjPat(const std::string& client, const std::string& cleDonnee) {
  const std::string cle = cleDonnee.empty() ? CalculeCleImpression("", false) : CopyFrom(cleDonnee, 1, 14);
  TransactionHF lot;
  SupprimeLignesInterfa(cle);
  EcritEnteteImpProjPat(client, cle);
  EcritProjectionImpProjPat(client, cle);
  lot.Valide();
  return cle;
}

}  // namespace velmora
