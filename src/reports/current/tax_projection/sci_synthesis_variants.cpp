#include "reports/current/tax_projection/sci_synthesis_variants.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/block_tables.h"

namespace velmora {

namespace {

constexpr float kLimiteSynthese = 150;
constexpr int kLargeurAnneeSynthese = 14;  // mm

// One study as the synthesis reads it: per year its partner's cash, the
// running total of it and the company's cash; a layout prints some of them.
struct RecSCI {
  std::string libelle;
  std::vector<std::array<std::string, 3>> lignes;
  std::string totalIndividuel, totalSociete, totalGeneral;
  std::string solde, valeurSolde;
  int annee = 0;  // of its first row; 0 when the job does not say
};

// What the layouts draw differently.
struct VarianteSyntheseSCIAncienne {
  std::vector<size_t> colonnes;  // which of a study's three cells it prints
  int largeur;                   // of a study's column, mm
  int etudesMax;                 // studies the page holds; 0: every study
  bool bandesTalmoSeulement;     // "TBGC" and "EFHC" in the Talmo edition only
  bool bandeSousLibelles;        // a "TBG" band under the studies' names
  int lignesOuverture;           // new lines after the chapter's opening
  bool lignesAutourTitre;        // a new line before and after the table's title
  bool colonneSansEtude;         // without a study, one column of each width
  // The heading rows' and the data rows' attributes of a column, by its rank
  // among all the columns from 0 and the data row's number from 1.
  std::function<std::string(int colonne)> entete;
  std::function<std::string(int colonne, size_t ligne)> donnee;
};

// The older layout's attribute of a column: the theme's colour, the first
// column of every study but the first ruled at its left.
std::string AttributAncien(const char* debut, int colonneEtude, int colonne) {
  return std::string(debut) + (colonneEtude == 0 && colonne > 0 ? "(1G)(" : "(") + ThemeCourant.Nom + ")";
}

const VarianteSyntheseSCIAncienne& VarianteSyntheseSCI(bool ancienne) {
  static const VarianteSyntheseSCIAncienne kActuelle{
      {0, 1, 2}, 20, 4, false, false, 0, false, false,
      [](int) { return std::string("(T)(K)(R9C#BLANC#)"); },
      [](int, size_t) { return std::string("(L)(B0)(R9)(RTF_NOIR)"); }};
  static const VarianteSyntheseSCIAncienne kAncienne{
      {0, 2}, 30, 0, true, true, 2, true, true,
      // Two columns a study.
      [](int c) { return AttributAncien("(T)(G90)(AG7)", c % 2, c); },
      [](int c, size_t ligne) {
        return AttributAncien(ligne % 2 ? "(L)(G94)(T8)" : "(L)(G90)(T8)", c % 2, c);
      }};
  return ancienne ? kAncienne : kActuelle;
}

// The first letter upper-cased when it is a to z; accented letters and
// digits stay as they are.
std::string InitialeMajuscule(std::string texte) {
  if (!texte.empty() && texte[0] >= 'a' && texte[0] <= 'z') texte[0] = static_cast<char>(texte[0] - 'a' + 'A');
  return texte;
}

CellulesBloc CellulesSynthese(const std::string& texte) {
  return DecoupeCellulesBloc(SupprimeBlancs(texte, 3), ",", kCellulesBloc);
}

// Cell 0 of a study's row of `code`; empty without it.
std::string CelluleEtude(const std::string& cle, const char* code, int etude) {
  for (const LigneTravail& l : LignesTravail(cle, code, etude)) return CellulesSynthese(l.texte)[0];
  return "";
}

std::string Repete(const std::string& element, int n, const char* separateur) {
  std::string r;
  for (int i = 0; i < n; ++i) r += (i ? separateur : "") + element;
  return r;
}

// "w,w,.../a,a,...": n columns of one width and one alignment.
std::string Colonnes(const char* largeur, int n, const char* alignement) {
  return Repete(largeur, n, ",") + "/" + Repete(alignement, n, ",");
}

RecSCI LitEtude(const std::string& cle, int p) {
  RecSCI r;
  float cumul = 0;
  for (const LigneTravail& l : LignesTravail(cle, "IWTRESOR", p)) {
    const CellulesBloc c = CellulesSynthese(l.texte);
    cumul += static_cast<float>(ConvertitEnReel(c[0]));
    r.lignes.push_back({SepareMilliers(c[0]) + "  ", SepareMilliers(FormateReel(1, 0, cumul)) + "  ",
                        SepareMilliers(c[1]) + "  "});
  }
  r.libelle = InitialeMajuscule(CelluleEtude(cle, "IWLIBELLE", p));
  r.totalIndividuel = SepareMilliers(CelluleEtude(cle, "IWTOTIND", p));
  r.totalSociete = SepareMilliers(CelluleEtude(cle, "IWTOTSOC", p));
  r.solde = InitialeMajuscule(CelluleEtude(cle, "IWSOLDE", p));
  r.valeurSolde = CelluleEtude(cle, "IWSOLDEV", p);
  r.totalGeneral = InitialeMajuscule(CelluleEtude(cle, "IWTOTGENE", p));
  r.annee = ConvertitEnEntier(CelluleEtude(cle, "IWANNEE", p));
  return r;
}

}  // namespace

int NombreSimulationsSCI(const std::string& cle) {
  for (const LigneTravail& l : LignesTravail(cle, "IWNBSCI"))
    if (l.numero1 == 0 && l.numero2 == 0) return ConvertitEnEntier(CellulesSynthese(SupprimeEspaces(l.texte))[0]);
  return 0;
}

void ImprimeSyntheseSCI(LayoutReport& rapport, int nombreSimulations, bool ancienne) {
  const VarianteSyntheseSCIAncienne& v = VarianteSyntheseSCI(ancienne);
  Tsimpression s(&rapport);
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", " SIMULATION SCI ; Synthèse ;DIVUVA");
  s.LimiteBas = kLimiteSynthese;
  rapport.AjouteSignet("Synthèse;" + rapport.CodeDocument + ";2");
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < v.lignesOuverture; ++i) rapport.NouvelleLigne();
  s.Paysage = true;

