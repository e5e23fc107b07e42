// The SCI study's operating company: the terms on which it acquires the
// temporary usufruct with its loans, and the sale of the building at term.
#include <vector>

#include "document/style/style_printing.h"
#include "foundation/print_jobs/rows/property_company_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/layout_frame.h"
#include "reports/current/tax_projection/sci_loans.h"
#include "reports/current/tax_projection/sci_acquisition_variants.h"
#include "reports/current/tax_projection/sci_tables.h"

namespace velmora {

namespace {

constexpr OuvertureSCI kOuvertureAcquisition{"Paramètre de l'acquisition par la société d'exploitation",
                                             "Paramètre de l'acquisition par la société d'exploitation", 3};
constexpr OuvertureSCI kOuvertureCession{"Cession de l'immeuble au terme ", "Cession de l'immeuble au terme", 7};

// One line of the sale: its label and the cell of "IWSIMSCICESS" it shows;
// a blank line follows it when `blanc`.
struct LigneCession {
  const char* libelle;
  size_t cellule;
  bool blanc;
};

// The corporate-tax sale, its labels after the net proceeds by layout.
std::vector<LigneCession> LignesCessionISSCI(const VarianteCessionSCI& v) {
  return {
      {"Valeur de cession", 0, false},
      {"Valeur Nette Comptable", 1, false},
      {"Plus-value", 2, false},
      {"Impôt société", 3, false},
      // The row holds the net proceeds twice (cells 4 and 5): printed once.
      {"Produit de cession net d'IS", 4, true},
      {v.tresorerieRestante, 6, false},
      {"Apports (compte courant et capital)", 7, false},
      {v.capitalRestantDu, 8, false},
      {v.solde, 9, true},
      {v.quotePartDividendes, 10, false},
      {nullptr, 11, false},  // the dividend tax's label, as the study writes it
      {"Prélèvements sociaux", 12, false},
      {"Dividendes nets", 13, false},
      {"Remboursements d'apports", 14, true},
      {"Produit net de cession", 15, false},
  };
}

constexpr LigneCession kCessionApresPlusValue[] = {
    {"Plus-value", 4, true},
    {"Quote-part de plus-value taxable", 5, false},
    {"Taux abattement fiscal pour durée de détention", 6, false},
    {"Taux abattement PS pour durée de détention", 7, false},
    {"Base taxable à l'impôt de PV", 8, false},
    {"Base taxable des prélèvements sociaux", 9, false},
    {"Impôt", 10, false},
    {"Capital restant dû sur emprunt", 11, true},
    {"Produit de cession net", 12, false},
};

}  // namespace

void EtudeAcquisitionSCI::ImprimeAcquisitionSocieteExploitation() {
  Tsimpression s(&r);
  OuvreChapitreSCI(s, kOuvertureAcquisition);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) r.NouvelleLigne();
  s.EcritTexte("Acquisition établie sur les bases suivantes :", 0, "", 0);
  r.NouvelleLigne();
  r.NouvelleLigne();

  const std::string d = "55,5,100/g,c,g";
  s.Placement = 1;
  AjouteRangee(s, "TB/" + d, {" "});
  const bool usufruitBatiment = TypeSimulationSCI == kSCIUsufruitBatiment;
  const auto ligne = [&](const std::string& libelle, const std::string& valeur) {
    AjouteRangee(s, "LB/" + d, {libelle, ":", valeur});
  };
  const auto parametre = [&](int numero) { return CelluleSCI(r.CleInterfa, kLigneAcquisitionSocieteSCI, numero, 1); };
  if (const std::string v = parametre(1); !v.empty()) ligne("Type de constitution", " " + v);
  if (const std::string v = parametre(2); !v.empty()) ligne("Durée d'acquisition de l'usufruit ", " " + v + " ans");
  if (usufruitBatiment) {
    const std::string nue = CelluleSCI(r.CleInterfa, kLigneNueProprieteSCI, -1, 0);
    if (ConvertitEnReel(nue) != 0)
      ligne("Valeur de la nue propriété", MontantDeviseSCI(nue));
  }
  if (const std::string v = parametre(4); !v.empty()) ligne("Valeur de l'usufruit temporaire", " " + SepareMilliers(v) + " €");
  if (const std::string v = parametre(5); !v.empty())
    ligne(usufruitBatiment ? "Droits d'enregistrement de l'usufruitier" : "Droits d'enregistrement",
          " " + SepareMilliers(v) + " €");
  if (const std::string v = parametre(6); !v.empty())
    ligne(usufruitBatiment ? "Frais d'acquisition de l'usufruitier" : "Frais d'acquisition",
          " " + SepareMilliers(v) + " €");
  AjouteRangee(s, "FB/" + d, {" "});

