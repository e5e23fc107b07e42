#include "reports/current/realestate/loan_position_report.h"

#include <cmath>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "calc/record_access.h"
#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"

namespace velmora {
namespace situation_emprunts {

constexpr const char* kLargeurs = "50,22,22,20,20,20";

std::string Descripteur(const char* style, const char* alignements) {
  return std::string(style) + "/" + kLargeurs + "/" + alignements;
}

// An amount of a row to the euro, empty when it rounds to 0.
std::string Montant(const std::string& champ) {
  const std::string t = SupprimeBlancs(champ, 3);
  return std::nearbyint(ConvertitEnReel(t)) == 0 ? std::string() : FormateMontantTexte(t, false);
}

}  // namespace situation_emprunts

const VarianteSituationEmprunts kSituationEmpruntsActuelle{false, false};

std::string LibelleDetentionEmprunt(const std::string& regime, const std::string& situation) {
  return regime == "30005" || situation == "P" ? "Indivision" : "Commun";
}

void SituationEmprunts::ImprimeEtude(const ChampsOptions& options) {
  Tsimpression s(&r_);
  s.ChargePolices();
  const std::vector<LigneTravail> l = LignesTravail(r_.CleInterfa, "IWPARAMEMPR", 2);
  const ChampsOptions parametres = DecoupeOptions(l.empty() ? std::string() : l.front().texte);
  const std::string date = SupprimeBlancs(parametres[1], 3);
  DateSituation = date.empty() ? DonneDateDuJour(0) : date;
  ImprimeIntercalaire(options);
  if (options[3] == "O") {
    if (r_.NouvellePageRequise) LayoutReport::NouvellePageChapitre(s);
    ImprimeSituationEmprunts();
  }
}

void SituationEmprunts::ImprimeIntercalaire(const ChampsOptions& options) {
  r_.AjouteSignet("IMP_Situation des emprunts au " + DateSituation);
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  EmpruntsPersonnels = !LignesTravail(r_.CleInterfa, "IWEVOLEMPRU").empty();
  LibelleEmprunts = EmpruntsPersonnels ? "personnels " : "";
  EmpruntsProfessionnels = !LignesTravail(r_.CleInterfa, "IWEVOLEMPRP").empty();
  if (EmpruntsProfessionnels)
    LibelleEmprunts += EmpruntsPersonnels ? " et professionnels" : "professionnels ";
  if (options[2] != "O") return;
  r_.AjouteSignet("Entête de chapitre...;" + r_.CodeDocument + ";1");
  Tsimpression s(&r_);
  LayoutReport::NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  std::string texte = "DIVUVA; Situation des emprunts au " + SansPointVirgule(DateSituation) +
                      " ;" + SansPointVirgule(LayoutReport::NomDossierOuvert()) + ";";
  if (options[3] == "O") texte += "Emprunts " + LibelleEmprunts + ";";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  r_.NouvellePageRequise = true;
}

void SituationEmprunts::ImprimeSituationEmprunts() {
  Tsimpression s(&r_);
  r_.OuvreChapitre(s, "Situation des emprunts au " + SansPointVirgule(DateSituation) +
                          " ; Emprunts " + LibelleEmprunts + " ;DIVUVA");
  s.LimiteBas = 240;
  r_.AjouteSignet("Emprunts " + LibelleEmprunts + " ;" + r_.CodeDocument + ";2");
  // Persons 1 and 2 by their first names or designations; the household's
  // kind for both.
  std::array<std::string, 2> noms;
  std::string regime, situation;
  {
    const SavedBuffer garde("CLIENT", "CODCLI");
    const std::string dossier = CopyFrom(CodeDossierCourant, 1, 8);
    if (v_.detenteursParDesignation) {
      LitNomsConjoints(dossier, noms);
    } else {
      for (int p = 0; p < 2; ++p)
        if (LitEnregistrementExact("CLIENT", "CODCLI", dossier + std::to_string(p + 1)))
          noms[p] = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 3);
    }
    if (LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant)) {
      regime = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Regime), 3);
      situation = SupprimeBlancs(TexteItemHF("CLIENT", items::client::SituationFamille), 3);
    }
  }
  detenteurs_ = {v_.detenteursParDesignation ? LayoutReport::NomDossierOuvert() : "", noms[0],
                 noms[1], LibelleDetentionEmprunt(regime, situation)};
  if (EmpruntsPersonnels) TableEmprunts(s, "Emprunts personnels", 4, false, "IWEVOLEMPRU");
  if (EmpruntsProfessionnels) TableEmprunts(s, "Emprunts professionnels", 2, true, "IWEVOLEMPRP");
  r_.FermeChapitre();
}

