#include "simulations/disposal/holding_links.h"

#include <cstring>

#include "calc/donations/donations.h"
#include "calc/dossier/client_helpers.h"
#include "calc/dossier/dossier_codes.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

struct LiensFichier {
  const char* nom;
  int itemFichier;  // text of 8
  int itemCle;      // text of 17
  int itemMarque;   // text of 1, "E" on the rows the entries write
};

constexpr LiensFichier kLiens[] = {
    {"REVENUS", 12, 13, 21}, {"IMPOTS", 15, 16, 26}, {"DETTES", 19, 20, 16},
    {"AUTREVAL", 17, 18, 22}, {"EMPRUNTS", 18, 19, 0},
};

const LiensFichier& Liens(const std::string& fichier) {
  for (const LiensFichier& l : kLiens)
    if (fichier == l.nom) return l;
  return kLiens[0];
}

}  // namespace

std::string FichierLienLigne(const std::string& fichier) {
  return MetEnMajuscules(SupprimeBlancs(TexteItemHF(fichier, Liens(fichier).itemFichier), 3));
}

std::string CleLienLigne(const std::string& fichier) {
  return TexteItemHF(fichier, Liens(fichier).itemCle);
}

void FixeLienLigne(const std::string& fichier, const std::string& fichierLie,
                   const std::string& cleLiee) {
  EcritTexteItemHF(fichier, Liens(fichier).itemFichier, fichierLie);
  EcritTexteItemHF(fichier, Liens(fichier).itemCle, cleLiee);
}

void MarqueLigne(const std::string& fichier) {
  if (Liens(fichier).itemMarque) EcritTexteItemHF(fichier, Liens(fichier).itemMarque, "E");
}

bool CleLieeAuBien(const std::string& cleLien, const std::string& cleBien) {
  return cleLien.size() >= 17 && cleBien.size() >= 17 &&
         CopyFrom(cleLien, 1, 8) == CopyFrom(cleBien, 1, 8) &&
         CopyFrom(cleLien, 10, 8) == CopyFrom(cleBien, 10, 8);
}

std::vector<std::string> ClesLignesDossier(const std::string& fichier, const std::string& dossier,
                                           const std::function<bool()>& retenue) {
  std::vector<std::string> cles;
  const std::string prefixe = CopyFrom(dossier, 1, 8);
  if (prefixe.size() < 8) return cles;
  HLitRecherche(fichier, "CODCLEF", prefixe);
  while (!HEnDehors()) {
    const std::string cle = TexteCleHF(fichier, "CODCLEF");
    if (CopyFrom(cle, 1, 8) != prefixe) break;
    if (retenue()) cles.push_back(cle);
    HLitSuivant(fichier, "CODCLEF");
  }
  return cles;
}

bool SupprimeLigneCle(const std::string& fichier, const std::string& cle) {
  if (EstVide(cle) || !LitEnregistrementExact(fichier, "CODCLEF", cle)) return false;
  HSupprime(fichier);
  return true;
}

std::string PrepareLigneLiee(const std::string& fichier, const std::string& proprietaire,
                             const std::string& rubrique, const std::string& libelle, float montant,
                             const std::string& fichierLie, const std::string& cleLiee) {
  const std::string cle =
      NouveauNumeroCodClef(AjusteLongueur(proprietaire, 9) + rubrique, TamponHF(fichier), fichier);
  HRaz(fichier);
  DecoupeCodClef(TamponHF(fichier), cle);
  EcritTexteItemHF(fichier, items::poste::Libelle, libelle);
  EcritReelItemHF(fichier, items::poste::Montant, montant);
  FixeLienLigne(fichier, fichierLie, cleLiee);
  MarqueLigne(fichier);
  return cle;
}

void RefaitLigneLiee(TexteCourt<8>& fichierLien, TexteCourt<17>& cleLien, const std::string& fichier,
                     const std::string& proprietaire, const std::string& rubrique,
                     const std::string& libelle, const std::string& typeSimulation, float montant,
                     const std::string& cleLiee, const std::function<void()>& complete) {
  const std::string nom = MetEnMajuscules(SupprimeBlancs(fichierLien.Get(), 3));
  if (!nom.empty() && nom != fichier) return;
  SupprimeLigneCle(fichier, cleLien.Get());
  fichierLien.Set("");
  cleLien.Set("");
  if (montant == 0) return;
  const std::string nouvelle =
      PrepareLigneLiee(fichier, proprietaire, rubrique, libelle, montant, "PARTICIP", cleLiee);
  EcritTexteItemHF(fichier, items::poste::Origine, typeSimulation);
  complete();
  HAjoute(fichier);
  fichierLien.Set(fichier);
  cleLien.Set(nouvelle);
}

std::string LibelleRubriqueBien(const std::string& rubrique) {
  if (EstVide(rubrique)) return "";
  const SavedBuffer garde("RUBRIQUE", "CODRUBR");
  if (!LitEnregistrementExact("RUBRIQUE", "CODRUBR", rubrique)) return "";
  return SupprimeBlancs(TexteItemHF("RUBRIQUE", items::rubrique::Libelle), 3);
}

std::string LibelleProprietaire(const std::string& client9) {
  if (CharAt(client9, 9) == '3') return LibelleDetentionCommune(client9);
  const SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", client9)) return "";
  return SupprimeBlancs(TexteItemHF("CLIENT", items::client::Designation), 3);
}

std::string ArgumentCommande(const std::string& texte) {
  std::string r;
  for (char c : texte)
    if (c != ',' && c != '=' && c != '\t' && c != '\r' && c != '\n') r += c;
  return r;
}

}  // namespace velmora
