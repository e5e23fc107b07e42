#include "reports/current/tax_projection/sci_synthesis_report.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "document/style/style_printing.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/block_tables.h"
#include "reports/common/layout_frame.h"

namespace velmora {

namespace {

// The landscape page holds four studies of three 20 mm columns.
constexpr int kEtudesSurLaPage = 4;
constexpr float kLimiteSynthese = 150;

// One study as the synthesis prints it.
struct RecSCI {
  std::string libelle;
  std::vector<std::array<std::string, 3>> lignes;  // partner's cash, running total, company's cash
  std::string totalIndividuel, totalSociete, totalGeneral;
  std::string solde, valeurSolde;
};

// The first letter upper-cased when it is a to z; accented letters and
// digits stay as they are.
std::string InitialeMajuscule(std::string texte) {
  if (!texte.empty() && texte[0] >= 'a' && texte[0] <= 'z') texte[0] = static_cast<char>(texte[0] - 'a' + 'A');
  return texte;
}

CellulesBloc CellulesSynthese(const std::string& texte) {
  return DecoupeCellulesBloc(SupprimeBlancs(texte, 3), ",", kCellulesBloc);
}

// The first row of a code without line numbers; none without it.
std::optional<CellulesBloc> LigneSeule(const std::string& cle, const char* code) {
  for (const LigneTravail& l : LignesTravail(cle, code))
    if (l.numero1 == 0 && l.numero2 == 0) return CellulesBloc(CellulesSynthese(SupprimeEspaces(l.texte)));
  return std::nullopt;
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
  return r;
}

}  // namespace

void TImp_Synth_SimSCI_V2::ImprimeChapitres(const std::string& flags) {
  if (const std::optional<CellulesBloc> c = LigneSeule(CleInterfa, "IWNUMCLI"))
    HLitRecherche("CLIENT", "CODCLI", Gauche((*c)[0], 9));
  if (const std::optional<CellulesBloc> c = LigneSeule(CleInterfa, "IWNBSCI"))
    NombreSimulations = ConvertitEnEntier((*c)[0]);
  const Drapeaux drapeaux = LitDrapeaux(flags);
  ChapitreRapport synthese{kOptionPremierDrapeau + 1, "Synthèse des simulations SCI", [this] { ImprimeSynthese(); }};
  synthese.nouvellePage = [this] {
    Tsimpression s(this);
    s.SautPage(false, true, 10, 15);
  };
  DescriptionIntercalaire d;
  d.titreRapport = "Simulation SCI";
  d.titreChapitre = " SIMULATION SCI ";
  ExecuteChapitres(drapeaux, d, {synthese}, [](const Drapeaux&) {
    HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
    return true;
  });
}

void TImp_Synth_SimSCI_V2::ImprimeSynthese() {
  Tsimpression s(this);
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", " SIMULATION SCI ; Synthèse ;DIVUVA");
  s.LimiteBas = kLimiteSynthese;
  AjouteSignet("Synthèse;" + CodeDocument + ";2");
  s.AppliqueStyle("TEXTE2");
  s.Paysage = true;

  const int n = std::clamp(NombreSimulations, 0, kEtudesSurLaPage);
  for (int p = kEtudesSurLaPage + 1; p <= NombreSimulations; ++p)
    SignaleAnomalieRapport("Synthèse SCI : l'étude " + std::to_string(p) + " dépasse les " +
                           std::to_string(kEtudesSurLaPage) + " que la page contient ; elle n'est pas imprimée.");
  std::vector<RecSCI> etudes;
  size_t lignes = 0;
  for (int p = 1; p <= n; ++p) {
    etudes.push_back(LitEtude(CleInterfa, p));
    lignes = std::max(lignes, etudes.back().lignes.size());
  }

  const std::string h60 = Colonnes("60", n, "c");
  const std::string c20 = Colonnes("20", 3 * n, "c");
  const std::string d20 = Colonnes("20", 3 * n, "d");
  const std::string a = Repete("(T)(K)(R9C#BLANC#)", 3 * n, ",");
  const std::string b = Repete("(L)(B0)(R9)(RTF_NOIR)", 3 * n, ",");
  // The cells of every study, three a study.
  const auto parEtude = [&](const std::function<std::array<std::string, 3>(const RecSCI&)>& cellules) {
    std::vector<std::string> r;
    for (const RecSCI& e : etudes)
      for (const std::string& c : cellules(e)) r.push_back(c);
    return r;
  };
  const auto troisFois = [&](const char* x, const char* y, const char* z) {
    return parEtude([&](const RecSCI&) { return std::array<std::string, 3>{x, y, z}; });
  };

  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Synthèse des simulations d'acquisition d'immeuble d'exploitation via une SCI", 0, "", 0);
  s.AppliqueStyle("TEXTE2");
  s.Placement = 3;
  AjouteRangee(s, "THG/" + h60, {" "});
  std::vector<std::string> libelles;
  for (const RecSCI& e : etudes) libelles.push_back(e.libelle);
  AjouteRangee(s, "TMG/" + h60, libelles);
  AjouteRangee(s, "TMG/" + c20, {" "});
  AjouteRangee(s, a + "/" + c20, troisFois("Trésorerie", "Cumul", "Trésorerie"));
  AjouteRangee(s, a + "/" + c20, troisFois("Individuelle", "Trésorerie", "Société"));
  AjouteRangee(s, a + "/" + c20, troisFois("de l'associé", "individuelle", "exploitation"));
  AjouteRangee(s, "TBG/" + c20, {" "});
  AjouteRangee(s, "TBAN6", {" "});
  for (size_t ligne = 0; ligne < lignes; ++ligne)
    AjouteRangee(s, b + "/" + d20, parEtude([&](const RecSCI& e) {
                   return ligne < e.lignes.size() ? e.lignes[ligne] : std::array<std::string, 3>{};
                 }));
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + d20, {" "});
  AjouteRangee(s, "FMG/" + d20, parEtude([](const RecSCI& e) {
                 return std::array<std::string, 3>{e.totalIndividuel, "", e.totalSociete};
               }));
  AjouteRangee(s, "FMG/" + d20, parEtude([](const RecSCI& e) { return std::array<std::string, 3>{e.valeurSolde}; }));
  AjouteRangee(s, "FMG/" + d20, troisFois("_________", "", ""));
  AjouteRangee(s, "FMG/" + d20, parEtude([](const RecSCI& e) { return std::array<std::string, 3>{e.totalGeneral}; }));
  AjouteRangee(s, "FMG/" + h60, {" "});
  std::vector<std::string> soldes;
  for (const RecSCI& e : etudes) soldes.push_back(e.solde);
  AjouteRangee(s, "FMG/" + h60, soldes);
  AjouteRangee(s, "FMG", {" "});
  AjouteRangee(s, "FBG/" + d20, {});
  NouvelleLigne();
}

}  // namespace velmora
