#include "shell/archives/transfer_screens.h"

#include <fstream>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/help_window.h"
#include "foundation/settings/edition.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "shell/archives/archive_format.h"
#include "shell/archives/duplicate_checks.h"
#include "shell/archives/export_engine.h"
#include "shell/archives/transfer_folder.h"
#include "shell/archives/transfer_messages.h"
#include "shell/archives/transfer_services.h"
#include "shell/menu/menu_codes.h"

namespace velmora {
namespace {

constexpr const char* kErreurConnexion = "Erreur,La connexion avec le site central n'est pas établie";

std::string AvecSeparateur(std::string d) {
  if (!d.empty() && d.back() != '\\' && d.back() != '/') d += '\\';
  return d;
}

std::string FiltreArchives() {
  return "Dossier " + TitreProduit + " (*.ZXT)\t*.ZXT";
}

std::string Entree(int i) { return (*ListeTransfert)[static_cast<size_t>(i)].Get(); }

void VideListe() {
  for (auto& e : *ListeTransfert) e.Set("");
}

int NombreEntrees() {
  int n = 0;
  while (n + 1 <= 6000 && !Entree(n + 1).empty()) ++n;
  return n;
}

std::string FichierReglages() { return InstallFolder() + "/sys.qor"; }

// The folder last used for archives, by default "Mes dossiers exportés" beside
// the program's folder (created when missing).
std::string DossierImportation() {
  std::string defaut = SystemPath(InstallFolder());
  const size_t sep = defaut.find_last_of('\\');
  defaut = (sep == std::string::npos ? defaut : defaut.substr(0, sep)) + "\\Mes dossiers exportés";
  const std::string d = IniReadString(FichierReglages(), "IMPORTEXPORT", "Importation", "");
  if (!d.empty()) return d;
  CreateFolders(NativePath(defaut));
  return defaut;
}

// A folder or file named relative to the program is the installation's: the
// archive routines change folders, and one name must mean one place.
std::string DepuisInstallation(const std::string& chemin) {
  if (chemin.empty() || !IsRelativePath(chemin)) return chemin;
  return SystemPath(NativePath(chemin, InstallFolder()));
}

std::string CheminDe(const std::string& fichier) {
  const size_t sep = fichier.find_last_of("\\/");
  return sep == std::string::npos ? std::string() : fichier.substr(0, sep + 1);
}

// Civility, name and first name of the client in the CLIENT buffer.
std::string Personne() {
  std::string civilite = DonneCivilite(TexteItemHF("CLIENT", items::client::Civilite), true, false);
  return SupprimeBlancs(civilite + " " +
                            SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 2) + " " +
                            SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 2),
                        3);
}

void JournaliseEchecExport(const std::string& code, int resultat) {
  const EnvironnementTransfert& env = EnvironnementArchives();
  const bool accessible = RoutinesArchives().siteCentralAccessible &&
                          RoutinesArchives().siteCentralAccessible();
  if (accessible && !env.cheminSiteCentral.empty()) {
    const std::string date = DonneDateReelle();
    const ClockReading t = ClockNow();
    char hhmm[8];
    std::snprintf(hhmm, sizeof hhmm, "%02d%02d", t.hour, t.minute);
    std::ofstream log(NativePath(AvecSeparateur(env.cheminSiteCentral) + "LOGEXP.ERR"),
                      std::ios::binary | std::ios::app);
    log << FormateDate(date, false) << " " << FormateHeure(hhmm) << " "
        << "Erreur d'exportation -> NumCli : " << code << ", Ordinateur : " << env.identifiantPoste
        << "Erreur N° : " << resultat << "\r\n";
  }
  MontreMessages({"5415"});
}

struct SecuriteImport {
  SecuriteImport() { HSecurite(2); }
  ~SecuriteImport() { HSecurite(EnvironnementArchives().modeSecuriteHF); }
};

