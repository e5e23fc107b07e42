// The stored studies of a partnership associate's sale: of the business
// (SIMCFD) and of the partnership's shares (SIMCIR). Both begin with the
// share-sale layout (header, company, persons, gifts, amounts up to the
// gains), so those fields are read at the share-sale offsets; what follows
// differs between the two and is named here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "simulations/disposal/share_sale_record.h"

namespace velmora {

inline constexpr size_t kTailleSimCessionFonds = 3258;
inline constexpr size_t kTailleSimCessionParts = 3221;
// Large enough for either; a shares study leaves the tail at zero.
using RSimCessionAssocie = ImageEnregistrement<kTailleSimCessionFonds>;

// The fields whose place depends on the kind of study; p = 1 the client,
// 2 the spouse.
struct DispositionCessionAssocie {
  const char* codeImpression;
  size_t taille;
  size_t valeurAcquisitionCedee, pctDroitsDetenus, valeurEntreprisePersonne;
  // 0: the layout has no such field and the associate counts as active.
  size_t typeCessionAssocie;
  // The business study prices a share from the company value divided among
  // the shares; 0 when the price comes from the company value itself.
  size_t valeurEntrepriseTitres;

  size_t ValeurAcquisitionCedee(int p) const { return valeurAcquisitionCedee + 4 * (p - 1); }
  size_t PctDroitsDetenus(int p) const { return pctDroitsDetenus + 4 * (p - 1); }
  size_t ValeurEntreprisePersonne(int p) const { return valeurEntreprisePersonne + 4 * (p - 1); }
};

inline constexpr DispositionCessionAssocie kCessionFonds{"IMPSIMCFD", kTailleSimCessionFonds,
                                                         1664, 1672, 1689, 0, 3245};
inline constexpr DispositionCessionAssocie kCessionParts{"IMPSIMCIR", kTailleSimCessionParts,
                                                         1720, 1728, 1745, 1811, 0};

// Per person, the share figures of one print: shares to sell, the price and
// fees of one share, fungible (1) or identifiable (2), and the acquisition
// lots with what the sale takes from each. No record carries the lots; they
// stay empty unless given.
inline constexpr int kLotsTitresCedes = 30;
struct LotTitresCedes {
  std::string date;
  int32_t nombre = 0;
  float prixUnitaire = 0, frais = 0;
  int32_t autres[4] = {};
  float coutUnitaire = 0, plusValueParTitre = 0;
  int32_t titresCedes = 0;
  float plusValueImposable = 0;
};
struct TitresCedesPersonne {
  int32_t aCeder = 0;
  float prix = 0, fraisParTitre = 0;
  uint8_t nature = 0;
  LotTitresCedes lots[kLotsTitresCedes];
};
struct RTitresCedes {
  TitresCedesPersonne personnes[2];
  TitresCedesPersonne& operator[](int p) { return personnes[p - 1]; }
};

// Shared by the business and the shares studies for the run of the program;
// each print sets a person's figures afresh.
extern RTitresCedes TitresCedes;

}  // namespace velmora
