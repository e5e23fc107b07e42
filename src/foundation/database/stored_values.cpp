#include "foundation/database/stored_values.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "foundation/database/operations.h"
#include "foundation/database/record_images.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/output_file.h"

namespace velmora {
namespace {

struct ControleEtude {
  std::string nom;
  ReleveEtude releve = nullptr;
};

std::map<std::string, ControleEtude, std::less<>>& Controles() {
  static std::map<std::string, ControleEtude, std::less<>> controles;
  return controles;
}

// The type as the record holds it: a length byte, then up to 8 characters,
// blank-padded to 8 as in the key.
std::string TypeDe(const uint8_t* octets, size_t taille) {
  if (taille < 9) return {};
  const size_t n = std::min<size_t>(octets[0], 8);
  std::string type(reinterpret_cast<const char*>(octets + 1), n);
  type.resize(8, ' ');
  return type;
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

}  // namespace

bool ValeurStockeeValable(double x, double limite) {
  // Written so that a NaN, which compares false, is refused.
  return std::fabs(x) <= limite;
}

std::string CeQueVautLaValeur(double valeur) {
  if (std::isnan(valeur)) return "n'est pas un nombre";
  if (std::isinf(valeur)) return "est infinie";
  char chiffres[40];
  std::snprintf(chiffres, sizeof chiffres, "%.6g", valeur);
  return std::string("(") + chiffres + ") est hors des limites";
}

void RefuseEtudeStockee(const std::string& etude, const std::string& champ, double valeur) {
  EnvoieCommandeWD("ERREUR,L'étude " + etude + " n'est pas imprimée : la valeur enregistrée pour « " +
                   champ + " » " + CeQueVautLaValeur(valeur) + ".");
  RecordFailedOutput("the study " + etude);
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
                        static_cast<double>(v), limite});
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

void EnregistreValeursEtude(std::string_view type, std::string nom, ReleveEtude releve) {
  std::string t(type.substr(0, 8));
  t.resize(8, ' ');
  Controles()[t] = ControleEtude{std::move(nom), releve};
}

void ReinitialiseValeursEtudes() { Controles().clear(); }

std::optional<EtudeImpossible> ValeurEtudeImpossible(const uint8_t* octets, size_t taille) {
  const auto it = Controles().find(TypeDe(octets, taille));
  if (it == Controles().end() || it->second.releve == nullptr) return std::nullopt;
  ReleveValeurs releve(octets, taille);
  it->second.releve(releve);
  for (const ValeurStockee& v : releve.valeurs())
    if (!ValeurStockeeValable(v.x, v.limite))
      return EtudeImpossible{it->second.nom + " " + TexteSurPourCommande(CleAffichee(octets, taille)), v};
  return std::nullopt;
}

bool EtudeStockeeImprimable(const std::string& cle) {
  std::vector<uint8_t> image;
  if (!LitImageExacte("PRODUITS", "CLEFPROD", CopyFrom(cle, 1, 28), image)) return true;
  std::optional<EtudeImpossible> refus = ValeurEtudeImpossible(image.data(), image.size());
  // The records a study keeps beside its own under the same sub-code,
  // dossier and sequence (its loans, its yearly detail) are read by its
  // producers too: their kinds share the study's first six characters.
  const std::string type = CopyFrom(cle, 1, 8);
  for (auto it = Controles().begin(); !refus && it != Controles().end(); ++it) {
    if (it->first == AjusteLongueur(type, 8) || it->first.compare(0, 6, type, 0, 6) != 0) continue;
    if (LitImageExacte("PRODUITS", "CLEFPROD", it->first + CopyFrom(cle, 9, 20), image))
      refus = ValeurEtudeImpossible(image.data(), image.size());
  }
  if (!refus) return true;
  RefuseEtudeStockee(refus->etude, refus->valeur.champ, refus->valeur.x);
  return false;
}

}  // namespace velmora