void SituationEmprunts::TableEmprunts(Tsimpression& s, const std::string& titre, int sautsAvant,
                                      bool nouveauTableau, const std::string& code) {
  using situation_emprunts::Descripteur;
  using situation_emprunts::Montant;
  const bool bandes = !v_.bandesTalmoSeulement || EstEditionTalmo();
  double totaux[3] = {0, 0, 0};
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < sautsAvant; ++i) r_.NouvelleLigne();
  s.EcritTexte(titre, 0, "", 0);
  if (nouveauTableau) s.NouveauTableau();
  r_.NouvelleLigne();
  r_.NouvelleLigne();
  s.FixePlacement(3);
  const char* centre = "c,c,c,c,c,c";
  AjouteRangee(s, Descripteur("THG", centre), {" "});
  AjouteRangee(s, Descripteur("THG", centre),
               {"Désignation", "Date", "Souscripteur", "Intérêt", "Rembours.", "Capital"});
  AjouteRangee(s, Descripteur("TMG", centre),
               {"/établissement", "échéance", " ", "depuis le", "depuis le ", "restant"});
  AjouteRangee(s, Descripteur("TMG", centre),
               {"financier", "", "", "1er janvier", "1er janvier", "dû"});
  s.AjouteLigne("TBG", " \\ \\ \\ \\ \\ ");
  if (bandes) s.AjouteLigne("TBGC", " \\ \\ \\ \\ \\ \\ \\");
  s.AjouteLigne("TBAN6", " \\ \\ \\ \\ \\ ");
  int bande = 0;
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, code)) {
    ChampsOptions f;
    DecoupeListeVirgule(SupprimeBlancs(l.texte, 3), f, kChampsOptions);
    const int chiffre = ConvertitEnEntier(SupprimeBlancs(CopyFrom(f[0], 9, 1), 3));
    const std::string detenteur = chiffre >= 0 && chiffre <= 3 ? detenteurs_[chiffre] : "";
    AjouteRangee(s, Descripteur(bande % 2 == 0 ? "L1" : "L2", "g,c,c,d,d,d"),
                 {SupprimeBlancs(f[1], 3), SupprimeBlancs(f[2], 3), detenteur, Montant(f[3]),
                  Montant(f[4]), Montant(f[5])});
    for (int k = 0; k < 3; ++k)
      totaux[k] += static_cast<double>(ConvertitEnReel(SupprimeBlancs(f[3 + k], 3)));
    ++bande;
  }
  const char* fin = "g,c,c,d,d,d";
  for (const char* style : {"EFH", "EFHC", "FHG"})
    if (bandes || std::string(style) != "EFHC") AjouteRangee(s, Descripteur(style, fin), {" "});
  AjouteRangee(s, Descripteur("FMG", fin),
               {"TOTAL", "", "", FormateMontant(totaux[0]), FormateMontant(totaux[1]),
                FormateMontant(totaux[2])});
  AjouteRangee(s, Descripteur("FBG", "g,c,d,d,d,d"), {});
  s.ImprimeElement("MONTANT", "154;");
  EcritNoteSommesExactes(r_, s);
}

}  // namespace velmora
