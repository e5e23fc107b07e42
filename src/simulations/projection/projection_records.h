// The wealth projection's records: the stored parameters of a projection
// (the head of its PRODUITS record) followed by its run-time state, the
// projection elements (one asset with its flows, or one flow alone) and their
// code tables. Years are numbered 1 to 50 and categories 1 to 10, as the
// tables below index them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kAnneesProjection = 50;
inline constexpr int kCategoriesProjection = 10;

// A table indexed from 1, as the projection counts its years and categories.
template <typename T, int N>
struct Tableau1 {
  T v[N];
  T& operator[](int i) { return v[i - 1]; }
  const T& operator[](int i) const { return v[i - 1]; }
  static constexpr int Taille() { return N; }
};

template <typename T>
using ParAnnee = Tableau1<T, kAnneesProjection>;
template <typename T>
using ParCategorie = Tableau1<T, kCategoriesProjection>;

// Little-endian integers of a stored record, readable at any offset.
struct Entier16 {
  uint8_t octets[2];
  int16_t Get() const {
    int16_t n;
    std::memcpy(&n, octets, 2);
    return n;
  }
  void Set(int16_t n) { std::memcpy(octets, &n, 2); }
};
struct Entier32 {
  uint8_t octets[4];
  int32_t Get() const {
    int32_t n;
    std::memcpy(&n, octets, 4);
    return n;
  }
  void Set(int32_t n) { std::memcpy(octets, &n, 4); }
};

// The stored parameters: the first 2 983 bytes of the PRODUITS record of type
// "XPROJECT", at the record's own offsets.
struct XProjectionStockee {
  TexteCourt<8> TypeSimulation;  // "XPROJECT"
  TexteCourt<8> SousCode;
  TexteCourt<9> CodeClient;
  TexteCourt<3> Sequence;     // "001"
  TexteCourt<9> CodeOrigine;  // the dossier whose wealth is projected
  Entier32 Inutilise42;
  TexteCourt<25> Titre;
  uint8_t Reserve72[25];
  ReelSimple TauxInflation;  // a fraction: 0.02 for 2 %
  Entier16 Duree;            // projected years, 1 to 50
  uint8_t Charge;            // set at each load
  uint8_t CalculIR;
  uint8_t CalculIFI;
  uint8_t Reserve106;
  Entier32 ModeIR;
  TexteCourt<8> TableTextes[kAnneesProjection];
  ReelSimple TablesIR[8][kAnneesProjection];  // year p of table t: [t - 1][p - 1]
  uint8_t Reserve2161[4];
  ReelSimple MontantsRetraiteClient[kAnneesProjection];
  ReelSimple MontantsRetraiteConjoint[kAnneesProjection];
  ReelSimple TauxRetraiteClient[kAnneesProjection];  // per cent
  ReelSimple TauxRetraiteConjoint[kAnneesProjection];
  TexteCourt<8> DateRetraiteClient;
  TexteCourt<8> DateRetraiteConjoint;
};
static_assert(sizeof(XProjectionStockee) == 2983);
static_assert(offsetof(XProjectionStockee, SousCode) == 9);
static_assert(offsetof(XProjectionStockee, CodeClient) == 18);
static_assert(offsetof(XProjectionStockee, Sequence) == 28);
static_assert(offsetof(XProjectionStockee, CodeOrigine) == 32);
static_assert(offsetof(XProjectionStockee, Inutilise42) == 42);
static_assert(offsetof(XProjectionStockee, Titre) == 46);
static_assert(offsetof(XProjectionStockee, Reserve72) == 72);
static_assert(offsetof(XProjectionStockee, TauxInflation) == 97);
static_assert(offsetof(XProjectionStockee, Duree) == 101);
static_assert(offsetof(XProjectionStockee, Charge) == 103);
static_assert(offsetof(XProjectionStockee, CalculIR) == 104);
static_assert(offsetof(XProjectionStockee, CalculIFI) == 105);
static_assert(offsetof(XProjectionStockee, ModeIR) == 107);
static_assert(offsetof(XProjectionStockee, TableTextes) == 111);
static_assert(offsetof(XProjectionStockee, TablesIR) == 561);
static_assert(offsetof(XProjectionStockee, Reserve2161) == 2161);
static_assert(offsetof(XProjectionStockee, MontantsRetraiteClient) == 2165);
static_assert(offsetof(XProjectionStockee, MontantsRetraiteConjoint) == 2365);
static_assert(offsetof(XProjectionStockee, TauxRetraiteClient) == 2565);
static_assert(offsetof(XProjectionStockee, TauxRetraiteConjoint) == 2765);
static_assert(offsetof(XProjectionStockee, DateRetraiteClient) == 2965);
static_assert(offsetof(XProjectionStockee, DateRetraiteConjoint) == 2974);
static_assert(sizeof(XProjectionStockee) <=
              offsetof(EnregProduits, Simulation) + sizeof(EnregProduits::Simulation));

