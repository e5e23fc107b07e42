/*
 * Lists the loans linked to one asset and lets the user create, edit, delete, print or total them.
 * GereListeEmprunts drives the work: it rebuilds the rows from the loan file, waits for a key in
 * the table, acts on the chosen loan and lists again until a closing key arrives. The list and the
 * recapitulation share one walk over the loan keys, which leaves each loan in the host's record
 * buffer for its callback to read. New loans start from three module-wide strings that must be set
 * before the list is opened.
 */
#include "simulations/realestate/dossier_loans_list.h"

#include <span>

#include "calc/donations/donations.h"
#include "calc/dossier/choosers.h"
#include "calc/dossier/client_helpers.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/fixed_column_list.h"
#include "foundation/screens/message_lists.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "simulations/disposal/holding_loans.h"
#include "simulations/realestate/dossier_loan_record.h"
#include "simulations/realestate/dossier_loan_rows.h"
#include "simulations/realestate/dossier_loan_screens.h"
#include "simulations/realestate/rental_module.h"

namespace velmora {

// NouvelEmprunt copies these three into each blank loan. They outlast the list, so a caller with
// other values must set or clear them before opening it.
std::string LibelleEmpruntDefaut;
std::string DateEmpruntDefaut;
std::string FichierEmpruntDefaut;

void ReinitialiseEmpruntsDefaut() {
  LibelleEmpruntDefaut.clear();
  DateEmpruntDefaut.clear();
  FichierEmpruntDefaut.clear();
}

namespace {

namespace e = items::emprunts;

// The loans of one asset: the holder digit aside, so that a change of
// holder keeps the link.
bool FinanceLeBien(const std::string& cleLiee, const std::string& cleBien) {
  // Positions 1 to 8 and 10 to 17 must agree; position 9 is skipped. The empty test comes first
  // because an empty asset key would otherwise match loans that have no link.
  return !EstVide(cleBien) && CopyFrom(cleLiee, 1, 8) == CopyFrom(cleBien, 1, 8) &&
         CopyFrom(cleLiee, 10, 8) == CopyFrom(cleBien, 10, 8);
}

// The household's persons in household mode, the asset's holder otherwise.
struct PlageCles {
  // Both bounds are inclusive and compared as text with the loan keys.
  std::string debut, fin;
};
PlageCles PlageEmprunts(const std::string& cleBien) {
  if (ModeMenageEmprunts()) {
    // For client "00001234" the range runs from "000012341" to "00001234354999999", so holders 1,
    // 2 and 3 are read in one pass.
    const std::string client = CopyFrom(cleBien, 1, 8);
    return {client + "1", client + "3" + "54999999"};
  }
  // The start is the bare nine-character code, which sorts before any longer key of that holder;
  // records of lower rubrics are therefore met first and left to the filter in the walk.
  const std::string code = CopyFrom(cleBien, 1, 9);
  return {code, code + "54999999"};
}

// Calls f for each loan of the asset in key order, the loan in the buffer.
template <typename F>
void ParcourtEmpruntsDuBien(const std::string& cleBien, F f) {
  if (EstVide(cleBien)) return;
  const PlageCles p = PlageEmprunts(cleBien);
  HLitRechercheOuSuivant(kFichierEmprunts, "CODCLEF", p.debut);
  while (!HEnDehors()) {
    // The key is kept in a local because f may leave another record in the buffer.
    const std::string cle = TexteCleHF(kFichierEmprunts, "CODCLEF");
    if (cle > p.fin) break;
    // The range bounds the whole key, not the rubric: holder 1 with rubric 60000 still sorts below
    // holder 3 with 54999. The five digits at position 10 are therefore tested for each record.
    const int rubrique = ConvertitEnEntier(CopyFrom(cle, 10, 5));
    if (rubrique >= 54000 && rubrique <= 54999 &&
        FinanceLeBien(TexteItemHF(kFichierEmprunts, e::CleLiee), cleBien)) {
      f(cle);
      // Puts the file back on this loan before moving on, since f may have moved it; without this
      // the next read could skip or repeat loans.
      LitEnregistrementExact(kFichierEmprunts, "CODCLEF", cle);
    }
    HLitSuivant(kFichierEmprunts, "CODCLEF");
  }
}

// An unknown rubric gives an empty text, so the list shows an empty cell instead of failing.
std::string LibelleRubriqueEmprunt(const std::string& code) {
  const SavedBuffer garde("RUBRIQUE", "CODRUBR");
  if (!LitEnregistrementExact("RUBRIQUE", "CODRUBR", code)) return {};
  return SupprimeBlancs(TexteItemHF("RUBRIQUE", items::rubrique::Libelle), 3);
}

// Holder digit 3 is joint ownership and takes its label from the asset's code. Other digits are
// looked up in CLIENT by the first nine characters of the loan key, and the name is cut to 8
// characters; a person not found gives an empty text.
std::string DetenteurEmprunt(const std::string& cle, const std::string& cleBien) {
  if (CharAt(cle, 9) == '3') return LibelleDetentionCommune(CopyFrom(cleBien, 1, 9));
  const SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(cle, 1, 9))) return {};
  return CopyFrom(TexteItemHF("CLIENT", items::client::Nom), 1, 8);
}

