// The classes of the business family, their cover and divider pages, as one
// table. Lines built from the job's rows (the buyers of a takeover, the kind
// of transfer of a sole proprietorship) are named here and built by the
// frame; lines that depend on a study's own state are the class's.
#include "reports/current/business/business_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

using L = LigneIntercalaireAffaires;
constexpr TestDrapeau O = TestDrapeau::Oui;
constexpr TestDrapeau N = TestDrapeau::SaufNon;
// V is used by the synthesis class alone, both for its divider page and for the two lines on it.
constexpr TestDrapeau V = TestDrapeau::NonVide;

// The sale form's divider of the three share-sale classes.
IntercalaireAffaires IntercalaireCessionDroits() {
  // The values follow the member order of IntercalaireAffaires, so a member added or moved there
  // shifts every braced initializer in this table. Here field 3 decides the page, the empty title
  // writes no "IMP_" entry, and number 0 takes the class's running counter.
  return {3, O, "", "Entête de chapitre...", 0, "DIVUVA; PATRIMOINE PROFESSIONNEL ;", true,
          {L{4, O, "Paramètres de la cession;"},
           L{5, O, "Plus-value de cession d'actifs;"}, L{6, O, "Ventilation;"},
           L{7, O, "Réinvestissement;"}},
          LignesDeDonnees::Aucune, ""};
}

// The takeover and transformation dividers: field 3, N test, "Entête de
// chapitre", no client text unless the class gives one.
IntercalaireAffaires IntercalaireReprise(int numero, const std::string& titre,
                                         std::vector<L> lignes,
                                         LignesDeDonnees donnees = LignesDeDonnees::Aucune) {
  // The title is set between separators: "Reprise d'une entreprise individuelle" gives
  // "DIVUVA;Reprise d'une entreprise individuelle;". It must therefore hold no ";" of its own.
  return {3, N, "", "Entête de chapitre", numero, "DIVUVA;" + titre + ";", false,
          std::move(lignes), donnees, ""};
}

// Gives the texts consecutive flag fields from `premier` and adds the closing ";". Four texts from
// field 4 are tested on fields 4, 5, 6 and 7, so the order of the texts must match the order of
// the flags.
std::vector<L> LignesToutesN(int premier, const std::vector<std::string>& textes) {
  std::vector<L> lignes;
  for (size_t i = 0; i < textes.size(); ++i)
    lignes.push_back(L{premier + static_cast<int>(i), N, textes[i] + ";"});
  return lignes;
}

// The sale form's cover: "TRANSMISSION D'ENTREPRISE", its figures dated.
GardeAffaires GardeVente(DesignationGarde designation, const std::string& titreSignet,
                         int numeroSignet) {
  // The two leading true values mark the cover as present and choose the sale form. The subtitle
  // stays empty because the sale covers name the client instead.
  return {true, true, "TRANSMISSION D'ENTREPRISE", designation, "", titreSignet, numeroSignet};
}

// The takeover form's cover: its own page, a subtitle, no outline entry
// unless given.
GardeAffaires GardeReprise(const std::string& titre, const std::string& sousTitre,
                           int numeroSignet = -1) {
  return {true, false, titre, DesignationGarde::SousTitre, sousTitre, "", numeroSignet};
}

// Shared by the four company takeovers; the sole proprietorship has a title of its own.
constexpr const char kRepriseIS[] = "REPRISE DE SOCIETE A L'IS";

