#include "reports/current/products/provident_review_report.h"

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/products/product_report_tables.h"
#include "reports/current/wealth_review/review_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr int kGarantiesPrevoyance = 7;
const char* const kLibellesGarantiesPrevoyance[kGarantiesPrevoyance] = {
    "Capital décès (CD)",
    "Capital invalidité (CI)",
    "Capital invalidité professionnelle (CIP)",
    "Rente décès (RD)",
    "Rente invalidité (RI)",
    "Rente invalidité professionnelle (RIP)",
    "Incapacité temporaire (indemn. jour.) (IJ)"};
const char* const kEtiquettesGarantiesPrevoyance[kGarantiesPrevoyance] = {"CD", "CI",  "CIP", "RD",
                                                                          "RI", "RIP", "IJ"};
const char kLargeursPrevoyance[] = "/60,25,15,25,15,25/";

std::string CellulePrevoyance(const CellulesProduit& c, int n) {
  return SupprimeBlancs(c[static_cast<size_t>(n)], 3);
}

std::string MontantPrevoyance(double montant) {
  return SepareMilliers(FormateMontantDevise(1, 0, static_cast<float>(montant)));
}

// A table cell: empty when its source reads as the whole number 0.
std::string CelluleTablePrevoyance(const CellulesProduit& c, int n, bool pourcentage) {
  const std::string source = CellulePrevoyance(c, n);
  if (ConvertitEnEntier(source) == 0) return "";
  if (pourcentage) return VirguleDecimale(source) + " %";
  return MontantPrevoyance(static_cast<double>(ConvertitEnReel(source)));
}

}  // namespace

std::string PhrasePertePrevoyance(int perte, int annees) {
  if (perte <= 0) return "";
  return "Si le décès intervenait dans l'immédiat, la perte de revenus serait de " +
         MontantPrevoyance(perte) + " " + DonneLibelleDevise(false) + ", " +
         (annees > 1 ? "correspondant à " + FormateEntier(annees, 0) + " années d'activité."
                     : std::string("correspondant à une année d'activité."));
}

// The cells a guarantee row's chart bars read: professional cover alone,
// personal cover alone, total actual cover, cover wished.
constexpr int kCellulesGraphePrevoyance[] = {6, 8, 1, 3};

std::vector<std::string> ScriptGaranties(const std::vector<LigneProduit>& lignes, int premier,
                                         int dernier, int largeur, const Tsimpression& s) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", std::to_string(largeur) + "+80+5")
      .Parametre("TYPEGRAPHE", "2")
      .Parametre("STYLEGRAPHE", "0")
      .Parametre("COLONNEGRILLE", "1")
      .Parametre("DEGRADE", "0")
      .Parametre("LEGENDE", "1")
      .Parametre("LEGENDEPOSITION", "3")
      .Parametre("COULEURMUR", "$D5F1FF")
      .Parametre("COULEURFOND", "$D5F1FF")
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("FONT", "ARIAL NARROW")
      .Police("TAILLETEXTES", "100+3");
  g.Serie(1, "Garanties prof. seules")
      .Serie(2, "Garanties perso. seules")
      .Serie(3, "Total garanties actuelles")
      .Serie(4, "Garanties désirées");
  for (int j = premier; j <= dernier; ++j) {
    const size_t i = static_cast<size_t>(j - 1);
    for (int n = 1; n <= 4; ++n) {
      const double v = i < lignes.size() ? static_cast<double>(ConvertitEnReel(CellulePrevoyance(
                                               lignes[i].cellules, kCellulesGraphePrevoyance[n - 1])))
                                         : 0;
      g.Valeur(n, FormateMontantDevise(1, 0, static_cast<float>(v)));
    }
    for (int n = 1; n <= 4; ++n) g.Couleur(n, s.CouleurGraphe(n));
    g.Etiquette(kEtiquettesGarantiesPrevoyance[j - 1]);
  }
  return g.Termine();
}

// Whether any of rows `premier` to `dernier` holds a cover, actual or wished.
static bool GarantiesPresentes(const std::vector<LigneProduit>& lignes, int premier, int dernier) {
  for (int j = premier; j <= dernier; ++j) {
    const size_t i = static_cast<size_t>(j - 1);
    if (i >= lignes.size()) continue;
    for (int n : kCellulesGraphePrevoyance)
      if (ConvertitEnReel(CellulePrevoyance(lignes[i].cellules, n)) != 0) return true;
  }
  return false;
}

Timp_prevo_V2::Timp_prevo_V2(const std::string& codeDocument, const std::string& cleDossier,
                             const std::string& codeClient, std::vector<std::string>* signets,
                             RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(classe::Timp_prevo_V2), codeDocument, cleDossier,
                     codeClient, signets, rich, rtf, canevas) {}

void Timp_prevo_V2::ImprimePrevoyanceClient() {
  Chapitres.ImprimePrevoyance(CopyFrom(CodeDossier, 1, 8) + "1", NumeroChapitre);
}

void Timp_prevo_V2::ImprimePrevoyanceConjoint() {
  Chapitres.ImprimePrevoyance(CopyFrom(CodeDossier, 1, 8) + "2", NumeroChapitre);
}

std::vector<LigneProduit> ChapitresPrevoyance::RisquesPlaces(const std::string& code) const {
  std::vector<LigneProduit> lignes = LignesProduit(r_.CleInterfa, code);
  if (!v_.risquesParNumero) return lignes;
  return PlaceLignesParNumero(std::move(lignes), kGarantiesPrevoyance, code);
}

