#include "reports/older/realestate/furnished_rental_np_report.h"

#include "foundation/print_jobs/rows/censi_bouvard_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/realestate_frame.h"
#include "reports/older/realestate/realestate_loans.h"

namespace velmora {

namespace {

constexpr const char* kTitreMeubleNP = "SIMULATION LOUEUR EN MEUBLE ; Paramètres de l'étude;DIVUVA";
constexpr const char* kTitreFinancementNP = "SIMULATION IMMOBILIERE ; Paramètres de l'étude ;DIVUVA";
constexpr const char* kColonnesEtudeNP = "60,5,60/g,c,g";
constexpr const char* kColonnesMontantsNP = "60,5,25,40/g,c,d,g";

const FluxPrevisionnelsAnciens kFluxMeubleNP{
    kLigneFluxCB,
    {{"THG/120/c", {""}},
     {"TMG/20,25,25,25,25/c,c,c,c", {"Année", "Revenus", "Charges", "Charges", " "}},
     {"TMG/20,25,25,25,25/c,c,c,c", {" ", " ", "déductible", "non déductible", "Total"}},
     {"TMG/120/c", {""}}},
    "20,25,25,25,25/c,d,d,d,d",
    3,
    120};

FiscaliteActuelleAncienne FiscaliteMeubleNP() {
  return {kLigneFiscaliteCB, EnteteFiscaliteDix("THG/174/c", "THG", "Prélèv."), {},
          kCorpsFiscaliteDix, 9, 2, 174, true};
}

}  // namespace

void Timp_SimnLmp::ImprimeDocument(const std::string& flags) {
  // Read here, not by the parameters chapter: a job printed without it
  // still numbers its years from its own study.
  const ChampsOptions acquisition = LigneEtude(kLigneParametresCB, 6);
  if (!CelluleEtude(acquisition[1]).empty()) AnneeDebutSimnLmp = AnneeEtude(acquisition[1]);
  const ChampsOptions duree = LigneEtude(kLigneParametresCB, 5);
  if (!CelluleEtude(duree[1]).empty()) DureeEtudeSimnLmp = EntierEtude(duree[1]);
  EtudeImmobiliereAncienne::ImprimeDocument(flags);
}

std::vector<ChapitreEtudeAncienne> Timp_SimnLmp::Chapitres() {
  // The comparison's divider line follows its flag alone.
  return {{3, "Paramètres de l'étude", [this] { ImprimeParametres(); }},
          {4, "Evolution du résultat d'exploitation", CorpsChapitre(4)},
          {5, "Evolution de la fiscalité", CorpsChapitre(5), TestDrapeau::Oui,
           PageEtudeAncienne::FiscaliteMeuble},
          {6, "Evolution du budget", CorpsChapitre(6)},
          {7, "Bilan de l'étude", CorpsChapitre(7)},
          {8, "Effort d'épargne", CorpsChapitre(8)},
          {9, "Comparatif assurance-vie", CorpsChapitre(9), TestDrapeau::Oui,
           PageEtudeAncienne::Cadre, true}};
}

std::function<void()> Timp_SimnLmp::CorpsChapitre(int champ) {
  if (champ == 8) return [this] { ImprimeEffortEpargne(); };
  if (champ == 9) return [this] { ImprimeComparatifAssuranceVie(); };
  return EtudeImmobiliereAncienne::CorpsChapitre(champ);
}

void Timp_SimnLmp::ImprimeParametres() {
  Tsimpression s(this);
  OuvrePageParametres(s, kTitreMeubleNP, 2, "TEXTE2", 3);
  ImprimeBasesEtude(s);
  int bande = 0;
  ImprimeFluxAnciens(s, kFluxMeubleNP, AnneeDebutSimnLmp, bande);
  // The financing and the taxation each on a page of their own, titled
  // even when they have no rows.
  SuitePageParametres(s, kTitreFinancementNP, 3, "", 0);
  ImprimeFinancement(s);
  SuitePageParametres(s, kTitreMeubleNP, 4, "", 0);
  ImprimeFiscaliteActuelle(s);
  FermeChapitre();
}

void Timp_SimnLmp::ImprimeBasesEtude(Tsimpression& s) {
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  const std::string d = kColonnesEtudeNP;
  const std::string m = kColonnesMontantsNP;
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + d, {" "});
  const auto parametre = [this](int n) { return LigneEtude(kLigneParametresCB, n); };
  const auto date = [](const std::string& c) { return FormateDateCompacte(CelluleEtude(c), "-", false); };
  const auto taux = [](const std::string& c) { return " " + FormateTauxTexte(CelluleEtude(c), true, 2); };
  const auto montant = [](const std::string& c) { return FormateMontantTexte(CelluleEtude(c), true); };
  const auto blanche = [&] { AjouteRangee(s, "LB/" + d, {" ", " ", " "}); };

