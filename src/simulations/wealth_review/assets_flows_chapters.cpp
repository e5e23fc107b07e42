#include "simulations/wealth_review/assets_flows_chapters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <tuple>

#include "calc/donations/donations.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {
namespace {

// Items of the head the dossier files share.
constexpr int kCode = 1;
constexpr int kRubrique = 2;
constexpr int kValeur = 4;
constexpr int kLibelle = 5;
constexpr int kSecondReel = 6;  // a debt's yearly charge
constexpr int kMarque = 7;      // "V": not printed
constexpr int kDate = 9;        // AAAAMMJJ

constexpr int kClientRegime = 23;
constexpr int kLiquiditTitulaire = 14;
constexpr int kLiquiditCommun = 25;
constexpr int kParticipDrapeau = 20;
constexpr int kParticipTitulaire = 29;
constexpr int kParticipCodeImmobilier = 74;
constexpr int kPrimeuniCommun = 34;
constexpr int kPrimeuniDemembrement = 47;
constexpr int kPrimeuniNom = 65;
constexpr int kRetrpersDate = 6;
constexpr int kRetrpersValeur = 10;
constexpr int kEmpruntCapitalSaisi = 12;
constexpr int kEmpruntDuree = 16;
constexpr int kEmpruntPeriodicite = 17;
constexpr int kEmpruntFichierFinance = 18;
constexpr int kEmpruntCleFinancee = 19;
constexpr int kEmpruntLie = 21;
constexpr int kEmpruntEnEcheances = 26;
constexpr int kEmpruntDiffere = 41;
constexpr int kEmpruntFranchise = 42;
constexpr int kRevenusMontantAnnuel = 15;
constexpr int kRevenusSecondGroupe = 34;

std::string CleBien(const std::string& fichier) {
  return AjusteLongueur(TexteItemHF(fichier, kCode), 9) +
         AjusteLongueur(TexteItemHF(fichier, kRubrique), 5) +
         AjusteLongueur(TexteItemHF(fichier, items::poste::Numero), 3);
}

std::string JourMoisAnnee(const std::string& date) {
  return EstVide(date) ? std::string() : FormateDateSeparateur(date, "-");
}

bool Present(double valeur) { return std::nearbyint(valeur) != 0; }

bool RegimeCommunaute(const std::string& regime) {
  return regime == "30001" || regime == "30002" || regime == "30003";
}

void ChangePersonne(std::string& cle, char personne) {
  if (cle.size() >= 9) cle[8] = personne;
}

class Collecte {
 public:
  Collecte(const std::string& dossier, TableBilan& table) : dossier_(dossier), table_(table) {}

  void Ajoute(const std::string& code, int groupe, const std::string& rubrique,
              const std::string& fichier, const std::string& cle, double m1, double m2,
              const std::string& libelle, const std::string& nature, const std::string& date) {
    table_.push_back({code, groupe, rubrique, fichier, cle, m1, m2, libelle, nature, date});
  }

