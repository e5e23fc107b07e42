#include "document/base/rtf_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/canvas/picture.h"
#include "platform/output_file.h"

namespace velmora {
namespace {

// \rtf1 and \ansicpg1252 declare the version and the code page to readers;
// \deflang is the default language (French).
constexpr const char* kEntete =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036\\deflangfe1036\\deftab708";

const char* MotAlignement(int alignement) {
  switch (alignement) {
    case 1:
      return "\\ql";
    case 2:
      return "\\qr";
    case 3:
      return "\\qc";
    case 4:
      return "\\qj";
    default:
      return "";
  }
}

// Follows the groups a line opens and closes (a brace after a backslash is
// text); false once more are closed than were open.
bool AjouteAccolades(std::string_view ligne, int& profondeur) {
  for (std::size_t i = 0; i < ligne.size(); ++i) {
    if (ligne[i] == '\\') {
      ++i;
    } else if (ligne[i] == '{') {
      ++profondeur;
    } else if (ligne[i] == '}' && --profondeur < 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Bodies past this many bytes go on in a temporary file.
constexpr std::size_t kRtfLimiteTampon = std::size_t{1} << 20;
// A line length of this or more is kept apart.
constexpr std::uint8_t kRtfLongueLigne = 255;

int Twips(double mm) { return static_cast<int>(std::nearbyint(mm * 56.7)); }

namespace {

using namespace std::string_view_literals;

// Appends a whole number as std::to_string writes it.
template <class Texte>
void AjouteNombre(Texte& s, long n) {
  char chiffres[24];
  const char* fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr;
  s.append(chiffres, static_cast<std::size_t>(fin - chiffres));
}

template <class Texte>
void AjouteMotsStyle(Texte& s, int bits) {
  if (bits & 1) s += "\\b"sv;
  if (bits & 2) s += "\\i"sv;
  if (bits & 4) s += "\\ul"sv;
  if (bits & 8) s += "\\b0"sv;
  if (bits & 16) s += "\\i0"sv;
  if (bits & 32) s += "\\ulnone"sv;
}

constexpr double kPointsParPouceImage = 220;

// The pixels a drawing needs across a length shown in hundredths of a mm,
// never more than `auPlus` (its own size) nor fewer than one.
int PixelsImprimes(int centiemes, int auPlus) {
  if (centiemes <= 0) return std::max(1, auPlus);
  const int px = static_cast<int>(std::lround(centiemes / 2540.0 * kPointsParPouceImage));
  return std::clamp(px, 1, std::max(1, auPlus));
}

}  // namespace

void ParcourtChamps(const std::string& texte, const std::function<void(const std::string&)>& morceau,
                    const std::function<void(const ChampLigne&)>& champ) {
  std::string reste = texte;
  int p = FindPos("<%", reste);
  while (p > 0) {
    morceau(CopyFrom(reste, 1, p - 1));
    reste = CopyFrom(reste, p + 2);
    const int fin = FindPos("%>", reste);
    ChampLigne c;
    c.texte = fin > 0 ? CopyFrom(reste, 1, fin - 1) : reste;
    reste = fin > 0 ? CopyFrom(reste, fin + 2) : "";
    std::stringstream ss(c.texte);
    std::string partie;
    while (c.parties.size() < 10 && std::getline(ss, partie, ';')) c.parties.push_back(partie);
    c.nom = c.parties.empty() ? "" : MetEnMajuscules(c.parties[0]);
    champ(c);
    p = FindPos("<%", reste);
  }
  morceau(reste);
}

void EnleveSeparateurChamp(std::string& s) {
  if (SupprimeCaractere(s, " ") == "-") s.clear();
  s.resize(s.size() >= 3 ? s.size() - 3 : 0);
}

std::string ChampsRtf(const std::string& texte) {
  std::string rtf;
  ParcourtChamps(
      texte, [&](const std::string& t) { AjouteTexteRtf(rtf, t); },
      [&](const ChampLigne& c) {
        if (c.nom == "PAGE" || c.nom == "NBPAGE") {
          if (c.parties.size() >= 2 && c.parties[1] == "-1")
            EnleveSeparateurChamp(rtf);
          else
            rtf += c.nom == "PAGE" ? "{\\field{\\*\\fldinst {\\cs17  page}}}"
                                   : "{\\field{\\*\\fldinst {\\cs17  NUMPAGES }}}";
        } else if (c.texte == "date") {
          rtf += "{\\field {\\*\\fldinst {\\cs17  DATE}}}";
        }
      });
  return rtf;
}

namespace {

// What a record gives back for an argument of that type: a text given as a
// view comes back as the text itself.
template <class P>
using ArgumentLu = std::conditional_t<std::is_same_v<std::decay_t<P>, std::string_view>,
                                      std::string, std::decay_t<P>>;

// Reads a record back in the order it was written: first what went to the
// file, in pieces, then what stayed in memory; the pictures from their own
// list.
class LecteurJournal {
 public:
  LecteurJournal(std::FILE* fichier, std::size_t octetsFichier, std::string_view memoire,
                 const std::vector<std::shared_ptr<const Picture>>& images)
      : fichier_(fichier),
        resteFichier_(octetsFichier),
        memoire_(memoire),
        image_(images.begin()),
        finImages_(images.end()) {
    if (resteFichier_ > 0 &&
        (fichier_ == nullptr || std::fflush(fichier_) != 0 || std::fseek(fichier_, 0, SEEK_SET) != 0))
      Echoue();
  }
  bool Fini() {
    Assure(1);
    return pos_ >= lu_.size();
  }
  // False once the record could not be read whole.
  bool Complet() const { return !echec_; }
  // The argument at place I of a call. A text, colour or font is read into
  // that place's own slot, whose room the next calls reuse, and handed over
  // as it stands there: valid until the next call's arguments are read.
  template <class T, std::size_t I>
  decltype(auto) Argument() {
    static_assert(I < kPlaces);
    if constexpr (std::is_same_v<T, std::string>) {
      return static_cast<const std::string&>(Texte(textes_[I]));
    } else if constexpr (std::is_same_v<T, Rcouleur>) {
      Texte(couleurs_[I].NumeroRtf);
      return static_cast<const Rcouleur&>(couleurs_[I]);
    } else if constexpr (std::is_same_v<T, Rpolice>) {
      // The code is read before the entry.
      Texte(polices_[I].CodeRtf);
      Texte(polices_[I].EntreeRtf);
      return static_cast<const Rpolice&>(polices_[I]);
    } else {
      return Lit<T>();
    }
  }
  template <class T>
  T Lit() {
    if constexpr (std::is_same_v<T, std::shared_ptr<const Picture>>) {
      if (image_ == finImages_) {
        Echoue();
        return nullptr;
      }
      return *image_++;
    } else {
      static_assert(std::is_trivially_copyable_v<T>);
      T valeur{};
      Assure(sizeof(T));
      if (lu_.size() - pos_ >= sizeof(T)) {
        std::memcpy(&valeur, lu_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
      } else {
        Echoue();
      }
      return valeur;
    }
  }

 private:
  std::string& Texte(std::string& texte) {
    const auto n = Lit<std::uint32_t>();
    Assure(n);
    if (lu_.size() - pos_ < n) {
      Echoue();
      texte.clear();
      return texte;
    }
    // A colour or font mostly comes again as it was.
    const char* octets = lu_.data() + pos_;
    if (texte.size() != n || std::memcmp(texte.data(), octets, n) != 0) texte.assign(octets, n);
    pos_ += n;
    return texte;
  }
  void Echoue() {
    echec_ = true;
    resteFichier_ = 0;
    memoireLue_ = true;
    pos_ = lu_.size();
  }
  // At least n bytes ahead, unless the record ends first.
  void Assure(std::size_t n) {
    if (lu_.size() - pos_ < n) Remplit(n);
  }
  void Remplit(std::size_t n) {
    while (lu_.size() - pos_ < n && !echec_ && (resteFichier_ > 0 || !memoireLue_)) {
      lu_.erase(0, pos_);
      pos_ = 0;
      if (resteFichier_ > 0) {
        const std::size_t avant = lu_.size();
        const std::size_t voulu = std::min(resteFichier_, std::max(n, std::size_t{1} << 16));
        lu_.resize(avant + voulu);
        const std::size_t obtenu = std::fread(lu_.data() + avant, 1, voulu, fichier_);
        lu_.resize(avant + obtenu);
        if (obtenu == 0) Echoue();
        resteFichier_ -= std::min(resteFichier_, obtenu);
      } else {
        lu_.append(memoire_);
        memoireLue_ = true;
      }
    }
  }

  std::FILE* fichier_;
  std::size_t resteFichier_;
  std::string_view memoire_;
  std::vector<std::shared_ptr<const Picture>>::const_iterator image_, finImages_;
  bool memoireLue_ = false;
  bool echec_ = false;
  std::string lu_;  // the bytes read, used up to pos_
  std::size_t pos_ = 0;
  // No call takes more arguments.
  static constexpr std::size_t kPlaces = 8;
  std::array<std::string, kPlaces> textes_;
  std::array<Rcouleur, kPlaces> couleurs_;
  std::array<Rpolice, kPlaces> polices_;
};

}  // namespace

// The record of a layout's calls: for each call its code, then its
// arguments as their bytes (texts after their length); pictures apart, in
// the order of their calls. A call is recorded and replayed from its place
// in Appels and its own parameters, nothing written for it by hand.
struct Trtf_parseur::Journal {
  template <auto... M>
  struct Liste {};
  // Every call a record holds; a call's code is its place in the list.
  using Appels = Liste<&Trtf_parseur::FixeCouleur,
                       &Trtf_parseur::FixePolice,
                       &Trtf_parseur::AjouteTablePolices,
                       &Trtf_parseur::FixeTaille,
                       &Trtf_parseur::FixeStyle,
                       &Trtf_parseur::FixeParagraphe,
                       &Trtf_parseur::EcritTexte,
                       &Trtf_parseur::NouveauParagraphe,
                       &Trtf_parseur::Tabulation,
                       &Trtf_parseur::FixeRetraitGauche,
                       &Trtf_parseur::FixeRetraitDroit,
                       &Trtf_parseur::FixeRetraitPremiereLigne,
                       &Trtf_parseur::AjouteDrapeau,
                       &Trtf_parseur::EcritLigneChamps,
                       &Trtf_parseur::DebutLigne,
                       &Trtf_parseur::DefinitCellule,
                       &Trtf_parseur::DebutCellule,
                       &Trtf_parseur::EcritCellule,
                       &Trtf_parseur::FinLigne,
                       &Trtf_parseur::NouvelleSection,
                       &Trtf_parseur::FixeMargesDocument,
                       &Trtf_parseur::DebutSectionColonnes,
                       &Trtf_parseur::DefinitColonnes,
                       &Trtf_parseur::OuvreGroupe,
                       &Trtf_parseur::ColonneSuivante,
                       &Trtf_parseur::FinSectionColonnes,
                       &Trtf_parseur::RepriseSection,
                       &Trtf_parseur::InsereImage,
                       &Trtf_parseur::AppendRaw,
                       &Trtf_parseur::ReinitEntete,
                       &Trtf_parseur::CompleteTableCouleurs,
                       &Trtf_parseur::FixeRole,
                       &Trtf_parseur::DebutZone,
                       &Trtf_parseur::FinZone,
                       &Trtf_parseur::GardeSection>;

  // As the body, kept in memory up to a limit and then in an anonymous
  // temporary file: a study of a thousand pages records megabytes. The
  // buffer is managed by hand: a call's bytes are copied in place at once,
  // the layout making hundreds of thousands of calls.
  std::unique_ptr<char[]> tampon;
  std::size_t taille = 0;
  std::size_t capacite = 0;
  std::unique_ptr<std::FILE, FermeFichier> debordement;
  std::size_t octetsDebordes = 0;
  bool debordementEchoue = false;
  std::vector<std::shared_ptr<const Picture>> images;

  // Records the call of M with its arguments, which are its parameters:
  // what Rejoue reads back.
  template <auto M, class... A>
  void Note(const A&... arguments) {
    constexpr std::size_t code = Code<M>(Appels{});
    static_assert(code < Nombre(Appels{}), "a call the record does not list");
    static_assert(std::is_same_v<typename Signature<decltype(M)>::Lus, std::tuple<ArgumentLu<A>...>>,
                  "a call recorded with other arguments than its own");
    const std::size_t n = (std::size_t{1} + ... + Longueur(arguments));
    if (taille + n > capacite) Agrandit(n);
    char* p = tampon.get() + taille;
    *p++ = static_cast<char>(code);
    ((p = Met(p, arguments)), ...);
    taille += n;
  }

  // Makes the recorded calls again on `cible`; false at a code the record
  // does not know.
  bool Rejoue(LecteurJournal& l, Trtf_parseur& cible) const {
    while (!l.Fini()) {
      if (!RejoueAppel(l.Lit<std::uint8_t>(), l, cible, Appels{})) return false;
    }
    return l.Complet();
  }

  std::string_view EnMemoire() const { return {tampon.get(), taille}; }
  std::size_t Taille() const { return octetsDebordes + taille; }

 private:
  template <class>
  struct Signature;
  template <class... P>
  struct Signature<void (Trtf_parseur::*)(P...)> {
    using Parametres = std::tuple<P...>;
    using Lus = std::tuple<ArgumentLu<P>...>;
  };
  template <auto... M>
  static constexpr std::size_t Nombre(Liste<M...>) {
    return sizeof...(M);
  }
  template <auto A, auto B>
  static constexpr bool Meme() {
    if constexpr (std::is_same_v<decltype(A), decltype(B)>)
      return A == B;
    else
      return false;
  }
  template <auto M, auto... L>
  static constexpr std::size_t Code(Liste<L...>) {
    std::size_t code = 0;
    (void)((Meme<M, L>() || (++code, false)) || ...);
    return code;
  }

  // Reads M's arguments one by one, in their order, each where it is used,
  // then calls M with them.
  template <auto M, class... Lus>
  static void RejoueUn(LecteurJournal& l, Trtf_parseur& cible, const Lus&... lus) {
    using Parametres = typename Signature<decltype(M)>::Parametres;
    if constexpr (sizeof...(Lus) == std::tuple_size_v<Parametres>) {
      if (l.Complet()) (cible.*M)(lus...);
    } else {
      decltype(auto) suivant =
          l.Argument<ArgumentLu<std::tuple_element_t<sizeof...(Lus), Parametres>>, sizeof...(Lus)>();
      RejoueUn<M>(l, cible, lus..., suivant);
    }
  }
  // One test a call, which the compiler makes one jump, as a switch.
  template <auto... M>
  static bool RejoueAppel(std::uint8_t code, LecteurJournal& l, Trtf_parseur& cible, Liste<M...>) {
    return RejoueParCode<M...>(code, l, cible, std::make_index_sequence<sizeof...(M)>{});
  }
  template <auto... M, std::size_t... I>
  static bool RejoueParCode(std::uint8_t code, LecteurJournal& l, Trtf_parseur& cible,
                            std::index_sequence<I...>) {
    return ((code == I && (RejoueUn<M>(l, cible), true)) || ...);
  }

  template <class T>
  static std::size_t Longueur(const T&) {
    static_assert(std::is_trivially_copyable_v<T>);
    return sizeof(T);
  }
  static std::size_t Longueur(std::string_view texte) {
    return sizeof(std::uint32_t) + texte.size();
  }
  static std::size_t Longueur(const std::string& texte) {
    return sizeof(std::uint32_t) + texte.size();
  }
  static std::size_t Longueur(const Rcouleur& couleur) { return Longueur(couleur.NumeroRtf); }
  static std::size_t Longueur(const Rpolice& police) {
    return Longueur(police.CodeRtf) + Longueur(police.EntreeRtf);
  }
  static std::size_t Longueur(const std::shared_ptr<const Picture>&) { return 0; }
  template <class T>
  static char* Met(char* p, const T& valeur) {
    std::memcpy(p, &valeur, sizeof(T));
    return p + sizeof(T);
  }
  static char* Met(char* p, std::string_view texte) {
    p = Met(p, static_cast<std::uint32_t>(texte.size()));
    if (!texte.empty()) std::memcpy(p, texte.data(), texte.size());
    return p + texte.size();
  }
  static char* Met(char* p, const std::string& texte) { return Met(p, std::string_view(texte)); }
  static char* Met(char* p, const Rcouleur& couleur) { return Met(p, couleur.NumeroRtf); }
  static char* Met(char* p, const Rpolice& police) {
    return Met(Met(p, police.CodeRtf), police.EntreeRtf);
  }
  char* Met(char* p, const std::shared_ptr<const Picture>& image) {
    images.push_back(image);
    return p;
  }
  // Room for n more bytes: what the buffer holds goes to the file once it
  // reaches the limit.
  void Agrandit(std::size_t n) {
    if (taille >= kRtfLimiteTampon && !debordementEchoue) Deborde();
    if (taille + n <= capacite) return;
    const std::size_t nouvelle = std::max({capacite * 2, taille + n, std::size_t{1} << 12});
    auto plus = std::make_unique_for_overwrite<char[]>(nouvelle);
    if (taille > 0) std::memcpy(plus.get(), tampon.get(), taille);
    tampon = std::move(plus);
    capacite = nouvelle;
  }
  void Deborde() {
    if (!debordement) debordement.reset(std::tmpfile());
    if (debordement && std::fwrite(tampon.get(), 1, taille, debordement.get()) == taille) {
      octetsDebordes += taille;
      taille = 0;
      return;
    }
    // No room on disk: what the file holds stays, the rest goes on in memory.
    debordementEchoue = true;
    if (debordement) std::fseek(debordement.get(), static_cast<long>(octetsDebordes), SEEK_SET);
  }
};

Trtf_parseur::Trtf_parseur(bool avecTexte)
    : Trtf_parseur(avecTexte ? TexteWord::Avec : TexteWord::Sans) {}

Trtf_parseur::Trtf_parseur(TexteWord mode)
    : entete_(kEntete),
      tablePolices_("{\\fonttbl"),
      tableCouleurs_("{\\colortbl"),
      fin_("}"),
      avecTexte_(mode == TexteWord::Avec),
      journal_(mode == TexteWord::Journal ? std::make_unique<Journal>() : nullptr),
      couleur_(RTF_NOIR) {}

Trtf_parseur::Trtf_parseur(Trtf_parseur&&) noexcept = default;
Trtf_parseur& Trtf_parseur::operator=(Trtf_parseur&&) noexcept = default;
Trtf_parseur::~Trtf_parseur() = default;

std::size_t Trtf_parseur::TailleJournal() const { return journal_ ? journal_->Taille() : 0; }

bool Trtf_parseur::Rejoue(Trtf_parseur& cible) const {
  if (!journal_) return false;
  LecteurJournal l(journal_->debordement.get(), journal_->octetsDebordes, journal_->EnMemoire(),
                   journal_->images);
  return journal_->Rejoue(l, cible);
}

void Trtf_parseur::ReinitEntete() {
  if (journal_) journal_->Note<&Trtf_parseur::ReinitEntete>();
  entete_ = kEntete;
  RemplitTableCouleurs();
}

void Trtf_parseur::CompleteTableCouleurs() {
  if (journal_) journal_->Note<&Trtf_parseur::CompleteTableCouleurs>();
  RemplitTableCouleurs();
}

void Trtf_parseur::RemplitTableCouleurs() {
  for (const std::string& entree : TableCouleursRtf) tableCouleurs_ += entree;
  tableCouleurs_ += RTF_G.EntreeRtf;
  tableCouleurs_ += RTF_FUSHIA.EntreeRtf;
  tableCouleurs_ += RTF_OR.EntreeRtf;
}

std::pair<std::string, std::string> Trtf_parseur::Preambule() {
  // A section still held is not written: the paper is the last written one's.
  const int largeur = attente_ ? attente_->largeurPapier : largeurPapier_;
  const int hauteur = attente_ ? attente_->hauteurPapier : hauteurPapier_;
  std::string papier = "\\paperw" + std::to_string(largeur) + "\\paperh" +
                       std::to_string(hauteur) + "\\margl" +
                       std::to_string(margeGauche_) + "\\margr" +
                       std::to_string(margeDroite_) + "\\margt" +
                       std::to_string(margeHaut_) + "\\margb" + std::to_string(margeBas_);
  entete_ = kEntete;
  RemplitTableCouleurs();
  return {entete_ + tablePolices_ + "}" + tableCouleurs_ + ";}", std::move(papier)};
}

Trtf_parseur::Octets::Octets(Octets&& autre) noexcept
    : donnees_(std::move(autre.donnees_)),
      taille_(std::exchange(autre.taille_, 0)),
      capacite_(std::exchange(autre.capacite_, 0)) {}

Trtf_parseur::Octets& Trtf_parseur::Octets::operator=(Octets&& autre) noexcept {
  donnees_ = std::move(autre.donnees_);
  taille_ = std::exchange(autre.taille_, 0);
  capacite_ = std::exchange(autre.capacite_, 0);
  return *this;
}

void Trtf_parseur::Octets::reserve(std::size_t n) {
  if (n <= capacite_) return;
  auto plus = std::make_unique_for_overwrite<char[]>(n);
  if (taille_ > 0) std::memcpy(plus.get(), donnees_.get(), taille_);
  donnees_ = std::move(plus);
  capacite_ = n;
}

void Trtf_parseur::Octets::Agrandit(std::size_t n) {
  reserve(std::max(capacite_ * 2, taille_ + n));
}

std::size_t Trtf_parseur::OuvreLigne() {
  // The buffer takes its whole room at once: growing it by doubling copied
  // and touched its bytes again at each step.
  constexpr std::size_t kPlace = kRtfLimiteTampon + (kRtfLimiteTampon >> 4);
  if (tampon_.capacity() < kPlace) tampon_.reserve(kPlace);
  return tampon_.size();
}

void Trtf_parseur::FermeLigne(std::size_t debut) {
  const std::string_view ligne(tampon_.data() + debut, tampon_.size() - debut);
  if (ligne.size() < kRtfLongueLigne) {
    longueurs_.push_back(static_cast<std::uint8_t>(ligne.size()));
  } else {
    longueurs_.push_back(kRtfLongueLigne);
    longues_.push_back(ligne.size());
  }
  ++nbLignes_;
  NoteDerniereLigne(ligne);
  tampon_.append("\r\n", 2);
  if (tampon_.size() < kRtfLimiteTampon || debordementEchoue_) return;
  if (!debordement_) debordement_.reset(std::tmpfile());
  const bool ecrit =
      debordement_ && std::fwrite(tampon_.data(), 1, tampon_.size(), debordement_.get()) ==
                          tampon_.size();
  if (ecrit) {
    octetsDebordes_ += tampon_.size();
    tampon_.clear();
    return;
  }
  // No room on disk: keep what the file holds intact and go on in memory.
  debordementEchoue_ = true;
  if (debordement_) std::fseek(debordement_.get(), static_cast<long>(octetsDebordes_), SEEK_SET);
}

void Trtf_parseur::NoteDerniereLigne(std::string_view ligne) {
  derniereEstAccolade_ = ligne == "{";
  if (ligne == "\\par" || ligne == "\\par " || ligne.ends_with("\\row\\pard"))
    derniereFinitParagraphe_ = true;
}

template <class F>
void Trtf_parseur::AjouteFait(F&& ecrit) {
  if (!avecTexte_) {
    ++nbLignes_;
    return;
  }
  if (attente_) {
    Octets& o = attente_->octets;
    const std::size_t debut = o.size();
    ecrit(o);
    const std::size_t n = o.size() - debut;
    const std::string_view ligne(o.data() + debut, n);
    NoteDerniereLigne(ligne);
    // A group opened before the section and closed in it cannot be left
    // out with it.
    const bool isolee = AjouteAccolades(ligne, attente_->profondeur);
    attente_->longueurs.push_back(n);
    o.append("\r\n", 2);
    if (!isolee) EcritSectionEnAttente();
    return;
  }
  const std::size_t debut = OuvreLigne();
  ecrit(tampon_);
  FermeLigne(debut);
}

void Trtf_parseur::Ajoute(std::string_view ligne) {
  AjouteFait([&](Octets& l) { l += ligne; });
}

template <class F>
bool Trtf_parseur::ParcourtCorps(F&& ecrit) const {
  if (octetsDebordes_ > 0) {
    std::FILE* f = debordement_.get();
    if (std::fflush(f) != 0 || std::fseek(f, 0, SEEK_SET) != 0) return false;
    std::vector<char> morceau(1 << 16);
    std::size_t reste = octetsDebordes_;
    while (reste > 0) {
      const std::size_t lu = std::fread(morceau.data(), 1, std::min(reste, morceau.size()), f);
      if (lu == 0) break;
      ecrit(std::string_view(morceau.data(), lu));
      reste -= lu;
    }
    // Appends go on where the saved bytes end.
    if (std::fseek(f, static_cast<long>(octetsDebordes_), SEEK_SET) != 0 || reste > 0) {
      return false;
    }
  }
  ecrit(std::string_view(tampon_.data(), tampon_.size()));
  return true;
}

// Stands for a picture's group in the stored body until the text is written.
constexpr std::string_view kRtfImageEnAttente = "{\\pict}";

std::string Trtf_parseur::GroupeImage(const ImageEnAttente& image) {
  // The PNG is kept by the picture, so a drawing shown twice or saved again
  // is encoded once.
  const std::string png = image.image->PngBytes(image.largeurPx, image.hauteurPx);
  if (png.empty()) return {};
  // Each byte's two digits, looked up together.
  static constexpr auto kChiffres = [] {
    constexpr char kHex[] = "0123456789abcdef";
    std::array<char, 512> t{};
    for (std::size_t c = 0; c < 256; ++c) {
      t[2 * c] = kHex[c >> 4];
      t[2 * c + 1] = kHex[c & 0x0F];
    }
    return t;
  }();
  // Two digits a byte, and a line break after every 64 bytes.
  std::string groupe(image.entete.size() + 2 * png.size() + png.size() / 64 * 2 + 1, '\0');
  char* o = groupe.data();
  o = std::copy(image.entete.begin(), image.entete.end(), o);
  const auto* octet = reinterpret_cast<const unsigned char*>(png.data());
  for (std::size_t reste = png.size(); reste > 0;) {
    const std::size_t n = std::min<std::size_t>(reste, 64);
    for (std::size_t i = 0; i < n; ++i, o += 2) std::memcpy(o, &kChiffres[2 * octet[i]], 2);
    octet += n;
    reste -= n;
    if (n == 64) {
      *o++ = '\r';
      *o++ = '\n';
    }
  }
  *o = '}';
  return groupe;
}

template <class F>
bool Trtf_parseur::ParcourtCorpsImages(F&& ecrit) const {
  // The pictures' files are made on the machine's cores while the text
  // between them is copied; each is still taken here in its turn.
  std::vector<PngsAhead::Item> aFaire;
  aFaire.reserve(images_.size());
  for (const ImageEnAttente& i : images_)
    aFaire.push_back({i.image.get(), i.largeurPx, i.hauteurPx});
  PngsAhead enAvance(std::move(aFaire));
  auto image = images_.begin();
  std::size_t pos = 0;    // offset in the stored body of the next byte
  std::size_t saute = 0;  // placeholder bytes still to drop
  return ParcourtCorps([&](std::string_view octets) {
    while (!octets.empty()) {
      if (saute > 0) {
        const std::size_t n = std::min(saute, octets.size());
        octets.remove_prefix(n);
        pos += n;
        saute -= n;
      } else if (image != images_.end() && image->octet == pos) {
        // A picture that cannot be encoded leaves out its whole line.
        enAvance.Wait(static_cast<std::size_t>(image - images_.begin()));
        const std::string groupe = GroupeImage(*image);
        if (!groupe.empty()) {
          ecrit(std::string_view(groupe));
          ecrit(std::string_view("\r\n"));
        }
        saute = kRtfImageEnAttente.size() + 2;
        ++image;
      } else {
        const std::size_t n =
            image == images_.end() ? octets.size() : std::min(octets.size(), image->octet - pos);
        ecrit(octets.substr(0, n));
        octets.remove_prefix(n);
        pos += n;
      }
    }
  });
}

std::vector<std::string> Trtf_parseur::Lignes() const {
  std::string corps;
  ParcourtCorps([&](std::string_view octets) { corps.append(octets); });
  std::vector<std::string> lignes;
  lignes.reserve(nbLignes_);
  std::size_t pos = 0;
  std::size_t longue = 0;
  auto image = images_.begin();
  for (std::size_t i = 0; i < longueurs_.size(); ++i) {
    const std::uint8_t n = longueurs_[i];
    const std::size_t taille = n < kRtfLongueLigne ? n : longues_[longue++];
    if (image != images_.end() && image->ligne == i) {
      std::string groupe = GroupeImage(*image++);
      if (!groupe.empty()) lignes.push_back(std::move(groupe));
    } else {
      lignes.push_back(corps.substr(pos, taille));
    }
    pos += taille + 2;
  }
  return lignes;
}

std::vector<Trtf_parseur::ImageDuTexte> Trtf_parseur::Images() const {
  std::vector<ImageDuTexte> images;
  images.reserve(images_.size());
  for (const ImageEnAttente& i : images_)
    images.push_back({i.image, i.largeurPx, i.hauteurPx, i.entete});
  return images;
}

std::string Trtf_parseur::Document() {
  const auto [premiere, papier] = Preambule();
  std::string out = premiere + "\r\n" + papier + "\r\n";
  ParcourtCorpsImages([&](std::string_view octets) { out.append(octets); });
  out += fin_;
  out += "\r\n";
  return out;
}

bool Trtf_parseur::Enregistre(const std::string& nomFichier, std::string* erreur) {
  if (!avecTexte_) {
    if (erreur != nullptr) *erreur = "no Word text was made for " + nomFichier;
    return false;
  }
  const auto [premiere, papier] = Preambule();
  OutputFile f(nomFichier);
  f.Write(premiere + "\r\n" + papier + "\r\n");
  const bool lu = ParcourtCorpsImages([&](std::string_view octets) { f.Write(octets); });
  f.Write(fin_ + "\r\n");
  const bool ok = lu && f.Commit();
  if (erreur != nullptr) *erreur = f.ErrorMessage();
  return ok;
}

bool Trtf_parseur::SauveFichier(const std::string& nomFichier, std::string* erreur) const {
  if (!avecTexte_) {
    if (erreur != nullptr) *erreur = "no Word text was made for " + nomFichier;
    return false;
  }
  OutputFile f(nomFichier);
  const bool lu = ParcourtCorpsImages([&](std::string_view octets) { f.Write(octets); });
  const bool ok = lu && f.Commit();
  if (erreur != nullptr) *erreur = f.ErrorMessage();
  return ok;
}

void Trtf_parseur::AppendRaw(std::string_view ligne) {
  if (journal_) journal_->Note<&Trtf_parseur::AppendRaw>(ligne);
  Ajoute(ligne);
}

void Trtf_parseur::FixeCouleur(const Rcouleur& couleur) {
  if (journal_) journal_->Note<&Trtf_parseur::FixeCouleur>(couleur);
  couleur_ = couleur;
  AjouteFait([&](Octets& l) {
    l += "\\cf"sv;
    l += couleur.NumeroRtf;
  });
}

void Trtf_parseur::FixePolice(const Rpolice& police) {
  if (journal_) {
    // Replayed as one call, which makes the two below again.
    journal_->Note<&Trtf_parseur::FixePolice>(police);
    codePolice_ = police.CodeRtf;
    if (taille_ == 0) taille_ = 12;
    Ajoute({});
    return;
  }
  codePolice_ = police.CodeRtf;
  AjouteTablePolices(police);
  FixeParagraphe(alignement_);
}

void Trtf_parseur::AjouteTablePolices(const Rpolice& police) {
  if (journal_) journal_->Note<&Trtf_parseur::AjouteTablePolices>(police);
  if (!avecTexte_) return;
  if (police.CodeRtf == derniereTablePolice_) return;
  // "{\f1\" so that \f1 is not found inside \f14.
  if (tablePolices_.find("{" + police.CodeRtf + "\\") == std::string::npos)
    tablePolices_ += police.EntreeRtf;
  derniereTablePolice_ = police.CodeRtf;
}

void Trtf_parseur::FixeTaille(int points) {
  if (journal_) journal_->Note<&Trtf_parseur::FixeTaille>(points);
  taille_ = points;
  AjouteFait([&](Octets& l) {
    l += "\\fs"sv;
    AjouteNombre(l, 2 * points);
  });
}

void Trtf_parseur::FixeStyle(int bits) {
  if (journal_) journal_->Note<&Trtf_parseur::FixeStyle>(bits);
  AjouteFait([&](Octets& l) { AjouteMotsStyle(l, bits); });
  style_ = bits;
}

void Trtf_parseur::FixeParagraphe(int alignement) {
  if (journal_) journal_->Note<&Trtf_parseur::FixeParagraphe>(alignement);
  if (taille_ == 0) taille_ = 12;
  if (!avecTexte_) {
    Ajoute({});
    alignement_ = alignement;
    return;
  }
  // Every table cell writes this line, mostly the same as the cell before.
  LigneParagraphe& d = dernierParagraphe_;
  if (d.taille != taille_ || d.alignement != alignement || d.style != style_ ||
      d.droit != retraitDroit_ || d.gauche != retraitGauche_ ||
      d.premiere != retraitPremiereLigne_ || d.police != codePolice_ ||
      d.couleur != couleur_.NumeroRtf) {
    d.police = codePolice_;
    d.couleur = couleur_.NumeroRtf;
    d.taille = taille_;
    d.alignement = alignement;
    d.style = style_;
    d.droit = retraitDroit_;
    d.gauche = retraitGauche_;
    d.premiere = retraitPremiereLigne_;
    std::string& l = d.ligne;
    l.clear();
    l += codePolice_;
    l += "\\fs"sv;
    AjouteNombre(l, 2 * taille_);
    l += MotAlignement(alignement);
    l += "\\cf"sv;
    l += couleur_.NumeroRtf;
    AjouteMotsStyle(l, style_);
    l += "\\ri"sv;
    AjouteNombre(l, Twips(retraitDroit_));
    l += "\\li"sv;
    AjouteNombre(l, Twips(retraitGauche_));
    l += "\\fi"sv;
    AjouteNombre(l, Twips(retraitPremiereLigne_));
  }
  Ajoute(d.ligne);
  alignement_ = alignement;
}

void Trtf_parseur::EcritTexte(const std::string& texte) {
  if (journal_) journal_->Note<&Trtf_parseur::EcritTexte>(texte);
  if (attente_ && Parle() && texte.find_first_not_of(' ') != std::string::npos)
    EcritSectionEnAttente();
  AjouteFait([&](Octets& l) { AjouteTexteRtf(l, texte); });
  derniereFinitParagraphe_ = false;
}

void Trtf_parseur::NouveauParagraphe() {
  if (journal_) journal_->Note<&Trtf_parseur::NouveauParagraphe>();
  Ajoute("\\par");
}

void Trtf_parseur::FixeRetraitGauche(int mm) {
  if (journal_) journal_->Note<&Trtf_parseur::FixeRetraitGauche>(mm);
  retraitGauche_ = mm;
}

void Trtf_parseur::FixeRetraitDroit(int mm) {
  if (journal_) journal_->Note<&Trtf_parseur::FixeRetraitDroit>(mm);
  retraitDroit_ = mm;
}

void Trtf_parseur::FixeRetraitPremiereLigne(int mm) {
  if (journal_) journal_->Note<&Trtf_parseur::FixeRetraitPremiereLigne>(mm);
  retraitPremiereLigne_ = mm;
}

void Trtf_parseur::Tabulation(double x, int type) {
  if (journal_) journal_->Note<&Trtf_parseur::Tabulation>(x, type);
  if (x == 0 || !avecTexte_) {
    Ajoute("");
    return;
  }
  AjouteFait([&](Octets& l) {
    l += type == 2 ? "\\tqr\\tx"sv : "\\tql\\tx"sv;
    AjouteNombre(l, Twips(x));
    l += " \\tab"sv;
  });
}

void Trtf_parseur::AjouteDrapeau(const std::string& texte) {
  if (journal_) journal_->Note<&Trtf_parseur::AjouteDrapeau>(texte);
  AjouteFait([&](Octets& l) {
    l += "{/flag "sv;
    AjouteTexteRtf(l, texte);
    l += " flag/}"sv;
  });
}

void Trtf_parseur::EcritLigneChamps(const std::string& texte) {
  if (journal_) journal_->Note<&Trtf_parseur::EcritLigneChamps>(texte);
  if (!avecTexte_) return Ajoute({});
  Ajoute(ChampsRtf(texte));
}

void Trtf_parseur::DebutLigne() {
  if (journal_) journal_->Note<&Trtf_parseur::DebutLigne>();
  Ajoute("\\trowd\\trql ");
  premiereCellule_ = true;
}

void Trtf_parseur::DefinitCellule(const Rcouleur& fond, const Rcouleur& trait,
                                  int ombrage, double largeur, int largeurBordure,
                                  int bordures) {
  if (journal_)
    journal_->Note<&Trtf_parseur::DefinitCellule>(fond, trait, ombrage, largeur, largeurBordure,
                                                  bordures);
  if (!avecTexte_) {
    premiereCellule_ = false;
    return Ajoute({});
  }
  const bool premiere = premiereCellule_;
  if (premiere) {
    premiereCellule_ = false;
    bordDroit_ = 0;
    Ajoute("\\tgraph85\\trleft-85 \\trpaddl45\\trpaddr90\\trpaddfl3\\trpaddfr3 ");
  }
  bordDroit_ += static_cast<float>(largeur * 56.7);
  AjouteFait([&](Octets& l) {
    if (premiere) l += "\\trql"sv;
    l += "\\clvertalt "sv;
    if (bordures & 15) {
      for (const auto& [bit, mot] : {std::pair{1, "\\clbrdrt"sv}, std::pair{2, "\\clbrdrb"sv},
                                     std::pair{4, "\\clbrdrr"sv}, std::pair{8, "\\clbrdrl"sv}})
        if (bordures & bit) {
          l += mot;
          l += "\\brdrs\\brdrw"sv;
          AjouteNombre(l, largeurBordure);
          l += "\\brdrcf"sv;
          l += trait.NumeroRtf;
        }
    }
    if (ombrage > 0) {
      l += "\\clcfpat"sv;
      l += fond.NumeroRtf;
      l += "\\clshdng"sv;
      AjouteNombre(l, 10000 - ombrage * 100);
    } else if (ombrage == 0) {
      l += "\\clcbpat"sv;
      l += fond.NumeroRtf;
    }
    l += "\\cellx"sv;
    AjouteNombre(l, static_cast<long>(bordDroit_));
  });
}

void Trtf_parseur::DebutCellule() {
  if (journal_) journal_->Note<&Trtf_parseur::DebutCellule>();
  Ajoute("\\pard\\widctpar\\intbl");
}

void Trtf_parseur::EcritCellule(int alignement, const std::string& texte) {
  if (journal_) journal_->Note<&Trtf_parseur::EcritCellule>(alignement, texte);
  if (attente_ && Parle()) EcritSectionEnAttente();
  const std::string_view mot = alignement == 2   ? "{\\qr "sv
                              : alignement == 3 ? "{\\qc "sv
                              : alignement == 4 ? "{\\qj "sv
                                                : "{\\ql "sv;
  AjouteFait([&](Octets& l) {
    l += mot;
    if (texte.find("¤") == std::string::npos)
      AjouteTexteRtf(l, texte);
    else
      AjouteTexteRtf(l, SupprimeCaractere(texte, "¤"));
    l += " \\cell }"sv;
  });
}

void Trtf_parseur::FinLigne() {
  if (journal_) journal_->Note<&Trtf_parseur::FinLigne>();
  Ajoute("\\widctpar\\intbl\\row\\pard");
}

void Trtf_parseur::NouvelleSection(int haut, int bas, int gauche, int droite, bool paysage) {
  if (journal_) {
    // Replayed as one call, which fixes the margins again.
    journal_->Note<&Trtf_parseur::NouvelleSection>(haut, bas, gauche, droite, paysage);
    margesNonFixees_ = false;
    nbLignes_ += 2;
    return;
  }
  if (sectionOuverte_ && avecTexte_) {
    LaisseSectionEnAttente();
    attente_.emplace();
    attente_->largeurPapier = largeurPapier_;
    attente_->hauteurPapier = hauteurPapier_;
    attente_->derniereEstAccolade = derniereEstAccolade_;
    attente_->derniereFinitParagraphe = derniereFinitParagraphe_;
  }
  largeurPapier_ = paysage ? 16840 : 11907;
  hauteurPapier_ = paysage ? 11907 : 16840;
  const int h = Twips(haut), b = Twips(bas), g = Twips(gauche), d = Twips(droite);
  FixeMargesDocument(h, b, d, g);
  formatSectionNu_ = "\\pgwsxn" + std::to_string(largeurPapier_) + "\\pghsxn" +
                     std::to_string(hauteurPapier_) + "\\marglsxn" + std::to_string(g) +
                     "\\margrsxn" + std::to_string(d) + "\\margtsxn" + std::to_string(h) +
                     "\\margbsxn" + std::to_string(b) + (paysage ? "\\lndscpsxn" : "");
  formatSection_ = formatSectionNu_ + "\\endnhere ";
  // The first section of the job needs no break before it.
  if (sectionOuverte_) Ajoute("\\sect ");
  Ajoute("\\sectd ");
  Ajoute(formatSection_);
  sectionOuverte_ = true;
}

void Trtf_parseur::FixeRole(ItemRole role) {
  if (journal_) journal_->Note<&Trtf_parseur::FixeRole>(role);
  role_ = role;
}

void Trtf_parseur::DebutZone() {
  if (journal_) journal_->Note<&Trtf_parseur::DebutZone>();
  zone_ = true;
}

void Trtf_parseur::FinZone() {
  if (journal_) journal_->Note<&Trtf_parseur::FinZone>();
  zone_ = false;
}

void Trtf_parseur::GardeSection() {
  if (journal_) journal_->Note<&Trtf_parseur::GardeSection>();
  EcritSectionEnAttente();
}

void Trtf_parseur::EcritSectionEnAttente() {
  if (!attente_) return;
  SectionEnAttente a = std::move(*attente_);
  attente_.reset();
  auto image = a.images.begin();
  std::size_t pos = 0;
  for (std::size_t i = 0; i < a.longueurs.size(); ++i) {
    if (image != a.images.end() && image->ligne == i) {
      image->ligne = nbLignes_;
      image->octet = octetsDebordes_ + tampon_.size();
      images_.push_back(std::move(*image++));
    }
    Ajoute(std::string_view(a.octets.data() + pos, a.longueurs[i]));
    pos += a.longueurs[i] + 2;
  }
}

void Trtf_parseur::LaisseSectionEnAttente() {
  if (!attente_) return;
  // A group it opened and did not close holds what follows.
  if (attente_->profondeur != 0) return EcritSectionEnAttente();
  largeurPapier_ = attente_->largeurPapier;
  hauteurPapier_ = attente_->hauteurPapier;
  derniereEstAccolade_ = attente_->derniereEstAccolade;
  derniereFinitParagraphe_ = attente_->derniereFinitParagraphe;
  attente_.reset();
}

void Trtf_parseur::FixeMargesDocument(int haut, int bas, int droite, int gauche) {
  if (journal_) journal_->Note<&Trtf_parseur::FixeMargesDocument>(haut, bas, droite, gauche);
  if (!margesNonFixees_) return;
  margesNonFixees_ = false;
  margeHaut_ = haut;
  margeBas_ = bas;
  margeDroite_ = droite;
  margeGauche_ = gauche;
}

void Trtf_parseur::DebutSectionColonnes() {
  if (journal_) journal_->Note<&Trtf_parseur::DebutSectionColonnes>();
  Ajoute("\\sect ");
  Ajoute("\\sectd\\sbknone ");
}

void Trtf_parseur::DefinitColonnes(double largeurGauche, double largeurDroite,
                                   double espace) {
  if (journal_) {
    journal_->Note<&Trtf_parseur::DefinitColonnes>(largeurGauche, largeurDroite, espace);
    return Ajoute({});
  }
  const std::string g = std::to_string(Twips(espace));
  Ajoute(formatSection_ + "\\cols2\\colsx" + g + "\\endnhere \\colno1\\colw" +
                    std::to_string(Twips(largeurGauche)) + "\\colsr" + g +
                    " \\colno2\\colw" + std::to_string(Twips(largeurDroite)) +
                    "\\endnhere ");
}

void Trtf_parseur::OuvreGroupe() {
  if (journal_) journal_->Note<&Trtf_parseur::OuvreGroupe>();
  Ajoute("{");
}

void Trtf_parseur::ColonneSuivante() {
  if (journal_) journal_->Note<&Trtf_parseur::ColonneSuivante>();
  // The break opens a paragraph of its own. One in a column that holds
  // nothing yet is ignored by word processors, and one inside an unfinished
  // paragraph lets them carry that paragraph over when they balance the
  // columns (the cover's "DOSSIER" / "PATRIMONIAL" split across both).
  if (derniereEstAccolade_ || !derniereFinitParagraphe_) Ajoute("\\par ");
  Ajoute(" \\column ");
}

void Trtf_parseur::FinSectionColonnes() {
  if (journal_) journal_->Note<&Trtf_parseur::FinSectionColonnes>();
  Ajoute("\\sect }");
}

void Trtf_parseur::RepriseSection() {
  if (journal_) {
    journal_->Note<&Trtf_parseur::RepriseSection>();
    return Ajoute({});
  }
  Ajoute("\\sectd" + formatSectionNu_ + "\\sbknone " + "\\endnhere ");
}

void Trtf_parseur::InsereImage(int xTwips, int largeurCentiemes, bool placementDecale,
                               int position, const std::shared_ptr<const Picture>& image,
                               int hauteurCentiemes) {
  if (!image) return;
  if (journal_)
    journal_->Note<&Trtf_parseur::InsereImage>(xTwips, largeurCentiemes, placementDecale,
                                               position, image, hauteurCentiemes);
  if (!avecTexte_) {
    nbLignes_ += 3;
    return;
  }
  if (attente_ && Parle()) EcritSectionEnAttente();
  if (placementDecale) {
    Ajoute("\\pard \\ql \\tx" + std::to_string(xTwips) + " " + "\\tab" + " ");
  } else {
    const std::string mot = position == 2 ? "\\qr" : position == 3 ? "\\qc" : "\\ql";
    Ajoute("\\pard " + mot + " ");
  }
  int w = static_cast<int>(std::lround(image->WidthPx()));
  int h = static_cast<int>(std::lround(image->HeightPx()));
  if (image->IsVector()) {
    // Rasterised at the size it was drawn for, as a chart program's picture
    // file is, or smaller when that is finer than a printer's resolution on
    // the page: enlarging it only adds pixels to render and encode, not
    // detail, since its text and lines were laid out for its own size.
    w = PixelsImprimes(largeurCentiemes, w);
    h = PixelsImprimes(hauteurCentiemes, h);
  }
  std::string entete = "{\\pict\\pngblip\\picw" + std::to_string(w) + "\\pich" +
                       std::to_string(h) + "\\picwgoal" +
                       std::to_string(Twips(largeurCentiemes / 100.0)) + "\\pichgoal" +
                       std::to_string(Twips(hauteurCentiemes / 100.0)) + "\r\n";
  if (attente_)
    attente_->images.push_back(
        {attente_->longueurs.size(), attente_->octets.size(), image, w, h, std::move(entete)});
  else
    images_.push_back(
        {nbLignes_, octetsDebordes_ + tampon_.size(), image, w, h, std::move(entete)});
  Ajoute(kRtfImageEnAttente);
  // Ended here, or word processors carry the picture into whatever follows:
  // past a section break, onto the next page.
  Ajoute("\\par");
}

}  // namespace velmora
