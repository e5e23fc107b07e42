// Producers that only record their calls, for the tests of the data
// collection and of the batch: each call, gauge position and added job key
// becomes one token of a readable trace.
#pragma once

#include <string>
#include <vector>

#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_table.h"

namespace velmora::testing {

class RecordingView : public VueCollecte {
 public:
  void PrepareAttente(bool masqueEtapes) override {
    trace.push_back(masqueEtapes ? "<attente+etapes>" : "<attente>");
  }
  void PositionJauge(int position) override { trace.push_back("@" + std::to_string(position)); }
  void CliqueVisualiser() override { trace.push_back("<visualiser>"); }

  std::vector<std::string> trace;
};

// Registers a recorder under every producer name the branches use; keys
// equal to one of `noms` are written by their token ("S", "S9", "J", ...).
class RecordingProducers {
 public:
  struct Nom {
    std::string valeur;
    std::string jeton;
  };
  RecordingProducers(RecordingView& vue, std::vector<Nom> noms);
  ~RecordingProducers();

  // What the UBF producer hands back as its job key.
  std::string cleBouclier = "UBF20240307000";
  // AssistantImpressionOuvert seen by each call, in call order.
  std::vector<int> assistantPendantAppels;

 private:
  std::string Jeton(const std::string& v) const;
  RecordingView& vue_;
  std::vector<Nom> noms_;
};

}  // namespace velmora::testing
