#include "shell/users/login.h"

#include <cstdint>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "shell/users/choice_lists.h"
#include "shell/users/passwords.h"

namespace velmora {
namespace {

constexpr int kEssaisSiteCentral = 10;
constexpr int kEssaisConnexion = 3;
constexpr size_t kMaxUtilisateursFusionnes = 999;
constexpr int kMaxDossiersUtilisateur = 6000;
// The local dossier quota written in place of 0, and the one the standalone
// choice gives (the installation's own quota).
constexpr float kQuotaParDefaut = 5;
constexpr float kQuotaInstallation = 5;
constexpr const char* kDossierAnalyse = "D:\\KORVAN";

using Enregistrement = std::vector<uint8_t>;

Enregistrement CopieLogin() {
  const uint8_t* b = TamponHF("UTILISAT");
  return Enregistrement(b, b + BufferSize("UTILISAT"));
}

void RestaureLogin(const Enregistrement& e) {
  if (uint8_t* b = TamponHF("UTILISAT"); b && e.size() == static_cast<size_t>(BufferSize("UTILISAT")))
    std::copy(e.begin(), e.end(), b);
}

std::string ItemLogin(int item) { return TexteItemHF("UTILISAT", item); }
std::string TrimLogin(const std::string& s) { return SupprimeBlancs(s, 3); }
std::string Reponse() { return CopyFrom(ReponseWD, 1, 3); }

// A search by login that lands only on that login, whatever its padding.
bool LitParLogin(const std::string& login) {
  const std::string l = TrimLogin(login);
  if (l.empty()) return false;
  HLitRecherche("UTILISAT", "LOGIN", AjusteLongueur(l, 8));
  return !HEnDehors() && TrimLogin(ItemLogin(items::utilisat::Login)) == l;
}

void QuotaParDefaut() {
  if (ReelItemHF("UTILISAT", items::utilisat::QuotaDossiers) == 0)
    EcritReelItemHF("UTILISAT", items::utilisat::QuotaDossiers, kQuotaParDefaut);
}

std::string ParametreDTA(const char* cle) {
  TParamDTA p;
  std::string valeur;
  p.LitParametre(cle, valeur);
  return valeur;
}

// The number of the last adviser who logged in with the central site
// reachable; empty when none.
std::string DernierConseiller() {
  const std::string d = CopyFrom(ParametreDTA("DERCOMMER"), 1, 2);
  return d.empty() || d == "0" ? std::string() : d;
}

bool Privilegie(const std::string& niveau) { return EstNiveauPrivilegie(niveau); }

bool CalculeAdministrateur(const std::string& niveau) {
  const int n = NiveauUtilisateur(niveau);
  return (EstResponsable && n >= 10) || n == 99;
}

// Step 1 of the login: counters of the local records carried to the central
// site, and the connection marks of this workstation cleared there.
void FusionneUtilisateursLocaux() {
  RevientSiteLocal();
  std::vector<Enregistrement> locaux;
  HLitPremier("UTILISAT", "LOGIN");
  while (!HEnDehors() && locaux.size() < kMaxUtilisateursFusionnes) {
    locaux.push_back(CopieLogin());
    HLitSuivant("UTILISAT", "LOGIN");
  }
  BasculeSiteCentral();
  for (const Enregistrement& local : locaux) {
    RestaureLogin(local);
    const std::string login = ItemLogin(items::utilisat::Login);
    const std::string dernierClient = ItemLogin(items::utilisat::DernierClient);
    const std::string dernierSociete = ItemLogin(items::utilisat::DernierSociete);
    if (!LitParLogin(login)) continue;
    const std::string poste = TrimLogin(ItemLogin(items::utilisat::PosteConnecte));
    if (!poste.empty() && poste != TrimLogin(IdentifiantPoste)) continue;
    if (ConvertitEnEntier(dernierClient) > ConvertitEnEntier(ItemLogin(items::utilisat::DernierClient)))
      EcritTexteItemHF("UTILISAT", items::utilisat::DernierClient, dernierClient);
    if (ConvertitEnEntier(dernierSociete) >
        ConvertitEnEntier(ItemLogin(items::utilisat::DernierSociete)))
      EcritTexteItemHF("UTILISAT", items::utilisat::DernierSociete, dernierSociete);
    EcritTexteItemHF("UTILISAT", items::utilisat::PosteConnecte, "");
    HModifie("UTILISAT");
  }
}

// A counter advanced by the adviser's quota, for a second connection.
std::string Avance(int item) {
  const double n = ConvertitEnEntier(ItemLogin(item)) +
                   static_cast<double>(ReelItemHF("UTILISAT", items::utilisat::QuotaDossiers));
  return FormateReel(6, 0, n);
}

}  // namespace

void BasculeSiteCentral() {
  HFerme("");
  HSubstRep(kDossierAnalyse, CheminSiteCentral);
}

void RevientSiteLocal() {
  HFerme("");
  HSubstRep(kDossierAnalyse, RepertoireDonnees);
}

bool SiteCentralAccessible() {
  if (CheminSiteCentral.empty()) return false;
  bool accessible = false;
  // Every try is made: a shared folder may answer only now and then.
  for (int i = 0; i < kEssaisSiteCentral; ++i)
    if (FichierHFExisteDans(CheminSiteCentral, "UTILISAT")) accessible = true;
  return accessible;
}

int ChoisitSiteCentral() {
  CheminSiteCentral = TrimLogin(ParametreDTA("DISTANT"));
  if (CheminSiteCentral.size() > 1 && CheminSiteCentral.back() != '\\') CheminSiteCentral += '\\';
  if (!CheminSiteCentral.empty()) return 0;

  EnvoieCommandeWD("Ouvre,HOTE.WDW");
  if (ModeReseau != 0)
    AfficheChamp("CHEMIN", MetEnMajuscules(CodeEdition) == "OKAPIWEALTHCO" ? "K:\\FIC01\\"
                                                                          : "Z:\\ZODAZOR\\FIC01\\");
  bool trouve = false;
  std::string reponse;
  do {
    EnvoieCommandeWD("Ecran,Saisie");
    reponse = Reponse();
    if (reponse != "TF0") continue;
    std::string chemin;
    RecupereChamp("CHEMIN", 0, chemin);
    chemin = TrimLogin(chemin);
    if (!chemin.empty() && chemin.back() != '\\') chemin += '\\';
    CheminSiteCentral = chemin;
    if (SiteCentralAccessible()) {
      TParamDTA p;
      p.EcritParametre("DISTANT", CheminSiteCentral);
      trouve = true;
    } else {
      EnvoieCommandeWD("ERREUR,Site distant non trouvé. Vérifiez le chemin d'accès !");
      EnvoieCommandeWD("Ecran,Premier,CHEMIN");
    }
  } while (!trouve && reponse != "ESC" && !reponse.empty());
  EnvoieCommandeWD("Ferme");
  if (!trouve) CheminSiteCentral.clear();
  return trouve ? 0 : 8;
}

void LitIdentifiantPoste() {
  const std::string fichier = RepertoireDonnees + "NETWORK.DTA";
  table_param t;
  LitParamIni(fichier, "COMPUTER", t, "COMPOSANTS");
  if (t[1].empty()) {
    // Letters and the digits 1 to 9 spread from the time stamp, so that two
    // stations set up at different times get different identifiers.
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
    constexpr uint64_t kBase = sizeof kAlphabet - 1;
    const std::string horodatage = DonneHorodatage();
    uint64_t n = 1469598103934665603ull;
    for (char c : horodatage) n = (n ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    std::string id;
    for (int i = 0; i < 8; ++i) {
      id += kAlphabet[n % kBase];
      n /= kBase;
    }
    t.fill(std::string());
    t[1] = id;
    EcritParamIni(fichier, "COMPUTER", t, "COMPOSANTS");
  }
  IdentifiantPoste = CopyFrom(t[1], 1, 8);
}

bool ConnecteUtilisateur(std::string& numero) {
  const bool accessible = SiteCentralAccessible();
  if (accessible) FusionneUtilisateursLocaux();

  EnvoieCommandeWD("Ouvre,LOGIN.WDW");
  const bool reseau = ParametreDTA("RESEAU") == "1";
  if (accessible) {
    BasculeSiteCentral();
  } else {
    RevientSiteLocal();
    const std::string dernier = reseau ? DernierConseiller() : std::string();
    if (!dernier.empty())
      HLitRecherche("UTILISAT", "NUMCOMMER", dernier);
    else
      HLitPremier("UTILISAT", "LOGIN");
    if (HEnDehors()) {
      EnvoieCommandeWD(
          "Erreur,Aucun utilisateur n'est défini sur votre ordinateur, vous devez vous "
          "connecter au site central !");
      EnvoieCommandeWD("Ferme");
      return false;
    }
    AfficheChamp("NOMUSER", ItemLogin(items::utilisat::Login));
    EnvoieCommandeWD("Ecran,Selection,-,NOMUSER");
  }

  int essais = 0;
  bool connecte = false;
  std::string reponse;
  do {
    EnvoieCommandeWD("Ecran,Saisie");
    reponse = Reponse();
    if (reponse != "TF0") continue;
    std::string nom, motDePasse;
    RecupereChamp("NOMUSER", 0, nom);
    RecupereChamp("PASSWORD", 0, motDePasse);
    nom = CopyFrom(nom, 1, 8);
    motDePasse = CopyFrom(motDePasse, 1, 8);
    const bool reconnu =
        LitParLogin(nom) && (VerifieMotDePasse(motDePasse, RegleMotDePasse::Exacte) ||
                             EstMotDePasseMaitre(motDePasse));
    motDePasse.assign(motDePasse.size(), ' ');
    if (!reconnu) {
      ++essais;
      EnvoieCommandeWD("erreur,Nom ou mot de passe incorrect !");
      EnvoieCommandeWD("ECRAN,PREMIER,NOMUSER");
      continue;
    }
    EcritTexteItemHF("UTILISAT", items::utilisat::PosteConnecte,
                     SupprimeCaractere(ItemLogin(items::utilisat::PosteConnecte), std::string(1, '\0')));
    const std::string poste = TrimLogin(ItemLogin(items::utilisat::PosteConnecte));
    if (poste.empty() || poste == TrimLogin(IdentifiantPoste)) {
      connecte = true;
      continue;
    }
    ++essais;
    EnvoieCommandeWD("OUINON,Cet utilisateur est déjà connecté, confirmez-vous la connexion ?");
    if (ValeurRetourWD == 1) {
      // Both connections go on: this one numbers its dossiers further on.
      EcritTexteItemHF("UTILISAT", items::utilisat::DernierClient,
                       Avance(items::utilisat::DernierClient));
      EcritTexteItemHF("UTILISAT", items::utilisat::DernierSociete,
                       Avance(items::utilisat::DernierSociete));
      connecte = true;
    } else {
      EnvoieCommandeWD("ECRAN,PREMIER,NOMUSER");
    }
  } while (!connecte && essais < kEssaisConnexion && reponse != "ESC" && !reponse.empty());
  EnvoieCommandeWD("Ferme");

  if (connecte) {
    if (accessible) {
      TParamDTA p;
      p.EcritParametre("DERCOMMER", ItemLogin(items::utilisat::Numero));
    } else if (reseau) {
      const std::string dernier = DernierConseiller();
      if (!dernier.empty()) {
        const Enregistrement garde = CopieLogin();
        if (!LitEnregistrementExact("UTILISAT", "NUMCOMMER", dernier)) RestaureLogin(garde);
      }
    }
    EcritTexteItemHF("UTILISAT", items::utilisat::PosteConnecte, IdentifiantPoste);
    const Enregistrement copie = CopieLogin();
    const std::string login = ItemLogin(items::utilisat::Login);
    const std::string niveau = ItemLogin(items::utilisat::Niveau);
    const std::string numeroCopie = ItemLogin(items::utilisat::Numero);

    HLitRecherche("UTILISAT", "LOGINRESP", AjusteLongueur(TrimLogin(login), 8));
    EstResponsable =
        !HEnDehors() &&
        (TrimLogin(ItemLogin(items::utilisat::LoginResponsable)) == TrimLogin(login) || Privilegie(niveau));
    EstAdministrateur = CalculeAdministrateur(niveau);

    if (accessible) {
      if (LitParLogin(login)) {
        RestaureLogin(copie);
        HModifie("UTILISAT");
      }
      const std::string empreinte = LitEmpreinteMotDePasse(numeroCopie);
      RevientSiteLocal();
      HCreationSiInexistant("UTILISAT");
      const bool existe = LitEnregistrementExact("UTILISAT", "NUMCOMMER", numeroCopie);
      RestaureLogin(copie);
      QuotaParDefaut();
      if (existe)
        HModifie("UTILISAT");
      else
        HAjoute("UTILISAT");
      // The hash goes with the record, so that a later login without the
      // central site checks the same password.
      EcritEmpreinteMotDePasse(numeroCopie, empreinte);
    }
    RestaureLogin(copie);
  }

  RevientSiteLocal();
  if (connecte) {
    numero = ItemLogin(items::utilisat::Numero);
    NumeroUtilisateurConnecte = numero;
    LoginConnecte = TrimLogin(ItemLogin(items::utilisat::Login));
    NiveauUtilisateurConnecte = ItemLogin(items::utilisat::Niveau);
  } else {
    numero.clear();
    NumeroUtilisateurConnecte.clear();
    LoginConnecte.clear();
  }
  return connecte;
}

void DeconnecteUtilisateur() {
  if (!SiteCentralAccessible()) return;
  if (!LitEnregistrementExact("UTILISAT", "NUMCOMMER", NumeroUtilisateurConnecte)) return;
  const std::string login = ItemLogin(items::utilisat::Login);
  BasculeSiteCentral();
  // Whatever workstation it names: this adviser is leaving.
  if (LitParLogin(login)) {
    EcritTexteItemHF("UTILISAT", items::utilisat::PosteConnecte, "");
    HModifie("UTILISAT");
  }
  RevientSiteLocal();
}

void ChoisitUtilisateurPoste(std::string& numero) {
  HInfoGene("UTILISAT");
  if (HNbEnr() < 2) {
    HLitPremier("UTILISAT", "NUMCOMMER");
    numero = HEnDehors() ? std::string() : ItemLogin(items::utilisat::Numero);
    NumeroUtilisateurConnecte = numero;
  } else {
    std::string reponse;
    do {
      ChoisitUtilisateur("01", "ZZ", reponse);
      if (reponse != "ESC") {
        numero = ItemLogin(items::utilisat::Numero);
        NumeroUtilisateurConnecte = numero;
        if (EstVide(numero) || numero < "00") {
          numero.clear();
          NumeroUtilisateurConnecte.clear();
        }
      }
    } while (reponse != "RET" && reponse != "TF0");
  }

  if (!numero.empty()) {
    if (!LitEnregistrementExact("UTILISAT", "NUMCOMMER", numero)) {
      numero.clear();
    } else {
      bool accepte = true;
      if (MotDePasseDefini()) DemandeMotDePasse(accepte);
      if (accepte) {
        numero = ItemLogin(items::utilisat::Numero);
        EcritTexteItemHF("UTILISAT", items::utilisat::Niveau, "000");
        EcritReelItemHF("UTILISAT", items::utilisat::QuotaDossiers, kQuotaInstallation);
        HModifie("UTILISAT");
        NiveauUtilisateurConnecte = "000";
      } else {
        numero.clear();
      }
    }
  }
  NumeroUtilisateurConnecte = numero;
  EstResponsable = false;
}

void DemandeMotDePasse(bool& accepte) {
  EnvoieCommandeWD("OUVRE,MOTPASSE.WDW");
  accepte = false;
  for (int essai = 0; essai < kEssaisConnexion && !accepte; ++essai) {
    AfficheChamp("PASSWORD", "");
    EnvoieCommandeWD("ECRAN,PREMIER,PASSWORD");
    EnvoieCommandeWD("ECRAN,SAISIE");
    std::string tape;
    RecupereChamp("PASSWORD", 0, tape);
    tape = CopyFrom(tape, 1, 8);
    accepte = VerifieMotDePasse(tape, RegleMotDePasse::Repliee) || EstMotDePasseMaitre(tape);
    tape.assign(tape.size(), ' ');
  }
  EnvoieCommandeWD("FERME");
}

void ChoisitConseillerConsulte(std::string& numero) {
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", NumeroUtilisateurConnecte);
  Enregistrement copie = CopieLogin();
  const std::string loginCopie = TrimLogin(ItemLogin(items::utilisat::Login));
  const std::string niveau = ItemLogin(items::utilisat::Niveau);
  ConsultationAutreConseiller = false;
  EstAdministrateur = CalculeAdministrateur(niveau);
  if (!EstResponsable && !Privilegie(niveau)) {
    numero = "00";
    return;
  }

  EnvoieCommandeWD("OUVRE,LOGIN1.WDW");
  const bool accessible = SiteCentralAccessible();
  if (accessible) BasculeSiteCentral();
  bool accepte = false;
  std::string choisi;
  std::string reponse;
  while (true) {
    EnvoieCommandeWD("Ecran,Saisie");
    reponse = Reponse();
    if (reponse == "ESC" || reponse.empty()) break;
    std::string nom;
    RecupereChamp("NOMUSER", 0, nom);
    nom = TrimLogin(CopyFrom(nom, 1, 8));
    if (nom.empty() || nom == TrimLogin(LoginConnecte)) {
      accepte = true;
      choisi.clear();
      break;
    }
    if (LitParLogin(nom)) {
      if (TrimLogin(ItemLogin(items::utilisat::LoginResponsable)) == loginCopie || Privilegie(niveau)) {
        accepte = true;
        choisi = nom;
        copie = CopieLogin();
        break;
      }
      EnvoieCommandeWD(
          "Erreur,vous n'êtes pas autorisé(e) à consulter les dossiers de cette personne !");
      continue;
    }
    std::string loginChoisi;
    ChoisitUtilisateurGere(Privilegie(niveau) ? std::string() : loginCopie, loginChoisi);
    AfficheChamp("NOMUSER", loginChoisi);
  }
  if (accessible) RevientSiteLocal();
  if (accepte && !choisi.empty()) {
    ConsultationAutreConseiller = true;
    if (!LitParLogin(choisi)) {
      RestaureLogin(copie);
      QuotaParDefaut();
      HAjoute("UTILISAT");
    }
    RestaureLogin(copie);
  }
  EnvoieCommandeWD("Ferme");
  numero = "00";
  if (accepte) {
    RestaureLogin(copie);
    numero = ItemLogin(items::utilisat::Numero);
  }
}

void ListeDossiersUtilisateur() {
  NbDossiersUtilisateur = 0;
  if (DossiersUtilisateur == nullptr) return;
  DossiersUtilisateur->fill(TexteCourt<9>{});
  const std::string utilisateur = CopyFrom(NumeroUtilisateur, 1, 2);
  if (utilisateur.empty()) return;
  HLitRecherche("CLIENT", "CODCLI", utilisateur);
  while (!HEnDehors() && TexteItemHF("CLIENT", items::client::Utilisateur) == utilisateur) {
    const std::string code = TexteCleHF("CLIENT", "CODCLI");
    if (CharAt(code, 9) == '1' && CharAt(TexteItemHF("CLIENT", items::client::Nom), 1) != '(') {
      if (NbDossiersUtilisateur >= kMaxDossiersUtilisateur) break;
      ++NbDossiersUtilisateur;
      (*DossiersUtilisateur)[static_cast<size_t>(NbDossiersUtilisateur)].Set(code);
    }
    HLitSuivant("CLIENT", "CODCLI");
  }
}

}  // namespace velmora
