#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace globequiz {

// Where a host hands a text the player shares: the system's share sheet where there is
// one, else the clipboard. Nothing leaves the device by the game's own doing.
class ShareTarget {
  public:
    enum class Result { shared, copied, failed };
    virtual ~ShareTarget() = default;
    virtual Result share(std::string_view text) = 0;
};

// Keeps every text shared and answers each with the same result: for hosts with no
// clipboard to reach (the terminal prints what it kept) and for tools and tests.
class KeptShare final : public ShareTarget {
  public:
    explicit KeptShare(Result result = Result::copied) : result_(result) {}
    Result share(std::string_view text) override {
        texts_.emplace_back(text);
        return result_;
    }
    const std::vector<std::string>& texts() const { return texts_; }
    // The last text shared; empty when there was none.
    std::string last() const { return texts_.empty() ? std::string() : texts_.back(); }

  private:
    Result result_;
    std::vector<std::string> texts_;
};

}  // namespace globequiz
