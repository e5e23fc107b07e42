#include "reports/current/business/sole_proprietorship_report.h"

#include <algorithm>
#include <array>
#include <utility>

#include "document/style/editions.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/sole_proprietorship_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/current/products/product_report_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr const char kTitreEI[] = "CESSION D'ENTREPRISE INDIVIDUELLE ;";

std::string NomClientEI() {
  return DetailClientCourant ? DetailClientCourant->PrenomNom() : "";
}

}  // namespace

std::string RogneEI(const std::string& texte) {
  return SupprimeBlancs(SupprimeBlancs(texte, 0), 2);
}

CellulesAffaires CellulesEI(const std::string& texte, int maximum) {
  CellulesAffaires c{};
  DecoupeListeVirgule(RogneEI(texte), c, maximum);
  for (std::string& cellule : c) cellule = VirguleDecimale(cellule);
  return c;
}

std::string MontantEI(const std::string& texte, bool devise) {
  return FormateMontantTexte(texte, devise);
}

Timp_SimCessEI_V2::Timp_SimCessEI_V2(const std::string& codeDocument,
                                     const std::string& cleDossier, const std::string& codeClient,
                                     std::vector<std::string>* signets, RichTextBlock* rich,
                                     Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffaires(*DescriptionRapportAffairesDeClasse(classe::Timp_SimCessEI_V2), codeDocument,
                      cleDossier, codeClient, signets, rich, rtf, canevas) {}

CorpsCessionEI::CorpsCessionEI(LayoutReport& r, bool gratuite, const VarianteCessionEI& v)
    : r_(r), v_(v), TransmissionGratuite(gratuite), CodeDocument(r.CodeDocument) {}

void Timp_SimCessEI_V2::ImprimeGeneralites() { Corps().ImprimeGeneralites(); }
void Timp_SimCessEI_V2::ImprimePlusValuesPro() { Corps().ImprimePlusValuesPro(); }
void Timp_SimCessEI_V2::ImprimeImmobilier() { Corps().ImprimeImmobilier(); }
void Timp_SimCessEI_V2::ImprimeDetailCalcul() { Corps().ImprimeDetailCalcul(); }
void Timp_SimCessEI_V2::ImprimeDetailCession() { Corps().ImprimeDetailCession(); }
void Timp_SimCessEI_V2::ImprimeCoutDonation() { Corps().ImprimeCoutDonation(); }
void Timp_SimCessEI_V2::ImprimeReinvestissement() { Corps().ImprimeReinvestissement(); }

void Timp_SimCessEI_V2::InsereGeneralitesVente(Drapeaux& drapeaux) {
  // Field 63 keeps its value; the former field 62 is lost.
  for (int i = 62; i > 4; --i) drapeaux[static_cast<size_t>(i)] = drapeaux[static_cast<size_t>(i - 1)];
  drapeaux[4] = "N";
}

std::vector<CellulesAffaires> CorpsCessionEI::GroupeEI(const std::string& code) const {
  std::vector<CellulesAffaires> r;
  for (const LigneAffaires& l : Lignes().Groupe(code)) r.push_back(CellulesEI(l.texte));
  return r;
}

CellulesAffaires CorpsCessionEI::UniqueEI(const std::string& code) const {
  std::vector<CellulesAffaires> g = GroupeEI(code);
  return g.empty() ? CellulesAffaires{} : g.front();
}

std::string CorpsCessionEI::TexteEI(const std::string& code, const std::string& defaut) const {
  const std::vector<LigneAffaires> g = Lignes().Groupe(code);
  return g.empty() ? defaut : RogneEI(g.front().texte);
}

std::string CorpsCessionEI::LigneEI(int k) const {
  if (!v_.bandes) return kLigneEI;
  return k % 2 ? "(L)(G94)(T10)()(RTF_NOIR)/" : "(L)(G90)(T10)()(RTF_NOIR)/";
}

void CorpsCessionEI::OuvreTableauEI(Tsimpression& s, const std::string& largeurs,
                                    const std::string& titre) const {
  s.NouveauTableau();
  s.FixePlacement(3);
  if (!v_.bandes) {
    BandeTitreAffaires(s, largeurs, titre);
    return;
  }
  AjouteRangee(s, "THG/" + largeurs, {" "});
  AjouteRangee(s, "(T)(G90)(AG9)/" + largeurs, {titre});
  AjouteRangee(s, "TMG/" + largeurs, {" "});
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBAN6", {" "});
}

void CorpsCessionEI::FermeTableauEI(Tsimpression& s, const std::string& largeurs,
                                    const std::vector<std::string>& total) const {
  AjouteRangee(s, "EFH/" + largeurs, {" "});
  if (!v_.bandes) AjouteRangee(s, "EFHC/" + largeurs, {" "});
  AjouteRangee(s, "FHG/" + largeurs, {" "});
  AjouteRangee(s, "FMG/" + largeurs, total);
  AjouteRangee(s, "FBG/" + largeurs, {});
}

void CorpsCessionEI::OuvreChapitreEI(Tsimpression& s, const std::string& chapitre,
                                        const std::string& signet, int numero) {
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, NomClientEI());
  ImprimeElementTrace(s, "Titre", kTitreEI + chapitre + ";DIVUVA");
  s.LimiteBas = 240;
  AjouteSignet(signet + ";" + CodeDocument + ";" + std::to_string(numero));
}

