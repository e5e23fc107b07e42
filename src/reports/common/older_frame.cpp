#include "reports/common/older_frame.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "document/style/editions.h"
#include "reports/common/footer_variants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/product_rows.h"
#include "wizard/report_class_list.h"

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
    {classe::Timp_actif, "wealth_review", "IMPPAT", "Le patrimoine ", "LE PATRIMOINE", "INTERCALAIRE",
     "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_rend, "wealth_review", "IMPREND", "Rendement", "Rendement", "INTERCALAIRE",
     "Entête de chapitre.", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_flux, "wealth_review", "IMPFLUX", "Les flux ", "LES FLUX", "INTERCALAIRE",
     "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_gene, "wealth_review", "IMPGENE", "Informations générales",
     "Informations générales", "INTERCALAIRE", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_bilan_ir, "wealth_review", "IMPIRPP", "Impôt sur le revenu", "L'Impôt sur le revenu",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {classe::Timp_isf, "wealth_review", "IMPISF", "L'impôt sur la fortune immobilière",
     "Impôt sur la fortune immobilière", "INTERCALAIRE", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_pnf, "wealth_review", "IMPSIMPNF", "Simulation",
     "Simulation plafonnement des niches fiscales", "INTERCALAIRE", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_succ, "wealth_review", "IMPSUCC", "Dossier successoral", "Dossier successoral",
     "INTERCALAIRE", "Entête de chapitre ;", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {classe::Timp_succ1, "wealth_review", "IMPSUCC2", "Dossier successoral décès en second",
     "Dossier successoral (décès en second)", "INTERCALAIRE", "Entête de chapitre ;", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_retraite, "wealth_review", "IMPRETRA", "La retraite ", "La retraite", "INTERCALAIRE",
     "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_prevo, "wealth_review", "IMPPREVO", "Prévoyance", "Prévoyance", "INTERCALAIRE",
     "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_preco, "wealth_review", "IMPPRECO", "Etats des besoins", "Etat des besoins",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {classe::Timp_pupp, "wealth_review", "IMPPUPP", "Complément de revenu", "Complément de revenu",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {classe::Timp_simisf, "wealth_review", "IMPSIMISF", "Simulation", "Simulation sur l'I.F.I.",
     "INTERCALAIRE", "Entête de chapitre", "PIED1", FormePiedAncienne::A, DossierRapport::Ouvert,
     false},
    {classe::Timp_evol1, "wealth_review", "IMPEVOL", "Evolution du patrimoine",
     "Evolution du patrimoine", "INTERCALAIRE", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::TImp_EvolOKW, "wealth_review", "IMPEVOL", "Evolution du patrimoine",
     "Evolution du patrimoine", "INTERCALAIRE", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    // Real-estate and loan studies. The divider's title keeps the blanks
    // around it: "DIVUVA; PLUS-VALUES IMMOBILIERES ;".
    {classe::Timp_PlusValuesImmo, "realestate", "IMPPLUVAIR", "Plus-values immobilières",
     " PLUS-VALUES IMMOBILIERES ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_PlusValuesImmoUsa, "realestate", "IMPPLUVAIM", "Plus-values immobilières",
     " PLUS-VALUES IMMOBILIERES ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    // Its outline entry and title end with the position date.
    {classe::Timp_emp, "realestate", "IMPEMPR", "Situation des emprunts au ",
     " Situation des emprunts au ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_AmortiEmp, "realestate", "IMPEMPR1", "Tableau d'amortissement d'emprunt",
     " TABLEAU D'AMORTISSEMENT D'EMPRUNT ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_SimAcquisImmoNv, "realestate", "IMPVELMOR", "Simulation immobilière",
     " SIMULATION IMMOBILIERE ", "INTERCALAIRE", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_SimAcquisImmoRF, "realestate", "IMPVELMORRF", "Simulation immobilière",
     " SIMULATION IMMOBILIERE ", "INTERCALAIRE", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_SimAcquisImmo, "realestate", "IMPVELMIR", "Simulation immobilière",
     " SIMULATION IMMOBILIERE ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_SimLmp, "realestate", "IMPSIMLMP", "Simulation immobilière",
     " SIMULATION LOUEUR EN MEUBLE ", "INTERCALAIRE", "Entête de chapitre...", "ENTETE1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_SimnLmp, "realestate", "IMPSIMNLMP", "Simulation immobilière",
     " SIMULATION LOUEUR EN MEUBLE ", "INTERCALAIRE", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    // Life-insurance and Madelin studies: the divider's title without blanks.
    {classe::Timp_FiscaRetraitPU, "lifeinsurance", "IMPRACH", "Fiscalité des retraits d'une PU",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {classe::Timp_RetPartPP, "lifeinsurance", "IMPPPRP", "Retrait partiels à partir d'une PP",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {classe::Timp_RenViagPP, "lifeinsurance", "IMPPPRV", "Rentes viagères à partir d'une PP",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {classe::Timp_RetPartPU, "lifeinsurance", "IMPPURP", "Retrait partiels à partir d'une PU",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {classe::Timp_RenViagPU, "lifeinsurance", "IMPPURV", "Rentes viagères à partir d'une PU",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {classe::Timp_SortCapPP, "lifeinsurance", "IMPPPCT", "Sortie en capital à partir d'une PP",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {classe::Timp_SortCapPU, "lifeinsurance", "IMPPUCT", "Sortie en capital à partir d'une PU",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE+", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false},
    {classe::Timp_VerRetLib, "lifeinsurance", "IMPVLIB", "Versements et retraits libres",
     "SIMULATION ASSURANCE-VIE", "INTERCALAIRE", "Entête de chapitre...", "PIED1",
     FormePiedAncienne::A, DossierRapport::Ouvert, false, "ENTETE1"},
    {classe::Timp_SimMad, "lifeinsurance", "IMPMADEL", "Simulation Madelin", "SIMULATION MADELIN",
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
  const DossierRapport dossier = Classe().dossier;
  if (dossier != DossierRapport::Ouvert) {
    // Only a person of the open dossier: another household's code would
    // print its figures under this one's name.
    const std::string code = CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossier);
    if (!code.empty() || dossier == DossierRapport::NumeroCliSinonVide) CodeDossierCourant = code;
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

namespace {

// What footer mode 1 writes at the left and at the right.
enum class PiedMode1 {
  Mention,    // the variant's mention, then the name of footer mode 1
  Vide,       // an empty line, then the name of footer mode 1
  Documents,  // an empty line, then the documents chapter's name
};

// How one footer variant departs from the standard footer.
struct PiedAncien {
  FormePiedAncienne forme;
  bool mode1Edition;  // mode 1 gives way to the edition's own footer
  PiedMode1 mode1;
  bool vide12;        // modes 12 and 22: the two empty lines of a divider
  bool vide22;
  bool numerote11;    // mode 11: the numbered footer
  bool autreEdition;  // the other modes give way to the edition's footer...
  bool autrePied2;    // ...and write the page text in "PIED2"
  size_t coupeChapitre = std::string::npos;  // mode 11's chapter part
};

// The chapter's part of a numbered footer, with its " - <%page;".
constexpr size_t kLongueurChapitrePied = 110;

const PiedAncien kPiedsAnciens[] = {
    {FormePiedAncienne::A, true, PiedMode1::Mention, true, true, true, true, true},
    {FormePiedAncienne::A2, true, PiedMode1::Mention, true, true, true, true, true},
    {FormePiedAncienne::B, true, PiedMode1::Mention, true, true, true, true, true},
    {FormePiedAncienne::B1, false, PiedMode1::Mention, true, true, true, true, true},
    {FormePiedAncienne::C, false, PiedMode1::Documents, true, true, true, true, true},
    {FormePiedAncienne::D, false, PiedMode1::Mention, true, true, true, true, true},
    {FormePiedAncienne::E, true, PiedMode1::Vide, true, false, true, false, false},
    {FormePiedAncienne::E2, true, PiedMode1::Vide, true, false, true, false, false},
    {FormePiedAncienne::F1, false, PiedMode1::Mention, false, false, false, false, false},
    {FormePiedAncienne::F2, false, PiedMode1::Vide, false, false, false, false, false},
    {FormePiedAncienne::G, true, PiedMode1::Mention, true, true, true, true, true,
     kLongueurChapitrePied},
    {FormePiedAncienne::H, true, PiedMode1::Mention, true, true, true, true, true,
     kLongueurChapitrePied},
};

const PiedAncien& PiedDeForme(FormePiedAncienne forme) {
  for (const PiedAncien& p : kPiedsAnciens)
    if (p.forme == forme) return p;
  return kPiedsAnciens[0];
}

}  // namespace

int PositionNoteAncienne(int largeurTable, int largeurEcriture) {
  return std::max(0, largeurTable + (largeurEcriture - largeurTable) / 2);
}

void EcritNoteSommesExactes(Timp_rtf_document& document, Tsimpression& s) {
  s.AppliqueStyle("TEXTE3");
  s.EcritTexte("Les totaux et cumuls sont les sommes des montants exacts, arrondies à l'euro.", 0, "", 0);
  document.NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
}

void EcritNoteMontantsAncienne(Timp_rtf_document& document, Tsimpression& s, int largeurTable) {
  if (TraceRapportCourante && TraceRapportCourante->element)
    TraceRapportCourante->element("MONTANT", std::to_string(largeurTable) + ";");
  const int ecriture = static_cast<int>(std::lround(
      static_cast<float>(document.LargeurPage) - document.MargeGauche - document.MargeDroite));
  s.AppliqueStyle("TEXTE3");
  document.NouvelleLigne();
  s.EcritTexte("(Montants exprimés en " + DonneLibelleDevise(true) + ")",
               static_cast<float>(PositionNoteAncienne(largeurTable, ecriture)), "", 2);
  document.NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
}

void OlderLayoutReport::ImprimePied(int mode) {
  const FormePiedAncienne forme = Classe().variantePied;
  const PiedAncien& v = PiedDeForme(forme);
  Tsimpression s(this);
  const bool piedTalmo =
      (forme == FormePiedAncienne::B || forme == FormePiedAncienne::B1) && EstEditionTalmo();
  s.AppliqueStyle(piedTalmo ? "PIED1" : StyleDebutPied());
  const bool vide = mode == 2 || (mode == 12 && v.vide12) || (mode == 22 && v.vide22);
  if (mode == 1) {
    if (!v.mode1Edition || !ImprimePiedOkapiWealthCo(this)) switch (v.mode1) {
        case PiedMode1::Mention: ImprimeMentionEtDroite(s, MentionPiedMode1(), NomPiedMode1()); break;
        case PiedMode1::Vide: ImprimeMentionEtDroite(s, "", NomPiedMode1()); break;
        case PiedMode1::Documents: ImprimeMentionEtDroite(s, "", "Documents à préparer"); break;
      }
  } else if (vide) {
    EcritLignePied("", 1);
    EcritLignePied("", 2);
  } else if (mode == 11 && v.numerote11) {
    if (!ImprimePiedOkapiWealthCo(this)) ImprimePiedNumerote(s, MentionPied(), v.coupeChapitre);
  } else if (!v.autreEdition || !ImprimePiedOkapiWealthCo(this)) {
    EcritMentionGauche(s, MentionPied(), kPiedPages);
    if (v.autrePied2) s.AppliqueStyle("PIED2");
    EcritLignePied(kPiedPages, 2);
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
