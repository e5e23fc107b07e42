// Items of UTILISAT, one record per adviser of the installation.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::utilisat {

inline constexpr const char kFichier[] = "UTILISAT";

inline constexpr Item Numero{1, 'T', 2};
// The identity as first entered, kept for the records that predate the
// adviser's identity screen.
inline constexpr Item AncienNom{2, 'T', 20};
inline constexpr Item AncienPrenom{3, 'T', 20};
inline constexpr Item AncienneAdresse1{4, 'T', 30};
inline constexpr Item AncienneAdresse2{5, 'T', 30};
inline constexpr Item CodePostal{6, 'T', 5};
inline constexpr Item AncienneVille{7, 'T', 30};
inline constexpr Item Telephone{8, 'T', 15};
inline constexpr Item Telecopie{9, 'T', 15};
inline constexpr Item Portable{10, 'T', 15};
inline constexpr Item AncienEmail{11, 'T', 30};
inline constexpr Item MotDePasse{13, 'T', 8};
inline constexpr Item Qualite{14, 'T', 70};
inline constexpr Item NomConseiller{15, 'T', 70};
inline constexpr Item QualiteResponsable{16, 'T', 70};
inline constexpr Item NomResponsable{17, 'T', 70};
// Three address lines of 70 side by side.
inline constexpr Item Adresse{18, 'T', 212};
inline constexpr Item Ville{19, 'T', 70};
inline constexpr Item Login{20, 'T', 8};
inline constexpr Item LoginResponsable{21, 'T', 8};
inline constexpr Item Niveau{22, 'T', 3};
inline constexpr Item DernierClient{23, 'T', 6};
inline constexpr Item DernierSociete{24, 'T', 6};
inline constexpr Item PosteConnecte{25, 'T', 8};
inline constexpr Item QuotaDossiers{26, 'R', 1};
inline constexpr Item Marque{27, 'T', 1};
inline constexpr Item Email{28, 'T', 60};

inline constexpr Item kNommes[] = {
    Numero,        AncienNom,     AncienPrenom,   AncienneAdresse1,   AncienneAdresse2,
    CodePostal,    AncienneVille, Telephone,      Telecopie,          Portable,
    AncienEmail,   MotDePasse,    Qualite,        NomConseiller,      QualiteResponsable,
    NomResponsable, Adresse,      Ville,          Login,              LoginResponsable,
    Niveau,        DernierClient, DernierSociete, PosteConnecte,      QuotaDossiers,
    Marque,        Email};

}  // namespace velmora::items::utilisat
