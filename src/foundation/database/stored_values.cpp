#include "foundation/database/stored_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <type_traits>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/depenses.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/enfant.h"
#include "foundation/database/items/foncier.h"
#include "foundation/database/items/immobusa.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/items/liquidit.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/prevpers.h"
#include "foundation/database/items/retraite.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/operations.h"
#include "foundation/database/record_images.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "platform/output_file.h"

namespace velmora {
namespace {

struct ControleEtude {
  std::string nom;
  ReleveEtude releve = nullptr;
  std::string fichier;  // empty: PRODUITS, by type
  std::string cle;
  bool parPersonne = true;
};

std::map<std::string, ControleEtude, std::less<>>& Controles() {
  static std::map<std::string, ControleEtude, std::less<>> controles;
  return controles;
}

std::map<std::string, ControleEtude, std::less<>>& ControlesFichiers() {
  static std::map<std::string, ControleEtude, std::less<>> controles;
  return controles;
}

std::multimap<std::string, std::string, std::less<>>& CompagnonsDeclares() {
  static std::multimap<std::string, std::string, std::less<>> compagnons;
  return compagnons;
}

std::map<std::string, std::string, std::less<>>& GenresImpressions() {
  static std::map<std::string, std::string, std::less<>> genres;
  return genres;
}

std::string Type8(std::string_view type) {
  std::string t(type.substr(0, 8));
  t.resize(8, ' ');
  return t;
}

// The type as the record holds it: a length byte, then up to 8 characters,
// blank-padded to 8 as in the key.
std::string TypeDe(const uint8_t* octets, size_t taille) {
  if (taille < 9) return {};
  const size_t n = std::min<size_t>(octets[0], 8);
  return Type8(std::string_view(reinterpret_cast<const char*>(octets + 1), n));
}

// "<type> <dossier><sequence>", the parts of its key the adviser can find it by.
std::string CleAffichee(const uint8_t* octets, size_t taille) {
  auto texte = [&](size_t offset, size_t largeur) {
    if (offset + 1 + largeur > taille) return std::string();
    const size_t n = std::min<size_t>(octets[offset], largeur);
    return std::string(reinterpret_cast<const char*>(octets + offset + 1), n);
  };
  return SupprimeBlancs(texte(0, 8), 3) + " " + SupprimeBlancs(texte(18, 9), 3) +
         SupprimeBlancs(texte(28, 3), 3);
}

std::optional<EtudeImpossible> Examine(const ControleEtude& c, const uint8_t* octets, size_t taille,
                                       const std::string& cle,
                                       std::vector<std::string>* references = nullptr) {
  if (c.releve == nullptr) return std::nullopt;
  ReleveValeurs releve(octets, taille);
  c.releve(releve);
  if (references != nullptr) *references = releve.references();
  for (const ValeurStockee& v : releve.valeurs())
    if (!v.Valable())
      return EtudeImpossible{c.nom + " " + TexteSurPourCommande(cle), v};
  return std::nullopt;
}

// The table a PRODUITS record is read with: its type's, else the kind the
// print code reads.
const ControleEtude* ControleProduit(const uint8_t* octets, size_t taille, std::string_view genre) {
  if (auto it = Controles().find(TypeDe(octets, taille)); it != Controles().end()) return &it->second;
  if (genre.empty()) return nullptr;
  const auto it = Controles().find(Type8(genre));
  return it == Controles().end() ? nullptr : &it->second;
}

// Kinds of more than six characters sharing their first six are one
// study's records (its loans, its yearly detail): "REPREN" and "REPREN2"
// are two studies.
bool Compagnons(std::string_view a, std::string_view b) {
  const auto longueur = [](std::string_view t) { return t.find_last_not_of(' ') + 1; };
  return a != b && longueur(a) > 6 && longueur(b) > 6 && a.compare(0, 6, b.substr(0, 6)) == 0;
}

std::optional<EtudeImpossible> EtudeProduitImpossible(const std::string& cle, std::string_view genre) {
  std::vector<uint8_t> image;
  if (!LitImageExacte("PRODUITS", "CLEFPROD", CopyFrom(cle, 1, 28), image)) return std::nullopt;
  const ControleEtude* c = ControleProduit(image.data(), image.size(), genre);
  if (c == nullptr) return std::nullopt;
  std::vector<std::string> references;
  std::optional<EtudeImpossible> refus = Examine(*c, image.data(), image.size(),
                                                 CleAffichee(image.data(), image.size()), &references);
  // The records a study keeps beside its own under the same sub-code,
  // dossier and sequence are read by its producers too.
  const std::string type = TypeDe(image.data(), image.size());
  std::vector<std::string> compagnons;
  for (const auto& [t, controle] : Controles())
    if (Compagnons(t, type)) compagnons.push_back(t);
  const auto declares = CompagnonsDeclares().equal_range(type);
  for (auto it = declares.first; it != declares.second; ++it) compagnons.push_back(it->second);
  for (size_t k = 0; !refus && k < compagnons.size(); ++k)
    if (LitImageExacte("PRODUITS", "CLEFPROD", compagnons[k] + CopyFrom(cle, 9, 20), image))
      refus = ValeurEtudeImpossible(image.data(), image.size());
  for (size_t k = 0; !refus && k < references.size(); ++k)
    if (LitImageExacte("PRODUITS", "CLEFPROD", references[k], image))
      refus = ValeurEtudeImpossible(image.data(), image.size());
  return refus;
}

// A study of a file of its own: by its key, or the person's record and the
// other person's of the household, which its producers read with it.
std::optional<EtudeImpossible> EtudeFichierImpossible(const ControleEtude& c, const std::string& cle) {
  std::vector<uint8_t> image;
  std::vector<std::string> codes{cle};
  if (c.parPersonne) codes = {CopyFrom(cle, 1, 8) + "1", CopyFrom(cle, 1, 8) + "2"};
  for (const std::string& code : codes) {
    if (!LitImageExacte(c.fichier, c.cle, code, image)) continue;
    if (auto refus = Examine(c, image.data(), image.size(), c.fichier + " " + code)) return refus;
  }
  return std::nullopt;
}

// An item of a record image: its text, or its k-th single.
std::string TexteImage(std::string_view fichier, int item, const std::vector<uint8_t>& image) {
  const FichierHF* f = TrouveFichierHF(fichier);
  const ItemHF& it = f->items[static_cast<size_t>(item - 1)];
  if (static_cast<size_t>(it.offset + it.taille + 1) > image.size()) return {};
  return ReadRecordText(image.data() + it.offset, it.taille);
}

float ReelImage(std::string_view fichier, int item, int k, const std::vector<uint8_t>& image) {
  const FichierHF* f = TrouveFichierHF(fichier);
  const size_t o = static_cast<size_t>(f->items[static_cast<size_t>(item - 1)].offset) + 4u * static_cast<size_t>(k);
  float v = 0;
  if (o + 4 <= image.size()) std::memcpy(&v, image.data() + o, 4);
  return v;
}

std::string& DernierRefus() {
  static std::string refus;
  return refus;
}

void RefuseDossier(const std::string& message) {
  DernierRefus() = "L'étude n'est pas imprimée : " + message + " Corrigez-le dans le dossier.";
  EnvoieCommandeWD("ERREUR," + DernierRefus());
  RecordLostOutput(DernierRefus());
}

namespace cp = items::clipart;
namespace im = items::impots;
using G = GenreRegleDossier;

// Rates in percent a year; a person's or a loan's cover in percent.
constexpr double kPourcent = 100;
constexpr double M = kLimiteMontant;

// An amount never below 0, one slot of an item or n of them.
RegleDossier Montant(const char* fichier, int item, const char* champ, bool dossier = false,
                     int nombre = 1, const char* rubrique = nullptr) {
  return {fichier, "CODCLEF", 3, rubrique, item, 0, nombre, G::Nombre, 0, M, champ, dossier};
}
RegleDossier Jour(const char* fichier, const char* cle, int cleItems, int item, const char* champ,
                  bool dossier = false) {
  return {fichier, cle, cleItems, nullptr, item, 0, 1, G::Jour1900, 0, 0, champ, dossier};
}

std::vector<RegleDossier> ConstruitReglesDossier() {
  namespace cl = items::client;
  namespace en = items::enfant;
  namespace em = items::emprunts;
  namespace li = items::liquidit;
  namespace ub = items::immobusa;
  namespace ra = items::immorapp;
  namespace fo = items::foncier;
  namespace pa = items::particip;
  namespace dn = items::donation;
  namespace rt = items::retraite;
  namespace pv = items::prevpers;
  namespace rv = items::revenus;
  namespace dp = items::depenses;
  // The loans the window schedules: a typed ("54999") loan has no terms.
  const char* const amorti = "54001";
  const char* const inFine = "54002";
  std::vector<RegleDossier> r = {
      // The persons: every study reads their ages, parts and situation date;
      // the household's assets, loans and incomes too (what it owns, owes and
      // earns); only the study of the whole dossier reads the return.
      {cp::kFichier, "CODCLI", 1, nullptr, cp::DateSituation, 0, 1, G::Jour1980, 0, 0,
       "la date de situation", false},
      {cp::kFichier, "CODCLI", 1, nullptr, cp::NombreParts, 0, 1, G::Nombre, 0, 99,
       "le nombre de parts", false},
      {cp::kFichier, "CODCLI", 1, nullptr, cp::DeficitsAnterieurs, 0, 10, G::Nombre, 0, M,
       "les déficits fonciers antérieurs", false},
      {cp::kFichier, "CODCLI", 1, nullptr, cp::DeficitsAnterieursSuite, 0, 10, G::Nombre, 0, M,
       "les déficits fonciers antérieurs", false},
      Jour(cl::kFichier, "CODCLI", 3, cl::DateNaissance, "la date de naissance", false),
      Jour(cl::kFichier, "CODCLI", 3, cl::DateMariage, "la date de mariage", false),
      {cl::kFichier, "CODCLI", 3, nullptr, cl::AgeRetraite, 0, 1, G::Nombre, 0, 120,
       "l'âge de la retraite", false},
      {cl::kFichier, "CODCLI", 3, nullptr, cl::NbEnfants, 0, 1, G::Nombre, 0, 99,
       "le nombre d'enfants", false},
      {cl::kFichier, "CODCLI", 3, nullptr, cl::NbEnfantsACharge, 0, 1, G::Nombre, 0, 99,
       "le nombre d'enfants à charge", false},
      Jour(en::kFichier, "CODENF", 2, en::DateNaissance, "la date de naissance", false),
      Jour(en::kFichier, "CODENF", 2, en::DateDeces, "la date de décès", false),
      {en::kFichier, "CODENF", 2, nullptr, en::AgeLimite, 0, 1, G::Nombre, 0, 120,
       "l'âge limite", false},
      // The loans.
      Montant(em::kFichier, em::Montant, "le remboursement annuel"),
      Montant(em::kFichier, em::Montant2, "les intérêts de l'année"),
      Montant(em::kFichier, em::Montant3, "le capital restant dû"),
      Montant(em::kFichier, em::Montant4, "le capital emprunté"),
      Montant(em::kFichier, em::Montant5, "l'échéance hors assurance"),
      {em::kFichier, "CODCLEF", 3, nullptr, em::Coeff, 0, 1, G::Nombre, 0, kPourcent,
       "le taux annuel", false},
      {em::kFichier, "CODCLEF", 3, nullptr, em::CoeffAs, 0, 1, G::Nombre, 0, kPourcent,
       "le taux d'assurance", false},
      {em::kFichier, "CODCLEF", 3, nullptr, em::TauxAssures, 0, 2, G::Nombre, 0, kPourcent,
       "la couverture des personnes", false},
      {em::kFichier, "CODCLEF", 3, amorti, em::Duree, 0, 1, G::Nombre, 1, 500, "la durée", false},
      {em::kFichier, "CODCLEF", 3, inFine, em::Duree, 0, 1, G::Nombre, 1, 500, "la durée", false},
      {em::kFichier, "CODCLEF", 3, nullptr, em::Differe, 0, 1, G::Nombre, 0, 360,
       "le différé (mois)", false},
      {em::kFichier, "CODCLEF", 3, nullptr, em::Franchise, 0, 1, G::Nombre, 0, 360,
       "la franchise (mois)", false},
      Jour(em::kFichier, "CODCLEF", 3, em::DateDebut, "la date de début"),
      // The assets.
      Montant(ub::kFichier, ub::Montant, "la valeur actuelle"),
      Montant(ub::kFichier, ub::Montant2, "la valeur d'acquisition"),
      Montant(ub::kFichier, ub::Montant3, "la taxe foncière"),
      Montant(ub::kFichier, ub::Montant4, "la taxe d'habitation"),
      Montant(ra::kFichier, ra::Valeur, "la valeur actuelle"),
      Montant(ra::kFichier, ra::Loyer, "les loyers annuels"),
      Montant(ra::kFichier, ra::ValeurAcquisition, "la valeur d'acquisition"),
      Montant(ra::kFichier, ra::TaxeFonciere, "la taxe foncière"),
      Jour(ra::kFichier, "CODCLEF", 3, ra::DateAcquisition, "la date d'acquisition"),
      Montant(fo::kFichier, fo::Valeur, "la valeur actuelle"),
      Montant(fo::kFichier, fo::RevenuAnnuel, "le revenu annuel"),
      Montant(fo::kFichier, fo::TaxeFonciere, "la taxe foncière"),
      Montant(li::kFichier, li::Montant, "le montant"),
      Montant(li::kFichier, li::VersementAnnuel, "le versement annuel"),
      Montant(li::kFichier, li::RetraitAnnuel, "le retrait annuel"),
      Montant("VALMOBIL", 4, "la valeur"),
      Montant("AUTREVAL", 4, "la valeur"),
      Montant(pa::kFichier, pa::Montant, "la valeur des titres détenus"),
      Montant(pa::kFichier, pa::NombreTitres, "le nombre de titres détenus"),
      Montant(pa::kFichier, pa::NombreTitresTotal, "le nombre de titres émis"),
      // The debts, the expenses, the incomes and the pensions.
      Montant("DETTES", 4, "le capital restant dû"),
      Montant("DETTES", 6, "le remboursement annuel"),
      Montant(dp::kFichier, dp::Montant, "le montant"),
      Montant(rv::kFichier, rv::Montant, "le montant"),
      Montant(rt::kFichier, rt::Montant, "la pension annuelle"),
      Montant(rt::kFichier, 6, "la pension de réversion"),
      Montant(pv::kFichier, pv::Capitaux, "les garanties", false, 8),
      // The gifts made.
      {dn::kFichier, "CODDON", 2, nullptr, dn::PremierTriple, 0, 3, G::Nombre, 0, M,
       "les montants donnés", false},
      {dn::kFichier, "CODDON", 2, nullptr, dn::Valeurs, 0, 3, G::Nombre, 0, M,
       "les valeurs retenues", false},
      Jour(dn::kFichier, "CODDON", 2, dn::Date, "la date de la donation"),
      // The taxes; every amount of the income-tax return (the taxable
      // income, the tax's steps, the net tax and the social levies).
      Montant(im::kFichier, im::Montant, "le montant", true),
  };
  static const char* const kDeclaration[] = {
      "le revenu imposable", "l'impôt au barème", "l'impôt au quotient",
      "le montant de la décote", "le montant des réductions d'impôt",
      "le montant des impositions forfaitaires", "le montant des reprises",
      "l'impôt complémentaire", "le montant des crédits d'impôt", "l'impôt net",
      "des prélèvements sociaux", "le douzième montant de la déclaration"};
  for (int k = 0; k < im::Montants.taille; ++k)
    r.push_back({im::kFichier, "CODCLEF", 3, "51001", im::Montants, k, 1, G::Nombre, 0, M,
                 kDeclaration[k], true});
  // The loan window's fields (its months it bounds itself, together).
  const std::pair<int, const char*> zonesEmprunt[] = {
      {em::Montant4, "MONTANT4"}, {em::Montant5, "MONTANT5"}, {em::Montant2, "MONTANT2"},
      {em::Montant3, "MONTANT3"}, {em::Coeff, "COEFF"},       {em::CoeffAs, "COEFF_AS"}};
  for (RegleDossier& g : r)
    for (const auto& [item, zone] : zonesEmprunt)
      if (std::string_view(g.fichier) == em::kFichier && g.item == item) g.zone = zone;
  return r;
}

}  // namespace

const std::vector<RegleDossier>& ReglesDossier() {
  static const std::vector<RegleDossier> regles = ConstruitReglesDossier();
  return regles;
}

namespace {

std::string CleImage(std::string_view fichier, int items, const std::vector<uint8_t>& image) {
  std::string cle;
  for (int i = 1; i <= items; ++i) cle += TexteImage(fichier, i, image);
  return TexteSurPourCommande(SupprimeBlancs(cle, 2));
}

// A figure as the adviser reads it: "-3", "150", "2,5".
std::string Chiffre(double x) {
  char t[64];
  std::snprintf(t, sizeof t, "%.2f", x);
  std::string s = t;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

int16_t CourtImage(std::string_view fichier, int item, const std::vector<uint8_t>& image) {
  const FichierHF* f = TrouveFichierHF(fichier);
  const size_t o = static_cast<size_t>(f->items[static_cast<size_t>(item - 1)].offset);
  int16_t v = 0;
  if (o + 2 <= image.size()) std::memcpy(&v, image.data() + o, 2);
  return v;
}

// What the record holds against its rules: "l'enregistrement … porte …", or
// "" when every field keeps them.
std::string RefusEnregistrementDossier(std::string_view fichier, const std::vector<uint8_t>& image,
                                       bool etudeDuDossier) {
  const FichierHF* f = TrouveFichierHF(fichier);
  if (f == nullptr) return {};
  for (const RegleDossier& r : ReglesDossier()) {
    if (fichier != r.fichier || (r.etudeDuDossier && !etudeDuDossier)) continue;
    if (r.rubrique != nullptr && TexteImage(r.fichier, 2, image) != r.rubrique) continue;
    const std::string enregistrement = "l'enregistrement " + std::string(r.fichier) + " " +
                                       CleImage(r.fichier, r.cleItems, image) + " porte ";
    const std::string ou = enregistrement + r.champ;
    // "porte pour le taux annuel la valeur 150, qui doit être comprise entre 0 et 100."
    const auto horsBornes = [&](double x) {
      return enregistrement + "pour " + r.champ + " la valeur " + Chiffre(x) +
             (r.minimum == 0 && x < 0 ? std::string(", qui ne peut être négative.")
                                      : ", qui doit être comprise entre " + Chiffre(r.minimum) +
                                            " et " + Chiffre(r.maximum) + ".");
    };
    if (r.genre != G::Nombre) {
      const std::string date = SupprimeBlancs(TexteImage(r.fichier, r.item, image), 3);
      const int depuis = r.genre == G::Jour1980 ? 198001 : 190001;
      if (!date.empty() &&
          (!VerifieDate(date) || ConvertitEnEntier(CopyFrom(date, 1, 6)) < depuis))
        return ou + " « " + TexteSurPourCommande(date) + " », qui n'est pas une date valable.";
      continue;
    }
    const ItemHF& it = f->items[static_cast<size_t>(r.item - 1)];
    if (it.symbole == 'B') {
      const int16_t n = CourtImage(r.fichier, r.item, image);
      if (n < r.minimum || n > r.maximum) return horsBornes(n);
      continue;
    }
    for (int k = r.premier; k < r.premier + r.nombre; ++k) {
      const float x = ReelImage(r.fichier, r.item, k, image);
      // What is no amount counts for 0, as the adviser is warned.
      if (MontantCompte(x) != x || (x >= r.minimum && x <= r.maximum)) continue;
      // The return's amounts, each named as a masculine.
      if (fichier == im::kFichier && x < 0)
        return ou + " qui " + (std::string_view(r.champ).starts_with("des ") ? "sont négatifs" : "est négatif") +
               " (" + Chiffre(x) + "), qu'aucune déclaration ne peut avoir.";
      return horsBornes(x);
    }
  }
  return {};
}

}  // namespace

namespace {

std::string RefusSaisie(const RegleDossier& r, const std::string& saisie,
                        const std::string& libelle, double x) {
  // Written so that a NaN, which compares false, is refused.
  if (x >= r.minimum && x <= r.maximum) return {};
  return "ERREUR,La valeur « " + saisie + " » saisie pour « " + libelle +
         " » doit être comprise entre " + Chiffre(r.minimum) + " et " + Chiffre(r.maximum) + ".";
}

}  // namespace

std::string RefusZoneDossier(std::string_view fichier, std::string_view rubrique,
                             std::string_view zone, const std::string& saisie,
                             const std::string& libelle, double x) {
  for (const RegleDossier& r : ReglesDossier()) {
    if (r.zone == nullptr || fichier != r.fichier || zone != r.zone) continue;
    if (r.rubrique != nullptr && rubrique != r.rubrique) continue;
    return RefusSaisie(r, saisie, libelle, x);
  }
  return {};
}

std::string RefusItemDossier(std::string_view fichier, std::string_view rubrique, int item,
                             int indice, const std::string& saisie, const std::string& libelle,
                             double x) {
  for (const RegleDossier& r : ReglesDossier()) {
    if (r.genre != GenreRegleDossier::Nombre || fichier != r.fichier || item != r.item) continue;
    if (indice < r.premier || indice >= r.premier + r.nombre) continue;
    if (r.rubrique != nullptr && rubrique != r.rubrique) continue;
    return RefusSaisie(r, saisie, libelle, x);
  }
  return {};
}

std::string ValeurDossierImpossible(std::string_view fichier, const uint8_t* octets, size_t taille) {
  const std::vector<uint8_t> image(octets, octets + taille);
  if (TrouveFichierHF(fichier) == nullptr) return {};
  return RefusEnregistrementDossier(fichier, image, true);
}

bool DossierImprimable(const std::string& dossier, bool etudeDuDossier) {
  const std::string code8 = CopyFrom(dossier, 1, 8);
  if (code8.size() < 8) return true;
  std::string refus;
  std::vector<std::string> vus;
  for (const RegleDossier& r : ReglesDossier()) {
    if (!refus.empty()) break;
    if (r.etudeDuDossier && !etudeDuDossier) continue;
    const std::string fichier = r.fichier;
    if (std::find(vus.begin(), vus.end(), fichier) != vus.end()) continue;
    vus.push_back(fichier);
    for (const ImageCle& e : ImagesPrefixe(fichier, r.cle, code8)) {
      refus = RefusEnregistrementDossier(fichier, e.image, etudeDuDossier);
      if (!refus.empty()) break;
    }
  }
  if (refus.empty()) return true;
  RefuseDossier(refus);
  return false;
}

const std::string& DernierRefusValeurStockee() { return DernierRefus(); }

double MontantCompte(double x) { return ValeurStockeeValable(x, kLimiteMontant) ? x : 0; }

bool ValeurStockeeValable(double x, double limite) {
  // Written so that a NaN, which compares false, is refused.
  return std::fabs(x) <= limite;
}

namespace {

// A figure as the adviser reads them: grouped by thousands, a decimal comma,
// two decimals at most; a power of ten past fifteen digits.
std::string Chiffres(double x) {
  if (std::fabs(x) >= 1e15) {
    const int puissance = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    std::string mantisse = FormateReel(-1, 2, x / std::pow(10.0, puissance));
    mantisse = SupprimeBlancs(mantisse, 3);
    while (!mantisse.empty() && mantisse.back() == '0') mantisse.pop_back();
    if (!mantisse.empty() && mantisse.back() == '.') mantisse.pop_back();
    for (char& c : mantisse)
      if (c == '.') c = ',';
    return mantisse + " × 10^" + std::to_string(puissance);
  }
  const bool entier = std::fabs(x - std::nearbyint(x)) < 0.005;
  std::string t = SupprimeBlancs(FormateReel(-1, entier ? 0 : 2, x), 3);
  if (t.empty()) return "0";
  t = SepareMilliers(t);
  if (!entier)
    while (t.back() == '0') t.pop_back();
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

}  // namespace

std::string CeQueVautLaValeur(double valeur, double minimum, double maximum) {
  if (std::isnan(valeur)) return "n'est pas un nombre";
  if (std::isinf(valeur)) return "est infinie";
  return "(" + Chiffres(valeur) + ") est hors des limites admises (de " + Chiffres(minimum) +
         " à " + Chiffres(maximum) + ")";
}

namespace {

void RefuseEtude(const std::string& etude, const std::string& champ, const std::string& vaut) {
  DernierRefus() = "L'étude " + etude + " n'est pas imprimée : la valeur enregistrée pour « " +
                   champ + " » " + vaut + ".";
  EnvoieCommandeWD("ERREUR," + DernierRefus());
  RecordLostOutput(DernierRefus());
}

}  // namespace

void RefuseEtudeStockee(const std::string& etude, const std::string& champ, double valeur,
                        double minimum, double maximum) {
  RefuseEtude(etude, champ, CeQueVautLaValeur(valeur, minimum, maximum));
}

void RefuseEtudeStockee(const std::string& etude, const ValeurStockee& valeur) {
  RefuseEtude(etude, valeur.champ, valeur.CeQuElleVaut());
}

bool ValeurStockee::Valable() const {
  if (date) {
    const std::string jour = SupprimeBlancs(texte, 3);
    return jour.empty() || (VerifieDate(jour) && ConvertitEnEntier(CopyFrom(jour, 1, 4)) >= 1900);
  }
  return minimum ? x >= *minimum && x <= limite : ValeurStockeeValable(x, limite);
}

std::string ValeurStockee::CeQuElleVaut() const {
  if (date) return "« " + TexteSurPourCommande(texte) + " », qui n'est pas une date valable";
  return CeQueVautLaValeur(x, minimum ? *minimum : -limite, limite);
}

void ReleveValeurs::Date(const std::string& champ, size_t offset) {
  constexpr size_t kLongueur = 8;
  if (offset + 1 + kLongueur > taille_) return;
  const size_t n = std::min<size_t>(octets_[offset], kLongueur);
  ValeurStockee v;
  v.champ = champ;
  v.offset = offset;
  v.octets = static_cast<int>(1 + kLongueur);
  v.date = true;
  v.texte.assign(reinterpret_cast<const char*>(octets_ + offset + 1), n);
  valeurs_.push_back(std::move(v));
}

template <class T>
void ReleveValeurs::Releve(const std::string& champ, size_t offset, int nombre, double limite,
                           const char* element) {
  for (int k = 0; k < nombre; ++k) {
    const size_t o = offset + sizeof(T) * static_cast<size_t>(k);
    if (o + sizeof(T) > taille_) return;
    T v;
    std::memcpy(&v, octets_ + o, sizeof v);
    valeurs_.push_back({nombre == 1 ? champ
                                    : champ + " (" + element + " " + std::to_string(k + 1) + ")",
                        static_cast<double>(v), limite, std::nullopt, o, static_cast<int>(sizeof(T)),
                        std::is_floating_point_v<T>, false, {}});
  }
}

void ReleveValeurs::Simple(const std::string& champ, size_t offset, int nombre, double limite,
                           const char* element) {
  Releve<float>(champ, offset, nombre, limite, element);
}

void ReleveValeurs::Double(const std::string& champ, size_t offset, int nombre, double limite,
                           const char* element) {
  Releve<double>(champ, offset, nombre, limite, element);
}

void ReleveValeurs::Entier(const std::string& champ, size_t offset, double limite) {
  Releve<int32_t>(champ, offset, 1, limite, "");
}

void ReleveValeurs::Court(const std::string& champ, size_t offset, double limite) {
  Releve<int16_t>(champ, offset, 1, limite, "");
}

template <class T>
void ReleveValeurs::ReleveEntre(const std::string& champ, size_t offset, double minimum,
                                double maximum, int nombre, const char* element) {
  const size_t avant = valeurs_.size();
  Releve<T>(champ, offset, nombre, maximum, element);
  for (size_t k = avant; k < valeurs_.size(); ++k) valeurs_[k].minimum = minimum;
}

void ReleveValeurs::SimpleEntre(const std::string& champ, size_t offset, double minimum,
                                double maximum, int nombre, const char* element) {
  ReleveEntre<float>(champ, offset, minimum, maximum, nombre, element);
}

void ReleveValeurs::DoubleEntre(const std::string& champ, size_t offset, double minimum,
                                double maximum, int nombre, const char* element) {
  ReleveEntre<double>(champ, offset, minimum, maximum, nombre, element);
}

void ReleveValeurs::CourtEntre(const std::string& champ, size_t offset, double minimum,
                               double maximum) {
  ReleveEntre<int16_t>(champ, offset, minimum, maximum, 1, "");
}

void ReleveValeurs::EntierEntre(const std::string& champ, size_t offset, double minimum,
                                double maximum) {
  ReleveEntre<int32_t>(champ, offset, minimum, maximum, 1, "");
}

void ReleveValeurs::Reference(size_t offset, size_t longueur) {
  if (offset + 1 + longueur > taille_) return;
  const size_t n = std::min<size_t>(octets_[offset], longueur);
  std::string cle(reinterpret_cast<const char*>(octets_ + offset + 1), n);
  if (!SupprimeBlancs(cle, 3).empty()) references_.push_back(std::move(cle));
}

void EnregistreValeursEtude(std::string_view type, std::string nom, ReleveEtude releve) {
  Controles()[Type8(type)] = ControleEtude{std::move(nom), releve, {}, {}, false};
}

void EnregistreCompagnonEtude(std::string_view type, std::string_view compagnon) {
  CompagnonsDeclares().emplace(Type8(type), Type8(compagnon));
}

void EnregistreValeursFichier(std::string_view fichier, std::string_view cle, std::string nom,
                              ReleveEtude releve, bool parPersonne) {
  ControlesFichiers()[std::string(fichier)] =
      ControleEtude{std::move(nom), releve, std::string(fichier), std::string(cle), parPersonne};
}

void EnregistreValeursImpression(std::string_view code, std::string_view genre) {
  GenresImpressions()[std::string(code)] = std::string(genre);
}

void EnregistreValeursImpressions(std::initializer_list<ImpressionEtude> impressions) {
  for (const ImpressionEtude& i : impressions) EnregistreValeursImpression(i.code, i.genre);
}

void ReinitialiseValeursEtudes() {
  Controles().clear();
  ControlesFichiers().clear();
  CompagnonsDeclares().clear();
  GenresImpressions().clear();
}

std::vector<std::string> TypesEtudesReleves() {
  std::vector<std::string> types;
  for (const auto& [type, c] : Controles())
    if (c.releve != nullptr) types.push_back(type);
  return types;
}

std::vector<std::string> FichiersEtudesReleves() {
  std::vector<std::string> fichiers;
  for (const auto& [fichier, c] : ControlesFichiers())
    if (c.releve != nullptr) fichiers.push_back(fichier);
  return fichiers;
}

std::optional<EtudeImpossible> ValeurEtudeImpossible(const uint8_t* octets, size_t taille) {
  const auto it = Controles().find(TypeDe(octets, taille));
  if (it == Controles().end()) return std::nullopt;
  return Examine(it->second, octets, taille, CleAffichee(octets, taille));
}

std::vector<ValeurStockee> ValeursEtudeStockee(const uint8_t* octets, size_t taille) {
  const auto it = Controles().find(TypeDe(octets, taille));
  if (it == Controles().end() || it->second.releve == nullptr) return {};
  ReleveValeurs releve(octets, taille);
  it->second.releve(releve);
  return releve.valeurs();
}

std::vector<ValeurStockee> ValeursFichierStocke(std::string_view fichier, const uint8_t* octets,
                                                size_t taille) {
  const auto it = ControlesFichiers().find(fichier);
  if (it == ControlesFichiers().end() || it->second.releve == nullptr) return {};
  ReleveValeurs releve(octets, taille);
  it->second.releve(releve);
  return releve.valeurs();
}

std::optional<EtudeImpossible> ValeurEnregistrementImpossible(std::string_view fichier,
                                                              const uint8_t* octets, size_t taille) {
  if (fichier == "PRODUITS") return ValeurEtudeImpossible(octets, taille);
  const auto it = ControlesFichiers().find(fichier);
  if (it == ControlesFichiers().end() || taille < 1) return std::nullopt;
  // Its first item is the person code, the record's key.
  const std::string code(reinterpret_cast<const char*>(octets + 1), std::min<size_t>(octets[0], taille - 1));
  return Examine(it->second, octets, taille, std::string(fichier) + " " + SupprimeBlancs(code, 3));
}

bool EtudeStockeeImprimable(const std::string& cle, std::string_view codeImpression) {
  std::string genre;
  if (const auto it = GenresImpressions().find(codeImpression); it != GenresImpressions().end())
    genre = it->second;
  const auto fichier = ControlesFichiers().find(genre);
  // Several studies printed together come as their keys separated by commas.
  size_t debut = 0;
  while (debut <= cle.size()) {
    const size_t virgule = std::min(cle.find(',', debut), cle.size());
    // A key keeps its inner blanks.
    const std::string une = SupprimeBlancs(SupprimeBlancs(cle.substr(debut, virgule - debut), 0), 2);
    debut = virgule + 1;
    if (une.empty()) continue;
    const std::optional<EtudeImpossible> refus = fichier != ControlesFichiers().end()
                                                     ? EtudeFichierImpossible(fichier->second, une)
                                                     : EtudeProduitImpossible(une, genre);
    if (refus) {
      RefuseEtudeStockee(refus->etude, refus->valeur);
      return false;
    }
  }
  return true;
}

bool AnalyseDossierImprimable(const std::string& dossier, std::string_view type) {
  std::vector<uint8_t> image;
  const std::string prefixe = CopyFrom(dossier, 1, 9) + std::string(type);
  if (!LitImagePrefixe("PRODUITS", "CLIPROD", prefixe, image)) return true;
  const std::optional<EtudeImpossible> refus = ValeurEtudeImpossible(image.data(), image.size());
  if (refus) RefuseEtudeStockee(refus->etude, refus->valeur);
  return !refus;
}

}  // namespace velmora
