#include "reports/current/wealth_review/income_tax_report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/style_printing.h"
#include "exchange/form2042/record_items.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/review_variants.h"
#include "reports/current/wealth_review/income_tax_analysis_source.h"
#include "reports/current/wealth_review/tax_reports.h"
#include "wizard/dialogs/message_boxes.h"

namespace velmora {

namespace {

const char kTypeAnalyseFiscale[] = "ANAFISCA";
const char kAvisLargeurs[] = "/115,30/g,d";
const char kCasesLargeurs[] = "/75,65,21,20,15/g,g,c,d,d";
const char kGroupesLargeurs[] = "20,20,20,20,20,20,20,20";
// Below this position (mm) the analysis follows the box list on its page.
constexpr float kIrSeuilSuite = 130;
// Where the legend's explanations start, from the left margin (mm).
constexpr float kIrTabulationLegende = 25;

// The end of a line of the summary and one empty line.
void IrFinLigneEtBlanc(Timp_rtf_document& d) {
  d.NouvelleLigne();
  d.NouvelleLigne();
}

// The end of a line of the summary, as the layout spaces them.
void IrFinLigne(Timp_rtf_document& d, const VarianteImpotRevenu& v) {
  for (int i = 0; i < v.lignesApresResume; ++i) d.NouvelleLigne();
}

const std::vector<const char*> kFermeture = {"EFH", "EFHC", "FHG", "FMG", "FBG"};

// A table's band rows as the layout draws them: "TBGC" and "EFHC" may be the
// Talmo edition's only.
std::vector<const char*> StylesFermeture(const VarianteImpotRevenu& v,
                                         const std::vector<const char*>& styles) {
  return StylesDessines(v.bandesTalmoSeulement, styles);
}

// The first row of a code, when the job has one.
bool IrPremiereLigne(const std::string& cle, const char* code, CellulesLigne& cellules) {
  const std::vector<LigneTravail> lignes = LignesTravail(cle, code);
  if (lignes.empty()) return false;
  cellules = DecoupeCellules(lignes.front().texte);
  return true;
}

// The boxes sorted by group, rows without a group first. Kept as the
// adviser's suite sorts them: each row goes before the first row of an equal
// or greater group, so rows of one group end in reverse box order (and the
// bands of the list follow the sorted position).
// The first row is left where it is. Reversing first, then sorting stably,
// gives that order without the suite's insertion sort, quadratic in the form's
// 2 000-odd boxes.
void TrieCasesParGroupe(std::vector<CaseDeclaree>& t) {
  if (t.size() < 3) return;
  std::reverse(t.begin() + 1, t.end());
  std::stable_sort(t.begin() + 1, t.end(), [](const CaseDeclaree& a, const CaseDeclaree& b) {
    return a.Groupe < b.Groupe;
  });
}

bool EstAnalyseNormalisee(const std::string& dossier, const RSimAnalyseFiscale& voulue) {
  return RProduits.Type.Get() == kTypeAnalyseFiscale && RProduits.SousCode.Get().empty() &&
         RProduits.Dossier.Get() == dossier && RProduits.Sequence.Get() == "001" &&
         RProduits.Indicateur.Get() == "E" &&
         std::memcmp(RProduits.Simulation, voulue.Groupes, sizeof voulue.Groupes) == 0;
}

// The dossier's first analysis record becomes the one record form this
// chapter keeps: empty sub-code, sequence "001", marker "E", its groups.
// Other records stay; nothing is written when it already has that form, nor
// for a dossier open for consultation.
void NormaliseAnalyseFiscale(const std::string& dossier, const RSimAnalyseFiscale& voulue) {
  if (ModeConsultation) return;
  TransactionHF groupe;
  const std::string prefixe = dossier + kTypeAnalyseFiscale;
  HLitRecherche("PRODUITS", "CLIPROD", prefixe);
  const bool trouve = !HEnDehors() && TexteCleHF("PRODUITS", "CLIPROD").compare(
                                          0, prefixe.size(), prefixe) == 0;
  if (trouve && !EstAnalyseNormalisee(dossier, voulue)) {
    std::memset(&RProduits, 0, sizeof RProduits);
    std::memcpy(&RProduits, &voulue, sizeof voulue);
    RProduits.Type.Set(kTypeAnalyseFiscale);
    RProduits.SousCode.Set("");
    RProduits.Dossier.Set(dossier);
    RProduits.Sequence.Set("001");
    RProduits.Indicateur.Set("E");
    HModifie("PRODUITS");
  }
  if (!groupe.Valide())
    MessageAssistant(GenreMessage::Erreur,
                     "L'analyse de l'impôt du dossier " + dossier +
                         " n'a pas pu être enregistrée : elle reste telle qu'elle était.");
}

// Which year's incomes a table shows and which campaign's scale taxed them.
void EcritRevenusEtBareme(Tsimpression& s, Timp_rtf_document& d, const std::string& revenus,
                          const std::string& campagne) {
  if (revenus.empty() || campagne.empty()) return;
  s.AppliqueStyle("TEXTE2");
  s.EcritTexte("Revenus " + revenus + " - barème " + campagne, 0, "", 0);
  IrFinLigneEtBlanc(d);
}

std::string LibelleGroupe(int numero) { return "Groupe n° " + FormateEntier(numero, 1); }

std::string TauxGroupe(float taux) { return FormateTaux(taux, true, 2); }

// The bar chart's settings shared with the pie's, to the fonts.
void ParametresCommunsGrapheIr(ScriptGraphe& g) {
  g.Parametre("COULEURMUR", "$D5F1FF")
      .Parametre("COULEURFOND", "$D5F1FF")
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("FONT", "Arial Narrow")
      .Police("TAILLETEXTES", "120+3");
}

std::vector<std::string> ScriptRepartitionImpot(const Tsimpression& s, const std::vector<int>& montres,
                                                const std::vector<ImpotGroupe>& groupes) {
  ScriptGraphe g = DebutCamembertFiscal("190+100+5");
  for (int numero : montres) {
    const ImpotGroupe& x = groupes[static_cast<size_t>(numero)];
    g.Tranche(VirguleDecimale(FormateReel(1, 2, static_cast<double>(x.Part) * 100)),
              " " + LibelleGroupe(numero) + " ( " + TauxGroupe(x.Part) + " )",
              s.CouleurGraphe(numero % 9));
  }
  return g.Termine();
}

std::vector<std::string> ScriptTauxFiscalisation(const Tsimpression& s,
                                                 const std::vector<int>& montres,
                                                 const std::vector<ImpotGroupe>& groupes) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", "120+80+5")
      .Parametre("TYPEGRAPHE", "2")
      .Parametre("STYLEGRAPHE", "1")
      .Parametre("COLONNEGRILLE", "1")
      .Parametre("DEGRADE", "0");
  ParametresCommunsGrapheIr(g);
  g.Parametre("LEGENDE", "0").Parametre("STYLEOBRUNE", "1");
  // Bars and series carry their rank among the groups shown, not the group.
  const int n = static_cast<int>(montres.size());
  for (int k = 1; k <= n; ++k)
    g.Serie(k, LibelleGroupe(k) + "  ( " +
                   TauxGroupe(groupes[static_cast<size_t>(montres[static_cast<size_t>(k - 1)])].TRI) +
                   " )");
  for (int k = 1; k <= n; ++k) {
    const ImpotGroupe& x = groupes[static_cast<size_t>(montres[static_cast<size_t>(k - 1)])];
    g.Valeur(k, VirguleDecimale(FormateReel(1, 2, static_cast<double>(x.TRI) * 100)));
    for (int j = 1; j <= n; ++j)
      if (j != k) g.Valeur(j, "0");
    g.Couleur(k, s.CouleurGraphe(k % 9));
  }
  g.Parametre("AXEVISIBLEX", "1")
      .Parametre("HAUTEURY", "100")
      .Parametre("LEGENDEPOSITION", "3")
      .Police("TAILLEXY", "16+16");
  return g.Termine();
}

struct LegendeIr {
  const char* libelle;
  const char* explication;
};
const LegendeIr kLegendeIr[] = {
    {"Déclaré            ", ": Montant total des revenus composant le groupe."},
    {"Impôt simple ", ": Impôt au barème généré par le groupe."},
    {"Prél. Soc.         ",
     ": Prélèvements sociaux (CSG + CRDS + contributions additionnelles générés par le groupe)."},
    {"Impôt total     ", ": Impôt au barème + prélèvements sociaux"},
    {"TMI                   ", ": Tranche marginale d'imposition"},
    {"TRI                    ", ": Taux réel d'imposition des revenus du groupe"},
    {"%                       ", ": Proportion d'impôt généré par le groupe"},
};

}  // namespace