  VarianteEmpruntsSCI v = kEmpruntsSocieteSCI;
  v.titre = "SIMULATION SCI ; " + std::string(kOuvertureAcquisition.section) + ";DIVUVA";
  v.signet = std::string(kOuvertureAcquisition.signet) + ";" + r.CodeDocument + ";1";
  v.titreReprise = "SIMULATION SCI ;Paramètre de l'acquisition ;DIVUVA";
  v.signetReprise = "Paramètre de l'acquisition;" + r.CodeDocument + ";1";
  EcritEmpruntsSCI(s, v);
  FermeChapitreSCI();
}

void EtudeAcquisitionSCI::ImprimeCessionImmeuble() {
  Tsimpression s(&r);
  OuvreChapitreSCI(s, kOuvertureCession);
  const bool travauxReels = CelluleSCI(r.CleInterfa, kLigneTravauxSaisisSCI, -1, 0) == "2";
  const std::string impotDividendes = CelluleSCI(r.CleInterfa, kLigneLibelleImpotBoniSCI, -1, 0);
  const std::string mode = Gauche(CelluleSCI(r.CleInterfa, kLigneMethodePlusValueSCI, -1, 0), 1);
  const bool particuliers = TypeSimulationSCI >= 1 && TypeSimulationSCI <= 3;
  if (particuliers && mode == "2") {
    s.EcritTexte(variante.cession->exonerationsDetention, 0, "", 0);
    r.NouvelleLigne();
    r.NouvelleLigne();
    s.EcritTexte("Cette hypothèse n'a qu'un but pédagogique car elle ne correspond pas à la fiscalité des "
                 "plus-values actuelles.",
                 0, "", 0);
    r.NouvelleLigne();
    r.NouvelleLigne();
  }
  CellulesBloc cession{};
  if (const std::optional<CellulesBloc> c = LigneSCI(r.CleInterfa, kLigneCessionSCI)) cession = *c;

  const std::string d = "70,10,25/g,c,d";
  s.NouveauTableau();
  s.Placement = 1;
  const auto ligne = [&](const std::string& libelle, size_t cellule, bool blanc) {
    AjouteRangee(s, "LB/" + d, {libelle, " : ", VirguleDecimale(cession[cellule])});
    if (blanc) AjouteRangee(s, "LB/" + d, {" ", " ", " "});
  };
  if (particuliers) {
    ligne("Valeur de cession", 0, false);
    ligne("Valeur d'acquisition", 1, false);
    if (mode == "1") {
      ligne("Frais d'acquisition (+ droits d'enregistrement)", 2, false);
      ligne(travauxReels ? "Travaux" : "Travaux forfaitaires (15 %)", 3, false);
    } else {
      ligne("Majoration liée à l'inflation", 2, false);
    }
    for (const LigneCession& l : kCessionApresPlusValue) ligne(l.libelle, l.cellule, l.blanc);
  } else {
    for (const LigneCession& l : LignesCessionISSCI(*variante.cession)) ligne(l.libelle ? l.libelle : impotDividendes, l.cellule, l.blanc);
  }
  AjouteRangee(s, "FB/" + d, {" "});
  r.NouvelleLigne();
  r.NouvelleLigne();
  FermeChapitreSCI();
}

}  // namespace velmora
