#include "reports/common/older_frame.h"

#include <span>

#include "document/style/editions.h"
#include "reports/common/footer_variants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {

namespace {

const std::vector<FamilleAncienne> kFamillesIntegrees = {
    {"wealth_review", "ImprimeChapitres", "IntercalaireImprime",
     MentionPiedAncienne::TalmoSeulement, 0, DecoupeDrapeaux::Virgule, TestDrapeau::Oui, true},
    {"realestate", "ImprimeDocument", "PageImprimee", MentionPiedAncienne::Standard, 0,
     DecoupeDrapeaux::Virgule, TestDrapeau::Oui, true},
    {"lifeinsurance", "ImprimeDocument", "PageImprimee", MentionPiedAncienne::Standard, 0,
     DecoupeDrapeaux::Virgule, TestDrapeau::Oui, true},
};

const std::vector<ClasseAncienne> kClassesIntegrees = {
    {"Timp_actif", "wealth_review", "IMPPAT", "Le patrimoine ", "LE PATRIMOINE", "INTERCALAIRE",
     "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_rend", "wealth_review", "IMPREND", "Rendement", "Rendement", "INTERCALAIRE",
     "Entête de chapitre.", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_flux", "wealth_review", "IMPFLUX", "Les flux ", "LES FLUX", "INTERCALAIRE",
     "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_gene", "wealth_review", "IMPGENE", "Informations générales", "Informations générales",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {"Timp_bilan_ir", "wealth_review", "IMPIRPP", "Impôt sur le revenu", "L'Impôt sur le revenu",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {"Timp_isf", "wealth_review", "IMPISF", "L'impôt sur la fortune immobilière",
     "Impôt sur la fortune immobilière", "INTERCALAIRE", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_pnf", "wealth_review", "IMPSIMPNF", "Simulation",
     "Simulation plafonnement des niches fiscales", "INTERCALAIRE", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_succ", "wealth_review", "IMPSUCC", "Dossier successoral", "Dossier successoral",
     "INTERCALAIRE", "Entête de chapitre ;", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {"Timp_succ1", "wealth_review", "IMPSUCC2", "Dossier successoral décès en second",
     "Dossier successoral (décès en second)", "INTERCALAIRE", "Entête de chapitre ;", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_retraite", "wealth_review", "IMPRETRA", "La retraite ", "La retraite", "INTERCALAIRE",
     "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_prevo", "wealth_review", "IMPPREVO", "Prévoyance", "Prévoyance", "INTERCALAIRE",
     "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_preco", "wealth_review", "IMPPRECO", "Etats des besoins", "Etat des besoins",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {"Timp_pupp", "wealth_review", "IMPPUPP", "Complément de revenu", "Complément de revenu",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {"Timp_simisf", "wealth_review", "IMPSIMISF", "Simulation", "Simulation sur l'I.F.I.",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {"Timp_evol1", "wealth_review", "IMPEVOL", "Evolution du patrimoine", "Evolution du patrimoine",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {"TImp_EvolOKW", "wealth_review", "IMPEVOL", "Evolution du patrimoine",
     "Evolution du patrimoine", "INTERCALAIRE", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    // Real-estate and loan studies. The divider's title keeps the blanks
    // around it: "DIVUVA; PLUS-VALUES IMMOBILIERES ;".
    {"Timp_PlusValuesImmo", "realestate", "IMPPLUVAIR", "Plus values immobilieres",
     " PLUS-VALUES IMMOBILIERES ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_PlusValuesImmoUsa", "realestate", "IMPPLUVAIM", "Plus values immobilieres",
     " PLUS-VALUES IMMOBILIERES ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    // Its outline entry and title end with the position date.
    {"Timp_emp", "realestate", "IMPEMPR", "Situation des emprunts au ",
     " Situation des emprunts au ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_AmortiEmp", "realestate", "IMPEMPR1", "Tableau d'amortissement d'emprunt",
     " TABLEAU D'AMORTISSEMENT D'EMPRUNT ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_SimAcquisImmoNv", "realestate", "IMPVELMOR", "Simulation immobilière",
     " SIMULATION IMMOBILIERE ", "INTERCALAIRE", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_SimAcquisImmoRF", "realestate", "IMPVELMORRF", "Simulation immobilière",
     " SIMULATION IMMOBILIERE ", "INTERCALAIRE", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_SimAcquisImmo", "realestate", "IMPVELMIR", "Simulation immobilière",
     " SIMULATION IMMOBILIERE ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_SimLmp", "realestate", "IMPSIMLMP", "Simulation immobilière",
     " SIMULATION LOUEUR EN MEUBLE ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_SimnLmp", "realestate", "IMPSIMNLMP", "Simulation immobilière",
     " SIMULATION LOUEUR EN MEUBLE ", "INTERCALAIRE", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    // Life-insurance and Madelin studies: the divider's title without blanks.
    {"Timp_FiscaRetraitPU", "lifeinsurance", "IMPRACH", "Fiscalité des retraits d'une PU",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {"Timp_RetPartPP", "lifeinsurance", "IMPPPRP", "Retrait partiels à partir d'une PP",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {"Timp_RenViagPP", "lifeinsurance", "IMPPPRV", "Rente viagères à partir d'une PP",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {"Timp_RetPartPU", "lifeinsurance", "IMPPURP", "Retrait partiels à partir d'une PU",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {"Timp_RenViagPU", "lifeinsurance", "IMPPURV", "Rente viagères à partir d'une PU",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {"Timp_SortCapPP", "lifeinsurance", "IMPPPCT", "Sortie en capital à partir d'une PP",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {"Timp_SortCapPU", "lifeinsurance", "IMPPUCT", "Sortie en capital a partir d'une PU",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {"Timp_VerRetLib", "lifeinsurance", "IMPVLIB", "Versements et retraits libres",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {"Timp_SimMad", "lifeinsurance", "IMPMADEL", "Simulation Madelin", "SIMULATION MADELIN",
     "INTERCALAIRE", "Entête de chapitre...", "ENTETE1", FormePiedAncienne::A,
     DossierRapport::NumeroCli, false},
};

std::vector<FamilleAncienne> FamillesEnregistrees = kFamillesIntegrees;
std::vector<ClasseAncienne> ClassesEnregistrees = kClassesIntegrees;

template <class Ligne>
void Enregistre(std::vector<Ligne>& table, const Ligne& ligne, const char* Ligne::*nom) {
  for (Ligne& l : table)
    if (std::string(l.*nom) == ligne.*nom) {
      l = ligne;
      return;
    }
  table.push_back(ligne);
}

// Put back on every exit: the report may run on another dossier's code.
class GardeDossierAncien {
 public:
  GardeDossierAncien() : original_(CodeDossierCourant) {}
  ~GardeDossierAncien() { CodeDossierCourant = original_; }
  GardeDossierAncien(const GardeDossierAncien&) = delete;
  GardeDossierAncien& operator=(const GardeDossierAncien&) = delete;

 private:
  std::string original_;
};

}  // namespace

const std::vector<FamilleAncienne>& FamillesAnciennes() { return FamillesEnregistrees; }
const std::vector<ClasseAncienne>& ClassesAnciennes() { return ClassesEnregistrees; }

void EnregistreFamilleAncienne(const FamilleAncienne& famille) {
  Enregistre(FamillesEnregistrees, famille, &FamilleAncienne::nom);
}

void EnregistreClasseAncienne(const ClasseAncienne& classe) {
  Enregistre(ClassesEnregistrees, classe, &ClasseAncienne::classe);
}

void ReinitialiseTablesAnciennes() {
  FamillesEnregistrees = kFamillesIntegrees;
  ClassesEnregistrees = kClassesIntegrees;
}

const FamilleAncienne* TrouveFamilleAncienne(const std::string& nom) {
  for (const FamilleAncienne& f : FamillesEnregistrees)
    if (nom == f.nom) return &f;
  return nullptr;
}

const ClasseAncienne* TrouveClasseAncienne(const std::string& classe) {
  for (const ClasseAncienne& c : ClassesEnregistrees)
    if (classe == c.classe) return &c;
  return nullptr;
}

const ClasseAncienne& OlderLayoutReport::Classe() const {
  // A class without its row is a programming fault: the first row's texts
  // would name the wrong report, so it is logged and an empty row serves.
  static const ClasseAncienne kSansLigne{"", "wealth_review", "", "", "", "INTERCALAIRE",
                                         "Entête de chapitre", "PIED1", FormePiedAncienne::A,
                                         DossierRapport::Ouvert, false};
  if (const ClasseAncienne* c = TrouveClasseAncienne(NomClasse())) return *c;
  SignaleAnomalieRapport(std::string("older-layout class without its row: ") + NomClasse());
  return kSansLigne;
}

const FamilleAncienne& OlderLayoutReport::Famille() const {
  const FamilleAncienne* f = TrouveFamilleAncienne(Classe().famille);
  return f ? *f : kFamillesIntegrees.front();
}

void OlderLayoutReport::Imprime(const std::string& flags) {
  GardeDossierAncien garde;
  if (Classe().dossier == DossierRapport::NumeroCli) {
    const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, kLigneNumeroClient);
    if (!lignes.empty()) {
      std::array<std::string, 2> cellules;
      DecoupeListeVirgule(SupprimeBlancs(lignes.front().texte, 3), std::span<std::string>(cellules), 2);
      if (!cellules[0].empty()) CodeDossierCourant = CopyFrom(cellules[0], 1, 9);
    }
  }
  ImprimeChapitres(flags);
}

void OlderLayoutReport::ImprimeEntete(int mode) {
  if (Famille().enteteVide) LayoutReport::ImprimeEntete(mode);
}

std::string OlderLayoutReport::MentionPied() const {
  if (Famille().mention == MentionPiedAncienne::TalmoSeulement && !EstEditionTalmo()) return "";
  return MentionPiedPage();
}

std::string OlderLayoutReport::MentionPiedMode1() const {
  switch (Classe().variantePied) {
    case FormePiedAncienne::G: return EstEditionTalmo() ? kMentionPiedTransformation : "";
    case FormePiedAncienne::H: return "";
    default: return MentionPied();
  }
}

const char* OlderLayoutReport::StyleDebutPied() const {
  const ClasseAncienne& c = Classe();
  return c.styleDebutPiedHorsTalmo && !EstEditionTalmo() ? c.styleDebutPiedHorsTalmo
                                                         : c.styleDebutPied;
}

void OlderLayoutReport::ImprimePied(int mode) {
  // The chapter's part of a numbered footer, with its " - <%page;".
  constexpr size_t kLongueurChapitrePied = 110;
  const FormePiedAncienne v = Classe().variantePied;
  Tsimpression s(this);
  s.AppliqueStyle(StyleDebutPied());
  switch (mode) {
    case 1:
      if (ImprimePiedOkapiWealthCo(this)) break;
      ImprimeMentionEtDroite(s, MentionPiedMode1(), NomPiedMode1());
      break;
    case 2:
    case 12:
    case 22:
      EcritLignePied("", 1);
      EcritLignePied("", 2);
      break;
    case 11:
      if (ImprimePiedOkapiWealthCo(this)) break;
      ImprimePiedNumerote(s, MentionPied(),
                          v == FormePiedAncienne::G || v == FormePiedAncienne::H
                              ? kLongueurChapitrePied
                              : std::string::npos);
      break;
    default:
      if (ImprimePiedOkapiWealthCo(this)) break;
      ImprimeMentionEtDroite(s, MentionPied(), kPiedPages);
      break;
  }
  s.AppliqueStyle("TEXTE1");
}

LayoutReport::Drapeaux OlderLayoutReport::LitDrapeaux(const std::string& flags) const {
  if (Famille().decoupe == DecoupeDrapeaux::Virgule) return LayoutReport::LitDrapeaux(flags);
  const std::string texte = flags.empty() ? [this] {
    const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, kLigneOptions);
    return lignes.empty() ? std::string() : lignes.front().texte;
  }() : flags;
  Drapeaux d;
  DecoupeListeCaractere(SupprimeEspaces(texte), std::span<std::string>(d), kChampsOptions, ',');
  return d;
}

DescriptionIntercalaire OlderLayoutReport::Intercalaire() const {
  const ClasseAncienne& c = Classe();
  DescriptionIntercalaire d;
  d.titreRapport = c.titreRapport;
  d.titreChapitre = c.motIntercalaire;
  d.libelleSignet = c.libelleSignet;
  d.element = c.element;
  return d;
}

ChapitreRapport OlderLayoutReport::Chapitre(int champ, const std::string& section,
                                            std::function<void()> imprime) {
  ChapitreRapport c{champ, section, std::move(imprime), Famille().testDefaut};
  if (Classe().paysage)
    c.nouvellePage = [this] {
      Tsimpression s(this);
      NouvellePageAncienne(s);
    };
  return c;
}

void OlderLayoutReport::ExecuteChapitresAnciens(
    const Drapeaux& drapeaux, const std::vector<ChapitreRapport>& chapitres,
    const std::function<bool(const Drapeaux&)>& intercalaire) {
  ExecuteChapitres(drapeaux, Intercalaire(), chapitres, intercalaire);
}

void OlderLayoutReport::NouvellePageAncienne(Tsimpression& s) const {
  s.SautPage(false, Classe().paysage, 10, 15);
}

}  // namespace velmora
