#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_value_store.h"

namespace globequiz {

// The layout of the records file, for the store and for tests that damage it on purpose.
//
//   offset 0   4 bytes   magic "GQRS"
//   offset 4   1 byte    format version (1)
//   offset 5   24 bytes  nonce, fresh and random for every write
//   offset 29  the rest  XChaCha20-Poly1305 (IETF) ciphertext with its 16-byte tag
//
// The 29 header bytes are the associated data, so the version and nonce are authenticated
// together with the contents. The plaintext is the whole map: an entry count, then for
// each entry in ascending key order its key length, key, value length and value; every
// count and length is a 32-bit little-endian number.
namespace records_file {
inline constexpr std::array<unsigned char, 4> kMagic{'G', 'Q', 'R', 'S'};
inline constexpr unsigned char kVersion = 1;
inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::size_t kNonceOffset = 5;
inline constexpr std::size_t kNonceSize = 24;
inline constexpr std::size_t kHeaderSize = kNonceOffset + kNonceSize;
inline constexpr std::size_t kTagSize = 16;
inline constexpr std::size_t kKeySize = 32;

using Entries = std::map<std::string, std::string, std::less<>>;
// The plaintext of the whole map, and back: decode() says what is wrong with bytes that are
// not such a plaintext (cut short, keys out of order, bytes left over), or nothing.
std::vector<unsigned char> encode(const Entries& entries);
std::optional<std::string> decode(std::span<const unsigned char> plain, Entries& entries);
}  // namespace records_file

struct EncryptedFileStoreOptions {
    // The player's data folder; created (owner-only) when missing.
    std::filesystem::path folder{};
    std::string file_name = "records.dat";
    // Holds the 32 raw key bytes, owner-only; created on first run when no key is given.
    std::string key_file_name = "records.key";
    // A key given by the settings as 64 hex digits; when set, no key file is read or made.
    std::optional<std::string> hex_key{};
    // Where the one-line reports go (a damaged file set aside, a failed write), each
    // beginning with the program's name.
    std::ostream* errors = nullptr;  // standard error when null
    std::string program = "globequiz";
};

// The device's records store: one encrypted, authenticated file holding every key, read
// once when opened and replaced atomically on every write, so that a crash or power loss
// at any moment leaves either the old or the new contents. A file that cannot be read back
// (damaged, tampered with, another key, unknown format) is never overwritten: under a key
// given as hex, opening fails; otherwise it is moved aside under a name ending in
// ".damaged-YYYYMMDD-HHMMSS", kept, reported in one line, and the store starts empty, as on a first
// run. Only one store may hold a folder at a time. Only regular files are read, never through a
// symbolic link and never waiting on a named pipe; a folder that others can write to is reported.
class EncryptedFileStore final : public KeyValueStore {
  public:
    struct OpenResult {
        std::unique_ptr<EncryptedFileStore> store;  // null when the store cannot be used
        std::string error;                          // why not, in one line
    };

    // Fails, without touching any file, when the folder cannot be made or read, the key is
    // unusable (a bad hex key, a key file of the wrong length or readable by others), a key
    // given as hex does not open the records file there, or another store holds the
    // folder. A damaged records file under the key file's key is not a failure.
    static OpenResult open(EncryptedFileStoreOptions options);

    ~EncryptedFileStore() override;
    EncryptedFileStore(const EncryptedFileStore&) = delete;
    EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

    // Served from memory.
    std::optional<std::string> fetch(std::string_view key) override;
    // Writes the whole map to disk before returning. On failure the file keeps its previous
    // contents and last_error() says why; the first failure after a success puts one line on
    // the error stream. The new value stays in memory and reaches the disk with the next
    // write that succeeds.
    void store(std::string_view key, std::string_view bytes) override;

    // Why the latest store() failed; empty when it succeeded.
    const std::string& last_error() const { return last_error_; }
    // Where a damaged file found at opening was moved to.
    const std::optional<std::filesystem::path>& damaged_file() const { return damaged_file_; }
    std::filesystem::path path() const { return options_.folder / options_.file_name; }

  private:
    EncryptedFileStore(EncryptedFileStoreOptions options, int folder_fd);

    std::string load_or_set_aside();
    std::string write_file();
    void report(const std::string& line);

    EncryptedFileStoreOptions options_;
    int folder_fd_;  // held for the store's life: relative opens, folder syncs and the lock
    std::array<unsigned char, records_file::kKeySize> key_{};
    bool new_key_ = false;  // the key file was made by this opening
    std::map<std::string, std::string, std::less<>> entries_;
    std::optional<std::filesystem::path> damaged_file_;
    // Set when a damaged file could not be moved aside: writing would destroy it.
    std::string writes_blocked_;
    std::string last_error_;
    bool failure_reported_ = false;  // a failed write was reported and none succeeded since
};

}  // namespace globequiz
