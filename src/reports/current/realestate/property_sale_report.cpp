/*
 * Chooses a chapter from the print field and divider text, and draws the chapters on the property
 * sold, its capital gain and the reinvestments. Stored rows are read by the report's key and a
 * line code, cut into cells and written as banded tables. A row's label decides whether its value
 * is written as an amount, a date, yes or no, or plain text. The calls keep one order: open the
 * chapter, open a heading, add rows, close the table, close the chapter.
 */
#include "reports/current/realestate/property_sale_report.h"

#include <string>
#include <vector>

#include "foundation/print_jobs/rows/property_sale_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {
namespace {

constexpr const char* kLargeursDefinition = "60,50/g,g";

std::string SansFinCession(const std::string& cellule) { return SupprimeBlancs(cellule, 2); }

bool ParmiLibelles(const std::string& libelle, std::initializer_list<const char*> liste) {
  for (const char* l : liste)
    if (libelle == l) return true;
  return false;
}

std::string MontantCession(const std::string& cellule) {
  return FormateMontantTexte(SupprimeBlancs(cellule, 3), true);
}

std::string DateBarresCession(const std::string& cellule) {
  return RedigeDate(CopyFrom(SupprimeBlancs(cellule, 3), 1, 8), false, false, 0);
}

// The sale's producer writes the exemption and the allowance lines in the
// older wording, the current layout names them anew: either is read alike in
// both layouts.
constexpr const char* kExonerationISF = "Bien exonéré d'ISF?";
constexpr const char* kExonerationIFI = "Bien exonéré d'IFI?";
constexpr const char* kAbattement20 = "Abattement de 20 % prévu par l'art 764bis du CGI";
constexpr const char* kAbattement20Courant = "Abattement de 20 % prévu par l'art 764bis du CGI";

// The value of a line of the property's description, by its label.
std::string ValeurDefinition(const std::string& libelle,
                             const std::string& valeur) {
  // A label found in none of these lists falls through to plain text, so a new amount, flag or
  // date line must be added to its list.
  if (ParmiLibelles(libelle, {"Valeur d'acquisition", "Valeur actuelle", "Taxe d'habitation", "Taxe foncière",
                      "Charges annuelles (hors intérêts)",
                      "Revenus fonciers (aspect fiscal)", "Revenus fonciers (aspect budgétaire)"}))
    return MontantCession(valeur);
  // Only an exact "O" gives "Oui"; an empty cell, a lower-case "o" or any other text gives "Non".
  if (ParmiLibelles(libelle, {"Donation faite", "Monument historique", kExonerationISF, kExonerationIFI,
                      "Emprunt en cours"}))
    return valeur == "O" ? "Oui" : "Non";
  if (ParmiLibelles(libelle, {"Date de construction", "Date d'acquisition"})) return DateBarresCession(valeur);
  return SansFinCession(valeur);
}

// The value of a line of the sale's parameters, by its label.
std::string ValeurParametreCession(const std::string& libelle,
                                   const std::string& valeur) {
  // The fallback is the reverse of ValeurDefinition's: an unlisted label is written as an amount,
  // so lines holding text must be named here.
  if (ParmiLibelles(libelle, {"Désignation", "Type de Cession"})) return SansFinCession(valeur);
  // The stored value is not read for these lines: their presence is enough to print "Oui".
  if (ParmiLibelles(libelle, {kAbattement20, kAbattement20Courant,
                      "Application du forfait à la valeur d'acquisition",
                      "Majoration de 15 % due aux travaux"}))
    return "Oui";
  if (libelle == "Date d'acquisition") return DateBarresCession(valeur);
  return MontantCession(valeur);
}

}  // namespace

// Each heading spans its body: 85 + 65 = 150 and 100 + 30 = 130. Change both together.
const VarianteCessionImmo kCessionImmoCourante{
    "150/c", "85,65/g,d", "130/c", "100,30/g,d", true, false};

// Takes the first row found, and gives an empty text when there is none, so callers cannot tell a
// missing row from a blank one.
std::string CorpsCessionImmo::TexteLigne(const std::string& code, int numero1) const {
  const std::vector<LigneTravail> lignes = LignesTravail(r_.CleInterfa, code, numero1);
  return lignes.empty() ? std::string() : lignes.front().texte;
}

