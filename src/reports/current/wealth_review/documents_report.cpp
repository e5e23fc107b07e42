#include "reports/current/wealth_review/documents_report.h"

#include <string>

namespace velmora {

namespace {

struct LigneListe {
  int blancs;  // after the dash
  const char* texte;
  bool espaceApres;
};

const LigneListe kListe[] = {
    {6, "Carte National d'Identité en cours de validité.", false},
    {6, "Avis d'imposition", false},
    {9, "2042 -> IRPP", false},
    {9, "2044 -> revenus Fonciers + IFI(2042K)", false},
    {9, "2072 -> SCI", false},
    {9, "etc ...", true},
    {6, "Offre de prét + tableaux amortissement des emprunts.", false},
    {6, "Relvés de compte pour chaque compte epargne en cours.", false},
    {6, "Avis de situation d'assurance vie + assurance décès.", false},
    {10, "+ Conditions générales et particulières des CAV", false},
    {10, "-> IDEM pour les contracts de capitalisations.", true},
    {6, "Le dernier bilan pour chaque société.", true},
    {6, "Un relevés de carrière de moins d'un ans ou le plus récent.", true},
    {6, "Actes de donation.", false},
    {6, "Testament", false},
    {6, "Détail de la convention matrimonial s'il y a lieu.", false},
};

}  // namespace

void TImp_DocAPreparer_V2::ImprimePiedMode1(Tsimpression& s) {
  EcritLignePied("", 1);
  s.AppliqueStyle("PIED2");
  EcritLignePied("Documents à préparer", 2);
}

void TImp_DocAPreparer_V2::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  s.ChargePolices();
  const Drapeaux drapeaux = LitDrapeaux(flags);
  AjouteSignet("IMP_Documents à préparer");
  if (NouvellePageRequise) NouvellePageChapitre(s);
  if (drapeaux[kOptionPremierDrapeau] != "N") ImprimeDocumentsAPreparer();
}

void TImp_DocAPreparer_V2::ImprimeDocumentsAPreparer() {
  Tsimpression s(this);
  s.EcritEntetePied("1,1");
  s.ImprimeElement("Titre", "DOCUMENTS A PREPARER ; ;DIVUVA");
  s.LimiteBas = 230;
  AjouteSignet("Documents à préparer ;" + CodeDocument + ";2");
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  s.ComposeStyle("TEXTE1", "S::GRAS");
  s.EcritTexte(
      "Afin de réaliser une étude patrimoniale complète et précise, veuillez préparer, dans la "
      "mesure du possible, les documents suivants : ",
      0, "", 0);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  for (const LigneListe& l : kListe) {
    s.EcritTexte(std::string(12, ' ') + "-" + std::string(l.blancs, ' ') + l.texte, 0, "", 0);
    NouvelleLigne();
    if (l.espaceApres) NouvelleLigne();
  }
  NouvellePageRequise = true;
}

}  // namespace velmora
