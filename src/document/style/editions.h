// Edition tests through which the report engine and the report classes
// switch layouts, and the edition texts hooked into reports.
#pragma once

#include <string>

namespace velmora {

class Timp_rtf_document;

// The whole edition code compared, case and blanks included.
bool EstEditionTalmo();
bool EstEditionOkapiWealthCo();

// The page-foot notice of that edition; true when drawn, and the caller then
// draws no footer line of its own.
bool ImprimePiedOkapiWealthCo(Timp_rtf_document* document);
// The client's name and today's date at the start of a report of that
// edition; true when written.
bool ImprimeMentionOkapiWealthCo(Timp_rtf_document* document, const std::string& texte);
// The first line of every family's footers: what the study is worth, in the
// words of the edition.
std::string MentionPiedPage();
// Called at the end of every chapter; nothing to add in any edition.
bool MentionFinChapitre(Timp_rtf_document* document, int position);

}  // namespace velmora
