#pragma once

#include <string_view>

namespace globequiz {

// The advertising service, as the engine sees it: initialised once at loading stage 2 and
// asked for an interstitial at each game over. Both calls return at once; no result comes
// back, and a missing advertisement (no network, no fill, a load error) changes nothing in
// the game. The identifiers are settings of the host, never known to the engine's code.
class AdvertisingClient {
  public:
    virtual ~AdvertisingClient() = default;
    virtual void initialise(std::string_view application_id) = 0;
    // Asks for an interstitial for `unit_id`, to be shown as soon as it has loaded.
    virtual void request_interstitial(std::string_view unit_id) = 0;
};

}  // namespace globequiz
