#include "reports/current/tax_projection/sci_report.h"

#include <cmath>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/property_company_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "platform/canvas/picture.h"
#include "platform/paths.h"
#include "reports/common/block_tables.h"
#include "reports/current/tax_projection/sci_tables.h"

namespace velmora {

// Each chapter's opening: the title's section (spaces as printed), its
// outline label and the new lines after "TEXTE2".
struct OuvertureSCI {
  const char* section;
  const char* signet;
  int lignes;
};

namespace {

const char kTitreSCI[] = "SIMULATION SCI ; ";
const char kLigneTypeSCI[] = "IWTYPESCI";
// The net-present-value formula beside the usufruct's explanation.
const char kFormuleVAN[] = "FormuleVAN.jpg";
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

constexpr OuvertureSCI kOuvertureParametres{"Paramètres de l'étude ", "Paramètres de l'étude", 3};
constexpr OuvertureSCI kOuvertureUsufruit{"Détail de l'évaluation de l'usufruit économique",
                                          "Détail de l'évaluation de l'usufruit économique", 4};
constexpr OuvertureSCI kOuvertureFoncier{"Evolution du résultat foncier de l'associé de la SCI",
                                         "Evolution du résultat foncier de l'associé de la SCI", 2};
constexpr OuvertureSCI kOuvertureFiscaliteAssocie{"Evolution de la fiscalité de l'associé de la SCI",
                                                  "Evolution de la fiscalité de l'associé de la SCI", 2};
constexpr OuvertureSCI kOuvertureFiscaliteSansOption{
    "Evolution de la fiscalité de la SCI (IS), sans y avoir opté. ",
    "Evolution de la fiscalité de la SCI (IS), sans y avoir opté.", 2};
constexpr OuvertureSCI kOuvertureFiscaliteIS{"Evolution de la fiscalité de la SCI (IS)",
                                             "Evolution de la fiscalité de la SCI (IS)", 2};
constexpr OuvertureSCI kOuvertureTresorerieSCI{"Evolution de la trésorerie de la SCI (IS)",
                                               "Evolution de la trésorerie de la SCI (IS) ", 2};
constexpr OuvertureSCI kOuvertureTresorerieAssocie{"Evolution de la trésorerie de l'associé de la SCI",
                                                   "Evolution de la trésorerie de l'associé de la SCI", 2};
constexpr OuvertureSCI kOuvertureAcquisition{"Paramètre de l'acquisition par la société d'exploitation",
                                             "Paramètre de l'acquisition par la société d'exploitation", 3};
constexpr OuvertureSCI kOuvertureResultatSociete{"Résultat fiscal pour la société d'exploitation ",
                                                 "Résultat fiscal pour la société d'exploitation ", 3};
constexpr OuvertureSCI kOuvertureTresorerieSociete{"Trésorerie pour la société d'exploitation ",
                                                   "Trésorerie pour la société d'exploitation", 3};
constexpr OuvertureSCI kOuvertureCession{"Cession de l'immeuble au terme ", "Cession de l'immeuble au terme", 7};

int RangType(int type) { return type >= 1 && type <= 5 ? type : 0; }

bool ComptesSCI(int type) { return type == kSCIUsufruitParts || type == kSCIOptionIS; }

// The producer writes its cells padded.
CellulesBloc CellulesSCI(const std::string& texte) {
  CellulesBloc c = DecoupeCellulesBloc(SupprimeBlancs(texte, 3), ",", kCellulesBloc);
  for (std::string& cellule : c) cellule = SupprimeBlancs(cellule, 3);
  return c;
}

}  // namespace

std::vector<ChampChapitreSCI> ChapitresDuType(int type) {
  std::vector<ChampChapitreSCI> r;
  int champ = kOptionPremierDrapeau + 1;
  for (const PresenceChapitre& p : kPresences)
    if (p.types[RangType(type)]) r.push_back({p.chapitre, champ++});
  return r;
}

void Timp_SimAcquisSCI_V2::LitTypeEtude() {
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneTypeSCI)) {
    const CellulesBloc c = CellulesSCI(l.texte);
    TypeSimulationSCI = ConvertitEnEntier(c[0]);
    CodeSecondaireSCI = ConvertitEnEntier(c[1]);
    break;
  }
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneIndexationUsufruitSCI)) {
    IndexationValeurLocativeSCI = CellulesSCI(l.texte)[1] == "1";
    break;
  }
}

std::string Timp_SimAcquisSCI_V2::SectionIntercalaire(ChapitreSCI c) const {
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
      return ComptesSCI(TypeSimulationSCI) ? "Evolution de la trésorerie da la SCI à l'IS"
                                           : "Evolution de la trésorerie de l'associé de la SCI";
    case ChapitreSCI::AcquisitionSociete: return "Paramètre de l'acquisition";
    case ChapitreSCI::ResultatSociete: return "Résultat fiscal pour la société d'exploitation";
    case ChapitreSCI::TresorerieSociete: return "Trésorerie pour la société d'exploitation";
    case ChapitreSCI::Cession: return "Cession de l'immeuble au terme";
  }
  return "";
}

