/*
 * Runs the change-of-legal-form studies from a table of descriptions, one row per report class.
 * RapportTransformation finds its row and hands it to its EtudeTransformation, which reads the
 * person and the option flags, then prints the cover, the divider and the chapters in that order.
 * The divider and the chapter loop both take their list from Chapitres and test it with
 * Dessinable, which keeps an undrawn chapter out of both. Descriptions are held by reference, so
 * they must outlive the reports using them.
 */
#include "reports/current/legal_form/legal_form_frame.h"

#include "document/style/editions.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "reports/common/legal_form_rows.h"
#include "reports/common/study_cover.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// Counted from 0, so this is the third flag.
constexpr int kChampGardeTransformation = 2;

std::vector<DescriptionTransformation> DescriptionsActuelles() {
  using P = LigneDePersonne;
  std::vector<DescriptionTransformation> d;
  // Fields are filled by position; 19, 3, 2 are the cover's field count, the divider's option
  // field and its outline number. The row keeps the plan's address, so the plan has to outlive
  // this table.
  d.push_back({classe::Timp_Sel_V2, "IMPSELARL", "Transformation en société (vente)",
               "Simulation : Transformation en sté", P::ExcCellule2,
               "TRANSFORMATION EN SOCIETE (vente)", 19, 3, 2,
               "Transformation en société (vente du fonds);", "", "INTERCALAIRE", false,
               PiedTransformation::Phrase, &PlanVenteBnc()});
  d.push_back({classe::Timp_Sel2_V2, "IMPSELARL2", "Transformation en société (apport)",
               "Simulation : Transformation Sté", P::ExcCellule1,
               "TRANSFORMATION EN SOCIETE (apport)", 19, 3, 2,
               "Transformation en société (Apport);", "", "INTERCALAIRE", false,
               PiedTransformation::Phrase, &PlanApportBnc()});
  d.push_back({classe::Timp_Sel3_V2, "IMPSELARL3", "Transformation BNC / SELARL",
               "Simulation : BNC -> SEL", P::SelCellule1, "TRANSFORMATION BNC / SELARL", 16, 3, 2,
               "Transformation BNC / SEL  (synthèse);", "", "INTERCALAIRE", false,
               PiedTransformation::Phrase, &PlanSynthese()});
  d.push_back({classe::Timp_Bic_V2, "IMPBIC", "Transformation BIC / SARL", "Simulation : BIC -> SARL",
               P::ExcCellule1, "TRANSFORMATION BIC / SARL (Apport)", 16, 3, 2,
               "Transformation d'un BIC / SARL  (Apport en société);", "Avec gérance majoritaire;",
               "INTERCALAIRE+", false, PiedTransformation::LigneVide, &PlanApportBic()});
  d.push_back({classe::Timp_BicV_V2, "IMPBICV", "Transformation BIC / SARL (vente)",
               "Simulation : BIC -> SARL (Vente)", P::ExcCellule2,
               "TRANSFORMATION BIC / SARL (vente)", 16, 3, 2,
               "Transformation BIC / SARL  (vente du fonds);", "", "INTERCALAIRE", false,
               PiedTransformation::LigneVide, &PlanVenteBic()});
  d.push_back({classe::Timp_BicS_V2, "IMPBICS", "Transformation BIC / SARL", "Simulation : BIC -> SARL",
               P::SelCellule1, "TRANSFORMATION BIC / SARL", 16, 3, 2,
               "Transformation BIC / SARL  (synthèse);", "", "INTERCALAIRE", false,
               PiedTransformation::LigneVide, &PlanSynthese()});
  // The divider uses option field 2 here, the same number as the cover's. They do not clash,
  // because a cover count of 0 skips the cover before its flag is looked at.
  d.push_back({classe::Timp_SelDemembr_V2, "IMPSELDEMBR", "Démembrement", "Simulation : Démembrement",
               P::Aucune, "", 0, 2, 1, "Démembrement;", "", "INTERCALAIRE", true,
               PiedTransformation::Demembrement, &PlanDemembrement()});
  return d;
}

}  // namespace

// Built once and never changed afterwards: the lookup returns addresses of its elements, and a
// change in the vector could move them.
const std::vector<DescriptionTransformation>& DescriptionsTransformation() {
  static const std::vector<DescriptionTransformation> descriptions = DescriptionsActuelles();
  return descriptions;
}

const DescriptionTransformation* DescriptionTransformationDeClasse(const std::string& classe) {
  for (const DescriptionTransformation& d : DescriptionsTransformation())
    if (classe == d.classe) return &d;
  return nullptr;
}

