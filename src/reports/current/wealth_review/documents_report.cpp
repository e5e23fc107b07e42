#include "reports/current/wealth_review/documents_report.h"

#include <string>
#include <vector>

namespace velmora {

namespace {

struct LigneListe {
  int blancs;  // after the dash
  const char* texte;
  bool espaceApres;
};

struct ListeDocuments {
  int lignesAvant;  // before the paragraph, then before the list
  std::vector<LigneListe> lignes;
};

const ListeDocuments& ListeDe(DispositionDocuments d) {
  static const ListeDocuments kActuelle{
      4,
      {
          {6, "Carte nationale d'identité en cours de validité.", false},
          {6, "Avis d'imposition", false},
          {9, "2042 -> IRPP", false},
          {9, "2044 -> revenus fonciers ; 2042-IFI -> IFI", false},
          {9, "2072 -> SCI", false},
          {9, "Autres déclarations s'il y a lieu.", true},
          {6, "Offre de prêt + tableaux d'amortissement des emprunts.", false},
          {6, "Relevés de compte pour chaque compte épargne en cours.", false},
          {6, "Avis de situation d'assurance vie + assurance décès.", false},
          {10, "+ Conditions générales et particulières des CAV", false},
          {10, "-> IDEM pour les contrats de capitalisation.", true},
          {6, "Le dernier bilan pour chaque société.", true},
          {6, "Un relevé de carrière de moins d'un an ou le plus récent.", true},
          {6, "Actes de donation.", false},
          {6, "Testament", false},
          {6, "Détail de la convention matrimoniale s'il y a lieu.", false},
      }};
  // The wealth tax is the IFI since 2018, in the older list as in the current.
  static const ListeDocuments kAncienne{
      6,
      {
          {6, "Avis d'imposition.", false},
          {6, "Déclaration IFI", true},
          {6, "Imprimés 'Taxe foncière'.", false},
          {6, "Imprimés 'Taxe d'habitation'.", true},
          {6, "Documents relatifs aux emprunts.", true},
          {6, "Relevés de comptes titres.", true},
          {6, "Contrats d'assurance-vie avec avis de situation. ", false},
          {6, "Contrats de capitalisation avec avis de situation.", true},
          {6, "Documents relatifs aux donations et aux legs.", true},
          {6, "Relevés annuels de points de retraite.", true},
          {6, "Contrats de prévoyance (individuels et collectifs).", false},
      }};
  return d == DispositionDocuments::Ancienne ? kAncienne : kActuelle;
}

}  // namespace

void TImp_DocAPreparer_V2::ImprimePiedMode1(Tsimpression& s) {
  EcritLignePied("", 1);
  s.AppliqueStyle("PIED2");
  EcritLignePied("Documents à préparer", 2);
}

void TImp_DocAPreparer_V2::ImprimeChapitres(const std::string& flags) {
  ImprimeRapportDocuments(*this, LitDrapeaux(flags), DispositionDocuments::Actuelle);
}

void ImprimeRapportDocuments(LayoutReport& r, const ChampsOptions& drapeaux,
                             DispositionDocuments d) {
  Tsimpression s(&r);
  s.ChargePolices();
  r.AjouteSignet("IMP_Documents à préparer");
  if (r.NouvellePageRequise) LayoutReport::NouvellePageChapitre(s);
  if (drapeaux[kOptionPremierDrapeau] != "N") ImprimeChapitreDocuments(r, d);
}

void ImprimeChapitreDocuments(LayoutReport& r, DispositionDocuments d) {
  const ListeDocuments& liste = ListeDe(d);
  Tsimpression s(&r);
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", "DOCUMENTS A PREPARER ; ;DIVUVA");
  s.LimiteBas = 230;
  r.AjouteSignet("Documents à préparer ;" + r.CodeDocument + ";2");
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < liste.lignesAvant; ++i) r.NouvelleLigne();
  s.ComposeStyle("TEXTE1", "S::GRAS");
  s.EcritTexte(
      "Afin de réaliser une étude patrimoniale complète et précise, veuillez préparer, dans la "
      "mesure du possible, les documents suivants : ",
      0, "", 0);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < liste.lignesAvant; ++i) r.NouvelleLigne();
  for (const LigneListe& l : liste.lignes) {
    s.EcritTexte(std::string(12, ' ') + "-" + std::string(static_cast<size_t>(l.blancs), ' ') +
                     l.texte,
                 0, "", 0);
    r.NouvelleLigne();
    if (l.espaceApres) r.NouvelleLigne();
  }
  r.NouvellePageRequise = true;
}

}  // namespace velmora
