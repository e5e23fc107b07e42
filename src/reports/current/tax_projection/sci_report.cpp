#include "reports/current/tax_projection/sci_report.h"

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
  OuvertureChapitre o{"SIMULATION SCI ; " + std::string(ouverture.section) + ";DIVUVA", ouverture.signet};
  o.numero = 1;
  o.limiteBas = kLimiteTableauxSCI;
  o.style = "TEXTE2";
  o.lignesVides = ouverture.lignes;
  o.placeSignet = PlaceSignet::ApresLimite;
  OuvreChapitre(s, o);
}

void Timp_SimAcquisSCI_V2::FermeChapitreSCI() { NouvellePageRequise = true; }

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

void Timp_SimAcquisSCI_V2::EcritMentionMontants(Tsimpression& s, int largeur, bool styleFinal) {
  s.AppliqueStyle("TEXTE3");
  NouvelleLigne();
  s.EcritTexte("(Montants exprimés en " + DonneLibelleDevise(true) + ")",
               static_cast<float>(FinMentionMontants(largeur)), "", 2);
  NouvelleLigne();
  if (styleFinal) s.AppliqueStyle("TEXTE1");
}

}  // namespace velmora
