// The row codes of the property-sale study (print codes "IMPCEIMM1" to
// "IMPCEIMM3"): the property sold, its capital gain, then either the
// reinvestment of the proceeds or their placement on a single-premium
// life-insurance contract compared with keeping the property. Shared by the
// disposal studies' producer, the report that reads them back and the tests.
// Unlike most study rows, cell 0 is data, not the dossier code.
#pragma once

namespace velmora {

// Own-use property compared with life insurance.
inline constexpr const char* kCodeImpressionCessionUsage = "IMPCEIMM1";
// The proceeds reinvested.
inline constexpr const char* kCodeImpressionCessionReinvestie = "IMPCEIMM2";
// Let property compared with life insurance, with the contract's flows.
inline constexpr const char* kCodeImpressionCessionRapport = "IMPCEIMM3";

// Number 1: the kind of property, the whole text: "2" let, else own use.
inline constexpr const char* kLigneTypeBienCession = "IWCEIMTYP";
// The property's 17-character CODCLEF, as the capital-gain study writes it:
// the comparison reads the property's own contract option by this key.
inline constexpr const char* kLigneCleBienCession = "IWCLEF17";
// One row per line of the property's description, in order: 0 a code, 1 the
// label, 2 the value ("TYP1": a whole sentence), 3 not read.
inline constexpr const char* kLigneDefinitionBienCession = "IWCEIMDB";
// One row per line of the gain's computation, in the order of its three
// tables: 0 not read, 1 the label, 2 the value.
inline constexpr const char* kLigneCalculPlusValueCession = "IWCEIMMOPV";
// One row per reinvestment (12 at most): 0 rubric, 1 sub-rubric, 2 amount.
inline constexpr const char* kLigneReinvestissementCession = "IWCEIMREI";
// One row each, cell 0: the total reinvested, the balance left.
inline constexpr const char* kLigneTotalReinvestiCession = "IWCEIMTR";
inline constexpr const char* kLigneSoldeReinvestiCession = "IWCEIMTD";
// The comparison's assumptions, the value alone per number: 1 duration
// (years), 2 inflation (%), 3 net amount placed, 4 yield and yield net of
// levies (%, the second empty or 0 for a unit-linked contract), 5 entry
// costs (%), 6 value of the property, 8 its yearly growth (%), 9 the rents'
// growth (%, a let property only).
inline constexpr const char* kLigneComparaisonCession = "IWCEIMCAV";
// One row a year: 0 the year, then life insurance, property and inflation;
// for a let property life insurance, property, net flow, its running sum,
// property plus that sum, inflation.
inline constexpr const char* kLigneTableauCession = "IWCEIMTAB";
// One row a year of the contract: 0 year, 1 age, 2 payment, 3 entry costs
// (%), 4 yield (%), 5 net yield (%), 6 gross and 7 net withdrawals, 8
// savings, 9 the property's value.
inline constexpr const char* kLigneFluxContratCession = "IWCEIMTCA";

}  // namespace velmora
