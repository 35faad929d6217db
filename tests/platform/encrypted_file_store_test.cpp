#include "platform/encrypted_file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/temporary_folder.h"
#include "records/records.h"
#include "records/statistics.h"

namespace globequiz {
namespace {

namespace fs = std::filesystem;
namespace rf = records_file;

class TempFolder : public TemporaryFolder {
  public:
    TempFolder() : TemporaryFolder("globequiz-store") {}
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes,
                fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    fs::permissions(path, perms);
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool any_name_contains(const fs::path& folder, std::string_view part) {
    for (const auto& name : names_in(folder)) {
        if (name.find(part) != std::string::npos)
            return true;
    }
    return false;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::unique_ptr<EncryptedFileStore> open_store(const fs::path& folder, std::ostream& errors,
                                               std::optional<std::string> hex_key = std::nullopt) {
    EncryptedFileStoreOptions options;
    options.folder = folder;
    options.hex_key = std::move(hex_key);
    options.errors = &errors;
    auto opened = EncryptedFileStore::open(std::move(options));
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
}

const std::string kHexKeyA(64, 'a');
const std::string kHexKeyB = std::string(63, 'a') + "b";

TEST(EncryptedFileStore, KeepsEveryValueAcrossAReopenAndServesFetchesFromMemory) {
    TempFolder folder;
    const std::string binary("\0\x01\xff zero", 8);
    std::ostringstream errors;
    {
        auto store = open_store(folder.path(), errors);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->fetch("citiesx"), std::nullopt);  // first run: empty
        store->store("citiesx", "12    ");
        store->store("citiesx", "13    ");
        store->store("blob", binary);
        store->store("empty", "");
        EXPECT_EQ(store->last_error(), "");
    }
    {
        auto store = open_store(folder.path(), errors);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->fetch("citiesx"), "13    ");
        EXPECT_EQ(store->fetch("blob"), binary);
        EXPECT_EQ(store->fetch("empty"), "");
        EXPECT_EQ(store->fetch("olympicsx"), std::nullopt);
        fs::remove(folder.path() / "records.dat");
        EXPECT_EQ(store->fetch("citiesx"), "13    ");
    }
    EXPECT_EQ(errors.str(), "");
}

TEST(EncryptedFileStore, HoldsTheRecordsOfAFirstLaunchAndASecondLaunchWritesNothing) {
    TempFolder folder;
    std::ostringstream errors;
    {
        auto store = open_store(folder.path(), errors);
        ASSERT_TRUE(store);
        RecordsState records;
        records::load(records, *store);
    }
    const std::string after_first = read_file(folder.path() / "records.dat");
    {
        auto store = open_store(folder.path(), errors);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->fetch(records::kFirstRunMarker), "0     ");
        for (const auto& counter : records::kCounters)
            EXPECT_EQ(store->fetch(counter.key), "0     ");
        RecordsState records;
        records::load(records, *store);
        // Every write draws a fresh nonce, so any write at all would change the file.
        EXPECT_EQ(read_file(folder.path() / "records.dat"), after_first);
        records.totalflags = 42;
        records::store_counter(records, *store, "totalflagsx", 42);
    }
    auto store = open_store(folder.path(), errors);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->fetch("totalflagsx"), "42    ");
    RecordsState records;
    records::load(records, *store);
    EXPECT_EQ(records.totalflags, 42);
    EXPECT_EQ(errors.str(), "");
}