bool LanceMailing(const std::vector<std::string>& archives, const std::string& personne) {
  std::string temp = EnvironnementArchives().repertoireTempWindows;
  if (temp.empty()) temp = DonneRepertoireTemp();
  temp = AvecSeparateur(temp);
  const std::string liste = temp + "lstFichierJoin.txt";
  const std::string message = temp + "MessageExport.txt";
  // The mail program opens the files by the names they have on disk, not by
  // the program's own text of them (a client's accented name differs).
  std::string lignes;
  for (const std::string& a : archives) {
    const std::string natif = NativePath(a);
    if (!RegularFileExists(natif)) {
      EnvoieCommandeWD("ERREUR,L'archive " + TexteSurPourCommande(ShownPath(natif)) +
                       " est introuvable : le message n'est pas envoyé.");
      return false;
    }
    lignes += natif + "\r\n";
  }
  const bool plusieurs = archives.size() > 1;
  const std::string nombre = std::to_string(archives.size());
  const std::string texte =
      (plusieurs ? "Veuillez trouver ci-joint les " + nombre + " dossiers " + TitreProduit + "."
                 : "Veuillez trouver ci-joint le dossier " + TitreProduit + " de " + personne +
                       ".") +
      "\r\n\r\n\r\n" + "Pour récupérer un dossier, effectuez un double-clic sur la pièce jointe." +
      "\r\n";
  // Fixed names in a shared folder: written whole, never through a link.
  std::string raison;
  if (!WriteOutputFile(NativePath(liste), lignes, &raison) ||
      !WriteOutputFile(NativePath(message), texte, &raison)) {
    EnvoieCommandeWD("ERREUR," + raison);
    RemoveFile(NativePath(liste));
    return false;
  }
  const std::string sujet =
      plusieurs ? nombre + " dossiers " + TitreProduit : "Dossier " + TitreProduit + " de " + personne;
  // One argument each: a name holding quotes or blanks cannot change the command.
  const std::vector<std::string> arguments = {"-s", sujet, "-g", NativePath(liste), "-T",
                                              NativePath(message), "-X"};
  const bool envoye =
      RoutinesArchives().lanceMessagerie && RoutinesArchives().lanceMessagerie(arguments);
  // The mail program has what it needs: nothing of the client stays in the
  // temporary folder. An archive that was not sent stays: it is the only copy
  // of the export the adviser asked for.
  RemoveFile(NativePath(liste));
  RemoveFile(NativePath(message));
  if (!envoye) {
    EnvoieCommandeWD("ERREUR,Le message n'a pas pu être envoyé : l'archive reste dans " +
                     TexteSurPourCommande(ShownPath(NativePath(temp))) + ".");
    return false;
  }
  for (const std::string& a : archives) RemoveFile(NativePath(a));
  return true;
}

}  // namespace

void LanceExportation(std::string& codeCourant, int mode) {
  const EnvironnementTransfert& env = EnvironnementArchives();
  const std::string garde = codeCourant;
  codeCourant.clear();
  std::string code;
  bool ok = false;
  if (env.modeReseau == 1) {
    if (RoutinesArchives().siteCentralAccessible && RoutinesArchives().siteCentralAccessible())
      ok = ExporteDossiers(env.cheminSiteCentral, code, mode);
    else
      EnvoieCommandeWD(kErreurConnexion);
  } else {
    ok = ExporteDossiers("A:\\", code, mode);
  }
  if (!ok) codeCourant = garde;
}

void LanceImportation(std::string& codeCourant, int mode) {
  const EnvironnementTransfert& env = EnvironnementArchives();
  codeCourant.clear();
  if (env.modeReseau == 1) {
    if (RoutinesArchives().siteCentralAccessible && RoutinesArchives().siteCentralAccessible())
      ImporteDossiers(env.cheminSiteCentral, codeCourant, mode);
    else
      EnvoieCommandeWD(kErreurConnexion);
  } else {
    ImporteDossiers("A:\\", codeCourant, mode);
  }
  codeCourant.clear();
}

