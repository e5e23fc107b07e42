#include "simulations/products/savings_account.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Writes the value for the year, then for the following years while `suit`
// holds between their value and the year's old one. False: nothing to do.
template <typename Lire, typename Ecrire, typename Suit>
bool Propage(int annee, int dernier, double nouveau, Lire lire, Ecrire ecrire, Suit suit) {
  if (annee < 0 || annee > dernier) return false;
  const double ancien = lire(annee);
  if (nouveau == ancien) return false;
  ecrire(annee, nouveau);
  for (int a = annee + 1; a <= dernier && suit(lire(a), ancien); ++a) ecrire(a, nouveau);
  return true;
}

bool Egal(double v, double ancien) { return v == ancien; }

}  // namespace

uint8_t TXDAssurance_Vie::SetType(int type) {
  TypeSupport = (type == 1 || type == 2) ? static_cast<uint8_t>(type) : 1;
  return TypeSupport;
}

void TXDAssurance_Vie::SetNombreAnnees(int n) {
  const int dernier = NombreAnnees();
  if (dernier < n) {
    for (int a = dernier + 1; a <= n; ++a) {
      TXDAss_LigneCompte ligne;
      ligne.Annee = a;
      if (dernier >= 2) {
        const TXDAss_LigneCompte& avant = Lignes.back();
        ligne.Rendement = avant.Rendement;
        ligne.TauxFrais = avant.TauxFrais;
        ligne.Versement = avant.Versement;
        ligne.RetraitBrut = avant.RetraitBrut;
      }
      Lignes.push_back(ligne);
    }
  } else if (dernier > n) {
    Lignes.resize(static_cast<size_t>(std::max(n + 1, 0)));
  }
}

TXDAss_CompteMixte::TXDAss_CompteMixte() {
  UC.SetType(1);
  Euro.SetType(2);
}

double TXDAss_CompteMixte::GetVersement(int annee) const {
  return LigneUC(annee).Versement + LigneEuro(annee).Versement;
}
double TXDAss_CompteMixte::GetRendementEuroNet(int annee) const {
  return LigneEuro(annee).GetRendementNet();
}
double TXDAss_CompteMixte::GetEpargne(int annee) const {
  return LigneUC(annee).Epargne + LigneEuro(annee).Epargne;
}
std::string TXDAss_CompteMixte::GetDateAnnee(int annee) const {
  return LigneEuro(annee).DateAnnee;
}
double TXDAss_CompteMixte::GetRetraitBrut(int annee) const {
  return LigneUC(annee).RetraitBrut + LigneEuro(annee).RetraitBrut;
}
double TXDAss_CompteMixte::GetRetraitNet(int annee) const {
  return LigneUC(annee).RetraitNet + LigneEuro(annee).RetraitNet;
}
double TXDAss_CompteMixte::GetTauxFrais(int annee) const {
  return AnneeValide(annee) ? LigneEuro(annee).TauxFrais : 0;
}
double TXDAss_CompteMixte::GetRendementEuro(int annee) const {
  return AnneeValide(annee) ? LigneEuro(annee).Rendement : 0;
}
double TXDAss_CompteMixte::GetRendementUC(int annee) const {
  return AnneeValide(annee) ? LigneUC(annee).Rendement : 0;
}
int32_t TXDAss_CompteMixte::GetPartUC(int annee) const {
  return AnneeValide(annee) ? Annees[static_cast<size_t>(annee)].PartUC : 0;
}
double TXDAss_CompteMixte::GetVersementAnnuel(int annee) const {
  return AnneeValide(annee) ? Annees[static_cast<size_t>(annee)].Versement : 0;
}
double TXDAss_CompteMixte::GetVersementComplementaire(int annee) const {
  return AnneeValide(annee) ? Annees[static_cast<size_t>(annee)].VersementComplementaire : 0;
}
double TXDAss_CompteMixte::GetRetraitBrutDemande(int annee) const {
  return AnneeValide(annee) ? Annees[static_cast<size_t>(annee)].RetraitBrut : 0;
}
double TXDAss_CompteMixte::GetRetraitNetDemande(int annee) const {
  return AnneeValide(annee) ? Annees[static_cast<size_t>(annee)].RetraitNet : 0;
}
double TXDAss_CompteMixte::GetVersementsApres2017(int annee) const {
  return AnneeValide(annee)
             ? LigneUC(annee).VersementsApres2017 + LigneEuro(annee).VersementsApres2017
             : 0;
}

