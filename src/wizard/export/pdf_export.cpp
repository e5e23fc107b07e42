#include "wizard/export/pdf_export.h"

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/settings/param_files.h"
#include "foundation/system/files.h"
#include "foundation/system/processes.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "wizard/dialogs/message_boxes.h"
#include "wizard/export/export_output.h"
#include "wizard/export/correspondents.h"
#include "wizard/export/word_export.h"

namespace velmora {
namespace {

std::string PartieNom(const std::string& nom) {
  const size_t sep = nom.find_last_of("\\/");
  return sep == std::string::npos ? nom : nom.substr(sep + 1);
}

std::string SansSequence(std::string texte, const std::string& sequence) {
  for (size_t p; (p = texte.find(sequence)) != std::string::npos;) texte.erase(p, sequence.size());
  return texte;
}

std::string CorpsMessage(const std::string& memo) {
  std::string texte;
  for (char c : memo) {
    if (c == '\r') continue;
    if (c == '\n') texte += "\r\n";
    else texte += c;
  }
  if (!texte.empty() && (texte.size() < 2 || texte.compare(texte.size() - 2, 2, "\r\n") != 0))
    texte += "\r\n";
  return texte;
}

}  // namespace

std::string NomSortiePdf(const std::string& nom) {
  return FindPos(".PDF", MetEnMajuscules(nom)) > 0 ? nom : nom + ".pdf";
}

bool ExportePdf(int mode, const std::string& nomPdf, SortieAssistant& sortie, std::string& memo) {
  sortie.TexteAttente("Préparation des fichiers pour l'envoi du mail...");
  const std::string sortiePdf = NomSortiePdf(nomPdf);
  const std::string complet = NomCompletExport(sortiePdf);
  const std::string natif = NativePath(complet);
  if (!NomDeFichierPermis(natif, sortiePdf) || !ImpressionEntierePour(natif, sortiePdf)) return false;
  if (!sortie.GenerePdf(natif)) {
    if (sortie.SortieVide()) {
      SignaleSortieVide(natif, sortiePdf);
      return false;
    }
    RecordFailedOutput(natif);
    MessageAssistant(GenreMessage::Avertissement,
                     AvecRaison("Une erreur est survenue lors de la création du PDF. Vérifiez "
                                "l'emplacement et le nom du fichier : " +
                                    sortiePdf,
                                sortie.RaisonEchec()));
    return false;
  }
  RetientFichierEcrit(natif);
  AjouteDocumentRecent(complet);
  switch (mode) {
    case 0:
      if (memo == kMessageParDefaut) memo.clear();
      sortie.TexteAttente("Préparation des fichiers pour l'envoi du mail...");
      break;
    case 1:
      OuvreFichierExporte(natif);
      break;
    case 2:
      MessageAssistant(GenreMessage::Information, "Votre étude a été enregistrée : " + complet);
      break;
    case 3:
      MessageAssistant(GenreMessage::Information,
                       "Votre dossier a été Exporté dans DOSSIMEL pour QOR. ");
      OuvreFichierExporte(natif);
      break;
    default:
      break;
  }
  return true;
}

bool EnvoieMail(std::string& nomPdf, const std::vector<std::string>& correspondantsCoches,
                const std::string& memo, const std::string& prenomNom,
                const std::function<bool()>& exportePdf) {
  nomPdf = NomCompletExport(RemplaceCaractere(nomPdf, "/", "\\"));
  if (!exportePdf()) return false;

  std::vector<std::string> adresses;
  for (const auto& nom : correspondantsCoches) {
    const std::string adresse = SupprimeBlancs(AdresseCorrespondant(nom), 3);
    if (adresse.empty())
      MessageAssistant(GenreMessage::Avertissement,
                       "Le correspondant " + nom + " n'a pas d'adresse mail : il ne recevra pas "
                       "le dossier.");
    else
      adresses.push_back(adresse);
  }

  if (RepertoireTemporaire.empty()) CreeRepertoireTemporaire(HorodatageLancement, RepertoireTemporaire);
  const std::string corps = NativePathInside(NativePath(RepertoireTemporaire), "CorpsMessageMail.txt");
  if (RepertoireTemporaire.empty() || corps.empty() ||
      !WriteFileDurably(corps, CorpsMessage(memo))) {
    MessageAssistant(GenreMessage::Erreur, "Le message du mail n'a pas pu être préparé.");
    return false;
  }

  std::vector<std::string> arguments;
  for (const auto& a : adresses) {
    arguments.push_back("-D");
    arguments.push_back(a);
  }
  arguments.insert(arguments.end(), {"-S", "Dossier " + prenomNom, "-F",
                                     NativePath(NomSortiePdf(nomPdf)), "-X", "-T", corps});
  const bool lance = LanceEtAttendArguments("CourierDispatch.exe", arguments);
  RemoveFile(corps);
  return lance;
}

// ---- Filing product ----------------------------------------------------------

std::string DonneDossierDepotDossimel() {
  TParamDTA param;
  std::string depot;
  param.LitParametre("DEPOTDOSSIMEL", depot);
  depot = SupprimeBlancs(depot, 3);
  if (!depot.empty() && depot.back() != '\\' && depot.back() != '/') depot += "\\";
  return depot;
}

std::string DonneIdentifiantDossimel(const std::string& codeDossier) {
  SavedBuffer garde("CLIENT", "CODCLI");
  const std::string code8 = CopyFrom(codeDossier, 1, 8);
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code8 + "1")) return {};
  const std::string lettre = TexteItemHF("CLIENT", items::client::SituationFamille);
  const int couple = lettre == "M" ? 1 : lettre == "P" ? 2 : lettre == "N" ? 3 : 0;
  std::string identifiant = TexteItemHF("CLIENT", items::client::Identifiant);
  if (SupprimeBlancs(identifiant, 3).empty()) {
    const std::string creation = TexteItemHF("CLIENT", items::client::DateCreation);
    const ClockReading t = ClockNow();
    char heure[16];
    std::snprintf(heure, sizeof heure, "%02d%02d%02d%03d", t.hour, t.minute, t.second,
                  t.millisecond);
    identifiant = (VerifieDate(creation) && creation != "NON" ? creation : DonneDateReelle()) +
                  heure + TexteItemHF("CLIENT", items::client::Utilisateur) +
                  TexteItemHF("CLIENT", items::client::Numero);
    identifiant = CopyFrom(identifiant, 1, items::client::Identifiant.taille);
    EcritTexteItemHF("CLIENT", items::client::Identifiant, identifiant);
    HModifie("CLIENT");
  }
  if (couple != 0)
    for (const char* personne : {"2", "3"})
      if (LitEnregistrementExact("CLIENT", "CODCLI", code8 + personne)) {
        EcritTexteItemHF("CLIENT", items::client::Identifiant, identifiant);
        HModifie("CLIENT");
      }
  return identifiant;
}