// Reads the loan from the current buffer, so it must run inside the walk's callback. The row is
// four cells, each ended by a tab: label, rubric, amount, holder.
std::string LigneListeEmprunt(const std::string& cle, const std::string& cleBien) {
  std::string libelle = TexteItemHF(kFichierEmprunts, e::Libelle);
  const std::string origine = TexteItemHF(kFichierEmprunts, e::Origine);
  // A loan made by a simulation shows its origin in place of its own label.
  if (origine == "A") libelle = "Simulation acquisition";
  if (origine == "V") libelle = "Simulation Vente";
  if (EstVide(libelle)) libelle = " ";
  return CelluleSurePourCommande(libelle) + "\t" +
         CelluleSurePourCommande(LibelleRubriqueEmprunt(CopyFrom(cle, 10, 5))) + "\t" +
         SupprimeBlancs(FormateReel(-1, 0, ReelItemHF(kFichierEmprunts, e::Montant)), 3) + "\t" +
         CelluleSurePourCommande(DetenteurEmprunt(cle, cleBien)) + "\t";
}

// The match is exact and case matters. An empty reply matches none of the codes, which is why
// callers test for it separately.
bool ParmiReponses(const std::string& r, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (r == c) return true;
  return false;
}

// Prepares a blank record in the buffer and hands it to the entry screen in "NEW" mode; nothing is
// written to the file here. Escaping the rubric choice leaves before the buffer is touched.
void NouvelEmprunt(const std::string& cleBien) {
  std::string reponse, rubrique;
  ChoisitRubrique(CopyFrom(cleBien, 1, 9), "54000", reponse, rubrique);
  if (reponse == "ESC" || rubrique.empty()) return;
  ClearBuffer(kFichierEmprunts);
  // The key begins with the asset's nine-character holder code and the five-digit rubric, so the
  // loan falls within the range PlageEmprunts reads back.
  const std::string cle =
      NouveauNumeroCodClef(CopyFrom(cleBien, 1, 9) + rubrique, TamponHF(kFichierEmprunts), kFichierEmprunts);
  // The numbering call was given this buffer, so it is cleared again before the defaults go in.
  ClearBuffer(kFichierEmprunts);
  EcritTexteItemHF(kFichierEmprunts, e::Libelle, LibelleEmpruntDefaut);
  EcritTexteItemHF(kFichierEmprunts, e::DateDebut, DateEmpruntDefaut);
  // Spaces and accents are removed before the cut to 8 characters, so that a removed space does
  // not use up one of them.
  EcritTexteItemHF(kFichierEmprunts, e::FichierLie,
                   CopyFrom(MetEnMajuscules(SupprimeAccents(SupprimeEspaces(FichierEmpruntDefaut))),
                            1, 8));
  // The full 17-character key is stored, holder digit included; FinanceLeBien ignores that digit
  // when the link is read.
  EcritTexteItemHF(kFichierEmprunts, e::CleLiee, CopyFrom(cleBien, 1, 17));
  SaisitEmprunt(cle, "NEW", reponse);
}

