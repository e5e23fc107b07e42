#include "reports/current/wealth_review/evolution_okw_report.h"

#include <array>
#include <vector>

#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/evolution_rows.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

namespace {

const char kOkwLargeursActif[] = "/70,20,20,20/g,d,d,d";
const char kOkwLargeursRepartition[] = "/35,20,15,20,15,20,15,20,15/g,d,d,d,d,d,d,d,d";
const std::vector<std::string> kOkwSeparateurs = {" ", " ", " ", " ", " ", " ", " ", ""};

const char* const kOkwLibellesRepartition[14] = {"",
                                                 "Immobilier d'usage",
                                                 "Immobilier de rapport",
                                                 "Foncier non bâti",
                                                 "Valeurs mobilières",
                                                 "Liquidités",
                                                 "Biens divers",
                                                 "Assurances-vie/Capitalisation",
                                                 "Participations, droits sociaux",
                                                 "Emprunts / imm. d'usage",
                                                 "Emprunts / imm. de rapport",
                                                 "Emprunts / foncier",
                                                 "Emprunts divers",
                                                 "Dettes et engagements"};

struct OkwSection {
  int champ;
  const char* section;
};
const OkwSection kOkwSections[] = {
    {3, "Evolution de l'actif"},
    {4, "Evolution de la répartition du patrimoine"},
    {5, "Evolution de la synthèse du patrimoine"},
    {6, "Evolution des revenus"},
    {7, "Evolution des charges"},
    {8, "Evolution du budget disponible"},
};

// The family label of an element's rubric (the first two digits of its
// number); none known: empty, never the label another search left.
std::string OkwLibelleRubrique(int numero2) {
  HLitRecherche("RUBRIQUE", "CODRUBR", CopyFrom(FormateEntier(numero2, 5), 1, 2));
  return HEnDehors() ? "" : SupprimeBlancs(TexteItemHF("RUBRIQUE", 3), 2);
}

}  // namespace

std::string DonneNatureBiensCommuns(const std::string& code) {
  const std::string avant = TexteCleHF("CLIENT", "CODCLI");
  const std::string cle = CopyFrom(code, 1, 8) + "3";
  HLitRecherche("CLIENT", "CODCLI", cle);
  std::string r;
  if (!HEnDehors() && TexteCleHF("CLIENT", "CODCLI").rfind(cle, 0) == 0)
    r = TexteItemHF("CLIENT", items::client::Regime) == "30005" ||
                TexteItemHF("CLIENT", items::client::SituationFamille) == "P"
            ? "IND"
            : "COM";
  if (!avant.empty()) HLitRecherche("CLIENT", "CODCLI", avant);
  return r;
}

void TImp_EvolOKW_V2::ImprimeChapitres(const std::string& flags) {
  const Drapeaux d = LitDrapeaux(flags);
  ImprimeIntercalaire(d);
  ExecuteChapitres(d, {},
                   {{3, "", [this] { ImprimeEvolutionActif(); }},
                    {4, "", [this] { ImprimeEvolutionRepartition(); }}},
                   [](const Drapeaux&) { return false; });
}

void TImp_EvolOKW_V2::ImprimeIntercalaire(const Drapeaux& d) {
  AjouteSignet("IMP_Evolution du patrimoine");
  if (d[kOptionPremierDrapeau] != "O") return;
  AjouteSignet("Entête de chapitre;" + CodeDocument + ";1");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  std::string texte = "DIVUVA;Evolution du patrimoine;" + NomDossierOuvert() + ";";
  for (const OkwSection& x : kOkwSections)
    if (d[static_cast<size_t>(x.champ)] == "O") texte += std::string(x.section) + ";";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  NouvellePageRequise = true;
}

void TImp_EvolOKW_V2::OuvreChapitreEvolution(Tsimpression& s, const std::string& titre,
                                             const std::string& signet, int numero) {
  OuvertureChapitre o{titre + "; ;DIVUVA", signet, numero};
  o.placeSignet = PlaceSignet::ApresLimite;
  o.lignesVides = 4;
  OuvreChapitre(s, o);
}

void TImp_EvolOKW_V2::ImprimeEvolutionActif() {
  Tsimpression s(this);
  OuvreChapitreEvolution(s, "EVOLUTION DE L'ACTIF", "Evolution de l'actif", 2);
  const std::string date = DateEvolutionOuInconnue(CleInterfa);

  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string entete = "/70,20,20,20/c,c,c,c";
  AjouteRangee(s, "THG" + entete, {""});
  AjouteRangee(s, "TMG" + entete, {"Désignation", "Valeur", "Valeur", "Ecart"});
  AjouteRangee(s, "TMG" + entete, {"", "actuelle", "au"});
  AjouteRangee(s, "TMG" + entete, {"", "", date});
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", kOkwSeparateurs);
  AjouteRangee(s, "TBAN6", {" "});

  double actuel = 0, compare = 0;
  int k = 1;
  auto teinte = [&k] { return (k++ % 2) ? "(L)(G94)" : "(L)(G90)"; };
  const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, kLigneEvolutionActifs);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const LigneTravail& l = lignes[i];
    if (i == 0 || l.numero1 != lignes[i - 1].numero1) {
      AjouteRangee(s, teinte() + std::string("(TG10)()()") + kOkwLargeursActif,
                   {OkwLibelleRubrique(l.numero2)});
    }
    CellulesLigne c;
    DecoupeListeVirgule(SupprimeBlancs(l.texte, 2), std::span<std::string>(c), kCellulesLigne);
    const int a = PartieEntiere(c[2]), m = PartieEntiere(c[3]);
    actuel += a;
    compare += m;
    AjouteRangee(s, teinte() + std::string("(T8)()()") + kOkwLargeursActif,
                 {"    " + SupprimeBlancs(c[4], 2), FormateMontantTexte(c[2]),
                  FormateMontantTexte(c[3]), FormateMontant(a - m)});
  }
  for (const char* style : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, style + std::string(kOkwLargeursActif), {" "});
  if (actuel + compare > 0)
    AjouteRangee(s, "FMG" + std::string(kOkwLargeursActif),
                 {"", FormateMontant(actuel), FormateMontant(compare), FormateMontant(actuel - compare)});
  else
    AjouteRangee(s, "FMG" + std::string(kOkwLargeursActif), {" "});
  AjouteRangee(s, "FBG" + std::string(kOkwLargeursActif), {""});
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  MentionFinChapitre(this, 275);
}

