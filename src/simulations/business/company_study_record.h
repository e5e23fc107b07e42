// The stored practice-to-company studies (PRODUITS): the sale study, its
// yearly detail and the contribution study, as the entry screens lay them out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"
#include "simulations/business/social_charges_record.h"

namespace velmora {

// Entries e = 0..40 of the yearly tables.
inline constexpr int kAnneesEtudeSel = 41;

// Head shared by the sale and the contribution study, up to the social-charges
// options.
struct EnteteEtudeSel {
  // The first four texts carry the 28 characters of the study's key. A TexteCourt<N> takes N + 1
  // bytes, so they fill bytes 0 to 31.
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  // The Libre fields hold the place of bytes this code does not interpret and are named after
  // their offset. Removing or resizing one shifts everything behind it.
  uint8_t Libre32[4];
  TexteCourt<90> Titre;
  // Its first four characters are year 0 of the study and of the yearly tax table.
  TexteCourt<8> DateDebut;            // AAAAMMJJ: the move into the company
  uint8_t Libre136[9];
  // The ninth character tells the person within the dossier, so it decides whose profits are taken
  // out of the household's income.
  TexteCourt<17> CodeClient;          // 9 characters, then the company's 8
  EntierStocke<int16_t> Etape;        // the yearly tax is computed above 1
  // These two incomes join the simulated years in the mean income used for the basic pension
  // points.
  ReelSimple RevenuN1;
  ReelSimple RevenuN2;
  // Used as the start of the career when the profession has no stored period; blank means there is
  // none to use.
  TexteCourt<8> DateInstallation;
  // Part of the profession record's key, and separate from the social-charges code that follows.
  TexteCourt<5> CodProf;              // PROFES
  TexteCourt<8> ProfessionCharges;    // the social-charges engine's code
  EntierStocke<int16_t> ClassePrevoyance;
  EntierStocke<int16_t> ClasseRetraite;
  EntierStocke<int16_t> OptionsCharges[3];
};
// An odd size is possible only if every stored type has an alignment of 1. A plain float or int
// member would bring padding and break the layout, so new fields must use the stored types.
static_assert(sizeof(EnteteEtudeSel) == 207);
static_assert(offsetof(EnteteEtudeSel, Titre) == 36);
static_assert(offsetof(EnteteEtudeSel, DateDebut) == 127);
static_assert(offsetof(EnteteEtudeSel, CodeClient) == 145);
static_assert(offsetof(EnteteEtudeSel, Etape) == 163);
static_assert(offsetof(EnteteEtudeSel, DateInstallation) == 173);
static_assert(offsetof(EnteteEtudeSel, CodProf) == 182);
static_assert(offsetof(EnteteEtudeSel, ProfessionCharges) == 188);
static_assert(offsetof(EnteteEtudeSel, ClassePrevoyance) == 197);
static_assert(offsetof(EnteteEtudeSel, OptionsCharges) == 201);

// A year of the individual practice.
struct AnneeEntrepriseSel {
  // Five bytes, so the amounts behind it start at offset 5, off any 4-byte boundary.
  TexteCourt<4> Annee;
  ReelSimple ChiffreAffaires;
  ReelSimple ChargesExploitation;
  ReelSimple InteretsEmprunt;
  uint8_t Libre17[4];
  ReelSimple AssuranceEmprunt;
  ReelSimple CapitalRembourse;
  ReelSimple Amortissements;
  ReelSimple CotisationMadelin;
  uint8_t Libre37;
};
// 5 + 3 * 4 + 4 + 4 * 4 + 1 = 38 bytes, the step from one year to the next.
static_assert(sizeof(AnneeEntrepriseSel) == 38);

// A year of the company, without its unread last byte.
struct AnneeSocieteSel {
  ReelSimple ChargesExploitation;
  ReelSimple Remuneration;
  ReelSimple Amortissements;
  ReelSimple InteretsEmprunt;
  ReelSimple AssuranceEmprunt;
  ReelSimple CapitalRembourse;
  // Simulating a study overwrites this input, so a study that must keep its entries has to be
  // simulated on a copy.
  ReelSimple RemboursementCreditVendeur;  // input, receives the result
  ReelSimple Dividende;                   // input, receives the result
};
static_assert(sizeof(AnneeSocieteSel) == 32);

// The stored form of a year: the 32 bytes of amounts and one more, which makes the step between
// years 33.
struct AnneeSocieteSelStockee {
  AnneeSocieteSel Annee;
  uint8_t Libre;
};
static_assert(sizeof(AnneeSocieteSelStockee) == 33);

// The company's yearly charges that do not vary with the year.
struct ChargesAnnuellesSel {
  // Six amounts of 4 bytes, laid out alike in both studies though at different offsets.
  ReelSimple TaxeVehicules;
  ReelSimple EconomieTaxeProfessionnelle;  // subtracted
  ReelSimple TaxeApprentissage;
  ReelSimple ContributionSolidarite;
  ReelSimple HonorairesJuridiques;
  ReelSimple AutresFrais;
};
static_assert(sizeof(ChargesAnnuellesSel) == 24);

// The sale study ("SIMBICV1", "SIM_SEL1").
struct RSimSel {
  // The head comes first in both studies, so code that needs only the head can serve either one.
  // Past it the layouts differ.
  EnteteEtudeSel Entete;
  uint8_t Libre207;
  uint8_t OptionCharges;                  // 0 = no
  ReelSimple PrixCession;
  ReelSimple ValeurCorporels;             // sold at net book value
  EntierStocke<int16_t> DureeAmortissement;
  ReelSimple PrixTotal;
  ReelSimple ValeurHistorique;
  ReelSimple PlusValueClientele;
  uint8_t Libre231[4];
  ReelSimple BeneficesNonTaxes;           // and receivables acquired
  EntierStocke<int16_t> AdhesionCGA;      // 2 = member
  ReelSimple ImpotBenefices;
  ReelSimple CapitalSocial;
  ReelSimple CapitalEmprunte;
  EntierStocke<int16_t> NombreEcheances;
  EntierStocke<int16_t> Periodicite;      // 1 monthly, 2 quarterly, 3 yearly
  ReelSimple TauxEmprunt;                 // percent
  ReelSimple TauxAssuranceEmprunt;        // percent
  TexteCourt<8> DateEmprunt;
  uint8_t InteretsALaSociete;             // 0 = no
  ReelSimple FraisSociete;
  uint8_t Libre279[2];
  // Eight bytes, unlike the other rates of this record, which take four: it runs from 281 to 288.
  ReelDouble TauxReserves;                // percent
  uint8_t OptionReserves;
  ReelSimple CreditVendeur;
  uint8_t Libre294[4];
  ReelSimple DettesExigibles;
  ReelSimple FraisGerant;
  uint8_t Libre306[4];
  // Index 0 here is slot 1. The three placement tables run in parallel, so index i in each
  // describes the same placement.
  TexteCourt<5> Rubriques[9];             // slot i + 1
  TexteCourt<30> LibellesPlacement[9];
  uint8_t Libre643[279];
  ReelSimple MontantsPlacement[9];
  uint8_t Libre958[96];
  TexteCourt<1> OptionConditions;         // "O" = yes
  uint8_t Libre1056[2];
  ReelSimple DroitsEnregistrement;
  uint8_t Libre1062[4];
  // The Total fields are named after their offset, like the Libre ones, so a name must follow if
  // its field ever moves.
  ReelSimple Total1066;
  ReelSimple Total1070;
  uint8_t Libre1074[4];
  ReelSimple Total1078;
  uint8_t Libre1082[4];
  ReelSimple Total1086;
  uint8_t Libre1090[2];
};
// The loader copies sizeof bytes straight from the PRODUITS buffer, so these checks are what ties
// each field to its stored place. A failure means the struct has drifted from the record.
static_assert(sizeof(RSimSel) == 1092);
static_assert(offsetof(RSimSel, OptionCharges) == 208);
static_assert(offsetof(RSimSel, PrixCession) == 209);
static_assert(offsetof(RSimSel, DureeAmortissement) == 217);
static_assert(offsetof(RSimSel, PlusValueClientele) == 227);
static_assert(offsetof(RSimSel, BeneficesNonTaxes) == 235);
static_assert(offsetof(RSimSel, AdhesionCGA) == 239);
static_assert(offsetof(RSimSel, CapitalSocial) == 245);
static_assert(offsetof(RSimSel, NombreEcheances) == 253);
static_assert(offsetof(RSimSel, TauxEmprunt) == 257);
static_assert(offsetof(RSimSel, DateEmprunt) == 265);
static_assert(offsetof(RSimSel, InteretsALaSociete) == 274);
static_assert(offsetof(RSimSel, FraisSociete) == 275);
static_assert(offsetof(RSimSel, TauxReserves) == 281);
static_assert(offsetof(RSimSel, OptionReserves) == 289);
static_assert(offsetof(RSimSel, CreditVendeur) == 290);
static_assert(offsetof(RSimSel, DettesExigibles) == 298);
static_assert(offsetof(RSimSel, FraisGerant) == 302);
// Written as base plus one slot: slot 0 would sit at 304, inside the bytes of other fields, so the
// array begins with slot 1 at 310. The two tables below follow the same pattern, with slots of 31
// and 4 bytes.
static_assert(offsetof(RSimSel, Rubriques) == 304 + 6);
static_assert(offsetof(RSimSel, LibellesPlacement) == 333 + 31);
static_assert(offsetof(RSimSel, MontantsPlacement) == 918 + 4);
static_assert(offsetof(RSimSel, OptionConditions) == 1054);
static_assert(offsetof(RSimSel, DroitsEnregistrement) == 1058);
static_assert(offsetof(RSimSel, Total1086) == 1086);

// The sale study's yearly detail ("SIMBICV2", "SIM_SEL2"). Entry 40 of the
// company ends where the yearly charges begin.
struct RSimSelDetail {
  // The same key fields as the head, but only one free byte follows, so the yearly table starts at
  // 33. This record cannot be read as an EnteteEtudeSel.
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  uint8_t Libre32;
  // 41 years of 38 bytes: 33 + 1558 = 1591, where the company's years begin.
  AnneeEntrepriseSel Entreprise[kAnneesEtudeSel];
  // Forty entries only, years 0 to 39. Year 40 is the next member, so go through AnneeSociete
  // rather than index this array.
  AnneeSocieteSelStockee Societe[kAnneesEtudeSel - 1];
  // Starts at 1591 + 40 * 33 = 2911 and takes 32 bytes, up to 2943. With a 33rd byte it would
  // overlap the yearly charges.
  AnneeSocieteSel SocieteDerniere;
  ChargesAnnuellesSel Charges;
  // The life-insurance contract that takes the company's shortfalls.
  TexteCourt<1> UnitesDeCompte;           // "O": unit-linked
  ReelSimple TauxFraisRente;              // entry fees, percent
  ReelSimple RendementRente;              // yearly yield, percent
  TexteCourt<1> Abattement;               // "O": the yearly allowance on gains
  ReelSimple ValeurContratFinale;
  uint8_t DistribueReserveFinale;         // non-zero = yes
  uint8_t ContratCompenseManques;         // non-zero = yes
  ReelSimple BesoinFondsRoulement;

