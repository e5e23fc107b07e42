#include "platform/canvas/picture.h"

#include <jpeglib.h>
#include <libdeflate.h>
#include <png.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/canvas/cairo_library.h"
#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/picture_data.h"
#include "platform/shared_library.h"

namespace velmora {
namespace {

void SetSourceColour(cairo_t* cr, uint32_t c, double alpha = 1) {
  Cairo().set_source_rgba(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                          ((c >> 16) & 0xFF) / 255.0, alpha);
}

PicturePtr Wrap(cairo_surface_t* surface, double w, double h, bool vector,
                uint64_t drawnA = 0, uint64_t drawnB = 0) {
  auto data = std::make_shared<PictureData>();
  data->surface = surface;
  data->width = w;
  data->height = h;
  data->vector = vector;
  data->drawnA = drawnA;
  data->drawnB = drawnB;
  return std::make_shared<const Picture>(std::move(data));
}

// The PNG files of drawings, by their calls and pixel size, for the run: a
// chart drawn again with the same figures, in another study or another file
// of the run, is not rasterised and encoded again. The oldest go first once
// they pass kDrawnPngBytesKept (a chart's file is some 10 to 30 KB).
struct DrawnPng {
  uint64_t a, b;
  int width, height;
  std::string bytes;
};
std::mutex gDrawnPngLock;
std::deque<DrawnPng> gDrawnPngs;
size_t gDrawnPngBytes = 0;
constexpr size_t kDrawnPngBytesKept = size_t{8} << 20;

// The image libraries, opened by the first picture read or written rather
// than bound by the loader at every start of the program. A library that
// cannot be used is said once; its pictures then fail as unreadable ones do.
struct PngLibrary {
  decltype(&::png_create_info_struct) create_info_struct;
  decltype(&::png_create_write_struct) create_write_struct;
  decltype(&::png_destroy_write_struct) destroy_write_struct;
  decltype(&::png_get_io_ptr) get_io_ptr;
  decltype(&::png_set_IHDR) set_IHDR;
  decltype(&::png_set_compression_level) set_compression_level;
  decltype(&::png_set_filter) set_filter;
  decltype(&::png_set_write_fn) set_write_fn;
  decltype(&::png_write_end) write_end;
  decltype(&::png_write_info) write_info;
  decltype(&::png_write_row) write_row;
  decltype(&::png_set_longjmp_fn) set_longjmp_fn;
};

struct JpegLibrary {
  decltype(&::jpeg_CreateDecompress) CreateDecompress;
  decltype(&::jpeg_destroy_decompress) destroy_decompress;
  decltype(&::jpeg_finish_decompress) finish_decompress;
  decltype(&::jpeg_read_header) read_header;
  decltype(&::jpeg_read_scanlines) read_scanlines;
  decltype(&::jpeg_start_decompress) start_decompress;
  decltype(&::jpeg_std_error) std_error;
  decltype(&::jpeg_stdio_src) stdio_src;
};

const PngLibrary* Png() {
  static PngLibrary l;
  static const PngLibrary* const lib =
      LoadLibrarySymbolsOrSay(
          "libpng16.so.16", "PNG",
          {Bind("png_create_info_struct", l.create_info_struct),
           Bind("png_create_write_struct", l.create_write_struct),
           Bind("png_destroy_write_struct", l.destroy_write_struct),
           Bind("png_get_io_ptr", l.get_io_ptr), Bind("png_set_IHDR", l.set_IHDR),
           Bind("png_set_compression_level", l.set_compression_level),
           Bind("png_set_filter", l.set_filter), Bind("png_set_write_fn", l.set_write_fn),
           Bind("png_write_end", l.write_end), Bind("png_write_info", l.write_info),
           Bind("png_write_row", l.write_row), Bind("png_set_longjmp_fn", l.set_longjmp_fn)})
          ? &l
          : nullptr;
  return lib;
}

const JpegLibrary* Jpeg() {
  static JpegLibrary l;
  static const JpegLibrary* const lib =
      LoadLibrarySymbolsOrSay(
          "libjpeg.so.62", "JPEG",
          {Bind("jpeg_CreateDecompress", l.CreateDecompress),
           Bind("jpeg_destroy_decompress", l.destroy_decompress),
           Bind("jpeg_finish_decompress", l.finish_decompress),
           Bind("jpeg_read_header", l.read_header), Bind("jpeg_read_scanlines", l.read_scanlines),
           Bind("jpeg_start_decompress", l.start_decompress), Bind("jpeg_std_error", l.std_error),
           Bind("jpeg_stdio_src", l.stdio_src)})
          ? &l
          : nullptr;
  return lib;
}

// A faster deflate than zlib's for the same format: the PNG's data is
// compressed by it in one piece when the library is there, by libpng's zlib
// otherwise.
struct DeflateLibrary {
  decltype(&::libdeflate_alloc_compressor) alloc_compressor;
  decltype(&::libdeflate_free_compressor) free_compressor;
  decltype(&::libdeflate_zlib_compress) zlib_compress;
  decltype(&::libdeflate_zlib_compress_bound) zlib_compress_bound;
  decltype(&::libdeflate_crc32) crc32;
};

const DeflateLibrary* Deflate() {
  static DeflateLibrary l;
  static const DeflateLibrary* const lib = [] {
    std::string why;
    return LoadLibrarySymbols("libdeflate.so.0",
                              {Bind("libdeflate_alloc_compressor", l.alloc_compressor),
                               Bind("libdeflate_free_compressor", l.free_compressor),
                               Bind("libdeflate_zlib_compress", l.zlib_compress),
                               Bind("libdeflate_zlib_compress_bound", l.zlib_compress_bound),
                               Bind("libdeflate_crc32", l.crc32)},
                              &why)
               ? &l
               : nullptr;
  }();
  return lib;
}

// Maps a new buffer's pages in one call rather than one fault at a time as
// the picture first writes them (a fault costs far more than the page's
// clearing, most of all in a virtual machine). Where the system cannot, the
// pages come as they are written.
void Peuple(unsigned char* p, std::size_t n) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (page == 0 || n < 16 * page) return;
  const std::uintptr_t debut = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
  const std::uintptr_t fin = (reinterpret_cast<std::uintptr_t>(p) + n) & ~(page - 1);
  if (fin > debut)
    (void)madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_POPULATE_WRITE);
}

