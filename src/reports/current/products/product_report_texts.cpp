// The family's classes as data, each chapter line naming the method that
// draws it, and the law texts its chapters quote.
#include <string>
#include <utility>
#include <vector>

#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

#include "reports/current/products/capital_exit_pp.h"
#include "reports/current/products/capital_exit_pu.h"
#include "reports/current/products/death_cover_annuity.h"
#include "reports/current/products/death_cover_income.h"
#include "reports/current/products/death_cover_kdeces.h"
#include "reports/current/products/free_payments_annuity_report.h"
#include "reports/current/products/free_payments_report.h"
#include "reports/current/products/income_topup_report.h"
#include "reports/current/products/life_annuity_variants.h"
#include "reports/current/products/madelin_report.h"
#include "reports/current/products/needs_summary_report.h"
#include "reports/current/products/new_per_report.h"
#include "reports/current/products/partial_surrender_tax_report.h"
#include "reports/current/products/partial_withdrawals_pp.h"
#include "reports/current/products/partial_withdrawals_pu.h"
#include "reports/current/products/perp_report.h"
#include "reports/current/products/product_report_frame.h"
#include "reports/current/products/provident_projection_report.h"
#include "reports/current/products/provident_review_report.h"
#include "reports/current/products/retirement_report.h"
#include "reports/current/products/savings_study_report.h"
#include "reports/current/products/whole_life_pp.h"
#include "reports/current/products/whole_life_pu.h"
#include "reports/current/products/whole_life_self_financed.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// The non-empty bands in the list below all have this shape: DIVUVA, a semicolon, the wording, a
// closing semicolon. A new band should keep both semicolons.
const char kBandeauAssuranceVie[] = "DIVUVA;SIMULATION ASSURANCE-VIE;";
// The two labels differ only by the trailing dots. The Timp_AssVieN entry writes the dotless text
// out itself, so a change to kSignetSimple does not reach it.
const char kSignetPoints[] = "Entête de chapitre...";
const char kSignetSimple[] = "Entête de chapitre";
// Entries with kPlus all open their section list with a line numbered -1, which carries the
// subtitle. The reverse does not hold: Timp_SimVieEntPPAuto_V2 and Timp_ProjEvolPrev_V2 have such
// a line and use kSimple.
const char kPlus[] = "INTERCALAIRE+";
const char kSimple[] = "INTERCALAIRE";

using G = GenreIntercalaire;
using P = PreparationProduit;
using C = ConditionCouple;

