/*
 * Renders SVG through librsvg and Cairo, then measures, crops, pastes and encodes the result.
 * Cairo's premultiplied words are turned into straight pixels as soon as an image is built, and
 * all later steps work on those. Pasting overwrites, alpha included, and doesn't blend. The
 * measuring methods look at alpha alone, which bleed leaves as it was.
 */
#include "Image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Files.h"
#include "engine/Geometry.h"

namespace baker {
namespace {

constexpr uint8_t HalfOpaque = 127;

// Takes over the error: its message is copied before it is freed, then thrown. Null means success.
void check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw BakeError(message);
}

/// Cairo's pixels: premultiplied ARGB words.
std::vector<uint32_t> rasterize(const std::string& svg, Size size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // After a failed load the handle is null, and unique_ptr doesn't call its deleter on null.
    check(error);

    // Starts as zeros, a clear canvas. Cairo draws straight into this memory, so it has to outlive
    // the surface.
    std::vector<uint32_t> words(static_cast<size_t>(size.width) * size.height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, size.width, size.height, size.width * 4);
    cairo_t* canvas = cairo_create(surface);
    // The viewport spans the whole pixel size, which is what scales the document up to the
    // density.
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    rsvg_handle_render_document(document.get(), canvas, &viewport, &error);
    // Both are released before the check, which may throw. Destroying the surface also completes
    // any drawing into the words.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    check(error);
    return words;
}

// Undoes the premultiplying, with alpha / 2 added to round to the nearest: a channel of 64 at
// alpha 128 becomes (64 * 255 + 64) / 128 = 128. A premultiplied channel is at most alpha, so the
// result fits in a byte.
Pixel straightened(uint32_t word) {
    const uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(((word >> shift & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Image::Image(Size size) : size_(size), pixels_(static_cast<size_t>(size.width) * size.height) {}

Image::Image(const Drawing& drawing, int density) : Image(drawing.size * density) {
    std::ranges::transform(rasterize(drawing.svg, size_), pixels_.begin(), straightened);
}

Rect Image::inked() const {
    // right and bottom lie one past the last visible pixel: ink in columns 2 to 4 gives left 2,
    // right 5 and width 3. right stays 0 just when nothing is visible.
    int left = size_.width, top = size_.height, right = 0, bottom = 0;
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

std::array<double, 4> Image::cornerRadii() const {
    const double perInset = engine::Corners::RadiusPerDiagonalInset;
    const int half = std::min(size_.width, size_.height) / 2;
    std::array<double, 4> radii{};
    int corner = 0;
    for (const auto& side : {std::pair(false, false), {true, false}, {false, true}, {true, true}}) {
        const auto alphaAt = [&](int inset) {
            const auto [right, lower] = side;
            return at(right ? size_.width - 1 - inset : inset, lower ? size_.height - 1 - inset : inset).alpha;
        };
        // Stands if no pixel on the diagonal is more than half opaque, and comes out as a radius
        // of half the shorter side.
        double edge = half / perInset;
        for (int inset = 0; inset < half; ++inset) {
            if (alphaAt(inset) <= HalfOpaque) continue;
            // Between the middles of the last clear pixel and of this one, where the edge's blend is half.
            const double before = inset > 0 ? alphaAt(inset - 1) : 0;
            // Insets count from the image's corner, so the middle of the pixel before is at inset
            // - 0.5. Alphas of 0, 51 and 255 stop at inset 2 and give 1.5 + (127.5 - 51) / 204 =
            // 1.875. The divisor can't be 0, as this alpha is above HalfOpaque and the one before
            // isn't.
            edge = inset == 0 ? 0 : inset - 0.5 + (HalfOpaque + 0.5 - before) / (alphaAt(inset) - before);
            break;
        }
        radii[corner++] = std::min(edge * perInset, double(half));
    }
    return radii;
}

Image Image::cropped(Rect area) const {
    Image piece(area.size());
    // Where the area reaches outside this image, as a glyph's clear border may, the piece keeps
    // its clear pixels.
    piece.paste(*this, -area.x, -area.y);
    return piece;
}

void Image::paste(const Image& source, int left, int top, int rim) {
    const auto [width, height] = source.size_;
    // The clamps below need a width and height of at least 1.
    if (source.pixels_.empty()) return;
    // Clipped to this image. A source 10 wide at left 5 with a rim of 2 fills columns 3 to 16, and
    // columns 3 and 4 repeat its column 0.
    for (int y = std::max(top - rim, 0); y < std::min(top + height + rim, size_.height); ++y) {
        for (int x = std::max(left - rim, 0); x < std::min(left + width + rim, size_.width); ++x) {
            at(x, y) = source.at(std::clamp(x - left, 0, width - 1), std::clamp(y - top, 0, height - 1));
        }
    }
}

void Image::bleed() {
    const auto spreadFrom = [this](int x, int y) {
        const Pixel from = at(x, y);
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size_.height - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size_.width - 1); ++column) {
                // Alpha stays 0, so a coloured pixel isn't taken for a visible one later in the
                // scan and colour spreads by just one pixel. Among several visible neighbours, the
                // last one scanned wins.
                if (at(column, row).alpha == 0) at(column, row) = {from.red, from.green, from.blue, 0};
            }
        }
    };
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            if (at(x, y).alpha != 0) spreadFrom(x, y);
        }
    }
}

std::string Image::png() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = size_.width;
    header.height = size_.height;
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the encoded size, so one write is enough; length then comes back as the
    // true size.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &length, 0, pixels_.data(), 0, nullptr)) {
        throw BakeError(header.message);
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace baker
