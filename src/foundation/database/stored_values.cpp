#include "foundation/database/stored_values.h"

#include <cmath>
#include <cstdio>

#include "foundation/host/host_bridge.h"
#include "platform/output_file.h"

namespace velmora {

bool ValeurStockeeValable(double x, double limite) {
  // Written so that a NaN, which compares false, is refused.
  return std::fabs(x) <= limite;
}

void RefuseEtudeStockee(const std::string& etude, const std::string& champ, double valeur) {
  std::string texte;
  if (std::isnan(valeur)) {
    texte = "n'est pas un nombre";
  } else if (std::isinf(valeur)) {
    texte = "est infinie";
  } else {
    char chiffres[40];
    std::snprintf(chiffres, sizeof chiffres, "%.6g", valeur);
    texte = std::string("(") + chiffres + ") est hors des limites";
  }
  EnvoieCommandeWD("ERREUR,L'étude " + etude + " n'est pas imprimée : la valeur enregistrée pour « " +
                   champ + " » " + texte + ".");
  RecordFailedOutput("the study " + etude);
}

}  // namespace velmora