void Timp_SimCessEI_V2::ImprimeEtude(const std::string& flags) {
  // The job's client stands for the study only when it belongs to the open
  // dossier; the dossier's own client is current again afterwards.
  const std::string client =
      CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossierCourant);
  HLitRecherche("CLIENT", "CODCLI", client.empty() ? CodeDossierCourant : client);
  Drapeaux drapeaux = DebutEtude(flags);
  TransmissionGratuite = !Lignes().Groupe(kLigneTypeTransmissionEI).empty();
  if (!TransmissionGratuite) InsereGeneralitesVente(drapeaux);
  if (drapeaux[2] == "O") {
    NouvellePageSection();
    ImprimePageDeGarde();
  }
  ImprimeIntercalaire(drapeaux, NomClientEI(), TransmissionGratuite);
  const std::pair<int, void (Timp_SimCessEI_V2::*)()> chapitres[] = {
      {4, &Timp_SimCessEI_V2::ImprimeGeneralites},
      {5, &Timp_SimCessEI_V2::ImprimePlusValuesPro},
      {6, &Timp_SimCessEI_V2::ImprimeImmobilier},
      {7, &Timp_SimCessEI_V2::ImprimeDetailCalcul},
      {8, &Timp_SimCessEI_V2::ImprimeDetailCession},
      {9, TransmissionGratuite ? &Timp_SimCessEI_V2::ImprimeCoutDonation
                               : &Timp_SimCessEI_V2::ImprimeReinvestissement}};
  for (const auto& [champ, chapitre] : chapitres) {
    if (drapeaux[static_cast<size_t>(champ)] != "O") continue;
    if (NouvellePageRequise) {
      Tsimpression s(this);
      s.SautPage(false, champ == 5, 10, 15);
    }
    (this->*chapitre)();
  }
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
}

// ---- Généralités -----------------------------------------------------------------

namespace {

}  // namespace

const std::array<SectionGeneralitesEI, 4>& SectionsGeneralitesEI() {
  static const std::array<SectionGeneralitesEI, 4> sections{{
      {"Donation de l'entreprise individuelle",
       {"La donation de l'entreprise individuelle entraîne trois types de taxation. Le donateur "
        "est imposé sur ses revenus non encore déclarés et sur les plus-values latentes de "
        "l'entreprise ; le donataire acquitte les droits d'enregistrement.",
        ""}},
      {"Les revenus",
       {"Il s'agit de l'ensemble des revenus non encore imposés depuis la dernière déclaration, "
        "auxquels s'ajoutent les créances acquises et les provisions non utilisées (art. 201 du "
        "CGI). ",
        ""}},
      {"Droits d'enregistrement",
       {"La donation de l'entreprise individuelle est soumise aux droits de donation comme tous "
        "les types de biens. Deux dispositions en réduisent le coût :",
        "     -\tarticle 790 A du CGI : abattement de 300 000 € sur la valeur du fonds donné aux "
        "salariés présents depuis au moins 2 ans ;",
        "     -\tarticle 787 C du CGI : assiette des droits réduite de 75 % contre l'engagement de "
        "conserver et d'exploiter l'entreprise.",
        "",
        "Ces dispositions peuvent, sous conditions, se cumuler. Elles se cumulent avec les "
        "réductions de droits liées à l'âge du donateur (art. 790 du CGI) et, depuis le 1er "
        "janvier 2005, avec la déduction du passif (art. 776 bis du CGI).",
        ""}},
      {"Plus-values",
       {"Contrairement aux droits sociaux, la donation de l'entreprise individuelle ne purge pas "
        "les plus-values.",
        "",
        "Il existe néanmoins plusieurs régimes d'exonération totale ou partielle de "
        "plus-values : ",
        "     -\tarticle 151 septies du CGI : chiffre d'affaires hors taxes inférieur à 350 000 € "
        "pour les activités de vente et à 126 000 € pour les prestations de services ;",
        "     -\tarticle 238 quindecies du CGI : éléments transmis pour moins de 500 000 € ;",
        "     -\tarticle 151 septies B du CGI : abattement sur les plus-values à long terme de "
        "l'immobilier d'exploitation.",
        "",
        "Le report de l'article 41 du CGI ne se cumule pas avec ces régimes, sauf avec l'article "
        "151 septies B ; il devient définitif après cinq ans d'exploitation par le donataire.",
        "",
        "Lorsqu'une plus-value partielle subsiste, donateur et donataire doivent choisir entre "
        "l'imposition immédiate et le report.",
        "",
        "Les deux options sont donc l'imposition immédiate, le cas échéant exonérée, ou le report "
        "d'imposition au nom du donataire.",
        "",
        "Un donateur déficitaire n'a pas intérêt à opter pour l'article 41.",
        "",
        "L'apport en société avec report de l'article 151 octies, suivi de la transmission des "
        "titres, est une autre voie.",
        "La donation-partage épargne à l'enfant repreneur le versement d'une soulte."}},
  }};
  return sections;
}

