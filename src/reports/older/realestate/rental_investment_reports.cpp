#include "reports/older/realestate/rental_investment_reports.h"

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr const char* kTitreParametresLocatifs = "SIMULATION IMMOBILIERE ; Paramètres de l'étude ;DIVUVA";
constexpr const char* kColonnesEtudeLocative = "55,5,100/g,c,g";
constexpr const char* kColonnesFiscaliteRF = "15,15,18,18,18,25/c,c,c,c,c,c";

FiscaliteActuelleAncienne FiscaliteLocative() {
  return {"IWVELMORFISC", EnteteFiscaliteDix("THG/174/c", "THG", "Prélèv."), {},
          kCorpsFiscaliteDix, 9, 2, 174, true};
}

// Six centred columns, the taxation at flat rates, no amounts note.
FiscaliteActuelleAncienne FiscaliteLocativeRF() {
  const std::string p = kColonnesFiscaliteRF;
  BandeEnteteAncienne b;
  b.talmo = "TBGC/" + p;
  b.texteTalmo = " ";
  b.derniere = "TBAN6/" + p;
  return {"IWVELMORFISC",
          {{"THG/" + p, {" "}},
           {"THG/" + p, {"Année", "Nb", "Revenu", "Impôt", "Réduction", "Avoir fiscaux"}},
           {"TMG/" + p, {" ", "parts", "net", "à taux", "d'impôt", "et"}},
           {"TMG/" + p, {" ", " ", "imposable", "forfaitaire", "", "crédits d'impôt"}}},
          b,
          p,
          5,
          2,
          0,
          true};
}

const FluxPrevisionnelsAnciens kFluxLocatifs{
    "IWVELMORFLUX",
    {{"TMG/145/c", {" "}},
     {"TMG/20,25,25,25,25,25/c,c,c,c,c,c",
      {"Année", "Revenus", "Frais gérance", "Taxes", "Charges", "Total"}}},
    "20,25,25,25,25,25/c,d,d,d,d,d",
    4,
    145};

const ResultatFoncierAncien kFoncierLocatif{"IWVELMORFONC", true, "", "Plafond", "historiques",
                                            "revenus", true};

}  // namespace

const VarianteLocativeAncienne& VarianteLocativeAncienneDeClasse(const std::string& classe) {
  static const VarianteLocativeAncienne kVariantes[] = {
      {classe::Timp_SimAcquisImmoNv, PageEtudeAncienne::Cadre, &kEmpruntsLocatifs, FiscaliteLocative()},
      {classe::Timp_SimAcquisImmoRF, PageEtudeAncienne::Paysage8, &kEmpruntsLocatifsRF,
       FiscaliteLocativeRF()},
  };
  for (const VarianteLocativeAncienne& v : kVariantes)
    if (classe == v.classe) return v;
  return kVariantes[0];
}

void EtudeLocativeAncienne::ImprimeDocument(const std::string& flags) {
  NumeroChapitreComparatif = 7;
  EtudeImmobiliereAncienne::ImprimeDocument(flags);
}

std::vector<ChapitreEtudeAncienne> EtudeLocativeAncienne::Chapitres() {
  std::function<void()> comparatif = CorpsChapitre(8);
  if (comparatif)
    comparatif = [this, corps = std::move(comparatif)] {
      corps();
      NumeroChapitreComparatif = 8;
    };
  // The divider lists the comparison for "O" only; the driver prints it
  // unless its field is "N".
  return {{3, "Paramètres de l'étude", [this] { ImprimeParametres(); }},
          {4, "Evolution des flux fiscaux", CorpsChapitre(4), TestDrapeau::Oui,
           Variante().pageFluxFiscaux},
          {5, "Evolution de la fiscalité", CorpsChapitre(5), TestDrapeau::Oui,
           PageEtudeAncienne::Portrait8},
          {6, "Evolution de la trésorerie", CorpsChapitre(6)},
          {7, "Bilan de l'étude", CorpsChapitre(7)},
          {8, "Comparatif avec l'assurance-vie", comparatif, TestDrapeau::SaufNon,
           PageEtudeAncienne::Cadre, true, true}};
}

