#include "platform/offline_advertising_client.h"

namespace globequiz {

void OfflineAdvertisingClient::initialise(std::string_view application_id) {
    ++initialisations_;
    application_id_ = application_id;
}

void OfflineAdvertisingClient::request_interstitial(std::string_view unit_id) {
    ++interstitial_requests_;
    last_unit_id_ = unit_id;
}

}  // namespace globequiz
