#include "reports/current/tax_projection/sci_acquisition_variants.h"

#include <cmath>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/property_company_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/block_tables.h"
#include "reports/current/tax_projection/sci_tables.h"

namespace velmora {

namespace {

const char kLigneTypeSCI[] = "IWTYPESCI";
constexpr float kLimiteTableauxSCI = 230;
// The fiscality chapter's page is set further right than the others.
constexpr float kMargeGaucheFiscalite = 15;

// Which kinds have a chapter; a kind outside 1..5 counts as "autre".
struct PresenceChapitre {
  ChapitreSCI chapitre;
  bool types[6];  // [0] any other kind, then kinds 1 to 5
};

constexpr PresenceChapitre kPresences[] = {
    {ChapitreSCI::Parametres, {true, true, true, true, true, true}},
    {ChapitreSCI::Usufruit, {false, false, true, true, false, false}},
    {ChapitreSCI::ResultatFoncier, {true, true, true, false, false, false}},
    {ChapitreSCI::Fiscalite, {true, true, true, true, true, false}},
    {ChapitreSCI::Tresorerie, {true, true, true, true, true, false}},
    {ChapitreSCI::AcquisitionSociete, {true, false, true, true, false, false}},
    {ChapitreSCI::ResultatSociete, {true, true, true, true, true, true}},
    {ChapitreSCI::TresorerieSociete, {true, true, true, true, true, true}},
    {ChapitreSCI::Cession, {true, true, true, true, true, true}},
};

int RangType(int type) { return type >= 1 && type <= 5 ? type : 0; }

bool ComptesSCI(int type) { return type == kSCIUsufruitParts || type == kSCIOptionIS; }

// The partner's chapters: the current layout heads every row with the white
// band; the older one rules them by groups, its lines narrower than its
// headings in the taxation's rate columns.
const VarianteAssocieSCI kAssocieActuelSCI{
    {"15,73,72/c,c,c", {}, "15,18,18,19,18,18,18,18,18/c,c,c,c,c,c,c,c,c", {}, kAG7, {},
     "15,18,18,19,18,18,18,18,18/c,d,d,d,d,d,d,d,d"},
    {"19,72,72,18/c,c,c,c,c", {}, "11,8,22,8,21,21,22,8,21,21,18/c,c,c,c,c,c,c,c,c,c,c", {}, kAG7, {},
     "11,8,20,10,21,21,20,10,21,21,18/c,d,d,d,d,d,d,d,d,d,d"},
    "+ PS",
    "   - Le revenu net imposable correspond à la somme de tous les revenus déclarés par le foyer fiscal "
    "(salaires, pensions, revenus fonciers, revenus de capitaux mobiliers...), diminuée des abattements, "
    "des déficits imputables et des charges déductibles. C'est à partir de ce revenu et du nombre de "
    "parts du foyer qu'est calculé l'impôt au barème progressif.",
    "   - Les réductions d'impôt sont les sommes déduites de l'impôt au barème. Elles ne peuvent excéder "
    "l'impôt au barème augmenté des impositions forfaitaires : la part d'une réduction qui dépasse ce "
    "montant n'est pas remboursée.",
};

const VarianteAssocieSCI kAssocieAncienSCI{
    {"15,72,72/c,c,c",
     {"", "1DG", ""},
     "15,18,18,18,18,18,18,18,18/c,c,c,c,c,c,c,c,c",
     {"", "1G", "", "", "", "1G", "", "", "", ""},
     kAG3,
     {"1BD", "1B", "1B", "1B", "1BD", "1B", "1B", "1B", "1B"},
     "15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d"},
    {"18,71,71,18/c,c,c,c,c",
     {"", "1DG", "1D", ""},
     "10,8,22,7,21,21,22,7,21,21,18/c,c,c,c,c,c,c,c,c,c,c",
     {"", "1D", "", "", "", "1D", "", "", "", "1D", ""},
     kAG7,
     {"1B", "1BD", "1B", "1B", "1B", "1BD", "1B", "1B", "1B", "1BD", "1B"},
     // The rates need 10 mm in the lines' font ("30.00"); the income
     // columns give the millimetre.
     "10,8,19,10,21,21,19,10,21,21,18/c,d,d,d,d,d,d,d,d,d,d"},
    "+PS",
    "   - Le revenu net imposable correspond à la somme de tous les revenus déclarés auxquels sont déduits "
    "les abattements et les déductions de revenus (pensions alimentaires,...). Il permet de calculer "
    "l'impôt au barème.",
    "   - Les réductions d'impôt sont les sommes déduites de l'impôt au barème. Si le total des réductions "
    "est supérieur à l'impôt au barème + les impôts forfaitaires, le supplément n'est pas remboursé.",
};

const char kArticle238BisKActuel[] =
    "Lorsque les droits dans une société ou un groupement mentionnés aux articles 8, 8 quinquies, "
    "239 quater, 239 quater B, 239 quater C ou 239 quater D dont les bénéfices ne sont pas soumis à "
    "l'impôt sur les sociétés sont inscrits à l'actif d'une personne morale passible de l'impôt sur les "
    "sociétés dans les conditions de droit commun ou d'une entreprise industrielle, commerciale ou "
    "agricole imposable à l'impôt sur le revenu de plein droit selon un régime de bénéfice réel, la part "
    "de bénéfice correspondant à ces droits est déterminée selon les règles applicables au bénéfice "
    "réalisé par la personne ou l'entreprise qui détient ces droits.";

const char kArticle238BisKAncien[] =
    "Lorsque les droits dans une société ou un groupement mentionnés aux articles 8, 8 quinquies, "
    "239 quater, 239 quater B, 239 quater C, 239 quater D sont inscrits à l'actif d'une personne morale "
    "passible de l'impôt sur les sociétés dans les conditions de droit commun ou d'une entreprise "
    "industrielle, commerciale, artisanale ou agricole imposable à l'impôt sur le revenu de plein droit "
    "selon un régime de bénéfice réel, la part de bénéfice correspondant à ces droits est déterminée selon "
    "règles applicables au bénéfice réalisé par la personne ou l'entreprise qui détient ces droits.";

const VarianteCessionSCI kCessionActuelleSCI{
    "Dans le calcul de fiscalité à la sortie, nous avons pris l'hypothèse d'un abandon des exonérations pour "
    "durée de détention. Cette exonération prend la forme d'un abattement de 10 % par année de détention "
    "au-delà de la cinquième, appliqué à la plus-value.",
    "Trésorerie restante à distribuer", "Capital restant dû sur emprunt(s)", "Solde à distribuer",
    "Quote-part des dividendes à distribuer"};

// The older labels as that layout printed them.
const VarianteCessionSCI kCessionAncienneSCI{
    "Dans le calcul de fiscalité à la sortie, nous avons pris l'hypothèse d'un abandon des exonérations pour "
    "durée de détention. Cette exonération consiste en un abattement de 10 % par année de détention au-delà "
    "de la 5e année, sur la plus-value constatée.",
    "Trésorerie restant à distribuer", "Capital restant dû sur emprunts", "Solde à distribuer",
    "Quote-part dividendes à distribuer"};

const char kRemarqueResultatSocieteActuelle[] =
    "La société d'exploitation détenant l'usufruit temporaire des parts de la SCI, le résultat fiscal lui "
    "revient et s'ajoute à son propre résultat. L'économie ou le supplément d'impôt indiqué est donc "
    "théorique : il dépend du bénéfice ou du déficit propre de la société d'exploitation.";

const char kRemarqueTresorerieSocieteActuelle[] =
    "Au terme du démembrement, les associés de la SCI détiendront à nouveau la pleine propriété des parts. "
    "En cas de cession de l'immeuble, la plus-value sera totalement exonérée après 30 ans de détention et "
    "partiellement exonérée entre 5 et 30 ans de détention, la durée du démembrement étant comprise dans "
    "la durée de détention.";

const char kRemarqueResultatSocieteAncienne[] =
    "La société d'exploitation détenant l'usufruit temporaire des parts de la SCI, le résultat fiscal lui "
    "revient en complément de son résultat propre. De ce fait, l'économie ou le supplément d'impôt sont "
    "théoriques puisque dépendants du résultat (bénéficiaire ou déficitaire) de la société d'exploitation.";

// Two blanks after the second sentence, as that layout printed it.
const char kRemarqueTresorerieSocieteAncienne[] =
    "Au terme du démembrement, les associés de la SCI détiendront à nouveau la pleine propriété des parts. "
    "Il y a exonération totale de la plus-value en cas de cession de l'immeuble après 30 ans.  Dès lors que "
    "la durée de détention (démembrement compris) se situe entre 5 et 30 ans, l'exonération n'est que "
    "partielle.";

}  // namespace

const VarianteAcquisitionSCI& VarianteAcquisition(bool ancienne) {
  static const VarianteAcquisitionSCI kActuelle{
      false, false, true, false, false, false, &kAssocieActuelSCI, nullptr, kArticle238BisKActuel, true, "$FFFFFF", false,
      kRemarqueResultatSocieteActuelle, kRemarqueTresorerieSocieteActuelle, &kCessionActuelleSCI, true, false};
  static const VarianteAcquisitionSCI kAncienne{
      true, true, false, true, true, true, &kAssocieAncienSCI, "..\\Images\\FormuleVAN.png", kArticle238BisKAncien,
      false, "$D5F1FF", true, kRemarqueResultatSocieteAncienne, kRemarqueTresorerieSocieteAncienne,
      &kCessionAncienneSCI, false, true};
  return ancienne ? kAncienne : kActuelle;
}

bool EtudeAcquisitionSCI::Bandes() const { return !variante.bandesTalmoSeulement || EstEditionTalmo(); }

std::string EtudeAcquisitionSCI::DescripteurEntete(const char* debut, const std::vector<const char*>& codes,
                                                   const std::string& colonnes) const {
  if (!variante.groupesHorsTalmo || EstEditionTalmo()) return "(T)(K)(R9C#BLANC#)/" + colonnes;
  return GroupesAttributs(debut, codes, colonnes);
}

std::string GroupesAttributs(const char* debut, const std::vector<const char*>& codes, const std::string& colonnes) {
  std::string r;
  for (const char* code : codes) r += std::string(r.empty() ? "" : ",") + debut + code + ")(RTF_COULEUR)";
  return r + "/" + colonnes;
}

std::vector<std::string> EtudeAcquisitionSCI::CellulesFinEntete() const {
  return variante.finEnteteBlanche ? std::vector<std::string>{" "} : std::vector<std::string>{};
}

std::vector<ChampChapitreSCI> ChapitresDuType(int type) {
  std::vector<ChampChapitreSCI> r;
  int champ = kOptionPremierDrapeau + 1;
  for (const PresenceChapitre& p : kPresences)
    if (p.types[RangType(type)]) r.push_back({p.chapitre, champ++});
  return r;
}

void EtudeAcquisitionSCI::LitTypeEtude() {
  for (const LigneTravail& l : LignesTravail(r.CleInterfa, kLigneTypeSCI)) {
    const CellulesBloc c = CellulesSCI(l.texte);
    TypeSimulationSCI = ConvertitEnEntier(c[0]);
    CodeSecondaireSCI = ConvertitEnEntier(c[1]);
    break;
  }
  for (const LigneTravail& l : LignesTravail(r.CleInterfa, kLigneIndexationUsufruitSCI)) {
    IndexationValeurLocativeSCI = CellulesSCI(l.texte)[1] == "1";
    break;
  }
}

std::string EtudeAcquisitionSCI::SectionIntercalaire(ChapitreSCI c) const {
  switch (c) {
    case ChapitreSCI::Parametres: return "Paramètres de l'étude";
    case ChapitreSCI::Usufruit: return "Détail de l'évaluation de l'usufruit économique";
    case ChapitreSCI::ResultatFoncier: return "Evolution du résultat foncier de l'associé de la SCI";
    case ChapitreSCI::Fiscalite:
      switch (TypeSimulationSCI) {
        case kSCIPleinePropriete:
        case kSCIUsufruitBatiment: return "Evolution de la fiscalité de l'associé de la SCI";
        case kSCIUsufruitParts: return "Evolution de la fiscalité de la SCI à l'IS (sans y avoir opté)";
        case kSCIOptionIS: return "Evolution de la fiscalité de la SCI à l'IS";
        default: return "";
      }
    case ChapitreSCI::Tresorerie:
      return ComptesSCI(TypeSimulationSCI) ? "Evolution de la trésorerie de la SCI à l'IS"
                                           : "Evolution de la trésorerie de l'associé de la SCI";
    case ChapitreSCI::AcquisitionSociete: return "Paramètre de l'acquisition";
    case ChapitreSCI::ResultatSociete: return "Résultat fiscal pour la société d'exploitation";
    case ChapitreSCI::TresorerieSociete: return "Trésorerie pour la société d'exploitation";
    case ChapitreSCI::Cession: return "Cession de l'immeuble au terme";
  }
  return "";
}

void EtudeAcquisitionSCI::ImprimeChapitre(ChapitreSCI c) {
  switch (c) {
    case ChapitreSCI::Parametres: ImprimeParametresEtude(); break;
    case ChapitreSCI::Usufruit: ImprimeEvaluationUsufruit(); break;
    case ChapitreSCI::ResultatFoncier: ImprimeResultatFoncier(); break;
    case ChapitreSCI::Fiscalite:
      ComptesSCI(TypeSimulationSCI) ? ImprimeFiscaliteSCI() : ImprimeFiscaliteAssocie();
      break;
    case ChapitreSCI::Tresorerie:
      ComptesSCI(TypeSimulationSCI) ? ImprimeTresorerieSCI() : ImprimeTresorerieAssocie();
      break;
    case ChapitreSCI::AcquisitionSociete: ImprimeAcquisitionSocieteExploitation(); break;
    case ChapitreSCI::ResultatSociete: ImprimeResultatSocieteExploitation(); break;
    case ChapitreSCI::TresorerieSociete: ImprimeTresorerieSocieteExploitation(); break;
    case ChapitreSCI::Cession: ImprimeCessionImmeuble(); break;
  }
}

std::vector<ChapitreRapport> EtudeAcquisitionSCI::Chapitres() {
  std::vector<ChapitreRapport> chapitres;
  for (const ChampChapitreSCI& cc : ChapitresDuType(TypeSimulationSCI)) {
    ChapitreRapport c{cc.champ, SectionIntercalaire(cc.chapitre),
                      [this, c = cc.chapitre] { ImprimeChapitre(c); }};
    // The chapter's own page break, through a printer of the driver's own.
    if (variante.pageFiscaliteDecalee)
      c.nouvellePage = [this, c = cc.chapitre] {
        Tsimpression s(&r);
        s.SautPage(false, false, c == ChapitreSCI::Fiscalite ? kMargeGaucheFiscalite : 10, 15);
      };
    chapitres.push_back(std::move(c));
  }
  return chapitres;
}

void EtudeAcquisitionSCI::OuvreChapitreSCI(Tsimpression& s, const OuvertureSCI& ouverture) {
  OuvertureChapitre o{"SIMULATION SCI ; " + std::string(ouverture.section) + ";DIVUVA", ouverture.signet};
  o.numero = 1;
  o.limiteBas = kLimiteTableauxSCI;
  o.style = "TEXTE2";
  o.lignesVides = ouverture.lignes;
  o.placeSignet = PlaceSignet::ApresLimite;
  r.OuvreChapitre(s, o);
}

void EtudeAcquisitionSCI::FermeChapitreSCI() { r.NouvellePageRequise = true; }

void EtudeAcquisitionSCI::ReprendPageChapitreSCI(Tsimpression& s, const std::string& titre,
                                                   const std::string& signet, bool complet) {
  MentionFinChapitre(&r, 275);
  s.SautPage(false, false, 10, 15);
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r, LayoutReport::NomDossierOuvert());
  ImprimeElementTrace(s, "Titre", titre);
  s.LimiteBas = kLimiteTableauxSCI;
  r.AjouteSignet(signet);
  if (!complet) return;
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();
}

int EtudeAcquisitionSCI::FinMentionMontants(int largeur) const {
  const int ecriture = static_cast<int>(std::lround(r.LargeurPage - r.MargeGauche - r.MargeDroite));
  return largeur + (ecriture - largeur) / 2;
}

void EtudeAcquisitionSCI::EcritMentionMontants(Tsimpression& s, int largeur, bool styleFinal) {
  s.AppliqueStyle("TEXTE3");
  r.NouvelleLigne();
  s.EcritTexte("(Montants exprimés en " + DonneLibelleDevise(true) + ")",
               static_cast<float>(FinMentionMontants(largeur)), "", 2);
  r.NouvelleLigne();
  if (styleFinal) s.AppliqueStyle("TEXTE1");
}

}  // namespace velmora
