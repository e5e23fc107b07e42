// Print rows of the death-cover, whole-life and capital-exit products: the
// header rows, one parameter row per item and one evolution row per year.
// The whole-life sections start again from the stored record; the
// capital-exit sections go on from the work record the header loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simulations/products/capital_products_computation.h"

namespace velmora {

struct LigneProduit {
  std::string code;
  int numero = 0;
  std::string texte;
};

// One product's print job in progress.
struct TravailProduitCapital {
  ProduitCapital produit = ProduitCapital::SortieCapitalPU;
  std::vector<uint8_t> stocke;  // the PRODUITS record as read
  RSimPrimeUnique enregistrement{};
  RSimCapitalDeces capitalDeces{};
  int age0 = 0;  // the insured's age at the work date
  std::string dossier;
  TableProduit table{};
};

// Reads the simulation by its key (the first stored record whose key
// begins with it; an empty key finds none), takes the dossier code from
// characters 17 to 25 of the key and the insured's age at the work date
// from CLIENT. The caller's PRODUITS and CLIENT records stay put.
bool ChargeTravailProduitCapital(ProduitCapital p, const std::string& cleSimulation,
                                 TravailProduitCapital& w);

// "IWTYPIMP": print code, copies, then the chapter flags joined by commas
// (the joined text cut to 20 characters).
std::string TexteTypeImpression(const std::string& codeImpression, int copies,
                                const std::string& drapeaux);

// The header step of the member (record copied; the death cover's premiums
// filled) and its header rows; copies 0 or less write none. False with a
// message when the duration is beyond the record's room: no rows.
bool LignesEnteteProduitCapital(TravailProduitCapital& w, int copies,
                                const std::string& drapeaux, std::vector<LigneProduit>& lignes,
                                std::string* message);
bool LignesParametresProduitCapital(TravailProduitCapital& w, std::vector<LigneProduit>& lignes,
                                    std::string* message);
bool LignesEvolutionProduitCapital(TravailProduitCapital& w, std::vector<LigneProduit>& lignes,
                                   std::string* message);

// Writes the rows under the job key.
void EcritLignesProduit(const std::string& cle, const std::vector<LigneProduit>& lignes);

}  // namespace velmora
