// The sole proprietorship study's chapters as each layout and edition draws
// them: the current layout's, then the older layout's outside and inside
// the Talmo edition (whose tables the current layout took over), with the
// older layout's own text on the donation.
#include <vector>

#include "document/style/editions.h"
#include "reports/current/business/sole_proprietorship_report.h"

namespace velmora {

const VarianteCessionEI kCessionEICourante{
    "S::POLICE:05,TAILLE:09", "S::POLICE:05,TAILLE:09", "S::POLICE:05,TAILLE:09", 41, false,
    false, 2, false, &SectionsGeneralitesEI};

namespace {

const std::array<SectionGeneralitesEI, 4>& SectionsGeneralitesEIAnciennes() {
  // The income section and the opening of the gains' section read as the
  // current layout's.
  static const std::array<SectionGeneralitesEI, 4> sections = [] {
    const std::array<SectionGeneralitesEI, 4>& courantes = SectionsGeneralitesEI();
    std::array<SectionGeneralitesEI, 4> r{{
      {"Donation de l'entreprise individuelle",
       {"La donation de l'entreprise individuelle entraîne trois types de taxation. La cessation "
        "d'activité pour le donateur génère l'imposition  des revenus non encore déclarés et "
        "celle des plus-values jusqu'ici latentes. Enfin, elle occasionne des droits "
        "d'enregistrement, ",
        ""}},
      courantes[1],
      {"Droits d'enregistrement",
       {"La donation de l'entreprise individuelle est soumise aux droits de donation comme tous "
        "les types de biens. Toutefois, il existe des régimes de faveur spécifiques :  ",
        "     -\tl'art. 790 A du CGI qui instaure un abattement de 300 000 € lorsque la donation "
        "est réalisée au profit de salariés ayant au moins 2 ans de présence; ",
        "     -\tl'art. 787 C du CGI qui prévoit une diminution de l'assiette taxable de 75 %. "
        "Aussi bien sur l'entreprise elle-même que sur l'ensemble des biens meubles et "
        "immeubles corporels ou incorporels dans la mesure où ils sont indispensables à "
        "l'exploitation.",
        "",
        "Ces dispositions peuvent, sous conditions, se cumuler. S'y ajoutent les réductions de "
        "droits en fonction de l'âge du donateur,  prévues à l'article 790 du CGI sauf en cas de "
        "réserve d'usufruit. Depuis le 1er janvier 2005, le passif peut être déduit des éléments "
        "de l'actif  (art.776 bis  du CGI)",
        ""}},
      {"Plus-values",
       {"     -\tl'art. 151 septies du CGI s'applique aux entreprises dont le CA HT est inférieur "
        "à 350 000 € pour les entreprises de vente et de 126 000 € pour les entreprises de "
        "services; ",
        "     -\tl'art. 238 quindecies concerne les biens cédés d'une valeur inférieure à "
        "500 000 €.",
        "     -\tl'art. 151 septies B prévoit un abattement sur les plus-values à long terme pour "
        "l'immobilier d'exploitation inscrit au bilan qui devient taxable pour cause de "
        "cessation d'activité du donateur.",
        "",
        "Le régime de report d'imposition de l'article 41 du CGI, non cumulable avec les "
        "précédents, (sauf 151 septies B) permet une exonération totale et définitive sous "
        "condition d'exploitation de l'entreprise par le donataire, pendant au moins 5 ans.",
        "",
        "Le donateur et le donataire se trouvent donc dans l'obligation de choisir entre deux "
        "solutions lorsqu'une plus-value partielle subsiste après application des régimes "
        "d'exonération.",
        "",
        "Soit le donateur opte pour un régime d'exonération qui lui permet de se libérer "
        "immédiatement de l'impôt de plus-value qui peut être faible, soit le donataire choisit "
        "de reporter une plus-value plus importante s'il est certain de rester à la tête de "
        "l'entreprise pendant 5 ans.",
        "",
        "Naturellement, si les revenus du donateur sont déficitaires, les plus-values de cession "
        "s'imputant sur les revenus, il n'y a aucun intérêt à demander l'application de "
        "l'article 41.",
        "",
        "La donation de l'entreprise individuelle ne permettant pas de gommer les plus-values, il "
        "peut être judicieux d'envisager la mise en société avec report d'imposition dans le "
        "cadre des dispositions de l'article 151 octies du CGI. Les titres de la nouvelle "
        "entreprise à l'IS seront ensuite transmis pour tout ou partie à l'enfant repreneur.",
        "Lorsque l'entreprise individuelle constitue l'essentiel du patrimoine de "
        "l'entrepreneur, en présence de plusieurs héritiers, cette solution à l'avantage, grâce "
        "à la donation-partage, d'éviter à l'enfant repreneur, la charge d'une soulte, au profit "
        "des cohéritiers, bien souvent impossible à assumer."}},
    }};
    std::vector<const char*>& plusValues = r[3].paragraphes;
    plusValues.insert(plusValues.begin(), courantes[3].paragraphes.begin(),
                      courantes[3].paragraphes.begin() + 3);
    return r;
  }();
  return sections;
}

const VarianteCessionEI kCessionEIAncienne{
    "S::POLICE:02,TAILLE:10", "S::POLICE:01,TAILLE:09", "S::POLICE:02,TAILLE:12", 35, true,
    true, 5, true, &SectionsGeneralitesEIAnciennes};
// Two lines, not five, over the professional gains: the edition's taller
// rows would push the table's total onto a page of its own.
const VarianteCessionEI kCessionEIAncienneTalmo{
    "S::POLICE:05,TAILLE:09", "S::POLICE:05,TAILLE:09", "S::POLICE:05,TAILLE:09", 41, false,
    true, 2, false, &SectionsGeneralitesEIAnciennes};

}  // namespace

const VarianteCessionEI& VarianteCessionEIAncienne() {
  return EstEditionTalmo() ? kCessionEIAncienneTalmo : kCessionEIAncienne;
}

}  // namespace velmora
