// The change-of-legal-form report classes of the current layout, registered
// with the wizard's report-class table.
#pragma once

namespace velmora {

void RegisterLegalFormReports();

}  // namespace velmora
