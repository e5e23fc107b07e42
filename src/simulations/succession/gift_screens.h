// The gifts made out of one asset and the transmissions by which the household
// received it, as the asset entry screens offer them: lists, entry screens and
// the clean-ups run when an asset's key or flags change. Donations made are
// BIENSDON rows (one per donor partner), transmissions BIENRECU rows (donor
// key twelve "0" for an economic dismemberment).
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// cleBien begins with the asset key (17); fichier names the asset's file and
// bien is its record buffer (its value is a new donation's default).
// reponse: "ESC" or "TF0".
void GereListeBiensDonnes(const std::string& themeAide, const std::string& cleBien,
                          const std::string& fichier, std::string& reponse, const uint8_t* bien);
// typeAcquisition "33102" opens the economic dismemberment screen directly.
void GereListeBiensRecus(const std::string& typeAcquisition, const std::string& themeAide,
                         const std::string& cleBien, std::string& reponse, const uint8_t* bien,
                         const std::string& fichier);

// Rows of the old key: deleted when the keys differ, else kept (and moved to
// the new key) when the flag is "O" (donations) or the type is at least
// "33101" (transmissions).
void NettoieBiensDonnes(const std::string& cleAncienne, const std::string& cleNouvelle,
                        const std::string& indicateurDonation);
void NettoieBiensRecus(const std::string& cleAncienne, const std::string& cleNouvelle,
                       const std::string& typeAcquisition);

// A successible of order "1" that the ENFANT file names as a child of both.
bool EstEnfantCommun(const std::string& cleSuccessible);

}  // namespace velmora