TEST(EncryptedFileStore, FileIsTheDocumentedAuthenticatedLayoutWithAFreshNonceEachWrite) {
    TempFolder folder;
    std::ostringstream errors;
    auto store = open_store(folder.path(), errors);
    ASSERT_TRUE(store);
    store->store("zeta", "6     ");
    const std::string first = read_file(folder.path() / "records.dat");
    store->store("alpha", "1     ");
    const std::string file = read_file(folder.path() / "records.dat");
    const std::string key = read_file(folder.path() / "records.key");
    ASSERT_EQ(key.size(), rf::kKeySize);
    ASSERT_GE(file.size(), rf::kHeaderSize + rf::kTagSize);
    EXPECT_EQ(file.substr(0, 4), "GQRS");
    EXPECT_EQ(file[rf::kVersionOffset], 1);
    EXPECT_NE(file.substr(rf::kNonceOffset, rf::kNonceSize),
              first.substr(rf::kNonceOffset, rf::kNonceSize));
    EXPECT_EQ(file.find("alpha"), std::string::npos);

    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    std::vector<unsigned char> plain(file.size() - rf::kHeaderSize - rf::kTagSize);
    unsigned long long plain_size = 0;
    ASSERT_EQ(crypto_aead_xchacha20poly1305_ietf_decrypt(
                  plain.data(), &plain_size, nullptr, bytes + rf::kHeaderSize,
                  file.size() - rf::kHeaderSize, bytes, rf::kHeaderSize, bytes + rf::kNonceOffset,
                  reinterpret_cast<const unsigned char*>(key.data())),
              0);
    // Two entries in key order, each as length, key, length, value (32-bit little-endian).
    const std::string expected(
        "\x02\0\0\0"
        "\x05\0\0\0alpha\x06\0\0\0"
        "1     "
        "\x04\0\0\0zeta\x06\0\0\0"
        "6     ",
        4 + 4 + 5 + 4 + 6 + 4 + 4 + 4 + 6);
    EXPECT_EQ(std::string(plain.begin(), plain.end()), expected);
}

TEST(EncryptedFileStore, KeyAndRecordsFilesAreReadableByTheirOwnerOnly) {
    TempFolder folder;
    const mode_t old_umask = ::umask(022);  // a usual umask, which alone would allow 0644
    std::ostringstream errors;
    auto store = open_store(folder.path() / "new" / "globequiz", errors);
    ::umask(old_umask);
    ASSERT_TRUE(store);
    store->store("citiesx", "1     ");
    for (const char* name : {"records.key", "records.dat"}) {
        struct stat info {};
        ASSERT_EQ(::stat((folder.path() / "new/globequiz" / name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 07777, 0600u) << name;
    }
    EXPECT_EQ(fs::file_size(folder.path() / "new/globequiz/records.key"), rf::kKeySize);
    EXPECT_EQ(names_in(folder.path() / "new/globequiz"),
              (std::vector<std::string>{"records.dat", "records.key"}));
}

TEST(EncryptedFileStore, AnUnusableKeyOrFolderIsAnErrorAndTouchesNoFile) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> spoil;
        std::optional<std::string> hex_key;
        std::string reason;
    };
    const auto rw = fs::perms::owner_read | fs::perms::owner_write;
    const Case cases[] = {
        {"key file readable by others",
         [](const fs::path& f) {
             fs::permissions(f / "records.key", fs::perms::group_read, fs::perm_options::add);
         },
         std::nullopt, "records.key has permissions 0640; it must be readable by its owner only"},
        {"key file too short",
         [&](const fs::path& f) { write_file(f / "records.key", std::string(31, 'k'), rw); },
         std::nullopt, "records.key holds 31 bytes instead of 32"},
        {"key file too long",
         [&](const fs::path& f) { write_file(f / "records.key", std::string(33, 'k'), rw); },
         std::nullopt, "records.key holds 33 bytes instead of 32"},
        {"hex key of the wrong length", [](const fs::path&) {}, std::string(62, 'a'),
         "not 64 hex digits"},
        {"hex key with a non-hex digit", [](const fs::path&) {}, std::string(63, 'a') + "g",
         "not 64 hex digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::ostringstream errors;
        open_store(folder.path(), errors)->store("citiesx", "5     ");
        c.spoil(folder.path());
        const std::string key = read_file(folder.path() / "records.key");
        const std::string records = read_file(folder.path() / "records.dat");

        EncryptedFileStoreOptions options;
        options.folder = folder.path();
        options.hex_key = c.hex_key;
        options.errors = &errors;
        auto opened = EncryptedFileStore::open(options);
        EXPECT_FALSE(opened.store);
        EXPECT_NE(opened.error.find(c.reason), std::string::npos) << opened.error;
        EXPECT_EQ(read_file(folder.path() / "records.key"), key);
        EXPECT_EQ(read_file(folder.path() / "records.dat"), records);
        EXPECT_EQ(names_in(folder.path()),
                  (std::vector<std::string>{"records.dat", "records.key"}));
        EXPECT_EQ(errors.str(), "");
    }

    {
        // A bad key used to be checked after the folder was made and its leftovers cleaned.
        TempFolder folder;
        write_file(folder.path() / "records.dat.tmp-left", "left by a write cut off");
        for (const fs::path& f : {folder.path() / "new" / "globequiz", folder.path()}) {
            auto opened = EncryptedFileStore::open({.folder = f, .hex_key = std::string(63, 'a')});
            EXPECT_FALSE(opened.store);
            EXPECT_NE(opened.error.find("not 64 hex digits"), std::string::npos) << opened.error;
        }
        EXPECT_FALSE(fs::exists(folder.path() / "new"));
        EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"records.dat.tmp-left"}));
    }

    TempFolder folder;
    write_file(folder.path() / "plain", "not a folder");
    auto opened = EncryptedFileStore::open({.folder = folder.path() / "plain" / "globequiz"});
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("cannot create the records folder " +
                                (folder.path() / "plain" / "globequiz").string()),
              std::string::npos)
        << opened.error;
}