// Memory this thread's pictures are rasterised and encoded in, kept from one
// picture to the next: a Word file holds dozens of charts of a megabyte or so
// of pixels, and a fresh buffer that size costs more in page faults than
// drawing or compressing into it. Buffers past kGardeMax are not kept.
constexpr std::size_t kGardeMax = std::size_t{16} << 20;

class Tampon {
 public:
  // At least n bytes, their contents left as they were; mapped at once when
  // they are all going to be written.
  unsigned char* AuMoins(std::size_t n, bool touteEcrite = true) {
    if (n > taille_) {
      octets_.reset();
      octets_ = std::make_unique_for_overwrite<unsigned char[]>(n);
      taille_ = n;
      if (touteEcrite) Peuple(octets_.get(), n);
    }
    return octets_.get();
  }
  void LibereSiGrand() {
    if (taille_ <= kGardeMax) return;
    octets_.reset();
    taille_ = 0;
  }

 private:
  std::unique_ptr<unsigned char[]> octets_;
  std::size_t taille_ = 0;
};

struct Brouillons {
  Tampon pixels;     // the rasterised picture
  Tampon lignes;     // its rows as the PNG stores them
  Tampon compresse;  // the rows deflated
  libdeflate_compressor* compresseur = nullptr;
  Brouillons() = default;
  Brouillons(const Brouillons&) = delete;
  Brouillons& operator=(const Brouillons&) = delete;
  ~Brouillons() {
    if (compresseur) Deflate()->free_compressor(compresseur);
  }
  void LibereSiGrands() {
    pixels.LibereSiGrand();
    lignes.LibereSiGrand();
    compresse.LibereSiGrand();
  }
};

Brouillons& BrouillonsDuFil() {
  thread_local Brouillons b;
  return b;
}

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(err->jump, 1);
}

void AjouteMot(std::string& out, uint32_t v) {
  const char octets[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                          static_cast<char>(v >> 8), static_cast<char>(v)};
  out.append(octets, 4);
}

void AjouteBloc(const DeflateLibrary& ld, std::string& out, const char type[4],
                const unsigned char* data, size_t n) {
  AjouteMot(out, static_cast<uint32_t>(n));
  const size_t debut = out.size();
  out.append(type, 4);
  if (n > 0) out.append(reinterpret_cast<const char*>(data), n);
  AjouteMot(out, ld.crc32(0, out.data() + debut, n + 4));
}

