/*
 * Shows the study held in SimNLMP on the host's screen, and corrects the record as it goes: each
 * value out of range is replaced in the record, then displayed. AfficheSimNBIC runs the steps in a
 * fixed order, since the later tables rely on the duration, dates and study letter settled by the
 * first step. Loans come from the shared TabEmpruntsSim and their schedules go to ZonesEmpruntsSim
 * when it exists. The final result tables are read from CalculEtudeSim, the last full computation,
 * which is not run again here.
 */
#include "simulations/furnished/furnished_screens.h"

#include <cmath>
#include <string>

#include "calc/dossier/comments.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/barimpot.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_loans.h"
#include "simulations/furnished/furnished_module.h"
#include "simulations/furnished/furnished_screens_support.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/furnished_study.h"
#include "simulations/furnished/furnished_tax_without.h"
#include "simulations/realestate/rental_screens_support.h"

namespace velmora {

// Keeps the notice of AfficheSimNBIC from coming back at each refresh: it is shown only while this
// is false, then set to true.
bool NoticeLMNPAffichee = false;

namespace {

constexpr size_t kLigneTableMaximale = 128;

// Anything but an exact "O" or "N", a blank or a lowercase letter included, becomes the default.
std::string OuiNon(const std::string& v, const char* defaut) {
  return v == "O" || v == "N" ? v : std::string(defaut);
}

// A table row cut to what the host takes.
struct LigneTable : ecran_etude::Ligne {
  explicit LigneTable(std::string debut) : Ligne(std::move(debut), kLigneTableMaximale) {}
};

std::string Annee(int y) { return FormateEntier(AnneeAcquisitionNBIC(SimNLMP) + y - 1, 1); }

// Must run before the other display steps: they loop on the duration, compare with the dates and
// branch on the study letter without checking them again.
void AfficheEtudeCorrigee(RSimNLMP& e) {
  Selection("I", "CONTEMPORALITEIR");
  e.ContemporaniteIR = 1;
  AfficheChamp("CONTEMPORALITEIR", "O");
  AfficheChamp("LIBELLE", e.Libelle.Get());
  if (TabTypesEtudeNBIC[0].empty()) InitTabTypesEtudeNBIC();
  // Index 0 means an unknown letter. The letter is repaired before the list is filled, because the
  // selected position is looked up again from it.
  if (ChercheTypeEtudeNBIC(e.TypeEtude.Get()) == 0) e.TypeEtude.Set("A");
  RemplitListeNBIC("TYPETUDE", {"A - Loueur Meublé Professionnel", "B - Loueur Meublé Non Professionnel"},
                   ChercheTypeEtudeNBIC(e.TypeEtude.Get()));
  e.RecuperationTVA.Set(OuiNon(e.RecuperationTVA.Get(), "N"));
  AfficheChamp("RECUPTVA", e.RecuperationTVA.Get());
  EnvoieCommandeWD("EXECUTE,RECUPTVA.MOD");
  // Forced to "N" at each display, so the later tests that accept either reduction depend on
  // ReductionLMNP alone.
  e.ReductionAchevement.Set("N");
  e.ReductionLMNP.Set(OuiNon(e.ReductionLMNP.Get(), "N"));
  // The reduction exists only for letter "B". Changing a study to "A" erases the option and the
  // cost price from the record, and going back to "B" does not restore them.
  if (e.TypeEtude.Get() != "B") {
    e.ReductionLMNP.Set("N");
    e.PrixRevient.Set(0);
    Selection("I", "LMNPSCELLIER");
    Selection("I", "GRPREDUCTION");
  } else {
    Selection("+", "LMNPSCELLIER");
  }
  AfficheChamp("LMNPSCELLIER", e.ReductionLMNP.Get());
  // Covers a "B" study without the reduction: its cost price is cleared as well, so none remains
  // when no reduction uses it.
  if (e.ReductionAchevement.Get() != "O" && e.ReductionLMNP.Get() != "O") {
    e.PrixRevient.Set(0);
    Selection("I", "GRPREDUCTION");
  } else {
    Selection("+", "GRPREDUCTION");
  }
  AfficheChamp("PRIXREVIENT", FormateReel(1, 0, e.PrixRevient.Get()));
  e.AdherentCGA.Set(OuiNon(e.AdherentCGA.Get(), "O"));
  AfficheChamp("COTISCGA", e.AdherentCGA.Get());
  // Keeps the yearly loops below within what the record stores: 0 or a value above
  // kAnneesStockeesNBIC becomes 30, while 1 is kept.
  if (e.Duree.Get() < 1 || e.Duree.Get() > kAnneesStockeesNBIC) e.Duree.Set(30);
  AfficheChamp("DUREE", FormateEntier(e.Duree.Get(), 1));
  if (SupprimeEspaces(e.DateAcquisition.Get()).empty()) e.DateAcquisition.Set(DonneDateDuJour(0));
  if (SupprimeEspaces(e.DateAchevement.Get()).empty()) e.DateAchevement.Set(DonneDateDuJour(0));
  // Dates are compared as text, which works because they start with the year. Blank dates were
  // filled with today just above, so both sides hold something. An acquisition on 20240301 with a
  // completion on 20231215 moves the completion to 20240301.
  if (SupprimeEspaces(e.DateAchevement.Get()) < SupprimeEspaces(e.DateAcquisition.Get()))
    e.DateAchevement.Set(e.DateAcquisition.Get());
  AfficheChamp("DATEACQ", e.DateAcquisition.Get());
  AfficheChamp("DATEACHEV", e.DateAchevement.Get());
  AfficheChamp("INFLATION", Taux(e.Inflation.Get()));
  AfficheChamp("EVOLBIEN", Taux(e.EvolutionBien.Get()));
  AfficheChamp("EVOLREV", Taux(e.EvolutionRevenus.Get()));
  AfficheChamp("VALTER", Montant(e.ValeurTerrain.Get()));
  AfficheChamp("VALIMMO", Montant(e.ValeurImmeuble.Get()));
  AfficheChamp("VALMEUBLE", Montant(e.ValeurMobilier.Get()));
  AfficheChamp("FRAISACQ", Montant(e.FraisAcquisition.Get()));
  // Only periods below 1 take a default, so an entered period of one year is kept.
  if (e.DureeAmortImmeuble.Get() < 1) e.DureeAmortImmeuble.Set(20);
  if (e.DureeAmortMobilier.Get() < 1) e.DureeAmortMobilier.Set(10);
  if (e.DureeAmortFrais.Get() < 1) e.DureeAmortFrais.Set(1);
  AfficheChamp("DUREEAMORT1", Montant(e.DureeAmortImmeuble.Get()));
  AfficheChamp("DUREEAMORT2", Montant(e.DureeAmortMobilier.Get()));
  AfficheChamp("DUREEAMORT3", Montant(e.DureeAmortFrais.Get()));
  // The cast makes the whole sum run in double, which keeps units that single precision could drop
  // on large amounts.
  AfficheChamp("TOTACQ", Montant(static_cast<double>(e.ValeurTerrain.Get()) + e.ValeurImmeuble.Get() +
                                 e.ValeurMobilier.Get() + e.FraisAcquisition.Get()));
  AfficheChamp("VALFIN", Montant(e.ValeurFinale.Get()));
  AfficheChamp("VALTVA", Montant(e.MontantTVA.Get()));
  // Comes after the completion date is settled, so that the three dates end up in order:
  // acquisition, completion, VAT.
  if (SupprimeEspaces(e.DateTVA.Get()) < SupprimeEspaces(e.DateAchevement.Get()))
    e.DateTVA.Set(e.DateAchevement.Get());
  AfficheChamp("DATETVA", e.DateTVA.Get());
}

void AfficheEcheancierVersements(RSimNLMP& e) {
  if (e.EcheancierVersement.Get() != "O") e.EcheancierVersement.Set("N");
  AfficheChamp("ECHEANCIERVERSEMENT", e.EcheancierVersement.Get());
  // The table is emptied before the option is tested, so turning the schedule off leaves no old
  // row behind.
  EnvoieCommandeWD("TABLE,SUPPRIME,VERSEMENT,*");
  if (e.EcheancierVersement.Get() != "O") {
    Selection("G", "ECHEANCIER");
    AfficheChamp("TOTVERS", "");
    return;
  }
  Selection("+", "ECHEANCIER");
  // The VAT is part of the amount to pay here, whereas the TOTACQ total leaves it out.
  const double cout = static_cast<double>(e.ValeurTerrain.Get()) + e.ValeurImmeuble.Get() +
                      e.ValeurMobilier.Get() + e.FraisAcquisition.Get() + e.MontantTVA.Get();
  double verse = 0;
  for (const ReelSimple& v : e.Versements) verse += v.Get();
  if (std::nearbyint(verse) != std::nearbyint(cout)) {
    // Ranks count from 1 in the acquisition year: 2024 to 2026 gives 3, stored at index 2. The
    // rank comes from dates, so both bounds are tested before it is used as an index. Above the
    // limit the user gets a message and the payments stay unchanged.
    const int rang = AnneeDateNBIC(e.DateAchevement.Get()) - AnneeDateNBIC(e.DateAcquisition.Get()) + 1;
    if (rang > kAnneesVersementsNBIC)
      EnvoieCommandeWD("ERREUR,La date d'achèvement ne peut dépasser 10 ans");
    else if (rang >= 1)
      e.Versements[rang - 1].Set(static_cast<float>(cout));
  }
  double total = 0;
  for (int y = 1; y <= kAnneesVersementsNBIC; ++y) {
    total += e.Versements[y - 1].Get();
    EnvoieCommandeWD("TABLE,AJOUTE,VERSEMENT=" + FormateEntier(y, 1) + "\t" +
                     Montant(e.Versements[y - 1].Get()));
    AfficheChamp("TOTVERS", Montant(total));
  }
}

// Shows one row more than the duration. The total adds the stored values, not the displayed texts,
// and is sent again after each row, so the last one sent is the full total.
void AfficheFlux(const RSimNLMP& e) {
  EnvoieCommandeWD("TABLE,SUPPRIME,FLUX,*");
  double total = 0;
  for (int y = 1; y <= e.Duree.Get() + 1; ++y) {
    const double r = ValeurAnneeNBIC(e.Revenus, y), c = ValeurAnneeNBIC(e.Charges, y);
    const double nd = ValeurAnneeNBIC(e.ChargesNonDeductibles, y);
    total += r - c - nd;
    EnvoieCommandeWD((LigneTable("TABLE,AJOUTE,FLUX=") << Annee(y) << Montant(r) << Montant(c)
                                                                  << Montant(nd) << Montant(r - c - nd))
                         .Texte());
    AfficheChamp("TOTTOTAL", Montant(total));
  }
}

// A blank or out-of-range loan number is replaced by 1 on screen too, so that the field and the
// returned value agree. The result can then serve as a loan number without another check.
int EmpruntChoisi() {
  std::string valeur;
  RecupereChamp("NUMEMPRUNT", 0, valeur);
  const int n = ConvertitEnEntier(valeur);
  if (n >= 1 && n <= kEmpruntsNBIC) return n;
  AfficheChamp("NUMEMPRUNT", "1");
  return 1;
}

void AfficheEmprunt(RSimNLMP& e, int n, bool ongletEmprunts) {
  REmpruntSim& l = TabEmpruntsSim[n - 1];
  const std::string k = FormateEntier(n, 1);
  std::string type = l.TypeEmprunt.Get();
  // This screen handles three types; any other, such as "4", is stored back as "1", no loan.
  if (type != "1" && type != "2" && type != "3") type = "1";
  l.TypeEmprunt.Set(type);
  if (SupprimeEspaces(l.DateEmprunt.Get()) < SupprimeEspaces(e.DateAcquisition.Get()))
    l.DateEmprunt.Set(e.DateAcquisition.Get());
  // Placed after the date correction, which would otherwise fill the blank date of a slot without
  // a loan with the acquisition date.
  if (type == "1") l.DateEmprunt.Set("");
  static const char* const kChamps[] = {"DATEEMP", "MTTEMP",  "NBECHEMP", "TAUXEMP",
                                        "TAUXASS", "DIFFEMP", "FRANEMP",  "DEBLOQ"};
  // Amounts are wiped and fields switched only when the loans tab is the current one. Redrawn from
  // another tab, a slot of type "1" loses its date but keeps its amounts.
  if (ongletEmprunts) {
    if (type == "1") {
      l.DateEmprunt.Set("");
      l.Montant.Set(0);
      l.NombreEcheances.Set(0);
      l.Taux.Set(0);
      l.TauxAssurance.Set(0);
      l.MoisDiffere.Set(0);
      l.MoisFranchise.Set(0);
      for (int j = 0; j < kDeblocagesNBIC; ++j) {
        l.DatesDeblocage[j].Set("");
        l.TauxDeblocage[j].Set(0);
      }
    }
    for (const char* c : kChamps) Selection(type == "1" ? "G" : "+", c + k);
    // Sent after the loop, which has just set every field to "+". The in fine loan's deferral
    // follows from the release dates below, so it is not for the user to enter.
    if (type == "3") Selection("G", "DIFFEMP" + k);
  }
  // Sorting first makes the last dated slot the latest release, which `dernier` relies on. Rates
  // are passed along so that each stays with its date.
  TrieDatesNBIC(l.DatesDeblocage, l.TauxDeblocage, kDeblocagesNBIC);
  int plusLong = 0, dernier = 0;
  for (int j = 0; j < kDeblocagesNBIC; ++j) {
    const std::string date = SupprimeEspaces(l.DatesDeblocage[j].Get());
    if (date.empty()) continue;
    const int mois = CalculeNbMois(l.DateEmprunt.Get(), date, 0);
    plusLong = std::max(plusLong, mois);
    dernier = mois;
  }
  // Repayment must not start before the funds are released. With releases 3 and 8 months after the
  // loan date, an amortising loan deferred by 2 months goes to 8, and one deferred by 12 stays at
  // 12. An in fine loan takes the month of the last release whatever it held, so its deferral can
  // also go down.
  if (l.MoisFranchise.Get() == 0) {
    if (type == "2" && plusLong > l.MoisDiffere.Get()) l.MoisDiffere.Set(static_cast<int16_t>(plusLong));
    if (type == "3") l.MoisDiffere.Set(static_cast<int16_t>(dernier));
  }
  // The same rule for a loan that uses franchise months instead: with no deferral, a franchise of
  // 4 and a release at month 8, the franchise becomes 8. A deferral just raised above is no longer
  // 0 and blocks this step, so the wait is not counted twice.
  if (l.MoisDiffere.Get() == 0 && plusLong > l.MoisFranchise.Get())
    l.MoisFranchise.Set(static_cast<int16_t>(plusLong));
  RemplitListeNBIC("TYPEEMP" + k, {"Aucun emprunt", "Emprunt amortissable", "Emprunt in fine"},
                   ConvertitEnEntier(type));
  AfficheChamp("DATEEMP" + k, l.DateEmprunt.Get());
  AfficheChamp("MTTEMP" + k, FormateReel(1, 0, l.Montant.Get()));
  AfficheChamp("NBECHEMP" + k, FormateEntier(l.NombreEcheances.Get(), 1));
  AfficheChamp("TAUXEMP" + k, Taux(l.Taux.Get()));
  AfficheChamp("TAUXASS" + k, Taux(l.TauxAssurance.Get()));
  AfficheChamp("DIFFEMP" + k, FormateEntier(l.MoisDiffere.Get(), 1));
  AfficheChamp("FRANEMP" + k, FormateEntier(l.MoisFranchise.Get(), 1));
  for (int j = 1; j <= kDeblocagesNBIC; ++j)
    ModifieLigneTable("DEBLOQ" + k + "," + FormateEntier(j, 1) + "=" +
                      l.DatesDeblocage[j - 1].Get() + "\t" +
                      FormateEntier(l.TauxDeblocage[j - 1].Get(), 1));
  // Runs last so that the schedule uses the corrected loan. Without the shared zones there is
  // nowhere to store it, and only the fields are refreshed.
  if (ZonesEmpruntsSim)
    (void)CalculeEcheancierEmpruntSim(l, *ZonesEmpruntsSim->Echeanciers[n - 1],
                                      *ZonesEmpruntsSim->Comptes[n - 1]);
}

void AfficheBIC(RSimNLMP& e) {
  // Refreshes the record's furnished-letting figures first; the rows below read them from the same
  // record.
  CalculeLocationsMeubleesDossier(e);
  AfficheChamp("DEFAMORTISSEMENT", Montant(e.AmortissementDiffere.Get()));
  const bool b = e.TypeEtude.Get() == "B";
  Selection(b ? "+" : "G", "TABDIC");
  EnvoieCommandeWD("TABLE,SUPPRIME,TABDIC,*");
  if (b)
    for (int r = 1; r <= kAnneesVersementsNBIC; ++r)
      EnvoieCommandeWD("TABLE,AJOUTE,TABDIC=" + FormateEntier(AnneeAcquisitionNBIC(e) - r, 1) +
                       "\t" + Montant(e.DeficitsExploitation[r - 1].Get()));
  EnvoieCommandeWD("TABLE,SUPPRIME,TABBIC,*");
  for (int y = 1; y <= e.Duree.Get() + 1; ++y)
    EnvoieCommandeWD((LigneTable("TABLE,AJOUTE,TABBIC=") << Annee(y)
                      << Montant(ValeurAnneeNBIC(e.RecettesBIC, y))
                      << Montant(ValeurAnneeNBIC(e.ChargesDeductiblesBIC, y))
                      << Montant(ValeurAnneeNBIC(e.InteretsEmpruntBIC, y))
                      << Montant(ValeurAnneeNBIC(e.AmortissementBIC, y)) << "")
                         .Texte());
  const char* etat = e.ModeFiscalite.Get() == "3" ? "-" : "+";
  // TABDIC is set again only for letter "B"; for the other letter this would undo the "G" state
  // given above.
  if (b) Selection(etat, "TABDIC");
  Selection(etat, "TABBIC");
  Selection(etat, "DEFAMORTISSEMENT");
  AfficheChamp("EVOLREV", Taux(e.EvolutionRevenus.Get()));
  AfficheChamp("EVOLFISC", Taux(e.EvolutionFiscalite.Get()));
}

void AfficheTMI(RSimNLMP& e) {
  const std::string annee = CopyFrom(DonneDateDuJour(0), 1, 4);
  bool numero = false;
  HLitRecherche("BARIMPOT", "CODBARIMP", annee);
  // The loop stops at the first bracket whose number equals the stored value, at the end of the
  // file, or at the first record of another year. The last test is needed because the search only
  // positions the reading and the next records may belong to another year.
  while (!numero && !HEnDehors() && TexteItemHF("BARIMPOT", items::barimpot::Annee) == annee) {
    numero = ConvertitEnEntier(TexteItemHF("BARIMPOT", items::barimpot::Tranche)) ==
             e.TauxMarginal.Get();
    HLitSuivant("BARIMPOT", "CODBARIMP");
  }
  // The list is told whether the stored value matched a bracket number of the current year. It is
  // filled before modes "2" and "3" reset that value to 0.
  RemplitListeTMI(annee, !numero, e.TauxMarginal.Get());
  const std::string mode = e.ModeFiscalite.Get();
  if (mode == "1") {
    Selection("+", "LSTTMI");
    Selection("G", "FISCAL");
    Selection("G", "EVOLFISC");
    AfficheChamp("EVOLFISC", "");
  } else if (mode == "2" || mode == "3") {
    // In these two modes the marginal rate is erased from the record, not just from the screen, so
    // returning to mode "1" starts from 0.
    Selection("G", "LSTTMI");
    e.TauxMarginal.Set(0);
    AfficheChamp("LSTTMI", "");
    Selection(mode == "2" ? "+" : "-", "FISCAL");
    Selection(mode == "2" ? "+" : "I", "EVOLFISC");
    if (mode == "3") AfficheChamp("EVOLFISC", "");
  }
}

// The computed tables, from the last computation (zeros before the first).
void AfficheTablesCalculees(const RSimNLMP& e) {
  const int d = e.Duree.Get();
  const CalculNBIC* c = CalculEtudeSim.get();
  // Gives row y of a computed table, or a row of zeros when there is no computation yet or the
  // table is shorter. The loops below can thus run on the record's duration even if it has grown
  // since the last computation.
  auto ligne = [c](auto CalculNBIC::*table, int y) {
    using Ligne = typename std::remove_reference_t<decltype(c->*table)>::value_type;
    return c && y < static_cast<int>((c->*table).size()) ? (c->*table)[static_cast<size_t>(y)] : Ligne{};
  };
  EnvoieCommandeWD("TABLE,OCCURRENCE,FISCAL");
  // The row count is the host's answer to the command just sent, so it is read at once, before
  // other commands. Deleting always at D + 2 works because the rows below move up: for D = 10 and
  // 15 rows, four deletions leave 11.
  for (int n = ValeurRetourWD; n > d + 1; --n)
    EnvoieCommandeWD("TABLE,SUPPRIME,FISCAL," + FormateEntier(d + 2, 1));
  for (int y = 1; y <= d + 1; ++y)
    ModifieLigneTable((LigneTable("FISCAL," + FormateEntier(y, 1) + "=") << Annee(y)
                       << FormateReel(-9, 2, ValeurAnneeNBIC(e.NombreParts, y))
                       << Montant(ValeurAnneeNBIC(e.RevenuNetImposable, y))
                       << Montant(ValeurAnneeNBIC(e.ImpotForfaitaire, y))
                       << Montant(ValeurAnneeNBIC(e.Reductions, y))
                       << Montant(ValeurAnneeNBIC(e.CreditsImpot, y)) << "")
                          .Texte());
  // Columns are numbered from 1 as in the computed tables, so entry 0 of each total is unused.
  double tf[13] = {}, ti[10] = {}, tt[10] = {};
  for (int y = 1; y <= d + 2; ++y) {
    const auto ff = ligne(&CalculNBIC::FluxFonciers, y);
    const auto ia = ligne(&CalculNBIC::ImpotsAnnuels, y);
    const auto tr = ligne(&CalculNBIC::Tresorerie, y);
    for (size_t k = 1; k <= 12; ++k) tf[k] += ff[k];
    for (size_t k = 1; k <= 9; ++k) ti[k] += ia[k];
    for (size_t k = 1; k <= 8; ++k) tt[k] += tr[k];
    // The cash flow runs one year longer than the two other tables, which stop at D + 1.
    if (y <= d + 1) {
      LigneTable f("FLUXFONCIER," + FormateEntier(y, 1) + "=");
      f << Annee(y);
      for (size_t k = 1; k <= 12; ++k) f << Montant(ff[k]);
      ModifieLigneTable(f.Texte());
      LigneTable i("IMPOT," + FormateEntier(y, 1) + "=");
      i << Annee(y);
      // Column 3 is the only one of this table shown with two decimals.
      for (size_t k = 1; k <= 9; ++k) i << (k == 3 ? FormateReel(-9, 2, ia[k]) : Montant(ia[k]));
      ModifieLigneTable(i.Texte());
    }
    LigneTable t("TRESOR," + FormateEntier(y, 1) + "=");
    t << Annee(y);
    for (size_t k = 1; k <= 8; ++k) t << Montant(tr[k]);
    ModifieLigneTable(t.Texte());
  }
  // Columns 2 and 10 have no total sent. The numbered names, such as TOTFLUX1, are distinct from
  // the plain TOTFLUX below, which belongs to the cash-flow table.
  for (size_t k : {1, 3, 4, 5, 6, 7, 8, 9, 11, 12})
    AfficheChamp("TOTFLUX" + FormateEntier(static_cast<int>(k), 1), Montant(tf[k]));
  for (size_t k = 1; k <= 9; ++k)
    AfficheChamp("TOTIMPOT" + FormateEntier(static_cast<int>(k), 1), Montant(ti[k]));
  const char* totaux[] = {"TOTLOYER", "TOTCHARGE", "TOTTAXE", "TOTINVEST", "TOTEMPRUNT", "TOTECO",
                          "TOTFLUX"};
  // The names start at index 0 and the columns at 1, hence k + 1. Column 8 is summed but has no
  // field in this list.
  for (size_t k = 0; k < 7; ++k) AfficheChamp(totaux[k], Montant(tt[k + 1]));
}

}  // namespace

// The key is not read: the study must already be in SimNLMP and its loans in TabEmpruntsSim.
void AfficheSimNBIC(const std::string& cle) {
  (void)cle;
  RSimNLMP& e = SimNLMP;
  AfficheEtudeCorrigee(e);
  AfficheEcheancierVersements(e);
  AfficheFlux(e);
  Selection("I", "TYPEFISCA");
  Selection("+", "TYPEFISCAIM");
  AfficheChamp("TYPEFISCAIM", e.ModeFiscalite.Get());
  const int choisi = EmpruntChoisi();
  std::string onglet;
  RecupereChamp("ONGLET", 0, onglet);
  // All loans are redrawn, not just the chosen one, since a new acquisition date can move the
  // dates of each.
  for (int n = 1; n <= kEmpruntsNBIC; ++n) AfficheEmprunt(e, n, SupprimeEspaces(onglet) == "3");
  EnvoieCommandeWD("EXECUTE,TYPEEMP" + FormateEntier(choisi, 1) + ".INI");
  AfficheContratAdossement(choisi);
  if (e.TypeEtude.Get() == "B" &&
      (e.ReductionAchevement.Get() == "O" || e.ReductionLMNP.Get() == "O") && !NoticeLMNPAffichee) {
    EnvoieCommandeWD(
        "INFO,Dans l'attente d'un décret d'application ou d'une instruct° administrative et pour "
        "les investissements dépassant 300 000 €, l'amortissement a été calculé, sur la quote-part "
        "excédant le plafond, au prorata des différents postes dans le prix de revient. ");
    NoticeLMNPAffichee = true;
  }
  AfficheBIC(e);
  {
    // Works on a local computation that ends with the block, so the one held in CalculEtudeSim,
    // read by the tables below, is not the one passed here.
    CalculNBIC sans(e);
    CalculeImpotSansInvestissementNBIC(sans, e, RecalculSansInvestissement);
  }
  AfficheTMI(e);
  AfficheTablesCalculees(e);
  AfficheChamp("EPARGNEMOYENNE", FormateReel(1, 0, e.EpargneMoyenne.Get()));
  AfficheChamp("APPORTSACQ", FormateReel(1, 0, e.ApportsAcquisition.Get()));
  AfficheChamp("APPORTSCAV", FormateReel(1, 0, e.ApportsContrats.Get()));
  AfficheChamp("CRDEMPRUNTS", FormateReel(1, 0, e.CapitalRestantEmprunts.Get()));
  AfficheChamp("POURSUITEEXPLOIT", e.PoursuiteExploitation.Get());
  // Without VAT recovery the field is blanked as well as switched, so no amount from a previous
  // study stays in it.
  if (e.RecuperationTVA.Get() != "O") {
    Selection("I", "REMBOURSEMENTTVA");
    AfficheChamp("REMBOURSEMENTTVA", "");
  } else {
    Selection("+", "REMBOURSEMENTTVA");
    AfficheChamp("REMBOURSEMENTTVA", FormateReel(1, 0, e.MontantTVA.Get()));
  }
}

}  // namespace velmora
