#include "reports/current/products/death_cover_variants.h"

#include <cmath>
#include <span>

#include "calc/social/tariffs.h"
#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/product_report_tables.h"
#include "reports/current/products/whole_life_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// A header or model row of the capital table: descriptor and cells.
struct RangeeCapitalDeces {
  const char* descripteur;
  std::vector<std::string> cellules;
};

// The differences of the first chapter between the three studies.
struct VarianteCapitalDeces {
  const char* classe;
  const char* codeParametres;
  const char* codeEvolution;
  const char* titre;
  float limiteBas;
  const char* signet;
  bool mentionAvantEntete;
  int numeroDesignation, numeroDuree, numeroAssureur, numeroCategorie, numeroRevenu;
  int numeroSupport, numeroFrais, numeroRendement;  // 0: no contract sentence
  bool assureurFinTrime;                            // the insurer row trimmed at the end only
  std::vector<RangeeCapitalDeces> entetes;
  std::vector<std::string> modele;  // TBG and TBAN6
  const char* donnees;              // data descriptor after "L1/"
  int cellulesTexte;                // the first cells printed as they stand
  int colonnes;
  int largeurTable;
  bool fbgAvecTexte;
  const char* fin;
};

const char kTitreTemporaireDeces[] = "SIMULATION TEMPORAIRE DECES ; Capitaux à garantir ;DIVUVA";
const char kFinRevenusDeces[] =
    "En cas de décès de l'assuré(e), le bénéficiaire désigné reçoit un capital qu'il "
    "réinvestit dans un contrat d'assurance-vie. Il effectuera des retraits partiels "
    "correspondant au revenu annuel souhaité par l'assuré(e) décédé(e), le nombre de retraits "
    "étant d'autant moins nombreux que le décès de l'assuré intervient plus tard.";

const VarianteCapitalDeces& VarianteDeces(EtudeCapitalDeces e) {
  static const VarianteCapitalDeces v[] = {
      {classe::Timp_SimTempDec_V2,
       kLigneParametresCapitalDeces,
       kLigneEvolutionCapitalDeces,
       "TEMPORAIRE DECES ; Paramètres de l'étude ;DIVUVA",
       230,
       "Paramètres de l'étude;",
       true,
       1,
       2,
       3,
       4,
       0,
       0,
       0,
       0,
       false,
       {{"THG/20,20,20,20/c,c,c,c", {" "}},
        {"THG/20,20,20,20/c,c,c,c", {"Age", "Capital", "Coût", "Coûts"}},
        {"TMG/20,20,20,20/c,c,c,c", {" ", "à garantir", "annuel", "cumulés"}}},
       {" ", " ", " ", " "},
       "20,20,20,20/c,d,d,d",
       1,
       4,
       80,
       true,
       "Sous réserve d'acceptations technique et médicale."},
      {classe::Timp_SimKDCRevAut_V2,
       kLigneParametresRenteTemporaire,
       kLigneEvolutionRenteTemporaire,
       kTitreTemporaireDeces,
       240,
       "Capitaux à garantir ;",
       false,
       1,
       3,
       4,
       9,
       2,
       5,
       6,
       7,
       false,
       {{"THG/20,20,20,20,20/c,c,c,c,c", {"Année", "Age", "Capital", "Capital net", "Coût"}},
        {"TMG/20,20,20,20,20/c,c,c,c,c", {"du", "assuré(e)", "décès", "de frais", "pour"}},
        {"TMG/20,20,20,20,20/c,c,c,c,c", {"décès", "lors du", " ", "réinvesti", "l'assuré(e)"}},
        {"TMG/20,20,20,20,20/c,c,c,c,c", {" ", "décès", " ", "par le bénéf.", " "}}},
       {" "},
       "20,20,20,20,20/c,c,d,d,d",
       2,
       5,
       100,
       false,
       kFinRevenusDeces},
      {classe::Timp_SimKDCViag_V2,
       kLigneParametresRenteViagere,
       kLigneEvolutionRenteViagere,
       kTitreTemporaireDeces,
       240,
       "Capitaux à garantir ;",
       false,
       1,
       0,
       2,
       3,
       4,
       5,
       6,
       7,
       true,
       {{"THG/20,20,20,20,20,20/c,c,c,c,c,c",
         {"Année", "Age", "Age", "Capital", "Capital net", "Coût"}},
        {"TMG/20,20,20,20,20,20/c,c,c,c,c,c",
         {" ", "assuré(e)", "bénéf.", " ", "de frais", "pour"}},
        {"TMG//20,20,20,20,20,20/c,c,c,c,c,c", {" ", " ", " ", " ", "réinvesti", "l'assuré(e)"}},
        {"TMG/20,40,20,20,20/c,c,c,c,c", {" ", "lors du décès", " ", "par le bénéf.", " "}}},
       {" "},
       "20,20,20,20,20,20/c,c,c,d,d,d",
       3,
       6,
       120,
       false,
       kFinRevenusDeces},
  };
  return v[static_cast<int>(e)];
}

