#include "foundation/settings/session.h"

#include "foundation/text/conversions.h"

namespace velmora {

std::string NumeroUtilisateur;
std::string NumeroUtilisateurConnecte;
std::string LoginConnecte;
std::string NiveauUtilisateurConnecte;
bool EstResponsable = false;
bool EstAdministrateur = false;
bool ConsultationAutreConseiller = false;
std::string RepertoireDonnees;
std::string CheminSiteCentral;
std::string IdentifiantPoste;

int NiveauUtilisateur(const std::string& niveau) { return ConvertitEnEntier(niveau); }

bool EstNiveauPrivilegie(const std::string& niveau) {
  const int n = NiveauUtilisateur(niveau);
  return n == 9 || n == 99;
}

void ReinitialiseSession() {
  NumeroUtilisateur.clear();
  NumeroUtilisateurConnecte.clear();
  LoginConnecte.clear();
  NiveauUtilisateurConnecte.clear();
  EstResponsable = false;
  EstAdministrateur = false;
  ConsultationAutreConseiller = false;
  RepertoireDonnees.clear();
  CheminSiteCentral.clear();
  IdentifiantPoste.clear();
}

}  // namespace velmora
