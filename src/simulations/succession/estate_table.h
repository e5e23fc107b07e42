// The estate table of a deceased: what each asset file, the liabilities, the
// taxes, the furniture and the spouses' compensations bring into it.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// Fills ActifSuccessoral for the deceased (person code of 9) and returns the
// net estate.
double CalculeActifSuccessoral(const std::string& code);

void CumuleActifPersonne(const std::string& code, bool premier);
// Adds the person's records of the file to the row (sign "+" Actif, "-" Passif).
void CumuleFichierActif(const std::string& code, const std::string& fichier, char signe, int ligne);
// Forgets the asset files' walks kept for the household last summed (tests).
void OublieLecturesActifs();
void PrepareRetoursBiens(const std::string& code);
// The value left to the estate once the asset's return or own part is out.
double AppliqueRetourBien(const std::string& cle, double valeur);
void CumulePrevoyance(const std::string& code, int ligne);
void CumuleCapitalRetraite(const std::string& code, int ligne);
void CumuleEmprunts(const std::string& code);
void CumuleImpots(const std::string& code);
void CumuleAssuranceVieNonDenouee(const std::string& code);
// What the person received as spouse at the other person's death.
void CumuleAssurancesVieRecues(const std::string& code);
// At a second death, the person's contracts whose clause names only the
// spouse already dead: the designation has lapsed and the capital is the
// estate's (C. assur. L132-11), in row 7.
void CumuleAssurancesVieCaduques(const std::string& code);

// The estate table's row of the flat funeral expenses.
inline constexpr int kLigneFraisFuneraires = 17;

struct DesignationContrat {
  std::string contrat;
  std::string heritier;
  double part = 0;
};
// The designations naming the spouse's row of the insured's succession.
std::vector<DesignationContrat> DesignationsConjoint(const std::string& assure);
// A designation that lapsed with the spouse: the deceased's own contract
// naming the spouse's row, at a second death.
bool ClauseCaduque(const std::string& defunt, const std::string& contrat, const std::string& heritier);

// Donated and received shares of the asset in the buffer of the file,
// recomputed at the work date. False when the asset has none: the file's
// buffer and record are then as they were.
bool RecalculeTransmissionsBien(const std::string& fichier, const std::string& cle);

}  // namespace velmora