bool EstLibelleImpotNet(const std::string& libelle) {
  std::string r = libelle;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r == "IMPOT NET";
}

std::vector<ChapitreRapport> ChapitresImpotRevenu(LayoutReport& r, std::function<void()> resume,
                                                  std::function<void()> analyse) {
  const std::string etude = CodeDossierEtude(CodeDossierCourant, SituationCouple == 1);
  HLitRecherche("CLIPART", "CODCLI", CodeDossierCourant);
  const std::string declaration =
      HEnDehors() ? "" : TexteItemHF("CLIPART", items2042::clipart::TypeDeclaration);
  const bool existe = ExisteAnalyseDossier(etude, kTypeAnalyseFiscale);
  // Listed on the divider whatever the declaration kind; printed on a page
  // of margins of its own.
  ChapitreRapport chapitreAnalyse{4, existe ? "Analyse de l'impôt" : "", nullptr};
  if (existe && declaration != "3") {
    chapitreAnalyse.imprime = std::move(analyse);
    // Printed first, it takes the document's first page rather than leave it blank.
    chapitreAnalyse.nouvellePage = [&r] {
      if (r.EstVide())
        r.PremierePage(false, 15, 15, 5, 5);
      else
        r.NouvellePage(false, 15, 15, 5, 5);
    };
  }
  return {{3, "Résumé", std::move(resume)}, chapitreAnalyse};
}

