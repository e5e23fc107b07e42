#include "reports/current/wealth_review/ifi_simulation_report.h"

#include <vector>

#include "document/style/style_printing.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/review_tables.h"
#include "reports/current/wealth_review/tax_reports.h"

namespace velmora {

namespace {

const char kSimIfiCalcul[] = "/70,10,30/g,c,d";
const char kSimIfiAbsents[] = "/70,25/g,d";

void SimIfiLignesVides(Timp_rtf_document& d, int n) {
  for (int i = 0; i < n; ++i) d.NouvelleLigne();
}

}  // namespace

void Timp_simisf_V2::ImprimeChapitres(const std::string& flags) {
  RegimeReduction = CellulesPremiereLigne(CleInterfa, kLigneIfiAncienRegime)[0] == "O";
  const Drapeaux drapeaux = LitDrapeaux(flags);
  const GardeCodeDossier garde;
  DescriptionIntercalaire intercalaire;
  intercalaire.titreRapport = "Simulation";
  intercalaire.titreChapitre = "Simulation sur l'I.F.I.";
  ExecuteChapitres(drapeaux, intercalaire,
                   {{3, "Paramètres", [this] { ImprimeParametres(); }},
                    {4, "Détails", [this] { ImprimeDetails(); }}},
                   [](const Drapeaux& d) { return d[2] == "O"; });
}

void Timp_simisf_V2::ImprimeParametres() {
  Tsimpression s(this);
  OuvertureChapitre o{"Simulation de l'IFI;Paramètres;DIVUVA", "Paramètres", 2};
  o.style = "TEXTE2";
  o.placeSignet = PlaceSignet::ApresLimite;
  OuvreChapitre(s, o);
  DefinitModelesMontant(s);
  s.AppliqueStyle("TITRE GRAPHE");
  EcritTexte("Paramètres de la simulation de l'I.F.I.");
  s.AppliqueStyle("TEXTE2");
  SimIfiLignesVides(*this, 7);

  // Amounts in the sentences are in the currency of the settings.
  const std::string devise = " " + DonneLibelleDevise(true);
  s.EcritTexte("Actuellement l'assiette taxable soumise à l'I.F.I. est de : " +
                   MontantFormatA(CellulesPremiereLigne(CleInterfa, kLigneSimIfiTotal)[4]) +
                   devise + ". Elle se détaille de la façon suivante :",
               0, "", 0);
  NouvelleLigne();
  s.NouveauTableau();
  ImprimeTableAssietteIfi(s, CleInterfa, {kLigneSimIfiCategorie, kLigneSimIfiTotal, 6, true});
  s.AppliqueStyle("TEXTE2");
  SimIfiLignesVides(*this, 5);
  if (SautAvecTitreSiBesoin(s, 240)) {
    s.AppliqueStyle("TEXTE2");
    SimIfiLignesVides(*this, 2);
  }

  s.EcritTexte("Les biens absents de cette assiette taxable sont les suivants :", 0, "", 0);
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  s.NouveauTableau();
  AjouteRangee(s, std::string("THG2") + kSimIfiAbsents, {});
  AjouteRangee(s, std::string("THG") + kSimIfiAbsents, {"Désignation", "Montant"});
  AjouteRangee(s, std::string("TMG") + kSimIfiAbsents, {});
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", std::vector<std::string>(3, " "));
  AjouteRangee(s, "TBAN6", {" "});
  AlternanceModeles modeles;
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneSimIfiLigne)) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    AjouteRangee(s, modeles.Suivant() + kSimIfiAbsents, {c[0], MontantFormatA(c[1])});
  }
  const CellulesLigne total = CellulesPremiereLigne(CleInterfa, kLigneSimIfiTotalLignes);
  AjouteRangee(s, std::string("EFH") + kSimIfiAbsents, {});
  AjouteRangee(s, std::string("EFHC") + kSimIfiAbsents, {" "});
  AjouteRangee(s, std::string("FHG") + kSimIfiAbsents, {});
  AjouteRangee(s, std::string("FMG") + kSimIfiAbsents, {"Total", MontantFormatA(total[0])});
  AjouteRangee(s, std::string("FBG") + kSimIfiAbsents, {" "});
  ImprimeElementTrace(s, "MONTANT", "95");
  s.AppliqueStyle("TEXTE2");
  SimIfiLignesVides(*this, 5);

  s.EcritTexte("La valeur des biens professionnels exonérés est de : " +
                   MontantFormatB(CellulesPremiereLigne(CleInterfa, kLigneSimIfiOperation)[0]) +
                   devise + ".",
               0, "", 0);
  // The IFI has no reduction for dependants (CGI art. 977): no count of them.
  FermeChapitre();
}

