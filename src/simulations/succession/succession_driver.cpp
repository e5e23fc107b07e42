#include "simulations/succession/succession_driver.h"

#include <array>
#include <span>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "calc/record_access.h"
#include "foundation/database/dossier_lock.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/succrese.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/message_lists.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/succession/assessment_screens.h"
#include "simulations/succession/business_figures.h"
#include "simulations/succession/devolution.h"
#include "simulations/succession/donation_rebuild.h"
#include "simulations/succession/duties_store.h"
#include "simulations/succession/successible_checks.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

namespace cli = items::client;

namespace {

constexpr int kMaxHeritiers = kLignesSuccessibles - 1;

// What a second-death chain carries of each heir's first death, row by row:
// (item, number of values).
struct ValeursSauvees {
  std::vector<std::pair<int, int>> items;
};
const std::array<ValeursSauvees, 3> kLignesSauvees = {{
    {{{15, 3}, {16, 3}, {17, 3}, {18, 3}, {19, 3}}},
    {{{20, 3}, {21, 3}, {22, 3}, {23, 3}, {24, 3}, {42, 1}}},
    {{{25, 1}, {29, 1}, {30, 1}, {36, 1}, {37, 1}, {38, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1}, {39, 1},
      {43, 1}}},
}};

std::string Partenaire(const std::string& code) {
  std::string c = code;
  if (c.size() == 9) c[8] = c[8] == '1' ? '2' : '1';
  return c;
}

std::string CleSauvegarde(const std::string& heritier, int numero) {
  return heritier + " DC2         " + FormateEntier(numero, 5);
}

using Sauvegardes = std::array<std::string, 3>;

// The heir's saved first-death rows; a missing row gives an empty text.
Sauvegardes LitSauvegardes(const std::string& heritier) {
  Sauvegardes textes;
  for (int n = 1; n <= 3; ++n) {
    const std::string cle = CleSauvegarde(heritier, n);
    HLitRecherche("INTERFA", "CODINT", cle);
    if (!HEnDehors() && TexteCleHF("INTERFA", "CODINT").substr(0, cle.size()) == cle)
      textes[n - 1] = SupprimeBlancs(RInterfa.TexteComplet.Get(), 2);
  }
  return textes;
}

// Puts the saved values into values 1 of the heir in the SUCCRESE buffer.
void RestaurePremierDeces(const Sauvegardes& textes) {
  for (int n = 0; n < 3; ++n) {
    if (textes[n].empty()) continue;
    // Row 2 holds 16 values: every one is read, item 42 last.
    std::array<std::string, 16> valeurs;
    DecoupeListeCaractere(textes[n], valeurs, -1, ',');
    int v = 0;
    for (const auto& [item, nombre] : kLignesSauvees[n].items)
      for (int k = 0; k < nombre; ++k)
        EcritReelItemHF("SUCCRESE", item, static_cast<float>(ConvertitEnReel(valeurs[v++])), k);
  }
}

void SauvePremierDeces(const std::string& heritier) {
  SupprimeLignesInterfa(heritier + " DC2");
  for (int n = 0; n < 3; ++n) {
    if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", heritier)) return;
    std::string texte;
    for (const auto& [item, nombre] : kLignesSauvees[n].items)
      for (int k = 0; k < nombre; ++k) {
        if (!texte.empty()) texte += ",";
        // Cents kept: the first-death chapter prints them.
        texte += FormateReel(1, 2, ReelItemHF("SUCCRESE", item, k));
      }
    EcritLigneInterfa(heritier, "DC2", n + 1, 0, texte);
  }
}

}  // namespace