bool ExporteDossiers(std::string_view targetVue, std::string& code, int mode) {
  const EnvironnementTransfert& env = EnvironnementArchives();
  const RoutinesTransfert& routines = RoutinesArchives();
  std::string target(targetVue);
  bool ok = true;
  bool pris = false;
  const bool consultation = ModeConsultation;
  ModeConsultation = false;
  struct Restaure {
    bool v;
    ~Restaure() { ModeConsultation = v; }
  } restaure{consultation};
  const bool reseau = env.modeReseau != 0;

  std::string reponse = "TF0";
  const bool codeDonne = !code.empty();
  if (!codeDonne) {
    EnvoieCommandeWD("OUVRE,CHERCHCL.WDW");
    for (;;) {
      EnvoieCommandeWD("ECRAN,SAISIE/CR");
      reponse = CopyFrom(ReponseWD, 1, 3);
      if (reponse == "TF1") AfficheAide(";EXPORTER_UN_DOSSIER_CLIENT");
      if (reponse == "ESC" || reponse == "TF0") break;
    }
    if (reponse == "TF0") {
      std::string nom;
      RecupereChamp("NOM", 0, nom);
      std::string bas = CopyFrom(SupprimeBlancs(nom, 2), 1, 30);
      if (bas.empty()) bas = "A";
      std::string haut = bas;
      if (haut.size() < 20) haut.resize(20, 'z');
      VideListe();
      if (reseau && (mode == 1 || mode == 2)) {
        pris = RecupereDossiersSiteCentral(reponse);
        ok = !Entree(1).empty();
        code = NombreEntrees() >= 2 ? "*.*" : "";
      } else if (routines.choisitDossiersExport) {
        code = routines.choisitDossiersExport(bas, haut, reponse);
      }
    }
    EnvoieCommandeWD("FERME");
  } else {
    VideListe();
    (*ListeTransfert)[1].Set(code);
  }
  if (reponse == "ESC") return false;
  const bool plusieurs = code == "*.*" || NombreEntrees() > 1;

  bool repertoireChoisi = false;
  // Outside the network the given target is the old default drive, which
  // names the file-system root here: an archive goes only where the adviser
  // chose, whichever button ended the list.
  bool destinationConnue = reseau || mode == 2;
  if (!codeDonne && (!reseau || mode == 1) && ok && (reponse == "TF0" || mode == 0) &&
      (mode == 0 || mode == 1)) {
    const std::string depart = DossierImportation();
    std::string choisi;
    if (plusieurs || mode == 0) {
      // A transfer folder, or one archive per dossier: a folder is chosen.
      choisi = routines.choisitRepertoire
                   ? routines.choisitRepertoire(depart, "Choisir un répertoire de sauvegarde")
                   : std::string();
      choisi = DepuisInstallation(choisi);
      if (choisi.empty()) {
        ok = false;  // the adviser cancelled: nothing to tell
      } else if (!FolderExists(NativePath(choisi))) {
        EnvoieCommandeWD("ERREUR,Le répertoire de sauvegarde " + TexteSurPourCommande(choisi) +
                         " n'existe pas ou n'est pas accessible : le dossier n'est pas exporté.");
        RecordFailedOutput(NativePath(choisi));
        ok = false;
      } else if (!FolderAcceptsNewFiles(NativePath(choisi))) {
        EnvoieCommandeWD("ERREUR,Le répertoire de sauvegarde " + TexteSurPourCommande(choisi) +
                         " est protégé en écriture : le dossier n'est pas exporté.");
        RecordFailedOutput(NativePath(choisi));
        ok = false;
      }
      repertoireChoisi = true;
    } else {
      LitEnregistrementExact("CLIENT", "CODCLI", Entree(1));
      const std::vector<std::string> f =
          routines.choisitFichiers
              ? routines.choisitFichiers(depart, NomArchiveProposee(3), FiltreArchives(), false)
              : std::vector<std::string>{};
      choisi = DepuisInstallation(f.empty() ? std::string() : f.front());
      if (choisi.empty()) ok = false;
    }
    if (ok) {
      destinationConnue = true;
      target = choisi;
      IniWriteString(FichierReglages(), "IMPORTEXPORT", "Importation",
                     AvecSeparateur(repertoireChoisi ? choisi : CheminDe(choisi)));
    }
  }
  if (!destinationConnue) {
    if (ok && reponse == "TF0")
      EnvoieCommandeWD("ERREUR,Aucun répertoire de sauvegarde utilisable n'a été choisi : "
                       "le dossier n'est pas exporté.");
    return false;
  }
  if (mode == 0 || (mode == 1 && repertoireChoisi)) target = AvecSeparateur(target);

  std::string personne;
  if (mode == 2) {
    std::string temp = env.repertoireTempWindows.empty() ? DonneRepertoireTemp()
                                                         : env.repertoireTempWindows;
    target = AvecSeparateur(temp);
    if (!plusieurs) {
      LitEnregistrementExact("CLIENT", "CODCLI", Entree(1));
      personne = Personne();
      target += NomArchiveProposee(2);
    }
  }
  const bool unParDossier = plusieurs && mode != 0;

  std::vector<std::string> archives;
  for (int i = 1; ok && i <= 6000 && !Entree(i).empty() && (mode == 0 || reponse == "TF0"); ++i) {
    code = CopyFrom(Entree(i), 1, 8) + "1";
    int resultat;
    if (unParDossier) {
      LitEnregistrementExact("CLIENT", "CODCLI", code);
      personne = Personne();
      const std::string fichier = AvecSeparateur(target) + NomArchiveProposee(2);
      archives.push_back(fichier);
      resultat = ExporteDossier(fichier, code, mode);
    } else {
      archives.push_back(target);
      resultat = ExporteDossier(target, code, mode);
    }
    if (resultat != 0 && resultat != kExportRefuse) {
      if (reseau) {
        JournaliseEchecExport(code, resultat);
      } else {
        // A refusal fails the run as any output not written does.
        MontreMessages({"5411", "5412"});
        RecordFailedOutput(NativePath(target));
      }
      ok = false;
    }
    if (pris) resultat = ExporteDossier(env.cheminSiteCentral, code, 0);
    // The dossier leaves this workstation only once its archive is in place.
    if (resultat == 0 && ((ok && reseau && mode == 0) || pris) &&
        routines.supprimeSimulationPatrimoine)
      routines.supprimeSimulationPatrimoine(code, true);
  }
  if (pris && routines.renvoieDossiersLocaux) routines.renvoieDossiersLocaux();

  if (mode == 2 && ok && reponse == "TF0" && !archives.empty())
    ok = LanceMailing(archives, personne);
  return ok;
}

