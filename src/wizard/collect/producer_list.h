// Every producer the wizard can call, family by family: its name, which is
// also the routine's name and the table's key, and the shape of its routine
// (what it reads of the call). Each family registers its list (see
// VELMORA_ENREGISTRE_PRODUCTEUR), and the collection branches name a producer
// through `producteur::`, so that a name missing from a list, or a list entry
// whose routine is missing or of another shape, does not build.
//
// The shapes (S: the subject key, n: copies, J: the job key, D: the section
// flags, a DrapeauxSections, O: the option); no two take the same types, so
// a list entry naming the wrong shape does not build:
//   SujetTravail                (S, J)
//   Sujet                       (S)
//   Aucun                       ()
//   SujetCopies                 (S, n)
//   SujetCopiesTravail          (S, n, J)
//   SujetCopiesTravailDrapeaux  (S, n, J, D): the header writers
//   SujetCopiesDrapeauxTravail  (S, n, D, J): the wealth review's chapters
//   SujetTravailCopies          (S, J, n)
//   SujetTravailDrapeaux        (S, J, D)
//   SujetTravailOption          (S, J, O)
//   SujetTravailJauge           (S, J, the gauge)
//   Propre                      the call itself: a routine named after the
//                               producer, taking AppelProducteur, in the
//                               namespace appel_producteur
#pragma once

#include <functional>
#include <string>

#include "wizard/collect/producer_table.h"
#include "wizard/collect/section_flags.h"

// The producer table's own row routines (registered by the table itself).
#define VELMORA_PRODUCTEURS_LIGNES(X) \
  X(SupprimeLignesInterfa, Propre)    \
  X(EcritLigneInterfa, Propre)

// ---- Wealth review --------------------------------------------------------

#define VELMORA_PRODUCTEURS_BILAN(X)                                         \
  X(PrepareImpDocu, SujetTravail)                                            \
  X(PrepareImpNotes, SujetTravail)                                           \
  X(PrepareImpPnf, SujetCopiesDrapeauxTravail)                               \
  X(PrepareImpAssVieN, SujetCopiesDrapeauxTravail)                           \
  X(AlloueSimulationIFI, Aucun)                                              \
  X(PrepareImpSimisf, SujetCopiesDrapeauxTravail)                            \
  X(LibereSimulationIFI, Aucun)                                              \
  X(PrepareImpSyfi, SujetCopiesTravail)                                      \
  /* the dossier print, from the wizard's chapter choice (S: the dossier) */ \
  X(PrepareImpDossier, Sujet)

// ---- Products --------------------------------------------------------------

