// The cash chapter of the older real-estate studies: the yearly cash table,
// then the money the rental studies tie up, or the chart of the yearly flows
// and their running sum.
#include <algorithm>

#include "document/style/editions.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/realestate_frame.h"
#include "reports/older/realestate/realestate_study.h"

namespace velmora {

namespace {

// The widths with every column centred, or the first centred and the
// amounts at the right.
std::string AlignementsTresorerie(const std::string& largeurs, bool corps) {
  const size_t colonnes = static_cast<size_t>(std::count(largeurs.begin(), largeurs.end(), ',')) + 1;
  std::string r = largeurs + "/c";
  for (size_t i = 1; i < colonnes; ++i) r += corps ? ",d" : ",c";
  return r;
}

}  // namespace

int EtudeImmobiliereAncienne::DureeEtudeResultats() const {
  const ChapitresEtudeAncienne m = ChapitresEtudeDeClasse(NomClasse());
  return m.codeParametres ? EntierEtude(LigneEtude(m.codeParametres, 5)[1]) : 0;
}

void EtudeImmobiliereAncienne::ImprimeTresorerie() {
  Tsimpression s(this);
  const ChapitresEtudeAncienne m = ChapitresEtudeDeClasse(NomClasse());
  const TresorerieAncienne& t = m.tresorerie;
  // The outline names the chapter as its title does: the furnished
  // lettings' is their budget.
  OuvreResultat(s, t.titre, SectionDuTitre(t.titre) + " ", t.numero, t.limiteBas, "TEXTE2", 2);
  const std::vector<ChampsOptions> lignes = SectionEtude(t.codeLignes);
  if (!lignes.empty()) {
    const int debut = AnneeDebutResultats();
    const std::string h = AlignementsTresorerie(t.largeurs, false);
    const std::string b = AlignementsTresorerie(t.largeurs, true);
    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, "THG/" + h, {" "});
    for (size_t i = 0; i < t.titres.size(); ++i)
      AjouteRangee(s, std::string(i == 0 ? t.premierTitre : "TMG") + "/" + h, t.titres[i]);
    BandeEntete(s);
    std::vector<double> totaux(static_cast<size_t>(t.totaux), 0);
    // One point per year, however long the study; the last column is the
    // year's flow.
    std::vector<double> flux;
    int bande = 0;
    for (size_t k = 0; k < lignes.size(); ++k) {
      std::vector<std::string> cellules = {FormateEntier(debut + static_cast<int>(k), 0)};
      for (int n = 1; n <= t.colonnes; ++n) {
        const std::string& c = lignes[k][static_cast<size_t>(n)];
        cellules.push_back(FormateMontantTexte(CelluleEtude(c), false));
        if (n <= t.totaux)
          totaux[static_cast<size_t>(n - 1)] += ReelEtude(c);
      }
      flux.push_back(ReelEtude(lignes[k][static_cast<size_t>(t.colonnes)]));
      RangeeRayee(s, bande, b, cellules);
    }
    std::vector<std::string> total = {""};
    for (double x : totaux) total.push_back(FormateMontant(x));
    total.resize(static_cast<size_t>(t.colonnes) + 1, " ");
    FinTableau(s, b, total, true);
    EcritNoteMontantsAncienne(*this, s, t.note);
    if (t.apports)
      ImprimeApportsTresorerie(s, t, m.codeParametres, totaux.back());
    else
      ImprimeGrapheTresorerie(s, t, flux);
  }
  FermeChapitre();
}

void EtudeImmobiliereAncienne::ImprimeApportsTresorerie(Tsimpression& s, const TresorerieAncienne& t,
                                                        const std::string& codeParametres,
                                                        double flux) {
  NouvelleLigne();
  NouvelleLigne();
  const auto valeur = [&](int numero) { return ReelEtude(LigneEtude(codeParametres, numero)[1]); };
  const ApportsEtude a{valeur(17), valeur(18), valeur(19), valeur(22)};
  EcritEffortMensuel(*this, s, LigneEtude(t.codeEffort, 1)[1]);
  ImprimeBilanApportsEtude(s, a, flux, DonneLibelleDevise(false));
  NouvelleLigne();
  NouvelleLigne();
}

void EtudeImmobiliereAncienne::ImprimeGrapheTresorerie(Tsimpression& s, const TresorerieAncienne& t,
                                                       const std::vector<double>& flux) {
  // Past 170 mm the Talmo edition starts the chart on a page of its own.
  if (t.sautGrapheTalmo && EstEditionTalmo() && PositionY() > 170) {
    MentionFinChapitre(this, 275);
    s.SautPage(false, false, 10, 15);
    OuvreResultat(s, t.titre, SectionDuTitre(t.titre), 2, 230, "TEXTE2", 2);
  }
  ImprimeGrapheFluxEtude(*this, s, flux, DureeEtudeResultats() + 1, t.police, HauteurGrapheAncien(4));
}

}  // namespace velmora