void LanceCalculSuccession(const std::string& codeRecu, const std::string& modeRecu, int16_t& erreurs,
                           bool silencieux) {
  const std::string code = CopyFrom(codeRecu, 1, 9);
  const std::string mode = CopyFrom(modeRecu, 1, 3);
  erreurs = 0;
  // Consultation skips the engine's writes: figures would stay stale.
  if (ModeConsultation) {
    if (!silencieux)
      EnvoieCommandeWD(
          "INFO,Le dossier est ouvert en consultation : les droits de succession ne sont pas recalculés.");
    erreurs = 1;
    return;
  }
  const CalculExclusifDossier exclusif(code);
  TotalExonerationsSuccessibles = 0;
  // The business messages are said once per computation (a second death's
  // two passes are one), not once per program.
  if (!CalculSecondDeces) DebuteExecutionSuccession();
  ClearBuffer("SUCCRESE");
  std::string nom;
  if (LitEnregistrementExact("CLIENT", "CODCLI", code))
    nom = SupprimeBlancs(TexteItemHF("CLIENT", cli::Designation), 3);
  nom = TexteSurPourCommande(nom);
  if (!silencieux) {
    EnvoieCommandeWD("OUVRE,ATTENSUC.WDW");
    AfficheChamp("TITRE", CopyFrom("Succession de " + nom, 1, 34));
    EnvoieCommandeWD("WINDOWS,TCOURANT," + CopyFrom("Succession de " + nom, 1, 51));
  }

  bool ok = false;
  {
    // The heirs' results, estate and duties follow from the dossier read.
    const EcrituresDeCalcul travail;
    TransactionHF transaction;
    RazMessagesErreur();
    ErreursCalculDroits = 0;
    ReconstruitDonations(code);
    for (int i = 1; i <= 7; ++i) AfficheChamp("PASS," + std::to_string(i), "");

    ControleSuccessibles(code);
    erreurs = static_cast<int16_t>(NbMessagesErreur());
    if (erreurs == 0 && static_cast<int>(ClesHeritiers(code).size()) > kMaxHeritiers) {
      EnvoieCommandeWD("ERREUR,Plus de 50 successibles : le calcul n'est pas fait.");
      erreurs = 1;
    }
    if (erreurs == 0) {
      std::string ordre;
      if (LitEnregistrementExact("CLIENT", "CODCLI", code))
        ordre = CalculSecondDeces ? TexteItemHF("CLIENT", cli::OrdreSecondDeces)
                                  : TexteItemHF("CLIENT", cli::OrdreHeritiers);
      CalculeDevolution(code, ordre, silencieux);
      erreurs = static_cast<int16_t>(NbMessagesErreur() + ErreursCalculDroits);
    }
    if (erreurs == 0) {
      CalculeDroitsSuccession(code);
      erreurs = static_cast<int16_t>(NbMessagesErreur() + ErreursCalculDroits);
    }
    if (erreurs == 0) {
      AfficheChamp("PASS,7", "X");
      erreurs = static_cast<int16_t>(NbMessagesErreur());
    }
    if (LitEnregistrementExact("CLIENT", "CODCLI", code)) {
      SetItemSubText("CLIENT", cli::Indicateurs, 2, 1, erreurs ? "N" : "O");
      HModifie("CLIENT");
    }
    EcritIndicateurClientRang(code, 4, "N");
    if (CalculSecondDeces && erreurs == 0) EcritIndicateurClientRang(code, 4, "O");
    ok = transaction.Valide();
  }
  if (!ok) {
    EnvoieCommandeWD("ERREUR,Le calcul de la succession n'a pas pu être enregistré : rien n'est modifié.");
    ++erreurs;
  }

  // The screens come once the results are stored, so that no lock is held
  // while the user reads them.
  if (erreurs == 0 && mode == "CRT") {
    AfficheAssietteSuccession(code);
    bool manuel = false;
    for (const std::string& cle : ClesHeritiers(code))
      if (LitEnregistrementExact("SUCCRESE", "CODSUCC", cle) &&
          MetEnMajuscules(TexteItemHF("SUCCRESE", items::succrese::Manuel)) == "N")
        manuel = true;
    if (manuel)
      EnvoieCommandeWD(
          "INFO,Certains successibles sont en 'MODE MANUEL', aucun calcul ne sera effectués pour ceux-ci. "
          "Pour remettre le 'MODE AUTOMATIQUE ', rendez-vous sur leur fiche de saisie respective et cochez la "
          "case 'Calcul automatique.'");
  }
  if (NbMessagesErreur() != 0 && !silencieux) {
    std::string reponse;
    AfficheMessagesErreur(reponse);
  }
  if (!silencieux) EnvoieCommandeWD("FERME");
}

