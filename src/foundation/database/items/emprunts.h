// Items of EMPRUNTS, one loan of the dossier: holder code, rubric ("54001"
// amortising, "54002" in fine, "54999" entered by hand) and order number, the
// loan's terms, its releases of funds and deferral, and the asset it
// finances. Names follow the fields of the loan entry window.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::emprunts {

inline constexpr const char kFichier[] = "EMPRUNTS";

inline constexpr Item Detenteur{1, 'T', 9};  // dossier code (8) + holder digit
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Montant{4, 'R', 1};    // yearly repayment, insurance included
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item Montant2{6, 'R', 1};   // typed; a "54999" loan's interest
inline constexpr Item Origine{7, 'T', 1};    // "A" acquisition, "V" sale simulation
inline constexpr Item DateDebut{9, 'T', 8};
inline constexpr Item Montant3{12, 'R', 1};  // capital still owed at today's date
inline constexpr Item Montant4{13, 'R', 1};  // capital borrowed
inline constexpr Item Montant5{14, 'R', 1};  // instalment, insurance excluded
inline constexpr Item Coeff{15, 'R', 1};     // percent a year
inline constexpr Item Duree{16, 'B', 2};     // instalments once DureeConvertie is 1
inline constexpr Item TypeRemb{17, 'T', 5};  // "32001" monthly, "32002", "32003"
inline constexpr Item FichierLie{18, 'T', 8};
inline constexpr Item CleLiee{19, 'T', 17};
inline constexpr Item TauxAssures{20, 'R', 2};  // TX1, TX2: cover of persons 1 and 2
inline constexpr Item EmpruntSociete{21, 'T', 1};  // "O" participation, "N" "02101"
inline constexpr Item Etablissement{22, 'T', 30};
inline constexpr Item CleCommentaire{24, 'T', 25};
inline constexpr Item ExonIsf{25, 'T', 1};
inline constexpr Item DureeConvertie{26, 'B', 2};
inline constexpr Item Montant5As{27, 'R', 1};  // insurance per instalment
inline constexpr Item Marqueur{30, 'T', 1};
inline constexpr Item DatesDeblocage{39, 'T', 89};  // ten texts of 8 side by side
inline constexpr Item TauxDeblocage{40, 'R', 10};
inline constexpr Item Differe{41, 'B', 2};     // months, interest paid
inline constexpr Item Franchise{42, 'B', 2};   // months, interest added to the capital
inline constexpr Item CoeffAs{43, 'R', 1};     // insurance, percent a year of the capital

inline constexpr Item kNommes[] = {
    Detenteur, Rubrique,   Numero,         Montant,        Libelle,       Montant2,
    Origine,   DateDebut,  Montant3,       Montant4,       Montant5,      Coeff,
    Duree,     TypeRemb,   FichierLie,     CleLiee,        TauxAssures,   EmpruntSociete,
    Etablissement, CleCommentaire, ExonIsf, DureeConvertie, Montant5As,   Marqueur,
    DatesDeblocage, TauxDeblocage, Differe, Franchise,      CoeffAs};

// Offsets of the record in memory that the loan-schedule callers of other
// families write by position (the in-memory record is 3344 bytes).
inline constexpr int kTailleMemoire = 3344;

}  // namespace velmora::items::emprunts
