#include "foundation/screens/message_lists.h"

#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/messages.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/screens/fixed_column_list.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

std::array<std::string, kCapaciteMessages + 1> MessagesErreur;
int16_t NbMessagesErreurEnAttente = 0;
std::array<std::string, kCapaciteMessages + 1> MessagesInfo;
int16_t NbMessagesInfoEnAttente = 0;

namespace {

constexpr int kLignesMax = 100;
constexpr int kLargeurLigne = 50;

// The message file is read only here: the search that lands on a code's
// first line, and the code of the record read.
void LitPremiereLigne(const std::string& code) { HLitRecherche("MESSAGES", "CODRUBR", code); }
void LitLigneSuivante() { HLitSuivant("MESSAGES", "CODRUBR"); }
bool LigneDuMessage(const std::string& code) {
  return !HEnDehors() && CopyFrom(TexteItemHF("MESSAGES", items::messages::Code), 1, 4) == code;
}
std::string TexteLigne() { return TexteItemHF("MESSAGES", items::messages::Texte); }

using ListeCodes = std::array<std::string, kCapaciteMessages + 1>;

void Raz(ListeCodes& liste, int16_t& nombre) {
  for (auto& code : liste) code.clear();
  nombre = 0;
}

void Ajoute(ListeCodes& liste, int16_t& nombre, std::string_view codeIn) {
  const std::string code = CopyFrom(codeIn, 1, 4);
  for (int i = 1; i <= nombre; ++i)
    if (liste[i] == code) return;
  if (!MessageExiste(code)) return;
  // A full list refuses the code rather than write past its end.
  if (nombre >= kCapaciteMessages) return;
  ++nombre;
  liste[nombre] = code;
}

// Lines 1 to n of the messages, a blank line after each message; the blank
// line that ends the last message is not shown.
int ConstruitLignes(const ListeCodes& liste, int nombre, std::vector<std::string>& lignes) {
  lignes.assign(kLignesMax + 1, std::string(72, ' '));
  int remplies = 0;
  for (int i = 1; i <= nombre && remplies < kLignesMax; ++i) {
    LitPremiereLigne(liste[i]);
    while (LigneDuMessage(liste[i]) && remplies < kLignesMax) {
      std::string texte = RemplaceCaractere(TexteLigne(), "\xFF", " ");
      lignes[++remplies] = AjusteLongueur(texte, kLargeurLigne);
      LitLigneSuivante();
    }
    if (remplies < kLignesMax) lignes[++remplies] = std::string(kLargeurLigne, ' ');
  }
  return remplies;
}

void Affiche(const std::string& fenetre, int remplies, const std::vector<std::string>& lignes,
             std::string& reponse) {
  const int montrees = remplies > 0 ? remplies - 1 : 0;
  EnvoieCommandeWD("OUVRE," + fenetre);
  int choisie = 0;
  do {
    AfficheListeVision(montrees, lignes, "", "", 1, choisie, reponse);
  } while (reponse != "RET" && reponse != "TF0" && reponse != "ESC");
  EnvoieCommandeWD("FERME");
}

}  // namespace

bool MessageExiste(std::string_view codeIn) {
  const std::string code = CopyFrom(codeIn, 1, 4);
  if (code.empty()) return false;
  LitPremiereLigne(code);
  return LigneDuMessage(code);
}

void RazMessagesErreur() { Raz(MessagesErreur, NbMessagesErreurEnAttente); }
void AjouteMessageErreur(std::string_view code) {
  Ajoute(MessagesErreur, NbMessagesErreurEnAttente, code);
}
int NbMessagesErreur() { return NbMessagesErreurEnAttente; }

void AfficheMessagesErreur(std::string& reponse) {
  std::vector<std::string> lignes;
  const int remplies = ConstruitLignes(MessagesErreur, NbMessagesErreurEnAttente, lignes);
  Affiche("MESSERR.WDW", remplies, lignes, reponse);
}

void RazMessagesInfo() { Raz(MessagesInfo, NbMessagesInfoEnAttente); }
void AjouteMessageInfo(std::string_view code) {
  Ajoute(MessagesInfo, NbMessagesInfoEnAttente, code);
}
int NbMessagesInfo() { return NbMessagesInfoEnAttente; }

void AfficheMessagesInfo(std::string& reponse) {
  std::vector<std::string> lignes;
  const int remplies = ConstruitLignes(MessagesInfo, NbMessagesInfoEnAttente, lignes);
  if (remplies == 0) return;
  Affiche("MESSINFO.WDW", remplies, lignes, reponse);
}

}  // namespace velmora
