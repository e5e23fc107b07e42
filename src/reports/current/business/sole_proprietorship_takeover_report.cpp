#include "reports/current/business/sole_proprietorship_takeover_report.h"

#include <utility>

#include "document/base/rtf_writer.h"
#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/common/yearly_table_headings.h"
#include "reports/current/business/takeover_report_common.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr const char kEtudeReprEI[] = "Reprise d'une entreprise individuelle;";

// The rows of a yearly table are cut with their blanks reduced; cells from 0.
CellulesReprise CoupeReprEI(const LigneAffaires& l, int maximum) {
  return CellulesReprise(l.texte, maximum, 0);
}

// The label's font and shade for the eight columns of a December period;
// the year-to-date columns (4 and 7) in bold.
std::string StyleDecembreReprEI(const char* teinte) {
  std::string style;
  for (int colonne = 1; colonne <= 8; ++colonne) {
    if (colonne > 1) style += ",";
    style += std::string("(L)(") + teinte + ")(" +
             (colonne == 4 || colonne == 7 ? "TG8" : "T8") + ")()(RTF_NOIR)";
  }
  return style;
}

}  // namespace

struct CorpsRepriseEI::TableauAnnuel {
  const char* chapitre;
  const char* signet;
  int numero;
  const char* code;
  const char* entete;
  const char* titre;
  std::vector<std::vector<std::string>> titres;
  bool efhcAvecLargeurs;
  bool phraseBudget;
};

Timp_ReprEI_V2::Timp_ReprEI_V2(const std::string& codeDocument, const std::string& cleDossier,
                               const std::string& codeClient, std::vector<std::string>* signets,
                               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffaires(*DescriptionRapportAffairesDeClasse(classe::Timp_ReprEI_V2), codeDocument,
                      cleDossier, codeClient, signets, rich, rtf, canevas) {}

void CorpsRepriseEI::Ouvre(Tsimpression& s, const std::string& titre, const std::string& signet,
                           int numero, int sauts, const char* style) {
  OuvreChapitreReprise(r_, s, titre, signet, numero, sauts, style, v_.mentionEdition);
}

void Timp_ReprEI_V2::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutReprise(*this, flags, true);
  const std::pair<int, void (Timp_ReprEI_V2::*)()> chapitres[] = {
      {4, &Timp_ReprEI_V2::ImprimeInformationsGenerales},
      {5, &Timp_ReprEI_V2::ImprimeParametresBIC},
      {6, &Timp_ReprEI_V2::ImprimeSyntheseResultats},
      {7, &Timp_ReprEI_V2::ImprimeTableauAmortissement},
      {8, &Timp_ReprEI_V2::ImprimeDetailCalculs}};
  for (const auto& [champ, chapitre] : chapitres) {
    if (drapeaux[static_cast<size_t>(champ)] != "O") continue;
    NouvellePageSection();
    (this->*chapitre)();
  }
}

// ---- Informations générales -------------------------------------------------------

