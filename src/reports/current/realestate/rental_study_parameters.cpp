#include <array>

#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/rental_study_report.h"

namespace velmora {
namespace {

namespace c = cellules_etude;

constexpr const char* kTitreParametres = "Paramètres de l'étude";

}  // namespace

void RapportEtudeLocative::SuiteParametres(Tsimpression& s) { SuiteChapitre(s, kTitreParametres, 2); }

void RapportEtudeLocative::ImprimeParametres() {
  Tsimpression s(this);
  const ParametresEtude& v = Variante().parametres;
  premiereAnnee_ = 0;
  regime_ = ' ';
  bande_ = 0;
  EnteteChapitre(s, kTitreParametres, 2);
  s.AppliqueStyle(v.style);
  for (int i = 0; i < v.sautsOuverture; ++i) NouvelleLigne();
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  ImprimeTableauParametres(s);
  ImprimeTravauxEtDeficits(s);
  ImprimeFluxPrevisionnels(s);
  if (v.empruntsSeuls)
    ImprimeEmpruntsSeuls(s);
  else
    ImprimeFinancement(s);
  ImprimeResultatFoncierActuel(s);
  ImprimeFiscaliteActuelle(s);
  FermeChapitre();
}

void RapportEtudeLocative::ImprimeTableauParametres(Tsimpression& s) {
  const ParametresEtude& v = Variante().parametres;
  const std::string w = v.largeurs;
  const std::string code = Codes().Parametres;
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + w, {});
  const auto ligne = [&](const std::string& libelle, const std::string& valeur) {
    AjouteRangee(s, "LB/" + w, {libelle, ":", valeur});
  };
  const auto texte = [](const std::string& cellule) { return " " + SupprimeBlancs(cellule, 2); };
  const auto date = [&v](const std::string& cellule) {
    if (v.datesRedigees) return RedigeDate(TexteCellule(cellule), false, false, 2);
    return Gauche(" " + FormateDate(TexteCellule(cellule), false), 11);
  };

  ChampsOptions p = LitLigne(code, 1);
  if (!TexteCellule(p[c::Valeur]).empty()) ligne("Désignation de l'étude", texte(p[c::Valeur]));
  p = LitLigne(code, 2);
  if (!TexteCellule(p[c::LibelleRegime]).empty()) ligne("Type de simulation", texte(p[c::LibelleRegime]));
  const std::string lettre = TexteCellule(p[c::Valeur]);
  regime_ = lettre.empty() ? ' ' : lettre[0];
  const bool demembrement = regime_ == 'B';
  if (Variante().dispositif) {
    // A lone text, written without the dossier code.
    p = LitLigne(code, 23);
    if (!TexteCellule(p[c::Dossier]).empty()) ligne("Dispositif ", texte(p[c::Dossier]));
  }
  p = LitLigne(code, 3);
  if (TexteCellule(p[c::Valeur]) == "O") ligne("Catégorie de logement", " Logement intermédiaire");
  p = LitLigne(code, 5);
  if (!TexteCellule(p[c::Valeur]).empty()) ligne("Durée de l'étude", texte(p[c::Valeur]) + " ans");
  if (demembrement) {
    p = LitLigne(code, 20);
    if (!TexteCellule(p[c::Valeur]).empty()) ligne("Durée du démembrement", texte(p[c::Valeur]) + " ans");
  }
  p = LitLigne(code, 6);
  if (!TexteCellule(p[c::Valeur]).empty()) {
    ligne("Date d'acquisition", date(p[c::Valeur]));
    premiereAnnee_ = ConvertitEnEntier(CopyFrom(TexteCellule(p[c::Valeur]), 1, 4));
  }
  p = LitLigne(code, 7);
  if (ConvertitEnEntier(TexteCellule(p[c::Valeur])) != 0) {
    ligne("Date d'achèvement des travaux", date(p[c::Valeur]));
    if (v.anneeAchevement) premiereAnnee_ = ConvertitEnEntier(CopyFrom(TexteCellule(p[c::Valeur]), 1, 4));
  }
  p = LitLigne(code, 8);
  if (ReelCellule(p[c::Valeur]) != 0)
    ligne("Evolution annuelle des biens", " " + FormateTauxTexte(TexteCellule(p[c::Valeur]), true, 2));
  p = LitLigne(code, 9);
  if (ReelCellule(p[c::Valeur]) != 0)
    ligne("Evolution annuelle des revenus", " " + FormateTauxTexte(TexteCellule(p[c::Valeur]), true, 2));
  // Each amount row prints only when its value is not zero.
  for (const ParametresEtude::Montant& m : v.montants) {
    const char* libelle =
        demembrement && m.libelleDemembrement != nullptr ? m.libelleDemembrement : m.libelle;
    p = LitLigne(code, m.numero);
    if (libelle == nullptr || ReelCellule(p[c::Valeur]) == 0) continue;
    ligne(libelle,
          std::string(m.deuxBlancs ? "  " : " ") + MontantCellule(p[c::Valeur]) + " " +
              DonneLibelleDevise(true));
  }
}

