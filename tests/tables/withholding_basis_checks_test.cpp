// Each withholding-tax check on its own: the field it names and the message id it reports.
#include <gtest/gtest.h>

#include <functional>

#include "db/database_error.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "tables/planned_tables_fixture.h"
#include "tables/system/currency_tables.h"
#include "tables/system/record_definition_tables.h"

namespace brennic {
namespace {

// Checks the validation and the shown precision of one table's fields, in rows that are inserted,
// filled, validated and then cancelled. The fixture installs a process-wide message hook that puts
// the id before each text, which lets the table-driven test tell apart refusals by number as well
// as by field. The other two tests open the same table and read field properties, one of them
// after storing a currency row that changes the answer.
class WithholdingBasisChecks : public test::PlannedTablesTest {
 protected:
  WithholdingBasisChecks() : PlannedTablesTest({u"STADGR", u"CURHEADS", u"GECTRLS", u"GECTRLN"}) {
    // The id in front of each text, so that a case names the message it expects.
    MessageFormatHook = [](const String& text, const FormatArgs&, int32_t id) {
      return IntToStr(id) + u":" + text;
    };
  }
  // The hook is shared by the whole process, so it is taken away here; otherwise later tests would
  // get texts with ids in front.
  ~WithholdingBasisChecks() override { MessageFormatHook = nullptr; }
};

TEST_F(WithholdingBasisChecks, EachCheckFailsOnItsOwnFieldWithItsOwnMessage) {
  struct Case {
    const char16_t* year;
    const char16_t* field;  // set to value; null: nothing changed
    double value;
    const char16_t* failingField;  // null: valid
    // Read only when failingField is set; the valid cases leave it 0.
    int32_t messageId;
  };
  // The year cases split by shape: "209" is too short and gets one id, while "20a5" and "0000"
  // have four characters and share another. A zero Skattprosenta is refused for 2009 but passes
  // for 2015, and 0.00009 is refused although it is above zero.
  const Case cases[] = {
      {u"2009", nullptr, 0, nullptr, 0},
      {u"209", nullptr, 0, u"Ar", 3006718},
      {u"20a5", nullptr, 0, u"Ar", 3006719},
      {u"0000", nullptr, 0, u"Ar", 3006719},
      {u"2009", u"Skattprosenta", 0, u"Skattprosenta", 3020742},
      {u"2015", u"Skattprosenta", 0, nullptr, 0},
      {u"2009", u"SkattprosentaBarna", 0, u"SkattprosentaBarna", 3020743},
      {u"2009", u"Personuafslattur0106", 0.00009, u"Personuafslattur0106", 3020744},
      {u"2009", u"Personuafslattur0712", -1, u"Personuafslattur0712", 3020745},
      {u"2009", u"Sjomannaafslattur0106", -0.01, u"Sjomannaafslattur0106", 3006726},
      {u"2009", u"Sjomannaafslattur0106", 0, nullptr, 0},  // zero is not negative
      {u"2009", u"Sjomannaafslattur0712", -1, u"Sjomannaafslattur0712", 3006727},
      {u"2009", u"FritekjumarkBarna", 0, u"FritekjumarkBarna", 3020746},
      {u"2009", u"Nytingarhlutfall", 0, u"Nytingarhlutfall", 3020747},
      {u"2009", u"HamarksLifeyrissjodsAfslattur", 0, u"HamarksLifeyrissjodsAfslattur", 3020748},
  };
  auto basis = Open<TTableStadgreidsluforsendur>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToUtf8(c.year) << " " << (c.field ? ToUtf8(c.field) : ""));
    basis->Insert();
    basis->vqFieldByName(u"Ar")->SetAsString(c.year);
    // Filled before the case's own value is set, so that the changed field is the only one that
    // can be refused.
    for (const char16_t* field :
         {u"Skattprosenta", u"SkattprosentaBarna", u"Personuafslattur0106", u"Personuafslattur0712",
          u"FritekjumarkBarna", u"Nytingarhlutfall", u"HamarksLifeyrissjodsAfslattur"}) {
      basis->vqFieldByName(field)->SetAsFloat(1);
    }
    if (c.field) basis->vqFieldByName(c.field)->SetAsFloat(c.value);
    // Fresh for each case: when nothing is thrown the message stays empty, which passes a valid
    // case and fails one that expects an id.
    String field, message;
    try {
      basis->Validate(nullptr);
    } catch (const EvqDatabaseError& e) {
      field = e.Field() ? e.Field()->ErrorFieldName() : u"?";
      message = e.Message();
    }
    if (c.failingField == nullptr) {
      EXPECT_EQ(message, u"");
    } else {
      EXPECT_EQ(field, c.failingField);
      // The colon closes the number, so a longer id that merely starts with the same digits does
      // not match.
      EXPECT_NE(message.find(IntToStr(c.messageId) + u":"), String::npos) << ToUtf8(message);
    }
    basis->Cancel();
  }
}

TEST_F(WithholdingBasisChecks, PercentsShowTwoDecimalsAndAverageInTotals) {
  auto basis = Open<TTableStadgreidsluforsendur>();
  for (const char16_t* percent : {u"Skattprosenta", u"SkattprosentaThrep3"}) {
    EXPECT_EQ(basis->vqFieldByName(percent)->Decimals, 2);
    EXPECT_EQ(basis->vqFieldByName(percent)->FieldOptions, foSumKindAVG);
  }
}

// The allowances and income limits are amounts with tax: a company whose currency has no
// decimals shows none, where an amount without tax would still get two.
TEST_F(WithholdingBasisChecks, AmountsShowTheCompanysDecimals) {
  auto heads = Open<TTableCurrencyHead>();
  heads->Insert();
  heads->CurrencyCode()->SetAsString(u"ISK");
  heads->NumberOfDecimals()->SetAsInteger(0);
  heads->Post();
  // The row is posted and the store value cleared before the table is opened, since the decimals
  // are read from the fields of the opened table.
  database->ClearStoreValue();
  auto basis = Open<TTableStadgreidsluforsendur>();
  for (const char16_t* amount : {u"Personuafslattur0106", u"FritekjumarkBarna", u"TekjumorkThrep3"}) {
    SCOPED_TRACE(ToUtf8(amount));
    EXPECT_EQ(basis->vqFieldByName(amount)->Decimals, 0);
  }
  // The percent keeps its two decimals under the same currency row, so the zero above belongs to
  // the amounts alone.
  EXPECT_EQ(basis->vqFieldByName(u"Skattprosenta")->Decimals, 2);
}

}  // namespace
}  // namespace brennic