void TImp_EvolOKW_V2::ImprimeEvolutionRepartition() {
  Tsimpression s(this);
  OuvreChapitreEvolution(s, "EVOLUTION DE LA REPARTITION DU PATRIMOINE",
                         "Evolution de la répartition du patrimoine", 3);
  s.AppliqueStyle("TITRE GRAPHE");
  EcritTexte("Répartition du patrimoine actuel");
  NouvelleLigne();
  TableRepartition(s, 2);
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  const std::string date = DateEvolutionOuInconnue(CleInterfa);
  s.AppliqueStyle("TITRE GRAPHE");
  EcritTexte("Répartition du patrimoine au " + date);
  NouvelleLigne();
  TableRepartition(s, 3);
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  MentionFinChapitre(this, 275);
}

void TImp_EvolOKW_V2::TableRepartition(Tsimpression& s, int champ) {
  // Rows 1-8 assets, 9-13 liabilities, 14 and 15 their totals; columns the
  // client, the partner, the common goods and the row's total.
  std::array<std::array<double, 5>, 16> m{};
  double actifs = 0, passifs = 0;
  auto somme = [&](const char* code, int decalage, int derniere, int total, double& tout) {
    for (const LigneTravail& l : LignesTravail(CleInterfa, code)) {
      CellulesLigne c;
      DecoupeListeVirgule(SupprimeEspaces(l.texte), std::span<std::string>(c), kCellulesLigne);
      const int d = l.numero1 + decalage;
      const int e = PartieEntiere(SousTexte(c[1], 9, 1));
      if (d <= decalage || d > derniere || e < 1 || e > 3) {
        SignaleAnomalieRapport(std::string(code) + " row of category " +
                               std::to_string(l.numero1) + " and owner " + std::to_string(e) +
                               " left out of the distribution");
        continue;
      }
      const double montant = PartieEntiere(c[static_cast<size_t>(champ)]);
      for (int ligne : {d, total})
        for (int col : {e, 4}) m[static_cast<size_t>(ligne)][static_cast<size_t>(col)] += montant;
      tout += montant;
    }
  };
  somme(kLigneEvolutionActifs, 0, 8, 14, actifs);
  somme(kLigneEvolutionPassifs, 8, 13, 15, passifs);

  const TDetailClient detail;
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string entete = "/35,35,35,35,35/c,c,c,c,c";
  AjouteRangee(s, "THG" + entete, {""});
  AjouteRangee(s, "TMG" + entete,
               {"Type de bien", detail.DonneDesignation(), detail.DonneDesignationConjoint(),
                DonneNatureBiensCommuns(CodeDossierCourant) == "IND" ? "Indivision" : "Commun",
                "Total"});
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", kOkwSeparateurs);
  AjouteRangee(s, "TBAN6", {" "});

  auto cellules = [&](const std::string& libelle, int d, double base) {
    std::vector<std::string> r = {libelle};
    for (int col = 1; col <= 4; ++col) {
      const double v = m[static_cast<size_t>(d)][static_cast<size_t>(col)];
      r.push_back(FormateMontant(v));
      r.push_back(base > 0 ? FormatePourcentage(v / base * 100, true, 2) : "");
    }
    return r;
  };
  const std::string corps = kOkwLargeursRepartition;
  auto total = [&](const char* libelle, int d, double base) {
    for (const char* style : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, style + corps, {""});
    AjouteRangee(s, "FMG" + corps, cellules(libelle, d, base));
  };
  for (int d = 1; d <= 13; ++d) {
    AjouteRangee(s, (d % 2 ? "(L)(G94)(T8)()()" : "(L)(G90)(T8)()()") + corps,
                 cellules(kOkwLibellesRepartition[d], d, d <= 8 ? actifs : passifs));
    if (d == 8) {
      total("Total actif", 14, actifs);
      for (const char* style : {"(A)(G90)(A3)(1B)(RTF_BLANC)", "EFH", "EFHC"})
        AjouteRangee(s, style + corps, {""});
    }
  }
  total("Total passif", 15, passifs);
  AjouteRangee(s, "FBG" + corps, {""});
}

}  // namespace velmora