double NombreDeces(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}

std::string MontantDeces(const std::string& cellule) {
  return FormateMontantTexte(SupprimeBlancs(cellule, 3));
}

// The older layout draws the edition's band rows in the Talmo edition only.
bool BandesTalmoDeces(DispositionVieEntiere d) {
  return d == DispositionVieEntiere::Actuelle || EstEditionTalmo();
}

void ModelesDeces(Tsimpression& s, const std::vector<std::string>& modele, DispositionVieEntiere d) {
  AjouteRangee(s, "TBG", modele);
  if (BandesTalmoDeces(d)) AjouteRangee(s, "TBGC", CellulesModele(7));
  AjouteRangee(s, "TBAN6", modele);
}

void FermeturesDeces(Tsimpression& s, const std::string& donnees, DispositionVieEntiere d) {
  for (const char* style : {"EFH/", "EFHC/", "FHG/"})
    if (std::string(style) != "EFHC/" || BandesTalmoDeces(d)) AjouteRangee(s, style + donnees, {" "});
}

void NoteMontantsDeces(LayoutReport& r, Tsimpression& s, int largeur, DispositionVieEntiere d) {
  if (d == DispositionVieEntiere::Ancienne)
    EcritNoteMontantsAncienne(r, s, largeur);
  else
    EcritNoteMontants(s, largeur);
}

void TableCapitauxDeces(Tsimpression& s, const VarianteCapitalDeces& v, DispositionVieEntiere d) {
  s.NouveauTableau();
  s.FixePlacement(3);
  for (const RangeeCapitalDeces& r : v.entetes) AjouteRangee(s, r.descripteur, r.cellules);
  ModelesDeces(s, v.modele, d);
}

void LigneCapitauxDeces(Tsimpression& s, const VarianteCapitalDeces& v, size_t k,
                        const CellulesProduit& c) {
  std::vector<std::string> cellules;
  for (int n = 0; n < v.colonnes; ++n)
    cellules.push_back(n < v.cellulesTexte ? SupprimeBlancs(c[static_cast<size_t>(n)], 3)
                                           : MontantDeces(c[static_cast<size_t>(n)]));
  AjouteRangee(s, std::string(k % 2 == 0 ? "L1/" : "L2/") + v.donnees, cellules);
}

void FinTableCapitauxDeces(LayoutReport& r, Tsimpression& s, const VarianteCapitalDeces& v,
                           DispositionVieEntiere d) {
  const std::string donnees = v.donnees;
  FermeturesDeces(s, donnees, d);
  AjouteRangee(s, "FMG/" + donnees, std::vector<std::string>(static_cast<size_t>(v.colonnes), " "));
  AjouteRangee(s, "FBG/" + donnees,
               v.fbgAvecTexte ? std::vector<std::string>{" "} : std::vector<std::string>{});
  NoteMontantsDeces(r, s, v.largeurTable, d);
}

// A new page inside a chapter that repeats its title and outline entry.
void PageSuiteDeces(LayoutReport& r, Tsimpression& s, const std::string& titre, float limiteBas,
                    const std::string& signet, bool mention, int lignes) {
  s.SautPage(false, false, 10, 15);
  s.EcritEntetePied("1,1");
  if (mention) ImprimeMentionOkapiWealthCo(&r, LayoutReport::NomDossierOuvert());
  ImprimeElementTrace(s, "Titre", titre);
  s.LimiteBas = limiteBas;
  r.AjouteSignet(signet);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, lignes);
}

}  // namespace