void CorpsRepriseEI::ImprimeInformationsGenerales() {
  Tsimpression s(&r_);
  Ouvre(s, std::string(kEtudeReprEI) + "Informations générales;DIVUVA",
                       "Informations générales", 4, 4, "TITRE GRAPHE");
  s.NouveauTableau();
  s.FixePlacement(1);
  const LigneAffaires g = Lignes().Ligne(kLigneRepr, 1);
  if (g.trouvee) {
    // Cut as stored: the amounts keep the blanks the producer aligned them with;
    // its rates, written with a point, print with a comma.
    const CellulesAffaires& c = g.cellules;
    const int annee = ConvertitEnEntier(c[0].size() > 6 ? c[0].substr(6, 4) : std::string());
    std::string w = "/55,70/g,g";
    s.AppliqueStyle("TEXTE2");
    s.AppliqueStyle("S::Gauche,Gras,souligne,taille:13");
    ImprimeElementTrace(s, "PASKOT", "Généralités;; ");
    SautsReprise(r_, 2);
    AjouteRangee(s, "TBAN6", {""});
    AjouteRangee(s, "LB" + w, {"Rémunération de " + FormateEntier(annee - 2, 1), " : " + c[1]});
    AjouteRangee(s, "LB" + w, {"Rémunération de " + FormateEntier(annee - 1, 1), " : " + c[2]});
    AjouteRangee(s, "LB" + w, {"TMI", " : " + VirguleDecimale(c[3])});
    AjouteRangee(s, "LB" + w, {" "});
    AjouteRangee(s, "LB" + w, {" "});
    AjouteRangee(s, "LB/125/g", {"La personne " + c[13] + " membre du centre de gestion agréé"});
    AjouteRangee(s, "LB" + w, {"Catégorie professionnelle de l'exploitant", " : " + c[4]});
    AjouteRangee(s, "FB" + w, {});

    NouvelleLigne();
    s.NouveauTableau();
    s.FixePlacement(1);
    w = "/38,7,20,26,39,7,20/g,c,d,c,g,c,d";
    AjouteRangee(s, "TBAN6", {" "});
    AjouteRangee(s, "LB" + w, {"Valeur de l'entreprise", " : ", c[5]});
    // Duties wholly taken by the allowance are stored as nothing: they are 0.
    const std::string droits =
        SupprimeBlancs(c[12], 3).empty() ? "0 " + DonneLibelleDevise(false) : c[12];
    AjouteRangee(s, "LB" + w, {"Les droits d'enregistrement", " : ", droits});
    AjouteRangee(s, "(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(TG9)(1H),(L)(G100)(T9)" + w,
                 {"Total", " : ", c[14]});
    const LigneAffaires abattement = Lignes().Ligne(kLigneRepr, 4);
    if (abattement.trouvee) AjouteRangee(s, "LB/125/g", {VirguleDecimale(abattement.cellules[0])});
    AjouteRangee(s, "LB" + w, {" "});
    AjouteRangee(s, "LB" + w, {"Financement personnel", " : ", c[6]});
    AjouteRangee(s, "LB" + w, {"Capital emprunté", " : ", c[7]});
    AjouteRangee(s, "FB" + w, {});

    s.AppliqueStyle("TEXTE2");
    SautsReprise(r_, 4);
    s.AppliqueStyle("S::Gauche,Gras,souligne,taille:13");
    ImprimeElementTrace(s, "PASKOT", "Caractéristiques de l'emprunt;; ");
    NouvelleLigne();

    w = "/45,5,18,73/g,c,d,g";
    s.NouveauTableau();
    s.FixePlacement(1);
    AjouteRangee(s, "TBAN6/141/c", {""});
    const std::pair<const char*, int> emprunt[] = {
        {"Capital emprunté", 7},  {"Périodicité", 8},
        {"Nombre d'échéances", 9}, {"Taux de l'emprunt", 10},
        {"Taux de l'assurance décès", 11}, {"Date de souscription", 0}};
    for (const auto& [libelle, cellule] : emprunt)
      AjouteRangee(s, "(L)(G100)(T9)" + w, {libelle, " : ", VirguleDecimale(c[static_cast<size_t>(cellule)])});
    AjouteRangee(s, "FB" + w, {});
    NouvelleLigne();
  }
  r_.FermeChapitre();
}

// ---- BIC parameters and available budget --------------------------------------------

void CorpsRepriseEI::ImprimeParametresBIC() {
  static const TableauAnnuel t{
      "Paramètres du BIC;DIVUVA",
      "Paramètres du BIC",
      5,
      kLigneReprEIPara,
      "Paramétrage BIC",
      "PARAMETRAGE BIC",
      {{"Année", "Chiffre", "Charges", "Intérêts", "Capital", "Amort.", "Cotisat°"},
       {"", "d'affaires", "d'exploitat°", "", "Remb.", "", "Madelin"}},
      true,
      false};
  ImprimeTableauAnnuel(t);
}

void CorpsRepriseEI::ImprimeSyntheseResultats() {
  static const TableauAnnuel t{
      "Résultat;DIVUVA",
      "Synthèse des résultats",
      6,
      kLigneReprEIResu,
      "Synthèse des résultats",
      "BUDGET DISPONIBLE",
      {{"", "Chiffre", "Cumul des", "Résultat", "Trésorerie"},
       {"Année", "d'affaires", "Charges", "fiscal", "avant IR", "IR", "Disponible"},
       {"", "", "d'exploitat°"}},
      false,
      true};
  ImprimeTableauAnnuel(t);
}