// A symbolic link used to give a raw system error, a named pipe blocked start-up for ever,
// and a folder was "not a regular file".
TEST(EncryptedFileStore, OnlyRegularFilesAreReadAndAnythingElseIsNamedInASentence) {
    struct Case {
        std::string name;
        std::string file;
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"records file linked", "records.dat",
         [](const fs::path& p) { fs::create_symlink(p.string() + ".elsewhere", p); },
         "records.dat is a symbolic link; the game keeps its records only in a file of its own"},
        {"records file a folder", "records.dat", [](const fs::path& p) { fs::create_directory(p); },
         "records.dat is a folder, not a file: move it away"},
        {"records file a named pipe", "records.dat",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "records.dat is a named pipe, not a file"},
        {"key file linked", "records.key",
         [](const fs::path& p) { fs::create_symlink(p.string() + ".elsewhere", p); },
         "records.key is a symbolic link; the game reads its key only from a file of its own"},
        {"key file a named pipe", "records.key",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "records.key is a named pipe, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::ostringstream errors;
        open_store(folder.path(), errors)->store("citiesx", "5     ");
        const fs::path target = folder.path() / c.file;
        const std::string bytes = read_file(target);
        fs::rename(target, target.string() + ".elsewhere");
        c.make(target);
        auto opened = EncryptedFileStore::open({.folder = folder.path(), .errors = &errors});
        EXPECT_FALSE(opened.store);
        EXPECT_NE(opened.error.find(c.reason), std::string::npos) << opened.error;
        EXPECT_EQ(read_file(target.string() + ".elsewhere"), bytes);
        EXPECT_EQ(errors.str(), "");
    }
}

