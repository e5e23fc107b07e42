#include "calc/dossier/client_helpers.h"

#include <cmath>

#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/retraite.h"
#include "foundation/database/items/retrsouh.h"
#include "foundation/database/items/revenus.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

std::array<int, 16> ValeursGraphe{};
double RevenusActivite = 0;
double PensionsEstimees = 0;
double TauxRemplacementEstime = 0;
double TauxRemplacementSouhaite = 0;

namespace {

constexpr int kNbIndicateurs = 8;
constexpr int kSimulpatSimule = 2;
constexpr int kRetrpersMontantRetraite = 11;
constexpr const char* kRegimeSeparation = "30005";

std::string Personne(const std::string& dossier, char chiffre) {
  return CopyFrom(dossier, 1, 8) + chiffre;
}

bool LitPersonne(const std::string& code) {
  return code.size() == 9 && LitEnregistrementExact("CLIENT", "CODCLI", code);
}

void EcritIndicateur(int rang, const std::string& indicateur) {
  SetItemSubText("CLIENT", items::client::Indicateurs, 2 * (rang - 1), 1,
                 MetEnMajuscules(CopyFrom(indicateur, 1, 1)));
}

}  // namespace

void LitNomsConjoints(const std::string& dossier, std::array<std::string, 2>& noms) {
  SavedBuffer garde("CLIENT", "CODCLI");
  for (int i = 0; i < 2; ++i)
    if (LitPersonne(Personne(dossier, static_cast<char>('1' + i))))
      noms[static_cast<size_t>(i)] =
          SupprimeBlancs(TexteItemHF("CLIENT", items::client::Designation), 3);
}

std::string LitIndicateursConjoints(const std::string& dossier) {
  SavedBuffer garde("CLIENT", "CODCLI");
  std::string resultat;
  for (char c : {'1', '2'}) {
    const std::string civilite =
        LitPersonne(Personne(dossier, c))
            ? CopyFrom(TexteItemHF("CLIENT", items::client::Civilite), 1, 1)
            : std::string();
    resultat += civilite.empty() ? " " : civilite;
  }
  return resultat;
}

void EcritIndicateurClient(const std::string& dossier, const std::string& indicateur) {
  for (char c : {'1', '2'}) {
    if (!LitPersonne(Personne(dossier, c))) continue;
    EcritIndicateur(3, indicateur);
    HModifie("CLIENT");
  }
}

void EcritIndicateurClientRang(const std::string& cle, int rang, const std::string& indicateur) {
  if (rang < 1 || rang > kNbIndicateurs) return;
  if (!LitPersonne(CopyFrom(cle, 1, 9))) return;
  EcritIndicateur(rang, indicateur);
  HModifie("CLIENT");
}

std::string DonneTypeDetentionCommune(const std::string& personne) {
  SavedBuffer garde("CLIENT", "CODCLI");
  HLitRecherche("CLIENT", "CODCLI", CopyFrom(personne, 1, 9));
  const bool commun =
      TexteItemHF("CLIENT", items::client::Regime) != kRegimeSeparation && SituationCouple == 1;
  return commun ? "COM" : "IND";
}

std::string LibelleDetentionCommune(const std::string& personne) {
  return DonneTypeDetentionCommune(personne) == "COM" ? "Commun" : "Indivis.";
}

std::string ConfirmeSuppression(const std::string& /*texte*/) {
  EnvoieCommandeWD("OUVRE,SUPPRES.WDW");
  std::string reponse;
  do {
    EnvoieCommandeWD("ECRAN,SAISIE/CR");
    reponse = CopyFrom(ReponseWD, 1, 3);
    // A host that stopped answering must not keep the loop going.
  } while (reponse != "ESC" && reponse != "TF0" && reponse != "RET" && !reponse.empty());
  EnvoieCommandeWD("FERME");
  return reponse.empty() ? "ESC" : reponse;
}

