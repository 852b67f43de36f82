// The enumerated types: the table against its listing and the value lists, the generated types
// against the table, names both ways, and a type's values shown through its value list.
#include "vocabulary/enumerations/enumerated_types.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/text.h"
#include "vocabulary/enumerated_type_names.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// One pass over the table gathers names, value totals and list numbers. The checks on single types
// run inside the loop, those on the whole table after it.
TEST(EnumeratedTypes, TableMatchesItsListingAndTheValueLists) {
  size_t valueNames = 0;
  std::set<std::u16string_view> names, withoutList;
  std::map<int32_t, int> typesOfList;
  for (const EnumeratedType& type : EnumeratedTypes()) {
    // The insert reports false for a name already in the set, so a type listed twice fails here
    // under its own name.
    EXPECT_TRUE(names.insert(type.name).second) << ToUtf8(String(type.name));
    valueNames += type.valueNames.size();
    // With at most 256 values the ordinals run from 0 to 255 and fit in one byte.
    EXPECT_LE(type.valueNames.size(), 256u);
    // List number 0 stands for a type without a value list. Such types are only collected by name,
    // since the checks below need a list to ask.
    if (type.valueList == 0) {
      withoutList.insert(type.name);
      continue;
    }
    EXPECT_TRUE(type.name.starts_with(u"TComboBox_")) << ToUtf8(String(type.name));
    ++typesOfList[type.valueList];
    // ValueListCount answers the highest value, not how many there are, hence the 1 added: a type
    // with eight names needs a list that answers 7. A list without a count answers -1, so a type
    // with names tied to one fails here.
    EXPECT_EQ(static_cast<int32_t>(type.valueNames.size()), ValueListCount(type.valueList) + 1)
        << ToUtf8(String(type.name));
  }
  // The totals fit together: 87 types with a list of their own and the 6 named below make 93.
  EXPECT_EQ(EnumeratedTypes().size(), 93u);
  EXPECT_EQ(valueNames, 803u);
  EXPECT_EQ(typesOfList.size(), 87u);
  // No two types may share a list, even where two lists hold the same texts.
  for (const auto& [list, count] : typesOfList) EXPECT_EQ(count, 1) << list;
  EXPECT_EQ(withoutList,
            (std::set<std::u16string_view>{u"TOrMemberSystemType", u"ptStatus",
                                           u"TvqOutcomeItemType", u"TvqBankType",
                                           u"TTableGeCalendarTypeSubView", u"TFixedPrinterType"}));
}

// Each generated enumerator has the ordinal of its name in the table.
#define NAMED(type, value) \
  { EnumValueName(type::value), u## #value }

TEST(EnumeratedTypes, GeneratedOrdinalsCarryTheirNames) {
  // The first half of each pair goes from the generated enumerator through the table to a name,
  // the second is the spelling in this source. A row added or dropped in the table shifts the
  // later names of its type and shows up here.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      NAMED(TComboBox_TaxType, _cbOut),
      NAMED(TComboBox_JournalLineType, _cbJLineGeneralLedger),
      NAMED(TComboBox_Gender, _cbOtherGender),
      NAMED(TComboBox_GeCurrencyLinkType, _cbGeCLRetailSystem),
      NAMED(TComboBox_GeGroups, _cbGroupEMResourceBookingPeriod),
      NAMED(TComboBox_GeGroups, _cbSOHeadStatusGroup),
      NAMED(TComboBox_GeGroups, _cbGroupARAttritionVQItemNumbers),
      NAMED(TComboBox_GeTaskType, _cbTTSendSalesOrdersToPrinter),
      NAMED(TComboBox_PrFundSALTypeType, _cbPrThrounarsjodurVinnumarkada),
      NAMED(TTableGeCalendarTypeSubView, svGeCalTypeEventManagement),
      NAMED(TOrMemberSystemType, _mtBookingCenter),
  };
  for (const auto& [generated, written] : cases) EXPECT_EQ(generated, written);

  struct Ordinal {
    int actual, expected;
  };
  // These numbers are written out by hand because the names above would still agree if the
  // generated types and the table were shifted alike.
  const Ordinal ordinals[] = {
      {static_cast<int>(TComboBox_GeCurrencyLinkType::_cbGeCLRetailSystem), 0},
      {EnumeratedTypeTraits<TComboBox_GeCurrencyLinkType>::kValueCount, 1},
      {static_cast<int>(TComboBox_GeGroups::_cbGroupEMResourceBookingPeriod), 25},
      {static_cast<int>(TComboBox_GeGroups::_cbSOHeadStatusGroup), 68},
      {static_cast<int>(TComboBox_GeTaskType::_cbTTSendInvoicesEmail), 16},
      {static_cast<int>(TComboBox_InVariatinTransType::_invTransTypeSoBackorder), 2},
      {static_cast<int>(TComboBox_INJLineTransferStatus::_cbINJLineIn), 2},
      {static_cast<int>(TComboBox_GEMemoAction::_cbGeMemoRemindInPayroll), 4},
      {static_cast<int>(TComboBox_Origin::_cbORLottery), 54},
      {EnumeratedTypeTraits<TComboBox_Origin>::kValueList, 29},
  };
  for (const Ordinal& o : ordinals) EXPECT_EQ(o.actual, o.expected);
}

