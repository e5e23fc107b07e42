#include "calc/finance/loan_schedule.h"

#include <cmath>

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

// Right-aligned on 9 characters, blank when zero.
std::string Montant(double x, int decimales) { return FormateReel(-9, decimales, x); }

}  // namespace

int LignesAffichees(const LoanTerms& e, const std::string& periodicite) {
  const int m = EcheancesParAn(periodicite);
  const int n = NombreEcheances(e, m);
  const int differe = e.Differe + e.Franchise;
  const int b = n + (m == 12 ? differe : m == 4 ? differe / 3 : differe / 12);
  // The block holds 600 periods: the display stops there too.
  if (b < 0) return 0;
  return b > DerniereLigneAmortissement ? DerniereLigneAmortissement : b;
}

void RemplitTableEcran(int nombre, const std::vector<std::string>& lignes, int /*colonnes*/,
                       std::string& reponse, char table) {
  const std::string nom = std::string("TABLE") + table;
  EnvoieCommandeWD("TABLE,SUPPRIME," + nom + ",*");
  for (int i = 0; i < nombre && i < static_cast<int>(lignes.size()); ++i)
    EnvoieCommandeWD(CopyFrom("TABLE,AJOUTE," + nom + "=" + lignes[i], 1, 255));
  EnvoieCommandeWD("ECRAN,SAISIE");
  reponse = ReponseWD;
}

void AfficheEcheancier(const LoanTerms& e, const std::string& rubrique,
                       const std::string& periodicite, std::string& reponse) {
  const std::string fin = CopyFrom(rubrique, 3, 3);
  const int b = LignesAffichees(e, periodicite);
  if (fin == "999" || b == 0 || !TableauAmortissement) return;
  TTableauAmortissement& t = *TableauAmortissement;
  const int m = EcheancesParAn(periodicite);
  const bool amortissable = fin == "001";

  EnvoieCommandeWD("OUVRE,TabAmort.wdw");
  EnvoieCommandeWD("Ecran,Select,i,BT_VALID");

  int annee = ConvertitEnEntier(CopyFrom(e.DateDebut, 1, 4));
  int mois = ConvertitEnEntier(CopyFrom(e.DateDebut, 5, 2));
  auto avance = [&] {
    mois += 12 / m;
    while (mois > 12) {
      mois -= 12;
      ++annee;
    }
  };

  std::vector<std::string> lignes;
  double cumulAnnee = 0, total1 = 0, total2 = 0, total3 = 0;
  int moisPrecedent = 0;
  for (int p = 1; p <= b; ++p) {
    avance();
    LigneAmortissement& l = t[p];
    if (amortissable) {
      for (float* v : {&l.Interets, &l.Capital, &l.Echeance, &l.CapitalRestant, &l.Assurance})
        if (*v < 0) *v = 0;
    } else {
      if (l.Interets < 0) l.Interets = 0;
      if (l.Capital < 0) l.Capital = 0;
    }
    // The year's interest restarts when the month passes December.
    if (m != 1 && p > 1 && mois < moisPrecedent) cumulAnnee = 0;
    moisPrecedent = mois;
    cumulAnnee += std::nearbyint(l.Interets);
    std::string annuel = Montant(cumulAnnee, 0);
    if (mois == 12) annuel = "--> " + annuel;
    const std::string libelle = FormateEntier(mois, 2) + "-" + FormateEntier(annee, 4);
    if (amortissable) {
      total1 += std::nearbyint(l.Interets);
      total2 += std::nearbyint(l.Capital);
      total3 += l.Echeance;
      lignes.push_back(libelle + "\t" + Montant(l.Interets, 0) + "\t" + Montant(l.Capital, 0) +
                       "\t" + Montant(l.Assurance, 2) + "\t" + Montant(l.Echeance, 2) + "\t" +
                       annuel + "\t" + Montant(l.CapitalRestant, 0));
    } else {
      total1 += l.Interets;
      lignes.push_back(libelle + "\t" + Montant(l.Interets, 0) + "\t" + Montant(l.Assurance, 2) +
                       "\t" + annuel + "\t" + Montant(l.Echeance, 0) + "\t" +
                       Montant(l.Capital, 0));
    }
  }

  const char* court = m == 1 ? "annuel" : m == 4 ? "trimest." : "mensuel";
  const char* pluriel = m == 1 ? "annuels" : m == 4 ? "trimest." : "mensuels";
  const double assurance = b * static_cast<double>(t[1].Assurance);
  if (amortissable) {
    EnvoieCommandeWD("ECRAN,SELECTION,+,GRP_AMORT1");
    AfficheChamp("LIB2", court);
    AfficheChamp("LIB3", court);
    AfficheChamp("Total1", Montant(total1, 0));
    AfficheChamp("Total2", Montant(total2, 0));
    AfficheChamp("Total3", Montant(total3, 0));
    AfficheChamp("Total4", Montant(assurance, 2));
  } else {
    EnvoieCommandeWD("ECRAN,SELECTION,+,GRP_AMORT2");
    AfficheChamp("TOTAL1", Montant(total1, 0));
    AfficheChamp("TOTAL2", Montant(assurance, 2));
    EnvoieCommandeWD("EXECUTER,BT_REDIM.CLI");
    EnvoieCommandeWD("MULTITACHE,100");
  }
  AfficheChamp("LIB1", pluriel);

  do {
    RemplitTableEcran(static_cast<int>(lignes.size()), lignes, amortissable ? 7 : 6, reponse,
                      amortissable ? '1' : '2');
    // A host that answers nothing cannot close the window either.
  } while (reponse != "TF0" && reponse != "ESC" && !reponse.empty());
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
