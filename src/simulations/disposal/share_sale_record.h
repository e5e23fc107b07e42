// The stored share-sale study: the simulation (SIMCES00) and its two
// companions, the shares and their lots (DETVALAC) and the reinvestment table
// (TABREINV). Each is the byte image of the first bytes of its PRODUITS
// record, header included, so the offsets below are those of the stored
// record. The fields are read and written by offset: person-indexed and lot
// tables interleave with irregular strides, and bytes that no routine names
// must go back to the file exactly as read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

template <size_t N>
struct ImageEnregistrement {
  uint8_t octets[N] = {};

  std::string Texte(size_t off, size_t n) const {
    const size_t l = octets[off] < n ? octets[off] : n;
    return std::string(reinterpret_cast<const char*>(octets + off + 1), l);
  }
  void FixeTexte(size_t off, size_t n, std::string_view s) {
    const size_t l = s.size() < n ? s.size() : n;
    std::memset(octets + off + 1, 0, n);
    std::memcpy(octets + off + 1, s.data(), l);
    octets[off] = static_cast<uint8_t>(l);
  }
  template <class T>
  T Nombre(size_t off) const {
    T v;
    std::memcpy(&v, octets + off, sizeof v);
    return v;
  }
  template <class T>
  void FixeNombre(size_t off, T v) {
    std::memcpy(octets + off, &v, sizeof v);
  }
  void Efface() { std::memset(octets, 0, N); }
};

inline constexpr size_t kTailleSimCession = 2991;
inline constexpr size_t kTailleDetailValeurs = 1519;
inline constexpr size_t kTailleTableReinvestissement = 2426;
inline constexpr int kLotsCession = 12;
inline constexpr int kDonatairesCession = 10;
inline constexpr int kLignesReinvestissement = 64;

