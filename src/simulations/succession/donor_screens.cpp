#include "simulations/succession/donor_screens.h"

#include <set>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/dossier/choosers.h"
#include "calc/dossier/client_helpers.h"
#include "calc/dossier/comments.h"
#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/annexe.h"
#include "foundation/database/items/donateur.h"
#include "foundation/database/items/succrese.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/fixed_column_list.h"
#include "foundation/screens/help_window.h"
#include "foundation/screens/message_lists.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

constexpr int kMaxLignes = 999;

namespace dn = items::donateur;

std::string Droite(const std::string& s) { return SupprimeBlancs(s, 2); }

// A list person is offered to an owner: the same person, or either partner
// for a jointly held asset.
bool PersonneOfferte(char proprietaire, char personne) {
  return personne == proprietaire ||
         (proprietaire == '3' && (personne == '1' || personne == '2'));
}

void TitreDonateurs(const std::string& titre) {
  AfficheChamp("TITRE", titre);
  EnvoieCommandeWD("WINDOWS,TCOURANT," + titre);
}

void SignaleTroncature(bool tronquee) {
  if (tronquee) EnvoieCommandeWD("INFO,Seules les 999 premières lignes sont affichées.");
}

std::string Champ(const char* nom) {
  std::string v;
  RecupereChamp(nom, 0, v);
  return v;
}

void ChargeDonateur(const std::string& cle) {
  std::vector<uint8_t> garde(TamponHF("DONATEUR"), TamponHF("DONATEUR") + BufferSize("DONATEUR"));
  if (!LitEnregistrementExact("DONATEUR", "CODDONAT", cle))
    std::copy(garde.begin(), garde.end(), TamponHF("DONATEUR"));
  const SavedBuffer donateur("DONATEUR", "CODDONAT");
  LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(cle, 1, 9));
}

void AfficheDonateur() {
  AfficheChamp("NOM", TexteItemHF("DONATEUR", dn::Nom));
  AfficheChamp("PRENOM", TexteItemHF("DONATEUR", dn::Prenom));
  AfficheChamp("DATENAISS", TexteItemHF("DONATEUR", dn::DateNaissance));
  AfficheChamp("LIENPAR", LibelleAnnexe(TexteItemHF("DONATEUR", dn::Lien)));
  AfficheChamp("XOUINON", TexteItemHF("DONATEUR", dn::Decede));
  if (TexteItemHF("DONATEUR", dn::Decede) != "O") EnvoieCommandeWD("ECRAN,SELECTION,I,DATEDC");
  AfficheChamp("DATEDC", TexteItemHF("DONATEUR", dn::DateDeces));
}

void GriseDateDeces() {
  EnvoieCommandeWD("ECRAN,SELECTION,I,DATEDC");
  AfficheChamp("DATEDC", "");
}

bool EnregistreDonateur(const std::string& cle, const std::string& action) {
  TransactionHF transaction;
  std::vector<uint8_t> image(TamponHF("DONATEUR"), TamponHF("DONATEUR") + BufferSize("DONATEUR"));
  const bool existe = action != "NEW" && ExisteEnregistrement("DONATEUR", "CODDONAT", cle);
  if (existe) LitEnregistrementExact("DONATEUR", "CODDONAT", cle);
  std::copy(image.begin(), image.end(), TamponHF("DONATEUR"));
  EcritTexteItemHF("DONATEUR", dn::Nom, Champ("NOM"));
  EcritTexteItemHF("DONATEUR", dn::Prenom, Champ("PRENOM"));
  const std::string decede = MetEnMajuscules(Champ("XOUINON"));
  EcritTexteItemHF("DONATEUR", dn::Decede, decede);
  EcritTexteItemHF("DONATEUR", dn::DateNaissance, Champ("DATENAISS"));
  EcritTexteItemHF("DONATEUR", dn::DateDeces, decede == "O" ? Champ("DATEDC") : "");
  EcritTexteItemHF("DONATEUR", dn::CodeClient, CopyFrom(cle, 1, 9));
  EcritTexteItemHF("DONATEUR", dn::Numero, CopyFrom(cle, 10, 3));
  EcritTexteItemHF("DONATEUR", dn::Marqueur, "E");
  if (existe)
    HModifie("DONATEUR");
  else
    HAjoute("DONATEUR");
  {
    const SavedBuffer client("CLIENT", "CODCLI");
    EcritIndicateurClientRang(CopyFrom(cle, 1, 9), 2, "N");
    EcritIndicateurClientRang(CopyFrom(cle, 1, 9), 4, "N");
  }
  if (transaction.Valide()) return true;
  EnvoieCommandeWD("ERREUR,Le donateur n'a pas pu être enregistré : rien n'est modifié.");
  return false;
}

}  // namespace

