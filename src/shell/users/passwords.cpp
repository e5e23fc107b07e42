#include "shell/users/passwords.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/password_hash.h"
#include "platform/settings.h"

namespace velmora {
namespace {

constexpr const char* kSectionSecurite = "Security";
constexpr const char* kValeurMotDePasseMaitre = "MasterPassword";

std::string FormeExacte(const std::string& texte) { return SupprimeBlancs(texte, 3); }

std::string FormeRepliee(const std::string& texte) {
  return MetEnMajuscules(SupprimeBlancs(texte, 2));
}

std::string Forme(const std::string& texte, RegleMotDePasse regle) {
  return regle == RegleMotDePasse::Exacte ? FormeExacte(texte) : FormeRepliee(texte);
}

// The stored text: the exact form's hash, a line feed, the folded form's.
bool LitEmpreintes(const std::string& numero, std::string& exacte, std::string& repliee) {
  std::string valeur;
  if (!LitValeurPrivee(kTableMotsDePasse, numero, valeur)) return false;
  const int p = FindPos("\n", valeur);
  if (p == 0) return false;
  exacte = CopyFrom(valeur, 1, p - 1);
  repliee = CopyFrom(valeur, p + 1, static_cast<int>(valeur.size()));
  return !exacte.empty() && !repliee.empty();
}

std::string NumeroTampon() { return TexteItemHF("UTILISAT", items::utilisat::Numero); }

}  // namespace

bool MotDePasseDefini() {
  if (!EstVide(SupprimeBlancs(TexteItemHF("UTILISAT", items::utilisat::MotDePasse), 2)))
    return true;
  std::string exacte, repliee;
  return LitEmpreintes(NumeroTampon(), exacte, repliee);
}

bool VerifieMotDePasse(const std::string& tape, RegleMotDePasse regle) {
  const std::string numero = NumeroTampon();
  std::string exacte, repliee;
  if (LitEmpreintes(numero, exacte, repliee))
    return PasswordMatchesHash(regle == RegleMotDePasse::Exacte ? exacte : repliee,
                               Forme(tape, regle));

  const std::string clair = TexteItemHF("UTILISAT", items::utilisat::MotDePasse);
  if (!EqualInConstantTime(Forme(clair, regle), Forme(tape, regle))) return false;
  if (!EstVide(SupprimeEspaces(clair))) {
    // An older installation's clear password: from now on only its hashes.
    if (EnregistreMotDePasse(numero, clair)) {
      EcritTexteItemHF("UTILISAT", items::utilisat::MotDePasse, "");
      HModifie("UTILISAT");
    }
  }
  return true;
}

bool EstMotDePasseMaitre(const std::string& tape) {
  const std::string reglage =
      RegistryReadString(kSectionSecurite, kValeurMotDePasseMaitre);
  if (EstVide(reglage)) return false;
  if (reglage.rfind("$argon2", 0) == 0) return PasswordMatchesHash(reglage, FormeRepliee(tape));
  return EqualInConstantTime(FormeRepliee(reglage), FormeRepliee(tape));
}

bool EnregistreMotDePasse(const std::string& numero, const std::string& clair) {
  if (EstVide(FormeExacte(clair))) {
    SupprimeValeurPrivee(kTableMotsDePasse, numero);
    return true;
  }
  const std::string exacte = HashPassword(FormeExacte(clair));
  const std::string repliee = HashPassword(FormeRepliee(clair));
  if (exacte.empty() || repliee.empty()) return false;
  return EcritValeurPrivee(kTableMotsDePasse, numero, exacte + "\n" + repliee);
}

std::string LitEmpreinteMotDePasse(const std::string& numero) {
  std::string valeur;
  return LitValeurPrivee(kTableMotsDePasse, numero, valeur) ? valeur : std::string();
}

void EcritEmpreinteMotDePasse(const std::string& numero, const std::string& empreinte) {
  if (empreinte.empty())
    SupprimeValeurPrivee(kTableMotsDePasse, numero);
  else
    EcritValeurPrivee(kTableMotsDePasse, numero, empreinte);
}

}  // namespace velmora