  void Actif(const std::string& fichier, const std::string& code, int groupeFichier) {
    HLitRecherche("CLIENT", "CODCLI", CopyFrom(dossier_, 1, 8));
    const std::string regime = HEnDehors() ? "" : TexteItemHF("CLIENT", kClientRegime);
    for (const Enregistrement& e : EnregistrementsMenage(fichier, dossier_)) {
      ChargeTampon(fichier, e);
      std::string rubrique = TexteItemHF(fichier, kRubrique);
      std::string libelle = TexteItemHF(fichier, kLibelle);
      if (rubrique == "07001" || rubrique == "07002") {
        const std::string nom = SupprimeBlancs(TexteItemHF(fichier, kPrimeuniNom), 2);
        const int n = std::max(0, 20 - static_cast<int>(nom.size()));
        // No insurer named: no separator left hanging after the label.
        libelle = SupprimeBlancs(CopyFrom(libelle, 1, n), 2) + (nom.empty() ? "" : "/" + nom);
        libelle = CopyFrom(libelle, 1, 30);
        if (libelle == "/") libelle.clear();
      }
      int groupe = rubrique == "01003" ? 0 : groupeFichier;
      if (TexteItemHF(fichier, kMarque) == "V") continue;

      std::string cle = CleBien(fichier);
      const double depart = ReelItemHF(fichier, kValeur);
      RecalculeTransmissionsActif(fichier, cle);
      ChargeTampon(fichier, e);
      double valeur = CalculeValeurBienApresTransmissions(cle, "3", depart);
      double r[7];
      std::copy(RepartitionValeurBien, RepartitionValeurBien + 7, r);
      double valeurDepart = depart;

      const auto titulaireCommun = [&](int item) {
        if (SituationCouple == 1 && RegimeCommunaute(regime) && TexteItemHF(fichier, item) == "O")
          ChangePersonne(cle, '3');
      };
      if (fichier == "LIQUIDIT") {
        const std::string t = TexteItemHF(fichier, kLiquiditTitulaire);
        if (t == "1" || t == "2" || t == "3") ChangePersonne(cle, t[0]);
        titulaireCommun(kLiquiditCommun);
      } else if (fichier == "PARTICIP") {
        if (TexteItemHF(fichier, kParticipTitulaire) == "3" && SituationCouple != 0)
          ChangePersonne(cle, '3');
        if (TexteItemHF(fichier, kParticipCodeImmobilier) == "01007" &&
            TexteItemHF(fichier, kParticipDrapeau) != "O") {
          groupe = 2;
          rubrique = "02005";
          cle.replace(9, 5, rubrique);
        }
      } else if (fichier == "PRIMEUNI") {
        const std::string d = TexteItemHF(fichier, kPrimeuniDemembrement);
        if (d == "2") {
          std::fill(r + 1, r + 7, 0.0);
          r[1] = valeur;
          valeurDepart = 0;
        } else if (d == "1") {
          std::fill(r + 1, r + 7, 0.0);
          r[2] = r[5] = valeur;
        }
        titulaireCommun(kPrimeuniCommun);
      }

      libelle = TexteCelluleInterfa(libelle);
      const std::string date = JourMoisAnnee(TexteItemHF(fichier, kDate));
      const bool us = Present(r[1]), np = Present(r[2]), pp = Present(r[3]);
      if (us) Ajoute(code, groupe, rubrique, fichier, cle, r[1], r[4], libelle, "US", date);
      if (np) Ajoute(code, groupe, rubrique, fichier, cle, r[2], r[5], libelle, "NP", date);
      if (pp && (us || np))
        Ajoute(code, groupe, rubrique, fichier, cle, r[3], r[6], libelle, "PP", date);
      else if (pp)
        Ajoute(code, groupe, rubrique, fichier, cle, valeurDepart, valeur, libelle, "PP", date);
    }
  }

  void RetraitesPersonnelles(const std::string& code, int groupe) {
    const std::string fichier = "RETRPERS";
    for (const Enregistrement& e : EnregistrementsMenage(fichier, dossier_)) {
      ChargeTampon(fichier, e);
      const double valeur = ReelItemHF(fichier, kRetrpersValeur);
      Ajoute(code, groupe, TexteItemHF(fichier, kRubrique), fichier, CleBien(fichier), valeur,
             valeur, TexteCelluleInterfa(TexteItemHF(fichier, kLibelle)),
             "PP", JourMoisAnnee(TexteItemHF(fichier, kRetrpersDate)));
    }
  }