bool RecupereDossiersSiteCentral(std::string& reponse) {
  const EnvironnementTransfert& env = EnvironnementArchives();
  const RoutinesTransfert& routines = RoutinesArchives();
  double quota = 0;
  if (routines.quotaDossiersAtteint && routines.quotaDossiersAtteint(quota)) {
    EnvoieCommandeWD("Erreur,Vous avez déjà " + FormateReel(0, 0, quota) + " " +
                     "dossiers présents sur votre machine, vous devez en exporter certains.");
    return false;
  }
  VideListe();
  if (routines.choisitDossiersTransfert)
    routines.choisitDossiersTransfert(env.cheminSiteCentral, "AAAAAA", "zzzzzzzzz", reponse);
  bool resultat = false;
  const int n = NombreEntrees();
  for (int i = 1; i <= n; ++i) {
    std::string code = Entree(i);
    if (!EstCodeClientValide(code)) continue;
    CodeDossierCourant = code;
    std::string remplace;
    if (LitEnregistrementExact("CLIENT", "CODCLI", code) &&
        !SupprimeBlancs(TexteItemHF("CLIENT", items::client::MarqueTransfert), 3).empty()) {
      EnvoieCommandeWD("OUINON,Le dossier de " + TexteItemHF("CLIENT", items::client::Prenom) +
                       " " + TexteItemHF("CLIENT", items::client::Nom) + " " +
                       "est déjà présent sur votre machine, confirmez-vous son remplacement " +
                       "par le dossier du site central ?");
      if (ValeurRetourWD != 1) continue;
      remplace = code;
    }
    SecuriteImport securite;
    if (ReserveEtImporteDossier(env.cheminSiteCentral, code, 0, remplace) != 0) {
      MontreMessages({"5414"});
      resultat = false;
    } else {
      resultat = true;
    }
  }
  CodeDossierCourant.clear();
  return resultat;
}

