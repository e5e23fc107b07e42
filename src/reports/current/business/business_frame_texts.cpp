// The classes of the business family and their divider pages, as one table.
// Lines a class builds from its rows (the buyers of a takeover, the kind of
// transfer of a sole proprietorship) or from its study (with or without a
// life-insurance contract) are added by the class itself.
#include "reports/current/business/business_frame.h"

namespace velmora {

namespace {

using L = LigneIntercalaireAffaires;
constexpr TestAffaires O = TestAffaires::Oui;
constexpr TestAffaires N = TestAffaires::SaufNon;
constexpr TestAffaires V = TestAffaires::NonVide;

// The sale form's divider of the three share-sale classes.
IntercalaireAffaires IntercalaireCessionDroits() {
  return {3, O, "", "Entête de chapitre...", 0, "DIVUVA; PATRIMOINE PROFESSIONNEL ;", true,
          {L{4, O, "Paramètres de la cession de droits sociaux;"},
           L{5, O, "Plus-value de cession d'actifs;"}, L{6, O, "Ventilation;"},
           L{7, O, "Réinvestissement;"}}};
}

// The takeover and transformation dividers: field 3, N test, "Entête de
// chapitre", no client text unless the class gives one.
IntercalaireAffaires IntercalaireReprise(int numero, const std::string& titre,
                                         std::vector<L> lignes) {
  return {3, N, "", "Entête de chapitre", numero, "DIVUVA;" + titre + ";", false, std::move(lignes)};
}

std::vector<L> LignesToutesN(int premier, const std::vector<std::string>& textes) {
  std::vector<L> lignes;
  for (size_t i = 0; i < textes.size(); ++i)
    lignes.push_back(L{premier + static_cast<int>(i), N, textes[i] + ";"});
  return lignes;
}

std::vector<DescriptionRapportAffaires> Descriptions() {
  std::vector<DescriptionRapportAffaires> d;
  d.push_back({"Timp_PayDiffere_V2", "IMPPDIFF", FormePied::B, true,
               {2, N, "Paiement différé et fractionné", "Entête de chapitre...", 1,
                "DIVUVA; PAIEMENT DIFFERE ET FRACTIONNE ;", true, {L{-1, O, "Echéancier;"}}}});
  d.push_back({"Timp_SimCess_V2", "IMPSIMCES", FormePied::A, true, IntercalaireCessionDroits()});
  d.push_back({"Timp_SimCesF_V2", "IMPSIMCFD", FormePied::A, true, IntercalaireCessionDroits()});
  d.push_back({"Timp_SimCesP_V2", "IMPSIMCIR", FormePied::A, true, IntercalaireCessionDroits()});
  d.push_back({"Timp_SimCessEI_V2", "IMPCESSEI", FormePied::A, true,
               {3, O, "", "Entête de chapitre...", 3, "DIVUVA;CESSION D'ENTREPRISE INDIVIDUELLE ;",
                true,
                {L{4, O, "Généralités;"}, L{5, O, "Plus-values professionnelles;"},
                 L{6, O, "Plus-value sur immobilier d'exploitation;"},
                 L{7, O, "Détail du calcul des plus-values;"}}}});
  d.push_back({"TImp_Synth_SimCess_V2", "IMPSYNCE", FormePied::E, true,
               {2, V, "Simulation de Cession", "Entête de chapitre", 1,
                "DIVUVA; PATRIMOINE PROFESSIONNEL ;", true,
                {L{3, V, "Synthèse des simulations de cessions de droits sociaux;"},
                 L{4, V, "Synthèse des budgets disponibles après cessions;"}}}});
  d.push_back({"Timp_ReprPP_V2", "IMPSIMPP", FormePied::C, true,
               IntercalaireReprise(2, "Reprise de société à l'IS (personne physique)",
                                   {L{4, N, "Informations générales;"}})});
  d.push_back({"Timp_ReprFam_V2", "IMPSIMFAM", FormePied::C, true,
               IntercalaireReprise(2, "Reprise de société à l'IS (par le groupe familial)",
                                   LignesToutesN(4, {"Informations générales",
                                                     "Réinvestissement du crédit-vendeur"}))});
  d.push_back({"Timp_ReprH1_V2", "IMPSIMH1", FormePied::F, false, {}});
  d.push_back({"Timp_ReprH2_V2", "IMPSIMH2", FormePied::C, false, {}});
  d.push_back({"Timp_ReprEI_V2", "IMPSIMEI", FormePied::C, true,
               IntercalaireReprise(3, "Reprise d'une entreprise individuelle",
                                   LignesToutesN(4, {"Informations générales", "Paramètres du BIC",
                                                     "Synthèse des résultats",
                                                     "Tableau d'amortissement de l'emprunt"}))});
  return d;
}

}  // namespace

const std::vector<DescriptionRapportAffaires>& DescriptionsRapportsAffaires() {
  static const std::vector<DescriptionRapportAffaires> descriptions = Descriptions();
  return descriptions;
}

}  // namespace velmora
