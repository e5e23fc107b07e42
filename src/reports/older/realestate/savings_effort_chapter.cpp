// The savings-effort chapter of the older non-professional furnished-letting
// study: the yearly cash the buyer puts in, and its monthly average.
#include "foundation/print_jobs/rows/censi_bouvard_rows.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/realestate_frame.h"
#include "reports/older/realestate/furnished_rental_np_report.h"

namespace velmora {

void Timp_SimnLmp::ImprimeEffortEpargne() {
  Tsimpression s(this);
  OuvreResultat(s, "SIMULATION IMMOBILIERE ; Effort d'épargne ;DIVUVA", "Effort d'épargne", 9, 230,
                "", 0);
  EcritIntroductionEffortEpargne(*this, s);
  const std::vector<ChampsOptions> lignes = SectionEtude(kLigneEffortCB);
  if (!lignes.empty()) {
    s.NouveauTableau();
    s.FixePlacement(3);
    for (const RangeeEntete& r : EnteteEffortEpargne()) AjouteRangee(s, r.descripteur, r.cellules);
    BandeEntete(s);
    // Signed sums: a year's gain lowers the whole effort.
    std::vector<long long> totaux(5, 0);
    int bande = 0;
    for (const ChampsOptions& l : lignes) {
      std::vector<std::string> cellules = {CelluleEtude(l[1])};
      for (size_t n = 2; n <= 6; ++n) {
        cellules.push_back(FormateMontantTexte(CelluleEtude(l[n]), false));
        totaux[n - 2] += EntierEtude(l[n]);
      }
      RangeeRayee(s, bande, kCorpsEffortEpargne, cellules);
    }
    std::vector<std::string> total = {""};
    for (long long t : totaux) total.push_back(FormateMontant(static_cast<double>(t)));
    FinTableau(s, kCorpsEffortEpargne, total, true);
    EcritNoteMontantsAncienne(*this, s, 138);
    EcritEffortMensuelEpargne(*this, s, LigneEtude(kLigneEffortMoyenCB, 1)[1]);
  }
  FermeChapitre();
}

}  // namespace velmora
