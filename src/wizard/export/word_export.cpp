#include "wizard/export/word_export.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "foundation/settings/param_files.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "platform/word.h"
#include "wizard/dialogs/message_boxes.h"
#include "wizard/export/export_output.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

constexpr const char* kSectionDocuments = "DOCUMENTSWORDPDF";
constexpr int kDocumentsMax = 5;
constexpr char kInterdits[] = "*";

std::string Cle(int k) { return "FICHIER" + std::to_string(k); }
std::string Fichier(int k) { return LitSysQor(kSectionDocuments, Cle(k), ""); }

// The list without its line `a`, the following ones moved up.
void RetireDocumentRecent(int a) {
  for (int n = a; n < kDocumentsMax; ++n) EcritSysQor(kSectionDocuments, Cle(n), Fichier(n + 1));
  IniDeleteKey(CheminSysQor(), kSectionDocuments, Cle(kDocumentsMax));
}

// The file name part of a name (after the last separator).
std::string PartieNomWord(const std::string& nom) {
  const size_t sep = nom.find_last_of("\\/");
  return sep == std::string::npos ? nom : nom.substr(sep + 1);
}

std::string Extension(const std::string& nom) {
  const std::string f = PartieNomWord(nom);
  const size_t point = f.rfind('.');
  return point == std::string::npos ? std::string() : MetEnMajuscules(f.substr(point));
}

std::string DateHeureFichier(const std::string& natif) {
  std::tm t{};
  if (!FileModificationTime(natif, t)) return {};
  char texte[80];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1,
                t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return texte;
}

std::string DossierUtilisateur() { return Utf8ToCp1252(DocumentsFolder()); }

}  // namespace

std::string VerifieNomExportWord(std::string& nom, bool versDossimel) {
  std::string erreur;
  if (nom.empty()) erreur = "Le nom du fichier d'exportation est vierge.";
  if (!versDossimel) {
    // Only the file name counts: a dot in a folder name is no extension.
    const std::string f = PartieNomWord(nom);
    if (FindPos(".doc", f) == 0) {
      if (!f.empty() && FindPos(".", f) == 0) nom += ".doc";
      const int rtf = FindPos(".rtf", f);
      if (rtf > 0) {
        const size_t debut = nom.size() - f.size();
        nom = nom.substr(0, debut + static_cast<size_t>(rtf)) + "doc";
      }
    }
  }
  for (const char* c = kInterdits; *c; ++c)
    if (nom.find(*c) != std::string::npos)
      erreur = std::string("Le nom du fichier d'exportation est incorrect. (caractère interdit : ") +
               *c + ")";
  return erreur;
}

bool ExporteWord(bool sansWord, bool versDossimel, std::string& nom, SortieAssistant& sortie) {
  sortie.GenereDocuments();
  const std::string erreur = VerifieNomExportWord(nom, versDossimel);
  if (!erreur.empty()) {
    MessageAssistant(GenreMessage::Erreur, erreur);
    return false;
  }
  const std::string complet = NomCompletExport(nom);
  const std::string natif = NativePath(complet);
  if (!NomDeFichierPermis(natif, nom) || !ImpressionEntierePour(natif, nom)) return false;
  if (sortie.SortieVide()) {
    SignaleSortieVide(natif, nom);
    return false;
  }
  if (!sortie.EnregistreRtf(natif)) {
    RecordFailedOutput(natif);
    MessageAssistant(GenreMessage::Erreur,
                     AvecRaison("Impossible de sauvegarder le fichier Word sur votre disque.",
                                sortie.RaisonEchec()));
    return false;
  }
  RetientFichierEcrit(natif);
  AjouteDocumentRecent(complet);
  if (versDossimel) {
    MessageAssistant(GenreMessage::Information,
                     "Votre dossier a été Exporté dans DOSSIMEL pour QOR. ");
    OuvreFichierExporte(natif);
  } else {
    MessageAssistant(GenreMessage::Information, "L'exportation vers Word est terminée.");
  }
  if (!sansWord) {
    std::string raison;
    if (!OpenInWordProcessor(natif, &raison))
      MessageAssistant(GenreMessage::Erreur,
                       "Le traitement de texte n'a pas pu être lancé : vérifiez son emplacement "
                       "dans les réglages (Programs).");
  }
  return true;
}

std::string ProposeNomWord() {
  std::string nom = "./impression.doc";
  for (int n = 1; PathExists(NativePath(nom)); ++n) nom = "./impression (" + std::to_string(n) + ").doc";
  return nom;
}

