#include "reports/current/products/provident_projection_report.h"

#include <cmath>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "calc/social/tariffs.h"
#include "reports/common/chart_script.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/product_report_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

const char kTitreProjectionPrevoyance[] =
    "EVOLUTION PREVOYANCE ; Evolution du capital décès ;DIVUVA";
const char kEnteteProjectionPrevoyance[] = "/15,15,20,20,20,20,20/c,c,c,c,c,c,c,c";
const char kDonneesProjectionPrevoyance[] = "/15,15,20,20,20,20,20/c,c,d,d,d,d,d,d";
constexpr int kLargeurProjectionPrevoyance = 130;

std::string CelluleProjectionPrevoyance(const LigneProduit& l, int n) {
  return SupprimeBlancs(l.cellules[static_cast<size_t>(n)], 3);
}

int AnneeTravailPrevoyance() {
  return ConvertitEnEntier(RedigeDate(DonneDateDuJour(0), false, false, 3, true));
}

}  // namespace

bool AssureurPrevoyanceCite(const std::string& assureur) {
  // The standard tariff is the configured insurer's, by default the
  // suite's own.
  const std::string standard = AssureurFraisFixes();
  return SupprimeEspaces(assureur) != SupprimeEspaces(standard.empty() ? "QOR STANDARD" : standard);
}

std::vector<std::string> ScriptProjectionPrevoyance(const std::vector<LigneProduit>& lignes,
                                                    int anneeTravail, const Tsimpression& s) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSION", "3")
      .Parametre("DIMENSIONXY", "140+80+5")
      .Parametre("TYPEGRAPHE", "3")
      .Parametre("STYLEGRAPHE", "5")
      .Parametre("COLONNEGRILLE", "1")
      .Parametre("DEGRADE", "0")
      .Parametre("COULEURMUR", "$D5F1FF")
      .Parametre("COULEURFOND", "$D5F1FF")
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("TAILLETEXTES", "100+3")
      .Police("FONT", "ARIAL NARROW")
      .Parametre("LEGENDE", "1")
      .Parametre("LEGENDEPOSITION", "3")
      .Serie(1, "Besoins en prévoyance")
      .Serie(2, "Cumul des garanties DC")
      .Serie(3, "Garantie DC si perte prof.")
      .Parametre("STYLEOBRUNE", "1");
  // The need, the cover in place and the personal cover alone: what is left
  // should the professional guarantees end.
  static const int kCellulesPoints[] = {1, 3, 6};
  for (const LigneProduit& l : lignes) {
    for (int p = 1; p <= 3; ++p)
      g.Valeur(p, FormateReel(1, 0,
                              static_cast<double>(ConvertitEnReel(
                                  CelluleProjectionPrevoyance(l, kCellulesPoints[p - 1])))));
    // The axis reads the table's years, row 1 being the year of work.
    g.Etiquette(FormateEntier(anneeTravail + l.numero - 1, 0));
  }
  g.Couleur(1, s.CouleurGraphe(3)).Couleur(2, s.CouleurGraphe(1)).Couleur(3, s.CouleurGraphe(5));
  std::vector<std::string> script = g.Termine();
  script.pop_back();
  for (const char* ligne : {"#SYMBOLE=#1 3", "#SYMBOLE=#2 7", "#SYMBOLE=#3 9",
                            "#LARGEURLIGNE=#1 6", "#LARGEURLIGNE=#2 6", "#LARGEURLIGNE=#3 6",
                            "FIN=!"})
    script.push_back(ligne);
  return script;
}

Timp_ProjEvolPrev_V2::Timp_ProjEvolPrev_V2(const std::string& codeDocument,
                                           const std::string& cleDossier,
                                           const std::string& codeClient,
                                           std::vector<std::string>* signets, RichTextBlock* rich,
                                           Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(classe::Timp_ProjEvolPrev_V2), codeDocument,
                     cleDossier, codeClient, signets, rich, rtf, canevas) {}

void Timp_ProjEvolPrev_V2::ImprimeEvolutionCapitalDeces() {
  ImprimeEvolutionCapitalDecesPrevoyance(*this, false);
}

