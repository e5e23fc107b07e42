// Renderers of the report canvas: PDF (printing, filing, mail) and PNG pages
// (preview), and printing through the system's spooler.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/report_canvas.h"

namespace velmora {

// One PDF page per canvas page, each in its own orientation, the outline
// entries as the PDF outline. False when the file cannot be written (the
// reason, naming the file, in `error` when the file system refused it); an
// earlier file of that name is then left whole.
bool RenderPdf(const ReportCanvas& canvas, const std::string& path,
               std::string* error = nullptr);

// The items of a page its PDF draws, in its order: texts of spaces alone and
// white fills over white paper change no pixel and are left out, but for
// one fill between two texts, drawn just before the second.
std::vector<const CanvasItem*> PdfPageItems(const CanvasPage& page, int pageCount);

// Page number counts from 1. dpi: pixels per inch of the image.
bool RenderPagePng(const ReportCanvas& canvas, int page, const std::string& path,
                   double dpi = 96);

// Hands a PDF file to the spooler ("lp", no shell); printer empty = default.
// The spooler program can be replaced (tests). Answers lp's exit status, or
// -1 when it could not be started.
int PrintPdf(const std::string& pdfPath, const std::string& printer = "",
             const std::string& spooler = "lp");
// The same with a number of copies and a page range (from 1; a last page of 0
// runs to the end).
int PrintPdfPages(const std::string& pdfPath, const std::string& printer, int copies,
                  int firstPage, int lastPage, const std::string& spooler = "lp");

}  // namespace velmora
