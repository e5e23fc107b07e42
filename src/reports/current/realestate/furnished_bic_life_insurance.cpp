#include <string>

#include "reports/current/realestate/furnished_bic_report.h"

namespace velmora {

void Timp_SimnBIC_V2::ImprimeComparatifAssuranceVie() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Comparatif avec l'assurance-vie ;DIVUVA",
                     "Comparatif avec l'assurance-vie;", 7, 230);
  // No designation nor currency line; the table's headings and rows
  // centred, a rate of zero left out whatever form the cell writes it in.
  static const ComparatifEtude kComparatif = [] {
    const std::string d = "15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c";
    ComparatifEtude v = ComparatifCourant();
    v.designation = false;
    v.sautsDuree = 2;
    v.valeursExprimees = false;
    v.entete = {{"THG/" + d, {" "}},
                {"TMG/" + d, {"Année", "Age", "Versement", "Frais", "Rdt", "R Net", "Retraits", "Retraits", "Epargne"}},
                {"TMG/" + d, {" ", " ", " ", "%", "%", "%", " ", "nets", " "}}};
    v.largeursRangees = "15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c";
    v.styleTexte1 = false;
    v.tauxNumeriques = true;
    return v;
  }();
  ImprimeCorpsComparatif(s, kComparatif);
}

}  // namespace velmora
