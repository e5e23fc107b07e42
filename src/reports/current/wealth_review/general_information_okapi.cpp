// The OkapiWealthCo edition's own opening of the general information: a
// cover page with the adviser's and the accountant's details side by side,
// then the letter that presents the study.
#include <array>
#include <string>

#include "foundation/database/items/utilisat.h"
#include "reports/current/wealth_review/general_information_records.h"
#include "reports/current/wealth_review/general_information_report.h"

namespace velmora {

const ServicesOkapiWealthCo kServicesOkapiWealthCo{
    "Horizon Patrimoine",   // the advisory offer
    "Sélection Patrimoine", // the offer of products
    "Suivi Patrimoine Plus",  // the follow-up contract
};

namespace {

constexpr int kOkapiSlots = 6;
constexpr int kOkapiClipartCode = 1, kOkapiComptableNom = 32, kOkapiComptableTelephone = 33,
              kOkapiComptableTelecopie = 34, kOkapiComptableEmail = 35;

const char kOkapiCorps[] = "S::POLICE:01,TAILLE:11";
const char kOkapiGras[] = "S::GRAS,POLICE:01,TAILLE:11";
const char kOkapiSouligne[] = "S::SOULIGNE,POLICE:01,TAILLE:11";

bool LitConseillerOkapi() {
  return infos_generales::LitPresent("UTILISAT", "NUMCOMMER", CodeDossierCourant.substr(0, 2),
                                     items::utilisat::Numero);
}

float ColonneNomOkapi(const std::string& nom) {
  const int n = static_cast<int>(nom.size());
  return n > 19 ? 102.0f - 5.0f * static_cast<float>(n - 19) : 102.0f;
}

}  // namespace

void PagesGenerales::ImprimePageGardeOkapiWealthCo() {
  using namespace infos_generales;
  const TDetailClient vide;
  const TDetailClient& d = DetailClientCourant ? *DetailClientCourant : vide;
  Tsimpression s(&r_);
  r_.AjouteSignet("Page de garde;" + r_.CodeDocument + ";" + std::to_string(NumeroChapitre));
  s.EcritEntetePied("1,2");
  s.LimiteBas = 260;
  s.AppliqueStyle("TEXTE1");
  r_.NouvelleLigne();
  for (int garde = 0; garde < 200 && r_.PositionY() <= 53; ++garde) r_.NouvelleLigne();
  r_.NouvelleLigne();
  s.ComposeStyle("S::POLICE:02,TAILLE:20,GRAS,GAUCHE", "");
  for (int i = 0; i < 4; ++i) r_.NouvelleLigne();
  const bool couple = d.EstMarie || d.EstPacse || d.EstConcubin;
  s.EcritTexte(d.Civilite + (couple ? " & " + d.CiviliteConjoint : std::string()),
               ColonneNomOkapi(d.PrenomNom()), "", 1);
  r_.NouvelleLigne();
  s.EcritTexte(d.PrenomNom(), ColonneNomOkapi(d.PrenomNom()), "", 1);
  r_.NouvelleLigne();
  s.ComposeStyle("S::POLICE:02,TAILLE:12,ITALIQUE,GAUCHE", "");
  r_.NouvelleLigne();
  r_.NouvelleLigne();
  s.EcritTexte(MajusculeInitiale(RedigeDate(DonneDateReelle(), true, true, 1, true)), 102, "", 1);

  // The two columns' slots, 1 to 6 (index 0 unused).
  std::array<std::string, kOkapiSlots + 1> conseiller{}, comptable{};
  const bool trouve = LitConseillerOkapi();
  if (trouve) {
    const char* u = "UTILISAT";
    conseiller[1] = SansBlancsFinaux(TexteItemHF(u, items::utilisat::NomConseiller));
    if (!Blanc(TexteItemHF(u, items::utilisat::Portable)))
      conseiller[4] = "Portable : " + SansBlancsFinaux(TexteItemHF(u, items::utilisat::Portable));
    if (!Blanc(TexteItemHF(u, items::utilisat::Email)))
      conseiller[5] = "Mail : " + SansBlancsFinaux(TexteItemHF(u, items::utilisat::Email));
  }
  if (LitPresent("CLIPART", "CODCLI", Gauche(CodeDossierCourant, 8) + "1", kOkapiClipartCode) &&
      !Blanc(TexteItemHF("CLIPART", kOkapiComptableNom))) {
    auto valeur = [](int item) { return SansBlancsFinaux(TexteItemHF("CLIPART", item)); };
    comptable[1] = valeur(kOkapiComptableNom);
    if (!valeur(kOkapiComptableTelephone).empty())
      comptable[2] = "Téléphone : " + valeur(kOkapiComptableTelephone);
    if (!valeur(kOkapiComptableTelecopie).empty())
      comptable[3] = "Télécopie : " + valeur(kOkapiComptableTelecopie);
    if (!valeur(kOkapiComptableEmail).empty()) comptable[5] = "Mail : " + valeur(kOkapiComptableEmail);
  }

  s.AppliqueStyle("TEXTE1");
  for (int garde = 0; garde < 200 && r_.PositionY() <= 217; ++garde) r_.NouvelleLigne();
  s.Placement = 1;
  const std::string cinq = "/15,60,20,60,15/c,c,c,c,c";
  AjouteRangee(s, "TB" + cinq, {"", "", "", "", ""});
  // Each column's filled slots one under the other, without gaps.
  size_t curseurConseiller = 1, curseurComptable = 1;
  auto avance = [](const std::array<std::string, kOkapiSlots + 1>& slots, size_t& curseur) {
    while (curseur < kOkapiSlots && slots[curseur].empty()) ++curseur;
  };
  for (int rang = 0; rang < 7; ++rang) {
    avance(conseiller, curseurConseiller);
    avance(comptable, curseurComptable);
    AjouteRangee(s, "LB" + cinq,
                 {"", conseiller[curseurConseiller], "", comptable[curseurComptable], ""});
    if (curseurConseiller < kOkapiSlots) ++curseurConseiller;
    if (curseurComptable < kOkapiSlots) ++curseurComptable;
  }
  // The dossier's adviser's address; without his record, none (never the
  // address another record left in the buffer).
  std::string adresse;
  if (trouve) {
    const char* u = "UTILISAT";
    for (int l = 1; l <= 3; ++l)
      adresse += SansBlancsFinaux(LigneTexteTriple(u, items::utilisat::Adresse, l)) + " ";
    adresse += SansBlancsFinaux(TexteItemHF(u, items::utilisat::CodePostal)) + " " +
               SansBlancsFinaux(TexteItemHF(u, items::utilisat::Ville));
    if (!Blanc(TexteItemHF(u, items::utilisat::Telephone)))
      adresse += " Tél : " + SansBlancsFinaux(TexteItemHF(u, items::utilisat::Telephone));
    if (!Blanc(TexteItemHF(u, items::utilisat::Telecopie)))
      adresse += " Fax : " + SansBlancsFinaux(TexteItemHF(u, items::utilisat::Telecopie));
  }
  AjouteRangee(s, "LB/170/c", {adresse});
  AjouteRangee(s, "FB" + cinq, {"", "", "", "", ""});
  r_.NouvelleLigne();
  r_.NouvellePageRequise = true;
}

void PagesGenerales::ImprimeLettreOkapiWealthCo() {
  using namespace infos_generales;
  const ServicesOkapiWealthCo& sv = kServicesOkapiWealthCo;
  Tsimpression s(&r_);
  auto run = [&s](const char* style, const std::string& t) {
    s.ComposeStyle(style, "");
    s.EcritTexte(t, 0, "", 0);
  };
  auto lignes = [this](int n) {
    for (int i = 0; i < n; ++i) r_.NouvelleLigne();
  };
  r_.AjouteSignet("Planification financière;" + r_.CodeDocument + ";" + std::to_string(NumeroChapitre));
  s.EcritEntetePied("1,2");
  s.LimiteBas = 260;
  s.ComposeStyle(kOkapiCorps, "");
  lignes(8);
  run(kOkapiCorps, "Nous avons le plaisir de vous remettre le dossier ");
  run(kOkapiGras, std::string("'") + sv.offreConseil + "'");
  run(kOkapiCorps, " de votre ");
  run(kOkapiGras, "PFP ");
  run(kOkapiCorps, ": ");
  lignes(2);
  s.ComposeStyle(kOkapiGras, "");
  s.EcritTexte("PLANIFICATION FINANCIERE PERSONNALISEE.", 50, "", 3);
  lignes(2);
  s.ComposeStyle(kOkapiCorps, "");
  run(kOkapiCorps,
      "Cette étude, établie à partir des éléments que vous nous avez communiqués "
      "confidentiellement lors de votre Analyse Patrimoniale, se base sur votre situation et vos "
      "besoins actuels.");
  lignes(2);
  run(kOkapiCorps, textesAnciens_
                       ? "Elle tient compte des objectifs patrimoniaux que vous vous êtes fixés et que "
                         "nous avons validés ensemble. Elle a pour but de vous aider à "
                       : "Elle tient compte des objectifs patrimoniaux que vous vous êtes fixés avec "
                         "votre conseiller et a pour but de vous aider à ");
  run(kOkapiSouligne,
      "choisir la stratégie patrimoniale la mieux adaptée aux degrés de risque et à l'horizon de "
      "placement que vous êtes prêts à accepter.");
  r_.NouvelleLigne();
  s.ComposeStyle(kOkapiCorps, "");
  run(kOkapiCorps, "Les ");
  run(kOkapiGras, std::string("'") + sv.offreConseil + "' ");
  run(kOkapiCorps,
      "proposées sont en harmonie avec les législations actuellement en vigueur.Elles seront "
      "mises en place, si nécessaire, avec les professionnels habilités. ");
  r_.NouvelleLigne();
  run(kOkapiCorps, std::string("Elles peuvent être accompagnées, si vous le souhaitez, de '") +
                       sv.offreProduits +
                       "', notre gamme de solutions diversifiées et spécifiques que nous sommes "
                       "à même de vous proposer.");
  lignes(2);
  run(kOkapiCorps,
      std::string("Enfin, parce que votre situation familiale et les différentes législations "
                  "évoluent, ") +
          (textesAnciens_ ? "parce que la conjoncture économique est mouvante, "
                          : "tout comme l'environnement économique, "));
  run(kOkapiSouligne, textesAnciens_ ? "il est indispensable d'effectuer un bon suivi patrimonial "
                                       "prenant en compte toutes ces évolutions."
                                     : "il est indispensable d'effectuer un bon suivi patrimonial, "
                                       "régulier et dans la durée.");
  s.ComposeStyle(kOkapiCorps, "");
  lignes(2);
  run(kOkapiCorps, "Notre contrat ");
  run(kOkapiGras, std::string(sv.contratSuivi) + " ");
  run(kOkapiCorps,
      "matérialise cet impératif. Il nous permet de vous accompagner dans le temps avec :");
  r_.NouvelleLigne();
  for (const char* puce :
       {"La mise à jour annuelle de votre bilan patrimonial.",
        "L'évaluation annuelle de vos investissements.",
        "Une assistance téléphonique centralisée.",
        "Des informations privilégiées et des offres exclusives."}) {
    run(kOkapiCorps, std::string("     - ") + puce);
    r_.NouvelleLigne();
  }
  lignes(3);
  run(kOkapiCorps,
      "Votre Conseil en Gestion de Patrimoine est à votre disposition pour tout complément "
      "d'information.");
  lignes(4);
  run(kOkapiCorps,
      std::string("Les informations que nous sommes susceptibles de vous demander sont ") +
          (textesAnciens_ ? "nécessaires à l'accomplissement de notre mission de Conseil en Gestion "
                            "de Patrimoine, et sont uniquement destinées à notre société et ses "
                            "partenaires. "
                          : "nécessaires au conseil en gestion de patrimoine et sont destinées "
                            "exclusivement à notre cabinet et à ses partenaires. ") +
          "Conformément à la loi n° 78-17 du 6 janvier 1978 relative à l'informatique, aux fichiers "
          "et aux libertés, vous disposez d'un droit d'accès, de rectification et de suppression en "
          "adressant votre demande à :");
  lignes(3);
  if (LitConseillerOkapi()) {
    const char* u = "UTILISAT";
    auto valeur = [u](int item) { return SansBlancsFinaux(TexteItemHF(u, item)); };
    const std::string nom = valeur(items::utilisat::NomConseiller);
    const std::string entete = valeur(items::utilisat::NomResponsable);
    s.Placement = 1;
    const std::string quatre = "/15,70,20,70/c,c,c,c";
    AjouteRangee(s, "TB" + quatre, {"", "", "", ""});
    AjouteRangee(s, "(L)(G100)(AG11)" + quatre, {"", nom, "", entete});
    AjouteRangee(s, "(L)(G100)(AG11)" + quatre,
                 {"", nom.empty() ? "" : valeur(items::utilisat::Qualite), "",
                  entete.empty() ? "" : valeur(items::utilisat::QualiteResponsable)});
    AjouteRangee(s, "FB/180/c", {""});
  }
  lignes(3);
  s.EcritTexte(RedigeDate(DonneDateReelle(), true, true, 1, false), 0, "", 0);
  r_.NouvellePageRequise = true;
}

}  // namespace velmora
