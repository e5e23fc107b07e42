// The row codes of the synthesis of share sales, shared by its producer, the
// report that reads it back and the tests of both.
#pragma once

namespace velmora {

inline constexpr const char* kCodeImpressionSyntheseCessions = "IMPSYNCE";
inline constexpr const char* kCodeImpressionCession = "IMPSIMCES";

// The study of one sale: parameters, then per person (digit appended) the
// sale mode and the lots.
inline constexpr const char* kLigneCessionInfo = "IWPARTINFOG1";
inline constexpr const char* kLigneCessionInfoPersonnes = "IWPARTINFOG2";
inline constexpr const char* kLigneCessionType = "IWPARTTYPE";
inline constexpr const char* kLigneCessionMode = "IWSIMCES";
inline constexpr const char* kLigneCessionQuasiUsufruit = "IWSCQUS";
// "IWSCPD" + person + "0000" the title, "0001" the summary, "0002" the
// history of the lots, "0021"/"0022" its totals, "0003" to "0006" the gain
// by lot and its totals.
inline constexpr const char* kLigneCessionLots = "IWSCPD";
// Printed under the tax's parts: how the high-income contribution was
// worked when the dossier lacks the incomes it rests on.
inline constexpr const char* kLigneCessionNoteContribution = "IWSIMCESCEHR";

// One set per simulation, numbered from 1 in the order of the list.
inline constexpr const char* kLigneSynCessionLibelle = "IWPARSYNLIB";
inline constexpr const char* kLigneSynCessionFrais = "IWPARSYNFR";
inline constexpr const char* kLigneSynCessionDroitsDonation = "IWPARSYNDRD";
inline constexpr const char* kLigneSynCessionImpot = "IWPARSYNIMP";
inline constexpr const char* kLigneSynCessionCumul = "IWPARSYCUMU";
inline constexpr const char* kLigneSynCessionAReinvestir = "IWPARSYNREI";
// Per person (1 or 2 appended): succession duties left, life-insurance tax,
// and their sum.
inline constexpr const char* kLigneSynCessionDroitsSuccession = "IWPARSYNDS";
inline constexpr const char* kLigneSynCessionTaxeAssuranceVie = "IWPARSYNTF";
inline constexpr const char* kLigneSynCessionCumulPersonne = "IWPARSYCUM";
inline constexpr const char* kLigneSynCessionCommentaire = "IWPARSYNCOM";
// The household's incomes and taxes, person 1 then person 2; the first
// simulation's rows carry no number.
inline constexpr const char* kLigneSynCessionRevenus1 = "IWPARSYN2";
inline constexpr const char* kLigneSynCessionRevenus2 = "IWPARSYN3";
// Under the incomes: a seller leaving into retirement whose pension the
// dossier holds nowhere, neither stored nor from a career.
inline constexpr const char* kLigneSynCessionNoteRetraite = "IWPARSYNNR";

}  // namespace velmora
