// The maker's client site: the hourly news check shown in the menu (update
// offer, unread news count, newsletter) and the client-area window of menu
// code "9AV". Each HTTP request runs on a short-lived worker thread; the menu
// never waits more than about two seconds for it.
#pragma once

#include <array>
#include <memory>
#include <thread>
#include <string>

namespace velmora {

// Next moment (date-time value) of the hourly check; 0 at start.
extern double ProchaineVerificationActualites;
// The user declined the update offer: not asked again in this run.
extern bool OffreMiseAJourRefusee;

// The installation's identifiers at the client site and the site's address,
// read from the installation's settings (registry stand-in, key below).
inline constexpr const char* kCleEspaceClient = "HKEY_CURRENT_USER\\Software\\Velmora\\EspaceClient";
struct IdentifiantsClient {
  std::string numeroClient;       // "Cabinet"
  std::string identifiant;        // "Identifiant"
  std::string certificat;         // "Certificat"
  std::string nombreLogiciels = "1";
};
IdentifiantsClient LitIdentifiantsClient();
// The site's address ("Adresse"), ending with "/"; empty when none is set.
std::string AdresseSiteClient();

// The longest wait for one request, and the polling step.
inline constexpr int kAttenteReponseMaxMs = 2000;
inline constexpr int kPasAttenteMs = 20;

struct EtatRequeteHTML;

// One GET on its own thread: it takes copies of the values it needs and
// touches nothing else; the request polls its state.
class TThreadHTML {
 public:
  TThreadHTML(int mode, const std::array<std::string, 8>& valeurs);
  ~TThreadHTML();
  TThreadHTML(const TThreadHTML&) = delete;
  TThreadHTML& operator=(const TThreadHTML&) = delete;

  void Resume();
  bool Suspendu() const;  // the GET is over
  std::string Reponse() const;
  // Waits on the worker's completion, at most ms of real time.
  void AttendFin(int ms);

 private:
  std::shared_ptr<EtatRequeteHTML> etat_;
  std::unique_ptr<std::thread> thread_;
};

class TReqQor {
 public:
  // valeurs: customer number, second identifier, company code, date, product
  // code, installation identifier, time stamp, number of running copies.
  TReqQor(std::string fichierParametres, const std::array<std::string, 8>& valeurs);

  void DemandeInfos();
  bool MiseAJourDisponible() const;
  int NombreActualites() const;
  void DemandeLettre();
  bool NouvelleLettre();
  void AttendReponse(TThreadHTML& travailleur);

  bool OK = false;
  std::string Reponse;

 private:
  std::string fichierParametres_;
  std::array<std::string, 8> valeurs_;
};

// The page a worker fetches: 0 the news page with its query, 1 the newsletter.
std::string URLRequeteHTML(int mode, const std::array<std::string, 8>& valeurs);

void VerifieActualitesHoraire();
void VerifieEspaceClient(const std::string& numeroClient, const std::string& identifiant,
                         const std::string& certificat, const std::string& nombreLogiciels);
// `reponse` (3 characters): "FIN" when the update tool was started.
void OuvreEspaceClient(const std::string& numeroClient, const std::string& identifiant,
                       int page, std::string& reponse);

// Back to the start state (tests).
void ReinitialiseEspaceClient();

}  // namespace velmora
