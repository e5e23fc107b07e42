#include "reports/current/realestate/realestate_frame.h"

#include "document/style/editions.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"

namespace velmora {

const std::vector<DescriptionRapportImmobilier>& DescriptionsRapportsImmobiliers() {
  static const std::vector<DescriptionRapportImmobilier> kTable = {
      {"Timp_SimAcquisImmoNv_V2", "IMPVELMOR", "SIMULATION IMMOBILIERE",
       "Simulation immobilière", "PIED1", -1},
      {"Timp_SimAcquisImmoRF_V2", "IMPVELMORRF", "SIMULATION IMMOBILIERE",
       "Simulation immobilière", "PIED1", 4},
      {"Timp_emp_V2", "IMPEMPR", "Situation des emprunts", "", "PIED2", -1},
      {"Timp_AmortiEmp_V2", "IMPEMPR1", "TABLEAU D'AMORTISSEMENT D'EMPRUNT",
       "Tableau d'amortissement d'emprunt", "PIED2", -1},
      {"Timp_PlusValuesImmo_V2", "IMPPLUVAIR", "PLUS-VALUES IMMOBILIERES",
       "Plus values immobilieres", "ENTETE1", -1},
      {"Timp_PlusValuesImmoUsa_V2", "IMPPLUVAIM", "PLUS-VALUES IMMOBILIERES",
       "Plus values immobilieres", "ENTETE1", -1},
  };
  return kTable;
}

const DescriptionRapportImmobilier* DescriptionRapportImmobilierDeClasse(const std::string& classe) {
  for (const DescriptionRapportImmobilier& d : DescriptionsRapportsImmobiliers())
    if (classe == d.classe) return &d;
  return nullptr;
}

const DescriptionRapportImmobilier& RapportImmobilier::Description() const {
  static const DescriptionRapportImmobilier kHorsFamille{};
  const DescriptionRapportImmobilier* d = DescriptionRapportImmobilierDeClasse(Classe());
  return d ? *d : kHorsFamille;
}

void RapportImmobilier::ImprimePied(int mode) {
  // The divider's footers stay empty even in the numbered and edition runs.
  if (mode != 2 && mode != 12 && mode != 22) {
    CurrentLayoutReport::ImprimePied(mode);
    return;
  }
  Tsimpression s(this);
  s.AppliqueStyle(StyleDebutPied());
  EcritLignePied("", 1);
  EcritLignePied("", 2);
  s.AppliqueStyle("TEXTE1");
}

ChampsOptions RapportImmobilier::OptionsImmobilier(const std::string& flags) const {
  return LitOptions(CleInterfa, SupprimeEspaces(flags));
}

std::string RapportImmobilier::TexteLigne(const std::string& code, int numero1) const {
  const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, code, numero1);
  return lignes.empty() ? std::string() : lignes.front().texte;
}

ChampsOptions RapportImmobilier::DecoupeCellules(const std::string& texte) {
  ChampsOptions c;
  DecoupeListeVirgule(SupprimeBlancs(texte, 3), c, kChampsOptions);
  return c;
}

ChampsOptions RapportImmobilier::LitLigne(const std::string& code, int numero1) const {
  return DecoupeCellules(TexteLigne(code, numero1));
}

std::vector<ChampsOptions> RapportImmobilier::LitFamille(const std::string& code) const {
  std::vector<ChampsOptions> r;
  for (const LigneTravail& l : LignesTravail(CleInterfa, code)) r.push_back(DecoupeCellules(l.texte));
  return r;
}

void RapportImmobilier::EnteteChapitre(Tsimpression& s, const std::string& chapitre, int section,
                                       float positionSaut, const std::string& signet) {
  OuvreChapitre(s, std::string(Description().titreEtude) + " ; " + chapitre + " ;DIVUVA");
  s.LimiteBas = positionSaut;
  AjouteSignet((signet.empty() ? chapitre : signet) + ";" + CodeDocument + ";" + std::to_string(section));
}

void RapportImmobilier::SuiteChapitre(Tsimpression& s, const std::string& chapitre, int section,
                                      float positionSaut) {
  MentionFinChapitre(this, 275);
  NouvellePageChapitre(s);
  EnteteChapitre(s, chapitre, section, positionSaut);
}

void RapportImmobilier::RangeeBande(Tsimpression& s, int bande, const std::string& colonnes,
                                    const std::vector<std::string>& cellules) {
  AjouteRangee(s, std::string(bande % 2 == 0 ? "L1/" : "L2/") + colonnes, cellules);
}

void RapportImmobilier::NoteMontants(Tsimpression& s, int largeur) {
  s.ImprimeElement("MONTANT", std::to_string(largeur) + ";");
}

void RapportImmobilier::OuvreBandes(Tsimpression& s, const std::string& separateur) {
  s.AjouteLigne("TBG", "");
  s.AjouteLigne("TBGC", separateur);
  s.AjouteLigne("TBAN6", "");
}

void RapportImmobilier::FermeTableau(Tsimpression& s, const std::string& colonnes,
                                     const std::vector<std::string>& totaux) {
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + colonnes, {" "});
  AjouteRangee(s, "FMG/" + colonnes, totaux);
  AjouteRangee(s, "FBG/" + colonnes, {});
}

double RapportImmobilier::ReelCellule(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}

std::string RapportImmobilier::TexteCellule(const std::string& cellule) {
  return SupprimeBlancs(cellule, 3);
}

std::string RapportImmobilier::MontantCellule(const std::string& cellule) {
  return FormateMontantTexte(SupprimeBlancs(cellule, 3), false);
}

}  // namespace velmora
