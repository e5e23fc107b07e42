/*
 * Runs the entry window of a furnished-letting study, from loading and display to storage. Answers
 * that read the study first pass two gates: the raw field texts are checked, then a trial reading
 * is held to the rules of the stored study and undone. The window is then read into the global
 * study SimNLMP and its loans TabEmpruntsSim, and compared with the copies of the previous reading
 * to mark which computations are out of date. Balance answers compute from that memory, and the
 * final validation writes study and loans to PRODUITS in one transaction.
 */
#include "simulations/furnished/furnished_dialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/help_window.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_balance.h"
#include "simulations/furnished/furnished_module.h"
#include "simulations/furnished/furnished_screens.h"
#include "simulations/furnished/furnished_screens_support.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/furnished_study.h"

namespace velmora {

namespace {

// A loan may not have more instalments than a schedule has months, as the schedules are fixed
// arrays of this size.
constexpr int kEcheancesMaximales = kMoisEcheancierNBIC;

std::string Champ(const std::string& nom) {
  std::string v;
  RecupereChamp(nom, 0, v);
  return v;
}
float Reel(const std::string& nom) { return static_cast<float>(ConvertitEnReel(Champ(nom))); }
// The record's 16-bit items: a typed value beyond them is kept at the bound,
// never wrapped round to a small one.
int16_t Entier(const std::string& nom) {
  // For example 40 000 typed is kept as 32 767; a plain cast would usually make it negative.
  return static_cast<int16_t>(std::clamp(ConvertitEnEntier(Champ(nom)),
                                         static_cast<int>(INT16_MIN), static_cast<int>(INT16_MAX)));
}
template <int N>
void Texte(TexteCourt<N>& t, const std::string& nom) {
  // Cuts the text to the N characters the record's item holds.
  t.Set(CopyFrom(Champ(nom), 1, N));
}
// Name of a field in row r of a table, as the host expects it: REVENUS and 3 give "REVENUS,3".
std::string Rang(const std::string& nom, int r) { return nom + "," + FormateEntier(r, 1); }

// The word NON is refused even if VerifieDate accepts it, and the year must lie between 1900 and
// 2100, bounds included.
bool DateReelle(const std::string& date) {
  const int annee = ConvertitEnEntier(CopyFrom(date, 1, 4));
  return VerifieDate(date) && SupprimeBlancs(date, 3) != "NON" && annee >= 1900 && annee <= 2100;
}

// The host leaves the row count in a shared return value, so it is read at once, before another
// command can replace it.
int Occurrences(const std::string& table) {
  EnvoieCommandeWD("TABLE,OCCURRENCE," + table);
  return ValeurRetourWD;
}

// Every field of the window the study reads a number or a date from, that
// none is taken for a 0: the values typed, the loans' terms and the yearly
// tables the adviser fills in.
std::vector<ZoneSaisie> ZonesNumeriques() {
  using G = ZoneSaisie::Genre;
  // Each entry pairs a field name with the label shown to the user. An entry without a genre takes
  // the default one of ZoneSaisie. A numeric field added to the window must be listed here too, or
  // TermesRefuses will not check that it can be read.
  std::vector<ZoneSaisie> zones = {
      {"PRIXREVIENT", "Prix de revient"},     {"VALTER", "Valeur du terrain"},
      {"VALIMMO", "Valeur de l'immobilier"},  {"VALMEUBLE", "Valeur du mobilier"},
      {"FRAISACQ", "Frais d'acquisition"},    {"VALFIN", "Valeur de revente"},
      {"DUREE", "Durée de l'étude", G::Entier},
      {"DUREEAMORT1", "Amortissement de l'immobilier", G::Entier},
      {"DUREEAMORT2", "Amortissement du mobilier", G::Entier},
      {"DUREEAMORT3", "Amortissement des frais", G::Entier},
      {"INFLATION", "Inflation"},              {"EVOLBIEN", "Évolution du bien"},
      {"EVOLREV", "Évolution des revenus"},    {"VALTVA", "Montant de la TVA"},
      {"DATETVA", "Date de remboursement de la TVA", G::Date},
      {"EVOLFISC", "Évolution de la fiscalité"},
      {"DEFAMORTISSEMENT", "Amortissements différés"}};
  // Field names are built from the loan's rank, and the releases add their row: loan 2, release 3
  // is read from "DATEBL2,3".
  for (int r = 1; r <= kEmpruntsNBIC; ++r) {
    const std::string k = FormateEntier(r, 1);
    const std::string e = " de l'emprunt " + k;
    zones.push_back({"MTTEMP" + k, "Montant emprunté" + e});
    zones.push_back({"TAUXEMP" + k, "Taux annuel" + e});
    zones.push_back({"TAUXASS" + k, "Taux d'assurance" + e});
    zones.push_back({"NBECHEMP" + k, "Nombre de mensualités" + e, G::Entier});
    zones.push_back({"DIFFEMP" + k, "Différé" + e, G::Entier});
    zones.push_back({"FRANEMP" + k, "Franchise" + e, G::Entier});
    zones.push_back({"DATEEMP" + k, "Date" + e, G::Date});
    for (int j = 1; j <= kDeblocagesNBIC; ++j) {
      const std::string d = " (déblocage " + FormateEntier(j, 1) + e + ")";
      zones.push_back({Rang("DATEBL" + k, j), "Date" + d, G::Date});
      zones.push_back({Rang("TAUXBL" + k, j), "Part débloquée" + d, G::Entier});
    }
  }
  const auto annee = [](int r) { return " (année " + FormateEntier(r, 1) + ")"; };
  // The smaller of the rows on screen and the years the record holds. The reading functions use
  // the same bounds, so what is checked here is what they read.
  const int versements = std::min(Occurrences("VERSEMENT"), kAnneesVersementsNBIC);
  for (int r = 1; r <= versements; ++r) zones.push_back({Rang("MTTVERS", r), "Versement" + annee(r)});
  const int flux = std::min(Occurrences("FLUX"), kAnneesStockeesNBIC);
  for (int r = 1; r <= flux; ++r) {
    zones.push_back({Rang("REVENUS", r), "Loyers" + annee(r)});
    zones.push_back({Rang("CHARGES", r), "Charges" + annee(r)});
    zones.push_back({Rang("CHARGESND", r), "Charges non déductibles" + annee(r)});
  }
  // The earlier losses have a fixed number of rows, so the table is not asked for its count.
  for (int r = 1; r <= kAnneesVersementsNBIC; ++r)
    zones.push_back({Rang("DEFICITEXPLOITATION", r), "Déficit d'exploitation" + annee(r)});
  // The household's tax and the letting's profits, year by year.
  const struct {
    const char* table;
    std::initializer_list<std::pair<const char*, const char*>> colonnes;
  } tables[] = {
      {"FISCAL", {{"RNI", "Revenu net imposable"}, {"IMPSIMPLE", "Impôt"}, {"PARTS", "Parts"},
                  {"IMPFORF", "Impôt forfaitaire"}, {"REDUCTION", "Réductions"},
                  {"AVOIRFISC", "Crédits d'impôt"}, {"IMPOTNET", "Impôt net"},
                  {"PRELSOC", "Prélèvements sociaux"}, {"TOTALIMP", "Total"}}},
      {"TABBIC", {{"RECETTES", "Recettes"}, {"CHARGESDED", "Charges déductibles"},
                  {"INTERETSEMPRUNT", "Intérêts d'emprunt"}, {"AMORTISSEMENT", "Amortissement"}}},
  };
  // The table name serves only to count the rows; the fields themselves are addressed by column
  // name and row.
  for (const auto& t : tables) {
    const int n = std::min(Occurrences(t.table), kAnneesStockeesNBIC);
    for (int r = 1; r <= n; ++r)
      for (const auto& [colonne, libelle] : t.colonnes)
        zones.push_back({Rang(colonne, r), libelle + annee(r)});
  }
  return zones;
}

// Terms no study can have, read from the fields themselves before any
// narrowing to the record's items: the message saying what to correct, or ""
// when the study may be kept.
std::string TermesRefuses() {
  // Comes first, because the tests below convert the texts to numbers and would take an unreadable
  // one for a value.
  if (std::string refus = ZoneIllisible(ZonesNumeriques()); !refus.empty()) return refus;
  const int duree = ConvertitEnEntier(Champ("DUREE"));
  if (duree < 1 || duree > kDureeMaximaleNBIC)
    return "ERREUR,La durée de l'étude doit être comprise entre 1 et 30 ans.";
  if (!DateReelle(Champ("DATEACQ")))
    return "ERREUR,La date d'acquisition n'est pas une date valable.";
  // The completion date may be left blank; only a date that was typed is checked.
  if (const std::string achevement = Champ("DATEACHEV");
      !SupprimeBlancs(achevement, 3).empty() && !DateReelle(achevement))
    return "ERREUR,La date d'achèvement n'est pas une date valable.";
  const struct {
    const char* champ;
    const char* libelle;
  } montants[] = {{"PRIXREVIENT", "Prix de revient"},   {"VALTER", "Valeur du terrain"},
                  {"VALIMMO", "Valeur de l'immeuble"}, {"VALMEUBLE", "Valeur du mobilier"},
                  {"FRAISACQ", "Frais d'acquisition"}, {"VALFIN", "Valeur finale"},
                  {"MTTEMP1", "Montant emprunté 1"},   {"MTTEMP2", "Montant emprunté 2"},
                  {"MTTEMP3", "Montant emprunté 3"}};
  // Amounts are tested as double, before they are narrowed to the record's float items.
  for (const auto& m : montants) {
    // Written so that a value that is not a number is refused too. A value,
    // a price or a sum borrowed is never below zero.
    const double v = ConvertitEnReel(Champ(m.champ));
    if (!(v >= 0 && v <= kMontantMaximalNBIC))
      return std::string("ERREUR,Le montant « ") + m.libelle +
             " » doit être compris entre 0 et 9 999 999 999 €.";
  }
  const struct {
    const char* champ;
    const char* libelle;
  } amortissements[] = {{"DUREEAMORT1", "l'immeuble"},
                        {"DUREEAMORT2", "le mobilier"},
                        {"DUREEAMORT3", "les frais d'acquisition"}};
  for (const auto& a : amortissements) {
    // 0 or blank takes the usual duration.
    const double ans = ConvertitEnReel(Champ(a.champ));
    if (!(ans >= 0 && ans <= kDureeAmortMaximaleNBIC))
      return std::string("ERREUR,La durée d'amortissement pour ") + a.libelle +
             " doit être comprise entre 0 et 99 ans.";
  }
  for (int r = 1; r <= kEmpruntsNBIC; ++r) {
    const std::string k = FormateEntier(r, 1);
    // The fifth letter of the field name tells the two rates apart when the message is built: E
    // for TAUXEMP, A for TAUXASS. The rates are checked even for a loan without an amount.
    for (const char* taux : {"TAUXEMP", "TAUXASS"}) {
      const double t = ConvertitEnReel(Champ(taux + k));
      if (!(t >= 0 && t <= 100))
        return std::string("ERREUR,Le taux ") +
               (taux[4] == 'E' ? "d'intérêt" : "d'assurance") + " de l'emprunt " + k +
               " doit être compris entre 0 et 100 %.";
    }
    // A loan without an amount is not in use, so its number of instalments may stay blank.
    if (ConvertitEnReel(Champ("MTTEMP" + k)) <= 0) continue;
    const int echeances = ConvertitEnEntier(Champ("NBECHEMP" + k));
    if (echeances < 1 || echeances > kEcheancesMaximales)
      return "ERREUR,Le nombre de mensualités de l'emprunt " + k +
             " doit être compris entre 1 et 360.";
  }
  // Any other number past what a study counts would be stored as an
  // infinity and printed blank.
  return ZoneHorsLimites(ZonesNumeriques());
}

// Sets every year of the given series to 0, so that years beyond the rows read afterwards hold
// nothing old.
void EffaceAnnees(std::initializer_list<AnneesNBIC*> series) {
  for (AnneesNBIC* a : series)
    for (ReelSimple& v : *a) v.Set(0);
}

// Shares of a year: 1 at least, to the quarter unless a half.
float PartsCorrigees(float parts) {
  if (parts < 1) return 1;
  // Tenths that are a multiple of five mean a whole or a half share. 2.5 gives 25 and is kept; 1.3
  // gives 13, so it goes to the nearest quarter: 5.2 quarters round to 5, that is 1.25.
  if (static_cast<long>(std::nearbyint(parts * 10)) % 5 != 0) return std::nearbyint(parts * 4) / 4;
  return parts;
}

// Copies the study's own fields from the window into the record; loans and taxation have their own
// readers. It does not touch the key items, which EnregistreSimNBIC sets beforehand.
void LitEtude(RSimNLMP& e) {
  e.ContemporaniteIR = Champ("CONTEMPORALITEIR") == "O" ? 1 : 0;
  Texte(e.Libelle, "LIBELLE");
  // The kinds' rows are those of the table, from row 1.
  const int kind = SelectionListeNBIC("TYPETUDE");
  // The table of kinds is filled on first use; an empty row 0 is the sign that this has not been
  // done.
  if (TabTypesEtudeNBIC[0].empty()) InitTabTypesEtudeNBIC();
  // The code of the kind is the first character of its row. No selection, or one beyond the table,
  // leaves the kind blank rather than reading outside it.
  e.TypeEtude.Set(kind >= 1 && kind < static_cast<int>(TabTypesEtudeNBIC.size())
                      ? CopyFrom(TabTypesEtudeNBIC[static_cast<size_t>(kind)], 1, 1)
                      : std::string());
  Texte(e.ModeFiscalite, "TYPEFISCAIM");
  Texte(e.RecuperationTVA, "RECUPTVA");
  e.ReductionAchevement.Set("N");
  Texte(e.ReductionLMNP, "LMNPSCELLIER");
  e.PrixRevient.Set(Reel("PRIXREVIENT"));
  Texte(e.AdherentCGA, "COTISCGA");
  e.Duree.Set(Entier("DUREE"));
  Texte(e.DateAcquisition, "DATEACQ");
  Texte(e.DateAchevement, "DATEACHEV");
  e.ValeurTerrain.Set(Reel("VALTER"));
  e.ValeurImmeuble.Set(Reel("VALIMMO"));
  e.ValeurMobilier.Set(Reel("VALMEUBLE"));
  e.FraisAcquisition.Set(Reel("FRAISACQ"));
  e.ValeurFinale.Set(Reel("VALFIN"));
  e.DureeAmortImmeuble.Set(Entier("DUREEAMORT1"));
  e.DureeAmortMobilier.Set(Entier("DUREEAMORT2"));
  e.DureeAmortFrais.Set(Entier("DUREEAMORT3"));
  // Blank or 0 becomes the usual duration: 20 years for the building, 10 for the furniture and 1
  // for the costs. Later code thus finds at least 1 in these items.
  if (e.DureeAmortImmeuble.Get() < 1) e.DureeAmortImmeuble.Set(20);
  if (e.DureeAmortMobilier.Get() < 1) e.DureeAmortMobilier.Set(10);
  if (e.DureeAmortFrais.Get() < 1) e.DureeAmortFrais.Set(1);
  e.Inflation.Set(Reel("INFLATION"));
  e.EvolutionBien.Set(Reel("EVOLBIEN"));
  e.EvolutionRevenus.Set(Reel("EVOLREV"));
  e.MontantTVA.Set(Reel("VALTVA"));
  Texte(e.DateTVA, "DATETVA");
  Texte(e.EcheancierVersement, "ECHEANCIERVERSEMENT");
  const int versements = std::min(Occurrences("VERSEMENT"), kAnneesVersementsNBIC);
  for (ReelSimple& v : e.Versements) v.Set(0);
  // Screen rows count from 1 and the record's arrays from 0, here and in the loops below.
  for (int r = 1; r <= versements; ++r) e.Versements[r - 1].Set(Reel(Rang("MTTVERS", r)));
  std::memset(e.Zero753, 0, sizeof e.Zero753);
  std::memset(e.Zero757, 0, sizeof e.Zero757);
  // The tables hold DUREE + 1 rows; the record keeps 50 years.
  const int flux = std::min(Occurrences("FLUX"), kAnneesStockeesNBIC);
  EffaceAnnees({&e.Revenus, &e.Charges, &e.ChargesNonDeductibles});
  for (int r = 1; r <= flux; ++r) {
    e.Revenus[r - 1].Set(Reel(Rang("REVENUS", r)));
    e.Charges[r - 1].Set(Reel(Rang("CHARGES", r)));
    e.ChargesNonDeductibles[r - 1].Set(Reel(Rang("CHARGESND", r)));
  }
}

// Fills the loans from the window. Each takes its sub-code, file and sequence from the study, so
// those items of e must already be set; only the two-digit rank in the type tells the loans' keys
// apart.
void LitEmprunts(const std::string& cle, const RSimNLMP& e) {
  for (int r = 1; r <= kEmpruntsNBIC; ++r) {
    REmpruntSim& l = TabEmpruntsSim[r - 1];
    const std::string k = FormateEntier(r, 1);
    // The study itself carries rank 00 and its loans 01 onwards.
    l.Type.Set(CopyFrom(cle, 1, 6) + FormateEntier(r, 2));
    l.SousCode = e.SousCode;
    l.Dossier = e.Dossier;
    l.Sequence = e.Sequence;
    l.TypeEmprunt.Set(FormateEntier(SelectionListeNBIC("TYPEEMP" + k), 1).substr(0, 1));
    Texte(l.DateEmprunt, "DATEEMP" + k);
    l.Montant.Set(Reel("MTTEMP" + k));
    // Held to the length of a schedule, whatever was typed.
    l.NombreEcheances.Set(std::min<int16_t>(Entier("NBECHEMP" + k), kEcheancesMaximales));
    l.Taux.Set(Reel("TAUXEMP" + k));
    l.TauxAssurance.Set(Reel("TAUXASS" + k));
    l.MoisDiffere.Set(Entier("DIFFEMP" + k));
    l.MoisFranchise.Set(Entier("FRANEMP" + k));
    for (int j = 1; j <= kDeblocagesNBIC; ++j) {
      Texte(l.DatesDeblocage[j - 1], Rang("DATEBL" + k, j));
      l.TauxDeblocage[j - 1].Set(Entier(Rang("TAUXBL" + k, j)));
    }
  }
}

// Reads the losses, the letting's profits and the household's tax. The series are set to 0 before
// their rows are read, while the losses are overwritten in full and need no clearing.
void LitFiscalite(RSimNLMP& e) {
  for (int r = 1; r <= kAnneesVersementsNBIC; ++r)
    e.DeficitsExploitation[r - 1].Set(Reel(Rang("DEFICITEXPLOITATION", r)));
  // Cleared first, so that a shorter table leaves no year of a longer one.
  EffaceAnnees({&e.RecettesBIC, &e.ChargesDeductiblesBIC, &e.InteretsEmpruntBIC, &e.AmortissementBIC});
  const int bic = std::min(Occurrences("TABBIC"), kAnneesStockeesNBIC);
  for (int r = 1; r <= bic; ++r) {
    e.RecettesBIC[r - 1].Set(Reel(Rang("RECETTES", r)));
    e.ChargesDeductiblesBIC[r - 1].Set(Reel(Rang("CHARGESDED", r)));
    e.InteretsEmpruntBIC[r - 1].Set(Reel(Rang("INTERETSEMPRUNT", r)));
    e.AmortissementBIC[r - 1].Set(Reel(Rang("AMORTISSEMENT", r)));
  }
  e.AmortissementDiffere.Set(Reel("DEFAMORTISSEMENT"));
  // The marginal rate is chosen from a list in percent and kept as a fraction: 30 becomes 0.30.
  std::string tmi;
  LitSelectionListe("LSTTMI", 1, tmi);
  e.TauxMarginal.Set(static_cast<float>(ConvertitEnReel(tmi) / 100));
  e.EvolutionFiscalite.Set(Reel("EVOLFISC"));
  const int fiscal = std::min(Occurrences("FISCAL"), kAnneesStockeesNBIC);
  EffaceAnnees({&e.RevenuNetImposable, &e.ImpotBrut, &e.NombreParts, &e.ImpotForfaitaire,
                &e.Reductions, &e.CreditsImpot, &e.ImpotNet, &e.PrelevementsSociaux,
                &e.TotalImpots});
  for (int r = 1; r <= fiscal; ++r) {
    e.RevenuNetImposable[r - 1].Set(Reel(Rang("RNI", r)));
    e.ImpotBrut[r - 1].Set(Reel(Rang("IMPSIMPLE", r)));
    // The shares are corrected as they are read, so the record may differ from what was typed
    // until the window is redrawn.
    e.NombreParts[r - 1].Set(PartsCorrigees(Reel(Rang("PARTS", r))));
    e.ImpotForfaitaire[r - 1].Set(Reel(Rang("IMPFORF", r)));
    e.Reductions[r - 1].Set(Reel(Rang("REDUCTION", r)));
    e.CreditsImpot[r - 1].Set(Reel(Rang("AVOIRFISC", r)));
    e.ImpotNet[r - 1].Set(Reel(Rang("IMPOTNET", r)));
    e.PrelevementsSociaux[r - 1].Set(Reel(Rang("PRELSOC", r)));
    e.TotalImpots[r - 1].Set(Reel(Rang("TOTALIMP", r)));
  }
  Texte(e.PoursuiteExploitation, "POURSUITEEXPLOIT");
}

// Deletes the stored study and loans, then adds them as memory holds them,
// all or nothing.
bool StockeEtude(const std::string& cle) {
  // Deletions and additions belong to this group: until Valide succeeds, the stored study is not
  // replaced.
  TransactionHF groupe;
  // Deletes each record bearing the key, not just the first. The stored key is brought to 28
  // characters before comparing, so k must have that length too or nothing would match.
  const auto supprime = [](const std::string& k) {
    HLitRecherche("PRODUITS", "CLEFPROD", k);
    while (!HEnDehors() && AjusteLongueur(RProduits.CLEFPROD.Get(), 28) == k) {
      HSupprime("PRODUITS");
      HLitSuivant("PRODUITS", "CLEFPROD");
    }
  };
  supprime(cle);
  for (int i = 1; i <= kEmpruntsNBIC; ++i) supprime(CleEmpruntSimNBIC(cle, i));
  // PRODUITS has one record layout for several kinds of content. It is zeroed first so that the
  // bytes beyond the study keep nothing of the record read before; the study must fit within it.
  std::memset(&RProduits, 0, sizeof RProduits);
  std::memcpy(&RProduits, &SimNLMP, sizeof SimNLMP);
  // Set after the copy, which would otherwise overwrite it.
  RProduits.Indicateur.Set("E");
  HAjoute("PRODUITS");
  int stockes = 0;
  for (int r = 1; r <= kEmpruntsNBIC; ++r) {
    REmpruntSim& l = TabEmpruntsSim[r - 1];
    // Types 0 and 1 are not stored.
    if (ConvertitEnEntier(l.TypeEmprunt.Get()) <= 1) continue;
    // Stored loans are numbered without gaps: if only loans 1 and 3 are in use, they get ranks 01
    // and 02. The rank is changed in memory as well, but the loans keep their place in the array.
    l.Type.Set(CopyFrom(l.Type.Get(), 1, 6) + FormateEntier(++stockes, 2));
    std::memset(&RProduits, 0, sizeof RProduits);
    std::memcpy(&RProduits, &l, sizeof l);
    RProduits.Indicateur.Set("E");
    HAjoute("PRODUITS");
  }
  if (groupe.Valide()) return true;
  EnvoieCommandeWD("ERREUR,La simulation n'a pas pu être enregistrée : la simulation stockée est conservée.");
  return false;
}

// Compares the study with the copy of the previous reading and raises the two recalculation flags.
// It does not lower them, so a change stays marked until the flags are reset elsewhere. A field
// that starts to influence the results must be added to one of the two lists.
void DetecteChangements() {
  const RSimNLMP& e = SimNLMP;
  const RSimNLMP& c = CopieSimNLMP;
  if (!RecalculSansInvestissement)
    RecalculSansInvestissement =
        e.Duree.Get() != c.Duree.Get() || e.DateAcquisition.Get() != c.DateAcquisition.Get() ||
        e.TypeEtude.Get() != c.TypeEtude.Get() || e.ModeFiscalite.Get() != c.ModeFiscalite.Get() ||
        e.EvolutionRevenus.Get() != c.EvolutionRevenus.Get() || e.ModeFiscalite.Get() <= "2";
  // Whatever calls for the pass without the investment calls for the pass with it as well; the
  // reverse does not hold.
  if (RecalculSansInvestissement) RecalculAvecInvestissement = true;
  if (!RecalculAvecInvestissement) {
    // These items belong to the investment alone. The yearly series are compared byte by byte, and
    // CompareOctets is true when they are equal.
    bool change =
        e.DateAchevement.Get() != c.DateAchevement.Get() ||
        e.ValeurTerrain.Get() != c.ValeurTerrain.Get() ||
        e.ValeurImmeuble.Get() != c.ValeurImmeuble.Get() ||
        e.ValeurMobilier.Get() != c.ValeurMobilier.Get() ||
        e.FraisAcquisition.Get() != c.FraisAcquisition.Get() ||
        e.PrixRevient.Get() != c.PrixRevient.Get() ||
        e.DureeAmortImmeuble.Get() != c.DureeAmortImmeuble.Get() ||
        e.DureeAmortMobilier.Get() != c.DureeAmortMobilier.Get() ||
        e.DureeAmortFrais.Get() != c.DureeAmortFrais.Get() ||
        e.MontantTVA.Get() != c.MontantTVA.Get() || e.DateTVA.Get() != c.DateTVA.Get() ||
        e.AdherentCGA.Get() != c.AdherentCGA.Get() ||
        e.RecuperationTVA.Get() != c.RecuperationTVA.Get() ||
        e.ReductionLMNP.Get() != c.ReductionLMNP.Get() ||
        !CompareOctets(&e.Revenus, &c.Revenus, sizeof e.Revenus) ||
        !CompareOctets(&e.Charges, &c.Charges, sizeof e.Charges) ||
        !CompareOctets(&e.ChargesNonDeductibles, &c.ChargesNonDeductibles, sizeof e.Charges);
    for (int i = 0; i < kEmpruntsNBIC && !change; ++i)
      change = TabEmpruntsSim[i].TypeEmprunt.Get() >= "2" &&
               !CompareOctets(&TabEmpruntsSim[i], &CopieEmpruntsSim[i], sizeof TabEmpruntsSim[i]);
    RecalculAvecInvestissement = change;
  }
  // The copies are renewed even when nothing changed, so the next call compares with this reading.
  // Doing it before the tests would hide every change.
  CopieSimNLMP = SimNLMP;
  for (int i = 0; i < kEmpruntsNBIC; ++i) CopieEmpruntsSim[i] = TabEmpruntsSim[i];
}

// The loan areas are created on first use. The computation comes first because the balance reads
// its result and the loan schedules held in those areas.
void CalculeEtAfficheBilan() {
  if (!ZonesEmpruntsSim) ZonesEmpruntsSim = std::make_unique<ZonesEmpruntsNBIC>();
  CalculEtudeSim = CalculeEtudeNBIC(SimNLMP, TabEmpruntsSim, *ZonesEmpruntsSim);
  EtablitBilanNBIC(1, "", *CalculEtudeSim, SimNLMP, ZonesEmpruntsSim->Prets(TabEmpruntsSim));
}

// The window read into a copy of the study, held to the rules every reader
// of the stored study holds it to; memory keeps the study as it was.
bool SaisieDansLesRegles(const std::string& cle) {
  // LitEmprunts writes straight into the global loans, so they are saved along with the study. The
  // verdict is taken before both are put back. Without this restoring, refused entries would
  // remain in memory and the next comparison would start from them.
  const RSimNLMP avant = SimNLMP;
  std::array<REmpruntSim, kEmpruntsNBIC> emprunts;
  std::copy(std::begin(TabEmpruntsSim), std::end(TabEmpruntsSim), emprunts.begin());
  LitEtude(SimNLMP);
  LitEmprunts(cle, SimNLMP);
  LitFiscalite(SimNLMP);
  const bool admise = EtudeSaisieAdmise(&SimNLMP, sizeof SimNLMP);
  SimNLMP = avant;
  std::copy(emprunts.begin(), emprunts.end(), std::begin(TabEmpruntsSim));
  return admise;
}

int EmpruntChoisi() { return ConvertitEnEntier(Champ("NUMEMPRUNT")); }

bool Parmi(const std::string& r, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (r == c) return true;
  return false;
}

}  // namespace

// Reads the window into memory and, when mode is not empty, stores it too. It returns false only
// when storing failed; a reading into memory alone returns true. The entry loop calls it after
// TermesRefuses and SaisieDansLesRegles, as it makes no such checks itself.
bool EnregistreSimNBIC(const std::string& cle, const std::string& mode) {
  RSimNLMP& e = SimNLMP;
  // The 28 characters of the key are the type (1 to 6), the rank (7 and 8), the sub-code (9 to
  // 16), the file (17 to 25) and the sequence (26 to 28).
  e.Type.Set(CopyFrom(cle, 1, 6) + "00");
  e.SousCode.Set(CopyFrom(cle, 9, 8));
  e.Dossier.Set(CopyFrom(cle, 17, 9));
  e.Sequence.Set(CopyFrom(cle, 26, 3));
  LitEtude(e);
  LitEmprunts(cle, e);
  LitFiscalite(e);
  bool stocke = true;
  if (!mode.empty()) stocke = StockeEtude(AjusteLongueur(cle, 28));
  DetecteChangements();
  return stocke;
}

// Opens the window, handles its answers until the user leaves and returns the last answer in
// reponse. On entry reponse may name the tab to open: BT2 runs "ONGLET2.CLI".
void SaisitSimNBIC(const std::string& cle, const std::string& mode, std::string& reponse) {
  SimNBICChargee = false;
  LitSimNBIC(cle);
  if (!ZonesEmpruntsSim) ZonesEmpruntsSim = std::make_unique<ZonesEmpruntsNBIC>();
  EnvoieCommandeWD("OUVRE,VELMORABIC.WDW");
  if (Parmi(reponse, {"BT1", "BT2", "BT3"}))
    EnvoieCommandeWD("EXECUTE,ONGLET" + CopyFrom(reponse, 3, 1) + ".CLI");
  AfficheSimNBIC(cle);
  EnvoieCommandeWD("ECRAN,PREMIER,LIBELLE");
  std::string r;
  // A deletion shows the study and asks for confirmation without entering the input loop.
  if (mode == "DST") {
    r = ConfirmeSuppression(cle);
  } else {
    double margePrecedente = 0;
    for (;;) {
      EnvoieCommandeWD("ECRAN,SAISIE");
      r = CopyFrom(ReponseWD, 1, 3);
      // No answer at all counts as leaving without saving.
      if (r.empty()) r = "ESC";
      bool fin = r == "ESC" || r == "RET";
      if (r == "TF1") AfficheAide("Loueur en meublé professionnel et non professionnel;");
      // Every answer that reads the window into the study is refused on terms
      // no study can have, before anything is computed or stored.
      if (Parmi(r, {"UPD", "EMP", "BT1", "BT2", "BT3", "BT4", "BT5", "FIS", "BT6", "BT7", "BT8",
                    "BT9", "BTA", "PEX", "RET"})) {
        // The raw texts are checked before the trial reading because that reading clamps and cuts
        // values, after which a wrong entry could look valid. Either refusal returns to the input
        // with memory unchanged.
        if (const std::string refus = TermesRefuses(); !refus.empty()) {
          EnvoieCommandeWD(refus);
          continue;
        }
        if (!SaisieDansLesRegles(cle) || (r == "RET" && !EtudeNonVide("VALIMMO"))) continue;
      }
      // These answers only bring memory up to date. The window is redrawn so that corrected
      // values, such as shares or default durations, show.
      if (Parmi(r, {"UPD", "EMP", "BT1", "BT2", "BT3", "BT4", "BT5", "FIS"})) {
        EnregistreSimNBIC(cle, "");
        AfficheSimNBIC(cle);
      }
      // The reading must come before the computation, which works from memory and not from the
      // window.
      if (Parmi(r, {"BT6", "BT7", "BT8", "BT9", "BTA"})) {
        EnregistreSimNBIC(cle, "");
        CalculeEtAfficheBilan();
        AfficheSimNBIC(cle);
      }
      if (r == "PEX") {
        EnregistreSimNBIC(cle, "");
        CalculeEtAfficheBilan();
      }
      if (Parmi(r, {"AM1", "AM2", "AM3"})) AfficheEcheancierEmprunt(EmpruntChoisi());
      // The contract's fields are checked on their own here, since ZonesNumeriques does not list
      // them.
      if (r == "VIE" && ZonesLisibles(ZonesContratAdosse(kVersementsLibresNBIC))) {
        const int n = EmpruntChoisi();
        LitContratAdossement(n);
        AfficheContratAdossement(n);
      }
      if (r == "CPT") {
        const int n = EmpruntChoisi();
        AfficheContratAdossement(n);
        AfficheCompteAdossement(n);
      }
      const RSimNLMP& e = SimNLMP;
      // Works on the study in memory and on the first loan only. With 200 000 invested, a loan of
      // 200 050 gives -50 and stays silent, while 201 000 gives -1 000 and is announced.
      const double marge = static_cast<double>(e.ValeurImmeuble.Get()) + e.ValeurTerrain.Get() +
                           e.ValeurMobilier.Get() + e.FraisAcquisition.Get() -
                           TabEmpruntsSim[0].Montant.Get();
      if (std::nearbyint(marge) < -100 && (marge != margePrecedente || r == "RET"))
        EnvoieCommandeWD(
            "INFO,INFORMATION : \n\rLe Montant emprunté étant supérieur à la valeur "
            "d'investissement,\n\rles intérêts d'emprunt ne seront déduits qu'à hauteur du montant "
            "de l'investissement");
      // Remembering the margin keeps the message from returning at each answer; it comes back when
      // the margin changes or on RET.
      margePrecedente = marge;
      if (e.DureeAmortFrais.Get() > 1 && e.DureeAmortFrais.Get() != e.DureeAmortImmeuble.Get()) {
        EnvoieCommandeWD(
            "ERREUR,La durée d'amortissement des frais de 1er établissement doit être d'un an, "
            "\n\rou identique à la durée d'amortissement de l'immobilier.");
        // Keeps the window open. With a building written off over 20 years, 1 or 20 passes for the
        // costs and 5 does not.
        fin = false;
      }
      if (fin) break;
    }
    // A failed save keeps the stored study; the user was told.
    if (r == "RET") (void)EnregistreSimNBIC(cle, "UPD");
  }
  reponse = r;
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