TEST(EncryptedFileStore, AFolderOthersCanWriteToIsReportedAndStillUsed) {
    TempFolder folder;
    fs::permissions(folder.path(),
                    fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    std::ostringstream errors;
    auto store = open_store(folder.path(), errors);
    ASSERT_TRUE(store);
    EXPECT_EQ(lines_of(errors.str()),
              std::vector<std::string>{"globequiz: the records folder " + folder.path().string() +
                                       " has permissions 0777: other users can replace or remove "
                                       "the records in it; make it writable by its owner only "
                                       "(chmod 700)"});
    store->store("citiesx", "5     ");
    EXPECT_EQ(store->last_error(), "");
    store.reset();
    fs::permissions(folder.path(), fs::perms::owner_all);
    std::ostringstream quiet;
    EXPECT_TRUE(open_store(folder.path(), quiet));
    EXPECT_EQ(quiet.str(), "");
}

TEST(EncryptedFileStore, ADamagedFileIsKeptAsideByteForByteReportedOnceAndTheStoreStartsEmpty) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> spoil;
        std::string reason;
    };
    auto flip = [](std::size_t offset) {
        return [offset](const fs::path& f) {
            std::string bytes = read_file(f / "records.dat");
            bytes[offset < bytes.size() ? offset : bytes.size() - 1] ^= 0x01;
            write_file(f / "records.dat", bytes);
        };
    };
    auto cut_to = [](std::size_t size) {
        return [size](const fs::path& f) {
            std::string bytes = read_file(f / "records.dat");
            write_file(f / "records.dat",
                       bytes.substr(0, size < bytes.size() ? size : bytes.size() - 1));
        };
    };
    const std::string authentication =
        "failed authentication (it is damaged, or was encrypted with another key)";
    const Case cases[] = {
        {"ciphertext byte flipped", flip(rf::kHeaderSize + 6), authentication},
        {"tag byte flipped", flip(std::string::npos), authentication},
        {"nonce byte flipped", flip(rf::kNonceOffset + 7), authentication},
        {"magic byte flipped", flip(1), "does not start with the records file header"},
        {"version byte flipped", flip(rf::kVersionOffset),
         "has format version 0, which this game cannot read"},
        {"last byte cut off", cut_to(std::string::npos), authentication},
        {"cut inside the header", cut_to(20), "is too short to be a records file (20 bytes)"},
        {"empty file", cut_to(0), "is too short to be a records file (0 bytes)"},
        {"garbage",
         [](const fs::path& f) {
             std::mt19937 random(7);
             std::string bytes(300, '\0');
             for (char& c : bytes)
                 c = static_cast<char>(random());
             write_file(f / "records.dat", bytes);
         },
         "does not start with the records file header"},
        {"another key",
         [](const fs::path& f) { write_file(f / "records.key", std::string(rf::kKeySize, 'x')); },
         authentication},
        {"key file missing", [](const fs::path& f) { fs::remove(f / "records.key"); },
         "cannot be decrypted: its key file " + std::string("KEYFILE") +
             " was missing, so a new key was made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::ostringstream errors;
        {
            auto store = open_store(folder.path(), errors);
            ASSERT_TRUE(store);
            store->store("highestscorex", "812   ");
            store->store("citiesx", "7     ");
        }
        c.spoil(folder.path());
        const std::string spoiled = read_file(folder.path() / "records.dat");
        std::string reason = c.reason;
        if (auto at = reason.find("KEYFILE"); at != std::string::npos) {
            reason.replace(at, 7, (folder.path() / "records.key").string());
        }

        auto store = open_store(folder.path(), errors);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->damaged_file());
        const fs::path aside = *store->damaged_file();
        EXPECT_EQ(aside.parent_path(), folder.path());
        EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                     std::regex(R"(records\.dat\.damaged-\d{8}-\d{6}(-\d+)?)")))
            << aside;
        EXPECT_EQ(read_file(aside), spoiled);
        EXPECT_FALSE(fs::exists(folder.path() / "records.dat"));
        EXPECT_EQ(store->fetch("highestscorex"), std::nullopt);
        EXPECT_EQ(store->fetch("citiesx"), std::nullopt);
        const std::string expected =
            "globequiz: the records file " + (folder.path() / "records.dat").string() + " " +
            reason + "; kept it as " + aside.string() + " and started with empty records";
        EXPECT_EQ(lines_of(errors.str()), std::vector<std::string>{expected});

        // The game goes on from first-run state, and the damaged file stays.
        RecordsState records;
        records::load(records, *store);
        store.reset();
        std::ostringstream later;
        store = open_store(folder.path(), later);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->fetch("highestscorex"), "0     ");
        EXPECT_EQ(read_file(aside), spoiled);
        EXPECT_EQ(later.str(), "");
    }
}

TEST(EncryptedFileStore, EveryDamagedFileGetsItsOwnNameAndNoneIsOverwritten) {
    TempFolder folder;
    std::ostringstream errors;
    open_store(folder.path(), errors)->store("citiesx", "1     ");
    std::vector<std::pair<fs::path, std::string>> kept;
    for (const std::string garbage : {"first garbage", "second garbage", "third garbage"}) {
        write_file(folder.path() / "records.dat", garbage);
        auto store = open_store(folder.path(), errors);
        ASSERT_TRUE(store && store->damaged_file());
        kept.emplace_back(*store->damaged_file(), garbage);
        store->store("citiesx", "2     ");
    }
    EXPECT_NE(kept[0].first, kept[1].first);
    EXPECT_NE(kept[1].first, kept[2].first);
    EXPECT_NE(kept[0].first, kept[2].first);
    for (const auto& [path, bytes] : kept)
        EXPECT_EQ(read_file(path), bytes) << path;
    EXPECT_EQ(lines_of(errors.str()).size(), kept.size());
}