#define VELMORA_PRODUCTEURS_PRODUITS(X)                               \
  /* free payments, and converted into a life annuity */              \
  X(ImprimeEnteteVersementsLibres, SujetCopiesTravailDrapeaux)        \
  X(ImprimeParametresVersementsLibres, SujetTravail)                  \
  X(ImprimeEvolutionVersementsLibres, SujetTravail)                   \
  X(AllocateFreePaymentsAnnuityStudy, Propre)                         \
  X(ImprimeEnteteVersLibresRenteViagere, SujetCopiesTravailDrapeaux)  \
  X(ImprimeParametresVersLibresRenteViagere, SujetTravail)            \
  X(ImprimeEvolutionCompteVersLibresRenteViagere, SujetTravail)       \
  X(ImprimeEvolutionRentesVersLibresRenteViagere, SujetTravail)       \
  X(ReleaseFreePaymentsAnnuityStudy, Propre)                          \
  /* partial surrenders, deferred payment, death cover */             \
  X(ImprimeRachatsPartiels, SujetCopiesTravail)                       \
  X(CollecteImpPdiff, Propre)                                         \
  X(ImprimeCapitalDeces, SujetTravail)                                \
  X(ImprimeCapitalDecesRenteViagere, SujetTravail)                    \
  X(ImprimeCapitalDecesRenteTemporaire, SujetTravail)                 \
  /* whole life and exit in capital */                                \
  X(EcritEnteteVieEntiereAutofinancee, SujetCopiesTravailDrapeaux)    \
  X(EcritParametresVieEntiereAutofinancee, SujetTravail)              \
  X(EcritEvolutionVieEntiereAutofinancee, SujetTravail)               \
  X(EcritEnteteVieEntierePU, SujetCopiesTravailDrapeaux)              \
  X(EcritParametresVieEntierePU, SujetTravail)                        \
  X(EcritEvolutionVieEntierePU, SujetTravail)                         \
  X(EcritEnteteVieEntierePP, SujetCopiesTravailDrapeaux)              \
  X(EcritParametresVieEntierePP, SujetTravail)                        \
  X(EcritEvolutionVieEntierePP, SujetTravail)                         \
  X(ImprimeEnteteSortieCapitalPU, SujetCopiesTravailDrapeaux)         \
  X(ImprimeParametresSortieCapitalPU, SujetTravail)                   \
  X(ImprimeEvolutionSortieCapitalPU, SujetTravail)                    \
  X(ImprimeEnteteSortieCapitalPP, SujetCopiesTravailDrapeaux)         \
  X(ImprimeParametresSortieCapitalPP, SujetTravail)                   \
  X(ImprimeEvolutionSortieCapitalPP, SujetTravail)                    \
  /* savings ending in a life annuity or in programmed withdrawals */ \
  X(ImprimeEnteteRenteViagerePU, SujetCopiesTravailDrapeaux)          \
  X(ImprimeParametresRenteViagerePU, SujetTravail)                    \
  X(ImprimeEvolutionCapitalisationRenteViagerePU, SujetTravail)       \
  X(ImprimeEvolutionRentesRenteViagerePU, SujetTravail)               \
  X(ImprimeEnteteRenteViagerePP, SujetCopiesTravailDrapeaux)          \
  X(ImprimeParametresRenteViagerePP, SujetTravail)                    \
  X(ImprimeEvolutionCapitalisationRenteViagerePP, SujetTravail)       \
  X(ImprimeEvolutionRentesRenteViagerePP, SujetTravail)               \
  X(ImprimeEnteteRetraitsPartielsPU, SujetCopiesTravailDrapeaux)      \
  X(ImprimeParametresRetraitsPartielsPU, SujetTravail)                \
  X(ImprimeEvolutionCapitalisationRetraitsPartielsPU, SujetTravail)   \
  X(ImprimeEvolutionRetraitsRetraitsPartielsPU, SujetTravail)         \
  X(ImprimeEnteteRetraitsPartielsPP, SujetCopiesTravailDrapeaux)      \
  X(ImprimeParametresRetraitsPartielsPP, SujetTravail)                \
  X(ImprimeEvolutionCapitalisationRetraitsPartielsPP, SujetTravail)   \
  X(ImprimeEvolutionRetraitsRetraitsPartielsPP, SujetTravail)         \
  /* income complement and provident projection of one person */      \
  X(ImprimeComplementRevenu, SujetCopies)                             \
  X(ImprimeProjectionPrevoyance, SujetCopiesTravail)                  \
  /* the deductible retirement plans */                               \
  X(ChargeSimulationPERP, Sujet)                                      \
  X(EcritEntetePERP, SujetTravailDrapeaux)                            \
  X(EcritMargesPERP, SujetTravail)                                    \
  X(EcritIncidenceFiscalePERP, SujetTravail)                          \
  X(EcritEvolutionComptePERP, SujetTravail)                           \
  X(EcritEvolutionRentesPERP, SujetTravail)                           \
  X(EcritReinvestissementCapitalPERP, SujetTravail)                   \
  X(EcritReinvestissementRentePERP, SujetTravailOption)               \
  X(ImprimeNouveauPER, SujetTravail)                                  \
  X(EcritEnteteMadelin, SujetCopiesTravailDrapeaux)                   \
  X(EcritMargesMadelin, SujetTravail)                                 \
  X(EcritIncidenceFiscaleMadelin, SujetTravail)                       \
  X(EcritEvolutionCompteMadelin, SujetTravail)                        \
  X(EcritEvolutionRentesMadelin, SujetTravail)                        \
  X(EcritReinvestissementCapitalMadelin, SujetTravail)                \
  X(EcritReinvestissementRenteMadelin, SujetTravailOption)

// ---- Real estate -------------------------------------------------------------

// The rental investment studies, also printed from their own list.
#define VELMORA_PRODUCTEURS_ETUDES_LOCATIVES(X)                \
  X(EcritEnteteImpSimAcquisImmo, Propre)                       \
  X(EcritParametresSimAcquisImmo, Propre)                      \
  X(EcritFiscaliteSimAcquisImmo, SujetTravail)                 \
  X(EcritEnteteImpSimAcquisImmoNv, SujetCopiesTravailDrapeaux) \
  X(EcritParametresSimAcquisImmoNv, SujetTravail)              \
  X(EcritFiscaliteSimAcquisImmoNv, SujetTravail)               \
  X(EcritEnteteImpSimAcquisImmoRF, SujetCopiesTravailDrapeaux) \
  X(EcritParametresSimAcquisImmoRF, SujetTravail)              \
  X(EcritFiscaliteSimAcquisImmoRF, SujetTravail)

