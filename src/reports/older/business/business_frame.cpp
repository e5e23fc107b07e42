#include "reports/older/business/business_frame.h"

#include <span>

#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/print_jobs/rows/sole_proprietorship_rows.h"
#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/text/conversions.h"
#include "reports/current/products/product_report_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

// The members' cover fields (business_cover_page.cpp).
std::vector<ChampGarde> ChampsGardeAffairesAncienne(const std::string& classe);

namespace {

// What each older class changes from its current twin.
struct DifferenceAffairesAncienne {
  const char* classe;
  const char* jumeau;  // null: described here in full
  const char* code;
  GroupePiedAffaires pied;
  bool piedTalmo;
  DossierRapport dossier;
  bool remodeleVente;
  EtatReprise reprise;
  bool compteurChapitres;
};

constexpr GroupePiedAffaires kGroupeA = GroupePiedAffaires::Vente;
constexpr GroupePiedAffaires kGroupeB = GroupePiedAffaires::Reprise;
constexpr DossierRapport kDossierOuvert = DossierRapport::Ouvert;
constexpr DossierRapport kDossierNumeroCli = DossierRapport::NumeroCli;

const DifferenceAffairesAncienne kDifferencesAffairesAnciennes[] = {
    {classe::Timp_SimCessImmo, nullptr, "IMPCEIMM1", kGroupeA, false, kDossierNumeroCli, false,
     EtatReprise::Aucun, false},
    {classe::Timp_SimCessEI, classe::Timp_SimCessEI_V2, "IMPCESSEI", kGroupeA, true,
     kDossierNumeroCli, true, EtatReprise::Aucun, false},
    {classe::Timp_SimCess, classe::Timp_SimCess_V2, "IMPSIMCES", kGroupeA, true, kDossierOuvert, false,
     EtatReprise::Aucun, true},
    {classe::Timp_SimCesF, classe::Timp_SimCesF_V2, "IMPSIMCFD", kGroupeA, true, kDossierOuvert, false,
     EtatReprise::Aucun, true},
    {classe::Timp_SimCesP, classe::Timp_SimCesP_V2, "IMPSIMCIR", kGroupeA, true, kDossierOuvert, false,
     EtatReprise::Aucun, true},
    {classe::TImp_Synth_SimCess, classe::TImp_Synth_SimCess_V2, "IMPSYNCE",
     GroupePiedAffaires::Synthese, false, kDossierOuvert, false, EtatReprise::Aucun, false},
    {classe::Timp_ReprPP, classe::Timp_ReprPP_V2, "IMPSIMPP", kGroupeB, false, kDossierOuvert, false,
     EtatReprise::Acquereurs, false},
    {classe::Timp_ReprFam, classe::Timp_ReprFam_V2, "IMPSIMFAM", kGroupeB, false, kDossierOuvert, false,
     EtatReprise::Aucun, false},
    {classe::Timp_ReprH1, classe::Timp_ReprH1_V2, "IMPSIMH1", kGroupeB, false, kDossierOuvert, false,
     EtatReprise::Holding, false},
    {classe::Timp_ReprH2, classe::Timp_ReprH2_V2, "IMPSIMH2", kGroupeB, false, kDossierOuvert, false,
     EtatReprise::Aucun, false},
    {classe::Timp_ReprEI, classe::Timp_ReprEI_V2, "IMPSIMEI", kGroupeB, false, kDossierOuvert, false,
     EtatReprise::Aucun, false},
};

// The property sale has no current twin in this family: its divider is its
// own; field 5's line depends on the print code (LignesSelonCode).
IntercalaireAffaires IntercalaireCessionImmobiliere() {
  return {2,
          TestDrapeau::Oui,
          "Simulation Immobilière",
          "Entête de chapitre...",
          1,
          "DIVUVA;SIMULATION DE CESSION IMMOBILIERE ;",
          true,
          {LigneIntercalaireAffaires{3, TestDrapeau::Oui, "Définition du bien;"},
           LigneIntercalaireAffaires{4, TestDrapeau::Oui, "Calcul de la plus-value;"}},
          LignesDeDonnees::Aucune,
          ""};
}

std::vector<DescriptionAffairesAncienne> DescriptionsAnciennesAffaires() {
  std::vector<DescriptionAffairesAncienne> r;
  for (const DifferenceAffairesAncienne& d : kDifferencesAffairesAnciennes) {
    DescriptionAffairesAncienne x;
    x.classe = d.classe;
    x.codeImpression = d.code;
    x.pied = d.pied;
    x.piedTalmo = d.piedTalmo;
    x.dossier = d.dossier;
    x.remodeleVente = d.remodeleVente;
    x.reprise = d.reprise;
    x.compteurChapitres = d.compteurChapitres;
    if (const DescriptionRapportAffaires* j =
            d.jumeau ? DescriptionRapportAffairesDeClasse(d.jumeau) : nullptr) {
      x.aIntercalaire = j->aIntercalaire;
      x.intercalaire = j->intercalaire;
      x.garde = j->garde;
    } else {
      x.intercalaire = IntercalaireCessionImmobiliere();
    }
    x.champsGarde = ChampsGardeAffairesAncienne(d.classe);
    r.push_back(std::move(x));
  }
  return r;
}

}  // namespace

