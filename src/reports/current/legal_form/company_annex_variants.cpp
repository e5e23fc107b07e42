/*
 * Holds the data that sets the eight classes' annexes apart. It is built in layers: style strings
 * fill an AspectAnnexeSociete, the functions beginning with Societe fill the texts, widths and
 * columns of a VarianteAnnexeSociete, and VariantesAnnexeSociete joins the two. A variant refers
 * to its looks and its column list by raw pointer, which is why those objects are static.
 * VarianteAnnexeSocieteDeClasse, the one function visible outside, builds the list on its first
 * call and looks a class up in it.
 */
#include <string>
#include <vector>

#include "reports/current/legal_form/company_annex_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// The older layout's descriptors, passed as it has always written them
// (blanks, missing commas and stray parentheses included).
constexpr const char* kVenteEntete1 =
    "(T)(G90)(AG8), (T)(G90)(AG8), (T)(G90)(AG8), (T)(G90)(AG8),(T)(G100)(AG8),"
    "(T)(G90)(AG8), (T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),"
    " (T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8)";
// Sixteen style cells without widths, one for each column of the sale studies' results table;
// TableauResultats appends the widths. The cells are all alike here, gaps included, where
// kVenteEntete1 has G100 in gap columns 5, 11 and 14.
constexpr const char* kVenteEntete1Talmo =
    "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#)";

// Six cells over sixteen columns. 59 spans columns 1 to 5, that is 14 + 14 + 14 + 16 and the gap
// of 1; 72 spans columns 6 to 10; then come 1, 28, 1 and 28, in all 189. These widths print as
// written, unlike those of the charges table's group rows, so they must follow any change to the
// widths in TableauResultats.
constexpr const char* kVenteGroupe1 =
    "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
    "(T)(G70)(AG9)/59,72,1,28,1,28/c,c,c,c,c,c";
constexpr const char* kVenteGroupe1Talmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)/59,72,1,28,1,28/c,c,c,c,c,c";
// The odd years. The even ones below have G90 where this has G94, and both keep G100 in columns 5,
// 11 and 14.
constexpr const char* kVenteImpaire1 =
    "(L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8), (L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),"
    " (L)(G94)(T8), (L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G100)(T8),(L)(G94)(T8),"
    " (L)(G94)(T8),(L)(G100)(T8), (L)(G94)(T8), (L)(G94)(T8)";
constexpr const char* kVentePaire1 =
    "(L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    " (L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8), (L)(G100)(T8),(L)(G90)(T8),"
    "(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),  (L)(G90)(T8)";
// Serves odd and even years alike, so the results rows of the looks that use it do not alternate.
constexpr const char* kVenteRangee1Talmo =
    "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),"
    "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),"
    "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9)";
// Fifteen cells for the contribution studies, with G100 in columns 5, 11 and 13: there is no
// vendor credit column, so the third gap comes one column earlier than in a sale.
constexpr const char* kApportBncEntete1 =
    "(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),"
    "(T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8), (T)(G90)(AG8)";
constexpr const char* kApportBncEntete1Talmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)";
// The same cells in the same order as kApportBncEntete1, with other blanks between them.
constexpr const char* kApportBicEntete1 =
    "(T)(G90)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),"
    "(T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8), (T)(G90)(AG8)";

// 60 spans columns 1 to 5, 14 + 14 + 16 + 15 and the gap of 1. The cash block is a single column
// of 14 here, so the row adds up to 176, the total TableauResultats uses for these studies.
constexpr const char* kApportGroupe1 =
    "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
    "(T)(G70)(AG9)/60,72,1,14,1,28/c,c,c,c,c,c";
constexpr const char* kApportGroupe1Talmo =
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#)/60,72,1,14,1,28/c,c,c,c,c,c";
// The odd and even BNC rows. The BIC pair further down has the same cells in the same order and
// differs in its blanks only.
constexpr const char* kApportBncImpaire1 =
    "(L)(G94)(T8), (L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G100)(T8), (L)(G94)(T8),"
    " (L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8),  (L)(G94)(T8), (L)(G100)(T8),"
    "(L)(G94)(T8),(L)(G100)(T8), (L)(G94)(T8), (L)(G94)(T8)";
constexpr const char* kApportBncPaire1 =
    "(L)(G90)(T8), (L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    " (L)(G90)(T8),  (L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8), (L)(G100)(T8), (L)(G90)(T8),"
    "(L)(G100)(T8),(L)(G90)(T8),  (L)(G90)(T8)";