#define VELMORA_PRODUCTEURS_IMMOBILIER(X)            \
  /* O: the print mode, "1" the household's loans */ \
  X(PrepareImpEmpr, SujetTravailOption)              \
  X(PrepareImpPluVaIM, SujetTravailCopies)           \
  X(PrepareImpPluVaIR, SujetTravail)

// ---- Furnished rental and property companies --------------------------------

#define VELMORA_PRODUCTEURS_MEUBLES(X)                                  \
  X(PrepareImpSimNLMP, SujetTravail)                                    \
  X(PrepareImpSimNBIC, SujetTravailJauge)                               \
  X(PrepareImpSimLMP, SujetTravailJauge)                                \
  X(EcritEnteteImpSimMIS, SujetTravail)                                 \
  X(EcritEtudeSimMIS, SujetTravail)                                     \
  X(EcritEnteteImpSimSCI, SujetCopiesTravailDrapeaux)                   \
  X(EcritParametresSimSCI, SujetTravail)                                \
  X(EcritFiscaliteSimSCI, SujetTravail)                                 \
  X(EcritSocieteExploitationSimSCI, SujetTravail)                       \
  /* the SCI comparison screen's rows, from the menu's print by code */ \
  X(EcritSyntheseSimSCI, Propre)                                        \
  X(EcritComparaisonSimSCI, Propre)

// ---- Disposal --------------------------------------------------------------

#define VELMORA_PRODUCTEURS_CESSIONS(X)               \
  X(PrepareImpSimCes, Propre)                         \
  X(PrepareImpSimCFD, Propre)                         \
  X(PrepareImpSimCIR, Propre)                         \
  X(PrepareImpCEImm3, SujetTravail)                   \
  X(PrepareImpSynCE, SujetTravail)                    \
  X(PrepareImpCessEI, SujetTravail)                   \
  X(PrepareImpCessEIG, SujetTravail)                  \
  X(ChargeSimulationCessionEI, Sujet)                 \
  X(EcritEnteteImpCessEI, SujetTravail)               \
  X(EcritPlusValuesProCessEI, SujetTravail)           \
  X(EcritElementsActifCessEI, SujetTravail)           \
  X(EcritLocationGeranceCessEI, SujetTravail)         \
  X(EcritPlusValuesAmortissablesCessEI, SujetTravail) \
  X(EcritReinvestissementCessEI, SujetTravail)        \
  X(EcritImmeublesCessEI, SujetTravail)               \
  X(EcritDetailCalculCessEI, SujetTravail)

// ---- Business ----------------------------------------------------------------

// The takeovers, by natural persons, by the family, by a holding (H1, H2),
// of a sole proprietorship; and the dismembered shares.
#define VELMORA_PRODUCTEURS_REPRISES(X)          \
  X(PrepareImpSimPP, SujetTravail)               \
  X(EcritEnteteImpSimPP, SujetTravail)           \
  X(EcritFichesIndividuellesSimPP, SujetTravail) \
  X(PrepareImpSimFam, SujetTravail)              \
  X(EcritEnteteImpSimFam, SujetTravail)          \
  X(EcritCreditVendeurSimFam, SujetTravail)      \
  X(PrepareImpSimH1, SujetTravail)               \
  X(EcritEnteteImpSimH1, SujetTravail)           \
  X(EcritRentabiliteSimH1, SujetTravail)         \
  X(PrepareImpSimH2, SujetTravail)               \
  X(EcritEnteteImpSimH2, SujetTravail)           \
  X(EcritTresorerieHoldingSimH2, SujetTravail)   \
  X(PrepareImpSimEI, SujetTravail)               \
  X(EcritEnteteImpSimEI, SujetTravail)           \
  X(EcritParametresSimEI, SujetTravail)          \
  X(EcritResultatSimEI, SujetTravail)            \
  X(PrepareImpSelDembr, SujetTravail)            \
  X(EcritEnteteImpSelDembr, SujetTravail)        \
  X(EcritEtudeSelDembr, SujetTravail)

