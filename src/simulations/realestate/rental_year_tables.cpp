#include "simulations/realestate/rental_year_tables.h"

#include <cstring>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

template <class A>
void CopieOctets(A& destination, const A& source) {
  std::memcpy(&destination, &source, sizeof destination);
}

}  // namespace

void SauvegardeFonciere::Prend(const RSimAcquisImmoNv& etude) {
  CopieOctets(REVFONCPU, etude.REVFONCPU);
  CopieOctets(INTFONCPU, etude.INTFONCPU);
  CopieOctets(FRAFONCPU, etude.FRAFONCPU);
  CopieOctets(PLAFONCPU, etude.PLAFONCPU);
  CopieOctets(REVFONCSS, etude.REVFONCSS);
  CopieOctets(INTFONCSS, etude.INTFONCSS);
  CopieOctets(FRAFONCSS, etude.FRAFONCSS);
  CopieOctets(REVFONCMH, etude.REVFONCMH);
  CopieOctets(DEFICIT, etude.DEFICIT);
}

void SauvegardeFonciere::Remet(RSimAcquisImmoNv& etude) const {
  CopieOctets(etude.REVFONCPU, REVFONCPU);
  CopieOctets(etude.INTFONCPU, INTFONCPU);
  CopieOctets(etude.FRAFONCPU, FRAFONCPU);
  CopieOctets(etude.PLAFONCPU, PLAFONCPU);
  CopieOctets(etude.REVFONCSS, REVFONCSS);
  CopieOctets(etude.INTFONCSS, INTFONCSS);
  CopieOctets(etude.FRAFONCSS, FRAFONCSS);
  CopieOctets(etude.REVFONCMH, REVFONCMH);
  CopieOctets(etude.DEFICIT, DEFICIT);
}

int NbAnneesTables(int duree) {
  if (duree < 0 || duree > kAnneesEtude) duree = kAnneesEtude;
  return duree + 2;
}

void TablesAnnuellesEtude::Dimensionne(int duree) {
  const int n = NbAnneesTables(duree);
  TabAnnuelleFonciere.Dimensionne(n);
  TabAnnuelleImpot.Dimensionne(n);
  TabAnnuelleTresorerie.Dimensionne(n);
  TabAnnuelleEffort.Dimensionne(n);
  TabDeficitsFonciers.Dimensionne(n);
  Sauvegarde = {};
}

void TablesAnnuellesEtude::Efface() {
  TabAnnuelleFonciere.Efface();
  TabAnnuelleImpot.Efface();
  TabAnnuelleTresorerie.Efface();
  TabAnnuelleEffort.Efface();
  TabDeficitsFonciers.Efface();
  Sauvegarde = {};
}

void TablesAnnuellesEtudeNv::Dimensionne(int duree) {
  const int n = NbAnneesTables(duree);
  TabAnnuelleFonciere.Dimensionne(n);
  TabAnnuelleImpot.Dimensionne(n);
  TabAnnuelleTresorerie.Dimensionne(n);
  TabAnnuelleEffort.Dimensionne(n);
}

void TablesAnnuellesEtudeNv::Efface() {
  TabAnnuelleFonciere.Efface();
  TabAnnuelleImpot.Efface();
  TabAnnuelleTresorerie.Efface();
  TabAnnuelleEffort.Efface();
}

void TablesAnnuellesEtudeAncienne::Dimensionne(int duree) {
  // The oldest study's arrays end at year 25.
  const int n = NbAnneesTables(duree > kAnneesEtudeAncienne ? kAnneesEtudeAncienne : duree);
  TabAnnuelleFonciere.Dimensionne(n);
  TabAnnuelleImpot.Dimensionne(n);
  TabAnnuelleTresorerie.Dimensionne(n);
}

void TablesAnnuellesEtudeAncienne::Efface() {
  TabAnnuelleFonciere.Efface();
  TabAnnuelleImpot.Efface();
  TabAnnuelleTresorerie.Efface();
}

void BuffersEmpruntsEtude::Efface() {
  std::memset(Echeances.data(), 0, sizeof Echeances);
  std::memset(Epargne.data(), 0, sizeof Epargne);
}

int AnneeEtudeDuMois(const std::string& mois, const std::string& dateAcquisition) {
  const int annee = ConvertitEnEntier(CopyFrom(mois, 1, 4));
  if (annee <= 0) return 0;
  const int i = annee - ConvertitEnEntier(CopyFrom(dateAcquisition, 1, 4)) + 1;
  return i >= 1 ? i : 0;
}

}  // namespace velmora
