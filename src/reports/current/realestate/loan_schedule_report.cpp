#include "reports/current/realestate/loan_schedule_report.h"

#include <vector>

#include "document/style/editions.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"

namespace velmora {
namespace amortissement_emprunt {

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

}  // namespace amortissement_emprunt

const VarianteAmortissementEmprunt kAmortissementEmpruntActuel{240, 1, false, false};

ChampsOptions AmortissementEmprunt::Parametres() const {
  const std::vector<LigneTravail> l = LignesTravail(r_.CleInterfa, "IWPARAMEMPR1");
  return amortissement_emprunt::Decoupe(
      amortissement_emprunt::Trim(l.empty() ? std::string() : l.front().texte), ',');
}

void AmortissementEmprunt::ImprimeEtude(const ChampsOptions& options) {
  Tsimpression s(&r_);
  s.ChargePolices();
  ImprimeIntercalaire(options);
  if (r_.NouvellePageRequise) LayoutReport::NouvellePageChapitre(s);
  ImprimeTableauAmortissement();
}

void AmortissementEmprunt::ImprimeIntercalaire(const ChampsOptions& options) {
  r_.AjouteSignet("IMP_Tableau d'amortissement d'emprunt");
  if (options[2] != "O") return;
  r_.AjouteSignet("Entête de chapitre...;" + r_.CodeDocument + ";1");
  Tsimpression s(&r_);
  LayoutReport::NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  std::string texte = "DIVUVA; TABLEAU D'AMORTISSEMENT D'EMPRUNT ;" +
                      SansPointVirgule(LayoutReport::NomDossierOuvert()) + ";";
  if (options[3] == "O") {
    const ChampsOptions p = Parametres();
    texte += SansPointVirgule(amortissement_emprunt::Trim(p[1]) + " " +
                              MetEnMinuscules(SupprimeBlancs(p[9], 2))) +
             ";";
  }
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  r_.NouvellePageRequise = true;
}

void AmortissementEmprunt::ImprimeTableauAmortissement() {
  const ChampsOptions p = Parametres();
  Tsimpression s(&r_);
  const std::string intitule = SansPointVirgule(amortissement_emprunt::Trim(p[1]));
  const std::string designation = SansPointVirgule(SupprimeBlancs(p[9], 2));
  const std::string titre = intitule + " ; " + designation + " ;DIVUVA";
  if (v_.mentionEdition) {
    r_.OuvreChapitre(s, titre);
  } else {
    s.EcritEntetePied("1,1");
    ImprimeElementTrace(s, "Titre", titre);
  }
  s.LimiteBas = v_.limiteBas;
  r_.AjouteSignet(intitule + "  ' " + designation + " ' ;" + r_.CodeDocument + ";2");
  CadreParametres(s, p);
  s.AppliqueStyle("TEXTE2");
  r_.NouvelleLigne();
  r_.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  Echeancier(s, p);
  s.ImprimeElement("MONTANT", "100;");
  EcritNoteSommesExactes(r_, s);
  r_.FermeChapitre();
}

void AmortissementEmprunt::CadreParametres(Tsimpression& s, const ChampsOptions& p) {
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < v_.lignesAvantCadre; ++i) r_.NouvelleLigne();
  s.FixePlacement(1);
  const std::string t = std::string("TB") + amortissement_emprunt::kColonnesCadre;
  const std::string l = std::string("LB") + amortissement_emprunt::kColonnesCadre;
  const std::string f = std::string("FB") + amortissement_emprunt::kColonnesCadre;
  const std::string periodicite = amortissement_emprunt::Trim(p[10]);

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
  const std::string dateSouscription = amortissement_emprunt::Trim(p[4]);
  lignes.push_back({"Montant emprunté",
                    FormateMontantTexte(p[3], false) + " " + DonneLibelleDevise(false),
                    aDate(1) ? "Date" : "", aDate(1) ? "Déblocage" : ""});
  lignes.push_back({"Date de souscription", RedigeDate(dateSouscription, false, false, 0), "", ""});
  lignes.push_back(
      {"Durée",
       amortissement_emprunt::Trim(p[5]) +
           amortissement_emprunt::MotPeriode(periodicite, " années", " trimestres", " mois"),
       "", ""});
  lignes.push_back({amortissement_emprunt::MotPeriode(periodicite, "Montant de l'annuité",
                                                      "Montant de la trimestrialité",
                                                      "Montant de la mensualité"),
                    FormateMontantTexte(p[7], false) + " " + DonneLibelleDevise(true), "", ""});
  lignes.push_back({"Taux (assurance comprise)", VirguleDecimale(amortissement_emprunt::Trim(p[6])) + " %", "", ""});
  lignes.push_back({"Assurance", amortissement_emprunt::Trim(p[8]), "", ""});
  // Releases 1 to 5 beside the five lines after the amount.
  int k = 1;
  for (size_t i = 1; i < lignes.size() && aDate(k); ++i, ++k) {
    lignes[i].date = paire(k).first;
    lignes[i].part = paire(k).second;
  }
  if (SupprimeEspaces(p[12]) != "0")
    lignes.push_back({"Differe", amortissement_emprunt::Trim(p[12]) + " mois", "", ""});
  if (SupprimeEspaces(p[13]) != "0")
    lignes.push_back({"Franchise", amortissement_emprunt::Trim(p[13]) + " mois", "", ""});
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
    // A row of releases alone has no colon.
    std::vector<std::string> cellules{x.libelle, x.libelle.empty() && x.valeur.empty() ? "" : ":",
                                      x.valeur};
    if (!x.date.empty() || !x.part.empty()) {
      cellules.push_back("");
      cellules.push_back(x.date);
      cellules.push_back(x.part);
    }
    AjouteRangee(s, l, cellules);
  }
  AjouteRangee(s, f, {" "});
}