void RapportEtudeLocative::ImprimeTravauxEtDeficits(Tsimpression& s) {
  const ParametresEtude& v = Variante().parametres;
  const std::vector<ChampsOptions> travaux = LitFamille(Codes().Travaux);
  const std::vector<ChampsOptions> deficits = LitFamille(Codes().Deficits);
  const bool t = !travaux.empty();
  const bool d = !deficits.empty();
  int deficitsNonNuls = 0;
  for (const ChampsOptions& l : deficits)
    if (ReelCellule(l[c::Montant]) != 0) ++deficitsNonNuls;

  const std::string fermeture = std::string("FB/") + v.largeurs;
  if (v.travauxACote) {
    // The works alone stand beside the parameters; with the deficits, both
    // go below them.
    if (t && !d) DebutDeuxColonnes(v.colonneSeule, 10);
    AjouteRangee(s, fermeture, {" "});
    if (t && d) DebutDeuxColonnes(v.colonneDouble, 10);
  } else {
    NouvelleLigne();
    AjouteRangee(s, fermeture, {});
    NouvelleLigne();
    // The columns open below the parameters even for one table: beside
    // them it would run over a long value (the regime's label reaches
    // 160 mm).
    if (t != d) DebutDeuxColonnes(v.colonneSeule, 10);
    if (t && d) DebutDeuxColonnes(v.colonneDouble, 10);
  }

  if (t) {
    double total = 0;
    std::string w = "20,20/c,c";
    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, "THG/" + w, {" "});
    AjouteRangee(s, "TMG/" + w, {"Année", "Travaux"});
    w = "20,20/c,d";
    OuvreBandes(s);
    bande_ = 0;
    // A year without works prints no row but still counts.
    for (size_t k = 0; k < travaux.size(); ++k) {
      const double x = ReelCellule(travaux[k][c::Montant]);
      if (x == 0) continue;
      RangeeBande(s, bande_++, w,
                  {std::to_string(premiereAnnee_ + static_cast<int>(k)), MontantCellule(travaux[k][c::Montant])});
      total += x;
    }
    if (!d) ColonneSuivante();
    NouvelleLigne();
    FermeTableau(s, w, {" ", FormateMontant(total)});
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    for (int i = 0; i < deficitsNonNuls; ++i) NouvelleLigne();
    if (!d) FinDeuxColonnes();
  }

  if (d) {
    if (t || !v.travauxACote) ColonneSuivante();
    NouvelleLigne();
    std::string w = "20,20/c,c";
    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, "THG/" + w, {" ", " "});
    AjouteRangee(s, "TMG/2,36,2/c,c,c", {" ", "Déficits antérieurs", " "});
    AjouteRangee(s, "TMG/" + w, {"Année", "Déficits"});
    w = "20,20/c,d";
    bande_ = 0;
    OuvreBandes(s);
    for (size_t k = 0; k < deficits.size(); ++k) {
      if (ReelCellule(deficits[k][c::Montant]) == 0) continue;
      // The most recent year first: the one before the study's first year.
      const int annee = v.deficitsAnterieurs ? premiereAnnee_ - 1 - static_cast<int>(k)
                                             : premiereAnnee_ + static_cast<int>(k);
      RangeeBande(s, bande_++, w, {std::to_string(annee), MontantCellule(deficits[k][c::Montant])});
    }
    FermeTableau(s, w, {" ", " "});
    if (t) s.AppliqueStyle("TEXTE2");
    if (t || !v.travauxACote) FinDeuxColonnes();
  }
}

void RapportEtudeLocative::ImprimeFluxPrevisionnels(Tsimpression& s) {
  const std::vector<ChampsOptions> flux = LitFamille(Codes().Flux);
  if (flux.empty()) return;
  s.NouveauTableau();
  s.FixePlacement(3);
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte("Flux prévisionnels", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  AjouteRangee(s, "TMG/145/c", {" "});
  AjouteRangee(s, "TMG/20,25,25,25,25,25/c,c,c,c,c,c",
               {"Année", "Revenus", "Frais gérance", "Taxes", "Charges", "Total"});
  bande_ = 0;
  OuvreBandes(s);
  const std::string w = "20,25,25,25,25,25/c,d,d,d,d,d";
  // Totals as reals, rounded when printed: a cell with decimals still counts.
  std::array<double, 5> totaux{};
  constexpr std::array<int, 4> kCellules = {c::Revenus, c::Gerance, c::Taxes, c::Charges};
  for (size_t k = 0; k < flux.size(); ++k) {
    const ChampsOptions& l = flux[k];
    std::array<double, 4> v{};
    for (size_t i = 0; i < 4; ++i) v[i] = ReelCellule(l[static_cast<size_t>(kCellules[i])]);
    const double net = v[0] - v[1] - v[2] - v[3];
    RangeeBande(s, bande_++, w,
                {std::to_string(premiereAnnee_ + static_cast<int>(k)), MontantCellule(l[c::Revenus]),
                 MontantCellule(l[c::Gerance]), MontantCellule(l[c::Taxes]),
                 MontantCellule(l[c::Charges]), FormateMontant(net)});
    for (size_t i = 0; i < 4; ++i) totaux[i] += v[i];
    totaux[4] += net;
  }
  FermeTableau(s, w,
                  {" ", FormateMontant(totaux[0]), FormateMontant(totaux[1]), FormateMontant(totaux[2]),
                   FormateMontant(totaux[3]), FormateMontant(totaux[4])});
  NoteMontants(s, 145);
}

}  // namespace velmora