// The PNG file written here: the rows unfiltered, compressed at once at
// libdeflate's fastest level into one data chunk.
template <typename Ligne>
std::string PngParDeflate(const DeflateLibrary& ld, int w, int h, bool opaque, Ligne ligneVers) {
  const size_t largeur = static_cast<size_t>(w) * (opaque ? 3 : 4) + 1;
  const size_t taille = largeur * static_cast<size_t>(h);
  Brouillons& b = BrouillonsDuFil();
  // Every byte is written before it is read: no pass to clear them first.
  // One byte more, which a row's last pixel may write past its end.
  unsigned char* const brut = b.lignes.AuMoins(taille + 1);
  for (int y = 0; y < h; ++y) {
    unsigned char* ligne = brut + static_cast<size_t>(y) * largeur;
    ligne[0] = 0;  // no filter
    ligneVers(y, ligne + 1);
  }
  if (!b.compresseur) b.compresseur = ld.alloc_compressor(1);
  if (!b.compresseur) return {};
  const size_t borne = ld.zlib_compress_bound(b.compresseur, taille);
  // Only the compressed size of the bound is written.
  unsigned char* const compresse = b.compresse.AuMoins(borne, false);
  const size_t n = ld.zlib_compress(b.compresseur, brut, taille, compresse, borne);
  if (n == 0) return {};
  std::string out("\x89PNG\r\n\x1a\n", 8);
  unsigned char entete[13] = {};
  for (int i = 0; i < 4; ++i) {
    entete[i] = static_cast<unsigned char>(static_cast<uint32_t>(w) >> (24 - 8 * i));
    entete[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(h) >> (24 - 8 * i));
  }
  entete[8] = 8;                 // bits per sample
  entete[9] = opaque ? 2 : 6;    // RGB or RGBA; compression, filter, interlace 0
  out.reserve(8 + 25 + n + 12 + 12);
  AjouteBloc(ld, out, "IHDR", entete, sizeof entete);
  AjouteBloc(ld, out, "IDAT", compresse, n);
  AjouteBloc(ld, out, "IEND", nullptr, 0);
  return out;
}

// PNG for pictures of documents: written once and read back by word
// processors, so encoding speed matters more than a few percent of size. No
// row filters and the fastest level; colour only when every pixel is opaque,
// which charts drawn over their background are.
std::string EncodePng(cairo_surface_t* img) {
  Cairo().surface_flush(img);
  const int w = Cairo().image_surface_get_width(img);
  const int h = Cairo().image_surface_get_height(img);
  const int stride = Cairo().image_surface_get_stride(img);
  const unsigned char* d = Cairo().image_surface_get_data(img);
  if (!d || w <= 0 || h <= 0) return {};
  const bool format32 = Cairo().image_surface_get_format(img) == CAIRO_FORMAT_ARGB32 ||
                        Cairo().image_surface_get_format(img) == CAIRO_FORMAT_RGB24;
  if (!format32) return {};
  bool opaque = Cairo().image_surface_get_format(img) == CAIRO_FORMAT_RGB24;
  if (!opaque) {
    // Row by row without a branch per pixel, which the compiler vectorises.
    uint32_t tous = 0xFF000000u;
    for (int y = 0; y < h && tous == 0xFF000000u; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(d + static_cast<size_t>(y) * stride);
      for (int x = 0; x < w; ++x) tous &= row[x] | 0x00FFFFFFu;
      tous &= 0xFF000000u;
    }
    opaque = tous == 0xFF000000u;
  }
  const int canaux = opaque ? 3 : 4;
  // One row as PNG wants it: RGB or RGBA, colours not multiplied by alpha.
  auto ligneVers = [&](int y, unsigned char* o) {
    const auto* row = reinterpret_cast<const uint32_t*>(d + static_cast<size_t>(y) * stride);
    if (opaque) {
      if constexpr (std::endian::native == std::endian::little) {
        // Red, green, blue in one store of four bytes whose last the next
        // pixel (or the row after) writes over.
        for (int x = 0; x < w; ++x) {
          const uint32_t rgb = __builtin_bswap32(row[x]) >> 8;
          std::memcpy(o, &rgb, 4);
          o += 3;
        }
      } else {
        for (int x = 0; x < w; ++x) {
          const uint32_t p = row[x];
          o[0] = static_cast<unsigned char>(p >> 16);
          o[1] = static_cast<unsigned char>(p >> 8);
          o[2] = static_cast<unsigned char>(p);
          o += 3;
        }
      }
      return;
    }
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const unsigned a = p >> 24;
      unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (a != 0 && a != 0xFF) {
        // Cairo keeps colours multiplied by their alpha; PNG wants them whole.
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      }
      *o++ = static_cast<unsigned char>(r);
      *o++ = static_cast<unsigned char>(g);
      *o++ = static_cast<unsigned char>(b);
      *o++ = static_cast<unsigned char>(a);
    }
  };
  if (const DeflateLibrary* const ld = Deflate()) return PngParDeflate(*ld, w, h, opaque, ligneVers);

  const PngLibrary* const lp = Png();
  if (!lp) return {};
  png_structp png = lp->create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return {};
  png_infop info = lp->create_info_struct(png);
  std::string out;
  // One byte more, which a row's last pixel may write past its end.
  std::vector<unsigned char> ligne(static_cast<size_t>(w) * canaux + 1);
  if (!info || setjmp(*lp->set_longjmp_fn(png, longjmp, sizeof(std::jmp_buf)))) {
    lp->destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  lp->set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(Png()->get_io_ptr(p))
            ->append(reinterpret_cast<const char*>(data), n);
      },
      nullptr);
  lp->set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  lp->set_compression_level(png, 1);
  lp->set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  lp->write_info(png, info);
  for (int y = 0; y < h; ++y) {
    ligneVers(y, ligne.data());
    lp->write_row(png, ligne.data());
  }
  lp->write_end(png, info);
  lp->destroy_write_struct(&png, &info);
  return out;
}

