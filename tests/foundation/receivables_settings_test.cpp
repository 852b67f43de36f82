// The receivables settings: the insurers' group is read from its own section, empty when the file
// has none, and a second load replaces what the first gave.
#include "foundation/receivables_settings.h"

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

TEST(ReceivablesSettings, TheInsurersGroupComesFromItsSectionAndIsEmptyWithout) {
  test::TempDir dir;
  const String with = dir.File(u"with.ini");
  const String without = dir.File(u"without.ini");
  test::WriteBytes(with, "[Secrets]\nInsurerGroup=WRONG\n[Receivables]\ninsurergroup=TRYGG\n");
  test::WriteBytes(without, "[Secrets]\nInsurerGroup=WRONG\n");
  LoadReceivablesSettings(with);
  EXPECT_EQ(InsurerCustomerGroup(), u"TRYGG");
  LoadReceivablesSettings(without);
  EXPECT_EQ(InsurerCustomerGroup(), u"");
}

}  // namespace
}  // namespace brennic