void Timp_SimAcquisSCI_V2::ImprimeChapitre(ChapitreSCI c) {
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

void Timp_SimAcquisSCI_V2::ImprimeChapitres(const std::string& flags) {
  const Drapeaux drapeaux = LitDrapeaux(flags);
  LitTypeEtude();
  std::vector<ChapitreRapport> chapitres;
  for (const ChampChapitreSCI& cc : ChapitresDuType(TypeSimulationSCI)) {
    ChapitreRapport r{cc.champ, SectionIntercalaire(cc.chapitre),
                      [this, c = cc.chapitre] { ImprimeChapitre(c); }};
    // The chapter's own page break, through a printer of the driver's own.
    r.nouvellePage = [this, c = cc.chapitre] {
      Tsimpression s(this);
      s.SautPage(false, false, c == ChapitreSCI::Fiscalite ? kMargeGaucheFiscalite : 10, 15);
    };
    chapitres.push_back(std::move(r));
  }
  DescriptionIntercalaire d;
  d.titreRapport = "Simulation SCI";
  d.titreChapitre = " SIMULATION SCI ";
  d.libelleSignet = "Entête de chapitre...";
  ExecuteChapitres(drapeaux, d, chapitres, [](const Drapeaux&) {
    HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
    return true;
  });
}

void Timp_SimAcquisSCI_V2::OuvreChapitreSCI(Tsimpression& s, const OuvertureSCI& ouverture) {
  OuvertureChapitre o{kTitreSCI + std::string(ouverture.section) + ";DIVUVA", ouverture.signet};
  o.numero = 1;
  o.limiteBas = kLimiteTableauxSCI;
  o.style = "TEXTE2";
  o.lignesVides = ouverture.lignes;
  o.placeSignet = PlaceSignet::ApresLimite;
  OuvreChapitre(s, o);
}

void Timp_SimAcquisSCI_V2::FermeChapitreSCI() { NouvellePageRequise = true; }

void Timp_SimAcquisSCI_V2::ChapitreOuvert(const OuvertureSCI& ouverture) {
  Tsimpression s(this);
  OuvreChapitreSCI(s, ouverture);
  FermeChapitreSCI();
}

void Timp_SimAcquisSCI_V2::ReprendPageChapitreSCI(Tsimpression& s, const std::string& titre,
                                                   const std::string& signet, bool complet) {
  MentionFinChapitre(this, 275);
  s.SautPage(false, false, 10, 15);
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(this, NomDossierOuvert());
  ImprimeElementTrace(s, "Titre", titre);
  s.LimiteBas = kLimiteTableauxSCI;
  AjouteSignet(signet);
  if (!complet) return;
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

int Timp_SimAcquisSCI_V2::FinMentionMontants(int largeur) const {
  const int ecriture = static_cast<int>(std::lround(LargeurPage - MargeGauche - MargeDroite));
  return largeur + (ecriture - largeur) / 2;
}

void Timp_SimAcquisSCI_V2::EcritMentionMontants(Tsimpression& s, int largeur) {
  s.AppliqueStyle("TEXTE3");
  NouvelleLigne();
  s.EcritTexte("(Montants exprimés en " + DonneLibelleDevise(true) + ")",
               static_cast<float>(FinMentionMontants(largeur)), "", 2);
  NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
}

void Timp_SimAcquisSCI_V2::ImprimeParametresEtude() {
  Tsimpression s(this);
  OuvreChapitreSCI(s, kOuvertureParametres);
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  FermeChapitreSCI();
}

void Timp_SimAcquisSCI_V2::ImprimeEvaluationUsufruit() {
  Tsimpression s(this);
  OuvreChapitreSCI(s, kOuvertureUsufruit);
  const bool parts = TypeSimulationSCI == kSCIUsufruitParts;
  s.GereColonnes("DEBUT", "125,2");
  Canevas->NewLine();
  s.EcritTexte(parts ? "L'usufruit économique des parts de la SCI est déterminé par la Valeur Nette "
                       "Actualisée (VAN) du flux de trésorerie net d'IS, remontant à la société "
                       "d'exploitation chaque année. "
                     : "L'usufruit économique de l'immeuble est déterminé par la Valeur Nette "
                       "Actualisée (VAN) des flux annuels de trésorerie \"théoriquement\" générés "
                       "par la location de l'immeuble.",
               0, "", 0);
  NouvelleLigne();
  s.GereColonnes("CHANGE", "");
  InsereImage(LoadPicture(NativePathInside(ReportProgramFolder(), kFormuleVAN)), 1, 34, 9, 2);
  NouvelleLigne();
  s.GereColonnes("FIN", "");
  NouvelleLigne();
  if (TypeSimulationSCI == kSCIUsufruitBatiment)
    s.EcritTexte(std::string(IndexationValeurLocativeSCI ? "On a pris en compte de" : "On a exclu") +
                     " l'indexation de la valeur locative pour le calcul de l'usufruit "
                     "temporaire du bâtiment.",
                 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  std::string taux;
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneTauxActualisationSCI)) {
    taux = CellulesSCI(l.texte)[0];
    break;
  }
  NouvelleLigne();
  s.EcritTexte("Taux d'actualisation : " +
                   FormateReel(-1, 2, static_cast<double>(ConvertitEnReel(taux)) * 100) + "%",
               0, "", 0);
  NouvelleLigne();
  Rtf->NouveauParagraphe();

  const std::string d = parts ? "18,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c"
                              : "18,25,25,25,25,25/c,c,c,c,c,c";
  s.NouveauTableau();
  s.Placement = 3;
  if (parts) {
    AjouteRangee(s, "THG/" + d, {"Année", "Valeur", "Charges", "Emprunt", "IS", "Trésorerie", "Taux", "Valeur"});
    AjouteRangee(s, "TMG/" + d, {" ", "locative", "usufructuaire", "", "", "nette", "d'actualisation", "actualisée"});
  } else {
    AjouteRangee(s, "THG/" + d, {"Année", "Valeur", "Charges", "Trésorerie", "Taux", "Valeur"});
    AjouteRangee(s, "TMG/" + d, {" ", "locative", "usufructuaire", "nette", "d'actualisation", "actualisée"});
  }
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});
  // Year, amounts, the rate as written, the discounted value.
  const int montants = parts ? 5 : 3;
  RangeesRayees rangees;
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneDetailUsufruitSCI)) {
    const CellulesBloc c = CellulesSCI(l.texte);
    std::vector<std::string> cellules = {c[0]};
    for (int i = 1; i <= montants; ++i) cellules.push_back(MontantSCI(c[static_cast<size_t>(i)]));
    cellules.push_back(c[static_cast<size_t>(montants + 1)] + "%");
    cellules.push_back(MontantSCI(c[static_cast<size_t>(montants + 2)]));
    rangees.Ajoute(s, d, cellules);
  }
  std::string total;
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneValeurUsufruitSCI)) {
    total = FormateMontant(static_cast<double>(ConvertitEnReel(CellulesSCI(l.texte)[0])));
    break;
  }
  std::vector<std::string> totaux(static_cast<size_t>(montants + 3), "");
  totaux[0] = " ";
  totaux[static_cast<size_t>(montants + 1)] = "Montant total :";
  totaux[static_cast<size_t>(montants + 2)] = total;
  FermeTableauSCI(s, d, totaux);
  EcritMentionMontants(s, 142);
  s.AppliqueStyle("TEXTE2");
  FermeChapitreSCI();
}