TEST(EncryptedFileStore, AFailedWriteIsReportedAndLeavesThePreviousFile) {
    // The folder vanishes under an open store.
    {
        TempFolder folder;
        std::ostringstream errors;
        auto store = open_store(folder.path() / "data", errors);
        ASSERT_TRUE(store);
        fs::remove_all(folder.path() / "data");
        store->store("citiesx", "3     ");
        EXPECT_NE(store->last_error().find("cannot create a temporary file"), std::string::npos)
            << store->last_error();
        EXPECT_EQ(
            lines_of(errors.str()),
            std::vector<std::string>{"globequiz: could not save the records file " +
                                     (folder.path() / "data/records.dat").string() + ": " +
                                     store->last_error() + "; it keeps its previous contents"});
        EXPECT_EQ(store->fetch("citiesx"), "3     ");
        // Every later write fails the same way: the failure is not reported again.
        store->store("citiesx", "4     ");
        store->store("landmarksx", "1     ");
        EXPECT_FALSE(store->last_error().empty());
        EXPECT_EQ(lines_of(errors.str()).size(), 1u);
    }
    // The disk fills up halfway through a write; run in a child, as the file size limit
    // is process-wide.
    {
        TempFolder folder;
        std::ostringstream errors;
        open_store(folder.path(), errors)->store("citiesx", "4     ");
        const std::string before = read_file(folder.path() / "records.dat");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{512, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::ostringstream child_errors;
            EncryptedFileStoreOptions options{.folder = folder.path(), .errors = &child_errors};
            auto opened = EncryptedFileStore::open(options);
            if (!opened.store)
                ::_exit(10);
            opened.store->store("blob", std::string(4096, 'x'));
            const bool reported =
                opened.store->last_error().find("cannot write") != std::string::npos &&
                lines_of(child_errors.str()).size() == 1 &&
                child_errors.str().find("File too large") != std::string::npos;
            opened.store->store("citiesx", "5     ");  // still failing: the blob is kept
            const bool once =
                lines_of(child_errors.str()).size() == 1 && !opened.store->last_error().empty();
            // Room again: the write succeeds; full again: reported again, once.
            limit.rlim_cur = RLIM_INFINITY;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            opened.store->store("citiesx", "6     ");
            const bool saved = opened.store->last_error().empty();
            limit.rlim_cur = 512;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            opened.store->store("citiesx", "7     ");
            opened.store->store("citiesx", "8     ");
            const bool again = lines_of(child_errors.str()).size() == 2;
            ::_exit(reported && once && saved && again ? 0 : 11);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(read_file(folder.path() / "records.dat"), before);  // the save in between
        EXPECT_EQ(names_in(folder.path()),
                  (std::vector<std::string>{"records.dat", "records.key"}));
    }
}

TEST(EncryptedFileStore, AReadOnlyFolderIsReportedAndADamagedFileInItIsNeverWrittenOver) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    TempFolder folder;
    std::ostringstream errors;
    auto store = open_store(folder.path(), errors);
    ASSERT_TRUE(store);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    store->store("citiesx", "3     ");
    EXPECT_NE(store->last_error().find("Permission denied"), std::string::npos)
        << store->last_error();
    EXPECT_EQ(lines_of(errors.str()).size(), 1u);
    store.reset();

    // A damaged file that cannot be moved aside blocks every write instead.
    fs::permissions(folder.path(), fs::perms::owner_all);
    write_file(folder.path() / "records.dat", "damaged");
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::ostringstream later;
    store = open_store(folder.path(), later);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->damaged_file());
    ASSERT_EQ(lines_of(later.str()).size(), 1u);
    EXPECT_NE(later.str().find("could not be moved aside"), std::string::npos) << later.str();
    fs::permissions(folder.path(), fs::perms::owner_all);
    store->store("citiesx", "4     ");
    EXPECT_NE(store->last_error().find("could not be moved aside"), std::string::npos);
    EXPECT_EQ(read_file(folder.path() / "records.dat"), "damaged");
}

