// The stored studies of the transfer of a sole proprietorship, for value
// (1 374 bytes of the PRODUITS record "SIMCEEI") or free (1 282 bytes, same
// type, the donation's layout), with their detail record "SIMCEEIT": the
// business's assets in seven elements and the lease-management fees.
// Offsets are those of the stored record, header included; the host screens
// own the bytes this program leaves unnamed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/database/records.h"
#include "simulations/disposal/shareholding_record.h"

namespace velmora {

inline constexpr int kImmeublesCessionEI = 25;
inline constexpr int kCategoriesCessionEI = 15;  // 13 used
inline constexpr int kBeneficiairesCessionEI = 20;
inline constexpr int kElementsActifCessionEI = 7;

// The first 818 bytes, the same in both layouts. Where the sale's bytes are
// the screens' own, the donation names its fields.
struct EnteteCessionEI {
  TexteCourt<8> TypeSimulation;
  TexteCourt<8> SousCode;
  TexteCourt<9> CodeDossier;
  TexteCourt<3> NumeroSimulation;
  uint8_t Inconnu32[23];
  TexteCourt<8> DateTransmission;  // donation, AAAAMMJJ
  uint8_t Inconnu64[18];
  TexteCourt<50> Designation;
  TexteCourt<17> CleParticipation;  // CODCLEF of the business's holding
  ReelSimple ValeurEconomiqueActifs;
  ReelSimple RevenusExploitation;
  ReelSimple ProvisionsNonEmployees;
  ReelSimple TotalRevenusExploitation;
  ReelSimple PVBruteCourtTerme;
  ReelSimple MVCourtTerme;       // a positive amount
  ReelSimple PVNetteCourtTerme;  // donation
  ReelSimple PVBruteLongTerme;
  ReelSimple MVLongTerme;
  ReelSimple BaseImpotCourtTerme;
  ReelSimple BaseImpotLongTerme;
  ReelSimple PVNetteLongTerme;  // donation
  ReelSimple ImpotRevenusExploitation;
  ReelSimple ImpotCourtTerme;
  ReelSimple ImpotLongTerme;
  ReelSimple TotalImpots;
  ReelSimple FraisCession;      // donation: a copy of ImpotRevenusExploitation
  ReelSimple SoldeAReinvestir;  // donation: Passif, the business's liabilities
  uint8_t TMIDossier;           // donation: non-zero takes the rate from CLIENT
  ReelSimple TMICedant;         // percent
  ReelSimple PremiereRedevance;
  ReelSimple IndexationAnnuelle;
  TexteCourt<8> CodeClient;
  char PersonneCedante;  // donation: "1" or "2"
  uint8_t Inconnu246[2];
  ReelSimple EmpruntsProfessionnels;
  TexteCourt<1> Option151SeptiesA;  // donation: "O" the owner retires
  ReelSimple BasePSCourtTerme;
  ReelSimple BasePSLongTerme;
  TexteCourt<1> Exclusion151Septies;  // donation: "O" the turnovers are not looked at
  ReelSimple PVCourtTermeImmeubles;
  ReelSimple PVLongTermeImmeubles;
  ReelSimple AbattementImmeubles;
  ReelSimple PVCourtTermeImmeublesRetenue;
  ReelSimple PVLongTermeImmeublesImposable;
  ReelSimple Inconnu284[2];  // the donation clears them
  ReelSimple ImpotCourtTermeImmeubles;
  ReelSimple ImpotLongTermeImmeubles;
  uint8_t Inconnu300[2];
  ReelSimple ValeurImmeubles;
  ReelSimple ValeurImmeublesTransmis;  // donation
  ReelSimple ProfitStock;
  ReelSimple ValeurCessionStock;
  TexteCourt<17> CleImmeuble[kImmeublesCessionEI];
  TexteCourt<1> SortImmeuble[kImmeublesCessionEI];  // "2" sold with the business
};
static_assert(sizeof(EnteteCessionEI) == 818);
static_assert(offsetof(EnteteCessionEI, DateTransmission) == 55);
static_assert(offsetof(EnteteCessionEI, Designation) == 82);
static_assert(offsetof(EnteteCessionEI, CleParticipation) == 133);
static_assert(offsetof(EnteteCessionEI, ValeurEconomiqueActifs) == 151);
static_assert(offsetof(EnteteCessionEI, PVNetteCourtTerme) == 175);
static_assert(offsetof(EnteteCessionEI, PVBruteLongTerme) == 179);
static_assert(offsetof(EnteteCessionEI, PVNetteLongTerme) == 195);
static_assert(offsetof(EnteteCessionEI, TotalImpots) == 211);
static_assert(offsetof(EnteteCessionEI, SoldeAReinvestir) == 219);
static_assert(offsetof(EnteteCessionEI, TMIDossier) == 223);
static_assert(offsetof(EnteteCessionEI, TMICedant) == 224);
static_assert(offsetof(EnteteCessionEI, CodeClient) == 236);
static_assert(offsetof(EnteteCessionEI, PersonneCedante) == 245);
static_assert(offsetof(EnteteCessionEI, EmpruntsProfessionnels) == 248);
static_assert(offsetof(EnteteCessionEI, Option151SeptiesA) == 252);
static_assert(offsetof(EnteteCessionEI, BasePSCourtTerme) == 254);
static_assert(offsetof(EnteteCessionEI, Exclusion151Septies) == 262);
static_assert(offsetof(EnteteCessionEI, PVCourtTermeImmeubles) == 264);
static_assert(offsetof(EnteteCessionEI, Inconnu284) == 284);
static_assert(offsetof(EnteteCessionEI, ImpotCourtTermeImmeubles) == 292);
static_assert(offsetof(EnteteCessionEI, ValeurImmeubles) == 302);
static_assert(offsetof(EnteteCessionEI, ValeurImmeublesTransmis) == 306);
static_assert(offsetof(EnteteCessionEI, ProfitStock) == 310);
static_assert(offsetof(EnteteCessionEI, CleImmeuble) == 318);
static_assert(offsetof(EnteteCessionEI, SortImmeuble) == 768);

// The sale: then each person's reinvestment tables (percentages and yields
// as texts) and the social levies.
struct RSimCessionEIOnereuse {
  EnteteCessionEI e;
  TexteCourt<8> PctReinvestissement[2][kCategoriesCessionEI];
  TexteCourt<8> TauxRendementReinvestissement[2][kCategoriesCessionEI];
  TexteCourt<1> OptionReinvestissement[2];
  ReelSimple PSCourtTerme;
  ReelSimple PSLongTerme;
  ReelSimple MVImputableRevenuGlobal;
};
static_assert(sizeof(RSimCessionEIOnereuse) == 1374);
static_assert(offsetof(RSimCessionEIOnereuse, TauxRendementReinvestissement) == 1088);
static_assert(offsetof(RSimCessionEIOnereuse, OptionReinvestissement) == 1358);
static_assert(offsetof(RSimCessionEIOnereuse, PSCourtTerme) == 1362);
static_assert(offsetof(RSimCessionEIOnereuse, MVImputableRevenuGlobal) == 1370);

// The donation: then the beneficiaries, the options and the levies.
struct RSimCessionEIGratuiteEnreg {
  EnteteCessionEI e;
  TexteCourt<13> CodeBeneficiaire[kBeneficiairesCessionEI];  // SUCCRESE heir key
  ReelSimple PartBeneficiaire[kBeneficiairesCessionEI];
  TexteCourt<1> Option41;    // "O": the gains are deferred (art. 41)
  TexteCourt<1> Option787C;  // "O": art. 787 C applies to the duties
  uint8_t Inconnu1182[4];
  ReelSimple DroitsDonationBeneficiaire[kBeneficiairesCessionEI];
  ReelSimple PSCourtTerme;
  ReelSimple PSLongTerme;
  ReelSimple MVImputableRevenuGlobal;
  uint8_t Inconnu1278[4];
};
static_assert(sizeof(RSimCessionEIGratuiteEnreg) == 1282);
static_assert(offsetof(RSimCessionEIGratuiteEnreg, PartBeneficiaire) == 1098);
static_assert(offsetof(RSimCessionEIGratuiteEnreg, Option41) == 1178);
static_assert(offsetof(RSimCessionEIGratuiteEnreg, Option787C) == 1180);
static_assert(offsetof(RSimCessionEIGratuiteEnreg, DroitsDonationBeneficiaire) == 1186);
static_assert(offsetof(RSimCessionEIGratuiteEnreg, PSCourtTerme) == 1266);
static_assert(offsetof(RSimCessionEIGratuiteEnreg, MVImputableRevenuGlobal) == 1274);

// The detail: elements 1 and 2 held less than two years (1 not depreciable),
// 3 and 4 not depreciable held longer (3 customers and lease right), 5 to 7
// depreciable held longer (5 fittings, 6 equipment). The donation reads the
// first 307 bytes only.
struct RSimCessionEIDetailEnreg {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  uint8_t Inconnu32[31];
  ReelSimple ValeurOrigine[kElementsActifCessionEI];
  ReelSimple Amortissement[kElementsActifCessionEI];
  ReelSimple PrixCession[kElementsActifCessionEI];
  ReelSimple PVCourtTermeElement[kElementsActifCessionEI];
  ReelSimple PVLongTermeElement[kElementsActifCessionEI];
  ReelSimple MVCourtTermeElement[kElementsActifCessionEI];
  ReelSimple MVLongTermeElement[kElementsActifCessionEI];
  ReelSimple RedevanceTTC[5];
  uint8_t Inconnu279[72];
  TexteCourt<30> LibelleReinvestissement[12];
  TexteCourt<30> Libelle2Reinvestissement[12];
  ReelSimple MontantReinvestissement[12];
  uint8_t Inconnu1143[28];
};
static_assert(sizeof(RSimCessionEIDetailEnreg) == 1171);
static_assert(offsetof(RSimCessionEIDetailEnreg, ValeurOrigine) == 63);
static_assert(offsetof(RSimCessionEIDetailEnreg, MVLongTermeElement) == 231);
static_assert(offsetof(RSimCessionEIDetailEnreg, RedevanceTTC) == 259);
static_assert(offsetof(RSimCessionEIDetailEnreg, LibelleReinvestissement) == 351);
static_assert(offsetof(RSimCessionEIDetailEnreg, Libelle2Reinvestissement) == 723);
static_assert(offsetof(RSimCessionEIDetailEnreg, MontantReinvestissement) == 1095);
inline constexpr size_t kLongueurDetailDonationEI = 307;

// The outcome of the exemptions the detail prints: regime bits
// (RegimeExonerationEI), exempt percentages, and what they were measured on.
struct RResultatExonerationCessEI {
  uint8_t RegimeExoneration = 0;
  float TauxExoIRFonds = 0, TauxExoIRImmobilier = 0, TauxExoPSFonds = 0,
        TauxExoPSImmobilier = 0;
  float ChiffreAffairesVente = 0, ChiffreAffairesServices = 0;
  float ValeurParticipation = 0, StocksCreances = 0;
};

inline constexpr int kLignesDetailCessionEI = 30;

// The last study loaded and what its print computed, shared by the entry
// and the section writers the batch of ticked simulations calls one by one.
extern RSimCessionEIOnereuse RSimCessionEI;
extern RSimCessionEIGratuiteEnreg RSimCessionEIGratuite;
extern RSimCessionEIDetailEnreg RSimCessionEIDetail;
extern RResultatExonerationCessEI ResultatExonerationCessEI;
extern RBiensImmobiliersEntreprise TabBiensImmobiliersEntreprise;
extern std::string DetailCalculCessEI[kLignesDetailCessionEI];
void ReinitialiseCessionEI();

}  // namespace velmora
