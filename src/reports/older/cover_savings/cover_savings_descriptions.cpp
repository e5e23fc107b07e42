/*
 * Describes the older cover, savings and wealth-simulation reports as data for the older base. One
 * family row is added first, then one row for each class, in the order of the array. The class
 * rows repeat the family's key, "cover_savings", so a change to that string has to be made in all
 * of them.
 */
#include "reports/older/cover_savings/cover_savings_descriptions.h"

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

// There is no guard against a second call: each run makes the family call and the nineteen class
// calls again.
void EnregistreLignesCouvertureEpargne() {
  // The family's flags are split at commas and its test is Oui. A single chapter can still carry a
  // test of its own, as the opening entries of the death cover reports do with Toujours.
  EnregistreFamilleAncienne({"cover_savings", "ImprimeDocument", "PageCommencee",
                             MentionPiedAncienne::Standard, 1, DecoupeDrapeaux::Virgule,
                             TestDrapeau::Oui, true});
  using F = FormePiedAncienne;
  using D = DossierRapport;
  // The two labels differ only by the trailing dots, so each row has to name the right one.
  constexpr const char* kPoints = "Entête de chapitre...";
  constexpr const char* kSimple = "Entête de chapitre";
  // Values are matched by position, so a member added in the middle of ClasseAncienne shifts what
  // follows it in every row. The blanks at the ends of some titles, as in " NOTES ", belong to the
  // text passed on. Timp_Proj and Timp_Projection differ only in class and code (IMPPROJPAT,
  // IMPPROJECT), so a change of wording to one usually concerns the other.
  const ClasseAncienne classes[] = {
      {classe::Timp_SimTempDec, "cover_savings", "IMPKDECES", "Simulation Temporaire décès",
       " TEMPORAIRE DECES ", "INTERCALAIRE", kPoints, "ENTETE1", F::B, D::Ouvert, false},
      {classe::Timp_SimKDCRevAut, "cover_savings", "IMPREVTMP", "Simulation Temporaire décès",
       " SIMULATION TEMPORAIRE DECES  ", "INTERCALAIRE+", kPoints, "ENTETE1", F::B1, D::Ouvert,
       false},
      {classe::Timp_SimKDCViag, "cover_savings", "IMPREVIAG", "Simulation Temporaire décès",
       " SIMULATION TEMPORAIRE DECES  ", "INTERCALAIRE+", kPoints, "ENTETE1", F::B, D::Ouvert,
       false},
      {classe::Timp_Notes, "cover_savings", "IMPNOTES", "Notes", " NOTES ", "INTERCALAIRE", kPoints,
       "ENTETE1", F::A, D::Ouvert, false},
      {classe::Timp_PayDiffere, "cover_savings", "IMPPDIFF", "Paiement différé et fractionné",
       " PAIEMENT DIFFERE ET FRACTIONNE ", "INTERCALAIRE", kPoints, "ENTETE1", F::A, D::Ouvert,
       false},
      {classe::TImp_DocAPreparer, "cover_savings", "IMPDOCU", "Documents à préparer", "", "", kPoints,
       "ENTETE1", F::C, D::Ouvert, false},
      {classe::Timp_SimPERP, "cover_savings", "IMPPERP", "Simulation PERP", "SIMULATION PERP",
       "INTERCALAIRE", kPoints, "ENTETE1", F::A, D::NumeroCli, false},
      {classe::Timp_SelDemembr, "cover_savings", "IMPSELDEMBR", "Simulation : Démembrement",
       "Démembrement", "INTERCALAIRE", kSimple, "PIED1", F::F1, D::Ouvert, false},
      {classe::Timp_SynthFisc, "cover_savings", "IMPSYFI", "Synthèse de la fiscalité ",
       "SYNTHESE DE LA FISCALITE ", "INTERCALAIRE", kPoints, "PIED1", F::A2, D::NumeroCli, false},
      {classe::Timp_Proj, "cover_savings", "IMPPROJPAT", "Simulation : Project° patrimoniale",
       "Projection patrimoniale", "INTERCALAIRE", kSimple, "PIED1", F::E, D::Ouvert, false},
      {classe::Timp_Budj, "cover_savings", "IMPPROJBUD", "Simulation : Project° budgétaire",
       "Projection budgétaire", "INTERCALAIRE", kSimple, "PIED1", F::E2, D::Ouvert, false},
      {classe::Timp_SimAcquisSCI, "cover_savings", "IMPSIMSCI", "Simulation SCI", " SIMULATION SCI ",
       "INTERCALAIRE", kPoints, "ENTETE1", F::B, D::Ouvert, false},
      {classe::Timp_SIMUBF, "cover_savings", "IMPSIMUBF", "Bouclier fiscal ",
       "SIMULATION BOUCLIER FISCAL", "INTERCALAIRE", kSimple, "PIED1", F::A2, D::Ouvert, false},
      {classe::TIMP_SIMMIS, "cover_savings", "IMPSIMMIS",
       "Simulation : Sortie de l'immeuble d'une société à l'IS",
       "Sortie de l'immeuble d'une société à l'IS  ", "INTERCALAIRE+", kSimple, "PIED1", F::F2,
       D::Ouvert, false},
      {classe::TImp_Synth_SimSCI, "cover_savings", "IMPSYNSCI", "Simulation de Cession",
       " SIMULATION SCI ", "INTERCALAIRE", kSimple, "ENTETE1", F::D, D::Ouvert, true},
      {classe::TImp_Comp_SimSCI, "cover_savings", "IMPSYNCOMP", "Simulation",
       "Comparaison entre deux modes", "INTERCALAIRE+", kSimple, "PIED1", F::A2, D::Ouvert, false},
      {classe::Timp_Projection, "cover_savings", "IMPPROJECT", "Simulation : Project° patrimoniale",
       "Projection patrimoniale", "INTERCALAIRE", kSimple, "PIED1", F::E, D::Ouvert, false},
      {classe::Timp_Talmo, "cover_savings", "IMPTALMO", "Talmo", " TALMO ", "INTERCALAIRE", kPoints,
       "ENTETE1", F::A, D::Ouvert, false},
      {classe::Timp_SimnBIC, "cover_savings", "IMPSIMNBIC", "Simulation immobilière",
       " SIMULATION LOUEUR EN MEUBLE ", "INTERCALAIRE", kPoints, "PIED1", F::A2, D::Ouvert, false},
  };
  // The array is local to this call, so its rows exist only until the function returns.
  for (const ClasseAncienne& c : classes) EnregistreClasseAncienne(c);
}

}  // namespace velmora
