// A finished document's display lists as a text file, for the checks that
// look at a whole printed study from outside the program. The program
// writes it beside each PDF it renders when VELMORA_PAGE_LIST names a
// folder; pictures keep only their place.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas_page.h"
#include "platform/canvas/report_canvas.h"

namespace velmora {

bool WritePageList(const ReportCanvas& canvas, const std::string& path);
// When VELMORA_PAGE_LIST names a folder: the list of the document rendered
// to pdfPath, as "<folder>/<pdf file name>.pages". True when not asked.
bool WritePageListIfAsked(const ReportCanvas& canvas, const std::string& pdfPath);
// False (and an empty list) when the file cannot be read or is malformed.
bool ReadPageList(const std::string& path, std::vector<CanvasPage>* pages);

}  // namespace velmora
