// Where the pages of a report go when the user prints: the system's spooler
// by default, a recording printer in tests. The print dialog's choices come
// with each request.
#pragma once

#include <string>

namespace velmora {

class ReportCanvas;

struct PrintRequest {
  std::string printer;  // empty: the default printer
  int copies = 1;
  int firstPage = 1;    // from 1
  int lastPage = 0;     // inclusive
  std::string pdfPath;  // where the pages are rendered for the spooler
};

class ReportPrinter {
 public:
  virtual ~ReportPrinter() = default;
  // False when nothing could be printed.
  virtual bool Print(const ReportCanvas& canvas, const PrintRequest& request) = 0;
};

// Renders the canvas to request.pdfPath and hands the page range and the
// copies to the spooler program ("lp").
class SpoolerPrinter : public ReportPrinter {
 public:
  explicit SpoolerPrinter(std::string spooler = "lp") : spooler_(std::move(spooler)) {}
  bool Print(const ReportCanvas& canvas, const PrintRequest& request) override;

 private:
  std::string spooler_;
};

// The printer in use: the spooler until another is installed (null puts the
// spooler back).
void InstallReportPrinter(ReportPrinter* printer);
ReportPrinter& InstalledReportPrinter();

}  // namespace velmora