TEST(EncryptedFileStore, OnlyOneStoreHoldsAFolderAtATime) {
    TempFolder folder;
    std::ostringstream errors;
    auto first = open_store(folder.path(), errors);
    ASSERT_TRUE(first);
    auto second = EncryptedFileStore::open({.folder = folder.path(), .errors = &errors});
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.error.find("is in use by another running game"), std::string::npos)
        << second.error;
    first.reset();
    EXPECT_TRUE(open_store(folder.path(), errors));
}

TEST(EncryptedFileStore, AKeyFromTheSettingsNeedsNoKeyFileAndMustMatch) {
    TempFolder folder;
    std::ostringstream errors;
    open_store(folder.path(), errors, kHexKeyA)->store("citiesx", "9     ");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"records.dat"});
    EXPECT_EQ(open_store(folder.path(), errors, kHexKeyA)->fetch("citiesx"), "9     ");
    EXPECT_EQ(errors.str(), "");
}

// A valid key that is not the records' key used to set the records aside as damaged, and
// removing it set them aside again: two damaged files and empty records.
TEST(EncryptedFileStore, AGivenKeyThatDoesNotOpenTheRecordsStopsOpeningAndTouchesNoFile) {
    for (const std::optional<std::string>& written_with :
         {std::optional<std::string>{}, std::optional<std::string>{kHexKeyA}}) {
        TempFolder folder;
        std::ostringstream errors;
        open_store(folder.path(), errors, written_with)->store("citiesx", "9     ");
        // A temporary a killed writer left, which an opening that goes ahead removes.
        write_file(folder.path() / "records.dat.tmp-1234", "left over");
        const std::vector<std::string> names = names_in(folder.path());
        const std::string records = read_file(folder.path() / "records.dat");
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto opened = EncryptedFileStore::open(
                {.folder = folder.path(), .hex_key = kHexKeyB, .errors = &errors});
            EXPECT_FALSE(opened.store);
            EXPECT_NE(opened.error.find("does not open with the records key of the settings"),
                      std::string::npos)
                << opened.error;
            EXPECT_NE(opened.error.find("nothing was changed"), std::string::npos);
            EXPECT_EQ(names_in(folder.path()), names);
            EXPECT_EQ(read_file(folder.path() / "records.dat"), records);
        }
        EXPECT_EQ(errors.str(), "");
        // The key it was written with still opens it, whole.
        EXPECT_EQ(open_store(folder.path(), errors, written_with)->fetch("citiesx"), "9     ");
        EXPECT_FALSE(any_name_contains(folder.path(), "damaged"));
    }
}

// The writer: opens the store as the game does, then raises counters round the keys, and
// after each store() has returned sends the key's index and value down the pipe.
struct Written {
    std::int32_t counter;
    std::int32_t value;
};

// Lifetime counters, and the statistics' counts, which game over writes as one value.
constexpr std::array<std::string_view, 5> kKillCounters{
    records::kCounters[0].key, records::kCounters[3].key, records::kCounters[7].key,
    records::kCounters[11].key, statistics::kCountsKey};

// The bytes the writer stores for a value under a key. The statistics' counts carry it as
// the first and the last category's answers, with half as many right in the first: a value
// torn by a kill would not hold together.
std::string kill_bytes(std::string_view key, std::int32_t value) {
    if (key != statistics::kCountsKey)
        return records::encode_counter(value);
    StatisticsState counts;
    counts.asked[1] = value;
    counts.right[1] = value / 2;
    counts.asked[10] = value;
    return statistics::encode_counts(counts);
}

// The value stored under a key, and whether the bytes hold together.
std::pair<std::int32_t, bool> kill_value(std::string_view key, const std::string& bytes) {
    if (key != statistics::kCountsKey)
        return {records::parse_counter(bytes), true};
    StatisticsState counts;
    statistics::parse_counts(bytes, counts);
    return {counts.asked[1], bytes == kill_bytes(key, counts.asked[1])};
}