bool DiviseurImpotRevenu(const LayoutReport::Drapeaux& d) { return UnDrapeauOui(d, 2, 4); }

void Timp_bilan_ir_V2::ImprimeChapitres(const std::string& flags) {
  DescriptionIntercalaire intercalaire;
  intercalaire.titreRapport = "Impôt sur le revenu";
  intercalaire.titreChapitre = "L'Impôt sur le revenu";
  ExecuteChapitres(LitDrapeaux(flags), intercalaire,
                   ChapitresImpotRevenu(*this, [this] { ImprimeResume(); },
                                        [this] { ImprimeAnalyseImpot(); }),
                   DiviseurImpotRevenu);
}

void Timp_bilan_ir_V2::ImprimeResume() { CorpsResumeImpot(*this, kImpotRevenuActuel); }
void Timp_bilan_ir_V2::ImprimeAnalyseImpot() { CorpsAnalyseImpot(*this, kImpotRevenuActuel); }

void CorpsResumeImpot(LayoutReport& r, const VarianteImpotRevenu& v) {
  Tsimpression s(&r);
  OuvertureChapitre o{"L'IMPôT SUR LE REVENU;Résumé;DIVUVA", "Résumé ", 2};
  o.limiteBas = 250;
  o.style = "TEXTE2";
  o.placeSignet = PlaceSignet::ApresLimite;
  r.OuvreChapitre(s, o);
  DefinitModelesMontant(s);

  CellulesLigne c;
  if (IrPremiereLigne(r.CleInterfa, kLigneIrppDate, c)) {
    const std::string& d = c[0];
    s.AppliqueStyle("TEXTE2");
    s.EcritTexte("Estimation au " + CopyFrom(d, 7, 2) + "-" + CopyFrom(d, 5, 2) + "-" +
                     CopyFrom(d, 1, 4),
                 0, "", 0);
    IrFinLigne(r, v);
  }
  // A household whose parts or marginal rate were never entered has blank
  // cells: the line is left out rather than printed without its figure.
  if (IrPremiereLigne(r.CleInterfa, kLigneIrppParts, c) && ConvertitEnReel(c[0]) != 0) {
    s.AppliqueStyle("TEXTE2");
    r.EcritTexte("Nombre de parts ");
    s.EcritTexte(":      " + VirguleDecimale(c[0]), 100, "", 1);
    IrFinLigne(r, v);
  }
  if (IrPremiereLigne(r.CleInterfa, kLigneIrppTauxMarginal, c) && ConvertitEnReel(c[0]) != 0) {
    s.AppliqueStyle("TEXTE2");
    r.EcritTexte("Tranche marginale d'imposition ");
    s.EcritTexte(":    " + VirguleDecimale(FormateReel(-3, 2, static_cast<double>(ConvertitEnReel(c[0])) * 100)) +
                     " %",
                 100, "", 1);
    IrFinLigne(r, v);
  }
  if (ExisteLigne(r.CleInterfa, kLigneIrppPlafondQuotient)) {
    s.AppliqueStyle("TEXTE2");
    r.NouvelleLigne();
    s.AppliqueStyle("S::italic");
    s.EcritTexte("Compte tenu de vos revenus actuels, il y a plafonnement du quotient familial.", 0,
                 "", 0);
    s.AppliqueStyle("S::");
    r.NouvelleLigne();
  }
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) r.NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  r.EcritTexte("Avis d'imposition simplifié ");
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  if (v.revenusEtBareme && IrPremiereLigne(r.CleInterfa, kLigneIrppRevenus, c))
    EcritRevenusEtBareme(s, r, c[0], c[1]);

  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG2/115,30/g,c", {});
  AjouteRangee(s, "TMG/115,30/g,c", {"Libellé", "Montant"});
  AjouteRangee(s, "TMG/115,30/g,c", {});
  AjouteRangee(s, "TBG", {" "});
  if (BandeDessinee(v.bandesTalmoSeulement))
    AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});
  AlternanceModeles modeles;
  bool impotNetAtteint = false;
  long long total = 0;
  for (const LigneTravail& l : LignesTravail(r.CleInterfa, kLigneIrppAvis)) {
    const CellulesLigne x = DecoupeCellules(l.texte);
    if (EstLibelleImpotNet(x[0])) impotNetAtteint = true;
    if (impotNetAtteint) total += ConvertitEnEntier(x[1]);
    AjouteRangee(s, modeles.Suivant() + kAvisLargeurs, {VirguleDecimale(x[0]), MontantFormatA(x[1])});
  }
  for (const char* style : StylesFermeture(v, {"EFH", "EFHC", "FHG"}))
    AjouteRangee(s, style + std::string(kAvisLargeurs), {});
  AjouteRangee(s, std::string("FMG") + kAvisLargeurs,
               {"Total à payer", MontantFormatB(std::to_string(total))});
  AjouteRangee(s, std::string("FBG") + kAvisLargeurs, {" "});
  ImprimeElementTrace(s, "MONTANT", "145");
  r.NouvelleLigne();
  r.FixeCouleur(RTF_NOIR);
  r.FermeChapitre();
}