  void Passif(const std::string& fichier, const std::string& code, int groupeFichier) {
    for (const Enregistrement& e : EnregistrementsMenage(fichier, dossier_)) {
      ChargeTampon(fichier, e);
      if (TexteItemHF(fichier, kMarque) == "V") continue;
      const std::string cle = CleBien(fichier);
      const std::string rubrique = TexteItemHF(fichier, kRubrique);
      RecalculeTransmissionsActif(fichier, cle);
      ChargeTampon(fichier, e);
      const double valeur = CalculeValeurBienApresTransmissions(cle, "3", ReelItemHF(fichier, kValeur));
      EcritReelItemHF(fichier, kValeur, static_cast<float>(valeur));

      int groupe = groupeFichier;
      double m1 = 0, m2 = 0;
      std::string date;
      if (fichier == "EMPRUNTS") {
        const std::string finance = SupprimeBlancs(TexteItemHF(fichier, kEmpruntFichierFinance), 3);
        const std::string cleFinancee = TexteItemHF(fichier, kEmpruntCleFinancee);
        if (TexteItemHF(fichier, kEmpruntLie) == "O" && !FinanceHoldingImmobiliere(finance, cleFinancee))
          continue;
        ChargeTampon(fichier, e);
        EcritReelItemHF(fichier, kValeur, static_cast<float>(valeur));
        const std::string rubriqueFinancee = CopyFrom(cleFinancee, 10, 5);
        if (finance == "IMMOBUSA")
          groupe = rubriqueFinancee == "01003" ? groupeFichier : groupeFichier + 1;
        else if (finance == "IMMORAPP")
          groupe = groupeFichier + 2;
        else if (finance == "FONCIER")
          groupe = groupeFichier + 3;
        else
          groupe = groupeFichier + 4;
        if (CopyFrom(rubrique, 3, 3) != "999") {
          double annuite = 0, capital = 0, interets = 0;
          CalculeEmpruntDate(DonneDateDuJour(0), annuite, capital, interets);
          m1 = annuite;
          m2 = capital;
        } else {
          m1 = ReelItemHF(fichier, kValeur);
          m2 = ReelItemHF(fichier, kEmpruntCapitalSaisi);
        }
        date = FinEmpruntTampon(rubrique != "54999");
      } else {
        m1 = ReelItemHF(fichier, kSecondReel);
        m2 = valeur;
      }
      Ajoute(code, groupe, rubrique, fichier, cle, m1, m2,
             TexteCelluleInterfa(TexteItemHF(fichier, kLibelle)), "", date);
    }
  }

  void Flux(const std::string& fichier, const std::string& code, int groupeFichier) {
    for (const Enregistrement& e : EnregistrementsMenage(fichier, dossier_)) {
      ChargeTampon(fichier, e);
      if (TexteItemHF(fichier, kMarque) == "V") continue;
      if (fichier == "EMPRUNTS" && TexteItemHF(fichier, kEmpruntLie) == "O") continue;
      const std::string rubrique = TexteItemHF(fichier, kRubrique);
      int groupe = groupeFichier;
      double montant = ReelItemHF(fichier, kValeur);
      std::string date;
      if (fichier == "DETTES") {
        montant = std::fabs(ReelItemHF(fichier, kSecondReel));
      } else if (fichier == "REVENUS") {
        groupe = GroupeRevenu(rubrique, TexteItemHF(fichier, kRevenusSecondGroupe) == "O");
        if (rubrique >= "40014" && rubrique <= "40016")
          montant = ReelItemHF(fichier, kRevenusMontantAnnuel);
      } else if (fichier == "EMPRUNTS") {
        montant = ChargeEmpruntDouzeMois(rubrique, date);
      }
      Ajoute(code, groupe, rubrique, fichier, CleBien(fichier), montant, montant,
             TexteCelluleInterfa(TexteItemHF(fichier, kLibelle)), "", date);
      if (fichier == "IMPOTS") {
        const double prelevements = PrelevementsSociauxImpot();
        if (Present(prelevements))
          Ajoute(code, groupe, rubrique, fichier, CleBien(fichier), prelevements, prelevements,
                 kLibellePrelevementsSociaux, "", "");
      }
    }
  }

 private:
  // A loan tied to a holding counts among the liabilities only when the
  // holding is a real-estate company.
  static bool FinanceHoldingImmobiliere(const std::string& finance, const std::string& cle) {
    if (finance != "PARTICIP") return false;
    HLitRecherche("PARTICIP", "CODCLEF", cle);
    return !HEnDehors() && TexteCleHF("PARTICIP", "CODCLEF") == cle &&
           TexteItemHF("PARTICIP", kParticipCodeImmobilier) == "01006";
  }

  static int GroupeRevenu(const std::string& rubrique, bool secondGroupe) {
    if (rubrique == "40001" || rubrique == "40015" || rubrique == "40016" || rubrique == "40017")
      return 1;
    if (rubrique == "40014") return secondGroupe ? 2 : 1;
    if (rubrique == "40003") return 2;
    if (rubrique == "40004") return 3;
    if (rubrique == "40005") return 4;
    if (rubrique == "40006") return 5;
    return 6;
  }

