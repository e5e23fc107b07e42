// The Talmo edition's page model ("IMPTALMO"), one class for both layouts:
// a divider, then a page holding a placeholder table under a page header
// that holds the same table twice.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_Talmo : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_Talmo; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEntete(int mode) override;
  void ImprimeChapitre();

 private:
  // The divider's title stands where the header table would run: the
  // divider page goes without it.
  bool intercalaireEnCours_ = false;
};

}  // namespace velmora