void TXDAss_CompteMixte::SetTauxTMI(double taux) {
  TauxTMI = taux;
  RecalculeDepuis(1);
}

void TXDAss_CompteMixte::SetDateSouscription(const std::string& date) {
  DateSouscription = date.substr(0, 8);
  RecalculeDepuis(1);
}

void TXDAss_CompteMixte::SetTauxFrais(int annee, double taux) {
  if (Propage(
          annee, NombreAnnees(), taux, [&](int a) { return LigneEuro(a).TauxFrais; },
          [&](int a, double v) {
            LigneEuro(a).TauxFrais = v;
            LigneUC(a).TauxFrais = v;
          },
          Egal))
    RecalculeDepuis(annee);
}

void TXDAss_CompteMixte::SetRendementEuro(int annee, double taux) {
  if (Propage(
          annee, NombreAnnees(), taux, [&](int a) { return LigneEuro(a).Rendement; },
          [&](int a, double v) { LigneEuro(a).Rendement = v; }, Egal))
    RecalculeDepuis(annee);
}

void TXDAss_CompteMixte::SetRendementUC(int annee, double taux) {
  if (Propage(
          annee, NombreAnnees(), taux, [&](int a) { return LigneUC(a).Rendement; },
          [&](int a, double v) { LigneUC(a).Rendement = v; }, Egal))
    RecalculeDepuis(annee);
}

void TXDAss_CompteMixte::SetPartUC(int annee, int32_t part) {
  if (Propage(
          annee, NombreAnnees(), part,
          [&](int a) { return static_cast<double>(Annees[static_cast<size_t>(a)].PartUC); },
          [&](int a, double v) { Annees[static_cast<size_t>(a)].PartUC = static_cast<int32_t>(v); },
          Egal))
    RecalculeDepuis(annee);
}

void TXDAss_CompteMixte::SetVersementAnnuel(int annee, double montant) {
  if (Propage(
          annee, NombreAnnees(), montant,
          [&](int a) { return Annees[static_cast<size_t>(a)].Versement; },
          [&](int a, double v) { Annees[static_cast<size_t>(a)].Versement = v; }, Egal))
    RecalculeDepuis(annee);
}

void TXDAss_CompteMixte::SetRetraitBrutDemande(int annee, double montant) {
  if (Propage(
          annee, NombreAnnees(), montant,
          [&](int a) { return Annees[static_cast<size_t>(a)].RetraitBrut; },
          [&](int a, double v) { Annees[static_cast<size_t>(a)].RetraitBrut = v; }, Egal) &&
      RetraitNetImpose == 0)
    RecalculeDepuis(annee);
}

void TXDAss_CompteMixte::SetRetraitNetDemande(int annee, double montant) {
  if (Propage(
          annee, NombreAnnees(), montant,
          [&](int a) { return Annees[static_cast<size_t>(a)].RetraitNet; },
          [&](int a, double v) {
            Annees[static_cast<size_t>(a)].RetraitNet = v;
            Annees[static_cast<size_t>(a)].RetraitNetVise = v;
          },
          [](double v, double ancien) { return std::fabs(v - ancien) < 1; }))
    RecalculeDepuis(annee);
}

void TXDAss_CompteMixte::SetVersementComplementaire(int annee, double montant) {
  if (!AnneeValide(annee)) return;
  TXDAss_LigneMixte& ligne = Annees[static_cast<size_t>(annee)];
  if (ligne.VersementComplementaire == montant) return;
  ligne.VersementComplementaire = montant;
  RecalculeDepuis(annee);
}

void TXDAss_CompteMixte::SetNombreAnnees(int n) {
  if (n == NombreAnnees()) return;
  UC.SetNombreAnnees(n);
  Euro.SetNombreAnnees(n);
  // New entries copy nothing, so a year that comes back after a shrink
  // starts from zero.
  Annees.resize(static_cast<size_t>(std::max(n + 1, 0)));
  RecalculeDepuis(1);
}

void TXDAss_CompteMixte::RecalculeDepuis(int annee) {
  // Year 0 is never computed; asking from it is asking from year 1.
  for (int a = std::max(annee, 1); a <= NombreAnnees(); ++a) CalculeAnnee(a);
}

}  // namespace velmora