  // Year e of the company; null outside 0..40.
  AnneeSocieteSel* AnneeSociete(int e) {
    if (e < 0 || e >= kAnneesEtudeSel) return nullptr;
    // Year 40 lies outside the array and is taken from its own member, so callers can loop over
    // 0..40 without a special case.
    return e == kAnneesEtudeSel - 1 ? &SocieteDerniere : &Societe[e].Annee;
  }
  const AnneeSocieteSel* AnneeSociete(int e) const {
    // Shares the bounds and the last-year rule with the version above. Dropping const does no
    // harm, as that version writes nothing and the pointer is handed back as const.
    return const_cast<RSimSelDetail*>(this)->AnneeSociete(e);
  }
};
static_assert(sizeof(RSimSelDetail) == 2989);
static_assert(offsetof(RSimSelDetail, Entreprise) == 33);
static_assert(offsetof(RSimSelDetail, Societe) == 1591);
// Forty full steps of 33 bytes, then the short last year.
static_assert(offsetof(RSimSelDetail, SocieteDerniere) == 1591 + 33 * 40);
static_assert(offsetof(RSimSelDetail, Charges) == 2943);
static_assert(offsetof(RSimSelDetail, UnitesDeCompte) == 2967);
static_assert(offsetof(RSimSelDetail, TauxFraisRente) == 2969);
static_assert(offsetof(RSimSelDetail, Abattement) == 2977);
// The yield sits between the entry fees at 2969 and the allowance at 2977; these two checks are
// merely listed in another order.
static_assert(offsetof(RSimSelDetail, RendementRente) == 2973);
static_assert(offsetof(RSimSelDetail, ValeurContratFinale) == 2979);
static_assert(offsetof(RSimSelDetail, DistribueReserveFinale) == 2983);
static_assert(offsetof(RSimSelDetail, BesoinFondsRoulement) == 2985);

// The contribution study ("SIM_SEL3", "SIM_BIC").
struct RSimSelApport {
  EnteteEtudeSel Entete;
  uint8_t Libre207;
  // Here the membership comes before the charges option, at 208 and 210. In the sale study they
  // are at 239 and 208, so an offset from one record must not be reused for the other.
  EntierStocke<int16_t> AdhesionCGA;      // 2 = member
  uint8_t OptionCharges;
  uint8_t Libre211[4];
  ReelSimple ValeurEconomique;
  ReelSimple BeneficesNonTaxes;
  ReelSimple ProvisionsNonUtilisees;
  ReelSimple PlusValueCT;
  ReelSimple MoinsValueCT;
  uint8_t Libre235[4];
  ReelSimple PlusValueLT;
  ReelSimple MoinsValueLT;
  uint8_t Libre247[8];
  ReelSimple TotalImposable;
  ReelSimple ImpotBenefices;
  ReelSimple ImpotPlusValueCT;
  ReelSimple ImpotPlusValueLT;
  ReelSimple ImpotTotal;
  uint8_t Libre275[13];
  // 56 amounts of 4 bytes, from 288 to 511.
  ReelSimple Elements[56];                // summed by the producers in groups
  uint8_t Libre512[4];
  ReelDouble TauxReserves;                // percent
  uint8_t Libre524;
  // The individual years have the same form as in the sale study's detail, but are held in the
  // study itself, so a contribution study needs no second record.
  AnneeEntrepriseSel Entreprise[kAnneesEtudeSel];
  // All 41 years are stored at the full 33 bytes here: 2083 + 41 * 33 = 3436, where the free bytes
  // begin.
  AnneeSocieteSelStockee Societe[kAnneesEtudeSel];
  uint8_t Libre3436[7];
  EntierStocke<int16_t> DureeAmortissement;
  ChargesAnnuellesSel Charges;
  uint8_t ImpositionImmediateLT;
  uint8_t DistribueReserveFinale;
  ReelSimple FraisConstitution;
  uint8_t Libre3475[4];
  ReelSimple MoinsValueDeductible;        // from the global income
  ReelSimple PrelevementsCT;
  ReelSimple PrelevementsLT;
  TexteCourt<1> Report151Octies;          // "1": the deferral applies
  TexteCourt<1> OptionCaracteristiques;   // "O" = yes
  uint8_t Libre3495[12];
  ReelSimple Total3507;
  ReelSimple Total3511;
  uint8_t Libre3515[4];
  ReelSimple Total3519;
  uint8_t Libre3523[2];

