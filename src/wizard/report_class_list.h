// From a print code to the report class that prints it, in one list.
//
// kTableDispatch (at the end) gives each print code its document code and its
// class in the current and in the older layout. Each class is declared once,
// below, in the list of the family that draws it; the family registers its
// list (VELMORA_ENREGISTRE_CLASSE) and its tables name a class through
// `classe::`. So a misspelt class name does not build, nor a listed class
// whose family has no C++ class of that name.
//
// A class that no family draws yet goes in VELMORA_CLASSES_NON_DESSINEES:
// the wizard then says the study has no layout rather than print a bare
// divider. The registry's test holds every other listed class registered.
#pragma once

#include <span>

// ---- Current layout ---------------------------------------------------------

#define VELMORA_CLASSES_BILAN(X) \
  X(Timp_Notes_V2)               \
  X(TImp_DocAPreparer_V2)        \
  X(Timp_actif_V2)               \
  X(Timp_rend_V2)                \
  X(Timp_succ_V2)                \
  X(Timp_bilan_ir_V2)            \
  X(Timp_isf_V2)                 \
  X(Timp_simisf_V2)              \
  X(Timp_flux_V2)                \
  X(Timp_ProjBienBudg_V2)        \
  X(Timp_gene_V2)                \
  X(Timp_evol1_V2)               \
  X(TImp_EvolOKW_V2)             \
  X(Timp_succ1_V2)

// A note between entries has to be a block comment: the backslashes join the lines before comments
// are removed, so a // here would swallow every entry after it. Timp_AssVieN and Timp_SimNewPER_V2
// have no twin in an older list; each fills both class columns of its line in kTableDispatch
// (IMPSIMAVN and IMPNEWPER). The older twins of the others are spread over three lists: that of
// Timp_pupp_V2, for one, is in VELMORA_CLASSES_BILAN_ANCIEN.
#define VELMORA_CLASSES_PRODUITS(X)                                          \
  X(Timp_FiscaRetraitPU_V2)                                                  \
  X(Timp_RetPartPP_V2)                                                       \
  X(Timp_RetPartPU_V2)                                                       \
  X(Timp_RenViagPP_V2)                                                       \
  X(Timp_RenViagPU_V2)                                                       \
  /* retirement plans and capital exits */                                   \
  X(Timp_SimMad_V2)                                                          \
  X(Timp_SortCapPP_V2)                                                       \
  X(Timp_SortCapPU_V2)                                                       \
  X(Timp_SimPERP_V2)                                                         \
  X(Timp_SimNewPER_V2)                                                       \
  /* the wealth review's retirement, provident and needs chapters, and the   \
     provident projection */                                                 \
  X(Timp_pupp_V2)                                                            \
  X(Timp_prevo_V2)                                                           \
  X(Timp_preco_V2)                                                           \
  X(Timp_retraite_V2)                                                        \
  X(Timp_ProjEvolPrev_V2)                                                    \
  /* free payments, whole life, death cover and the savings study (which    \
     the wizard names in both layouts) */                                    \
  X(Timp_VerRetLib_V2)                                                       \
  X(Timp_VerLibRtViag_V2)                                                    \
  X(Timp_SimVieEntPP_V2)                                                     \
  X(Timp_SimVieEntPU_V2)                                                     \
  X(Timp_SimVieEntPPAuto_V2)                                                 \
  X(Timp_SimTempDec_V2)                                                      \
  X(Timp_SimKDCRevAut_V2)                                                    \
  X(Timp_SimKDCViag_V2)                                                      \
  X(Timp_AssVieN)

#define VELMORA_CLASSES_IMMOBILIER(X) \
  X(Timp_emp_V2)                      \
  X(Timp_AmortiEmp_V2)                \
  X(Timp_SimAcquisImmo_V2)            \
  X(Timp_SimAcquisImmoNv_V2)          \
  X(Timp_SimAcquisImmoRF_V2)          \
  X(Timp_PlusValuesImmo_V2)           \
  X(Timp_PlusValuesImmoUsa_V2)        \
  X(Timp_SimLmp_V2)                   \
  X(Timp_SimCessImmo_V2)              \
  X(Timp_SimnBIC_V2)                  \
  X(Timp_SimnLmp_V2)

