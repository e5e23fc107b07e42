#include "reports/older/realestate/old_rental_investment_report.h"

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/older/realestate/realestate_loans.h"

namespace velmora {

namespace {

constexpr const char* kTitreParametresAncien = "SIMULATION IMMOBILIERE ; Paramètres de l'étude ;DIVUVA";
constexpr const char* kColonnesEtudeAncienne = "60,5,60/g,c,g";

const FluxPrevisionnelsAnciens kFluxLocatifAncien{
    "IWVELMIRFLUX",
    {{"THG/145/c", {""}},
     {"THG/20,25,25,25,25,25/c,c,c,c,c,c",
      {"Année", "Revenus", "Frais gérance", "Taxes", "Charges", "Total"}},
     {"TMG/145/c", {""}}},
    "20,25,25,25,25,25/c,d,d,d,d,d",
    4,
    145};

// Its headings keep their attributes in the Talmo edition too.
const ResultatFoncierAncien kFoncierLocatifAncien{"IWVELMIRFONC", false, " ", "Plafonds",
                                                  "Historiques", "Revenus", false};

FiscaliteActuelleAncienne FiscaliteLocativeAncienne() {
  return {"IWVELMIRFISC",
          EnteteFiscaliteDix(std::string("TMG/") + kColonnesFiscaliteDix, "TMG", "Prélèv."),
          {},
          kCorpsFiscaliteDix,
          9,
          1,
          174,
          false};
}

}  // namespace

std::vector<ChapitreEtudeAncienne> Timp_SimAcquisImmo::Chapitres() {
  return {{3, "Paramètres de l'étude", [this] { ImprimeParametres(); }},
          {4, "Evolution du résultat foncier", CorpsChapitre(4)},
          {5, "Evolution de la fiscalité", CorpsChapitre(5)},
          {6, "Evolution de la trésorerie", CorpsChapitre(6)},
          {7, "Bilan de l'étude", CorpsChapitre(7)},
          // A study without the side account's rows has no comparison to print.
          {8, "Comparatif avec l'assurance-vie", CorpsChapitre(8), TestDrapeau::Oui,
           PageEtudeAncienne::Cadre, true, true}};
}

void Timp_SimAcquisImmo::ImprimeParametres() {
  Tsimpression s(this);
  premiereAnnee_ = 0;
  OuvrePageParametres(s, kTitreParametresAncien, 2, "TEXTE2", 2);
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  ImprimeTableEtude(s);
  ImprimeTravauxEtDeficits(s);
  int bande = 0;
  ImprimeEmpruntsAnciens(*this, s, kEmpruntsLocatifAncien, bande);
  ImprimeFluxAnciens(s, kFluxLocatifAncien, premiereAnnee_, bande);
  ImprimeActuels(s);
  FermeChapitre();
}

void Timp_SimAcquisImmo::ImprimeTableEtude(Tsimpression& s) {
  const std::string w = kColonnesEtudeAncienne;
  const std::string code = kLignesEtudeLocativeAncienne.Parametres;
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + w, {" "});
  const auto ligne = [&](const std::string& libelle, const std::string& valeur) {
    LigneParametre(s, w, libelle, valeur);
  };
  // " 15-03-2015", the year alone for a 1 January.
  const auto date = [](const std::string& c) { return RedigeDate(CelluleEtude(c), false, false, 2); };
  const auto montant = [](const std::string& c, const char* blancs) {
    return blancs + FormateMontantTexte(CelluleEtude(c), false) + " " + DonneLibelleDevise(true);
  };
  const auto taux = [](const std::string& c) { return " " + FormateTauxTexte(CelluleEtude(c), true, 2); };

