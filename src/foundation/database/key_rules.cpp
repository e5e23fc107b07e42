#include "foundation/database/key_rules.h"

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

void Reconstruit(const FichierHF& f, bool ecriture) {
  for (const auto& cle : f.cles)
    if (cle.texte >= 0 && cle.colonne == cle.nom)
      WriteRecordText(f.tampon + cle.texte, kCle, CopyFrom(ValeurCleHF(f, cle), 1, kCle));

  for (const auto& tl : f.textesLongs) {
    const ItemHF& it = f.items[static_cast<size_t>(tl.item - 1)];
    uint8_t* pieces = f.tampon + it.offset;
    if (ecriture) {
      const std::string entier = ReadRecordText(f.tampon + tl.offset, kTexteCompletCle);
      for (int k = 0; k < kPieces; ++k)
        WriteRecordText(pieces + k * (kPiece + 1), kPiece, CopyFrom(entier, kPiece * k + 1, kPiece));
    } else {
      std::string entier;
      for (int k = 0; k < kPieces; ++k) entier += ReadRecordText(pieces + k * (kPiece + 1), kPiece);
      WriteRecordText(f.tampon + tl.offset, kTexteCompletCle, CopyFrom(entier, 1, kTexteCompletCle));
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