std::vector<DescriptionRapportAffaires> Descriptions() {
  // Number 0 puts the cover's entry on the running counter, like the divider of the same three
  // classes, so their outline numbers follow on from each other.
  const GardeAffaires venteDroits =
      GardeVente(DesignationGarde::EtatCivil, "Simulation de Cession", 0);
  std::vector<DescriptionRapportAffaires> d;
  // The empty braces at the end leave `presente` false, so this class has no cover. Its one line
  // has field -1 and is listed whatever the flags say.
  d.push_back({classe::Timp_PayDiffere_V2, "IMPPDIFF", FormePied::B, true,
               {2, N, "Paiement différé et fractionné", "Entête de chapitre...", 1,
                "DIVUVA; PAIEMENT DIFFERE ET FRACTIONNE ;", true, {L{-1, O, "Echéancier;"}},
                LignesDeDonnees::Aucune, ""},
               {}});
  // The three share-sale classes differ only in their name and print code.
  d.push_back({classe::Timp_SimCess_V2, "IMPSIMCES", FormePied::A, true, IntercalaireCessionDroits(),
               venteDroits});
  d.push_back({classe::Timp_SimCesF_V2, "IMPSIMCFD", FormePied::A, true, IntercalaireCessionDroits(),
               venteDroits});
  d.push_back({classe::Timp_SimCesP_V2, "IMPSIMCIR", FormePied::A, true, IntercalaireCessionDroits(),
               venteDroits});
  // A donation replaces the opening with the last text, and the lines about the transfer are built
  // from the job's rows besides the four listed here.
  const IntercalaireAffaires entreprise{
      3, O, "", "Entête de chapitre...", 3, "DIVUVA;CESSION D'ENTREPRISE INDIVIDUELLE ;", true,
      {L{4, O, "Généralités;"}, L{5, O, "Plus-values professionnelles;"},
       L{6, O, "Plus-value sur immobilier d'exploitation;"},
       L{7, O, "Détail du calcul des plus-values;"}},
      LignesDeDonnees::Transfert, "DIVUVA;DONATION DE L'ENTREPRISE INDIVIDUELLE ;"};
  // The cover is entry 2 and the divider entry 3, both fixed, so the running counter plays no part
  // in numbering them.
  d.push_back({classe::Timp_SimCessEI_V2, "IMPCESSEI", FormePied::A, true, entreprise,
               GardeVente(DesignationGarde::FormulesPolitesse, "Simulation Cession d'Ent. Ind.", 2)});
  d.push_back({classe::TImp_Synth_SimCess_V2, "IMPSYNCE", FormePied::E, true,
               {2, V, "Simulation de Cession", "Entête de chapitre", 1,
                "DIVUVA; PATRIMOINE PROFESSIONNEL ;", true,
                {L{3, V, "Synthèse;"}, L{4, V, "Synthèse budgétaire;"}},
                LignesDeDonnees::Aucune, ""},
               {}});
  // Only field 4 is listed as a fixed line, because fields 5 to 14 carry the buyers' names that
  // the Acquereurs lines are built from.
  d.push_back({classe::Timp_ReprPP_V2, "IMPSIMPP", FormePied::C, true,
               IntercalaireReprise(2, "Reprise de société à l'IS (personne physique)",
                                   {L{4, N, "Informations générales;"}},
                                   LignesDeDonnees::Acquereurs),
               GardeReprise(kRepriseIS, "PAR DES PERSONNES PHYSIQUES")});
  d.push_back({classe::Timp_ReprFam_V2, "IMPSIMFAM", FormePied::C, true,
               IntercalaireReprise(2, "Reprise de société à l'IS (par le groupe familial)",
                                   LignesToutesN(4, {"Informations générales",
                                                     "Réinvestissement du crédit-vendeur"})),
               GardeReprise(kRepriseIS, "PAR LE GROUPE FAMILIAL")});
  // Without a divider the description stays empty. Footer form F prints NomPiedF, which the
  // holding driver fills in before the first page.
  d.push_back({classe::Timp_ReprH1_V2, "IMPSIMH1", FormePied::F, false, {},
               GardeReprise(kRepriseIS, "HOLDING DE REPRISE  (Régime d'intégration fiscale)")});
  d.push_back({classe::Timp_ReprH2_V2, "IMPSIMH2", FormePied::C, false, {},
               GardeReprise(kRepriseIS, "HOLDING DE REPRISE  (Régime mère-fille)")});
  // The cover takes number 2 because the divider is entry 3.
  d.push_back({classe::Timp_ReprEI_V2, "IMPSIMEI", FormePied::C, true,
               IntercalaireReprise(3, "Reprise d'une entreprise individuelle",
                                   LignesToutesN(4, {"Informations générales", "Paramètres du BIC",
                                                     "Synthèse des résultats",
                                                     "Tableau d'amortissement de l'emprunt"})),
               GardeReprise("REPRISE D'ENTREPRISE", "ENTREPRISE INDIVIDUELLE", 2)});
  return d;
}

}  // namespace

const std::vector<DescriptionRapportAffaires>& DescriptionsRapportsAffaires() {
  // Built once, on the first call, and kept until the program ends. Each report holds a reference
  // to its own entry, so the vector must not be changed or rebuilt afterwards.
  static const std::vector<DescriptionRapportAffaires> descriptions = Descriptions();
  return descriptions;
}

}  // namespace velmora