constexpr const char* kApportBicImpaire1 =
    "(L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8), (L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),"
    " (L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8), (L)(G100)(T8),(L)(G94)(T8),"
    "(L)(G100)(T8),(L)(G94)(T8), (L)(G94)(T8)";
constexpr const char* kApportBicPaire1 =
    "(L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8), (L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    " (L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8), (L)(G100)(T8),(L)(G90)(T8),"
    "(L)(G100)(T8),(L)(G90)(T8), (L)(G90)(T8)";
// Fifteen like cells, given to the odd and the even years of the framed contribution looks.
constexpr const char* kApportRangee1Talmo =
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9)";
// BandeSurColonnes replaces the widths between the slashes: 14,70,1,42,1,84 is laid as
// 14,84,1,42,1,70 with kCumulVente, where six common charges stand before the first gap. Both add
// up to 212. What still counts here is that there are six widths, which gives the year a cell of
// its own.
constexpr const char* kVenteGroupe2 =
    "(T)(G90)(AG8),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
    "(T)(G70)(AG9)/14,70,1,42,1,84/c";
constexpr const char* kVenteGroupe2Talmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)/14,70,1,42,1,84/c";
// Five widths, so BandeSurColonnes joins the year to the common charges and lays the row as
// 98,1,42,1,70. The slash before 84 must stay the first in the string, since the widths are looked
// for after it.
constexpr const char* kVenteGroupe2Bas =
    "(T)(G90)(AG7),(T)(G100)(AG9),(T)(G90)(AG7),(T)(G100)(AG9),)(T)(G90)(AG7/84,"
    "1,42,1,84/c";
constexpr const char* kVenteGroupe2BasTalmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    ")(T)(K)(R9C#BLANC#)/84,1,42,1,84/c";
// Printed as it stands by venteOmbre only; in venteOmbreCsg, OmbreSurColonnes writes this string
// and the two row strings anew.
constexpr const char* kVenteEntete2 =
    "(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8)";
// Printed in the Talmo look only, as AspectVenteEncadre puts seventeen repeated cells in its
// place.
constexpr const char* kVenteEntete2Talmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#)";
// Seventeen widths in the order of kCumulVente: fifteen of 14 and two gaps of 1 make the 212 of
// total2. The gaps stand eighth and twelfth, where the list has cell 0, so a gap moved in one must
// be moved in the other.
constexpr const char* kVenteLargeurs2 =
    "/14,14,14,14,14,14,14,1,14,14,14,1,14,14,14,14,14/c,c,c,c,c,c,c,c,c,c,c,"
    "c,c,c,c,c,c";
constexpr const char* kVenteImpaire2 =
    "(L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8),"
    "(L)(G100)(T8),(L)(G94)(T8),(L)(G94)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),"
    "(L)(G94)(T8)";
constexpr const char* kVentePaire2 =
    "(L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8),"
    "(L)(G100)(T8),(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    "(L)(G90)(T8)";
constexpr const char* kVenteRangee2Talmo =
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
    " (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
    " (L)(B0)(R9)";
// Six widths again, laid as 14,98,1,28,1,42 because kCumulApport has seven common charges before
// its first gap. The sum is 184 before and after.
constexpr const char* kApportGroupe2 =
    "(T)(G90)(AG8),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
    "(T)(G70)(AG9)/14,84,1,28,1,56/c,c,c,c";
constexpr const char* kApportGroupe2Talmo =
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#)(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#)/14,84,1,28,1,56/c,c,c,c";
constexpr const char* kApportGroupe2SuiteTalmo =
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#)/14,84,1,28,1,56/c,c,c,c";
// Five widths, laid as 112,1,28,1,42: the year's 14 joins the 98 of the common charges.
constexpr const char* kApportGroupe2Bas =
    "(T)(G90)(AG7),(T)(G100)(AG9),(T)(G90)(AG7),(T)(G100)(AG9),(T)(G90)(AG7)/98,"
    "1,28,1,56/c,c,c,c,c";
constexpr const char* kApportGroupe2BasTalmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)(T)(K)(R9C#BLANC#)/98,"
    "1,28,1,56/c,c,c,c,c";
constexpr const char* kApportBncEntete2 =
    "(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8),(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8)";
constexpr const char* kApportEntete2Talmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)";
// Reaches the page with the Timp_Bic class only, since the look of Timp_Bic_V2 has its heading
// cells written anew by OmbreSurColonnes.
constexpr const char* kApportBicEntete2 =
    "(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8),(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8)";