std::string LibelleAnnexe(const std::string& code) {
  if (EstVide(code)) return "";
  const SavedBuffer annexe("ANNEXE", "CODTRI");
  if (!LitEnregistrementExact("ANNEXE", "CODTRI", code)) return "";
  return Droite(TexteItemHF("ANNEXE", items::annexe::Libelle));
}

void ChoisitSuccessible(std::string& code, std::string& reponse) {
  const std::string dossier = CopyFrom(code, 1, 8);
  const char proprietaire = code.size() >= 9 ? code[8] : ' ';
  std::vector<std::string> lignes(1), cles(1);
  std::set<std::string> vus;
  bool tronquee = false;
  HLitRecherche("SUCCRESE", "CODSUCC", dossier);
  while (!HEnDehors()) {
    const std::string cle = TexteCleHF("SUCCRESE", "CODSUCC");
    if (CopyFrom(cle, 1, 8) > dossier) break;
    const char personne = cle.size() >= 9 ? cle[8] : ' ';
    const std::string ordre = CopyFrom(cle, 10, 1);
    if (PersonneOfferte(proprietaire, personne) && !(ordre == "4" && AttributionSurvivant) &&
        vus.insert(CopyFrom(cle, 10, 4)).second) {
      if (static_cast<int>(lignes.size()) > kMaxLignes) {
        tronquee = true;
        break;
      }
      std::string prenom = TexteItemHF("SUCCRESE", items::succrese::Prenom),
                  nom = TexteItemHF("SUCCRESE", items::succrese::Nom);
      if (EstVide(prenom)) prenom = " ";
      if (EstVide(nom)) nom = " ";
      lignes.push_back(
          CelluleSurePourCommande(prenom) + "\t" + CelluleSurePourCommande(nom) + "\t" +
          CelluleSurePourCommande(LibelleAnnexe(TexteItemHF("SUCCRESE", items::succrese::Lien))) +
          "\t");
      cles.push_back(CopyFrom(cle, 1, 13));
    }
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
  const int n = static_cast<int>(lignes.size()) - 1;
  if (n == 0) {
    RazMessagesErreur();
    AjouteMessageErreur("0070");
    std::string r;
    AfficheMessagesErreur(r);
    reponse = "ESC";
    return;
  }
  EnvoieCommandeWD("OUVRE,LSTSUCC1.WDW");
  TitreDonateurs("Liste des successibles désignés");
  SignaleTroncature(tronquee);
  int ligne = 1;
  do {
    ChoisitDansTableVision(1, n, lignes, "", "LES DONATIONS;LES SUCCESSIBLES / BENEFICIAIRES", ligne,
                           ligne, reponse);
  } while (reponse != "RET" && reponse != "TF0" && reponse != "ESC" && reponse != "INS" &&
           reponse != "DEL" && reponse != "DET" && !reponse.empty());
  if (reponse.empty()) reponse = "ESC";
  EnvoieCommandeWD("FERME");
  if (ligne < 1 || ligne > n) ligne = 1;
  code = cles[ligne];
}

void ChoisitDonateur(std::string& code, std::string& reponse, const std::string& themeAide) {
  const std::string personne = CopyFrom(code, 1, 9);
  const std::string dossier = CopyFrom(code, 1, 8);
  const char proprietaire = personne.size() >= 9 ? personne[8] : ' ';
  for (;;) {
    std::vector<std::string> lignes(1), cles(1);
    bool tronquee = false;
    HLitRecherche("DONATEUR", "CODDONAT", dossier);
    while (!HEnDehors()) {
      const std::string cle = TexteCleHF("DONATEUR", "CODDONAT");
      if (CopyFrom(cle, 1, 8) != dossier) break;
      if (PersonneOfferte(proprietaire, cle.size() >= 9 ? cle[8] : ' ')) {
        if (static_cast<int>(lignes.size()) > kMaxLignes) {
          tronquee = true;
          break;
        }
        std::string lien = LibelleAnnexe(TexteItemHF("DONATEUR", dn::Lien));
        if (lien.empty()) lien = " ";
        lignes.push_back(CelluleSurePourCommande(Droite(TexteItemHF("DONATEUR", dn::Prenom)) + " " +
                                                 Droite(TexteItemHF("DONATEUR", dn::Nom))) +
                         "\t" + CelluleSurePourCommande(lien) + "\t");
        cles.push_back(CopyFrom(cle, 1, 12));
      }
      HLitSuivant("DONATEUR", "CODDONAT");
    }
    if (lignes.size() == 1) {
      // An empty list still opens, on one blank line without a key.
      lignes.push_back(std::string(128, ' '));
      cles.push_back("");
    }
    const int n = static_cast<int>(lignes.size()) - 1;
    EnvoieCommandeWD("OUVRE,LSTDONN1.WDW");
    TitreDonateurs("Liste des donateurs");
    SignaleTroncature(tronquee);
    int ligne = 1;
    do {
      ChoisitDansTableVision(1, n, lignes, "", themeAide, ligne, ligne, reponse);
      if (reponse.empty()) reponse = "ESC";  // a host that stopped answering
      if (ligne < 1 || ligne > n) ligne = 1;
      if (cles[ligne].empty() && reponse != "INS" && reponse != "ESC") reponse.clear();
    } while (reponse != "RET" && reponse != "TF0" && reponse != "ESC" && reponse != "INS");
    EnvoieCommandeWD("FERME");
    if (reponse == "INS") {
      AjouteDonateur(personne);
      continue;
    }
    if (reponse == "ESC") return;
    code = cles[ligne];
    return;
  }
}

void AjouteDonateur(const std::string& codePersonne) {
  HRaz("DONATEUR");
  const std::string cle = NouveauCodeDonateur(CopyFrom(codePersonne, 1, 9));
  std::string reponse;
  SaisitDonateur(cle, "NEW", reponse);
}

void SaisitDonateur(const std::string& cle, const std::string& action, std::string& reponse) {
  if (action != "NEW") ChargeDonateur(cle);
  EnvoieCommandeWD("OUVRE,SAIDONNE.WDW");
  if (action != "NEW") AfficheDonateur();
  if (action == "DST") {
    EnvoieCommandeWD("ECRAN,SELECTION,-,*");
    reponse = ConfirmeSuppression(cle);
    EnvoieCommandeWD("FERME");
    return;
  }
  std::string code;
  for (;;) {
    if (MetEnMajuscules(Champ("XOUINON")) != "O")
      GriseDateDeces();
    else
      EnvoieCommandeWD("ECRAN,SELECTION,+,DATEDC");
    AfficheIndicateurCommentaire(TexteItemHF("DONATEUR", dn::CleCommentaire));
    EnvoieCommandeWD("ECRAN,SAISIE/CR/CONTROLE");
    code = CopyFrom(ReponseWD, 1, 3);
    if (code.empty()) code = "ESC";
    EnvoieCommandeWD("ECRAN,COURANT");
    const std::string courant = MetEnMajuscules(SupprimeEspaces(ChampCourantWD));
    if (code == "PGU") {
      EnvoieCommandeWD("ECRAN,PREMIER,PRENOM");
    } else if (code == "PGD") {
      EnvoieCommandeWD(MetEnMajuscules(Champ("XOUINON")) != "O" ? "ECRAN,PREMIER,XOUINON"
                                                                 : "ECRAN,PREMIER,DATEDC");
    } else if (code == "TF1") {
      AfficheAide("Donateur et donataire: définitions;LES DONATEURS / LEGATEURS");
    } else if (code == "NOT") {
      std::string commentaire = CopyFrom("DONATEUR" + CopyFrom(cle, 1, 8) + "1" +
                                             CopyFrom(TexteItemHF("DONATEUR", dn::CleCommentaire), 18, 8),
                                         1, 25);
      SaisieCommentaire(commentaire, "DARVOLE");
      EcritTexteItemHF("DONATEUR", dn::CleCommentaire, commentaire);
    } else if (code == "LIE") {
      std::string lien = TexteItemHF("DONATEUR", dn::Lien);
      ChoisitLienParente("", CopyFrom(cle, 1, 9), lien, lien, true, "15999", "00000");
      EcritTexteItemHF("DONATEUR", dn::Lien, lien);
      AfficheChamp("LIENPAR", LibelleAnnexe(lien));
    }
    if (courant == "XOUINON" && code != "ESC") {
      if (MetEnMajuscules(Champ("XOUINON")) != "O") {
        GriseDateDeces();
        EcritTexteItemHF("DONATEUR", dn::DateDeces, "");
      } else {
        EnvoieCommandeWD("ECRAN,SELECTION,+,DATEDC");
        EnvoieCommandeWD("ECRAN,PREMIER,DATEDC");
      }
    }
    if (code == "ESC") break;
    if (code == "TF0") {
      if (!ControleDatesNaissanceDeces(cle) || !ControleChampDate("DATENAISS")) continue;
      if (!EstVide(Champ("DATEDC")) && !ControleChampDate("DATEDC")) continue;
      if (EnregistreDonateur(cle, action)) break;
    }
  }
  reponse = code;
  EnvoieCommandeWD("FERME");
}

void ChoisitLienParente(const std::string& themeAide, const std::string& /*codePersonne*/,
                        const std::string& codeActuel, std::string& codeChoisi,
                        bool avecFamille13, const std::string& codeMaxi,
                        const std::string& codeMini) {
  auto borne = [](std::string c, bool memeZero) {
    const int v = ConvertitEnEntier(c);
    if (v != 0 || memeZero) {
      if (c <= "10000") c = "10000";
      if (c > "16999") c = "16999";
    }
    return c;
  };
  const std::string mini = borne(codeMini, false);
  std::string maxi = borne(codeMaxi, true);
  if (maxi < mini) maxi = mini;
  std::vector<std::string> lignes(1), codes(1);
  int preselection = 1;
  {
    const SavedBuffer annexe("ANNEXE", "CODTRI");
    HLitRechercheOuSuivant("ANNEXE", "CODTRI", ConvertitEnEntier(mini) == 0 ? "10" : mini);
    while (!HEnDehors()) {
      const std::string code = CopyFrom(TexteCleHF("ANNEXE", "CODTRI"), 1, 5);
      if (code > maxi) break;
      const bool exclu = CopyFrom(code, 3, 3) == "000" ||
                         (!avecFamille13 && CopyFrom(code, 1, 2) == "13") ||
                         EstRubriqueExclue(code);
      if (!exclu) {
        lignes.push_back(
            CelluleSurePourCommande(Droite(TexteItemHF("ANNEXE", items::annexe::Libelle))) + "\t");
        codes.push_back(code);
        if (code == codeActuel) preselection = static_cast<int>(codes.size()) - 1;
      }
      HLitSuivant("ANNEXE", "CODTRI");
    }
  }
  const int n = static_cast<int>(lignes.size()) - 1;
  if (n == 0) return;
  if (n == 1) {
    codeChoisi = codes[1];
    return;
  }
  const bool tronquee = n > kMaxLignes;
  EnvoieCommandeWD(themeAide.empty() ? "OUVRE,FAMANNE.WDW" : "OUVRE,FAMANNE1.WDW");
  TitreDonateurs("Liste des liens de parenté");
  SignaleTroncature(tronquee);
  int ligne = preselection;
  std::string reponse;
  do {
    ChoisitDansTableVision(1, std::min(n, kMaxLignes), lignes, "", themeAide, ligne, ligne, reponse);
    if (reponse.empty()) reponse = "ESC";
  } while (reponse != "RET" && reponse != "TF0" && reponse != "ESC");
  EnvoieCommandeWD("FERME");
  if (reponse == "ESC" || ligne < 1 || ligne > n)
    codeChoisi = codeActuel;
  else
    codeChoisi = codes[ligne];
}

}  // namespace velmora
