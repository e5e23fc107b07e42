/*
 * Gathers the notes attached to a person and to the records of the same dossier, and writes them
 * as numbered rows of one print job. PrepareImpNotes opens the job, handles the note of the
 * matrimonial regime, then walks the table of groups and hands each note key it finds to
 * EcritNotesRubrique, which copies the matching COMMENTE lines. Values come from the record last
 * read in a file, and HEnDehors names no file, so it has to be tested right after the read it
 * concerns.
 */
#include "simulations/wealth_review/notes_chapter.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/commente.h"
#include "foundation/database/items/communs.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// How a group finds the title of each of its notes.
enum class TitreNotes { Libelle, Noms34, Noms54, Noms43 };

// A kind of record that can carry notes: the text shown while waiting, the file, the key it is
// walked by and the way its titles are built.
struct GroupeNotes {
  const char* texte;
  const char* fichier;
  const char* cle;
  TitreNotes titre;
};

// The order of the entries is the order of printing, and the note numbers run on from one group to
// the next. Each key must sort its file by client code, because the walk stops at the first record
// of another client.
const GroupeNotes kGroupes[] = {
    {"ENFANTS", "ENFANT", "CODENF", TitreNotes::Noms34},
    {"SUCCESSIBLES", "SUCCRESE", "CODSUCC", TitreNotes::Noms54},
    {"DONATEURS", "DONATEUR", "CODDONAT", TitreNotes::Noms43},
    {"IMMOBILIER D'USAGE", "IMMOBUSA", "CODCLEF", TitreNotes::Libelle},
    {"IMMOBILIER DE RAPPORT", "IMMORAPP", "CODCLEF", TitreNotes::Libelle},
    {"PATRIMOINE FONCIER", "FONCIER", "CODCLEF", TitreNotes::Libelle},
    {"VALEURS MOBILIERES", "VALMOBIL", "CODCLEF", TitreNotes::Libelle},
    {"LIQUIDITES", "LIQUIDIT", "CODCLEF", TitreNotes::Libelle},
    {"ASSURANCE-VIE", "PRIMEUNI", "CODCLEF", TitreNotes::Libelle},
    {"VALEURS DIVERSES", "AUTREVAL", "CODCLEF", TitreNotes::Libelle},
    {"PATRIMOINE PROFESSIONNEL ET DROITS SOCIAUX", "PARTICIP", "CODCLEF", TitreNotes::Libelle},
    {"ACTIF PREVISIBLE", "ACTIFPRE", "CODCLEF", TitreNotes::Libelle},
    {"REVENUS", "REVENUS", "CODCLEF", TitreNotes::Libelle},
    {"DETTES ET ENGAGEMENTS", "DETTES", "CODCLEF", TitreNotes::Libelle},
    {"DEPENSES D'USAGE", "DEPENSES", "CODCLEF", TitreNotes::Libelle},
    {"EMPRUNTS", "EMPRUNTS", "CODCLEF", TitreNotes::Libelle},
    {"IMPÔTS ET TAXES", "IMPOTS", "CODCLEF", TitreNotes::Libelle},
    {"PASSIF EVENTUEL", "CAUTIONS", "CODCLEF", TitreNotes::Libelle},
    {"RETRAITE PERSONNELLE", "RETRPERS", "CODCLEF", TitreNotes::Libelle},
};

std::string Nettoie(const std::string& texte) { return SupprimeBlancs(texte, 3); }

// Both items come from the record now loaded in the file. The blank between them stays even when
// both are empty.
std::string JoinsNoms(const std::string& fichier, int premier, int second) {
  return Nettoie(TexteItemHF(fichier, premier)) + " " + Nettoie(TexteItemHF(fichier, second));
}

// The file must still stand on the record that holds the note, since no key is passed. Noms54, for
// example, gives item 5, a blank, then item 4.
std::string TitreNote(const GroupeNotes& groupe) {
  switch (groupe.titre) {
    case TitreNotes::Noms34: return JoinsNoms(groupe.fichier, 3, 4);
    case TitreNotes::Noms54: return JoinsNoms(groupe.fichier, 5, 4);
    case TitreNotes::Noms43: return JoinsNoms(groupe.fichier, 4, 3);
    case TitreNotes::Libelle:
      return TexteItemHF(groupe.fichier, items::poste::Libelle);
  }
  return {};
}

// Commas separate the cells of a job row, so one typed in a note is stored as "#": "Paris, 1990"
// becomes "Paris# 1990".
std::string SansVirgules(const std::string& texte) { return RemplaceCaractere(texte, ",", "#"); }

void EcritLigneNote(const std::string& cle, int numero, int ligne, const std::string& texte) {
  EcritLigneInterfa(cle, kLigneNotes, numero, ligne, SansVirgules(texte));
}

}  // namespace

// Item numbers start at 1, hence the added 1: a match at index 6 is returned as 7. A file without
// such an item gives 0 too.
int ItemCleNote(const std::string& fichier) {
  const FichierHF* f = TrouveFichierHF(fichier);
  if (f == nullptr) return 0;
  for (size_t i = 0; i < f->items.size(); ++i)
    if (f->items[i].symbole == 'T' && f->items[i].taille == 25) return static_cast<int>(i) + 1;
  return 0;
}