// Fifteen widths in the order of kCumulApport: thirteen of 14 and two of 1 make 184, with the gaps
// ninth and twelfth.
constexpr const char* kApportBncLargeurs2 =
    "/14,14,14,14,14,14,14,14,1,14,14,1,14,14,14/c,c,c,c,c,c,c,c,c,c,c,c,c,c,"
    "c";
// The same widths with a blank before each 1. The year and heading rows get the string as written,
// while LargeursColonnes strips the blanks before converting, so the group rows come out as they
// do with kApportBncLargeurs2.
constexpr const char* kApportBicLargeurs2Ancien =
    "/14,14,14,14,14,14,14,14, 1,14,14, 1,14,14,14/c,c,c,c,c,c,c,c,c,c,c,c,c,"
    "c,c";
// Shared by the BNC and BIC shaded looks, where the results table has a pair of row strings for
// each.
constexpr const char* kApportImpaire2 =
    "(L)(G94)(T8),(L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8),(L)(G94)(T8),"
    "(L)(G94)(T8), (L)(G100)(T8),(L)(G94)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),"
    "(L)(G94)(T8),(L)(G94)(T8)";
constexpr const char* kApportPaire2 =
    "(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8),"
    "(L)(G90)(T8), (L)(G100)(T8),(L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    "(L)(G90)(T8),(L)(G90)(T8)";
constexpr const char* kApportRangee2Talmo =
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)";
// Ten group cells, handed to TableauChargesSociales without widths, unlike the group rows of the
// two other tables.
constexpr const char* kSocialesGroupes =
    "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),"
    "(T)(G70)(AG9),(T)(G100)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G90)(AG9)";
constexpr const char* kSocialesGroupesVenteTalmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)";
constexpr const char* kSocialesGroupesApportTalmo =
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#)";

// Sixteen cells with G100 in columns 2, 4, 9, 11, 13 and 15. kSocialesImpaire and kSocialesPaire
// have it in the same places, so a column moved in one must be moved in all three.
constexpr const char* kSocialesEntetes =
    "(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8), (T)(G90)(AG8), (T)(G100)(AG8),"
    " (T)(G90)(AG8)";
constexpr const char* kSocialesEntetesVenteTalmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)";
constexpr const char* kSocialesEntetesApportTalmo =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)";

constexpr const char* kSocialesImpaire =
    "(L)(G94)(T8), (L)(G100)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8), (L)(G94)(T8),"
    " (L)(G94)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8), (L)(G100)(T8), (L)(G94)(T8),"
    "(L)(G100)(T8),(L)(G94)(T8), (L)(G100)(T8), (L)(G94)(T8)";
constexpr const char* kSocialesPaire =
    "(L)(G90)(T8), (L)(G100)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8), (L)(G90)(T8),"
    " (L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8), (L)(G100)(T8), (L)(G90)(T8),"
    "(L)(G100)(T8),(L)(G90)(T8), (L)(G100)(T8), (L)(G90)(T8)";
// Sixteen cells for the odd and even rows of the Talmo sale look; the current framed look builds
// its own with GroupesRepetes.
constexpr const char* kSocialesRangeeVenteTalmo =
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
    " (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
    " (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9)";
constexpr const char* kSocialesRangeeApportTalmo =
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9),(L)(B)(R9)";

// The framed looks of the current layout.
constexpr const char* kCadreSociete = "(T)(K)(R9C#BLANC#)";

// The charges table's columns, by the order each class prints them in.
using C = ColonneCumulSociete;
// The sale studies: the non-deductible CSG beside the deductible one, among
// the common charges, as the operating total holds it.
const std::vector<C> kCumulVente = {
    {1, {"", "Année", ""}},          {3, {"Charges", "d'expl.", ""}},
    {7, {"Rémun.", "gérance", ""}},  {4, {"Charges", "sociales", "(1)"}},
    {5, {"Cotisat°", "Madelin", ""}}, {9, {"CSG", "déduc.", ""}},
    {17, {"CSG", "non", "déduc."}},  {0, {"", "", ""}},
    {24, {"Intérêts", "emprunt", ""}}, {8, {"", "Amort.", ""}},
    {10, {"", "Total", "(2)"}},      {0, {"", "", ""}},
    {16, {"Assur.", "", ""}},        {6, {"Intérêts", "emprunt", ""}},
    {15, {"Amort.", "emprunt", ""}}, {26, {"Déficit", "Report.", ""}},
    {18, {"", "Total", "(3)"}}};
