#include "reports/current/realestate/property_gain_report.h"

#include <array>
#include <cmath>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "calc/record_access.h"
#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/immobusa.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/property_gain_rows.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/realestate/study_charts.h"

namespace velmora {
namespace {

constexpr const char kChapitreComparatif[] = "Comparatif immobilier de rapport / Assurance vie";
constexpr int kAgeExonerationTotale = 70;
// The advantages start below the chart, at this height of the page (mm).
constexpr float kHauteurAvantages = 150;

std::string Texte(const std::string& t) { return SupprimeBlancs(t, 3); }

// A rate of "IWPVSIMUL" 4 as the yield line prints it.
std::string Pourcentage(const std::string& cellule) {
  return FormatePourcentageTexte(Texte(cellule), true, 2);
}

std::string Annee(const std::string& cellule) { return Texte(cellule); }

}  // namespace

void RapportPlusValueImmo::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  s.ChargePolices();
  const ChampsOptions options = OptionsImmobilier(flags);
  ImprimeIntercalaire(options);
  const bool rapport = Variante().rapport;
  const auto page = [&] {
    if (NouvellePageRequise) NouvellePageChapitre(s);
  };
  if (!rapport || options[3] != "N") {
    page();
    ImprimePlusValue();
  }
  if (!rapport || options[4] != "N") {
    page();
    ImprimeComparatifAssuranceVie();
    page();
    ImprimeGrapheAssuranceVie();
  }
}

std::string RapportPlusValueImmo::NomProprietaire() const {
  if (!Variante().rapport) {
    const TDetailClient detail;
    const std::string conjoint = detail.CivilitePrenomNomConjoint();
    const std::string client = detail.CivilitePrenomNom();
    return velmora::EstVide(conjoint) ? client : conjoint + " et " + client;
  }
  const std::string cle = TexteLigne(kLigneCleBienPlusValue, 0);
  if (CharAt(cle, 9) != '3') return TDetailClient().PrenomNom();
  const SavedBuffer garde("CLIENT", "CODCLI");
  const std::string menage = CopyFrom(cle, 1, 8);
  if (!LitEnregistrementExact("CLIENT", "CODCLI", menage + "1")) return {};
  const std::string situation = Texte(TexteItemHF("CLIENT", items::client::SituationFamille));
  if (situation == "M")
    return "Monsieur et Madame " +
           RetireMarqueParentheses(SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 4));
  if (situation == "N" || situation == "P") {
    std::array<std::string, 2> noms;
    LitNomsConjoints(menage, noms);
    return Texte(noms[0]) + " et " + Texte(noms[1]);
  }
  return {};
}

void RapportPlusValueImmo::ImprimeIntercalaire(const ChampsOptions& options) {
  const bool rapport = Variante().rapport;
  AjouteSignet(std::string("IMP_") + Description().signetEtude);
  const std::string nom = NomProprietaire();
  if (rapport && options[2] == "N") return;
  AjouteSignet("Entête de chapitre...;" + CodeDocument + ";1");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  std::string texte = "DIVUVA; PLUS-VALUES IMMOBILIERES ;" + SansPointVirgule(nom) + ";";
  if (!rapport || options[3] != "N") texte += std::string(Variante().chapitreBien) + ";";
  if (!rapport || options[4] != "N" || options[5] != "N")
    texte += std::string(kChapitreComparatif) + ";";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  NouvellePageRequise = true;
}