RapportCapitalDeces::RapportCapitalDeces(EtudeCapitalDeces etude, const std::string& codeDocument,
                                         const std::string& cleDossier,
                                         const std::string& codeClient,
                                         std::vector<std::string>* signets, RichTextBlock* rich,
                                         Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(VarianteDeces(etude).classe), codeDocument,
                     cleDossier, codeClient, signets, rich, rtf, canevas),
      etude_(etude) {}

void ImprimeCapitauxDeces(LayoutReport& r, EtudeCapitalDeces etude, DispositionVieEntiere d) {
  const VarianteCapitalDeces& v = VarianteDeces(etude);
  const bool ancienne = d == DispositionVieEntiere::Ancienne;
  const std::string& cleInterfa = r.CleInterfa;
  Tsimpression s(&r);
  OuvertureChapitre o;
  o.titre = v.titre;
  o.signet = v.signet;
  o.signet.pop_back();  // the opening adds the ";" before the code
  o.limiteBas = v.limiteBas;
  o.style = "TEXTE2";
  o.lignesVides = 3;
  o.placeSignet = PlaceSignet::ApresLimite;
  o.mentionAvantEntete = v.mentionAvantEntete;
  r.OuvreChapitre(s, o);
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  LignesVides(r, 2);

  auto p = [&](int n) { return LitLigneProduit(cleInterfa, v.codeParametres, n); };
  const char* ligne = "LB/45,5,50/g,c,g";
  s.FixePlacement(1);
  AjouteRangee(s, "TB/45,5,50/g,c,g", {" "});
  const LigneProduit designation = p(v.numeroDesignation);
  if (!SupprimeBlancs(designation.cellules[1], 3).empty())
    AjouteRangee(s, ligne,
                 {"Désignation de l'étude", ":", " " + SupprimeBlancs(designation.cellules[1], 2)});

  // The older layout compares every study's insurer trimmed.
  std::string assureur;
  if (v.assureurFinTrime && !ancienne)
    assureur = CellulesFinTrimees(cleInterfa, v.codeParametres, v.numeroAssureur)[1];
  else
    assureur = SupprimeBlancs(p(v.numeroAssureur).cellules[1], 3);
  const std::string categorie = SupprimeBlancs(p(v.numeroCategorie).cellules[1], 3);
  // Without an insurer or a category there is no tariff: a blank record of
  // the file would otherwise match.
  TarifLu tarif;
  if (!SupprimeBlancs(assureur, 3).empty() && !categorie.empty())
    tarif = ParcourtTarifs([&](const TarifLu& t) {
      return SupprimeBlancs(t.assureur, 3) + SupprimeBlancs(t.categorie, 3) == assureur + categorie;
    });
  const std::string libelle = tarif.trouve ? ", " + SupprimeBlancs(tarif.libelle, 2) : "";

  if (etude == EtudeCapitalDeces::TemporaireDeces) {
    const LigneProduit duree = p(v.numeroDuree);
    if (!SupprimeBlancs(duree.cellules[1], 3).empty())
      AjouteRangee(s, ligne,
                   {"Durée de l'étude", ":", " " + SupprimeBlancs(duree.cellules[1], 2) + " ans"});
    if (tarif.trouve) AjouteRangee(s, ligne, {"Tarif société, catégorie", ":", assureur + libelle});
  } else {
    if (!SupprimeBlancs(assureur, 3).empty())
      AjouteRangee(s, ligne,
                   {"Tarif société", ":", SupprimeBlancs(CopyFrom(assureur, 1, 20), 2) + libelle});
    const std::string revenu = SupprimeBlancs(p(v.numeroRevenu).cellules[1], 3);
    if (!revenu.empty())
      AjouteRangee(s, ligne,
                   {"Revenu annuel souhaité", ":", " " + FormateMontantTexte(revenu, true)});
    if (v.numeroDuree > 0) {
      const std::string duree = SupprimeBlancs(p(v.numeroDuree).cellules[1], 3);
      if (!duree.empty()) AjouteRangee(s, ligne, {"Durée de l'étude", ":", " " + duree + " ans"});
    }
  }
  AjouteRangee(s, "FB/45,5,50/g,c,g", {" "});
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  if (v.numeroSupport > 0) {
    const std::string uc = SupprimeBlancs(p(v.numeroSupport).cellules[1], 3);
    const std::string support = uc.empty()  ? ""
                                : uc == "O" ? "unités de compte"
                                            : DonneLibelleDevise(true);
    // The capitals are worked at the rate stored, none meaning 0: the
    // sentence names it either way.
    auto pct = [&](int n) {
      const std::string t = FormatePourcentageTexte(SupprimeBlancs(p(n).cellules[1], 3), true, 2);
      return t.empty() ? std::string("0,00 %") : t;
    };
    s.EcritTexte("On a opté pour une assurance-vie" + (support.empty() ? "" : " en " + support) + " avec " +
                     pct(v.numeroFrais) +
                     " de frais d'entrée et " + pct(v.numeroRendement) + " de rendement net.",
                 0, "", 0);
    LignesVides(r, 2);
  }

  TableCapitauxDeces(s, v, d);
  const std::vector<LigneProduit> annees = LignesProduit(cleInterfa, v.codeEvolution);
  const bool limite = etude != EtudeCapitalDeces::TemporaireDeces;
  const size_t premiere =
      limite ? std::min(annees.size(), kAnneesPremiereTableDeces) : annees.size();
  for (size_t k = 0; k < premiere; ++k) LigneCapitauxDeces(s, v, k, annees[k].cellules);
  FinTableCapitauxDeces(r, s, v, d);

  // The years beyond the first table: a row numbered 42 goes on on a new page.
  const bool suite =
      limite && annees.size() > kAnneesPremiereTableDeces &&
      LitLigneProduit(cleInterfa, v.codeEvolution, kAnneesPremiereTableDeces + 1).trouvee;
  if (suite) {
    const bool viagere = etude == EtudeCapitalDeces::RenteViagere;
    if (!viagere) MentionFinChapitre(&r, 275);
    PageSuiteDeces(r, s, v.titre, v.limiteBas, std::string(v.signet) + r.CodeDocument + ";2",
                   !viagere, 6);
    if (viagere) {
      s.AppliqueStyle("TEXTE2");
      LignesVides(r, 2);
    }
    TableCapitauxDeces(s, v, d);
    for (size_t k = kAnneesPremiereTableDeces; k < annees.size(); ++k) {
      // A life annuity is not followed beyond the insured's 98th year; the
      // older layout tests the age of the row drawn before, so it draws the
      // first year beyond it too.
      const size_t teste = ancienne && k > kAnneesPremiereTableDeces ? k - 1 : k;
      if (viagere && NombreDeces(annees[teste].cellules[1]) > 98) break;
      LigneCapitauxDeces(s, v, k - kAnneesPremiereTableDeces, annees[k].cellules);
    }
    FinTableCapitauxDeces(r, s, v, d);
  }

  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  s.EcritTexte(v.fin, 0, "", 0);
  r.NouvelleLigne();
  const std::string designe =
      ancienne ? SupprimeBlancs(AssureurFraisFixes(), 3) : AssureurFraisFixes();
  const std::string compare = ancienne ? SupprimeBlancs(assureur, 3) : assureur;
  if (!designe.empty() && compare == designe) {
    LignesVides(r, 2);
    s.EcritTexte(PhraseTarifsSociete(designe), 0, "", 0);
    r.NouvelleLigne();
  }
  r.FermeChapitre();
}