void CorpsCessionEI::ImprimeGeneralites() {
  Tsimpression s(&r_);
  OuvreChapitreEI(s, "Généralités", "Généralités", 4);
  s.ComposeStyle(std::string(v_.police) + ",GAUCHE", "");
  NouvelleLigne();
  NouvelleLigne();
  for (const SectionGeneralitesEI& section : v_.generalites()) {
    s.AppliqueStyle("TITRE GRAPHE");
    s.EcritTexte(section.titre, 0, "", 0);
    if (std::string(section.titre) != "Plus-values") NouvelleLigne();
    s.ComposeStyle(std::string(v_.police) + ",GAUCHE", "");
    NouvelleLigne();
    for (const char* p : section.paragraphes) {
      if (*p) s.EcritTexte(p, 0, "", 0);
      NouvelleLigne();
    }
  }
  FermeChapitre();
}

// ---- Plus-values professionnelles ----------------------------------------------------

namespace {

// A row of cell attributes: cell i takes `debut` + borders[i] + ")" and the
// cells' colour, the cells joined by ",", then "/" and the widths.
std::string RangeeCouleurEI(const std::string& debut, std::initializer_list<const char*> bords,
                            const std::string& largeurs) {
  std::string d;
  for (const char* b : bords) d += (d.empty() ? "" : ",") + debut + "(" + b + ")(RTF_COULEUR)";
  return d + "/" + largeurs;
}

// The nine columns' borders: a rule at the right of the sale price and of
// the short-term loss.
std::string RangeeNeufEI(const std::string& debut, const std::string& bord, const std::string& droite,
                         const std::string& largeurs) {
  const char* b = bord.c_str();
  const char* d = droite.c_str();
  return RangeeCouleurEI(debut, {b, b, b, b, d, b, d, b, b}, largeurs);
}

}  // namespace