// The loan is first shown in "DST" mode, and only "TF0" or "RET" from that screen leads on to the
// deletion.
void SupprimeEmprunt(const std::string& cle) {
  std::string reponse;
  SaisitEmprunt(cle, "DST", reponse);
  if (reponse != "TF0" && reponse != "RET") return;
  // HSupprime takes no key and acts on the current record, so the loan is read again after the
  // screen. A loan that can no longer be found ends the call.
  if (!LitEnregistrementExact(kFichierEmprunts, "CODCLEF", cle)) return;
  if (ModeConsultation) {
    EnvoieCommandeWD(
        "ERREUR,Le dossier est ouvert en consultation : l'emprunt n'est pas supprimé.");
    return;
  }
  HSupprime(kFichierEmprunts);
}

void ImprimeEmprunt(const std::string& cle, const std::string& cleBien) {
  // Both branches run between HSecurite(2) and HSecurite(1); a return added in between would leave
  // the setting at 2.
  HSecurite(2);
  ServicesEtudesLocatives& s = ServicesEtudesLocativesCourants();
  const std::string mode = s.modeImpression ? s.modeImpression() : "Nouvelle";
  // The wizard needs both the "NOUVELLE" mode, in any letter case, and a registered launcher. With
  // no mode function the mode counts as new, and with no launcher the older screens are used.
  if (MetEnMajuscules(mode) == "NOUVELLE" && s.lanceAssistant) {
    s.lanceAssistant("IMPSIMTMP", cle, CalculeCleImpression("", false));
  } else {
    AssistantImpressionOuvert = 0;
    ChoisitImpEmprunt(cle, cleBien);
  }
  HSecurite(1);
}

// The figures are computed before the window opens. The table is there to be read: the chosen row
// is not used.
void AfficheRecapFenetre(int presentation, const std::string& titre, const std::string& cleBien,
                  bool soldes) {
  const RecapEmprunts recap = CalculeRecapEmprunts(cleBien, soldes);
  const std::array<double, 404> cellules = TableauRecapEmprunts(recap);
  // Only presentation 52 has the COMMUN field, so the joint label is sent for that layout alone.
  const bool cinq = presentation == 52;
  EnvoieCommandeWD(cinq ? "OUVRE,AFFRECA5.WDW" : "OUVRE,AFFRECA3.WDW");
  AfficheChamp("TITRE", titre);
  EnvoieCommandeWD("WINDOWS,TCOURANT," + titre);
  std::array<std::string, 2> noms;
  LitNomsConjoints(CopyFrom(cleBien, 1, 8) + "1", noms);
  AfficheChamp("INTERESSE", noms[0]);
  AfficheChamp("CONJOINT", noms[1]);
  if (cinq) AfficheChamp("COMMUN", LibelleDetentionCommune(CopyFrom(cleBien, 1, 9)));
  auto montant = [](double x) { return SupprimeBlancs(FormateReel(-1, 0, x), 3); };
  for (int j = 0; j < 4; ++j) AfficheChamp("TOTAL" + std::to_string(j + 1), montant(cellules[400 + j]));
  // Element 0 is a filler, because the table numbers its rows from 1.
  std::vector<std::string> lignes(1);
  for (const LigneRecapEmprunts& l : recap.lignes) {
    std::string t = CelluleSurePourCommande(CopyFrom(l.libelle, 1, 30)) + "\t";
    for (double m : l.montants) t += montant(m) + "\t";
    lignes.push_back(t);
  }
  int choisie = 1;
  std::string reponse;
  // An empty reply also ends the loop; otherwise a host that keeps returning nothing would hold it
  // here.
  do {
    ChoisitDansTableVision(1, static_cast<int>(lignes.size()) - 1, lignes, "",
                           "EMPRUNTS;LES EMPRUNTS", 1, choisie, reponse);
  } while (!ParmiReponses(reponse, {"RET", "TF0", "ESC"}) && !reponse.empty());
  EnvoieCommandeWD("FERME");
}

}  // namespace