// The contribution studies: the loan interest from the producers' cell 6.
const std::vector<C> kCumulApport = {
    {1, {"", "Année", ""}},          {3, {"Charges", "d'expl.", ""}},
    {7, {"Rémun.", "gérance", ""}},  {4, {"Charges", "sociales", "(1)"}},
    {5, {"Cotisat°", "Madelin", ""}}, {6, {"Intérêts", "emprunt", ""}},
    {9, {"CSG", "déduc.", ""}},      {17, {"CSG", "non", "déduc."}},
    {0, {"", "", ""}},               {8, {"", "Amort.", ""}},
    {10, {"", "Total", "(2)"}},      {0, {"", "", ""}},
    {16, {"Assur.", "emprunt", ""}}, {15, {"Amort.", "emprunt", ""}},
    {18, {"", "Total", "(3)"}}};

// A shaded row's cells over the charges table's columns: the gaps blank.
std::string OmbresSurColonnes(const std::vector<C>& colonnes, const char* cellule,
                              const char* ecart) {
  std::string r;
  // The comma goes before each cell but the first, so there are as many cells as columns:
  // kCumulVente gives seventeen, the eighth and the twelfth taking ecart.
  for (const C& c : colonnes) r += std::string(r.empty() ? "" : ",") + (c.cellule ? cellule : ecart);
  return r;
}

// The shaded look over the columns of the charges table, wherever its
// gaps fall.
AspectAnnexeSociete OmbreSurColonnes(AspectAnnexeSociete a, const std::vector<C>& colonnes) {
  // The look was received as a copy, so its source keeps its own strings and can still serve
  // another class, as venteOmbre does for Timp_BicV. The group rows need nothing here, because
  // BandeSurColonnes works out their widths when they are printed.
  a.entete2 = OmbresSurColonnes(colonnes, "(T)(G90)(AG8)", "(T)(G100)(AG8)");
  a.impaire2 = OmbresSurColonnes(colonnes, "(L)(G94)(T8)", "(L)(G100)(T8)");
  a.paire2 = OmbresSurColonnes(colonnes, "(L)(G90)(T8)", "(L)(G100)(T8)");
  return a;
}

// The shaded sale look (the BIC sale study's, the older BNC one's).
AspectAnnexeSociete AspectVenteOmbre() {
  // Fields left out below keep the struct's defaults: rangeesAvantReprise stays 0, so
  // TableauCumulSociete does not split this look's table, and limiteSociales stays 260.
  AspectAnnexeSociete a;
  a.lignesAvantTitre = 3;
  a.lignesApresTitre = 2;
  a.groupe1 = kVenteGroupe1;
  a.entete1 = kVenteEntete1;
  // With the trailing blank or without, this is not "TMG", so TableauResultats puts one blank cell
  // under the headings.
  a.bande1 = "TBG ";
  a.impaire1 = kVenteImpaire1;
  a.paire1 = kVentePaire1;
  a.lignesAvantTableau2 = 3;
  a.groupe2a = a.groupe2b = kVenteGroupe2;
  a.groupe2c = kVenteGroupe2Bas;
  a.entete2 = kVenteEntete2;
  a.impaire2 = kVenteImpaire2;
  a.paire2 = kVentePaire2;
  // Filled by position: group row, heading rows, odd rows, even rows.
  a.sociales = {kSocialesGroupes, kSocialesEntetes, kSocialesImpaire, kSocialesPaire};
  return a;
}

