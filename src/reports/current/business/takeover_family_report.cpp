#include "reports/current/business/takeover_family_report.h"

#include <cmath>

#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/text/conversions.h"
#include "reports/current/business/takeover_report_common.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr int kCibleFamille = 1;
constexpr int kMembresFamille = 2;
constexpr int kCreditFamille = 3;
constexpr int kContratFamille = 4;
constexpr int kOptionsContratFamille = 5;
constexpr size_t kMembresLusFamille = 10;

std::string SepareFamille(const std::string& cellule) { return SepareMilliers(SupprimeBlancs(cellule, 2)); }

// A contract's amount, left blank when nil.
std::string SepareSaufZeroFamille(const std::string& cellule) {
  return SupprimeEspaces(cellule) == "0" ? "" : SepareMilliers(cellule);
}

std::string RepeteColonnesFamille(const std::string& colonne, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += (i ? "," : "") + colonne;
  return r;
}

const char kLargeursContratFamille[] = "/16,16,16,16,16,16,1,16,16,16,16/c,c,c,c,c,c,c,c,c,c,c";
const char kLargeursPiedContratFamille[] = "/16,16,16,16,16,16,1,16,16,16/c,c,c,c,c,c,c,c,c,c";

std::string DescripteurContratFamille(const std::string& colonne, const std::string& ecart) {
  return RepeteColonnesFamille(colonne, 6) + "," + ecart + "," + RepeteColonnesFamille(colonne, 3) +
         kLargeursContratFamille;
}

constexpr int kGroupeFamilial = 6;
constexpr char kGroupe[] = "groupe familial du cédant (conjoint, ascendants, descendants, frères et "
                           "sœurs)";
constexpr char kExoneration[] = "l'exonération de l'article 150-0 A, I-3 du CGI";
constexpr char kRevente[] = "le repreneur ne revend pas les droits sociaux à un tiers dans un "
                            "délai de cinq ans";

}  // namespace

std::string TexteGroupeFamilial(const LecteurAffaires& lignes) {
  // The rule's row, its second number blank, comes first; the members'
  // rows follow it.
  const std::vector<LigneAffaires> rangs = lignes.Numerotees(kLigneReprFamille, kGroupeFamilial);
  if (rangs.empty()) return "";
  const bool exoneration = SupprimeBlancs(rangs.front().texte, 3) == "E";
  std::string hors;
  int nombreHors = 0;
  bool inconnu = rangs.size() == 1;
  for (size_t k = 1; k < rangs.size(); ++k) {
    const CellulesReprise c(rangs[k].texte, 3);
    const std::string groupe = SupprimeBlancs(c[1], 3);
    if (groupe.empty()) inconnu = true;
    if (groupe != "N") continue;
    const std::string lien = SupprimeBlancs(c[3], 3);
    ++nombreHors;
    hors += (hors.empty() ? "" : ", ") + SupprimeBlancs(c[2], 3) +
            (lien.empty() ? "" : " (" + lien + ")");
  }
  const std::string fin = exoneration ? "" : " Cette exonération est supprimée pour les cessions "
                                             "réalisées depuis le 1er janvier 2014.";
  if (!hors.empty())
    return hors + (nombreHors > 1 ? " n'appartiennent pas au " : " n'appartient pas au ") +
           kGroupe + " : " + kExoneration + " ne s'applique pas à " +
           (nombreHors > 1 ? "leur reprise." : "sa reprise.") + fin + " ";
  if (exoneration)
    return std::string(inconnu ? "Pour une reprise par un membre du " : "Reprise par un membre du ") +
           kGroupe + " : " + kExoneration + " vaut si " + kRevente +
           " ; à défaut, la plus-value est imposée au nom du cédant l'année de la revente. ";
  return std::string(inconnu ? "Une reprise par un membre du " : "La reprise par un membre du ") +
         kGroupe + " ouvre l'abattement renforcé pour durée de détention (article 150-0 D, "
         "1 quater du CGI) si " + kRevente + " ; depuis 2018, pour les titres acquis avant 2018 "
         "et sur option pour le barème. Depuis le 1er janvier 2014, " + kExoneration + " est supprimée. ";
}

Timp_ReprFam_V2::Timp_ReprFam_V2(const std::string& codeDocument, const std::string& cleDossier,
                                 const std::string& codeClient, std::vector<std::string>* signets,
                                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffaires(*DescriptionRapportAffairesDeClasse(classe::Timp_ReprFam_V2), codeDocument,
                      cleDossier, codeClient, signets, rich, rtf, canevas) {}

void Timp_ReprFam_V2::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutReprise(*this, flags);
  if (drapeaux[4] == "O") {
    NouvellePageSection();
    ImprimeInformationsGenerales();
  }
  if (drapeaux[5] == "O") {
    NouvellePageSection();
    ImprimeReinvestissement();
  }
}

void CorpsRepriseFam::Ouvre(Tsimpression& s, const std::string& titre, const std::string& signet,
                            int numero) {
  OuvreChapitreReprise(r_, s, titre, signet, numero, 3, "TITRE GRAPHE", v_.mentionEdition);
}

