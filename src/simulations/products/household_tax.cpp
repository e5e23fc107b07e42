#include "simulations/products/household_tax.h"

#include "calc/social/projection_incomes.h"
#include "foundation/text/conversions.h"

namespace velmora {

namespace {

ImpotFoyerAbsent portAbsent;
ImpotFoyer* portCourant = nullptr;

std::string Appel(const char* usage, const std::string& client, const std::string& annee) {
  return std::string(usage) + "|" + client + "|" + annee;
}

}  // namespace

ResultatImpotFoyer ImpotFoyer::CalculeDeclarationProjetee(const std::vector<std::string>& personnes,
                                                          const std::string& codeClient,
                                                          const std::string& annee,
                                                          const RenteProjetee* rente) {
  ProjectedIncomes projection(personnes, annee);
  if (rente != nullptr)
    projection.AddIncome(rente->codePersonne, rente->rubrique, rente->montant, rente->dateDebut,
                         rente->origine);
  return CalculeDeclaration(codeClient, annee);
}

ResultatImpotFoyer ImpotFoyerEnregistreur::CalculeDeclaration(const std::string& codeClient,
                                                              const std::string& annee) {
  appels.push_back(Appel("declaration", codeClient, annee));
  return reponse;
}

ResultatImpotFoyer ImpotFoyerEnregistreur::ImpotApresDeduction(const std::string& codeClient,
                                                               const std::string& annee,
                                                               double deduction) {
  appels.push_back(Appel("deduction", codeClient, annee) + "|" + FormateReel(1, 2, deduction));
  return reponse;
}

ResultatImpotFoyer ImpotFoyerEnregistreur::ImpotSurRevenu(const std::string& codeClient,
                                                          const std::string& annee,
                                                          double revenuImposable) {
  appels.push_back(Appel("revenu", codeClient, annee) + "|" + FormateReel(1, 2, revenuImposable));
  return reponse;
}

bool ImpotFoyerEnregistreur::EnregistreTauxMarginal(const std::string& codeClient,
                                                    const std::string& annee) {
  appels.push_back(Appel("taux", codeClient, annee));
  return enregistre;
}

ImpotFoyer& ImpotFoyerCourant() { return portCourant ? *portCourant : portAbsent; }

void InstalleImpotFoyer(ImpotFoyer* port) { portCourant = port; }

}  // namespace velmora
