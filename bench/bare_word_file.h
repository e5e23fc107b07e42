// A bare program writing a report's Word file: the program's Word text, taken
// once with its pictures cut out, written with stdio, and each picture made
// into its PNG file in place: rasterised with cairo at the pixel size the text
// shows it at, its rows left unfiltered and deflated at libdeflate's fastest
// level into one data chunk, written in hexadecimal. The bytes are the
// program's; a picture shown again at the same size, or a drawing made again
// with the same calls, is encoded once per run, as the program does.
#pragma once

#include <cairo.h>
#include <libdeflate.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "document/base/rtf_writer.h"
#include "platform/canvas/picture.h"
#include "platform/canvas/picture_data.h"

namespace velmora {

struct FichierWordBrut {
  std::vector<std::string> textes;  // around the pictures: one more than them
  std::vector<Trtf_parseur::ImageDuTexte> images;
};

// The Word file `doc` the program wrote from `rtf`, split at its pictures;
// empty when the file cannot be read.
inline FichierWordBrut FichierWordBrutDe(const std::string& doc, const Trtf_parseur& rtf) {
  std::ifstream in(doc, std::ios::binary);
  const std::string f{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  FichierWordBrut brut;
  if (f.empty()) return brut;
  std::size_t pos = 0;
  for (const Trtf_parseur::ImageDuTexte& image : rtf.Images()) {
    const std::size_t debut = f.find(image.entete, pos);
    const std::size_t fin = debut == std::string::npos ? debut : f.find("}\r\n", debut);
    // A picture that could not be encoded left out its whole line.
    if (fin == std::string::npos) continue;
    brut.textes.push_back(f.substr(pos, debut - pos));
    brut.images.push_back(image);
    pos = fin + 3;
  }
  brut.textes.push_back(f.substr(pos));
  return brut;
}

// Makes the pictures' PNG files of the Word files: a picture file's once for
// the process, as the program keeps the installation's pictures and their
// files; a drawing's once per run (Oublie forgets them, as the program's runs
// start without them).
class EncodeurPngBrut {
 public:
  EncodeurPngBrut() : compresseur_(libdeflate_alloc_compressor(1)) {}
  ~EncodeurPngBrut() { libdeflate_free_compressor(compresseur_); }
  EncodeurPngBrut(const EncodeurPngBrut&) = delete;
  EncodeurPngBrut& operator=(const EncodeurPngBrut&) = delete;

  void OublieDessins() {
    for (auto it = faits_.begin(); it != faits_.end();)
      it = std::get<0>(it->first) == nullptr ? faits_.erase(it) : std::next(it);
  }

  // The picture's group as the file holds it, without its opening.
  const std::string& Groupe(const Trtf_parseur::ImageDuTexte& image) {
    const PictureData& d = image.image->Data();
    const bool dessin = d.drawnA != 0 || d.drawnB != 0;
    const auto cle = std::make_tuple(dessin ? nullptr : &d, d.drawnA, d.drawnB, image.largeurPx,
                                     image.hauteurPx);
    auto [place, nouveau] = faits_.try_emplace(cle);
    if (nouveau) place->second = Hexadecimal(Png(d, image.largeurPx, image.hauteurPx));
    return place->second;
  }

 private:
  // A buffer of at least n bytes, kept for the next pictures.
  static unsigned char* AuMoins(std::unique_ptr<unsigned char[]>& b, std::size_t& taille,
                                std::size_t n) {
    if (taille < n) {
      b.reset(new unsigned char[n]);
      taille = n;
    }
    return b.get();
  }

  std::string Png(const PictureData& d, int w, int h) {
    const int pas = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
    unsigned char* const pixels =
        AuMoins(pixels_, taillePixels_, static_cast<std::size_t>(pas) * h);
    std::memset(pixels, 0, static_cast<std::size_t>(pas) * h);
    cairo_surface_t* img =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, w, h, pas);
    cairo_t* cr = cairo_create(img);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_scale(cr, w / d.width, h / d.height);
    cairo_set_source_surface(cr, d.surface, 0, 0);
    if (!d.vector) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_finish(img);
    cairo_surface_destroy(img);
    auto ligne = [&](int y) {
      return reinterpret_cast<const uint32_t*>(pixels + static_cast<std::size_t>(y) * pas);
    };
    uint32_t tous = 0xFF000000u;
    for (int y = 0; y < h && tous == 0xFF000000u; ++y) {
      for (int x = 0; x < w; ++x) tous &= ligne(y)[x] | 0x00FFFFFFu;
      tous &= 0xFF000000u;
    }
    const bool opaque = tous == 0xFF000000u;
    const std::size_t largeur = static_cast<std::size_t>(w) * (opaque ? 3 : 4) + 1;
    // One byte more, which a row's last pixel may write past its end.
    unsigned char* const lignes = AuMoins(lignes_, tailleLignes_, largeur * h + 1);
    for (int y = 0; y < h; ++y) {
      unsigned char* o = lignes + y * largeur;
      *o++ = 0;  // no filter
      if (opaque) {
        for (int x = 0; x < w; ++x) {
          const uint32_t rgb = __builtin_bswap32(ligne(y)[x]) >> 8;
          std::memcpy(o, &rgb, 4);
          o += 3;
        }
        continue;
      }
      for (int x = 0; x < w; ++x) {
        const uint32_t p = ligne(y)[x];
        const unsigned a = p >> 24;
        unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (a != 0 && a != 0xFF) {
          r = (r * 255 + a / 2) / a;
          g = (g * 255 + a / 2) / a;
          b = (b * 255 + a / 2) / a;
        }
        *o++ = static_cast<unsigned char>(r);
        *o++ = static_cast<unsigned char>(g);
        *o++ = static_cast<unsigned char>(b);
        *o++ = static_cast<unsigned char>(a);
      }
    }
    const std::size_t borne = libdeflate_zlib_compress_bound(compresseur_, largeur * h);
    unsigned char* const compresse = AuMoins(compresse_, tailleCompresse_, borne);
    const std::size_t n =
        libdeflate_zlib_compress(compresseur_, lignes, largeur * h, compresse, borne);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    unsigned char entete[13] = {};
    for (int i = 0; i < 4; ++i) {
      entete[i] = static_cast<unsigned char>(static_cast<uint32_t>(w) >> (24 - 8 * i));
      entete[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(h) >> (24 - 8 * i));
    }
    entete[8] = 8;
    entete[9] = opaque ? 2 : 6;
    png.reserve(8 + 25 + n + 24);
    Bloc(png, "IHDR", entete, sizeof entete);
    Bloc(png, "IDAT", compresse, n);
    Bloc(png, "IEND", nullptr, 0);
    return png;
  }
  static void Mot(std::string& out, uint32_t v) {
    const char octets[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                            static_cast<char>(v >> 8), static_cast<char>(v)};
    out.append(octets, 4);
  }
  static void Bloc(std::string& out, const char type[4], const unsigned char* data, std::size_t n) {
    Mot(out, static_cast<uint32_t>(n));
    const std::size_t debut = out.size();
    out.append(type, 4);
    if (n > 0) out.append(reinterpret_cast<const char*>(data), n);
    Mot(out, libdeflate_crc32(0, out.data() + debut, n + 4));
  }
  static std::string Hexadecimal(const std::string& png) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string h(2 * png.size() + png.size() / 64 * 2 + 3, '\0');
    char* o = h.data();
    for (std::size_t i = 0; i < png.size(); ++i) {
      const auto c = static_cast<unsigned char>(png[i]);
      *o++ = kHex[c >> 4];
      *o++ = kHex[c & 0x0F];
      if (i % 64 == 63) {
        *o++ = '\r';
        *o++ = '\n';
      }
    }
    std::memcpy(o, "}\r\n", 3);
    return h;
  }