struct ReadCursor {
  const std::string* bytes;
  size_t pos;
};

cairo_status_t ReadFromString(void* closure, unsigned char* data,
                              unsigned int length) {
  auto* c = static_cast<ReadCursor*>(closure);
  if (c->pos + length > c->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, c->bytes->data() + c->pos, length);
  c->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

// A size of 0 or less in pixels: the picture's own, at least one pixel.
void TailleEnPixels(const PictureData& d, int& w, int& h) {
  if (w <= 0) w = std::max(1, static_cast<int>(std::lround(d.width)));
  if (h <= 0) h = std::max(1, static_cast<int>(std::lround(d.height)));
}

// Renders the picture into an image surface of the given size over this
// thread's pixel buffer, which the surface uses until the next picture.
cairo_surface_t* RasteriseBrouillon(const PictureData& d, int w, int h) {
  TailleEnPixels(d, w, h);
  const int pas = Cairo().format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
  if (pas <= 0) return nullptr;
  const size_t taille = static_cast<size_t>(pas) * static_cast<size_t>(h);
  unsigned char* const pixels = BrouillonsDuFil().pixels.AuMoins(taille);
  // Transparent, as a new surface starts.
  std::memset(pixels, 0, taille);
  cairo_surface_t* out =
      Cairo().image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, w, h, pas);
  cairo_t* cr = Cairo().create(out);
  // Over transparent pixels, the picture put in their place is the picture
  // drawn over them; put in place, a drawing is replayed straight into these
  // pixels, where drawing it over them replayed it into a surface of cairo's
  // own, allocated, cleared and composited here for every picture.
  Cairo().set_operator(cr, CAIRO_OPERATOR_SOURCE);
  DrawPictureData(cr, d, 0, 0, w, h);
  Cairo().destroy(cr);
  Cairo().surface_flush(out);
  return out;
}

// The picture as a PNG file of the given size, made in this thread's buffers.
std::string PngDuBrouillon(const PictureData& d, int w, int h) {
  cairo_surface_t* img = RasteriseBrouillon(d, w, h);
  if (!img) return {};
  std::string png = EncodePng(img);
  Cairo().surface_destroy(img);
  BrouillonsDuFil().LibereSiGrands();
  return png;
}

// Renders the picture into a new image surface of the given size.
cairo_surface_t* Rasterise(const PictureData& d, int w, int h) {
  TailleEnPixels(d, w, h);
  cairo_surface_t* out = Cairo().image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = Cairo().create(out);
  DrawPictureData(cr, d, 0, 0, w, h);
  Cairo().destroy(cr);
  Cairo().surface_flush(out);
  return out;
}

}  // namespace

PictureData::~PictureData() {
  if (surface) Cairo().surface_destroy(surface);
}

void DrawPictureData(cairo_t* cr, const PictureData& d, double x, double y,
                     double w, double h, bool apart) {
  if (!d.surface || d.width <= 0 || d.height <= 0) return;
  Cairo().save(cr);
  Cairo().rectangle(cr, x, y, w, h);
  Cairo().clip(cr);
  Cairo().translate(cr, x, y);
  Cairo().scale(cr, w / d.width, h / d.height);
  cairo_surface_t* copie = nullptr;
  if (apart) {
    const cairo_rectangle_t etendue{0, 0, d.width, d.height};
    copie = Cairo().recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &etendue);
    cairo_t* c = Cairo().create(copie);
    Cairo().set_source_surface(c, d.surface, 0, 0);
    Cairo().paint(c);
    Cairo().destroy(c);
  }
  Cairo().set_source_surface(cr, copie ? copie : d.surface, 0, 0);
  if (!d.vector) Cairo().pattern_set_filter(Cairo().get_source(cr), CAIRO_FILTER_GOOD);
  Cairo().paint(cr);
  Cairo().restore(cr);
  if (copie) Cairo().surface_destroy(copie);
}

double Picture::WidthPx() const { return data_->width; }
double Picture::HeightPx() const { return data_->height; }
bool Picture::IsVector() const { return data_->vector; }

