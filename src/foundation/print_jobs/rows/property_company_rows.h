// The row codes of the SCI acquisition study (print code "IMPSIMSCI"),
// shared by its producers, the reports that read them back and the tests.
#pragma once

namespace velmora {

inline constexpr const char* kCodeImpressionSCI = "IMPSIMSCI";

// Parameters of the study.
inline constexpr const char* kLigneParametresSCI = "IWSIMSCIPARA";
inline constexpr const char* kLignePlacementSCI = "IWSIMSP01";
inline constexpr const char* kLigneIndexationUsufruitSCI = "IWSCIIVL";
inline constexpr const char* kLigneAutresLocatairesSCI = "IWSIMSCIDRF0";
inline constexpr const char* kLignePartLoyersSCI = "IWSIMSCIDRF1";
inline constexpr const char* kLignePartChargesSCI = "IWSIMSCIDRF2";
inline constexpr const char* kLigneEmpruntsMultiplesSCI = "IWSIMSCIEMPO";
inline constexpr const char* kLignePhraseEmpruntSCI = "IWSIMSCIEMP";  // followed by the rank
inline constexpr const char* kLigneComposantsSCI = "IWSIMSCISAPC";
inline constexpr const char* kLigneComposantSCI = "IWSSCIACMP";
inline constexpr const char* kLigneModeAmortissementSCI = "IWSSCITAMS";
inline constexpr const char* kLigneAmortissementsSCI = "IWSSCITABA";
inline constexpr const char* kLigneOrigineBienSCI = "IWSSCIORIBI";
inline constexpr const char* kLigneValeurUsufruitCalculeeSCI = "IWSSCIPVUSU";
inline constexpr const char* kLigneImpotCessionUsufruitSCI = "IWSSCIPVIUSU";
inline constexpr const char* kLigneNueProprieteSCI = "IWSCINUPRO";
inline constexpr const char* kLigneDureeUsufruitSCI = "IWSIMSCIUSDU";
inline constexpr const char* kLigneValeurUsufruitSCI = "IWSCIUSTUSU";
inline constexpr const char* kLigneTauxActualisationSCI = "IWSIMSCIUSTX";
inline constexpr const char* kLigneDetailUsufruitSCI = "IWSCIUSDET";
inline constexpr const char* kLigneFluxSCI = "IWSIMSCIFLUX";
inline constexpr const char* kLigneEmpruntsSommesSCI = "IWSIMSCIEMMU";
inline constexpr const char* kLigneEmpruntSCI = "IWSIMSCIEMPR";
inline constexpr const char* kLigneDeblocagesSCI = "IWSIMSCIDEBL";
inline constexpr const char* kLigneTravauxSCI = "IWSIMSCITRAV";
inline constexpr const char* kLigneDeficitsSCI = "IWSIMSCIDFON";
inline constexpr const char* kLigneFonciersSCI = "IWSIMSCIFONC";
inline constexpr const char* kLigneFiscaliteSCI = "IWSIMSCIFISC";
inline constexpr const char* kLigneLibelleImpotBoniSCI = "SCILIBIMPOT";
inline constexpr const char* kLigneCessionSCI = "IWSIMSCICESS";
inline constexpr const char* kLigneMethodePlusValueSCI = "IWSIMSCITYTX";
inline constexpr const char* kLigneInflationSCI = "IWSIMSCTXINF";
inline constexpr const char* kLigneTravauxSaisisSCI = "IWSSCITFPSO";
inline constexpr const char* kLigneFraisSaisisSCI = "IWSSCIDEPSO";

// Evolution of the associate's and the SCI's tax and cash.
inline constexpr const char* kLigneSansPrelevementsSCI = "IWSIMSCIREC";
inline constexpr const char* kLigneResultatFoncierSCI = "IWSIMSCIFFON";
inline constexpr const char* kLigneImpotFoyerSCI = "IWSIMSCIIMPO";
inline constexpr const char* kLigneTresorerieAssocieSCI = "IWSIMSCITRES";
inline constexpr const char* kLigneTresorerieSocieteSCI = "IWSIMSCITSCI";
inline constexpr const char* kLigneResultatSocieteSCI = "IWSIMSCIISCI";

// The operating company.
inline constexpr const char* kLigneAcquisitionSocieteSCI = "IWSIMSCIPSOC";
inline constexpr const char* kLigneEmpruntSocieteSCI = "IWSIMSCIEMPE";
inline constexpr const char* kLigneDeblocagesSocieteSCI = "IWSIMSCIDEBE";
inline constexpr const char* kLigneResultatExploitationSCI = "IWSIMSCIIEXP";
inline constexpr const char* kLigneTresorerieExploitationSCI = "IWSIMSCITEXP";

}  // namespace velmora
