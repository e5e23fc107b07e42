#include "reports/current/realestate/rental_study_report.h"

namespace velmora {

std::string DescripteurEnteteEtude(std::initializer_list<const char*> bords,
                                   const std::string& largeurs) {
  std::string d;
  for (const char* b : bords) {
    if (!d.empty()) d += ",";
    d += std::string("(T)(K)(R9C#BLANC#)(") + b + ")(RTF_COULEUR)";
  }
  return d + "/" + largeurs;
}

namespace {

const VarianteEtudeLocative& VarianteRegime() {
  static const VarianteEtudeLocative v{
      false,
      false,
      {DescripteurEnteteEtude({"", "1G", ""}, "30,90/c,c"),
       DescripteurEnteteEtude({"", "1G", "", ""}, "30,30,30,30/c,c,c,c"),
       DescripteurEnteteEtude({"1BD", "1B", "1B", "1B"}, "30,30,30,30/c,c,c,c"),
       "30,30,30,30/c,d,d,d"},
      {DescripteurEnteteEtude({"", "1DG", ""}, "25,75,75/c,c,c"),
       DescripteurEnteteEtude({"", "1G", "", "", "1G", "", ""}, "25,25,25,25,25,25,25/c,c,c,c,c,c,c"),
       DescripteurEnteteEtude({"1BD", "1B", "1B", "1BD", "1B", "1B", "1B"},
                              "25,25,25,25,25,25,25/c,c,c,c,c,c,c"),
       "25,25,25,25,25,25,25/c,d,d,d,d,d,d"},
      9,
      "THG/174/c",
      "15,15,18,18,18,18,18,18,18,18/c,c,c,c,c,c,c,c,c,c",
      "15,15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d,d",
      {{"Année", "Nb", "Revenu", "Impôt", "Impôt", "Réduction", "Avoir", "Impôt", "Prélèv.",
        "Total"},
       {" ", "parts", "net", "au", "forfaitaire", "d'impôt", "fiscal", "sur le", "sociaux",
        "impôts"},
       {" ", " ", "imposable", "barème", " ", " ", " ", "revenu", " ", " "}},
      kSeparateurBandes,
      174};
  return v;
}

const VarianteEtudeLocative& VarianteFonciere() {
  static const VarianteEtudeLocative v{
      true,
      true,
      {DescripteurEnteteEtude({"", "1G", ""}, "30,120/c,c"),
       DescripteurEnteteEtude({"", "1G", "", "", ""}, "30,30,30,30,30/c,c,c,c,c"),
       DescripteurEnteteEtude({"1BD", "1B", "1B", "1B", "1B"}, "30,30,30,30,30/c,c,c,c,c"),
       "30,30,30,30,30/c,d,d,d,d"},
      // Eight columns of 25 mm would pass the margins of a portrait page:
      // 190 mm in all.
      {DescripteurEnteteEtude({"", "1DG", ""}, "24,96,70/c,c,c"),
       DescripteurEnteteEtude({"", "1G", "", "", "", "1G", "", ""},
                              "24,24,24,24,24,24,23,23/c,c,c,c,c,c,c,c"),
       DescripteurEnteteEtude({"1BD", "1B", "1B", "1B", "1BD", "1B", "1B", "1B"},
                              "24,24,24,24,24,24,23,23/c,c,c,c,c,c,c,c"),
       "24,24,24,24,24,24,23,23/c,d,d,d,d,d,d,d"},
      5,
      "THG/109/c",
      "15,15,18,18,18,25/c,c,c,c,c,c",
      "15,15,18,18,18,25/c,d,d,d,d,d",
      {{"Année", "Nb", "Revenu", "Impôt", "Réduction", "Avoir fiscaux"},
       {" ", "parts", "net", "à taux", "d'impôt", "et"},
       {" ", " ", "imposable", "forfaitaire", "", "crédits d'impôt"}},
      " ",
      // The note sits as for a 102 mm table under this 109 mm one.
      102};
  return v;
}

}  // namespace

const VarianteEtudeLocative& RapportEtudeLocative::Variante() const {
  return std::string(Description().codeImpression) == "IMPVELMORRF" ? VarianteFonciere()
                                                                    : VarianteRegime();
}

}  // namespace velmora