  const int n = v.etudesMax > 0 ? std::clamp(nombreSimulations, 0, v.etudesMax) : std::max(nombreSimulations, 0);
  for (int p = n + 1; p <= nombreSimulations; ++p)
    SignaleAnomalieRapport("Synthèse SCI : l'étude " + std::to_string(p) + " dépasse les " +
                           std::to_string(v.etudesMax) + " que la page contient ; elle n'est pas imprimée.");
  std::vector<RecSCI> etudes;
  size_t lignes = 0;
  for (int p = 1; p <= n; ++p) {
    etudes.push_back(LitEtude(rapport.CleInterfa, p));
    lignes = std::max(lignes, etudes.back().lignes.size());
  }

  const int parEtude = static_cast<int>(v.colonnes.size());
  const int minimum = v.colonneSansEtude ? 1 : 0;
  const int colonnes = std::max(parEtude * n, minimum);
  // The rows' years in a first column, where the studies say which year is their first.
  const int premiereAnnee = etudes.empty() ? 0 : etudes.front().annee;
  const int largeurAnnee = premiereAnnee > 0 ? kLargeurAnneeSynthese : 0;
  // More studies than the page holds at the usual width: narrower columns.
  const int ecriture = static_cast<int>(rapport.LargeurPage - rapport.MargeGauche - rapport.MargeDroite) - largeurAnnee;
  const int largeur = colonnes > 0 ? std::min(v.largeur, ecriture / colonnes) : v.largeur;
  const std::string l = std::to_string(largeur);
  const auto avecAnnee = [&](const std::string& spec) {
    if (!largeurAnnee) return spec;
    const size_t barre = spec.find('/');
    return std::to_string(largeurAnnee) + "," + spec.substr(0, barre) + "/c," + spec.substr(barre + 1);
  };
  const std::string h = avecAnnee(Colonnes(std::to_string(parEtude * largeur).c_str(), std::max(n, minimum), "c"));
  const std::string c = avecAnnee(Colonnes(l.c_str(), colonnes, "c"));
  const std::string d = avecAnnee(Colonnes(l.c_str(), colonnes, "d"));
  // The year column takes the first column's attributes, unruled.
  const auto attributs = [&](const std::function<std::string(int)>& attribut) {
    std::string r = largeurAnnee ? attribut(0) : "";
    for (int k = 0; k < parEtude * n; ++k) r += (k || largeurAnnee ? "," : "") + attribut(k);
    return r;
  };
  // A row's cells behind its year cell.
  const auto apresAnnee = [&](const std::string& annee, std::vector<std::string> cellules) {
    if (largeurAnnee) cellules.insert(cellules.begin(), annee);
    return cellules;
  };
  const std::string entete = attributs(v.entete);
  // The cells of every study, a layout's columns of the three a study has.
  const auto cellulesEtudes = [&](const std::function<std::array<std::string, 3>(const RecSCI&)>& cellules) {
    std::vector<std::string> r;
    for (const RecSCI& e : etudes) {
      const std::array<std::string, 3> trois = cellules(e);
      for (size_t k : v.colonnes) r.push_back(trois[k]);
    }
    return r;
  };
  const auto chaqueEtude = [&](const char* x, const char* y, const char* z) {
    return cellulesEtudes([&](const RecSCI&) { return std::array<std::string, 3>{x, y, z}; });
  };
  const bool bandes = !v.bandesTalmoSeulement || EstEditionTalmo();