std::string Picture::PngBytes(int widthPx, int heightPx) const {
  TailleEnPixels(*data_, widthPx, heightPx);
  std::lock_guard<std::mutex> garde(data_->pngLock);
  for (const PictureData::Png& png : data_->pngs)
    if (png.width == widthPx && png.height == heightPx) return png.bytes;
  const bool drawn = data_->drawnA != 0 || data_->drawnB != 0;
  if (drawn) {
    std::lock_guard<std::mutex> gardeDessins(gDrawnPngLock);
    for (const DrawnPng& png : gDrawnPngs)
      if (png.a == data_->drawnA && png.b == data_->drawnB && png.width == widthPx &&
          png.height == heightPx) {
        data_->pngs.push_back({widthPx, heightPx, png.bytes});
        return png.bytes;
      }
  }
  std::string out = PngDuBrouillon(*data_, widthPx, heightPx);
  if (out.empty()) return out;
  data_->pngs.push_back({widthPx, heightPx, out});
  if (drawn) {
    std::lock_guard<std::mutex> gardeDessins(gDrawnPngLock);
    gDrawnPngBytes += out.size();
    gDrawnPngs.push_back({data_->drawnA, data_->drawnB, widthPx, heightPx, out});
    while (gDrawnPngBytes > kDrawnPngBytesKept && gDrawnPngs.size() > 1) {
      gDrawnPngBytes -= gDrawnPngs.front().bytes.size();
      gDrawnPngs.pop_front();
    }
  }
  return out;
}

void ForgetDrawnPictures() {
  std::lock_guard<std::mutex> garde(gDrawnPngLock);
  gDrawnPngs.clear();
  gDrawnPngBytes = 0;
}

// ---------------------------------------------------------------------------

namespace {

std::atomic<int> gFilsPng{0};

}  // namespace

void SetPngWorkers(int workers) { gFilsPng = std::max(0, workers); }

struct PngsAhead::State {
  enum Etat : unsigned char { kLibre, kPris, kFait };
  std::vector<Item> items;
  std::vector<std::size_t> groupeDe;              // item -> its group
  std::vector<std::vector<std::size_t>> membres;  // group -> its items, in order
  std::vector<Etat> etats;                        // by group
  std::size_t suivant = 0;  // no free group before it
  bool arret = false;
  std::mutex verrou;
  std::condition_variable fait;
  std::vector<std::thread> fils;

  // Makes group g's files; a file that fails here is not kept: the caller's
  // own PngBytes makes it again and fails, or throws, as it would have alone.
  void Fait(std::size_t g) {
    for (const std::size_t i : membres[g]) {
      try {
        (void)items[i].picture->PngBytes(items[i].widthPx, items[i].heightPx);
      } catch (...) {
      }
    }
  }

  // The next group nobody has taken, taken; false when none is left.
  bool Prend(std::size_t& g) {
    while (suivant < etats.size() && etats[suivant] != kLibre) ++suivant;
    if (arret || suivant == etats.size()) return false;
    g = suivant++;
    etats[g] = kPris;
    return true;
  }

  // A worker's buffers serve all the pictures it makes, and go with it.
  void Travaille() {
    for (;;) {
      std::size_t g;
      {
        std::lock_guard<std::mutex> garde(verrou);
        if (!Prend(g)) return;
      }
      Fait(g);
      {
        std::lock_guard<std::mutex> garde(verrou);
        etats[g] = kFait;
      }
      fait.notify_all();
    }
  }
};

PngsAhead::PngsAhead(std::vector<Item> items, int workers) : s_(std::make_unique<State>()) {
  State& s = *s_;
  s.items = std::move(items);
  s.groupeDe.resize(s.items.size());
  // A picture at one size, or a drawing made with the same calls at one size.
  std::map<std::tuple<const PictureData*, uint64_t, uint64_t, int, int>, std::size_t> groupes;
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    Item& it = s.items[i];
    if (!it.picture) continue;
    const PictureData& d = it.picture->Data();
    TailleEnPixels(d, it.widthPx, it.heightPx);
    const bool dessin = d.drawnA != 0 || d.drawnB != 0;
    const auto cle = std::make_tuple(dessin ? nullptr : &d, d.drawnA, d.drawnB, it.widthPx,
                                     it.heightPx);
    const auto [place, nouveau] = groupes.try_emplace(cle, s.membres.size());
    if (nouveau) s.membres.emplace_back();
    s.groupeDe[i] = place->second;
    s.membres[place->second].push_back(i);
  }
  s.etats.assign(s.membres.size(), State::kLibre);
  if (workers <= 0) workers = gFilsPng;
  // The caller alone unless told: more threads shorten the wait but run
  // slower side by side (they share the cores' cache and clock), so a print
  // costs more processor time in all, which a server shared by several
  // advisers pays for.
  if (workers <= 0) workers = 1;
  workers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(workers),
                                                   s.membres.size()));
  // The caller is one of them.
  if (workers < 2) return;
  s.fils.reserve(static_cast<std::size_t>(workers - 1));
  try {
    for (int i = 1; i < workers; ++i) s.fils.emplace_back([&s] { s.Travaille(); });
  } catch (const std::system_error&) {
    // No more threads: those started and the caller make the files.
  }
}