void EtudeLocativeAncienne::Suite(Tsimpression& s, bool lignes) {
  SuitePageParametres(s, kTitreParametresLocatifs, 2, lignes ? "TEXTE2" : "", lignes ? 2 : 0);
}

void EtudeLocativeAncienne::ImprimeParametres() {
  Tsimpression s(this);
  anneeAcquisition_ = 0;
  regime_ = ' ';
  bande_ = 0;
  OuvrePageParametres(s, kTitreParametresLocatifs, 2, EstEditionTalmo() ? "TEXTE1" : "TEXTE2", 3);
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  ImprimeTableEtude(s);
  ImprimeTravauxEtDeficits(s);
  ImprimeFluxAnciens(s, kFluxLocatifs, anneeAcquisition_, bande_);
  ImprimeEmpruntsAnciens(*this, s, *Variante().emprunts, bande_, [this, &s] { Suite(s, true); });
  ImprimeActuels(s);
  FermeChapitre();
}

void EtudeLocativeAncienne::ImprimeTableEtude(Tsimpression& s) {
  const std::string w = kColonnesEtudeLocative;
  const std::string code = kLignesEtudeLocative.Parametres;
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + w, {" "});
  const auto ligne = [&](const std::string& libelle, const std::string& valeur) {
    LigneParametre(s, w, libelle, valeur);
  };
  const auto date = [](const std::string& c) { return " " + FormateDate(CelluleEtude(c), false); };
  const auto montant = [](const std::string& c) {
    return " " + FormateMontantTexte(CelluleEtude(c), false) + " " + DonneLibelleDevise(true);
  };
  const auto taux = [](const std::string& c) { return " " + FormateTauxTexte(CelluleEtude(c), true, 2); };

  ChampsOptions p = LigneEtude(code, 1);
  if (!CelluleEtude(p[1]).empty()) ligne("Désignation de l'étude", " " + CelluleEtude(p[1], 2));
  p = LigneEtude(code, 2);
  if (!CelluleEtude(p[2]).empty()) ligne("Type de simulation", " " + CelluleEtude(p[2], 2));
  const std::string lettre = CelluleEtude(p[1]);
  regime_ = lettre.empty() ? ' ' : lettre[0];
  // The dismemberment regime: bare and full ownership, its duration and
  // the base of the property-wealth tax.
  const bool demembrement = regime_ == 'B';
  p = LigneEtude(code, 3);
  if (CelluleEtude(p[1]) == "O") ligne("Catégorie de logement", " Logement intermédiaire");
  p = LigneEtude(code, 5);
  if (!CelluleEtude(p[1]).empty()) ligne("Durée de l'étude", " " + CelluleEtude(p[1], 2) + " ans");
  if (demembrement) {
    p = LigneEtude(code, 20);
    if (!CelluleEtude(p[1]).empty())
      ligne("Durée du démembrement", " " + CelluleEtude(p[1], 2) + " ans");
  }
  p = LigneEtude(code, 6);
  anneeAcquisition_ = AnneeEtude(p[1]);
  if (!CelluleEtude(p[1]).empty()) ligne("Date d'acquisition", date(p[1]));
  p = LigneEtude(code, 7);
  if (EntierEtude(p[1]) != 0) ligne("Date d'achèvement des travaux", date(p[1]));
  p = LigneEtude(code, 8);
  if (ReelEtude(p[1]) != 0) ligne("Evolution annuelle des biens", taux(p[1]));
  p = LigneEtude(code, 9);
  if (ReelEtude(p[1]) != 0) ligne("Evolution annuelle des revenus", taux(p[1]));
  struct Montant {
    int numero;
    const char* libelle;
    const char* libelleDemembrement;
  };
  static const Montant kMontants[] = {
      {10, "Valeur d'acquisition", "Valeur de la nue propriété"},
      {11, "Frais d'acquisition", nullptr},
      {16, "Autres frais", nullptr},
      {12, "Travaux de transformation", nullptr},
      {13, "Valeur globale du bien", "Valeur de la pleine propriété"},
      {21, nullptr, "Assiette du patrimoine taxable à l'IFI"}};
  for (const Montant& m : kMontants) {
    const char* libelle = demembrement && m.libelleDemembrement ? m.libelleDemembrement : m.libelle;
    if (libelle == nullptr || (m.numero == 21 && !demembrement)) continue;
    p = LigneEtude(code, m.numero);
    if (ReelEtude(p[1]) != 0) ligne(libelle, montant(p[1]));
  }
}

