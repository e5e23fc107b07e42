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

// Asset files: value, sold flag ("V"), origin code and acquisition date.
enum ItemActif : int { kActRubrique = 2, kActValeur = 4, kActVendu = 7, kActOrigine = 8, kActAcquisition = 9 };

// CLIENT items of the estate.
enum ItemClientActif : int {
  kCliRegime = 23,
  kCliMeublesForfait = 31,  // "OUI": furniture at 5 %
  kCliMeubles = 32,
  kCliEffacee34 = 34,
  kCliEffacee35 = 35,
  kCliRecompenses = 36,  // two reals
  kCliDeduction = 37,
  kCliOptionAttribution = 41,
  kCliClause = 42,
  kCliPartageInegal = 43,  // two reals
};
// CLIPART: deduction and the business figures.
enum ItemClipartActif : int {
  kClpDeduction = 2,
  kClpRevenusEntreprise = 28,  // two reals
  kClpSurcroitPacte = 29,
  kClpRevenuPacte = 30,
};

// EMPRUNTS: a loan.
enum ItemEmprunts : int {
  kEmpCapital = 12,
  kEmpFichier = 18,
  kEmpBien = 19,
  kEmpAssurance = 20,  // two reals: rates of persons 1 and 2
  kEmpEntreprise = 21,
};

// PARTICIP: a participation or the business itself.
enum ItemParticip : int {
  kParRubrique = 2,
  kParFraction = 6,
  kParCreation = 9,
  kParValeurSociete = 15,
  kParSociete = 16,
  kParDonnePacte = 20,
  kParNature = 22,
  kParValeur28 = 28,
  kParTitulaire = 29,
  kParValeur30 = 30,
  kParSousPacte = 32,
  kParValeur35 = 35,
  kParRevenu = 36,
  kParValeur37 = 37,
  kParRegime = 38,
  kParPlusValues = 39,
  kParBase54 = 54,
  kParBase55 = 55,
  kParFractionPacte = 60,
  kParRubriqueActif = 74,
  kParVentes = 79,
  kParServices = 80,
  kParSimulation = 87,
};

enum ItemImmorapp : int { kImrMeuble = 67 };
enum ItemFoncier : int { kFonExonere = 15 };

// Contracts at death: PRIMEUNI, LIQUIDIT, PREVPERS, RETRPERS.
enum ItemContrats : int {
  kPruSouscription = 9,
  kPruPrimes = 14,
  kPruPrelevements = 17,
  kPruHorsSuccession = 22,
  kPruClauseDemembree = 33,
  kPruNonDenoue = 34,
  kPruSortie = 47,
  kPruAbattement = 83,
  kLiqTitulaire = 14,
  kLiqNonDenoue15 = 15,
  kLiqHorsSuccession = 16,
  kLiqGroupe3 = 24,
  kLiqNonDenoue25 = 25,
  kPrvDate = 6,
  kPrvCapital = 8,
  kPrvExclu = 11,
  kPrvSignale = 16,
  kRetCapital = 10,
  kRetNonDenoue = 21,
};

// SUCCRESE: what the spouse row takes off received contracts.
inline constexpr int kSucContratsDeduits = 46;

}  // namespace velmora::succession