// Entries follow each other with no separator, so the macro passed as X must bring its own: a
// semicolon when it makes declarations, a comma when it makes array rows. The older twin of
// Timp_PayDiffere_V2 is in VELMORA_CLASSES_COUVERTURE_EPARGNE; the other ten have theirs in
// VELMORA_CLASSES_AFFAIRES_ANCIENNES.
#define VELMORA_CLASSES_AFFAIRES(X) \
  X(Timp_PayDiffere_V2)             \
  X(Timp_SimCess_V2)                \
  X(Timp_SimCesF_V2)                \
  X(Timp_SimCesP_V2)                \
  X(Timp_SimCessEI_V2)              \
  X(TImp_Synth_SimCess_V2)          \
  X(Timp_ReprPP_V2)                 \
  X(Timp_ReprFam_V2)                \
  X(Timp_ReprH1_V2)                 \
  X(Timp_ReprH2_V2)                 \
  X(Timp_ReprEI_V2)

// Case counts in these names, and the three prefixes Timp_, TImp_ and TIMP_ all occur here. The
// entry's spelling becomes the constant, its text and the C++ class looked up at registration, so
// TIMP_SIMMIS_V2 written as Timp_SIMMIS_V2 in one place only would not build. The older twin of
// Timp_pnf_V2 is in VELMORA_CLASSES_BILAN_ANCIEN, the others in
// VELMORA_CLASSES_COUVERTURE_EPARGNE.
#define VELMORA_CLASSES_PROJECTIONS(X) \
  X(Timp_SIMUBF_V2)                    \
  X(Timp_SynthFisc_V2)                 \
  X(Timp_pnf_V2)                       \
  X(TIMP_SIMMIS_V2)                    \
  X(Timp_Proj_V2)                      \
  X(Timp_Budj_V2)                      \
  X(Timp_SimAcquisSCI_V2)              \
  X(Timp_Projection_V2)                \
  X(TImp_Synth_SimSCI_V2)              \
  X(TImp_Comp_SimSCI_V2)

// Registered by their descriptions (one C++ class runs them all).
#define VELMORA_CLASSES_TRANSFORMATION(X) \
  X(Timp_Sel_V2)                          \
  X(Timp_Sel2_V2)                         \
  X(Timp_Sel3_V2)                         \
  X(Timp_Bic_V2)                          \
  X(Timp_BicV_V2)                         \
  X(Timp_BicS_V2)                         \
  X(Timp_SelDemembr_V2)

// ---- Older layout -----------------------------------------------------------

#define VELMORA_CLASSES_BILAN_ANCIEN(X) \
  X(Timp_actif)                         \
  X(Timp_rend)                          \
  X(Timp_flux)                          \
  X(Timp_gene)                          \
  X(Timp_bilan_ir)                      \
  X(Timp_simisf)                        \
  X(Timp_isf)                           \
  X(Timp_pnf)                           \
  X(Timp_succ)                          \
  X(Timp_succ1)                         \
  X(Timp_retraite)                      \
  X(Timp_prevo)                         \
  X(Timp_preco)                         \
  X(Timp_pupp)                          \
  X(Timp_evol1)                         \
  X(TImp_EvolOKW)

// An older class and its current twin differ only by the _V2 suffix, and both are valid constants.
// The compiler therefore accepts a current name put in the older column of kTableDispatch, or the
// reverse; check the column by eye when editing a line. The current twin of Timp_ProjBienBudg is
// in VELMORA_CLASSES_BILAN, the others in VELMORA_CLASSES_PRODUITS.
#define VELMORA_CLASSES_PRODUITS_ANCIENS(X) \
  X(Timp_SimVieEntPP)                       \
  X(Timp_SimVieEntPU)                       \
  X(Timp_SimVieEntPPAuto)                   \
  X(Timp_ProjEvolPrev)                      \
  X(Timp_VerLibRtViag)                      \
  X(Timp_ProjBienBudg)                      \
  X(Timp_SortCapPP)                         \
  X(Timp_SortCapPU)                         \
  X(Timp_VerRetLib)                         \
  X(Timp_RetPartPP)                         \
  X(Timp_RetPartPU)                         \
  X(Timp_RenViagPP)                         \
  X(Timp_RenViagPU)                         \
  X(Timp_FiscaRetraitPU)                    \
  X(Timp_SimMad)                            \
  X(Timp_SimPERP)