// The stored record as a new projection creates it: "Simulation de Projection ",
// 20 years at 2 %, both tax passes on; the key fields are the caller's.
void InitialiseProjectionStockee(XProjectionStockee& p);

// A year's pair of results: for an asset, the value of the whole asset and
// the value the household keeps after donations and receptions; for a flow,
// the amount twice.
struct ResultatAnnee {
  double Valeur1 = 0;
  double Valeur2 = 0;
};

struct ElementPatrimoine {
  std::string Cle;       // CODCLEF: dossier 9, rubric 5, number 3
  double PartClient = 0;  // per cent
  double PartConjoint = 0;
  uint8_t Classe = 0;  // 0 to 9
  uint8_t Nature = 0;  // 1 holding in a property company, 2 contract "07002"
  uint8_t Actif = 0;
  uint8_t TypeActif = 0;  // 1 to 11; 0: no asset
  std::string LibelleRubrique;
  std::string Libelle;
  double Valeur = 0;
  double Versements = 0;    // premiums paid into a contract
  ParAnnee<double> Taux{};  // per cent
  ParAnnee<double> ValeurImposee{};
  ParAnnee<double> Retraits{};
  ParAnnee<double> Apports{};
  ParAnnee<double> RapportVersements{};
  ParAnnee<double> BaseVersements{};
  ParCategorie<double> Risque{};  // per cent of the value, by category
  ParCategorie<double> Liquidite{};
  ParCategorie<double> ClasseActif{};
  ParCategorie<double> Placement{};
  ParAnnee<std::string> Dates;
  ParAnnee<ResultatAnnee> Resultats{};
};

struct ElementFlux {
  std::string Cle;
  uint8_t Present = 0;
  uint8_t Categorie = 0;           // flow category 0 to 9
  uint8_t SousType = 0;            // 1 rent of the asset, 3 annuity of a retirement contract
  uint8_t CategorieMouvement = 0;  // movements: 0 to 3
  uint8_t Influence = 0;           // retirement influence 1 to 5
  uint8_t Nature = 0;              // 10 to 14; 0: empty slot
  std::string LibelleRubrique;
  std::string Libelle;
  double Montant = 0;
  double Rapport = 0;
  ParAnnee<std::string> Dates;
  ParAnnee<double> Taux{};
  ParCategorie<double> Repartition{};
  ParAnnee<double> Montants{};      // given amounts
  ParAnnee<int32_t> ZeroImpose{};  // 1: the year's amount is imposed to be 0
  ParAnnee<ResultatAnnee> Resultats{};
  Tableau1<ParAnnee<double>, 13> Tables{};
};

struct RDataProjection {
  std::string DateDebut;
  std::string DateFin;
  ElementPatrimoine Bien;
  Tableau1<ElementFlux, 4> Flux;
  // [1] taken out of the asset into the budget, [2] put into it.
  Tableau1<ElementFlux, 2> Mouvements;

  // Part 1 to 4: a flow; 5 and 6: a movement.
  ElementFlux& Partie(int partie) { return partie <= 4 ? Flux[partie] : Mouvements[partie - 4]; }
};

// Asset kinds and classes.
enum TypeActifProjection : uint8_t {
  kActifImmobUsa = 1,
  kActifImmoRapp = 2,
  kActifParticip = 3,
  kActifFoncier = 4,
  kActifValMobil = 5,
  kActifLiquidit = 6,
  kActifAutreVal = 7,
  kActifPrimeUni = 8,
  kActifRetrPers = 9,
  kActifDettes = 10,
  kActifEmprunts = 11,
};

// Flow natures.
inline constexpr uint8_t kNatureDette = 10;
inline constexpr uint8_t kNatureEmprunt = 11;
inline constexpr uint8_t kNatureImpot = 12;
inline constexpr uint8_t kNatureRevenu = 13;
inline constexpr uint8_t kNatureDepense = 14;

