// The base of the real-estate wealth tax (IFI) of a household as a small
// table: one row per asset category, the tax and loan rows, the liabilities
// cap and the total, each with gross value, deductible liabilities, exempt
// part and net. The table and its labels live in the shared areas AssietteIFI
// and LibellesIFI, which callers allocate (AlloueZonesAssietteIFI) before and
// free after reading them.
//
// Exemption flags, managed amounts and loan terms are adjusted on copies of
// the records: nothing of the computation reaches a record buffer that a
// later save could store.
#pragma once

#include <string>

namespace velmora {

// Rows, numbered from 1.
enum LigneAssietteIFI {
  kLigneIFIImmobilierUsage = 1,
  kLigneIFIImmobilierRapport,
  kLigneIFIFoncier,
  kLigneIFIValeursMobilieres,
  kLigneIFILiquidites,
  kLigneIFIValeursDiverses,
  kLigneIFIPrimeUnique,
  kLigneIFIPrimesPeriodiques,
  kLigneIFIParticipations,
  kLigneIFIImpots,
  kLigneIFIEmprunts,
  kLigneIFIPlafonnementPassif,
  kLigneIFITotal
};
// Columns, numbered from 1.
enum ColonneAssietteIFI {
  kColonneIFIBrut = 1,
  kColonneIFIPassif,
  kColonneIFIExonere,
  kColonneIFINet
};

// Cell (row 1..13, column 1..4) of the shared table; 0 when the table is not
// allocated or the cell is outside it.
float CelluleAssietteIFI(int ligne, int colonne);
// Label of row 1..12.
std::string LibelleAssietteIFI(int ligne);

// The main residence's value and the loans linked to it, from the last base.
extern float ValeurResidencePrincipaleIFI;
extern float DettesResidencePrincipaleIFI;

// Furniture counted in the wealth tax's base as a share of the other assets,
// for the tax of a year ("2026"): the 5 % flat rate of the wealth tax up to
// 2017; the IFI that replaced it from 2018 taxes real estate alone (CGI art.
// 965), so nothing is added.
double TauxForfaitMobilierFortune(int annee);

// Rebuilds the table and its labels for the household of the client code
// (its first 8 characters select the records; CLIPART is read with the whole
// code). `extra` is not entered: callers that tax it add it to the net total.
// The loans are those owed at the end of `dateDettes` (AAAAMMJJ): by default 1
// January of the work year, the tax's taxable event; a projection gives the
// date its assets are valued at. Does nothing when the table is not allocated.
void CalculeAssietteIFI(const std::string& client, double extra,
                        const std::string& dateDettes = "");

// Walks the household's records of one file and adds each one's taxable value
// (CumuleValeursTableIFI) or exempt part (CumuleExonerationsTableIFI) to a cell.
void CumuleValeursTableIFI(const std::string& table, const std::string& client, int ligne,
                           int colonne);
void CumuleExonerationsTableIFI(const std::string& table, const std::string& client, int ligne,
                                int colonne);
// The rural-lease exemption of the FONCIER assets scaled by `facteur`, added
// to a cell; for another file adds 0 but still brings each asset's transfer
// rows up to date.
void CumuleTableIFI(const std::string& table, const std::string& client, int ligne, int colonne,
                    double facteur);

}  // namespace velmora
