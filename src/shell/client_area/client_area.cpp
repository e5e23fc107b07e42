#include "shell/client_area/client_area.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/usage_log.h"
#include "foundation/system/files.h"
#include "foundation/system/processes.h"
#include "foundation/system/web_page.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "shell/startup/setup.h"
#include "shell/startup/startup.h"

namespace velmora {

double ProchaineVerificationActualites = 0;
bool OffreMiseAJourRefusee = false;

struct EtatRequeteHTML {
  std::mutex verrou;
  std::condition_variable fini;
  bool repris = false;
  bool suspendu = false;
  std::string reponse;
};

namespace {

constexpr double kUneMilliseconde = 1.0 / 86400000.0;
constexpr double kUneHeure = 1.0 / 24.0;

// The digits of `texte` as a number; -1 when empty or not all digits.
int NombreStrict(const std::string& texte) {
  if (texte.empty()) return -1;
  int n = 0;
  for (const char c : texte) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The `n` characters after `marque` in `texte`; empty when the mark is absent.
std::string ApresMarque(const std::string& texte, const std::string& marque, size_t n) {
  const size_t p = texte.find(marque);
  if (p == std::string::npos) return {};
  return texte.substr(p + marque.size(), n);
}

// A value put between quotes in a host command.
std::string SansGuillemets(const std::string& texte) {
  std::string r = TexteSurPourCommande(texte);
  for (char& c : r)
    if (c == '"') c = '\'';
  return r;
}

}  // namespace

IdentifiantsClient LitIdentifiantsClient() {
  IdentifiantsClient ids;
  const IniDocument reglages(SettingsFilePath());
  ids.numeroClient = reglages.ReadString(kCleEspaceClient, "Cabinet");
  ids.identifiant = reglages.ReadString(kCleEspaceClient, "Identifiant");
  ids.certificat = reglages.ReadString(kCleEspaceClient, "Certificat");
  return ids;
}

std::string AdresseSiteClient() {
  std::string adresse = RegistryReadString(kCleEspaceClient, "Adresse");
  if (!adresse.empty() && adresse.back() != '/') adresse += '/';
  return adresse;
}

std::string URLRequeteHTML(int mode, const std::array<std::string, 8>& v) {
  const std::string adresse = AdresseSiteClient();
  if (adresse.empty()) return {};
  if (mode == 1)
    return adresse + (v[2] == "2" ? "newsletter/mail_kdw.aspx" : "newsletter/mail.aspx");
  return ConstruitURLRequete(adresse + "Infos.aspx", {{"cabinet", v[0]},
                                                      {"societe", v[2]},
                                                      {"date", v[3]},
                                                      {"nomlogiciel", v[4]},
                                                      {"certificat", v[5]},
                                                      {"timestamp", v[6]},
                                                      {"nblogiciels", v[7]}});
}

// ---- TThreadHTML ----

TThreadHTML::TThreadHTML(int mode, const std::array<std::string, 8>& valeurs)
    : etat_(std::make_shared<EtatRequeteHTML>()) {
  // The address is read here, on the user-interface thread: the worker gets
  // nothing but its URL.
  const std::string url = URLRequeteHTML(mode, valeurs);
  std::shared_ptr<EtatRequeteHTML> etat = etat_;
  thread_ = std::make_unique<std::thread>([etat, url] {
    {
      // Created suspended: the worker waits to be resumed.
      std::unique_lock<std::mutex> l(etat->verrou);
      etat->fini.wait(l, [&] { return etat->repris; });
    }
    std::string reponse;
    if (!url.empty()) {
      try {
        LitPageInternet(url, reponse);
      } catch (...) {
        reponse.clear();
      }
    }
    std::lock_guard<std::mutex> l(etat->verrou);
    etat->reponse = reponse;
    etat->suspendu = true;
    etat->fini.notify_all();
  });
}

TThreadHTML::~TThreadHTML() {
  Resume();  // a worker never resumed must still end
  // The page fetch ends within its own time limit, under the menu's wait.
  if (thread_ && thread_->joinable()) thread_->join();
}

void TThreadHTML::Resume() {
  std::lock_guard<std::mutex> l(etat_->verrou);
  etat_->repris = true;
  etat_->fini.notify_all();
}

bool TThreadHTML::Suspendu() const {
  std::lock_guard<std::mutex> l(etat_->verrou);
  return etat_->suspendu;
}

std::string TThreadHTML::Reponse() const {
  std::lock_guard<std::mutex> l(etat_->verrou);
  return etat_->suspendu ? etat_->reponse : std::string();
}

void TThreadHTML::AttendFin(int ms) {
  std::unique_lock<std::mutex> l(etat_->verrou);
  etat_->fini.wait_for(l, std::chrono::milliseconds(ms), [&] { return etat_->suspendu; });
}

// ---- TReqQor ----

TReqQor::TReqQor(std::string fichierParametres, const std::array<std::string, 8>& valeurs)
    : fichierParametres_(std::move(fichierParametres)), valeurs_(valeurs) {}

void TReqQor::AttendReponse(TThreadHTML& travailleur) {
  const int64_t debut = ClockMilliseconds();
  // Bounded by steps as well as by the clock, so that a stopped test clock
  // cannot make the menu wait longer.
  for (int pas = 0; pas * kPasAttenteMs <= kAttenteReponseMaxMs; ++pas) {
    if (travailleur.Suspendu()) return;
    if (ClockMilliseconds() - debut > kAttenteReponseMaxMs) return;
    travailleur.AttendFin(kPasAttenteMs);
  }
}

void TReqQor::DemandeInfos() {
  TThreadHTML travailleur(0, valeurs_);
  travailleur.Resume();
  AttendReponse(travailleur);
  // A late answer is dropped.
  Reponse = travailleur.Suspendu() ? travailleur.Reponse() : std::string();
  OK = Reponse.rfind("{OK}", 0) == 0;
}

void TReqQor::DemandeLettre() {
  TThreadHTML travailleur(1, valeurs_);
  travailleur.Resume();
  AttendReponse(travailleur);
  Reponse = travailleur.Suspendu() ? travailleur.Reponse() : std::string();
  OK = Reponse.size() > 1;
}

bool TReqQor::MiseAJourDisponible() const {
  return OK && ApresMarque(Reponse, "MAJ=", 1) == "1";
}

int TReqQor::NombreActualites() const {
  if (!OK) return 0;
  const int n = NombreStrict(ApresMarque(Reponse, "NbActus=", 1));
  return n < 0 ? 0 : n;
}

bool TReqQor::NouvelleLettre() {
  if (!OK) return false;
  const std::string version = ApresMarque(Reponse, "<!--Version=", 5);
  const std::string expiration = ApresMarque(Reponse, "<!--DateMax=", 8);
  const int numero = NombreStrict(version);
  if (numero <= 0) return false;
  if (expiration.size() != 8 || !VerifieDate(expiration)) return false;

  table_param table;
  LitParamIni(fichierParametres_, "NEWSLETTER", table, kSectionParametres);
  if (table[1] == "0") return false;
  if (table[1].empty()) table[1] = "1";
  if (table[2].empty()) table[2] = "1";
  const int derniere = NombreStrict(table[2]);
  if (derniere >= numero || MaintenantDateHeure() >= ChaineAAAAMMJJEnDate(expiration))
    return false;
  table[2] = version;
  EcritParamIni(fichierParametres_, "NEWSLETTER", table, kSectionParametres);
  return true;
}

// ---- The checks ----

void VerifieActualitesHoraire() {
  const double maintenant = MaintenantDateHeure();
  if (ProchaineVerificationActualites >= maintenant - kUneMilliseconde) return;
  ProchaineVerificationActualites = maintenant + kUneHeure;
  const IdentifiantsClient ids = LitIdentifiantsClient();
  VerifieEspaceClient(ids.numeroClient, ids.identifiant, ids.certificat, ids.nombreLogiciels);
}

void VerifieEspaceClient(const std::string& numeroClient, const std::string& identifiant,
                         const std::string& certificat, const std::string& nombreLogiciels) {
  if (CodeEdition == "BX4N" || CodeEdition == "DUQL") return;
  {
    TParamDTA param;
    std::string sansInternet;
    param.LitParametre("NON_INTERNET", sansInternet);
    if (sansInternet == "1") return;
  }
  if (identifiant.rfind("MA", 0) == 0) return;

  TReqQor requete(kFichierParametres,
                  {numeroClient, identifiant, CodeEdition == "TAMSEL" ? "2" : "1",
                   DateExecutable, "IM", certificat, HorodatageLancement, nombreLogiciels});
  requete.DemandeInfos();
  if (requete.MiseAJourDisponible() && !OffreMiseAJourRefusee) {
    EnvoieCommandeWD(
        "OUINON,Une nouvelle version est disponible, souhaitez-vous lancer l'utilitaire de mise à "
        "jour ?");
    if (ValeurRetourWD == 1)
      LanceProgramme(kOutilMiseAJour, "", false);
    else
      OffreMiseAJourRefusee = true;
  }
  const int n = requete.NombreActualites();
  if (n >= 2)
    AfficheChamp("LIB_Infos", FormateEntier(n, 0) + " actualités non lues.");
  else if (n == 1)
    AfficheChamp("LIB_Infos", "Une actualité non lue.");
  else
    AfficheChamp("LIB_Infos", "");

  requete.DemandeLettre();
  if (requete.NouvelleLettre()) {
    EnvoieCommandeWD("OUVRE,FEN_NEWS");
    do {
      EnvoieCommandeWD("ECRAN,SAISIE");
    } while (ReponseWD.substr(0, 3) != "ESC");
    EnvoieCommandeWD("FERME");
  }
}

void OuvreEspaceClient(const std::string& numeroClient, const std::string& identifiant,
                       int page, std::string& reponse) {
  reponse.clear();
  EnvoieCommandeWD("OUVRE,FEN_ESPACE_CLIENT.wdw");
  EnvoieCommandeWD("EXECUTE(\"ChargerPage\", \"" + SansGuillemets(numeroClient) + "\",\"" +
                   SansGuillemets(identifiant) + "\"," + FormateEntier(page, 1) + ")");
  for (;;) {
    EnvoieCommandeWD("ECRAN,SAISIE");
    const std::string code = ReponseWD.substr(0, 3);
    if (code == "ESC") break;
    if (code == "MAJ") {
      LanceProgramme(kOutilMiseAJour, "", true);
      reponse = "FIN";
      break;
    }
  }
  EnvoieCommandeWD("FERME");
}

void ReinitialiseEspaceClient() {
  ProchaineVerificationActualites = 0;
  OffreMiseAJourRefusee = false;
}

}  // namespace velmora
