#include "simulations/disposal/shareholding_screens.h"

#include <cstring>
#include <memory>

#include "calc/dossier/choosers.h"
#include "calc/dossier/client_helpers.h"
#include "calc/dossier/comments.h"
#include "calc/record_access.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/help_window.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/disposal/business_asset_screen.h"
#include "simulations/disposal/business_buildings_tab.h"
#include "simulations/disposal/holding_links.h"
#include "simulations/disposal/holding_loans.h"
#include "simulations/disposal/shareholding_fields.h"
#include "simulations/disposal/shareholding_store.h"
#include "simulations/succession/donor_screens.h"
#include "simulations/succession/gift_screens.h"

namespace velmora {
namespace {

constexpr int kTMIClientEcran = 47;
constexpr int kItemPersonneClient = 14;

constexpr const char* kTitres[] = {
    "WINDOWS,TCOURANT,PARTICIPATIONS ET DROITS SOCIAUX",
    "WINDOWS,TCOURANT,Participations et droits sociaux : infos générales",
    "WINDOWS,TCOURANT,Participations et droits sociaux : revenus",
    "WINDOWS,TCOURANT,Participations et droits sociaux : emprunts",
    "WINDOWS,TCOURANT,Participations et droits sociaux : transmission",
    "WINDOWS,TCOURANT,Participations et droits sociaux : immobilier"};
constexpr const char* kTitresMajuscules[] = {
    "WINDOWS,TCOURANT,PARTICIPATIONS ET DROITS SOCIAUX",
    "WINDOWS,TCOURANT,PARTICIPATIONS ET DROITS SOCIAUX : INFOS GENERALES",
    "WINDOWS,TCOURANT,PARTICIPATIONS ET DROITS SOCIAUX : REVENUS",
    "WINDOWS,TCOURANT,PARTICIPATIONS ET DROITS SOCIAUX : EMPRUNTS",
    "WINDOWS,TCOURANT,PARTICIPATIONS ET DROITS SOCIAUX : TRANSMISSION",
    "WINDOWS,TCOURANT,PARTICIPATIONS ET DROITS SOCIAUX : IMMOBILIER"};

std::string ChampEcran(const std::string& nom) {
  std::string v;
  RecupereChamp(nom, 0, v);
  return v;
}

void TitreOnglet(const char* const (&titres)[6]) {
  const int onglet = ConvertitEnEntier(ChampEcran("INDICEONG"));
  EnvoieCommandeWD(titres[onglet >= 1 && onglet <= 5 ? onglet : 0]);
}

std::string ClePersonneN(const std::string& cle, int n) {
  return CopyFrom(cle, 1, 8) + static_cast<char>('0' + n) + CopyFrom(cle, 10, 8);
}

void AfficheProprietaires(const TravailParticipation& t, const std::string& cle) {
  for (int n = 1; n <= (DossierEnCouple() ? 2 : 1); ++n) {
    const std::string code = CopyFrom(cle, 1, 8) + static_cast<char>('0' + n);
    const std::string nom = ArgumentCommande(t.personne[0].NUMFAM.Get() == "3" ? LibelleDetentionCommune(code)
                                                                                : LibelleProprietaire(code));
    const std::string s = std::to_string(n);
    AfficheChamp("PROPRI" + s, nom);
    AfficheChamp("PROPRI" + s + s, nom);
  }
}

void ChoisitProprietaire(TravailParticipation& t, const std::string& cle, int n) {
  RParticip& p = t.personne[n - 1];
  std::string detenteur = p.NUMFAM.Get(), libelle;
  ChoisitDetenteurPersonne(CopyFrom(cle, 1, 9), CopyFrom(cle, 1, 8) + static_cast<char>('0' + n), detenteur,
                           libelle);
  p.NUMFAM.Set(detenteur);
  const std::string s = std::to_string(n);
  AfficheChamp("PROPRI" + s, ArgumentCommande(libelle));
  AfficheChamp("PROPRI" + s + s, ArgumentCommande(ChampEcran("PROPRI" + s)));
  if (DossierEnCouple()) {
    RParticip& autre = t.personne[2 - n];
    autre.NUMFAM.Set(p.NUMFAM.Get() == "3" ? "3" : std::to_string(3 - n));
  }
  if (!EstVide(t.personne[0].NUMFAM.Get())) {
    AfficheChamp("NUMFAM", t.personne[0].NUMFAM.Get());
    EnvoieCommandeWD("EXECUTE(\"CALCULE_VALDETENUE\")");
  }
  AfficheProprietaires(t, cle);
  RepartitValeurParticipation(t, "");
}

void ChoisitTypeRevenu(TravailParticipation& t, int n) {
  RParticip& p = t.personne[n - 1];
  std::string reponse, code;
  ChoisitCodeAnnexe("", "08" + CopyFrom(p.TYPREV.Get(), 3, 3), reponse, code);
  p.TYPREV.Set(code);
  const std::string s = std::to_string(n);
  for (const char* c : {"AGA", "MONTANT4", "MONTANT5"}) EnvoieCommandeWD(std::string("ECRAN,SELECTION,+,") + c + s);
  AfficheChamp("LIB1AGA" + s, "Affilié à centre de gestion agréé");
  AfficheChamp("LIB2AGA" + s, "(O/N)");
  AfficheTypeRevenu(p, n);
}

void SaisitMontantsRevenu(TravailParticipation& t, int n, bool net) {
  RParticip& p = t.personne[n - 1];
  const std::string s = std::to_string(n);
  // Left as typed, to be refused by name when the window is stored.
  if (!ZoneIllisible({{(net ? "MONTANT4" : "MONTANT5") + s, ""}}).empty()) return;
  const float valeur = static_cast<float>(ConvertitEnReel(ChampEcran((net ? "Montant4" : "Montant5") + s)));
  (net ? p.MONTANT4 : p.MONTANT5).Set(valeur);
  if (p.TYPREV.Get() == "08001") {
    const auto brut = [&] { p.MONTANT5.Set(static_cast<float>(static_cast<long double>(p.MONTANT4.Get()) / 0.78L)); };
    const auto netDe = [&] { p.MONTANT4.Set(static_cast<float>(static_cast<long double>(p.MONTANT5.Get()) * 0.78L)); };
    if (net) {
      if (p.MONTANT5.Get() == 0) brut();
      if (p.MONTANT4.Get() == 0) netDe();
    } else {
      if (p.MONTANT4.Get() == 0) netDe();
      if (p.MONTANT5.Get() == 0) brut();
    }
  }
  AfficheChamp("MONTANT4" + s, FormateReel(-9, 0, p.MONTANT4.Get()));
  AfficheChamp("MONTANT5" + s, FormateReel(-9, 0, p.MONTANT5.Get()));
}

// The marginal rate goes to both persons only once a bracket was chosen.
void ChoisitTMIFoyer(const std::string& cle) {
  const float courant = ReelItemHF("CLIENT", kTMIClientEcran);
  const float taux = ChoisitTMI(CopyFrom(cle, 1, 9), DonneDateReelle().substr(0, 4), courant);
  const std::string reponse = CopyFrom(ReponseWD, 1, 3);
  const SavedBuffer garde("CLIENT", "CODCLI");
  if (reponse == "RET" || reponse == "TF0") {
    for (char n : {'1', '2'}) {
      if (!LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(cle, 1, 8) + n)) continue;
      EcritReelItemHF("CLIENT", kTMIClientEcran, taux);
      HModifie("CLIENT");
    }
  }
  AfficheChamp("TMI", FormateReel(-9, 1, static_cast<double>(reponse == "RET" || reponse == "TF0" ? taux : courant) * 100));
}

void OngletTransmission(TravailParticipation& t, const std::string& cle, const std::string& action) {
  (void)action;
  const RParticip& p1 = t.personne[0];
  const RParticip& p2 = t.personne[1];
  AfficheChamp("LIBELLE1", ArgumentCommande(p1.LIBELLE.Get()));
  AfficheChamp("MONTANT33", FormateReel(-9, 0, p2.MONTANT3.Get()));
  AfficheChamp("COEFF11", FormateReel(-6, 5, static_cast<double>(p1.COEFF.Get()) * 100));
  AfficheChamp("COEFF22", FormateReel(-6, 5, static_cast<double>(p2.COEFF.Get()) * 100));
  AfficheProprietaires(t, cle);
  const double c1 = p1.COEFF.Get(), c2 = p2.COEFF.Get(), m1 = p1.MONTANT3.Get(), m2 = p2.MONTANT3.Get();
  const bool commun = p1.NUMFAM.Get() == "3";
  AfficheChamp("MONTANT11", FormateReel(-9, 0, commun ? (c1 + c2) * m1 / 2 : m1 * c1));
  AfficheChamp("MONTANT22", FormateReel(-9, 0, commun ? (c1 + c2) * m2 / 2 : m2 * c2));
  for (int n = 1; n <= 2; ++n) {
    RParticip& p = t.personne[n - 1];
    if (p.CONVPART.Get() != "N" && p.CONVPART.Get() != "O") p.CONVPART.Set("N");
    AfficheChamp("CONVPART" + std::to_string(n), p.CONVPART.Get());
    AfficheChamp("DONATION" + std::to_string(n), p.DONATION.Get());
  }
}

bool EnregistreEcranParts(TravailParticipation& t, const std::string& cle, const std::string& action) {
  if (!ZonesDossierLisibles(items::particip::kFichier, "", ZonesNumeriquesParticipation())) return false;
  const float revenuFoncier = LitEcranParticipation(t, cle);
  return EnregistreParticipation(t, cle, action, revenuFoncier);
}

void CompteEmprunts(TravailParticipation& t, const std::string& cle) {
  if (!ExisteEnregistrement("PARTICIP", "CODCLEF", ClePersonneN(cle, 1))) return;
  t.personne[0].EMPRUNT.Set("N");
  t.personne[1].EMPRUNT.Set("N");
  for (const std::string& k : ClesLignesDossier("EMPRUNTS", cle, [&] {
         const std::string rubrique = TexteItemHF("EMPRUNTS", items::emprunts::Rubrique);
         return rubrique >= "54001" && rubrique <= "54999" && FichierLienLigne("EMPRUNTS") == "PARTICIP" &&
                CleLieeAuBien(AjusteLongueur(CleLienLigne("EMPRUNTS"), 17), cle);
       })) {
    const SavedBuffer garde("CLIENT", "CODCLI");
    if (!LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(k, 1, 9))) continue;
    const std::string personne = TexteItemHF("CLIENT", kItemPersonneClient);
    if (personne == "1") t.personne[0].EMPRUNT.Set("O");
    if (personne == "2") t.personne[1].EMPRUNT.Set("O");
  }
  AfficheChamp("EMPRUNT1", t.personne[0].EMPRUNT.Get());
  AfficheChamp("EMPRUNT2", t.personne[1].EMPRUNT.Get());
}

