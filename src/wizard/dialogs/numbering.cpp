#include "wizard/dialogs/numbering.h"

#include "document/base/print_constants.h"
#include "foundation/text/chapters.h"
#include "foundation/text/conversions.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "wizard/dialogs/message_boxes.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

constexpr size_t kLongueurNom = 50;

void LitReglages(const std::string& codeDossier, const std::string& prenomNom,
                 ReglagesNumerotation& r) {
  r.type = ConvertitEnEntier(LitSysQor("Numerotation", "Type", "0"));
  r.nom = LitSysQor("Numerotation", codeDossier + "Dossier", prenomNom).substr(0, kLongueurNom);
}

void Ajoute(std::string& exemple, const char* element) {
  if (!exemple.empty()) exemple += "+";
  exemple += element;
}

}  // namespace

std::string CheminOrdreImpression() {
  std::string dossier = InstallFolder();
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  return dossier + "OrdreImpression.qor";
}

bool ChargeNumerotation(const std::string& codeDossier, const std::string& prenomNom,
                        ReglagesNumerotation& reglages) {
  ChargeOrdreImpression(CheminOrdreImpression());
  LitReglages(codeDossier, prenomNom, reglages);
  return reglages.type != 0;
}

bool AppliqueNumerotation(const std::string& codeDossier, const std::string& prenomNom) {
  ReglagesNumerotation r;
  const bool active = ChargeNumerotation(codeDossier, prenomNom, r);
  ReglageNumerotation.Type = r.type;
  ReglageNumerotation.Libelle = r.nom;
  return active;
}

std::string TexteEtatNumerotation(bool active) {
  return active ? "Numérotation des impressions active." : "Numérotation des impressions inactive.";
}

// ---- Numbering dialog ------------------------------------------------------------

TFRM_numerotation::TFRM_numerotation(std::string codeDossier, std::string prenomNom)
    : codeDossier_(std::move(codeDossier)), prenomNom_(std::move(prenomNom)) {}

void TFRM_numerotation::FormShow() {
  ReglagesNumerotation r;
  LitReglages(codeDossier_, prenomNom_, r);
  type = r.type;
  nomEnregistre_ = r.nom;
  dossier = chapitre = numerotation = 0;
  if (type == 0) {
    optionsVisibles = false;
    choix = Aucune;
  } else if (type == 4) {
    // Opened as "globale" so that "Valider" keeps the dossier's global
    // numbering instead of turning it off.
    optionsVisibles = false;
    choix = Globale;
  } else {
    optionsVisibles = true;
    choix = ParChapitre;
  }
  SuitLesBits();
  if (dossier == 1) {
    nomDossierActif = false;
    nomDossier = prenomNom_;
  } else if (dossier == 2) {
    nomDossierActif = true;
    nomDossier = nomEnregistre_;
  } else {
    nomDossierActif = false;
    nomDossier.clear();
  }
  if (type != 4) SuitLeChapitre();
}

void TFRM_numerotation::SuitLesBits() {
  exemple.clear();
  dossier = (type & 1) ? (nomEnregistre_ != prenomNom_ ? 2 : 1) : 0;
  if (type & 1) Ajoute(exemple, "Nom Dossier ");
  chapitre = (type & 2) ? 1 : 0;
  if (type & 2) Ajoute(exemple, " Nom Chapitre ");
  numerotation = (type & 4) ? 1 : 0;
  if (type & 4) Ajoute(exemple, " Numéro de page ");
}

void TFRM_numerotation::SuitLeChapitre() {
  numerotation = chapitre == 1 ? 1 : 0;
  numerotationActive = chapitre == 1;
}

void TFRM_numerotation::ChoisitNumerotation(Choix c) {
  if (type == 0) {
    if (c == ParChapitre) type = 1;
    if (c == Globale) type = 4;
  } else {
    if (c == Aucune) type = 0;
    if (c == Globale) type = 4;
    if (c == ParChapitre && type == 4) type = 1;
  }
  if (type == 0) {
    dossier = chapitre = numerotation = 0;
    optionsVisibles = false;
    choix = Aucune;
  } else if (type == 4) {
    dossier = chapitre = numerotation = 0;
    optionsVisibles = false;
    choix = Globale;
  } else {
    optionsVisibles = true;
    choix = ParChapitre;
  }
  SuitLesBits();
}

void TFRM_numerotation::CBX_nomDossierChange(int item) {
  dossier = item;
  nomDossierActif = item == 2;
  nomDossier = item == 0 ? std::string() : prenomNom_;
  AppliqueOptions();
}

void TFRM_numerotation::cbx_chapitreChange(int item) {
  chapitre = item;
  SuitLeChapitre();
  AppliqueOptions();
}

void TFRM_numerotation::CBX_numerotationChange(int item) {
  numerotation = item;
  AppliqueOptions();
}

void TFRM_numerotation::EDT_nomDossierChange(const std::string& texte) { nomDossier = texte; }

void TFRM_numerotation::BT1Click() { AppliqueOptions(); }

void TFRM_numerotation::AppliqueOptions() {
  exemple.clear();
  std::string nom;
  if (dossier != 0) {
    exemple = "Nom Dossier ";
    type |= 1;
    nom = nomDossier.substr(0, kLongueurNom);
  } else {
    type &= ~1;
  }
  if (chapitre != 0) {
    Ajoute(exemple, " Nom Chapitre ");
    type |= 2;
  } else {
    type &= ~2;
  }
  if (numerotation != 0) {
    Ajoute(exemple, " Numéro de page ");
    type |= 4;
  } else {
    type &= ~4;
  }
  EcritSysQor("Numerotation", "Type", std::to_string(type));
  EcritSysQor("Numerotation", codeDossier_ + "Dossier", nom);
}

// ---- Chapter order dialog ------------------------------------------------------------

TFRM_OrdreImpression::TFRM_OrdreImpression() {
  ChargeOrdreImpression(CheminOrdreImpression());
  for (const auto& code : ListeOrdreImpression) entrees_.push_back({DonneTitreChapitre(code), code});
}

void TFRM_OrdreImpression::Monte() {
  if (selection <= 0 || selection >= static_cast<int>(entrees_.size())) return;
  std::swap(entrees_[static_cast<size_t>(selection)], entrees_[static_cast<size_t>(selection - 1)]);
  --selection;
}

void TFRM_OrdreImpression::Descend() {
  if (selection < 0 || selection + 1 >= static_cast<int>(entrees_.size())) return;
  std::swap(entrees_[static_cast<size_t>(selection)], entrees_[static_cast<size_t>(selection + 1)]);
  ++selection;
}

void TFRM_OrdreImpression::Deplace(int depart, int arrivee) {
  const int n = static_cast<int>(entrees_.size());
  if (depart < 0 || depart >= n || arrivee == depart || arrivee >= n) return;
  const Entree e = entrees_[static_cast<size_t>(depart)];
  entrees_.erase(entrees_.begin() + depart);
  if (arrivee < 0) {
    entrees_.push_back(e);
    selection = n - 1;
  } else {
    entrees_.insert(entrees_.begin() + arrivee, e);
    selection = arrivee;
  }
}

bool TFRM_OrdreImpression::Valider() {
  // Each entry keeps its own code: two chapters of the same title (or two
  // unknown codes) keep both their codes.
  std::string texte;
  for (const auto& e : entrees_) texte += e.code + "\r\n";
  if (WriteFileDurably(NativePath(CheminOrdreImpression()), texte)) return true;
  MessageAssistant(GenreMessage::Erreur, "L'ordre des impressions n'a pas pu être enregistré.");
  return false;
}

}  // namespace velmora
