// The branch tables of the data collection and of the batch of ticked
// simulations: which producers run for a print code or a simulation kind, in
// which order, with which arguments and gauge positions.
#include <initializer_list>
#include <utility>

#include "foundation/print_jobs/rows/job_rows.h"
#include "wizard/collect/data_collection.h"

namespace velmora {
namespace {

using E = EtapeCollecte;

E Appel(std::string nom, SourceCle source = SourceCle::Sujet) {
  E e;
  e.producteur = std::move(nom);
  e.source = source;
  return e;
}

// A header writer: (key, 1 copy, J, section flags).
E Entete(std::string nom, std::string drapeaux, SourceCle source = SourceCle::Sujet) {
  E e = Appel(std::move(nom), source);
  e.exemplaires = 1;
  e.drapeaux = std::move(drapeaux);
  return e;
}

E AvecOption(std::string nom, std::string option, SourceCle source = SourceCle::Sujet) {
  E e = Appel(std::move(nom), source);
  e.option = std::move(option);
  return e;
}

E Copies(std::string nom, SourceCle source = SourceCle::Sujet) {
  E e = Appel(std::move(nom), source);
  e.exemplaires = 1;
  return e;
}

E Jauge(int position) {
  E e;
  e.genre = GenreEtape::Jauge;
  e.valeur = position;
  return e;
}

E Ajoute() {
  E e;
  e.genre = GenreEtape::AjouteCle;
  return e;
}

E Assistant(int valeur) {
  E e;
  e.genre = GenreEtape::Assistant;
  e.valeur = valeur;
  return e;
}

E Efface() { return Appel("SupprimeLignesInterfa", SourceCle::Aucune); }

E Ligne(std::string code, std::string texte, SourceCle source) {
  E e = Appel("EcritLigneInterfa", source);
  e.code = std::move(code);
  e.texte = std::move(texte);
  return e;
}

// Calls each followed by its gauge position.
std::vector<E> Suite(std::vector<E> appels, std::initializer_list<int> positions) {
  std::vector<E> r;
  auto p = positions.begin();
  for (auto& a : appels) {
    r.push_back(std::move(a));
    if (p != positions.end()) r.push_back(Jauge(*p++));
  }
  return r;
}

std::vector<E> Plus(std::vector<E> a, std::initializer_list<E> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A header writer with its section writers of (key, J).
std::vector<E> Etude(const std::string& entete, const std::string& drapeaux,
                     std::initializer_list<const char*> sections,
                     std::initializer_list<int> positions) {
  std::vector<E> appels{Entete(entete, drapeaux)};
  for (const char* s : sections) appels.push_back(Appel(s));
  return Suite(std::move(appels), positions);
}

std::vector<E> Madelin(SourceCle source) {
  return {Entete("EcritEnteteMadelin", "OOOOOOOOOO", source),
          Appel("EcritMargesMadelin", source),
          Appel("EcritIncidenceFiscaleMadelin", source),
          Appel("EcritEvolutionCompteMadelin", source),
          Appel("EcritEvolutionRentesMadelin", source),
          Appel("EcritReinvestissementCapitalMadelin", source),
          AvecOption("EcritReinvestissementRenteMadelin", "N", source),
          AvecOption("EcritReinvestissementRenteMadelin", "O", source)};
}

BrancheCollecte B(std::vector<std::string> codes, std::vector<E> etapes) {
  return BrancheCollecte{std::move(codes), std::move(etapes)};
}

// Gauge 50, one producer of (S, J), J added.
BrancheCollecte Generique(const std::string& code, const std::string& producteur) {
  return B({code}, {Jauge(50), Appel(producteur), Ajoute()});
}

std::vector<BrancheCollecte> ConstruitBranchesCollecte() {
  std::vector<BrancheCollecte> b;
  b.push_back(B({"IMPSIMPNF"}, {Entete("PrepareImpPnf", "OOO"), Ajoute()}));
  b.push_back(B({"IMPSIMAVN"}, {Entete("PrepareImpAssVieN", "OOO"), Ajoute()}));
  b.push_back(B({"IMPSIMISF"},
                {Jauge(30), Appel("AlloueSimulationIFI", SourceCle::Aucune),
                 Entete("PrepareImpSimisf", "OOO", SourceCle::Client),
                 Appel("LibereSimulationIFI", SourceCle::Aucune), Jauge(60), Ajoute(), Jauge(100)}));
  b.push_back(B({"IMPVELMIR"},
                Plus(Etude("EcritEnteteImpSimAcquisImmo", "OOOOOOO",
                           {"EcritParametresSimAcquisImmo", "EcritFiscaliteSimAcquisImmo"},
                           {30, 60, 90}),
                     {Ajoute()})));
  b.push_back(B({"IMPVELMOR"},
                Etude("EcritEnteteImpSimAcquisImmoNv", "OOOOOOOO",
                      {"EcritParametresSimAcquisImmoNv", "EcritFiscaliteSimAcquisImmoNv"},
                      {30, 60, 90})));
  b.push_back(B({"IMPVELMORRF"},
                Etude("EcritEnteteImpSimAcquisImmoRF", "OOOOOOOO",
                      {"EcritParametresSimAcquisImmoRF", "EcritFiscaliteSimAcquisImmoRF"},
                      {30, 60, 90})));
  b.push_back(B({"IMPSIMSCI"},
                Etude("EcritEnteteImpSimSCI", "OOOOOOOOOOOOOOO",
                      {"EcritParametresSimSCI", "EcritFiscaliteSimSCI",
                       "EcritSocieteExploitationSimSCI"},
                      {30, 60, 60, 60})));
  b.push_back(B({"IMPRACH"}, {Copies("ImprimeRachatsPartiels"), Ajoute()}));
  const auto etude = [&b](const char* code, const char* entete,
                          std::initializer_list<const char*> sections,
                          std::initializer_list<int> positions) {
    b.push_back(B({code}, Plus(Etude(entete, "OOOOOOO", sections, positions), {Ajoute()})));
  };
  etude("IMPPPRP", "ImprimeEnteteRetraitsPartielsPP",
        {"ImprimeParametresRetraitsPartielsPP", "ImprimeEvolutionCapitalisationRetraitsPartielsPP",
         "ImprimeEvolutionRetraitsRetraitsPartielsPP"},
        {20, 40, 65, 85});
  etude("IMPPPRV", "ImprimeEnteteRenteViagerePP",
        {"ImprimeParametresRenteViagerePP", "ImprimeEvolutionCapitalisationRenteViagerePP",
         "ImprimeEvolutionRentesRenteViagerePP"},
        {20, 40, 65, 85});
  etude("IMPPURP", "ImprimeEnteteRetraitsPartielsPU",
        {"ImprimeParametresRetraitsPartielsPU", "ImprimeEvolutionCapitalisationRetraitsPartielsPU",
         "ImprimeEvolutionRetraitsRetraitsPartielsPU"},
        {20, 40, 65, 85});
  etude("IMPPURV", "ImprimeEnteteRenteViagerePU",
        {"ImprimeParametresRenteViagerePU", "ImprimeEvolutionCapitalisationRenteViagerePU",
         "ImprimeEvolutionRentesRenteViagerePU"},
        {20, 40, 65, 85});
  etude("IMPPPCT", "ImprimeEnteteSortieCapitalPP",
        {"ImprimeParametresSortieCapitalPP", "ImprimeEvolutionSortieCapitalPP"}, {33, 45, 85});
  etude("IMPPUCT", "ImprimeEnteteSortieCapitalPU",
        {"ImprimeParametresSortieCapitalPU", "ImprimeEvolutionSortieCapitalPU"}, {33, 45, 85});
  etude("IMPVLIB", "ImprimeEnteteVersementsLibres",
        {"ImprimeParametresVersementsLibres", "ImprimeEvolutionVersementsLibres"}, {33, 45, 85});
  etude("IMPVLIBRV", "ImprimeEnteteVersLibresRenteViagere",
        {"ImprimeParametresVersLibresRenteViagere", "ImprimeEvolutionCompteVersLibresRenteViagere",
         "ImprimeEvolutionRentesVersLibresRenteViagere"},
        {33, 45, 72, 85});
  b.push_back(B({"IMPMADEL"},
                Plus(Suite(Madelin(SourceCle::Sujet), {5, 15, 30, 45, 55, 70, 85, 95}), {Ajoute()})));
  {
    E avance;
    avance.genre = GenreEtape::AvanceCle;
    auto etapes = Suite(Madelin(SourceCle::Sujet), {6, 12, 18, 24, 30, 36, 42, 48});
    etapes.push_back(Ajoute());
    etapes.push_back(avance);
    for (auto& e : Suite(Madelin(SourceCle::Second), {54, 60, 66, 72, 78, 84, 90, 96}))
      etapes.push_back(std::move(e));
    etapes.push_back(Ajoute());
    b.push_back(B({"IMPMADEL3"}, std::move(etapes)));
  }
  etude("IMPPPVE", "EcritEnteteVieEntierePP",
        {"EcritParametresVieEntierePP", "EcritEvolutionVieEntierePP"}, {33, 65, 90});
  etude("IMPPUVE", "EcritEnteteVieEntierePU",
        {"EcritParametresVieEntierePU", "EcritEvolutionVieEntierePU"}, {33, 65, 90});
  etude("IMPPUVU", "EcritEnteteVieEntiereAutofinancee",
        {"EcritParametresVieEntiereAutofinancee", "EcritEvolutionVieEntiereAutofinancee"},
        {33, 65, 90});
  b.push_back(B({"IMPPROJ"}, {Jauge(50), Copies("PrepareImpProj"), Ajoute()}));
  b.push_back(B({"IMPPROJP"}, {Jauge(50), Copies("ImprimeProjectionPrevoyance"), Ajoute()}));
  // The chapter "Emprunt" prints the household's loans (mode "1"); the
  // loans list's "IMPSIMTMP" one loan's schedule.
  b.push_back(B({"IMPEMPR"}, {Jauge(15), Assistant(0), AvecOption("PrepareImpEmpr", "1"),
                              Assistant(1), Ajoute()}));
  b.push_back(Generique("IMPPLUVAIR", "PrepareImpPluVaIR"));
  b.push_back(Generique("IMPSIMLMP", "PrepareImpSimLMP"));
  b.push_back(Generique("IMPSIMNLMP", "PrepareImpSimNLMP"));
  b.push_back(Generique("IMPSIMNBIC", "PrepareImpSimNBIC"));
  b.push_back(B({"IMPPLUVAIM"}, {Jauge(50), Copies("PrepareImpPluVaIM"), Ajoute()}));
  b.push_back(Generique("IMPKDECES", "ImprimeCapitalDeces"));
  b.push_back(Generique("IMPREVTMP", "ImprimeCapitalDecesRenteTemporaire"));
  b.push_back(Generique("IMPREVIAG", "ImprimeCapitalDecesRenteViagere"));
  b.push_back(Generique("IMPNOTES", "PrepareImpNotes"));
  b.push_back(B({"IMPPDIFF"}, {Jauge(50), Appel("CollecteImpPdiff", SourceCle::Aucune), Ajoute()}));
  b.push_back(B({"IMPSIMTMP"},
                {Jauge(50), Assistant(0), Appel("PrepareImpEmpr"), Assistant(1), Ajoute()}));
  b.push_back(Generique("IMPDOCU", "PrepareImpDocu"));
  b.push_back(Generique("IMPSIMCES", "PrepareImpSimCes"));
  b.push_back(Generique("IMPSIMCIR", "PrepareImpSimCIR"));
  b.push_back(Generique("IMPSIMCFD", "PrepareImpSimCFD"));
  {
    E entete = Appel("EcritEntetePERP");
    entete.drapeaux = "OOOOOOOON";
    b.push_back(B({"IMPPERP"},
                  Plus({Jauge(25), Appel("ChargeSimulationPERP")},
                       {entete, Jauge(35), Appel("EcritMargesPERP"), Jauge(45),
                        Appel("EcritIncidenceFiscalePERP"), Jauge(55),
                        Appel("EcritEvolutionComptePERP"), Jauge(65),
                        Appel("EcritEvolutionRentesPERP"), Jauge(75),
                        Appel("EcritReinvestissementCapitalPERP"), Jauge(85),
                        AvecOption("EcritReinvestissementRentePERP", "N"), Jauge(95), Ajoute()})));
  }
  b.push_back(Generique("IMPNEWPER", "ImprimeNouveauPER"));
  b.push_back(B({"IMPCEIMM1", "IMPCEIMM2", "IMPCEIMM3"},
                {Jauge(50), Appel("PrepareImpCEImm3"), Ajoute()}));
  b.push_back(B({"IMPSYNCE"}, {Jauge(50), Appel("PrepareImpSynCE", SourceCle::SujetLong), Ajoute()}));
  b.push_back(B({"IMPSYNCOMP"}, {Jauge(50), Ajoute()}));
  b.push_back(Generique("IMPSIMPP", "PrepareImpSimPP"));
  b.push_back(Generique("IMPSIMFAM", "PrepareImpSimFam"));
  b.push_back(Generique("IMPSIMH1", "PrepareImpSimH1"));
  b.push_back(B({"IMPSIMMIS"},
                {Jauge(50), Appel("EcritEnteteImpSimMIS"), Appel("EcritEtudeSimMIS"), Ajoute()}));
  b.push_back(Generique("IMPSIMH2", "PrepareImpSimH2"));
  b.push_back(Generique("IMPSIMEI", "PrepareImpSimEI"));
  b.push_back(Generique("IMPCESSEI", "PrepareImpCessEI"));
  b.push_back(Generique("IMPCESSEIG", "PrepareImpCessEIG"));
  b.push_back(Generique("IMPSELARL", "PrepareImpSelarl"));
  b.push_back(Generique("IMPSELARL2", "PrepareImpSelarl2"));
  b.push_back(Generique("IMPSELARL3", "PrepareImpSelarl3"));
  b.push_back(Generique("IMPBIC", "PrepareImpBic"));
  b.push_back(Generique("IMPBICV", "PrepareImpBicV"));
  b.push_back(Generique("IMPBICS", "PrepareImpBicS"));
  b.push_back(Generique("IMPSELDEMBR", "PrepareImpSelDembr"));
  b.push_back(Generique("IMPPROJPAT", "PrepareImpProjPat"));
  b.push_back(Generique("IMPPROJBUD", "PrepareImpProjBud"));
  {
    E projection = Appel("PrepareImpProject");
    projection.passeJauge = true;
    b.push_back(B({"IMPPROJECT"}, {Jauge(10), projection, Ajoute()}));
  }
  {
    E bouclier = Appel("PrepareImpSimUBF", SourceCle::Aucune);
    bouclier.genre = GenreEtape::AppelParObjet;
    b.push_back(B({"IMPSIMUBF"}, {Jauge(50), bouclier, Ajoute()}));
  }
  // The tax synthesis, whose chapter box the wizard hides, prints by its
  // code the sections the dossier holds.
  b.push_back(B({"IMPSYFI"}, {Jauge(50), Copies("PrepareImpSyfi", SourceCle::Client), Ajoute()}));
  b.push_back(B({"IMPTALMO"},
                {Jauge(50), Ligne(kLigneOptions, "IMPTALMO,1,,,,", SourceCle::Aucune),
                 Ligne(kLigneNumeroClient, ",", SourceCle::Sujet), Ajoute()}));
  return b;
}

// Every batch branch ends with J added (the work record of the free-payments
// annuity study is released after that).
std::vector<BrancheCollecte> ConstruitBranchesLot() {
  std::vector<BrancheCollecte> b;
  const auto lot = [&b](const char* nature, std::vector<E> etapes) {
    etapes.push_back(Ajoute());
    b.push_back(B({nature}, std::move(etapes)));
  };
  const auto etude = [&lot](const char* nature, const char* entete, const char* drapeaux,
                            std::initializer_list<const char*> sections,
                            std::initializer_list<int> positions) {
    lot(nature, Etude(entete, drapeaux, sections, positions));
  };
  // The rows of a study written after the job's old rows are erased.
  const auto refaite = [&lot](const char* nature, const char* entete,
                              std::initializer_list<const char*> sections,
                              std::initializer_list<int> positions) {
    std::vector<E> appels{Appel(entete)};
    for (const char* s : sections) appels.push_back(Appel(s));
    std::vector<E> etapes{Efface()};
    for (auto& e : Suite(std::move(appels), positions)) etapes.push_back(std::move(e));
    lot(nature, std::move(etapes));
  };

  etude("VELMIR", "EcritEnteteImpSimAcquisImmo", "OOOOOOO",
        {"EcritParametresSimAcquisImmo", "EcritFiscaliteSimAcquisImmo"}, {30, 60, 90});
  etude("VELMOR", "EcritEnteteImpSimAcquisImmoRF", "OOOOOOOOO",
        {"EcritParametresSimAcquisImmoRF", "EcritFiscaliteSimAcquisImmoRF"}, {30, 60, 90});
  lot("RACHPART", {Copies("ImprimeRachatsPartiels")});
  etude("PPRACPAR", "ImprimeEnteteRetraitsPartielsPP", "OOOOOOO",
        {"ImprimeParametresRetraitsPartielsPP", "ImprimeEvolutionCapitalisationRetraitsPartielsPP",
         "ImprimeEvolutionRetraitsRetraitsPartielsPP"},
        {20, 40, 65, 85});
  etude("PPRENTVI", "ImprimeEnteteRenteViagerePP", "OOOOOOO",
        {"ImprimeParametresRenteViagerePP", "ImprimeEvolutionCapitalisationRenteViagerePP",
         "ImprimeEvolutionRentesRenteViagerePP"},
        {20, 40, 65, 85});
  etude("PURACPAR", "ImprimeEnteteRetraitsPartielsPU", "OOOOOOO",
        {"ImprimeParametresRetraitsPartielsPU", "ImprimeEvolutionCapitalisationRetraitsPartielsPU",
         "ImprimeEvolutionRetraitsRetraitsPartielsPU"},
        {20, 40, 65, 85});
  etude("PURENTVI", "ImprimeEnteteRenteViagerePU", "OOOOOOO",
        {"ImprimeParametresRenteViagerePU", "ImprimeEvolutionCapitalisationRenteViagerePU",
         "ImprimeEvolutionRentesRenteViagerePU"},
        {20, 40, 65, 85});
  etude("PPCAPTER", "ImprimeEnteteSortieCapitalPP", "OOOOOOO",
        {"ImprimeParametresSortieCapitalPP", "ImprimeEvolutionSortieCapitalPP"}, {33, 45, 85});
  etude("PUCAPTER", "ImprimeEnteteSortieCapitalPU", "OOOOOOO",
        {"ImprimeParametresSortieCapitalPU", "ImprimeEvolutionSortieCapitalPU"}, {33, 45, 85});
  etude("VERSLIBR", "ImprimeEnteteVersementsLibres", "OOOOOOO",
        {"ImprimeParametresVersementsLibres", "ImprimeEvolutionVersementsLibres"}, {33, 45, 85});
  {
    std::vector<E> etapes{Appel("AllocateFreePaymentsAnnuityStudy", SourceCle::Aucune)};
    for (auto& e : Etude("ImprimeEnteteVersLibresRenteViagere", "OOOOOOO",
                         {"ImprimeParametresVersLibresRenteViagere",
                          "ImprimeEvolutionCompteVersLibresRenteViagere",
                          "ImprimeEvolutionRentesVersLibresRenteViagere"},
                         {33, 45, 72, 85}))
      etapes.push_back(std::move(e));
    etapes.push_back(Ajoute());
    etapes.push_back(Appel("ReleaseFreePaymentsAnnuityStudy", SourceCle::Aucune));
    b.push_back(B({"VLIBVIAG"}, std::move(etapes)));
  }
  lot("IMPSIMNLMP", {Appel("PrepareImpSimNBIC")});
  lot("IMPKDECES", {Appel("ImprimeCapitalDeces")});
  lot("IMPREVTMP", {Appel("ImprimeCapitalDecesRenteTemporaire")});
  lot("IMPREVIAG", {Appel("ImprimeCapitalDecesRenteViagere")});
  lot("SIMCES", {Efface(), Appel("PrepareImpSimCes"), Jauge(50)});
  {
    std::vector<E> etapes{Appel("ChargeSimulationCessionEI"), Efface()};
    for (auto& e : Suite({Appel("EcritEnteteImpCessEI"), Appel("EcritPlusValuesProCessEI"),
                          Appel("EcritElementsActifCessEI"), Appel("EcritLocationGeranceCessEI"),
                          Appel("EcritPlusValuesAmortissablesCessEI"),
                          Appel("EcritReinvestissementCessEI"), Appel("EcritImmeublesCessEI"),
                          Appel("EcritDetailCalculCessEI")},
                         {10, 14, 28, 42, 56, 70, 84, 98}))
      etapes.push_back(std::move(e));
    lot("SIMCEEI", std::move(etapes));
  }
  refaite("REPREN1", "EcritEnteteImpSimPP", {"EcritFichesIndividuellesSimPP"}, {40, 80});
  refaite("REPREN2", "EcritEnteteImpSimH1", {"EcritRentabiliteSimH1"}, {40, 80});
  refaite("REPREN3", "EcritEnteteImpSimH2", {"EcritTresorerieHoldingSimH2"}, {40, 80});
  refaite("REPREN4", "EcritEnteteImpSimFam", {"EcritCreditVendeurSimFam"}, {40, 80});
  refaite("REPRENEI", "EcritEnteteImpSimEI", {"EcritParametresSimEI", "EcritResultatSimEI"},
          {30, 60, 90});
  refaite("SIM_SEL", "EcritEnteteImpSelarl",
          {"EcritCessionSelarl", "EcritConstitutionSelarl", "EcritSituationVendeurSelarl",
           "EcritComptesExploitationSelarl", "EcritResultatsFiscauxSelarl",
           "EcritTresoreriesSelarl", "EcritBudgetsSelarl", "EcritAnnexeIndividuelleSelarl",
           "EcritAnnexeSocieteSelarl", "EcritBilanSelarl", "EcritRetraiteSelarl"},
          {10, 20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100});
  refaite("SIM_SEL2", "EcritEnteteImpSelarl2",
          {"EcritCaracteristiquesSelarl2", "EcritMiseEnSocieteSelarl2",
           "EcritCompteExploitationIndividuelSelarl2", "EcritCompteExploitationSocieteSelarl2",
           "EcritResultatsFiscauxSelarl2", "EcritTresoreriesSelarl2", "EcritBudgetsSelarl2",
           "EcritAnnexeIndividuelleSelarl2", "EcritAnnexeSocieteSelarl2", "EcritBilanSelarl2",
           "EcritRetraiteSelarl2"},
          {10, 20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100});
  refaite("SIM_BIC", "EcritEnteteImpBic",
          {"EcritCaracteristiquesBic", "EcritMiseEnSocieteBic",
           "EcritCompteExploitationIndividuelBic", "EcritCompteExploitationSocieteBic",
           "EcritResultatsFiscauxBic", "EcritTresoreriesBic", "EcritBudgetsBic",
           "EcritAnnexeIndividuelleBic", "EcritAnnexeSocieteBic", "EcritBilanBic",
           "EcritRetraiteBic"},
          {10, 20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100});
  refaite("SIM_BICV", "EcritEnteteImpBicV",
          {"EcritCessionBicV", "EcritConstitutionBicV", "EcritSituationVendeurBicV",
           "EcritComptesExploitationBicV", "EcritResultatsFiscauxBicV", "EcritTresoreriesBicV",
           "EcritBudgetsBicV", "EcritAnnexeIndividuelleBicV", "EcritAnnexeSocieteBicV",
           "EcritBilanBicV", "EcritRetraiteBicV"},
          {20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 98, 100});
  refaite("PUDEMEMB", "EcritEnteteImpSelDembr", {"EcritEtudeSelDembr"}, {10, 20});
  return b;
}

}  // namespace

const std::vector<BrancheCollecte>& BranchesCollecte() {
  static const std::vector<BrancheCollecte> branches = ConstruitBranchesCollecte();
  return branches;
}

const std::vector<BrancheCollecte>& BranchesLot() {
  static const std::vector<BrancheCollecte> branches = ConstruitBranchesLot();
  return branches;
}

}  // namespace velmora
