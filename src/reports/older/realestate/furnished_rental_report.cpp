#include "reports/older/realestate/furnished_rental_report.h"

#include "foundation/print_jobs/rows/professional_furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/realestate_frame.h"
#include "reports/older/realestate/realestate_loans.h"

namespace velmora {

namespace {

constexpr const char* kTitreParametresMeuble =
    "SIMULATION LOUEUR EN MEUBLE ; Paramètres de l'étude;DIVUVA";
constexpr const char* kColonnesEtudeMeuble = "60,5,60/g,c,g";
// The ten blank cells (and a trailing blank) of its taxation's band rows.
constexpr const char* kDixBlancsMeuble = " \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ ";

const FluxPrevisionnelsAnciens kFluxMeuble{
    kLigneFluxLMP,
    {{"THG/95/c", {""}},
     {"TMG/20,25,25,25/c,c,c,c", {"Année", "Revenus", "Charges", "Total"}},
     {"TMG/95/c", {""}}},
    "20,25,25,25/c,d,d,d",
    2,
    95};

FiscaliteActuelleAncienne FiscaliteMeuble() {
  BandeEnteteAncienne b;
  b.texte = kDixBlancsMeuble;
  b.texteDerniere = kDixBlancsMeuble;
  return {kLigneFiscaliteLMP,
          EnteteFiscaliteDix(std::string("THG/") + kColonnesFiscaliteDix, "THG", "Prélèvements"),
          b,
          kCorpsFiscaliteDix,
          9,
          1,
          174,
          true};
}

}  // namespace

std::vector<ChapitreEtudeAncienne> Timp_SimLmp::Chapitres() {
  // The comparison has no line on the divider.
  return {{3, "Paramètres de l'étude", [this] { ImprimeParametres(); }},
          {4, "Evolution du résultat d'exploitation", CorpsChapitre(4)},
          {5, "Evolution de la fiscalité", CorpsChapitre(5)},
          {6, "Evolution du budget", CorpsChapitre(6)},
          {7, "Bilan de l'étude", CorpsChapitre(7)},
          {8, "", CorpsChapitre(8), TestDrapeau::Oui, PageEtudeAncienne::Cadre, true}};
}

void Timp_SimLmp::ImprimeParametres() {
  Tsimpression s(this);
  premiereAnnee_ = 0;
  OuvrePageParametres(s, kTitreParametresMeuble, 2, "TEXTE2", 3);
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  ImprimeTableEtude(s);
  // A kind the study's own figures contradict is said at once.
  const std::string conditions = LigneEtude(kLigneConditionsLMP, 1)[1];
  if (!SupprimeBlancs(conditions, 3).empty()) {
    s.EcritTexte(conditions, 0, "", 0);
    NouvelleLigne();
    NouvelleLigne();
  }
  int bande = 0;
  ImprimeFluxAnciens(s, kFluxMeuble, premiereAnnee_, bande);
  ImprimeEmpruntsAnciens(*this, s, kEmpruntsMeuble, bande);
  static const FiscaliteActuelleAncienne kFiscalite = FiscaliteMeuble();
  if (!SectionEtude(kFiscalite.code).empty()) {
    // Always a page of its own, under the chapter's title again.
    SuitePageParametres(s, kTitreParametresMeuble, 2, "", 0);
    ImprimeFiscaliteAncienne(s, kFiscalite, premiereAnnee_);
  }
  FermeChapitre();
}

void Timp_SimLmp::ImprimeTableEtude(Tsimpression& s) {
  const std::string w = kColonnesEtudeMeuble;
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + w, {" "});
  const auto ligne = [&](const std::string& libelle, const std::string& valeur) {
    LigneParametre(s, w, libelle, valeur);
  };
  const auto parametre = [this](int n) { return LigneEtude(kLigneParametresLMP, n); };
  const auto date = [](const std::string& c) { return FormateDateCompacte(CelluleEtude(c), "-", false); };
  const auto montant = [](const std::string& c) { return " " + FormateMontantTexte(CelluleEtude(c), true); };
  const auto taux = [](const std::string& c) { return " " + FormateTauxTexte(CelluleEtude(c), true, 2); };

  ChampsOptions p = parametre(1);
  if (!CelluleEtude(p[1]).empty()) ligne("Désignation de l'étude", " " + CelluleEtude(p[1], 2));
  p = parametre(2);
  if (!CelluleEtude(p[1]).empty())
    ligne("Type de simulation",
          LibelleRegimeMeuble(CelluleEtude(p[1], 2), " Loueur Meublé Non Professionnel"));
  p = parametre(5);
  if (!CelluleEtude(p[1]).empty()) ligne("Durée de l'étude", " " + CelluleEtude(p[1], 2) + " ans");
  p = parametre(6);
  if (!CelluleEtude(p[1]).empty()) {
    ligne("Date d'acquisition", date(p[1]));
    premiereAnnee_ = AnneeEtude(p[1]);
  }
  // The completion of the works, when given, starts the tables.
  p = parametre(7);
  if (EntierEtude(p[1]) != 0) {
    ligne("Date d'achèvement des travaux", date(p[1]));
    premiereAnnee_ = AnneeEtude(p[1]);
  }
  p = parametre(8);
  if (ReelEtude(p[1]) != 0) ligne("Evolution annuelle des biens", taux(p[1]));
  p = parametre(9);
  if (ReelEtude(p[1]) != 0) ligne("Evolution annuelle des revenus", taux(p[1]));
  p = parametre(14);
  if (ReelEtude(p[1]) != 0) ligne("Valeur du terrain", montant(p[1]));
  for (const auto& [numero, libelle] : {std::pair<int, const char*>{10, "Valeur de l'immobilier HT"},
                                        {12, "Valeur des meubles meublants HT"}}) {
    p = parametre(numero);
    if (ReelEtude(p[1]) != 0)
      ligne(libelle, montant(p[1]) + ", amortissable sur " + CelluleEtude(p[2]) + " ans");
  }
  for (const auto& [numero, libelle] : {std::pair<int, const char*>{11, "Frais d'acquisition"},
                                        {13, "Valeur globale du bien"},
                                        {15, "TVA remboursée"}}) {
    p = parametre(numero);
    if (ReelEtude(p[1]) != 0) ligne(libelle, montant(p[1]));
  }
  AjouteRangee(s, "FB/" + w, {" "});
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

}  // namespace velmora
