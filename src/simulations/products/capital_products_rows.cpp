#include "simulations/products/capital_products_rows.h"

#include <algorithm>
#include <cstring>

#include "calc/record_access.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr int kLongueurDrapeaux = 20;

std::string Reel(int decimales, double x) { return FormateReel(1, decimales, x); }
std::string Entier(int n) { return FormateEntier(n, 1); }
std::string OuiNon(uint8_t option) { return option != 0 ? "O" : "N"; }

// Copies the member's bytes of the stored record into the work record; the
// rest of the work record is zero.
template <typename Enregistrement>
void Copie(const std::vector<uint8_t>& stocke, int taille, Enregistrement& e) {
  std::memset(&e, 0, sizeof e);
  const size_t n = std::min({stocke.size(), static_cast<size_t>(taille), sizeof e});
  std::memcpy(&e, stocke.data(), n);
}

void Recharge(TravailProduitCapital& w) {
  Copie(w.stocke, MembreCapital(w.produit).tailleEnregistrement, w.enregistrement);
}

bool EstVieEntiere(ProduitCapital p) {
  return p == ProduitCapital::VieEntiereAutofinancee || p == ProduitCapital::VieEntierePU ||
         p == ProduitCapital::VieEntierePP;
}

// The yield, then, unless the contract is exempt, the yield net of the levies.
std::string CelluleRendement(const RSimPrimeUnique& r) {
  std::string c = Reel(5, r.TauxRendement.Get());
  if (r.ExonerationPS.Get() != "O")
    c += "," + Reel(7, MontantNetPrelevementsSociaux(0, r.ExonerationPS.Get(),
                                                      r.TauxRendement.Get()));
  return c;
}

struct Item {
  int numero;
  std::string valeur;  // after the dossier code and a comma
};

// The parameter items of a premium member, by its item table.
std::vector<Item> ItemsParametres(ProduitCapital p, const RSimPrimeUnique& r) {
  std::vector<Item> items = {
      {1, TexteCelluleInterfa(r.Libelle.Get())},
      {2, Entier(r.Duree())},
      {3, Reel(5, r.TauxRevalorisation.Get())},
      {4, Reel(0, r.Prime.Get())},
      {5, Reel(0, r.Capital.Get())},
      {6, Reel(5, r.TauxFrais.Get())},
  };
  const std::string assureur = TexteCelluleInterfa(r.AssureurProduit.Get());
  const std::string exoneration = MetEnMajuscules(r.ExonerationPS.Get());
  switch (p) {
    case ProduitCapital::VieEntiereAutofinancee:
    case ProduitCapital::VieEntierePU:
      items.push_back({7, CelluleRendement(r)});
      items.push_back({8, OuiNon(r.Option)});
      items.push_back({9, assureur});
      break;
    case ProduitCapital::VieEntierePP:
      items.push_back({7, Reel(5, r.TauxProgressionPrime.Get())});
      items.push_back({8, CelluleRendement(r)});
      items.push_back({9, Reel(5, r.TauxFraisPremiereAnnee.Get())});
      items.push_back({10, OuiNon(r.Option)});
      items.push_back({11, assureur});
      break;
    case ProduitCapital::SortieCapitalPU:
      items.push_back({7, Reel(5, r.TauxRendement.Get())});
      items.push_back({8, CelluleRendement(r)});
      items.push_back({20, exoneration});
      break;
    case ProduitCapital::SortieCapitalPP:
      items.push_back({7, Reel(5, r.TauxProgressionPrime.Get())});
      items.push_back({8, CelluleRendement(r)});
      items.push_back({9, Reel(5, r.TauxFraisPremiereAnnee.Get())});
      items.push_back({20, exoneration});
      break;
    case ProduitCapital::CapitalDeces:
      break;
  }
  return items;
}

std::string Cellules(const LigneTableProduit& l, int premiere, int derniere) {
  std::string texte;
  for (int c = premiere; c <= derniere; ++c) texte += "," + Reel(2, l[c]);
  return texte;
}

std::string TexteEvolution(ProduitCapital p, const RSimPrimeUnique& r, const LigneTableProduit& l) {
  std::string texte = Reel(0, l[0]);
  switch (p) {
    case ProduitCapital::VieEntiereAutofinancee:
      texte += Cellules(l, 1, 4) + "," + Reel(4, 100 * TarifProduit(r, l[0], l[4])) +
               Cellules(l, 5, 6);
      break;
    case ProduitCapital::VieEntierePU: {
      const double t = TarifProduit(r, l[0], l[4]);
      texte += Cellules(l, 1, 4) + "," + Reel(4, 100 * t) + "," + Reel(2, l[4] * t);
      break;
    }
    case ProduitCapital::VieEntierePP: {
      const double t = TarifProduit(r, l[0], l[6]);
      texte += Cellules(l, 1, 6) + "," + Reel(4, 100 * t) + "," + Reel(2, l[6] * t);
      break;
    }
    case ProduitCapital::SortieCapitalPU:
      texte += Cellules(l, 1, 4);
      break;
    case ProduitCapital::SortieCapitalPP:
      texte += Cellules(l, 1, 6);
      break;
    case ProduitCapital::CapitalDeces:
      break;
  }
  return texte;
}

}  // namespace

