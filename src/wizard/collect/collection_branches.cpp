// The branch tables of the data collection and of the batch of ticked
// simulations: which producers run for a print code or a simulation kind, in
// which order, with which arguments and gauge positions.
#include <initializer_list>
#include <utility>

#include "foundation/print_jobs/rows/job_rows.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_list.h"

namespace velmora {
namespace {

using E = EtapeCollecte;
namespace P = producteur;

E Appel(NomProducteur nom, SourceCle source = SourceCle::Sujet) {
  E e;
  e.producteur = nom;
  e.source = source;
  return e;
}

// A header writer: (key, 1 copy, J, section flags).
E Entete(NomProducteur nom, std::string drapeaux, SourceCle source = SourceCle::Sujet) {
  E e = Appel(nom, source);
  e.exemplaires = 1;
  e.drapeaux = std::move(drapeaux);
  return e;
}

E AvecOption(NomProducteur nom, std::string option, SourceCle source = SourceCle::Sujet) {
  E e = Appel(nom, source);
  e.option = std::move(option);
  return e;
}

E Copies(NomProducteur nom, SourceCle source = SourceCle::Sujet) {
  E e = Appel(nom, source);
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

E Efface() { return Appel(P::SupprimeLignesInterfa, SourceCle::Aucune); }

E Ligne(std::string code, std::string texte, SourceCle source) {
  E e = Appel(P::EcritLigneInterfa, source);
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
std::vector<E> Etude(NomProducteur entete, const std::string& drapeaux,
                     std::initializer_list<NomProducteur> sections,
                     std::initializer_list<int> positions) {
  std::vector<E> appels{Entete(entete, drapeaux)};
  for (NomProducteur s : sections) appels.push_back(Appel(s));
  return Suite(std::move(appels), positions);
}

std::vector<E> Madelin(SourceCle source) {
  return {Entete(P::EcritEnteteMadelin, "OOOOOOOOOO", source),
          Appel(P::EcritMargesMadelin, source),
          Appel(P::EcritIncidenceFiscaleMadelin, source),
          Appel(P::EcritEvolutionCompteMadelin, source),
          Appel(P::EcritEvolutionRentesMadelin, source),
          Appel(P::EcritReinvestissementCapitalMadelin, source),
          AvecOption(P::EcritReinvestissementRenteMadelin, "N", source),
          AvecOption(P::EcritReinvestissementRenteMadelin, "O", source)};
}

BrancheCollecte B(std::vector<std::string> codes, std::vector<E> etapes) {
  return BrancheCollecte{std::move(codes), std::move(etapes)};
}

// Gauge 50, one producer of (S, J), J added.
BrancheCollecte Generique(const std::string& code, NomProducteur nom) {
  return B({code}, {Jauge(50), Appel(nom), Ajoute()});
}

std::vector<BrancheCollecte> ConstruitBranchesCollecte() {
  std::vector<BrancheCollecte> b;
  b.push_back(B({"IMPSIMPNF"}, {Entete(P::PrepareImpPnf, "OOO"), Ajoute()}));
  b.push_back(B({"IMPSIMAVN"}, {Entete(P::PrepareImpAssVieN, "OOO"), Ajoute()}));
  b.push_back(B({"IMPSIMISF"}, {Jauge(30), Appel(P::AlloueSimulationIFI, SourceCle::Aucune),
                                Entete(P::PrepareImpSimisf, "OOO", SourceCle::Client),
                                Appel(P::LibereSimulationIFI, SourceCle::Aucune), Jauge(60),
                                Ajoute(), Jauge(100)}));
  b.push_back(
      B({"IMPVELMIR"},
        Plus(Etude(P::EcritEnteteImpSimAcquisImmo, "OOOOOOO",
                   {P::EcritParametresSimAcquisImmo, P::EcritFiscaliteSimAcquisImmo}, {30, 60, 90}),
             {Ajoute()})));
  b.push_back(B({"IMPVELMOR"},
                Etude(P::EcritEnteteImpSimAcquisImmoNv, "OOOOOOOO",
                      {P::EcritParametresSimAcquisImmoNv, P::EcritFiscaliteSimAcquisImmoNv},
                      {30, 60, 90})));
  b.push_back(B({"IMPVELMORRF"},
                Etude(P::EcritEnteteImpSimAcquisImmoRF, "OOOOOOOO",
                      {P::EcritParametresSimAcquisImmoRF, P::EcritFiscaliteSimAcquisImmoRF},
                      {30, 60, 90})));
  b.push_back(B({"IMPSIMSCI"},
                Etude(P::EcritEnteteImpSimSCI, "OOOOOOOOOOOOOOO",
                      {P::EcritParametresSimSCI, P::EcritFiscaliteSimSCI,
                       P::EcritSocieteExploitationSimSCI},
                      {30, 60, 60, 60})));
  b.push_back(B({"IMPRACH"}, {Copies(P::ImprimeRachatsPartiels), Ajoute()}));
  const auto etude = [&b](const char* code, NomProducteur entete,
                          std::initializer_list<NomProducteur> sections,
                          std::initializer_list<int> positions) {
    b.push_back(B({code}, Plus(Etude(entete, "OOOOOOO", sections, positions), {Ajoute()})));
  };
  etude(
      "IMPPPRP", P::ImprimeEnteteRetraitsPartielsPP,
      {P::ImprimeParametresRetraitsPartielsPP, P::ImprimeEvolutionCapitalisationRetraitsPartielsPP,
       P::ImprimeEvolutionRetraitsRetraitsPartielsPP},
      {20, 40, 65, 85});
  etude("IMPPPRV", P::ImprimeEnteteRenteViagerePP,
        {P::ImprimeParametresRenteViagerePP, P::ImprimeEvolutionCapitalisationRenteViagerePP,
         P::ImprimeEvolutionRentesRenteViagerePP},
        {20, 40, 65, 85});
  etude(
      "IMPPURP", P::ImprimeEnteteRetraitsPartielsPU,
      {P::ImprimeParametresRetraitsPartielsPU, P::ImprimeEvolutionCapitalisationRetraitsPartielsPU,
       P::ImprimeEvolutionRetraitsRetraitsPartielsPU},
      {20, 40, 65, 85});
  etude("IMPPURV", P::ImprimeEnteteRenteViagerePU,
        {P::ImprimeParametresRenteViagerePU, P::ImprimeEvolutionCapitalisationRenteViagerePU,
         P::ImprimeEvolutionRentesRenteViagerePU},
        {20, 40, 65, 85});
  etude("IMPPPCT", P::ImprimeEnteteSortieCapitalPP,
        {P::ImprimeParametresSortieCapitalPP, P::ImprimeEvolutionSortieCapitalPP}, {33, 45, 85});
  etude("IMPPUCT", P::ImprimeEnteteSortieCapitalPU,
        {P::ImprimeParametresSortieCapitalPU, P::ImprimeEvolutionSortieCapitalPU}, {33, 45, 85});
  etude("IMPVLIB", P::ImprimeEnteteVersementsLibres,
        {P::ImprimeParametresVersementsLibres, P::ImprimeEvolutionVersementsLibres}, {33, 45, 85});
  etude(
      "IMPVLIBRV", P::ImprimeEnteteVersLibresRenteViagere,
      {P::ImprimeParametresVersLibresRenteViagere, P::ImprimeEvolutionCompteVersLibresRenteViagere,
       P::ImprimeEvolutionRentesVersLibresRenteViagere},
      {33, 45, 72, 85});
  b.push_back(
      B({"IMPMADEL"},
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
  etude("IMPPPVE", P::EcritEnteteVieEntierePP,
        {P::EcritParametresVieEntierePP, P::EcritEvolutionVieEntierePP}, {33, 65, 90});
  etude("IMPPUVE", P::EcritEnteteVieEntierePU,
        {P::EcritParametresVieEntierePU, P::EcritEvolutionVieEntierePU}, {33, 65, 90});
  etude("IMPPUVU", P::EcritEnteteVieEntiereAutofinancee,
        {P::EcritParametresVieEntiereAutofinancee, P::EcritEvolutionVieEntiereAutofinancee},
        {33, 65, 90});
  b.push_back(B({"IMPPROJ"}, {Jauge(50), Copies(P::PrepareImpProj), Ajoute()}));
  b.push_back(B({"IMPPROJP"}, {Jauge(50), Copies(P::ImprimeProjectionPrevoyance), Ajoute()}));
  // The chapter "Emprunt" prints the household's loans (mode "1"); the
  // loans list's "IMPSIMTMP" one loan's schedule.
  b.push_back(B({"IMPEMPR"}, {Jauge(15), Assistant(0), AvecOption(P::PrepareImpEmpr, "1"),
                              Assistant(1), Ajoute()}));
  b.push_back(Generique("IMPPLUVAIR", P::PrepareImpPluVaIR));
  b.push_back(Generique("IMPSIMLMP", P::PrepareImpSimLMP));
  b.push_back(Generique("IMPSIMNLMP", P::PrepareImpSimNLMP));
  b.push_back(Generique("IMPSIMNBIC", P::PrepareImpSimNBIC));
  b.push_back(B({"IMPPLUVAIM"}, {Jauge(50), Copies(P::PrepareImpPluVaIM), Ajoute()}));
  b.push_back(Generique("IMPKDECES", P::ImprimeCapitalDeces));
  b.push_back(Generique("IMPREVTMP", P::ImprimeCapitalDecesRenteTemporaire));
  b.push_back(Generique("IMPREVIAG", P::ImprimeCapitalDecesRenteViagere));
  b.push_back(Generique("IMPNOTES", P::PrepareImpNotes));
  b.push_back(
      B({"IMPPDIFF"}, {Jauge(50), Appel(P::CollecteImpPdiff, SourceCle::Aucune), Ajoute()}));
  b.push_back(B({"IMPSIMTMP"},
                {Jauge(50), Assistant(0), Appel(P::PrepareImpEmpr), Assistant(1), Ajoute()}));
  b.push_back(Generique("IMPDOCU", P::PrepareImpDocu));
  b.push_back(Generique("IMPSIMCES", P::PrepareImpSimCes));
  b.push_back(Generique("IMPSIMCIR", P::PrepareImpSimCIR));
  b.push_back(Generique("IMPSIMCFD", P::PrepareImpSimCFD));
  {
    E entete = Appel(P::EcritEntetePERP);
    entete.drapeaux = "OOOOOOOON";
    b.push_back(B({"IMPPERP"},
                  Plus({Jauge(25), Appel(P::ChargeSimulationPERP)},
                       {entete, Jauge(35), Appel(P::EcritMargesPERP), Jauge(45),
                        Appel(P::EcritIncidenceFiscalePERP), Jauge(55),
                        Appel(P::EcritEvolutionComptePERP), Jauge(65),
                        Appel(P::EcritEvolutionRentesPERP), Jauge(75),
                        Appel(P::EcritReinvestissementCapitalPERP), Jauge(85),
                        AvecOption(P::EcritReinvestissementRentePERP, "N"), Jauge(95), Ajoute()})));
  }
  b.push_back(Generique("IMPNEWPER", P::ImprimeNouveauPER));
  b.push_back(B({"IMPCEIMM1", "IMPCEIMM2", "IMPCEIMM3"},
                {Jauge(50), Appel(P::PrepareImpCEImm3), Ajoute()}));
  b.push_back(
      B({"IMPSYNCE"}, {Jauge(50), Appel(P::PrepareImpSynCE, SourceCle::SujetLong), Ajoute()}));
  b.push_back(B({"IMPSYNCOMP"}, {Jauge(50), Ajoute()}));
  b.push_back(Generique("IMPSIMPP", P::PrepareImpSimPP));
  b.push_back(Generique("IMPSIMFAM", P::PrepareImpSimFam));
  b.push_back(Generique("IMPSIMH1", P::PrepareImpSimH1));
  b.push_back(B({"IMPSIMMIS"},
                {Jauge(50), Appel(P::EcritEnteteImpSimMIS), Appel(P::EcritEtudeSimMIS), Ajoute()}));
  b.push_back(Generique("IMPSIMH2", P::PrepareImpSimH2));
  b.push_back(Generique("IMPSIMEI", P::PrepareImpSimEI));
  b.push_back(Generique("IMPCESSEI", P::PrepareImpCessEI));
  b.push_back(Generique("IMPCESSEIG", P::PrepareImpCessEIG));
  b.push_back(Generique("IMPSELARL", P::PrepareImpSelarl));
  b.push_back(Generique("IMPSELARL2", P::PrepareImpSelarl2));
  b.push_back(Generique("IMPSELARL3", P::PrepareImpSelarl3));
  b.push_back(Generique("IMPBIC", P::PrepareImpBic));
  b.push_back(Generique("IMPBICV", P::PrepareImpBicV));
  b.push_back(Generique("IMPBICS", P::PrepareImpBicS));
  b.push_back(Generique("IMPSELDEMBR", P::PrepareImpSelDembr));
  b.push_back(Generique("IMPPROJPAT", P::PrepareImpProjPat));
  b.push_back(Generique("IMPPROJBUD", P::PrepareImpProjBud));
  {
    E projection = Appel(P::PrepareImpProject);
    projection.passeJauge = true;
    b.push_back(B({"IMPPROJECT"}, {Jauge(10), projection, Ajoute()}));
  }
  {
    E bouclier = Appel(P::PrepareImpSimUBF, SourceCle::Aucune);
    bouclier.genre = GenreEtape::AppelParObjet;
    b.push_back(B({"IMPSIMUBF"}, {Jauge(50), bouclier, Ajoute()}));
  }
  // The tax synthesis, whose chapter box the wizard hides, prints by its
  // code the sections the dossier holds.
  b.push_back(B({"IMPSYFI"}, {Jauge(50), Copies(P::PrepareImpSyfi, SourceCle::Client), Ajoute()}));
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
  const auto etude = [&lot](const char* nature, NomProducteur entete, const char* drapeaux,
                            std::initializer_list<NomProducteur> sections,
                            std::initializer_list<int> positions) {
    lot(nature, Etude(entete, drapeaux, sections, positions));
  };
  // The rows of a study written after the job's old rows are erased.
  const auto refaite = [&lot](const char* nature, NomProducteur entete,
                              std::initializer_list<NomProducteur> sections,
                              std::initializer_list<int> positions) {
    std::vector<E> appels{Appel(entete)};
    for (NomProducteur s : sections) appels.push_back(Appel(s));
    std::vector<E> etapes{Efface()};
    for (auto& e : Suite(std::move(appels), positions)) etapes.push_back(std::move(e));
    lot(nature, std::move(etapes));
  };

  etude("VELMIR", P::EcritEnteteImpSimAcquisImmo, "OOOOOOO",
        {P::EcritParametresSimAcquisImmo, P::EcritFiscaliteSimAcquisImmo}, {30, 60, 90});
  etude("VELMOR", P::EcritEnteteImpSimAcquisImmoRF, "OOOOOOOOO",
        {P::EcritParametresSimAcquisImmoRF, P::EcritFiscaliteSimAcquisImmoRF}, {30, 60, 90});
  lot("RACHPART", {Copies(P::ImprimeRachatsPartiels)});
  etude(
      "PPRACPAR", P::ImprimeEnteteRetraitsPartielsPP, "OOOOOOO",
      {P::ImprimeParametresRetraitsPartielsPP, P::ImprimeEvolutionCapitalisationRetraitsPartielsPP,
       P::ImprimeEvolutionRetraitsRetraitsPartielsPP},
      {20, 40, 65, 85});
  etude("PPRENTVI", P::ImprimeEnteteRenteViagerePP, "OOOOOOO",
        {P::ImprimeParametresRenteViagerePP, P::ImprimeEvolutionCapitalisationRenteViagerePP,
         P::ImprimeEvolutionRentesRenteViagerePP},
        {20, 40, 65, 85});
  etude(
      "PURACPAR", P::ImprimeEnteteRetraitsPartielsPU, "OOOOOOO",
      {P::ImprimeParametresRetraitsPartielsPU, P::ImprimeEvolutionCapitalisationRetraitsPartielsPU,
       P::ImprimeEvolutionRetraitsRetraitsPartielsPU},
      {20, 40, 65, 85});
  etude("PURENTVI", P::ImprimeEnteteRenteViagerePU, "OOOOOOO",
        {P::ImprimeParametresRenteViagerePU, P::ImprimeEvolutionCapitalisationRenteViagerePU,
         P::ImprimeEvolutionRentesRenteViagerePU},
        {20, 40, 65, 85});
  etude("PPCAPTER", P::ImprimeEnteteSortieCapitalPP, "OOOOOOO",
        {P::ImprimeParametresSortieCapitalPP, P::ImprimeEvolutionSortieCapitalPP}, {33, 45, 85});
  etude("PUCAPTER", P::ImprimeEnteteSortieCapitalPU, "OOOOOOO",
        {P::ImprimeParametresSortieCapitalPU, P::ImprimeEvolutionSortieCapitalPU}, {33, 45, 85});
  etude("VERSLIBR", P::ImprimeEnteteVersementsLibres, "OOOOOOO",
        {P::ImprimeParametresVersementsLibres, P::ImprimeEvolutionVersementsLibres}, {33, 45, 85});
  {
    std::vector<E> etapes{Appel(P::AllocateFreePaymentsAnnuityStudy, SourceCle::Aucune)};
    for (auto& e : Etude(P::ImprimeEnteteVersLibresRenteViagere, "OOOOOOO",
                         {P::ImprimeParametresVersLibresRenteViagere,
                          P::ImprimeEvolutionCompteVersLibresRenteViagere,
                          P::ImprimeEvolutionRentesVersLibresRenteViagere},
                         {33, 45, 72, 85}))
      etapes.push_back(std::move(e));
    etapes.push_back(Ajoute());
    etapes.push_back(Appel(P::ReleaseFreePaymentsAnnuityStudy, SourceCle::Aucune));
    b.push_back(B({"VLIBVIAG"}, std::move(etapes)));
  }
  lot("IMPSIMNLMP", {Appel(P::PrepareImpSimNBIC)});
  lot("IMPKDECES", {Appel(P::ImprimeCapitalDeces)});
  lot("IMPREVTMP", {Appel(P::ImprimeCapitalDecesRenteTemporaire)});
  lot("IMPREVIAG", {Appel(P::ImprimeCapitalDecesRenteViagere)});
  lot("SIMCES", {Efface(), Appel(P::PrepareImpSimCes), Jauge(50)});
  {
    std::vector<E> etapes{Appel(P::ChargeSimulationCessionEI), Efface()};
    for (auto& e : Suite({Appel(P::EcritEnteteImpCessEI), Appel(P::EcritPlusValuesProCessEI),
                          Appel(P::EcritElementsActifCessEI), Appel(P::EcritLocationGeranceCessEI),
                          Appel(P::EcritPlusValuesAmortissablesCessEI),
                          Appel(P::EcritReinvestissementCessEI), Appel(P::EcritImmeublesCessEI),
                          Appel(P::EcritDetailCalculCessEI)},
                         {10, 14, 28, 42, 56, 70, 84, 98}))
      etapes.push_back(std::move(e));
    lot("SIMCEEI", std::move(etapes));
  }
  refaite("REPREN1", P::EcritEnteteImpSimPP, {P::EcritFichesIndividuellesSimPP}, {40, 80});
  refaite("REPREN2", P::EcritEnteteImpSimH1, {P::EcritRentabiliteSimH1}, {40, 80});
  refaite("REPREN3", P::EcritEnteteImpSimH2, {P::EcritTresorerieHoldingSimH2}, {40, 80});
  refaite("REPREN4", P::EcritEnteteImpSimFam, {P::EcritCreditVendeurSimFam}, {40, 80});
  refaite("REPRENEI", P::EcritEnteteImpSimEI, {P::EcritParametresSimEI, P::EcritResultatSimEI},
          {30, 60, 90});
  refaite("SIM_SEL", P::EcritEnteteImpSelarl,
          {P::EcritCessionSelarl, P::EcritConstitutionSelarl, P::EcritSituationVendeurSelarl,
           P::EcritComptesExploitationSelarl, P::EcritResultatsFiscauxSelarl,
           P::EcritTresoreriesSelarl, P::EcritBudgetsSelarl, P::EcritAnnexeIndividuelleSelarl,
           P::EcritAnnexeSocieteSelarl, P::EcritBilanSelarl, P::EcritRetraiteSelarl},
          {10, 20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100});
  refaite("SIM_SEL2", P::EcritEnteteImpSelarl2,
          {P::EcritCaracteristiquesSelarl2, P::EcritMiseEnSocieteSelarl2,
           P::EcritCompteExploitationIndividuelSelarl2, P::EcritCompteExploitationSocieteSelarl2,
           P::EcritResultatsFiscauxSelarl2, P::EcritTresoreriesSelarl2, P::EcritBudgetsSelarl2,
           P::EcritAnnexeIndividuelleSelarl2, P::EcritAnnexeSocieteSelarl2, P::EcritBilanSelarl2,
           P::EcritRetraiteSelarl2},
          {10, 20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100});
  refaite("SIM_BIC", P::EcritEnteteImpBic,
          {P::EcritCaracteristiquesBic, P::EcritMiseEnSocieteBic,
           P::EcritCompteExploitationIndividuelBic, P::EcritCompteExploitationSocieteBic,
           P::EcritResultatsFiscauxBic, P::EcritTresoreriesBic, P::EcritBudgetsBic,
           P::EcritAnnexeIndividuelleBic, P::EcritAnnexeSocieteBic, P::EcritBilanBic,
           P::EcritRetraiteBic},
          {10, 20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100});
  refaite("SIM_BICV", P::EcritEnteteImpBicV,
          {P::EcritCessionBicV, P::EcritConstitutionBicV, P::EcritSituationVendeurBicV,
           P::EcritComptesExploitationBicV, P::EcritResultatsFiscauxBicV, P::EcritTresoreriesBicV,
           P::EcritBudgetsBicV, P::EcritAnnexeIndividuelleBicV, P::EcritAnnexeSocieteBicV,
           P::EcritBilanBicV, P::EcritRetraiteBicV},
          {20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 98, 100});
  refaite("PUDEMEMB", P::EcritEnteteImpSelDembr, {P::EcritEtudeSelDembr}, {10, 20});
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
