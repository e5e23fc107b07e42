#include "reports/current/wealth_review/succession_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "document/base/report_document.h"
#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/annexe.h"
#include "foundation/database/items/client.h"
#include "foundation/household/client_detail.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/current_frame.h"
#include "reports/common/review_variants.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

namespace {

std::string RangeeSucc(const char* style, const std::string& largeurs, const char* alignements) {
  return std::string(style) + "/" + largeurs + "/" + alignements;
}

// An amount cell as a whole number: blanks removed, anything else than an
// integer counts 0.
double EntierCelluleSucc(const std::string& cellule) {
  return ConvertitEnEntier(SupprimeEspaces(cellule));
}

std::string EntierSucc(int n) { return FormateReel(1, 0, n); }

}  // namespace

std::string LibelleCodeAnnexe(const std::string& code) {
  const std::string c = SupprimeBlancs(code, 3);
  if (c.empty()) return "";
  HLitRecherche("ANNEXE", "CODRUBR", c);
  if (HEnDehors() || TexteCleHF("ANNEXE", "CODRUBR").rfind(c, 0) != 0) return "";
  return SupprimeBlancs(TexteItemHF("ANNEXE", items::annexe::Libelle), 3);
}

void RangeeBandeSucc(PageSuccession& p, const std::string& descripteur,
                     const std::vector<std::string>& cellules) {
  const std::string style = descripteur.substr(0, descripteur.find('/'));
  if ((style == "TBGC" || style == "EFHC") && !BandeDessinee(p.bandesTalmoSeulement)) return;
  AjouteRangee(p.s, descripteur, cellules);
}

bool LigneSuccessionPresente(const std::string& cle, const std::string& code) {
  return !LignesTravail(cle, code).empty();
}

int ValeurLigneSuccession(const std::string& cle, const std::string& code) {
  const std::vector<LigneTravail> lignes = LignesTravail(cle, code);
  return lignes.empty() ? 0 : ConvertitEnEntier(SupprimeBlancs(lignes.front().texte, 3));
}

void ParagrapheSuccession(Tsimpression& s, const std::string& texte) {
  if (TraceRapportCourante && TraceRapportCourante->paragraphe) TraceRapportCourante->paragraphe(texte);
  s.EcritTexte(texte, 0, "", 0);
}

void LignesSuccession(Timp_rtf_document& document, int n) {
  for (int i = 0; i < n; ++i) document.NouvelleLigne();
}

void TitreSuccession(PageSuccession& p, const std::string& titre) {
  p.s.AppliqueStyle("TITRE GRAPHE");
  ParagrapheSuccession(p.s, titre);
  p.document.NouvelleLigne();
  p.s.AppliqueStyle("TEXTE2");
  p.document.NouvelleLigne();
}

bool PersonneSuccession(const std::string& cle, std::string& code) {
  const std::vector<LigneTravail> numero = LignesTravail(cle, kLigneSuccNumeroClient);
  if (numero.empty()) return false;
  code = SupprimeBlancs(DecoupeCellules(SupprimeEspaces(numero.front().texte))[0], 3);
  return true;
}

void NomsPersonneSuccession(const std::string& code, std::string& nom, std::string& prenom) {
  LitEnregistrementExact("CLIENT", "CODCLI", code);
  nom = RetireMarqueParentheses(SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom.numero), 4));
  prenom = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom.numero), 3);
}

std::string NomCompletClientSucc() {
  return DonneCivilite(TexteItemHF("CLIENT", items::client::Civilite.numero), false, false) + " " +
         SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom.numero), 3) + " " +
         RetireMarqueParentheses(SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom.numero), 4));
}

void ImprimeSuccessibles(PageSuccession& p, const std::string& largeurs) {
  TitreSuccession(p, "Les successibles");
  const int successibles = ValeurLigneSuccession(p.cle, kLigneSuccNombreSuccessibles);
  ParagrapheSuccession(p.s, "D'après les renseignements fournis, " +
                                (successibles == 0   ? std::string("vous n'avez aucun successible.")
                                 : successibles == 1 ? std::string("une personne est appelée à votre succession.")
                                                     : EntierSucc(successibles) +
                                                           " personnes sont appelées à votre succession."));
  LignesSuccession(p.document, 2);
  AjouteRangee(p.s, "TB/" + largeurs + "/g,g,g", {});
  for (const LigneTravail& l : LignesTravail(p.cle, kLigneSuccSuccessibles)) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    AjouteRangee(p.s, "LB/" + largeurs + "/g,g,g", {" -  " + c[1], "(" + LibelleCodeAnnexe(c[0]) + ")", c[2]});
  }
  AjouteRangee(p.s, "FB/" + largeurs + "/g,g,g", {});
  p.s.AppliqueStyle("TEXTE2");
}