const std::vector<DescriptionAffairesAncienne>& DescriptionsAffairesAnciennes() {
  static const std::vector<DescriptionAffairesAncienne> descriptions =
      DescriptionsAnciennesAffaires();
  return descriptions;
}

const DescriptionAffairesAncienne* DescriptionAffairesAncienneDeClasse(const std::string& classe) {
  for (const DescriptionAffairesAncienne& d : DescriptionsAffairesAnciennes())
    if (classe == d.classe) return &d;
  return nullptr;
}

void EnregistreLignesAffairesAnciennes() {
  EnregistreFamilleAncienne({"business", "ImprimeEtude", "ChapitreImprime",
                             MentionPiedAncienne::Standard, 1, DecoupeDrapeaux::Virgule,
                             TestDrapeau::Oui, true});
  for (const DescriptionAffairesAncienne& d : DescriptionsAffairesAnciennes())
    EnregistreClasseAncienne({d.classe, "business", d.codeImpression,
                              d.intercalaire.titreRapport.c_str(), "", "INTERCALAIRE",
                              d.intercalaire.libelleSignet.c_str(),
                              d.pied == GroupePiedAffaires::Reprise ? "PIED1" : "ENTETE1",
                              FormePiedAncienne::A, d.dossier, false});
}

ChampsOptions RemodeleDrapeauxVente(ChampsOptions d) {
  for (size_t i = kChampsOptions - 2; i >= 5; --i) d[i] = d[i - 1];
  d[4] = "N";
  return d;
}

std::vector<PageAcquereur> PagesAcquereurs(
    const std::array<std::string, kAcquereursAnciens>& emprunts) {
  std::vector<PageAcquereur> pages;
  int champ = 5;
  for (int n = 1; n <= kAcquereursAnciens; ++n) {
    pages.push_back({champ++, n, false});
    if (emprunts[static_cast<size_t>(n - 1)] == "O") pages.push_back({champ++, n, true});
  }
  return pages;
}

