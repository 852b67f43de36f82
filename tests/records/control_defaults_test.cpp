// Built-in defaults of settings without a row: literal texts, service addresses completed by
// the installation's configured hosts, catalogue captions, report fonts and numbers.
#include "records/keys/control_defaults.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/numbers.h"
#include "records/keys/control_keys.h"
#include "records/keys/key_tables.h"

namespace brennic {
namespace {

// Host settings backed by a map, so that a test names exactly the hosts it wants configured.
class TestHosts : public ServiceHostSettings {
 public:
  explicit TestHosts(std::map<String, String> values) : values_(std::move(values)) {}
  // A key that is not in the map gives an empty text, which the lookups take as "not configured".
  String Configured(std::u16string_view key) const override {
    auto it = values_.find(String(key));
    return it == values_.end() ? String() : it->second;
  }

 private:
  std::map<String, String> values_;
};

// Installs hosts for one test and removes them again, also when the test fails.
class ControlStringDefaults : public testing::Test {
 protected:
  // Ownership stays with the test, which passes the address of a local object; that object must
  // live through every lookup made after this call.
  void Install(const ServiceHostSettings* hosts) { SetServiceHostSettings(hosts); }
  void TearDown() override { SetServiceHostSettings(nullptr); }
};

struct TextCase {
  int32_t id;
  String expected;
};

// None of these defaults needs a configured host. A font default is one text of name, bracketed
// style and size, and an id without any default gives an empty text instead of an error.
TEST_F(ControlStringDefaults, FixedTextsCaptionsAndFonts) {
  const TextCase cases[] = {
      {25961, u"VQSoftware"},
      {25962, u""},  // a password is never built in
      {16673, u"SR-"},
      {5242882, u"vqOffice2019Colorful"},
      {8192, u"Hagnaður samkvæmt rekstrarreikningi"},
      {9104, u"Handbært fé í árslok"},
      {8193, u""},  // the notes key beside the first caption
      {9217, u"Times New Roman; [Bold]; 16"},
      {9219, u"Times New Roman; [Regular]; 10"},
      {9221, u"Times New Roman; [Italic]; 8"},
      {16390, u"Times New Roman; [Regular]; 10"},
      {1, u""},
      {0, u""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(GetGeCtrlStringDefault(c.id), c.expected) << c.id;
}

// The address must be empty as a whole: without its host not even the scheme or path may come
// back. This is tried with no settings object installed, and then with one that knows no host,
// which must give the same result.
TEST_F(ControlStringDefaults, ServiceAddressesAreEmptyWithoutAConfiguredHost) {
  for (int32_t id : {25, 24596, 17923, 17696, 25966, 25975}) {
    EXPECT_EQ(GetGeCtrlStringDefault(id), u"") << id;
  }
  const TestHosts none({});
  Install(&none);
  // Walks the whole address table, so a row added later is covered without a change here.
  for (const ServiceAddressRow& row : ServiceAddressRows()) {
    EXPECT_EQ(GetGeCtrlStringDefault(row.id), u"") << row.id;
  }
}

TEST_F(ControlStringDefaults, ServiceAddressesWithConfiguredHosts) {
  // The map keys are the names that the lookup asks for. A misspelt one would show up as an empty
  // address in the cases below.
  const TestHosts hosts({{u"PR-RSKURL", u"tax.test"},
                         {u"WSLIPUBLISHINGSYSTEMURL", u"b2b.test"},
                         {u"MAPPAN-WEBSERVICE-URL", u"mail.test"},
                         {u"AFDPOSTCODESERVERURL", u"post.test"},
                         {u"BONUSAPIENDPOINT", u"bonus.test"},
                         {u"HYSING-FTPSERVER", u"ftp.test"},
                         {u"COMMON_TABLES_REST_WEB_SERVICE_URL", u"https://common.test/api"},
                         {u"GALDIX_PATH", u"fileserver"}});
  Install(&hosts);
  const TextCase cases[] = {
      {25, u"https://tax.test/skil/skilaxmlhttp.asp"},
      {24595, u"https://b2b.test/lib2b.dll?processXML"},
      {24596, u"https://b2b.test/lib2b.dll?processXML"},  // same address as 24595
      {24739, u"https://b2b.test/lib2b.dll?processXML"},
      {17923, u"https://mail.test:443/MailDeliveryService/MailDeliveryService"},
      {24614, u"http://post.test"},
      {28708, u"https://bonus.test/BonusExternal/ODataV4/Company('BonusExternal')"},
      {17696, u"ftp.test"},
      {25966, u"https://common.test/api"},
      {25975, u"\\\\fileserver\\Orilink"},
      {25976, u"\\\\fileserver\\Orilink"},
      {47, u""},  // its host is not configured
      {25961, u"VQSoftware"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(GetGeCtrlStringDefault(c.id), c.expected) << c.id;
}

TEST_F(ControlStringDefaults, TableCounts) {
  // Four tables are counted as one sum, so moving a row from one of them to another keeps this
  // passing, while a row lost or added does not.
  EXPECT_EQ(LiteralTextDefaultRows().size() + ServiceAddressRows().size() +
                ConfiguredTextDefaultRows().size() + NetworkShareRows().size(),
            108u);
  EXPECT_EQ(CaptionRows().size(), 30u);
  // The first and last catalogue ids span 3048806 - 3048777 + 1 = 30 numbers, as many as there are
  // rows.
  EXPECT_EQ(CaptionRows().front().catalogueId, 3048777);
  EXPECT_EQ(CaptionRows().back().catalogueId, 3048806);
  EXPECT_EQ(FontRows().size(), 10u);
  // Every default belongs to a setting with a key of its own.
  for (const ServiceAddressRow& row : ServiceAddressRows()) {
    // The key lookup falls back on the decimal id when no key is listed, so a key equal to the id
    // would mean that the address belongs to an unlisted setting.
    EXPECT_NE(GetGeCtrlStringKey(row.id), IntToStr(row.id)) << row.id;
  }
}

// An id without a listed number gives 0, also when it is zero or negative. A result of 0 therefore
// does not tell whether the id is listed.
TEST(ControlNumberDefaults, ListedNumbersElseZero) {
  const struct {
    int32_t id;
    int32_t expected;
  } cases[] = {
      {24875, 60000}, {6, 0},       {24912, 2},   {24916, 2}, {24935, 2}, {25785, 1},
      {182, 1},       {1048596, 1}, {25942, 255}, {0, 0},     {-1, 0},    {24884, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(GetGeCtrlNumberDefault(c.id), c.expected) << c.id;
  // Pins the size of the table, since a row lost from it would otherwise just read as 0.
  EXPECT_EQ(ControlNumberDefaultRows().size(), 76u);
  CheckGeUsersCtrlId(182);  // no effect
  EXPECT_EQ(GetGeCtrlNumberDefault(182), 1);
}

}  // namespace
}  // namespace brennic