void CorpsAnalyseImpot(LayoutReport& r, const VarianteImpotRevenu& v) {
  Tsimpression s(&r);
  s.EcritEntetePied("1,1");
  s.LimiteBas = 240;
  r.AjouteSignet("Analyse de l'impôt;" + r.CodeDocument + ";4");
  ImprimeElementTrace(s, "TITRE", "Impot sur le revenu ; Analyse de l'impôt;DIVUVA");
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();

  const GardeCodeDossier garde;
  const std::string dossier = CodeDossierCourant;
  SourceAnalyseImpot& source = SourceAnalyseImpotCourante();
  RazZoneCalcul();
  source.Calcule(dossier);
  std::vector<CaseDeclaree> cases = source.Cases(dossier);
  cases.resize(kCasesAnalyseFiscale + 1);
  RSimAnalyseFiscale zone{};
  LitAnalyseDossier(dossier, kTypeAnalyseFiscale, &zone, sizeof zone);
  for (int n = 1; n <= kCasesAnalyseFiscale; ++n)
    cases[static_cast<size_t>(n)].Groupe = zone.Groupes[n - 1];
  std::vector<CaseDeclaree> triees = cases;
  const bool montants = std::any_of(triees.begin() + 1, triees.end(),
                                    [](const CaseDeclaree& c) { return c.Montant != 0; });
  TrieCasesParGroupe(triees);

  if (montants) {
    s.AppliqueStyle("TITRE GRAPHE");
    r.NouvelleLigne();
    r.EcritTexte("Paramètre de l'étude");
    r.NouvelleLigne();
    r.NouvelleLigne();
    s.NouveauTableau();
    s.FixePlacement(3);
    const std::string entete = "75,65,21,20,15/c,c,c,c,c";
    AjouteRangee(s, "THG/" + entete, {" "});
    AjouteRangee(s, "TMG/" + entete,
                 {"Catégorie", "Désignation", "Nomenclature", "Revenu fiscal", "Ordre"});
    AjouteRangee(s, "TMG/" + entete, {"fiscale", "du revenu", "2042", "déclaré", "retenu"});
    for (const char* style : StylesFermeture(v, {"TBG", "TBGC", "TBAN6"}))
      AjouteRangee(s, style, std::vector<std::string>(5, " "));
    std::string derniereRubrique;
    for (size_t p = 1; p < triees.size(); ++p) {
      const CaseDeclaree& c = triees[p];
      if (c.Montant == 0) continue;
      std::string rubrique;
      if (c.Rubrique != derniereRubrique) rubrique = derniereRubrique = c.Rubrique;
      AjouteRangee(s, (p % 2 ? "L2" : "L1") + std::string(kCasesLargeurs),
                   {rubrique, c.Designation, c.CodeCase, SepareMilliers(FormateReel(0, 0, c.Montant)),
                    FormateEntier(c.Groupe, 0)});
    }
    FermeTableau(s, kCasesLargeurs, StylesFermeture(v, kFermeture));
  }
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();

  NormaliseAnalyseFiscale(dossier, zone);
  std::vector<ImpotGroupe> groupes = source.Repartit(dossier, cases);
  groupes.resize(kCasesAnalyseFiscale + 1);

  if (r.PositionY() > kIrSeuilSuite) {
    LayoutReport::NouvellePageChapitre(s);
    s.EcritEntetePied("1,1");
    s.LimiteBas = 240;
    r.AjouteSignet("Fiscalité sur les revenus;" + r.CodeDocument + ";" + FormateEntier(3, 0));
    ImprimeElementTrace(s, "TITRE",
                        "Fiscalite sur les revenus ; Analyse de la pression fiscale;DIVUVA");
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    r.NouvelleLigne();
    r.NouvelleLigne();
  }

  s.AppliqueStyle("TITRE GRAPHE");
  r.EcritTexte("Analyse de l'étude");
  r.NouvelleLigne();
  r.NouvelleLigne();
  const std::string campagne = source.Campagne();
  if (v.revenusEtBareme && std::atoi(campagne.c_str()) > 0)
    EcritRevenusEtBareme(s, r, std::to_string(std::atoi(campagne.c_str()) - 1), campagne);
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string l8 = std::string("/") + kGroupesLargeurs;
  AjouteRangee(s, "THG" + l8 + "/c,c,c,c,c,d,d,d", {" "});
  AjouteRangee(s, "TMG" + l8 + "/c,c,c,c,c,d,d,d",
               {"Groupe", "Déclaré", "Impôt simple", "Prél. sociaux", "Impôt total", "TMI", "TRI",
                "%"});
  for (const char* style : StylesFermeture(v, {"TBG", "TBGC", "TBAN6"}))
    AjouteRangee(s, style, std::vector<std::string>(5, " "));
  const std::string corps = l8 + "/c,d,d,d,d,d,d,d";
  std::vector<int> montres;
  for (int g = 1; g <= kCasesAnalyseFiscale; ++g) {
    const ImpotGroupe& x = groupes[static_cast<size_t>(g)];
    if (std::round(x.Declare) == 0) continue;
    montres.push_back(g);
    auto montant = [](float v) { return SepareMilliers(FormateReel(1, 0, static_cast<double>(v))); };
    // Rates with their sign, as the chapter's other rates print.
    auto taux = [](float v) { return VirguleDecimale(FormateReel(1, 2, static_cast<double>(v) * 100)) + " %"; };
    AjouteRangee(s, (g % 2 ? "L2" : "L1") + corps,
                 {FormateEntier(g, 1), montant(x.Declare), montant(x.ImpotSimple),
                  montant(x.PrelevementsSociaux), montant(x.ImpotTotal), taux(x.TMI), taux(x.TRI),
                  taux(x.Part)});
  }
  FermeTableau(s, corps, StylesFermeture(v, kFermeture));
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();

  r.DebutDeuxColonnes(90, 10);
  s.AppliqueStyle("TITRE GRAPHE");
  r.EcritTexte("Répartition de l'impôt");
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  PlaceGraphe(r, ScriptRepartitionImpot(s, montres, groupes), 80, 45, 3, 15);
  r.ColonneSuivante();
  s.AppliqueStyle("TITRE GRAPHE");
  r.EcritTexte("Taux de fiscalisation");
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  PlaceGraphe(r, ScriptTauxFiscalisation(s, montres, groupes), 80, 45, 3, 13);
  r.FinDeuxColonnes();

  for (const LegendeIr& l : kLegendeIr) {
    s.ComposeStyle("TEXTE1", "S::GRAS");
    r.EcritTexte(l.libelle);
    s.AppliqueStyle("S::");
    // The canvas does not move on after a text: the explanation at a tab.
    s.EcritTexte(l.explication, kIrTabulationLegende, "", 1);
    r.NouvelleLigne();
  }
  r.NouvellePageRequise = true;
}

}  // namespace velmora