// Row 0 of a number holds the title and the text starts at row 1, so a note of three lines fills
// rows 0 to 3. The call moves the current record of COMMENTE, and that of RUBRIQUE when the title
// is looked up.
void EcritNotesRubrique(const std::string& cleImpression, const std::string& cleNote,
                        const std::string& titre, int numero, const std::string& rubrique) {
  // The notes are filed under the open dossier, whatever dossier the item's
  // key was made in (a copied simulation keeps its source's keys).
  const std::string cleNote25 = AjusteLongueur(cleNote, 25);
  // The prefix is 22 characters: 1 to 8 of the key, the open dossier's code in place of 9 to 16,
  // then 17 to 22. Padding to fixed widths keeps these positions right for short codes. Characters
  // 23 to 25 are left out, so every line that shares the first 22 is read.
  const std::string prefixe = CopyFrom(cleNote25, 1, 8) +
                              AjusteLongueur(CopyFrom(CodeDossierCourant, 1, 8), 8) +
                              CopyFrom(cleNote25, 17, 6);
  std::string titreNote = titre;
  int ligne = 0;
  HLitRecherche("COMMENTE", "CODCOM", prefixe);
  while (!HEnDehors() && TexteCleHF("COMMENTE", "CODCOM").compare(0, prefixe.size(), prefixe) == 0) {
    const std::string texte = TexteItemHF("COMMENTE", items::commente::Texte);
    // The title is settled on the first line found, so a key that leads to no COMMENTE line writes
    // nothing at all, not even a title.
    if (ligne == 0) {
      if (SupprimeEspaces(titreNote).empty() && !rubrique.empty() &&
          LitEnregistrementExact("RUBRIQUE", "CODRUBR", rubrique))
        titreNote = TexteItemHF("RUBRIQUE", items::rubrique::Libelle);
      if (!SupprimeEspaces(texte).empty()) EcritLigneNote(cleImpression, numero, 0, titreNote);
    }
    ++ligne;
    EcritLigneNote(cleImpression, numero, ligne, texte);
    HLitSuivant("COMMENTE", "CODCOM");
  }
}

void PrepareImpNotes(const std::string& codePersonne, const std::string& cleImpression) {
  OuvreFenetreAttente("PATIENTEZ S.V.P.", "PREPARATION DE LA LISTE DE NOTES", "");
  const std::string cle = CleTravail("", cleImpression);
  // The job's rows go to the store together: one commit instead of one a row.
  TransactionHF lot;
  OuvreTravail(cle, "IMPNOTES", 1, "O");
  EcritNumeroClient(cle, codePersonne);

  // Eight characters leave out the ninth, which tells the client from the partner, so the walk
  // covers the records of both.
  const std::string code8 = CopyFrom(codePersonne, 1, 8);
  AfficheLignesAttente("PATIENTEZ S.V.P.", "RECHERCHE DES NOTES SAISIES", "REGIME MATRIMONIAL");
  // Number 0 is kept for this note: the counter below is raised before use, so the groups start at
  // 1.
  if (LitEnregistrementExact("CLIPART", "CODCLI", codePersonne)) {
    const std::string cleNote = TexteItemHF("CLIPART", ItemCleNote("CLIPART"));
    if (!SupprimeEspaces(cleNote).empty())
      EcritNotesRubrique(cle, cleNote, "Régime matrimonial", 0, "");
  }

  int numero = 0;
  for (const GroupeNotes& groupe : kGroupes) {
    AfficheLignesAttente("PATIENTEZ S.V.P.", "RECHERCHE DES NOTES SAISIES", groupe.texte);
    const int itemCle = ItemCleNote(groupe.fichier);
    const std::string fichier = groupe.fichier;
    HLitRecherche(fichier, groupe.cle, code8);
    // The search may land on a later client when this one has no record in the file; comparing the
    // client code then ends the loop before its first pass.
    while (!HEnDehors() &&
           TexteItemHF(fichier, items::communs::CodeClient).compare(0, code8.size(), code8) == 0) {
      const std::string cleNote = TexteItemHF(fichier, itemCle);
      if (!SupprimeEspaces(cleNote).empty()) {
        // The number grows with each filled note key, even if no line is printed for it. With
        // three keys, the second leading to no line, the printed numbers are 1 and 3.
        ++numero;
        const std::string rubrique =
            groupe.titre == TitreNotes::Libelle ? TexteItemHF(fichier, items::poste::Rubrique) : "";
        // A business held by the partner is the client's too: it keeps its
        // number but is printed once, under the client.
        const bool ecrit = !(fichier == "PARTICIP" && rubrique == "60002" &&
                             CharAt(TexteItemHF(fichier, items::particip::CodePersonne), 9) != '1');
        if (ecrit) EcritNotesRubrique(cle, cleNote, TitreNote(groupe), numero, rubrique);
      }
      // The walk resumes from the group's own position. EcritNotesRubrique reads only COMMENTE and
      // RUBRIQUE, and neither is a file of the table.
      HLitSuivant(fichier, groupe.cle);
    }
  }

  // The closing row is written even when no note was found, and inside the same transaction as the
  // others.
  EcritLigneInterfa(cle, kLigneNotes, kNumeroFinNotes, 0, "");
  // The rows are committed before the command goes out, so they are already stored when the host
  // receives it.
  lot.Valide();
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