void CorpsRepriseFam::ImprimeInformationsGenerales() {
  Tsimpression s(&r_);
  Ouvre(s, "Reprise d'entreprise;Informations générales;DIVUVA", "Informations générales", 3);
  const LigneAffaires cible = Lignes().Ligne(kLigneReprFamille, kCibleFamille);
  if (cible.trouvee) {
    const CellulesReprise c(cible.texte, 12);
    TableauCibleReprise(s, {{"Valorisation de la cible", c[1]},
                            {"Chiffre d'affaires HT", c[2]},
                            {"Résultat de l'exercice", c[3]},
                            {"Montant de l'IS", c[4]},
                            {"Bénéfice net", c[5]},
                            {"Bénéfice distribuable", c[6]}});
  }
  s.AppliqueStyle("TEXTE1");
  SautsReprise(r_, 4);
  const bool prelevement = cible.trouvee && CellulesReprise(cible.texte, 12)[10] == "O";
  if (prelevement)
    ParagrapheReprise(s, "La fiscalité des dividendes repose sur le prélèvement libératoire.");
  SautsReprise(r_, 6);
  s.AppliqueStyle("TEXTE1");
  ParagrapheReprise(s, TexteGroupeFamilial(Lignes()) +
                           "Les dividendes nets d'impôts sont versés au cédant jusqu'au "
                           "remboursement complet du crédit-vendeur.");
  SautReprise(r_, s, 200, v_);
  s.AppliqueStyle("TITRE GRAPHE");
  SautsReprise(r_, 3);
  ImprimeParticipations(s, prelevement);

  s.AppliqueStyle("TEXTE1");
  SautsReprise(r_, 6);
  SautReprise(r_, s, 200, v_);
  SautsReprise(r_, 2);
  ParagrapheReprise(s,
             "Les dividendes, nets d'impôt sur le revenu, appréhendés par les repreneurs, sont "
             "versés au cédant jusqu'au règlement complet du prix de cession ");
  NouvelleLigne();
  if (cible.trouvee) {
    SautsReprise(r_, 4);
    ParagrapheReprise(s, "Taux de rémunération du crédit-vendeur : " + CellulesReprise(cible.texte, 10)[9] +
                      " %");
    NouvelleLigne();
  }
  ImprimeCreditVendeur(s);
  r_.FermeChapitre();
}

void CorpsRepriseFam::ImprimeParticipations(Tsimpression& s, bool prelevement) {
  const std::string w = prelevement ? "/35,15,20,20,20,20/c,c,c,c,c,c"
                                    : "/35,15,10,20,20,20,20,20/c,c,c,c,c,c,c,c";
  const int largeur = prelevement ? 130 : 160;
  OuvreTableauReprise(s, w, "PRISES DE PARTICIPATIONS", largeur);
  AjouteRangee(s, "TMG/" + std::to_string(largeur) + "/c", {});
  if (prelevement) {
    AjouteRangee(s, "TMG" + w,
                 {"Personne", "Situation", "Participat°", "Dont", "Dividendes", "Disponible"});
    AjouteRangee(s, "TMG" + w, {"", "de famille", "", "crédit vendeur", "reçus", "après IR"});
  } else {
    AjouteRangee(s, "TMG" + w, {"Personne", "Situation", "TMI", "Participat°", "Dont",
                                "Dividendes", "Abattement", "Disponible"});
    AjouteRangee(s, "TMG" + w,
                 {"", "de famille", "", "", "crédit vendeur", "reçus", "sur dividendes", "après IR"});
  }
  BandesReprise(s);
  const std::vector<int> colonnes =
      prelevement ? std::vector<int>{1, 2, 4, 5, 6, 8} : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
  double disponible = 0;
  const std::vector<LigneAffaires> membres = Lignes().Numerotees(kLigneReprFamille, kMembresFamille);
  for (size_t i = 0; i < membres.size() && i < kMembresLusFamille; ++i) {
    const CellulesReprise c(membres[i].texte, 10);
    std::vector<std::string> cellules;
    for (int k : colonnes) cellules.push_back(SupprimeBlancs(c[k], 2));
    AjouteRangee(s, StyleLigneReprise(static_cast<int>(i) + 1) + w, cellules);
    disponible += MontantRepriseSelon(v_, c[8]);
  }
  std::vector<std::string> pied(colonnes.size(), "");
  pied.back() = TotalRepriseReel(disponible);
  FermeTableauReprise(s, w, false, pied);
}