PngsAhead::~PngsAhead() {
  {
    std::lock_guard<std::mutex> garde(s_->verrou);
    s_->arret = true;
  }
  for (std::thread& t : s_->fils) t.join();
}

void PngsAhead::Wait(std::size_t i) {
  State& s = *s_;
  if (s.fils.empty() || i >= s.items.size() || !s.items[i].picture) return;
  const std::size_t g = s.groupeDe[i];
  std::unique_lock<std::mutex> garde(s.verrou);
  for (;;) {
    if (s.etats[g] == State::kFait) return;
    if (s.etats[g] == State::kLibre) {
      // Not started: the caller makes it, sooner than any worker could.
      s.etats[g] = State::kFait;
      return;
    }
    // A worker is on it: the caller makes the next one meanwhile.
    std::size_t autre;
    if (!s.Prend(autre)) break;
    garde.unlock();
    s.Fait(autre);
    garde.lock();
    s.etats[autre] = State::kFait;
  }
  s.fait.wait(garde, [&] { return s.etats[g] == State::kFait; });
}

bool Picture::WritePng(const std::string& path, int widthPx, int heightPx) const {
  const std::string png = PngDuBrouillon(*data_, widthPx, heightPx);
  if (png.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ecrit = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  return std::fclose(f) == 0 && ecrit;
}

std::vector<uint32_t> Picture::Pixels(int widthPx, int heightPx) const {
  cairo_surface_t* img = Rasterise(*data_, widthPx, heightPx);
  const int w = Cairo().image_surface_get_width(img);
  const int h = Cairo().image_surface_get_height(img);
  const int stride = Cairo().image_surface_get_stride(img);
  const unsigned char* d = Cairo().image_surface_get_data(img);
  std::vector<uint32_t> out;
  out.reserve(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(d + y * stride);
    for (int x = 0; x < w; ++x) {
      // Premultiplied ARGB: composite over white.
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      auto canal = [&](int shift) { return ((p >> shift) & 0xFF) + (255 - a); };
      out.push_back(canal(16) | (canal(8) << 8) | (canal(0) << 16));
    }
  }
  Cairo().surface_destroy(img);
  return out;
}

PicturePtr LoadJpegPicture(const std::string& path) {
  const JpegLibrary* const lj = Jpeg();
  if (!lj) return nullptr;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  jpeg_decompress_struct info;
  JpegError err;
  info.err = lj->std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  cairo_surface_t* surface = nullptr;
  if (setjmp(err.jump)) {
    lj->destroy_decompress(&info);
    std::fclose(f);
    if (surface) Cairo().surface_destroy(surface);
    return nullptr;
  }
  lj->CreateDecompress(&info, JPEG_LIB_VERSION, sizeof info);
  lj->stdio_src(&info, f);
  lj->read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  lj->start_decompress(&info);
  const int w = static_cast<int>(info.output_width);
  const int h = static_cast<int>(info.output_height);
  surface = Cairo().image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* pixels = Cairo().image_surface_get_data(surface);
  const int stride = Cairo().image_surface_get_stride(surface);
  std::string row(static_cast<size_t>(w) * 3, '\0');
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(row.data())};
    lj->read_scanlines(&info, rows, 1);
    auto* dst = reinterpret_cast<uint32_t*>(pixels + y * stride);
    for (int x = 0; x < w; ++x) {
      const auto r = static_cast<unsigned char>(row[x * 3]);
      const auto g = static_cast<unsigned char>(row[x * 3 + 1]);
      const auto b = static_cast<unsigned char>(row[x * 3 + 2]);
      dst[x] = 0xFF000000u | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    }
  }
  Cairo().surface_mark_dirty(surface);
  lj->finish_decompress(&info);
  lj->destroy_decompress(&info);
  std::fclose(f);
  return Wrap(surface, w, h, false);
}

PicturePtr LoadPngPicture(const std::string& path) {
  cairo_surface_t* s = Cairo().image_surface_create_from_png(path.c_str());
  if (Cairo().surface_status(s) != CAIRO_STATUS_SUCCESS) {
    Cairo().surface_destroy(s);
    return nullptr;
  }
  return Wrap(s, Cairo().image_surface_get_width(s), Cairo().image_surface_get_height(s), false);
}

PicturePtr PictureFromPngBytes(const std::string& bytes) {
  ReadCursor cursor{&bytes, 0};
  cairo_surface_t* s = Cairo().image_surface_create_from_png_stream(ReadFromString, &cursor);
  if (Cairo().surface_status(s) != CAIRO_STATUS_SUCCESS) {
    Cairo().surface_destroy(s);
    return nullptr;
  }
  return Wrap(s, Cairo().image_surface_get_width(s), Cairo().image_surface_get_height(s), false);
}

