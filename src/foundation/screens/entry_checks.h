// Checks of an entry screen before its values are stored: each reads the
// fields it needs from the open host window, queues the messages that apply,
// shows them all at once, puts the cursor on the first field in error and
// answers true when the entry may be stored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

bool ControleDatesNaissanceDeces(std::string_view code);
bool ControleDateSituation();
bool ControleChampDate(std::string_view champ);
// cle: the asset's key; the rule reads the asset's record and the client's
// record as their buffers hold them.
bool ControleTypeAcquisitionImmoUsage(std::string_view cle);
bool ControleTypeAcquisitionFoncier(std::string_view cle);
bool ControleTypeAcquisitionParticipation(std::string_view cle);
bool ControleSaisieEmprunt(std::string_view cle);
bool ControleSaisieDonationRecue(std::string_view cle);
bool ControleSaisieSociete(std::string_view cle, bool sansNombreTitres);
// The deferred-payment window: every amount, rate and date it shows within
// its bounds (the message names the first field out of them).
bool ControleSaisiePaiementDiffere();
// A field of an entry window that holds a number or a date, named as the
// adviser knows it.
struct ZoneSaisie {
  enum class Genre { Reel, Entier, Date };
  std::string champ;
  std::string libelle;
  Genre genre = Genre::Reel;
  // The record's item the field is stored in (and its single, from 0), for
  // the dossier's rules; 0: a field no rule holds.
  int item = 0;
  int indice = 0;
};
// The refusal of the first field whose text is no number ("5%", "abc",
// "9e3x"), no whole number where one is asked for, or no date (JJ/MM/AAAA or
// AAAAMMJJ, 1900 to 2100): "ERREUR,..." naming the field and what it holds,
// its name in *champ; "" when each holds one or is left empty. What the
// program would read as 0 is never taken for a 0.
std::string ZoneIllisible(const std::vector<ZoneSaisie>& zones, std::string* champ = nullptr);
// The first field holding a number beyond any a study counts (past
// kLimiteMontant: 1e39, 1e308 and what overflows), which a single would keep
// as an infinity and a print leave blank: "ERREUR,La valeur « <typed> »
// saisie pour « <caption> » dépasse tout montant qu'une étude peut compter
// (…)."; "" otherwise. Texts that are no number are ZoneIllisible's.
std::string ZoneHorsLimites(const std::vector<ZoneSaisie>& zones, std::string* champ = nullptr);
// ZoneIllisible's refusal, then ZoneHorsLimites's, shown, the cursor on its
// field: false when a field holds what the window would read as 0 or keep
// as no number, and nothing may be stored.
bool ZonesLisibles(const std::vector<ZoneSaisie>& zones);
// ZonesLisibles, then every field stored in an item of a record of fichier
// (of that rubric) held to the dossier's rules for it, as they are typed:
// the first outside them refused naming its caption, the cursor put on it.
bool ZonesDossierLisibles(std::string_view fichier, std::string_view rubrique,
                          const std::vector<ZoneSaisie>& zones);
// A study validated with neither a label nor a price (its field prix
// blank or 0) is no study: "ERREUR,..." shown, the cursor on the label
// (false).
bool EtudeNonVide(const std::string& prix);
// A study read from its window (its record from the type on), held to the
// rules its type registered, before anything is computed or stored: the
// first value outside them refused naming its field (false).
bool EtudeSaisieAdmise(const void* etude, size_t taille);
// The loan-backed contract's fields of the rental and furnished windows: its
// charges and yield, the dates and amounts of its `versements` free payments.
std::vector<ZoneSaisie> ZonesContratAdosse(int versements);
// The copies asked for before a print ("EXEMPLAIRE"): true when the field
// holds a whole number, or after saying that it does not.
bool NombreExemplairesLisible();

// mode 0 before opening a dossier, 1 before deleting it.
bool AccesDossierAutorise(std::string_view code, int mode);

}  // namespace velmora
