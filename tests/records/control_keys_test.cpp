// Setting keys by id: the listed key, the decimal id for an id without one, every key cut to
// the 40 characters a stored key holds; number-series keys and their descriptions.
#include "records/keys/control_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "records/keys/key_tables.h"

namespace brennic {
namespace {

// An id and the key expected for it, as stored, which means after the cut to 40 characters.
struct KeyCase {
  int32_t id;
  String key;
};

// An id without a key reads as its own decimal text, sign included, so the lookup never comes back
// empty for these cases. Keys need not be unique: 201 and 209 share one, so a key cannot be turned
// back into a single id.
TEST(ControlKeys, ControlNumberKeys) {
  // The last id is the smallest 32-bit value. It is written as a subtraction because 2147483648
  // does not fit an int before the minus is applied.
  const KeyCase cases[] = {
      {6, u"GE-DATAVERSION"},
      {64, u"GE-DATAVERSIONCONTROL"},
      {181, u"GE-POSTINGSEMAPHORE"},
      {25929, u"SYSTEM-DATAVERSION"},
      {0, u"0"},
      {-5, u"-5"},
      {99999, u"99999"},
      {24, u"24"},  // a gap in the first block
      {205, u"PR-FISHERMANPAYROLLBEHAVIOURACTIVEINCOMP"},
      {1048599, u"OR-BOOKINGCENTERDEFAULTCREDITCARDACCOUNT"},
      {201, u"GL-BANKACCOUNTONLYSHOWACTIVE"},
      {209, u"GL-BANKACCOUNTONLYSHOWACTIVE"},
      {24848, u"BAKVÖRÐUR-CREATECOSTJOURNAL"},
      {-2147483647 - 1, u"-2147483648"},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(GetGeCtrlNumberKey(c.id), c.key) << c.id;
}

// The same fallback and cut as for the number keys. A key keeps its own letter case and its
// letters beyond ASCII, as 24919 shows, and 26353 and 26354 share one key.
TEST(ControlKeys, ControlStringKeys) {
  const KeyCase cases[] = {
      {35, u"GE-COMPANYCURRENCYCODE"},
      {8192, u"GL-CFTEXT101"},
      {0, u"0"},
      {9999, u"9999"},
      {-1, u"-1"},
      {16665, u"GL-XMLREADJOURNALSGENERALSPECIALVOUCHERN"},
      {28436, u"WS-KVIKA-SETTLEMENT-DC-STARTUP-MERCHANTI"},
      {26353, u"POJ-SPECIFICREMINDEREMAIL"},
      {26354, u"POJ-SPECIFICREMINDEREMAIL"},
      {24919, u"CSVflutningur-Slóð"},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(GetGeCtrlStringKey(c.id), c.key) << c.id;
}

// How many keys of a table are declared longer than a stored key, and that every one of them
// is read back as its first 40 characters.
template <typename KeyOf>
size_t CountCutKeys(std::span<const IdText> rows, KeyOf keyOf) {
  size_t cut = 0;
  for (const IdText& row : rows) {
    const String key = keyOf(row.id);
    // substr leaves a shorter text whole, so this one comparison covers both the cut keys and the
    // uncut ones.
    EXPECT_EQ(key, String(row.text.substr(0, kSettingKeyLength))) << row.id;
    // Counted from the declared text, not from the key read back, which can never be longer than
    // the limit once the check above holds.
    if (row.text.size() > kSettingKeyLength) ++cut;
  }
  return cut;
}

TEST(ControlKeys, TablesHoldEveryKeyAndCutTheLongOnes) {
  EXPECT_EQ(ControlNumberKeyRows().size(), 1295u);
  EXPECT_EQ(ControlStringKeyRows().size(), 1435u);
  // The number of long keys is pinned because a key cut at 40 characters may be spelt differently
  // in the table than where it is stored.
  EXPECT_EQ(CountCutKeys(ControlNumberKeyRows(), GetGeCtrlNumberKey), 8u);
  EXPECT_EQ(CountCutKeys(ControlStringKeyRows(), GetGeCtrlStringKey), 13u);
}

// Unlike the setting keys, an id without a series gives an empty key and not its decimal text. A
// series may also have a key but no description, as 36 does.
TEST(NumberSeriesKeys, KeysAndDescriptionsById) {
  const struct {
    int32_t id;
    String key;
    String description;
  } cases[] = {
      {1, u"SO-INVOICENUMBER", u"Current Sales Orders Invoicenumber"},
      {41, u"", u""},
      {91, u"", u""},
      {0, u"", u""},
      {36, u"GLBANKTRANSUNIQUENUMBER", u""},
      {45, u"GE-CRMLTProspects", u""},
      {90, u"GL-BANKSETTLEMENTID", u""},
      {20515, u"HANDLE-CURRENT-CHECK-SEQ", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetGeNumbersKey(c.id), c.key) << c.id;
    EXPECT_EQ(GetGeNumbersDescription(c.id), c.description) << c.id;
  }
}

// An empty result has several causes that the caller cannot tell apart: no such key, a key in
// other letter case, or a series whose id lies outside the search.
TEST(NumberSeriesKeys, FindDescriptionByExactKeyAmongTheFirstNinety) {
  const String firstRecordId =
      u"If other than 0 then this number will become the first recordid number";
  const struct {
    String key;
    String description;
  } cases[] = {
      {u"GL-FIRSTRECORDIDNUMBER", firstRecordId},
      {u"IN-FIRSTRECORDIDNUMBER", firstRecordId},
      {u"SO-INVOICENUMBER", u"Current Sales Orders Invoicenumber"},
      {u"so-invoicenumber", u""},  // letter case counts here
      {u"AR-VEHICLE", u""},        // id 177 lies outside the search
      {u"OR-MULTIJOURNALBOOKING", u""},
      {u"", u""},
      {u"NO-SUCH-SERIES", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindGeNumbersDescription(c.key), c.description) << ToUtf8(c.key);
  }
}

TEST(NumberSeriesKeys, SeriesTableCounts) {
  size_t described = 0;
  std::set<String> keys;
  for (const NumberSeriesRow& row : NumberSeriesRows()) {
    EXPECT_FALSE(row.key.empty());
    // Series keys must fit the stored length as declared, so none of them relies on being cut.
    EXPECT_LE(row.key.size(), kSettingKeyLength);
    // insert reports false for a key already seen, so this demands unique keys, which the search
    // by key needs to have one answer.
    EXPECT_TRUE(keys.insert(String(row.key)).second);
    if (!row.description.empty()) ++described;
  }
  EXPECT_EQ(NumberSeriesRows().size(), 85u);
  // With 85 series in all, 40 have no description.
  EXPECT_EQ(described, 45u);
}

}  // namespace
}  // namespace brennic
