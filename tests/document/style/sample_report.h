// A report drawn the way the real report classes draw: a divider page, a
// chapter band, a table of 60 rows whose headings run over two pages, a
// chart, headers and footers with page numbers. Shared by the end-to-end
// test and the pages-per-second benchmark.
#pragma once

#include <memory>
#include <string>

#include "document/charts/chart.h"
#include "document/style/style_printing.h"

namespace velmora::testing {

class RapportEssai : public Timp_rtf_document {
 public:
  static constexpr int kLignes = 60;

  using Timp_rtf_document::Timp_rtf_document;

  void Imprime(const std::string&) override {
    imp_ = std::make_unique<Tsimpression>(this);
    Tsimpression& imp = *imp_;
    imp.ChargePolices();
    imp.SautPage(false, false, 10, 15);
    AjouteSignet("IMP_Bilan patrimonial");
    imp.EcritEntetePied("1,2");
    imp.ImprimeElement("INTERCALAIRE",
                       "DIVUVA;Bilan patrimonial;M. et Mme DUPONT;Les actifs;La répartition");

    imp.SautPage(false, false, 10, 15);
    AjouteSignet("Les actifs;IMPBILAN;2");
    imp.EcritEntetePied("1,1");
    imp.ImprimeElement("TITRE", "Bilan patrimonial;Les actifs;1");
    imp.ImprimeElement("MONTANT", "0");
    imp.LimiteBas = 260;
    imp.FixePlacement(3);
    const std::string colonnes = "/90,30,30,30/g,d,d,d";
    imp.NouveauTableau();
    imp.AjouteLigne("THG2" + colonnes, " ");
    imp.AjouteLigne("TMG9" + colonnes, "Bien\\Valeur\\Part\\Revenu");
    imp.AjouteLigne("TBG" + colonnes, " ");
    long total = 0;
    for (int i = 1; i <= kLignes; ++i) {
      const long valeur = 10000L * i + 2500;
      total += valeur;
      imp.AjouteLigne("L1" + colonnes, "Bien n° " + std::to_string(i) + " : résidence\\" +
                                           std::to_string(valeur) + " €\\" +
                                           std::to_string(i % 7 + 1) + ",5 %\\" +
                                           std::to_string(valeur / 25) + " €");
    }
    imp.AjouteLigne("FMG" + colonnes, "Total\\" + std::to_string(total) + " €\\100 %\\ ");
    imp.AjouteLigne("FBG" + colonnes, " ");

    if (PositionY() > 180) imp.SautPage(true, false, 10, 15);
    AjouteSignet("La répartition;IMPBILAN;2");
    imp.ImprimeElement("SAUT", "9,2");
    imp.EcritTexte("Répartition du patrimoine", 0, "TITRE GRAPHE", 0);
    Tgraphe graphe;
    const PicturePtr camembert = graphe.GenereGraphe(
        {"INIT=!", "#PARAMETRES=DIMENSIONXY=140+70+5", "#PARAMETRES=TYPEGRAPHE=5",
         "#VALEURS=#1 1250000", "#COULEURS=#1 " + imp.CouleurGraphe(1),
         "#ETIQUETTES=Immobilier", "#VALEURS=#1 420000", "#COULEURS=#1 " + imp.CouleurGraphe(2),
         "#ETIQUETTES=Financier", "#VALEURS=#1 180000", "#COULEURS=#1 " + imp.CouleurGraphe(3),
         "#ETIQUETTES=Professionnel", "FIN=!"});
    InsereImage(camembert, 16, 140, 70, 3);
    imp.EcritTexte("Le patrimoine immobilier représente les deux tiers de l'ensemble.", 0,
                   "TEXTE1", 0);
    NouvelleLigne();
  }

  // Headers and footers choose their own font: a page break can come in the
  // middle of a table row's font.
  void ImprimeEntete(int) override {
    PoliceRubrique();
    EcritLigneEntete("Bilan patrimonial", 2);
  }
  void ImprimePied(int) override {
    PoliceRubrique();
    EcritLignePied("M. et Mme DUPONT", 1);
    EcritLignePied("Page <%page%>/<%nbpage%>", 2);
  }

 private:
  void PoliceRubrique() {
    ChoisitPoliceNumero(5);
    FixeTaille(8);
    FixeStyle(56);
    FixeCouleur(RTF_G);
  }

  std::unique_ptr<Tsimpression> imp_;
};

}  // namespace velmora::testing
