// The closing chapter of the sole proprietorship's study: the overall cost
// of a donation, or the balance of a sale and its reinvestment per person.
#include <array>
#include <string>

#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/sole_proprietorship_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "reports/current/business/sole_proprietorship_report.h"

namespace velmora {

namespace {

// The beneficiary's name and first name in SUCCRESE.
constexpr int kNomSuccessible = 4;
constexpr int kPrenomSuccessible = 5;

}  // namespace

// Cell 4 of a balance line goes into the third cell's style: only the
// attributes a line style knows pass, anything else leaves the slot empty.
std::string AttributLigneSolde(const std::string& cellule) {
  static const std::array<const char*, 5> admis = {"", "G", "I", "S", "N"};
  const std::string t = RogneEI(cellule);
  for (const char* a : admis)
    if (t == a) return t;
  return "";
}

void CorpsCessionEI::ImprimeCoutDonation() {
  const std::string w1 = "100,30,30/g,d,d", w2 = "5,150,5/g,c,g";
  Tsimpression s(&r_);
  OuvreChapitreEI(s, "Coût global de la donation", "Coût global de la donation", 9);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 5; ++i) NouvelleLigne();

  // The heir is read by its exact key: no neighbour's name for a missing one.
  std::string nom, prenom;
  if (LitEnregistrementExact("SUCCRESE", "CODSUCC", SupprimeEspaces(TexteEI(kLigneBeneficiaireEI)))) {
    nom = RogneEI(TexteItemHF("SUCCRESE", kNomSuccessible));
    prenom = RogneEI(TexteItemHF("SUCCRESE", kPrenomSuccessible));
  }
  s.ComposeStyle(std::string(v_.policeBeneficiaire) + ",GAUCHE", "");
  s.EcritTexte("Bénéficiaire de la donation : " + prenom + " " + nom, 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();

  s.NouveauTableau();
  s.FixePlacement(3);
  const bool report41 = SupprimeEspaces(TexteEI(kLigneArticle41EI, "N")) == "O";
  const auto montant = [&](const char* code) { return VirguleDecimale(TexteEI(code)) + " €"; };
  // The older layout bands the rows by their place in either form of the
  // table, not by a counter.
  const auto ligne = [&](int rang) {
    return LigneEI(rang == 2 || (rang == 4 && !report41) || rang == 5 ? 1 : 0) + w1;
  };
  AjouteRangee(s, "THG/" + w1, {" "});
  AjouteRangee(s, (v_.bandes ? "(T)(G90)(AG9)/" : "(T)(B0)(R9)/") + w2,
               {" ", "Récapitulatif fiscal de la donation", " "});
  AjouteRangee(s, "TMG/" + w1, {" ", " ", " "});
  AjouteRangee(s, "TBG", {" "});
  if (!v_.bandes) AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", " "});
  AjouteRangee(s, "TBAN6", {" "});
  AjouteRangee(s, ligne(1), {"Impôt sur les revenus d'exploitation, provisions et stock", "",
                             montant(kLigneImpotBeneficeEI)});
  AjouteRangee(s, ligne(2), {"Droits de donation", "", montant(kLigneDroitsDonationEI)});
  if (!report41) {
    AjouteRangee(s, ligne(3), {" "});
    AjouteRangee(s, ligne(4), {"Impôt de plus-value", "", montant(kLigneImpotPVCourtTermeEI)});
  } else {
    // Deferred gains stand in the middle column, outside the cost.
    AjouteRangee(s, ligne(3), {" "});
    AjouteRangee(s, ligne(4), {" "});
    AjouteRangee(s, ligne(5), {"Plus-value à court terme", montant(kLigneImpotPVCourtTermeEI), ""});
    AjouteRangee(s, ligne(6), {"Plus-value à long terme", montant(kLigneImpotPVLongTermeEI), ""});
    AjouteRangee(s, ligne(7), {" "});
  }
  FermeTableauEI(s, w1, {"Total", "", montant(kLigneCoutTotalEI)});
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  if (SupprimeEspaces(TexteEI(kLigneBienCommunEI)) == "O") {
    NouvelleLigne();
    s.EcritTexte(
        "L'entreprise est un bien commun des époux : donnée par les deux, chacun applique à sa moitié son "
        "propre abattement (article 779 du CGI) ; les droits ci-dessus sont ceux des deux donations.",
        0, "", 0);
    NouvelleLigne();
  }
  if (report41) {
    NouvelleLigne();
    NouvelleLigne();
    s.ComposeStyle(std::string(v_.police) + ",GAUCHE", "");
    s.EcritTexte(
        "Lorsque le donataire accepte les dispositions de l'article 41 du CGI, les plus-values ne "
        "sont pas taxables entre les mains du donateur. Elles sont reportées pendant cinq ans. A "
        "l'issue de ces cinq années d'exploitation par le donataire-repreneur, les plus-values "
        "sont totalement exonérées.",
        0, "", 0);
    NouvelleLigne();
    NouvelleLigne();
    s.EcritTexte(
        "Les plus-values afférentes à l'immobilier professionnel bénéficient des dispositions "
        "précédentes lorsque ceux-ci sont inclus dans la donation. Bien entendu, les immeubles "
        "qui retournent dans le patrimoine privé du donateur sont taxables immédiatement.",
        0, "", 0);
  }
  NouvelleLigne();
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  // Read by its own code: a missing article 41 row never lands here.
  if (SupprimeEspaces(TexteEI(kLigneArticle787CEI, "N")) == "O") {
    s.ComposeStyle(std::string(v_.police) + ",GAUCHE", "");
    // The commitments are those of the transfer's day: since 2008 keeping the
    // business four years and running it three, before running it five years
    // and keeping it six. A job without the day is read as of today's law.
    const std::string date = SupprimeEspaces(TexteEI(kLigneDateTransmissionEI, ""));
    const bool avant2008 = !date.empty() && date < "20080101";
    s.EcritTexte(
        avant2008
            ? "En vertu de l'article 787 C, l'assiette des droits de donation a été réduite de "
              "75 % contre l'engagement du donataire-repreneur d'exploiter l'entreprise pendant "
              "cinq ans et de la conserver au moins six ans."
            : "En vertu de l'article 787 C, l'assiette des droits de donation a été réduite de "
              "75 % contre l'engagement du donataire-repreneur de conserver l'entreprise pendant "
              "au moins quatre ans et de l'exploiter pendant trois ans.",
        0, "", 0);
    for (int i = 0; i < 4; ++i) NouvelleLigne();
  }
  MentionFinChapitre(&r_, 275);
}

void CorpsCessionEI::ImprimeReinvestissement() {
  const std::string w4 = "80,25,25/g,d,d", w5 = "/39,1,15,15,15,15/g,c,c,c,c,c";
  // The heading cells: shaded around a white gutter, or the edition's.
  std::string h6;
  for (int i = 0; i < 6; ++i)
    h6 += std::string(i ? "," : "") +
          (!v_.bandes ? "(T)(K)(R9C#BLANC#)" : i == 1 ? "(T)(G100)(AG7)" : "(T)(G90)(AG7)");
  const std::string signet = "Réinvestissement";
  Tsimpression s(&r_);
  OuvreChapitreEI(s, "Solde de cession et réinvestissement", signet, 9);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 5; ++i) NouvelleLigne();