// The older BNC sale study in the Talmo edition.
AspectAnnexeSociete AspectVenteTalmo() {
  AspectAnnexeSociete a;
  a.groupe1 = kVenteGroupe1Talmo;
  a.entete1 = kVenteEntete1Talmo;
  a.bande1 = "TMG";
  a.impaire1 = a.paire1 = kVenteRangee1Talmo;
  // Sends the results table's notes to a portrait page, as the table itself stands on the
  // landscape page that opens a sale study.
  a.portraitApresTableau1 = true;
  a.lignesAvantCumul = 0;
  a.lignesAvantTableau2 = 1;
  a.groupe2a = a.groupe2b = kVenteGroupe2Talmo;
  a.groupe2c = kVenteGroupe2BasTalmo;
  a.entete2 = kVenteEntete2Talmo;
  a.impaire2 = a.paire2 = kVenteRangee2Talmo;
  // Nineteen years print as eighteen rows and one more under repeated headings; eighteen years
  // stay in one table.
  a.rangeesAvantReprise = 18;
  a.sociales = {kSocialesGroupesVenteTalmo, kSocialesEntetesVenteTalmo, kSocialesRangeeVenteTalmo,
                kSocialesRangeeVenteTalmo};
  // The bottom limit handed to the social charges table. AspectVenteEncadre takes it over too,
  // since it starts from this look.
  a.limiteSociales = 160;
  return a;
}

// The current BNC sale study: framed cells throughout.
AspectAnnexeSociete AspectVenteEncadre() {
  // Keeps the Talmo look's group rows, TMG band, results rows, portrait notes and limit of 160, so
  // a change to any of these there reaches the current BNC sale study as well.
  AspectAnnexeSociete a = AspectVenteTalmo();
  // The counts are the tables' columns: 16 in the results, 17 in the charges, then 10 groups and
  // 16 columns in the social charges. A column added to a table changes its count here.
  a.entete1 = GroupesRepetes(kCadreSociete, 16);
  a.entete2 = GroupesRepetes(kCadreSociete, 17);
  a.impaire2 = a.paire2 = GroupesRepetes("(L)(B0)(R9)", 17);
  a.rangeesAvantReprise = 15;
  a.sociales = {GroupesRepetes(kCadreSociete, 10), GroupesRepetes(kCadreSociete, 16),
                GroupesRepetes("(L)(B0)(R9)", 16), GroupesRepetes("(L)(B0)(R9)", 16)};
  return a;
}

// The framed contribution look: the current BNC study's, the older one's in
// the Talmo edition.
AspectAnnexeSociete AspectApportEncadre(int reprise) {
  AspectAnnexeSociete a;
  a.lignesAvantTitre = 5;
  a.lignesApresTitre = 3;
  a.groupe1 = kApportGroupe1Talmo;
  a.entete1 = kApportBncEntete1Talmo;
  a.bande1 = "TBG";
  a.impaire1 = a.paire1 = kApportRangee1Talmo;
  // The two upper group rows have a string each in this look, where the shaded looks give one
  // string to both.
  a.groupe2a = kApportGroupe2Talmo;
  a.groupe2b = kApportGroupe2SuiteTalmo;
  a.groupe2c = kApportGroupe2BasTalmo;
  a.entete2 = kApportEntete2Talmo;
  a.impaire2 = a.paire2 = kApportRangee2Talmo;
  // The only difference between the two looks built here: 15 rows for the current study, 17 for
  // the Talmo edition.
  a.rangeesAvantReprise = reprise;
  a.sociales = {kSocialesGroupesApportTalmo, kSocialesEntetesApportTalmo,
                kSocialesRangeeApportTalmo, kSocialesRangeeApportTalmo};
  return a;
}

// The shaded contribution look; the BIC study's headings and rows differ
// from the BNC one's by a few blanks, and it leaves two lines more.
AspectAnnexeSociete AspectApportOmbre(bool bic) {
  AspectAnnexeSociete a;
  a.lignesAvantTitre = 5;
  a.lignesApresTitre = 3;
  a.groupe1 = kApportGroupe1;
  a.entete1 = bic ? kApportBicEntete1 : kApportBncEntete1;
  a.bande1 = "TBG";
  // The flag picks strings for the results table and the charges table's headings; the charges
  // rows and the social charges strings below are the same for both studies.
  a.impaire1 = bic ? kApportBicImpaire1 : kApportBncImpaire1;
  a.paire1 = bic ? kApportBicPaire1 : kApportBncPaire1;
  a.lignesAvantCumul = bic ? 2 : 1;
  a.groupe2a = a.groupe2b = kApportGroupe2;
  a.groupe2c = kApportGroupe2Bas;
  a.entete2 = bic ? kApportBicEntete2 : kApportBncEntete2;
  a.impaire2 = kApportImpaire2;
  a.paire2 = kApportPaire2;
  a.sociales = {kSocialesGroupes, kSocialesEntetes, kSocialesImpaire, kSocialesPaire};
  return a;
}

