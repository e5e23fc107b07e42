#include "reports/current/realestate/loan_schedule_report.h"

#include <vector>

#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"

namespace velmora {
namespace {

ChampsOptions Decoupe(const std::string& texte, char separateur) {
  ChampsOptions c;
  DecoupeListeCaractere(texte, c, kChampsOptions, separateur);
  return c;
}

std::string Trim(const std::string& t) { return SupprimeBlancs(t, 3); }

// The box's three kinds of rows over the same columns.
constexpr const char* kColonnesCadre = "/50,5,30,40,20,15/g,c,g,c,c,c";

const char* MotPeriode(const std::string& periodicite, const char* annuel, const char* trimestre,
                       const char* mois) {
  if (periodicite == "A") return annuel;
  if (periodicite == "T") return trimestre;
  if (periodicite == "M") return mois;
  return "";
}

}  // namespace

void Timp_AmortiEmp_V2::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  s.ChargePolices();
  const ChampsOptions options = OptionsImmobilier(flags);
  ImprimeIntercalaire(options);
  if (NouvellePageRequise) NouvellePageChapitre(s);
  ImprimeTableauAmortissement();
}

void Timp_AmortiEmp_V2::ImprimeIntercalaire(const ChampsOptions& options) {
  AjouteSignet("IMP_Tableau d'amortissement d'emprunt");
  if (options[2] != "O") return;
  AjouteSignet("Entête de chapitre...;" + CodeDocument + ";1");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  std::string texte = "DIVUVA; TABLEAU D'AMORTISSEMENT D'EMPRUNT ;" + NomDossierOuvert() + ";";
  if (options[3] == "O") {
    const ChampsOptions p = Decoupe(Trim(TexteLigne("IWPARAMEMPR1", 0)), ',');
    texte += Trim(p[1]) + " " + MetEnMinuscules(SupprimeBlancs(p[9], 2)) + ";";
  }
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  NouvellePageRequise = true;
}

void Timp_AmortiEmp_V2::ImprimeTableauAmortissement() {
  const ChampsOptions p = Decoupe(Trim(TexteLigne("IWPARAMEMPR1", 0)), ',');
  Tsimpression s(this);
  s.EcritEntetePied("1,1");
  const std::string designation = SupprimeBlancs(p[9], 2);
  ImprimeElementTrace(s, "Titre", Trim(p[1]) + " ; " + designation + " ;DIVUVA");
  s.LimiteBas = 240;
  AjouteSignet(Trim(p[1]) + "  ' " + designation + " ' ;" + CodeDocument + ";2");
  CadreParametres(s, p);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  Echeancier(s, p);
  s.ImprimeElement("MONTANT", "100;");
  NouvellePageRequise = true;
}

void Timp_AmortiEmp_V2::CadreParametres(Tsimpression& s, const ChampsOptions& p) {
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  s.FixePlacement(1);
  const std::string t = std::string("TB") + kColonnesCadre;
  const std::string l = std::string("LB") + kColonnesCadre;
  const std::string f = std::string("FB") + kColonnesCadre;
  const std::string periodicite = Trim(p[10]);

  // A line of the box: its cells, then the pair of releases beside it.
  struct Ligne {
    std::string libelle, valeur, date, part;
  };
  std::vector<Ligne> lignes;
  const auto paire = [&](int k) {  // release k from 1
    return std::make_pair(p[static_cast<size_t>(14 + 2 * (k - 1))],
                          p[static_cast<size_t>(15 + 2 * (k - 1))]);
  };
  const auto aDate = [&](int k) { return k <= 10 && !SupprimeEspaces(paire(k).first).empty(); };
  const std::string dateSouscription = Trim(p[4]);
  lignes.push_back({"Montant emprunté",
                    FormateMontantTexte(p[3], false) + " " + DonneLibelleDevise(false),
                    aDate(1) ? "Date" : "", aDate(1) ? "Déblocage" : ""});
  lignes.push_back({"Date de souscription", RedigeDate(dateSouscription, false, false, 0), "", ""});
  lignes.push_back({"Durée", Trim(p[5]) + MotPeriode(periodicite, " années", " trimestres", " mois"),
                    "", ""});
  lignes.push_back({MotPeriode(periodicite, "Montant de l'annuité", "Montant de la trimestrialité",
                               "Montant de la mensualité"),
                    FormateMontantTexte(p[7], false) + " " + DonneLibelleDevise(true), "", ""});
  lignes.push_back({"Taux (assurance comprise)", Trim(p[6]) + " %", "", ""});
  lignes.push_back({"Assurance", Trim(p[8]), "", ""});
  // Releases 1 to 5 beside the five lines after the amount.
  int k = 1;
  for (size_t i = 1; i < lignes.size() && aDate(k); ++i, ++k) {
    lignes[i].date = paire(k).first;
    lignes[i].part = paire(k).second;
  }
  if (SupprimeEspaces(p[12]) != "0") lignes.push_back({"Differe", Trim(p[12]) + " mois", "", ""});
  if (SupprimeEspaces(p[13]) != "0") lignes.push_back({"Franchise", Trim(p[13]) + " mois", "", ""});
  for (size_t i = 6; i < lignes.size() && aDate(k); ++i, ++k) {
    lignes[i].date = paire(k).first;
    lignes[i].part = paire(k).second;
  }
  for (; aDate(k); ++k) lignes.push_back({"", "", paire(k).first, paire(k).second});

  AjouteRangee(s, t, {" "});
  AjouteRangee(s, l, {"Paramètres de l'emprunt", "", ""});
  AjouteRangee(s, l, {"", "", ""});
  for (size_t i = 0; i < lignes.size(); ++i) {
    const Ligne& x = lignes[i];
    std::vector<std::string> cellules{x.libelle, x.libelle.empty() ? "" : ":", x.valeur};
    if (!x.date.empty() || !x.part.empty()) {
      cellules.push_back("");
      cellules.push_back(x.date);
      cellules.push_back(x.part);
    }
    AjouteRangee(s, l, cellules);
  }
  AjouteRangee(s, f, {" "});
}

