#include "platform/forms/report_printer.h"

#include "platform/canvas/canvas_render.h"
#include "platform/files.h"

namespace velmora {
namespace {

ReportPrinter* g_printer = nullptr;

}  // namespace

bool SpoolerPrinter::Print(const ReportCanvas& canvas, const PrintRequest& request) {
  if (request.pdfPath.empty() || !RenderPdf(canvas, request.pdfPath)) return false;
  const int last = request.lastPage > 0 ? request.lastPage : canvas.PageCount();
  const int status =
      PrintPdfPages(request.pdfPath, request.printer, request.copies, request.firstPage, last,
                    spooler_);
  RemoveFile(request.pdfPath);
  return status == 0;
}

void InstallReportPrinter(ReportPrinter* printer) { g_printer = printer; }

ReportPrinter& InstalledReportPrinter() {
  static SpoolerPrinter spooler;
  return g_printer ? *g_printer : spooler;
}

}  // namespace velmora