std::vector<ChampsOptions> CorpsCessionImmo::LitFamille(const std::string& code) const {
  std::vector<ChampsOptions> r;
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, code)) r.push_back(OutilsCessionImmo::DecoupeCellules(l.texte));
  return r;
}

void Timp_SimCessImmo_V2::ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) {
  // Field 5 runs one of four chapters, told apart by their divider lines.
  const std::string ligne = chapitre.intercalaire;
  // Fields 3 and 4 keep their chapter whatever their divider says. For other fields an empty
  // divider means the chart, and a text matching neither comparison leads to the reinvestments, so
  // a reworded divider would print that chapter without any error.
  if (chapitre.champ == 3)
    ImprimeDefinitionBien();
  else if (chapitre.champ == 4)
    ImprimeCalculPlusValue();
  else if (ligne == "Comparatif assurance-vie")
    ImprimeComparatifAssuranceVie();
  else if (ligne.empty())
    ImprimeGraphiqueAssuranceVie();
  else if (ligne == "Comparaison des flux")
    ImprimeComparaisonFlux();
  else
    ImprimeReinvestissements();
}

void CorpsCessionImmo::OuvreChapitreCession(Tsimpression& s, const std::string& chapitre, float limite,
                                               const std::string& signet, int numero, int lignes) {
  r_.OuvreChapitre(s, "SIMULATION DE CESSION IMMOBILIERE ; " + chapitre + " ;DIVUVA");
  s.LimiteBas = limite;
  r_.AjouteSignet(signet + ";" + r_.CodeDocument + ";" + std::to_string(numero));
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < lignes; ++i) NouvelleLigne();
}

// Starts a new table, writes the title between two blank heading rows and opens the bands. Callers
// go straight on to RangeeBande and end with FermeTableau.
void CorpsCessionImmo::EnteteColonneUnique(Tsimpression& s, const std::string& descripteur,
                                              const std::string& titre) {
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/" + descripteur, {" "});
  AjouteRangee(s, "TMG/" + descripteur, {titre});
  AjouteRangee(s, "TMG/" + descripteur, {" "});
  OutilsCessionImmo::OuvreBandes(s);
}

// Only a stored "2" means let; a missing row or any other value counts as own use.
int CorpsCessionImmo::TypeBien() const {
  return SupprimeBlancs(TexteLigne(kLigneTypeBienCession, 1), 3) == "2" ? 2 : 1;
}

std::string CorpsCessionImmo::Hypothese(int numero) const {
  return SupprimeBlancs(TexteLigne(kLigneComparaisonCession, numero), 3);
}

void CorpsCessionImmo::ImprimeDefinitionBien() {
  Tsimpression s(&r_);
  OuvreChapitreCession(s, "Définition du bien", 240, "Définition du bien", 2, 3);
  EnteteColonneUnique(s, "110/c", "Définition du bien");
  // Counted from 1: the first line is an "L2" line.
  int rang = 0;
  for (const ChampsOptions& c : LitFamille(kLigneDefinitionBienCession)) {
    ++rang;
    const std::string libelle = SansFinCession(c[1]);
    // A "TYP1" row is a subtitle: the marker is not printed, and cell 2 fills a single cell of
    // 110, the width of both columns (60 + 50).
    if (libelle == "TYP1")
      OutilsCessionImmo::RangeeBande(s, rang, "110/g", {SansFinCession(c[2])});
    else
      OutilsCessionImmo::RangeeBande(s, rang, kLargeursDefinition, {libelle, ValeurDefinition(libelle, c[2])});
  }
  OutilsCessionImmo::FermeTableau(s, kLargeursDefinition, {" ", " "});
  r_.FermeChapitre();
}

