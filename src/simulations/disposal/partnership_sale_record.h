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
// 2 the spouse. A field given as the client's has the spouse's 4 bytes
// further; column c of a person's table lies 8(c - 1) + 4(p - 1) further.
struct DispositionCessionAssocie {
  const char* codeImpression;
  size_t taille;
  size_t valeurAcquisitionCedee, pctDroitsDetenus, valeurEntreprisePersonne;
  // 0: the layout has no such field and the associate counts as active.
  size_t typeCessionAssocie;
  // The business study prices a share from the company value divided among
  // the shares; 0 when the price comes from the company value itself.
  size_t valeurEntrepriseTitres;
  // The synthesis: what each party receives, pays and reinvests.
  size_t montantRecu, impotColonne, autresFrais, aReinvestir;
  size_t totalAReinvestirCedant, totalAReinvestirDemembre, resteAReinvestir;
  // Tax and social levies on the person's gain.
  size_t impotPVPS;
  // Per person, category 1 of the percentage tables a, b, c, d of the
  // reinvestment (9 bytes per category), and the option of each table (the
  // second table's 2 bytes further).
  size_t pctReinvestissement[2][4];
  size_t optionReinvestissement;

  constexpr size_t ValeurAcquisitionCedee(int p) const { return valeurAcquisitionCedee + 4 * (p - 1); }
  constexpr size_t PctDroitsDetenus(int p) const { return pctDroitsDetenus + 4 * (p - 1); }
  constexpr size_t ValeurEntreprisePersonne(int p) const { return valeurEntreprisePersonne + 4 * (p - 1); }
  constexpr size_t ImpotPVPS(int p) const { return impotPVPS + 4 * (p - 1); }
  constexpr size_t ResteAReinvestir(int p) const { return resteAReinvestir + 4 * (p - 1); }
  constexpr size_t OptionReinvestissement(int h) const { return optionReinvestissement + 2 * (h - 1); }
  constexpr bool Fonds() const { return valeurEntrepriseTitres != 0; }
};

inline constexpr DispositionCessionAssocie kCessionFonds{
    "IMPSIMCFD", kTailleSimCessionFonds, 1664, 1672, 1689, 0, 3245,
    1301, 1333, 1373, 1405, 1437, 1445, 1469, 3011,
    {{1747, 2287, 2017, 2422}, {1882, 2557, 2152, 2692}}, 2836};
inline constexpr DispositionCessionAssocie kCessionParts{
    "IMPSIMCIR", kTailleSimCessionParts, 1720, 1728, 1745, 1811, 0,
    1357, 1389, 1429, 1461, 1493, 1501, 1525, 1349,
    {{1819, 2359, 2089, 2494}, {1954, 2629, 2224, 2764}}, 2908};

// The business study's detail of the gain: the gains on the whole business,
// then per person (the spouse's 4 bytes further) two components of each gain
// and the bases, taxes and levies on the long- and short-term gains.
namespace sim_cession_fonds {
inline constexpr size_t PVLongTermeFonds = 2883, PVCourtTermeFonds = 2891,
                        PVLongTermeFondsPersonneA = 2899, PVLongTermeFondsPersonneB = 2907,
                        PVLongTermePartsPersonneA = 2915, PVLongTermePartsPersonneB = 2923,
                        PVCourtTermeFondsPersonneA = 2931, PVCourtTermeFondsPersonneB = 2939,
                        BaseImpotLongTerme = 2947, BaseImpotCourtTerme = 2955,
                        BasePSLongTerme = 2963, BasePSCourtTerme = 2971, ImpotLongTerme = 2979,
                        ImpotCourtTerme = 2987, PSLongTerme = 2995, PSCourtTerme = 3003,
                        TauxImpositionCourtTerme = 3254;
}  // namespace sim_cession_fonds

// The shares study's bases of the tax and of the levies on its long-term
// gain (the spouse's 4 bytes further).
namespace sim_cession_parts {
inline constexpr size_t AssiettePVLongTerme = 2931, AssiettePSLongTerme = 2939;
}  // namespace sim_cession_parts

static_assert(sim_cession_fonds::TauxImpositionCourtTerme + 4 == kTailleSimCessionFonds);
// The synthesis reads the tables and the options through the share-sale
// part of the record.
static_assert(kCessionFonds.OptionReinvestissement(2) + 2 <= kTailleSimCession);
static_assert(kCessionParts.OptionReinvestissement(2) + 2 <= kTailleSimCession);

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