TEST(EnumeratedTypes, NamesBothWays) {
  // The starting value differs from the first one looked up, so the check after the call proves
  // that the lookup wrote its result.
  TComboBox_Gender gender = TComboBox_Gender::_cbMale;
  EXPECT_TRUE(EnumValueOfName(u"_cbGirl", gender));
  EXPECT_EQ(gender, TComboBox_Gender::_cbGirl);
  // Value names are found without regard to case.
  EXPECT_TRUE(EnumValueOfName(u"_CBOTHERGENDER", gender));
  EXPECT_EQ(gender, TComboBox_Gender::_cbOtherGender);
  // A failed lookup returns false and leaves the variable as it was, which the comparison after
  // the two failures confirms.
  EXPECT_FALSE(EnumValueOfName(u"_cbUnknownGender", gender));
  EXPECT_FALSE(EnumValueOfName(u"", gender));
  EXPECT_EQ(gender, TComboBox_Gender::_cbOtherGender);
  // The cast is well defined for a number without an enumerator, because a scoped enumeration has
  // a fixed underlying type. Such a number gives an empty name.
  EXPECT_EQ(EnumValueName(static_cast<TComboBox_Gender>(8)), u"");

  const EnumeratedType* printers = FindEnumeratedType(u"TFixedPrinterType");
  ASSERT_NE(printers, nullptr);
  EXPECT_EQ(EnumeratedValueOrdinal(*printers, u"_fptSOGiftCardPrinter"), 46);
  EXPECT_EQ(EnumeratedValueName(*printers, 3), u"_fpForm");
  EXPECT_EQ(EnumeratedValueName(*printers, -1), u"");
  // Type names, unlike value names, must match in case, and a miss gives a null pointer.
  EXPECT_EQ(FindEnumeratedType(u"tcombobox_gender"), nullptr);
}

template <class E>
String TextOf(E value) {
  // The list number comes from the type's traits, so a test names only the enumerator. The last
  // argument, false, asks for the long text.
  return ValueListText(EnumeratedTypeTraits<E>::kValueList, static_cast<int>(value), false);
}

TEST(EnumeratedTypes, ValuesShowTheirListsTexts) {
  struct Case {
    String actual, expected;
  };
  const Case cases[] = {
      {TextOf(TComboBox_JournalLineType::_cbJLineGeneralLedger), u"Fjárhagur"},
      {TextOf(TComboBox_Gender::_cbOtherGender), u"Kynsegin / annað"},
      // values that their list leaves without a text
      {TextOf(TComboBox_DatabaseAction::_cbDBARead), u""},
      {TextOf(TComboBox_GeRequestType::_cbRequestTypeBooking), u""},
      {TextOf(TComboBox_GeGroups::_cbGroupORMeeting), u""},
      {TextOf(TComboBox_GeGroups::_cbGroupPJBookingPeriod), u""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  // The sample-line link type carries list 506; list 507 has the same texts.
  for (int value = 0; value <= 2; ++value) {
    // As both lists read alike, a type tied to the wrong one of them would not be noticed by its
    // texts.
    EXPECT_EQ(ValueListText(506, value, false), ValueListText(507, value, false)) << value;
  }
  // At least one text must be there, otherwise the comparison above could hold between empty
  // strings.
  EXPECT_FALSE(TextOf(TComboBox_CRMSampleLineLinkType::_cbCRLCourses).empty());
}

}  // namespace
}  // namespace brennic
