/*
 * Gathers, in one pass, the database values a life-insurance savings simulation needs, so that the
 * computation itself never reads a file. LitDonneesAssuranceVie calls the three readers in turn,
 * and their order is free since none uses another's result. Each reader puts a SavedBuffer on its
 * file before its first read, because searching and stepping overwrite the shared record buffer
 * and read position.
 */
#include "simulations/products/savings_loader.h"

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/annexe.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr const char kTypeAssuranceVie[] = "ASSUVIEN";
constexpr const char kRubriqueTMI[] = "09";

std::string SansBlancsAutour(std::string_view texte) {
  return SupprimeBlancs(SupprimeBlancs(texte, 0), 2);
}

bool EstSimulationDuDossier(const std::string& codeClient) {
  return SansBlancsAutour(RProduits.Type.Get()) == kTypeAssuranceVie &&
         SansBlancsAutour(RProduits.Dossier.Get()) == SansBlancsAutour(codeClient);
}

}  // namespace

std::vector<std::string> LitListeTMI() {
  std::vector<std::string> liste;
  const SavedBuffer annexe("ANNEXE", "CODRUBR");
  // The search lands on the first key at or after "09000", and the loop leaves at the first record
  // of another family. Entry "000" is passed over, so it takes no position in the list.
  HLitRecherche("ANNEXE", "CODRUBR", std::string(kRubriqueTMI) + "000");
  while (!HEnDehors() && TexteItemHF("ANNEXE", items::annexe::Famille) == kRubriqueTMI) {
    if (TexteItemHF("ANNEXE", items::annexe::Numero) != "000")
      liste.push_back(SansBlancsAutour(TexteItemHF("ANNEXE", items::annexe::Libelle)));
    HLitSuivant("ANNEXE", "CODRUBR");
  }
  return liste;
}

AssuresAssuranceVie LitAssuresAssuranceVie(const std::string& codeClient) {
  namespace client = items::client;
  AssuresAssuranceVie a;
  const SavedBuffer clients("CLIENT", "CODCLI");
  // An unknown client returns the defaults with both found flags false, and the partner is not
  // looked up.
  if (!LitEnregistrementExact("CLIENT", "CODCLI", codeClient)) return a;
  a.ClientTrouve = true;
  a.DateNaissance = TexteItemHF("CLIENT", client::DateNaissance);
  a.Nom = SansBlancsAutour(TexteItemHF("CLIENT", client::Designation));
  a.SituationFamille = TexteItemHF("CLIENT", client::SituationFamille);
  a.AgeRetraite = ItemInt16("CLIENT", client::AgeRetraite);
  // This second read replaces the CLIENT buffer, so the client's own fields must be copied out
  // above it.
  if (LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(codeClient, 1, 8) + "2")) {
    a.ConjointTrouve = true;
    a.DateNaissanceConjoint = TexteItemHF("CLIENT", client::DateNaissance);
    a.NomConjoint = SansBlancsAutour(TexteItemHF("CLIENT", client::Designation));
  }
  return a;
}

std::string ProchaineSequenceAssuranceVie(const std::string& codeClient) {
  const SavedBuffer produits("PRODUITS", "CLEFPROD");
  HLitRecherche("PRODUITS", "CLEFPROD",
                std::string(kTypeAssuranceVie) + std::string(8, ' ') + codeClient);
  // Counts up while the stored sequences match: 000, 001, 003 stops at i = 2 and gives "002".
  int i = 0;
  // The run stops at the first record of another dossier or type too, so a
  // neighbour's sequences never count as this dossier's.
  while (!HEnDehors() && EstSimulationDuDossier(codeClient) &&
         ConvertitEnEntier(RProduits.Sequence.Get()) == i) {
    ++i;
    HLitSuivant("PRODUITS", "CLEFPROD");
  }
  return FormateEntier(i, 3);
}

DonneesAssuranceVie LitDonneesAssuranceVie(const std::string& codeClient) {
  DonneesAssuranceVie d;
  d.ListeTMI = LitListeTMI();
  d.Assures = LitAssuresAssuranceVie(codeClient);
  d.Sequence = ProchaineSequenceAssuranceVie(codeClient);
  return d;
}

}  // namespace velmora