void AmortissementEmprunt::Echeancier(Tsimpression& s, const ChampsOptions& p) {
  const bool bandes = !v_.bandesTalmoSeulement || EstEditionTalmo();
  // An in-fine loan repays its capital at term: it needs the amortisation
  // and repayment columns as much as an amortising one.
  const std::string genre = amortissement_emprunt::Trim(p[11]);
  const bool sept = genre == "A" || genre == "I";
  const std::string mot = amortissement_emprunt::MotPeriode(
      amortissement_emprunt::Trim(p[10]), " Annuels", " Trimestriels", " Mensuels");
  const std::string w = sept ? "20,20,25,25,20,20,20/c,d,d,d,d,d,d" : "20,20,20,20,20/c,d,d,d,d";
  if (sept) {
    AjouteRangee(s, "THG/20,20,25,25,20,20,20/c,c,c,c,c,c,c", {" "});
    AjouteRangee(s, "THG/20,20,25,25,20,20,20/c,c,c,c,c,c,c",
                 {"Mois-an", "Intérêts", "Amortiss.", "Assurance", "Rembour.", "Intérêts",
                  "Capital"});
    AjouteRangee(s, "TMG/20,20,25,25,20,20,20/c,c,c,c,c,c,c",
                 {" ", mot, mot, " ", mot, "payés", "restant dû"});
    s.AjouteLigne("TBG", " \\ \\ \\ \\ \\ ");
    if (bandes) s.AjouteLigne("TBGC", " \\ \\ \\ \\ \\ \\ \\");
    s.AjouteLigne("TBAN6", " \\ \\ \\ \\ \\ ");
  } else {
    AjouteRangee(s, "THG/20,20,20/c,c,c,c,c", {" "});
    AjouteRangee(s, "THG/20,20,20,20,20/c,c,c,c,c",
                 {"Mois-an", "Intérêts", "Assurance", "Intérêts", "Capital"});
    AjouteRangee(s, "TMG/20,20,20,20,20/c,c,c,c,c", {" ", mot, " ", "payés", "restant dû"});
    s.AjouteLigne("TBG", " \\ \\ ");
    if (bandes) s.AjouteLigne("TBGC", " \\ \\ \\ \\ \\ \\ \\");
    s.AjouteLigne("TBAN6", " \\ \\ ");
  }
  double totaux[4] = {0, 0, 0, 0};
  int bande = 0;
  const auto reel = [](const std::string& x) { return static_cast<double>(ConvertitEnReel(x)); };
  for (const LigneTravail& ligne : LignesTravail(r_.CleInterfa, "IWEVOLEMPRU1")) {
    const ChampsOptions e =
        amortissement_emprunt::Decoupe(amortissement_emprunt::Trim(ligne.texte), ',');
    if (amortissement_emprunt::Trim(e[0]).empty()) continue;
    const std::string descripteur = (bande % 2 == 0 ? "L1/" : "L2/") + w;
    if (sept) {
      const ChampsOptions payes = amortissement_emprunt::Decoupe(e[5], '*');
      const std::string interetsPayes = payes[0] == "O"
                                            ? "--> " + FormateMontantTexte(payes[1], false)
                                            : FormateMontantTexte(payes[0], false);
      AjouteRangee(
          s, descripteur,
          {amortissement_emprunt::Trim(e[0]), FormateMontantTexte(e[1], false),
           FormateMontantTexte(e[2], false), FormatePourcentageTexte(e[3], false, 2),
           FormateMontantTexte(e[4], false), interetsPayes, FormateMontantTexte(e[6], false)});
      totaux[0] += reel(e[1]);
      totaux[1] += reel(e[2]);
      totaux[2] += reel(e[3]);
      totaux[3] += reel(e[4]);
    } else {
      AjouteRangee(s, descripteur,
                   {amortissement_emprunt::Trim(e[0]), FormateMontantTexte(e[1], false),
                    FormateMontantTexte(e[3], false), FormateMontantTexte(e[4], false),
                    FormateMontantTexte(e[6], false)});
      totaux[0] += reel(e[1]);
      totaux[2] += reel(e[3]);
    }
    ++bande;
  }
  for (const char* style : {"EFH/", "EFHC/", "FHG/"})
    if (bandes || std::string(style) != "EFHC/") AjouteRangee(s, style + w, {" "});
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