void CorpsRepriseEI::ImprimeTableauAnnuel(const TableauAnnuel& t) {
  Tsimpression s(&r_);
  Ouvre(s, std::string(kEtudeReprEI) + t.chapitre, t.signet, t.numero, 0, "");
  const std::vector<LigneAffaires> annees = Lignes().Groupe(t.code);
  if (!annees.empty()) {
    s.AppliqueStyle("TITRE GRAPHE");
    SautsReprise(r_, 3);
    ParagrapheReprise(s, t.entete);
    if (r_.Rtf) r_.Rtf->NouveauParagraphe();
    SautsReprise(r_, 3);
    const std::string w = "/14,16,16,16,16,16,16/c,c,c,c,c,c,c";
    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, "THG/110/c", {" "});
    AjouteRangee(s, "(T)(G90)(AG9)/110/c", {t.titre});
    AjouteRangee(s, "TMG/110/c", {" "});
    for (const std::vector<std::string>& titres : t.titres) AjouteRangee(s, "TMG" + w, titres);
    AjouteRangee(s, "TMG/110/c", {" "});
    BandesReprise(s);
    int i = 0;
    for (const LigneAffaires& l : annees) {
      const CellulesReprise c = CoupeReprEI(l, 10);
      AjouteRangee(s, StyleLigneReprise(++i) + w, {c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
    }
    FermeTableauReprise(s, w, !t.efhcAvecLargeurs, {"", ""});
  }
  if (t.phraseBudget) {
    s.AppliqueStyle("TEXTE2");
    SautsReprise(r_, 3);
    ParagrapheReprise(s,
                      "Le budget disponible a été calculé dans le but de vérifier si la reprise de "
                      "l'entreprise est une opération rentable financièrement.");
  }
  r_.FermeChapitre();
}

// ---- Loan schedule ----------------------------------------------------------------------

void CorpsRepriseEI::ImprimeTableauAmortissement() {
  Tsimpression s(&r_);
  Ouvre(s, std::string(kEtudeReprEI) + "Tableau d'amortissement;DIVUVA", "Tableau d'amortissement",
        7, 3, "TITRE GRAPHE");
  const std::string w = "/15,15,15,15,15,15,15,16/c,c,c,c,c,c,c,c";
  OuvreTableauReprise(s, "/121/c", "TABLEAU D'AMORTISSEMENT DE L'EMPRUNT", 121);
  AjouteRangee(s, "TMG/121/c", {" "});
  const LigneAffaires tete = Lignes().Ligne(kLigneRepr, 2);
  const CellulesReprise h = CoupeReprEI(tete, 20);
  if (tete.trouvee) {
    // The producer's own headings name the periodicity.
    std::vector<std::string> titres{h[4]};
    for (int i = 5; i <= 11; ++i) titres.push_back(h[i]);
    AjouteRangee(s, "TMG" + w, titres);
    AjouteRangee(s, "TMG" + w, CellulesPlacees(8, {{3, h[12]}, {4, h[13]}, {6, h[14]},
                                                   {7, h[15]}, {8, h[16]}}));
  }
  BandesReprise(s);
  int i = 0;
  for (const LigneAffaires& l : Lignes().Numerotees(kLigneRepr, 3)) {
    const CellulesReprise c = CoupeReprEI(l, 10);
    ++i;
    const bool decembre = c[0].compare(0, 2, "12") == 0;
    const std::string style =
        decembre ? StyleDecembreReprEI(i % 2 == 1 ? "G94" : "G90") : StyleLigneReprise(i);
    std::vector<std::string> cellules{c[0]};
    for (int n = 1; n <= 7; ++n) cellules.push_back(c[n]);
    AjouteRangee(s, style + w, cellules);
  }
  // Each total under the column of the period cells it sums.
  FermeTableauReprise(s, w, false,
                      tete.trouvee ? CellulesPlacees(6, {{2, h[0]}, {3, h[1]}, {5, h[3]}, {6, h[2]}})
                                   : std::vector<std::string>{" "});
  EcritNoteSommesExactes(r_, s);
  r_.FermeChapitre();
}

}  // namespace velmora
