#include "calc/dossier/client_codes.h"

#include <algorithm>

#include "calc/record_access.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/settings/param_files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr int kSocieteNumero = 2;

struct Numerotation {
  int itemDernier;
  const char* parametre;
  const char* fichier;
  const char* cle;
  int itemNumero;
  bool premierChiffreAZero;  // simulation dossiers carry a leading "1"
};

int PlusGrandNumero(const Numerotation& n) {
  int plusGrand = 0;
  HLitPremier(n.fichier, n.cle);
  while (!HEnDehors()) {
    std::string numero = TexteItemHF(n.fichier, n.itemNumero);
    if (n.premierChiffreAZero && !numero.empty()) numero[0] = '0';
    plusGrand = std::max(plusGrand, ConvertitEnEntier(numero));
    HLitSuivant(n.fichier, n.cle);
  }
  return plusGrand;
}

std::string NouveauNumero(const std::string& numeroUtilisateur, const Numerotation& n) {
  const std::string utilisateur = CopyFrom(numeroUtilisateur, 1, 2);
  int numero = 0;
  {
    SavedBuffer garde(n.fichier, n.cle);
    const bool trouve = LitEnregistrementExact("UTILISAT", "NUMCOMMER", utilisateur);
    std::string dernier = SupprimeBlancs(TexteItemHF("UTILISAT", n.itemDernier), 3);
    if (dernier.empty()) {
      table_param valeurs;
      LitParamHF("", n.parametre, valeurs);
      dernier = valeurs[1];
    }
    numero = ConvertitEnEntier(dernier) + 1;
    const bool pris = ExisteEnregistrement(n.fichier, n.cle, utilisateur + FormateEntier(numero, 6));
    if (pris || numero == 1) numero = PlusGrandNumero(n) + 10;
    if (trouve) {
      // The walk moved the file's buffer only; the adviser's record is read
      // again so that the rewrite lands on it.
      LitEnregistrementExact("UTILISAT", "NUMCOMMER", utilisateur);
      EcritTexteItemHF("UTILISAT", n.itemDernier, FormateEntier(numero, 6));
      HModifie("UTILISAT");
    }
  }
  return utilisateur + FormateEntier(numero, 6);
}

}  // namespace

std::string NouveauCodeClient(const std::string& numeroUtilisateur) {
  static const Numerotation n{items::utilisat::DernierClient, "NUMCLI", "CLIENT", "CODCLI",
                              items::client::Numero,          true};
  return NouveauNumero(numeroUtilisateur, n) + "1";
}

std::string NouveauCodeSociete(const std::string& numeroUtilisateur) {
  static const Numerotation n{
      items::utilisat::DernierSociete, "NUMSOC", "SOCIETE", "CODSOC", kSocieteNumero, false};
  return NouveauNumero(numeroUtilisateur, n);
}

void MarqueDateModifClient(const std::string& dossier, const std::string& date) {
  std::string d = CopyFrom(date, 1, 8);
  if (!EstVide(DateSimulation) && d == DonneDateDuJour(0)) d = DonneDateReelle();
  const std::string code = CopyFrom(dossier, 1, 8);
  if (code.size() < 8) return;
  {
    SavedBuffer garde("CLIENT", "CODCLI");
    HLitRecherche("CLIENT", "CODCLI", code);
    while (!HEnDehors() && CopyFrom(TexteCleHF("CLIENT", "CODCLI"), 1, 8) == code) {
      EcritTexteItemHF("CLIENT", items::client::DateModification, d);
      HModifie("CLIENT");
      HLitSuivant("CLIENT", "CODCLI");
    }
  }
  EcritTexteItemHF("CLIENT", items::client::DateModification, d);
}

}  // namespace velmora