// Each report class gets one entry, in the order of the calls. A section line and the chapter it
// announces carry the same number. The numbers are identifiers and not positions: the PERP entry
// starts at 4, and a chapter may have no section. Placeholders such as {client} or {long} are
// stored as they stand; nothing in this function replaces them.
std::vector<DescriptionRapportProduit> ConstruitDescriptionsProduits() {
  std::vector<DescriptionRapportProduit> d;
  // Fills the fields common to the reports and returns the stored entry, so that the rarer ones
  // (genre, preparation, stylePied, the flags) can be set after the call. The reference points
  // into `d`, and the next push_back may move the elements: each block must finish with `r` before
  // another call to ajoute. A field left unset keeps the default of DescriptionRapportProduit.
  auto ajoute = [&d](const char* classe, const char* code, const char* document,
                     std::string titre, std::string libelle, std::string element,
                     std::string bandeau, std::vector<SectionProduit> sections,
                     std::vector<ChapitreProduit> chapitres) -> DescriptionRapportProduit& {
    DescriptionRapportProduit r;
    r.classe = classe;
    r.codeImpression = code;
    r.codeDocument = document;
    r.titreSignet = std::move(titre);
    r.libelleSignet = std::move(libelle);
    r.element = std::move(element);
    r.bandeau = std::move(bandeau);
    r.sections = std::move(sections);
    r.chapitres = std::move(chapitres);
    d.push_back(std::move(r));
    // Taken after the push_back, because the local `r` has been moved from and dies with this
    // call; returning it would leave a dangling reference.
    return d.back();
  };

  // Label, element, band and sections are all empty here, and the single chapter is number 2,
  // where the other reports use -1 or numbers from 3 up. The genre is set on the returned
  // reference in the same statement, before another entry can be added.
  ajoute(classe::Timp_pupp_V2, "IMPPUPP", "IMPPUPP", "IMP_Complément de revenu", "", "", "", {},
         {{2, Corps<&Timp_pupp_V2::ImprimeComplementRevenu>}})
      .genre = G::NouvellePage;
  {
    // Two conditions govern the spouse: the section line has MariePacseStatutN, the chapter
    // MariePacse. The needs report below does likewise, with EnCouple and MariePacse. They sit in
    // separate fields, so changing one leaves the other as it was. The `false` is there because
    // the condition is the chapter's fourth field and the third has to be given first.
    auto& r = ajoute(classe::Timp_prevo_V2, "IMPPREVO", "IMPPREVO", "IMP_Prévoyance", kSignetSimple,
                     kSimple, "DIVUVA;Prévoyance;",
                     {{3, "De {client};"}, {4, "De {conjoint};", C::MariePacseStatutN}},
                     {{3, Corps<&Timp_prevo_V2::ImprimePrevoyanceClient>},
                      {4, Corps<&Timp_prevo_V2::ImprimePrevoyanceConjoint>, false,
                       C::MariePacse}});
    r.genre = G::Prevoyance;
    r.preparation = P::NumeroChapitre;
  }
  {
    auto& r = ajoute(classe::Timp_preco_V2, "IMPPRECO", "IMPPRECO", "IMP_Etats des besoins",
                     kSignetSimple, kSimple, "DIVUVA;Etat des besoins;",
                     {{3, "{client};"}, {4, "{conjoint};", C::EnCouple}},
                     {{3, Corps<&Timp_preco_V2::ImprimeEtatBesoinsClient>},
                      {4, Corps<&Timp_preco_V2::ImprimeEtatBesoinsConjoint>, false,
                       C::MariePacse}});
    r.genre = G::EtatBesoins;
    r.preparation = P::NumeroChapitre;
  }
  // Here both sides agree: sections 5 and 6 and chapters 5 and 6 all carry MariePacseStatutN. When
  // one changes, its partner has to follow, or a chapter could be announced without being drawn,
  // or the reverse.
  ajoute(classe::Timp_retraite_V2, "IMPRETRA", "IMPRETRA", "IMP_La retraite ", kSignetSimple, kSimple,
         "DIVUVA;La retraite;",
         {{3, "Reconstitution de carrière;"},
          {4, "Retraite estimée de {client};"},
          {5, "Retraite estimée de {conjoint};", C::MariePacseStatutN},
          {6, "Synthèse des retraites;", C::MariePacseStatutN}},
         {{3, Corps<&Timp_retraite_V2::ImprimeReconstitutionCarriere>},
          {4, Corps<&Timp_retraite_V2::ImprimeRetraiteEstimeeClient>},
          {5, Corps<&Timp_retraite_V2::ImprimeRetraiteEstimeeConjoint>, false,
           C::MariePacseStatutN},
          {6, Corps<&Timp_retraite_V2::ImprimeSyntheseRetraites>, false, C::MariePacseStatutN}})
      .genre = G::Retraite;
  {
    // The -1 line is a subtitle and has no chapter. Chapter 5 has no section: it continues the
    // taxation chapter 4. So there are three section lines and three chapters, but only 3 and 4
    // pair up.
    auto& r = ajoute(classe::Timp_FiscaRetraitPU_V2, "IMPRACH", "IMPRACH",
                     "IMP_Fiscalité des retraits d'une PU", kSignetPoints, kPlus,
                     kBandeauAssuranceVie,
                     {{-1, "Versement unique, sortie en retraits partiels ;"},
                      {3, "Evolution du compte ;"},
                      {4, "Imposition des retraits ;"}},
                     {{3, Corps<&Timp_FiscaRetraitPU_V2::ImprimeEvolutionCompte>},
                      {4, Corps<&Timp_FiscaRetraitPU_V2::ImprimeImpositionRetraits>},
                      {5, Corps<&Timp_FiscaRetraitPU_V2::ImprimeImpositionRetraitsSuite>}});
    r.preparation = P::Rachat;
    r.complementOptions = true;
  }
  // Sections 4 and 5 use the {court} placeholder, where the single-payment twin below uses {long}.
  // Keep the spelling exact, braces included: it is plain text to the compiler, so a typo would
  // not be caught here.
  ajoute(classe::Timp_RetPartPP_V2, "IMPPPRP", "IMPPPRP", "IMP_Retrait partiels à partir d'une PP",
         kSignetSimple, kPlus, kBandeauAssuranceVie,
         {{-1, "Versements successifs programmés, sortie en retraits partiels;"},
          {3, "Phase de capitalisation;"},
          {4, "Phase de retrait ({court} courants);"},
          {5, "Phase de retrait ({court} constants);"}},
         {{3, Corps<&Timp_RetPartPP_V2::ImprimePhaseCapitalisation>},
          {4, Corps<&Timp_RetPartPP_V2::ImprimeRetraitsCourants>},
          {5, Corps<&Timp_RetPartPP_V2::ImprimeRetraitsConstants>}});
  ajoute(classe::Timp_RetPartPU_V2, "IMPPURP", "IMPPURP", "IMP_Retrait partiels à partir d'une PU",
         kSignetSimple, kPlus, kBandeauAssuranceVie,
         {{-1, "Versement unique - Sortie en retraits partiels;"},
          {3, "Phase de capitalisation;"},
          {4, "Phase de retrait ({long} courants);"},
          {5, "Phase de retrait ({long} constants);"},
          {6, "Texte de l'article 757 B du CGI;"}},
         {{3, Corps<&Timp_RetPartPU_V2::ImprimePhaseCapitalisation>},
          {4, Corps<&Timp_RetPartPU_V2::ImprimeRetraitsCourants>},
          {5, Corps<&Timp_RetPartPU_V2::ImprimeRetraitsConstants>},
          {6, Corps<&Timp_RetPartPU_V2::ImprimeArticle757B>}});
  // The two annuity reports share these three lines and the three chapters after them, and differ
  // in class, codes, title and subtitle. The chapters are methods of RapportRenteViagere, so a
  // change to them affects both reports. Numbers 3, 4 and 5 must stay in step between the two
  // lists.
  const std::vector<SectionProduit> rentes = {{3, "Phase d'épargne;"},
                                              {4, "Evolution de la rente viagère;"},
                                              {5, "Texte de l'article 158.6 du CGI;"}};
  const std::vector<ChapitreProduit> chapitresRentes = {
      {3, Corps<&RapportRenteViagere::ImprimePhaseEpargne>},
      {4, Corps<&RapportRenteViagere::ImprimeEvolutionRente>},
      {5, Corps<&RapportRenteViagere::ImprimeArticle158>}};
  {
    // The subtitle has to be in the vector before the shared lines are appended, which gives the
    // order -1, 3, 4, 5. The shared list is const and only copied, so the single-payment block can
    // append it again.
    std::vector<SectionProduit> s = {
        {-1, "Versements successifs programmés, sortie en rente viagère;"}};
    s.insert(s.end(), rentes.begin(), rentes.end());
    ajoute(classe::Timp_RenViagPP_V2, "IMPPPRV", "IMPPPRV", "IMP_Rentes viagères à partir d'une PP",
           kSignetPoints, kPlus, kBandeauAssuranceVie, s, chapitresRentes);
  }
  {
    std::vector<SectionProduit> s = {{-1, "Versement unique - Sortie en rente viagère;"}};
    s.insert(s.end(), rentes.begin(), rentes.end());
    ajoute(classe::Timp_RenViagPU_V2, "IMPPURV", "IMPPURV", "IMP_Rentes viagères à partir d'une PU",
           kSignetPoints, kPlus, kBandeauAssuranceVie, s, chapitresRentes);
  }
  ajoute(classe::Timp_VerRetLib_V2, "IMPVLIB", "IMPVLIB", "IMP_Versements et retraits libres",
         kSignetPoints, kSimple, kBandeauAssuranceVie, {{3, "Versements et retraits libres"}},
         {{3, Corps<&Timp_VerRetLib_V2::ImprimeVersementsRetraits>}});
  // The print code is IMPVLIBRV but the document code is IMPVLIB, the same as in the entry above.
  // In no other entry do the two codes differ, so codeDocument alone cannot tell these two reports
  // apart; the class or codeImpression can.
  ajoute(classe::Timp_VerLibRtViag_V2, "IMPVLIBRV", "IMPVLIB",
         "IMP_Versements libres, sortie en rente viagère", kSignetPoints, kPlus,
         kBandeauAssuranceVie,
         {{-1, "Versements libres, sortie en rente viagère;"},
          {3, "Versements libres;"},
          {4, "Les rentes viagères à titre onéreux;"},
          {5, "Texte de l'article 158.6 du CGI ;"}},
         {{3, Corps<&Timp_VerLibRtViag_V2::ImprimeVersementsLibres>},
          {4, Corps<&Timp_VerLibRtViag_V2::ImprimeRentesViageres>},
          {5, Corps<&Timp_VerLibRtViag_V2::ImprimeArticle158>}});
  {
    // Sections 3 to 9 each have the chapter of the same number. A misspelt method fails to
    // compile, but a wrong number does not, so inserting a chapter means renumbering both lists
    // with care.
    auto& r = ajoute(
        classe::Timp_SimMad_V2, "IMPMADEL", "IMPMADEL", "IMP_Simulation Madelin", kSignetPoints, kSimple,
        "DIVUVA;SIMULATION MADELIN;",
        {{3, "Texte de loi;"},
         {4, "Marges disponibles;"},
         {5, "Incidence fiscale;"},
         {6, "Evolution du compte Madelin;"},
         {7, "Evolution des rentes;"},
         {8, "Réinvestissement de l'économie fiscale, sortie en capital;"},
         {9, "Réinvestissement de l'économie fiscale, sortie en rente;"}},
        {{3, Corps<&Timp_SimMad_V2::ImprimeTexteLoi>},
         {4, Corps<&Timp_SimMad_V2::ImprimeMargesDisponibles>},
         {5, Corps<&Timp_SimMad_V2::ImprimeIncidenceFiscale>},
         {6, Corps<&Timp_SimMad_V2::ImprimeEvolutionCompte>},
         {7, Corps<&Timp_SimMad_V2::ImprimeEvolutionRentes>},
         {8, Corps<&Timp_SimMad_V2::ImprimeReinvestissementCapital>},
         {9, Corps<&Timp_SimMad_V2::ImprimeReinvestissementRente>}});
    r.stylePied = "ENTETE1";
    // The PERP study, close to this one in its chapters, uses P::BasculeAvantOptions instead, so
    // the two preparations cannot be swapped by analogy.
    r.preparation = P::BasculeNumeroClient;
  }
  ajoute(classe::Timp_SortCapPP_V2, "IMPPPCT", "IMPPPCT", "IMP_Sortie en capital à partir d'une PP",
         kSignetPoints, kPlus, kBandeauAssuranceVie,
         {{-1, "Versements successifs programmés sortie en capital;"},
          {3, "Evolution du compte;"}},
         {{3, Corps<&Timp_SortCapPP_V2::ImprimeEvolutionCompte>}});
  ajoute(classe::Timp_SortCapPU_V2, "IMPPUCT", "IMPPUCT", "IMP_Sortie en capital à partir d'une PU",
         kSignetPoints, kPlus, kBandeauAssuranceVie,
         {{-1, "Versement unique sortie en capital;"}, {3, "Evolution du compte;"}},
         {{3, Corps<&Timp_SortCapPU_V2::ImprimeEvolutionCompte>}});
  // Three whole-life entries follow with the same title and band. What tells them apart is the
  // class, the codes and the -1 subtitle: periodic payments, single payment, self-financed
  // premium.
  ajoute(classe::Timp_SimVieEntPP_V2, "IMPPPVE", "IMPPPVE", "IMP_Vie entière", kSignetPoints, kPlus,
         "DIVUVA; VIE ENTIERE ;", {{-1, "Versements périodiques;"}, {3, "Evolution du compte;"}},
         {{3, Corps<&Timp_SimVieEntPP_V2::ImprimeEvolutionCompte>}})
      .stylePied = "ENTETE1";
  ajoute(classe::Timp_SimVieEntPU_V2, "IMPPUVE", "IMPPUVE", "IMP_Vie entière", kSignetPoints, kPlus,
         "DIVUVA; VIE ENTIERE ;", {{-1, "Versement unique;"}, {3, "Evolution du compte;"}},
         {{3, Corps<&Timp_SimVieEntPU_V2::ImprimeEvolutionCompte>}})
      .stylePied = "ENTETE1";
  ajoute(classe::Timp_SimVieEntPPAuto_V2, "IMPPUVU", "IMPPUVU", "IMP_Vie entière", kSignetPoints,
         kSimple, "DIVUVA; VIE ENTIERE ;",
         {{-1, "Versement unique - prime autofinancée;"}, {3, "Evolution du compte;"}},
         {{3, Corps<&Timp_SimVieEntPPAuto_V2::ImprimeEvolutionCompte>}})
      .stylePied = "ENTETE1";
  {
    // Section and chapter both carry -1, so here the number marks a drawn chapter and not just a
    // subtitle. Code that took -1 for text without a body would lose this report's only chapter.
    auto& r = ajoute(classe::Timp_ProjEvolPrev_V2, "IMPPROJP", "IMPPROJP", "IMP_Evolution prévoyance",
                     kSignetPoints, kSimple, "DIVUVA; EVOLUTION PREVOYANCE ;",
                     {{-1, "Evolution du capital décès;"}},
                     {{-1, Corps<&Timp_ProjEvolPrev_V2::ImprimeEvolutionCapitalDeces>}});
    r.stylePied = "ENTETE1";
    r.preparation = P::DossierVideNumeroClient;
    r.intercalaireToujours = true;
  }
  // No section at all, and one chapter numbered -1. The title is shared with the two entries that
  // follow, so it does not identify the report; P::SauveDossier is common to the three as well.
  ajoute(classe::Timp_SimTempDec_V2, "IMPKDECES", "IMPKDECES", "IMP_Simulation Temporaire décès",
         kSignetPoints, kSimple, "DIVUVA; TEMPORAIRE DECES ;", {},
         {{-1, Corps<&Timp_SimTempDec_V2::ImprimeParametres>}})
      .preparation = P::SauveDossier;
  {
    // Chapters 4 and 5 show the income in current and then in constant terms, and both lines use
    // {long}. The life-annuity entry below has the current version only, so the two lists cannot
    // be shared.
    auto& r = ajoute(classe::Timp_SimKDCRevAut_V2, "IMPREVTMP", "IMPREVTMP",
                     "IMP_Simulation Temporaire décès", kSignetPoints, kPlus,
                     "DIVUVA; SIMULATION TEMPORAIRE DECES  ;",
                     {{-1, "Constitution de revenus temporaires;"},
                      {3, "Capitaux à garantir;"},
                      {4, "Evolution des revenus ({long} courants) ;"},
                      {5, "Evolution des revenus ({long} constants) ;"}},
                     {{3, Corps<&Timp_SimKDCRevAut_V2::ImprimeCapitauxGarantir>},
                      {4, Corps<&Timp_SimKDCRevAut_V2::ImprimeRevenusCourants>},
                      {5, Corps<&Timp_SimKDCRevAut_V2::ImprimeRevenusConstants>}});
    r.preparation = P::SauveDossier;
    r.piedMode1SansEdition = true;
  }
  ajoute(classe::Timp_SimKDCViag_V2, "IMPREVIAG", "IMPREVIAG", "IMP_Simulation Temporaire décès",
         kSignetPoints, kPlus, "DIVUVA; SIMULATION TEMPORAIRE DECES  ;",
         {{-1, "Constitution de revenus viagers;"},
          {3, "Capitaux à garantir;"},
          {4, "Evolution des rentes ({long} courants) ;"}},
         {{3, Corps<&Timp_SimKDCViag_V2::ImprimeCapitauxGarantir>},
          {4, Corps<&Timp_SimKDCViag_V2::ImprimeRentesCourants>}})
      .preparation = P::SauveDossier;
  {
    // The band names the simulation's mode once the savings study draws
    // its chapter; until then the free-payment wording.
    auto& r = ajoute(classe::Timp_AssVieN, "IMPSIMAVN", "IMPSIMAVN", "IMP_Simulation",
                     "Entête de chapitre", kSimple,
                     "DIVUVA;Simulation épargne versements et retraits libres;",
                     {{3, "Détails de la simulation;"}},
                     // The fourth flag's chapter prints nothing: it would only
                     // leave a blank page at the end.
                     {{3, Corps<&Timp_AssVieN::ImprimeDetailsSimulation>, true}});
    // Of all the chapters in the list, this entry's is the only one with `true` as third field,
    // and no other entry uses P::SimulationEpargne or intercalaireSiChamp2. A change to how these
    // are read concerns this report alone.
    r.preparation = P::SimulationEpargne;
    r.intercalaireSiChamp2 = true;
  }
  {
    // Numbering begins at 4, yet sections and chapters match one to one up to 9. From 5 on, the
    // subjects run parallel to the Madelin entry, with this class's own methods behind them.
    auto& r = ajoute(
        classe::Timp_SimPERP_V2, "IMPPERP", "IMPPERP", "IMP_Simulation PERP", kSignetPoints, kSimple,
        "DIVUVA;SIMULATION PERP;",
        {{4, "Plafond global de déduction;"},
         {5, "Incidence fiscale;"},
         {6, "Evolution du PERP;"},
         {7, "Evolution des rentes;"},
         {8, "Réinvestissement de l'économie fiscale, sortie en capital;"},
         {9, "Réinvestissement de l'économie fiscale, sortie en rente;"}},
        {{4, Corps<&Timp_SimPERP_V2::ImprimePlafondDeduction>},
         {5, Corps<&Timp_SimPERP_V2::ImprimeIncidenceFiscale>},
         {6, Corps<&Timp_SimPERP_V2::ImprimeEvolutionCompte>},
         {7, Corps<&Timp_SimPERP_V2::ImprimeEvolutionRentes>},
         {8, Corps<&Timp_SimPERP_V2::ImprimeReinvestissementCapital>},
         {9, Corps<&Timp_SimPERP_V2::ImprimeReinvestissementRente>}});
    r.stylePied = "ENTETE1";
    r.preparation = P::BasculeAvantOptions;
  }
  // The chapters follow the plan's life: settings, saving phase, exit. The preparation is the same
  // as for PERP, but stylePied stays at its default.
  ajoute(classe::Timp_SimNewPER_V2, "IMPNEWPER", "IMPNEWPER", "IMP_Simulation PERin", kSignetPoints,
         kSimple, "DIVUVA;SIMULATION PERin;",
         {{3, "Paramétrage du PERin;"},
          {4, "Phase d'épargne;"},
          {5, "Phase de sortie;"}},
         {{3, Corps<&Timp_SimNewPER_V2::ImprimeParametrage>},
          {4, Corps<&Timp_SimNewPER_V2::ImprimePhaseEpargne>},
          {5, Corps<&Timp_SimNewPER_V2::ImprimeSortie>}})
      .preparation = P::BasculeAvantOptions;
  return d;
}

}  // namespace

