#include "platform/offline_advertising_client.h"

#include <gtest/gtest.h>

namespace globequiz {
namespace {

TEST(OfflineAdvertisingClient, AcceptsTheIdentifiersAndRequestsAndKeepsANoteOfThem) {
    OfflineAdvertisingClient offline;
    AdvertisingClient& client = offline;
    EXPECT_EQ(offline.initialisations(), 0);
    EXPECT_EQ(offline.interstitial_requests(), 0);

    client.initialise("application-from-settings");
    client.request_interstitial("unit-one");
    client.request_interstitial("unit-two");

    EXPECT_EQ(offline.initialisations(), 1);
    EXPECT_EQ(offline.application_id(), "application-from-settings");
    EXPECT_EQ(offline.interstitial_requests(), 2);
    EXPECT_EQ(offline.last_unit_id(), "unit-two");
}

}  // namespace
}  // namespace globequiz