void Timp_SimAcquisSCI_V2::ImprimeResultatFoncier() { ChapitreOuvert(kOuvertureFoncier); }

void Timp_SimAcquisSCI_V2::ImprimeFiscaliteAssocie() { ChapitreOuvert(kOuvertureFiscaliteAssocie); }

void Timp_SimAcquisSCI_V2::ImprimeFiscaliteSCI() {
  ChapitreOuvert(TypeSimulationSCI == kSCIUsufruitParts ? kOuvertureFiscaliteSansOption
                                                        : kOuvertureFiscaliteIS);
}

void Timp_SimAcquisSCI_V2::ImprimeTresorerieSCI() { ChapitreOuvert(kOuvertureTresorerieSCI); }

void Timp_SimAcquisSCI_V2::ImprimeTresorerieAssocie() { ChapitreOuvert(kOuvertureTresorerieAssocie); }

void Timp_SimAcquisSCI_V2::ImprimeAcquisitionSocieteExploitation() {
  Tsimpression s(this);
  OuvreChapitreSCI(s, kOuvertureAcquisition);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  s.EcritTexte("Acquisition établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  FermeChapitreSCI();
}

void Timp_SimAcquisSCI_V2::ImprimeResultatSocieteExploitation() {
  ChapitreOuvert(kOuvertureResultatSociete);
}

void Timp_SimAcquisSCI_V2::ImprimeTresorerieSocieteExploitation() {
  ChapitreOuvert(kOuvertureTresorerieSociete);
}

void Timp_SimAcquisSCI_V2::ImprimeCessionImmeuble() { ChapitreOuvert(kOuvertureCession); }

}  // namespace velmora
