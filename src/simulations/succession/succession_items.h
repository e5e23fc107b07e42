// Item numbers of the records the succession engine reads and writes, one
// block per record (numbers of the file catalogue).
#pragma once

namespace velmora::succession {

// SUCCRESE: one heir of a deceased. Items 15 to 24 hold six reals, of which
// the first three are used; 29, 30, 32 to 39, 42 and 43 two reals.
enum ItemSuccrese : int {
  kSucDefunt = 1,
  kSucClasse = 2,
  kSucNumero = 3,
  kSucNaissance = 6,
  kSucExclu = 7,  // "O": predeceased, taxed only through a representative
  kSucLien = 8,
  kSucNbEnfants = 13,
  kSucNbRepresentants = 14,
  kSucPart = 15,
  kSucDroits = 16,
  kSucPartAjoutee = 19,
  kSucPartRetiree = 20,
  kSucPartRepresentee = 22,
  kSucAjouteeRepresentee = 23,
  kSucRetireeRepresentee = 24,
  kSucDroitsDonations = 25,
  kSucHandicape = 26,
  kSucDateHandicap = 27,
  kSucPredecede = 28,
  kSucAbattementUtilise = 29,
  kSucAbattementRestant = 30,
  kSucPremierMontantRepresente = 34,
  kSucRetire = 38,
  kSucAjoute = 39,
  kSucManuel = 41,  // "N": computed, never saved
  kSucExoneration = 42,
  kSucMontantRepresente43 = 43,
  kSucPartAbattementGlobal = 48,
  kSucSecondeExclusion = 49,
};

// DONATION: one gift or bequest to an heir. Items 6 to 10 and 32 are
// triples [usufruct, bare ownership, full ownership].
enum ItemDonation : int {
  kDonHeritier = 1,
  kDonNumero = 2,
  kDonCategorie = 3,
  kDonCategorieExoneration = 4,
  kDonDate = 5,
  kDonPremierTriple = 6,
  kDonSecondTriple = 7,
  kDonValeurs = 9,
  kDonExonerations = 10,
  kDonDroits = 11,
  kDonReserveUsufruit = 12,
  kDonDeduction = 13,
  kDonOrigine = 14,
  kDonSaisie = 19,
  kDonEntreprise = 20,
  kDonDateUsufruitier = 23,
  kDonAbattementPlafonne = 24,
  kDonMontantEligible = 26,
  kDonBienLegue = 28,
  kDonASupprimer = 31,
  kDonValeurPlafonnee = 33,
};

// BIENSDON: one donated share of an asset.
enum ItemBiensdon : int {
  kBdoHeritier = 1,
  kBdoCategorieExoneration = 5,
  kBdoDate = 6,
  kBdoPremierTriple = 7,
  kBdoTroisiemeTriple = 9,
  kBdoQuatriemeTriple = 10,
  kBdoValeurBien = 13,
  kBdoReserveUsufruit = 16,
  kBdoEngagement = 23,
  kBdoDateUsufruitier = 26,
  kBdoAbattementPlafonne = 27,
  kBdoMontantEligible = 28,
  kBdoDeduction = 29,
  kBdoPartage = 31,  // "O": the gift takes category 20003
};

// BENEFIPU: an heir designated beneficiary of an asset at death.
enum ItemBenefipu : int {
  kBenBien = 1,
  kBenHeritier = 2,
  kBenQuotePart = 3,
};

// CLIENT: the person.
enum ItemClient : int {
  kCliNaissance = 15,
  kCliOrdreHeritiers = 22,
  kCliParents = 24,
  kCliGrandsParents = 25,
  kCliNbHeritiersRang = 26,
  kCliSecondCompte = 27,
};

// ABATTEME: one allowance; DROITSUC: one bracket of a scale.
enum ItemAbatteme : int { kAbaMontant = 7 };
enum ItemDroitsuc : int {
  kDroBorneBasse = 3,
  kDroBorneHaute = 4,
  kDroTaux = 5,
  kDroDebut = 8,
  kDroFin = 9,
};

// CLIPART: total duties of the deceased's heirs (first real).
inline constexpr int kClpDroitsSuccession = 12;

// Asset files: value, origin code and acquisition date.
enum ItemActif : int { kActValeur = 4, kActOrigine = 8, kActAcquisition = 9 };

}  // namespace velmora::succession
