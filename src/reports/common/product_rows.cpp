#include "reports/common/product_rows.h"

#include <span>

#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

LigneProduit LigneProduitDeTexte(const std::string& texte, int numero) {
  LigneProduit l;
  l.texte = SupprimeBlancs(texte, 3);
  DecoupeListeVirgule(l.texte, std::span<std::string>(l.cellules), kCellulesProduit);
  l.numero = numero;
  l.trouvee = true;
  return l;
}

LigneProduit LitLigneProduit(const std::string& cle, const std::string& code, int numero) {
  const std::vector<LigneTravail> lignes = LignesTravail(cle, code, numero);
  if (lignes.empty()) return {};
  return LigneProduitDeTexte(lignes.front().texte, lignes.front().numero1);
}

std::vector<LigneProduit> LignesProduit(const std::string& cle, const std::string& code) {
  std::vector<LigneProduit> r;
  for (const LigneTravail& l : LignesTravail(cle, code))
    r.push_back(LigneProduitDeTexte(l.texte, l.numero1));
  return r;
}

LigneProduit PremiereLigneProduit(const std::string& cle, const std::string& code) {
  const std::vector<LigneTravail> lignes = LignesTravail(cle, code);
  if (lignes.empty()) return {};
  return LigneProduitDeTexte(lignes.front().texte, lignes.front().numero1);
}

std::string CodeClientDeLigne(const std::string& cle, const std::string& code, bool celluleZero,
                              int longueur, const std::string& dossierOuvert) {
  const LigneProduit l = PremiereLigneProduit(cle, code);
  if (!l.trouvee) return "";
  const std::string valeur =
      CopyFrom(SupprimeBlancs(celluleZero ? l.cellules[0] : l.texte, 3), 1, longueur);
  const std::string dossier = CopyFrom(dossierOuvert, 1, 8);
  // A code of another dossier would print another household's figures.
  if (dossier.size() < 8 || CopyFrom(valeur, 1, 8) != dossier) return "";
  return valeur;
}

}  // namespace velmora