bool ImporteDossiers(std::string_view sourceVue, std::string& code, int mode) {
  EnvironnementTransfert& env = EnvironnementArchives();
  const RoutinesTransfert& routines = RoutinesArchives();
  std::string source(sourceVue);
  ConversionMonnaieDemandee = false;
  ImportDepuisListe = false;
  bool ok = true;
  bool depuisListe = false;
  const bool reseau = env.modeReseau != 0;
  std::vector<std::string> sources;
  const bool disquette = CopyFrom(MetEnMajuscules(source), 1, 2) == "A:" ||
                         CopyFrom(MetEnMajuscules(source), 1, 2) == "B:";

  if (mode == 1 && routines.choisitFichiers) {
    sources = routines.choisitFichiers("", "", FiltreArchives(), true);
    if (sources.size() > 255) sources.resize(255);
    if (sources.empty()) ok = false;
  } else if (mode == 1) {
    ok = false;
  } else if (mode == 0 && disquette && !reseau) {
    // No floppy here: the user names the transfer folder.
    source = routines.choisitRepertoire
                 ? routines.choisitRepertoire(DossierImportation(), "Choisir le répertoire de transfert")
                 : std::string();
    if (source.empty()) ok = false;
    source = AvecSeparateur(source);
    if (ok) {
      env.cheminSiteCentral = source;
      bool index = false;
      {
        ChangementRepertoire dans(source);
        index = FichierHFExiste("DOSSIER");
      }
      if (!index) {
        EnvoieCommandeWD("ERREUR,La Disquette présente dans le lecteur a été créée avec une "
                         "ancienne version du logiciel. Le dossier client ne peut donc être "
                         "importé.");
        ok = false;
      }
    }
  }
  if (mode == 0) source = AvecSeparateur(source);

  if (ok && code.empty() && mode == 0) {
    depuisListe = true;
    if (routines.estResponsable && routines.estResponsable() && routines.choisitConseillerConsulte)
      env.numeroUtilisateur = routines.choisitConseillerConsulte();
    double quota = 0;
    if (!env.numeroUtilisateur.empty()) {
      if (routines.quotaDossiersAtteint && routines.quotaDossiersAtteint(quota)) {
        EnvoieCommandeWD("Erreur,Vous avez déjà " + FormateReel(0, 0, quota) + " " +
                         "dossiers présents sur votre machine, vous devez en exporter certains.");
      } else {
        ImportDepuisListe = true;
        std::string reponse;
        VideListe();
        if (routines.choisitDossiersTransfert)
          routines.choisitDossiersTransfert(source, "AAAAAA", "zzzzzzzzz", reponse);
        const int n = NombreEntrees();
        for (int i = 1; ok && i <= n; ++i) {
          code = Entree(i);
          if (!EstCodeClientValide(code)) continue;
          std::string remplace;
          if (LitEnregistrementExact("CLIENT", "CODCLI", code) &&
              !SupprimeBlancs(TexteItemHF("CLIENT", items::client::MarqueTransfert), 3).empty()) {
            const std::string prenom = TexteItemHF("CLIENT", items::client::Prenom);
            const std::string nom = TexteItemHF("CLIENT", items::client::Nom);
            bool demande = reseau;
            if (!reseau) {
              const std::string local = MetEnMajuscules(SupprimeEspaces(nom + prenom));
              ChangementRepertoire dans(source);
              demande = LitEnregistrementExact("DOSSIER", "CODCLI", code) &&
                        MetEnMajuscules(SupprimeEspaces(
                            TexteItemHF("DOSSIER", items::dossier::Nom) +
                            TexteItemHF("DOSSIER", items::dossier::Prenom))) == local;
            }
            if (demande) {
              EnvoieCommandeWD("OUINON,Le dossier de " + prenom + " " + nom + " " +
                               "est déjà présent sur votre machine, confirmez-vous son "
                               "remplacement " +
                               (reseau ? "par le dossier du site central ?"
                                       : "par le dossier contenu sur la disquette ?"));
              if (ValeurRetourWD != 1) continue;
              remplace = code;
            }
          }
          SecuriteImport securite;
          if (ReserveEtImporteDossier(source, code, 0, remplace) != 0) {
            MontreMessages({"5414"});
            SignaleImportRefuse(source);
            ok = false;
          }
          code.clear();
        }
      }
    }
  } else if (ok && mode == 0) {
    SecuriteImport securite;
    if (ReserveEtImporteDossier(source, code, 0) != 0) {
      MontreMessages({"5414"});
      SignaleImportRefuse(source);
      ok = false;
    }
  }

  if (mode == 2) sources = {source};
  if (ok && (mode == 1 || mode == 2)) {
    SecuriteImport securite;
    for (const std::string& archive : sources) {
      std::string central, local, cible;
      const int cas = AnalyseArchive(archive, central, local, cible);
      if (cas == -1) continue;
      code = cible;
      // The local duplicate goes in the import's own transaction: a crash
      // leaves either the old household or the new one, never both.
      const bool doublonLocal = cas == kDoublonLocal || cas == kDoublonsLocalEtServeur;
      if (ReserveEtImporteDossier(archive, code, mode, doublonLocal ? local : "") != 0) {
        MontreMessages({"5414"});
        SignaleImportRefuse(archive);
        ok = false;
        continue;
      }
      FinaliseImportation(cas, central, code);
    }
  }
  if (ConversionMonnaieDemandee && routines.lanceConversionMonnaie) routines.lanceConversionMonnaie();
  return ok && !depuisListe;
}

bool ImporteArchiveLigneCommande(std::string_view archive) {
  std::string code;
  const bool ok = ImporteDossiers(archive, code, 2);
  CodeDossierCourant.clear();
  return ok;
}

void RegisterArchivesMenuCodes() {
  auto importation = [](int mode) {
    return [mode](std::string&) {
      ChargeEnvironnementSession();
      LanceImportation(CodeDossierCourant, mode);
    };
  };
  auto exportation = [](int mode) {
    return [mode](std::string&) {
      ChargeEnvironnementSession();
      LanceExportation(CodeDossierCourant, mode);
    };
  };
  RegisterMenuHandler("A04", "L'importation de dossiers", importation(0));
  RegisterMenuHandler("A09", "L'importation de dossiers", importation(1));
  RegisterMenuHandler("A06", "L'exportation de dossiers", exportation(0));
  RegisterMenuHandler("A10", "L'exportation de dossiers", exportation(1));
  RegisterMenuHandler("A08", "L'exportation de dossiers", exportation(2));
  RegisterArchiveImport([](const std::string& archive, std::string& code, int mode) {
    ChargeEnvironnementSession();
    ImporteDossiers(archive, code, mode);
    code.clear();
  });
}

}  // namespace velmora