PicturePtr LoadPicture(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  unsigned char head[4] = {0, 0, 0, 0};
  const size_t n = std::fread(head, 1, 4, f);
  std::fclose(f);
  if (n >= 2 && head[0] == 0xFF && head[1] == 0xD8) return LoadJpegPicture(path);
  if (n >= 4 && head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G')
    return LoadPngPicture(path);
  return nullptr;
}

// ---------------------------------------------------------------------------

struct PictureDrawing::State {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  // Every call and its arguments, hashed two independent ways.
  uint64_t a = 1469598103934665603ull;
  uint64_t b = 0x9E3779B97F4A7C15ull;

  void Note(const void* p, size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      a = (a ^ c[i]) * 1099511628211ull;
      b = (b + c[i] + 1) * 0xFF51AFD7ED558CCDull;
      b ^= b >> 29;
    }
  }
  void Note(const std::string& text) {
    const size_t n = text.size();
    Note(&n, sizeof n);
    Note(text.data(), n);
  }
  void Note(const std::vector<Point>& points) {
    const size_t n = points.size();
    Note(&n, sizeof n);
    for (const Point& p : points) Mark('p', p.x, p.y);
  }
  template <typename... T>
  void Mark(char call, const T&... values) {
    Note(&call, 1);
    (NoteValue(values), ...);
  }
  template <typename T>
  void NoteValue(const T& v) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<Point>>)
      Note(v);
    else
      Note(&v, sizeof v);
  }
};

PictureDrawing::PictureDrawing(double widthPx, double heightPx)
    : s_(std::make_unique<State>()), width_(widthPx), height_(heightPx) {
  cairo_rectangle_t extents{0, 0, widthPx, heightPx};
  s_->surface = Cairo().recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  s_->cr = Cairo().create(s_->surface);
  Cairo().set_line_width(s_->cr, 1);
}

PictureDrawing::~PictureDrawing() {
  if (s_->cr) Cairo().destroy(s_->cr);
  if (s_->surface) Cairo().surface_destroy(s_->surface);
}

void PictureDrawing::SetColour(uint32_t colour) {
  s_->Mark('c', colour);
  SetSourceColour(s_->cr, colour);
}

void PictureDrawing::SetColourRgba(uint32_t colour, double alpha) {
  s_->Mark('C', colour, alpha);
  SetSourceColour(s_->cr, colour, alpha);
}

void PictureDrawing::SetLineWidth(double px) {
  s_->Mark('w', px);
  Cairo().set_line_width(s_->cr, px);
}

void PictureDrawing::SetDash(Dash dash) {
  s_->Mark('d', dash);
  const double w = Cairo().get_line_width(s_->cr);
  switch (dash) {
    case Dash::Solid:
      Cairo().set_dash(s_->cr, nullptr, 0, 0);
      break;
    case Dash::Dashed: {
      const double d[] = {6 * w, 3 * w};
      Cairo().set_dash(s_->cr, d, 2, 0);
      break;
    }
    case Dash::Dotted: {
      const double d[] = {w, 2 * w};
      Cairo().set_dash(s_->cr, d, 2, 0);
      break;
    }
    case Dash::DashDot: {
      const double d[] = {6 * w, 2 * w, w, 2 * w};
      Cairo().set_dash(s_->cr, d, 4, 0);
      break;
    }
  }
}

void PictureDrawing::FillRectangle(double x, double y, double w, double h) {
  s_->Mark('R', x, y, w, h);
  Cairo().rectangle(s_->cr, x, y, w, h);
  Cairo().fill(s_->cr);
}

void PictureDrawing::StrokeRectangle(double x, double y, double w, double h) {
  s_->Mark('r', x, y, w, h);
  Cairo().rectangle(s_->cr, x, y, w, h);
  Cairo().stroke(s_->cr);
}

void PictureDrawing::GradientRectangle(double x, double y, double w, double h,
                                       uint32_t from, uint32_t to, bool horizontal) {
  s_->Mark('g', x, y, w, h, from, to, horizontal);
  cairo_pattern_t* p = horizontal ? Cairo().pattern_create_linear(x, y, x + w, y)
                                  : Cairo().pattern_create_linear(x, y, x, y + h);
  Cairo().pattern_add_color_stop_rgb(p, 0, (from & 0xFF) / 255.0, ((from >> 8) & 0xFF) / 255.0,
                                     ((from >> 16) & 0xFF) / 255.0);
  Cairo().pattern_add_color_stop_rgb(p, 1, (to & 0xFF) / 255.0, ((to >> 8) & 0xFF) / 255.0,
                                     ((to >> 16) & 0xFF) / 255.0);
  Cairo().save(s_->cr);
  Cairo().set_source(s_->cr, p);
  Cairo().rectangle(s_->cr, x, y, w, h);
  Cairo().fill(s_->cr);
  Cairo().restore(s_->cr);
  Cairo().pattern_destroy(p);
}

