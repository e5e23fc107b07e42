#include "simulations/succession/assessment_screens.h"

#include <cmath>
#include <vector>

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/fixed_column_list.h"
#include "foundation/screens/help_window.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

void AfficheAssietteSuccession(const std::string& code) {
  std::string aide;
  if (CalculSecondDeces)
    aide = CharAt(code, 9) == '1' ? "AFFPATSU;CLIENT_DECES_SECOND" : "AFFPATSU;CONJOINT_DECES_SECOND";
  const std::string titre = "ASSIETTE DES DROITS DE SUCCESSION : VISUALISATION";
  EnvoieCommandeWD("OUVRE,AFFFISSU.WDW");
  AfficheChamp("TITRE", titre);
  EnvoieCommandeWD("WINDOWS,TCOURANT," + CopyFrom(titre, 1, 67));

  const RAssietteDroitsClasse& t = TableAssietteDroits[kLignesActifSuccessoral];
  AfficheChamp("TOTAL1", FormateReel(-8, 0, t.ValeurNette));
  AfficheChamp("TOTAL2", FormateReel(-8, 0, std::fabs(t.Exoneration)));
  AfficheChamp("TOTAL3", FormateReel(-8, 0, t.ValeurNette - std::fabs(t.Exoneration)));

  constexpr int kLignes = kLignesActifSuccessoral - 1;
  std::vector<std::string> lignes(kLignes + 1);
  for (int i = 1; i <= kLignes; ++i) {
    const RAssietteDroitsClasse& c = TableAssietteDroits[i];
    const double exonere = std::fabs(c.Exoneration);
    lignes[i] = CelluleSurePourCommande(CopyFrom(c.Libelle, 1, 30)) + "\t" + FormateReel(-8, 0, c.ValeurNette) +
                "\t" + FormateReel(-8, 0, exonere) + "\t" + FormateReel(-8, 0, c.ValeurNette - exonere) + "\t";
  }
  int ligne = 1;
  for (;;) {
    std::string reponse;
    do {
      ChoisitDansTableVision(1, kLignes, lignes, "", aide, ligne, ligne, reponse);
    } while (reponse != "RET" && reponse != "TF0" && reponse != "ESC");
    if (reponse == "ESC") break;
    std::string retour;
    AfficheBiensExoneres(code, retour);
    if (retour != "ESC") break;
  }
  EnvoieCommandeWD("FERME");
}

void AfficheBiensExoneres(const std::string& /*code*/, std::string& reponse) {
  EnvoieCommandeWD("OUVRE,AFFEXOSU.WDW");
  const RAssietteDroitsClasse& t = TableAssietteDroits[kLignesActifSuccessoral];
  const double exonere = std::fabs(t.Exoneration);
  const double heritiers = std::fabs(TotalExonerationsSuccessibles);
  AfficheChamp("MONTANT,1", FormateReel(-9, 0, t.ValeurNette - exonere));
  AfficheChamp("MONTANT,2", FormateReel(-9, 0, -heritiers));
  AfficheChamp("MONTANT,3", FormateReel(-9, 0, t.ValeurNette - exonere - heritiers));
  AfficheChamp("MONTANT,4", FormateReel(-9, 0, exonere + heritiers));
  for (;;) {
    EnvoieCommandeWD("ECRAN,SAISIE/CR/CONTROLE");
    reponse = CopyFrom(ReponseWD, 1, 3);
    if (reponse == "ESC" || reponse == "TF0") break;
    if (reponse == "TF1") AfficheAide("Les biens exonérés de droit;GESTION DES DROITS DE SUCCESSION");
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
