// The row codes of the wealth-review chapters, shared by their producers, their
// report classes and the tests of both.
#pragma once

namespace velmora {

// The notes: numero1 the note, numero2 its line (0: the note's title).
inline constexpr const char* kLigneNotes = "IWNOTES";
// The note number of the row that closes the notes.
inline constexpr int kNumeroFinNotes = 32767;

// The assets report: the assets, the liabilities and the off-balance items;
// numero1 the family of the good.
inline constexpr const char* kLigneActifs = "IWPATRIM";
inline constexpr const char* kLignePassifs = "IWPASSIF";
inline constexpr const char* kLigneHorsBilan = "IWPATHB";

// The flows report: incomes and charges; numero1 the group of the flow.
inline constexpr const char* kLigneFluxRevenus = "IWFLUXREV";
inline constexpr const char* kLigneFluxCharges = "IWFLUXCHA";

// The yield report: numero1 the section (1 rental property, 2 land), numero2
// the rubric.
inline constexpr const char* kLigneRendement = "IWTABREND";

// The income-tax report.
inline constexpr const char* kLigneIrppParts = "IWIRPPPART";
inline constexpr const char* kLigneIrppTauxMarginal = "IWIRPPTMI";
inline constexpr const char* kLigneIrppAvis = "IWIRPP1";  // numero1 the notice line 1..13
inline constexpr const char* kLigneIrppBareme = "IWBARIRPP";  // numero1 the bracket
inline constexpr const char* kLigneIrppMontant = "IWMTTIRPP";
inline constexpr const char* kLigneIrppAnnee = "IWIRPPAN";
inline constexpr const char* kLigneIrppDate = "IWIRPPDATE";

// The IFI report; numero1 the category (1..12), 13 for the total, the bracket
// from 1 for the detail.
inline constexpr const char* kLigneIfiCategorie = "IWTABISF";
inline constexpr const char* kLigneIfiTotal = "IWTOTISF";
inline constexpr const char* kLigneIfiAncienRegime = "IW2012ISF";
inline constexpr const char* kLigneIfiTranche = "IWDETISF";
inline constexpr const char* kLigneIfiReduction = "IWDEDISF";
inline constexpr const char* kLigneIfiPlafonnement = "IWPLAFISF";
inline constexpr const char* kLigneIfiMontant = "IWMTTISF";
// The IFI simulation report; numero1 of the lines: the line from 1.
inline constexpr const char* kLigneSimIfiCategorie = "IWTABSIMISF";
inline constexpr const char* kLigneSimIfiTotal = "IWTOTSIMISF";
inline constexpr const char* kLigneSimIfiLigne = "IWSIMISFTAB";
inline constexpr const char* kLigneSimIfiTotalLignes = "IWSIMISFTTAB";
inline constexpr const char* kLigneSimIfiOperation = "IWSIMIFSPRO";
inline constexpr const char* kLigneSimIfiReduction = "IWSIMISFDED";
inline constexpr const char* kLigneSimIfiAvantPlafonnement = "IWAVPLA";
inline constexpr const char* kLigneSimIfiApresPlafonnement = "IWAPPLA";
inline constexpr const char* kLigneSimIfiActuel = "IWSIMISFACT";
inline constexpr const char* kLigneSimIfiAvecOperation = "IWISFPRO";
inline constexpr const char* kLigneSimIfiEcartOperation = "IWISFDPR";
inline constexpr const char* kLigneSimIfiAvecLignes = "IWISFATA";
inline constexpr const char* kLigneSimIfiEcartLignes = "IWISFDTA";
inline constexpr const char* kLigneSimIfiEnfants = "IWSISFNPC";

// The identifier of the stored simulation printed by the tax-niche ceiling
// and the life-insurance simulation reports.
inline constexpr const char* kLigneSimulationNiches = "IWSIMPNFID";
inline constexpr const char* kLigneSimulationAssuranceVie = "IWSIMASNID";

// The retirement report; the codes end with the person (1 client, 2 partner).
inline constexpr const char* kLigneRetraite = "IWRETRA";  // numero1 the scheme, 4 personal
inline constexpr const char* kLigneRevenuProfessionnel = "IWREVPROF";
inline constexpr const char* kLigneRetraiteEstimee = "IWRETESTI";
inline constexpr const char* kLigneTauxEstime = "IWRAPESTI";
inline constexpr const char* kLigneTauxSouhaite = "IWRAPSOUH";
inline constexpr const char* kLigneRetraiteSouhaitee = "IWRETSOUH";
inline constexpr const char* kLigneComplementRetraite = "IWRETSUPP";
inline constexpr const char* kLigneTableauRetraite = "IWTABRETRA";  // numero1 the situation

// The succession studies (first and second death). Heir rows carry the heir
// key in their first cell; the codes that end with a person digit are
// written with it appended.
inline constexpr const char* kLigneSuccNbEnfants = "IWNBENFANT";
inline constexpr const char* kLigneSuccSuccessible = "IWSUCCESS";  // numero1 the heir listed
inline constexpr const char* kLigneSuccNbSuccessibles = "IWNBSUCC";
inline constexpr const char* kLigneSuccDonsConjoint = "IWDONDERVI";
// numero1 the heir row, numero2 1 for a gift, 100 for a legacy.
inline constexpr const char* kLigneSuccDonation = "IWDONATION";
inline constexpr const char* kLigneSuccDroitsDons = "IWDRDON";  // + the person digit
inline constexpr const char* kLigneSuccActifPassif = "IWACTPAS";  // numero1 the estate line
inline constexpr const char* kLigneSuccExoneration = "IWEXONER";
inline constexpr const char* kLigneSuccArticle41 = "IWART41";          // + the holder digit
inline constexpr const char* kLigneSuccHommeCle = "IWHCLEF";           // + the holder digit
inline constexpr const char* kLigneSuccSuiteEntreprise = "IWCONVPARTE";  // + the holder digit
inline constexpr const char* kLigneSuccSuiteSociete = "IWCONVPARTS";     // + the holder digit
inline constexpr const char* kLigneSuccBeneficiaire = "IWBENEFIPU";
inline constexpr const char* kLigneSuccDroits = "IWSUCDROIT";
inline constexpr const char* kLigneSuccTotalPatrimoine = "IWTOTPAT";
inline constexpr const char* kLigneSuccPatrimoineDonne = "IWPATDON";
inline constexpr const char* kLigneSuccReserve = "IWRESERVE";
inline constexpr const char* kLigneSuccQuotite = "IWQUODISP";
// numero1 the heir; numero2 1 identity, 101.. gifts to the spouse, 199 their
// end, 200 the duties.
inline constexpr const char* kLigneSuccDetailDroits = "IWDETDROIT";
inline constexpr const char* kLigneSuccFiscalite = "IWFISCSUCC";  // numero1 the topic
inline constexpr const char* kLigneSuccRecapPremier = "IWRECASUC1";
inline constexpr const char* kLigneSuccRecapSecond = "IWRECASUC2";

}  // namespace velmora