  // What the loan of the EMPRUNTS buffer cost over the last twelve months:
  // capital repaid, interest and insurance. An entered loan costs its amount
  // until it ends.
  static double ChargeEmpruntDouzeMois(const std::string& rubrique, std::string& date) {
    const std::string aujourdhui = DonneDateDuJour(0);
    if (rubrique == "54999") {
      date = FinEmpruntTampon(false);
      std::string fin;
      AjouteFin(fin, false);
      return !EstVide(fin) && fin < aujourdhui ? 0 : ReelItemHF("EMPRUNTS", kValeur);
    }
    AlloueTableauAmortissement();
    double a = 0, capital = 0, interets = 0, assurance = 0;
    CalculeTableauAmortissement(aujourdhui, a, capital, interets, assurance);
    const std::string anPasse =
        std::to_string(ConvertitEnEntier(CopyFrom(aujourdhui, 1, 4)) - 1) + CopyFrom(aujourdhui, 5, 4);
    double a0 = 0, capital0 = 0, interets0 = 0, assurance0 = 0;
    CalculeTableauAmortissement(anPasse, a0, capital0, interets0, assurance0);
    LibereTableauAmortissement();
    date = FinEmpruntTampon(true);
    return (capital0 - capital) + (interets - interets0) + (assurance - assurance0);
  }

 public:
  // The loan's end date (AAAAMMJJ; empty without a start date).
  static void AjouteFin(std::string& fin, bool avecDifferes) {
    const std::string debut = TexteItemHF("EMPRUNTS", kDate);
    fin.clear();
    if (EstVide(debut)) return;
    int duree = ItemInt16("EMPRUNTS", kEmpruntDuree);
    const std::string periodicite = TexteItemHF("EMPRUNTS", kEmpruntPeriodicite);
    if (ItemInt16("EMPRUNTS", kEmpruntEnEcheances) != 1) {
      if (periodicite == "32001") duree *= 12;
      else if (periodicite == "32002") duree *= 4;
    }
    if (periodicite == "32001")
      AjouteMois(debut, duree, fin);
    else if (periodicite == "32002")
      AjouteTrimestres(debut, duree, fin);
    else
      AjouteAnnees(debut, duree, fin);
    if (avecDifferes) {
      const std::string f = fin;
      AjouteMois(f, ItemInt16("EMPRUNTS", kEmpruntDiffere) + ItemInt16("EMPRUNTS", kEmpruntFranchise),
                 fin);
    }
  }