// Builds the rubric rows first, with or without loans, then adds each loan to its rubric's row,
// its holder's column and the running totals.
RecapEmprunts CalculeRecapEmprunts(const std::string& cleBien, bool soldes) {
  RecapEmprunts recap;
  const std::string famille = "54";
  {
    const SavedBuffer garde("RUBRIQUE", "CODRUBR");
    // The scan starts at 54001, so code 54000 gets no row of its own.
    HLitRechercheOuSuivant("RUBRIQUE", "CODRUBR", famille + "001");
    while (!HEnDehors()) {
      const std::string code = TexteCleHF("RUBRIQUE", "CODRUBR");
      if (code > famille + "999") break;
      recap.lignes.push_back(
          {code, SupprimeBlancs(TexteItemHF("RUBRIQUE", items::rubrique::Libelle), 3), {}});
      HLitSuivant("RUBRIQUE", "CODRUBR");
    }
  }
  // Fixed before the walk, so the search covers the real rubrics alone. With 6 rubrics, the first
  // loan of unknown rubric adds row 6, and later ones find 7 rows and reuse it.
  size_t autres = recap.lignes.size();  // the row of loans whose rubric is unknown
  ParcourtEmpruntsDuBien(cleBien, [&](const std::string& cle) {
    if (TexteItemHF(kFichierEmprunts, e::Origine) == "V") return;
    const std::string rubrique = CopyFrom(cle, 10, 5);
    size_t i = 0;
    while (i < autres && recap.lignes[i].code != rubrique) ++i;
    if (i == autres && recap.lignes.size() == autres)
      recap.lignes.push_back({"", "Autres emprunts", {}});
    const int j = ConvertitEnEntier(CopyFrom(cle, 9, 1));
    // The transmissions are recalculated first and the loan read again, so that the amounts come
    // from the record as it stands afterwards.
    RecalculeTransmissionsActif(kFichierEmprunts, cle);
    LitEnregistrementExact(kFichierEmprunts, "CODCLEF", cle);
    const double brut = ReelItemHF(kFichierEmprunts, soldes ? e::Montant3 : e::Montant);
    const double montant = CalculeValeurBienApresTransmissions(cle, "3", brut);
    // The reference is taken after the possible push_back, which could move the rows and leave it
    // dangling.
    LigneRecapEmprunts& l = recap.lignes[i];
    // A holder digit outside 1 to 3 counts in the row total and the grand total but in no holder
    // column, so the columns can add up to less than the total.
    if (j >= 1 && j <= 3) {
      l.montants[static_cast<size_t>(j - 1)] += montant;
      recap.totaux[static_cast<size_t>(j - 1)] += montant;
    }
    l.montants[3] += montant;
    recap.totaux[3] += montant;
  });
  return recap;
}

std::array<double, 404> TableauRecapEmprunts(const RecapEmprunts& recap) {
  std::array<double, 404> t{};
  // The stop at 100 rows keeps row figures out of cells 400 to 403. Counting from 0, row 2 and
  // holder index 1 give cell 9.
  for (size_t i = 0; i < recap.lignes.size() && i < 100; ++i)
    for (size_t j = 0; j < 4; ++j) t[i * 4 + j] = recap.lignes[i].montants[j];
  for (size_t j = 0; j < 4; ++j) t[400 + j] = recap.totaux[j];
  return t;
}

// The file name and the prefix are accepted but not used; the asset key alone selects the loans.
void AfficheRecapEmprunts(const std::string&, int presentation, const std::string&,
                          const std::string& titre, const std::string& cleBien) {
  AfficheRecapFenetre(presentation, titre, cleBien, false);
}

void AfficheRecapSoldesEmprunts(const std::string&, int presentation, const std::string&,
                                const std::string& titre, const std::string& cleBien) {
  AfficheRecapFenetre(presentation, titre, cleBien, true);
}