void PictureDrawing::Line(double x1, double y1, double x2, double y2) {
  s_->Mark('l', x1, y1, x2, y2);
  Cairo().move_to(s_->cr, x1, y1);
  Cairo().line_to(s_->cr, x2, y2);
  Cairo().stroke(s_->cr);
}

void PictureDrawing::Polyline(const std::vector<Point>& points) {
  s_->Mark('L', points);
  if (points.size() < 2) return;
  Cairo().move_to(s_->cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) Cairo().line_to(s_->cr, points[i].x, points[i].y);
  Cairo().stroke(s_->cr);
}

void PictureDrawing::FillPolygon(const std::vector<Point>& points) {
  s_->Mark('P', points);
  if (points.size() < 3) return;
  Cairo().move_to(s_->cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) Cairo().line_to(s_->cr, points[i].x, points[i].y);
  Cairo().close_path(s_->cr);
  Cairo().fill(s_->cr);
}

void PictureDrawing::StrokePolygon(const std::vector<Point>& points) {
  s_->Mark('o', points);
  if (points.size() < 2) return;
  Cairo().move_to(s_->cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) Cairo().line_to(s_->cr, points[i].x, points[i].y);
  Cairo().close_path(s_->cr);
  Cairo().stroke(s_->cr);
}

namespace {
void SectorPath(cairo_t* cr, double cx, double cy, double rx, double ry,
                double from, double to) {
  if (rx <= 0 || ry <= 0) return;
  Cairo().save(cr);
  Cairo().translate(cr, cx, cy);
  Cairo().scale(cr, rx, ry);
  Cairo().move_to(cr, 0, 0);
  // y grows downwards: counter-clockwise on the page is negative in cairo.
  Cairo().arc_negative(cr, 0, 0, 1, -from * M_PI / 180, -to * M_PI / 180);
  Cairo().close_path(cr);
  Cairo().restore(cr);
}
}  // namespace

void PictureDrawing::FillSector(double cx, double cy, double rx, double ry,
                                double from, double to) {
  s_->Mark('S', cx, cy, rx, ry, from, to);
  SectorPath(s_->cr, cx, cy, rx, ry, from, to);
  Cairo().fill(s_->cr);
}

void PictureDrawing::StrokeSector(double cx, double cy, double rx, double ry,
                                  double from, double to) {
  s_->Mark('s', cx, cy, rx, ry, from, to);
  SectorPath(s_->cr, cx, cy, rx, ry, from, to);
  Cairo().stroke(s_->cr);
}

void PictureDrawing::FillEllipse(double cx, double cy, double rx, double ry) {
  s_->Mark('E', cx, cy, rx, ry);
  if (rx <= 0 || ry <= 0) return;
  Cairo().save(s_->cr);
  Cairo().translate(s_->cr, cx, cy);
  Cairo().scale(s_->cr, rx, ry);
  Cairo().arc(s_->cr, 0, 0, 1, 0, 2 * M_PI);
  Cairo().restore(s_->cr);
  Cairo().fill(s_->cr);
}

void PictureDrawing::Text(double x, double y, const std::string& text,
                          const std::string& face, double sizePx, bool bold,
                          bool italic, double angle) {
  if (text.empty()) return;
  s_->Mark('T', x, y, text, face, sizePx, bold, italic, angle);
  cairo_t* cr = s_->cr;
  Cairo().save(cr);
  SelectCairoFont(cr, face, bold, italic, sizePx);
  cairo_font_extents_t fe;
  Cairo().font_extents(cr, &fe);
  Cairo().translate(cr, x, y);
  Cairo().rotate(cr, -angle * M_PI / 180);
  Cairo().move_to(cr, 0, fe.ascent);
  const std::string utf8 = DrawnText(face, text);
  Cairo().show_text(cr, utf8.c_str());
  Cairo().restore(cr);
}

double PictureDrawing::TextWidth(const std::string& text, const std::string& face,
                                 double sizePx, bool bold, bool italic) const {
  CanvasFont f;
  f.face = face;
  f.size = sizePx;
  f.bold = bold;
  f.italic = italic;
  return TextWidthMm(f, text) * 72.0 / 25.4;
}

double PictureDrawing::TextHeight(const std::string& face, double sizePx, bool bold,
                                  bool italic) const {
  CanvasFont f;
  f.face = face;
  f.size = sizePx;
  f.bold = bold;
  f.italic = italic;
  return (FontAscentMm(f) + FontDescentMm(f)) * 72.0 / 25.4;
}

PicturePtr PictureDrawing::Finish() {
  if (!s_->surface) return nullptr;
  Cairo().destroy(s_->cr);
  s_->cr = nullptr;
  cairo_surface_t* s = s_->surface;
  s_->surface = nullptr;
  s_->Mark('F', width_, height_);
  return Wrap(s, width_, height_, true, s_->a, s_->b);
}

}  // namespace velmora