// The list is built on the first call and kept for the rest of the run; the language makes that
// initialisation happen once even with several threads. The vector is const, so pointers to its
// elements stay valid.
const std::vector<DescriptionRapportProduit>& DescriptionsRapportsProduits() {
  static const std::vector<DescriptionRapportProduit> d = ConstruitDescriptionsProduits();
  return d;
}

// Goes through the list in order and returns the first entry with exactly this class name, case
// included; a second entry under the same class would not be reached. The pointer aims into the
// static list, so the caller must not delete it. An unknown class gives nullptr, to be tested
// before use.
const DescriptionRapportProduit* DescriptionRapportProduitDeClasse(const std::string& classe) {
  for (const DescriptionRapportProduit& d : DescriptionsRapportsProduits())
    if (classe == d.classe) return &d;
  return nullptr;
}

// Paragraph positions matter here. Index 1 stops in the middle of a sentence that index 2 takes up
// with "décès suivant". Indexes 2 and 3 end on "qui excède " and "limite de ", so the limit has to
// be written after them by whoever draws the article. Keep the trailing blanks, or the next word
// would stick to the text.
const std::vector<std::string>& TexteArticle757B() {
  static const std::vector<std::string> t = {
      "Extrait de l'article 757 B du CGI : ",
      "I.   Les sommes, rentes ou valeurs quelconques dues directement ou  indirectement par un "
      "assureur, à raison du décès de l'assuré, donnent ouverture aux droits de mutation par ",
      "décès suivant le degré de parenté existant entre le bénéficiaire à titre gratuit et "
      "l'assuré à concurrence de la fraction des primes versées après l'âge de soixante-dix ans "
      "qui excède ",
      "II.  Lorsque plusieurs contrats sont inclus sur la tête d'un même assuré, il est tenu "
      "compte de l'ensemble des primes versées après le soixante-dixième anniversaire de "
      "l'assuré pour l'appréciation de la limite de ",
      "Les dispositions du I et II sont applicables aux contrats souscrits à compter du 20 "
      "novembre 1991."};
  return t;
}

