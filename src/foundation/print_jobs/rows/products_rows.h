// The row codes of the product studies (life insurance, free payments,
// partial surrenders, death cover, deferred duties), shared by their
// producers, their report classes and the tests of both.
#pragma once

namespace velmora {

// The work-record facts every product report reads: tax option (1 income
// tax, 2 the more favourable, 3 flat levy), contract kind, tariff flag.
inline constexpr const char* kLigneContexteProduit = "IWCTXPRODUIT";

// Free payments: parameters (numero1 the item) and the account by year.
inline constexpr const char* kLigneParametresVersLib = "IWPARAMVLIB";
inline constexpr const char* kLigneEvolutionVersLib = "IWEVOL2VLIB";

// Free payments with a life annuity: parameters, the account during the
// payment years, the annuities.
inline constexpr const char* kLigneParametresVersLibRente = "IWPARAVLIBRV";
inline constexpr const char* kLigneCompteVersLibRente = "IWEVO2VLIBRV";
inline constexpr const char* kLigneRentesVersLibRente = "IWEVO3VLIBRV";

// Partial surrenders: the contract's code, the account by year and its
// totals, the tax of each withdrawal and its total, the summary, the chart.
inline constexpr const char* kLigneRachat = "IWRACHAT";
inline constexpr const char* kLigneDetailRachats = "IWDETRACHAT";
inline constexpr const char* kLigneTotalRachats = "IWTOTRACHAT";
inline constexpr const char* kLigneDetailFiscaliteRachats = "IWDETFISRACH";
inline constexpr const char* kLigneTotalFiscaliteRachats = "IWTOTFISRACH";
inline constexpr const char* kLigneRecapitulatifRachats = "IWRECRACH";
inline constexpr const char* kLigneGraphiqueRachats = "IWGRARACH";

// Death cover funding a life annuity or a temporary income.
inline constexpr const char* kLigneParametresRenteViagere = "IWPARAMRVIAG";
inline constexpr const char* kLigneEvolutionRenteViagere = "IWEVOL1RVIAG";
inline constexpr const char* kLigneParametresRenteTemporaire = "IWPARAMRTEMP";
inline constexpr const char* kLigneEvolutionRenteTemporaire = "IWEVOL1RTEMP";

// Deferred payment of duties: one row per instalment of the schedule.
inline constexpr const char* kLigneEcheancierPaiementDiffere = "IWESSAIWIXU";

// Savings ending in a life annuity, single premium (PURV) and periodic
// premiums (PPRV): parameters, the saving phase, the annuities.
inline constexpr const char* kLigneParametresRentePU = "IWPARAMPURV";
inline constexpr const char* kLigneCapitalisationRentePU = "IWEVOL1PURV";
inline constexpr const char* kLigneRentesRentePU = "IWEVOL2PURV";
inline constexpr const char* kLigneParametresRentePP = "IWPARAMPPRV";
inline constexpr const char* kLigneCapitalisationRentePP = "IWEVOL1PPRV";
inline constexpr const char* kLigneRentesRentePP = "IWEVOL2PPRV";

// Savings ending in programmed withdrawals, single premium (PURP) and
// periodic premiums (PPRP): parameters, the saving phase, the withdrawals.
inline constexpr const char* kLigneParametresRetraitsPU = "IWPARAMPURP";
inline constexpr const char* kLigneCapitalisationRetraitsPU = "IWEVOL1PURP";
inline constexpr const char* kLigneRetraitsRetraitsPU = "IWEVOL2PURP";
inline constexpr const char* kLigneParametresRetraitsPP = "IWPARAMPPRP";
inline constexpr const char* kLigneCapitalisationRetraitsPP = "IWEVOL1PPRP";
inline constexpr const char* kLigneRetraitsRetraitsPP = "IWEVOL2PPRP";

// The retirement income comparison: its parameters and the four premiums.
inline constexpr const char* kLigneParametresComplementRevenu = "IWPARAMPUPP";

// The provident projection: its years, each year's death capital and cover,
// and the dossier's provident insurer.
inline constexpr const char* kLigneDureeProjectionPrevoyance = "PREVODUREE";
inline constexpr const char* kLigneProjectionPrevoyance = "TABCYCLE3";
inline constexpr const char* kLigneAssureurPrevoyance = "IWPREVASSUR";

// The deductible retirement plans. PERP and Madelin codes are followed by
// the holder's person digit. PERP: margins on the salaried and the BIC / BNC
// / BA bases, the tax incidence, the saving phase and its parameters, the
// annuities, the reinvested saving (capital exit, its contract, annuity exit
// outside or inside a PEP, their totals) and the fee rate.
inline constexpr const char* kLigneMargesSalariePERP = "IWRESPERP";
inline constexpr const char* kLigneMargesNonSalariePERP = "IWBBBPERP";
inline constexpr const char* kLigneIncidencePERP = "IWTABPERP";
inline constexpr const char* kLigneEvolutionComptePERP = "IWEVOLCPTPE";
inline constexpr const char* kLigneParametresPERP = "IWPARAMPERP";
inline constexpr const char* kLigneEvolutionRentesPERP = "IWEVOLRENPE";
inline constexpr const char* kLigneReinvestissementPERP = "IWREINVPERP";
inline constexpr const char* kLigneContratReinvestissementPERP = "IWREINPET";
inline constexpr const char* kLigneRenteReinvestieAVPERP = "IWREINPEAV";
inline constexpr const char* kLigneRenteReinvestiePEPPERP = "IWREINPEPEP";
inline constexpr const char* kLigneTotauxRenteAVPERP = "IWREINPEAVR";
inline constexpr const char* kLigneTotauxRentePEPPERP = "IWREINPEAVP";
inline constexpr const char* kLigneTauxFraisPERP = "IWPERPTAUX";
// The new PER: its parameters, the saving phase, the capital exit and the
// annuity exit.
inline constexpr const char* kLigneParametresNouveauPER = "IWPARAMPER";
inline constexpr const char* kLigneEpargneNouveauPER = "IWPHASE1PER";
inline constexpr const char* kLigneCapitalNouveauPER = "IWPHASE2PER";
inline constexpr const char* kLigneRentesNouveauPER = "IWPHASE3PER";
// Madelin: the margins by regime, the totals by subject, the tax incidence,
// the account and its parameters, the annuities, the reinvested saving
// (capital exit and its contract, annuity exit outside or inside a PEP and
// their totals).
inline constexpr const char* kLigneMargesRetraiteMadelin = "IWRETMADELI";
inline constexpr const char* kLigneMargesPrevoyanceMadelin = "IWPREMADELI";
inline constexpr const char* kLigneTotauxMargesMadelin = "IWTOTMADELI";
inline constexpr const char* kLigneIncidenceMadelin = "IWTABMADELI";
inline constexpr const char* kLigneEvolutionCompteMadelin = "IWEVOLCPTMA";
inline constexpr const char* kLigneParametresMadelin = "IWPARAMMADE";
inline constexpr const char* kLigneEvolutionRentesMadelin = "IWEVOLRENMA";
inline constexpr const char* kLigneReinvestissementMadelin = "IWREINVMADE";
inline constexpr const char* kLigneContratReinvestissementMadelin = "IWREINVMAD1";
inline constexpr const char* kLigneRenteReinvestieAVMadelin = "IWREINV_AV";
inline constexpr const char* kLigneRenteReinvestiePEPMadelin = "IWREINV_PEP";
inline constexpr const char* kLigneTotauxRenteAVMadelin = "IWREINV_AVR";
inline constexpr const char* kLigneTotauxRentePEPMadelin = "IWREINV_AVP";

// Whole life, periodic premiums (PPVE), single premium (PUVE) and single
// premium paying its own cover (PUVU): parameters and the account by year.
inline constexpr const char* kLigneParametresVieEntierePP = "IWPARAMPPVE";
inline constexpr const char* kLigneEvolutionVieEntierePP = "IWEVOL1PPVE";
inline constexpr const char* kLigneParametresVieEntierePU = "IWPARAMPUVE";
inline constexpr const char* kLigneEvolutionVieEntierePU = "IWEVOL1PUVE";
inline constexpr const char* kLigneParametresVieEntiereAuto = "IWPARAMPUVU";
inline constexpr const char* kLigneEvolutionVieEntiereAuto = "IWEVOL1PUVU";

// Temporary death cover: parameters and the capital by year; the income a
// death capital would fund, in current and constant money; the annuity.
inline constexpr const char* kLigneParametresCapitalDeces = "IWPARAMCAPDC";
inline constexpr const char* kLigneEvolutionCapitalDeces = "IWEVOLKDECES";
inline constexpr const char* kLigneRevenusCourantsRenteTemporaire = "IWEVOL2RTEMP";
inline constexpr const char* kLigneRevenusConstantsRenteTemporaire = "IWEVOL3RTEMP";
inline constexpr const char* kLigneRentesRenteViagere = "IWEVOL2RVIAG";

// Deferred payment of duties: the donation's figures in fields 3 to 7, as
// the older report reads them; no producer writes it, the option row
// carries them in the same fields.
inline constexpr const char* kLigneDonationPaiementDiffere = "IWPDIFF";

}  // namespace velmora