std::string DossierInitialSauvegarde() {
  // A folder remembered in a Windows spelling is offered as this machine's;
  // with none, the adviser's documents rather than the program's folder.
  auto dossier = [](const std::string& d) {
    const std::string complet = NomCompletExport(d);
    return complet.empty() || complet.back() == '/' ? complet : complet + "/";
  };
  const std::string sauve = LitSysQor("Impression", "Sauve", "");
  if (!sauve.empty() && TesteDossierEcriture(sauve)) return dossier(sauve);
  TParamDTA param;
  std::string defaut;
  param.LitParametre("CHEMIN_DEFAUT", defaut);
  if (!defaut.empty() && TesteDossierEcriture(defaut)) return dossier(defaut);
  return DossierUtilisateur();
}

void RetientDossierSauvegarde(const std::string& fichierChoisi) {
  const std::string complet = NomCompletExport(fichierChoisi);
  const size_t sep = complet.find_last_of('/');
  if (sep != std::string::npos) EcritSysQor("Impression", "Sauve", complet.substr(0, sep + 1));
}

std::string NomVisualisationTemporaire() {
  if (RepertoireTemporaire.empty()) CreeRepertoireTemporaire(HorodatageLancement, RepertoireTemporaire);
  const std::string dossier = NativePath(RepertoireTemporaire);
  // Only the copies this wizard wrote are deleted, never another file.
  for (const auto& f : MatchingEntries(dossier, "TempVisualisation (*).doc")) {
    const std::string chemin = dossier + "/" + f;
    if (FichierEcritParAssistant(chemin)) RemoveFile(chemin);
  }
  for (int n = 1;; ++n) {
    const std::string nom = "TempVisualisation (" + std::to_string(n) + ").doc";
    if (!PathExists(dossier + "/" + nom)) return RepertoireTemporaire + nom;
  }
}

void AjouteDocumentRecent(const std::string& nom) {
  // A file written again is listed once: its older line goes.
  const std::string natif = NativePath(nom);
  for (int a = 1; a <= kDocumentsMax && !Fichier(a).empty();) {
    // The same file under another spelling ("./", "..", a link) too.
    if (NativePath(Fichier(a)) != natif && !SameFile(NativePath(Fichier(a)), natif)) {
      ++a;
      continue;
    }
    RetireDocumentRecent(a);
  }
  int k = 1;
  while (k <= kDocumentsMax && !Fichier(k).empty()) ++k;
  if (k <= 4) {
    EcritSysQor(kSectionDocuments, Cle(k), nom);
    return;
  }
  for (int i = 4; i >= 1; --i) EcritSysQor(kSectionDocuments, Cle(i + 1), Fichier(i));
  EcritSysQor(kSectionDocuments, Cle(1), nom);
}

std::vector<TFichierWordPDF> RemplitDocumentsRecents() {
  std::vector<TFichierWordPDF> liste;
  for (int a = 1; a <= kDocumentsMax;) {
    const std::string nom = Fichier(a);
    if (nom.empty()) break;
    const std::string natif = NativePath(nom);
    // A file gone, or listed already under another spelling, leaves the list.
    const bool dejaListe = std::any_of(liste.begin(), liste.end(), [&natif](const TFichierWordPDF& l) {
      return SameFile(NativePath(l.Nom), natif);
    });
    if (!RegularFileExists(natif) || dejaListe) {
      RetireDocumentRecent(a);
      continue;  // the next file now sits at the same place
    }
    const std::string ext = Extension(nom);
    TFichierWordPDF f{nom, DateHeureFichier(natif), std::to_string(FileSize(natif)), ""};
    if (ext == ".DOC" || ext == ".RTF") f.Noeud = "[WORD] " + PartieNomWord(nom);
    if (ext == ".PDF") f.Noeud = "[PDF] " + PartieNomWord(nom);
    if (!f.Noeud.empty()) liste.push_back(f);
    ++a;
  }
  return liste;
}

std::string BulleDocument(const TFichierWordPDF& f) {
  return "Nom : " + f.Nom + "\r" + "Date : " + f.DateHeure + "\r" + "Taille : " + f.Taille +
         " Octet(s)";
}

bool OuvreDocumentRecent(const TFichierWordPDF& f) {
  // Only the kinds of documents the wizard writes, and only existing files.
  const std::string ext = Extension(f.Nom);
  if (ext != ".DOC" && ext != ".RTF" && ext != ".PDF") return false;
  const std::string natif = NativePath(f.Nom);
  return RegularFileExists(natif) && OpenWithDesktop(natif);
}

}  // namespace velmora
