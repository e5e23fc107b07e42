// What the income-tax analysis needs of the outside tax program: the
// household's tax computed from its declaration, its form-2042 boxes with
// their headings, and the tax each group of boxes adds. The chapter reaches
// the program only through this; tests put a fake in its place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// One box of the household's declaration.
struct CaseDeclaree {
  int32_t Montant = 0;  // 0: the box is not filled
  std::string Rubrique;     // the income category ("Traitements et salaires")
  std::string Designation;  // "Revenus d'activité"
  std::string CodeCase;     // "1AJ"
  std::string Personne;     // "Vous"..., or empty
  int16_t Groupe = 0;       // the adviser's group; 0 none
  int16_t IndiceCase = 0;   // the box's index in the program's numbering
};

// The tax one group adds to the household (rates and share as fractions).
struct ImpotGroupe {
  float Declare = 0;
  float TMI = 0;
  float TRI = 0;
  float ImpotSimple = 0;
  float PrelevementsSociaux = 0;
  float ImpotTotal = 0;
  float Part = 0;
};

class SourceAnalyseImpot {
 public:
  virtual ~SourceAnalyseImpot() = default;
  // The household's tax from its exchange file, its boxes left loaded.
  virtual void Calcule(const std::string& dossier) = 0;
  // The campaign whose scale Calcule applies (to the year before's incomes);
  // empty when not known.
  virtual std::string Campagne() = 0;
  // The boxes by index: element n for the box of index n (element 0 unused);
  // fewer elements stand for boxes not filled.
  virtual std::vector<CaseDeclaree> Cases(const std::string& dossier) = 0;
  // The split by group (element g for group g, element 0 the household
  // without its grouped boxes), the groups taken from `cases`.
  virtual std::vector<ImpotGroupe> Repartit(const std::string& dossier,
                                            const std::vector<CaseDeclaree>& cases) = 0;
};

// The source in place: the outside program's layer unless a test put
// another (null puts that layer back).
SourceAnalyseImpot& SourceAnalyseImpotCourante();
void InstalleSourceAnalyseImpot(std::unique_ptr<SourceAnalyseImpot> source);

}  // namespace velmora
