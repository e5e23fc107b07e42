#include "foundation/household/client_detail.h"

#include <cstring>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {
namespace {

// The record counts as found only when the key read is the key searched.
bool LitClient(const std::string& cle) {
  HLitRecherche("CLIENT", "CODCLI", cle);
  return !HEnDehors() && TexteCleHF("CLIENT", "CODCLI") == cle;
}

}  // namespace

std::unique_ptr<TDetailClient> DetailClientCourant;

std::string RetireMarqueParentheses(const std::string& texte) {
  const int p = FindPos("(", texte);
  if (p == 0) return texte;
  const int longueur = static_cast<int>(texte.size());
  const bool marque = (longueur >= p + 2 && CharAt(texte, p + 1) == ')') ||
                      (longueur >= p + 3 && CharAt(texte, p + 2) == ')');
  return marque ? CopyFrom(texte, 1, p - 1) : texte;
}

TDetailClient::TDetailClient(const std::string& code) {
  if (!code.empty()) CodeDossierCourant = code.substr(0, 9);
  const FichierHF* fichier = TrouveFichierHF("CLIENT");
  uint8_t* tampon = TamponHF("CLIENT");
  const size_t taille = fichier ? static_cast<size_t>(fichier->tailleMemoire) : 0;
  const std::vector<uint8_t> copie(tampon, tampon + taille);
  const std::string cleAvant = TexteCleHF("CLIENT", "CODCLI");
  const std::string dossier = CopyFrom(CodeDossierCourant, 1, 8);

  std::string codeCivilite;
  if (LitClient(dossier + "1")) {
    Nom = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 4);
    Prenom = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 3);
    Designation = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Designation), 3);
    codeCivilite = TexteItemHF("CLIENT", items::client::Civilite);
    Civilite = DonneCivilite(codeCivilite, false, false);
  }
  const std::string statut = TexteItemHF("CLIENT", items::client::SituationFamille);
  ModeDetention = TexteItemHF("CLIENT", items::client::Regime) == "30005" || statut == "P"
                      ? "Indivision"
                      : "Commun";
  const std::string lettre = MetEnMajuscules(statut);
  EstMarie = lettre == "M";
  EstPacse = lettre == "P";
  EstConcubin = lettre == "N";
  EstUnionLibre = lettre == "U";
  if ((EstMarie || EstPacse || EstConcubin) && LitClient(dossier + "2")) {
    const std::string codeConjoint = TexteItemHF("CLIENT", items::client::Civilite);
    MemeCivilite = codeConjoint == codeCivilite;
    NomConjoint = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 4);
    PrenomConjoint = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 3);
    DesignationConjoint = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Designation), 3);
    CiviliteConjoint = DonneCivilite(codeConjoint, false, false);
  }
  HLitRecherche("CLIENT", "CODCLI", cleAvant);
  if (taille > 0) std::memcpy(tampon, copie.data(), taille);
}

std::string TDetailClient::PrenomNom() const {
  return RetireMarqueParentheses(Prenom) + " " + RetireMarqueParentheses(Nom);
}

std::string TDetailClient::PrenomNomConjoint() const {
  return RetireMarqueParentheses(PrenomConjoint) + " " + RetireMarqueParentheses(NomConjoint);
}

std::string TDetailClient::CivilitePrenomNom() const { return Civilite + " " + PrenomNom(); }

std::string TDetailClient::CivilitePrenomNomConjoint() const {
  return CiviliteConjoint + " " + PrenomNomConjoint();
}

std::string TDetailClient::DonneDesignation() const {
  return MemeCivilite ? Designation : Civilite;
}

std::string TDetailClient::DonneDesignationConjoint() const {
  return MemeCivilite ? DesignationConjoint : CiviliteConjoint;
}

}  // namespace velmora
