// The suite's help window: the help pages of a topic, and the buttons that
// open the user guide, the FAQ, the online documentation and the support
// window.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// message: "topic;topic1;mode;theme" (missing pieces empty; mode unused).
void AfficheAide(std::string_view message);

// The topic with the blank, accented vowels, "ç" and / ' . : , ; each
// replaced by "_" (same length).
std::string NormaliseSujetAide(std::string_view texte);

// Choices of this installation (not the system's): where the FAQ and the
// online documentation are, and the support telephone numbers.
inline constexpr const char* kDocumentFAQ = "FAQ_VELMORA.PDF";
inline constexpr const char* kDocumentFondsDocumentaire = "FONDS_DOCUMENTAIRE_VELMORA.PDF";
inline constexpr const char* kPageDocumentationEnLigne = "https://aide.velmora.example/documentation";
inline constexpr const char* kModeAide = "VELM";

}  // namespace velmora
