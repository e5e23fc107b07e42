// The comparison of the older real-estate studies with the same money paid
// freely into a life-insurance contract: the current layout's body, with
// the older table and each class's differences.
#include "reports/current/realestate/realestate_frame.h"
#include "reports/older/realestate/realestate_study.h"

namespace velmora {

int EtudeImmobiliereAncienne::NumeroComparatif() const {
  return ChapitresEtudeDeClasse(NomClasse()).comparatif.numero;
}

void EtudeImmobiliereAncienne::ImprimeComparatifAssuranceVie() {
  Tsimpression s(this);
  const ComparatifAncien c = ChapitresEtudeDeClasse(NomClasse()).comparatif;
  OuvreResultat(s, c.titre, "Comparatif avec l'assurance-vie", NumeroComparatif(), c.limiteBas, "", 0);
  ImprimeCorpsComparatifEtude(*this, s, CorpsComparatifAncien(NomClasse()));
}

}  // namespace velmora