  OuvreTableauEI(s, "130/c", "Solde de cession après impôt");
  int k = 0;
  for (const CellulesAffaires& c : GroupeEI(kLigneGeneralitesEI + std::string("3"))) {
    ++k;  // spacers count in the bands
    if (SupprimeBlancs(c[1], 2) == "ESPACE") {
      AjouteRangee(s, (v_.bandes ? kFineEI : "(L)(B0)(T6)()(RTF_NOIR)/") + w4, {" "});
      continue;
    }
    const std::string l = v_.bandes ? (k % 2 ? "(L)(G94)(T10)" : "(L)(G90)(T10)") : "(L)(B0)(R9)";
    AjouteRangee(s,
                 l + "()(RTF_NOIR)," + l + "()(RTF_NOIR)," + l + "(" + AttributLigneSolde(c[4]) +
                     ")(RTF_NOIR)/" + w4,
                 {c[1], MontantEI(c[2], true), MontantEI(c[3], true)});
  }
  FermeTableauEI(s, w4, {" ", " "});
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();

  // The producer pads its amounts to 15 characters: in a 15 mm column the
  // padding alone would cut them; the column's alignment places them.
  const auto net = [](const std::string& t) { return SupprimeBlancs(t, 3); };
  // Person by person: the summary (second number blank) and its lines.
  int derniere = 0;
  for (const LigneAffaires& resume : Lignes().Groupe(kLigneAffectationEI)) {
    const int n = resume.numero;
    if (n == derniere) continue;
    derniere = n;
    const std::vector<LigneAffaires> bloc = Lignes().Numerotees(kLigneAffectationEI, n);
    const CellulesAffaires somme = CellulesEI(bloc.front().texte, 6);
    const bool couple = somme[5] == "Couple";
    // Also when the block's heading and lines would not fit under it: its
    // heading must not stand alone at the page's foot.
    const float hauteur = 40 + 4.5f * static_cast<float>(bloc.size());
    if (PositionY() > 150 || (hauteur < 180 && PositionY() + hauteur > 240)) {
      MentionFinChapitre(&r_, 275);
      s.SautPage(true, false, 10, 15);
      s.LimiteBas = 200;
    }
    s.AppliqueStyle("TITRE GRAPHE");
    for (int i = 0; i < 3; ++i) NouvelleLigne();
    s.EcritTexte(std::string("Affectation du produit de cession") +
                     (couple ? (n == 1 ? " (Monsieur)" : " (Madame)") : ""),
                 0, "", 0);
    s.AppliqueStyle("TEXTE2");
    if (r_.Rtf) r_.Rtf->NouveauParagraphe();
    NouvelleLigne();
    NouvelleLigne();

    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, "TMG/100/c", {" "});
    AjouteRangee(s, h6 + w5, {" ", " ", "Pourcent.", "Montant", "Rendt", "Revenu"});
    AjouteRangee(s, h6 + w5, {" "});
    if (v_.bandes)
      AjouteRangee(s, "TBG", {" "});
    else
      AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", " "});
    AjouteRangee(s, "TBAN6", {" "});
    // The allocations banded from G94, the gutter left white.
    const auto lignes = [&](size_t rang) {
      std::string d;
      for (int i = 0; i < 6; ++i)
        d += std::string(i ? "," : "") +
             (!v_.bandes ? "(L)(B0)(R9)" : i == 1 ? "(L)(G100)(T8)" : rang % 2 ? "(L)(G94)(T8)" : "(L)(G90)(T8)");
      return d + w5;
    };
    for (size_t k = 1; k < bloc.size(); ++k) {
      const CellulesAffaires c = CellulesEI(bloc[k].texte, 10);
      AjouteRangee(s, lignes(k), {c[0], "", net(c[3]), net(c[1]), net(c[4]), net(c[2])});
    }
    for (const char* f : {"EFH/", "EFHC/", "FHG/"})
      if (!v_.bandes || std::string(f) != "EFHC/") AjouteRangee(s, std::string(f) + "100/c", {" "});
    AjouteRangee(s, "FMG" + w5, {" ", " ", net(somme[4]), net(somme[0]), " ", net(somme[1])});
    AjouteRangee(s, "FBG/100/c", {});
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
    if (somme[3] == "1")
      s.EcritTexte("La cession des droits entraîne une cessation totale d'activité.", 0, "", 0);
  }
  MentionFinChapitre(&r_, 275);
}

}  // namespace velmora