RapportAffairesAncien::RapportAffairesAncien(const char* classe, const std::string& codeDocument,
                                             const std::string& cleDossier,
                                             const std::string& codeClient,
                                             std::vector<std::string>* signets, RichTextBlock* rich,
                                             Trtf_parseur* rtf, ReportCanvas* canevas)
    : OlderLayoutReport(codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      description_(*DescriptionAffairesAncienneDeClasse(classe)) {
  // The family's tables take their edition band rows in the Talmo edition
  // only, whatever the chapter body shared with the current twin adds.
  BandesTalmoSeulement = true;
}

void RapportAffairesAncien::ImprimePied(int mode) {
  const GroupePiedAffaires g = description_.pied;
  const VariantePied& v = g == GroupePiedAffaires::Vente      ? kPiedE
                          : g == GroupePiedAffaires::Synthese ? kPiedSyntheseCessions
                                                              : kPiedD;
  const char* style =
      g == GroupePiedAffaires::Reprise || (description_.piedTalmo && EstEditionTalmo()) ? "PIED1"
                                                                                        : "ENTETE1";
  // The chapter's part of a numbered footer, with its " - <%page;".
  constexpr size_t kLongueurChapitrePied = 110;
  ImprimePiedSelonVariante(
      mode, style, v,
      [&](Tsimpression& s) {
        ImprimePiedMode1SelonVariante(s, v, MentionPiedPage(), NomPiedMode1());
      },
      kLongueurChapitrePied);
}

std::string RapportAffairesAncien::NomPiedMode1() const {
  if (description_.reprise == EtatReprise::Holding) return PrenomClient + " " + NomClient;
  return NomDossierOuvert();
}

RapportAffairesAncien::Drapeaux RapportAffairesAncien::DebutEtude(const std::string& flags) {
  polices_ = std::make_unique<Tsimpression>(this);
  polices_->ChargePolices();
  // The property and sole-proprietorship studies already run on the job's
  // client (the base switched the dossier code); the share sales take the
  // job's client only when it belongs to the open dossier.
  std::string client = CodeDossierCourant;
  if (description_.pied != GroupePiedAffaires::Reprise &&
      description_.dossier == DossierRapport::Ouvert) {
    const std::string c =
        CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossierCourant);
    if (!c.empty()) client = c;
  }
  HLitRecherche("CLIENT", "CODCLI", client);
  Drapeaux drapeaux = LitDrapeaux(flags);
  CompteurChapitres = 2;
  if (description_.remodeleVente) {
    CessionGratuite = !LignesTravail(CleInterfa, kLigneTypeTransmissionEI).empty();
    if (!CessionGratuite) drapeaux = RemodeleDrapeauxVente(drapeaux);
  }
  LitEtatReprise();
  return drapeaux;
}

void RapportAffairesAncien::LitEtatReprise() {
  EmpruntAcquereur.fill("");
  PrelevementLiberatoire = false;
  OptionEtude.clear();
  AvecSoulte.clear();
  NomClient.clear();
  PrenomClient.clear();
  const LecteurAffaires lignes(CleInterfa);
  // The first field of the code's first row, blanks removed: the key is
  // searched without numbers, and the holding's rows are numbered 00001.
  const auto premier = [&lignes](const char* code) {
    const std::vector<LigneAffaires> l = lignes.Groupe(code);
    CellulesAffaires c{};
    if (!l.empty()) DecoupeListeVirgule(SupprimeEspaces(l.front().texte), c, kCellulesAffaires);
    return c[0];
  };
  if (description_.reprise == EtatReprise::Acquereurs) {
    // The loan list is found by its code alone, whatever its numbers.
    const std::vector<LigneAffaires> liste = lignes.Groupe(kLigneReprEmprunts);
    std::array<std::string, kAcquereursAnciens> c{};
    if (!liste.empty()) DecoupeListeVirgule(liste.front().texte, c, kAcquereursAnciens);
    for (size_t n = 0; n < c.size(); ++n) EmpruntAcquereur[n] = c[n].substr(0, 1);
    PrelevementLiberatoire = premier(kLigneReprPLib) == "O";
  } else if (description_.reprise == EtatReprise::Holding) {
    NomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 4);
    PrenomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 3);
    OptionEtude = premier(kLigneReprOption);
    AvecSoulte = premier(kLigneReprSoulte);
  }
}

void RapportAffairesAncien::NouvellePageSection() {
  if (!NouvellePageRequise) return;
  Tsimpression s(this);
  NouvellePageAncienne(s);
}

std::vector<std::string> RapportAffairesAncien::LignesSelonCode(const Drapeaux& drapeaux) const {
  if (std::string(description_.classe) != classe::Timp_SimCessImmo || drapeaux[5] != "O") return {};
  if (CodeDocument == "IMPCEIMM1") return {"Comparatif assurance-vie;"};
  if (CodeDocument == "IMPCEIMM3") return {"Comparatif assurance-vie;", "Comparaison des flux"};
  return {"Réinvestissement;"};
}

void RapportAffairesAncien::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  if (!description_.aIntercalaire) return;
  const GroupePiedAffaires g = description_.pied;
  std::string client;
  if (g != GroupePiedAffaires::Reprise) client = NomDossierOuvert();
  if (description_.remodeleVente) client = MetEnMajuscules(client);
  int numeroFixe = 0;
  int& compteur = description_.compteurChapitres ? CompteurChapitres : numeroFixe;
  ImprimeIntercalaireAffaires(*this, description_.intercalaire, compteur, drapeaux, client,
                              CessionGratuite, LignesSelonCode(drapeaux));
}

}  // namespace velmora
