#include "simulations/disposal/shareholding_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/dossier/client_codes.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/items/rfoncier.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/disposal/holding_links.h"
#include "simulations/succession/gift_screens.h"

namespace velmora {
namespace {

constexpr int kLienDividendes = 0;
constexpr int kLienPrelevements = 1;
constexpr int kLienEmprunts = 2;
constexpr int kLienRevenu = 3;

// REVENUS items the holding's rows carry beyond the common head and link.
constexpr int kRevSociete = 14;
constexpr int kRevBrut = 15;
constexpr int kRevAGA = 16;
constexpr int kRevDrapeau20 = 20;
constexpr int kRevOrigine = 22;  // 16-bit writer number at the start of the block
constexpr int kRevRegime = 33;
constexpr int kRevActivite = 34;
constexpr int kRevEcart = 6;
constexpr int kEmpruntFinance = 21;
constexpr int kDetteExoneration = 15;
constexpr int kCreanceExoneration = 12;
constexpr int kStatementCategorie = 4;
constexpr int kStatementNumero = 2;
constexpr int kStatementMarque = 13;

bool CommencePar(const std::string& texte, const std::string& debut) {
  return texte.compare(0, debut.size(), debut) == 0;
}
std::string DossierDe(const std::string& cle) { return CopyFrom(cle, 1, 8); }
std::string RubriqueNumeroDe(const std::string& cle) { return CopyFrom(cle, 10, 8); }
std::string ClePersonne(const std::string& cle, char n) {
  return DossierDe(cle) + n + RubriqueNumeroDe(cle);
}
char ChiffreFoyer() { return DossierEnCouple() ? '3' : '1'; }

void LitTampon(RParticip& p) { std::memcpy(&p, TamponHF("PARTICIP"), sizeof p); }
void EcritTampon(const RParticip& p) { std::memcpy(TamponHF("PARTICIP"), &p, sizeof p); }

std::vector<uint8_t> ImageLigne(const std::string& fichier) {
  const uint8_t* t = TamponHF(fichier);
  return std::vector<uint8_t>(t, t + BufferSize(fichier));
}
void RestaureLigne(const std::string& fichier, const std::vector<uint8_t>& image) {
  if (!image.empty()) std::memcpy(TamponHF(fichier), image.data(), image.size());
}

int NumeroCode(const std::string& code) { return ConvertitEnEntier(CopyFrom(code, 3, 3)); }

void FixeOrigine(int16_t numero) {
  std::memcpy(TamponHF("REVENUS") + TrouveFichierHF("REVENUS")->items[kRevOrigine - 1].offset,
              &numero, 2);
}

// The business debt (or receivable) row of one person: the row linked to the
// person's part, else a new one prepared in memory, numbered when stored.
std::vector<uint8_t> ChargeLigneEntreprise(const std::string& fichier, const std::string& rubrique,
                                           const std::string& codePersonne,
                                           const std::string& clePersonne,
                                           const std::string& libelle) {
  const std::vector<std::string> cles = ClesLignesDossier(fichier, codePersonne, [&] {
    return CommencePar(TexteCleHF(fichier, "CODCLEF"), codePersonne) &&
           FichierLienLigne(fichier) == "PARTICIP" &&
           AjusteLongueur(CleLienLigne(fichier), 17) == clePersonne;
  });
  if (!cles.empty() && LitEnregistrementExact(fichier, "CODCLEF", cles.front())) return ImageLigne(fichier);
  HRaz(fichier);
  EcritTexteItemHF(fichier, items::poste::CodeClient, codePersonne);
  EcritTexteItemHF(fichier, items::poste::Rubrique, rubrique);
  EcritTexteItemHF(fichier, items::poste::Libelle, "Participations " + CopyFrom(libelle, 1, 14));
  FixeLienLigne(fichier, "PARTICIP", clePersonne);
  MarqueLigne(fichier);
  return ImageLigne(fichier);
}

// The debt (or receivable) rows: the old ones linked to the holding go, each
// person's is added again while its amount is not nil.
void StockeLignesEntreprise(TravailParticipation& t, const std::string& fichier,
                            const std::string& rubrique, const std::string& cle,
                            std::array<std::vector<uint8_t>, 2>& lignes, int itemExoneration) {
  for (const std::string& k : ClesLignesDossier(fichier, cle, [&] {
         return FichierLienLigne(fichier) == "PARTICIP" && CleLieeAuBien(CleLienLigne(fichier), cle);
       }))
    SupprimeLigneCle(fichier, k);
  for (int n = 0; n < (DossierEnCouple() ? 2 : 1); ++n) {
    if (lignes[n].empty()) continue;
    RestaureLigne(fichier, lignes[n]);
    const RParticip& p = t.personne[n];
    const float montant = fichier == "DETTES" ? p.DETTESENT.Get() : p.CREANCESENT.Get();
    if (ArrondiEntier(montant) == 0) continue;
    const std::string personne = DossierDe(cle) + static_cast<char>('1' + n);
    std::string code = TexteItemHF(fichier, items::poste::CodeClient) +
                       TexteItemHF(fichier, items::poste::Rubrique) +
                       TexteItemHF(fichier, items::poste::Numero);
    if (TexteItemHF(fichier, items::poste::Numero).empty()) {
      code = NouveauNumeroCodClef(personne + rubrique, TamponHF(fichier), fichier);
    }
    EcritTexteItemHF(fichier, items::poste::CodeClient, CopyFrom(code, 1, 9));
    EcritTexteItemHF(fichier, items::poste::Rubrique, CopyFrom(code, 10, 5));
    EcritTexteItemHF(fichier, items::poste::Numero, CopyFrom(code, 15, 3));
    EcritReelItemHF(fichier, items::poste::Montant, montant);
    EcritTexteItemHF(fichier, items::poste::Libelle,
                     "Participations " + CopyFrom(p.LIBELLE.Get(), 1, 14));
    FixeLienLigne(fichier, "PARTICIP", ClePersonne(cle, static_cast<char>('1' + n)));
    EcritTexteItemHF(fichier, itemExoneration, p.EXONISF.Get());
    MarqueLigne(fichier);
    HAjoute(fichier);
    lignes[n] = ImageLigne(fichier);
  }
}

// Link [1], [2] or [4] of one person.
template <class Remplit>
void RefaitLien(RParticip& p, int lien, const std::string& fichier, const std::string& proprietaire,
                const std::string& rubrique, float montant, const std::string& cleLiee,
                Remplit remplit) {
  RefaitLigneLiee(p.FICLIEN[lien], p.CLELIEN[lien], fichier, proprietaire, rubrique, p.LIBELLE.Get(),
                  p.TYPESIM.Get(), montant, cleLiee, remplit);
}

void StockeLiensPersonne(RParticip& p, int n, const std::string& cle) {
  const char chiffre = static_cast<char>('1' + n);
  const std::string personne = DossierDe(cle) + chiffre;
  const std::string clePers = ClePersonne(cle, chiffre);
  const float dividendes = p.MONTANT6.Get();
  RefaitLien(p, kLienDividendes, "REVENUS", personne, "40005", dividendes, clePers,
             [&] { FixeOrigine(n == 0 ? 69 : 71); });
  RefaitLien(p, kLienPrelevements, "IMPOTS", personne, "51100",
             static_cast<float>(static_cast<long double>(TauxPrelevementsDividendes()) * dividendes),
             cle, [] {});
  const std::string typeRevenu = p.TYPREV.Get();
  const std::string rubrique = RubriqueRevenuParticipation(typeRevenu);
  // The flags that the income entry may have set on the old row are kept.
  std::string drapeau20, drapeau34;
  if (LitEnregistrementExact("REVENUS", "CODCLEF", p.CLELIEN[kLienRevenu].Get())) {
    drapeau20 = SupprimeBlancs(TexteItemHF("REVENUS", kRevDrapeau20), 3);
    drapeau34 = SupprimeBlancs(TexteItemHF("REVENUS", kRevActivite), 3);
  }
  if (typeRevenu == "08001" && p.MONTANT5.Get() == 0)
    p.MONTANT5.Set(static_cast<float>(static_cast<long double>(p.MONTANT4.Get()) / 0.78L));
  RefaitLien(p, kLienRevenu, "REVENUS", personne, rubrique, p.MONTANT4.Get(), clePers, [&] {
    FixeOrigine(n == 0 ? 70 : 72);
    EcritTexteItemHF("REVENUS", kRevSociete, p.CODSOC.Get());
    const bool benefice = rubrique == "40014" || rubrique == "40015" || rubrique == "40016";
    if (typeRevenu == "08001" || benefice) {
      EcritReelItemHF("REVENUS", kRevBrut, p.MONTANT5.Get());
      EcritReelItemHF("REVENUS", kRevEcart, p.MONTANT5.Get() - p.MONTANT4.Get());
    }
    if (!benefice) return;
    EcritTexteItemHF("REVENUS", kRevAGA, p.AGA.Get());
    std::string d20 = drapeau20;
    if (d20.empty()) d20 = typeRevenu == "08006" ? "N" : (typeRevenu == "08002" || typeRevenu == "08003") ? "O" : "";
    EcritTexteItemHF("REVENUS", kRevDrapeau20, d20);
    EcritTexteItemHF("REVENUS", kRevRegime, p.REGIME.Get() == "03001" ? "2" : "1");
    EcritTexteItemHF("REVENUS", kRevActivite,
                     p.CODACTIVITE.Get() == "02013" ? "O" : drapeau34.empty() ? "N" : drapeau34);
  });
}

// What the load found to put right about a joint record, now written.
void ScindeDetentionCommune(const TravailParticipation& t) {
  const std::string commune = t.cleCommune;
  const RParticip& p1 = t.personne[0];
  if (p1.MONTANT4.Get() != 0 || p1.MONTANT5.Get() != 0 || p1.MONTANT6.Get() != 0) {
    for (const std::string& k : ClesLignesDossier("REVENUS", commune, [&] {
           return FichierLienLigne("REVENUS") == "PARTICIP" &&
                  AjusteLongueur(CleLienLigne("REVENUS"), 17) == commune;
         })) {
      if (!LitEnregistrementExact("REVENUS", "CODCLEF", k)) continue;
      std::string lien = AjusteLongueur(CleLienLigne("REVENUS"), 17);
      const int numero = ConvertitEnEntier(CopyFrom(k, 12, 3));
      if (numero == 1 || (numero >= 14 && numero <= 17)) {
        lien[8] = '1';
        EcritTexteItemHF("REVENUS", items::revenus::CodeClient, DossierDe(k) + "1");
      } else {
        lien[8] = ChiffreFoyer();
      }
      EcritTexteItemHF("REVENUS", items::revenus::CleLiee, lien);
      HModifie("REVENUS");
    }
  }
  for (const std::string& k : ClesLignesDossier("EMPRUNTS", commune, [&] {
         return AjusteLongueur(CleLienLigne("EMPRUNTS"), 17) == commune;
       })) {
    if (!LitEnregistrementExact("EMPRUNTS", "CODCLEF", k)) continue;
    std::string lien = AjusteLongueur(CleLienLigne("EMPRUNTS"), 17);
    lien[8] = '1';
    EcritTexteItemHF("EMPRUNTS", items::emprunts::CleLiee, lien);
    HModifie("EMPRUNTS");
  }
  for (const std::string& k : ClesLignesDossier("IMPOTS", commune, [&] {
         return AjusteLongueur(CleLienLigne("IMPOTS"), 17) == commune;
       }))
    SupprimeLigneCle("IMPOTS", k);
  SupprimeLigneCle("PARTICIP", commune);
}

void StockeRevenuFoncier(const TravailParticipation& t, const std::string& cle) {
  const std::string foyer = DossierDe(cle) + ChiffreFoyer();
  for (const std::string& k : ClesLignesDossier("RFONCIER", cle, [&] {
         return CopyFrom(TexteCleHF("RFONCIER", "CODCLEF"), 10, 8) == RubriqueNumeroDe(cle);
       })) {
    if (!LitEnregistrementExact("RFONCIER", "CODCLEF", k) || CharAt(k, 9) == ChiffreFoyer()) continue;
    EcritTexteItemHF("RFONCIER", items::rfoncier::CleBien, foyer + RubriqueNumeroDe(cle));
    HModifie("RFONCIER");
  }
  if (!t.creeRevenuFoncier) return;
  HRaz("RFONCIER");
  EcritTexteItemHF("RFONCIER", items::rfoncier::CleBien, foyer + RubriqueNumeroDe(cle));
  EcritTexteItemHF("RFONCIER", kStatementNumero, "001");
  EcritTexteItemHF("RFONCIER", kStatementCategorie, "35901");
  EcritTexteItemHF("RFONCIER", kStatementMarque, "E");
  HAjoute("RFONCIER");
}

void StockeRevenuImmobilier(const RParticip& p, const std::string& cle, float revenuFoncier) {
  std::string gardee;
  for (const std::string& k : ClesLignesDossier("REVENUS", cle, [&] {
         return TexteItemHF("REVENUS", items::revenus::Rubrique) == "40003" &&
                CopyFrom(AjusteLongueur(CleLienLigne("REVENUS"), 17), 10, 8) ==
                    RubriqueNumeroDe(cle);
       })) {
    if (gardee.empty()) gardee = k;
    SupprimeLigneCle("REVENUS", k);
  }
  if (ArrondiEntier(revenuFoncier) == 0) return;
  const std::string foyer = DossierDe(cle) + ChiffreFoyer();
  const std::string lien = foyer + RubriqueNumeroDe(cle);
  const std::string nouvelle =
      PrepareLigneLiee("REVENUS", foyer, "40003", p.LIBELLE.Get(), revenuFoncier, "PARTICIP", lien);
  if (!gardee.empty()) {
    EcritTexteItemHF("REVENUS", items::revenus::CodeClient, foyer);
    EcritTexteItemHF("REVENUS", items::revenus::Numero, CopyFrom(gardee, 15, 3));
  }
  (void)nouvelle;
  EcritTexteItemHF("REVENUS", kRevSociete, p.CODSOC.Get());
  EcritTexteItemHF("REVENUS", items::revenus::Origine, p.TYPESIM.Get());
  FixeOrigine(68);
  HAjoute("REVENUS");
}

void StockeEmprunts(TravailParticipation& t, const std::string& cle) {
  RParticip& p1 = t.personne[0];
  RParticip& p2 = t.personne[1];
  const auto lies = [&] {
    return ClesLignesDossier("EMPRUNTS", cle, [&] {
      return CleLieeAuBien(AjusteLongueur(CleLienLigne("EMPRUNTS"), 17), cle);
    });
  };
  if (p1.EMPRUNT.Get() == "O") {
    p1.FICLIEN[kLienEmprunts].Set("EMPRUNTS");
    p1.CLELIEN[kLienEmprunts].Set("");
    for (const std::string& k : lies()) {
      if (!LitEnregistrementExact("EMPRUNTS", "CODCLEF", k)) continue;
      FixeLienLigne("EMPRUNTS", "PARTICIP", cle);
      EcritTexteItemHF("EMPRUNTS", items::emprunts::Origine, p1.TYPESIM.Get());
      EcritTexteItemHF("EMPRUNTS", kEmpruntFinance, "O");
      HModifie("EMPRUNTS");
    }
  } else if (p2.EMPRUNT.Get() != "O" &&
             MetEnMajuscules(SupprimeBlancs(p1.FICLIEN[kLienEmprunts].Get(), 3)) == "EMPRUNTS") {
    for (const std::string& k : lies()) SupprimeLigneCle("EMPRUNTS", k);
    for (RParticip* p : {&p1, &p2}) {
      p->FICLIEN[kLienEmprunts].Set("");
      p->CLELIEN[kLienEmprunts].Set("");
    }
  }
}

void EcritPersonne(RParticip& p) {
  p.MARQUE.Set("E");
  const std::string cle = p.CODEPERS.Get() + p.CODERUB.Get() + p.NUMORDRE.Get();
  if (LitEnregistrementExact("PARTICIP", "CODCLEF", cle)) {
    EcritTampon(p);
    HModifie("PARTICIP");
  } else {
    HRaz("PARTICIP");
    EcritTampon(p);
    HAjoute("PARTICIP");
  }
  LitTampon(p);
}

}  // namespace

bool DossierEnCouple() { return SituationCouple >= 1 && SituationCouple <= 3; }

float TauxPrelevementsDividendes() {
  return static_cast<float>(DonneTauxPrelevementsSociauxCapital("", NatureRevenuCapital::Dividendes)) +
         DonneTauxPrelevementDividendesCourant();
}

std::string RubriqueRevenuParticipation(const std::string& typeRevenu) {
  static const char* const kRubriques[] = {"40999", "40001", "40014", "40015",
                                           "40016", "40017", "40014", "40004"};
  const int n = NumeroCode(typeRevenu);
  return n >= 1 && n <= 7 ? kRubriques[n] : "40999";
}

void ChargeParticipation(TravailParticipation& t, const std::string& cleIn, const std::string& mode) {
  const std::string cle = AjusteLongueur(cleIn, 17);
  const std::string societeTampon = TexteItemHF("PARTICIP", items::particip::Societe);
  const bool couple = DossierEnCouple();
  t = TravailParticipation{};
  if (CharAt(cle, 9) == '3' && LitEnregistrementExact("PARTICIP", "CODCLEF", cle)) {
    t.cleCommune = cle;
    for (int n = 0; n < 2; ++n) {
      LitTampon(t.personne[n]);
      t.personne[n].CODEPERS.Set(DossierDe(cle) + static_cast<char>('1' + n));
      t.personne[n].NUMFAM.Set("3");
      t.trouve[n] = true;
    }
    t.personne[1].COEFF.Set(0);
    t.personne[1].MONTANT.Set(0);
  } else {
    for (int n = 0; n < (couple ? 2 : 1); ++n) {
      if (LitEnregistrementExact("PARTICIP", "CODCLEF", ClePersonne(cle, static_cast<char>('1' + n)))) {
        LitTampon(t.personne[n]);
        t.trouve[n] = true;
      }
    }
    if (!t.trouve[0]) t.personne[0].NUMFAM.Set("1");
    if (!t.trouve[1]) t.personne[1].NUMFAM.Set("2");
  }
  RParticip& p1 = t.personne[0];
  RParticip& p2 = t.personne[1];
  if (couple) {
    if (p1.NUMFAM.Get() == "3" && p2.NUMFAM.Get() != "3") p2.NUMFAM.Set("3");
    if (p2.NUMFAM.Get() == "3" && p1.NUMFAM.Get() != "3") p1.NUMFAM.Set("3");
  }
  const bool emprunts = !ClesLignesDossier("EMPRUNTS", cle, [&] {
                           return CleLieeAuBien(AjusteLongueur(CleLienLigne("EMPRUNTS"), 17), cle);
                         }).empty();
  p1.EMPRUNT.Set(emprunts ? "O" : "N");
  p2.EMPRUNT.Set(emprunts ? "O" : "N");
  t.creeRevenuFoncier = ClesLignesDossier("RFONCIER", cle, [&] {
                          return CopyFrom(TexteCleHF("RFONCIER", "CODCLEF"), 10, 8) == RubriqueNumeroDe(cle);
                        }).empty();
  const int s1 = NumeroCode(p1.CODSOC.Get()), s2 = NumeroCode(p2.CODSOC.Get());
  if (s1 == 0 && s2 != 0) p1.CODSOC.Set(p2.CODSOC.Get());
  if (s2 == 0 && s1 != 0) p2.CODSOC.Set(p1.CODSOC.Get());
  if (s1 == 0 && s2 == 0 && mode == "NEW") {
    p1.CODSOC.Set(societeTampon);
    p2.CODSOC.Set(societeTampon);
  }
  for (int n = 0; n < (couple ? 2 : 1); ++n) {
    const char chiffre = static_cast<char>('1' + n);
    const std::string personne = DossierDe(cle) + chiffre;
    t.dettes[n] = ChargeLigneEntreprise("DETTES", "50001", personne, ClePersonne(cle, chiffre),
                                        p1.LIBELLE.Get());
    t.creances[n] = ChargeLigneEntreprise("AUTREVAL", "06999", personne, ClePersonne(cle, chiffre),
                                          p1.LIBELLE.Get());
  }
  const std::string liste = p1.CLEIMOENT.Get();
  if (!EstVide(liste) && LitEnregistrementExact("PRODUITS", "CLEFPROD", liste))
    std::memcpy(&t.biens, TamponHF("PRODUITS"), sizeof t.biens);
  const std::string f1 = p1.FRMJUR.Get(), f2 = p2.FRMJUR.Get();
  if (f1 == "01003" || f1 == "01008" || f2 == "01003" || f2 == "01008") p1.XIS.Set("O");
  if (f1 == "01006" || f2 == "01006") p1.XIS.Set("N");
  t.initiale = t.personne;
}

bool EnregistreParticipation(TravailParticipation& t, const std::string& cleIn,
                             const std::string& mode, float revenuFoncier) {
  (void)mode;
  const std::string cle = ClePersonne(AjusteLongueur(cleIn, 17), '1');
  const bool couple = DossierEnCouple();
  TransactionHF groupe;
  if (!t.cleCommune.empty()) ScindeDetentionCommune(t);
  StockeRevenuFoncier(t, cle);
  for (int n = 0; n < 2; ++n) {
    const std::string k = ClePersonne(cle, static_cast<char>('1' + n));
    NettoieBiensDonnes(k, k, t.personne[n].DONATION.Get());
    NettoieBiensRecus(k, k, t.personne[n].TYPACQ.Get());
    t.personne[n].CODEPERS.Set(DossierDe(cle) + static_cast<char>('1' + n));
    t.personne[n].CODERUB.Set(CopyFrom(cle, 10, 5));
    t.personne[n].NUMORDRE.Set(CopyFrom(cle, 15, 3));
  }
  StockeRevenuImmobilier(t.personne[0], cle, revenuFoncier);
  StockeLiensPersonne(t.personne[0], 0, cle);
  StockeEmprunts(t, cle);
  if (couple) StockeLiensPersonne(t.personne[1], 1, cle);
  // The list first, so that both records point at it as soon as they are
  // written.
  EnregistreBiensImmobiliersEntreprise(t, DossierDe(cle) + "1");
  EcritPersonne(t.personne[0]);
  if (couple) EcritPersonne(t.personne[1]);
  StockeLignesEntreprise(t, "DETTES", "50001", cle, t.dettes, kDetteExoneration);
  StockeLignesEntreprise(t, "AUTREVAL", "06999", cle, t.creances, kCreanceExoneration);
  for (int n = 0; n < (couple ? 2 : 1); ++n) {
    if (std::memcmp(&t.personne[n], &t.initiale[n], sizeof(RParticip)) != 0) {
      MarqueDateModifClient(DossierDe(cle), DonneDateReelle());
      break;
    }
  }
  if (!groupe.Valide()) {
    EnvoieCommandeWD("ERREUR,La participation n'a pas pu être enregistrée : rien n'est modifié.");
    return false;
  }
  t.cleCommune.clear();
  t.creeRevenuFoncier = false;
  t.initiale = t.personne;
  return true;
}

bool EnregistreBiensImmobiliersEntreprise(TravailParticipation& t, const std::string& proprietaire) {
  RParticip& p1 = t.personne[0];
  const std::string sousCode = AjusteLongueur(p1.CODSOC.Get(), 8);
  const std::string dossier = CopyFrom(proprietaire, 1, 8) + "1";
  std::string sequence;
  if (!EstVide(p1.CLEIMOENT.Get())) {
    sequence = CopyFrom(AjusteLongueur(p1.CLEIMOENT.Get(), 28), 26, 3);
  } else {
    const std::string prefixe = "KELPWO_1" + sousCode + CopyFrom(proprietaire, 1, 8);
    int plusHaute = 0;
    HLitRecherche("PRODUITS", "CLEFPROD", prefixe + "1");
    while (!HEnDehors() && CommencePar(TexteCleHF("PRODUITS", "CLEFPROD"), prefixe)) {
      plusHaute = std::max(plusHaute, ConvertitEnEntier(CopyFrom(TexteCleHF("PRODUITS", "CLEFPROD"), 26, 3)));
      HLitSuivant("PRODUITS", "CLEFPROD");
    }
    sequence = FormateEntier(plusHaute + 1, 3);
  }
  t.biens.Type.Set("KELPWO_1");
  t.biens.SousCode.Set(sousCode);
  t.biens.Dossier.Set(dossier);
  t.biens.Sequence.Set(sequence);
  t.biens.Enregistre = 1;
  const std::string clef = "KELPWO_1" + sousCode + dossier + sequence;
  p1.CLEIMOENT.Set(clef);
  t.personne[1].CLEIMOENT.Set(clef);
  TransactionHF groupe;
  const bool existe = LitEnregistrementExact("PRODUITS", "CLEFPROD", clef);
  if (!existe) HRaz("PRODUITS");
  std::memset(TamponHF("PRODUITS"), 0, sizeof t.biens);
  std::memcpy(TamponHF("PRODUITS"), &t.biens, sizeof t.biens);
  if (existe) {
    HModifie("PRODUITS");
  } else {
    HAjoute("PRODUITS");
  }
  return groupe.Valide();
}

}  // namespace velmora
