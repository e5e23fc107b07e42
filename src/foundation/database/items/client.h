// Items of CLIENT, one record per person of a dossier (client, spouse, the
// household's asset simulations).
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::client {

inline constexpr const char kFichier[] = "CLIENT";

inline constexpr Item Utilisateur{1, 'T', 2};  // the adviser's number: the code's first part
inline constexpr Item Numero{2, 'T', 6};
inline constexpr Item Personne{3, 'T', 1};  // "1" client, "2" spouse, "3" household
inline constexpr Item Nom{4, 'T', 20};
inline constexpr Item Prenom{6, 'T', 20};
inline constexpr Item Adresse1{7, 'T', 30};
inline constexpr Item Adresse2{8, 'T', 30};
inline constexpr Item CodePostal{9, 'T', 5};
inline constexpr Item Ville{10, 'T', 30};
inline constexpr Item Telephone1{11, 'T', 15};
inline constexpr Item Telephone2{12, 'T', 15};
inline constexpr Item SituationFamille{13, 'T', 1};  // the marital-status letter
inline constexpr Item Civilite{14, 'T', 1};
inline constexpr Item DateNaissance{15, 'T', 8};  // AAAAMMJJ
inline constexpr Item DateMariage{16, 'T', 8};
inline constexpr Item DureeAutresUnions{17, 'B', 2};
inline constexpr Item Statut{18, 'T', 5};  // the profession code
inline constexpr Item AgeRetraite{20, 'B', 2};
inline constexpr Item OrdreHeritiers{22, 'T', 1};
inline constexpr Item Regime{23, 'T', 5};  // the matrimonial-regime rubric
inline constexpr Item Parents{24, 'T', 5};
inline constexpr Item GrandsParents{25, 'T', 3};
inline constexpr Item NbHeritiersRang{26, 'B', 2};
inline constexpr Item SecondCompte{27, 'B', 2};  // written 0
inline constexpr Item NbEnfants{28, 'B', 2};
inline constexpr Item NbEnfantsACharge{29, 'B', 2};
// Eight one-character texts side by side.
inline constexpr Item Indicateurs{30, 'T', 15};
inline constexpr Item MeublesForfait{31, 'T', 3};  // "OUI": furniture at 5 %
inline constexpr Item Meubles{32, 'R', 1};
inline constexpr Item ExonerationsDeclarees{33, 'R', 3};
inline constexpr Item Effacee34{34, 'R', 1};
inline constexpr Item Effacee35{35, 'R', 1};
inline constexpr Item ValeursRegime{36, 'R', 2};
inline constexpr Item Deduction{37, 'R', 1};
inline constexpr Item LibelleListe{38, 'T', 16};  // a short label of the dossier
inline constexpr Item DonationEntreEpoux{39, 'T', 1};
inline constexpr Item ClauseSurvivant{41, 'T', 1};
inline constexpr Item ClausePartage{42, 'T', 5};
inline constexpr Item ValeursClause{43, 'R', 2};
inline constexpr Item IndicateurRetraite{44, 'T', 1};
inline constexpr Item TauxMarginal{47, 'R', 1};
inline constexpr Item TauxComplAnciens{48, 'R', 3};
// Two scheme codes of 5 side by side, at 0 and 6.
inline constexpr Item CaissesCompl{50, 'T', 11};
inline constexpr Item CopieSimulation{55, 'T', 1};  // "O": an asset simulation's copy
inline constexpr Item OrdreSecondDeces{57, 'T', 1};
inline constexpr Item PotentielEpargne{52, 'R', 1};  // the yearly saving the client states
inline constexpr Item TauxComplSalarie{59, 'R', 4};
inline constexpr Item LibelleProfession{60, 'T', 79};
inline constexpr Item MarqueTransfert{62, 'T', 1};
inline constexpr Item DateCreation{63, 'T', 8};
inline constexpr Item DateModification{64, 'T', 8};
inline constexpr Item Monnaie{65, 'T', 1};  // "E": amounts in euros
inline constexpr Item Designation{67, 'T', 20};
inline constexpr Item SituationPrecedente{68, 'T', 8};
inline constexpr Item TauxUnifieT1{69, 'R', 1};
inline constexpr Item TauxUnifieT2{70, 'R', 1};
inline constexpr Item PointsUnifies{71, 'R', 1};
inline constexpr Item Identifiant{80, 'T', 25};  // the dossier's identifier in exported files
inline constexpr Item Horodatage{84, 'T', 17};

inline constexpr Item kNommes[] = {
    Utilisateur, Numero, Personne, Nom, Prenom, Adresse1, Adresse2, CodePostal, Ville, Telephone1,
    Telephone2, SituationFamille, Civilite, DateNaissance, DateMariage, DureeAutresUnions, Statut,
    AgeRetraite, Regime, NbEnfants, NbEnfantsACharge, Indicateurs, ValeursRegime, LibelleListe,
    ClauseSurvivant, ClausePartage, ValeursClause, IndicateurRetraite, TauxComplAnciens,
    CaissesCompl, CopieSimulation, OrdreSecondDeces, PotentielEpargne, TauxComplSalarie,
    LibelleProfession, MarqueTransfert, DateCreation, DateModification, Monnaie, Designation,
    TauxUnifieT1, TauxUnifieT2, PointsUnifies, Identifiant,
    OrdreHeritiers, Parents, GrandsParents, NbHeritiersRang, SecondCompte, MeublesForfait, Meubles,
    Effacee34, Effacee35, Deduction,
    ExonerationsDeclarees, DonationEntreEpoux,
    TauxMarginal, SituationPrecedente, Horodatage};

}  // namespace velmora::items::client