// A practice moved into a SELARL: by sale, by contribution, their synthesis.
#define VELMORA_PRODUCTEURS_SELARL(X)                       \
  X(PrepareImpSelarl, SujetTravail)                         \
  X(EcritEnteteImpSelarl, SujetTravail)                     \
  X(EcritCessionSelarl, SujetTravail)                       \
  X(EcritConstitutionSelarl, SujetTravail)                  \
  X(EcritSituationVendeurSelarl, SujetTravail)              \
  X(EcritComptesExploitationSelarl, SujetTravail)           \
  X(EcritResultatsFiscauxSelarl, SujetTravail)              \
  X(EcritTresoreriesSelarl, SujetTravail)                   \
  X(EcritBudgetsSelarl, SujetTravail)                       \
  X(EcritAnnexeIndividuelleSelarl, SujetTravail)            \
  X(EcritAnnexeSocieteSelarl, SujetTravail)                 \
  X(EcritBilanSelarl, SujetTravail)                         \
  X(EcritRetraiteSelarl, SujetTravail)                      \
  X(PrepareImpSelarl2, SujetTravail)                        \
  X(EcritEnteteImpSelarl2, SujetTravail)                    \
  X(EcritCaracteristiquesSelarl2, SujetTravail)             \
  X(EcritMiseEnSocieteSelarl2, SujetTravail)                \
  X(EcritCompteExploitationIndividuelSelarl2, SujetTravail) \
  X(EcritCompteExploitationSocieteSelarl2, SujetTravail)    \
  X(EcritResultatsFiscauxSelarl2, SujetTravail)             \
  X(EcritTresoreriesSelarl2, SujetTravail)                  \
  X(EcritBudgetsSelarl2, SujetTravail)                      \
  X(EcritAnnexeIndividuelleSelarl2, SujetTravail)           \
  X(EcritAnnexeSocieteSelarl2, SujetTravail)                \
  X(EcritBilanSelarl2, SujetTravail)                        \
  X(EcritRetraiteSelarl2, SujetTravail)                     \
  X(PrepareImpSelarl3, SujetTravail)

// A trader's business moved into a SARL: by sale, by contribution, their
// synthesis (the sale study by S, the contribution study by the second key).
#define VELMORA_PRODUCTEURS_BIC(X)                      \
  X(PrepareImpBicV, SujetTravail)                       \
  X(EcritEnteteImpBicV, SujetTravail)                   \
  X(EcritCessionBicV, SujetTravail)                     \
  X(EcritConstitutionBicV, SujetTravail)                \
  X(EcritSituationVendeurBicV, SujetTravail)            \
  X(EcritComptesExploitationBicV, SujetTravail)         \
  X(EcritResultatsFiscauxBicV, SujetTravail)            \
  X(EcritTresoreriesBicV, SujetTravail)                 \
  X(EcritBudgetsBicV, SujetTravail)                     \
  X(EcritAnnexeIndividuelleBicV, SujetTravail)          \
  X(EcritAnnexeSocieteBicV, SujetTravail)               \
  X(EcritBilanBicV, SujetTravail)                       \
  X(EcritRetraiteBicV, SujetTravail)                    \
  X(PrepareImpBic, SujetTravail)                        \
  X(EcritEnteteImpBic, SujetTravail)                    \
  X(EcritCaracteristiquesBic, SujetTravail)             \
  X(EcritMiseEnSocieteBic, SujetTravail)                \
  X(EcritCompteExploitationIndividuelBic, SujetTravail) \
  X(EcritCompteExploitationSocieteBic, SujetTravail)    \
  X(EcritResultatsFiscauxBic, SujetTravail)             \
  X(EcritTresoreriesBic, SujetTravail)                  \
  X(EcritBudgetsBic, SujetTravail)                      \
  X(EcritAnnexeIndividuelleBic, SujetTravail)           \
  X(EcritAnnexeSocieteBic, SujetTravail)                \
  X(EcritBilanBic, SujetTravail)                        \
  X(EcritRetraiteBic, SujetTravail)                     \
  X(PrepareImpBicS, Propre)

#define VELMORA_PRODUCTEURS_SOCIETES(X) \
  VELMORA_PRODUCTEURS_REPRISES(X)       \
  VELMORA_PRODUCTEURS_SELARL(X)         \
  VELMORA_PRODUCTEURS_BIC(X)

// ---- Projections and tax shield ---------------------------------------------

// The current wealth projection works on the wizard's simulation object; the
// older ones load their work area from the dossier. Each hands back its job key.
#define VELMORA_PRODUCTEURS_PROJECTION(X) X(PrepareImpProject, Propre)

#define VELMORA_PRODUCTEURS_PROJECTIONS_ANCIENNES(X) \
  X(PrepareImpProjPat, Propre)                       \
  X(PrepareImpProjBud, Propre)                       \
  X(PrepareImpProj, Propre)

#define VELMORA_PRODUCTEURS_BOUCLIER(X) X(PrepareImpSimUBF, Propre)

