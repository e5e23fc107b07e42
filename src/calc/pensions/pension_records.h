// Items of the files the pension routines read and write.
#pragma once

namespace velmora {

// Values are item positions within a record, so they must follow the file's layout; gaps are
// positions not named here.
enum PeriocliItem : int {
  kPeriocliClient = 1,
  kPeriocliProfession = 2,
  kPeriocliDebut = 3,
  kPeriocliFin = 4,
  kPeriocliEnCours = 5,
  kPeriocliSociete = 10,
};

// The one-byte item needs a read of that width, unlike its neighbours.
enum SalcliItem : int {
  kSalcliAnnee = 3,
  kSalcliSalaire = 4,
  kSalcliAuPlafond = 5,
  kSalcliTrimestres = 11,  // one byte
};

enum PlafsecuItem : int {
  kPlafsecuAnnee = 1,
  kPlafsecuPlafondAnnuel = 2,
  kPlafsecuCoefRevalorisation = 5,
};

// The Compl1 and Compl2 items come in adjacent pairs, the second one position after the first,
// from 12/13 to 18/19.
enum ProfcliItem : int {
  kProfcliClient = 1,
  kProfcliProfession = 2,
  kProfcliEnActivite = 3,
  kProfcliRetraiteBase = 6,
  kProfcliDecoteBase = 7,
  kProfcliMajorationBase = 8,
  kProfcliReversionBase = 11,
  kProfcliRetraiteCompl1 = 12,
  kProfcliRetraiteCompl2 = 13,
  kProfcliDecoteCompl1 = 14,
  kProfcliDecoteCompl2 = 15,
  kProfcliMajorationCompl1 = 16,
  kProfcliMajorationCompl2 = 17,
  kProfcliReversionCompl1 = 18,
  kProfcliReversionCompl2 = 19,
  kProfcliClasseCotisation = 20,
  kProfcliPointsAnnuels = 21,
  kProfcliRetraiteSupp = 22,
  kProfcliDecoteSupp = 23,
  kProfcliMajorationSupp = 24,
  kProfcliReversionSupp = 25,
  kProfcliPointsAnnuelsSupp = 26,
  kProfcliAgeRegime = 27,
  kProfcliPointsAnnuelsBase = 46,
  kProfcliSociete = 47,
};

// The fund code is at position 2 here and in RETCOSAL but 1 in CAISSRET, so these enumerators are
// not interchangeable.
enum AuxilmedItem : int {
  kAuxilmedClient = 1,
  kAuxilmedCaisse = 2,
  kAuxilmedClasse = 3,
  kAuxilmedNbAnnees = 4,  // 16-bit
  kAuxilmedPoints = 5,
};

enum RetcosalItem : int {
  kRetcosalCaisse = 2,
  kRetcosalPoints = 3,
};

enum CaissretItem : int {
  kCaissretCaisse = 1,
  kCaissretValeurPoint = 3,
  kCaissretSalaireReference = 4,
};

}  // namespace velmora