// Two classes of the current property list have their older twin elsewhere: Timp_SimCessImmo is in
// VELMORA_CLASSES_AFFAIRES_ANCIENNES and Timp_SimnBIC in VELMORA_CLASSES_COUVERTURE_EPARGNE. To
// bring one here, move the entry rather than copy it: a name in two lists defines its constant
// twice and stops the build.
#define VELMORA_CLASSES_IMMOBILIER_ANCIEN(X) \
  X(Timp_PlusValuesImmo)                     \
  X(Timp_PlusValuesImmoUsa)                  \
  X(Timp_emp)                                \
  X(Timp_AmortiEmp)                          \
  X(Timp_SimAcquisImmoNv)                    \
  X(Timp_SimAcquisImmoRF)                    \
  X(Timp_SimAcquisImmo)                      \
  X(Timp_SimLmp)                             \
  X(Timp_SimnLmp)

// One class may serve several print codes: IMPCEIMM1, IMPCEIMM2 and IMPCEIMM3 all lead to
// Timp_SimCessImmo, and IMPCESSEI and IMPCESSEIG to Timp_SimCessEI. The class name alone therefore
// does not tell which study was asked for; the document code does, since each of these lines uses
// its own print code for it. Removing an entry here breaks every line of kTableDispatch that names
// it.
#define VELMORA_CLASSES_AFFAIRES_ANCIENNES(X) \
  X(Timp_SimCess)                             \
  X(Timp_SimCesF)                             \
  X(Timp_SimCesP)                             \
  X(Timp_SimCessEI)                           \
  X(Timp_SimCessImmo)                         \
  X(TImp_Synth_SimCess)                       \
  X(Timp_ReprPP)                              \
  X(Timp_ReprFam)                             \
  X(Timp_ReprEI)                              \
  X(Timp_ReprH1)                              \
  X(Timp_ReprH2)

// This list is mixed: it holds older twins of classes from all six current lists, such as
// Timp_Notes from the review, Timp_SimnBIC from property and Timp_SelDemembr from the
// transformations. Timp_Talmo has no _V2 twin and stands in both class columns of the IMPTALMO
// line, so it is listed here alone.
#define VELMORA_CLASSES_COUVERTURE_EPARGNE(X)                   \
  X(Timp_SimTempDec)                                            \
  X(Timp_SimKDCRevAut)                                          \
  X(Timp_SimKDCViag)                                            \
  X(Timp_Notes)                                                 \
  X(Timp_PayDiffere)                                            \
  X(TImp_DocAPreparer)                                          \
  /* the wizard names this class in both layouts */             \
  X(Timp_Talmo)                                                 \
  X(Timp_SIMUBF)                                                \
  X(Timp_Proj)                                                  \
  X(Timp_Budj)                                                  \
  X(Timp_SynthFisc)                                             \
  X(Timp_Projection)                                            \
  X(TImp_Comp_SimSCI)                                           \
  X(TIMP_SIMMIS)                                                \
  X(TImp_Synth_SimSCI)                                          \
  X(Timp_SimnBIC)                                               \
  X(Timp_SimAcquisSCI)                                          \
  X(Timp_SelDemembr)

// Registered by their descriptions, as their current twins.
#define VELMORA_CLASSES_TRANSFORMATION_ANCIENNES(X) \
  X(Timp_Sel)                                       \
  X(Timp_Sel2)                                      \
  X(Timp_Sel3)                                      \
  X(Timp_Bic)                                       \
  X(Timp_BicV)                                      \
  X(Timp_BicS)

// ---- Not drawn ----------------------------------------------------------------

// The classes the wizard knows whose layout is not drawn yet: none today.
#define VELMORA_CLASSES_NON_DESSINEES(X)

// Joins the lists of drawn classes by handing the same X to each in turn. The constants in
// classe:: and the rows of kClassesListees both come from this macro, so a new family list must be
// added here: until then its classes have no constant, and a table naming one through classe::
// does not build. The order of the lines sets the order of kClassesListees. A class must not also
// stand in VELMORA_CLASSES_NON_DESSINEES, because both are expanded into the same namespace and
// its constant would be defined twice.
#define VELMORA_CLASSES_DESSINEES(X)           \
  VELMORA_CLASSES_BILAN(X)                     \
  VELMORA_CLASSES_PRODUITS(X)                  \
  VELMORA_CLASSES_IMMOBILIER(X)                \
  VELMORA_CLASSES_AFFAIRES(X)                  \
  VELMORA_CLASSES_PROJECTIONS(X)               \
  VELMORA_CLASSES_TRANSFORMATION(X)            \
  VELMORA_CLASSES_BILAN_ANCIEN(X)              \
  VELMORA_CLASSES_PRODUITS_ANCIENS(X)          \
  VELMORA_CLASSES_IMMOBILIER_ANCIEN(X)         \
  VELMORA_CLASSES_AFFAIRES_ANCIENNES(X)        \
  VELMORA_CLASSES_COUVERTURE_EPARGNE(X)        \
  VELMORA_CLASSES_TRANSFORMATION_ANCIENNES(X)

