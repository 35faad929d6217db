#include "platform/encrypted_file_store.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <vector>

#include "platform/log_line.h"

namespace globequiz {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Larger than any records file can honestly be; guards the read and the parse.
constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

std::string errno_text(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Owns a file descriptor; closing here is for error paths, where nothing more can be done.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes and reports the result: a failed close can be the first sign of a lost write.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

// Returns 0 or the errno of the failure.
int write_all(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Reads to the end of the file, at most `limit` + 1 bytes. Returns 0 or the errno.
int read_all(int fd, Bytes& out, std::size_t limit) {
    out.clear();
    unsigned char buffer[8192];
    while (out.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break;
        out.insert(out.end(), buffer, buffer + got);
    }
    return 0;
}

// What a path that should be a records file but is not one is, for a message.
std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Opens a file of the records folder for reading: never through a symbolic link, and never
// waiting on a named pipe or a device. Sets `error` (ELOOP for a link) when it fails.
int open_for_reading(int folder_fd, const std::string& name) {
    return ::openat(folder_fd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

std::string random_suffix() {
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof bytes);
    char hex[2 * sizeof bytes + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

std::string tmp_prefix(const std::string& name) {
    return name + ".tmp-";
}

void put_u32(Bytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// Makes the folder when missing; the last component is made owner-only.
std::string ensure_folder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return {};
    if (folder.has_parent_path())
        fs::create_directories(folder.parent_path(), error);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return "cannot create the records folder " + folder.string() + ": " + errno_text(errno);
    }
    if (!fs::is_directory(folder, error)) {
        return "the records folder " + folder.string() + " is not a folder";
    }
    return {};
}

std::string key_from_hex(const std::string& hex, unsigned char* key) {
    std::size_t size = 0;
    const char* end = nullptr;
    if (sodium_hex2bin(key, records_file::kKeySize, hex.data(), hex.size(), nullptr, &size, &end) !=
            0 ||
        size != records_file::kKeySize || end != hex.data() + hex.size()) {
        return "the records key given in the settings is not 64 hex digits";
    }
    return {};
}

// Reads the key file: nothing when there is none, an empty text when the key was read,
// otherwise what is wrong.
std::optional<std::string> read_key_file(int folder_fd, const fs::path& shown, unsigned char* key) {
    Fd fd(open_for_reading(folder_fd, shown.filename().string()));
    if (!fd.valid()) {
        if (errno == ENOENT)
            return std::nullopt;
        if (errno == ELOOP) {
            return "the records key file " + shown.string() +
                   " is a symbolic link; the game reads its key only from a file of its own "
                   "there: put the key file itself in its place";
        }
        return "cannot read the records key file " + shown.string() + ": " + errno_text(errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return "cannot read the records key file " + shown.string() + ": " + errno_text(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        const std::string kind = kind_of(info.st_mode);
        return "the records key file " + shown.string() + " is " + kind +
               ", not a file: move it away";
    }
    if (info.st_uid != ::geteuid()) {
        return "the records key file " + shown.string() + " belongs to another user";
    }
    if ((info.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        return "the records key file " + shown.string() + " has permissions " + mode +
               "; it must be readable by its owner only (0600)";
    }
    Bytes bytes;
    if (const int error = read_all(fd.get(), bytes, records_file::kKeySize); error != 0) {
        return "cannot read the records key file " + shown.string() + ": " + errno_text(error);
    }
    if (bytes.size() != records_file::kKeySize) {
        return "the records key file " + shown.string() + " holds " + std::to_string(bytes.size()) +
               " bytes instead of " + std::to_string(records_file::kKeySize);
    }
    std::copy(bytes.begin(), bytes.end(), key);
    sodium_memzero(bytes.data(), bytes.size());
    return std::string();
}

// Renames without ever replacing an existing file. Returns 0 or the errno.
int rename_no_replace(int folder_fd, const std::string& from, const std::string& to) {
#ifndef RENAME_NOREPLACE
    // The browser's file system has neither the flag nor hard links, and nothing but the
    // game's one thread uses it: looking before renaming is enough there.
    struct stat info {};
    if (::fstatat(folder_fd, to.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::renameat(folder_fd, from.c_str(), folder_fd, to.c_str()) == 0 ? 0 : errno;
#else
    if (::renameat2(folder_fd, from.c_str(), folder_fd, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without the flag: a hard link also refuses to replace.
    if (::linkat(folder_fd, from.c_str(), folder_fd, to.c_str(), 0) != 0)
        return errno;
    if (::unlinkat(folder_fd, from.c_str(), 0) != 0)
        return errno;
    return 0;
#endif
}

// Makes a new key file. The key is written to an owner-only temporary file that was never
// readable by others, synced, then renamed to its name, which fails rather than replace a
// key file that appeared meanwhile; so the key file is either absent or whole.
std::string create_key_file(int folder_fd, const fs::path& shown, unsigned char* key) {
    const std::string name = shown.filename().string();
    const std::string tmp = tmp_prefix(name) + random_suffix();
    auto failed = [&](const char* what, int error) {
        ::unlinkat(folder_fd, tmp.c_str(), 0);
        return "cannot " + std::string(what) + " the records key file " + shown.string() + ": " +
               errno_text(error);
    };
    randombytes_buf(key, records_file::kKeySize);
    Fd fd(::openat(folder_fd, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                   0600));
    if (!fd.valid())
        return failed("create", errno);
    if (::fchmod(fd.get(), 0600) != 0)
        return failed("create", errno);
    if (const int error = write_all(fd.get(), key, records_file::kKeySize); error != 0) {
        return failed("write", error);
    }
    if (::fsync(fd.get()) != 0 || fd.close() != 0)
        return failed("write", errno);
    if (const int error = rename_no_replace(folder_fd, tmp, name); error != 0)
        return failed("create", error);
    if (::fsync(folder_fd) != 0)
        return failed("sync the folder of", errno);
    return {};
}

// Removes temporary files left by a write or key creation that was cut off.
void remove_stale_temporaries(const fs::path& folder, const std::string& file,
                              const std::string& key) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(tmp_prefix(file)) || name.starts_with(tmp_prefix(key))) {
            fs::remove(entry.path(), error);
        }
    }
}

std::string damaged_stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

}  // namespace

namespace records_file {

std::vector<unsigned char> encode(const Entries& entries) {
    using Bytes = std::vector<unsigned char>;
    Bytes out;
    put_u32(out, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        put_u32(out, static_cast<std::uint32_t>(key.size()));
        out.insert(out.end(), key.begin(), key.end());
        put_u32(out, static_cast<std::uint32_t>(value.size()));
        out.insert(out.end(), value.begin(), value.end());
    }
    return out;
}

std::optional<std::string> decode(std::span<const unsigned char> in, Entries& entries) {
    std::size_t at = 0;
    auto get_u32 = [&](std::uint32_t& value) {
        if (in.size() - at < 4)
            return false;
        value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | in[at + static_cast<std::size_t>(i)];
        at += 4;
        return true;
    };
    auto get_text = [&](std::string& text) {
        std::uint32_t size = 0;
        if (!get_u32(size) || in.size() - at < size)
            return false;
        text.assign(reinterpret_cast<const char*>(in.data() + at), size);
        at += size;
        return true;
    };
    std::uint32_t count = 0;
    if (!get_u32(count))
        return "no entry count";
    entries.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key;
        std::string value;
        if (!get_text(key) || !get_text(value))
            return "entry " + std::to_string(i + 1) + " is cut short";
        if (!entries.empty() && !(entries.rbegin()->first < key))
            return "keys repeated or out of order";
        entries.emplace_hint(entries.end(), std::move(key), std::move(value));
    }
    if (at != in.size())
        return "bytes after the last entry";
    return std::nullopt;
}

}  // namespace records_file

EncryptedFileStore::OpenResult EncryptedFileStore::open(EncryptedFileStoreOptions options) {
    if (sodium_init() < 0)
        return {nullptr, "cannot start the encryption library (libsodium)"};
    // A bad key is refused before anything on disk is made, locked or cleaned up.
    std::array<unsigned char, records_file::kKeySize> given_key{};
    if (options.hex_key) {
        if (std::string error = key_from_hex(*options.hex_key, given_key.data()); !error.empty())
            return {nullptr, error};
    }
    if (std::string error = ensure_folder(options.folder); !error.empty())
        return {nullptr, error};
    const int folder_fd = ::open(options.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0) {
        return {nullptr, "cannot open the records folder " + options.folder.string() + ": " +
                             errno_text(errno)};
    }
    // From here the store owns the descriptor and closes it on every path.
    std::unique_ptr<EncryptedFileStore> store(
        new EncryptedFileStore(std::move(options), folder_fd));
    const EncryptedFileStoreOptions& opts = store->options_;
    if (::flock(folder_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return {nullptr, "the records folder " + opts.folder.string() +
                                 " is in use by another running game"};
        }
        return {nullptr, "cannot lock the records folder " + opts.folder.string() + ": " +
                             errno_text(errno)};
    }
    if (struct stat info{}; ::fstat(folder_fd, &info) == 0 && (info.st_mode & 022) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        store->report(opts.program + ": the records folder " + opts.folder.string() +
                      " has permissions " + mode +
                      ": other users can replace or remove the records in it; make it "
                      "writable by its owner only (chmod 700)");
    }

    bool new_key = false;
    if (opts.hex_key) {
        store->key_ = given_key;
        sodium_memzero(given_key.data(), given_key.size());
    } else {
        const fs::path key_path = opts.folder / opts.key_file_name;
        auto read = read_key_file(folder_fd, key_path, store->key_.data());
        if (read && !read->empty())
            return {nullptr, *read};
        if (!read) {
            if (std::string error = create_key_file(folder_fd, key_path, store->key_.data());
                !error.empty()) {
                return {nullptr, error};
            }
            new_key = true;
        }
    }
    store->new_key_ = new_key;
    if (std::string error = store->load_or_set_aside(); !error.empty())
        return {nullptr, error};
    // Only once the records have opened: a refusal leaves every file as it was.
    remove_stale_temporaries(opts.folder, opts.file_name, opts.key_file_name);
    return {std::move(store), {}};
}

EncryptedFileStore::EncryptedFileStore(EncryptedFileStoreOptions options, int folder_fd)
    : options_(std::move(options)), folder_fd_(folder_fd) {}

EncryptedFileStore::~EncryptedFileStore() {
    sodium_memzero(key_.data(), key_.size());
    ::close(folder_fd_);
}

std::string EncryptedFileStore::load_or_set_aside() {
    namespace rf = records_file;
    const std::string shown = path().string();
    Fd fd(open_for_reading(folder_fd_, options_.file_name));
    if (!fd.valid()) {
        if (errno == ENOENT)
            return {};  // first run
        if (errno == ELOOP) {
            return "the records file " + shown +
                   " is a symbolic link; the game keeps its records only in a file of its own "
                   "there, as every write replaces it: put the file itself in its place";
        }
        return "cannot read the records file " + shown + ": " + errno_text(errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return "cannot read the records file " + shown + ": " + errno_text(errno);
    if (!S_ISREG(info.st_mode)) {
        return "the records file " + shown + " is " + kind_of(info.st_mode) +
               ", not a file: move it away so that the records can be kept there";
    }
    Bytes file;
    if (const int error = read_all(fd.get(), file, kMaxFileSize); error != 0) {
        return "cannot read the records file " + shown + ": " + errno_text(error);
    }
    fd.close();

    std::string reason;
    if (file.size() > kMaxFileSize) {
        reason = "is too large to be a records file";
    } else if (file.size() < rf::kHeaderSize + rf::kTagSize) {
        reason = "is too short to be a records file (" + std::to_string(file.size()) + " bytes)";
    } else if (!std::equal(rf::kMagic.begin(), rf::kMagic.end(), file.begin())) {
        reason = "does not start with the records file header";
    } else if (file[rf::kVersionOffset] != rf::kVersion) {
        reason = "has format version " + std::to_string(file[rf::kVersionOffset]) +
                 ", which this game cannot read";
    } else {
        Bytes plain(file.size() - rf::kHeaderSize - rf::kTagSize);
        unsigned long long plain_size = 0;
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(
                plain.data(), &plain_size, nullptr, file.data() + rf::kHeaderSize,
                file.size() - rf::kHeaderSize, file.data(), rf::kHeaderSize,
                file.data() + rf::kNonceOffset, key_.data()) != 0) {
            // A key the settings give is the player's own choice: a file it does not open
            // is most likely another key's, and setting it aside would lose records that
            // the right key still opens (and a second time when the setting is removed).
            if (options_.hex_key) {
                sodium_memzero(plain.data(), plain.size());
                return "the records file " + shown +
                       " does not open with the records key of the settings (records_key or "
                       "GLOBEQUIZ_RECORDS_KEY): it was written with another key, or is "
                       "damaged. Give the key it was written with, remove the setting to use "
                       "the key file, or move the file away to start new records; nothing "
                       "was changed";
            }
            reason = new_key_ ? "cannot be decrypted: its key file " +
                                    (options_.folder / options_.key_file_name).string() +
                                    " was missing, so a new key was made"
                              : "failed authentication (it is damaged, or was encrypted with "
                                "another key)";
        } else if (auto fault = records_file::decode(plain, entries_)) {
            reason = "was decrypted but its contents are malformed (" + *fault + ")";
        }
        sodium_memzero(plain.data(), plain.size());
    }
    if (reason.empty())
        return {};

    entries_.clear();
    const std::string base = options_.file_name + ".damaged-" + damaged_stamp();
    int error = EEXIST;
    std::string aside;
    for (int n = 1; n <= 1000 && error == EEXIST; ++n) {
        aside = n == 1 ? base : base + "-" + std::to_string(n);
        error = rename_no_replace(folder_fd_, options_.file_name, aside);
    }
    if (error == 0 && ::fsync(folder_fd_) != 0)
        error = errno;
    if (error != 0) {
        writes_blocked_ = "the damaged records file " + shown + " could not be moved aside";
        report(options_.program + ": the records file " + shown + " " + reason +
               "; it could not be moved aside (" + errno_text(error) +
               "), so records are not saved until it is moved away");
        return {};
    }
    damaged_file_ = options_.folder / aside;
    report(options_.program + ": the records file " + shown + " " + reason + "; kept it as " +
           damaged_file_->string() + " and started with empty records");
    return {};
}

std::optional<std::string> EncryptedFileStore::fetch(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return std::nullopt;
    return it->second;
}

void EncryptedFileStore::store(std::string_view key, std::string_view bytes) {
    entries_.insert_or_assign(std::string(key), std::string(bytes));
    last_error_ = write_file();
    if (last_error_.empty()) {
        failure_reported_ = false;
    } else if (!failure_reported_) {
        // Once until a write succeeds again: a read-only folder or a full disk fails every
        // write the same way.
        failure_reported_ = true;
        report(options_.program + ": could not save the records file " + path().string() + ": " +
               last_error_ + "; it keeps its previous contents");
    }
}

std::string EncryptedFileStore::write_file() {
    namespace rf = records_file;
    if (!writes_blocked_.empty())
        return writes_blocked_;
    Bytes plain = records_file::encode(entries_);
    if (plain.size() > kMaxFileSize - rf::kHeaderSize - rf::kTagSize)
        return "the records are too large";
    Bytes file(rf::kHeaderSize + plain.size() + rf::kTagSize);
    std::copy(rf::kMagic.begin(), rf::kMagic.end(), file.begin());
    file[rf::kVersionOffset] = rf::kVersion;
    randombytes_buf(file.data() + rf::kNonceOffset, rf::kNonceSize);
    unsigned long long cipher_size = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        file.data() + rf::kHeaderSize, &cipher_size, plain.data(), plain.size(), file.data(),
        rf::kHeaderSize, nullptr, file.data() + rf::kNonceOffset, key_.data());
    sodium_memzero(plain.data(), plain.size());

    // The new contents become visible only by the rename, after they are on disk; the
    // folder sync then makes the rename itself durable.
    const std::string tmp = tmp_prefix(options_.file_name) + random_suffix();
    auto failed = [&](const char* what, int error) {
        ::unlinkat(folder_fd_, tmp.c_str(), 0);
        return std::string(what) + ": " + errno_text(error);
    };
    Fd fd(::openat(folder_fd_, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                   0600));
    if (!fd.valid())
        return failed("cannot create a temporary file", errno);
    if (const int error = write_all(fd.get(), file.data(), file.size()); error != 0) {
        return failed("cannot write", error);
    }
    if (::fsync(fd.get()) != 0)
        return failed("cannot flush to disk", errno);
    if (fd.close() != 0)
        return failed("cannot write", errno);
    if (::renameat(folder_fd_, tmp.c_str(), folder_fd_, options_.file_name.c_str()) != 0) {
        return failed("cannot replace the file", errno);
    }
    if (::fsync(folder_fd_) != 0) {
        return "cannot flush the folder to disk, so the write may not survive a power loss: " +
               errno_text(errno);
    }
    return {};
}

void EncryptedFileStore::report(const std::string& line) {
    log_line(options_.errors, line);
}

}  // namespace globequiz
