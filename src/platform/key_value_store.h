#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace globequiz {

// The device's local key-value store: bytes under text keys. Implementations may encrypt
// and persist; the engine only fetches and stores.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    // The bytes stored under `key`, or nothing when the key was never stored.
    virtual std::optional<std::string> fetch(std::string_view key) = 0;
    // Stores `bytes` under `key`, replacing what was there. Returns when the write is done.
    virtual void store(std::string_view key, std::string_view bytes) = 0;
};

// A store that lives in memory only: for tests, tools and the headless game.
class MemoryKeyValueStore final : public KeyValueStore {
  public:
    std::optional<std::string> fetch(std::string_view key) override {
        auto it = entries_.find(key);
        if (it == entries_.end())
            return std::nullopt;
        return it->second;
    }
    void store(std::string_view key, std::string_view bytes) override {
        entries_.insert_or_assign(std::string(key), std::string(bytes));
        ++writes_;
    }

    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }
    int writes() const { return writes_; }

  private:
    std::map<std::string, std::string, std::less<>> entries_;
    int writes_ = 0;
};

}  // namespace globequiz
