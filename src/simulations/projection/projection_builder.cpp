/*
 * Turns the rows of a projection's copied dossier into the elements the projection evolves:
 * pensions, assets, contracts, debts, loans and loose cash flows. ConstruitElementsProjection sets
 * up one Construction, shared by the steps, and calls them in a fixed order. A step copies a
 * file's rows, loads one back into that file's record buffer, fills an element from the buffer and
 * from linked rows, then passes it to Enregistre. The keys registered on the way let the last step
 * take just the rows no earlier element claimed. Several steps also add rows, so a run changes the
 * dossier named by CodeCopie.
 */
#include "simulations/projection/projection_builder.h"

#include <array>
#include <cstring>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/record_access.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/depenses.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/items/liquidit.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/primeuni.h"
#include "foundation/database/items/retrpers.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/items/rfoncier.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/projection/asset_classes.h"
#include "simulations/projection/projection_engine.h"
#include "simulations/projection/projection_results.h"
#include "simulations/projection/projection_write_back.h"
#include "simulations/projection/retirement_dates.h"

namespace velmora {

// Accepts the code as a digit character or as a raw number: the byte '3' and the byte 3 both give
// 3. Anything else, a blank included, gives 0, which FluxParticipation and FluxResiduels take as
// "not set" and replace for professional incomes.
uint8_t CodeInfluence(int octet) {
  if (octet >= '1' && octet <= '5') return static_cast<uint8_t>(octet - '0');
  if (octet >= 1 && octet <= 5) return static_cast<uint8_t>(octet);
  return 0;
}

namespace {

using LigneConstruction = std::vector<uint8_t>;

// Where a wealth file keeps what every element takes.
struct DispositionConstruction {
  const char* fichier;
  uint8_t typeActif;
  bool societe;
  // Item numbers in the file's record. A dateFin of 0 means the end date is not read from an item,
  // and splits is the first of four consecutive items, or 0 when the file has none.
  int dateDebut, dateFin, valeur, taux, apports, retraits, imposee, splits;
  // Items holding the names and the keys of the linked rows, side by side in one text each;
  // nbLiens is how many pairs LiensConstruction reads, 0 for none.
  int liensNoms, liensCles, nbLiens;
};

// Read against the struct: start date in item 9, end date in 46, value in 4, yearly rates in 47,
// deposits in 48, withdrawals in 49, taxed value in 59, splits in 50 to 53, and three links in
// items 18 and 19.
constexpr DispositionConstruction kConstruitImmobusa{"IMMOBUSA", kActifImmobUsa, false, 9, 46, 4,
                                                     47, 48, 49, 59, 50, 18, 19, 3};
constexpr DispositionConstruction kConstruitImmorapp{"IMMORAPP", kActifImmoRapp, false, 9, 52, 4,
                                                     53, 54, 55, 65, 56, 20, 21, 4};
// PARTICIP is described twice with the same items. Just the societe flag differs, and
// ConstruitFichier uses it to decide which rows belong to which pass.
constexpr DispositionConstruction kConstruitSociete{"PARTICIP", kActifParticip, true, 9, 61, 4,
                                                    62, 63, 64, 95, 65, 17, 18, 4};
constexpr DispositionConstruction kConstruitParticip{"PARTICIP", kActifParticip, false, 9, 61, 4,
                                                     62, 63, 64, 95, 65, 17, 18, 4};
constexpr DispositionConstruction kConstruitFoncier{"FONCIER", kActifFoncier, false, 9, 35, 4,
                                                    36, 37, 38, 48, 39, 17, 18, 3};
constexpr DispositionConstruction kConstruitValmobil{"VALMOBIL", kActifValMobil, false, 9, 19, 4,
                                                     42, 43, 44, 54, 45, 20, 21, 3};
constexpr DispositionConstruction kConstruitLiquidit{"LIQUIDIT", kActifLiquidit, false, 9, 22, 4,
                                                     38, 39, 40, 50, 41, 17, 18, 2};
constexpr DispositionConstruction kConstruitAutreval{"AUTREVAL", kActifAutreVal, false, 9, 31, 4,
                                                     32, 33, 34, 44, 35, 15, 16, 2};
// No end date item: ContratAssuranceVie works the end out from the contract's duration.
constexpr DispositionConstruction kConstruitPrimeuni{"PRIMEUNI", kActifPrimeUni, false, 9, 0, 4,
                                                     55, 56, 57, 71, 58, 23, 24, 2};
// Used by ConstruitRetraitesPersonnelles rather than by ConstruitFichier; the value read through
// item 10 is then replaced by the surrender value, and the end date is computed.
constexpr DispositionConstruction kConstruitRetrpers{"RETRPERS", kActifRetrPers, false, 6, 0, 10,
                                                     32, 33, 34, 44, 35, 0, 0, 0};
constexpr DispositionConstruction kConstruitDettes{"DETTES", kActifDettes, false, 9, 12, 4,
                                                   26, 27, 28, 32, 0, 0, 0, 0};

// State shared by the steps of one build. It refers to the projection without owning it, so it
// must not outlive the call that created it.
struct Construction {
  XProjection& p;
  std::string prefixe;   // the copy's dossier, 8 characters
  std::string dateJour;  // the work date
  // Work date plus the projection's length in years, as text in the same form as dateJour so that
  // the two can be compared with a date by plain string order.
  std::string finProjection;
  std::unique_ptr<TDetailClient> detail;
  // Both arrays are indexed by person, 1 or 2; index 0 is unused. This one says the person has a
  // retirement date before the end of the projection, the next one that the date is before the
  // work date.
  bool retraiteDansProjection[3] = {false, false, false};
  bool retraite[3] = {false, false, false};
  int compteur = 0;  // the flow slot counter of the element being built
  std::array<double, 9> tauxClasses{};  // the projection's growth rates by class
  std::array<double, 9> tauxFlux{};     // and by class of flow
};

// ---- Rows --------------------------------------------------------------

std::vector<LigneConstruction> LignesConstruction(const char* fichier, const std::string& prefixe) {
  // The rows are copied out before the caller works on them. While looping, callers search the
  // same files, overwrite their buffers and add rows, which would disturb a loop that relied on
  // the file's current position.
  std::vector<LigneConstruction> lignes;
  const int taille = BufferSize(fichier);
  HLitRecherche(fichier, "CODCLEF", prefixe);
  // The search lands on the first key at or after the prefix, and rows come in key order, so the
  // first row of another dossier ends the loop. A dossier without rows gives an empty list.
  while (!HEnDehors() &&
         CopyFrom(TexteItemHF(fichier, items::poste::CodeClient), 1, 8) == prefixe) {
    const uint8_t* b = TamponHF(fichier);
    lignes.emplace_back(b, b + taille);
    HLitSuivant(fichier, "CODCLEF");
  }
  return lignes;
}

// Puts a copied row back in the file's buffer so that the item readers see it again. It does not
// move the file's position, and the row must come from the same file, since its full length is
// written.
void ChargeLigneConstruction(const char* fichier, const LigneConstruction& l) {
  std::memcpy(TamponHF(fichier), l.data(), l.size());
}

// Rebuilds the 17-character key from the buffer: 9 for the dossier and owner, 5 for the rubric, 3
// for the number. The padding keeps the positions fixed, so that keys can be compared and cut by
// position.
std::string CleLigneConstruction(const char* fichier) {
  return AjusteLongueur(TexteItemHF(fichier, items::poste::CodeClient), 9) +
         AjusteLongueur(TexteItemHF(fichier, items::poste::Rubrique), 5) +
         AjusteLongueur(TexteItemHF(fichier, items::poste::Numero), 3);
}

// The ninth character of the code tells the owner: '1' or '2' for one person, '3' for both, as
// PartsSelonProprietaire reads it.
char ProprietaireConstruction(const char* fichier) {
  return CharAt(TexteItemHF(fichier, items::poste::CodeClient), 9);
}

std::string SansBlancsADroite(const std::string& t) { return SupprimeBlancs(t, 2); }

std::string LibelleLigneConstruction(const char* fichier, const std::string& defaut) {
  const std::string l = TexteItemHF(fichier, items::poste::Libelle);
  return EstVide(l) ? defaut : SansBlancsADroite(l);
}

// The search may stop on a neighbouring rubric, hence the comparison of the key before the label
// is used. The default replaces a missing rubric, not a blank label; callers that pass an empty
// default test the result to choose their own wording.
std::string LibelleRubriqueConstruction(const std::string& rubrique, const std::string& defaut) {
  HLitRecherche("RUBRIQUE", "CODRUBR", rubrique);
  if (!HEnDehors() && TexteCleHF("RUBRIQUE", "CODRUBR") == rubrique)
    return SansBlancsADroite(TexteItemHF("RUBRIQUE", items::rubrique::Libelle));
  return defaut;
}

// The projection's yearly arrays run from 1, the items' sub-indexes from 0: year 1 is sub-index 0.
// The category copy below shifts in the same way.
void CopieAnneesConstruction(ParAnnee<double>& t, const char* fichier, int item) {
  for (int i = 1; i <= kAnneesProjection; ++i) t[i] = ReelItemHF(fichier, item, i - 1);
}
void CopieCategoriesConstruction(ParCategorie<double>& t, const char* fichier, int item) {
  for (int j = 1; j <= kCategoriesProjection; ++j) t[j] = ReelItemHF(fichier, item, j - 1);
}

// A new row of the copy: the next free number of the dossier part and
// rubric, the buffer cleared; the caller fills the rest and adds it.
std::string NouvelleLigneConstruction(const char* fichier, int itemMarqueur,
                                      const std::string& partie, const std::string& rubrique) {
  // The numbering call works with the file's buffer, so the key is obtained first and the buffer
  // cleared after it. In the key, characters 1 to 9 are the dossier part, 10 to 14 the rubric and
  // 15 to 17 the number.
  const std::string cle =
      NouveauNumeroCodClef(AjusteLongueur(partie, 9) + rubrique, TamponHF(fichier), fichier);
  HRaz(fichier);
  EcritTexteItemHF(fichier, items::poste::CodeClient, CopyFrom(cle, 1, 9));
  EcritTexteItemHF(fichier, items::poste::Rubrique, rubrique);
  EcritTexteItemHF(fichier, items::poste::Numero, CopyFrom(cle, 15, 3));
  // Marks the row with "E" in the item the caller names. Nothing is stored yet: the row exists in
  // the buffer alone until the caller runs HAjoute, so the file must not be read in between.
  EcritTexteItemHF(fichier, itemMarqueur, "E");
  return CopyFrom(cle, 1, 9) + rubrique + CopyFrom(cle, 15, 3);
}

// Shares are percentages of the whole asset. With a fraction of 0.4, owner '1' gives 40 to the
// client, and owner '3' gives 20 to each. Another owner leaves both at 0.
void PartsSelonProprietaire(ElementPatrimoine& b, char proprietaire, double fraction = 1) {
  b.PartClient = b.PartConjoint = 0;
  if (proprietaire == '1') b.PartClient = 100 * fraction;
  else if (proprietaire == '2') b.PartConjoint = 100 * fraction;
  else if (proprietaire == '3') b.PartClient = b.PartConjoint = 100 * fraction / 2;
}

// An amount that rounds to 0 counts as no amount. Callers rely on this before dividing by the
// amount.
bool ArrondiPositif(double x) { return ArrondiEntier(x) > 0; }

// ---- Registration --------------------------------------------------------

// Evolves and registers the element; null when a key of it was taken
// already (the element is then dropped).
RDataProjection* Enregistre(Construction& c, std::unique_ptr<RDataProjection> e) {
  // The evolution is computed before the element is registered. The plain pointer is taken first
  // because registration receives the owning pointer by reference and may empty it; the result is
  // for access, not for ownership.
  CalculeEvolutionElement(c.p, *e, true);
  RDataProjection* brut = e.get();
  return EnregistreElementProjection(c.p, e) ? brut : nullptr;
}

// Hands out flow slots 1, 2, 3, 4 and then 1 again: a counter of 0 gives slot 1, and so does a
// counter of 4. ModeleCommun puts the counter back to 0 for a new element.
ElementFlux& FluxSuivant(Construction& c, RDataProjection& e) {
  c.compteur = c.compteur % 4 + 1;
  return e.Flux[c.compteur];
}

// ---- Step 2 and 3: retirement ----------------------------------------------

void RetraitePersonne(Construction& c, int personne) {
  // Settles one person's retirement: picks the date, asking the user if need be, sets the two
  // retirement flags later steps test, and builds a pension element when the date falls before the
  // projection's end. For person 1 it also sets the couple's state.
  XProjection& p = c.p;
  const std::string code = c.prefixe + std::to_string(personne);
  const RetraiteProjection date = LitRetraiteProjection(code);
  const bool trouve = LitEnregistrementExact("CLIENT", "CODCLI", code);
  // Without a record for the second person there is nothing to set, and the flags stay false.
  // Person 1 goes on even without a record, with empty dates and no partner, because the couple
  // fields below must be filled.
  if (personne == 2 && !trouve) return;
  std::string calculee, naissance, situation;
  if (trouve) {
    naissance = TexteItemHF("CLIENT", items::client::DateNaissance);
    situation = TexteItemHF("CLIENT", items::client::SituationFamille);
    calculee = date.Date;
  }
  (personne == 1 ? p.DateNaissanceClient : p.DateNaissanceConjoint) = naissance;
  const std::string stockee = SupprimeEspaces(personne == 1 ? p.Stockee.DateRetraiteClient.Get()
                                                            : p.Stockee.DateRetraiteConjoint.Get());
  std::string effective = calculee;
  // The study's own date matters when it reads as a number above 20111001 and differs from the
  // calculated one. In that case the user chooses; otherwise the calculated date is taken without
  // a question.
  if (ConvertitEnEntier(stockee) > 20111001 && stockee != calculee) {
    const std::string designation =
        personne == 1 ? c.detail->DonneDesignation() : c.detail->DonneDesignationConjoint();
    EnvoieCommandeWD("OUINON,La date de retraite à était redéfinie de " +
                     TexteSurPourCommande(designation) + " à " + FormateDate(stockee, false) +
                     ". Voulez vous la conserver ?");
    // A reply other than 1 leaves the calculated date in force.
    if (ValeurRetourWD == 1) effective = stockee;
  }
  (personne == 1 ? p.DateRetraiteEffClient : p.DateRetraiteEffConjoint) = effective;

  // Taken from person 1's record alone: "M" and "P" mean a couple, another value means a person
  // alone. MouvementsDivers and ChiffreFoyer read AvecConjoint, so this call must come before
  // those steps.
  if (personne == 1) {
    p.MotConjoint = situation == "M" ? "conjoint" : situation == "P" ? "partenaire" : "";
    p.AvecConjoint = p.MotConjoint.empty() ? 0 : 1;
    const auto libelles = LibellesInfluenceRetraite(p.MotConjoint, p.AvecConjoint != 0);
    for (int k = 1; k <= 5; ++k) p.LibellesInfluence[k] = libelles[k - 1];
  }

  // Dates are year, month, day text, so string order is date order. Empty text sorts before every
  // date, which is why the next test excludes it explicitly. A person who retired before the work
  // date also passes that test and gets a pension element.
  c.retraite[personne] = effective < c.dateJour;
  c.retraiteDansProjection[personne] = !effective.empty() && effective < c.finProjection;
  if (!c.retraiteDansProjection[personne]) return;

  const std::string designation =
      personne == 1 ? c.detail->DonneDesignation() : c.detail->DonneDesignationConjoint();
  std::string cle;
  // Looks for the person's first 40002 income row. The comparison on 14 characters covers person
  // and rubric, so a row of the other person or of the next rubric is not taken.
  HLitRecherche("REVENUS", "CODCLEF", code + "40002");
  if (!HEnDehors() && CopyFrom(TexteCleHF("REVENUS", "CODCLEF"), 1, 14) == code + "40002")
    cle = CopyFrom(TexteCleHF("REVENUS", "CODCLEF"), 1, 17);
  auto e = std::make_unique<RDataProjection>();
  ElementFlux& F = e->Flux[1];
  F.Present = 1;
  // No pension row yet: one is estimated and added to the copy. Present goes to 0, the value this
  // builder gives to flows whose row it created itself, against 1 for rows found in the dossier.
  if (cle.empty()) {
    const double pension = EstimePensionsRetraite(code);
    cle = NouvelleLigneConstruction("REVENUS", items::revenus::Marque, code, "40002");
    EcritReelItemHF("REVENUS", items::revenus::Montant, pension);
    EcritTexteItemHF("REVENUS", items::revenus::Libelle,
                     CopyFrom("Pension de retraite (" + designation + ")", 1, 30));
    EcritTexteItemHF("REVENUS", items::revenus::DateDebut, effective);
    HAjoute("REVENUS");
    F.Present = 0;
  }
  // Read back by key so that a row found and a row just added are handled by the same lines below.
  LitEnregistrementExact("REVENUS", "CODCLEF", cle);
  e->DateDebut = effective;
  F.Libelle = LibelleLigneConstruction("REVENUS", "");
  F.Cle = cle;
  F.Categorie = kCategoriePension;
  F.Nature = kNatureRevenu;
  // Code 3 for the client's pension and 5 for the partner's, the same pair FluxResiduels gives to
  // other 40002 rows.
  F.Influence = personne == 1 ? 3 : 5;
  F.Montant = ReelItemHF("REVENUS", items::revenus::Montant);
  // The pension is estimated in today's money and revalued on prices each
  // year (CSS L161-23-1): it grows as the projection's inflation, unless the
  // study stores a rate of its own.
  const double inflation = p.Stockee.TauxInflation.Get() * 100;
  // The stored inflation is a fraction and the flow's rates are percentages: 0.02 becomes 2. The
  // person's own rates are used as stored, and a 0 there means none, so such a year grows by 2 in
  // this example.
  for (int i = 1; i <= kAnneesProjection; ++i) {
    const double propre =
        (personne == 1 ? p.Stockee.TauxRetraiteClient : p.Stockee.TauxRetraiteConjoint)[i - 1].Get();
    F.Taux[i] = propre != 0 ? propre : inflation;
    F.Montants[i] =
        (personne == 1 ? p.Stockee.MontantsRetraiteClient : p.Stockee.MontantsRetraiteConjoint)[i - 1]
            .Get();
  }
  F.LibelleRubrique = LibelleRubriqueConstruction("40002", "Retraite");
  (personne == 1 ? e->Bien.PartClient : e->Bien.PartConjoint) = 100;
  // The result is null if the key was already registered, so the projection's retirement pointers
  // can be null even for a person with a pension.
  RDataProjection* r = Enregistre(c, std::move(e));
  (personne == 1 ? p.ElementRetraiteClient : p.ElementRetraiteConjoint) = r;
}

// ---- Step 4 and 5: catch-all movements and tax rows ------------------------------

std::string ChiffreFoyer(const Construction& c) { return c.p.AvecConjoint ? "3" : "1"; }

// Adds two rows with an amount of 0 to the copy, one income and one expense, and keeps a pointer
// to the element of each. They give the projection a place for withdrawals and deposits that
// belong to no particular asset.
void MouvementsDivers(Construction& c) {
  XProjection& p = c.p;
  const std::string partie = c.prefixe + ChiffreFoyer(c);
  struct Divers {
    const char* fichier;
    int marqueur;
    const char* rubrique;
    const char* libelle;
    uint8_t categorie, nature;
    RDataProjection** cible;
  };
  // A withdrawal reaches the household as income and a deposit leaves it as expense, hence the
  // files and natures paired here. The last column is the address of the projection's pointer to
  // fill.
  const Divers divers[] = {
      {"REVENUS", items::revenus::Marque, "40999", "Retraits divers", kCategorieRetraits, kNatureRevenu,
       &p.ElementRetraits},
      {"DEPENSES", items::depenses::Marque, "52001", "Apports divers", kCategorieApports, kNatureDepense,
       &p.ElementApports},
  };
  for (const Divers& d : divers) {
    const std::string cle = NouvelleLigneConstruction(d.fichier, d.marqueur, partie, d.rubrique);
    EcritReelItemHF(d.fichier, items::poste::Montant, 0);
    EcritTexteItemHF(d.fichier, items::poste::Libelle, d.libelle);
    EcritTexteItemHF(d.fichier, items::poste::DateDebut, p.DateDebutProjection);
    // The prepared row lives only in the file's buffer, and computing the element's evolution in
    // Enregistre may use that buffer. The bytes are saved here and put back just before HAjoute;
    // without this, another row's content could be added.
    const std::vector<uint8_t> ligne(TamponHF(d.fichier), TamponHF(d.fichier) + BufferSize(d.fichier));
    auto e = std::make_unique<RDataProjection>();
    ElementFlux& F = e->Flux[1];
    F.Present = 0;
    F.Libelle = d.libelle;
    F.Cle = cle;
    F.Montant = 0;
    F.Influence = 1;
    F.Categorie = d.categorie;
    F.Nature = d.nature;
    // Split evenly for a couple, in line with the owner digit "3" that ChiffreFoyer gave the row.
    if (p.AvecConjoint) e->Bien.PartClient = e->Bien.PartConjoint = 50;
    else e->Bien.PartClient = 100;
    *d.cible = Enregistre(c, std::move(e));
    std::memcpy(TamponHF(d.fichier), ligne.data(), ligne.size());
    HAjoute(d.fichier);
  }
}

// Makes sure the copy has a 51001 and a 51005 tax row, adding the missing one with an amount of 0.
// FluxResiduels finds its income tax and IFI elements through these rows, and it keeps tax rows of
// 0 for that reason.
void LignesImpotsManquantes(Construction& c) {
  bool ir = false, ifi = false;
  HLitRecherche("IMPOTS", "CODCLEF", c.prefixe);
  while (!HEnDehors() &&
         CopyFrom(TexteItemHF("IMPOTS", items::impots::CodeClient), 1, 8) == c.prefixe) {
    const std::string r = TexteItemHF("IMPOTS", items::impots::Rubrique);
    ir = ir || r == "51001";
    ifi = ifi || r == "51005";
    HLitSuivant("IMPOTS", "CODCLEF");
  }
  for (const auto& [present, rubrique] : {std::pair{ir, "51001"}, std::pair{ifi, "51005"}}) {
    if (present) continue;
    NouvelleLigneConstruction("IMPOTS", items::impots::Marque, c.prefixe + ChiffreFoyer(c), rubrique);
    EcritReelItemHF("IMPOTS", items::impots::Montant, 0);
    HAjoute("IMPOTS");
  }
}

// ---- Step 6: assets --------------------------------------------------------------

bool SansValeur(const ParAnnee<double>& t) {
  // Tests for exact zeros: a single tiny rate is enough for the record's own values to be kept as
  // a whole.
  for (int i = 1; i <= kAnneesProjection; ++i)
    if (t[i] != 0) return false;
  return true;
}
bool SansValeur(const ParCategorie<double>& t) {
  for (int j = 1; j <= kCategoriesProjection; ++j)
    if (t[j] != 0) return false;
  return true;
}

// What the record leaves empty comes from the projection's parameters and
// the classification the asset projection uses: the class's growth rate for
// every year, the whole value in the class's categories.
void ClasseParDefaut(ElementPatrimoine& b, const ClasseActifProjection& classe,
                     const std::array<double, 9>& taux) {
  if (classe.classeTaux > 0 && SansValeur(b.Taux))
    for (int i = 1; i <= kAnneesProjection; ++i) b.Taux[i] = taux[static_cast<size_t>(classe.classeTaux)];
  // The four splits are judged one by one: a record that fills its risk split but leaves liquidity
  // empty keeps the first and gets 100 percent in the class's category for the second. A category
  // of 0 leaves the split empty.
  const std::pair<ParCategorie<double>*, int> categories[] = {{&b.Risque, classe.profil.risque},
                                                              {&b.Liquidite, classe.profil.liquidite},
                                                              {&b.ClasseActif, classe.profil.classe},
                                                              {&b.Placement, classe.profil.terme}};
  for (const auto& [t, categorie] : categories)
    if (categorie > 0 && SansValeur(*t)) (*t)[categorie] = 100;
}

// What a household must pay, its expenses and repayments, is an
// indispensable use of its income when the row says no other, as the
// budget projection classes them.
constexpr int kUsageIndispensable = 2;
// An empty split becomes 100 in category 2; a split with a value in some category is left as it
// is, even if it does not add up to 100.
void UsageParDefaut(ParCategorie<double>& repartition) {
  if (SansValeur(repartition)) repartition[kUsageIndispensable] = 100;
}

// A flow row without rates of its own grows at its class's rate, as the
// budget projection takes it.
void TauxFluxParDefaut(ElementFlux& F, const char* fichier, const std::string& rubrique,
                       const std::array<double, 9>& taux) {
  // Must run after the row's own rates have been copied into the flow, since it fills them just
  // when they are all 0. A rubric without a class keeps its zeros.
  const int classe = ClasseFluxProjection(fichier, rubrique);
  if (classe > 0 && SansValeur(F.Taux))
    for (int i = 1; i <= kAnneesProjection; ++i) F.Taux[i] = taux[static_cast<size_t>(classe)];
}

// Fills what asset types have in common from the row now in the buffer of d.fichier. The caller
// must have loaded that row, and completes the element afterwards with flows, movements or a
// corrected value, share or end date.
void ModeleCommun(Construction& c, RDataProjection& e, const DispositionConstruction& d) {
  const char* f = d.fichier;
  const TypeActifDescription* desc = DecritTypeActif(d.typeActif, d.societe);
  ElementPatrimoine& b = e.Bien;
  // Personal retirement contracts are the one type built here with Actif at 0.
  b.Actif = d.typeActif == kActifRetrPers ? 0 : 1;
  b.Libelle = LibelleLigneConstruction(f, desc->libelle);
  e.DateDebut = TexteItemHF(f, d.dateDebut);
  if (d.dateFin > 0) e.DateFin = TexteItemHF(f, d.dateFin);
  // Whole shares for now; for PARTICIP rows ConstruitFichier computes them again with the
  // holding's coefficient.
  PartsSelonProprietaire(b, ProprietaireConstruction(f));
  b.Classe = desc->classe;
  b.TypeActif = d.typeActif;
  b.Cle = CleLigneConstruction(f);
  b.Valeur = ReelItemHF(f, d.valeur);
  b.LibelleRubrique =
      LibelleRubriqueConstruction(TexteItemHF(f, items::poste::Rubrique), desc->libelleRubrique);
  CopieAnneesConstruction(b.Taux, f, d.taux);
  CopieAnneesConstruction(b.Apports, f, d.apports);
  CopieAnneesConstruction(b.Retraits, f, d.retraits);
  CopieAnneesConstruction(b.ValeurImposee, f, d.imposee);
  // The four splits sit in consecutive items. For IMMOBUSA, with splits at 50, risk is item 50,
  // liquidity 51, asset class 52 and placement 53.
  if (d.splits > 0) {
    CopieCategoriesConstruction(b.Risque, f, d.splits);
    CopieCategoriesConstruction(b.Liquidite, f, d.splits + 1);
    CopieCategoriesConstruction(b.ClasseActif, f, d.splits + 2);
    CopieCategoriesConstruction(b.Placement, f, d.splits + 3);
  }
  // Comes after the copies above, because the defaults go only where the record left nothing.
  if (const ClasseActifProjection* classe = ClasseActifProjectionFichier(f))
    ClasseParDefaut(b, *classe, c.tauxClasses);
  c.compteur = 0;
}

struct LienConstruction {
  std::string fichier;
  std::string cle;
};

// Cuts the link pairs out of the row in the buffer: names of 8 characters every 9, keys of 17
// every 18. Link k = 2 is read at offsets 18 and 36. Empty links are kept, so the index in the
// list still tells the position in the record.
std::vector<LienConstruction> LiensConstruction(const DispositionConstruction& d) {
  std::vector<LienConstruction> liens;
  for (int k = 0; k < d.nbLiens; ++k)
    liens.push_back({MetEnMajuscules(SupprimeEspaces(ItemSubText(d.fichier, d.liensNoms, 9 * k, 8))),
                     ItemSubText(d.fichier, d.liensCles, 18 * k, 17)});
  return liens;
}

// On success the linked file's buffer holds the linked row, and the flow builders read it from
// there. The key is compared again after the read, so a row with another key is refused; an empty
// link gives false without a read.
bool LitLien(const LienConstruction& l) {
  return !EstVide(l.cle) && LitEnregistrementExact(l.fichier, "CODCLEF", l.cle) &&
         CleLigneConstruction(l.fichier.c_str()) == AjusteLongueur(l.cle, 17);
}

// A flow of a linked income row (the REVENUS buffer).
void FluxRevenuLie(ElementFlux& F, uint8_t categorie, uint8_t influence, const char* defaut) {
  // Reads the buffer, not the file, so it also serves for a row that has been prepared but not yet
  // added. It sets Present to 1, and callers that created the row must put it back to 0
  // afterwards.
  F.Cle = CleLigneConstruction("REVENUS");
  F.Libelle = LibelleLigneConstruction("REVENUS", "");
  F.Categorie = categorie;
  F.Nature = kNatureRevenu;
  F.Influence = influence;
  F.Present = 1;
  F.Montant = ReelItemHF("REVENUS", items::revenus::Montant);
  CopieAnneesConstruction(F.Taux, "REVENUS", items::revenus::TauxAnnuels);
  CopieAnneesConstruction(F.Montants, "REVENUS", items::revenus::MontantsAnnuels);
  F.LibelleRubrique =
      LibelleRubriqueConstruction(TexteItemHF("REVENUS", items::revenus::Rubrique), defaut);
}

// The tax counterpart of FluxRevenuLie, to be called right after a successful LitLien on IMPOTS.
// The influence is fixed at 1 here and not read from the row.
void FluxImpotLie(ElementFlux& F) {
  F.Cle = CleLigneConstruction("IMPOTS");
  F.Libelle = LibelleLigneConstruction("IMPOTS", "");
  F.Categorie = kCategorieImpot;
  F.Nature = kNatureImpot;
  F.Influence = 1;
  F.Present = 1;
  F.Montant = ReelItemHF("IMPOTS", items::impots::Montant);
  CopieAnneesConstruction(F.Taux, "IMPOTS", items::impots::TauxAnnuels);
  CopieAnneesConstruction(F.Montants, "IMPOTS", items::impots::MontantsAnnuels);
  F.LibelleRubrique =
      LibelleRubriqueConstruction(TexteItemHF("IMPOTS", items::impots::Rubrique), "Taxe et impôt");
}

// The links of a property, a company or land: taxes and rents.
void LiensImmobiliers(Construction& c, RDataProjection& e, const DispositionConstruction& d,
                      bool revenus) {
  // The list is complete before the first link is read, so the reads that follow cannot affect it.
  // Links to other files, or to rows that are gone, are passed over.
  const auto liens = LiensConstruction(d);
  for (size_t k = 0; k < liens.size(); ++k) {
    const LienConstruction& l = liens[k];
    if (l.fichier == "IMPOTS" && LitLien(l)) {
      // For IMMOBUSA the slot follows the link's position: a tax in the third link goes to Flux[3]
      // even if the first two are empty. The other types take the next slot, which leaves no gaps
      // between taxes and rents.
      FluxImpotLie(d.typeActif == kActifImmobUsa ? e.Flux[static_cast<int>(k) + 1] : FluxSuivant(c, e));
    } else if (revenus && l.fichier == "REVENUS" && LitLien(l)) {
      FluxRevenuLie(FluxSuivant(c, e), kCategorieRevenuFoncier, 1, "Revenus foncier");
    }
  }
}

// The rents declared for a rental property, year by year from its land-income
// record.
void LoyersDeclares(Construction& c, RDataProjection& e) {
  // The property's key, year and holding are read first, while the caller's IMMORAPP row is still
  // in the buffer. Income rows are then matched through the key they carry of the property, not
  // through the property's own links.
  const std::string cleBien = e.Bien.Cle;
  const std::string anneeBien = TexteItemHF("IMMORAPP", items::immorapp::DateAcquisition);
  const bool moitie = TexteItemHF("IMMORAPP", items::immorapp::Detention) == "3";
  const auto revenus = LignesConstruction("REVENUS", c.prefixe);
  for (const auto& l : revenus) {
    ChargeLigneConstruction("REVENUS", l);
    if (AjusteLongueur(TexteItemHF("REVENUS", items::revenus::CleLiee), 17) !=
        AjusteLongueur(cleBien, 17))
      continue;
    ElementFlux& F = FluxSuivant(c, e);
    // The slot counter starts again after 4, so the slot may have been filled before; it is
    // emptied so that no rate or amount of an earlier flow remains.
    F = ElementFlux{};
    F.Cle = CleLigneConstruction("REVENUS");
    F.Libelle = LibelleLigneConstruction("REVENUS", "");
    F.Categorie = kCategorieRevenuFoncier;
    F.Nature = kNatureRevenu;
    F.Influence = 1;
    F.SousType = 1;
    F.Present = 1;
    F.Montant = ReelItemHF("REVENUS", items::revenus::Montant);
    F.LibelleRubrique = LibelleRubriqueConstruction(
        TexteItemHF("REVENUS", items::revenus::Rubrique), "Revenus foncier");
    // Without a land-income record the flow keeps the income row's amount, with its yearly rates
    // and amounts at 0.
    if (!LitEnregistrementExact("RFONCIER", "CODCLEF", cleBien)) continue;
    const int anneeTravail = ConvertitEnEntier(CopyFrom(c.dateJour, 1, 4));
    const int debut = ConvertitEnEntier(CopyFrom(anneeBien, 1, 4));
    int n = 0;
    double dernier = 0;
    // Column r of the land-income record stands for the acquisition year plus r - 1, and years
    // before the work year are skipped. Acquired in 2022 with a work date in 2025, columns 1 to 3
    // are passed over and column 4 becomes year n = 1.
    for (int r = 1; r <= kAnneesProjection && n < kAnneesProjection; ++r) {
      if (debut + r - 1 < anneeTravail) continue;
      // Receipts less charges and interest: 10000 with 2000 and 1000 gives 7000, and 3500 once
      // halved for a holding of "3". A loss stays negative.
      long double net = static_cast<long double>(
                            ReelItemHF("RFONCIER", items::rfoncier::RecettesParAnnee, r - 1)) -
                        (static_cast<long double>(
                             ReelItemHF("RFONCIER", items::rfoncier::ChargesParAnnee, r - 1)) +
                         ReelItemHF("RFONCIER", items::rfoncier::InteretsParAnnee, r - 1));
      if (moitie) net /= 2;
      ++n;
      dernier = static_cast<double>(net);
      // The first year kept also replaces the income row's amount as the flow's starting amount.
      if (n == 1) F.Montant = dernier;
      F.Taux[n] = 0;
      F.Montants[n] = dernier;
    }
    // The last net amount is repeated up to the end of the projection. Starting from m = 2 means
    // nothing is filled when no year was kept (n = 0), and the income row's amount then stands.
    for (int m = n + 1; m >= 2 && m <= kAnneesProjection; ++m) {
      F.Taux[m] = 0;
      F.Montants[m] = dernier;
    }
  }
}

// When every yearly rate of the movement but the first is 0, the contract's
// first withdrawal rate holds for every year.
void CompleteTauxRetraits(ElementFlux& M, double premierTaux) {
  // Rates are compared after rounding, so a yearly rate that rounds to 0 does not count as one.
  for (int i = 2; i <= kAnneesProjection; ++i)
    if (ArrondiEntier(M.Taux[i]) != 0) return;
  // The contract holds a fraction and the flow a percentage: 0.04 becomes 4. Year 1 is overwritten
  // too.
  for (int i = 1; i <= kAnneesProjection; ++i) M.Taux[i] = premierTaux * 100;
}

// The expense row of a savings asset's deposits, added to the copy, and the
// asset's movement [2] that follows it.
ElementFlux& MouvementDepenseAjoute(RDataProjection& e, const std::string& partie,
                                   const std::string& libelle, double montant,
                                   const ParAnnee<double>& taux, const ParAnnee<double>& montants,
                                   const ParCategorie<double>& repartition,
                                   uint8_t categorieMouvement, const char* defaut) {
  // Prepares the row, fills it, copies the same figures into Mouvements[2] and adds the row at the
  // end. The caller must have read its amounts and arrays beforehand; the reference returned lets
  // it adjust the movement, not the stored row.
  const std::string cle = NouvelleLigneConstruction("DEPENSES", items::depenses::Marque, partie, "52001");
  EcritTexteItemHF("DEPENSES", items::depenses::Libelle, libelle);
  EcritTexteItemHF("DEPENSES", items::depenses::DateDebut, e.DateDebut);
  EcritReelItemHF("DEPENSES", items::depenses::Montant, montant);
  for (int i = 1; i <= kAnneesProjection; ++i) {
    EcritReelItemHF("DEPENSES", items::depenses::TauxAnnuels, taux[i], i - 1);
    EcritReelItemHF("DEPENSES", items::depenses::MontantsAnnuels, montants[i], i - 1);
  }
  for (int j = 1; j <= kCategoriesProjection; ++j)
    EcritReelItemHF("DEPENSES", items::depenses::Repartition, repartition[j], j - 1);
  ElementFlux& M = e.Mouvements[2];
  M.Cle = cle;
  M.Libelle = libelle;
  // The row is created here, so it is marked as not present in the dossier, whatever the source
  // contract held.
  M.Present = 0;
  M.Influence = CodeInfluence(ItemByte("DEPENSES", items::depenses::Influence));
  M.Categorie = kCategorieDepense;
  M.CategorieMouvement = categorieMouvement;
  M.Nature = kNatureDepense;
  M.Montant = montant;
  M.LibelleRubrique = LibelleRubriqueConstruction("52001", defaut);
  M.Taux = taux;
  M.Montants = montants;
  M.Repartition = repartition;
  HAjoute("DEPENSES");
  return M;
}

// Gives the account its two movements: Mouvements[1] as income, from a linked income row or from a
// new one, and Mouvements[2] as expense, from a row that is added in both cases.
void MouvementsLiquidite(RDataProjection& e, const DispositionConstruction& d,
                         const LigneConstruction& ligne) {
  const std::string partie = CopyFrom(e.Bien.Cle, 1, 9);
  bool lie = false;
  // The first linked income row that can be read is used and the search stops; there is a single
  // income movement to fill.
  for (const auto& l : LiensConstruction(d)) {
    if (l.fichier != "REVENUS" || !LitLien(l)) continue;
    FluxRevenuLie(e.Mouvements[1], kCategorieAutreRevenu, 0, "Revenus liés à une liquidité");
    e.Mouvements[1].CategorieMouvement = 2;
    e.Mouvements[1].Influence = CodeInfluence(ItemByte("REVENUS", items::revenus::Influence));
    lie = true;
    break;
  }
  // Loads the account's row again so that the reads below concern this account whatever was read
  // for the links. All its figures are then taken before new rows are prepared.
  ChargeLigneConstruction("LIQUIDIT", ligne);
  const double montant51 = ReelItemHF("LIQUIDIT", items::liquidit::VersementAnnuel),
              montant52 = ReelItemHF("LIQUIDIT", items::liquidit::RetraitAnnuel);
  ParAnnee<double> t53, t54, t55, t56;
  ParCategorie<double> r57;
  CopieAnneesConstruction(t53, "LIQUIDIT", 53);
  CopieAnneesConstruction(t54, "LIQUIDIT", 54);
  CopieAnneesConstruction(t55, "LIQUIDIT", 55);
  CopieAnneesConstruction(t56, "LIQUIDIT", 56);
  CopieCategoriesConstruction(r57, "LIQUIDIT", 57);
  const std::string libelle = CopyFrom(e.Bien.Libelle, 1, 30);
  // The annual amount of VersementAnnuel, with items 53 and 55, goes to this income row;
  // RetraitAnnuel, with items 54, 56 and 57, goes to the expense row further down.
  if (!lie) {
    const std::string cle = NouvelleLigneConstruction("REVENUS", items::revenus::Marque, partie, "40999");
    EcritTexteItemHF("REVENUS", items::revenus::Libelle, "Apport - " + libelle);
    EcritTexteItemHF("REVENUS", items::revenus::DateDebut, e.DateDebut);
    EcritReelItemHF("REVENUS", items::revenus::Montant, montant51);
    for (int i = 1; i <= kAnneesProjection; ++i) {
      EcritReelItemHF("REVENUS", items::revenus::TauxAnnuels, t53[i], i - 1);
      EcritReelItemHF("REVENUS", items::revenus::MontantsAnnuels, t55[i], i - 1);
    }
    // The flow is filled from the row still waiting in the buffer, before HAjoute, and its key and
    // Present mark are then set by hand because FluxRevenuLie treats the row as an existing one.
    FluxRevenuLie(e.Mouvements[1], kCategorieAutreRevenu, 0, "Vente de valeurs Mobilières");
    e.Mouvements[1].Cle = cle;
    e.Mouvements[1].CategorieMouvement = 2;
    e.Mouvements[1].Present = 0;
    e.Mouvements[1].Influence = CodeInfluence(ItemByte("REVENUS", items::revenus::Influence));
    HAjoute("REVENUS");
  }
  MouvementDepenseAjoute(e, partie, "Retait - " + libelle, montant52, t54, t56, r57, 3,
                         "Achat de valeurs Mobilières");
}

// Completes a PRIMEUNI element: end date, premiums and net rate, then an income movement for
// withdrawals and an expense movement for deposits. The genres 07003 and 07004 change several of
// these steps.
void ContratAssuranceVie(RDataProjection& e, const DispositionConstruction& d,
                         const LigneConstruction& ligne) {
  ChargeLigneConstruction("PRIMEUNI", ligne);
  const std::string genre = TexteItemHF("PRIMEUNI", items::primeuni::Genre);
  const bool vieEntiere = genre == "07003";
  const double premierRetrait = ReelItemHF("PRIMEUNI", items::primeuni::Retraits, 0);
  if (genre == "07004") {
    // A contract of this kind is only its movements.
    e.Bien.TypeActif = 0;
    e.Bien.Actif = 0;
  } else {
    // The end date is the start plus the duration in years: a start in 2020 and a duration of 8
    // end in 2028. With a duration under 1 the end date stays empty.
    const int duree = ItemInt16("PRIMEUNI", 13);
    e.DateFin.clear();
    if (duree >= 1) AjouteAnnees(e.DateDebut, duree, e.DateFin);
    e.Bien.Versements = ReelItemHF("PRIMEUNI", items::primeuni::Primes);
    if (TexteItemHF("PRIMEUNI", items::primeuni::Rubrique) == "07002") e.Bien.Nature = 2;
    const std::string exoneration =
        TexteItemHF("PRIMEUNI", items::primeuni::ExonerationPrelevements);
    const double taux15 = ReelItemHF("PRIMEUNI", items::primeuni::Rendement);
    // The contract's yield is a fraction and becomes a percentage. With "O" for exemption it is
    // used whole, 0.03 giving 3; otherwise the social levies are taken off first.
    const double r = exoneration == "O"
                        ? taux15 * 100
                        : static_cast<double>(MontantNetPrelevementsSociaux(0, exoneration, taux15) * 100);
    // Year 1 takes this rate in all cases. The following years take it only when none of them has
    // a rate that counts to two decimals: 0.004 is ignored, 0.01 is not. Rates already set by
    // ModeleCommun, from the record or the class, therefore stay for those years.
    e.Bien.Taux[1] = r;
    bool autre = false;
    for (int i = 2; i <= kAnneesProjection; ++i) autre = autre || ArrondiEntier(e.Bien.Taux[i] * 100) != 0;
    if (!autre)
      for (int i = 2; i <= kAnneesProjection; ++i) e.Bien.Taux[i] = r;
  }
  const std::string partie = CopyFrom(e.Bien.Cle, 1, 9);
  const std::string libelle = CopyFrom(e.Bien.Libelle, 1, 30);
  bool lie = false;
  for (const auto& l : LiensConstruction(d)) {
    if (l.fichier != "REVENUS" || !LitLien(l)) continue;
    ElementFlux& M = e.Mouvements[1];
    FluxRevenuLie(M, kCategorieAutreRevenu, CodeInfluence(ItemByte("REVENUS", items::revenus::Influence)),
                  "Retraits partiels");
    M.CategorieMouvement = 0;
    // The linked withdrawal is added to the contract's value: 100000 with a withdrawal of 5000
    // starts at 105000. Without a linked row the value is left alone.
    e.Bien.Valeur += M.Montant;
    CompleteTauxRetraits(M, premierRetrait);
    lie = true;
    break;
  }
  // Same need as for the accounts: the contract's row goes back in the buffer, and its amounts,
  // rates and split are all read before new rows are prepared.
  ChargeLigneConstruction("PRIMEUNI", ligne);
  const double montant72 = ReelItemHF("PRIMEUNI", items::primeuni::RetraitAnnuel),
              montant73 = ReelItemHF("PRIMEUNI", items::primeuni::VersementAnnuel);
  const double montant6 = ReelItemHF("PRIMEUNI", items::primeuni::Montant2);
  ParAnnee<double> t74, t75, t76, t77;
  ParCategorie<double> r78;
  CopieAnneesConstruction(t74, "PRIMEUNI", 74);
  CopieAnneesConstruction(t75, "PRIMEUNI", 75);
  CopieAnneesConstruction(t76, "PRIMEUNI", 76);
  CopieAnneesConstruction(t77, "PRIMEUNI", 77);
  CopieCategoriesConstruction(r78, "PRIMEUNI", 78);
  // A contract held by both has a client share above 0 and so counts as the client's when the
  // influence codes are chosen.
  const bool client = e.Bien.PartClient > 0;
  if (!lie) {
    const std::string cle = NouvelleLigneConstruction("REVENUS", items::revenus::Marque, partie, "40006");
    EcritTexteItemHF("REVENUS", items::revenus::Libelle, "Retait - " + libelle);
    EcritTexteItemHF("REVENUS", items::revenus::DateDebut, e.DateDebut);
    // A 07003 contract whose annual withdrawal rounds to 0 uses its second amount instead; other
    // genres keep the annual withdrawal, even at 0.
    EcritReelItemHF("REVENUS", items::revenus::Montant,
                    vieEntiere && ArrondiEntier(montant72) == 0 ? montant6 : montant72);
    // A scratch flow used to work out the rates: CompleteTauxRetraits changes the rates of a flow,
    // and the result must be in the row before FluxRevenuLie reads it back.
    ElementFlux M;
    M.Taux = t74;
    if (vieEntiere) CompleteTauxRetraits(M, premierRetrait);
    for (int i = 1; i <= kAnneesProjection; ++i) {
      EcritReelItemHF("REVENUS", items::revenus::TauxAnnuels, M.Taux[i], i - 1);
      EcritReelItemHF("REVENUS", items::revenus::MontantsAnnuels, t76[i], i - 1);
    }
    FluxRevenuLie(e.Mouvements[1], kCategorieAutreRevenu, 0, "Retraits sur assurance-vie");
    e.Mouvements[1].Cle = cle;
    e.Mouvements[1].Present = 0;
    e.Mouvements[1].CategorieMouvement = 0;
    // For 07003 the withdrawals take the codes of a pension, 3 or 5. The deposits at the end of
    // the method take 2 or 4, the codes of professional income.
    e.Mouvements[1].Influence = vieEntiere ? (client ? 3 : 5)
                                           : CodeInfluence(ItemByte("REVENUS", items::revenus::Influence));
    HAjoute("REVENUS");
  }
  ElementFlux& M = MouvementDepenseAjoute(e, partie, "Apport - " + libelle, montant73, t75, t77,
                                          r78, 1, "Apport sur assurance-vie");
  if (vieEntiere) M.Influence = client ? 2 : 4;
}

void FluxParticipation(Construction& c, RDataProjection& e, const DispositionConstruction& d) {
  for (const auto& l : LiensConstruction(d)) {
    if (l.fichier != "REVENUS" || !LitLien(l)) continue;
    ElementFlux& F = FluxSuivant(c, e);
    const std::string rubrique = TexteItemHF("REVENUS", items::revenus::Rubrique);
    uint8_t influence = CodeInfluence(ItemByte("REVENUS", items::revenus::Influence));
    // A row without an influence code gets 2 for a holding in which the client has a share, and 4
    // otherwise.
    if (influence == 0) influence = e.Bien.PartClient > 0 ? 2 : 4;
    FluxRevenuLie(F, rubrique == "40005" ? kCategorieAutreRevenu : kCategorieRevenuProfessionnel,
                  influence, "Revenus professionnels");
    TauxFluxParDefaut(F, "REVENUS", rubrique, c.tauxFlux);
    // For these three rubrics the flow carries the retained amount, and Rapport keeps the ratio
    // back to the row's amount: 60000 recorded and 40000 retained give 1.5. If the retained amount
    // rounds to 0 there is no division and Rapport keeps its initial value.
    if (rubrique == "40014" || rubrique == "40015" || rubrique == "40016") {
      const double m15 = ReelItemHF("REVENUS", items::revenus::MontantRetenu);
      F.Montant = m15;
      if (ArrondiPositif(m15)) F.Rapport = ReelItemHF("REVENUS", items::revenus::Montant) / m15;
    }
  }
}

// Builds one element for each row of a file that passes the filters, then adds what is particular
// to the type. Rows are loaded from the copied list, so the reads and additions made on the way do
// not disturb the loop.
void ConstruitFichier(Construction& c, const DispositionConstruction& d) {
  for (const auto& ligne : LignesConstruction(d.fichier, c.prefixe)) {
    ChargeLigneConstruction(d.fichier, ligne);
    const char* f = d.fichier;
    // Rows with no value are left out of both PARTICIP passes. The company pass takes form 01007
    // not marked "O" under rubric 60002; the other pass takes the rows that are not of that form
    // or are marked "O". No row is built twice.
    if (d.typeActif == kActifParticip) {
      const bool valeur = ReelItemHF(f, items::particip::Montant) != 0;
      const std::string type = TexteItemHF(f, items::particip::FormeJuridique);
      const bool item20 = TexteItemHF(f, items::particip::SoumiseIS) == "O";
      const bool societe =
          type == "01007" && !item20 && TexteItemHF(f, items::particip::Rubrique) == "60002";
      if (!valeur) continue;
      if (d.societe ? !societe : (type == "01007" && !item20)) continue;
    }
    auto e = std::make_unique<RDataProjection>();
    ModeleCommun(c, *e, d);
    if (d.typeActif == kActifParticip) {
      // The coefficient is read while the PARTICIP row is still in the buffer and scales the
      // owner's share: owner '1' with 0.25 holds 25 percent.
      const double fraction = ReelItemHF(f, items::particip::Coefficient);
      PartsSelonProprietaire(e->Bien, ProprietaireConstruction(f), fraction);
      if (d.societe) e->Bien.Nature = 1;
    }
    switch (d.typeActif) {
      case kActifImmobUsa:
        LiensImmobiliers(c, *e, d, false);
        break;
      case kActifImmoRapp:
        LiensImmobiliers(c, *e, d, true);
        // LoyersDeclares reads the property's own record from the buffer, so the row is put back
        // after the links have been followed.
        ChargeLigneConstruction(f, ligne);
        if (TexteItemHF(f, items::poste::Rubrique) == "02101") LoyersDeclares(c, *e);
        break;
      case kActifFoncier:
        LiensImmobiliers(c, *e, d, true);
        break;
      case kActifParticip:
        if (d.societe) LiensImmobiliers(c, *e, d, true);
        else FluxParticipation(c, *e, d);
        break;
      case kActifValMobil:
      case kActifAutreVal:
        for (const auto& l : LiensConstruction(d)) {
          if (l.fichier != "REVENUS" || !LitLien(l)) continue;
          ElementFlux& F = FluxSuivant(c, *e);
          FluxRevenuLie(F, kCategorieAutreRevenu,
                        CodeInfluence(ItemByte("REVENUS", items::revenus::Influence)),
                        d.typeActif == kActifValMobil ? "Revenus de valeurs mobilières"
                                                      : "Revenus divers");
          // Comes after FluxRevenuLie, which copies the row's own rates; the class rate then fills
          // them only if they are all 0.
          TauxFluxParDefaut(F, "REVENUS", TexteItemHF("REVENUS", items::revenus::Rubrique), c.tauxFlux);
        }
        break;
      case kActifLiquidit:
        MouvementsLiquidite(*e, d, ligne);
        break;
      case kActifPrimeUni:
        ContratAssuranceVie(*e, d, ligne);
        break;
      case kActifDettes: {
        ElementFlux& F = e->Flux[1];
        // The repayment carries the same key as the debt itself: one element holds both the amount
        // owed and the yearly payment, which comes from the row's second amount.
        F.Cle = e->Bien.Cle;
        F.Libelle = e->Bien.Libelle;
        F.Categorie = kCategorieRemboursement;
        F.Nature = kNatureDette;
        F.Influence = 1;
        F.Present = 1;
        F.Montant = ReelItemHF(f, items::poste::Montant2);
        CopieAnneesConstruction(F.Taux, f, 31);
        CopieAnneesConstruction(F.Montants, f, 33);
        CopieCategoriesConstruction(F.Repartition, f, 29);
        UsageParDefaut(F.Repartition);
        F.LibelleRubrique = "Remboursement de dette";
        break;
      }
      default:
        break;
    }
    Enregistre(c, std::move(e));
  }
}

// Personal retirement contracts: the surrender value, the periodic premium
// and, when the holder retires within the projection, the life annuity.
void ConstruitRetraitesPersonnelles(Construction& c) {
  // Builds up to three elements for a contract: surrender value, premium and annuity. Each has its
  // own key where needed, because registration refuses a key that is already taken.
  const DispositionConstruction& d = kConstruitRetrpers;
  for (const auto& ligne : LignesConstruction("RETRPERS", c.prefixe)) {
    ChargeLigneConstruction("RETRPERS", ligne);
    const std::string rubrique = TexteItemHF("RETRPERS", items::retrpers::Rubrique);
    if (rubrique > "22999") break;
    const char proprietaire = ProprietaireConstruction("RETRPERS");
    // Contracts of a person whose retirement is before the work date are skipped, and so are those
    // held under another owner digit than '1' or '2'.
    if (!((proprietaire == '1' && !c.retraite[1]) || (proprietaire == '2' && !c.retraite[2])))
      continue;
    // The figures the later parts need are read from the contract now, before expense and income
    // rows are searched and prepared.
    const std::string cleContrat = CleLigneConstruction("RETRPERS");
    const std::string libelleContrat = LibelleLigneConstruction("RETRPERS", "Retraite personnelle");
    const double rachat = ReelItemHF("RETRPERS", items::retrpers::ValeurRachat);
    const double rente = ReelItemHF("RETRPERS", items::retrpers::Rente);
    const std::string partie = TexteItemHF("RETRPERS", items::retrpers::CodeClient);
    ParAnnee<double> t46, t47;
    CopieAnneesConstruction(t46, "RETRPERS", 46);
    CopieAnneesConstruction(t47, "RETRPERS", 47);
    if (ArrondiPositif(rachat)) {
      auto e = std::make_unique<RDataProjection>();
      ModeleCommun(c, *e, d);
      e->Bien.Libelle = libelleContrat;
      const std::string debut = TexteItemHF("RETRPERS", items::retrpers::DateDebut);
      e->DateDebut = debut;
      // With a known start, the end is the contract's duration after it, or the projection's
      // length when the duration is under 1. Without a start both dates are left empty.
      if (!EstVide(debut)) {
        const int duree = ItemInt16("RETRPERS", 7);
        AjouteAnnees(debut, duree >= 1 ? duree : c.p.Duree(), e->DateFin);
      }
      e->Bien.Valeur = rachat;
      const std::string lr = LibelleRubriqueConstruction(rubrique, "");
      e->Bien.LibelleRubrique =
          lr.empty() ? "Retraite personnelle (Valeur de rachat)" : lr + " (Valeur de rachat) ";
      Enregistre(c, std::move(e));
    }
    // The periodic premium: the expense row naming the contract.
    for (const auto& dep : LignesConstruction("DEPENSES", c.prefixe)) {
      ChargeLigneConstruction("DEPENSES", dep);
      bool trouve = false;
      // An expense row can name two contracts. The dossier and the rubric and number must agree,
      // characters 1 to 8 and 10 to 17; the owner digit in character 9 is not compared, so a link
      // written with another owner digit still matches.
      for (int k = 0; k < 2 && !trouve; ++k) {
        const std::string lien = AjusteLongueur(ItemSubText("DEPENSES", 14, 18 * k, 17), 17);
        trouve = CopyFrom(lien, 1, 8) == c.prefixe && CopyFrom(lien, 10, 8) == CopyFrom(cleContrat, 10, 8);
      }
      if (!trouve) continue;
      auto e = std::make_unique<RDataProjection>();
      ElementFlux& F = e->Flux[1];
      F.Present = 1;
      // Codes follow the contract's holder, while the shares below follow the owner of the expense
      // row, who may differ.
      F.Influence = proprietaire == '1' ? 2 : 4;
      F.Cle = CleLigneConstruction("DEPENSES");
      F.Libelle = LibelleLigneConstruction("DEPENSES", CopyFrom("Prime periodique de " + libelleContrat, 1, 50));
      F.Categorie = kCategorieDepense;
      F.Nature = kNatureDepense;
      F.Montant = ReelItemHF("DEPENSES", items::depenses::Montant);
      CopieAnneesConstruction(F.Taux, "DEPENSES", items::depenses::TauxAnnuels);
      CopieCategoriesConstruction(F.Repartition, "DEPENSES", items::depenses::Repartition);
      CopieAnneesConstruction(F.Montants, "DEPENSES", items::depenses::MontantsAnnuels);
      F.LibelleRubrique = LibelleRubriqueConstruction(
          TexteItemHF("DEPENSES", items::depenses::Rubrique), "Prime periodique");
      e->DateDebut = TexteItemHF("DEPENSES", items::depenses::DateDebut);
      e->DateFin = TexteItemHF("DEPENSES", items::depenses::DateFin);
      PartsSelonProprietaire(e->Bien, ProprietaireConstruction("DEPENSES"));
      Enregistre(c, std::move(e));
      // One premium row per contract: the first match is used, and other matching rows are left
      // for FluxResiduels.
      break;
    }
    // The life annuity, from the holder's retirement.
    const int personne = proprietaire == '1' ? 1 : 2;
    // Holders already retired were skipped above, so the annuity is for a retirement still to come
    // within the projection. An annuity that rounds to 0 adds no row.
    if (!c.retraiteDansProjection[personne] || !ArrondiPositif(rente)) continue;
    const std::string cle = NouvelleLigneConstruction("REVENUS", items::revenus::Marque, partie, "40007");
    EcritTexteItemHF("REVENUS", items::revenus::Libelle, "Rente viagère (retraite perso.");
    EcritReelItemHF("REVENUS", items::revenus::Montant, rente);
    const std::string& retraite = personne == 1 ? c.p.DateRetraiteEffClient : c.p.DateRetraiteEffConjoint;
    EcritTexteItemHF("REVENUS", items::revenus::DateDebut, retraite);
    const uint8_t influence = personne == 1 ? 3 : 5;
    // The code is stored as a digit character, 3 as '3', which is one of the two forms
    // CodeInfluence reads.
    SetItemByte("REVENUS", items::revenus::Influence, static_cast<uint8_t>('0' + influence));
    for (int i = 1; i <= kAnneesProjection; ++i) {
      EcritReelItemHF("REVENUS", items::revenus::TauxAnnuels, t46[i], i - 1);
      EcritReelItemHF("REVENUS", items::revenus::MontantsAnnuels, t47[i], i - 1);
    }
    auto e = std::make_unique<RDataProjection>();
    // Under the annuity row's own key: the contract's key is the surrender
    // value's, and an element sharing it would be dropped.
    e->Bien.Cle = ArrondiPositif(rachat) ? cle : cleContrat;
    e->DateDebut = retraite;
    FluxRevenuLie(e->Flux[1], kCategorieAutreRevenu, influence, "Rente Viagère (Retraite perso.)");
    e->Flux[1].Cle = cle;
    e->Flux[1].Present = 0;
    e->Flux[1].SousType = 3;
    (personne == 1 ? e->Bien.PartClient : e->Bien.PartConjoint) = 100;
    // The row is added before Enregistre, whose evolution calculation may use the buffer.
    // MouvementsDivers registers first and therefore has to save and restore its row.
    HAjoute("REVENUS");
    Enregistre(c, std::move(e));
  }
}

// Each loan kept becomes an element whose value is the capital owed at the work date, with the
// repayment as its flow. DETTES rows are handled apart, by ConstruitFichier.
void ConstruitEmprunts(Construction& c) {
  const TypeActifDescription* desc = DecritTypeActif(kActifEmprunts);
  for (const auto& ligne : LignesConstruction("EMPRUNTS", c.prefixe)) {
    ChargeLigneConstruction("EMPRUNTS", ligne);
    bool remboursement = true;
    // A loan tied to a holding, or marked as a company's, is skipped when the linked PARTICIP
    // record exists with a form other than 01006. With form 01006, or without that record, the
    // capital is kept but no repayment is charged to the household.
    if (TexteItemHF("EMPRUNTS", items::emprunts::FichierLie) == "PARTICIP" ||
        TexteItemHF("EMPRUNTS", items::emprunts::EmpruntSociete) == "O") {
      const std::string lie = TexteItemHF("EMPRUNTS", items::emprunts::CleLiee);
      if (LitEnregistrementExact("PARTICIP", "CODCLEF", lie) &&
          TexteItemHF("PARTICIP", items::particip::FormeJuridique) != "01006")
        continue;
      remboursement = false;
      ChargeLigneConstruction("EMPRUNTS", ligne);
    }
    auto e = std::make_unique<RDataProjection>();
    ElementPatrimoine& b = e->Bien;
    b.Actif = 1;
    b.Libelle = LibelleLigneConstruction("EMPRUNTS", desc->libelle);
    e->DateDebut = TexteItemHF("EMPRUNTS", items::emprunts::DateDebut);
    PartsSelonProprietaire(b, ProprietaireConstruction("EMPRUNTS"));
    b.Classe = desc->classe;
    b.TypeActif = kActifEmprunts;
    b.Cle = CleLigneConstruction("EMPRUNTS");
    const std::string rubrique = TexteItemHF("EMPRUNTS", items::emprunts::Rubrique);
    b.LibelleRubrique = LibelleRubriqueConstruction(rubrique, desc->libelleRubrique);
    // The number of instalments becomes years through the fifth character of the repayment type:
    // '1' divides by 12, '2' by 4, '3' leaves it. So 240 instalments with '1' last 20 years.
    // Another character gives -1, and the end date stays empty.
    const int n = ItemInt16("EMPRUNTS", 16);
    const char periodicite = CharAt(TexteItemHF("EMPRUNTS", items::emprunts::TypeRemb), 5);
    const int annees = periodicite == '1'   ? static_cast<int>(ArrondiEntier(n / 12.0))
                       : periodicite == '2' ? static_cast<int>(ArrondiEntier(n / 4.0))
                       : periodicite == '3' ? n
                                            : -1;
    if (annees >= 0) AjouteAnnees(e->DateDebut, annees, e->DateFin);
    // Read from the loan's row before DonneEmpruntAnnee runs, so the split does not depend on what
    // that calculation leaves in the buffer.
    ParCategorie<double> repartition;
    CopieCategoriesConstruction(repartition, "EMPRUNTS", 44);
    UsageParDefaut(repartition);
    double capital = 0, sortie = 0;
    // Returns two amounts for the work date: the first becomes the loan's value, the second the
    // amount of its repayment flow.
    DonneEmpruntAnnee(*e, c.dateJour, capital, sortie);
    b.Valeur = static_cast<double>(capital);
    if (remboursement) {
      ElementFlux& F = e->Flux[1];
      F.Cle = b.Cle;
      F.Libelle = b.Libelle;
      F.Categorie = kCategorieRemboursement;
      F.Nature = kNatureEmprunt;
      F.Influence = 1;
      F.Present = 1;
      F.Montant = static_cast<double>(sortie);
      F.Repartition = repartition;
      const std::string lr = LibelleRubriqueConstruction(rubrique, "");
      F.LibelleRubrique = lr.empty() ? "Remboursement d'emprunt" : "Remboursement d'" + lr;
    }
    Enregistre(c, std::move(e));
  }
}

// ---- Step 7: the flows of no asset ---------------------------------------------

void FluxResiduels(Construction& c) {
  // Takes the income, expense and tax rows no element has claimed. It must run after every other
  // step: rows used as rents, movements, premiums or pensions are recognised by their registered
  // keys, and an earlier run would count them here instead.
  XProjection& p = c.p;
  struct Residuel {
    const char* fichier;
    int dateFin, influence, taux, montants, repartition;
    uint8_t categorie, nature;
    const char* defaut;
  };
  // Item numbers for the end date, influence, yearly rates, yearly amounts and split of each file;
  // a split of 0 means the file has none.
  const Residuel residuels[] = {
      {"REVENUS", 25, items::revenus::Influence, 26, 30, 0, kCategorieAutreRevenu, kNatureRevenu, "Revenus divers"},
      {"DEPENSES", 12, items::depenses::Influence, 22, 25, 23, kCategorieDepense, kNatureDepense,
       "Dépenses diverses"},
      {"IMPOTS", 31, items::impots::Influence, 32, 34, 0, kCategorieImpot, kNatureImpot, "Impôt divers"},
  };
  for (const Residuel& r : residuels) {
    const bool impots = std::strcmp(r.fichier, "IMPOTS") == 0;
    for (const auto& ligne : LignesConstruction(r.fichier, c.prefixe)) {
      ChargeLigneConstruction(r.fichier, ligne);
      const double montant = ReelItemHF(r.fichier, items::poste::Montant);
      // Incomes and expenses of 0 are dropped, but a tax of 0 is kept, since the rows added by
      // LignesImpotsManquantes have that amount and must give an element. Negative taxes are
      // skipped.
      if (impots ? montant < 0 : montant == 0) continue;
      const std::string cle = CleLigneConstruction(r.fichier);
      if (TrouveElementProjection(p, cle)) continue;
      const std::string rubrique = TexteItemHF(r.fichier, items::poste::Rubrique);
      const char proprietaire = ProprietaireConstruction(r.fichier);
      auto e = std::make_unique<RDataProjection>();
      ElementFlux& F = e->Flux[1];
      F.Present = 1;
      F.Cle = cle;
      F.Libelle = LibelleLigneConstruction(r.fichier, "Sans Titre");
      PartsSelonProprietaire(e->Bien, proprietaire);
      e->DateDebut = TexteItemHF(r.fichier, items::poste::DateDebut);
      e->DateFin = TexteItemHF(r.fichier, r.dateFin);
      F.Categorie = r.categorie;
      F.Nature = r.nature;
      F.Influence = CodeInfluence(ItemByte(r.fichier, r.influence));
      F.Montant = montant;
      const bool professionnel = rubrique == "40001" || rubrique == "40014" || rubrique == "40015" ||
                                 rubrique == "40016" || rubrique == "40017";
      if (r.nature == kNatureRevenu) {
        // A professional income keeps its row's influence code and gets 2 or 4 only when there is
        // none. A pension's code is set to 3 or 5 whatever the row says.
        if (professionnel) {
          F.Categorie = kCategorieRevenuProfessionnel;
          if (F.Influence == 0) F.Influence = proprietaire == '2' ? 4 : 2;
        } else if (rubrique == "40002") {
          F.Categorie = kCategoriePension;
          F.Influence = proprietaire == '2' ? 5 : 3;
        }
        // Two opposite ratios. For 40014 to 40016 the flow takes the retained amount and Rapport
        // is recorded over retained, 60000 / 40000 = 1.5. For 40001 the flow keeps the recorded
        // amount and Rapport is retained over recorded, 36000 / 40000 = 0.9.
        if (rubrique == "40014" || rubrique == "40015" || rubrique == "40016") {
          const double m15 = ReelItemHF("REVENUS", items::revenus::MontantRetenu);
          F.Montant = m15;
          if (ArrondiPositif(m15)) F.Rapport = montant / m15;
        } else if (rubrique == "40001" && ArrondiPositif(montant)) {
          F.Rapport = ReelItemHF("REVENUS", items::revenus::MontantRetenu) / montant;
        }
      }
      CopieAnneesConstruction(F.Taux, r.fichier, r.taux);
      TauxFluxParDefaut(F, r.fichier, rubrique, c.tauxFlux);
      CopieAnneesConstruction(F.Montants, r.fichier, r.montants);
      if (r.repartition > 0) CopieCategoriesConstruction(F.Repartition, r.fichier, r.repartition);
      if (r.nature == kNatureDepense) UsageParDefaut(F.Repartition);
      F.LibelleRubrique = LibelleRubriqueConstruction(rubrique, r.defaut);
      // The tax amounts are read before Enregistre, whose calculation may replace the row in the
      // IMPOTS buffer; they are needed only after it, when the element is known to be registered.
      std::array<double, 12> valeurs20{};
      for (int k = 0; k < 12; ++k)
        valeurs20[k] = impots ? static_cast<double>(MontantCompte(
                                   ReelItemHF("IMPOTS", items::impots::Montants, k)))
                             : 0;
      RDataProjection* enregistre = Enregistre(c, std::move(e));
      if (!impots || !enregistre) continue;
      // The projection keeps direct pointers to these two elements. If several rows share a
      // rubric, the last one registered is the one pointed to.
      if (rubrique == "51005") {
        p.ElementIFI = enregistre;
      } else if (rubrique == "51001") {
        p.ElementImpotRevenu = enregistre;
        ElementFlux& T = enregistre->Flux[1];
        // The household's number of parts goes in the first table, if the search lands on a record
        // of this dossier. Tables 2 to 12 take the tax amounts in order: table 2 is the row's
        // first amount, table 12 the eleventh.
        HLitRecherche("CLIPART", "CODCLI", c.prefixe);
        if (!HEnDehors() &&
            CopyFrom(TexteItemHF("CLIPART", items::clipart::Code), 1, 8) == c.prefixe)
          T.Tables[1][1] = ReelItemHF("CLIPART", items::clipart::NombreParts);
        for (int k = 2; k <= 12; ++k) T.Tables[k][1] = valeurs20[k - 2];
      }
    }
  }
}

}  // namespace

// Entry point. The projection must already have its copy's code, its stored study and its length,
// since the first lines read them; the elements, dates and pointers are left in the projection
// itself.
void ConstruitElementsProjection(XProjection& projection) {
  Construction c{projection, CopyFrom(projection.CodeCopie, 1, 8), DonneDateDuJour(0), "", nullptr};
  // Growth rates by class come from the study the projection was made from. They are loaded before
  // any row is built, because they fill the gaps in assets and in flows.
  c.tauxClasses =
      TauxParClasseProjection(projection.Stockee.CodeOrigine.Get(), kLigneProjectionTauxBiens);
  c.tauxFlux = TauxParClasseProjection(projection.Stockee.CodeOrigine.Get(), kLigneProjectionTauxFlux);
  AjouteAnnees(c.dateJour, projection.Duree(), c.finProjection);
  GereDeficitsReportables(projection, 0, 1);
  // RetraitePersonne takes the persons' names from it for its question and its labels, so it must
  // exist before the two calls below.
  c.detail = std::make_unique<TDetailClient>();
  projection.LibellesInfluence = {};
  RetraitePersonne(c, 1);
  RetraitePersonne(c, 2);
  // Needs the couple's state set by the first RetraitePersonne call, as does the next step, to
  // choose the owner digit of the rows it adds.
  MouvementsDivers(c);
  LignesImpotsManquantes(c);
  // The order matters when two assets link to the same row: the first element registered holds the
  // key, and a later one with that key is dropped whole.
  for (const DispositionConstruction* d :
       {&kConstruitImmobusa, &kConstruitImmorapp, &kConstruitSociete, &kConstruitFoncier,
        &kConstruitValmobil, &kConstruitLiquidit, &kConstruitAutreval, &kConstruitParticip,
        &kConstruitPrimeuni})
    ConstruitFichier(c, *d);
  // Uses the retirement flags and dates set at the start, both to leave out retired holders and to
  // date the annuity.
  ConstruitRetraitesPersonnelles(c);
  ConstruitFichier(c, kConstruitDettes);
  ConstruitEmprunts(c);
  FluxResiduels(c);
}

}  // namespace velmora
