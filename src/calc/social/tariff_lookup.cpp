/*
 * Loads one insurer's rows for one product from the TARIF table into a TarifAssureur, then
 * computes rates and premiums from it. The result also carries the fixed-fee insurer setting, so
 * the calculations that take it touch neither table nor setting. The calls by insurer and product
 * read the rows again each time; a caller with many ages or amounts can load once and use the
 * TarifAssureur overloads.
 */
#include "calc/social/tariffs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/tarif.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr const char* kFichierTarifs = "TARIF";

// The callers read tariffs inside their own loops: the TARIF buffer is given
// back as it was.
class SauveTampon {
 public:
  SauveTampon() : fichier_(TrouveFichierHF(kFichierTarifs)) {
    if (fichier_ && fichier_->tampon)
      copie_.assign(fichier_->tampon, fichier_->tampon + fichier_->tailleMemoire);
  }
  // Runs on every return of the reader, the early one included. An empty copy means there was no
  // buffer to save, so nothing is written back.
  ~SauveTampon() {
    if (!copie_.empty()) std::memcpy(fichier_->tampon, copie_.data(), copie_.size());
  }
  SauveTampon(const SauveTampon&) = delete;
  SauveTampon& operator=(const SauveTampon&) = delete;

 private:
  const FichierHF* fichier_;
  std::vector<uint8_t> copie_;
};

}  // namespace

TarifAssureur LitTarifAssureur(const std::string& assureur, const std::string& produit) {
  TarifAssureur t;
  t.assureur = assureur;
  t.produit = produit;
  t.assureurFraisFixes = AssureurFraisFixes();
  SauveTampon sauve;
  // Only the insurer is put in upper case; the product must already be written as in the key.
  const std::string cle = AjusteLongueur(MetEnMajuscules(assureur), 20) + produit;
  // A product code of other than 9 characters matches no row.
  if (cle.size() != 29) return t;
  HLitRecherche(kFichierTarifs, "CLETARIF", cle);
  // Several rows can share these 29 characters, one for each amount and age range. The comparison
  // ends the walk at the next product, and rows keep key order, which decides between overlapping
  // ranges.
  while (!HEnDehors() && CopyFrom(TexteCleHF(kFichierTarifs, "CLETARIF"), 1, 29) == cle) {
    LigneTarif l;
    l.montantMin = ConvertitEnEntier(TexteItemHF(kFichierTarifs, items::tarif::MontantMin));
    l.montantMax = ConvertitEnEntier(TexteItemHF(kFichierTarifs, items::tarif::MontantMax));
    l.ageMin = ConvertitEnEntier(TexteItemHF(kFichierTarifs, items::tarif::AgeMin));
    l.ageMax = ConvertitEnEntier(TexteItemHF(kFichierTarifs, items::tarif::AgeMax));
    l.taux = ReelItemHF(kFichierTarifs, items::tarif::Taux);
    t.lignes.push_back(l);
    HLitSuivant(kFichierTarifs, "CLETARIF");
  }
  return t;
}

double LitTauxTarif(const std::string& assureur, const std::string& produit, int age,
                    float montant) {
  return TauxTarif(LitTarifAssureur(assureur, produit), age, montant);
}

double LitTauxTarifCapital(const std::string& assureur, const std::string& produit, int age,
                           double montantLigne, float montantFrais) {
  return TauxTarifCapital(LitTarifAssureur(assureur, produit), age, montantLigne, montantFrais);
}

// The table is read once for all n years.
void CalculePrimesAssurance(int n, int age, const std::string& assureur,
                            const std::string& produit, std::span<const float> capitaux,
                            std::span<float> primes, std::span<float> primesCumulees) {
  CalculePrimesAssurance(n, age, LitTarifAssureur(assureur, produit), capitaux, primes,
                         primesCumulees);
}

}  // namespace velmora
