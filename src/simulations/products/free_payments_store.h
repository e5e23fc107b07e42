// The free-payments account on the shared work record and year table, and
// the window that shows them.
#pragma once

#include "simulations/products/free_payments_computation.h"

namespace velmora {

// The shared work record and table of the callers outside the products (the
// simulations that route their cash differences through a contract): they
// fill SimVersementsLibres, make the table (AlloueTableAnnuelle) and call
// CalculeVersementsLibres; the rates go into SimVersementsLibres, the years
// into TableVersementsLibres, the totals into TotauxVersementsLibresCourants.
extern RSimVersementsLibres SimVersementsLibres;
extern TotauxVersementsLibres TotauxVersementsLibresCourants;
void CalculeVersementsLibres();
// The engine on the shared record and table (its totals at zero), and its
// table and totals put back.
MoteurVersementsLibres MoteurVersementsLibresPartage();
void RangeVersementsLibresPartage(MoteurVersementsLibres& m);
// One year at a time on the same shared record, table and totals: year a's
// row from row a - 1; the gross withdrawal of year a that leaves the net
// wanted, left in row a.
void CalculeAnneeVersementsLibres(int a);
float CalculeRetraitBrut(int a, float net);

// The free-payments window (SAIVERLIB, table TASAIVLIB1) open in the host:
// shows the work record, reads the years back (or takes the 99 rows of
// `source`) and computes them into TableVersementsLibres. `age`: the
// client's age in year 1, 0 to take it from the dossier.
void RemplitEcranVersementsLibres(int age, const RAnneeVersementsLibres* source);
// Computes again the years as the window left them, both rates into the
// work record, and shows every figure, the totals and the final text.
void AfficheResultatVersementsLibres();

}  // namespace velmora