void GereListeEmprunts(const std::string& cleBien, int16_t& nombre, const std::string& mode,
                       std::string& reponse) {
  const bool fenetre = mode.empty();
  if (fenetre) EnvoieCommandeWD("OUVRE,LSTEMPR1.WDW");
  const std::string prefixe = CopyFrom(cleBien, 1, 9) + "54000";
  for (;;) {
    // Both lists start with a filler so that table row n is cles[n]. They are rebuilt on each
    // turn, so a creation, edit or deletion shows at once.
    std::vector<std::string> lignes(1), cles(1);
    ParcourtEmpruntsDuBien(cleBien, [&](const std::string& cle) {
      lignes.push_back(LigneListeEmprunt(cle, cleBien));
      cles.push_back(cle);
    });
    nombre = static_cast<int16_t>(lignes.size() - 1);
    // The count is taken before this blank row is added, so it stays 0. The row gives the table
    // something to show, and its empty key keeps it from being treated as a loan.
    if (nombre == 0) {
      lignes.push_back(std::string(128, ' '));
      cles.emplace_back();
    }
    if (fenetre) {
      AfficheChamp("TITRE", "Emprunts : affichage");
      EnvoieCommandeWD("WINDOWS,TCOURANT,Emprunts : affichage");
    }
    int ligne = 1;
    do {
      ChoisitDansTableVision(1, static_cast<int>(lignes.size()) - 1, lignes, "",
                             "EMPRUNTS;LES EMPRUNTS", 1, ligne, reponse);
    } while (!reponse.empty() &&
             !ParmiReponses(reponse, {"RET", "TF0", "ESC", "INS", "DEL", "TF5", "TF6", "TF7", "ONG", "VAL",
                              "OUT", "TRA", "DET"}));
    const std::string cle = ligne >= 1 && ligne < static_cast<int>(cles.size())
                                ? cles[static_cast<size_t>(ligne)]
                                : std::string();
    // The walk left the buffer elsewhere, so the chosen loan is read again; if that fails, the
    // keys that need a loan do nothing.
    const bool choisi = !cle.empty() && LitEnregistrementExact(kFichierEmprunts, "CODCLEF", cle);
    // Creation needs no chosen loan, so it also works from an empty list.
    if (reponse == "INS") {
      NouvelEmprunt(cleBien);
    } else if (choisi && reponse == "DET") {
      ModifieEmpruntBienLie(cle);
    } else if (choisi && reponse == "TF0" && mode == "1") {
      ModifieEmpruntBienLie(cle);
    } else if (choisi && reponse == "DEL") {
      SupprimeEmprunt(cle);
    } else if (choisi && reponse == "TF5") {
      ImprimeEmprunt(cle, cleBien);
    } else if (choisi && reponse == "TF6") {
      // The totals cover the asset's loans, not the chosen one, yet a loan must be chosen, so an
      // empty list opens no recapitulation.
      AfficheRecapEmprunts(kFichierEmprunts, 52, prefixe, "E M P R U N T S  : RECAPITULATIF", cleBien);
    } else if (choisi && reponse == "TF7") {
      AfficheRecapSoldesEmprunts(kFichierEmprunts, 52, prefixe,
                                 "S O L D E    E M P R U N T S  : RECAPITULATIF", cleBien);
    }
    // "TF0" closes the list even in mode "1", after the edit. "INS", "DET", "DEL" and the print
    // and recapitulation keys go round again.
    if (reponse.empty() || ParmiReponses(reponse, {"ESC", "VAL", "OUT", "ONG", "TRA", "TF0"})) break;
  }
  if (fenetre) EnvoieCommandeWD("FERME");
}

void EnregistreListeEmpruntsBiens() {
  // The defaults are copied before the list runs, because NouvelEmprunt reads them from the
  // module-wide strings.
  ListeEmpruntsBien = [](const DefautsEmpruntBien& defauts, const std::string& cleBien,
                         int16_t& nombre, const std::string& mode, std::string& reponse) {
    LibelleEmpruntDefaut = defauts.libelle;
    DateEmpruntDefaut = defauts.date;
    FichierEmpruntDefaut = defauts.fichier;
    GereListeEmprunts(cleBien, nombre, mode, reponse);
  };
}