// Flow categories.
inline constexpr uint8_t kCategorieRevenuProfessionnel = 0;
inline constexpr uint8_t kCategorieRevenuFoncier = 1;
inline constexpr uint8_t kCategorieAutreRevenu = 2;
inline constexpr uint8_t kCategorieDepense = 3;
inline constexpr uint8_t kCategorieImpot = 4;
inline constexpr uint8_t kCategorieRemboursement = 5;
inline constexpr uint8_t kCategoriePension = 6;
inline constexpr uint8_t kCategorieApports = 8;
inline constexpr uint8_t kCategorieRetraits = 9;

// One asset kind of the projection: its class, source file and default labels.
struct TypeActifDescription {
  uint8_t typeActif;
  uint8_t classe;
  const char* fichier;
  const char* libelleRubrique;
  const char* libelle;
};
// Rows in the order of the kinds, holdings twice (property companies in
// class 1 with Nature 1, other holdings in class 7).
extern const TypeActifDescription kTypesActifProjection[12];
// The description of a kind (the other-holdings row for kind 3); null outside.
const TypeActifDescription* DecritTypeActif(uint8_t typeActif, bool societeImmobiliere = false);

// The five labels of the retirement influences; 4 and 5 end with the word
// naming the partner, and stay empty without one.
std::array<std::string, 5> LibellesInfluenceRetraite(const std::string& motConjoint,
                                                     bool avecConjoint);

// A registered part of an element: 0 the asset, 1 to 4 a flow, 5 or 6 a movement.
struct PaireElement {
  RDataProjection* Element = nullptr;
  int32_t Partie = 0;
};

struct TPointer {
  RDataProjection* Element = nullptr;
};

inline constexpr int kListesProjection = 24;  // 0-9 classes, 10-19 flows, 20-23 movements

struct XProjection {
  XProjectionStockee Stockee{};

  std::string DateDebutProjection;  // 31 December of the work year
  std::string CodeCopie;            // the copy dossier of the projected wealth
  std::string CleCopie;             // its SIMULPAT key (origin 9 + copy 9)
  std::string DateNaissanceClient;
  std::string DateNaissanceConjoint;
  std::string DateRetraiteEffClient;  // empty: no retirement
  std::string DateRetraiteEffConjoint;
  uint8_t EtatChargement = 0;  // 0 ready, 1 stored record failed, 2 duplication failed
  uint8_t RecalculImpots = 0;  // makes the tax pass run
  uint8_t RecalculAutre = 0;
  Tableau1<std::string, 5> LibellesInfluence;
  std::string MotConjoint;  // "conjoint", "partenaire" or empty
  uint8_t AvecConjoint = 0;

  RDataProjection* ElementIFI = nullptr;          // rubric 51005
  RDataProjection* ElementImpotRevenu = nullptr;  // rubric 51001
  RDataProjection* ElementApports = nullptr;      // "Apports divers"
  RDataProjection* ElementRetraits = nullptr;     // "Retraits divers"
  RDataProjection* ElementRetraiteClient = nullptr;
  RDataProjection* ElementRetraiteConjoint = nullptr;

  // The registry: it owns every registered element and its pointers.
  std::vector<std::unique_ptr<RDataProjection>> Elements;
  std::array<std::vector<PaireElement>, kListesProjection> Listes;
  // The key index, in the order the keys were registered.
  std::vector<std::pair<std::string, TPointer*>> IndexCles;
  std::unordered_map<std::string, size_t> PositionCles;
  std::vector<std::unique_ptr<TPointer>> Pointeurs;

  ParAnnee<double> CoefInflation{};

  // Income-tax losses carried forward: T[1] the latest, T[10] the oldest,
  // then a snapshot of the table for each projected year.
  ParAnnee<double> DeficitsReportables{};
  ParAnnee<ParAnnee<double>> DeficitsParAnnee{};

  // Never more years than the tables hold, whatever the record says (a
  // print refuses such a record first).
  int Duree() const { return std::clamp<int>(Stockee.Duree.Get(), 0, kAnneesProjection); }
};

// CoefInflation[1] = 1, then each year the previous one times 1 + the rate,
// up to the duration; the rest stays 0.
void CalculeCoefInflation(XProjection& projection);

}  // namespace velmora
