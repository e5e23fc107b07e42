// The form-2042 computation library: five operations on numbered input and
// output boxes. The outside program's module never loads here; the call
// layer installs the program's own computation in its place, and tests put
// a fake or nothing at all.
#pragma once

#include <cstdint>
#include <memory>

namespace velmora {

class BibliothequeCalculOvd {
 public:
  virtual ~BibliothequeCalculOvd() = default;
  // A new declaration: every input box back to 0.
  virtual void Debut() = 0;
  virtual void AffecteCaseEntree(int32_t box, int32_t value) = 0;
  virtual int32_t LitCaseEntree(int32_t box) = 0;
  // Computes the output boxes from the input boxes; flag 1 taxes capital
  // income under the scale, 0 at the flat rate. True when it computed.
  virtual bool Lancement(int32_t flag) = 0;
  virtual int32_t LitCaseSortie(int32_t box) = 0;
};

// The library the call layer talks to; null with BibliothequeCalculChargee()
// true is the absent library (reads 0, writes skipped, launches fail).
BibliothequeCalculOvd* BibliothequeCalcul();
bool BibliothequeCalculChargee();
// Test seam: puts that library (null: the absent one) in place for the rest
// of the run, as if it had been loaded.
void InstalleBibliothequeCalcul(std::unique_ptr<BibliothequeCalculOvd> library);
// Forgets the library; the next DebuteCalculOvd installs the internal one.
void LibereBibliothequeCalcul();

}  // namespace velmora
