#include "calc/dossier/comments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/items/barimpot.h"
#include "foundation/database/items/commente.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

namespace co = items::commente;

constexpr int kLongueurLigne = 70;
constexpr int kLongueurCle = 25;

// Character 17 of a comment key is always "1".
std::string Normalise(const std::string& cle) {
  std::string c = AjusteLongueur(cle, kLongueurCle);
  c[16] = '1';
  return c;
}

// The rows of a comment: those whose first 22 key characters are the key's.
template <typename Action>
void ParcourtCommentaire(const std::string& cle, Action action) {
  const std::string debut = CopyFrom(Normalise(cle), 1, 22);
  HLitRecherche("COMMENTE", "CODCOM", debut);
  while (!HEnDehors() && CopyFrom(TexteCleHF("COMMENTE", "CODCOM"), 1, 22) == debut) {
    action();
    HLitSuivant("COMMENTE", "CODCOM");
  }
}

}  // namespace

void AfficheIndicateurCommentaire(const std::string& cle) {
  bool plein = false;
  ParcourtCommentaire(cle, [&] { plein = plein || !EstVide(TexteItemHF("COMMENTE", co::Texte)); });
  if (plein) {
    EnvoieCommandeWD("ECRAN,SELECTION,I,NOTEVIDE");
    EnvoieCommandeWD("ECRAN,SELECTION,+,NOTEPLEIN");
  } else {
    EnvoieCommandeWD("ECRAN,SELECTION,+,NOTEVIDE");
    EnvoieCommandeWD("ECRAN,SELECTION,I,NOTEPLEIN");
  }
}

void SaisieCommentaire(std::string& cle, const std::string& contexte) {
  std::string c = MetEnMajuscules(contexte);
  if (c != "DARVOLE" && c != "ENTREPRISE") c = "DARVOLE";
  if (c == "DARVOLE")
    EnvoieCommandeWD("OUVRE,SAICOMM1.WDW");
  else
    EnvoieCommandeWD(TitreProduit == "IFC" ? "OUVRE,SAICOMMENT_IFC.WDW" : "OUVRE,SAICOMMENT.WDW");
  RemplitTableCommentaire(cle);
  EnvoieCommandeWD("ECRAN,SAISIE");
  if (CopyFrom(ReponseWD, 1, 3) == "TF0") EnregistreCommentaire(cle);
  EnvoieCommandeWD("FERME");
}

void RemplitTableCommentaire(const std::string& cle) {
  EnvoieCommandeWD("TABLE,SUPPRIME,TABLE1,*");
  ParcourtCommentaire(cle, [] {
    EnvoieCommandeWD("TABLE,AJOUTE,TABLE1=" +
                     TexteSurPourCommande(TexteItemHF("COMMENTE", co::Texte)));
  });
  EnvoieCommandeWD("EXECUTE,REMPLIR.CLIC");
}

void EnregistreCommentaire(std::string& cle) {
  cle = CopyFrom(Normalise(cle), 1, 22) + "000";
  bool existait = false;
  HCreationSiInexistant("COMMENTE");
  {
    TransactionHF transaction;
    ParcourtCommentaire(cle, [&] {
      existait = true;
      HSupprime("COMMENTE");
    });
    if (!existait) NouveauNumeroCommentaire(cle);
    EnvoieCommandeWD("ECRAN,RECUPERE,COMMENTE");
    const std::string texte = TexteLongRetourWD.empty() ? TexteRetourWD : TexteLongRetourWD;
    if (texte.empty()) {
      if (!transaction.Valide())
        EnvoieCommandeWD("ERREUR,Le commentaire n'a pu être enregistré.");
      cle.clear();
      return;
    }
    const int morceaux = (static_cast<int>(texte.size()) + kLongueurLigne - 1) / kLongueurLigne;
    for (int k = 0; k < morceaux; ++k) {
      HRaz("COMMENTE");
      EcritTexteItemHF("COMMENTE", co::Dossier, CopyFrom(cle, 1, 8));
      EcritTexteItemHF("COMMENTE", co::Personne, CopyFrom(cle, 9, 8) + "1");
      EcritTexteItemHF("COMMENTE", co::NumeroNote, CopyFrom(cle, 18, 5));
      EcritTexteItemHF("COMMENTE", co::Ligne, FormateEntier(k, 3));
      EcritTexteItemHF("COMMENTE", co::Texte,
                       CopyFrom(texte, k * kLongueurLigne + 1, kLongueurLigne));
      EcritTexteItemHF("COMMENTE", co::Marqueur, "E");
      HAjoute("COMMENTE");
    }
    if (!transaction.Valide()) EnvoieCommandeWD("ERREUR,Le commentaire n'a pu être enregistré.");
  }
}

void NouveauNumeroCommentaire(std::string& cle) {
  SavedBuffer garde("COMMENTE", "CODCOM");
  const std::string objet = CopyFrom(Normalise(cle), 1, 16);
  int plusGrand = 0;
  HLitRecherche("COMMENTE", "CODCOM", objet);
  while (!HEnDehors() && CopyFrom(TexteCleHF("COMMENTE", "CODCOM"), 1, 16) == objet) {
    plusGrand = std::max(plusGrand, ConvertitEnEntier(TexteItemHF("COMMENTE", co::NumeroNote)));
    HLitSuivant("COMMENTE", "CODCOM");
  }
  cle = objet + "1" + FormateEntier(plusGrand + 1, 5) + "000";
}

std::string RemplitListeTMI(const std::string& annee, bool parTaux, float valeur) {
  std::string a = CopyFrom(annee, 1, 4);
  HLitRecherche("BARIMPOT", "CODBARIMP", a);
  if (HEnDehors()) {
    HLitDernier("BARIMPOT", "CODBARIMP");
    a = TexteItemHF("BARIMPOT", items::barimpot::Annee);
    if (!HEnDehors()) HLitRecherche("BARIMPOT", "CODBARIMP", a);
  }
  struct Tranche {
    int numero;
    float taux;
  };
  std::vector<Tranche> tranches;
  EnvoieCommandeWD("LISTE, SUPPRIME, LSTTMI, *");
  int choix = 0;
  const auto arrondi4 = [](double x) { return std::round(x * 10000.0) / 10000.0; };
  while (!HEnDehors() && TexteItemHF("BARIMPOT", items::barimpot::Annee) == a) {
    const Tranche t{ConvertitEnEntier(TexteItemHF("BARIMPOT", items::barimpot::Tranche)),
                    ReelItemHF("BARIMPOT", items::barimpot::Taux)};
    tranches.push_back(t);
    EnvoieCommandeWD("LISTE, AJOUTE, LSTTMI," + FormateReel(0, 2, t.taux * 100.0));
    if (parTaux ? arrondi4(t.taux) == arrondi4(valeur) : t.numero == static_cast<int>(valeur))
      choix = t.numero;
    HLitSuivant("BARIMPOT", "CODBARIMP");
  }
  if (choix == 0 && valeur > 0 && !tranches.empty()) {
    if (parTaux) {
      for (size_t i = 0; i < tranches.size() && choix == 0; ++i)
        if (tranches[i].taux > valeur) choix = i > 0 ? tranches[i - 1].numero : tranches[i].numero;
      if (choix == 0 && valeur > tranches.back().numero) choix = tranches.back().numero;
    } else {
      choix = tranches.back().numero;
    }
  }
  if (choix < 1) choix = 1;
  AfficheChamp("LSTTMI", FormateEntier(choix, 1));
  return FormateEntier(choix, 2);
}

}  // namespace velmora
