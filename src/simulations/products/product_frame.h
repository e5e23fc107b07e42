// What every product print producer does alike: load its stored simulation
// by its exact key, write the two header rows, keep what the header computed
// for the section entries of the same job, write parameter rows and cells,
// and save a job's rows as one group.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kLongueurCleSimulation = 28;
inline constexpr int kLongueurCleImpression = 14;
inline constexpr int kLongueurDrapeaux = 20;

// The first `longueur` bytes of the stored simulation whose CLEFPROD is
// exactly the key (cut to 28); empty, and the user told "La simulation <clé>
// est introuvable.", when there is none.
std::vector<uint8_t> LitSimulationProduit(const std::string& cleSimulation, size_t longueur);

// A stored study its producer will not compute (refus: why, in French) is
// left out of the print: the adviser is told which study and why, no file is
// saved from the print that lacks it, and the run's status says so.
// cleSimulation: a stored simulation's key (28 characters), or the study as
// the adviser finds it ("RACHPART 010000011003").
void RefuseEtudeProduit(const std::string& cleSimulation, const std::string& refus);

// The dossier code a simulation key carries (characters 17 to 25).
std::string DossierCleSimulation(const std::string& cleSimulation);

// The flags joined by commas ("OON" gives "O,O,N"), cut to 20 characters.
std::string DrapeauxJoints(const std::string& drapeaux);

// "IWTYPIMP" (code, copies, joined flags) and "IWNUMCLI" (dossier code and
// situation date, 18 characters). Nothing for copies 0 or less.
void EcritEnteteProduit(const std::string& cleImpression, const std::string& codeImpression,
                        int exemplaires, const std::string& drapeaux,
                        const std::string& dossier);

// The reports' coding of a tax option.
// PrelevementUnique: the flat levy of premiums paid from 27 September 2017,
// 12.8 % (7.5 % after eight years).
enum class OptionFiscaleProduit {
  ImpotRevenu = 1,
  PlusFavorable = 2,
  Prelevement = 3,
  PrelevementUnique = 4
};

// "IWCTXPRODUIT" 0: the tax option, the contract kind ("O" unit-linked,
// "N" euros) and whether the premiums come from a tariff ("O"/"N").
void EcritContexteEtude(const std::string& cleImpression, OptionFiscaleProduit option,
                        const std::string& uniteCompte, bool tarif);

// A parameter row: the dossier code, a comma and the cells.
void EcritParametreProduit(const std::string& cleImpression, const std::string& code,
                           int item, const std::string& dossier, const std::string& cellules);

// Cells: x with d decimals, no grouping; a free text made fit for a cell.
std::string CelluleProduit(double x, int decimales);
std::string TexteProduit(const std::string& texte);
// Joins cells with commas.
std::string JoinCellules(const std::vector<std::string>& cellules);

// What a header loaded and computed, kept for the sections of its job. A
// header that finds nothing forgets the study: its sections then write
// nothing rather than an earlier study's figures.
void GardeEtudeProduit(const std::string& cleImpression, const std::string& cleSimulation,
                       std::any etude);
void OublieEtudeProduit(const std::string& cleImpression, const std::string& cleSimulation);
const std::any* EtudeProduitGardee(const std::string& cleImpression,
                                   const std::string& cleSimulation);
template <class T>
const T* EtudeGardee(const std::string& cleImpression, const std::string& cleSimulation) {
  const std::any* a = EtudeProduitGardee(cleImpression, cleSimulation);
  return a ? std::any_cast<T>(a) : nullptr;
}
// Every kept study forgotten (tests; the end of a print).
void OublieEtudesProduits();

// Runs the writing of a job's rows as one store group: when a write fails
// none of the rows stay, the user is told once and the print is marked
// incomplete, so that no study is saved from it; inside a group opened by the
// caller, the caller's group reports. False on failure.
bool EcritGroupeProduit(const std::string& codeImpression, const std::function<void()>& ecrit);

// Annuities that a generation missing from the life table makes 0: told
// once per job, by the header that computed them.
void SignaleGenerationHorsTable(int generation);

// The wait window's first line (the other two as given; null leaves them).
void AfficheAttenteProduit(const char* ligne2 = nullptr, const char* ligne3 = nullptr);

// The single-entry studies (one call writes header, parameters and
// evolution), and their interactive branch with its sections window.
struct EtudeUnique {
  std::string codeImpression;
  std::string fenetre;       // the sections window ("SAIWRVIA.WDW")
  int nbChoix = 2;           // switches CHOIX1..n on it
  int nbActifs = 2;          // the later switches start at "N" and greyed
  std::string drapeaux;      // flags of a print with a job key ("OON")
  std::function<bool(const std::string& cle, int exemplaires, const std::string& drapeaux)>
      entete;                // false: the study was not found
  std::function<void(const std::string& cle)> parametres;
  std::function<void(const std::string& cle)> evolution;
};

// With a job key: the job emptied, then header (copies 1, the fixed flags),
// parameters and evolution. Without: the sections and copies screens first;
// nothing is written after "ESC", no section, or copies 0 or less.
void ImprimeEtudeUnique(const EtudeUnique& etude, const std::string& cleImpression);

}  // namespace velmora
