#include "foundation/adapter_address.h"

#include <gtest/gtest.h>

#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// A fake network-device folder: one folder per adapter with its "address" file.
class AdapterTest : public ::testing::Test {
 protected:
  void SetUp() override { NetworkAdaptersFolder = dir.Path(); }
  void TearDown() override { NetworkAdaptersFolder = u"/sys/class/net"; }
  void Adapter(const String& name, const std::string& address, bool hardware) {
    ForceDirectories(dir.File(name));
    test::WriteBytes(dir.File(name + u"/address"), address + "\n");
    if (hardware) ForceDirectories(dir.File(name + u"/device"));
  }
  test::TempDir dir;
};

TEST_F(AdapterTest, FirstHardwareAdapterAsTwelveLowerCaseDigits) {
  Adapter(u"lo", "00:00:00:00:00:00", false);
  Adapter(u"docker0", "02:42:ac:11:00:02", false);
  Adapter(u"eth1", "00:1A:2B:3C:4D:5F", true);
  Adapter(u"eth0", "00:1A:2B:3C:4D:5E", true);
  EXPECT_EQ(GetMACAddress(), u"001a2b3c4d5e");

  uint8_t lanas[256];
  EXPECT_EQ(NetbiosEnumLana(lanas), kNrcGoodRet);
  EXPECT_EQ(lanas[0], 3);  // lo has no address
  uint8_t mac[6];
  EXPECT_EQ(NetbiosAdapterStatus(2, mac), kNrcGoodRet);
  EXPECT_EQ(mac[0], 0x02);
  EXPECT_EQ(NetbiosAdapterStatus(3, mac), kNrcBadAdapter);
}

TEST_F(AdapterTest, VirtualAdaptersWhenThereIsNoHardwareAndNothingWhenNone) {
  EXPECT_EQ(GetMACAddress(), u"");
  Adapter(u"lo", "00:00:00:00:00:00", false);
  Adapter(u"bad", "00:1a:2b", false);
  EXPECT_EQ(GetMACAddress(), u"");
  Adapter(u"veth9", "0a:0b:0c:0d:0e:0f", false);
  EXPECT_EQ(GetMACAddress(), u"0a0b0c0d0e0f");
  NetworkAdaptersFolder = dir.File(u"missing");
  EXPECT_EQ(GetMACAddress(), u"");
}

}  // namespace
}  // namespace brennic