// The loans list runs inside the tab; its closing answer becomes the
// screen's, so that "TRA", "VAL" or "OUT" act in the same pass.
void OngletEmprunts(TravailParticipation& t, const std::string& cle, std::string& action, std::string& reponse) {
  if (!ListeEmpruntsBien) return;
  const DefautsEmpruntBien defauts{CopyFrom(ChampEcran("LIBELLE"), 1, 30), "", "PARTICIP"};
  const char emprunteur = CopyFrom(ChampEcran("DIRIGEANT1"), 1, 1) == "O" ? '1' : '2';
  const std::string proprietaire = CopyFrom(cle, 1, 8) + emprunteur + CopyFrom(cle, 10, 8);
  LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(proprietaire, 1, 9));
  int16_t nombre = 0;
  ListeEmpruntsBien(defauts, proprietaire, nombre, "1", reponse);
  TitreOnglet(kTitresMajuscules);
  action = "UPD";
  CompteEmprunts(t, cle);
  EnregistreEcranParts(t, cle, action);
}

}  // namespace

void SaisitPartsDeSociete(TravailParticipation& t, const std::string& cleIn, std::string& action,
                          std::string& reponse) {
  action = CopyFrom(action, 1, 3);
  const std::string cle = AjusteLongueur(cleIn, 17);
  ChargeParticipation(t, cle, action);
  SynchroniseSelectionIFIParticip1(CopyFrom(cle, 1, 8));
  SynchroniseSelectionIFIParticip2(CopyFrom(cle, 1, 8));
  EnvoieCommandeWD("OUVRE,saipart2");
  AfficheParticipation(t, cle);
  ActualiseImmobilierEntreprise(t.biens);
  AfficheBiensImmobiliersEntreprise(t.biens);
  bool ferme = false;
  while (!ferme) {
    EnvoieCommandeWD("ECRAN,SELECTION,-,LIBRUB");
    EnvoieCommandeWD(kTitres[1]);
    EnvoieCommandeWD("ECRAN,PREMIER,LIBELLE");
    bool fin = false;
    while (!fin) {
      AfficheIndicateurCommentaire(t.personne[0].CLECOMMENT.Get());
      EnvoieCommandeWD("ECRAN,SAISIE");
      reponse = CopyFrom(ReponseWD, 1, 3);
      TitreOnglet(kTitres);
      if (reponse == "JUR") AdapteEcranParticipation(t, cle);
      if (reponse == "NOT") {
        RParticip& p1 = t.personne[0];
        std::string note = "PARTICIP" + CopyFrom(cle, 1, 8) + "1" +
                           CopyFrom(AjusteLongueur(p1.CLECOMMENT.Get(), 25), 18, 8);
        SaisieCommentaire(note, "Darvole");
        p1.CLECOMMENT.Set(note);
        t.personne[1].CLECOMMENT.Set(note);
      }
      if (reponse == "TF1") AfficheAide("Parts de sociétés;SAISIE DES PARTICIPATIONS ET DROITS SOCIAUX");
      EnvoieCommandeWD("ECRAN,COURANT");
      const std::string courant = AjusteLongueur(MetEnMajuscules(ChampCourantWD), 10);
      const char n3 = CharAt(reponse, 3);
      const int n = n3 == '1' ? 1 : n3 == '2' ? 2 : 0;
      const int nc = CharAt(SupprimeBlancs(courant, 3), static_cast<int>(SupprimeBlancs(courant, 3).size())) - '0';
      if (reponse == "IF1" || reponse == "IF2") {
        const int p = reponse == "IF1" ? 1 : 2;
        t.personne[p - 1].EXONISF.Set(CopyFrom(ChampEcran("EXONISF" + std::to_string(p)), 1, 1));
        EnvoieCommandeWD(std::string("ECRAN,SELECT,") + (t.personne[p - 1].EXONISF.Get() == "N" ? "+" : "I") +
                         ",GRP_IFI" + std::to_string(p));
      }
      if (CopyFrom(reponse, 1, 2) == "BD" && n) {
        const std::string k = ClePersonneN(cle, n);
        std::string r;
        GereListeBiensDonnes("", k, "PARTICIP", r, reinterpret_cast<const uint8_t*>(&t.personne[n - 1]));
        const bool donne = ExisteEnregistrement("BIENSDON", "CODCLEF", k);
        t.personne[n - 1].DONATION.Set(donne ? "O" : "N");
        EnvoieCommandeWD(std::string("ECRAN,SELECTION,") + (donne ? "+" : "I") + ",BDONAT" + std::to_string(n));
        AfficheChamp("DONATION" + std::to_string(n), t.personne[n - 1].DONATION.Get());
      }
      if (CopyFrom(reponse, 1, 2) == "BR" && n) {
        const std::string k = ClePersonneN(cle, n);
        std::string r;
        GereListeBiensRecus(t.personne[n - 1].TYPACQ.Get(), "", k, r,
                            reinterpret_cast<const uint8_t*>(&t.personne[n - 1]), "PARTICIP");
        if (ExisteEnregistrement("BIENRECU", "CODCLEF", k)) t.personne[n - 1].TYPACQ.Set("33101");
      }
      if (CopyFrom(reponse, 1, 2) == "PR" && n) ChoisitProprietaire(t, cle, n);
      if (courant == "MONTANT3  " || CopyFrom(courant, 1, 5) == "COEFF") RepartitValeurParticipation(t, courant);
      if (CopyFrom(reponse, 1, 2) == "RE" && n) ChoisitTypeRevenu(t, n);
      if ((courant == "AGA1      " || courant == "AGA2      ") && (nc == 1 || nc == 2))
        t.personne[nc - 1].AGA.Set(CopyFrom(MetEnMajuscules(ChampEcran(SupprimeBlancs(courant, 3))), 1, 1));
      if ((courant == "MONTANT41 " || courant == "MONTANT42 ") && (nc == 1 || nc == 2))
        SaisitMontantsRevenu(t, nc, true);
      if ((courant == "MONTANT51 " || courant == "MONTANT52 ") && (nc == 1 || nc == 2))
        SaisitMontantsRevenu(t, nc, false);
      if (reponse == "EMP") OngletEmprunts(t, cle, action, reponse);
      if (reponse == "TRA") {
        EnregistreEcranParts(t, cle, action);
        OngletTransmission(t, cle, action);
      }
      if (reponse == "DIR") {
        t.personne[1].DIRIGEANT.Set(CopyFrom(ChampEcran("DIRIGEANT2"), 1, 1));
        t.personne[0].DIRIGEANT.Set(CopyFrom(ChampEcran("DIRIGEANT1"), 1, 1));
      }
      if (reponse == "FIS") {
        std::string r, code;
        ChoisitCodeAnnexe("REGIFISC", "03" + CopyFrom(t.personne[0].REGIME.Get(), 3, 3), r, code);
        t.personne[0].REGIME.Set(code);
        t.personne[1].REGIME.Set(code);
        AfficheChamp("REGIME", ArgumentCommande(LibelleAnnexe(code)));
      }
      if (reponse == "XIS") {
        const std::string xis = CopyFrom(ChampEcran("XIS"), 1, 1);
        t.personne[0].XIS.Set(xis);
        t.personne[1].XIS.Set(xis);
        t.personne[0].TAUXIS.Set(t.personne[0].FRMJUR.Get() == "01006" ? 0.0f : 0.25f);
        if (xis == "O") {
          EnvoieCommandeWD("ECRAN,SELECTION,+,HS5LIB26");
          EnvoieCommandeWD("ECRAN,SELECTION,+,MONTANT61");
          AfficheChamp("MONTANT61", FormateReel(-9, 0, t.personne[0].MONTANT6.Get()));
          if (DossierEnCouple()) {
            EnvoieCommandeWD("ECRAN,SELECTION,+,HS5LIB27");
            EnvoieCommandeWD("ECRAN,SELECTION,+,MONTANT62");
            AfficheChamp("MONTANT62", FormateReel(-9, 0, t.personne[1].MONTANT6.Get()));
          }
          EnvoieCommandeWD("ECRAN,SELECTION,I,FONCIER");
          for (const char* c : {"CATEG", "REVFONC", "REVFONC1"}) AfficheChamp(c, "");
        } else {
          for (const char* c : {"HS5LIB26", "MONTANT61", "HS5LIB27", "MONTANT62"})
            EnvoieCommandeWD(std::string("ECRAN,SELECTION,I,") + c);
          AfficheChamp("MONTANT61", "");
          AfficheChamp("MONTANT62", "");
          EnvoieCommandeWD("ECRAN,SELECTION,+,FONCIER");
        }
      }
      if (reponse == "TMI") ChoisitTMIFoyer(cle);
      GereOngletImmobilier(t, cle, reponse);
      if (reponse == "TF2" || reponse == "OUT" || reponse == "VAL") fin = true;
    }
    if (reponse == "VAL") {
      const RParticip& p1 = t.personne[0];
      const bool sansTitres = p1.FRMJUR.Get() == "01006" || t.personne[1].FRMJUR.Get() == "01006";
      reponse = "TF0";
      if (ZonesDossierLisibles(items::particip::kFichier, "", ZonesNumeriquesParticipation()) &&
          ControleSaisieSociete(cle, sansTitres) &&
          (EstVide(ChampEcran("DATEDEB1")) || ControleChampDate("DATEDEB1")) &&
          (EstVide(ChampEcran("DATEDEB2")) || ControleChampDate("DATEDEB2")) && EnregistreEcranParts(t, cle, action))
        ferme = true;
    } else if (reponse == "OUT") {
      reponse = "ESC";
      ferme = true;
    } else {
      ferme = true;
    }
  }
  if (reponse != "ESC") EcritIndicateurClient(cle, "N");
  EnvoieCommandeWD("FERME");
}

void SaisitFicheParticipation(const std::string& cleIn, const std::string& actionIn, std::string& reponse) {
  std::string action = CopyFrom(actionIn, 1, 3);
  const std::string cle = CopyFrom(cleIn, 1, 17);
  auto travail = std::make_unique<TravailParticipation>();
  do {
    if (CopyFrom(cle, 10, 5) == "60002") {
      SaisitPartsDeSociete(*travail, cle, action, reponse);
    } else {
      SaisitAutreParticipation(cle, action, reponse);
    }
    VideRubriquesExclues();
  } while (reponse != "ESC" && reponse != "RET" && reponse != "TF0");
  reponse = CopyFrom(reponse, 1, 3);
}

}  // namespace velmora