void Timp_AmortiEmp_V2::Echeancier(Tsimpression& s, const ChampsOptions& p) {
  const bool sept = Trim(p[11]) == "A";
  const std::string mot = MotPeriode(Trim(p[10]), " Annuels", " Trimestriels", " Mensuels");
  const std::string w = sept ? "20,20,25,25,20,20,20/c,d,d,d,d,d,d" : "20,20,20,20,20/c,d,d,d,d";
  if (sept) {
    AjouteRangee(s, "THG/20,20,25,25,20,20,20/c,c,c,c,c,c,c", {" "});
    AjouteRangee(s, "THG/20,20,25,25,20,20,20/c,c,c,c,c,c,c",
                 {"Mois-an", "Intérêts", "Amortiss.", "Assurance", "Rembour.", "Intérêts",
                  "Capital"});
    AjouteRangee(s, "TMG/20,20,25,25,20,20,20/c,c,c,c,c,c,c",
                 {" ", mot, mot, " ", mot, "payés", "restant dû"});
    s.AjouteLigne("TBG", " \\ \\ \\ \\ \\ ");
    s.AjouteLigne("TBGC", " \\ \\ \\ \\ \\ \\ \\");
    s.AjouteLigne("TBAN6", " \\ \\ \\ \\ \\ ");
  } else {
    AjouteRangee(s, "THG/20,20,20/c,c,c,c,c", {" "});
    AjouteRangee(s, "THG/20,20,20,20,20/c,c,c,c,c",
                 {"Mois-an", "Intérêts", "Assurance", "Intérêts", "Capital"});
    AjouteRangee(s, "TMG/20,20,20,20,20/c,c,c,c,c", {" ", mot, " ", "payés", "restant dû"});
    s.AjouteLigne("TBG", " \\ \\ ");
    s.AjouteLigne("TBGC", " \\ \\ \\ \\ \\ \\ \\");
    s.AjouteLigne("TBAN6", " \\ \\ ");
  }
  double totaux[4] = {0, 0, 0, 0};
  int bande = 0;
  const auto reel = [](const std::string& x) { return static_cast<double>(ConvertitEnReel(x)); };
  for (const LigneTravail& ligne : LignesTravail(CleInterfa, "IWEVOLEMPRU1")) {
    const ChampsOptions e = Decoupe(Trim(ligne.texte), ',');
    if (Trim(e[0]).empty()) continue;
    const std::string descripteur = (bande % 2 == 0 ? "L1/" : "L2/") + w;
    if (sept) {
      const ChampsOptions payes = Decoupe(e[5], '*');
      const std::string interetsPayes = payes[0] == "O"
                                            ? "--> " + FormateMontantTexte(payes[1], false)
                                            : FormateMontantTexte(payes[0], false);
      AjouteRangee(s, descripteur,
                   {Trim(e[0]), FormateMontantTexte(e[1], false), Trim(e[2]),
                    FormatePourcentageTexte(e[3], false, 2), FormateMontantTexte(e[4], false),
                    interetsPayes, FormateMontantTexte(e[6], false)});
      totaux[0] += reel(e[1]);
      totaux[1] += reel(e[2]);
      totaux[2] += reel(e[3]);
      totaux[3] += reel(e[4]);
    } else {
      AjouteRangee(s, descripteur,
                   {Trim(e[0]), FormateMontantTexte(e[1], false), FormateMontantTexte(e[3], false),
                    FormateMontantTexte(e[4], false), FormateMontantTexte(e[6], false)});
      totaux[0] += reel(e[1]);
      totaux[2] += reel(e[3]);
    }
    ++bande;
  }
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + w, {" "});
  if (sept)
    AjouteRangee(s, "FMG/" + w,
                 {"TOTAL", FormateMontant(totaux[0]), FormateMontant(totaux[1]),
                  FormateMontant(totaux[2]), FormateMontant(totaux[3]), "", ""});
  else
    AjouteRangee(s, "FMG/" + w,
                 {"TOTAL", FormateMontant(totaux[0]), FormateMontant(totaux[2]), "", ""});
  AjouteRangee(s, "FBG/" + w, {});
}

}  // namespace velmora