bool SautSuccessionSiBesoin(PageSuccession& p, const SautSuccession& saut) {
  if (p.document.PositionY() < saut.seuil) {
    LignesSuccession(p.document, saut.lignesSinon);
    return false;
  }
  MentionFinChapitre(&p.document, 275);
  p.s.SautPage(true, false, 10, 15);
  if (saut.mention) ImprimeMentionOkapiWealthCo(&p.document, CurrentLayoutReport::NomDossierOuvert());
  p.s.AppliqueStyle("TEXTE2");
  LignesSuccession(p.document, saut.lignesApres);
  return true;
}

// ---- Earlier gifts and legacies ---------------------------------------------

namespace {

// The exemptions a gift row may name, in the order of their numbers' check.
const char* const kNotesDonation[] = {
    ") : Dans le cadre d'un bien donné à bail à long terme.",
    ") : Dans le cadre des exploitations forestières pour au moins 30 ans.",
    ") : Dans le cadre des monuments historiques.",
    ") : Dans le cadre des articles 787 B et C du CGI.",
    ") : Dans le cadre de l'article 790 A du CGI.",
};
constexpr int kSortesNotes = 5;

std::array<bool, kSortesNotes> SortesDonation(const CellulesLigne& c) {
  const int exoneration = ConvertitEnEntier(SupprimeEspaces(c[11]));
  return {exoneration >= 31001 && exoneration <= 31099, exoneration >= 31100 && exoneration <= 31199,
          exoneration >= 31200 && exoneration <= 31299, !(c[12] < "O"), !(c[13] < "O")};
}

// Usufruct, bare and full ownership civil and fiscal, then the duties, in
// the columns' order.
constexpr int kColonnesDonation[7] = {4, 8, 5, 9, 6, 10, 7};
using SommesDonation = std::array<double, 7>;

std::vector<std::string> CellulesSommes(const std::string& premiere, const SommesDonation& sommes) {
  std::vector<std::string> r = {premiere};
  for (double v : sommes) r.push_back(FormateMontantRapport(v));
  return r;
}

}  // namespace