void ImprimeRevenusDeces(LayoutReport& r, bool constants, DispositionVieEntiere d) {
  // The older constant-money table puts the net withdrawals before the taxes.
  const bool netAvantImpots = constants && d == DispositionVieEntiere::Ancienne;
  const std::string longue = DonneLibelleDevise(true);
  const std::string court = DonneLibelleDevise(false);
  const std::string sujet =
      "Evolution des revenus (" + longue + (constants ? " constants) ;" : " courants) ;");
  const std::string titre = "SIMULATION TEMPORAIRE DECES ; " + sujet + "DIVUVA";
  const std::string signet = sujet + r.CodeDocument + (constants ? ";4" : ";3");
  Tsimpression s(&r);
  r.OuvreChapitre(s, titre);
  s.LimiteBas = 240;
  r.AjouteSignet(signet);
  const LigneProduit indexation = LitLigneProduit(r.CleInterfa, kLigneParametresRenteTemporaire, 8);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  s.EcritTexte("Une indexation annuelle de " +
                   FormatePourcentageTexte(SupprimeBlancs(indexation.cellules[1], 3), true, 2) +
                   " est appliquée aux retraits.",
               0, "", 0);
  LignesVides(r, 2);

  s.NouveauTableau();
  s.FixePlacement(3);
  std::string donnees;
  if (constants) {
    const std::string h = "20,20,20,20,20,20/c,c,c,c,c,c";
    AjouteRangee(s, "THG/" + h, {" "});
    AjouteRangee(s, "TMG/" + h,
                 {"Année", "Retraits bruts", netAvantImpots ? "Retraits nets" : "Impôts",
                  netAvantImpots ? "Impôts" : "Retraits nets", "Cumul des", "Epargne"});
    AjouteRangee(
        s, "TMG/" + h,
        {" ", "en " + court, "en " + court, "en " + court, "retraits nets", "restante en"});
    AjouteRangee(
        s, "TMG/" + h,
        {" ", "constants", "constants", "constants", court + " constants", court + " constants"});
    donnees = "20,20,20,20,20,20/c,c,d,d,d,d";
  } else {
    const std::string h = "20,20,20,20,20,20,20/c,c,c,c,c,c,c";
    AjouteRangee(s, "THG/" + h, {" "});
    AjouteRangee(s, "THG/" + h,
                 {"Année", "Retraits", "Assiette", "Impôts", "Retraits", "Cumul", "Epargne"});
    AjouteRangee(s, "TMG/" + h,
                 {" ", "bruts", "imposable", "générés", "nets", "retraits", "réelle"});
    AjouteRangee(s, "TMG/" + h, {" ", "réels", " ", " ", "réels", "nets réels", "restante"});
    donnees = "20,20,20,20,20,20,20/c,c,d,d,d,d,d";
  }
  ModelesDeces(s, {" "}, d);

  double brut = 0, impots = 0, net = 0;
  const std::vector<LigneProduit> annees =
      LignesProduit(r.CleInterfa, constants ? kLigneRevenusConstantsRenteTemporaire
                                            : kLigneRevenusCourantsRenteTemporaire);
  const size_t annee = constants ? 5 : 6;
  std::vector<size_t> colonnes{0, 1, 2, 3, 4, 5};
  if (constants) colonnes.pop_back();
  if (netAvantImpots) std::swap(colonnes[1], colonnes[2]);
  for (size_t k = 0; k < annees.size(); ++k) {
    const CellulesProduit& c = annees[k].cellules;
    std::vector<std::string> cellules{SupprimeBlancs(c[annee], 3)};
    for (size_t n : colonnes) cellules.push_back(MontantDeces(c[n]));
    AjouteRangee(s, std::string(k % 2 == 0 ? "L1/" : "L2/") + donnees, cellules);
    brut += NombreDeces(c[0]);
    impots += NombreDeces(c[constants ? 1 : 2]);
    net += NombreDeces(c[constants ? 2 : 3]);
  }
  FermeturesDeces(s, donnees, d);
  if (netAvantImpots)
    AjouteRangee(
        s, "FMG/" + donnees,
        {" ", FormateMontant(brut), FormateMontant(net), FormateMontant(impots), " ", " "});
  else if (constants)
    AjouteRangee(
        s, "FMG/" + donnees,
        {" ", FormateMontant(brut), FormateMontant(impots), FormateMontant(net), " ", " "});
  else
    AjouteRangee(
        s, "FMG/" + donnees,
        {" ", FormateMontant(brut), " ", FormateMontant(impots), FormateMontant(net), " ", " "});
  AjouteRangee(s, "FBG/" + donnees, {});

  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", "100+70+5")
      .Parametre("TYPEGRAPHE", "5")
      .Parametre("COULEURMUR", "$D5F1FF")
      .Parametre("COULEURFOND", "$D5F1FF")
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("FONT", "Arial Narrow")
      .Police("TAILLETEXTES", "100+4")
      .Parametre("LEGENDEPOSITION", "3")
      .Parametre("STYLEOBRUNE", "2")
      .Valeur(1, FormateReel(1, 0, impots))
      .Couleur(1, s.CouleurGraphe(1))
      .Etiquette(constants ? "Impôts en " + court + " constants " : "Impôts générés")
      .Valeur(1, FormateReel(1, 0, net))
      .Couleur(1, s.CouleurGraphe(3))
      .Etiquette(constants ? "Retraits net en " + court + " constants " : "Retraits net courants")
      .Libelles(4);
  if (r.PositionY() > kLimiteGrapheRevenusDeces) PageSuiteDeces(r, s, titre, 240, signet, false, 6);
  PlaceGraphe(r, g.Termine(), 100, 70, 3, 15);

  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 5);
  if (brut != 0) {
    s.ComposeStyle("TEXTE2", "S::CENTRE");
    s.EcritTexte("Imposition réelle des retraits : " + FormateTaux(impots / brut, true, 2), 3, "",
                 0);
    r.NouvelleLigne();
  }
  r.FermeChapitre();
}