namespace velmora {

// A report class's name, only to be had from the lists above.
namespace classe {
// Turns an entry into a constant whose text is its own name: Timp_succ becomes a char array
// Timp_succ holding "Timp_succ". The inline matters, as a plain constexpr array would be a
// separate object in each source file, and the inline tables below, which store its address, would
// then differ from one file to another. The constant shares its name with the family's C++ class;
// the nested namespace keeps it from hiding that class, so the registration macro can use the name
// once as a type and once as text.
#define VELMORA_NOM_CLASSE(nom) inline constexpr char nom[] = #nom;
// These expansions must come before kClassesListees and kTableDispatch, which refer to the
// constants they define. No semicolon follows them because each entry brings its own, and an empty
// list simply expands to nothing.
VELMORA_CLASSES_DESSINEES(VELMORA_NOM_CLASSE)
VELMORA_CLASSES_NON_DESSINEES(VELMORA_NOM_CLASSE)
#undef VELMORA_NOM_CLASSE
}  // namespace classe

// A row of kClassesListees. Rows are made by macros from the same lists as the constants, so a
// listed class cannot be missing from the array, and none should be added by hand.
struct ClasseListee {
  // Points to the class's constant in classe::, which lives as long as the program: it is never
  // null in the array and nobody has to free it.
  const char* nom;
  // Set by which of the two macros made the row, not by asking the registry: true says the class
  // stands in a family's list, not that its registration has run. With the list of undrawn classes
  // empty, it is true in every row.
  bool dessinee;
};

// Every listed class, in the lists' order.
inline constexpr ClasseListee kClassesListees[] = {
#define VELMORA_CLASSE_DESSINEE(nom) {classe::nom, true},
#define VELMORA_CLASSE_NON_DESSINEE(nom) {classe::nom, false},
    VELMORA_CLASSES_DESSINEES(VELMORA_CLASSE_DESSINEE)
    VELMORA_CLASSES_NON_DESSINEES(VELMORA_CLASSE_NON_DESSINEE)
#undef VELMORA_CLASSE_DESSINEE
#undef VELMORA_CLASSE_NON_DESSINEE
};

// Registers the class `nom` of a family's list: its C++ class `nom` must be
// declared where the list is registered.
#define VELMORA_ENREGISTRE_CLASSE(nom) \
  ::velmora::EnregistreClasse<nom>(::velmora::classe::nom);

// ---- Print codes --------------------------------------------------------------

// The document code an object is created with: its print code (LeCode),
// another one (Document), or one of two chosen by the ninth character of the
// option row's second field, '1' or not (SelonNeuvieme).
struct DocumentDispatch {
  // Takes the '1' case, and also serves as the fixed code when sinon is null. It has to be tested
  // for null first, since null here means that the print code itself is the document code and
  // there is nothing to choose.
  const char* siNeuvieme = nullptr;  // null: the print code
  // Used only when siNeuvieme is set too: none of the three forms below is meant to fill this
  // field alone. When it is null the ninth character has no effect, so Document gives the same
  // code for '1' as for anything else.
  const char* sinon = nullptr;       // null: siNeuvieme whatever the character
};
// Both fields keep their null defaults, so the line's own print code is used: IMPPAT creates its
// object with document code IMPPAT. It is a constant, not a function, and is written without
// parentheses in the table.
inline constexpr DocumentDispatch LeCode{};
// For a document code that differs from the print code but does not depend on the option row. The
// IMPVLIBRV line uses it to create its object as IMPVLIB, the same document code as the IMPVLIB
// line, while keeping a class of its own. Passing null would give the same result as LeCode.
constexpr DocumentDispatch Document(const char* code) { return {code, nullptr}; }
// The first argument is for a ninth character of '1', the second for any other. The order is easy
// to get wrong, because the codes' own endings suggest the opposite: on the IMPSUCC line '1' gives
// IMPSUCC and anything else gives IMPSUCC1. Likewise IMPSUCC2 gives IMPSUCC01 for '1' and
// IMPSUCC11 otherwise. Swapping them still builds, as both are plain strings.
constexpr DocumentDispatch SelonNeuvieme(const char* un, const char* autre) { return {un, autre}; }

// One line of kTableDispatch. Lines are filled by position, so the fields must keep this order;
// the two class columns have the same type, and exchanging them would build without a word while
// swapping the layouts. The edition flag comes last with a default so that general lines can leave
// it out: only the first IMPEVOL line sets it.
struct EntreeDispatch {
  // Not a unique key: IMPEVOL has two lines, the edition's and the general one. A search by code
  // must also look at okapiWealthCo, and must meet the edition's line first; with the general line
  // above it, a search that stops at the first usable line would never reach the other.
  const char* code;
  // Independent of the class and of the layout: the same rule applies whether the current or the
  // older class prints. On the general IMPEVOL line, for instance, a ninth character of '1' gives
  // IMPEVOL with Timp_evol1_V2 as well as with Timp_evol1.
  DocumentDispatch document;
  // Usually a name ending in _V2, but the suffix is no proof of the layout: Timp_Talmo and
  // Timp_AssVieN stand in this column without it. Tell the layout from the column, not from the
  // name.
  const char* classeActuelle;
  // Filled on every line, even where there is no separate older class: IMPNEWPER repeats
  // Timp_SimNewPER_V2 here, as IMPTALMO and IMPSIMAVN repeat their single class. A new study drawn
  // in one layout only should do the same, so that a reader of this column does not find a null
  // name.
  const char* classeAncienne;
  // The line serves the OkapiWealthCo edition only, before the code's
  // general line.
  bool okapiWealthCo = false;
};

// One line per print code, in the order the wizard reads them.
inline constexpr EntreeDispatch kTableDispatch[] = {
    // print code    document code                        current layout                    older layout
    {"IMPSUCC",      SelonNeuvieme("IMPSUCC", "IMPSUCC1"),   classe::Timp_succ_V2,              classe::Timp_succ},
    {"IMPEVOL",      Document("IMPEVOL1"),                   classe::TImp_EvolOKW_V2,           classe::TImp_EvolOKW, true},
    {"IMPEVOL",      SelonNeuvieme("IMPEVOL", "IMPEVOL1"),   classe::Timp_evol1_V2,             classe::Timp_evol1},
    {"IMPSUCC2",     SelonNeuvieme("IMPSUCC01", "IMPSUCC11"), classe::Timp_succ1_V2,            classe::Timp_succ1},
    {"IMPTALMO",     LeCode,                                 classe::Timp_Talmo,                classe::Timp_Talmo},
    {"IMPPAT",       LeCode,                                 classe::Timp_actif_V2,             classe::Timp_actif},
    {"IMPFLUX",      LeCode,                                 classe::Timp_flux_V2,              classe::Timp_flux},
    {"IMPGENE",      LeCode,                                 classe::Timp_gene_V2,              classe::Timp_gene},
    {"IMPREND",      LeCode,                                 classe::Timp_rend_V2,              classe::Timp_rend},
    {"IMPIRPP",      LeCode,                                 classe::Timp_bilan_ir_V2,          classe::Timp_bilan_ir},
    {"IMPRETRA",     LeCode,                                 classe::Timp_retraite_V2,          classe::Timp_retraite},
    {"IMPPUPP",      LeCode,                                 classe::Timp_pupp_V2,              classe::Timp_pupp},
    {"IMPSIMPNF",    LeCode,                                 classe::Timp_pnf_V2,               classe::Timp_pnf},
    {"IMPSIMAVN",    LeCode,                                 classe::Timp_AssVieN,              classe::Timp_AssVieN},
    {"IMPISF",       LeCode,                                 classe::Timp_isf_V2,               classe::Timp_isf},
    {"IMPSYNCOMP",   LeCode,                                 classe::TImp_Comp_SimSCI_V2,       classe::TImp_Comp_SimSCI},
    {"IMPSIMISF",    LeCode,                                 classe::Timp_simisf_V2,            classe::Timp_simisf},
    {"IMPPREVO",     LeCode,                                 classe::Timp_prevo_V2,             classe::Timp_prevo},
    {"IMPPRECO",     LeCode,                                 classe::Timp_preco_V2,             classe::Timp_preco},
    {"IMPPLUVAIR",   LeCode,                                 classe::Timp_PlusValuesImmo_V2,    classe::Timp_PlusValuesImmo},
    {"IMPPLUVAIM",   LeCode,                                 classe::Timp_PlusValuesImmoUsa_V2, classe::Timp_PlusValuesImmoUsa},
    {"IMPEMPR",      LeCode,                                 classe::Timp_emp_V2,               classe::Timp_emp},
    {"IMPEMPR1",     LeCode,                                 classe::Timp_AmortiEmp_V2,         classe::Timp_AmortiEmp},
    {"IMPRACH",      LeCode,                                 classe::Timp_FiscaRetraitPU_V2,    classe::Timp_FiscaRetraitPU},
    {"IMPPPRP",      LeCode,                                 classe::Timp_RetPartPP_V2,         classe::Timp_RetPartPP},
    {"IMPPPRV",      LeCode,                                 classe::Timp_RenViagPP_V2,         classe::Timp_RenViagPP},
    {"IMPPURP",      LeCode,                                 classe::Timp_RetPartPU_V2,         classe::Timp_RetPartPU},
    {"IMPPURV",      LeCode,                                 classe::Timp_RenViagPU_V2,         classe::Timp_RenViagPU},
    {"IMPPPCT",      LeCode,                                 classe::Timp_SortCapPP_V2,         classe::Timp_SortCapPP},
    {"IMPPUCT",      LeCode,                                 classe::Timp_SortCapPU_V2,         classe::Timp_SortCapPU},
    {"IMPVLIB",      LeCode,                                 classe::Timp_VerRetLib_V2,         classe::Timp_VerRetLib},
    {"IMPVLIBRV",    Document("IMPVLIB"),                    classe::Timp_VerLibRtViag_V2,      classe::Timp_VerLibRtViag},
    {"IMPMADEL",     LeCode,                                 classe::Timp_SimMad_V2,            classe::Timp_SimMad},
    {"IMPPERP",      LeCode,                                 classe::Timp_SimPERP_V2,           classe::Timp_SimPERP},
    {"IMPNEWPER",    LeCode,                                 classe::Timp_SimNewPER_V2,         classe::Timp_SimNewPER_V2},
    {"IMPPPVE",      LeCode,                                 classe::Timp_SimVieEntPP_V2,       classe::Timp_SimVieEntPP},
    {"IMPPUVE",      LeCode,                                 classe::Timp_SimVieEntPU_V2,       classe::Timp_SimVieEntPU},
    {"IMPPUVU",      LeCode,                                 classe::Timp_SimVieEntPPAuto_V2,   classe::Timp_SimVieEntPPAuto},
    {"IMPPROJ",      LeCode,                                 classe::Timp_ProjBienBudg_V2,      classe::Timp_ProjBienBudg},
    {"IMPPROJP",     LeCode,                                 classe::Timp_ProjEvolPrev_V2,      classe::Timp_ProjEvolPrev},
    {"IMPVELMOR",    LeCode,                                 classe::Timp_SimAcquisImmoNv_V2,   classe::Timp_SimAcquisImmoNv},
    {"IMPVELMORRF",  LeCode,                                 classe::Timp_SimAcquisImmoRF_V2,   classe::Timp_SimAcquisImmoRF},
    {"IMPSIMSCI",    LeCode,                                 classe::Timp_SimAcquisSCI_V2,      classe::Timp_SimAcquisSCI},
    {"IMPVELMIR",    LeCode,                                 classe::Timp_SimAcquisImmo_V2,     classe::Timp_SimAcquisImmo},
    {"IMPSIMLMP",    LeCode,                                 classe::Timp_SimLmp_V2,            classe::Timp_SimLmp},
    {"IMPSIMNLMP",   LeCode,                                 classe::Timp_SimnLmp_V2,           classe::Timp_SimnLmp},
    {"IMPSIMNBIC",   LeCode,                                 classe::Timp_SimnBIC_V2,           classe::Timp_SimnBIC},
    {"IMPKDECES",    LeCode,                                 classe::Timp_SimTempDec_V2,        classe::Timp_SimTempDec},
    {"IMPREVTMP",    LeCode,                                 classe::Timp_SimKDCRevAut_V2,      classe::Timp_SimKDCRevAut},
    {"IMPREVIAG",    LeCode,                                 classe::Timp_SimKDCViag_V2,        classe::Timp_SimKDCViag},
    {"IMPNOTES",     LeCode,                                 classe::Timp_Notes_V2,             classe::Timp_Notes},
    {"IMPPDIFF",     LeCode,                                 classe::Timp_PayDiffere_V2,        classe::Timp_PayDiffere},
    {"IMPDOCU",      LeCode,                                 classe::TImp_DocAPreparer_V2,      classe::TImp_DocAPreparer},
    {"IMPSIMCES",    LeCode,                                 classe::Timp_SimCess_V2,           classe::Timp_SimCess},
    {"IMPSIMCIR",    LeCode,                                 classe::Timp_SimCesP_V2,           classe::Timp_SimCesP},
    {"IMPSIMCFD",    LeCode,                                 classe::Timp_SimCesF_V2,           classe::Timp_SimCesF},
    {"IMPSIMPP",     LeCode,                                 classe::Timp_ReprPP_V2,            classe::Timp_ReprPP},
    {"IMPSIMFAM",    LeCode,                                 classe::Timp_ReprFam_V2,           classe::Timp_ReprFam},
    {"IMPSIMH1",     LeCode,                                 classe::Timp_ReprH1_V2,            classe::Timp_ReprH1},
    {"IMPSIMH2",     LeCode,                                 classe::Timp_ReprH2_V2,            classe::Timp_ReprH2},
    {"IMPSYNCE",     LeCode,                                 classe::TImp_Synth_SimCess_V2,     classe::TImp_Synth_SimCess},
    {"IMPSIMEI",     LeCode,                                 classe::Timp_ReprEI_V2,            classe::Timp_ReprEI},
    {"IMPSELARL",    LeCode,                                 classe::Timp_Sel_V2,               classe::Timp_Sel},
    {"IMPSELARL2",   LeCode,                                 classe::Timp_Sel2_V2,              classe::Timp_Sel2},
    {"IMPSELARL3",   LeCode,                                 classe::Timp_Sel3_V2,              classe::Timp_Sel3},
    {"IMPBIC",       LeCode,                                 classe::Timp_Bic_V2,               classe::Timp_Bic},
    {"IMPBICV",      LeCode,                                 classe::Timp_BicV_V2,              classe::Timp_BicV},
    {"IMPBICS",      LeCode,                                 classe::Timp_BicS_V2,              classe::Timp_BicS},
    {"IMPSELDEMBR",  LeCode,                                 classe::Timp_SelDemembr_V2,        classe::Timp_SelDemembr},
    {"IMPCEIMM1",    LeCode,                                 classe::Timp_SimCessImmo_V2,       classe::Timp_SimCessImmo},
    {"IMPCEIMM2",    LeCode,                                 classe::Timp_SimCessImmo_V2,       classe::Timp_SimCessImmo},
    {"IMPCEIMM3",    LeCode,                                 classe::Timp_SimCessImmo_V2,       classe::Timp_SimCessImmo},
    {"IMPCESSEI",    LeCode,                                 classe::Timp_SimCessEI_V2,         classe::Timp_SimCessEI},
    {"IMPCESSEIG",   LeCode,                                 classe::Timp_SimCessEI_V2,         classe::Timp_SimCessEI},
    {"IMPSYFI",      LeCode,                                 classe::Timp_SynthFisc_V2,         classe::Timp_SynthFisc},
    {"IMPPROJPAT",   LeCode,                                 classe::Timp_Proj_V2,              classe::Timp_Proj},
    {"IMPPROJBUD",   LeCode,                                 classe::Timp_Budj_V2,              classe::Timp_Budj},
    {"IMPPROJECT",   LeCode,                                 classe::Timp_Projection_V2,        classe::Timp_Projection},
    {"IMPSIMUBF",    LeCode,                                 classe::Timp_SIMUBF_V2,            classe::Timp_SIMUBF},
    {"IMPSIMMIS",    LeCode,                                 classe::TIMP_SIMMIS_V2,            classe::TIMP_SIMMIS},
    {"IMPSYNSCI",    LeCode,                                 classe::TImp_Synth_SimSCI_V2,      classe::TImp_Synth_SimSCI},
};

}  // namespace velmora
