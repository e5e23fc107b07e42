// Putting values into the fields of the host window and reading them back.
// Switch fields hold "O"/"N" in the records and "1"/"0" on screen; the host
// is asked whether a field is a switch before converting.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

void AfficheChamp(std::string_view champ, std::string_view valeur);
// With colonne > 0, one tab-separated column of the field's value.
void RecupereChamp(std::string_view champ, int colonne, std::string& resultat);
// One column of the selected row of a list.
void LitSelectionListe(std::string_view liste, int colonne, std::string& resultat);
// "<table>,<position>=<value>" replaces a row of a table field.
void ModifieLigneTable(std::string_view texte);
// A progress gauge between 0 and 100 from a fraction.
void AfficheJauge(std::string_view jauge, double fraction);

}  // namespace velmora
