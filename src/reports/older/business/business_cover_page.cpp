// The cover page of the nine older sale and takeover classes that have one:
// the fields each member hands to the cover element, as a table, and the one
// routine that prints them. What a cover says (title, addressee, outline
// entries, element) is the current twin's.
#include <string>
#include <vector>

#include "reports/older/business/business_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// The fields up to the box's size: the same in every member but field 9, the
// sale studies' dated figures.
std::vector<ChampGarde> TeteGardeAncienne(bool vente) {
  return {ChampGarde::Titre,
          ChampGarde::Destinataire,
          ChampGarde::Realisation,
          ChampGarde::Adresse1,
          ChampGarde::Adresse2,
          ChampGarde::Localite,
          ChampGarde::TelephoneFax,
          ChampGarde::Email,
          vente ? ChampGarde::DonneesChiffrees : ChampGarde::Vide,
          ChampGarde::Bandeau,
          ChampGarde::Logo,
          ChampGarde::CodeClient,
          ChampGarde::TailleTitre,
          ChampGarde::TailleTitreRtf};
}

// The sale members leave `vides` fields empty after the size of the title;
// the takeovers size their box first and leave four.
std::vector<ChampGarde> ChampsGardeAncienne(bool vente, int vides) {
  std::vector<ChampGarde> c = TeteGardeAncienne(vente);
  if (!vente) {
    c.push_back(ChampGarde::LargeurCadre);
    c.push_back(ChampGarde::HauteurCadre);
  }
  c.insert(c.end(), static_cast<size_t>(vides), ChampGarde::Vide);
  c.insert(c.end(),
           {ChampGarde::DateTravail, ChampGarde::DateSituation, ChampGarde::NomConseiller});
  return c;
}

struct MembreGardeAffaires {
  const char* classe;
  bool vente;
  int vides;
};

const MembreGardeAffaires kMembresGardeAffaires[] = {
    {classe::Timp_SimCessEI, true, 2}, {classe::Timp_SimCess, true, 2}, {classe::Timp_SimCesF, true, 4},
    {classe::Timp_SimCesP, true, 4},   {classe::Timp_ReprPP, false, 4}, {classe::Timp_ReprFam, false, 4},
    {classe::Timp_ReprH1, false, 4},   {classe::Timp_ReprH2, false, 4}, {classe::Timp_ReprEI, false, 4},
};

}  // namespace

std::vector<ChampGarde> ChampsGardeAffairesAncienne(const std::string& classe) {
  for (const MembreGardeAffaires& m : kMembresGardeAffaires)
    if (classe == m.classe) return ChampsGardeAncienne(m.vente, m.vides);
  return {};
}

PageGardeEtude RapportAffairesAncien::PageDeGarde() const {
  PageGardeEtude p = PageDeGardeAffaires(Description().garde, Description().champsGarde);
  p.logoSansRepli = true;
  return p;
}

std::string RapportAffairesAncien::TextePageDeGarde() const {
  return TexteGardeEtude(PageDeGarde(), CodeDossier);
}

void RapportAffairesAncien::ImprimePageDeGarde() {
  if (!Description().garde.presente) return;
  ImprimePageDeGardeAffaires(*this, Description().garde, PageDeGarde(), CompteurChapitres);
}

void RapportAffairesAncien::ImprimeDebutReprise(const Drapeaux& drapeaux) {
  AjouteSignet("IMP_Simulation : Reprise");
  if (drapeaux[2] == "N") return;
  // The sole proprietorship's cover adds its own entry.
  if (Description().garde.numeroSignet < 0) AjouteSignet("Page de garde;" + CodeDocument + ";1");
  ImprimePageDeGarde();
}

}  // namespace velmora