void ChapitresPrevoyance::ImprimePrevoyance(const std::string& codePersonne, int numero) {
  const std::string d = CopyFrom(codePersonne, 9, 1);
  const bool client = d == "1";
  const TDetailClient* detail = DetailClientCourant.get();
  Tsimpression s(&r_);
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, detail ? detail->PrenomNom() : "");
  DefinitModelesMontant(s, 3);
  s.LimiteBas = 240;
  std::string nom;
  if (detail) nom = client ? detail->CivilitePrenomNom() : detail->CivilitePrenomNomConjoint();
  ImprimeElementTrace(s, "Titre", "Prévoyance;" + nom + ";DIVUVA");
  r_.AjouteSignet("Prévoyance de " + nom + ";" + r_.CodeDocument + ";" + FormateEntier(numero, 0));
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 3);

  int valeurs[kGarantiesPrevoyance + 1] = {};
  for (const LigneProduit& l : LignesProduit(r_.CleInterfa, std::string(kLignePrevoyance) + d))
    if (l.numero >= 1 && l.numero <= kGarantiesPrevoyance) valeurs[l.numero] = ConvertitEnEntier(l.texte);
  auto paragraphe = [&](const std::string& texte) {
    s.EcritTexte(texte, 0, "", 0);
    LignesVides(r_, 2);
  };
  if (valeurs[1] > 0)
    paragraphe("Le revenu professionnel annuel brut de " + nom + " est de " +
               MontantPrevoyance(valeurs[1]) + " " + DonneLibelleDevise(false) + ".");
  if (valeurs[4] > 0) paragraphe(PhrasePertePrevoyance(valeurs[4], valeurs[3]));
  if (valeurs[6] > 0)
    paragraphe("Compte tenu des besoins familiaux qui ont été définis, le besoin "
               "minimum de capital en cas de décès serait de " +
               MontantPrevoyance(valeurs[6]) + " " + DonneLibelleDevise(false) + ", " +
               "correspondant à " + FormateEntier(valeurs[7], 0) + " % du revenu annuel.");
  if (valeurs[4] > 0 && valeurs[6] > 0)
    paragraphe("Entre ces deux limites vous avez fait les choix suivants :");
  LignesVides(r_, 3);

  AjouteRangee(s, "THG2/60,40,40,25/c,c,c,c", {});
  AjouteRangee(s, "TMG9/60,40,40,25/c,c,c,c",
               {"Rubrique de prévoyance", "Garanties actuelles", "Garanties souhaitées",
                "Complément"});
  AjouteRangee(s, "TMG9/60,25,15,25,15,25/c,c,c,c,c,c",
               {"", "Montant", "%", "Montant", "%", "à"});
  AjouteRangee(s, "TMG9/60,25,15,25,15,25/c,c,c,c,c,c", {"", "", "", "", "", "garantir"});
  const bool bandesTalmo = !v_.bandesTalmoSeulement || EstEditionTalmo();
  for (const char* modele : {"TBG", "TBGC", "TBAN6"})
    if (bandesTalmo || std::string(modele) != "TBGC") AjouteRangee(s, modele, {" ", " ", ""});
  const std::vector<LigneProduit> table = RisquesPlaces(std::string(kLigneTableauPrevoyance) + d);
  const std::string lignesDonnees = std::string(kLargeursPrevoyance) + "g,d,d,d,d,d";
  for (size_t i = 0; i < table.size() && i < kGarantiesPrevoyance; ++i) {
    const CellulesProduit& c = table[i].cellules;
    AjouteRangee(s, (i % 2 == 0 ? "STYLE1" : "STYLE2") + lignesDonnees,
                 {kLibellesGarantiesPrevoyance[i], CelluleTablePrevoyance(c, 0, false),
                  CelluleTablePrevoyance(c, 1, true), CelluleTablePrevoyance(c, 2, false),
                  CelluleTablePrevoyance(c, 3, true), CelluleTablePrevoyance(c, 4, false)});
  }
  for (const char* style : {"EFH", "EFHC", "FHG"})
    if (bandesTalmo || std::string(style) != "EFHC") AjouteRangee(s, style + lignesDonnees, {});
  AjouteRangee(s, "FMG" + lignesDonnees, {"", "", "", "", "", ""});
  AjouteRangee(s, "FBG" + lignesDonnees, {});
  EcritNoteMontants(s, 165);

  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 3);
  if (r_.PositionY() > 240) {
    MentionFinChapitre(&r_, 275);
    s.SautPage(true, false, 10, 15);
    ImprimeMentionOkapiWealthCo(
        &r_, detail ? (client ? detail->PrenomNom() : detail->PrenomNomConjoint()) : "");
    s.AppliqueStyle("TEXTE2");
    LignesVides(r_, 3);
  }
  // A chart with no bar says nothing: a sentence stands in its place.
  auto graphe = [&](int premier, int dernier, int largeur, const char* sansGarantie) {
    if (GarantiesPresentes(table, premier, dernier)) {
      PlaceGraphe(r_, ScriptGaranties(table, premier, dernier, largeur, s), largeur, 80, 3, 15);
    } else {
      s.AppliqueStyle("TEXTE2");
      s.EcritTexte(sansGarantie, 0, "", 0);
    }
  };
  r_.DebutDeuxColonnes(75, 10);
  graphe(1, 3, 75, "Aucune garantie en capital n'est en place ni souhaitée.");
  r_.ColonneSuivante();
  r_.FixeAlignement(1);
  r_.FixeStyle(24);
  r_.FixeTaille(10);
  graphe(4, 7, 105, "Aucune garantie en rente ni indemnité journalière n'est en place ni souhaitée.");
  r_.FinDeuxColonnes();
  r_.FermeChapitre();
}

}  // namespace velmora
