// Values of a stored study checked when it is read: a record from another
// installation, a damaged disk or a hand-made archive may hold numbers that no
// entry screen could have made, and no study prints them as figures.
#pragma once

#include <string>

namespace velmora {

// Whether x is a finite number within [-limite, limite].
bool ValeurStockeeValable(double x, double limite);

// Tells the adviser that the study is not printed, naming the study, the
// field and what it holds; the run's status says that an output failed.
void RefuseEtudeStockee(const std::string& etude, const std::string& champ, double valeur);

}  // namespace velmora