constexpr const char* kTitreSocieteVenteBnc =
    "Transformation en société (vente);Annexe : SELARL ou SARL;DIVUVA";
constexpr const char* kTitreSocieteApportBnc =
    "Transformation en société (apport);Annexe : SELARL ou SARL;DIVUVA";
// Ends with a blank, so ImprimeAnnexeSociete adds none before the sentence it appends.
constexpr const char* kAssietteBnc =
    "L'assiette de calcul est constituée de la rémunération de l'année, majorée de la cotisation "
    "Madelin et des dividendes perçus l'année n-1 au-delà de 10 % du capital social. L'assiette "
    "apparaît avant la déduction de 10 % pour frais. ";

// The base of the sale variants. aspect stays null here, so the caller must set it before the
// variant is used. vente keeps its default of true, which gives the sixteen-column table and the
// landscape start. largeurs2, total2 and colonnes2 go together: seventeen widths, their sum of 212
// and the seventeen columns they belong to.
VarianteAnnexeSociete SocieteVenteBnc(const char* classe) {
  VarianteAnnexeSociete v;
  v.classe = classe;
  v.titre = kTitreSocieteVenteBnc;
  v.signet = "Annexe SELARL ou SARL";
  v.numero = 16;
  v.titreCalculs = "(SELARL ou SARL) - Détail des calculs";
  v.titreCumul = "(SELARL ou SARL) - Détail du cumul des charges ";
  v.titreSociales = "(SELARL ou SARL) - Détail du calcul des charges sociales";
  v.largeurs2 = kVenteLargeurs2;
  v.total2 = "/212/c";
  v.colonnes2 = &kCumulVente;
  v.assietteFinale = kAssietteBnc;
  return v;
}

// Changes texts only. The chapter number, widths, columns and treatment of the totals are those of
// SocieteVenteBnc, so a change to them there reaches the BIC sales too.
VarianteAnnexeSociete SocieteVenteBic(const char* classe) {
  VarianteAnnexeSociete v = SocieteVenteBnc(classe);
  v.titre = "Transformation BIC / SARL (vente);Annexe : SARL;DIVUVA";
  v.signet = "Annexe SARL";
  v.titreCalculs = "SARL - Détail des calculs";
  v.titreCumul = "SARL - Détail du cumul des charges ";
  v.titreSociales = "SARL - Détail du calcul des charges sociales";
  v.assietteFinale =
      "L'assiette de calcul des charges sociales est constituée de la rémunération de l'année, "
      "majorée de la cotisation Madelin.";
  return v;
}

// The base of the contribution variants; aspect is again left for the caller to set. vente set to
// false selects the fifteen-column results table, a portrait start, and two blank lines before the
// notes instead of three.
VarianteAnnexeSociete SocieteApportBnc(const char* classe) {
  VarianteAnnexeSociete v;
  v.classe = classe;
  v.titre = kTitreSocieteApportBnc;
  v.signet = "Annexe : SELARL ou SARL";
  v.numero = 13;
  v.vente = false;
  v.titreCalculs = "(SELARL ou SARL) - Détail des calculs";
  v.titreCumul = "Détail du cumul des charges ";
  v.titreSociales = "Détail du calcul des charges sociales ";
  v.blancApresNoteNet = " ";
  v.limitePaysage = 190;
  v.largeurs2 = kApportBncLargeurs2;
  v.total2 = "/184/c";
  v.colonnes2 = &kCumulApport;
  v.assietteFinale = kAssietteBnc;
  return v;
}

// Goes beyond the texts: it adds the word under the cash charges' heading, sets another rule for
// the social totals, and takes back the blank that SocieteApportBnc puts after the net profit
// note. Widths, columns and the landscape limit of 190 are kept.
VarianteAnnexeSociete SocieteApportBic(const char* classe) {
  VarianteAnnexeSociete v = SocieteApportBnc(classe);
  v.titre = "Transformation BIC / SARL;Annexe : SARL;DIVUVA";
  v.signet = "Annexe : SARL";
  v.titreCalculs = "SARL - Détail des calculs";
  v.titreCumul = "SARL - Détail du cumul des charges ";
  v.titreSociales = "SARL - Détail du calcul des charges sociales ";
  v.tresoreriePrecisee = true;
  v.beneficeBrut = "= Chiffre d'affaire - Somme des charges d'exploitation";
  v.blancApresNoteNet = "";
  v.totaux = TotauxSociaux::RangeeToujours;
  v.assietteFinale =
      "L'assiette de calcul des charges sociales est constituée de la rémunération, majorée de la "
      "cotisation Madelin.";
  return v;
}