int TypeDossierSimulation(const std::string& dossier) {
  const std::string code = CopyFrom(dossier, 1, 8);
  SavedBuffer gardeSimulpat("SIMULPAT", "SIMULE");
  SavedBuffer gardeClipart("CLIPART", "CODCLI");
  HLitRecherche("SIMULPAT", "SIMULE", code);
  const bool simulation =
      !HEnDehors() && CopyFrom(TexteItemHF("SIMULPAT", kSimulpatSimule), 1, 8) == code;
  HLitRecherche("CLIPART", "CODCLI", code);
  const bool clipart = !HEnDehors();
  if (!simulation || !clipart) return 0;
  return MetEnMajuscules(CodeEdition) == "OKAPIWEALTHCO" &&
                 TexteItemHF("CLIPART", items::clipart::IndicateurSimulation) == "O"
             ? 2
             : 1;
}

void DecoupeValeursGraphe(const std::string& liste) {
  ValeursGraphe.fill(0);
  std::string reste = liste;
  if (reste.empty() || reste.back() != ',') reste += ',';
  for (size_t i = 0; i < ValeursGraphe.size(); ++i) {
    const int p = FindPos(",", reste);
    if (p == 0) break;
    ValeursGraphe[i] = ConvertitEnEntier(CopyFrom(reste, 1, p - 1));
    reste = CopyFrom(reste, p + 1, static_cast<int>(reste.size()));
  }
}

void CalculeTauxRemplacement(const std::string& cle) {
  const std::string p = CopyFrom(cle, 1, 9);
  RevenusActivite = 0;
  PensionsEstimees = 0;
  TauxRemplacementSouhaite = 0;
  HLitRecherche("CLIENT", "CODCLI", p);

  HLitRechercheOuSuivant("REVENUS", "CODCLEF", p + "40001000");
  while (!HEnDehors() && TexteCleHF("REVENUS", "CODCLEF") <= p + "40999999") {
    const int n =
        ConvertitEnEntier(CopyFrom(TexteItemHF("REVENUS", items::revenus::Rubrique), 3, 3));
    if ((n == 1 || (n >= 14 && n <= 17)) && TexteItemHF("REVENUS", items::revenus::Origine) != "V")
      RevenusActivite += static_cast<double>(ReelItemHF("REVENUS", items::revenus::Montant)) +
                         static_cast<double>(ReelItemHF("REVENUS", items::revenus::Montant2));
    HLitSuivant("REVENUS", "CODCLEF");
  }
  HLitRechercheOuSuivant("RETRAITE", "CODCLEF", p + "20001000");
  while (!HEnDehors() && TexteCleHF("RETRAITE", "CODCLEF") <= p + "20999999") {
    PensionsEstimees += ReelItemHF("RETRAITE", items::retraite::Montant);
    HLitSuivant("RETRAITE", "CODCLEF");
  }
  HLitRechercheOuSuivant("RETRPERS", "CODCLEF", p + "22001000");
  while (!HEnDehors() && TexteCleHF("RETRPERS", "CODCLEF") <= p + "22999999") {
    PensionsEstimees += ReelItemHF("RETRPERS", kRetrpersMontantRetraite);
    HLitSuivant("RETRPERS", "CODCLEF");
  }
  HLitRechercheOuSuivant("RETRSOUH", "CODCLEF", p + "21001000");
  if (!HEnDehors() && TexteCleHF("RETRSOUH", "CODCLEF") <= p + "21001999")
    TauxRemplacementSouhaite = ReelItemHF("RETRSOUH", items::retrsouh::TauxRemplacement);

  TauxRemplacementEstime = RevenusActivite != 0 ? PensionsEstimees / RevenusActivite * 100 : 0;
  if (TauxRemplacementSouhaite == 0 || TauxRemplacementSouhaite < TauxRemplacementEstime ||
      std::fabs(TauxRemplacementSouhaite - TauxRemplacementEstime) < 1)
    TauxRemplacementSouhaite = TauxRemplacementEstime;
}

}  // namespace velmora
