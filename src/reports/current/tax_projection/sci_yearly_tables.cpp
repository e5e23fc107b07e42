// The SCI study's yearly chapters: the partner's property income and tax
// without and with the investment, then one table a year of the SCI, the
// partner and the operating company, the cash ones with their chart.
#include <algorithm>
#include <optional>
#include <vector>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/property_company_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/layout_frame.h"
#include "reports/common/older_frame.h"
#include "reports/current/tax_projection/sci_loans.h"
#include "reports/current/tax_projection/sci_acquisition_variants.h"
#include "reports/current/tax_projection/sci_tables.h"

namespace velmora {

// A fixed remark after a table: its heading and its paragraphs.
struct RemarqueSCI {
  const char* titre;
  std::vector<const char*> paragraphes;
};

// One of the five yearly tables: its chapter, its rows and columns.
struct MembreAnnuelSCI {
  OuvertureSCI ouverture;
  const char* code;
  const char* entete;   // the heading rows' columns
  const char* donnees;  // the data rows' columns
  std::vector<std::vector<std::string>> titres;  // the heading rows under the first
  std::vector<size_t> cellules;                  // the row's value cells, in column order
  int mention;                                   // the currency note's box width
  bool bandes;                                   // "TBGC" and "EFHC" rows
  size_t sansTotal = 0;         // a value cell whose column has no total
  size_t totalPositifs = 0;     // a value cell whose total adds only the years above 0
  size_t celluleGraphe = 0;     // the cash charted after the table; 0: no chart
  const char* murGraphe = "$FFFFFF";
  bool styleApresMention = true;
  std::optional<RemarqueSCI> remarque;
  bool mentionFin = false;      // the edition's end-of-chapter mention
};

namespace {

constexpr OuvertureSCI kOuvertureFoncier{"Evolution du résultat foncier de l'associé de la SCI",
                                         "Evolution du résultat foncier de l'associé de la SCI", 2};
constexpr OuvertureSCI kOuvertureFiscaliteAssocie{"Evolution de la fiscalité de l'associé de la SCI",
                                                  "Evolution de la fiscalité de l'associé de la SCI", 2};

const char kRemarquesTitre[] = "Remarques : ";

void Lignes(Timp_rtf_document& d, int n) {
  for (int i = 0; i < n; ++i) d.NouvelleLigne();
}

}  // namespace

// ---- The partner's property income and tax --------------------------------

void EtudeAcquisitionSCI::ImprimeResultatFoncier() { ImprimeEvolutionAssocie(false); }

void EtudeAcquisitionSCI::ImprimeFiscaliteAssocie() { ImprimeEvolutionAssocie(true); }

void EtudeAcquisitionSCI::ImprimeEvolutionAssocie(bool fiscalite) {
  Tsimpression s(&r);
  OuvreChapitreSCI(s, fiscalite ? kOuvertureFiscaliteAssocie : kOuvertureFoncier);
  const int anneeDebut = AnneeDebutSCI(r.CleInterfa, fiscalite ? 6 : 5);
  const std::vector<LigneTravail> bloc = LignesTravail(r.CleInterfa, fiscalite ? kLigneImpotFoyerSCI : kLigneResultatFoncierSCI);
  if (!bloc.empty()) {
    s.NouveauTableau();
    s.Placement = 3;
    const VarianteAssocieSCI& va = *variante.associe;
    const TableauAssocieSCI& t = fiscalite ? va.fiscalite : va.foncier;
    const std::string g = DescripteurEntete(kAG7, t.groupesTitres, t.colonnesTitres);
    const std::string d = DescripteurEntete(kAG7, t.groupesEntetes, t.colonnesEntetes);
    AjouteRangee(s, g, {" "});
    if (fiscalite) {
      AjouteRangee(s, g, {" ", "Evolution sans l'investissement", "Evolution avec l'investissement", " "});
      AjouteRangee(s, g, {" ", "immobilier", "immobilier", " "});
      AjouteRangee(s, d, {"Année", "Nb", "Revenu", "TMI", "Prélèv.", "Impôt simple", "Revenu", "TMI", "Prélèv.",
                          "Impôt simple", "Economie"});
      AjouteRangee(s, d, {" ", "parts", "net", " ", "sociaux.", va.impotPlusPS, "net", " ", "sociaux.",
                          va.impotPlusPS, "ou"});
      AjouteRangee(s, d, {" ", " ", "imposable", " ", " ", " ", "imposable", " ", " ", " ", "supplément"});
    } else {
      AjouteRangee(s, g, {" ", "Evolution sans l'investissement", "Evolution avec l'investissement"});
      AjouteRangee(s, g, {" ", "immobilier", "immobilier"});
      AjouteRangee(s, d, {"Année", "Revenus", "Déficits", "Déficits", "Déficits", "Revenus", "Déficits", "Déficits",
                          "Déficits"});
      AjouteRangee(s, d, {" ", "fonciers", "fonciers", "fonciers", "fonciers", "fonciers", "fonciers", "fonciers",
                          "fonciers"});
      AjouteRangee(s, d, {" ", " ", " ", "sur global", "à imputer", " ", " ", "sur global", "à imputer"});
    }
    AjouteRangee(s, DescripteurEntete(t.debutGroupesFin, t.groupesFin, t.colonnesEntetes), CellulesFinEntete());
    if (Bandes()) AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
    AjouteRangee(s, "TBAN6", {" "});

    const std::string e = t.colonnesLignes;
    // The columns with a total; the rates, the parts and the deficits carried forward have none.
    const std::vector<size_t> totalises = fiscalite ? std::vector<size_t>{2, 4, 5, 6, 8, 9, 10}
                                                    : std::vector<size_t>{1, 2, 3, 5, 6, 7};
    const size_t valeurs = fiscalite ? 10 : 8;
    std::vector<double> totaux(valeurs + 1, 0);
    RangeesRayees rangees;
    int i = 0;
    for (const LigneTravail& l : bloc) {
      const CellulesBloc c = CellulesSCI(l.texte);
      std::vector<std::string> cellules = {FormateEntier(anneeDebut + i++, 0)};
      for (size_t k = 1; k <= valeurs; ++k) {
        if (fiscalite && k == 1)
          cellules.push_back(FormatePourcentageTexte(c[k], false, 1));
        else if (fiscalite && (k == 3 || k == 7))
          cellules.push_back(VirguleDecimale(FormateReel(2, 2, static_cast<double>(ConvertitEnReel(c[k])))));
        else
          cellules.push_back(MontantSCI(c[k]));
      }
      for (size_t k : totalises) totaux[k] += MontantArrondiBloc(c[k]);
      rangees.Ajoute(s, e, cellules);
    }
    std::vector<std::string> ligneTotaux(valeurs + 1, "");
    for (size_t k : totalises) ligneTotaux[k] = FormateMontant(totaux[k]);
    if (fiscalite) {
      for (const char* style : {"EFH/", "EFHC/", "FHG/"})
        if (Bandes() || std::string(style) != "EFHC/") AjouteRangee(s, style + e, {" "});
      AjouteRangee(s, "FMG/" + e, ligneTotaux);
      AjouteRangee(s, "FBG", {});
    } else {
      FermeTableauSCI(s, e, ligneTotaux, true, Bandes());
    }
    EcritMentionMontants(s, fiscalite ? 180 : 159);
    s.AppliqueStyle("TEXTE2");
    Lignes(r, 2);
    if (fiscalite) {
      bool nonResident = false;
      for (const LigneTravail& l : LignesTravail(r.CleInterfa, kLigneSansPrelevementsSCI))
        nonResident |= l.numero1 == 0 && l.numero2 == 0;
      const std::vector<std::pair<std::string, int>> remarques = {
          {kRemarquesTitre, 2},
          {"Ce tableau détermine l'impact de l'opération sur le plan fiscal, en affichant les catégories "
           "modifiées (revenu net imposable, réduction d'impôt, et prélèvements sociaux).",
           2},
          {"Pour mémoire : ", 2},
          {va.remarqueRevenuImposable, 2},
          {nonResident ? "   - TMI, correspond ici au taux de taxation pour les non résidents."
                       : "   - TMI, signifie tranche marginale d'imposition. Celle-ci est déterminée en fonction "
                         "du revenu net imposable et du nombre de parts du foyer fiscal.",
           2},
          {va.remarqueReductions, 2},
          {"   - Les prélèvements sociaux incluent la CSG (déductible + non déductible), la CRDS, les "
           "contributions additionnelles, et le RSA .",
           1},
          {"   - Le revenu net imposable de l'année N tient compte de la CSG déductible de l'année N-1.", 1},
      };
      for (const auto& [texte, lignes] : remarques) {
        s.EcritTexte(texte, 0, "", 0);
        Lignes(r, lignes);
      }
    } else {
      s.EcritTexte(kRemarquesTitre, 0, "", 0);
      Lignes(r, 2);
      for (const char* texte :
           {"Les déficits fonciers sont déductibles des revenus fonciers.",
            "Les déficits fonciers imputables sur le revenu global sont déductibles de l'ensemble des revenus "
            "du contribuable.",
            "Les déficits fonciers à imputer sont reportables pendant une durée maximale de 10 années. "
            "Au-delà de cette période, la portion du déficit non imputée est perdue."}) {
        s.EcritTexte(texte, 0, "", 0);
        r.NouvelleLigne();
      }
    }
  }
  MentionFinChapitre(&r, 275);
  FermeChapitreSCI();
}

// ---- The yearly tables of the SCI, the partner and the operating company --

void EtudeAcquisitionSCI::ImprimeFiscaliteSCI() {
  MembreAnnuelSCI m;
  m.code = kLigneResultatSocieteSCI;
  m.mention = 142;
  m.bandes = false;
  if (TypeSimulationSCI == kSCIOptionIS) {
    m.ouverture = {"Evolution de la fiscalité de la SCI (IS)", "Evolution de la fiscalité de la SCI (IS)", 2};
    m.entete = "18,20,20,20,20,25,20,20/c,c,c,c,c,c,c,c";
    m.donnees = "18,20,20,20,20,25,20,20/c,d,d,d,d,d,d,d";
    m.titres = {{"Années", "Recettes", "Charges", "Amortissements", "Intérêts", "Report des déficits", "Résultats",
                 "Impôt"},
                {" ", "imposables", "déductibles", "déductibles", "d'emprunt", "des années", "fiscaux", "société"},
                {" ", " ", " ", " ", " ", "antérieures", " ", " "}};
    m.cellules = {1, 2, 3, 4, 5, 6, 7};
    // A loss year is carried over, not set against the profits.
    if (variante.totalResultatsBeneficiaires) m.totalPositifs = 6;
    m.styleApresMention = false;
  } else {
    m.ouverture = {"Evolution de la fiscalité de la SCI (IS), sans y avoir opté. ",
                   "Evolution de la fiscalité de la SCI (IS), sans y avoir opté.", 2};
    m.entete = "18,25,25,25,25,25/c,c,c,c,c,c";
    m.donnees = "18,25,25,25,25,25/c,d,d,d,d,d";
    m.titres = {{"Années", "Recettes", "Charges", "Amortissements", "Intérêts", "Résultats"},
                {" ", "imposables", "déductibles", "déductibles", "d'emprunt", "fiscaux"}};
    m.cellules = {1, 2, 3, 4, 5};
    m.remarque = RemarqueSCI{"Article 238 bis K du CGI : ",
                             {variante.article238BisK,
                              "Conformément à l'article 238 bis K ci-dessus, la SCI est donc assujettie à l'IS "
                              "pendant toute la durée du démembrement des parts."}};
  }
  ImprimeChapitreAnnuel(m);
}

void EtudeAcquisitionSCI::ImprimeTresorerieSCI() {
  MembreAnnuelSCI m;
  m.ouverture = {"Evolution de la trésorerie de la SCI (IS)", "Evolution de la trésorerie de la SCI (IS) ", 2};
  m.code = kLigneTresorerieSocieteSCI;
  m.mention = 118;
  m.bandes = false;
  m.mentionFin = true;
  if (TypeSimulationSCI == kSCIOptionIS) {
    m.entete = "18,25,25,25,25,25,25/c,c,c,c,c,c,c";
    m.donnees = "18,25,25,25,25,25,25/c,d,d,d,d,d,d";
    m.titres = {{"Année", "Recettes", "Dépenses", "Remboursement", "Impôt", "Trésorerie", "Cumul de la tréso."},
                {" ", " ", " ", "d'emprunt", "société", " ", "disponible rémun."},
                std::vector<std::string>(7, " ")};
    m.cellules = {1, 2, 3, 4, 5, 6};
    m.sansTotal = 6;
    m.celluleGraphe = 5;
  } else {
    m.entete = "18,25,25,25,25/c,c,c,c,c";
    m.donnees = "18,25,25,25,25/c,d,d,d,d";
    m.titres = {{"Année", "Recettes", "Dépenses", "Remboursement", "Trésorerie"},
                {" ", " ", " ", "d'emprunt", " "},
                std::vector<std::string>(5, " ")};
    m.cellules = {1, 2, 3, 4};
    m.celluleGraphe = 4;
  }
  ImprimeChapitreAnnuel(m);
}

void EtudeAcquisitionSCI::ImprimeTresorerieAssocie() {
  MembreAnnuelSCI m;
  m.ouverture = {"Evolution de la trésorerie de l'associé de la SCI",
                 "Evolution de la trésorerie de l'associé de la SCI", 2};
  m.code = kLigneTresorerieAssocieSCI;
  m.entete = "18,18,18,24,18,25,18/c,c,c,c,c,c,c";
  m.donnees = "18,18,18,24,18,25,18/c,d,d,d,d,d,d";
  m.titres = {{"Année", "Loyers", "Frais", "Apports", "Rembours.", "Economie[+]", "Flux"},
              {" ", "perçus", "et", "financiers", "d'emprunt", "ou", "de"},
              {" ", " ", "charges", "(adossement)", " ", "supplément [-]", "trésorerie"},
              {" ", " ", " ", " ", " ", "d'impôt", " "}};
  // Cell 3 is written by the study but belongs to no column.
  m.cellules = {1, 2, 4, 5, 6, 7};
  m.mention = 157;
  m.bandes = true;
  m.celluleGraphe = 7;
  m.murGraphe = variante.murGrapheAssocie;
  m.mentionFin = true;
  ImprimeChapitreAnnuel(m);
}

void EtudeAcquisitionSCI::ImprimeResultatSocieteExploitation() {
  MembreAnnuelSCI m;
  m.ouverture = {"Résultat fiscal pour la société d'exploitation ", "Résultat fiscal pour la société d'exploitation ",
                 3};
  m.code = kLigneResultatExploitationSCI;
  m.entete = "18,25,25,25,25,25,25/c,c,c,c,c,c,c";
  m.donnees = "18,25,25,25,25,25,25/c,d,d,d,d,d,d";
  m.titres = {{"Années", "Recettes", "Charges", "Amortissements", "Intérêts de", "Résultats", "Economie(+)"},
              {" ", "imposables", "déductibles", "déductibles", "de l'emprunt", "fiscaux", "supplément (-)"},
              {" ", " ", " ", "par la SE", "souscrit", " ", "d'impôt"}};
  m.cellules = {1, 2, 3, 4, 5, 6};
  m.mention = 142;
  m.bandes = true;
  if (TypeSimulationSCI == kSCIUsufruitParts) m.remarque = RemarqueSCI{"Remarque : ", {variante.remarqueResultatSociete}};
  ImprimeChapitreAnnuel(m);
}

void EtudeAcquisitionSCI::ImprimeTresorerieSocieteExploitation() {
  MembreAnnuelSCI m;
  m.ouverture = {"Trésorerie pour la société d'exploitation ", "Trésorerie pour la société d'exploitation", 3};
  m.code = kLigneTresorerieExploitationSCI;
  m.entete = "18,25,25,25,25,25/c,c,c,c,c,c";
  m.donnees = "18,25,25,25,25,25/c,d,d,d,d,d";
  m.titres = {{"Années", "Recettes", "Dépenses", "Emprunt souscrit", "Economie (+)", "Trésorerie"},
              {" ", " ", " ", "par la société", "supplément (-)", " "},
              {" ", " ", " ", "d'exploitation", "d'impôt", " "}};
  m.cellules = {1, 2, 3, 4, 5};
  m.mention = 142;
  m.bandes = true;
  if (TypeSimulationSCI == kSCIUsufruitParts) m.remarque = RemarqueSCI{"Remarque : ", {variante.remarqueTresorerieSociete}};
  ImprimeChapitreAnnuel(m);
}

void EtudeAcquisitionSCI::ImprimeChapitreAnnuel(const MembreAnnuelSCI& m) {
  Tsimpression s(&r);
  OuvreChapitreSCI(s, m.ouverture);
  const int duree = ConvertitEnEntier(ValeurParametreSCI(r.CleInterfa, 4));
  const int anneeDebut = AnneeDebutSCI(r.CleInterfa, 5);
  const std::vector<LigneTravail> bloc = LignesTravail(r.CleInterfa, m.code);
  if (!bloc.empty()) {
    s.NouveauTableau();
    s.Placement = 3;
    AjouteRangee(s, std::string("THG/") + m.entete, {" "});
    for (const std::vector<std::string>& t : m.titres) AjouteRangee(s, std::string("TMG/") + m.entete, t);
    AjouteRangee(s, "TBG", {" "});
    const bool bandes = m.bandes && Bandes();
    if (bandes) AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
    AjouteRangee(s, "TBAN6", {" "});
    std::vector<double> totaux(m.cellules.size(), 0);
    // The year's cash, index 0 the first year.
    std::vector<double> serie;
    RangeesRayees rangees;
    int k = 0;
    for (const LigneTravail& l : bloc) {
      const CellulesBloc c = CellulesSCI(l.texte);
      std::vector<std::string> cellules = {FormateEntier(anneeDebut + k++, 0)};
      for (size_t i = 0; i < m.cellules.size(); ++i) {
        const std::string& v = c[m.cellules[i]];
        cellules.push_back(MontantSCI(v));
        const double montant = MontantArrondiBloc(v);
        if (m.cellules[i] != m.totalPositifs || montant > 0) totaux[i] += montant;
      }
      if (m.celluleGraphe) serie.push_back(MontantArrondiBloc(c[m.celluleGraphe]));
      rangees.Ajoute(s, m.donnees, cellules);
    }
    // The cumul adds the exact yearly amounts: the total of the column it
    // adds up is its last row, one figure for both.
    if (m.sansTotal && !bloc.empty()) {
      const double dernier = static_cast<double>(ConvertitEnReel(CellulesSCI(bloc.back().texte)[m.sansTotal]));
      for (size_t i = 0; i < m.cellules.size(); ++i)
        if (m.cellules[i] + 1 == m.sansTotal) totaux[i] = dernier;
    }
    std::vector<std::string> ligneTotaux = {""};
    for (size_t i = 0; i < m.cellules.size(); ++i)
      ligneTotaux.push_back(m.cellules[i] == m.sansTotal ? std::string() : FormateMontant(totaux[i]));
    FermeTableauSCI(s, m.donnees, ligneTotaux, false, bandes);
    EcritMentionMontants(s, m.mention, m.styleApresMention);
    if (m.sansTotal) EcritNoteSommesExactes(r, s);
    if (m.remarque) {
      s.AppliqueStyle("TEXTE2");
      Lignes(r, 2);
      s.EcritTexte(m.remarque->titre, 0, "", 0);
      Lignes(r, 2);
      for (size_t i = 0; i < m.remarque->paragraphes.size(); ++i) {
        s.EcritTexte(m.remarque->paragraphes[i], 0, "", 0);
        Lignes(r, i + 1 < m.remarque->paragraphes.size() ? 2 : 1);
      }
    }
    if (m.celluleGraphe) EcritGrapheFluxTresorerie(s, duree, serie, m.murGraphe);
  }
  if (m.mentionFin) MentionFinChapitre(&r, 275);
  FermeChapitreSCI();
}

void EtudeAcquisitionSCI::EcritGrapheFluxTresorerie(Tsimpression& s, int duree, const std::vector<double>& serie,
                                                    const std::string& mur) {
  // A chart that would run into the footer goes on the next page, under the
  // chapter's title: its heading's lines, the line before the picture and
  // the picture's 60 mm.
  s.AppliqueStyle("TITRE GRAPHE");
  if (r.SautAvantGraphe(s, static_cast<float>(5 * r.Canevas->LineHeight()) + 60)) s.AppliqueStyle("TITRE GRAPHE");
  Lignes(r, 2);
  s.EcritTexte("Evolution du flux de trésorerie", 0, "", 0);
  Lignes(r, 2);
  // One point a year of the study and one for the year it starts in; the
  // years past the last row chart 0.
  const std::vector<std::string> script = ScriptFluxTresorerie(serie, std::max(duree, 0) + 1, mur, true,
                                                               "Arial Narrow", s.CouleurGraphe(3), s.CouleurGraphe(1),
                                                               variante.grapheFluxEmpile);
  r.FixeTaille(15);
  PlaceGraphe(r, script, 140, 60, 3, 15);
}

}  // namespace velmora
