// The tax-shield declaration ("Bouclier fiscal"): its numbered lines and the
// print rows of the "IMPSIMUBF" study. The rows compute nothing: every amount
// is already in the lines, formatted here by the kind of its value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

class TLigneDeclaration {
 public:
  // Upper case; an all-blank text leaves the code as it is.
  void AffecteCode(const std::string& texte);
  void AffecteValeur(const std::string& texte) { Valeur = texte; }
  const std::string& DonneLibelle() const { return Libelle; }
  const std::string& DonneValeur() const { return Valeur; }
  // By the first character of TypeValeur: "C" as entered, "E" whole number,
  // "M" as entered unless followed by "E" (whole) or "R" (real), "R" real
  // rounded to a whole number; any other kind gives "".
  std::string DonneValeurFormatee() const;

  std::string Code = "Z";
  std::string Libelle;
  std::string Valeur;
  std::string TypeValeur = "C";
  uint8_t Indicateur = 0;
};

// The tax-shield simulation as the rows need it; it is built elsewhere.
class SimulationBouclierFiscal {
 public:
  virtual ~SimulationBouclierFiscal() = default;
  // The line stored under that code (given in upper case), or null.
  virtual const TLigneDeclaration* LigneParCode(const std::string& code) const = 0;
  virtual std::string NomSimulation() const = 0;      // up to 30 characters
  virtual std::string AnneeDeclaration() const = 0;  // 4 characters
};

// The line of that code, whatever its case; a missing one is a default line
// (empty label and value), so that it prints empty.
TLigneDeclaration DonneLigneDeclaration(const SimulationBouclierFiscal& simulation,
                                        const std::string& code);

// Writes the rows under a new job key and returns it in cle.
void EcritLignesImpSimUBF(const SimulationBouclierFiscal& simulation, std::string& cle);

// Without a simulation nothing is written and cle is left as it was.
void PrepareImpSimUBF(const SimulationBouclierFiscal* simulation, std::string& cle);

// Registers "PrepareImpSimUBF" with the wizard's data collection; its
// AppelProducteur::objet must point to a SimulationBouclierFiscal.
void RegisterTaxShieldProducers();

}  // namespace velmora