// Offsets of the simulation record; p = 1 the client, 2 the spouse.
namespace sim_cession {
inline constexpr size_t TypeSimulation = 0, SousCode = 9, CodeDossier = 18,
                        NumeroSimulation = 28, Libelle = 32, DateSuppression = 83,
                        ValeurEntreprise = 92, DenominationSociale = 100,
                        CleParticipation = 131, CleRevenus = 149, Personne = 168,
                        CasCessionFamiliale = 189, CasCessionTiers = 190,
                        CasDonationUsufruit = 191, CasDonationQuasiUsufruit = 192,
                        TauxImpositionGlobal = 1225, Commentaire = 1557,
                        IndicateurCalcul = 1658, CleTableReinvestissement = 1662,
                        CleDetailValeurs = 1691, FraisDivers = 1737,
                        ParticipationModifiee = 1753, RegimeCession = 1811, OptionPFU = 2989;
constexpr size_t ParPersonne(size_t p1, size_t p2, int p) { return p == 2 ? p2 : p1; }
constexpr size_t PctDroitsParticipation(int p) { return ParPersonne(193, 201, p); }
constexpr size_t DateAcquisition(int p) { return ParPersonne(209, 218, p); }
constexpr size_t ValeurAcquisition(int p) { return ParPersonne(227, 235, p); }
constexpr size_t FraisCession(int p) { return ParPersonne(243, 251, p); }
constexpr size_t NomCedant(int p) { return ParPersonne(259, 280, p); }
constexpr size_t PctCedeOnereux(int p) { return ParPersonne(301, 309, p); }
constexpr size_t PctDonne(int p) { return ParPersonne(317, 325, p); }
constexpr size_t PctCedeDirect(int p) { return ParPersonne(333, 341, p); }
constexpr size_t ExoConditionnelle(int p) { return ParPersonne(349, 351, p); }
constexpr size_t PctDonneAutre(int p, int k) { return 373 + 80 * p + 8 * k; }
constexpr size_t PctDonneNP(int p, int k) { return 533 + 80 * p + 8 * k; }
constexpr size_t PctDonnePP(int p, int k) { return 693 + 80 * p + 8 * k; }
constexpr size_t DonataireRetenu(int p, int k) { return 886 + 50 * p + 5 * k; }
constexpr size_t DroitsDonation(int p) { return ParPersonne(1201, 1209, p); }
constexpr size_t DroitsDonationNP(int p) { return ParPersonne(1217, 1221, p); }
constexpr size_t ValeurEntreprisePersonne(int p) { return ParPersonne(1745, 1749, p); }
constexpr size_t PVImposableBareme(int p) { return ParPersonne(1812, 1816, p); }
constexpr size_t AbattementDetention(int p) { return ParPersonne(1820, 1824, p); }
constexpr size_t MontantCession(int p) { return ParPersonne(1237, 1241, p); }
constexpr size_t MontantCessionNet(int p) { return ParPersonne(1245, 1249, p); }
constexpr size_t PctCedeTotal(int p) { return ParPersonne(1253, 1257, p); }
// A single that the computation only clears.
constexpr size_t ZoneEffacee(int p) { return ParPersonne(1261, 1265, p); }
// Ten per-person singles 8 bytes apart, from the gains to the levies.
constexpr size_t PVCessionOnereuse(int p) { return ParPersonne(1269, 1273, p); }
constexpr size_t PVDonation(int p) { return ParPersonne(1277, 1281, p); }
constexpr size_t PVCessionDirecte(int p) { return ParPersonne(1285, 1289, p); }
constexpr size_t PVTotale(int p) { return ParPersonne(1293, 1297, p); }
constexpr size_t IRCessionOnereuse(int p) { return ParPersonne(1301, 1305, p); }
constexpr size_t PSCessionOnereuse(int p) { return ParPersonne(1309, 1313, p); }
constexpr size_t IRCessionDirecte(int p) { return ParPersonne(1317, 1321, p); }
constexpr size_t PSCessionDirecte(int p) { return ParPersonne(1325, 1329, p); }
constexpr size_t IRDonation(int p) { return ParPersonne(1333, 1337, p); }
constexpr size_t PSDonation(int p) { return ParPersonne(1341, 1345, p); }
constexpr size_t ImpotTotal(int p) { return ParPersonne(1349, 1353, p); }
constexpr size_t ResteAReinvestirCedant(int p) { return ParPersonne(1525, 1529, p); }
constexpr size_t ResteAReinvestirDemembre(int p) { return ParPersonne(1533, 1537, p); }
constexpr size_t DroitsSuccessionRestants(int p) { return ParPersonne(1541, 1545, p); }
constexpr size_t TaxeAssuranceVie(int p) { return ParPersonne(1549, 1553, p); }
constexpr size_t ValeurAcquisitionCedee(int p) { return ParPersonne(1720, 1724, p); }
constexpr size_t PctDroitsDetenus(int p) { return ParPersonne(1728, 1732, p); }
constexpr size_t PctExonereOnereux(int p) { return ParPersonne(1758, 1762, p); }
constexpr size_t PctExonereDirect(int p) { return ParPersonne(1766, 1770, p); }
constexpr size_t PctExoConditionnelle(int p) { return ParPersonne(1774, 1778, p); }
constexpr size_t PVImposableDonation(int p) { return ParPersonne(2912, 2916, p); }
constexpr size_t PVReport151SeptiesA(int p) { return ParPersonne(2929, 2933, p); }
constexpr size_t PVReportHors151(int p) { return ParPersonne(2937, 2941, p); }
constexpr size_t ImpotPVReport(int p) { return ParPersonne(2945, 2949, p); }
constexpr size_t PlusValueCession(int p) { return ParPersonne(2953, 2957, p); }
constexpr size_t PVImposableDirecte(int p) { return ParPersonne(2961, 2965, p); }
constexpr size_t PVImposableOnereuse(int p) { return ParPersonne(2969, 2973, p); }
constexpr size_t ModeCalculPVDonation(int p) { return ParPersonne(2977, 2979, p); }
constexpr size_t ContributionHautsRevenus(int p) { return ParPersonne(2981, 2985, p); }
constexpr size_t ReinvestissementObligatoireA(int p) { return ParPersonne(353, 355, p); }
constexpr size_t ReinvestissementObligatoireB(int p) { return ParPersonne(357, 359, p); }
constexpr size_t CessationActivite(int p) { return ParPersonne(2908, 2910, p); }
// The allocation of the amounts to reinvest over categories i = 1..13, as
// percentage texts: the full-ownership (PP) and usufruct (US) amounts'
// shares and yields, of the client (p = 1) and of the spouse (2).
constexpr size_t PctAffectationPP(int p, int i) { return ParPersonne(1819, 1954, p) + 9 * i; }
constexpr size_t PctAffectationUS(int p, int i) { return ParPersonne(2089, 2224, p) + 9 * i; }
constexpr size_t RendementPP(int p, int i) { return ParPersonne(2359, 2629, p) + 9 * i; }
constexpr size_t RendementUS(int p, int i) { return ParPersonne(2494, 2764, p) + 9 * i; }
constexpr size_t TotalAReinvestirCedant(int p) { return ParPersonne(1493, 1497, p); }
constexpr size_t TotalAReinvestirDemembre(int p) { return ParPersonne(1501, 1505, p); }
// Amounts actually reinvested: the seller's, then the dismembered proceeds'.
constexpr size_t MontantReinvestiCedant(int p) { return ParPersonne(1509, 1513, p); }
constexpr size_t MontantReinvestiDemembre(int p) { return ParPersonne(1517, 1521, p); }
// Column c = 1..4: the seller, the usufructuary, the bare-owner and the
// full-owner donees.
constexpr size_t MontantRecu(int c, int p) { return 1345 + 8 * c + 4 * p; }
constexpr size_t ImpotColonne(int c, int p) { return 1377 + 8 * c + 4 * p; }
constexpr size_t AutresFrais(int c, int p) { return 1417 + 8 * c + 4 * p; }
constexpr size_t AReinvestir(int c, int p) { return 1449 + 8 * c + 4 * p; }
}  // namespace sim_cession