bool EtudeTransformation::Choisi(int champ) const {
  // The range tests come first so that the array is never indexed outside its bounds; a field
  // outside it counts as chosen. Inside it, only "N" turns a field off.
  return champ < 0 || champ >= kChampsOptions || Drapeaux[static_cast<size_t>(champ)] != "N";
}

void EtudeTransformation::LitPersonne() {
  // Read by the driver in every class, before the cover and the divider, so
  // that a study printed without its cover still names its person.
  const bool synthese = d_.personne == LigneDePersonne::SelCellule1;
  // PersonneEtude then keeps its 0, as it does when the row is missing, and the years are reckoned
  // without a person digit.
  if (d_.personne == LigneDePersonne::Aucune) return;
  const LigneTransformation l =
      PremiereLigneTransformation(r_.CleInterfa, synthese ? kLigneSel : kLigneSelExc);
  if (!l.trouvee) return;
  // Sale studies keep the insurance mark in cell 1 and the person digit in cell 2; the other
  // studies have the digit in cell 1.
  if (d_.personne == LigneDePersonne::ExcCellule2) {
    SansAssuranceVie = SupprimeEspaces(l.Cellule(1)) == "True";
    PersonneEtude = ConvertitEnEntier(SupprimeBlancs(l.Cellule(2), 3));
  } else {
    PersonneEtude = ConvertitEnEntier(SupprimeBlancs(l.Cellule(1), 3));
  }
}

std::vector<EtudeTransformation::ChapitreEtude> EtudeTransformation::Chapitres() const {
  std::vector<ChapitreEtude> r;
  // A description without a plan, such as the empty one from DescriptionRequise, simply has no
  // chapters.
  if (!d_.plan) return r;
  for (const ChapitreTransformation& c : *d_.plan) {
    // Without a contract, a champSansContrat of 0 keeps champ, -1 makes champ negative so that the
    // next test drops the chapter, and 7 would move it to field 7. With a contract, champ is used
    // as it is.
    const int champ = SansAssuranceVie && c.champSansContrat != 0 ? c.champSansContrat : c.champ;
    if (champ >= 0) r.push_back({&c, champ});
  }
  return r;
}

// A second call for the same body overwrites the first, so there is one entry per body at most.
// The match is on the body, so it affects every plan line that shares it. Call it before
// ImprimeEtude, which consults these entries while printing.
void EtudeTransformation::Remplace(CorpsChapitre corps, std::function<void()> dessin) {
  for (auto& r : remplacements_)
    if (r.first == corps) {
      r.second = std::move(dessin);
      return;
    }
  remplacements_.emplace_back(corps, std::move(dessin));
}

// Null means no replacement, whereas a pointer to an empty function means the chapter is left out.
// The pointer leads into the vector, so a later Remplace may invalidate it.
const std::function<void()>* EtudeTransformation::Remplacement(
    const ChapitreTransformation& c) const {
  for (const auto& r : remplacements_)
    if (r.first == c.corps) return &r.second;
  return nullptr;
}

bool EtudeTransformation::Dessinable(const ChapitreTransformation& c) const {
  const std::function<void()>* r = Remplacement(c);
  return !r || *r;
}

// Calling an empty std::function throws, so Dessinable has to be checked first, as ImprimeEtude
// does.
void EtudeTransformation::Dessine(const ChapitreTransformation& c) {
  if (const std::function<void()>* r = Remplacement(c))
    (*r)();
  else
    c.corps(r_, d_.classe, NombreAnnees);
}

// The first-name form takes precedence over the person digit. Any digit other than 1 or 2 names
// both people, the partner first, and with no client detail loaded the result is empty.
std::string EtudeTransformation::Personnes() const {
  if (!DetailClientCourant) return "";
  const TDetailClient& f = *DetailClientCourant;
  if (d_.nomsPrenomNom) return f.PrenomNom();
  if (PersonneEtude == 1) return f.CivilitePrenomNom();
  if (PersonneEtude == 2) return f.CivilitePrenomNomConjoint();
  return f.CivilitePrenomNomConjoint() + " et " + f.CivilitePrenomNom();
}