void RapportPlusValueImmo::ImprimePlusValue() {
  const VariantePlusValue& v = Variante();
  Tsimpression s(this);
  EnteteChapitre(s, v.chapitreBien, 2, 230);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  s.EcritTexte(Texte(TexteLigne(kLigneGeneralPlusValue, 1)), 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();

  const auto montant = [&](int n) {
    return FormateMontantTexte(Texte(TexteLigne(kLigneGeneralPlusValue, n)), true);
  };
  s.NouveauTableau();
  s.FixePlacement(1);
  const std::string w = "60,5,60/g,c,g";
  AjouteRangee(s, "TB/" + w, {});
  AjouteRangee(s, "LB/" + w,
               {"Date d'acquisition", ":",
                RedigeDate(Texte(TexteLigne(kLigneGeneralPlusValue, 2)), false, false, 0)});
  AjouteRangee(s, "LB/" + w, {"Valeur du bien au moment de l'acquisition", ":", montant(3)});
  AjouteRangee(s, "LB/" + w, {"Montant réactualisé", ":", montant(4)});
  AjouteRangee(s, "LB/" + w, {"Valeur de cession", ":", montant(5)});
  AjouteRangee(s, "FB/" + w, {});
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  for (int n = 6; n <= 9; ++n) {
    s.EcritTexte(Texte(TexteLigne(kLigneGeneralPlusValue, n)), 0, "", 0);
    NouvelleLigne();
  }

  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  s.EcritTexte("Calcul du montant net du produit de la vente : ", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string c = "50,5,35/g,c,d";
  AjouteRangee(s, "TB/" + c, {});
  static const char* const kLibelles[] = {"Valeur de cession", "Solde d'emprunt(s)",
                                          "Taxes foncières / habitation",
                                          "Impôts sur plus-value réalisée",
                                          "Impôts généré par le loyer"};
  long long net = 0;
  for (int n = 1; n <= v.lignesCalcul; ++n) {
    const std::string t = Texte(TexteLigne(kLigneCalculPlusValue, n));
    const int x = ConvertitEnEntier(t);
    if (x == 0) continue;
    const std::string m = FormateMontantTexte(t, true);
    if (n == 1) {
      net = x;
      AjouteRangee(s, "LB/" + c, {kLibelles[0], ":", m});
    } else if (n <= 4) {
      net -= x;
      AjouteRangee(s, "LB/" + c, {kLibelles[n - 1], ":", std::string(v.prefixeDeduction) + m});
    } else {
      net -= x;
      AjouteRangee(s, "LB/" + c, {kLibelles[n - 1], ":", m});
    }
  }
  if (net != 0) {
    AjouteRangee(s, "LB/" + c, {"", "", v.filet});
    AjouteRangee(s, "LB/" + c,
                 {"Montant net à réinvestir", ":", FormateMontant(static_cast<double>(net), true)});
  }
  AjouteRangee(s, "FB/" + c, {});
  FermeChapitre();
}

void RapportPlusValueImmo::TableParametres(Tsimpression& s,
                                           const std::vector<std::string>& libelles,
                                           const std::vector<std::string>& valeurs) {
  s.NouveauTableau();
  s.FixePlacement(1);
  const std::string w = "60,5,80/g,c,g";
  AjouteRangee(s, "TB/" + w, {});
  for (size_t i = 0; i < libelles.size() && i < valeurs.size(); ++i)
    AjouteRangee(s, "LB/" + w, {libelles[i], ":", valeurs[i]});
  AjouteRangee(s, "FB/" + w, {});
}

void RapportPlusValueImmo::ImprimeComparatifAssuranceVie() {
  const VariantePlusValue& v = Variante();
  Tsimpression s(this);
  EnteteChapitre(s, kChapitreComparatif, 3, 230);
  const auto simul = [&](int n) { return TexteLigne(kLigneSimulationPlusValue, n); };
  const std::string devise = DonneLibelleDevise(true);
  std::string unites;
  {
    const char* fichier = v.rapport ? items::immorapp::kFichier : items::immobusa::kFichier;
    const int item = v.rapport ? items::immorapp::UnitesCompte : items::immobusa::UnitesCompte;
    const std::string cle = TexteLigne(kLigneCleBienPlusValue, 0);
    const SavedBuffer garde(fichier, "CODCLEF");
    if (LitEnregistrementExact(fichier, "CODCLEF", CopyFrom(cle, 1, 17)))
      unites = MetEnMajuscules(CopyFrom(TexteItemHF(fichier, item), 1, 1));
  }
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  s.EcritTexte(std::string("Simulation établie ") +
                   (unites == "O" ? "pour un contrat en unités de compte"
                                  : "pour un contrat libellé en " + devise) +
                   ".",
               0, "", 0);
  NouvelleLigne();
  NouvelleLigne();

  const ChampsOptions rendement = DecoupeCellules(simul(4));
  std::string texteRendement;
  const bool net = !FormateTauxTexte(Texte(rendement[1]), false, 2).empty();
  if (v.rapport)
    texteRendement = net ? Pourcentage(rendement[0]) + ", soit " + Pourcentage(rendement[1]) +
                               " net de prélèvements sociaux"
                         : Pourcentage(rendement[0]);
  else
    texteRendement = net ? Texte(rendement[0]) + " %, soit " + Texte(rendement[1]) +
                               " % net de prélèvements sociaux"
                         : Pourcentage(rendement[0]);
  const std::vector<std::string> libelles = {
      "Durée de l'étude", "Hypothèse d'inflation annuelle", "Montant net réinvesti",
      "Hypothèse de rendement annuel net", "Frais d'entrée"};
  std::vector<std::string> valeurs = {
      Texte(simul(1)) + " ans", Texte(simul(2)) + " %",
      FormateMontantTexte(Texte(simul(3)), true), texteRendement, Texte(simul(5)) + " %"};
  if (v.rapport) {
    s.EcritTexte("L'assurance-vie", 0, "", 0);
    NouvelleLigne();
    TableParametres(s, libelles, valeurs);
    NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    EcritTexte("Le bien");
    NouvelleLigne();
    TableParametres(s,
                    {"Valeur du bien étudié", "Hypothèse d'évolution annuelle du bien",
                     "Hypothèse d'évolution annuelle des loyers"},
                    {FormateMontantTexte(Texte(simul(6)), true), Texte(simul(8)) + " %",
                     Texte(simul(9)) + " %"});
  } else {
    std::vector<std::string> l = libelles;
    l.push_back("Valeur du bien étudié");
    l.push_back("Hypothèse d'évolution annuelle du bien");
    valeurs.push_back(FormateMontantTexte(Texte(simul(6)), true));
    valeurs.push_back(Texte(simul(7)) + " %");
    TableParametres(s, l, valeurs);
  }
  NouvelleLigne();
  NouvelleLigne();
  TableauAnnuel(s);

  if (v.rapport) {
    const ChampsOptions r = DecoupeCellules(simul(4));
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
    s.EcritTexte("Les loyers ont été capitalisés au même taux que l'assurance-vie soit : " +
                     (FormateTauxTexte(Texte(r[1]), false, 2).empty() ? Texte(r[0])
                                                                       : Pourcentage(r[1])),
                 0, "", 0);
    NouvelleLigne();
  }
  FermeChapitre();
}

void RapportPlusValueImmo::TableauAnnuel(Tsimpression& s) {
  const bool rapport = Variante().rapport;
  const int colonnes = rapport ? 7 : 4;
  std::string largeurs;
  for (int i = 0; i < colonnes; ++i) largeurs += i ? ",20" : "20";
  const std::string titres = largeurs + (rapport ? "/c,c,c,c,c,c,c" : "/c,c,c,c");
  const std::string donnees = largeurs + (rapport ? "/c,d,d,d,d,d,d" : "/c,d,d,d");
  const std::vector<std::string> blancs(static_cast<size_t>(colonnes), " ");
  s.NouveauTableau();
  s.FixePlacement(3);
  if (rapport) {
    AjouteRangee(s, "THG/" + titres, {" "});
    AjouteRangee(s, "TMG/" + titres,
                 {"Année", "Assurance", "Bien", "Loyer net", "Cumul loyer", "Bien + Loyer ",
                  "Inflation"});
    AjouteRangee(s, "TMG/" + titres,
                 {" ", "vie", "immobilier", "d'impôt", "net d'impôt", "+ Cumul loyer", " "});
  } else {
    AjouteRangee(s, "TMG/" + titres, {"Année", "Assurance vie", "Immobiler", "Inflation"});
    AjouteRangee(s, "TMG/" + titres, {" ", "", "", ""});
  }
  AjouteRangee(s, "TBG/" + titres, blancs);
  AjouteRangee(s, "TBAN6/" + titres, blancs);
  int bande = 0;
  for (const ChampsOptions& a : LitFamille(kLigneTableauPlusValue)) {
    std::vector<std::string> cellules = {Annee(a[0])};
    for (int k = 1; k < colonnes; ++k) cellules.push_back(MontantCellule(a[static_cast<size_t>(k)]));
    RangeeBande(s, bande++, donnees, cellules);
  }
  FermeTableau(s, donnees, blancs);
  s.AppliqueStyle("TEXTE3");
  NouvelleLigne();
  NoteMontants(s, 20 * colonnes);
  NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
}

std::vector<std::string> RapportPlusValueImmo::ScriptGrapheAssuranceVie(Tsimpression& s) const {
  const VariantePlusValue& v = Variante();
  // One point a year of the study and one for its start: a table longer than
  // the duration, or shorter, gives what it holds.
  const int n = ConvertitEnEntier(Texte(TexteLigne(kLigneSimulationPlusValue, 1)));
  const std::vector<ChampsOptions> annees = LitFamille(kLigneTableauPlusValue);
  std::vector<PointComparaison> points;
  for (int i = 0; i < n + 1 && i < static_cast<int>(annees.size()); ++i) {
    const ChampsOptions& a = annees[static_cast<size_t>(i)];
    const std::string annee = Texte(a[0]);
    points.push_back({ReelCellule(a[1]), ReelCellule(a[static_cast<size_t>(v.serieBien - 1)]),
                      ReelCellule(a[static_cast<size_t>(v.serieInflation - 1)]),
                      annee.size() >= 2 ? annee.substr(annee.size() - 2) : annee});
  }
  return ScriptComparaisonAssuranceVie(s, v.nomGraphe, points);
}

void RapportPlusValueImmo::ImprimeGrapheAssuranceVie() {
  const VariantePlusValue& v = Variante();
  Tsimpression s(this);
  EnteteChapitre(s, kChapitreComparatif, 4, 230);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 6; ++i) NouvelleLigne();
  PlaceGraphe(*this, ScriptGrapheAssuranceVie(s), 120, 70, 3, 25);
  if (v.rapport) {
    s.AppliqueStyle("S::ANNULE");
    NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
  }
  for (int garde = 0; PositionY() < kHauteurAvantages && garde < 100; ++garde) NouvelleLigne();
  ChoisitPolice("Times New Roman");
  FixeStyle(8);
  FixeTaille(9);

  int age = 0;
  {
    const SavedBuffer garde("CLIENT", "CODCLI");
    if (LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant))
      age = CalculeAge(TexteItemHF("CLIENT", items::client::DateNaissance), DonneDateDuJour(0), 0);
  }
  const std::string droits = v.rapport ? "droit" : "droits";
  const std::string beneficiaires = v.rapport ? "bénéficaires" : "bénéficiares";
  const std::vector<std::string> paragraphes = {
      "Avantages de l'assurance vie à prime unique par rapport à un autre bien :",
      "",
      "     - Peu ou pas de plus-value, si la durée du placement est d'au moins 8 ans.",
      "     - Disponibilité permanente des fonds.",
      age >= kAgeExonerationTotale
          ? "     - Exonération totale de " + droits + " de succession."
          : "     - Exonération totale de " + droits +
                " de succession si les bénéficiaires reçoivent moins de 152 500 €",
      "     - Revenus réguliers peu ou pas imposables",
      "     - Possibilité de désigner un ou plusieurs " + beneficiaires +
          " en dehors de la succession légale",
      ""};
  for (const std::string& p : paragraphes) {
    if (!p.empty()) {
      if (v.textesParStyle)
        s.EcritTexte(p, 0, "", 0);
      else
        EcritTexte(p);
    }
    NouvelleLigne();
  }
  if (v.datePied) {
    EcritTabule(120, 0, RedigeDate(DonneDateDuJour(0), true, true, 1));
    NouvelleLigne();
  }
  FermeChapitre();
}

}  // namespace velmora