void ImprimeEvolutionCapitalDecesPrevoyance(LayoutReport& r, bool ancienne) {
  const std::string& CleInterfa = r.CleInterfa;
  const std::string& CodeDocument = r.CodeDocument;
  // The older layout draws the edition's bands in the Talmo edition only.
  const bool bandes = !ancienne || EstEditionTalmo();
  Tsimpression s(&r);
  r.OuvreChapitre(s, kTitreProjectionPrevoyance);
  s.LimiteBas = 240;
  r.AjouteSignet("Evolution du capital décès ;" + CodeDocument + ";2");

  const int duree = ConvertitEnEntier(
      LitLigneProduit(CleInterfa, kLigneDureeProjectionPrevoyance, 0).texte);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  s.EcritTexte("Durée jusqu'à la retraite  :  " + FormateEntier(duree, 0) + " ans", 0, "", 0);
  LignesVides(r, 2);
  s.EcritTexte("D'après les différents paramètres, l'évolution du capital décès à prévoir serait :",
               0, "", 0);
  LignesVides(r, 2);
  const std::string assureur = LitLigneProduit(CleInterfa, kLigneAssureurPrevoyance, 0).texte;
  if (AssureurPrevoyanceCite(assureur))
    s.EcritTexte("Etude réalisée à partir des tarifs de la société " + SupprimeBlancs(assureur, 2) +
                     ".",
                 0, "", 0);
  LignesVides(r, 2);

  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string h = kEnteteProjectionPrevoyance;
  AjouteRangee(s, "THG" + h, {" "});
  AjouteRangee(s, "THG" + h, {"Année", "Age", "Capital", "Capital", "Garantie", "Reste", "Coût"});
  AjouteRangee(s, "THG" + h,
               {" ", " ", "à prévoir", "souhaité", "actuelle", "à garantir", ""});
  AjouteRangee(s, "TBG", CellulesModele(6, " "));
  if (bandes) AjouteRangee(s, "TBGC", CellulesModele(7));
  AjouteRangee(s, "TBAN6", CellulesModele(6, " "));
  const int annee = AnneeTravailPrevoyance();
  const std::vector<LigneProduit> lignes = LignesProduit(CleInterfa, kLigneProjectionPrevoyance);
  const std::string d = kDonneesProjectionPrevoyance;
  double cout = 0;
  for (size_t k = 0; k < lignes.size(); ++k) {
    const LigneProduit& l = lignes[k];
    std::vector<std::string> c{FormateEntier(annee + l.numero - 1, 0),
                               CelluleProjectionPrevoyance(l, 0)};
    for (int n = 1; n <= 5; ++n)
      c.push_back(FormateMontantTexte(CelluleProjectionPrevoyance(l, n)));
    cout += static_cast<double>(ConvertitEnReel(CelluleProjectionPrevoyance(l, 5)));
    AjouteRangee(s, (k % 2 == 0 ? "L1" : "L2") + d, c);
  }
  for (const char* style : {"EFH", "EFHC", "FHG"})
    if (bandes || std::string(style) != "EFHC") AjouteRangee(s, style + d, {" "});
  AjouteRangee(s, "FMG" + d, {" ", " ", " ", " ", " ", " ", FormateMontant(cout)});
  AjouteRangee(s, "FBG" + d, {});
  if (ancienne)
    EcritNoteMontantsAncienne(r, s, kLargeurProjectionPrevoyance);
  else
    EcritNoteMontants(s, kLargeurProjectionPrevoyance);

  if (r.PositionY() > s.LimiteBas - 80) {
    MentionFinChapitre(&r, 275);
    s.SautPage(false, false, 10, 15);
    ImprimeMentionOkapiWealthCo(&r, LayoutReport::NomDossierOuvert());
    s.EcritEntetePied("1,1");
    ImprimeElementTrace(s, "Titre", kTitreProjectionPrevoyance);
    r.AjouteSignet("Evolution du capital décès;" + CodeDocument + ";2");
  }
  LignesVides(r, 3);
  s.AppliqueStyle("TITRE GRAPHE");
  // Only the person of the job: a print without one names nobody.
  std::string designation;
  if (!CodeDossierCourant.empty() &&
      LitEnregistrementExact(items::client::kFichier, "CODCLI", CodeDossierCourant))
    designation = TexteItemHF(items::client::kFichier, items::client::Designation.numero);
  r.EcritTexte("Capitaux décès de " + SupprimeEspaces(designation));
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  PlaceGraphe(r, ScriptProjectionPrevoyance(lignes, annee, s), 160, 90, 3, 25);
  r.FermeChapitre();
}

}  // namespace velmora