  ChampsOptions p = parametre(1);
  if (!CelluleEtude(p[1]).empty()) LigneParametre(s, d, "Désignation de l'étude", " " + CelluleEtude(p[1], 2));
  p = parametre(2);
  if (!CelluleEtude(p[1]).empty())
    LigneParametre(s, "60,5,100/g,c,g", "Type de simulation",
                   LibelleRegimeMeuble(CelluleEtude(p[1], 2)) + " " + CelluleEtude(p[3], 2));
  p = parametre(5);
  if (!CelluleEtude(p[1]).empty()) LigneParametre(s, d, "Durée de l'étude", " " + CelluleEtude(p[1], 2) + " ans");
  p = parametre(6);
  if (!CelluleEtude(p[1]).empty()) LigneParametre(s, d, "Date d'acquisition", date(p[1]));
  p = parametre(7);
  if (EntierEtude(p[1]) != 0) LigneParametre(s, d, "Date d'achèvement des travaux", date(p[1]));
  p = parametre(8);
  if (ReelEtude(p[1]) != 0) LigneParametre(s, d, "Evolution annuelle des biens", taux(p[1]));
  p = parametre(9);
  if (ReelEtude(p[1]) != 0) LigneParametre(s, d, "Evolution annuelle des revenus", taux(p[1]));
  blanche();
  // "HT" or "TTC" after the labels of the investment's parts; a missing
  // row leaves their trailing blank.
  const std::string suffixe = CelluleEtude(parametre(16)[1]);
  const auto valeur = [&](int n, const std::string& libelle, const std::string& apres) {
    AjouteRangee(s, "LB/" + m, {libelle, ":", montant(parametre(n)[1]), apres});
  };
  const auto nonNul = [&](int n) { return ReelEtude(parametre(n)[1]) != 0; };
  if (nonNul(21)) valeur(21, "Valeur du terrain", " ");
  const struct {
    int numero;
    const char* libelle;
  } kAmortis[] = {{22, "Valeur de l'immobilier "},
                  {23, "Valeur meubles meublants "},
                  {24, "Frais de 1er Etablissement "}};
  for (const auto& a : kAmortis)
    if (nonNul(a.numero))
      valeur(a.numero, a.libelle + suffixe,
             " amortissable sur " + CelluleEtude(parametre(a.numero)[2]) + " an(s)");
  if (nonNul(25)) {
    AjouteRangee(s, "LB/" + m, {" ", " ", "_____________", " "});
    valeur(25, "Montant investissement " + suffixe, " ");
  }
  if (nonNul(26)) {
    blanche();
    valeur(26, "Valeur de marché du bien TTC", " ");
  }
  if (nonNul(27)) {
    blanche();
    valeur(27, "Montant de la TVA remboursée", " ");
  }
  p = parametre(28);
  if (ReelEtude(p[1]) != 0)
    AjouteRangee(s, "LB/60,5,25,40/g,c,g,g", {"Date du remboursement", ":", date(p[1]), " "});
  AjouteRangee(s, "FB/" + d, {" "});
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

void Timp_SimnLmp::ImprimeFinancement(Tsimpression& s) {
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  // The schedules' stripes run on from one loan to the next.
  int bande = 0;
  ImprimeEmpruntsAnciens(*this, s, kEmpruntsMeubleNP, bande);
}

void Timp_SimnLmp::ImprimeFiscaliteActuelle(Tsimpression& s) {
  static const FiscaliteActuelleAncienne kFiscalite = FiscaliteMeubleNP();
  if (SectionEtude(kFiscalite.code).empty()) return;
  NouvelleLigne();
  ImprimeFiscaliteAncienne(s, kFiscalite, AnneeDebutSimnLmp);
}

}  // namespace velmora
