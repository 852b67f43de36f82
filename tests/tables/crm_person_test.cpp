// The CRM person object over one party per source: what each link type finds and shows, the
// cache customers and members are read through, the attribute texts, the fields' activation and
// captions, and the writes CreateIfNotExist makes.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "companydb/database_cache.h"
#include "companydb/member_cache_items.h"
#include "db/table_ids.h"
#include "foundation/cannot_run_errors.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/pinned_clock.h"
#include "tables/crm_person_fixture.h"

namespace brennic::test {
namespace {

using test_support::PinnedClock;

struct SourceCase {
  int32_t linkType;
  const char16_t* number;
  const char16_t* owner;
  int32_t tableId;  // 0: kept
  // The party whose record id shows (by its link type); -1 kept, -2 zero.
  int32_t recordOf;
  const char16_t* name;
  const char16_t* city;
};

TEST_F(CrmPersonSources, EachLinkTypeFindsItsPartyAndSetsTheReference) {
  const PinnedClock clock(EncodeDate(2026, 3, 1));
  const SourceCase cases[] = {
      {0, u"300", u"", IDTABLECRMPROSPECTS, 0, u"Anna", u""},
      {1, u"100", u"", IDTABLEARCUSTOMERS, 1, u"Jón", u"Reykjavík"},
      {2, u"400", u"", IDTABLEDOSUPPORTERS, 2, u"Sigurðsson, Páll Már", u""},
      {3, u"500", u"", IDTABLEGEEMPLOYEES, 3, u"Gunnar", u""},
      {5, u"W1", u"100", IDTABLEARWORKPLACE, 5, u"Vinnustaður", u""},
      {7, u"100", u"", IDTABLEGRBENEFICIARY, 1, u"Jón", u"Reykjavík"},
      {9, u"900", u"", IDTABLEORWORKORGANISATION, 9, u"Félag", u""},
      {10, u"1010", u"", 0, 10, u"Persóna", u""},
      {11, u"200", u"", IDTABLEORMEMBER, 11, u"Félagi", u""},
      {14, nullptr, u"", 0, -1, u"Þátttakandi", u""},
      {17, kBornJan5, u"100", IDTABLEARCONTACTS, 17, u"Tengiliður", u""},
      {18, u"1818", u"", IDTABLEGEPERSON, 18, u"Samnefni", u""},
      {18, u"1819", u"", IDTABLEGEPERSON, -1, u"", u""},
      {24, kRegistered, u"", IDTABLENATION, -1, u"Skráður", u"Reykjavík"},
      {24, u"9999999999", u"", IDTABLENATION, -1, u"Finnst ekki í þjóðskrá", u""},
      {1, u"9999999999", u"", IDTABLEARCUSTOMERS, -2, u"Finnst ekki í þjóðskrá", u""},
      {1, kRegistered, u"", IDTABLEARCUSTOMERS, -2, u"Skráður", u"Reykjavík"},
      {4, u"1", u"", IDTABLEAPVENDORS, -1, u"", u""},
      {6, u"1", u"", IDTABLEGEPERSON, -1, u"", u""},
      {12, u"1", u"", IDTABLEINITEMS, -1, u"", u""},
      {20, u"1", u"", IDTABLEGEPERSON, -1, u"", u""},
      {255, u"1", u"", IDTABLEGEPERSON, -1, u"", u""},
      {-1, u"1", u"", IDTABLEGEPERSON, -1, u"", u""},
      {99, u"1", u"", 0, -1, u"", u""},
  };
  auto host = Host();
  const String participant = IntToStr(ids[14]);
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.linkType);
    // A beneficiary look-up first, so that what a case keeps is seen.
    host->Look(7, u"100");
    ASSERT_EQ(host->person.RecordID(), ids[1]);
    const String number = c.number != nullptr ? String(c.number) : participant;
    host->Look(c.linkType, number, c.owner);
    EXPECT_EQ(host->person.TableID(), c.tableId != 0 ? c.tableId : kPrimedTable);
    const int32_t record = c.recordOf == -1 ? ids[1] : c.recordOf == -2 ? 0 : ids[c.recordOf];
    EXPECT_EQ(host->person.RecordID(), record);
    EXPECT_EQ(host->Text(F::Name), c.name);
    EXPECT_EQ(host->Text(F::City), c.city);
    EXPECT_EQ(host->F(F::CRMLinkType_)->GetAsInteger(), c.linkType & 0xFF);
    EXPECT_EQ(host->Text(F::CRMLinkNumber), number);
    if (c.tableId == IDTABLEAPVENDORS || c.tableId == IDTABLEINITEMS) {
      EXPECT_EQ(host->F(F::Gender)->GetAsInteger(), 3);
    }
  }
}

TEST_F(CrmPersonSources, BlankNumberFillsOnlyTheUnknownGender) {
  auto host = Host();
  host->Look(1, u"   ");
  EXPECT_EQ(host->F(F::Gender)->GetAsInteger(), 3);
  EXPECT_EQ(host->Text(F::Name), u"");
  EXPECT_EQ(host->F(F::CRMLinkType_)->GetAsInteger(), 0);
  EXPECT_EQ(host->Text(F::CRMLinkNumber), u"");
  EXPECT_EQ(host->person.TableID(), 0);
}

TEST_F(CrmPersonSources, MappedValuesOfTheSources) {
  const PinnedClock clock(EncodeDate(2026, 3, 1));
  auto host = Host();
  host->Look(1, u"100");
  EXPECT_EQ(host->Text(F::BankAccIdNumber), u"") << "the owner id equal to the own id";
  EXPECT_EQ(host->Text(F::BirthDay), u"5. janúar");
  EXPECT_EQ(host->F(F::BirthDayYear)->GetAsInteger(), 1980);
  EXPECT_EQ(host->F(F::AAge)->GetAsInteger(), 46);
  EXPECT_TRUE(host->F(F::Isactive)->GetAsBoolean());
  EXPECT_FALSE(host->F(F::IsBlocked)->GetAsBoolean());
  host->Look(2, u"400");
  EXPECT_EQ(host->Text(F::BankAccIdNumber), kBornJan5) << "a supporter always shows it";
  EXPECT_EQ(host->Text(F::BirthDay), u"17. ágúst");
  EXPECT_EQ(host->F(F::BirthDayYear)->GetAsInteger(), 1990);
  EXPECT_EQ(host->F(F::AAge)->GetAsInteger(), 0);
  host->Look(0, u"300");
  EXPECT_EQ(host->Text(F::BankAccIdNumber), u"1");
  host->Look(17, kBornJan5, u"100");
  EXPECT_EQ(host->Text(F::SSNumber), u"050180-2399");
  host->Look(24, kRegistered);
  EXPECT_EQ(host->Text(F::Address2), u"Gata 2 h");
  EXPECT_TRUE(host->F(F::Dead)->GetAsBoolean());
  EXPECT_TRUE(host->F(F::Isactive)->GetAsBoolean());
  host->Look(1, kRegistered);
  EXPECT_EQ(host->F(F::Gender)->GetAsInteger(), 4);
  EXPECT_EQ(host->Text(F::SSNumber), kRegistered);
}

}  // namespace
}  // namespace brennic::test
