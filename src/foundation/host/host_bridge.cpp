/*
 * Sends text commands to the host library and copies its answers back into global strings.
 * EnvoieCommandeWD rewrites a command, starts the module on the first real sending, executes it,
 * then reads the answers out of ContexteWD, the one exchange record shared by every call. While
 * ImpressionEnCours or CalculSilencieux is non-zero nothing reaches the host and the earlier
 * answers stay. TermineModuleWD closes the module, and a later command starts it again.
 */
#include "foundation/host/host_bridge.h"

#include <cstring>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/host/exchange_record.h"
#include "platform/host/host_library.h"

namespace velmora {

uint8_t ContexteWD[240];
std::string CommandeWD;
std::string ReponseWD;
std::string TexteRetourWD;
std::string ChampCourantWD;
std::string TexteLongRetourWD;
int ValeurRetourWD = 0;
uint8_t ModuleWDDemarre[4];
int ImpressionEnCours = 0;
int CalculSilencieux = 0;
int AssistantImpressionOuvert = 0;

static_assert(sizeof(ContexteWD) == exchange::kSize);

namespace {

constexpr std::size_t kLongueurMaxCommande = 254;

// Lower case of ASCII letters only, so that "é" stays as it is.
std::string MinusculesAscii(std::string_view texte) {
  std::string s(texte);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool CommencePar(std::string_view texte, std::string_view debut) {
  return MinusculesAscii(texte.substr(0, debut.size())) == MinusculesAscii(debut);
}

// Procedure calls into the host's syntax. Only a command whose verb is
// "execute" is rewritten: a label or a message that merely holds the word
// must not turn into a procedure call.
std::string MetEnSyntaxeHote(const std::string& texte) {
  const std::string minuscules = MinusculesAscii(texte);
  const std::size_t debut = minuscules.find_first_not_of(' ');
  if (debut == std::string::npos || minuscules.compare(debut, 7, "execute") != 0) return texte;
  if (minuscules.find("executer") != std::string::npos) return texte;
  const int appel = FindPos("execute(", minuscules);
  if (appel > 0) {
    std::string resultat = texte;
    // FindPos counts from 1, so appel + 1 is the 0-based index of the third letter: with
    // "EXECUTE(" at the start, appel is 1 and index 2 changes.
    resultat[appel + 1] = '\xE9';  // the third letter of "execute("
    return resultat;
  }
  if (minuscules.find('.') != std::string::npos) return texte;  // event of a control
  const int virgule = FindPos("execute,", minuscules);
  const std::string nom = virgule > 0 ? CopyFrom(texte, virgule + 8) : CopyFrom(texte, 8);
  // "EXECUTE,Calcul" becomes a call with "Calcul" as its quoted name. The literal is split because
  // the hex escape would otherwise take the following "c" as one more digit.
  return "ex\xE9" "cute(\"" + SupprimeEspaces(nom) + "\")";
}

// Copies everything out at once, since the next command reuses the same record.
void LitReponses() {
  LitTexteContexteWD(ReponseWD, 255, exchange::kAnswerCode, exchange::kAnswerCodeLength);
  LitTexteContexteWD(ChampCourantWD, 255, exchange::kCurrentField,
                     exchange::kCurrentFieldLength);
  LitTexteContexteWD(TexteRetourWD, 255, exchange::kTextResult, exchange::kTextResultLength);
  ValeurRetourWD = nGetValeurRetour();
  TexteLongRetourWD = HostLongText(exchange::ReadHandle(ContexteWD));
}

std::string RemplaceControles(std::string_view valeur, bool tabulations) {
  std::string s(valeur);
  for (char& c : s) {
    // Without the unsigned cast, accented bytes would be negative where char is signed and would
    // be blanked as controls.
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u < 0x20 && (u != '\t' || tabulations)) || u == 0x7F) c = ' ';
  }
  return s;
}

}  // namespace

