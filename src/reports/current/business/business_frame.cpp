#include "reports/current/business/business_frame.h"

#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/conversions.h"
#include "reports/common/study_cover.h"

namespace velmora {

namespace {

LigneAffaires LigneDeTravail(const LigneTravail& l) {
  LigneAffaires r;
  r.texte = l.texte;
  DecoupeListeVirgule(l.texte, r.cellules, kCellulesAffaires);
  r.numero = l.numero1;
  r.trouvee = true;
  return r;
}

std::vector<LigneAffaires> EnLignes(const std::vector<LigneTravail>& lignes) {
  std::vector<LigneAffaires> r;
  r.reserve(lignes.size());
  for (const LigneTravail& l : lignes) r.push_back(LigneDeTravail(l));
  return r;
}

constexpr int kPremierAcquereur = 5;
constexpr int kAcquereurs = 10;

// Form A whose cover and divider pages, numbered or not, print two empty
// lines; form E the same without the edition's footer in mode 1.
constexpr VariantePied kPiedAffaires = kPiedE;
constexpr const VariantePied& kPiedSynthese = kPiedSyntheseCessions;

}  // namespace

// ---- Reading the job's rows ---------------------------------------------------

std::vector<LigneAffaires> LecteurAffaires::Groupe(const std::string& code) const {
  return EnLignes(LignesTravail(cle_, code));
}

LigneAffaires LecteurAffaires::Ligne(const std::string& code, int numero) const {
  const std::vector<LigneTravail> lignes = LignesTravail(cle_, code, numero);
  return lignes.empty() ? LigneAffaires{} : LigneDeTravail(lignes.front());
}

std::vector<LigneAffaires> LecteurAffaires::Numerotees(const std::string& code, int numero) const {
  return EnLignes(LignesTravail(cle_, code, numero));
}

void LecteurAffaires::Parcours(const std::string& code,
                               const std::function<bool(const LigneAffaires&)>& ligne) const {
  for (const LigneTravail& l : LignesTravail(cle_, code))
    if (!ligne(LigneDeTravail(l))) return;
}

std::string LibelleDeDonnees(const std::string& texte) {
  std::string r = ChampElement(texte);
  while (r.compare(0, 5, "FLAG_") == 0) r.erase(0, 5);
  return r;
}

void EcritNotesAffaires(LayoutReport& r, Tsimpression& s, const LecteurAffaires& lignes,
                        const char* code) {
  const std::vector<LigneAffaires> notes = lignes.Groupe(code);
  if (notes.empty()) return;
  s.AppliqueStyle("TEXTE4");
  r.NouvelleLigne();
  for (const LigneAffaires& l : notes) {
    s.EcritTexte(l.texte, 0, "", 0);
    r.NouvelleLigne();
  }
}

void BandeTitreAffaires(Tsimpression& s, const std::string& largeurs, const std::string& titre) {
  AjouteRangee(s, "THG/" + largeurs, {" "});
  AjouteRangee(s, "(T)(K)(RG9C#BLANC#)/" + largeurs, {titre});
  AjouteRangee(s, "TMG/" + largeurs, {" "});
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", " "});
  AjouteRangee(s, "TBAN6", {" "});
}

// ---- The classes ---------------------------------------------------------------

bool SectionChoisie(const ChampsOptions& drapeaux, int champ, TestDrapeau test) {
  return champ < 0 || DrapeauPasse(drapeaux, champ, test);
}

const DescriptionRapportAffaires* DescriptionRapportAffairesDeClasse(const std::string& classe) {
  for (const DescriptionRapportAffaires& d : DescriptionsRapportsAffaires())
    if (classe == d.classe) return &d;
  return nullptr;
}

RapportAffaires::RapportAffaires(const DescriptionRapportAffaires& description,
                                 const std::string& codeDocument, const std::string& cleDossier,
                                 const std::string& codeClient, std::vector<std::string>* signets,
                                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : CurrentLayoutReport(codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      description_(description) {}

const char* RapportAffaires::StyleDebutPied() const {
  switch (description_.pied) {
    case FormePied::B: return "ENTETE1";
    // The synthesis starts in "PIED2" in the current layout, the only one
    // its objects print in.
    case FormePied::E: return "PIED2";
    default: return "PIED1";
  }
}

const VariantePied& RapportAffaires::VarianteDuPied() const {
  switch (description_.pied) {
    case FormePied::C:
    case FormePied::F: return kPiedD;
    case FormePied::E: return kPiedSynthese;
    default: return kPiedAffaires;
  }
}

std::string RapportAffaires::NomPiedMode1() const {
  return description_.pied == FormePied::F ? NomPiedF : NomDossierOuvert();
}

RapportAffaires::Drapeaux RapportAffaires::DebutEtude(const std::string& flags) {
  polices_ = std::make_unique<Tsimpression>(this);
  polices_->ChargePolices();
  return LitDrapeaux(flags);
}

void RapportAffaires::NouvellePageSection() {
  if (!NouvellePageRequise) return;
  Tsimpression s(this);
  NouvellePageChapitre(s);
}

// ---- Cover page ----------------------------------------------------------------

std::string ElementPageDeGardeAffaires(const GardeAffaires& g) {
  // A client entered as "(...)" is a firm: the sale form's other cover.
  if (g.formeVente && TexteItemHF("CLIENT", items::client::Nom).rfind('(', 0) == 0)
    return "GARDE2";
  return "GARDE";
}

namespace {

std::string Destinataire(const GardeAffaires& g) {
  if (g.designation == DesignationGarde::SousTitre) return g.sousTitre;
  if (!DetailClientCourant) return "";
  const TDetailClient& d = *DetailClientCourant;
  if (g.designation == DesignationGarde::FormulesPolitesse)
    return d.DonneDesignation() + (d.EstMarie ? " et " + d.DonneDesignationConjoint() + " " : " ") +
           d.PrenomNom();
  const std::string etat = TexteItemHF("CLIENT", items::client::SituationFamille);
  const bool deux = etat == "M" || etat == "U" || etat == "P";
  return deux ? d.CivilitePrenomNomConjoint() + " et " + d.CivilitePrenomNom()
              : d.CivilitePrenomNom();
}

}  // namespace

PageGardeEtude PageDeGardeAffaires(const GardeAffaires& g, const std::vector<ChampGarde>& champs) {
  PageGardeEtude p;
  p.element = ElementPageDeGardeAffaires(g);
  p.titre = g.titre;
  p.destinataire = Destinataire(g);
  p.nouvellePage = !g.formeVente;
  if (!champs.empty()) {
    p.champs = champs;
  } else if (g.formeVente) {
    p.champs[8] = ChampGarde::DonneesChiffrees;
    p.champs[14] = ChampGarde::Vide;
    p.champs[15] = ChampGarde::Vide;
  }
  return p;
}

void ImprimePageDeGardeAffaires(LayoutReport& r, const GardeAffaires& g, const PageGardeEtude& p,
                                int& compteur) {
  if (!g.titreSignet.empty()) r.AjouteSignet("IMP_" + g.titreSignet);
  if (g.numeroSignet >= 0) {
    const int numero = g.numeroSignet == 0 ? compteur++ : g.numeroSignet;
    r.AjouteSignet("Page de garde;" + r.CodeDocument + ";" + std::to_string(numero));
  }
  ImprimePageGardeEtude(r, p);
}

std::string RapportAffaires::ElementPageDeGarde() const {
  return ElementPageDeGardeAffaires(description_.garde);
}

std::string RapportAffaires::TextePageDeGarde() const {
  return TexteGardeEtude(PageDeGardeAffaires(description_.garde), CodeDossier);
}

void RapportAffaires::ImprimePageDeGarde() {
  ImprimePageDeGardeAffaires(*this, description_.garde, PageDeGardeAffaires(description_.garde),
                             CompteurSignets);
}

// ---- Divider page ----------------------------------------------------------------

std::vector<std::string> LignesIntercalaireAffaires(const std::string& cle,
                                                    const IntercalaireAffaires& d,
                                                    const ChampsOptions& drapeaux, bool donation) {
  std::vector<std::string> lignes;
  for (const LigneIntercalaireAffaires& l : d.lignes)
    if (SectionChoisie(drapeaux, l.champ, l.test)) lignes.push_back(l.texte);
  const LecteurAffaires rangs(cle);
  if (d.donnees == LignesDeDonnees::Transfert) {
    const std::vector<LigneAffaires> t = rangs.Groupe("IWSIMCEEIT");
    const std::string genre = t.empty() ? "Vente" : SupprimeBlancs(t.front().texte, 3);
    if (SectionChoisie(drapeaux, 8, TestDrapeau::Oui))
      lignes.push_back("Détail de la " + LibelleDeDonnees(MetEnMinuscules(genre)) + ";");
    if (SectionChoisie(drapeaux, 9, TestDrapeau::Oui))
      lignes.push_back(donation ? "Coût global de la donation;" : "Réinvestissement;");
  } else if (d.donnees == LignesDeDonnees::Acquereurs) {
    for (int n = 1; n <= kAcquereurs; ++n) {
      const LigneAffaires a = rangs.Ligne("IW_SIMREPR" + std::to_string(n), 1);
      if (!a.trouvee || !SectionChoisie(drapeaux, kPremierAcquereur + n - 1, TestDrapeau::Oui))
        continue;
      CellulesAffaires c{};
      DecoupeListeVirgule(SupprimeBlancs(a.texte, 3), c, kCellulesAffaires);
      lignes.push_back(LibelleDeDonnees(c[0] + " " + c[1]) + ";");
    }
  }
  return lignes;
}

void ImprimeIntercalaireAffaires(LayoutReport& r, const IntercalaireAffaires& d, int& compteur,
                                 const ChampsOptions& drapeaux, const std::string& texteClient,
                                 bool donation, const std::vector<std::string>& lignesEnPlus) {
  if (!d.titreRapport.empty()) r.AjouteSignet("IMP_" + d.titreRapport);
  // The record a driver read for the client's identity gives way to the
  // dossier's own before the chapters run.
  if (d.formeVente) HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  if (!SectionChoisie(drapeaux, d.champ, d.test)) return;
  const int numero = d.numeroSignet == 0 ? compteur++ : d.numeroSignet;
  r.AjouteSignet(d.libelleSignet + ";" + r.CodeDocument + ";" + std::to_string(numero));
  Tsimpression s(&r);
  LayoutReport::NouvellePageChapitre(s);
  if (d.formeVente) {
    s.EcritEntetePied("1,2");
  } else {
    s.AppliqueStyle("TEXTE1");
    s.EcritEntetePied("1,1");
  }
  std::string texte = (donation && !d.ouvertureDonation.empty() ? d.ouvertureDonation : d.ouverture) +
                      ChampElement(texteClient) + ";";
  for (const std::string& l : LignesIntercalaireAffaires(r.CleInterfa, d, drapeaux, donation))
    texte += l;
  for (const std::string& l : lignesEnPlus) texte += l;
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  if (!d.formeVente) s.AppliqueStyle("TEXTE1");
  r.NouvellePageRequise = true;
}

std::vector<std::string> RapportAffaires::LignesIntercalaire(const Drapeaux& drapeaux,
                                                             bool donation) const {
  return LignesIntercalaireAffaires(CleInterfa, description_.intercalaire, drapeaux, donation);
}

void RapportAffaires::ImprimeIntercalaire(const Drapeaux& drapeaux, const std::string& texteClient,
                                          bool donation) {
  ImprimeIntercalaireAffaires(*this, description_.intercalaire, CompteurSignets, drapeaux,
                              texteClient, donation);
}

}  // namespace velmora