  AnneeSocieteSel* AnneeSociete(int e) {
    // Every year is in the array, so the bounds test is enough. Callers must expect null for a
    // year outside 0..40.
    return e < 0 || e >= kAnneesEtudeSel ? nullptr : &Societe[e].Annee;
  }
  const AnneeSocieteSel* AnneeSociete(int e) const {
    return e < 0 || e >= kAnneesEtudeSel ? nullptr : &Societe[e].Annee;
  }
};
// Also odd, so it holds under the same condition as the head: no member may need alignment.
static_assert(sizeof(RSimSelApport) == 3525);
static_assert(offsetof(RSimSelApport, AdhesionCGA) == 208);
static_assert(offsetof(RSimSelApport, OptionCharges) == 210);
static_assert(offsetof(RSimSelApport, ValeurEconomique) == 215);
static_assert(offsetof(RSimSelApport, PlusValueLT) == 239);
static_assert(offsetof(RSimSelApport, TotalImposable) == 255);
static_assert(offsetof(RSimSelApport, ImpotTotal) == 271);
static_assert(offsetof(RSimSelApport, Elements) == 288);
static_assert(offsetof(RSimSelApport, TauxReserves) == 516);
static_assert(offsetof(RSimSelApport, Entreprise) == 525);
// 525 + 41 * 38 = 2083: a change to the size of an individual year shows up here first.
static_assert(offsetof(RSimSelApport, Societe) == 2083);
static_assert(offsetof(RSimSelApport, DureeAmortissement) == 3443);
static_assert(offsetof(RSimSelApport, Charges) == 3445);
static_assert(offsetof(RSimSelApport, ImpositionImmediateLT) == 3469);
static_assert(offsetof(RSimSelApport, FraisConstitution) == 3471);
static_assert(offsetof(RSimSelApport, MoinsValueDeductible) == 3479);
static_assert(offsetof(RSimSelApport, Report151Octies) == 3491);
static_assert(offsetof(RSimSelApport, OptionCaracteristiques) == 3493);
static_assert(offsetof(RSimSelApport, Total3507) == 3507);
static_assert(offsetof(RSimSelApport, Total3519) == 3519);

}  // namespace velmora