namespace {

// The levies on a life annuity bought for value, each rate with the years of
// payment it holds for from the work year on: "18,6 % sur les rentes versées
// à partir de 2025", or two rates when the law changes after the work year.
std::string TauxPrelevementsRenteTexte() {
  // Floor of the backward walk below: without it, a rate that stays the same in the earlier years
  // would keep the loop going down.
  constexpr int kPremiereAnneeTauxRente = 1990;  // before any rate the rule dates
  constexpr auto kRente = NatureRevenuCapital::RentesViageres;
  // The same guard forward: years up to the work year plus 99 are tried, and reaching plus 100
  // means that no change was found.
  constexpr int kAnneesRentes = 100;
  // Gives a year's rate as the reader will see it: a fraction of 0.172 becomes 17.2, then a
  // percentage with one decimal. Both loops compare these texts and not the raw numbers, so two
  // rates equal at one decimal count as the same and floating-point noise cannot create a false
  // change.
  const auto taux = [](int annee) {
    return FormatePourcentageTexte(
        FormateReel(0, 1, 100 * DonneTauxPrelevementsSociauxCapital(annee, kRente)), true, 1);
  };
  // The work year is read from the first four characters of the day's date, so that date must
  // begin with the year.
  const int travail = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4));
  // The year the work year's rate came in, when it came in within the years
  // the rule knows.
  int depuis = travail;
  while (depuis > kPremiereAnneeTauxRente && taux(depuis - 1) == taux(travail)) --depuis;
  // First later year whose rate reads differently. If it is 2030, the text says that the work
  // year's rate holds until change - 1 = 2029 and the new one from 2030.
  int change = travail + 1;
  while (change < travail + kAnneesRentes && taux(change) == taux(travail)) ++change;
  // The text begins with the bare rate, because TexteArticle158 places it right after
  // "prélèvements sociaux à ". The second rate below has to bring its own "à".
  std::string texte = taux(travail);
  // A coming change takes precedence: the text tells when the present rate ends and leaves out the
  // year it began. Only the first change is given, even if others follow.
  if (change < travail + kAnneesRentes)
    return texte + " sur les rentes versées jusqu'en " + FormateEntier(change - 1, 4) + ", à " +
           taux(change) + " sur celles versées à partir de " + FormateEntier(change, 4);
  // With a work year of 2025 and another rate in 2024, the walk stops at once and the text says
  // from 2025. If it went down to the floor year, no start was found and the rate stands alone.
  if (depuis > kPremiereAnneeTauxRente)
    texte += " sur les rentes versées à partir de " + FormateEntier(depuis, 4);
  return texte;
}

}  // namespace