void EtudeLocativeAncienne::ImprimeTravauxEtDeficits(Tsimpression& s) {
  const std::vector<ChampsOptions> travaux = SectionEtude(kLignesEtudeLocative.Travaux);
  const std::vector<ChampsOptions> deficits = SectionEtude(kLignesEtudeLocative.Deficits);
  const bool t = !travaux.empty();
  const bool d = !deficits.empty();
  // One small table stands right of the study table; two go side by side
  // under it.
  if (t != d) DebutDeuxColonnes(120, 10);
  NouvelleLigne();
  AjouteRangee(s, std::string("FB/") + kColonnesEtudeLocative, {" "});
  NouvelleLigne();
  if (t && d) DebutDeuxColonnes(90, 10);

  if (t) {
    double total = 0;
    s.NouveauTableau();
    s.FixePlacement(3);
    EnteteTableau(s, {{"THG/20,20/c,c", {" "}}, {"TMG/20,20/c,c", {"Année", "Travaux"}}});
    const std::string w = "20,20/c,d";
    int rayure = 0;
    // A year without works prints no row but still counts.
    for (size_t k = 0; k < travaux.size(); ++k) {
      const double x = ReelEtude(travaux[k][1]);
      if (x == 0) continue;
      RangeeRayee(s, rayure, w,
                  {FormateReel(0, 0, anneeAcquisition_ + static_cast<int>(k)),
                   FormateMontantTexte(CelluleEtude(travaux[k][1]), false)});
      total += x;
    }
    if (!d) ColonneSuivante();
    NouvelleLigne();
    FinTableau(s, w, {" ", FormateMontant(total)}, false);
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    for (const ChampsOptions& l : deficits)
      if (ReelEtude(l[1]) != 0) NouvelleLigne();
  }
  if (t && !d) FinDeuxColonnes();
  if (d) {
    ColonneSuivante();
    NouvelleLigne();
    s.NouveauTableau();
    s.FixePlacement(3);
    EnteteTableau(s, {{"THG/20,20/c,c", {" ", " "}},
                      {"TMG/2,36,2/c,c,c", {" ", "Déficits antérieurs", " "}},
                      {"TMG/20,20/c,c", {"Année", "Déficits"}}});
    const std::string w = "20,20/c,d";
    int rayure = 0;
    // Carried from the years before the study: the first row is the year
    // before its acquisition, each next one a year earlier.
    for (size_t k = 0; k < deficits.size(); ++k) {
      if (ReelEtude(deficits[k][1]) == 0) continue;
      RangeeRayee(s, rayure, w,
                  {FormateReel(0, 0, anneeAcquisition_ - 1 - static_cast<int>(k)),
                   FormateMontantTexte(CelluleEtude(deficits[k][1]), false)});
    }
    FinTableau(s, w, {" ", " "}, true);
    if (t) s.AppliqueStyle("TEXTE2");
    FinDeuxColonnes();
  }
}

void EtudeLocativeAncienne::ImprimeActuels(Tsimpression& s) {
  if (!SectionEtude(kFoncierLocatif.code).empty()) {
    if (PositionY() > 180) Suite(s, false);
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    IntertitreAncien(s, "Résultat foncier actuel", 1);
    ImprimeResultatFoncierAncien(s, kFoncierLocatif, anneeAcquisition_);
  }
  const FiscaliteActuelleAncienne& f = Variante().fiscalite;
  if (SectionEtude(f.code).empty()) return;
  if (PositionY() > 180) Suite(s, true);
  NouvelleLigne();
  ImprimeFiscaliteAncienne(s, f, anneeAcquisition_);
}

}  // namespace velmora