std::string DonneNomFichierDossimel(const std::string& codeDossier, const std::string& nom) {
  DonneIdentifiantDossimel(codeDossier);
  return nom;
}

std::string VerifieNomRtfDossimel(const std::string& nom) {
  std::string erreur;
  const std::string n = RemplaceCaractere(nom, "/", "\\");
  const std::string t = SansSequence(SansSequence(n, "..\\"), ".\\");
  const std::string s = DonneCheminCourt(n);
  if (FindPos(t, s) == 0) erreur = "Le répertoire de destination est invalide !";
  // The extension is read from the file name: a dot in a folder name is allowed.
  const std::string fichier = PartieNom(s);
  const int point = FindPos(".", fichier);
  const std::string e = point > 0 ? CopyFrom(fichier, point + 1) : std::string();
  if (FindPos(".", e) > 0) erreur = "Le nom du fichier ne peut avoir un '.' !";
  if (erreur.empty() && MetEnMajuscules(e) != "RTF")
    erreur = "Le nom du fichier doit avoir l'extension rtf !";
  return erreur;
}

std::string CheminDepotDossimel(const std::string& codeDossier, const std::string& nom,
                                const std::string& extension, std::string& erreur) {
  erreur.clear();
  const std::string depot = DonneDossierDepotDossimel();
  std::string fichier = SupprimeBlancs(DonneNomFichierDossimel(codeDossier, nom), 3);
  const std::string ext = MetEnMajuscules(extension);
  if (fichier.size() > ext.size() &&
      MetEnMajuscules(fichier.substr(fichier.size() - ext.size())) == ext)
    fichier.resize(fichier.size() - ext.size());
  if (depot.empty() || fichier.empty() || fichier.find_first_of("\\/:") != std::string::npos ||
      fichier == "." || fichier == "..") {
    erreur = "Le répertoire de destination est invalide !";
    return {};
  }
  if (fichier.find('.') != std::string::npos) {
    erreur = "Le nom du fichier ne peut avoir un '.' !";
    return {};
  }
  const std::string natif = NativePathInside(NativePath(depot), fichier + extension);
  if (natif.empty()) {
    erreur = "Le répertoire de destination est invalide !";
    return {};
  }
  return depot + fichier + extension;
}

}  // namespace velmora