int16_t LanceCalculSuccessionSecondDeces(const std::string& codeRecu, const std::string& mode,
                                         bool silencieux) {
  const std::string code = CopyFrom(codeRecu, 1, 9);
  // Both deaths' passes and the first death's values kept in between are
  // one computation: no other run's may come between them.
  const CalculExclusifDossier exclusif(code);
  LitEnregistrementExact("CLIENT", "CODCLI", code);
  CalculSecondDeces = false;
  int16_t erreurs = 0;
  LanceCalculSuccession(Partenaire(code), "JBQ", erreurs, silencieux);
  if (erreurs != 0) {
    LitEnregistrementExact("CLIENT", "CODCLI", code);
    return erreurs;
  }

  CalculSecondDeces = true;
  const std::vector<std::string> heritiers = ClesHeritiers(code);
  {
    const EcrituresDeCalcul travail;
    TransactionHF transaction;
    for (const std::string& h : heritiers) SauvePremierDeces(h);
    if (LitEnregistrementExact("CLIENT", "CODCLI", code)) {
      std::string ordre = "6";
      for (const std::string& h : heritiers) {
        const std::string o = CopyFrom(h, 10, 1);
        if (o != "4" && o < ordre) ordre = o;
      }
      LitEnregistrementExact("CLIENT", "CODCLI", code);
      EcritTexteItemHF("CLIENT", cli::OrdreSecondDeces, ordre);
      HModifie("CLIENT");
    }
    if (!transaction.Valide()) {
      CalculSecondDeces = false;
      return 1;
    }
  }

  LanceCalculSuccession(code, MetEnMajuscules(mode), erreurs, silencieux);
  {
    const EcrituresDeCalcul travail;
    TransactionHF transaction;
    if (erreurs != 0) {
      // Only the first-death values go back; the second-death ones stay as
      // the last good chain left them.
      for (const std::string& h : heritiers) {
        const Sauvegardes textes = LitSauvegardes(h);
        if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", h)) continue;
        RestaurePremierDeces(textes);
        HModifie("SUCCRESE");
      }
    } else {
      double total = 0;
      for (const std::string& h : heritiers) {
        const Sauvegardes textes = LitSauvegardes(h);
        if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", h)) continue;
        for (int item = 15; item <= 24; ++item)
          for (int k = 0; k < 3; ++k) EcritReelItemHF("SUCCRESE", item, ReelItemHF("SUCCRESE", item, k), k + 3);
        for (int k = 0; k < 3; ++k) total += ReelItemHF("SUCCRESE", items::succrese::Droits, k);
        for (int item : {25, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 42, 43})
          EcritReelItemHF("SUCCRESE", item, ReelItemHF("SUCCRESE", item, 0), 1);
        RestaurePremierDeces(textes);
        HModifie("SUCCRESE");
      }
      if (LitEnregistrementExact("CLIPART", "CODCLI", code)) {
        EcritReelItemHF("CLIPART", items::clipart::DroitsSuccession, static_cast<float>(total), 1);
        HModifie("CLIPART");
      }
    }
    if (!transaction.Valide() && erreurs == 0) erreurs = 1;
  }
  LitEnregistrementExact("CLIENT", "CODCLI", code);
  CalculSecondDeces = false;
  return erreurs;
}

}  // namespace velmora