void EnvoieCommandeWD(std::string_view commande) {
  std::string texte(commande.substr(0, 255));
  const bool suspendu = ImpressionEnCours != 0 || CalculSilencieux != 0;

  if (!suspendu && AssistantImpressionOuvert == 0 && CommencePar(texte, "FERME"))
    EnvoieCommandeWD("EXECUTE(\"FermeFen\")");

  if (CommencePar(texte, "OUVRE")) {
    // "OUVRE,Bilan.wdw" gives "Bilan.wdw", then "Bilan", and sends OUVREFEN with "BILAN" ahead of
    // the command itself. The nested text starts with EXECUTE, so it does not come back here.
    std::string nom = CopyFrom(texte, 7);
    const int wdw = FindPos(".WDW", MetEnMajuscules(nom));
    if (wdw > 0) nom = CopyFrom(nom, 1, wdw - 1);
    EnvoieCommandeWD("EXECUTE(\"OUVREFEN\",\"" + MetEnMajuscules(nom) + "\")");
  }

  const bool saisie = CommencePar(texte, "ECRAN,SAISIE");
  // Only an input command may change ReponseWD; after others it is restored, while the other
  // answer strings keep their new contents.
  const std::string reponseGardee = ReponseWD;
  if (saisie) texte = "ECRAN,SAISIE";

  if (MetEnMajuscules(texte).find("EXECUTE") == std::string::npos) {
    for (char& c : texte)
      if (c == '"') c = '\'';
  }

  if (!suspendu) {
    texte = MetEnSyntaxeHote(texte);
    // Cut after the rewriting, which can lengthen the text.
    CommandeWD = texte.substr(0, kLongueurMaxCommande);
    if (ModuleWDDemarre[0] == 0) {
      ContexteWD[1] = 2;
      ContexteWD[2] = 0;
      InitModule(ContexteWD);
      ModuleWDDemarre[0] = 1;
    }
    WDExecuteCommande(ContexteWD, CommandeWD.c_str());
    LitReponses();
  }

  if (!saisie) ReponseWD = reponseGardee;
}

void TermineModuleWD() {
  // One non-zero byte among the four is enough to count the module as started.
  if (ModuleWDDemarre[0] == 0 && ModuleWDDemarre[1] == 0 && ModuleWDDemarre[2] == 0 &&
      ModuleWDDemarre[3] == 0)
    return;
  TermModule(ContexteWD);
  std::memset(ModuleWDDemarre, 0, sizeof ModuleWDDemarre);
}

void IgnoreCommandeWD(std::string_view) {}

void LitTexteContexteWD(std::string& destination, int capacite, int position, int nombre) {
  destination.clear();
  for (int i = 0; i < nombre && static_cast<int>(destination.size()) < capacite; ++i) {
    const int p = position + i;
    // Reading stops at the record's end: from position 235, at most 5 bytes are taken whatever
    // nombre says.
    if (p < 0 || p >= static_cast<int>(sizeof ContexteWD)) break;
    const uint8_t c = ContexteWD[p];
    if (c == 0 || c == '\r') break;
    destination += static_cast<char>(c);
  }
}

// Forgets the module without calling TermModule, so the next command sent runs InitModule again.
void ReinitialiseHoteWD() {
  std::memset(ContexteWD, 0, sizeof ContexteWD);
  std::memset(ModuleWDDemarre, 0, sizeof ModuleWDDemarre);
  CommandeWD.clear();
  ReponseWD.clear();
  TexteRetourWD.clear();
  ChampCourantWD.clear();
  TexteLongRetourWD.clear();
  ValeurRetourWD = 0;
  ImpressionEnCours = 0;
  CalculSilencieux = 0;
  AssistantImpressionOuvert = 0;
}

std::string TexteSurPourCommande(std::string_view valeur) {
  return RemplaceControles(valeur, false);
}

std::string CelluleSurePourCommande(std::string_view valeur) {
  return RemplaceControles(valeur, true);
}

}  // namespace velmora