[[noreturn]] void write_until_killed(const fs::path& folder, int pipe_out) {
    std::ostringstream errors;
    auto opened = EncryptedFileStore::open({.folder = folder, .errors = &errors});
    if (!opened.store) {
        std::cerr << opened.error << '\n';
        ::_exit(20);
    }
    RecordsState records;
    records::load(records, *opened.store);
    StatisticsState stats;
    statistics::load(stats, *opened.store);
    // Each key's value as loaded, raised by one at each write.
    std::array<std::int32_t, kKillCounters.size()> values{};
    for (std::size_t i = 0; i < kKillCounters.size(); ++i)
        values[i] =
            kill_value(kKillCounters[i], opened.store->fetch(kKillCounters[i]).value_or("")).first;
    for (std::int32_t n = 0;; ++n) {
        const std::int32_t which = n % static_cast<std::int32_t>(kKillCounters.size());
        const std::int32_t value = ++values[static_cast<std::size_t>(which)];
        const std::string_view key = kKillCounters[static_cast<std::size_t>(which)];
        opened.store->store(key, kill_bytes(key, value));
        if (!opened.store->last_error().empty() || !errors.str().empty()) {
            std::cerr << errors.str() << opened.store->last_error() << '\n';
            ::_exit(21);
        }
        const Written written{which, value};
        if (::write(pipe_out, &written, sizeof written) != sizeof written)
            ::_exit(22);
    }
}

TEST(EncryptedFileStoreKill, AWriterKilledAtAnyMomentLeavesALoadableStoreThatNeverGoesBack) {
    constexpr int kKills = 1000;
    constexpr unsigned kSeed = 20261223;
    TempFolder folder;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> delay_us(0, 3000);
    // Per counter: the last value whose store() returned, and the value found on disk by
    // the check after the previous kill, which the next writer starts from.
    std::array<std::int32_t, kKillCounters.size()> confirmed{};
    std::array<std::int32_t, kKillCounters.size()> seen{};
    int kills_mid_write = 0;
    long confirmed_writes = 0;
    const auto started = std::chrono::steady_clock::now();

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", kill " + std::to_string(kill));
        int pipe_fds[2];
        ASSERT_EQ(::pipe(pipe_fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_fds[0]);
            write_until_killed(folder.path(), pipe_fds[1]);
        }
        ::close(pipe_fds[1]);
        Written written{};
        const auto take = [&] {
            const auto which = static_cast<std::size_t>(written.counter);
            ASSERT_LT(which, confirmed.size());
            EXPECT_GT(written.value, confirmed[which]);
            confirmed[which] = written.value;
            ++confirmed_writes;
        };
        // The kill falls at a random moment after the writer's first write has returned, so
        // that every writer gets going however slow the build (sanitizers, a busy machine).
        if (::read(pipe_fds[0], &written, sizeof written) == sizeof written)
            take();
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, exit status " << WEXITSTATUS(status);
        while (::read(pipe_fds[0], &written, sizeof written) == sizeof written)
            take();
        ::close(pipe_fds[0]);
        if (any_name_contains(folder.path(), ".tmp-"))
            ++kills_mid_write;

        std::ostringstream errors;
        auto store = open_store(folder.path(), errors);
        ASSERT_TRUE(store);
        ASSERT_EQ(errors.str(), "");
        ASSERT_FALSE(store->damaged_file());
        ASSERT_FALSE(any_name_contains(folder.path(), ".damaged-"));
        EXPECT_FALSE(any_name_contains(folder.path(), ".tmp-"));
        for (std::size_t i = 0; i < kKillCounters.size(); ++i) {
            const std::string_view key = kKillCounters[i];
            const auto bytes = store->fetch(key);
            if (!bytes) {
                // Only before the first run's writes have all landed.
                EXPECT_EQ(confirmed[i], 0) << key;
                EXPECT_EQ(seen[i], 0) << key;
                continue;
            }
            const auto [stored, whole] = kill_value(key, *bytes);
            EXPECT_TRUE(whole) << key << " holds " << *bytes;
            // Never below a returned write nor what the last writer loaded; above by at most
            // the one write in flight, which may have landed before its report.
            const std::int32_t floor = std::max(confirmed[i], seen[i]);
            EXPECT_GE(stored, floor) << key;
            EXPECT_LE(stored, floor + 1) << key;
            seen[i] = stored;
        }
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[ kill test ] " << kKills << " kills in " << seconds << " s, " << confirmed_writes
              << " confirmed writes, " << kills_mid_write << " kills inside a write\n";
    EXPECT_GT(kills_mid_write, 0);
}

}  // namespace
}  // namespace globequiz