void ImprimeTableDonations(PageSuccession& p, const DescriptionDonations& d) {
  Tsimpression& s = p.s;
  const std::vector<LigneTravail> lignes = LignesTravail(p.cle, kLigneSuccDonations);
  std::array<int, kSortesNotes> numeros{};  // 0: not met yet
  int prochainNumero = 1;
  if (!lignes.empty()) {
    if (d.ouverture) d.ouverture(p);
    TitreSuccession(p, "Donations antérieures ou legs");
    LignesSuccession(p.document, d.lignesApresTitre - 1);
    s.FixePlacement(3);
    s.NouveauTableau();
    AjouteRangee(s, "THG2/" + d.largeurTitre + "/c", {" "});
    if (d.titreDouble) AjouteRangee(s, "THG/" + d.largeurTitre + "/c", {" "});
    AjouteRangee(s, RangeeSucc("TMG", d.largeursEntete, "c,c,c,c,c"), d.entete1);
    AjouteRangee(s, d.largeursEntete2 ? RangeeSucc("TMG", d.largeursEntete, "c,c,c,c,c") : "TMG", d.entete2);
    AjouteRangee(s, RangeeSucc("TMG", d.largeurs, "c,c,c,c,c,c,c,c"), d.assiette);
    AjouteRangee(s, RangeeSucc("TMG", d.largeurs, "c,c,c,c,c,c,c,c"), d.civileFiscale);
    AjouteRangee(s, "TBG", {});
    RangeeBandeSucc(p, "TBGC", std::vector<std::string>(8, " "));
    AjouteRangee(s, "TBAN6", {});

    const std::string detail = RangeeSucc("L1", d.largeurs, "g,d,d,d,d,d,d,d");
    const std::string sousTotal = RangeeSucc("FSST1", d.largeurs, "g,d,d,d,d,d,d,d");
    SommesDonation groupe{}, donations{}, legs{};
    std::string cleGroupe;
    for (size_t i = 0; i < lignes.size(); ++i) {
      const CellulesLigne c = DecoupeCellules(lignes[i].texte);
      if (i == 0 || c[0] != cleGroupe) {
        if (i != 0) AjouteRangee(s, sousTotal, CellulesSommes("", groupe));
        groupe = {};
        AjouteRangee(s, RangeeSucc("LV6", d.largeurs, "c,c,c,c,c,c,c,c"), {});
        AjouteRangee(s, RangeeSucc("SST1", d.largeurs, "g,c,c,c,c,c,c,c"),
                     {c[1], "", "", "", "", "", "", ""});
      }
      cleGroupe = c[0];

      // Every kind the row meets is numbered; the row shows the last one's.
      std::string marque;
      const std::array<bool, kSortesNotes> sortes = SortesDonation(c);
      for (int k = 0; k < kSortesNotes; ++k) {
        if (!sortes[static_cast<size_t>(k)]) continue;
        int& numero = numeros[static_cast<size_t>(k)];
        if (numero == 0) numero = prochainNumero++;
        marque = "(" + EntierSucc(numero) + ")";
      }
      const std::string libelle = LibelleCodeAnnexe(c[2]);
      const bool donation = !c[3].empty();
      std::vector<std::string> cellules = {donation ? "  " + libelle + " " + marque + " du " + c[3]
                                                    : "  " + libelle};
      SommesDonation& total = donation ? donations : legs;
      for (size_t k = 0; k < 7; ++k) {
        const double montant = EntierCelluleSucc(c[static_cast<size_t>(kColonnesDonation[k])]);
        cellules.push_back(FormateMontantRapport(montant));
        groupe[k] += montant;
        total[k] += montant;
      }
      AjouteRangee(s, detail, cellules);
    }
    AjouteRangee(s, sousTotal, CellulesSommes("", groupe));

    AjouteRangee(s, RangeeSucc("LV6", d.largeurs, "g,d,d,d,d,d,d,d"), {});
    for (const char* style : StylesDessines(p.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"}))
      AjouteRangee(s, RangeeSucc(style, d.largeurs, "g,d,d,d,d,d,d,d"), {});
    AjouteRangee(s, RangeeSucc("FMG", d.largeurs, "g,d,d,d,d,d,d,d"),
                 CellulesSommes(d.totalDonations, donations));
    AjouteRangee(s, RangeeSucc("FMG", d.largeurs, "g,d,d,d,d,d,d,d"), CellulesSommes(d.totalLegs, legs));
    AjouteRangee(s, RangeeSucc("FBG", d.largeurs, "g,d,d,d,d,d,d,d"), {});
    ImprimeElementTrace(s, "MONTANT", "160");
  }

  p.document.NouvelleLigne();
  s.AppliqueStyle("TEXTE3");
  for (int n = 1; n < prochainNumero; ++n) {
    for (int k = 0; k < kSortesNotes; ++k) {
      if (numeros[static_cast<size_t>(k)] != n) continue;
      ParagrapheSuccession(s, "(" + EntierSucc(n) + kNotesDonation[k]);
      p.document.NouvelleLigne();
    }
  }
  s.AppliqueStyle("TEXTE3");
}

// ---- Net estate ---------------------------------------------------------------

std::vector<LigneActifNet> LignesActifNet(const std::string& cle) {
  std::vector<LigneActifNet> lignes;
  for (const LigneTravail& l : LignesTravail(cle, kLigneSuccActifPassif)) {
    if (l.numero1 <= 0) {
      SignaleAnomalieRapport("Actif net successoral : ligne " + std::to_string(l.numero1) +
                             " ignorée");
      continue;
    }
    if (static_cast<size_t>(l.numero1) > lignes.size()) lignes.resize(static_cast<size_t>(l.numero1));
    const CellulesLigne c = DecoupeCellules(l.texte);
    LigneActifNet& ligne = lignes[static_cast<size_t>(l.numero1 - 1)];
    ligne.presente = true;
    ligne.libelle = c[0];
    ligne.actif = ConvertitEnEntier(SupprimeBlancs(c[1], 3));
    ligne.passif = ConvertitEnEntier(SupprimeBlancs(c[2], 3));
    ligne.deduction = ConvertitEnEntier(SupprimeBlancs(c[3], 3));
  }
  return lignes;
}

namespace {

const char kLargeursActifNet[] = "70,25,25,25,25";

const char* const kRemarqueConservation787C =
    "        - Un engagement de conservation ayant été mis en place, l'actif taxable de "
    "l'entreprise sera diminué de 75 %. (Art. 787C du CGI)";
const char* const kRemarqueConservation787B[] = {
    "        - Un engagement de conservation des titres ayant été mis en place avec d'autres "
    "associés",
    ", les participations concernées font l'objet d'une diminution fiscale de 75 % de leurs "
    "valeurs. (Art. 787B)"};

void TitreRemarques(PageSuccession& p, int nombre, const char* style) {
  p.s.AppliqueStyle(style);
  ParagrapheSuccession(p.s, nombre == 1 ? "Remarque" : "Remarques");
  p.s.AppliqueStyle("S::");
  ParagrapheSuccession(p.s, " : ");
  LignesSuccession(p.document, 2);
}

}  // namespace

void ImprimeActifNet(PageSuccession& p, const DescriptionActifNet& d) {
  Tsimpression& s = p.s;
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(p.document, 3);
  ParagrapheSuccession(s, "L'actif net est composé des éléments suivants : ");
  LignesSuccession(p.document, 2);

  const std::vector<LigneActifNet> lignes = LignesActifNet(p.cle);
  double actif = 0, passif = 0, deduction = 0;
  for (const LigneActifNet& l : lignes) {
    actif += l.actif;
    passif += l.passif;
    deduction += l.deduction;
  }
  const std::string w = kLargeursActifNet;
  s.FixePlacement(3);
  AjouteRangee(s, RangeeSucc("THG2", w, "c,c,c,c,c"), {});
  AjouteRangee(s, RangeeSucc("TMG", w, "c,c,c,c,c"), {"Libellés", "Actif", "Passif", "Déduction", "Total"});
  AjouteRangee(s, RangeeSucc("TMG", w, "c,c,c,c,c"), {});
  AjouteRangee(s, "TBG", {" "});
  RangeeBandeSucc(p, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});
  for (size_t k = 0; k < lignes.size(); ++k) {
    const LigneActifNet& l = lignes[k];
    const char* style = k % 2 == 0 ? "L1" : "L2";
    if (!l.presente) {
      AjouteRangee(s, RangeeSucc(style, w, "g,d,d,d,d"), {"", "", "", "", ""});
      continue;
    }
    AjouteRangee(s, RangeeSucc(style, w, "g,d,d,d,d"),
                 {l.libelle, FormateMontantRapport(l.actif), FormateMontantRapport(l.passif),
                  FormateMontantRapport(l.deduction),
                  FormateMontantRapport(l.actif - l.passif - l.deduction)});
  }
  for (const char* style : StylesDessines(p.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, RangeeSucc(style, w, "g,d,d,d,d"), {});
  // The grand total comes from the column totals, as the columns show them.
  AjouteRangee(s, RangeeSucc("FMG", w, "g,d,d,d,d"),
               {"", FormateMontantRapport(actif), FormateMontantRapport(passif),
                FormateMontantRapport(deduction), FormateMontantRapport(actif - passif - deduction)});
  AjouteRangee(s, RangeeSucc("FBG", w, "g,d,d,d,d"), {" "});
  ImprimeElementTrace(s, "MONTANT", "170");
  s.AppliqueStyle("TEXTE2");
  p.document.NouvelleLigne();
  ImprimeRemarquesActifNet(p, d);
}

void ImprimeRemarquesActifNet(PageSuccession& p, const DescriptionActifNet& d) {
  Tsimpression& s = p.s;
  SautSuccessionSiBesoin(p, d.sautRemarques);
  const bool entreprise = LigneSuccessionPresente(p.cle, kLigneSuccConservationEntreprise + p.chiffre);
  const bool societe = LigneSuccessionPresente(p.cle, kLigneSuccConservationSociete + p.chiffre);
  TitreRemarques(p, 1 + entreprise + societe, "S::SOULIGNE");
  if (entreprise) {
    ParagrapheSuccession(s, kRemarqueConservation787C);
    p.document.NouvelleLigne();
  }
  if (societe) {
    for (const char* t : kRemarqueConservation787B) ParagrapheSuccession(s, t);
    p.document.NouvelleLigne();
  }
  ParagrapheSuccession(s, "        - Les emprunts couverts par une assurance décès n'apparaissent pas "
                          "dans le tableau.");
  p.document.NouvelleLigne();
  if (CodeEdition == "OKAPIWEALTHCO") {
    for (const char* t :
         {"        - Contrats d'assurance-vie souscrits avec des deniers communs et non dénoués au "
          "premier décès : ",
          "          au premier décès 50 % du contrat est réintégré dans l'assiette de la succession "
          "soumise aux DMTG ;",
          "          au second décès ce montant est soumis à la fiscalité de l'assurance-vie (art. "
          "990 I ou 757 B du CGI).",
          "          Certains adoptent un traitement, plus favorable aux contribuables, non encore "
          "commenté par l'administration fiscale."}) {
      ParagrapheSuccession(s, t);
      p.document.NouvelleLigne();
    }
  }
  LignesSuccession(p.document, d.lignesAvantBareme);
  SautSuccessionSiBesoin(p, d.sautBareme);
  ImprimeBaremeUsufruit(p);
}

void ImprimeBaremeUsufruit(PageSuccession& p) {
  static const char* const kBareme[][3] = {
      {"Moins de 21 ans révolus", "9/10", "1/10"}, {"Moins de 31 ans révolus", "8/10", "2/10"},
      {"Moins de 41 ans révolus", "7/10", "3/10"}, {"Moins de 51 ans révolus", "6/10", "4/10"},
      {"Moins de 61 ans révolus", "5/10", "5/10"}, {"Moins de 71 ans révolus", "4/10", "6/10"},
      {"Moins de 81 ans révolus", "3/10", "7/10"}, {"Moins de 91 ans révolus", "2/10", "8/10"},
      {"Plus de 91 ans révolus", "1/10", "9/10"}};
  Tsimpression& s = p.s;
  p.document.DebutDeuxColonnes(120, 5);
  s.NouveauTableau();
  AjouteRangee(s, "THG2/40,30,30/c,c,c", {});
  AjouteRangee(s, "THG/40,30,30/c,c,c", {"Age de", "Valeur de", "Valeur de la"});
  AjouteRangee(s, "THG/40,30,30/c,c,c", {"l'usufruitier", "l'usufruit", "nue-propriété"});
  AjouteRangee(s, "TBG", {" "});
  RangeeBandeSucc(p, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});
  // The older scale stripes its seventh row like the sixth.
  for (size_t i = 0; i < std::size(kBareme); ++i)
    AjouteRangee(s, i % 2 == 0 && !(p.textesAnciens && i == 6) ? "L1/40,30,30/c,c,c" : "L2/40,30,30/c,c,c",
                 {kBareme[i][0], kBareme[i][1], kBareme[i][2]});
  for (const char* style : StylesDessines(p.bandesTalmoSeulement, {"EFH", "EFHC", "FHG", "FMG"})) AjouteRangee(s, std::string(style) + "/40,30,30/c,c,c", {});
  AjouteRangee(s, "FBG/40,30,30/c,c,c", {" "});
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(p.document, 2);

  p.document.ColonneSuivante();
  s.AppliqueStyle("TEXTE2");
  if (p.textesAnciens) {
    LignesSuccession(p.document, 2);
    ParagrapheSuccession(s, "Les biens démembrés, c'est-à-dire ceux qui ont été reçus, soit en");
    static const char* const kMorceaux[][2] = {{"S::GRAS", " usufruit"},
                                               {"S::", ", soit en"},
                                               {"S::GRAS", " nue-propriété"},
                                               {"S::", ", sont taxés sur leur valeur fiscale."}};
    for (const auto& [style, texte] : kMorceaux) {
      s.AppliqueStyle(style);
      ParagrapheSuccession(s, texte);
    }
  } else {
    p.document.NouvelleLigne();
    ParagrapheSuccession(s, "Les biens démembrés, c'est-à-dire ceux qui ont été reçus, soit en usufruit, "
                            "soit en nue-propriété, ");
    ParagrapheSuccession(s, "sont taxés sur leur valeur fiscale.");
  }
  p.document.NouvelleLigne();
  ParagrapheSuccession(s, "Celle-ci est déterminée par l'article 669 du CGI.");
  LignesSuccession(p.document, 2);
  p.document.FinDeuxColonnes();
}

// ---- Reserve and disposable portion -------------------------------------------

namespace {

// Written from articles 912 and 913 of the civil code.
const char kReserveLoi[] =
    "La loi impose au profit de certains héritiers (descendants et ascendants)"
    " une répartition minimale à laquelle il ne peut être dérogé. Cette"
    " part constitue ce que l'on appelle ";
const char kReserveQuotite[] =
    "Toutefois, le défunt peut disposer librement d'une partie de ses biens, dont la loi fixe "
    "l'étendue selon le nombre et la qualité de ses héritiers réservataires : la moitié de ses "
    "biens s'il laisse un enfant, le tiers s'il en laisse deux, le quart s'il en laisse trois ou "
    "davantage. Il peut la donner ou la léguer à l'un de ses héritiers, pour l'avantager, ou à "
    "toute autre personne, même étrangère à la famille. Cette part constitue ce que l'on "
    "appelle ";
const char kReserveAttention[] =
    " : l'assiette des droits de succession est arrêtée au jour du décès. La valeur des biens au "
    "jour du partage peut être différente de leur valeur au jour du décès : les parts que chacun "
    "recevra effectivement, la réserve et la quotité disponible se calculent alors sur cette "
    "nouvelle valeur et peuvent s'écarter des montants présentés ici.";
const char kReserveQuotiteAncienne[] =
    "Toutefois, le défunt peut disposer librement d'une partie de ses biens"
    " fixée par la loi en faveur de ceux de ses héritiers ou, le cas"
    " échéant, d'un tiers qu'il désire avantager. Cette fraction de son"
    " patrimoine, laissée à sa libre disposition, constitue ";
const char kReserveAttentionAncienne[] =
    " : l'assiette des droits de succession est arrêtée au jour du décès."
    " Toutefois, au jour du partage, la valeur des biens comprise dans la masse"
    " à répartir peut ne pas correspondre à celle arrêtée à la date du décès.";

}  // namespace

void ImprimeReserve(PageSuccession& p, const DescriptionReserve& d) {
  Tsimpression& s = p.s;
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(p.document, 3);
  const double actif = ValeurLigneSuccession(p.cle, kLigneSuccTotalPatrimoine);
  const double donations = ValeurLigneSuccession(p.cle, kLigneSuccPatrimoineDonne);
  const double reserve = ValeurLigneSuccession(p.cle, kLigneSuccReserve);
  const double quotite = ValeurLigneSuccession(p.cle, kLigneSuccQuotite);

  AjouteRangee(s, "THG2/90,30/c,d", {});
  AjouteRangee(s, "TMG/90,30/c,d", {"Libellés", "Montants"});
  AjouteRangee(s, "TMG/90,30/c,d", {});
  AjouteRangee(s, "TBG", {" "});
  RangeeBandeSucc(p, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});
  AjouteRangee(s, "L1/90,30/g,d", {"Actif net successoral", FormateMontantRapport(actif)});
  AjouteRangee(s, "L1/90,30/g,d", {d.libelleDonations, FormateMontantRapport(donations)});
  AjouteRangee(s, "FSST1/90,30/g,d", {d.libelleSomme, FormateMontantRapport(actif + donations)});
  AjouteRangee(s, "FSST1/90,30/g,d", {"", ""});
  AjouteRangee(s, "L1/90,30/g,d", {"Valeur de la réserve", FormateMontantRapport(reserve)});
  AjouteRangee(s, "L1/90,30/g,d", {"Valeur de la quotité disponible", FormateMontantRapport(quotite)});
  for (const char* style : StylesDessines(p.bandesTalmoSeulement, {"EFH", "EFHC", "FHG", "FMG"})) AjouteRangee(s, std::string(style) + "/90,30/g,d", {});
  AjouteRangee(s, "FBG/90,30/g,d", {" "});
  ImprimeElementTrace(s, "MONTANT", "120");
  s.AppliqueStyle("TEXTE2");
  p.document.NouvelleLigne();
  SautSuccessionSiBesoin(p, d.sautGraphe);

  ScriptGraphe g = DebutCamembert("100+80+5", 0, "100+4", 3);
  g.Valeur(1, FormateReel(1, 0, reserve))
      .Couleur(1, s.CouleurGraphe(1))
      .Etiquette("Réserve")
      .Valeur(1, FormateReel(1, 0, quotite))
      .Couleur(1, s.CouleurGraphe(2))
      .Etiquette("Quotité disponible");
  PlaceGraphe(p.document, g.Termine(), 100, 80, 3, 20);

  s.AppliqueStyle("TEXTE2");
  LignesSuccession(p.document, 2);
  SautSuccessionSiBesoin(p, d.sautTexte);
  for (const char* style : d.stylesExplications)
    if (style) s.AppliqueStyle(style);
  p.document.NouvelleLigne();
  ParagrapheSuccession(s, kReserveLoi);
  s.AppliqueStyle("S::GRAS");
  ParagrapheSuccession(s, "LA RESERVE.");
  s.AppliqueStyle("S::");
  LignesSuccession(p.document, 3);
  ParagrapheSuccession(s, p.textesAnciens ? kReserveQuotiteAncienne : kReserveQuotite);
  s.AppliqueStyle("S::GRAS");
  ParagrapheSuccession(s, "LA QUOTITE DISPONIBLE.");
  s.AppliqueStyle("S::");
  LignesSuccession(p.document, 4);
  s.AppliqueStyle("S::SOULIGNE");
  ParagrapheSuccession(s, "ATTENTION ");
  s.AppliqueStyle("S::");
  ParagrapheSuccession(s, p.textesAnciens ? kReserveAttentionAncienne : kReserveAttention);
  p.document.NouvelleLigne();
}

