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
// The stored notice's income year and the campaign whose scale taxed it.
inline constexpr const char* kLigneIrppRevenus = "IWIRPPREV";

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

// The succession study. Codes that end with the partner digit ("1" or "2")
// are given without it.
inline constexpr const char* kLigneSuccNumeroClient = "IWNUMCLI";   // person code, date
inline constexpr const char* kLigneSuccEnfants = "IWNBENFANT";
inline constexpr const char* kLigneSuccSuccessibles = "IWSUCCESS";  // numero1 the heir
inline constexpr const char* kLigneSuccNombreSuccessibles = "IWNBSUCC";
inline constexpr const char* kLigneSuccDonationConjoint = "IWDONDERVI";
inline constexpr const char* kLigneSuccDonations = "IWDONATION";
inline constexpr const char* kLigneSuccDroitsDonation = "IWDRDON";  // + digit
inline constexpr const char* kLigneSuccActifPassif = "IWACTPAS";   // numero1 the line
inline constexpr const char* kLigneSuccExonerations = "IWEXONER";
inline constexpr const char* kLigneSuccArticle41 = "IWART41";       // + digit
inline constexpr const char* kLigneSuccHommeCle = "IWHCLEF";        // + digit
inline constexpr const char* kLigneSuccConservationEntreprise = "IWCONVPARTE";  // + digit
inline constexpr const char* kLigneSuccConservationSociete = "IWCONVPARTS";     // + digit
inline constexpr const char* kLigneSuccBeneficiaires = "IWBENEFIPU";
inline constexpr const char* kLigneSuccDroitsHeritiers = "IWSUCDROIT";  // numero1 the heir
inline constexpr const char* kLigneSuccTotalPatrimoine = "IWTOTPAT";
inline constexpr const char* kLigneSuccPatrimoineDonne = "IWPATDON";
inline constexpr const char* kLigneSuccReserve = "IWRESERVE";
inline constexpr const char* kLigneSuccQuotite = "IWQUODISP";
// numero1 the heir; numero2 1 identity, 101..198 gifts, 199 their end, 200 duties.
inline constexpr const char* kLigneSuccDetailDroits = "IWDETDROIT";
// numero1 the block: 1 and 2 taxes, 7 and 8 life-insurance levies, 10 to 16 texts.
inline constexpr const char* kLigneSuccFiscalite = "IWFISCSUCC";
// The tax reports' rows that no constant above names: the family-quotient
// ceiling note of the income-tax summary, the IFI reduction and its
// explanation, and the IFI before and after the reduction of the simulation.
inline constexpr const char* kLigneIrppPlafondQuotient = "IWIRPPPQF";
inline constexpr const char* kLigneIfiMontantReduction = "IWREDISF";
inline constexpr const char* kLigneIfiExplicationReduction = "IWDETREDISF";
inline constexpr const char* kLigneSimIfiAvantReduction = "IWVRED";
inline constexpr const char* kLigneSimIfiApresReduction = "IWPRED";
// The projection report, copied under the job key from the projection study:
// its duration and inflation (one row each), the growth rate of each class of
// assets and of flows (numero1 the class), and the estate and budget tables
// (first row, numero1 empty, the present amounts; then numero1 the year
// index, the factors of that year).
inline constexpr const char* kLigneProjectionDuree = "CYCLEDUREE";
inline constexpr const char* kLigneProjectionInflation = "CYCLEINFLA";
inline constexpr const char* kLigneProjectionTauxBiens = "CYCLEBIEN";
inline constexpr const char* kLigneProjectionTauxFlux = "CYCLEFLUX";
inline constexpr const char* kLigneProjectionPatrimoine = "TABCYCLE1";
inline constexpr const char* kLigneProjectionBudget = "TABCYCLE2";
// The estate evolution report: the simulated situation's date, then amounts
// by category (numero1), field 2 current, field 3 simulated.
inline constexpr const char* kLigneEvolutionEntete = "IWEVOLENTETE";
inline constexpr const char* kLigneEvolutionActifs = "IWEVOLPATACT";
inline constexpr const char* kLigneEvolutionPassifs = "IWEVOLPATPAS";
inline constexpr const char* kLigneEvolutionRevenus = "IWEVOLFLUACT";
inline constexpr const char* kLigneEvolutionCharges = "IWEVOLFLUPAS";
// Its succession comparison; the codes end with the person (1 client, 2 partner).
inline constexpr const char* kLigneEvolutionHeritiersActuels = "IWSUCACT";
inline constexpr const char* kLigneEvolutionHeritiersSimules = "IWSUCDUP";
inline constexpr const char* kLigneEvolutionFiscaliteActuelle = "IWEVODRDONA";
inline constexpr const char* kLigneEvolutionFiscaliteSimulee = "IWEVODRDONB";
inline constexpr const char* kLigneSuccRecapPremier = "IWRECASUC1";
inline constexpr const char* kLigneSuccRecapSecond = "IWRECASUC2";

// The tax synthesis: numero1 the line of each block; income tax (1), IFI
// (2), the deaths in the client's order (3) and in the partner's (4), the
// partner flags (5 married, 6 no full attribution), a single person's death
// (7) and the number of children (E).
inline constexpr const char* kLigneSyntheseImpotRevenu = "IWSYNTHFISC1";
inline constexpr const char* kLigneSyntheseIFI = "IWSYNTHFISC2";
inline constexpr const char* kLigneSyntheseDecesClientPremier = "IWSYNTHFISC3";
inline constexpr const char* kLigneSyntheseDecesConjointPremier = "IWSYNTHFISC4";
inline constexpr const char* kLigneSyntheseMarie = "IWSYNTHFISC5";
inline constexpr const char* kLigneSyntheseSansAttribution = "IWSYNTHFISC6";
inline constexpr const char* kLigneSyntheseDecesSeul = "IWSYNTHFISC7";
inline constexpr const char* kLigneSyntheseEnfants = "IWSYNTHFISCE";
// The provident and statement-of-needs chapters; the codes end with the
// person (1 client, 2 partner). numero1: the figure (1 to 7), the risk (1 to
// 7), the need (1 retirement, 2 to 8 the risks, 9 and 10 the duties).
inline constexpr const char* kLignePrevoyance = "IWPREVO";
inline constexpr const char* kLigneTableauPrevoyance = "IWTABPREVO";
inline constexpr const char* kLigneEtatBesoins = "IWPRECO";
// The evolution's succession comparison: the simulation's date.
inline constexpr const char* kLigneEvolutionDateSucc = "IWSUCDRT1";

}  // namespace velmora