#define VELMORA_PRODUCTEURS(X)                 \
  VELMORA_PRODUCTEURS_LIGNES(X)                \
  VELMORA_PRODUCTEURS_BILAN(X)                 \
  VELMORA_PRODUCTEURS_PRODUITS(X)              \
  VELMORA_PRODUCTEURS_ETUDES_LOCATIVES(X)      \
  VELMORA_PRODUCTEURS_IMMOBILIER(X)            \
  VELMORA_PRODUCTEURS_MEUBLES(X)               \
  VELMORA_PRODUCTEURS_CESSIONS(X)              \
  VELMORA_PRODUCTEURS_SOCIETES(X)              \
  VELMORA_PRODUCTEURS_PROJECTION(X)            \
  VELMORA_PRODUCTEURS_PROJECTIONS_ANCIENNES(X) \
  VELMORA_PRODUCTEURS_BOUCLIER(X)

namespace velmora {

// A producer's name, only to be had from the lists above.
class NomProducteur {
 public:
  explicit constexpr NomProducteur(const char* texte) : texte_(texte) {}
  constexpr const char* texte() const { return texte_; }
  operator std::string() const { return texte_; }

 private:
  const char* texte_;
};

namespace producteur {
#define VELMORA_NOM_PRODUCTEUR(nom, forme) inline constexpr NomProducteur nom{#nom};
VELMORA_PRODUCTEURS(VELMORA_NOM_PRODUCTEUR)
#undef VELMORA_NOM_PRODUCTEUR
}  // namespace producteur

// Every producer's name, in the lists' order.
inline constexpr NomProducteur kTousProducteurs[] = {
#define VELMORA_NOM_PRODUCTEUR(nom, forme) producteur::nom,
    VELMORA_PRODUCTEURS(VELMORA_NOM_PRODUCTEUR)
#undef VELMORA_NOM_PRODUCTEUR
};

// ---- The shapes: each calls its routine F with what it reads of the call ----

namespace forme_producteur {

template <void (*F)(const std::string&, const std::string&)>
void SujetTravail(AppelProducteur& a) { F(a.cle, a.cleImpression); }

template <void (*F)(const std::string&)>
void Sujet(AppelProducteur& a) { F(a.cle); }

template <void (*F)()>
void Aucun(AppelProducteur&) { F(); }

template <void (*F)(const std::string&, int)>
void SujetCopies(AppelProducteur& a) { F(a.cle, a.exemplaires); }

template <void (*F)(const std::string&, int, const std::string&)>
void SujetCopiesTravail(AppelProducteur& a) { F(a.cle, a.exemplaires, a.cleImpression); }

template <void (*F)(const std::string&, int, const std::string&, const DrapeauxSections&)>
void SujetCopiesTravailDrapeaux(AppelProducteur& a) {
  F(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
}

template <void (*F)(const std::string&, int, const DrapeauxSections&, const std::string&)>
void SujetCopiesDrapeauxTravail(AppelProducteur& a) {
  F(a.cle, a.exemplaires, a.drapeaux, a.cleImpression);
}

template <void (*F)(const std::string&, const std::string&, int)>
void SujetTravailCopies(AppelProducteur& a) { F(a.cle, a.cleImpression, a.exemplaires); }

template <void (*F)(const std::string&, const std::string&, const DrapeauxSections&)>
void SujetTravailDrapeaux(AppelProducteur& a) { F(a.cle, a.cleImpression, a.drapeaux); }

template <void (*F)(const std::string&, const std::string&, const std::string&)>
void SujetTravailOption(AppelProducteur& a) { F(a.cle, a.cleImpression, a.option); }

template <void (*F)(const std::string&, const std::string&, const std::function<void(int)>&)>
void SujetTravailJauge(AppelProducteur& a) { F(a.cle, a.cleImpression, a.jauge); }

template <void (*F)(AppelProducteur&)>
void Propre(AppelProducteur& a) { F(a); }

}  // namespace forme_producteur

// Where a family defines the routines of its producers of shape Propre.
namespace appel_producteur {}

// Registers the producer `nom` of a list: its routine `nom`, of the list's
// shape, must be declared where the list is registered (in
// `appel_producteur` for the shape Propre).
#define VELMORA_ENREGISTRE_PRODUCTEUR(nom, forme)                               \
  {                                                                             \
    using namespace ::velmora::appel_producteur;                                \
    ::velmora::EnregistreProducteur(::velmora::producteur::nom,                 \
                                    &::velmora::forme_producteur::forme<&nom>); \
  }

}  // namespace velmora