bool ChargeTravailProduitCapital(ProduitCapital p, const std::string& cleSimulation,
                                 TravailProduitCapital& w) {
  const std::string cle = CopyFrom(cleSimulation, 1, 28);
  if (cle.empty()) return false;
  {
    const SavedBuffer produits("PRODUITS", "CLEFPROD");
    HLitRecherche("PRODUITS", "CLEFPROD", cle);
    if (HEnDehors() || CopyFrom(RProduits.CLEFPROD.Get(), 1, static_cast<int>(cle.size())) != cle)
      return false;
    const auto* o = reinterpret_cast<const uint8_t*>(&RProduits);
    w.stocke.assign(o, o + sizeof RProduits);
  }
  w.produit = p;
  w.dossier = CopyFrom(cle, 17, 9);
  w.age0 = 0;
  const SavedBuffer clients("CLIENT", "CODCLI");
  if (LitEnregistrementExact("CLIENT", "CODCLI", w.dossier))
    w.age0 = CalculeAge(TexteItemHF("CLIENT", items::client::DateNaissance), DonneDateDuJour(0), 0);
  return true;
}

std::string TexteTypeImpression(const std::string& codeImpression, int copies,
                                const std::string& drapeaux) {
  std::string joints;
  for (size_t i = 0; i < drapeaux.size(); ++i) {
    if (i > 0) joints += ",";
    joints += drapeaux[i];
  }
  return codeImpression + "," + Entier(copies) + "," + CopyFrom(joints, 1, kLongueurDrapeaux);
}

bool LignesEnteteProduitCapital(TravailProduitCapital& w, int copies,
                                const std::string& drapeaux, std::vector<LigneProduit>& lignes,
                                std::string* message) {
  const MembreProduitCapital& m = MembreCapital(w.produit);
  if (w.produit == ProduitCapital::CapitalDeces) {
    Copie(w.stocke, m.tailleEnregistrement, w.capitalDeces);
    if (!CalculePrimesCapitalDeces(w.capitalDeces, message)) return false;
  } else {
    // The whole-life sections reload the record themselves.
    if (!EstVieEntiere(w.produit)) Recharge(w);
    RSimPrimeUnique r{};
    Copie(w.stocke, m.tailleEnregistrement, r);
    if (!DureeProduitAdmise(w.produit, r.Duree(), message)) return false;
  }
  if (copies <= 0) return true;
  lignes.push_back({"IWTYPIMP", 0, TexteTypeImpression(m.codeImpression, copies, drapeaux)});
  if (w.produit != ProduitCapital::CapitalDeces && w.produit != ProduitCapital::SortieCapitalPU) {
    RSimPrimeUnique r{};
    Copie(w.stocke, m.tailleEnregistrement, r);
    std::string contexte = MetEnMajuscules(r.ExonerationPS.Get()) + "," + OuiNon(r.Option);
    if (w.produit == ProduitCapital::SortieCapitalPP) contexte += "," + Entier(r.OptionFiscalePP);
    lignes.push_back({"IWCTXPRODUIT", 0, contexte});
  }
  return true;
}

bool LignesParametresProduitCapital(TravailProduitCapital& w, std::vector<LigneProduit>& lignes,
                                    std::string* message) {
  const MembreProduitCapital& m = MembreCapital(w.produit);
  const std::string prefixe = w.dossier + ",";
  if (w.produit == ProduitCapital::CapitalDeces) {
    const RSimCapitalDeces& r = w.capitalDeces;
    lignes.push_back({m.codeParametres, 1, prefixe + TexteCelluleInterfa(r.Libelle.Get())});
    lignes.push_back({m.codeParametres, 2, prefixe + Entier(r.Duree())});
    lignes.push_back({m.codeParametres, 3,
                      CopyFrom(prefixe + TexteCelluleInterfa(r.Assureur.Get()), 1, 30)});
    lignes.push_back({m.codeParametres, 4,
                      CopyFrom(prefixe + TexteCelluleInterfa(r.CodeGarantie.Get()), 1, 13)});
    return true;
  }
  if (EstVieEntiere(w.produit)) Recharge(w);
  // The single-premium members print the premium and capital computed; the
  // periodic ones those stored.
  if (!m.periodique && !CalculeProduitCapital(w.produit, w.enregistrement, w.age0, w.table, message))
    return false;
  for (const Item& item : ItemsParametres(w.produit, w.enregistrement)) {
    std::string texte = prefixe + item.valeur;
    if (item.numero == 9 && !m.periodique) texte = CopyFrom(texte, 1, 39);  // the insurer
    lignes.push_back({m.codeParametres, item.numero, texte});
  }
  return true;
}

bool LignesEvolutionProduitCapital(TravailProduitCapital& w, std::vector<LigneProduit>& lignes,
                                   std::string* message) {
  const MembreProduitCapital& m = MembreCapital(w.produit);
  if (w.produit == ProduitCapital::CapitalDeces) {
    const RSimCapitalDeces& r = w.capitalDeces;
    const int n = std::clamp(r.Duree(), 0, kAnneesMaxProduitsDeces);
    for (int i = 1; i <= n; ++i)
      lignes.push_back({m.codeEvolution, i,
                        Entier(r.AgeDepart() + i - 1) + "," + Reel(0, r.Capitaux[i - 1].Get()) +
                            "," + Reel(0, r.Primes[i - 1].Get()) + "," +
                            Reel(0, r.PrimesCumulees[i - 1].Get())});
    return true;
  }
  if (EstVieEntiere(w.produit)) Recharge(w);
  if (!CalculeProduitCapital(w.produit, w.enregistrement, w.age0, w.table, message)) return false;
  const int n = w.enregistrement.Duree() + (m.ligneSupplementaire ? 1 : 0);
  for (int i = 1; i <= n; ++i)
    lignes.push_back({m.codeEvolution, i, TexteEvolution(w.produit, w.enregistrement, w.table[i])});
  return true;
}

void EcritLignesProduit(const std::string& cle, const std::vector<LigneProduit>& lignes) {
  for (const LigneProduit& l : lignes) EcritLigneInterfa(cle, l.code, l.numero, 0, l.texte);
}

}  // namespace velmora
