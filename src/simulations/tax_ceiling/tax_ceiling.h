// The simulation of the global ceiling of tax reductions ("Simulation
// plafonnement des niches fiscales") of one client for one tax year. The
// reductions are declared by investment year; each investment year is capped
// by its own ceiling less what the later years already retained. The stored
// simulation (PRODUITS type "SIMULPNF") is only read, never written back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/database/records.h"

namespace velmora {

// Kinds of reduction: the single ceiling of 2009 to 2012, then from 2013 the
// ordinary ("hors OM") and the overseas/SOFICA ("OM") ceilings.
inline constexpr uint8_t kPlafondUnique = 1;
inline constexpr uint8_t kPlafondHorsOM = 2;
inline constexpr uint8_t kPlafondOM = 3;

inline constexpr int kPremiereAnneePNF = 2009;
inline constexpr int kAnneesPNF = 26;

// One investment year of the stored simulation; the 28 last bytes are kept as
// read and move with the entry when the entries are re-indexed.
struct EntreeAnnuellePNF {
  ReelSimple ReductionDeclaree;       // investment years 2009 to 2012
  ReelSimple ReductionDeclareeHorsOM;  // from 2013
  ReelSimple ReductionDeclareeOM;      // from 2013
  uint8_t Reserve[28];
};
static_assert(sizeof(EntreeAnnuellePNF) == 40);

// The first 1215 bytes of the PRODUITS record. Entry i holds the reductions of
// the investments made in the year (tax year - i).
struct RSimPNF {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Numero;
  TexteCourt<128> Nom;
  uint8_t Indicateur;  // 1 in a simulation set up here; never interpreted
  TexteCourt<8> DateReference;  // tax year + "0101"
  ReelSimple RNGI;
  EntreeAnnuellePNF Annees[kAnneesPNF];
};
static_assert(sizeof(RSimPNF) == 1215);
static_assert(offsetof(RSimPNF, Nom) == 32);
static_assert(offsetof(RSimPNF, Indicateur) == 161);
static_assert(offsetof(RSimPNF, DateReference) == 162);
static_assert(offsetof(RSimPNF, RNGI) == 171);
static_assert(offsetof(RSimPNF, Annees) == 175);

// One investment year of the result; a field that does not apply to the
// line's year stays 0.
struct TLigneTabReduc {
  uint16_t Annee = 0;
  float PlafondDisponible = 0;
  float PlafondDisponibleHorsOM = 0;
  float PlafondDisponibleOM = 0;
  float ReductionRetenue = 0;
  float ReductionRetenueHorsOM = 0;
  float ReductionRetenueOM = 0;
  float ReductionsDeduites = 0;
  float ReductionsDeduitesHorsOM = 0;
  float ReductionsDeduitesOM = 0;
  float ReductionDeclaree = 0;
  float ReductionDeclareeHorsOM = 0;
  float ReductionDeclareeOM = 0;
  float Disponible = 0;
  float DisponibleHorsOM = 0;
  float DisponibleOM = 0;
  float Depassement = 0;
  float DepassementHorsOM = 0;
  float DepassementOM = 0;
  std::string Periode;
  std::vector<std::string> Details;

  // The ceiling left on the line for that kind.
  float MontantReduction(uint8_t genre) const;
};

// The result lines, index 0 for the tax year, index i for the tax year - i.
class TTabReduc {
 public:
  // Replaces the first line of the same year, or appends.
  void AjouteOuRemplace(std::unique_ptr<TLigneTabReduc> ligne);
  // Past the last line: one shared empty line (year 0, amounts 0).
  const TLigneTabReduc& LigneOuVide(int index) const;
  float TotalRetenu() const;
  int Nombre() const { return static_cast<int>(lignes_.size()); }
  void Vide() { lignes_.clear(); }

 private:
  std::vector<std::unique_ptr<TLigneTabReduc>> lignes_;
};

class TSimPNF {
 public:
  // Keeps the client code (cut to 9) and takes the first simulation number
  // missing from the client's run; the PRODUITS buffer and position are left
  // as found.
  explicit TSimPNF(const std::string& code_client);

  // Loads the simulation of that key, or sets up a new one when there is none
  // or when its tax year is before 2009.
  void Charge(const std::string& cle);
  bool Initialise();
  // False, and nothing taken, for a tax year before 2009 (or not a year).
  bool AffecteDonnees(const RSimPNF& donnees, bool reindexe);
  // Keeps each declared reduction with its calendar year; false for a year
  // before 2009.
  bool ChangeAnnee(const std::string& nouvelle_annee);
  std::string Cle() const;
  uint16_t Annee(uint16_t decalage) const;
  void Calcule();
  float Plafond(int annee, uint8_t genre) const;
  void LibellePlafond(int annee, uint8_t genre, std::string& texte, bool avec_montant) const;
  float TotalReductionsDeclarees() const;
  float TotalReductionsRetenues() const;
  float ReductionsNonRetenues() const;
  float PlafondMinimum(uint8_t genre) const;

  uint8_t NbAnnees = 0;
  std::string AnneeFiscale;
  std::string PremiereAnnee;
  std::string CodeClient;
  std::string Numero;
  std::string CleSimulation;
  RSimPNF Simulation{};
  TTabReduc TabReduc;
  std::vector<std::string> ListeDeclarees;
  std::vector<std::string> ListeRetenues;
};

// A view of one result line; owns neither the simulation nor the line.
struct TDetailCalcul {
  TDetailCalcul(const TSimPNF* simulation, int index);
  bool EstValide() const;

  uint8_t Genre = 2;
  const TSimPNF* Simulation = nullptr;
  const TLigneTabReduc* Ligne = nullptr;
};

}  // namespace velmora
