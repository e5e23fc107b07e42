// The life-insurance savings study ("IMPSIMAVN", both layouts): the stored
// simulation is recomputed through the account model, then its parameters
// and its account year by year are printed on landscape pages.
#pragma once

#include <memory>
#include <string>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class TSimulAssuranceVie;

class Timp_AssVieN : public RapportProduit {
 public:
  Timp_AssVieN(const std::string& codeDocument, const std::string& cleDossier,
               const std::string& codeClient, std::vector<std::string>* signets,
               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);
  ~Timp_AssVieN() override;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeDetailsSimulation();

  // The simulation of the print, from the driver's preparation to its end.
  std::unique_ptr<TSimulAssuranceVie> SimulationCourante;

  // Allowance on the gains per share.
  static constexpr int kAbattementPart = 4600;
  // Below this position (mm) the account table keeps its page.
  static constexpr float kLimiteBasEpargne = 170;

 protected:
  void Prepare(const Drapeaux& drapeaux) override;
};

// The stored simulation a job names: the text of its "IWSIMASNID" row when
// it is the key of an "ASSUVIEN" record of the open dossier; else empty.
std::string CleSimulationEpargne(const std::string& cleInterfa, const std::string& dossierOuvert);

}  // namespace velmora
