#include "simulations/furnished/property_company_synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/property_company_associate.h"
#include "simulations/furnished/property_company_rows.h"
#include "simulations/furnished/property_company_store.h"
#include "simulations/furnished/property_company_tables.h"
#include "simulations/realestate/rental_rows_support.h"

namespace velmora {

using namespace lignes_sci;

namespace {

// What the synthesis and the comparison take from one computed study.
struct EtudeComparee {
  std::string libelle;
  std::vector<double> associe;   // the client's cash as associate, year by year
  std::vector<double> societe;   // the operating company's cash
  std::vector<double> resultat;  // the operating company's result after its tax
  double cession = 0;            // the client's net proceeds of the resale at term
  double detention = 0;          // the client's share, a fraction
  int annee = 0;                 // of the first year, the purchase's
};

double Somme(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

template <class Table>
double CelluleSci(const Table& table, int y, int v) {
  return y >= 0 && y < static_cast<int>(table.size()) ? table[y][v] : 0.0;
}

bool CalculeEtudes(const std::vector<std::string>& cles, std::vector<EtudeComparee>& etudes) {
  for (const std::string& cle : cles) {
    if (!PrepareSocieteSCI(cle, "SYNTHESE DES SIMULATIONS SCI")) return false;
    EtudeComparee e;
    e.libelle = TexteCelluleInterfa(SupprimeBlancs(SimSCI.Libelle.Get(), 3));
    const int p = std::min(NombreAnneesImpressionSCI(), kLignesTablesFoyerSCI);
    // Whole euros, as printed: the totals are then the sums a reader makes.
    for (int y = 1; y <= p; ++y) {
      e.associe.push_back(std::round(TabTresorerie[y][7]));
      e.societe.push_back(std::round(CelluleSci(TabTresorerieSE, y, 5)));
      e.resultat.push_back(std::round(CelluleSci(TabResultatSE, y, 5) + CelluleSci(TabResultatSE, y, 6)));
    }
    e.cession = SimSCI.ProduitNetCession.Get();
    e.annee = ConvertitEnEntier(std::string(SimSCI.DateAcquisition.Get()).substr(0, 4));
    e.detention = SimSCI.TauxDetention.Get();
    etudes.push_back(std::move(e));
  }
  return true;
}

double Annee(const std::vector<double>& v, size_t y) { return y < v.size() ? v[y] : 0.0; }

}  // namespace

std::vector<std::string> ClesEtudesSCI(const std::string& liste) {
  std::vector<std::string> cles;
  size_t debut = 0;
  while (debut <= liste.size()) {
    const size_t virgule = std::min(liste.find(',', debut), liste.size());
    std::string cle = liste.substr(debut, virgule - debut);
    while (!cle.empty() && cle.back() == ' ') cle.pop_back();
    cle.erase(0, std::min(cle.size(), cle.find_first_not_of(' ')));
    if (!cle.empty()) cles.push_back(cle);
    debut = virgule + 1;
  }
  return cles;
}

bool EcritSyntheseSimSCI(const std::vector<std::string>& cles, const std::string& cleTravail) {
  std::vector<EtudeComparee> etudes;
  if (cles.empty() || cles.size() > kEtudesSyntheseSCI || !CalculeEtudes(cles, etudes)) return false;
  const auto ligne = [&](const char* code, int p, int y, const std::string& texte) {
    EcritLigneInterfa(cleTravail, code, p, y, texte);
  };
  EcritOptions(cleTravail, "IMPSYNSCI", 1, "OO");
  ligne("IWNUMCLI", 0, 0, CodeDossierCourant);
  ligne("IWNBSCI", 0, 0, std::to_string(etudes.size()));
  for (size_t i = 0; i < etudes.size(); ++i) {
    const EtudeComparee& e = etudes[i];
    const int p = static_cast<int>(i) + 1;
    ligne("IWLIBELLE", p, 0, e.libelle);
    ligne("IWANNEE", p, 0, std::to_string(e.annee));
    for (size_t y = 0; y < e.associe.size(); ++y)
      ligne("IWTRESOR", p, static_cast<int>(y) + 1, Cellules({e.associe[y], e.societe[y]}));
    const double associe = Somme(e.associe);
    ligne("IWTOTIND", p, 0, Entiere(associe));
    ligne("IWTOTSOC", p, 0, Entiere(Somme(e.societe)));
    // Under the client's cash: the resale's net proceeds, then both added.
    ligne("IWSOLDEV", p, 0, GroupeSCI(e.cession));
    ligne("IWTOTGENE", p, 0, GroupeSCI(associe + e.cession));
    ligne("IWSOLDE", p, 0, "Solde associé : " + GroupeSCI(associe + e.cession) + " €");
  }
  return true;
}

bool EcritComparaisonSimSCI(const std::vector<std::string>& cles, const std::string& cleTravail) {
  std::vector<EtudeComparee> etudes;
  if (cles.size() != 2 || !CalculeEtudes(cles, etudes)) return false;
  const EtudeComparee& a = etudes[0];
  const EtudeComparee& b = etudes[1];
  // The operating company's result is taken as wholly distributed, in the
  // client's share of the first study.
  constexpr double kTauxDistribue = 1.0;
  const double part = a.detention * kTauxDistribue;
  const size_t annees = std::max(a.associe.size(), b.associe.size());
  std::array<double, 8> totaux{};
  const auto ligne = [&](const char* code, int y, const std::string& texte) {
    EcritLigneInterfa(cleTravail, code, y, 0, texte);
  };
  EcritOptions(cleTravail, "IMPSYNCOMP", 1, "OOO");
  ligne("IWSCILIB", 0, a.libelle + "," + b.libelle);
  ligne("IWSCIDUR", 0, std::to_string(annees));
  for (size_t y = 0; y < annees; ++y) {
    const double a1 = Annee(a.associe, y), a2 = Annee(b.associe, y);
    const double s1 = Annee(a.societe, y), s2 = Annee(b.societe, y);
    const double net = Annee(a.resultat, y) - Annee(b.resultat, y);
    const std::array<double, 8> v = {a1, a2, a1 - a2, s1, s2, s1 - s2, net * part, net};
    for (size_t k = 0; k < v.size(); ++k) totaux[k] += v[k];
    const int n = static_cast<int>(y) + 1;
    ligne("IWSCIIND", n, Cellules({v[0], v[1], v[2]}));
    ligne("IWSCIEXP", n, Cellules({v[3], v[4], v[5], v[6], v[7]}));
  }
  std::string tot;
  for (double t : totaux) tot += (tot.empty() ? "" : ",") + Entiere(t);
  ligne("IWSCITOT", 0, tot);
  ligne("IWSCITXX", 0, Entiere(kTauxDistribue * 100) + "," + Entiere(a.detention * 100));
  ligne("IWSCIRES", 0, "Cession nette étude n°1," + Entiere(a.cession) + ",Cession nette étude n°2," +
                           Entiere(b.cession));
  return true;
}

}  // namespace velmora
