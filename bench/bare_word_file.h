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
#include <fstream>
#include <iterator>
#include <map>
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

// Makes the pictures' PNG files of one run's Word files.
class EncodeurPngBrut {
 public:
  EncodeurPngBrut() : compresseur_(libdeflate_alloc_compressor(1)) {}
  ~EncodeurPngBrut() { libdeflate_free_compressor(compresseur_); }
  EncodeurPngBrut(const EncodeurPngBrut&) = delete;
  EncodeurPngBrut& operator=(const EncodeurPngBrut&) = delete;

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
  std::string Png(const PictureData& d, int w, int h) {
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(img);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_scale(cr, w / d.width, h / d.height);
    cairo_set_source_surface(cr, d.surface, 0, 0);
    if (!d.vector) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(img);
    const int pas = cairo_image_surface_get_stride(img);
    const unsigned char* pixels = cairo_image_surface_get_data(img);
    auto ligne = [&](int y) {
      return reinterpret_cast<const uint32_t*>(pixels + static_cast<std::size_t>(y) * pas);
    };
    bool opaque = true;
    for (int y = 0; y < h && opaque; ++y)
      for (int x = 0; x < w && opaque; ++x) opaque = ligne(y)[x] >> 24 == 0xFF;
    const std::size_t largeur = static_cast<std::size_t>(w) * (opaque ? 3 : 4) + 1;
    std::vector<unsigned char> lignes(largeur * h);
    for (int y = 0; y < h; ++y) {
      unsigned char* o = lignes.data() + y * largeur;
      *o++ = 0;  // no filter
      for (int x = 0; x < w; ++x) {
        const uint32_t p = ligne(y)[x];
        const unsigned a = p >> 24;
        unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (!opaque && a != 0 && a != 0xFF) {
          r = (r * 255 + a / 2) / a;
          g = (g * 255 + a / 2) / a;
          b = (b * 255 + a / 2) / a;
        }
        *o++ = static_cast<unsigned char>(r);
        *o++ = static_cast<unsigned char>(g);
        *o++ = static_cast<unsigned char>(b);
        if (!opaque) *o++ = static_cast<unsigned char>(a);
      }
    }
    cairo_surface_destroy(img);
    std::vector<unsigned char> compresse(
        libdeflate_zlib_compress_bound(compresseur_, lignes.size()));
    const std::size_t n = libdeflate_zlib_compress(compresseur_, lignes.data(), lignes.size(),
                                                   compresse.data(), compresse.size());
    std::string png("\x89PNG\r\n\x1a\n", 8);
    unsigned char entete[13] = {};
    for (int i = 0; i < 4; ++i) {
      entete[i] = static_cast<unsigned char>(static_cast<uint32_t>(w) >> (24 - 8 * i));
      entete[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(h) >> (24 - 8 * i));
    }
    entete[8] = 8;
    entete[9] = opaque ? 2 : 6;
    Bloc(png, "IHDR", entete, sizeof entete);
    Bloc(png, "IDAT", compresse.data(), n);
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
    std::string h;
    h.reserve(2 * png.size() + png.size() / 32 + 4);
    for (std::size_t i = 0; i < png.size(); ++i) {
      const auto c = static_cast<unsigned char>(png[i]);
      h += kHex[c >> 4];
      h += kHex[c & 0x0F];
      if (i % 64 == 63) h += "\r\n";
    }
    h += "}\r\n";
    return h;
  }

  libdeflate_compressor* compresseur_;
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