  libdeflate_compressor* compresseur_;
  std::unique_ptr<unsigned char[]> pixels_, lignes_, compresse_;
  std::size_t taillePixels_ = 0, tailleLignes_ = 0, tailleCompresse_ = 0;
  std::map<std::tuple<const PictureData*, uint64_t, uint64_t, int, int>, std::string> faits_;
};

// Writes the file with stdio; false when it could not be written whole.
inline bool EcritFichierWordBrut(const FichierWordBrut& brut, EncodeurPngBrut& png,
                                 const std::string& chemin) {
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  if (!f) return false;
  bool ok = true;
  for (std::size_t i = 0; i < brut.textes.size(); ++i) {
    const std::string& t = brut.textes[i];
    ok = std::fwrite(t.data(), 1, t.size(), f) == t.size() && ok;
    if (i < brut.images.size()) {
      const std::string& e = brut.images[i].entete;
      const std::string& g = png.Groupe(brut.images[i]);
      ok = std::fwrite(e.data(), 1, e.size(), f) == e.size() && ok;
      ok = std::fwrite(g.data(), 1, g.size(), f) == g.size() && ok;
    }
  }
  return std::fclose(f) == 0 && ok;
}

// Whether two files hold the same bytes.
inline bool MemesOctets(const std::string& a, const std::string& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  const std::string sa{std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>()};
  const std::string sb{std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>()};
  return !sa.empty() && sa == sb;
}

}  // namespace velmora