// ---- Distribution -------------------------------------------------------------

std::vector<HeritierRepartition> HeritiersRepartition(const std::string& cle) {
  std::vector<HeritierRepartition> heritiers;
  for (const LigneTravail& l : LignesTravail(cle, kLigneSuccDroitsHeritiers)) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    heritiers.push_back({c[1], MontantCellule(c[2]), MontantCellule(c[3])});
  }
  return heritiers;
}

void EnteteRepartitionLarge(DescriptionRepartition& d) {
  d.lignesAvantTableau = 1;
  d.titreTableauEspace = true;
  d.largeursEntete = "70,30,50";
  d.alignementsEntete = "c,c,c";
  d.entete1 = {"Successibles", "                Assiette", "                     Droits"};
  d.entete2 = {"", "                fiscale", "                     de"};
  d.entete3 = {"", "", "                     succession"};
  d.alignementsLignes = "c,d,d,d";
}

std::string PartDroits(double droits, double totalDroits) {
  if (std::round(totalDroits) == 0 || droits < 1) return " ";
  return VirguleDecimale(FormateReel(-1, 2, droits / totalDroits * 100)) + " %";
}

void ImprimeContratsAssuranceVie(PageSuccession& p, const DescriptionRepartition& d) {
  const std::vector<LigneTravail> lignes = LignesTravail(p.cle, kLigneSuccBeneficiaires);
  if (lignes.empty()) return;
  Tsimpression& s = p.s;
  TitreSuccession(p, "Contrats d'assurance-vie");
  s.FixePlacement(3);
  const std::vector<std::string> barres(8, " ");
  const std::vector<std::string> titres = {"Bénéficiaires désignés", "Type de", "Montant", "Montant"};
  if (d.contratsEnteteTitre) {
    AjouteRangee(s, "THG/70,25,25,25/c,c,c,c", titres);
  } else {
    AjouteRangee(s, "THG2/70,25,25,25/c,c,c,c", {});
    AjouteRangee(s, "TMG/70,25,25,25/c,c,c,c", titres);
  }
  AjouteRangee(s, "TMG", {"", "taxation", "total", "transmis"});
  for (const char* style : StylesDessines(p.bandesTalmoSeulement, {"TBG", "TBGC", "TBAN6"})) AjouteRangee(s, style, barres);

  double total = 0, exoneres = 0, art757 = 0, base757 = 0, art990 = 0;
  std::string contrat;
  bool ouvert = false;
  const char kSeparateur[] = "FSST1/70,25,25,25/g,c,d,d";
  for (const LigneTravail& l : lignes) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    if (!ouvert || c[0] != contrat) {
      if (ouvert) AjouteRangee(s, kSeparateur, {"", "", "", ""});
      const std::string regime = c[5] == "NON" ? "Exonéré" : c[5] == "OUI" ? "Art 757 B"
                                                          : c[5] == "FIXE" ? "Art 990 i" : "";
      AjouteRangee(s, "(L)(B100)(AG9)()(RTF_NOIR),(L)(B100)(TN8)()(RTF_NOIR)/70,25,25,25/g,c,d,d",
                   {c[2], regime, FormateMontantRapport(MontantCellule(c[3])), ""});
      contrat = c[0];
      ouvert = true;
    }
    const double transmis = MontantCellule(c[4]);
    if (c[5] == "NON") exoneres += transmis;
    if (c[5] == "OUI") {
      art757 += transmis;
      base757 += MontantCellule(c[6]);
    }
    if (c[5] == "FIXE") art990 += transmis;
    AjouteRangee(s, "L1/70,25,25,25/g,c,d,d", {c[1], "", "", FormateMontantRapport(transmis)});
    total += transmis;
  }
  if (ouvert) AjouteRangee(s, kSeparateur, {"", "", "", ""});
  for (const char* style : StylesDessines(p.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, std::string(style) + "/115,5,25/g,d,d", {});
  const std::pair<const char*, double> totaux[] = {
      {"Total", total},
      {"Montant contrats exonérés de droits", exoneres},
      {"Montant contrats soumis aux droits selon conditions de l'art 757B du CGI", art757},
      {"Assiette contrats soumis aux droits (avant abattement)", base757},
      {"Contrats fiscalisés selon les conditions de l'art 990I du CGI", art990}};
  for (const auto& [libelle, montant] : totaux)
    AjouteRangee(s, "FMG/115,5,25/g,d,d", {libelle, "", FormateMontantRapport(montant)});
  AjouteRangee(s, "FBG/115,5,25/g,d,d", {" "});
  ImprimeElementTrace(s, "MONTANT", "145");
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(p.document, 2);
}