  ChampsOptions p = LigneEtude(code, 1);
  if (!CelluleEtude(p[1]).empty()) ligne("Désignation de l'étude", " " + CelluleEtude(p[1], 2));
  p = LigneEtude(code, 2);
  if (!CelluleEtude(p[1]).empty()) ligne("Type de simulation", " " + CelluleEtude(p[1], 2));
  p = LigneEtude(code, 3);
  if (CelluleEtude(p[1]) == "O") ligne("Catégorie de logement", " Logement intermédiaire");
  p = LigneEtude(code, 5);
  if (!CelluleEtude(p[1]).empty()) ligne("Durée de l'étude", " " + CelluleEtude(p[1], 2) + " ans");
  p = LigneEtude(code, 6);
  if (!CelluleEtude(p[1]).empty()) {
    ligne("Date d'acquisition", date(p[1]));
    premiereAnnee_ = AnneeEtude(p[1]);
  }
  // The completion of the works, when given, starts the tables.
  p = LigneEtude(code, 7);
  if (EntierEtude(p[1]) != 0) {
    ligne("Date d'achèvement des travaux", date(p[1]));
    premiereAnnee_ = AnneeEtude(p[1]);
  }
  p = LigneEtude(code, 8);
  if (ReelEtude(p[1]) != 0) ligne("Evolution annuelle des biens", taux(p[1]));
  p = LigneEtude(code, 9);
  if (ReelEtude(p[1]) != 0) ligne("Evolution annuelle des revenus", taux(p[1]));
  p = LigneEtude(code, 10);
  if (ReelEtude(p[1]) != 0) ligne("Valeur d'acquisition", montant(p[1], " "));
  p = LigneEtude(code, 12);
  if (ReelEtude(p[1]) != 0) ligne("Valeur d'acquisition", montant(p[1], "  "));
  p = LigneEtude(code, 13);
  if (ReelEtude(p[1]) != 0) ligne("Valeur globale du bien", montant(p[1], " "));
}

void Timp_SimAcquisImmo::ImprimeTravauxEtDeficits(Tsimpression& s) {
  const std::vector<ChampsOptions> travaux = SectionEtude(kLignesEtudeLocativeAncienne.Travaux);
  const std::vector<ChampsOptions> deficits = SectionEtude(kLignesEtudeLocativeAncienne.Deficits);
  const bool t = !travaux.empty();
  const bool d = !deficits.empty();
  // Works alone stand right of the parameters; with the deficits both go
  // side by side under them; deficits alone follow under them.
  if (t && !d) DebutDeuxColonnes(130, 10);
  AjouteRangee(s, std::string("FB/") + kColonnesEtudeAncienne, {" "});
  if (t && d) DebutDeuxColonnes(50, 10);
  const std::string w = "20,20/c,d";
  const auto rangees = [&](const std::vector<ChampsOptions>& lignes, double* total) {
    int rayure = 0;
    // A year without an amount prints no row but still counts.
    for (size_t k = 0; k < lignes.size(); ++k) {
      const double x = ReelEtude(lignes[k][1]);
      if (x == 0) continue;
      RangeeRayee(s, rayure, w,
                  {FormateReel(0, 0, premiereAnnee_ + static_cast<int>(k)),
                   FormateMontantTexte(CelluleEtude(lignes[k][1]), false)});
      if (total) *total += x;
    }
  };
  if (t) {
    double total = 0;
    s.NouveauTableau();
    s.FixePlacement(3);
    EnteteTableau(s, {{"THG/20,20/c,c", {" ", " "}}, {"TMG/20,20/c,c", {"Année", "Travaux"}}});
    rangees(travaux, &total);
    if (!d) ColonneSuivante();
    NouvelleLigne();
    FinTableau(s, w, {" ", FormateMontant(total)}, false);
    NouvelleLigne();
  }
  if (t && !d) FinDeuxColonnes();
  if (t && d) ColonneSuivante();
  if (d) {
    s.NouveauTableau();
    s.FixePlacement(3);
    EnteteTableau(s, {{"THG/20,20/c,c", {" ", " "}},
                      {"THG/40,c", {"Déficits antérieurs"}},
                      {"TMG/20,20/c,c", {"Année", "Déficits"}}});
    rangees(deficits, nullptr);
    FinTableau(s, w, {" ", " "}, true);
  }
  if (t && d) FinDeuxColonnes();
}

void Timp_SimAcquisImmo::ImprimeActuels(Tsimpression& s) {
  // The land income opens a page of its own; without it the taxation
  // follows the flows.
  if (!SectionEtude(kFoncierLocatifAncien.code).empty()) {
    SuitePageParametres(s, kTitreParametresAncien, 2, "TEXTE2", 2);
    IntertitreAncien(s, "Résultat foncier actuel", 2);
    ImprimeResultatFoncierAncien(s, kFoncierLocatifAncien, premiereAnnee_);
  }
  static const FiscaliteActuelleAncienne kFiscalite = FiscaliteLocativeAncienne();
  ImprimeFiscaliteAncienne(s, kFiscalite, premiereAnnee_);
}

}  // namespace velmora