namespace {

void EnteteRentesDeces(Tsimpression& s, bool suite, DispositionVieEntiere d) {
  const std::string court = DonneLibelleDevise(false);
  const std::string h = "10,20,20,20,20,10,20,20,20/c,c,c,c,c,c,c,c";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/" + h, {" "});
  AjouteRangee(s, "TMG/" + h,
               {"Age", "Arrérages", "Cumul des", "Arrérages", "Part impos.", suite ? "Taux" : "TMI",
                "Impôt", "Arrérages", "Cumul des"});
  AjouteRangee(s, "TMG/" + h,
               {"bénéf.", "réels", "arrérages", "bruts en " + court, "des",
                suite ? "imposition" : " ", "généré", "nets en " + court, "arrérages"});
  AjouteRangee(s, "TMG/" + h,
               {" ", " ", "réels", "constants", "arrérages", " ", " ", "constants", "nets"});
  ModelesDeces(s, {" "}, d);
}

const char kDonneesRentesDeces[] = "10,20,20,20,20,10,20,20,20/c,d,d,d,d,d,d,d,d";

void LigneRentesDeces(Tsimpression& s, size_t k, const CellulesProduit& c) {
  std::vector<std::string> cellules{SupprimeBlancs(c[0], 3)};
  for (size_t n = 1; n <= 8; ++n)
    cellules.push_back(n == 5 ? FormatePourcentageTexte(SupprimeBlancs(c[n], 3), false, 2)
                              : MontantDeces(c[n]));
  AjouteRangee(s, std::string(k % 2 == 0 ? "L1/" : "L2/") + kDonneesRentesDeces, cellules);
}

void FinRentesDeces(Tsimpression& s, DispositionVieEntiere d) {
  const std::string donnees = kDonneesRentesDeces;
  FermeturesDeces(s, donnees, d);
  AjouteRangee(s, "FMG/" + donnees, std::vector<std::string>(7, " "));
  AjouteRangee(s, "FBG/" + donnees, {});
}

}  // namespace

