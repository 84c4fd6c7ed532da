/*
 * Turns pixels into sealed archives and back. Writing compresses the rows, puts the dimensions in
 * front, derives a nonce from the result and encrypts it; reading goes the other way and checks
 * the tag before it looks at dimensions or rows. Both records are copied just as they lie in
 * memory, so their field order, sizes and byte order are part of the format.
 */
#include "engine/TextureArchive.h"

#include <libdeflate.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <charconv>
#include <cstring>
#include <optional>

#include "engine/Errors.h"

namespace engine {
namespace {

constexpr std::string_view Magic = "BBTX";
constexpr int LongestSide = 8192;
// Affects the bytes of new archives, and so their nonces, but not how archives are read.
constexpr int CompressionLevel = 6;

/// An archive is the magic, this seal, and the encrypted `Dimensions` and compressed rows.
struct Seal {
    std::array<unsigned char, 12> nonce;
    std::array<unsigned char, 16> tag;
};

struct Dimensions {
    std::int32_t width;
    std::int32_t height;
};

// The values are handed to OpenSSL, where 0 decrypts and 1 encrypts, so the order matters.
enum Direction { Decrypt, Encrypt };

template <class Object>
std::unique_ptr<Object, void (*)(Object*)> owned(Object* made, void (*release)(Object*)) {
    if (!made) throw std::bad_alloc();
    return {made, release};
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

template <class Record>
std::string toBytes(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Takes a record off the front of `bytes`, if they are long enough.
template <class Record>
std::optional<Record> take(std::string_view& bytes) {
    if (bytes.size() < sizeof(Record)) return std::nullopt;
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    bytes.remove_prefix(sizeof record);
    return record;
}

/// Runs AES-128-GCM over `data` in place. Encrypting fills the seal's tag in; decrypting checks it.
bool crypt(Direction direction, std::string& data, const ArchiveKey& key, Seal& seal) {
    std::array<unsigned char, 16> keyBytes{};
    // Most significant byte first, whatever the machine's byte order: 0x01020304 becomes 1, 2, 3,
    // 4.
    for (std::size_t i = 0; i < keyBytes.size(); ++i) keyBytes[i] = key[i / 4] >> (24 - 8 * (i % 4));

    const auto owner = owned(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const auto exchangeTag = [&](int way) { return EVP_CIPHER_CTX_ctrl(cipher, way, sizeof seal.tag, &seal.tag); };
    int length = 0;
    // GCM keeps the length, so the data can be overwritten in place. Decrypting needs the tag set
    // before the final call, which checks it; encrypting can fetch it only after that call. After
    // a failure `data` may already be overwritten, so callers must discard it.
    return EVP_CipherInit_ex(cipher, EVP_aes_128_gcm(), nullptr, keyBytes.data(), seal.nonce.data(), direction) &&
           EVP_CipherUpdate(cipher, bytesOf(data), &length, bytesOf(data), static_cast<int>(data.size())) &&
           (direction == Encrypt || exchangeTag(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal_ex(cipher, bytesOf(data) + length, &length) &&
           (direction == Decrypt || exchangeTag(EVP_CTRL_GCM_GET_TAG));
}

std::optional<Pixels> inflatePixels(std::string_view payload) {
    const auto size = take<Dimensions>(payload);
    // Checked before the buffer is allocated, which at 8192 by 8192 takes 256 MiB.
    if (!size || std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > LongestSide) {
        return std::nullopt;
    }
    Pixels pixels{size->width, size->height, std::vector<std::uint8_t>(4UL * size->width * size->height)};
    const auto inflater = owned(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With null for the actual length, libdeflate succeeds only if the stream fills the buffer
    // exactly, so too few rows fail as well as too many.
    const auto result = libdeflate_zlib_decompress(inflater.get(), payload.data(), payload.size(), pixels.rgba.data(),
                                                   pixels.rgba.size(), nullptr);
    if (result != LIBDEFLATE_SUCCESS) return std::nullopt;
    return pixels;
}

std::string deflatePixels(const Pixels& pixels) {
    const auto deflater = owned(libdeflate_alloc_compressor(CompressionLevel), libdeflate_free_compressor);
    // Sized for the worst case, so the compressor can't run out of room, then cut to what it used.
    std::string rows(libdeflate_zlib_compress_bound(deflater.get(), pixels.rgba.size()), '\0');
    rows.resize(
        libdeflate_zlib_compress(deflater.get(), pixels.rgba.data(), pixels.rgba.size(), rows.data(), rows.size()));
    return toBytes(Dimensions{pixels.width, pixels.height}) + rows;
}

}  // namespace

ArchiveKey parseArchiveKey(std::string_view hex) {
    constexpr std::size_t DigitsPerPart = 8;
    ArchiveKey key{};
    for (std::uint32_t& part : key) {
        const std::string_view digits = hex.substr(0, DigitsPerPart);
        std::from_chars(digits.begin(), digits.end(), part, 16);
        hex.remove_prefix(digits.size());
    }
    return key;
}

std::string writeArchive(const Pixels& pixels, const ArchiveKey& key) {
    std::string payload = deflatePixels(pixels);

    // A nonce made from the contents differs between archives and keeps the build reproducible.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // Must come before `crypt`, which overwrites the payload. Under one key GCM needs a different
    // nonce for different contents; the first 12 of the digest's 32 bytes serve as one.
    SHA256(bytesOf(payload), payload.size(), digest.data());
    Seal seal{};
    std::copy_n(digest.begin(), seal.nonce.size(), seal.nonce.begin());
    if (!crypt(Encrypt, payload, key, seal)) throw std::runtime_error("AES-128 is not available");
    return std::string(Magic) + toBytes(seal) + payload;
}

Pixels readArchive(std::string_view bytes, const ArchiveKey& key, const std::filesystem::path& file) {
    if (!bytes.starts_with(Magic)) throw FatalError(file, "is not a texture archive");
    bytes.remove_prefix(Magic.size());
    auto seal = take<Seal>(bytes);
    std::string payload(bytes);
    // A missing seal ends the test first, so `*seal` is read only when there is one.
    if (!seal || !crypt(Decrypt, payload, key, *seal)) throw FatalError(file, "is damaged, or made with another key");
    auto pixels = inflatePixels(payload);
    if (!pixels) throw FatalError(file, "is damaged");
    return std::move(*pixels);
}

}  // namespace engine