  if (v.lignesAutourTitre) rapport.NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Synthèse des simulations d'acquisition d'immeuble d'exploitation via une SCI", 0, "", 0);
  if (v.lignesAutourTitre) rapport.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  // Rows without their years: the reader is told what they are.
  if (lignes > 0 && largeurAnnee) {
    s.EcritTexte("Le produit net de la cession au terme est ajouté sous les totaux.", 0, "", 0);
  } else if (lignes > 0) {
    s.EcritTexte("Chaque ligne du tableau est une année de l'étude, de l'acquisition à la cession au terme ; "
                 "le produit net de la cession est ajouté sous les totaux.",
                 0, "", 0);
  }
  s.Placement = 3;
  AjouteRangee(s, "THG/" + h, {" "});
  std::vector<std::string> libelles;
  for (const RecSCI& e : etudes) libelles.push_back(e.libelle);
  AjouteRangee(s, "TMG/" + h, apresAnnee("", libelles));
  if (v.bandeSousLibelles) {
    AjouteRangee(s, "TBG", {" "});
    if (bandes) AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
  }
  AjouteRangee(s, "TMG/" + c, {" "});
  AjouteRangee(s, entete + "/" + c, apresAnnee("Année", chaqueEtude("Trésorerie", "Cumul", "Trésorerie")));
  AjouteRangee(s, entete + "/" + c, apresAnnee("", chaqueEtude("Individuelle", "Trésorerie", "Société")));
  AjouteRangee(s, entete + "/" + c, apresAnnee("", chaqueEtude("de l'associé", "individuelle", "exploitation")));
  AjouteRangee(s, "TBG/" + c, {" "});
  AjouteRangee(s, "TBAN6", {" "});
  for (size_t ligne = 0; ligne < lignes; ++ligne) {
    const std::string attribut = attributs([&](int k) { return v.donnee(k, ligne + 1); });
    AjouteRangee(s, attribut + "/" + d,
                 apresAnnee(FormateEntier(premiereAnnee + static_cast<int>(ligne), 4), cellulesEtudes([&](const RecSCI& e) {
                   return ligne < e.lignes.size() ? e.lignes[ligne] : std::array<std::string, 3>{};
                 })));
  }
  AjouteRangee(s, "EFH/" + d, {" "});
  if (bandes) AjouteRangee(s, "EFHC/" + d, {" "});
  AjouteRangee(s, "FHG/" + d, {" "});
  AjouteRangee(s, "FMG/" + d, apresAnnee("", cellulesEtudes([](const RecSCI& e) {
                 return std::array<std::string, 3>{e.totalIndividuel, "", e.totalSociete};
               })));
  AjouteRangee(s, "FMG/" + d,
               apresAnnee("", cellulesEtudes([](const RecSCI& e) { return std::array<std::string, 3>{e.valeurSolde}; })));
  AjouteRangee(s, "FMG/" + d, apresAnnee("", chaqueEtude("_________", "", "")));
  AjouteRangee(s, "FMG/" + d,
               apresAnnee("", cellulesEtudes([](const RecSCI& e) { return std::array<std::string, 3>{e.totalGeneral}; })));
  AjouteRangee(s, "FMG/" + h, {" "});
  std::vector<std::string> soldes;
  for (const RecSCI& e : etudes) soldes.push_back(e.solde);
  AjouteRangee(s, "FMG/" + h, apresAnnee("", soldes));
  AjouteRangee(s, "FMG", {" "});
  AjouteRangee(s, "FBG/" + d, {});
  rapport.NouvelleLigne();
}

}  // namespace velmora
