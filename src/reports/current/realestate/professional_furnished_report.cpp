#include "reports/current/realestate/professional_furnished_report.h"

#include <cmath>
#include <utility>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/professional_furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {
namespace {

constexpr const char* kTitreParametresLMP = "SIMULATION LOUEUR EN MEUBLE ; Paramètres de l'étude;DIVUVA";
constexpr const char* kSignetParametresLMP = "Paramètres de l'étude;";
// The parameters' table: label, colon, value.
constexpr const char* kColonnesParametres = "60,5,60/g,c,g";
// Only the first three loans have a paragraph; the study holds ten.
constexpr int kEmpruntsImprimes = 3;
// The ten blank cells of the rule rows of the current taxation's table.
constexpr const char* kDixBlancs = " \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ ";

std::string SansFinLMP(const std::string& cellule) { return SupprimeBlancs(cellule, 2); }

std::string DateTirets(const std::string& cellule) {
  return FormateDateCompacte(SupprimeBlancs(cellule, 3), "-", false);
}

}  // namespace

void Timp_SimLmp_V2::ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) {
  switch (chapitre.champ) {
    case 3: ImprimeParametres(); break;
    case 4: ImprimeResultatExploitation(); break;
    case 5: ImprimeFiscalite(); break;
    case 6: ImprimeBudget(); break;
    case 7: ImprimeBilan(); break;
    case 8: ImprimeComparatifAssuranceVie(); break;
    default: break;
  }
}

void Timp_SimLmp_V2::OuvreChapitreLMP(Tsimpression& s, const std::string& titre, float limite,
                                      const std::string& signet, int numero, int lignes) {
  OuvreChapitreEtude(s, titre, signet, numero, limite);
  if (lignes < 0) return;
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < lignes; ++i) NouvelleLigne();
}

std::string Timp_SimLmp_V2::Parametre(int numero) const {
  return LitLigne(kLigneParametresLMP, numero)[1];
}

int Timp_SimLmp_V2::AnneeDebut(bool achevement) const {
  int annee = ConvertitEnEntier(CopyFrom(SupprimeBlancs(Parametre(6), 3), 1, 4));
  const std::string travaux = SupprimeBlancs(Parametre(7), 3);
  if (achevement && ConvertitEnEntier(travaux) != 0) annee = ConvertitEnEntier(CopyFrom(travaux, 1, 4));
  return annee;
}

void Timp_SimLmp_V2::ImprimeParametres() {
  Tsimpression s(this);
  OuvreChapitreLMP(s, kTitreParametresLMP, 230, kSignetParametresLMP, 2, 3);
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  ImprimeTableParametres(s);
  // A kind the study's own figures contradict is said at once.
  const std::string conditions = LitLigne(kLigneConditionsLMP, 1)[1];
  if (!SupprimeBlancs(conditions, 3).empty()) {
    s.EcritTexte(TexteCellule(conditions), 0, "", 0);
    NouvelleLigne();
    NouvelleLigne();
  }
  const int debut = AnneeDebut(true);
  ImprimeFluxPrevisionnels(s, debut);
  ImprimeEmprunts(s);
  ImprimeFiscaliteActuelle(s, debut);
  FermeChapitre();
}

void Timp_SimLmp_V2::ImprimeTableParametres(Tsimpression& s) {
  const std::string p = kColonnesParametres;
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + p, {});
  const auto ligne = [&](const std::string& libelle, const std::string& valeur) {
    AjouteRangee(s, "LB/" + p, {libelle, ":", valeur});
  };
  const auto present = [](const std::string& c) { return !SupprimeBlancs(c, 3).empty(); };
  const auto nonNul = [](const std::string& c) { return ReelCellule(c) != 0; };
  const auto montant = [](const std::string& c) {
    return " " + FormateMontantTexte(SupprimeBlancs(c, 3), true);
  };

  std::string c = Parametre(1);
  if (present(c)) ligne("Désignation de l'étude", " " + SansFinLMP(c));
  c = Parametre(2);
  if (present(c)) ligne("Type de simulation", LibelleRegimeMeuble(SansFinLMP(c), " Loueur Meublé Non Professionnel"));
  c = Parametre(5);
  if (present(c)) ligne("Durée de l'étude", " " + SansFinLMP(c) + " ans");
  c = Parametre(6);
  if (present(c)) ligne("Date d'acquisition", DateTirets(c));
  c = Parametre(7);
  if (ConvertitEnEntier(SupprimeBlancs(c, 3)) != 0) ligne("Date d'achèvement des travaux", DateTirets(c));
  c = Parametre(8);
  if (nonNul(c)) ligne("Evolution annuelle des biens", " " + FormateTauxTexte(SupprimeBlancs(c, 3), true, 2));
  c = Parametre(9);
  if (nonNul(c))
    ligne("Evolution annuelle des revenus", " " + FormateTauxTexte(SupprimeBlancs(c, 3), true, 2));
  c = Parametre(14);
  if (nonNul(c)) ligne("Valeur du terrain", montant(c));
  for (const auto& [numero, libelle] : {std::pair<int, const char*>{10, "Valeur de l'immobilier HT"},
                                        {12, "Valeur des meubles meublants HT"}}) {
    const ChampsOptions r = LitLigne(kLigneParametresLMP, numero);
    if (nonNul(r[1]))
      ligne(libelle, montant(r[1]) + ", " + "amortissable sur " + SupprimeBlancs(r[2], 3) + " ans");
  }
  for (const auto& [numero, libelle] : {std::pair<int, const char*>{11, "Frais d'acquisition"},
                                        {13, "Valeur globale du bien"},
                                        {15, "TVA remboursée"}}) {
    c = Parametre(numero);
    if (nonNul(c)) ligne(libelle, montant(c));
  }
  AjouteRangee(s, "FB/" + p, {});
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