// Pairs each paragraph with an int that is 1 inside a group and 2 where a group ends, such as
// after the last age bracket. The list is made anew on each call and returned by value, unlike the
// other law texts: one paragraph takes in TauxPrelevementsRenteTexte, which depends on the day's
// date, so a static copy could go stale.
std::vector<std::pair<std::string, int>> TexteArticle158(bool primeUnique) {
  auto texte = [](bool pu) {
    // In the quoted opening sentence, `pu` chooses between wordings that differ by a comma after
    // "crédirentier". The age brackets leave no gap or overlap in whole years: 49 falls under 70
    // %, 50 and 59 under 50 %, 60 and 69 under 40 %, 70 under 30 %. They are wording only; no tax
    // is computed from them here.
    return std::vector<std::pair<std::string, int>>{
        {"Extrait de l'article 158.6 du CGI : ", 2},
        {pu ? "« Les rentes viagères constituées à titre onéreux ne sont considérées comme un "
              "revenu pour l'application de l'impôt sur le revenu dû par le crédirentier, que "
              "pour une fraction de leur montant."
            : "« Les rentes viagères constituées à titre onéreux ne sont considérées comme un "
              "revenu pour l'application de l'impôt sur le revenu dû par le crédirentier que "
              "pour une fraction de leur montant.",
         1},
        {"Cette fraction, déterminée d'après l'âge du crédirentier lors de l'entrée en "
         "jouissance de la rente, est fixée à :",
         1},
        {"        - 70 % si l'intéressé est âgé de moins de 50 ans ;", 1},
        {"        - 50 % s'il est âgé de 50 à 59 ans inclus ;", 1},
        {"        - 40 % s'il est âgé de 60 à 69 ans inclus ;", 1},
        {"        - 30 % s'il est âgé de plus de 69 ans. »", 2},
        {"Les abattements de 10 % et de 20 % ne sont donc pas applicables à la fraction "
         "imposable de ces rentes. Les rentes viagères constituées à titre onéreux subissent les "
         "prélèvements sociaux à " +
             TauxPrelevementsRenteTexte() + ".",
         2},
        {"Rentes viagères constituées au profit de plusieurs personnes :", 2},
        {pu ? "        - Dans le cas d'un ménage, la fraction imposable de la rente est "
              "déterminée à partir de l'âge de l'aîné, lors de l'entrée en jouissance."
            : "        - Dans le cas d'un ménage, la fraction imposable de la rente est "
              "déterminée à partir de l'âge de l'aîné, lors de l'entrée en jouissance.",
         2},
        {"        - Dans les autres cas il faut tenir compte de l'âge du bénéficiaire au moment "
         "du premier arrérage.",
         2}};
  };
  return texte(primeUnique);
}

}  // namespace velmora