 private:
  const std::string dossier_;
  TableBilan& table_;
};

// Unsigned byte order, as the store compares keys.
int CompareOctets(const std::string& a, const std::string& b) {
  const int n = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (n != 0) return n;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

void EcritSectionBilan(const std::string& cle, const TableBilan& table) {
  int position = 0;
  for (const ElementBilan& e : table)
    EcritLigneInterfa(cle, e.code, e.groupe, ++position, TexteElementBilan(e));
}

void TermineSection(const std::string& cle, TableBilan& table) {
  TrieElementsBilan(table);
  EcritSectionBilan(cle, table);
  table.clear();
}

void EtapeBilan(const std::string& titre, const std::string& texte) {
  AfficheLignesAttente("PATIENTEZ S.V.P.", titre, texte);
  EnvoieCommandeWD("MULTITACHE,5");
}

}  // namespace

void TrieElementsBilan(TableBilan& table) {
  const bool libelleAvant = CodeEdition == "OKAPIWEALTHCO";
  std::stable_sort(table.begin(), table.end(), [libelleAvant](const ElementBilan& a,
                                                              const ElementBilan& b) {
    if (a.groupe != b.groupe) return a.groupe < b.groupe;
    const std::string la = MetEnMajuscules(a.libelle), lb = MetEnMajuscules(b.libelle);
    const int rubrique = CompareOctets(a.rubrique, b.rubrique);
    const int libelle = CompareOctets(la, lb);
    const int premier = libelleAvant ? libelle : rubrique;
    if (premier != 0) return premier < 0;
    const int second = libelleAvant ? rubrique : libelle;
    if (second != 0) return second < 0;
    return CompareOctets(a.cleBien, b.cleBien) < 0;
  });
}

std::string TexteElementBilan(const ElementBilan& e) {
  std::string t = e.fichier + "," + e.cleBien + "," + CelluleMontantBlancSiNul(e.montant1, 1) + ",";
  if (e.code == kLigneFluxRevenus || e.code == kLigneFluxCharges)
    return t + e.libelle + "," + e.date + ",";
  t += CelluleMontantBlancSiNul(e.montant2, 1) + "," + e.libelle + ",";
  if (e.code != kLignePassifs) t += e.nature + ",";
  return t + e.date;
}

std::string FinEmpruntTampon(bool avecDifferes) {
  std::string fin;
  Collecte::AjouteFin(fin, avecDifferes);
  return fin.size() == 8 ? CopyFrom(fin, 5, 2) + "-" + CopyFrom(fin, 1, 4) : std::string();
}

void PrepareImpPat(const std::string& dossier, int exemplaires, const std::string& drapeaux) {
  const std::string code = CopyFrom(dossier, 1, 9);
  const std::string options = CopyFrom(drapeaux, 1, 10);
  const std::string titre = "DOSSIER PATRIMONIAL : ";
  AfficheLignesAttente("PATIENTEZ S.V.P.", titre, "INITIALISATIONS");
  const std::string cle = CleTravail("IMPPAT", "");
  TransactionHF lot;
  OuvreTravail(cle, "IMPPAT", exemplaires, options);
  EcritNumeroClient(cle, code);

  TableBilan table;
  Collecte c(code, table);
  EtapeBilan(titre, "DETERMINATION DE L'ACTIF");
  const struct {
    const char* fichier;
    int groupe;
  } actifs[] = {{"IMMOBUSA", 1}, {"IMMORAPP", 2}, {"FONCIER", 3}, {"VALMOBIL", 4},
                {"LIQUIDIT", 5}, {"AUTREVAL", 6}, {"PRIMEUNI", 7}};
  for (const auto& a : actifs) c.Actif(a.fichier, kLigneActifs, a.groupe);
  c.RetraitesPersonnelles(kLigneActifs, 27);
  c.Actif("PARTICIP", kLigneActifs, 8);
  TermineSection(cle, table);

  EtapeBilan(titre, "DETERMINATION DU PASSIF");
  c.Passif("EMPRUNTS", kLignePassifs, 1);
  c.Passif("DETTES", kLignePassifs, 6);
  TermineSection(cle, table);

  if (CharAt(options, 4) == 'O') {
    EtapeBilan(titre, "ELEMENTS HORS BILAN");
    c.Actif("ACTIFPRE", kLigneHorsBilan, 1);
    c.Actif("CAUTIONS", kLigneHorsBilan, 2);
    TermineSection(cle, table);
  }
  ValideTravail(lot, "IMPPAT");
}

void PrepareImpFlux(const std::string& dossier, int exemplaires, const std::string& drapeaux) {
  const std::string code = CopyFrom(dossier, 1, 9);
  AfficheLignesAttente("PATIENTEZ S.V.P.", "DOSSIER PATRIMONIAL : ", "");
  const std::string cle = CleTravail("IMPFLUX", "");
  TransactionHF lot;
  OuvreTravail(cle, "IMPFLUX", exemplaires, CopyFrom(drapeaux, 1, 10));
  EcritNumeroClient(cle, code);

  TableBilan table;
  Collecte c(code, table);
  const std::string titre = "BUDGET DISPONIBLE : ";
  EtapeBilan(titre, "DETERMINATION DES REVENUS");
  c.Flux("REVENUS", kLigneFluxRevenus, 1);
  TermineSection(cle, table);

  EtapeBilan(titre, "DETERMINATION DES CHARGES");
  c.Flux("EMPRUNTS", kLigneFluxCharges, 1);
  c.Flux("DETTES", kLigneFluxCharges, 2);
  c.Flux("DEPENSES", kLigneFluxCharges, 3);
  c.Flux("IMPOTS", kLigneFluxCharges, 4);
  TermineSection(cle, table);
  ValideTravail(lot, "IMPFLUX");
}

}  // namespace velmora
