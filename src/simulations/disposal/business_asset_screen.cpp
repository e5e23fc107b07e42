#include "simulations/disposal/business_asset_screen.h"

#include <cstring>

#include "calc/dossier/choosers.h"
#include "calc/dossier/client_codes.h"
#include "calc/dossier/client_helpers.h"
#include "calc/dossier/dossier_codes.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/help_window.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/disposal/holding_links.h"
#include "simulations/succession/donor_screens.h"
#include "simulations/succession/gift_screens.h"

namespace velmora {
namespace {

std::string ChampAutre(const std::string& nom) {
  std::string v;
  RecupereChamp(nom, 0, v);
  return v;
}

std::string Majuscule1(const std::string& v) { return CopyFrom(MetEnMajuscules(v), 1, 1); }

void MontreGroupeIFI(bool visible) {
  EnvoieCommandeWD(visible ? "ECRAN,SELECT,+,GRP_IFI" : "ECRAN,SELECT,I,GRP_IFI");
}

void MontrePrelevement(const RParticip& p) {
  if (p.PL.Get() == "O") {
    EnvoieCommandeWD("ECRAN,SELECTION,+,PRELIB");
    AfficheChamp("PRELIB", FormateReel(-8, 0, p.PRELIB.Get()));
  } else {
    EnvoieCommandeWD("ECRAN,SELECTION,I,PRELIB");
    AfficheChamp("PRELIB", "");
  }
}

std::string CodeIFIAutre(const std::string& cle) { return CopyFrom(cle, 10, 8); }

const char* SujetAide(const std::string& rubrique) {
  if (rubrique == "60999") return "PARTICIPATION DANS LES ENTREPRISES";
  if (rubrique == "60102") return "Fonds de commerce";
  if (rubrique == "60101") return "Clientèle";
  if (rubrique == "60003") return "Comptes d'associés bloqués";
  if (rubrique == "60004") return "Comptes courants d'associés non bloqués";
  return nullptr;
}

void MontreRevenuCompte() {
  const long double montant = ConvertitEnReel(ChampAutre("MONTANT"));
  const long double taux = ConvertitEnReel(ChampAutre("TXREMUN"));
  AfficheChamp("REVENUS", FormateReel(-8, 0, static_cast<double>(montant * taux / 100)));
}

// The income or tax row of a partner account.
void RefaitLigneCompte(RParticip& p, int lien, const std::string& fichier, const std::string& cle,
                       const std::string& rubrique, float montant) {
  RefaitLigneLiee(p.FICLIEN[lien], p.CLELIEN[lien], fichier, CopyFrom(cle, 1, 9), rubrique,
                  p.LIBELLE.Get(), p.TYPESIM.Get(), montant, cle, [&] {
                    if (fichier != "REVENUS") return;
                    EcritTexteItemHF("REVENUS", items::revenus::Societe, p.CODSOC.Get());
                    const uint8_t origine[2] = {73, 0};
                    std::memcpy(TamponHF("REVENUS") + 166, origine, 2);
                  });
}

}  // namespace

bool EstCompteAssocie(const std::string& rubrique) {
  return rubrique >= "60003" && rubrique <= "60004";
}

void ChargeAutreParticipation(RParticip& p, const std::string& cle) {
  std::memcpy(&p, TamponHF("PARTICIP"), sizeof p);
  if (LitEnregistrementExact("PARTICIP", "CODCLEF", cle)) std::memcpy(&p, TamponHF("PARTICIP"), sizeof p);
}

void AfficheAutreParticipation(RParticip& p, const std::string& cle) {
  AfficheChamp("LIBELLE", ArgumentCommande(p.LIBELLE.Get()));
  AfficheChamp("MONTANT", FormateReel(-8, 0, p.MONTANT.Get()));
  if (EstVide(p.DONATION.Get())) p.DONATION.Set("N");
  AfficheChamp("DONATION", p.DONATION.Get());
  if (p.DONATION.Get() == "N") EnvoieCommandeWD("ECRAN,SELECTION,I,BDONATION");
  if (CharAt(p.EXONISF.Get(), 1) != 'N') p.EXONISF.Set("O");
  AfficheChamp("EXONISF", p.EXONISF.Get());
  if (p.EXONISF.Get() == "N") {
    MontreGroupeIFI(true);
    const RSelectionIFI& s = SelectionsIFI[kIFIParticip];
    const int i = IndiceSelectionIFI(s, CodeIFIAutre(cle));
    if (i > 0) AfficheChamp("VALIFI", FormateReel(1, 0, ValeurSelectionIFI(s, i)));
  } else {
    MontreGroupeIFI(false);
  }
  if (EstVide(p.TYPACQ.Get())) p.TYPACQ.Set("33006");
  AfficheChamp("TYPACQ", ArgumentCommande(LibelleAnnexe("33" + CopyFrom(p.TYPACQ.Get(), 3, 3))));
  const std::string rubrique = CopyFrom(cle, 10, 5);
  AfficheChamp("LIBRUB", ArgumentCommande(LibelleRubriqueBien(rubrique)));
  AfficheChamp("PROPRI", ArgumentCommande(LibelleProprietaire(CopyFrom(cle, 1, 9))));
  if (EstCompteAssocie(rubrique)) {
    AfficheChamp("EXONISF", p.EXONISF.Get());
    AfficheChamp("TXREMUN", FormateReel(-5, 2, static_cast<double>(p.COEFF.Get()) * 100));
    AfficheChamp("REVENUS", FormateReel(-8, 0, static_cast<double>(p.COEFF.Get()) * p.MONTANT.Get()));
    // The stored withholding is shown: the store reads it back from here.
    AfficheChamp("PL", p.PL.Get());
    MontrePrelevement(p);
    AfficheChamp("ZONE1", "Taux rémunération.......:");
    AfficheChamp("ZONE2", "%");
    AfficheChamp("LIB1PL", "Prélèvement libératoire.:");
    AfficheChamp("LIB2PL", "(O/N)");
  } else {
    AfficheChamp("TXREMUN", "");
    AfficheChamp("PL", "");
    EnvoieCommandeWD("ECRAN,SELECTION,I,TXREMUN");
    EnvoieCommandeWD("ECRAN,SELECTION,I,PL");
  }
}

bool EnregistreAutreParticipation(RParticip& p, const RParticip& initiale, const std::string& cle,
                                  const std::string& action) {
  (void)action;
  if (!ZonesDossierLisibles(items::particip::kFichier, "",
                            {{"MONTANT", "Valeur", ZoneSaisie::Genre::Reel, items::particip::Montant},
                      {"VALIFI", "Valeur retenue à l'IFI"},
                      {"TXREMUN", "Taux de rémunération en %"},
                      {"PRELIB", "Montant du prélèvement"}}))
    return false;
  if (EstVide(p.CODSOC.Get())) p.CODSOC.Set("000000");
  p.LIBELLE.Set(CopyFrom(ChampAutre("LIBELLE"), 1, 30));
  p.MONTANT.Set(static_cast<float>(ConvertitEnReel(ChampAutre("MONTANT"))));
  p.COEFF.Set(static_cast<float>(ConvertitEnReel(ChampAutre("TXREMUN")) / 100));
  p.PL.Set(Majuscule1(ChampAutre("PL")));
  p.PRELIB.Set(p.PL.Get() == "O" ? static_cast<float>(ConvertitEnReel(ChampAutre("PRELIB"))) : 0.0f);
  p.DONATION.Set(Majuscule1(ChampAutre("DONATION")));
  p.EXONISF.Set(Majuscule1(ChampAutre("EXONISF")));
  TransactionHF groupe;
  NettoieBiensDonnes(cle, cle, p.DONATION.Get());
  NettoieBiensRecus(cle, cle, p.TYPACQ.Get());
  p.CODEPERS.Set(CopyFrom(cle, 1, 9));
  p.CODERUB.Set(CopyFrom(cle, 10, 5));
  p.NUMORDRE.Set(CopyFrom(cle, 15, 3));
  RSelectionIFI& s = SelectionsIFI[kIFIParticip];
  const float valIFI = static_cast<float>(ConvertitEnReel(ChampAutre("VALIFI")));
  const std::string code = CodeIFIAutre(cle);
  if (IndiceSelectionIFI(s, code) > 0 || AffecteValeurSelectionIFI(s, code, valIFI) > 0)
    AffecteValeurSelectionIFI(s, code, p.EXONISF.Get() == "O" ? 0.0f : valIFI);
  EnregistreSelectionIFIParticip(CodeDossierCourant);
  RefaitLigneCompte(p, 0, "REVENUS", cle, "40005",
                    static_cast<float>(static_cast<long double>(p.COEFF.Get()) * p.MONTANT.Get()));
  RefaitLigneCompte(p, 1, "IMPOTS", cle, "51100", p.PRELIB.Get());
  p.MARQUE.Set("E");
  const bool existe = LitEnregistrementExact("PARTICIP", "CODCLEF", cle);
  if (!existe) HRaz("PARTICIP");
  std::memcpy(TamponHF("PARTICIP"), &p, sizeof p);
  if (existe) {
    HModifie("PARTICIP");
  } else {
    HAjoute("PARTICIP");
  }
  if (std::memcmp(&p, &initiale, sizeof p) != 0)
    MarqueDateModifClient(CopyFrom(cle, 1, 8), DonneDateReelle());
  if (!groupe.Valide()) {
    EnvoieCommandeWD("ERREUR,La participation n'a pas pu être enregistrée : rien n'est modifié.");
    return false;
  }
  return true;
}

void SaisitAutreParticipation(const std::string& cleIn, const std::string& actionIn,
                              std::string& reponse) {
  const std::string action = CopyFrom(actionIn, 1, 3);
  std::string cle = AjusteLongueur(cleIn, 17);
  const std::string rubrique = CopyFrom(cle, 10, 5);
  RParticip p{};
  ChargeAutreParticipation(p, cle);
  const RParticip initiale = p;
  SynchroniseSelectionIFIParticip(CopyFrom(cle, 1, 8));
  EnvoieCommandeWD("OUVRE,SAIPARTI.WDW");
  AfficheAutreParticipation(p, cle);
  bool ferme = false;
  while (!ferme) {
    EnvoieCommandeWD("ECRAN,SELECTION,-,LIBRUB");
    EnvoieCommandeWD("ECRAN,PREMIER,LIBELLE");
    bool fin = false;
    while (!fin) {
      EnvoieCommandeWD("ECRAN,SAISIE/CR/CONTROLE");
      reponse = CopyFrom(ReponseWD, 1, 3);
      if (reponse == "ESC" || reponse == "TF0") fin = true;
      if (reponse == "PGU") EnvoieCommandeWD("ECRAN,PREMIER,PROPRI");
      if (reponse == "PGD") EnvoieCommandeWD("ECRAN,PREMIER,MONTANT");
      if (reponse == "TF1") {
        if (const char* sujet = SujetAide(rubrique)) AfficheAide(sujet);
      }
      EnvoieCommandeWD("ECRAN,COURANT");
      const std::string courant = AjusteLongueur(MetEnMajuscules(ChampCourantWD), 10);
      if (reponse == "ACQ") {
        std::string code;
        ChoisitCodeAnnexe33("", "33" + CopyFrom(p.TYPACQ.Get(), 3, 3), 5, code);
        if (!EstVide(code)) p.TYPACQ.Set(code);
        AfficheChamp("TYPACQ", ArgumentCommande(LibelleAnnexe(p.TYPACQ.Get())));
        if (p.TYPACQ.Get() >= "33101") {
          std::string r;
          const std::string t = p.TYPACQ.Get();
          const std::string sujet = t == "33101" || t == "33103" ? "Démembrement de propriété;" : "";
          GereListeBiensRecus(t, sujet, cle, r, reinterpret_cast<const uint8_t*>(&p), "PARTICIP");
        }
      } else if (reponse == "DON") {
        p.DONATION.Set(Majuscule1(ChampAutre("DONATION")));
        if (p.DONATION.Get() == "O") {
          std::string r;
          GereListeBiensDonnes("", cle, "PARTICIP", r, reinterpret_cast<const uint8_t*>(&p));
        }
      } else if (reponse == "PRO") {
        std::string libelle;
        ChoisitDetenteur(CopyFrom(cle, 1, 9), cle, 3, libelle);
        AfficheChamp("PROPRI", ArgumentCommande(libelle));
      } else if (reponse == "IFI") {
        p.EXONISF.Set(CopyFrom(ChampAutre("EXONISF"), 1, 1));
        MontreGroupeIFI(p.EXONISF.Get() == "N");
      }
      const bool compte = EstCompteAssocie(rubrique);
      if ((courant == "MONTANT   " && compte) || courant == "TXREMUN   " || courant == "PL        ")
        MontreRevenuCompte();
      if (courant == "PL        ") {
        if (Majuscule1(ChampAutre("PL")) == "O") {
          EnvoieCommandeWD("ECRAN,SELECTION,+,PRELIB");
        } else {
          EnvoieCommandeWD("ECRAN,SELECTION,I,PRELIB");
          AfficheChamp("PRELIB", "");
        }
      }
    }
    if (reponse == "TF0") {
      if (ControleTypeAcquisitionParticipation(cle) &&
          EnregistreAutreParticipation(p, initiale, cle, action)) {
        ferme = true;
      }
    } else {
      ferme = true;
    }
  }
  if (reponse != "ESC") EcritIndicateurClient(cle, "N");
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