void CorpsCessionEI::ImprimePlusValuesPro() {
  const std::string premiere = std::to_string(v_.premiereColonne);
  const std::string w1 = std::to_string(v_.premiereColonne + 104) + ",72/c,c",
                    w2 = premiere + ",23,81,36,36/c,c,c,c,c",
                    w3 = premiere + ",23,25,33,23,18,18,18,18/c,c,c,c,c,c,c,c,c",
                    w4 = premiere + ",23,25,33,23,18,18,18,18/g,d,d,d,d,d,d,d,d",
                    w5 = std::to_string(v_.premiereColonne + 176) + "/c";
  const bool couleur = v_.rangeesCouleur;
  const std::string t = "(T)(G90)(AG7)";
  Tsimpression s(&r_);
  OuvreChapitreEI(s, "Plus-values professionnelles", "Plus-values professionnelles", 5);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < v_.lignesPlusValues; ++i) NouvelleLigne();
  std::array<float, 10> totaux{};  // T2 to T9, single precision as the study keeps them
  int bande = 0;

  const auto entete = [&](bool longTerme) {
    AjouteRangee(s, "THG/" + w1, {" ", " "});
    AjouteRangee(s, "TMG/" + w1,
                 {longTerme ? "DUREE DE DETENTION SUPERIEURE A 2 ANS"
                            : "DUREE DE DETENTION INFERIEURE A 2 ANS",
                  "PLUS-VALUE"});
    AjouteRangee(s, "TMG/" + w1, {" ", " "});
    AjouteRangee(s, couleur ? RangeeCouleurEI(t, {"", "", "1d", "1d", ""}, w2) : "TMG/" + w2,
                 {"", "Prix de revient", "", "Court terme", longTerme ? "Long terme" : ""});
    AjouteRangee(s, couleur ? RangeeNeufEI(t, "", "1d", w3) : "TMG/" + w3,
                 {" ", "/ d'origine", "Amortissement", "Valeur comptable nette", "Prix de cession",
                  "+ value", "- value", longTerme ? "+ value" : "", longTerme ? "- value" : ""});
    AjouteRangee(s, couleur ? RangeeNeufEI(t, "1b", "1bd", w3) : "TMG/" + w3, {" "});
    AjouteRangee(s, "TBAN6", {" "});
  };
  const auto lignes = [&](const std::string& code, int derniere) {
    for (const CellulesAffaires& c : GroupeEI(code)) {
      std::vector<std::string> cellules{c[1]};
      for (int i = 2; i <= 9; ++i) {
        const bool lue = i <= derniere;
        cellules.push_back(lue ? MontantEI(c[static_cast<size_t>(i)], true) : "");
        if (lue) totaux[static_cast<size_t>(i)] += static_cast<float>(ConvertitEnReel(c[static_cast<size_t>(i)]));
      }
      ++bande;
      AjouteRangee(s,
                   couleur ? RangeeNeufEI(bande % 2 ? "(L)(G94)(T8)" : "(L)(G90)(T8)", "", "1d", w4)
                           : "L1/" + w4,
                   cellules);
    }
  };

  s.NouveauTableau();
  if (v_.tableauCentre) s.FixePlacement(3);
  // Goods held under two years have their part only where one of them has a
  // figure: the table leaves out no part of itself.
  const std::string courtTerme = kLigneElementsEI + std::string("1");
  const std::vector<CellulesAffaires> elementsCourts = GroupeEI(courtTerme);
  const bool avecCourtTerme = std::any_of(elementsCourts.begin(), elementsCourts.end(), [](const CellulesAffaires& c) {
    for (size_t i = 2; i <= 7; ++i)
      if (ConvertitEnReel(c[i]) != 0) return true;
    return false;
  });
  if (avecCourtTerme) {
    entete(false);
    lignes(courtTerme, 7);
    for (int i = 0; i < 3; ++i) AjouteRangee(s, "TBAN6", {" "});
  }
  bande = 0;
  // The two tables are drawn as one: emptying the first would lose it, its
  // rows waiting for the closing row of the second.
  entete(true);
  if (!v_.tableauCentre) AjouteRangee(s, "TBAN6", {" "});
  const std::pair<const char*, const char*> groupes[] = {{"Eléments non amortissables", "2"},
                                                         {"Eléments amortissables", "3"}};
  for (const auto& [titre, suffixe] : groupes) {
    if (*suffixe == '3') AjouteRangee(s, "TBAN6", {" "});
    AjouteRangee(s, "TMG/" + w5, {titre});
    AjouteRangee(s, "TBG", {" "});
    AjouteRangee(s, "TBAN6", {" "});
    lignes(kLigneElementsEI + std::string(suffixe), 9);
  }
  AjouteRangee(s, "TBAN6", {" "});
  if (v_.tableauCentre) AjouteRangee(s, "TBAN6", {" "});
  std::vector<std::string> total{"Total"};
  for (int i = 2; i <= 9; ++i) total.push_back(FormateMontant(totaux[static_cast<size_t>(i)], true));
  if (couleur) {
    AjouteRangee(s, RangeeNeufEI("(A)(G90)(A3)", "1H", "1HD", w4), {});
    AjouteRangee(s, RangeeNeufEI("(A)(G90)(AG8)", "", "1d", w4), total);
    AjouteRangee(s, RangeeNeufEI("(F)(G90)(A3)", "1B", "1Bd", w4), {});
  } else {
    // A closing row: a heading row here would stand alone at the page's foot.
    AjouteRangee(s, "FMG/" + w4, total);
    AjouteRangee(s, "FBG", {" "});
  }
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  s.NouveauTableau();
  FermeChapitre();
}

}  // namespace velmora