void Timp_SimLmp_V2::ImprimeFluxPrevisionnels(Tsimpression& s, int debut) {
  const std::vector<ChampsOptions> flux = LitFamille(kLigneFluxLMP);
  if (flux.empty()) return;
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte("Flux prévisionnels", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/95/c", {""});
  AjouteRangee(s, "TMG/20,25,25,25/c,c,c,c", {"Année", "Revenus", "Charges", "Total"});
  AjouteRangee(s, "TMG/95/c", {""});
  OuvreBandes(s);
  const std::string w = "20,25,25,25/c,d,d,d";
  double revenus = 0, charges = 0, total = 0;
  for (size_t k = 0; k < flux.size(); ++k) {
    const ChampsOptions& l = flux[k];
    const double net = ReelCellule(l[1]) - ReelCellule(l[2]) - ReelCellule(l[3]) - ReelCellule(l[4]);
    RangeeBande(s, static_cast<int>(k), w,
                {FormateEntier(debut + static_cast<int>(k), 1), MontantCellule(l[1]),
                 MontantCellule(l[2]), FormateMontant(net)});
    revenus += ReelCellule(l[1]);
    charges += ReelCellule(l[2]);
    total += net;
  }
  FermeTableau(s, w, {" ", FormateMontant(revenus), FormateMontant(charges), FormateMontant(total)});
  NoteMontants(s, 95);
}

std::vector<std::string> Timp_SimLmp_V2::ParagraphesEmprunts() const {
  std::vector<std::string> r;
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneEmpruntLMP)) {
    if (l.numero2 != 0) continue;
    const std::string t = PhraseEmpruntMeuble(DecoupeCellules(l.texte));
    if (static_cast<int>(r.size()) < kEmpruntsImprimes && !SupprimeBlancs(t, 2).empty()) r.push_back(t);
  }
  return r;
}

void Timp_SimLmp_V2::ImprimeEmprunts(Tsimpression& s) {
  for (const std::string& t : ParagraphesEmprunts()) {
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
    s.EcritTexte(t, 0, "", 0);
    NouvelleLigne();
  }
}

void Timp_SimLmp_V2::ImprimeFiscaliteActuelle(Tsimpression& s, int debut) {
  const std::vector<ChampsOptions> annees = LitFamille(kLigneFiscaliteLMP);
  if (annees.empty()) return;
  // Always a page of its own, under the chapter's title again.
  MentionFinChapitre(this, 275);
  NouvellePageChapitre(s);
  OuvreChapitreLMP(s, kTitreParametresLMP, 230, kSignetParametresLMP, 2, -1);
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte("Fiscalité actuelle", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  const std::string h = "15,15,18,18,18,18,18,18,18,18/c,c,c,c,c,c,c,c,c,c";
  const std::string w = "15,15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d,d";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/" + h, {" "});
  AjouteRangee(s, "THG/" + h,
               {"Année", "Nb", "Revenu", "Impôt", "Impôt", "Réduction", "Avoir", "Impôt",
                "Prélèvements", "Total"});
  AjouteRangee(s, "TMG/" + h,
               {" ", "parts", "net", "au", "forfaitaire", "d'impôt", "fiscal", "sur le", "sociaux",
                "impôts"});
  AjouteRangee(s, "TMG/" + h, {" ", " ", "imposable", "barème", " ", " ", " ", "revenu", " ", " "});
  s.AjouteLigne("TBG", kDixBlancs);
  s.AjouteLigne("TBGC", kSeparateurBandes);
  s.AjouteLigne("TBAN6", kDixBlancs);
  for (size_t k = 0; k < annees.size(); ++k) {
    const ChampsOptions& a = annees[k];
    std::vector<std::string> c = {FormateEntier(debut + static_cast<int>(k), 1),
                                  FormatePourcentageTexte(SupprimeBlancs(a[1], 3), false, 1)};
    for (size_t n = 2; n <= 9; ++n) c.push_back(MontantCellule(a[n]));
    RangeeBande(s, static_cast<int>(k), w, c);
  }
  FermeTableau(s, w, std::vector<std::string>(10, " "));
  NoteMontants(s, 174);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

}  // namespace velmora