void ChoisitImpEmprunt(const std::string& cleEmprunt, const std::string& cleBien) {
  // The older layout's print reads the dossier's loans as the wizard does:
  // a value no window could have typed is named to the adviser, and
  // nothing is asked or printed.
  if (!DossierImprimable(CodeDossierCourant, false)) return;
  EnvoieCommandeWD("OUVRE,SAIWTEMP.WDW");
  // Any other reply shows the same screen again; of the three that end the loop, only "TF0" goes
  // on to the options.
  do {
    EnvoieCommandeWD("ECRAN,SAISIE/CR");
  } while (ReponseWD != "ESC" && ReponseWD != "TF0" && !ReponseWD.empty());
  if (ReponseWD == "TF0") {
    std::string choix;
    RecupereChamp("SELECT", 0, choix);
    ChoisitOptionsImpEmpr(cleEmprunt, cleBien, SupprimeEspaces(choix));
  }
  EnvoieCommandeWD("FERME");
}

// Runs two windows in turn, options with date and then number of copies, and prints only if
// neither was abandoned.
void ChoisitOptionsImpEmpr(const std::string& cleEmprunt, const std::string& cleBien,
                           const std::string& mode) {
  std::string options = "OO";
  EnvoieCommandeWD("OUVRE,SAIWEMPR.WDW");
  AfficheChamp("CHOIX1", "O");
  AfficheChamp("CHOIX2", "O");
  std::string date;
  // Mode "2" blanks the date label and field; other modes propose today's date.
  if (mode == "2") {
    AfficheChamp("LIBDATE", "");
    AfficheChamp("DATESIT", "");
    EnvoieCommandeWD("ECRAN,SELECTION,I,DATESIT");
  } else {
    AfficheChamp("DATESIT", DonneDateDuJour(0));
  }
  std::string reponse;
  for (;;) {
    EnvoieCommandeWD("ECRAN,SAISIE/CR");
    reponse = ReponseWD;
    if (reponse == "ESC" || reponse.empty()) {
      options = "NN";
      break;
    }
    if (reponse != "TF0") continue;
    // An unreadable date brings the screen back before any field is taken from it.
    if (!ZonesLisibles({{"DATESIT", "Date de situation", ZoneSaisie::Genre::Date}})) continue;
    RecupereChamp("DATESIT", 0, date);
    date = SupprimeEspaces(date);
    std::string c1, c2;
    RecupereChamp("CHOIX1", 0, c1);
    RecupereChamp("CHOIX2", 0, c2);
    // One letter per box: first ticked and second not gives "ON", and a single "O" is enough to go
    // on.
    options = CopyFrom(c1, 1, 1) + CopyFrom(c2, 1, 1);
    if (options.find('O') != std::string::npos) break;
    RazMessagesInfo();
    AjouteMessageInfo("5200");
    std::string r;
    AfficheMessagesInfo(r);
    // "TF0" on the message returns to the options. Another reply leaves with no "O" in options,
    // which the test before printing then stops.
    if (r != "TF0") break;
  }
  EnvoieCommandeWD("FERME");
  if (reponse != "TF0") return;
  EnvoieCommandeWD("OUVRE,SAIEXEMP.WDW");
  AfficheChamp("EXEMPLAIRE", "1");
  // "ESC" and an empty reply are tested first, so leaving does not require a readable number.
  do {
    EnvoieCommandeWD("ECRAN,SAISIE/CR");
  } while (ReponseWD != "ESC" && !ReponseWD.empty() && !NombreExemplairesLisible());
  const bool abandon = ReponseWD == "ESC";
  std::string texte;
  RecupereChamp("EXEMPLAIRE", 0, texte);
  const int exemplaires = ConvertitEnEntier(SupprimeEspaces(texte));
  EnvoieCommandeWD("FERME");
  if (abandon || exemplaires <= 0 || options.find('O') == std::string::npos) return;
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  // Mode "1" prints from the asset's key, the other modes from the chosen loan's.
  EcritImpressionEmprunts(mode == "1" ? cleBien : cleEmprunt, mode, true, exemplaires, options,
                          date, CalculeCleImpression("", false));
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
