#pragma once

#include <string>
#include <string_view>

#include "platform/advertising_client.h"

namespace globequiz {

// An advertising client that shows nothing and opens no network connection: it accepts
// the identifiers and requests and keeps a note of them, for tests, tools and hosts
// without an advertising service.
class OfflineAdvertisingClient final : public AdvertisingClient {
  public:
    void initialise(std::string_view application_id) override;
    void request_interstitial(std::string_view unit_id) override;

    int initialisations() const { return initialisations_; }
    const std::string& application_id() const { return application_id_; }
    int interstitial_requests() const { return interstitial_requests_; }
    const std::string& last_unit_id() const { return last_unit_id_; }

  private:
    int initialisations_ = 0;
    std::string application_id_;
    int interstitial_requests_ = 0;
    std::string last_unit_id_;
};

}  // namespace globequiz
