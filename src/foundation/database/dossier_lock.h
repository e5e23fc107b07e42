// The succession's results are work rows of the dossier's own records, which
// a computation writes and then reads back: two processes computing the same
// dossier at once would read each other's half-made figures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Locks by name between the processes sharing the database, held until
// given back or until the process ends. Pris: this process holds it; Ailleurs:
// another does (never with attendre, which waits for it).
enum class EtatVerrouNomme { Pris, Ailleurs, Impossible };
EtatVerrouNomme PrendVerrouNomme(std::string_view nom, bool attendre);
void RendVerrouNomme(std::string_view nom);
// Where a named lock lives among the store's record locks.
inline constexpr std::string_view kTableVerrousNommes = "VELMORA_VERROUS";
int64_t IdVerrouNomme(std::string_view nom);

// While one lives, no other process computes the same dossier: a second one
// waits for the first to end, having told the adviser why. Nested ones of
// this process share the first's lock.
class CalculExclusifDossier {
 public:
  // attente: what the adviser is told while another process holds it (the
  // "INFO," box's text; a computation's by default).
  explicit CalculExclusifDossier(const std::string& dossier, const char* attente = nullptr);
  ~CalculExclusifDossier();
  CalculExclusifDossier(const CalculExclusifDossier&) = delete;
  CalculExclusifDossier& operator=(const CalculExclusifDossier&) = delete;

 private:
  std::string nom_;
  bool tenu_ = false;
};

}  // namespace velmora
