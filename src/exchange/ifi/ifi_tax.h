// The real-estate wealth tax (IFI) of a household for one year (assets at
// 1 January) from its net taxable base: the year's scale (BARISF), the décote
// of the bases from 1 300 000 to 1 400 000 and the cap of income tax plus IFI
// at 75 % of the incomes; and the totals of the income tax stored in the
// dossier.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

struct TrancheBaremeIFI {
  double BorneBasse = 0;
  double BorneHaute = 0;
  double Taux = 0;  // fraction
  double Montant4 = 0;
};

struct DetailTrancheIFI {
  double MontantTaxe = 0;  // part of the base in the bracket
  double BorneBasse = 0;
  double BorneHaute = 0;
  double TauxPourcent = 0;
  double Impot = 0;
};

// Every step of one computation, for the IFI chapters and simulations.
struct Rec_ResultISF {
  double AssietteNette = 0;  // the base table's net total at the time of the call
  int16_t NombreTranches = 0;
  std::array<TrancheBaremeIFI, 21> Bareme{};
  std::array<DetailTrancheIFI, 21> Detail{};
  double ImpotEtIFI = 0;
  double ImpotRevenu = 0;
  double IFIBrut = 0;
  int16_t NombreEnfants = 0;
  double Reduction = 0;  // the décote when it applies
  double IFIApresDecote = 0;
  double PlafondRevenus = 0;
  double Plafonnement = 0;
  double Excedent = 0;
  double IFIApresPlafonnement = 0;
  double IFINet = 0;
};

// The rate of the bracket in which the last base computed ends.
extern float TauxMarginalIFI;

// The IFI due; every step in `resultat`. A year that is not a number is the
// work date's; a missing year takes the table's last one.
double CalculeIFI(const std::string& client, const std::string& annee, Rec_ResultISF& resultat,
                  double assietteNette, double revenus, double impotRevenu);
double CalculeIFIClient(const std::string& client, const std::string& annee, double assietteNette,
                        double revenus, double impotRevenu);

// The twelve monthly amounts of the client's IMPOTS record of rubric "51005".
double TotaliseImpot51005(const std::string& client);
// Over the household's IMPOTS records: net tax and social levies of "51001"
// records plus the amount of "51100" records.
double TotaliseImpots51001Et51100(const std::string& client);

}  // namespace velmora
