#include "calc/finance/corporate_tax.h"

namespace velmora {
namespace {

// One bracket amount, held as a single as the reports print it.
float Tranche(double base, double taux) { return static_cast<float>(base * taux); }

// Reduced rate up to S, then `taux` (a single bracket above S).
float DeuxTranches(float p, float s, double taux) {
  if (p <= s) return Tranche(p, 0.15);
  return Tranche(s, 0.15) + Tranche(p - s, taux);
}

// Reduced rate up to S, 28 % up to 500 000, then `tauxHaut`.
float TroisTranches(float p, float s, double tauxHaut) {
  if (p <= s) return Tranche(p, 0.15);
  if (p < 500000.0f) return Tranche(s, 0.15) + Tranche(p - s, 0.28);
  return Tranche(s, 0.15) + Tranche(500000.0f - s, 0.28) +
         Tranche(p - 500000.0f, tauxHaut);
}

// 28 % up to 500 000, then `tauxHaut`.
float GrandeEntreprise(float p, double tauxHaut) {
  if (p < 500000.0f) return Tranche(p, 0.28);
  return 140000.0f + Tranche(p - 500000.0f, tauxHaut);
}

}  // namespace

float CalculeImpotSocietes(const std::string& annee, float benefice,
                           float chiffreAffaires) {
  const float p = benefice;
  const float s = annee < "2023" ? 38120.0f : 42500.0f;

  if (annee <= "2017") {
    if (chiffreAffaires >= 7630000.0f) return GrandeEntreprise(p, 0.3333);
    return TroisTranches(p, s, 0.3333);
  }
  const bool grande = chiffreAffaires >= 50000000.0f;
  if (annee == "2018")
    return grande ? GrandeEntreprise(p, 0.31) : TroisTranches(p, s, 0.3333);
  if (annee == "2019")
    return grande ? GrandeEntreprise(p, 0.31) : TroisTranches(p, s, 0.31);
  if (annee == "2020") return grande ? Tranche(p, 0.28) : DeuxTranches(p, s, 0.28);
  if (annee == "2021")
    return grande ? Tranche(p, 0.265) : DeuxTranches(p, s, 0.265);
  // From 2022 on (and any year text that sorts between the rules above).
  return grande ? Tranche(p, 0.25) : DeuxTranches(p, s, 0.25);
}

}  // namespace velmora