void ImprimeAssietteFiscale(PageSuccession& p) {
  const std::vector<LigneTravail> lignes = LignesTravail(p.cle, kLigneSuccExonerations);
  if (lignes.empty()) return;
  Tsimpression& s = p.s;
  s.AppliqueStyle("TITRE GRAPHE");
  ParagrapheSuccession(s, "Assiette fiscale");
  p.document.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string devise = DonneLibelleDevise(true);
  AjouteRangee(s, "TB/60,30,30/g,d,g", {"", "", ""});
  double somme = 0;
  for (const LigneTravail& l : lignes) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    const double montant = MontantCellule(c[1]);
    somme += montant;
    AjouteRangee(s, "LB/60,30,30/g,d,g", {c[0], FormateMontantRapport(montant), devise});
  }
  AjouteRangee(s, "LB/60,30,30/g,d,g", {"", "__________", ""});
  AjouteRangee(s, "LBG/60,30,30/g,d,g", {"Assiette fiscale", FormateMontantRapport(somme), devise});
  AjouteRangee(s, "FB/60,30,30/g,d,g", {});
  s.AppliqueStyle("TEXTE2");
  p.document.NouvelleLigne();
}

namespace {

std::vector<std::string> ScriptRepartitionSucc(const Tsimpression& s,
                                               const std::vector<HeritierRepartition>& heritiers,
                                               int maximum, bool droits) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", "190+100+5")
      .Parametre("TYPEGRAPHE", "5")
      .Parametre("COULEURMUR", "$D5F1FF")
      .Parametre("COULEURFOND", "$D5F1FF")
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("FONT", "Arial Narrow")
      .Police("TAILLETEXTES", "100+4")
      .Parametre("COLONNEGRILLE", "0")
      .Parametre("LEGENDE", "1")
      .Parametre("LEGENDEPOSITION", "3")
      .Police("ANGLEXY", "0+0")
      .Police("TAILLEXY", "20+20")
      .Parametre("STYLEOBRUNE", "2");
  const size_t n = std::min(heritiers.size(), static_cast<size_t>(std::max(maximum, 0)));
  for (size_t i = 0; i < n; ++i) {
    const HeritierRepartition& h = heritiers[i];
    if (h.assiette <= 0) continue;
    g.Valeur(1, FormateReel(1, 0, droits ? h.droits : h.assiette))
        .Couleur(1, s.CouleurGraphe(static_cast<int>(i) + 1))
        .Etiquette(h.nom);
  }
  return g.Termine();
}

}  // namespace

