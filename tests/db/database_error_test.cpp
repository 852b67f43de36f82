#include "db/database_error.h"

#include <gtest/gtest.h>

#include "db/int_time_stamp.h"
#include "db/status_names.h"
#include "platform/datetime.h"

namespace brennic {
namespace {

// A field as the error routines see it; inTable stands for a field whose dataset is a table.
class StubField : public ErrorField {
 public:
  StubField(String label, bool inTable) : fLabel(std::move(label)), fInTable(inTable) {}
  String ErrorFieldName() const override { return u"CustomerId"; }
  String ErrorDisplayLabel() const override { return fLabel; }
  bool ErrorTable(String& tableName, String& agentLetters) const override {
    if (!fInTable) return false;
    tableName = u"ARCUST.DAT";
    agentLetters = u"AB";
    return true;
  }

 private:
  String fLabel;
  bool fInTable;
};

template <typename E = EvqDatabaseError, typename F>
E Caught(F&& raise) {
  try {
    raise();
  } catch (const E& e) {
    return e;
  }
  ADD_FAILURE() << "nothing raised";
  return E(u"", nullptr, 0);
}

TEST(StatusCodeName, NamesStatusesAndFrameworkCodes) {
  EXPECT_EQ(StatusCodeName(0), u"NO_ERROR");
  EXPECT_EQ(StatusCodeName(4), u"KEY_VALUE_NOT_FOUND");
  EXPECT_EQ(StatusCodeName(84), u"RECORD_INUSE");
  EXPECT_EQ(StatusCodeName(3128), u"B_NL_IDS_RCV_FAILURE");
  EXPECT_EQ(StatusCodeName(10000), u"NoDatabase");
  EXPECT_EQ(StatusCodeName(10033), u"Field value invalid");
  EXPECT_EQ(StatusCodeName(10034), u"CustProspRecordExists");
  for (int unnamed : {70, 75, 89, 108, 131, 10035, -1, 9999}) {
    EXPECT_EQ(StatusCodeName(unnamed), u"") << unnamed;
  }
}

TEST(RaiseDatabaseError, StatusFourOnAFieldOfATableHasThreeLines) {
  StubField field(u"Viðskiptamaður", true);
  auto e = Caught([&] { RaiseDatabaseError(u"Key %s not found", {u"X1"}, 4, &field); });
  EXPECT_EQ(e.Message(),
            u"ARCUST.DAT\nDatabase error number: 4 - \"KEY VALUE NOT FOUND\" Viðskiptamaður\n"
            u"Key X1 not found [AB]");
  EXPECT_EQ(e.ErrorNumber(), 4);
  EXPECT_EQ(e.Field(), &field);
}

TEST(RaiseDatabaseError, MessageLayouts) {
  StubField loose(u"Label", false);
  struct Case {
    int32_t number;
    const ErrorField* field;
    const char16_t* message;
  } cases[] = {
      {-1, nullptr, u"Text 7"},
      {-1, &loose, u"Text 7"},
      // A field without a table: no table line, no session letters.
      {43, &loose, u"Database error number: 43 - \"INVALID RECORD ADDRESS\" Label\nText 7"},
      // A number without a name shows two quotes with nothing between them.
      {70, nullptr, u"Database error number: 70 - \"\" \nText 7"},
      {10033, nullptr, u"Database error number: 10033 - \"Field value invalid\" \nText 7"},
  };
  for (const Case& c : cases) {
    auto e = Caught([&] { RaiseDatabaseError(u"Text %d", {7}, c.number, c.field); });
    EXPECT_EQ(e.Message(), c.message) << c.number;
    EXPECT_EQ(e.ErrorNumber(), c.number);
  }
}

TEST(RaiseDatabaseError, BookmarkErrorAlwaysHasTheHeadAndNoTableLine) {
  StubField field(u"L", true);
  auto e = Caught<EvqInvalidBookmarkError>(
      [&] { RaiseInvalidBookmarkError(u"No bookmark %d", {5}, -1, &field); });
  EXPECT_EQ(e.Message(), u"Database error number: -1 - \"\" L\n\n\nNo bookmark 5");
}

TEST(RaiseDatabaseError, FieldHelpers) {
  StubField inTable(u"L", true), loose(u"L", false);
  auto access = Caught([] { RaiseFieldAccessError(u"Amount", u"Integer"); });
  EXPECT_EQ(access.ErrorNumber(), 10030);
  EXPECT_NE(access.Message().find(u"\nCan't access field \"Amount\" as Integer"), String::npos);
  auto inTableError = Caught([&] { RaiseFieldFunctionError(u"AsFloat", inTable, u"bad"); });
  EXPECT_NE(inTableError.Message().find(
                u"Error in function AsFloat for field CustomerId@ARCUST.DAT [bad] [AB]"),
            String::npos);
  auto looseError = Caught([&] { RaiseFieldFunctionError(u"AsFloat", loose, u"bad"); });
  EXPECT_NE(looseError.Message().find(u"\nError in function AsFloat for field CustomerId. [bad]"),
            String::npos);
  auto missing = Caught([] { RaiseFieldNotFound(u"Nope"); });
  EXPECT_EQ(missing.Field(), nullptr);
  EXPECT_NE(missing.Message().find(u"\nField not found Nope"), String::npos);
}

TEST(IntTimeStampToDateTime, ConvertsWithoutTimeZone) {
  EXPECT_DOUBLE_EQ(IntTimeStampToDateTime(0), EncodeDate(1970, 1, 1));
  EXPECT_DOUBLE_EQ(IntTimeStampToDateTime(86399),
                   EncodeDate(1970, 1, 1) + EncodeTime(23, 59, 59, 0));
  EXPECT_DOUBLE_EQ(IntTimeStampToDateTime(1700000000),
                   EncodeDate(2023, 11, 14) + EncodeTime(22, 13, 20, 0));
  EXPECT_DOUBLE_EQ(IntTimeStampToDateTime(-86400), EncodeDate(1969, 12, 31));
}

TEST(IntTimeStampToDateTime, NegativeRemainderFails) {
  auto e = Caught([] { IntTimeStampToDateTime(-1); });
  EXPECT_EQ(e.ErrorNumber(), 10031);
  EXPECT_NE(e.Message().find(u"\nIntTimeStampToDateTime error hour 0 min 0 sec -1"), String::npos);
}

}  // namespace
}  // namespace brennic