// ---- The Madelin study's law text -------------------------------------------

namespace velmora {

const std::vector<std::string>& TexteLoiMadelin();

// The first two entries hold a single sentence cut in two. Adjacent literals without a comma join
// into one string, so dropping a comma merges two paragraphs with no error from the compiler. The
// "*** " before each TITRE is part of the stored text, as are the doubled blanks.
const std::vector<std::string>& TexteLoiMadelin() {
  // Built once and returned by reference like the 757 B text, since nothing in it depends on the
  // date. The separator near the end is 36 blanks and 58 underscores, 94 characters in all; the
  // entry after it is a remark on the extension to spouses, set apart from the quoted decree.
  static const std::vector<std::string> t = {
      "Extrait  de  la  loi  n°  94-126  du  11  février  1994  relative  à",
      "l'initiative et à l'entreprise individuelle (loi Madelin).",
      "*** TITRE I",
      "1 - Art 154  bis du CGI. Pour la détermination des bénéfices  industriels et commerciaux "
      "et des bénéfices des professions non commerciales, sont admises en déduction du bénéfice "
      "imposable les cotisations à des régimes obligatoires, de base ou complémentaires, "
      "d'allocations familiales, d'assurance vieillesse, invalidité, décès, maladie et "
      "maternité. Il en est de même des cotisations volontaires de l'époux du commerçant, du "
      "professionnel libéral ou de l'artisan qui collabore effectivement à l'activité de son "
      "conjoint sans être rémunéré et, sous réserve des dispositions des 5° et 6° de l'article "
      "L.742-6 du code de la sécurité sociale, sans exercer aucune autre activité "
      "professionnelle.",
      "Il est également de même des primes versées au titre des contrats d'assurance groupe, "
      "prévues par l'article 41 de la loi n° 94-126 du 11 février  1994 relative à l'initiative "
      "et  à l'entreprise individuelle et des cotisations aux régimes facultatifs mis en place "
      "dans les conditions fixées par les articles L.635-1 et L.644-1 du code de la sécurité "
      "sociale par les organismes visés aux 1°, 2° et 3° de l'article L.621-3 et aux articles "
      "L.644-1 et L.723-1 du code de la sécurité sociale pour les mêmes risques et gérés dans "
      "les mêmes conditions, dans une section spécifique au sein de l'organisme Les versements "
      "aux caisses de  sécurité sociale  au titre de l'assurance vieillesse obligatoire ainsi que "
      "les cotisations visées au précédent alinéa sont déductibles dans la limite de 19 p.100 "
      "d'une somme égale à huit fois le plafond annuel moyen retenu pour le calcul des "
      "cotisations de sécurité sociale. A l'intérieur de cette limite, la déduction des "
      "cotisations versées au titre des régimes de prévoyance complémentaires et de perte "
      "d'emploi subie mentionnés à l'alinéa précédent ne peut excéder respectivement 3 p.100 et "
      "1,5 p.100 de la somme susvisée. .......",
      "*** TITRE IV",
      "Art. 41 - Les contrats d'assurance de groupe, définis par les articles L.140-1 à L.140-5 "
      "du code des assurances et l'article L.311-3 du code de la mutualité, peuvent être "
      "souscrits, au profit de ses membres, par un groupement comportant un nombre minimum de "
      "personnes qui exercent une activité non salariée non agricole ou ont exercé cette "
      "activité et bénéficient à ce titre d'une pension de vieillesse sous réserve des "
      "dispositions de l'article L.652-4 du code de la sécurité sociale, en vue du versement de "
      "prestations de prévoyance complémentaire, d'indemnité en cas de perte d'emploi subie ou "
      "d'une retraite complémentaire garantissant un revenu viager.",
      "Les prestations servies au titre de ces contrats peuvent prendre la forme soit de "
      "prestations en nature, de versements de revenus de remplacement ou de rentes, soit de "
      "capitaux en cas de liquidation judiciaire ou d'invalidité dans les conditions prévues à "
      "l'article L.132-23 du code des assurances. Le versement des cotisations doit présenter un "
      "caractère régulier dans son montant et sa périodicité.",
      "Décret du n° 94-775 du 5 septembre 1994 portant application de l'article 41 de la loi n° "
      "94-126 du 11 février 1994 relative à l'initiative et à l'entreprise individuelle et "
      "relatif aux contrats d'assurance de groupe.",
      "Décret du 6-9-1994",
      "Art.1 - Les groupements habilités à souscrire des contrats d'assurance de groupe en "
      "application de l'article 41 de la loi du 11 février 1994 susvisée doivent : 1° - Etre "
      "constitués sous la forme d'associations déclarées régies par la loi du 1er juillet 1901 "
      "susvisée ou, dans les départements du Bas - Rhin, du Haut - Rhin et de la Moselle, sous "
      "la forme d'associations régies par la législation locale maintenue en vigueur par la "
      "disposition du 9° de l'article 7 de la loi du 1er juin 1924 susvisée. 2° - Compter au "
      "moins mille membres qui exercent une activité non salariée non agricole ou, qui ont "
      "exercé une telle activité et bénéficient à ce titre d'une pension de vieillesse.",
      "Art.2 - Toute personne qui demande son adhésion ou le renouvellement de son adhésion à un "
      "contrat d'assurance de groupe souscrit par l'un des groupements mentionnés à l'article "
      "1er ci-dessus doit justifier auprès du groupement souscripteur du contrat qu'elle est à "
      "jour du paiement des cotisations dues au titre des régimes obligatoires d'assurance "
      "maladie et d'assurance vieillesse, par la production d'une attestation délivrée par les "
      "caisses d'assurance maladie et d'assurance vieillesse concernées.",
      "Art.3 - Les contrats d'assurance de groupe souscrits par les groupements mentionnés à "
      "l'article 1er du présent décret doivent fixer, pour le versement des primes ou "
      "cotisations, une périodicité qui ne peut être supérieure à un an. Ils ne peuvent prévoir "
      "une faculté de rachat que dans les cas suivants : 1°) Lorsque l'assuré est atteint d'une "
      "invalidité qui le rend absolument incapable d'exercer une profession quelconque; 2°) En "
      "cas de cessation d'activité à la suite d'un jugement de liquidation judiciaire.",
      "Art.4 - Les contrats d'assurance de groupe souscrits en vue de garantir un revenu viager "
      "doivent, en ce qui concerne la fixation de la  cotisation, comporter des stipulations  "
      "qui permettent aux adhérents d'opter chaque année pour le paiement d'une cotisation dont "
      "le montant annuel est compris entre un minimum qui varie chaque année parallèlement au "
      "plafond prévu à l'article L.241-3 du code de la sécurité sociale et un maximum égal à dix "
      "fois le montant annuel de la cotisation minimale.",
      "Art.5 - Les contrats d'assurance de groupe ayant l'objet défini à l'article 4 du présent "
      "décret peuvent permettre aux adhérents de payer des cotisations supplémentaires au titre "
      "des années qui sont comprises entre la date de leur affiliation au régime de base "
      "obligatoire d'assurance vieillesse d'une profession non salariée non agricole et la date "
      "de leur adhésion au contrat d'assurance de groupe.",
      "Le montant de la cotisation supplémentaire à verser au cours d'une année donnée doit être "
      "égal à celui de la cotisation qui est fixée pour cette même année en application de "
      "l'article 4 ci-dessus. En cas de non-paiement de la cotisation supplémentaire qui doit "
      "être versée au cours d'une année donnée, le versement de cette cotisation ne peut être "
      "reporté sur une autre année.",
      std::string(36, ' ') + std::string(58, '_'),
      "Ces mesures ont été étendues au conjoint collaborateur non rémunéré depuis le 1-1-1996. "
      "Toutefois, les cotisations ne peuvent excéder la limite générale de 19 % prévue à "
      "l'article 154 bis du CGI."};
  return t;
}

}  // namespace velmora