void ImprimeTableauRepartition(PageSuccession& p, const DescriptionRepartition& d) {
  const std::vector<HeritierRepartition> heritiers = HeritiersRepartition(p.cle);
  if (heritiers.empty()) return;
  Tsimpression& s = p.s;
  LignesSuccession(p.document, d.lignesAvantTableau);
  if (d.titreTableauEspace) {
    TitreSuccession(p, "Tableau de répartition");
  } else {
    s.AppliqueStyle("TITRE GRAPHE");
    ParagrapheSuccession(s, "Tableau de répartition");
    s.AppliqueStyle("TEXTE2");
  }
  s.NouveauTableau();
  s.FixePlacement(3);
  const char kColonnes[] = "70,30,30,20";
  const char* const alignements = d.alignementsLignes.c_str();
  const char* const entete = d.alignementsEntete.c_str();
  AjouteRangee(s, RangeeSucc("THG2", d.largeursEntete, entete), {});
  AjouteRangee(s, RangeeSucc("TMG9", d.largeursEntete, entete), d.entete1);
  AjouteRangee(s, RangeeSucc("TMG9", d.largeursEntete, entete), d.entete2);
  AjouteRangee(s, RangeeSucc("TMG9", d.largeursEntete, entete), d.entete3);
  AjouteRangee(s, "TBG", {" ", " "});
  RangeeBandeSucc(p, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" ", " "});

  double totalAssiette = 0, totalDroits = 0;
  for (const HeritierRepartition& h : heritiers) {
    totalAssiette += h.assiette;
    totalDroits += h.droits;
  }
  bool negatif = false;
  for (size_t i = 0; i < heritiers.size(); ++i) {
    const HeritierRepartition& h = heritiers[i];
    if (h.assiette < 0) negatif = true;
    AjouteRangee(s, RangeeSucc(i % 2 == 0 ? "L1" : "L2", kColonnes, alignements),
                 {h.nom, FormateMontantRapport(h.assiette), FormateMontantRapport(h.droits),
                  PartDroits(h.droits, totalDroits)});
  }
  for (const char* style : StylesDessines(p.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, RangeeSucc(style, kColonnes, alignements), {});
  AjouteRangee(s, RangeeSucc("FMG", kColonnes, alignements),
               {"", FormateMontantRapport(totalAssiette), FormateMontantRapport(totalDroits), ""});
  AjouteRangee(s, RangeeSucc("FBG", kColonnes, alignements), {" "});
  ImprimeElementTrace(s, "MONTANT", "160");
  LignesSuccession(p.document, d.lignesApresTableau);

  const bool entreprise = LigneSuccessionPresente(p.cle, kLigneSuccConservationEntreprise + p.chiffre);
  const bool societe = LigneSuccessionPresente(p.cle, kLigneSuccConservationSociete + p.chiffre);
  const int nombre = entreprise + societe + negatif;
  if (nombre != 0) {
    s.ComposeStyle("TEXTE2", "S::souligne");
    ParagrapheSuccession(s, nombre == 1 ? "Remarque" : "Remarques");
    s.AppliqueStyle("S::");
    ParagrapheSuccession(s, " : ");
    LignesSuccession(p.document, 2);
    if (entreprise) {
      ParagrapheSuccession(s, "        - Un engagement de conservation ayant été mis en place, l'actif "
                              "taxable de l'entreprise est diminué de 75 %. (Art. 787C du CGI)");
      p.document.NouvelleLigne();
    }
    if (societe) {
      for (const char* t : kRemarqueConservation787B) ParagrapheSuccession(s, t);
      p.document.NouvelleLigne();
    }
    if (negatif) {
      ParagrapheSuccession(s, "        - un montant négatif correspond à la soulte que devra verser le "
                              "successible plus avantagé, aux autres héritiers.");
      p.document.NouvelleLigne();
    }
  }
  SautSuccessionSiBesoin(p, d.apresHeritiers);

  if (d.graphe) {
    d.graphe(p, heritiers);
    return;
  }
  p.document.DebutDeuxColonnes(90, 10);
  s.AppliqueStyle("TITRE GRAPHE");
  ParagrapheSuccession(s, "Assiette fiscale");
  p.document.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  PlaceGraphe(p.document, ScriptRepartitionSucc(s, heritiers, d.heritiersGraphe, false), 90, 55, 3, 15);
  if (d.graphes > 1) {
    p.document.ColonneSuivante();
    s.AppliqueStyle("TITRE GRAPHE");
    ParagrapheSuccession(s, "Droits");
    p.document.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    p.document.Rtf->NouveauParagraphe();
    PlaceGraphe(p.document, ScriptRepartitionSucc(s, heritiers, d.heritiersGraphe, true), 90, 55, 3, 15);
  }
  p.document.FinDeuxColonnes();
}

void ImprimeRepartitionSuccessorale(PageSuccession& p, const DescriptionRepartition& d) {
  p.s.AppliqueStyle("TEXTE2");
  LignesSuccession(p.document, 3);
  ImprimeContratsAssuranceVie(p, d);
  SautSuccessionSiBesoin(p, d.apresContrats);
  ImprimeAssietteFiscale(p);
  SautSuccessionSiBesoin(p, d.apresAssiette);
  ImprimeTableauRepartition(p, d);
}

}  // namespace velmora
