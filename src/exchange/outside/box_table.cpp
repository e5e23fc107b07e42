#include "exchange/outside/box_table.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/current_dossier.h"

namespace velmora {

std::array<Rec_RevBareme, kDerniereCase2042 + 1>& TableCases2042() {
  static std::array<Rec_RevBareme, kDerniereCase2042 + 1> table;
  return table;
}
std::array<RGroupeImpot, kDerniereCase2042 + 1> TableGroupesImpot;

namespace {

enum class TablePersonne { Aucune, Vous, Partenaire };

struct TableCaseListee {
  const char* code;
  const char* designation;
  TablePersonne personne;
};

struct TableRubriqueListee {
  const char* rubrique;
  std::initializer_list<TableCaseListee> cases;
};

constexpr auto A = TablePersonne::Aucune;
constexpr auto V = TablePersonne::Vous;
constexpr auto P = TablePersonne::Partenaire;

// The listing's order: headings, then boxes within a heading.
const TableRubriqueListee kTableRubriques[] = {
    {"Traitements et salaires",
     {{"1AJ", "Revenus d'activité", V},
      {"1GB", "Revenus d'associé ou de gérant", V},
      {"1AP", "Autres revenus", V},
      {"1BJ", "Revenus d'activité", P},
      {"1HB", "Revenus d'associé ou de gérant", P},
      {"1BP", "Autres revenus", P}}},
    {"Pensions, retraites et rentes",
     {{"1AS", "Pensions, Retraites", V},
      {"1AO", "Pensions alimentaires", V},
      {"1BS", "Pensions, Retraites", P},
      {"1BO", "Pensions alimentaires", P}}},
    {"Rentes viagères à titre onéreux",
     {{"1AW", "- de 50 ans", A},
      {"1BW", "50 ans à 59 ans", A},
      {"1CW", "60 ans à 69 ans", A},
      {"1DW", "à partir de 70 ans", A}}},
    {"Revenus des valeurs et capitaux mobiliers",
     {{"2DC", "Revenus des actions et parts", A},
      {"2FU", "Revenus imposables des actions et parts non cotées détenues dans un PEA", A},
      {"2CH", "Produits des contrats d'assurance-vie et de capitalisation", A},
      {"2TS", "Revenus de valeurs mobilières et distributions", A},
      {"2GO", "Revenus des structures soumises hors de France à un régime fiscal privilégié", A},
      {"2TR", "Autres revenus", A},
      {"2CG", "Revenus pour lesquels la CSG/CRDS et prél. sociaux ont déjà été prélevés", A},
      {"2CA", "Frais venant en déduction", A}}},
    {"Plus-values et gains divers",
     {{"3VJ", "Gains de cession de titres acquis par levée d'options", V},
      {"3VK", "Gains de cession de titres acquis par levée d'options", P}}},
    {"Revenus fonciers",
     {{"4BE", "Micro-foncier", A},
      {"4BA", "Revenus", A},
      {"4BB", "Déficit imputable sur les revenus fonciers", A},
      {"4BC", "Déficit imputable sur le revenu global", A},
      {"4BD", "Déficit antérieurs non encore imputés", A}}},
    {"Revenus agricoles",
     {{"5XB", "Régime micro - Revenus imposables", V},
      {"5HW", "Régime micro - plus-values CT", V},
      {"5YB", "Régime micro - Revenus imposables", P},
      {"5IW", "Régime micro - plus-values CT", P},
      {"5HC", "Réel - CGA - Revenus imposables", V},
      {"5HF", "Réel - CGA - Déficits", V},
      {"5IC", "Réel - CGA - Revenus imposables", P},
      {"5IF", "Réel - CGA - Déficits", P},
      {"5HI", "Réel - Non CGA - Revenus imposables", V},
      {"5HL", "Réel - Non CGA - Déficits", V},
      {"5II", "Réel - Non CGA - Revenus imposables", P},
      {"5IL", "Réel - Non CGA - Déficits", P}}},
    {"Revenus industriels et commerciaux professionnels",
     {{"5KO", "Régime micro - vente de marchandises", V},
      {"5KP", "Régime micro - prestations de services", V},
      {"5KX", "Régime micro - Plus-values CT", V},
      {"5LO", "Régime micro - vente de marchandises", P},
      {"5LP", "Régime micro - prestations de services", P},
      {"5LX", "Régime micro - Plus-values CT", P},
      {"5KC", "Régime normal CGA - revenus imposables", V},
      {"5KF", "Régime normal CGA - déficits", V},
      {"5LC", "Régime normal CGA - revenus imposables", P},
      {"5LF", "Régime normal CGA - déficits", P},
      {"5KI", "Régime normal Non CGA - revenus imposables", V},
      {"5KL", "Régime normal Non CGA - déficits", V},
      {"5LI", "Régime normal Non CGA - revenus imposables", P},
      {"5LL", "Régime normal Non CGA - déficits", P}}},
    {"Revenus industriels et commerciaux non professionnels",
     {{"5NO", "Régime micro - vente de marchandises", V},
      {"5NP", "Régime micro - prestations de services", V},
      {"5NX", "Régime micro - Plus-values CT", V},
      {"5OO", "Régime micro - vente de marchandises", P},
      {"5OP", "Régime micro - prestations de services", P},
      {"5OX", "Régime micro - Plus-values CT", P},
      {"5NC", "Régime normal CGA - revenus imposables", V},
      {"5NF", "Régime normal CGA - déficits", V},
      {"5OC", "Régime normal CGA - revenus imposables", P},
      {"5OF", "Régime normal CGA - déficits", P},
      {"5NI", "Régime normal Non CGA - revenus imposables", V},
      {"5NL", "Régime normal Non CGA - déficits", V},
      {"5OI", "Régime normal Non CGA - revenus imposables", P},
      {"5OL", "Régime normal Non CGA - déficits", P}}},
    {"Revenus non commerciaux professionnels",
     {{"5HQ", "Régime spécial - revenus imposables", V},
      {"5HV", "Régime spécial - Plus-values CT", V},
      {"5IQ", "Régime spécial - revenus imposables", P},
      {"5IV", "Régime spécial - Plus-values CT", P},
      {"5QC", "CGA - revenus imposables", V},
      {"5QE", "CGA - déficits", V},
      {"5RC", "CGA - revenus imposables", P},
      {"5RE", "CGA - déficits", P},
      {"5QI", "Non CGA - revenus imposables", V},
      {"5QK", "Non CGA - déficits", V},
      {"5RI", "Non CGA - revenus imposables", P},
      {"5RK", "Non CGA - déficits", P}}},
    {"Revenus non commerciaux non professionnels",
     {{"5KU", "Régime spécial - revenus imposables", V},
      {"5KY", "Régime spécial - Plus-values CT", V},
      {"5LU", "Régime spécial - revenus imposables", P},
      {"5LY", "Régime spécial - Plus-values CT", P},
      {"5JG", "Déclaration contrôlée - Avec AA - Bénéfices", V},
      {"5JJ", "Déclaration contrôlée - Avec AA - Déficits", V},
      {"5RF", "Déclaration contrôlée - Avec AA - Bénéfices", P},
      {"5RG", "Déclaration contrôlée - Avec AA - Déficits", P},
      {"5SN", "Déclaration contrôlée - Sans AA - Bénéfices", V},
      {"5SP", "Déclaration contrôlée - Sans AA - Déficits", V},
      {"5NS", "Déclaration contrôlée - Sans AA - Bénéfices", P},
      {"5NU", "Déclaration contrôlée - Sans AA - Déficits", P}}},
    {"Charges à déduire du revenu et imputations diverses",
     {{"6DE", "CSG déductible", A},
      {"6GI", "Pensions alimentaires suite à décision justice - 1er enfant", A},
      {"6GJ", "Pensions alimentaires suite à décision justice - 2eme enfant", A},
      {"6EL", "Pensions alimentaires - 1er enfant", A},
      {"6EM", "Pensions alimentaires - 2eme enfant", A},
      {"6GP", "Autres pensions alimentaires suite à décision justice", A},
      {"6GU", "Autres pensions alimentaires", A},
      {"6DD", "Déductions diverses", A},
      {"6GH", "Sommes à ajouter au revenu imposable", A},
      {"6EU", "Frais d'accueil d'une personne de plus de 75 ans", A}}},
};

std::string MotPartenaireTable2042() {
  if (SituationCouple == 2) return "Partenaire";
  if (SituationCouple == 3) return "Concubin";
  return "Conjoint";
}

double PrelevementsCalculImpot() {
  return CalculImpot.PartCSG + CalculImpot.PartCRDS + CalculImpot.PartPrelevementSolidarite;
}

}  // namespace

bool IndiceCase2042Valide(int n) { return n >= 1 && n <= kDerniereCase2042; }
bool IndiceGroupeImpotValide(int n) { return n >= 0 && n <= kDerniereCase2042; }

void ReinitialiseTablesAnalyseImpot() {
  TableCases2042().fill(Rec_RevBareme{});
  TableGroupesImpot.fill(RGroupeImpot{});
}

bool AjouteCaseTableau2042(int box, const std::string& rubrique, const std::string& designation,
                           const std::string& personne, const std::string& code) {
  // The library has no box 2242: the last row stays empty.
  if (!IndiceCase2042Valide(box) || box >= NB_Cases) return false;
  const int32_t valeur = LitCaseEntreeOvd(static_cast<int16_t>(box));
  if (valeur == 0) return false;
  Rec_RevBareme& r = TableCases2042()[static_cast<size_t>(box)];
  r.Montant = valeur;
  r.Rubrique = rubrique;
  r.Designation = designation;
  r.CodeCase = code;
  r.Personne = personne;
  r.IndiceCase = static_cast<int16_t>(box);
  return true;
}

void ChargeCases2042Client(const std::string& /*client*/) {
  TableCases2042().fill(Rec_RevBareme{});
  const std::string partenaire = MotPartenaireTable2042();
  for (const TableRubriqueListee& r : kTableRubriques)
    for (const TableCaseListee& c : r.cases) {
      const std::string personne = c.personne == TablePersonne::Vous         ? "Vous"
                                   : c.personne == TablePersonne::Partenaire ? partenaire
                                                                              : "";
      AjouteCaseTableau2042(IndiceCaseDR(c.code), r.rubrique, c.designation, personne, c.code);
    }
}

void RepartitImpotParCategorie(const std::string& client) {
  TableGroupesImpot.fill(RGroupeImpot{});
  // A group outside the result table is refused: its boxes stay in the
  // library like those of no group.
  const auto groupeDe = [](const Rec_RevBareme& r) {
    return r.Montant != 0 && r.Groupe > 0 && IndiceGroupeImpotValide(r.Groupe) ? r.Groupe : 0;
  };
  const auto& table = TableCases2042();
  int dernier = 0;
  for (int n = 1; n <= kDerniereCase2042; ++n) {
    const Rec_RevBareme& r = table[static_cast<size_t>(n)];
    if (groupeDe(r) == 0) continue;
    AffecteCaseEntreeOvd(static_cast<int16_t>(n), 0);
    dernier = std::max(dernier, static_cast<int>(r.Groupe));
  }

  CalculeImpotOvd(client, "2023", 0);
  RGroupeImpot& base = TableGroupesImpot[0];
  double impot = CalculImpot.DroitsSimples;
  double prelevements = PrelevementsCalculImpot();
  base.TMI = CalculImpot.TauxMarginal;
  base.ImpotSimple = static_cast<float>(impot);
  base.PrelevementsSociaux = static_cast<float>(prelevements);
  base.ImpotTotal = static_cast<float>(impot + prelevements);

  for (int g = 1; g <= dernier; ++g) {
    RGroupeImpot& ligne = TableGroupesImpot[static_cast<size_t>(g)];
    double declare = 0;
    for (int n = 1; n <= kDerniereCase2042; ++n) {
      const Rec_RevBareme& r = table[static_cast<size_t>(n)];
      if (groupeDe(r) != g) continue;
      AffecteCaseEntreeOvd(static_cast<int16_t>(n), r.Montant);
      declare += r.Montant;
    }
    CalculeImpotOvd(client, "2023", 0);
    const double nouvelImpot = CalculImpot.DroitsSimples;
    const double nouveauxPrelevements = PrelevementsCalculImpot();
    const double total = (nouvelImpot - impot) + (nouveauxPrelevements - prelevements);
    ligne.Declare = static_cast<float>(declare);
    ligne.TMI = CalculImpot.TauxMarginal;
    ligne.ImpotSimple = static_cast<float>(nouvelImpot - impot);
    ligne.PrelevementsSociaux = static_cast<float>(nouveauxPrelevements - prelevements);
    ligne.ImpotTotal = static_cast<float>(total);
    ligne.TRI = std::lround(declare) == 0 ? 0.0f : static_cast<float>(total / declare);
    impot = nouvelImpot;
    prelevements = nouveauxPrelevements;
  }

  if (dernier >= 1) {
    const double totalFinal = impot + prelevements;
    for (int g = 1; g <= dernier; ++g) {
      RGroupeImpot& ligne = TableGroupesImpot[static_cast<size_t>(g)];
      ligne.Part = std::lround(totalFinal) == 0 ? 0.0f : static_cast<float>(ligne.ImpotTotal / totalFinal);
    }
  }
}

}  // namespace velmora