void EtudeTransformation::ImprimeEtude(const std::string& flags) {
  Tsimpression s(&r_);
  s.ChargePolices();
  // Must come before the year count and the names, which both depend on PersonneEtude.
  LitPersonne();
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  // Choisi reads these flags, so they are loaded before the cover, the divider or any chapter is
  // tested.
  Drapeaux = r_.LitDrapeaux(flags);
  NombreAnnees = NombreAnneesEtude(
      r_.CleInterfa, PersonneEtude == 1 || PersonneEtude == 2 ? std::to_string(PersonneEtude) : "");
  r_.AjouteSignet(std::string("IMP_") + d_.racine);
  if (d_.champsGarde > 0 && Choisi(kChampGardeTransformation)) {
    r_.AjouteSignet("Page de garde;" + r_.CodeDocument + ";1");
    ImprimePageGarde();
  }
  ImprimeIntercalaire();
  for (const ChapitreEtude& c : Chapitres()) {
    // Skipping happens before the page break, so a chapter left out does not leave a blank page.
    if (!Choisi(c.champ) || !Dessinable(*c.chapitre)) continue;
    // Each chapter opens its own page in its own orientation, so nothing
    // follows a landscape annex: the next page opened is portrait anyway.
    if (r_.NouvellePageRequise) s.SautPage(false, c.chapitre->paysage, 10, 15);
    Dessine(*c.chapitre);
  }
}

void EtudeTransformation::ImprimePageGarde() {
  PageGardeEtude p;
  p.titre = d_.titreGarde;
  p.destinataire = Personnes();
  // Only the number of fields is set here; their contents keep their defaults.
  p.champs.resize(static_cast<size_t>(d_.champsGarde));
  ImprimePageGardeEtude(r_, p);
}

void EtudeTransformation::ImprimeIntercalaire() {
  // Leaving here also leaves NouvellePageRequise as it was, since only a printed divider sets it
  // below.
  if (!Choisi(d_.champIntercalaire)) return;
  r_.AjouteSignet("Entête de chapitre;" + r_.CodeDocument + ";" +
                  std::to_string(d_.numeroIntercalaire));
  Tsimpression s(&r_);
  LayoutReport::NouvellePageChapitre(s);
  s.AppliqueStyle("TEXTE1");
  s.EcritEntetePied("1,1");
  // The title and a non-empty apresNoms bring their own semicolon, while the names need one added.
  // Starting from a std::string makes each + a concatenation rather than pointer arithmetic.
  std::string texte =
      std::string("DIVUVA;") + d_.titreIntercalaire + ChampElement(Personnes()) + ";" + d_.apresNoms;
  // The divider announces what follows: a chapter whose body is not drawn
  // is not listed.
  for (const ChapitreEtude& c : Chapitres())
    if (Choisi(c.chapitre->champLigne >= 0 ? c.chapitre->champLigne : c.champ) &&
        Dessinable(*c.chapitre))
      texte += std::string(c.chapitre->titre) + ";";
  ImprimeElementTrace(s, d_.element, texte);
  s.AppliqueStyle("TEXTE1");
  // Makes ImprimeEtude break the page before the first chapter, so it does not print on the
  // divider.
  r_.NouvellePageRequise = true;
}

const DescriptionTransformation& DescriptionRequise(const DescriptionTransformation* d,
                                                   const char* classe) {
  // Static because a reference to it is returned. It has no person row, no cover fields and no
  // plan, so a study run on it can print nothing but the divider.
  static const DescriptionTransformation kSansLigne;
  if (d) return *d;
  SignaleAnomalieRapport(std::string("change-of-legal-form class without its row: ") + classe);
  return kSansLigne;
}

// Etude receives *this while the report is still being built; its constructor only stores the
// reference and calls nothing on it.
RapportTransformation::RapportTransformation(const DescriptionTransformation& d,
                                             const std::string& codeDocument,
                                             const std::string& cleDossier,
                                             const std::string& codeClient,
                                             std::vector<std::string>* signets,
                                             RichTextBlock* rich, Trtf_parseur* rtf,
                                             ReportCanvas* canevas)
    : CurrentLayoutReport(codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      Etude(*this, d) {}

RapportTransformation::RapportTransformation(const char* classe, const std::string& codeDocument,
                                             const std::string& cleDossier,
                                             const std::string& codeClient,
                                             std::vector<std::string>* signets,
                                             RichTextBlock* rich, Trtf_parseur* rtf,
                                             ReportCanvas* canevas)
    : RapportTransformation(DescriptionRequise(DescriptionTransformationDeClasse(classe), classe),
                            codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas) {}

// Only the dismemberment has its own footer variant; the other forms share kPiedE.
const VariantePied& RapportTransformation::VarianteDuPied() const {
  return Etude.Description().pied == PiedTransformation::Demembrement ? kPiedF : kPiedE;
}

std::string RapportTransformation::MentionPiedMode1() const {
  switch (Etude.Description().pied) {
    case PiedTransformation::Phrase: return kMentionPiedTransformation;
    case PiedTransformation::Demembrement: return MentionPiedPage();
    // LigneVide and the two older forms end here with an empty text.
    default: return "";
  }
}

}  // namespace velmora
