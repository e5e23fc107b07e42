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
  ~SauveTampon() {
    if (!copie_.empty()) std::memcpy(fichier_->tampon, copie_.data(), copie_.size());
  }
  SauveTampon(const SauveTampon&) = delete;
  SauveTampon& operator=(const SauveTampon&) = delete;

 private:
  const FichierHF* fichier_;
  std::vector<uint8_t> copie_;
};

// The rate of the first row, in key order, of the insurer's product whose
// amount and age ranges hold the amount and the age; 0 when none does.
double TauxDeLaLigne(const std::string& assureur, const std::string& produit, int age,
                     double montant) {
  SauveTampon sauve;
  const std::string cle = AjusteLongueur(MetEnMajuscules(assureur), 20) + produit;
  // A product code of other than 9 characters matches no row.
  if (cle.size() != 29) return 0;
  HLitRecherche(kFichierTarifs, "CLETARIF", cle);
  while (!HEnDehors() && CopyFrom(TexteCleHF(kFichierTarifs, "CLETARIF"), 1, 29) == cle) {
    const int montantMin = ConvertitEnEntier(TexteItemHF(kFichierTarifs, items::tarif::MontantMin));
    const int montantMax = ConvertitEnEntier(TexteItemHF(kFichierTarifs, items::tarif::MontantMax));
    const int ageMin = ConvertitEnEntier(TexteItemHF(kFichierTarifs, items::tarif::AgeMin));
    const int ageMax = ConvertitEnEntier(TexteItemHF(kFichierTarifs, items::tarif::AgeMax));
    if (montantMin <= montant && montant <= montantMax && ageMin <= age && age <= ageMax)
      return ReelItemHF(kFichierTarifs, items::tarif::Taux) / 100.0;
    HLitSuivant(kFichierTarifs, "CLETARIF");
  }
  return 0;
}

}  // namespace

double LitTauxTarif(const std::string& assureur, const std::string& produit, int age,
                    float montant) {
  return AjouteFraisFixes(assureur, produit, montant,
                          TauxDeLaLigne(assureur, produit, age, montant));
}

double LitTauxTarifCapital(const std::string& assureur, const std::string& produit, int age,
                           double montantLigne, float montantFrais) {
  return AjouteFraisFixes(assureur, produit, montantFrais,
                          TauxDeLaLigne(assureur, produit, age, montantLigne));
}

void CalculePrimesAssurance(int n, int age, const std::string& assureur,
                            const std::string& produit, std::span<const float> capitaux,
                            std::span<float> primes, std::span<float> primesCumulees) {
  const int capacite = static_cast<int>(
      std::min({capitaux.size(), primes.size(), primesCumulees.size()}));
  if (n > capacite) n = capacite;
  for (int i = 1; i <= n; ++i) {
    const double taux =
        LitTauxTarifCapital(assureur, produit, age + i - 1, capitaux[0], capitaux[i - 1]);
    primes[i - 1] = static_cast<float>(taux * capitaux[i - 1]);
    primesCumulees[i - 1] = i == 1 ? primes[0] : primes[i - 1] + primesCumulees[i - 2];
  }
}

}  // namespace velmora