void ImprimeRentesDeces(LayoutReport& r, DispositionVieEntiere d) {
  const std::string sujet = "Evolution des rentes (" + DonneLibelleDevise(true) + " courants) ;";
  const std::string titre = "SIMULATION TEMPORAIRE DECES ; " + sujet + "DIVUVA";
  const std::string signet = sujet + r.CodeDocument + ";3";
  Tsimpression s(&r);
  r.OuvreChapitre(s, titre);
  s.LimiteBas = 240;
  r.AjouteSignet(signet);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 4);
  EnteteRentesDeces(s, false, d);
  const std::vector<LigneProduit> annees = LignesProduit(r.CleInterfa, kLigneRentesRenteViagere);
  const size_t premiere = std::min(annees.size(), kAnneesPremiereTableDeces);
  for (size_t k = 0; k < premiere; ++k) LigneRentesDeces(s, k, annees[k].cellules);
  FinRentesDeces(s, d);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  if (annees.size() > kAnneesPremiereTableDeces &&
      LitLigneProduit(r.CleInterfa, kLigneRentesRenteViagere, kAnneesPremiereTableDeces + 1)
          .trouvee) {
    PageSuiteDeces(r, s, titre, 240, signet, false, 4);
    EnteteRentesDeces(s, true, d);
    // The rate keeps its two decimals on the continuation too.
    for (size_t k = kAnneesPremiereTableDeces; k < annees.size(); ++k)
      LigneRentesDeces(s, k - kAnneesPremiereTableDeces, annees[k].cellules);
    FinRentesDeces(s, d);
  }
  r.FermeChapitre();
}

}  // namespace velmora
