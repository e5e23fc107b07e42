#include "wizard/collect/recording_producers.h"

#include <set>

#include "foundation/host/host_bridge.h"

namespace velmora::testing {

RecordingProducers::RecordingProducers(RecordingView& vue, std::vector<Nom> noms)
    : vue_(vue), noms_(std::move(noms)) {
  std::set<std::string> tous;
  for (const auto* table : {&BranchesCollecte(), &BranchesLot()})
    for (const auto& b : *table)
      for (const auto& e : b.etapes)
        if (!e.producteur.empty()) tous.insert(e.producteur);
  for (const auto& nom : tous) {
    EnregistreProducteur(nom, [this, nom](AppelProducteur& a) {
      assistantPendantAppels.push_back(AssistantImpressionOuvert);
      std::string t = nom + "(";
      std::vector<std::string> champs;
      if (!a.cle.empty() && nom != "EcritLigneInterfa") champs.push_back(Jeton(a.cle));
      if (a.exemplaires) champs.push_back(std::to_string(a.exemplaires));
      if (!a.cleImpression.empty()) champs.push_back(Jeton(a.cleImpression));
      if (!a.drapeaux.empty()) champs.push_back(a.drapeaux);
      if (!a.option.empty()) champs.push_back(a.option);
      if (nom == "EcritLigneInterfa") champs.push_back(a.code + "=" + a.texte);
      if (a.objet) champs.push_back("objet");
      for (size_t i = 0; i < champs.size(); ++i) t += (i ? "," : "") + champs[i];
      vue_.trace.push_back(t + ")");
      if (nom == "PrepareImpSimUBF") a.cleRendue = cleBouclier;
      if (a.jauge) a.jauge(77);
    });
  }
}

RecordingProducers::~RecordingProducers() { ReinitialiseProducteurs(); }

std::string RecordingProducers::Jeton(const std::string& v) const {
  for (const auto& n : noms_)
    if (n.valeur == v) return n.jeton;
  return v;
}

}  // namespace velmora::testing