void CorpsRepriseFam::ImprimeCreditVendeur(Tsimpression& s) {
  s.AppliqueStyle("TITRE GRAPHE");
  SautsReprise(r_, 3);
  const std::string w = "/20,20,20,20,20,20/c,c,c,c,c,c";
  OuvreTableauReprise(s, w, "ECHEANCIER DU CREDIT-VENDEUR", 120);
  AjouteRangee(s, "TMG/120/c", {});
  AjouteRangee(s, "TMG" + w, {"Années", "Bénéfice", "Montants", "Solde", "Rémun.", "Nouveau"});
  AjouteRangee(s, "TMG" + w, {"", "distrib.", "versés au", "crédit-", "crédit-", "crédit-"});
  AjouteRangee(s, "TMG" + w, {"", "", "cédant", "vendeur", "vendeur", "vendeur"});
  BandesReprise(s);
  double remuneration = 0;
  int k = 0;
  for (const LigneAffaires& l : Lignes().Numerotees(kLigneReprFamille, kCreditFamille)) {
    const CellulesReprise c(l.texte, kCellulesAffaires);
    AjouteRangee(s, StyleLigneReprise(++k) + w,
                 {SupprimeBlancs(c[1], 2), SepareFamille(c[2]), SepareFamille(c[4]), SepareFamille(c[6]), SepareFamille(c[7]),
                  SepareFamille(c[8])});
    remuneration += MontantRepriseSelon(v_, c[7]);
  }
  FermeTableauReprise(s, w, false, {"", "", "", "", TotalRepriseReel(remuneration), ""});
}

void CorpsRepriseFam::ImprimeReinvestissement() {
  Tsimpression s(&r_);
  Ouvre(s, "Reprise d'entreprise;Réinvestissement du crédit-vendeur;DIVUVA",
        "Réinvestissement du crédit-vendeur", 4);
  s.AppliqueStyle("TEXTE1");
  SautsReprise(r_, 3);
  ParagrapheReprise(s,
             "Les liquidités versées au crédit-rentier sont réinvesties dans un contrat "
             "d'assurance sur la vie ou de capitalisation sur lequel il lui sera possible "
             "d'effectuer des retraits en fonction de ses besoins.");
  SautsReprise(r_, 3);
  SautReprise(r_, s, 150, v_);
  const LigneAffaires options = Lignes().Ligne(kLigneReprFamille, kOptionsContratFamille);
  if (options.trouvee) {
    const CellulesReprise c(options.texte, 4);
    // The allowance's label holds on one line, its unit with it.
    const std::string w = "/55,5,12/g,c,d";
    s.NouveauTableau();
    s.FixePlacement(1);
    AjouteRangee(s, "TBAN6", {""});
    AjouteRangee(s, "LB/72/c", {""});
    AjouteRangee(s, "LB" + w, {"Contrat en unités de compte", " : ", c[1]});
    AjouteRangee(s, "LB" + w, {"Abattement 4 600 / 9 200 euros ", " : ", c[2]});
    AjouteRangee(s, "LB/72/g", {""});
    AjouteRangee(s, "FB" + w, {});
  }
  NouvelleLigne();
  ImprimeAssuranceVie(s);
  r_.FermeChapitre();
}

void CorpsRepriseFam::ImprimeAssuranceVie(Tsimpression& s) {
  const std::vector<LigneAffaires> annees = Lignes().Numerotees(kLigneReprFamille, kContratFamille);
  if (annees.empty()) return;
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  ParagrapheReprise(s, "Réinvestissement du crédit vendeur et retraits possibles");
  SautsReprise(r_, 2);
  const std::string h = DescripteurContratFamille("(T)(G90)(AG7)", "(T)(G100)(T8)");
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/161/c", {" "});
  AjouteRangee(s, "TMG/161/c", {"TABLEAU D'ASSURANCE-VIE"});
  AjouteRangee(s, "TMG/161/c", {" "});
  AjouteRangee(s, h, {"Année", "Age", "Versemts", "Frais", "Rendemt", "Rendemt", "", "Retraits",
                      "Retraits", "Cumul net", "Epargne"});
  AjouteRangee(s, h, {"", "", "", "", "", "net", "", "bruts", "nets", "", "en compte"});
  AjouteRangee(s, "TMG/161/c", {" "});
  BandesReprise(s);
  double versements = 0, retraits = 0;
  int k = 0;
  for (const LigneAffaires& l : annees) {
    const CellulesReprise c(l.texte, 9);
    ++k;
    const std::string a = k % 2 == 1 ? "(L)(G94)(T8)" : "(L)(G90)(T8)";
    versements += MontantRepriseSelon(v_, c[3]);
    retraits += MontantRepriseSelon(v_, c[8]);
    AjouteRangee(s, DescripteurContratFamille(a, "(L)(G100)(T8)"),
                 {c[1], c[2], SepareSaufZeroFamille(c[3]), c[4], c[5], c[6], "", SepareSaufZeroFamille(c[7]),
                  SepareSaufZeroFamille(c[8]), std::lround(retraits) != 0 ? TotalRepriseReel(retraits) : "",
                  SepareSaufZeroFamille(c[9])});
  }
  const std::string w2 = kLargeursPiedContratFamille;
  AjouteRangee(s, "EFH" + w2, {" "});
  AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG" + w2, {" "});
  AjouteRangee(s, "FMG" + w2, {"", "", TotalRepriseReel(versements), "", "", "", "", "",
                               TotalRepriseReel(retraits), ""});
  AjouteRangee(s, "FBG" + w2, {});
}

}  // namespace velmora