void Timp_simisf_V2::ImprimeDetails() {
  Tsimpression s(this);
  OuvertureChapitre o{"Simulation de l'IFI;Détails;DIVUVA", "Détails", 3};
  o.style = "TEXTE2";
  o.placeSignet = PlaceSignet::ApresLimite;
  OuvreChapitre(s, o);
  s.AppliqueStyle("TITRE GRAPHE");
  EcritTexte("Détails de la simulation de l'I.F.I");
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  SimIfiLignesVides(*this, 7);
  EcritTexte("I.F.I. actuel :");
  SimIfiLignesVides(*this, 2);

  const std::string ligne = std::string("LB") + kSimIfiCalcul;
  auto montant = [this](const char* code) {
    return MontantFormatC(CellulesPremiereLigne(CleInterfa, code)[0]);
  };
  s.NouveauTableau();
  AjouteLigneCalcul(s, std::string("TB") + kSimIfiCalcul, "Décote",
                    montant(kLigneSimIfiReduction));
  if (RegimeReduction) {
    AjouteLigneCalcul(s, ligne, "I.F.I avant réduction", montant(kLigneSimIfiAvantReduction));
    AjouteLigneCalcul(s, ligne, "I.F.I après réduction", montant(kLigneSimIfiApresReduction));
    AjouteLigneCalcul(s, ligne, "à payer", montant(kLigneSimIfiActuel));
  } else {
    AjouteLigneCalcul(s, ligne, "I.F.I avant plafonnement",
                      montant(kLigneSimIfiAvantPlafonnement));
    AjouteLigneCalcul(s, ligne, "I.F.I après plafonnement",
                      montant(kLigneSimIfiApresPlafonnement));
    AjouteLigneCalcul(s, ligne, "à payer", montant(kLigneSimIfiActuel));
    AjouteRangee(s, ligne, {" "});
  }
  AjouteRangee(s, std::string("FB") + kSimIfiCalcul, {" "});

  const struct {
    const char* titre;
    const char* code;
    const char* ecart;
  } simulations[] = {
      {"I.F.I. tenant compte de l'immobilier professionnel exonéré actuellement :",
       kLigneSimIfiAvecOperation, kLigneSimIfiEcartOperation},
      {"I.F.I. simulé en tenant compte de l'immobilier actuellement absent de l'assiette "
       "taxable:",
       kLigneSimIfiAvecLignes, kLigneSimIfiEcartLignes},
  };
  for (const auto& sim : simulations) {
    SimIfiLignesVides(*this, 4);
    s.AppliqueStyle("TEXTE2");
    EcritTexte(sim.titre);
    SimIfiLignesVides(*this, 2);
    s.NouveauTableau();
    AjouteLigneCalcul(s, std::string("TB") + kSimIfiCalcul, "I.F.I.", montant(sim.code));
    AjouteLigneCalcul(s, ligne, "Soit un supplément de ", montant(sim.ecart));
    AjouteRangee(s, std::string("FB") + kSimIfiCalcul, {" "});
  }
  if (SautAvecTitreSiBesoin(s, 260)) {
    s.AppliqueStyle("TEXTE2");
    SimIfiLignesVides(*this, 2);
  }
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  FermeChapitre();
}

}  // namespace velmora
