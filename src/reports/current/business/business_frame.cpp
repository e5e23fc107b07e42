#include "reports/current/business/business_frame.h"

#include "document/style/editions.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"

namespace velmora {

bool SectionChoisie(const ChampsOptions& drapeaux, int champ, TestAffaires test) {
  if (champ < 0) return true;
  if (champ >= kChampsOptions) return test == TestAffaires::SaufNon;
  const std::string& f = drapeaux[static_cast<size_t>(champ)];
  switch (test) {
    case TestAffaires::Oui: return f == "O";
    case TestAffaires::SaufNon: return f != "N";
    case TestAffaires::NonVide: return !f.empty();
  }
  return false;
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
    case FormePied::E: return kPiedB;
    default: return kPiedA;
  }
}

std::string RapportAffaires::NomPiedMode1() const {
  return description_.pied == FormePied::F ? NomPiedF : NomDossierOuvert();
}

void RapportAffaires::ImprimeIntercalaire(const Drapeaux& drapeaux, const std::string& texteClient) {
  const IntercalaireAffaires& d = description_.intercalaire;
  if (!d.titreRapport.empty()) AjouteSignet("IMP_" + d.titreRapport);
  // The record a driver read for the client's identity gives way to the
  // dossier's own before the chapters run.
  if (d.formeVente) HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  if (!SectionChoisie(drapeaux, d.champ, d.test)) return;
  const int numero = d.numeroSignet == 0 ? CompteurSignets++ : d.numeroSignet;
  AjouteSignet(d.libelleSignet + ";" + CodeDocument + ";" + std::to_string(numero));
  Tsimpression s(this);
  NouvellePageChapitre(s);
  if (d.formeVente) {
    s.EcritEntetePied("1,2");
  } else {
    s.AppliqueStyle("TEXTE1");
    s.EcritEntetePied("1,1");
  }
  std::string texte = d.ouverture + texteClient + ";";
  for (const LigneIntercalaireAffaires& l : d.lignes)
    if (SectionChoisie(drapeaux, l.champ, l.test)) texte += l.texte;
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  if (!d.formeVente) s.AppliqueStyle("TEXTE1");
  NouvellePageRequise = true;
}

}  // namespace velmora