// Joins texts and looks into one variant for each class. The looks are static because the variants
// store their addresses, which must outlive this call; with plain locals the returned pointers
// would dangle. The two looks ending in Csg copy earlier ones, so they have to come after them.
std::vector<VarianteAnnexeSociete> VariantesAnnexeSociete() {
  static const AspectAnnexeSociete venteEncadre = AspectVenteEncadre();
  static const AspectAnnexeSociete venteOmbre = AspectVenteOmbre();
  static const AspectAnnexeSociete venteTalmo = AspectVenteTalmo();
  static const AspectAnnexeSociete apportEncadre = AspectApportEncadre(15);
  static const AspectAnnexeSociete apportTalmo = AspectApportEncadre(17);
  static const AspectAnnexeSociete apportBnc = AspectApportOmbre(false);
  static const AspectAnnexeSociete apportBic = AspectApportOmbre(true);
  // The non-deductible CSG moved among the common charges, the gaps after it.
  static const AspectAnnexeSociete venteOmbreCsg = OmbreSurColonnes(venteOmbre, kCumulVente);
  // Rewrites the charges table's heading and row cells as eight shaded, a gap, two shaded, a gap
  // and three shaded, which is the order of kCumulApport.
  static const AspectAnnexeSociete apportBicCsg = OmbreSurColonnes(apportBic, kCumulApport);

  // Turns off the cross-reference after the charges heading and lowers the landscape limit from
  // the default 210 to 180. bandes is not set, so it keeps Toujours, as in the other V2 variants.
  VarianteAnnexeSociete selV2 = SocieteVenteBnc(classe::Timp_Sel_V2);
  selV2.aspect = &venteEncadre;
  selV2.cumulCf = false;
  selV2.limitePaysage = 180;

  VarianteAnnexeSociete sel2V2 = SocieteApportBnc(classe::Timp_Sel2_V2);
  sel2V2.aspect = &apportEncadre;
  sel2V2.cumulCf = false;

  VarianteAnnexeSociete bicV2 = SocieteApportBic(classe::Timp_Bic_V2);
  bicV2.aspect = &apportBicCsg;

  VarianteAnnexeSociete bicVV2 = SocieteVenteBic(classe::Timp_BicV_V2);
  bicVV2.aspect = &venteOmbreCsg;

  // Names two looks, like sel2 below; the six other variants leave aspectTalmo null.
  VarianteAnnexeSociete sel = SocieteVenteBnc(classe::Timp_Sel);
  sel.aspect = &venteOmbreCsg;
  sel.aspectTalmo = &venteTalmo;
  sel.bandes = SelonEdition::TalmoSeulement;

  // The older contribution studies and BIC sale keep the shades their layout
  // always drew, one column off their gaps.
  VarianteAnnexeSociete sel2 = SocieteApportBnc(classe::Timp_Sel2);
  sel2.aspect = &apportBnc;
  sel2.aspectTalmo = &apportTalmo;
  sel2.bandes = SelonEdition::TalmoSeulement;

  VarianteAnnexeSociete bic = SocieteApportBic(classe::Timp_Bic);
  bic.aspect = &apportBic;
  bic.bandes = SelonEdition::TalmoSeulement;
  // Only the blanks differ from the string it replaces, so total2 and colonnes2 from
  // SocieteApportBnc still fit.
  bic.largeurs2 = kApportBicLargeurs2Ancien;

  VarianteAnnexeSociete bicV = SocieteVenteBic(classe::Timp_BicV);
  bicV.aspect = &venteOmbre;
  bicV.bandes = SelonEdition::TalmoSeulement;
  return {selV2, sel2V2, bicV2, bicVV2, sel, sel2, bic, bicV};
}

}  // namespace

// The list is built on the first call and kept for the rest of the program, so a pointer to one of
// its elements stays valid and callers have nothing to free. The column lists it points to are
// namespace objects filled at start-up, so the first call belongs after static initialisation.
const VarianteAnnexeSociete* VarianteAnnexeSocieteDeClasse(const std::string& classe) {
  static const std::vector<VarianteAnnexeSociete> variantes = VariantesAnnexeSociete();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
