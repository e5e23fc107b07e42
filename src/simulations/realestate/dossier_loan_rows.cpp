/*
 * Turns loans of the EMPRUNTS file into comma-separated print rows filed under a job key: the
 * schedule of one loan, or one position line per loan of a household. EcritImpressionEmprunts
 * picks a header, a parameters and an evolution writer by mode and by wizard or list style, then
 * runs them in that order inside one transaction. The public writers only adapt keys and style
 * before calling shared functions in the unnamed namespace. Those work on the loan in the EMPRUNTS
 * buffer and on a shared schedule table, so the loan must be read, and the table allocated, before
 * a schedule is computed.
 */
#include "simulations/realestate/dossier_loan_record.h"
#include "simulations/realestate/dossier_loan_rows.h"

#include <array>
#include <cmath>
#include <string_view>

#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {
namespace {

namespace e = items::emprunts;

// The older writers of the loans list differ from the wizard's by these.
struct VarianteEcriture {
  // True for the list's rows: amounts in whole units, rate and instalment without insurance, no
  // deferral or release cells, and eight periods to a schedule row.
  bool liste = false;
};

std::string EntierLigne(double x) { return FormateReel(1, 0, x); }

// Longer keys are accepted by the writers; the lookup uses the first 17 characters, of which the
// first 9 are the holder's code.
std::string CleEmprunt17(const std::string& cle) { return CopyFrom(cle, 1, 17); }

// The loan of exactly that key into the EMPRUNTS buffer.
bool LitEmpruntExact(const std::string& cle) {
  return LitEnregistrementExact(kFichierEmprunts, "CODCLEF", CleEmprunt17(cle));
}


// The dates sit in slots of 9 characters of which 8 are read, and k counts from 0: k = 2 starts at
// offset 18.
std::string DateDeblocageEmprunt(int k) { return ItemSubText(kFichierEmprunts, e::DatesDeblocage, 9 * k, 8); }

// Each letter becomes a cell with its comma in front, so the result can follow the copy count
// directly: "OO" gives ",O,O" and no options give nothing.
std::string OptionsLigne(const std::string& options) {
  std::string r;
  for (char c : options) {
    r += ',';
    r += c;
  }
  return r;
}

// A name of the CLIENT file for one person's code, as stored.
std::string NomPersonneEmprunt(const std::string& code) {
  // The lookup moves the CLIENT file, so the record the caller had there is kept aside and
  // restored on return.
  const SavedBuffer client("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return {};
  return TexteItemHF("CLIENT", items::client::Nom);
}

// Who is insured: each insured person's cover and name, or "Non assuré".
std::string TexteAssuranceEmprunt(const std::string& dossier, bool nomsBruts) {
  // For a couple, the text names persons 1 and 2, whose codes are the household's 8 characters
  // plus the digit: rates of 100 and 50 give "100 % X - 50 % Y". Otherwise the first rate stands
  // alone, without a name. The text is cut to 40 characters after each addition, so a long first
  // name can push the second person out.
  const float tx1 = ReelEmprunt(e::TauxAssures, 0);
  const float tx2 = ReelEmprunt(e::TauxAssures, 1);
  auto nom = [&](const char* personne) {
    const std::string n = NomPersonneEmprunt(CopyFrom(dossier, 1, 8) + personne);
    return nomsBruts ? n : SupprimeBlancs(n, 3);
  };
  auto coupe = [](std::string& t) { t = CopyFrom(t, 1, 40); };
  std::string t;
  if (ModeMenageEmprunts()) {
    if (tx1 != 0) {
      t = EntierLigne(tx1) + " %" + " " + nom("1");
      coupe(t);
    }
    if (tx2 != 0) {
      if (tx1 != 0) {
        t += " - ";
        coupe(t);
      }
      t += EntierLigne(tx2) + " %" + " " + nom("2");
      coupe(t);
    }
    if (tx1 + tx2 == 0) t = "Non assuré";
  } else {
    t = tx1 != 0 ? EntierLigne(tx1) + " %" : "Non assuré";
  }
  return CopyFrom(t, 1, 40);
}

// The instalment as the loan window stores it; a record without one (an
// older store, an import) has it worked out from its terms as the window
// does.
double EcheanceEmprunt() {
  // Rubric 54999 returns its stored amount even when that is zero, so no schedule is computed for
  // it. For the others, the schedule table is allocated and released here; the parameters row can
  // call this because it holds no table of its own at that point.
  const double stockee = ReelEmprunt(e::Montant5);
  if (stockee != 0 || TexteEmprunt(e::Rubrique) == "54999") return stockee;
  AlloueTableauAmortissement();
  double annuite = 0, restant = 0, interets = 0;
  CalculeEmpruntDate("", annuite, restant, interets);
  LibereTableauAmortissement();
  // The computed figure covers a year: 12 000 with 12 instalments a year gives 1 000.
  return annuite / EcheancesParAn(TexteEmprunt(e::TypeRemb));
}

// The insurance of one instalment, from the insured rate of the amount when
// it is not stored.
double AssuranceEcheanceEmprunt() {
  // The fallback is a yearly rate in percent on the loan's amount, not on the capital still owed,
  // split over the year's instalments: 0.36 on 200 000 is 720 a year, so 60 a month.
  const double stockee = ReelEmprunt(e::Montant5As);
  if (stockee != 0) return stockee;
  const int m = EcheancesParAn(TexteEmprunt(e::TypeRemb));
  return static_cast<double>(ReelEmprunt(e::CoeffAs)) / 100.0 * ReelEmprunt(e::Montant4) / m;
}

void EcritEntete1(const std::string& cle, int exemplaires, const std::string& job,
                  const std::string& options) {
  // Without a copy to print or a loan of that key, neither the options row nor the client row is
  // written.
  if (exemplaires <= 0 || !LitEmpruntExact(cle)) return;
  EcritLigneOptions(job, "IMPEMPR1," + std::to_string(exemplaires) + OptionsLigne(options));
  const std::string code = CopyFrom(cle, 1, 9);
  std::string date;
  // A client without a CLIPART record still gets its row, with the date cell left empty.
  if (LitEnregistrementExact("CLIPART", "CODCLI", code))
    date = CopyFrom(TexteItemHF("CLIPART", items::clipart::DateSituation), 1, 8);
  EcritLigneInterfa(job, "IWNUMCLI", 0, 0, CopyFrom(code + "," + date, 1, 26));
}

void EcritParametres1(const std::string& cle, const std::string& job, VarianteEcriture v) {
  if (!LitEmpruntExact(cle)) return;
  // The duration cell below and the schedule count in instalments, so the conversion has to follow
  // the read that fills the buffer.
  ConvertitDureeEmprunt();
  AfficheLignesAttente("PATIENTEZ S.V.P.", "IMPRESSION AMORTISSEMENT EMPRUNT",
                       "PARAMETRES DE L'ETUDE");
  const std::string rubrique = TexteEmprunt(e::Rubrique);
  const std::string periodicite = TexteEmprunt(e::TypeRemb);
  const std::string code = CopyFrom(CleEmprunt17(cle), 1, 9);
  std::string t = code + ",";
  // A rubric already named as a loan ("Emprunt immobilier locatif") is not
  // prefixed a second time.
  const std::string libelle = LibelleCodeDossier("RUBRIQUE", rubrique);
  // The space in the compared text asks for the whole word: "Emprunt immobilier" stays as it is,
  // while "Prêt relais" becomes "Emprunt Prêt relais".
  const bool nommeEmprunt = MetEnMajuscules(CopyFrom(libelle, 1, 8)) == "EMPRUNT ";
  t += TexteCelluleInterfa(nommeEmprunt ? libelle : "Emprunt " + libelle) + ",";
  t += TexteCelluleInterfa(LibelleCodeDossier("ANNEXE", periodicite)) + ",";
  t += EntierLigne(ReelEmprunt(e::Montant4)) + ",";
  t += TexteEmprunt(e::DateDebut) + ",";
  t += std::to_string(EntierEmprunt(e::Duree)) + ",";
  // The wizard's row shows the loan with its insurance, in the rate as in the instalment: 3.5 and
  // 0.36 print as 3.860, and 1 000 with 60 of insurance as 1 060. The list's row shows both
  // without insurance.
  if (v.liste) {
    t += FormateReel(5, 2, ReelEmprunt(e::Coeff)) + ",";
    t += EntierLigne(EcheanceEmprunt()) + ",";
  } else {
    t += FormateReel(1, 3, static_cast<double>(ReelEmprunt(e::Coeff)) + ReelEmprunt(e::CoeffAs)) + ",";
    t += EntierLigne(EcheanceEmprunt() + AssuranceEcheanceEmprunt()) + ",";
  }
  t += TexteCelluleInterfa(TexteAssuranceEmprunt(code, v.liste)) + ",";
  t += SupprimeBlancs(TexteCelluleInterfa(TexteEmprunt(e::Libelle)), 3) + ",";
  // Any periodicity other than 32001 and 32002 is taken as annual, as in the duration arithmetic
  // further down.
  t += periodicite == "32001" ? "M," : periodicite == "32002" ? "T," : "A,";
  if (rubrique == "54001") t += "A,";
  if (rubrique == "54002") t += "I,";
  if (!v.liste) {
    t += std::to_string(EntierEmprunt(e::Differe)) + ",";
    t += std::to_string(EntierEmprunt(e::Franchise)) + ",";
    // Pairs without a date stay empty: the row has no room for ten
    // placeholders beside the loan's own cells.
    for (int k = 0; k < 10; ++k) {
      // The date alone decides: a rate stored beside an empty date is not printed. Ten pairs are
      // written either way, so this stretch of the row has twenty cells for any loan.
      const std::string date = DateDeblocageEmprunt(k);
      if (EstVide(date))
        t += ",,";
      else
        t += FormateDateBarre(date) + "," + FormateReel(1, 2, ReelEmprunt(e::TauxDeblocage, k)) + " %,";
    }
  }
  EcritLigneInterfa(job, "IWPARAMEMPR1", 0, 0, t);
}

// Month and year of the periods, from the first instalment on.
struct PeriodeEcheance {
  int mois = 0, annee = 0, pas = 1;
  explicit PeriodeEcheance(const std::string& dateDebut, int echeancesParAn)
      : mois(ConvertitEnEntier(CopyFrom(dateDebut, 5, 2))),
        annee(ConvertitEnEntier(CopyFrom(dateDebut, 1, 4))),
        pas(12 / echeancesParAn) {
    // Starts one period after the loan's start date, because the first row is the first
    // instalment: a monthly loan from 20240115 opens on 02-2024, a quarterly one on 04-2024. The
    // instalments per year must not be zero, since the step is 12 divided by them.
    Avance();
  }
  // True when the year changed.
  bool Avance() {
    // One subtraction is enough, as the step is at most 12: a quarterly period in 11-2024 reaches
    // month 14, which becomes 02-2025. An annual step changes the year on each call and keeps the
    // month.
    mois += pas;
    if (mois <= 12) return false;
    mois -= 12;
    ++annee;
    return true;
  }
  std::string Texte() const { return FormateEntier(mois, 2) + "-" + FormateEntier(annee, 4); }
};

// Computes the loan's whole schedule into the shared table, then writes it period by period: one
// row per period for the wizard, rows of eight periods for the list. The table is released once
// the last row is out.
void EcritEvolution1(const std::string& cle, const std::string& job, VarianteEcriture v) {
  if (!LitEmpruntExact(cle)) return;
  AfficheLignesAttente("PATIENTEZ S.V.P.", "IMPRESSION AMORTISSEMENT EMPRUNT", "");
  if (!v.liste) ConvertitDureeEmprunt();
  AlloueTableauAmortissement();
  double annuite = 0, restant = 0, interets = 0, assurance = 0;
  CalculeTableauAmortissement("", annuite, restant, interets, assurance);
  const int k = EcheancesParAn(TexteEmprunt(e::TypeRemb));
  const int duree = EntierEmprunt(e::Duree);
  // The wizard's schedule also prints the deferral periods, which lengthen the table beyond the
  // loan's duration.
  const int n = v.liste ? duree : NombreLignesEcheancier(true);
  const bool inFine = TexteEmprunt(e::Rubrique) == "54002";
  PeriodeEcheance periode(TexteEmprunt(e::DateDebut), k);
  double interetsAnnee = 0;
  int pourcent = -1;
  std::string huit;  // the older rows: eight periods each
  // Schedule lines count from 1, and the table's last line caps the loop however long the loan's
  // duration is.
  for (int p = 1; p <= n && p <= DerniereLigneAmortissement; ++p) {
    const int avance = duree > 0 ? p * 100 / duree : 100;
    // The gauge is sent to the host only when the whole percentage changes. With 240 instalments,
    // periods 1 and 2 are both at 0 and period 3 moves it to 1. Starting from -1 makes the first
    // period show.
    if (avance != pourcent) {
      pourcent = avance;
      AfficheJauge("LIBJAUGE", duree > 0 ? static_cast<double>(p) / duree : 1.0);
    }
    // A copy, so that the corrections below stay out of the shared table.
    LigneAmortissement l = (*TableauAmortissement)[static_cast<size_t>(p)];
    // Negative amounts print as zero, and the clamping comes before the yearly interest is added
    // up.
    for (float* x : {&l.Interets, &l.Capital, &l.Echeance, &l.CapitalRestant, &l.Assurance})
      if (*x < 0) *x = 0;
    double capital = l.Capital, echeance = l.Echeance, restant = l.CapitalRestant;
    // In fine, the whole capital is repaid with the last instalment and none
    // before it: the schedule ends with nothing owed.
    if (inFine) {
      // On 200 000 with 500 of interest per period, the rows before the last show no capital
      // repaid and 200 000 owed; the last shows 200 000 repaid, an instalment of 200 500 and
      // nothing owed. The capital owed must be added to the instalment before it is set to zero.
      const bool terme = p == n;
      capital = terme ? restant : 0;
      if (terme) {
        echeance += restant;
        restant = 0;
      }
    }
    if (v.liste) {
      huit += periode.Texte() + "," + EntierLigne(l.Interets) + "," + EntierLigne(capital) + "," +
              EntierLigne(restant) + ",";
      // The row is numbered by the last period it holds, and the final one may be shorter: 20
      // periods give rows 8, 16 and 20, the last with four periods.
      if (p % 8 == 0 || p == n) {
        EcritLigneInterfa(job, "IWEVOLEMPRU1", p, 0, huit);
        huit.clear();
      }
      // This branch leaves the loop body early, so it has to move the period on by itself.
      periode.Avance();
      continue;
    }
    interetsAnnee += l.Interets;
    // The mark is glued to the front of the year's interest, in the same cell, on a December row.
    // Annual loans carry none, each of their rows being a year already.
    const std::string marque = k > 1 && periode.mois == 12 ? "O*" : "";
    // Four decimals kept: the report's totals add the exact amounts (cents
    // would drift, 180 x 116.67 is 21 000.60), its cells show them rounded.
    const auto exact = [](double x) { return FormateReel(1, 4, x); };
    EcritLigneInterfa(job, "IWEVOLEMPRU1", p, 0,
                      periode.Texte() + "," + exact(l.Interets) + "," + exact(capital) + "," +
                          exact(l.Assurance) + "," + exact(echeance) + "," + marque +
                          exact(interetsAnnee) + "," + exact(restant) + ",");
    // Reset after the row is written, so December shows the full year's interest and January
    // starts again from zero. Avance must stay on the left of the test: behind k == 1 it would be
    // skipped for annual loans, and their period would stop moving.
    if (periode.Avance() || k == 1) interetsAnnee = 0;
  }
  LibereTableauAmortissement();
}

// Shared guard of the three household writers: for an empty or unknown client code, none of them
// writes a row.
bool ClientEmpruntExiste(const std::string& code) {
  return !EstVide(code) && ExisteEnregistrement("CLIENT", "CODCLI", code);
}

// Three codes may differ here: codeLu is the one that must exist in CLIENT, codeLigne the one
// printed, and codeClient is printed when codeLigne is empty.
void EcritEnteteRecap(const std::string& codeClient, const std::string& codeLu, int exemplaires,
                      const std::string& job, const std::string& options,
                      const std::string& codeLigne) {
  if (exemplaires <= 0 || !ClientEmpruntExiste(codeLu)) return;
  EcritLigneOptions(job, "IMPEMPR," + std::to_string(exemplaires) + OptionsLigne(options));
  EcritLigneInterfa(job, "IWNUMCLI", 0, 0, codeLigne.empty() ? codeClient : codeLigne);
}

void EcritParametresRecap(const std::string& codeLu, const std::string& code,
                          const std::string& date, const std::string& job) {
  if (!ClientEmpruntExiste(codeLu)) return;
  AfficheLignesAttente("PATIENTEZ S.V.P.", "IMPRESSION RECAPITULATIF EMPRUNT",
                       "PARAMETRES DE L'ETUDE");
  // The date is given twice under the same row code, told apart by the row number: in words on row
  // 1, with the whole row cut to 40 characters, and as digits on row 2, where 20240331 reads
  // 31-03-2024.
  EcritLigneInterfa(job, "IWPARAMEMPR", 1, 0,
                    CopyFrom(code + "," + FormateDateEnLettres(date), 1, 40));
  EcritLigneInterfa(job, "IWPARAMEMPR", 2, 0,
                    code + "," + CopyFrom(date, 7, 2) + "-" + CopyFrom(date, 5, 2) + "-" +
                        CopyFrom(date, 1, 4));
}

// End of the loan: start date plus its duration in periods, MM-AAAA.
std::string FinEmprunt() {
  // The duration is added as it stands in the buffer, in the unit of the periodicity: 240 on a
  // monthly loan from 20200115 gives 01-2040. Periodicities other than quarterly and annual count
  // in months.
  const std::string debut = TexteEmprunt(e::DateDebut);
  const std::string periodicite = TexteEmprunt(e::TypeRemb);
  const int duree = EntierEmprunt(e::Duree);
  std::string fin;
  if (periodicite == "32002")
    AjouteTrimestres(debut, duree, fin);
  else if (periodicite == "32003")
    AjouteAnnees(debut, duree, fin);
  else
    AjouteMois(debut, duree, fin);
  return CopyFrom(fin, 5, 2) + "-" + CopyFrom(fin, 1, 4);
}

// One loan's position: charges and repayments of the year to the date, and
// the capital still owed at the date.
std::string LigneSituationEmprunt(const std::string& date, VarianteEcriture v) {
  // The schedule is read at two dates, the situation date and 31 December of the year before, and
  // the year's figures are the differences. For 20240630 the earlier date is 20231231: if the
  // capital owed falls from 100 000 to 97 000 while interest and insurance grow by 1 200, the line
  // shows charges of 1 200, payments of 4 200 and 97 000 owed. An empty date means today.
  const std::string ref = EstVide(date) ? DonneDateDuJour(0) : date;
  double annuite = 0, r = 0, j = 0, i = 0;
  CalculeTableauAmortissement(ref, annuite, r, j, i);
  const std::string veille = std::to_string(ConvertitEnEntier(CopyFrom(ref, 1, 4)) - 1) + "1231";
  double r0 = 0, j0 = 0, i0 = 0;
  CalculeTableauAmortissement(veille, annuite, r0, j0, i0);
  const double y = (j + i) - (j0 + i0);
  const double p = r0 - r;
  // Placed before FinEmprunt is called below: a monthly duration of 20 years has to be 240 by then
  // for the end date to come out 20 years on.
  if (!v.liste) ConvertitDureeEmprunt();
  std::string designation = SupprimeBlancs(TexteCelluleInterfa(TexteEmprunt(e::Libelle)), 3) + " " +
                            SupprimeBlancs(TexteCelluleInterfa(TexteEmprunt(e::Etablissement)), 3);
  // Four decimals kept: the report's totals add the exact amounts (917 +
  // 117 rounded is 1 034 where 916.67 + 116.67 is 1 033), its cells show
  // them rounded. The older writers keep whole amounts.
  const auto montant = [&v](double x) { return v.liste ? EntierLigne(x) : FormateReel(1, 4, x); };
  return TexteEmprunt(e::Detenteur) + "," + designation + "," + FinEmprunt() + "," + montant(y) + "," +
         montant(p + y) + "," + montant(r);
}

// Walks the loans whose holder code starts with the prefix.
template <typename F>
void ParcourtEmpruntsClient(const std::string& prefixe, F f) {
  // An empty prefix would match each loan in the file, so it walks nothing.
  if (EstVide(prefixe)) return;
  // The search goes to the first key from the prefix on, and the loop ends at the first holder
  // outside it. This relies on keys beginning with the holder's code, which keeps a household's
  // loans together.
  HLitRecherche(kFichierEmprunts, "CODCLEF", prefixe);
  while (!HEnDehors() && CopyFrom(TexteEmprunt(e::Detenteur), 1, static_cast<int>(prefixe.size())) ==
                             prefixe) {
    // Taken before f runs, because f may change the buffer and the walk needs this key to find its
    // place again.
    const std::string cle = TexteCleHF(kFichierEmprunts, "CODCLEF");
    f();
    // The schedule reads change nothing of the loan's key: go on after it.
    LitEmpruntExact(cle);
    HLitSuivant(kFichierEmprunts, "CODCLEF");
  }
}

void EcritEvolutionRecap(const std::string& codeLu, const std::string& prefixe,
                         const std::string& date, const std::string& job, VarianteEcriture v,
                         const std::string& cleBien) {
  if (!ClientEmpruntExiste(codeLu)) return;
  AfficheLignesAttente("PATIENTEZ S.V.P.", "IMPRESSION RECAPITULATIF EMPRUNT", "");
  // One table serves all the loans of both passes; each loan's computation fills it anew.
  AlloueTableauAmortissement();
  // The wizard walks the loans twice, first those not flagged as a company's, then the flagged
  // ones under the row code IWEVOLEMPRP. The list makes one pass and keeps the loans of one asset.
  const int passes = v.liste ? 1 : 2;
  for (int passe = 1; passe <= passes; ++passe) {
    // Restarts with each pass, so both row codes number their lines from 1. Skipped loans take no
    // number, as the count rises after the tests.
    int rang = 0;
    ParcourtEmpruntsClient(prefixe, [&] {
      if (v.liste) {
        // Only characters 10 to 17 of the asset key are compared. The holder's part is left out,
        // so a loan held by another person of the household still counts for the asset.
        if (CopyFrom(TexteEmprunt(e::CleLiee), 10, 8) != CopyFrom(cleBien, 10, 8)) return;
      } else if ((TexteEmprunt(e::EmpruntSociete) == "O") != (passe == 2)) {
        return;
      }
      ++rang;
      const std::string ligne = LigneSituationEmprunt(date, v);
      EcritLigneInterfa(job, passe == 1 ? "IWEVOLEMPRU" : "IWEVOLEMPRP", rang, 0, ligne);
    });
  }
  LibereTableauAmortissement();
}

}  // namespace

void ConvertitDureeEmprunt() {
  // The flag makes repeated calls harmless: 20 years monthly becomes 240, and without it a second
  // call would give 2 880. Only the buffer changes here; nothing is written to the file.
  if (ItemInt16(kFichierEmprunts, e::DureeConvertie) == 1) return;
  const std::string periodicite = TexteItemHF(kFichierEmprunts, e::TypeRemb);
  int duree = ItemInt16(kFichierEmprunts, e::Duree);
  if (periodicite == "32002")
    duree *= 4;
  else if (periodicite != "32003")
    duree *= 12;
  // Annual durations keep their number but are flagged as well, since a year is already one
  // instalment.
  SetItemInt16(kFichierEmprunts, e::Duree, static_cast<int16_t>(duree));
  SetItemInt16(kFichierEmprunts, e::DureeConvertie, 1);
}

int NombreLignesEcheancier(bool avecDiffere) {
  int n = ItemInt16(kFichierEmprunts, e::Duree);
  // Both deferrals are stored in months and brought to periods below, dropping any part period: 12
  // months add 12 rows to a monthly loan, 4 to a quarterly one and 1 to an annual one. The
  // duration must already be in instalments.
  const int differe = ItemInt16(kFichierEmprunts, e::Differe) + ItemInt16(kFichierEmprunts, e::Franchise);
  if (avecDiffere && differe > 0) {
    const std::string periodicite = TexteItemHF(kFichierEmprunts, e::TypeRemb);
    n += periodicite == "32002" ? differe / 3 : periodicite == "32003" ? differe / 12 : differe;
  }
  return n;
}

void EcritEnteteImpEmpr1(const std::string& cle, int exemplaires, const std::string& job,
                         const std::string& options) {
  EcritEntete1(cle, exemplaires, job, options);
}
// The date is unused for a single loan; it is there so that this writer has the same signature as
// the household ones and can be chosen through the same pointer.
void EcritParametresEmpr1(const std::string& cle, const std::string&, const std::string& job) {
  EcritParametres1(cle, job, {});
}
void EcritEvolutionEmpr1(const std::string& cle, const std::string&, const std::string& job) {
  EcritEvolution1(cle, job, {});
}

void EcritEnteteImpEmpr1Liste(const std::string& cle, int exemplaires, const std::string& job,
                              const std::string& options) {
  EcritEntete1(cle, exemplaires, job, options);
}
void EcritParametresEmpr1Liste(const std::string& cle, const std::string&,
                               const std::string& job) {
  // The braces set VarianteEcriture::liste, which selects the list's cells.
  EcritParametres1(cle, job, {true});
}
void EcritEvolutionEmpr1Liste(const std::string& cle, const std::string&,
                              const std::string& job) {
  EcritEvolution1(cle, job, {true});
}

void EcritEnteteImpEmpr(const std::string& codeClient, int exemplaires, const std::string& job,
                        const std::string& options) {
  const std::string code = CopyFrom(codeClient, 1, 8);
  EcritEnteteRecap(code, code, exemplaires, job, options, "");
}
void EcritParametresEmpr(const std::string& codeClient, const std::string& date,
                         const std::string& job) {
  const std::string code = CopyFrom(codeClient, 1, 8);
  EcritParametresRecap(code, code, date, job);
}
void EcritEvolutionEmpr(const std::string& codeClient, const std::string& date,
                        const std::string& job) {
  // The 8 characters leave out the person digit, so as a prefix they take in the loans of each
  // person of the household.
  const std::string code = CopyFrom(codeClient, 1, 8);
  EcritEvolutionRecap(code, code, date, job, {}, "");
}

void EcritEnteteImpEmprListe(const std::string& cleBien, int exemplaires,
                             const std::string& job, const std::string& options) {
  // The list starts from an asset key, which may belong to any person of the household; person 1's
  // code is the one checked and printed.
  const std::string personne1 = CopyFrom(cleBien, 1, 8) + "1";
  EcritEnteteRecap(CopyFrom(cleBien, 1, 8), personne1, exemplaires, job, options, personne1);
}
void EcritParametresEmprListe(const std::string& cleBien, const std::string& date,
                              const std::string& job) {
  const std::string personne1 = CopyFrom(cleBien, 1, 8) + "1";
  EcritParametresRecap(personne1, personne1, date, job);
}
void EcritEvolutionEmprListe(const std::string& cleBien, const std::string& date,
                             const std::string& job) {
  // Existence is checked on person 1, but the walk uses the 8-character prefix and so covers the
  // whole household; the full asset key then filters the loans.
  EcritEvolutionRecap(CopyFrom(cleBien, 1, 8) + "1", CopyFrom(cleBien, 1, 8), date, job, {true},
                      cleBien);
}

void EcritImpressionEmprunts(const std::string& cle, const std::string& mode, bool liste,
                             int exemplaires, const std::string& options,
                             const std::string& date, const std::string& job) {
  using Ecrivain = void (*)(const std::string&, const std::string&, const std::string&);
  using EcrivainEntete = void (*)(const std::string&, int, const std::string&, const std::string&);
  // Any mode other than "1", an empty one included, prints the schedule of a single loan.
  const bool recap = mode == "1";
  EcrivainEntete entete;
  Ecrivain parametres, evolution;
  if (recap) {
    entete = liste ? EcritEnteteImpEmprListe : EcritEnteteImpEmpr;
    parametres = liste ? EcritParametresEmprListe : EcritParametresEmpr;
    evolution = liste ? EcritEvolutionEmprListe : EcritEvolutionEmpr;
  } else {
    entete = liste ? EcritEnteteImpEmpr1Liste : EcritEnteteImpEmpr1;
    parametres = liste ? EcritParametresEmpr1Liste : EcritParametresEmpr1;
    evolution = liste ? EcritEvolutionEmpr1Liste : EcritEvolutionEmpr1;
  }
  // One job is written whole or not at all, and in one go.
  TransactionHF transaction;
  // Clearing the job first lets the same key be printed again without old rows mixed among the new
  // ones.
  SupprimeLignesInterfa(job);
  // Each writer looks up its loan or client for itself, so none depends on the buffer left by the
  // one before.
  entete(cle, exemplaires, job, options);
  parametres(cle, date, job);
  // With "ON", or with a single letter, the print stops at the parameters and has no evolution
  // rows.
  if (CopyFrom(options, 2, 1) == "O") evolution(cle, date, job);
  // The host is told of a failed commit by message; the function returns nothing to its caller.
  if (!transaction.Valide())
    EnvoieCommandeWD("ERREUR,Les lignes d'impression des emprunts n'ont pas pu être écrites.");
}

void ProduitImpEmpr(const std::string& cle, const std::string& mode, const std::string& job) {
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  // Only the household position needs a date, and it is taken as of today. The fixed options "OO"
  // ask for the evolution rows too, in one copy.
  const std::string date = mode == "1" ? DonneDateDuJour(0) : "";
  EcritImpressionEmprunts(mode == "1" ? CopyFrom(cle, 1, 9) : cle, mode, false, 1, "OO", date,
                          job);
  EnvoieCommandeWD("FERME");
}

// The job and the mode change places between these two functions. Both are strings, so a swapped
// call would compile without complaint.
void PrepareImpEmpr(const std::string& cle, const std::string& job, const std::string& mode) {
  ProduitImpEmpr(cle, mode, job);
}

}  // namespace velmora
