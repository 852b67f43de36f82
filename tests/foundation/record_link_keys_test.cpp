/*
 * Pins the exact texts that link records to each other, from fixed prefixes, ids, dates and table
 * names. Most builders work from their arguments alone, but the table keys ask a process-wide
 * resolver for the file name, which has to be set before they are used.
 */
#include "foundation/record_link_keys.h"

#include <gtest/gtest.h>

#include "platform/datetime.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// The keys are stored data: every expectation is byte-exact.
TEST(RecordLinkKeys, FixedFormats) {
  struct Case {
    String key;
    const char16_t* expected;
  } cases[] = {
      {GlJournalDebugText(17, true), u"GLJournal posted id:   17"},
      {GlJournalDebugText(17, false), u"GLJournal unposted id: 17"},
      {InvoiceDebugText(-3, true), u"Invoice posted id:   -3"},
      {InvoiceDebugText(5, false), u"Invoice unposted id: 5"},
      {SoPoLineDebugText(12, 3, true), u"SOPOLINE posted  : 12;3"},
      {SoPoLineDebugText(12, 3, false), u"SOPOLINE unposted: 12;3"},
      {GlJournalLineDebugText(0, 4, true), u"Gljline posted  :"},
      {GlJournalLineDebugText(9, 4, false), u"Gljline unposted:9-4"},
      {SoLineDebugText(7, 2, true, u"AB123", u'S'), u"SO-L/V-P:7/2->AB123"},
      {SoLineDebugText(7, 2, false, u"AB123", u'V'), u"SO-L/V-U:AB123->7/2"},
      {SoLineDebugText(7, 2, false, u"AB123", u'R'), u"SO-L/V-U:AB123->"},
      {SoLineDebugText(7, 2, true, u"AB123", u'T'), u"SO-L/V-P:AB123->\u00FF"},
      {SoVehicleDebugText(u"", u'A', EncodeDate(2024, 3, 5)), u"SOVEHICLE->20240305"},
      {SoVehicleDebugText(u"AB123", u'K', 0), u"SOVEHICLE->AB123"},
      {SoVehicleDebugText(u"AB123", u'R', 0), u"SOVEHICLE->AB123-"},
      {SoVehicleDebugText(u"AB123", u'T', 0), u"SOVEHICLE->AB123-\u00FF"},
      {SoVehicleDebugText(u"AB123", u'V', EncodeDate(987, 11, 30)), u"SOVEHICLE->AB123-9871130"},
      {FormatYearMonthSerial(u"2024", u"3", u"17"), u"2024-03-000017"},
      {FormatYearMonthSerial(u"2024", u"12", u"12345678"), u"2024-12-12345678"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST(RecordLinkKeys, TableKeysUseTheRegistry) {
  // Has to come before the resolver is set: without one, the key can't be built.
  EXPECT_THROW(TableRecordDebugText(1, 8231), Exception);
  SetTableFileNameResolver([](int32_t id) { return id == 8231 ? String(u"GLVATRES") : u"GECOMP"; });
  // No table number is passed here, so the GLVATRES answer shows that 8231 is asked for
  // internally.
  EXPECT_EQ(TableLineDebugText(44, u"2024-01"), u"GLVATRES-44-2024-01");
  EXPECT_EQ(TableRecordDebugText(99, 1), u"GECOMP-99");
  // The resolver outlives the test, so it is taken out again for whatever runs next.
  SetTableFileNameResolver(nullptr);
}

}  // namespace
}  // namespace brennic
