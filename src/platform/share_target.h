#pragma once

#include <string_view>

namespace globequiz {

// Where a host hands a text the player shares: the system's share sheet where there is
// one, else the clipboard. Nothing leaves the device by the game's own doing.
class ShareTarget {
  public:
    enum class Result { shared, copied, failed };
    virtual ~ShareTarget() = default;
    virtual Result share(std::string_view text) = 0;
};

}  // namespace globequiz
