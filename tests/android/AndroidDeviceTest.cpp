/*
 * Checks how AndroidDevice forms the store path and opens links, with stubs in place of the
 * phone's SDL functions. Each test sets what the stubs answer, calls AndroidDevice, then compares
 * the result and, for links, the recorded order of attempts. The stub state is static and shared
 * by the tests, so the fixture empties the link list and refuses every link before each one.
 */
#include "engine/platform/AndroidDevice.h"

#include "tests/android/SdlAndroidStubs.h"

#include <gtest/gtest.h>

using eng::AndroidDevice;

namespace {

const std::string kStoreLink = "market://details?id=com.kestrel.vault_rush";
const std::string kStorePage = "https://play.google.com/store/apps/details?id=com.kestrel.vault_rush";

struct AndroidDeviceTest : ::testing::Test {
    void SetUp() override {
        SdlAndroidStubs::handedOver.clear();
        SdlAndroidStubs::appTakes = [](const std::string&) { return false; };
    }
};

} // namespace

// A path gets a closing slash only if it lacks one: "files" becomes "files/", while "files/" stays
// as it is. Empty and null storage both give an empty path.
TEST_F(AndroidDeviceTest, StoreIsKeptInTheAppsInternalStorage) {
    struct Case {
        const char* internal;
        std::string store;
    } cases[] = {
        {"/data/user/0/com.kestrel.vault_rush/files", "/data/user/0/com.kestrel.vault_rush/files/"},
        {"/data/data/app/files/", "/data/data/app/files/"},
        {"", ""}, // no storage: the store is not kept rather than written next to nothing
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        SdlAndroidStubs::storagePath = c.internal;
        EXPECT_EQ(AndroidDevice::StorePath(), c.store) << (c.internal ? c.internal : "(null)");
    }
}

TEST_F(AndroidDeviceTest, StoreLinkOpensTheStorePageWhenNoStoreAppTakesIt) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the market link is refused and the web page is taken.
    SdlAndroidStubs::appTakes = [](const std::string& url) { return url.rfind("https://", 0) == 0; };
    EXPECT_TRUE(AndroidDevice::OpenUrl(kStoreLink, kStorePage));
    EXPECT_EQ(SdlAndroidStubs::handedOver, (std::vector<std::string>{kStoreLink, kStorePage}));
}

TEST_F(AndroidDeviceTest, LinkIsHandedOverOnceWhenAnAppTakesItOrThereIsNoOtherForm) {
    SdlAndroidStubs::appTakes = [](const std::string&) { return true; };
    EXPECT_TRUE(AndroidDevice::OpenUrl(kStoreLink, kStorePage));
    EXPECT_EQ(SdlAndroidStubs::handedOver, (std::vector<std::string>{kStoreLink}));

    // SetUp runs once per test, so the second half has to clear the first half's link itself.
    SdlAndroidStubs::handedOver.clear();
    SdlAndroidStubs::appTakes = [](const std::string&) { return false; };
    // A fallback equal to the link, or an empty one, is not tried, so these two failing calls
    // leave two entries rather than four.
    EXPECT_FALSE(AndroidDevice::OpenUrl(kStorePage, kStorePage));
    EXPECT_FALSE(AndroidDevice::OpenUrl("https://example.org/privacy", ""));
    EXPECT_EQ(SdlAndroidStubs::handedOver,
              (std::vector<std::string>{kStorePage, "https://example.org/privacy"}));
}

// SetUp's refusal stays in force here, so both forms are tried in order before the call returns
// false.
TEST_F(AndroidDeviceTest, NothingOpensWhenNoAppTakesEitherForm) {
    EXPECT_FALSE(AndroidDevice::OpenUrl(kStoreLink, kStorePage));
    EXPECT_EQ(SdlAndroidStubs::handedOver, (std::vector<std::string>{kStoreLink, kStorePage}));
}
