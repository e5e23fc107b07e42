#include "foundation/database/key_rules.h"

#include <algorithm>
#include <cstring>

#include "foundation/database/catalogue.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr int kCle = 64;
constexpr int kPiece = 51;
constexpr int kPieces = 5;
constexpr int kTexteCompletCle = 255;

void AfficheParLHote(const std::string& commande) { EnvoieCommandeWD(commande); }

AfficheurHF gAfficheur = AfficheParLHote;

std::string TexteItem(const FichierHF& f, int item) {
  const ItemHF& it = f.items[static_cast<size_t>(item - 1)];
  return ReadRecordText(f.tampon + it.offset, it.octets - 1);
}

void EcritTexteItem(const FichierHF& f, int item, std::string_view texte) {
  const ItemHF& it = f.items[static_cast<size_t>(item - 1)];
  WriteRecordText(f.tampon + it.offset, it.octets - 1, texte);
}

// The key's text as ValeurCleHF gives it, cut to the key's 64 characters,
// written without a string made for each item.
void EcritTexteCle(const FichierHF& f, const CleHF& cle) {
  if (cle.sansRemplissage && cle.composants.size() == 3) {
    WriteRecordText(f.tampon + cle.texte, kCle, CopyFrom(ValeurCleHF(f, cle), 1, kCle));
    return;
  }
  char valeur[kCle];
  size_t n = 0;
  for (const auto& c : cle.composants) {
    const ItemHF& it = f.items[static_cast<size_t>(c.item - 1)];
    const uint8_t* p = f.tampon + it.offset;
    const size_t longueur = std::min<size_t>(p[0], static_cast<size_t>(std::max(it.octets - 1, 0)));
    const size_t largeur = static_cast<size_t>(std::max(c.largeur, 0));
    const size_t prend = std::min(largeur, sizeof valeur - n);
    const size_t copie = std::min(longueur, prend);
    std::memcpy(valeur + n, p + 1, copie);
    std::memset(valeur + n + copie, ' ', prend - copie);
    n += prend;
    if (n == sizeof valeur) break;
  }
  WriteRecordText(f.tampon + cle.texte, kCle, std::string_view(valeur, n));
}

void Reconstruit(const FichierHF& f, bool ecriture) {
  for (const auto& cle : f.cles)
    if (cle.texte >= 0 && cle.colonne == cle.nom) EcritTexteCle(f, cle);

  for (const auto& tl : f.textesLongs) {
    const ItemHF& it = f.items[static_cast<size_t>(tl.item - 1)];
    uint8_t* pieces = f.tampon + it.offset;
    if (ecriture) {
      const std::string entier = ReadRecordText(f.tampon + tl.offset, kTexteCompletCle);
      for (int k = 0; k < kPieces; ++k)
        WriteRecordText(pieces + k * (kPiece + 1), kPiece, CopyFrom(entier, kPiece * k + 1, kPiece));
    } else {
      // The pieces put end to end, as many characters as the whole text holds.
      char entier[kTexteCompletCle];
      size_t n = 0;
      for (int k = 0; k < kPieces && n < sizeof entier; ++k) {
        const uint8_t* piece = pieces + k * (kPiece + 1);
        const size_t copie = std::min({static_cast<size_t>(piece[0]), static_cast<size_t>(kPiece),
                                       sizeof entier - n});
        std::memcpy(entier + n, piece + 1, copie);
        n += copie;
      }
      WriteRecordText(f.tampon + tl.offset, kTexteCompletCle, std::string_view(entier, n));
    }
  }

  if (f.nom == "CLIENT") {
    // The two date-times stay in shape: out-of-range values are dropped.
    std::string horodatage = TexteItem(f, 84);
    if (!EstVide(horodatage) &&
        (horodatage < "20000101000000001" || horodatage > "99991231235959001"))
      horodatage.clear();
    EcritTexteItem(f, 84, AjusteLongueur(horodatage, 17));
    EcritTexteItem(f, 82, AjusteLongueur(TexteItem(f, 82), 14));
  }
}

}  // namespace

std::string ValeurCleHF(const FichierHF& f, const CleHF& cle) {
  if (cle.sansRemplissage && cle.composants.size() == 3) {
    const std::string deux = CopyFrom(TexteItem(f, cle.composants[0].item) +
                                          TexteItem(f, cle.composants[1].item),
                                      1, 9);
    return CopyFrom(deux + TexteItem(f, cle.composants[2].item), 1, 10);
  }
  std::string valeur;
  for (const auto& c : cle.composants) valeur += AjusteLongueur(TexteItem(f, c.item), c.largeur);
  return valeur;
}

void AppliqueReglesCles(std::string_view fichier, std::string_view operation,
                        bool horsFichier) {
  const std::string op = NomFichierNormalise(operation);
  const bool ecriture = op == "HMODIFIE" || op == "HAJOUTE";
  const bool reconstruit = ecriture || (!horsFichier && op != "HSUPPRIME");
  const FichierHF* f = TrouveFichierHF(fichier);
  if (!f || !f->aRegle) return;
  if (reconstruit) {
    Reconstruit(*f, ecriture);
  } else {
    std::memset(f->tampon, 0, static_cast<size_t>(f->tailleMemoire));
  }
}

void AppliqueReglesClesLecture(const FichierHF& f, bool horsFichier) {
  if (!f.aRegle) return;
  if (horsFichier)
    std::memset(f.tampon, 0, static_cast<size_t>(f.tailleMemoire));
  else
    Reconstruit(f, false);
}

uint16_t TailleEnregistrement(std::string_view fichier) {
  const std::string nom = SupprimeEspaces(MetEnMajuscules(fichier));
  const FichierHF* f = TrouveFichierHF(nom);
  if (f && f->longueurExportee > 0) return static_cast<uint16_t>(f->longueurExportee);
  // The name may come from an archive: it must not add to the command.
  if (gAfficheur)
    gAfficheur("INFO,Impossible de déterminer la taille de : " + TexteSurPourCommande(nom));
  return 0;
}

void DefinitAfficheurHF(AfficheurHF afficheur) {
  gAfficheur = afficheur ? afficheur : AfficheParLHote;
}

}  // namespace velmora
