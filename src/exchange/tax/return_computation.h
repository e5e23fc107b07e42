// The program's own form-2042 computation, in place of the outside
// program's library: the input boxes of a declaration give a taxable income
// by the rules of the year's notice, and the internal income-tax engine
// gives the tax. Output boxes follow the library's numbering.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/tax_library.h"

namespace velmora {

// Output boxes the computation fills; every other one reads 0.
namespace sortie_ovd {
inline constexpr int ReductionOutreMer30 = 166;
inline constexpr int ReductionOutreMer40 = 168;
inline constexpr int AbattementPensions = 172;
inline constexpr int PrelevementsSociaux = 297;
inline constexpr int Imputations = 310;
inline constexpr int Decote = 404;
inline constexpr int PensionsNettes = 403;
inline constexpr int DeductionSalaires = 407;
inline constexpr int ImpotBareme = 746;      // before the overseas reduction
inline constexpr int NombrePartsX100 = 976;
inline constexpr int RentesImposables = 1297;
inline constexpr int RevenuImposable = 1290;
inline constexpr int ReprisesImpot = 1307;
inline constexpr int ImpotProportionnel = 1380;
inline constexpr int Reductions = 1381;
inline constexpr int TauxMarginalX10000 = 1786;
inline constexpr int ImpotNet = 1788;
inline constexpr int SalairesNets = 1803;
inline constexpr int Derniere = 2000;
}  // namespace sortie_ovd

// The household's client code for the parts (CLIENT, code + "1"), set by
// whoever launches the computation.
extern std::string ClientCalculOvd;

class CalculDeclarationInterne final : public BibliothequeCalculOvd {
 public:
  void Debut() override;
  void AffecteCaseEntree(int32_t box, int32_t value) override;
  int32_t LitCaseEntree(int32_t box) override;
  bool Lancement(int32_t flag) override;
  int32_t LitCaseSortie(int32_t box) override;

 private:
  int32_t E(int16_t box) const { return entrees_[static_cast<size_t>(box)]; }
  std::array<int32_t, NB_Cases> entrees_{};
  std::array<int32_t, sortie_ovd::Derniere + 1> sorties_{};
};

}  // namespace velmora
