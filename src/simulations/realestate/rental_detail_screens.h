// Two read-only views of a computed rental study: the deficit detail window
// of one study year (G53) and the four yearly tables of the G52 results
// window.
#pragma once

namespace velmora {

struct TablesAnnuellesEtude;
struct TablesAnnuellesEtudeNv;

// The detail window for study year u (1 to DUREE + 1), from the last
// computation; "PRE"/"SUI" move a year, "SIM" switches between the current
// situation (mode 1) and the simulation (mode 2), "ESC" closes.
void GereDetailDeficits(int u);
void AfficheDetailDeficits(int u, int mode);

// The G52 results window's tables and totals from its computation's tables.
void AfficheTablesAnnuellesNv(const TablesAnnuellesEtudeNv& tables);

}  // namespace velmora