// Offsets of the lot detail; lot c = 1..12.
namespace detail_valeurs {
inline constexpr size_t DateSuppression = 200, DateEnregistrement = 209,
                        DateReferenceCreateurs = 1504;
constexpr size_t AnneeLot(int p, int c) { return 98 + 112 * p + 8 * c; }
constexpr size_t QuantiteLot(int p, int c) { return 382 + 56 * p + 4 * c; }
constexpr size_t PrixUnitaireLot(int p, int c) { return 494 + 56 * p + 4 * c; }
constexpr size_t FraisLot(int p, int c) { return 606 + 56 * p + 4 * c; }
constexpr size_t ValeurLot(int p, int c) { return 734 + 56 * p + 4 * c; }
constexpr size_t NbTitresACeder(int p) { return 774 + 4 * p; }
constexpr size_t PrixCessionTitre(int p) { return 782 + 4 * p; }
constexpr size_t PVParTitreLot(int p, int c) { return 846 + 56 * p + 4 * c; }
constexpr size_t TitresCedesLot(int p, int c) { return 958 + 56 * p + 4 * c; }
constexpr size_t PVImposableLot(int p, int c) { return 1070 + 56 * p + 4 * c; }
constexpr size_t DateLot(int p, int c) { return 1117 + 126 * p + 9 * c; }
constexpr size_t FraisCessionTitre(int p) { return 1240 + 4 * p; }
constexpr size_t TitresFongibles(int p) { return 1241 + p; }
constexpr size_t OptionAbattementFixe(int p) { return 1513 + 2 * p; }
}  // namespace detail_valeurs

// Offsets of the reinvestment table; line t = 1..64.
namespace table_reinvestissement {
inline constexpr size_t DateSuppression = 2408, DateEnregistrement = 2417;
// A first list of 8 lines, t = 1..8, that only the print reads.
constexpr size_t FamilleRubriqueListe1(int t) { return 26 + 6 * t; }
constexpr size_t CodeRubriqueListe1(int t) { return 74 + 6 * t; }
constexpr size_t DetenteurListe1(int t) { return 115 + 13 * t; }
constexpr size_t MontantListe1(int t) { return 228 + 4 * t; }
constexpr size_t FamilleRubrique(int t) { return 290 + 6 * t; }
constexpr size_t CodeRubrique(int t) { return 674 + 6 * t; }
constexpr size_t Detenteur(int t) { return 1051 + 13 * t; }
constexpr size_t MontantReinvestissement(int t) { return 1892 + 4 * t; }
constexpr size_t PctReinvestissement(int t) { return 2148 + 4 * t; }
}  // namespace table_reinvestissement

using RSimCession = ImageEnregistrement<kTailleSimCession>;
using RDetailValeursCession = ImageEnregistrement<kTailleDetailValeurs>;
using RTableReinvestissement = ImageEnregistrement<kTailleTableReinvestissement>;

// One share-sale study: loaded, computed and printed together.
struct ShareSaleStudy {
  RSimCession simulation;
  RDetailValeursCession detail;
  RTableReinvestissement reinvestissement;
  // What the computation could not do as asked, for the study's note.
  std::vector<std::string> notes;
  // Each seller's gain covered by the retiring manager's fixed allowance,
  // which the reference income of the differential contribution leaves out.
  double abattementFixe[3] = {};
  // Printed under the high-income contribution when its figure rests on
  // incomes the dossier lacks; empty otherwise.
  std::string noteContribution;
};

// The last places of the tables must end inside their records.
static_assert(sim_cession::OptionPFU + 2 == kTailleSimCession);
static_assert(sim_cession::AReinvestir(4, 2) + 4 <= sim_cession::ParPersonne(1493, 0, 1));
static_assert(detail_valeurs::OptionAbattementFixe(2) + 2 == kTailleDetailValeurs);
static_assert(table_reinvestissement::PctReinvestissement(kLignesReinvestissement) + 4 <=
              table_reinvestissement::DateSuppression);
static_assert(table_reinvestissement::DateEnregistrement + 9 == kTailleTableReinvestissement);

}  // namespace velmora