void CorpsCessionImmo::ImprimeCalculPlusValue() {
  Tsimpression s(&r_);
  OuvreChapitreCession(s, "Calcul de la plus-value", 240, "Calcul de la plus-value", 3, 1);
  // One pass over the rows through the three tables, each ending after its
  // last label; a missing label lets a table run to the end of the rows.
  const std::vector<ChampsOptions> lignes = LitFamille(kLigneCalculPlusValueCession);
  // Shared by the three tables: `jusqua` moves it on, `total` only looks at it.
  size_t i = 0;
  const auto libelle = [&lignes](size_t k) { return k < lignes.size() ? SansFinCession(lignes[k][1]) : std::string(); };
  // The row is drawn and `i` moved on before the label is tested, so the last label's row belongs
  // to this table. With "Valeur de cession" at index 4, the first table takes rows 0 to 4 and the
  // second starts at 5. Banding restarts at 0 in each table.
  const auto jusqua = [&](Tsimpression& t, const char* dernier, const std::string& largeurs, auto cellules) {
    for (int bande = 0; i < lignes.size(); ++bande) {
      const std::string l = libelle(i);
      OutilsCessionImmo::RangeeBande(t, bande, largeurs, cellules(l, lignes[i][2]));
      ++i;
      if (l == dernier) break;
    }
  };

  NouvelleLigne();
  NouvelleLigne();
  const std::string w1 = v_.largeursParametres;
  EnteteColonneUnique(s, v_.enteteParametres, "Paramètres de la cession ");
  jusqua(s, "Valeur de cession", w1, [this](const std::string& l, const std::string& v) {
    return std::vector<std::string>{l, ValeurParametreCession(l, v)};
  });
  OutilsCessionImmo::FermeTableau(s, w1, {" ", " "});

  // The holding allowances' labels carry their rates.
  const auto montantOuTexte = [this](const std::string& l, const std::string& v) {
    if (v_.optionEnTexte && l.find("Option abattement") != std::string::npos) return std::vector<std::string>{l, SansFinCession(v)};
    return std::vector<std::string>{VirguleDecimale(l), MontantCession(v)};
  };
  // The row after the last of a table, when it bears `total`, is that
  // table's total and stays current for the next one.
  const auto total = [&](const char* nom) -> std::vector<std::string> {
    // As `i` does not move, "Total impôts de plus-value" closes the detail table and is then the
    // first line of the summary. The name must match exactly and come right after the last label,
    // or the foot stays blank.
    if (i < lignes.size() && libelle(i) == nom) return {nom, MontantCession(lignes[i][2])};
    return {" ", " "};
  };

  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const std::string w2 = v_.largeursDetail;
  EnteteColonneUnique(s, v_.enteteDetail, "Détail du calcul de la plus-value");
  jusqua(s, "Prélèvements sociaux", w2, montantOuTexte);
  OutilsCessionImmo::FermeTableau(s, w2, total("Total impôts de plus-value"));

  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  EnteteColonneUnique(s, v_.enteteDetail, "Récapitulatif");
  jusqua(s, "Cumul", w2, [](const std::string& l, const std::string& v) {
    return std::vector<std::string>{l, MontantCession(v)};
  });
  // Here `total` looks at the row behind "Cumul". No table follows, so the balance appears in this
  // foot only and later rows are not drawn.
  OutilsCessionImmo::FermeTableau(s, w2, total("Solde net de cession à réinvestir"));
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  r_.FermeChapitre();
}

void CorpsCessionImmo::ImprimeReinvestissements() {
  Tsimpression s(&r_);
  OuvreChapitreCession(s, "Tableau des réinvestissements", 240, "Tableau des réinvestissements", 6, 3);
  EnteteColonneUnique(s, "150/c", "Tableau des réinvestissements");
  const std::vector<ChampsOptions> lignes = LitFamille(kLigneReinvestissementCession);
  for (size_t k = 0; k < lignes.size(); ++k)
    OutilsCessionImmo::RangeeBande(s, static_cast<int>(k), "60,60,30/c,c,d",
                {SansFinCession(lignes[k][0]), SansFinCession(lignes[k][1]), MontantCession(lignes[k][2])});
  // The same total as the rows above, 50 + 70 + 30 = 60 + 60 + 30 = 150, so the foot lines up with
  // the body.
  const std::string w = "50,70,30/g,c,d";
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + w, {" "});
  // A missing total reads as an empty text.
  const auto seule = [this](const char* code) {
    // Only cell 0 of the first row counts; further rows of the code are ignored.
    const std::vector<ChampsOptions> l = LitFamille(code);
    return l.empty() ? std::string() : MontantCession(l.front()[0]);
  };
  AjouteRangee(s, "FMG/" + w, {"", "Montant affecté", seule(kLigneTotalReinvestiCession)});
  AjouteRangee(s, "FMG/" + w, {"", "Solde disponible", seule(kLigneSoldeReinvestiCession)});
  AjouteRangee(s, "FBG/" + w, {});
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  r_.FermeChapitre();
}

}  // namespace velmora
