// The calendar types, date texts and card types over a small sample installation: their
// validation, the calendar filter by system (which a handler from outside cannot change) and the
// member kinds of date texts with their right-aligned numbers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/ge/calendar_type_table.h"
#include "tables/ge/card_types_table.h"
#include "tables/ge/date_texts_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_messages.h"
#include "tables/validation_refusal.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using enum TTableGeCalendarTypeSubView;

class GeneralCodes : public PlannedTablesTest {
 protected:
  GeneralCodes() : PlannedTablesTest({u"GECALTYP", u"GEDATETX", u"GECARDTY", u"ARCUST", u"GECTRLN", u"GECTRLS"}) {}

  void AddCalendarType(const String& code, bool payroll, bool events) {
    auto types = Open<TTableGeCalendarType>();
    types->Insert();
    types->vqFieldByName(u"CalendarType")->SetAsString(code);
    types->vqFieldByName(u"Description")->SetAsString(u"Lýsing " + code);
    types->vqFieldByName(u"UseInPayroll")->SetAsBoolean(payroll);
    types->vqFieldByName(u"UseInEventManagement")->SetAsBoolean(events);
    types->Post();
  }
  static std::vector<String> Codes(TTableGeCalendarType& types) {
    std::vector<String> codes;
    for (types.First(); !types.Eof(); types.Next()) {
      codes.push_back(types.vqFieldByName(u"CalendarType")->GetAsString());
    }
    return codes;
  }
  std::unique_ptr<TTableGeDateTexts> DateTexts(int32_t kind) {
    auto texts = Open<TTableGeDateTexts>();
    texts->SetAType(kind);
    return texts;
  }
};

TEST_F(GeneralCodes, BlankCodesAndNamesAreRefused) {
  struct Case {
    TableClassFactory table;
    const char16_t *codeField, *nameField, *code, *name;
    // The first broken rule is raised at once.
    const char16_t* refusal;
  };
  const TableClassFactory calendar = [] { return static_cast<TvqTable*>(new TTableGeCalendarType); };
  const TableClassFactory cards = [] { return static_cast<TvqTable*>(new TTableGeCardTypes); };
  const Case kCases[] = {
      {calendar, u"CalendarType", u"Description", u"   ", u"Frí", u"Slá verður inn tegund"},
      {calendar, u"CalendarType", u"Description", u" ", u" ",
       u"Slá verður inn tegund"},
      {calendar, u"CalendarType", u"Description", u"F", u"", u"Slá verður inn lýsingu"},
      {calendar, u"CalendarType", u"Description", u"F", u"Frí", u""},
      {cards, u"CardTypeShortName", u"CardTypeName", u"  ", u"Visa", u"Slá verður inn styttingu"},
      {cards, u"CardTypeShortName", u"CardTypeName", u"", u"",
       u"Slá verður inn styttingu"},
      {cards, u"CardTypeShortName", u"CardTypeName", u"VI", u"Visa", u""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(ToUtf8(String(c.codeField) + u"=" + c.code + u"/" + c.name));
    auto table = database->Factory(c.table);
    table->Insert();
    table->vqFieldByName(c.codeField)->SetAsString(c.code);
    table->vqFieldByName(c.nameField)->SetAsString(c.name);
    ExpectRefusal(*table, c.refusal);
    table->Cancel();
  }
}

TEST_F(GeneralCodes, TheCalendarFilterShowsOneSystemsTypesWhateverHandlerComesFromOutside) {
  AddCalendarType(u"A", true, false);
  AddCalendarType(u"B", false, true);
  AddCalendarType(u"C", true, true);
  auto types = Open<TTableGeCalendarType>();
  EXPECT_FALSE(types->RecordCountReturnsIsEstimated);
  EXPECT_EQ(Codes(*types), (std::vector<String>{u"A", u"B", u"C"}));
  types->SetOnFilterRecord([](DataSetCore&, bool& accept) { accept = false; });
  EXPECT_TRUE(static_cast<bool>(types->OutsideFilterRecord()));
  EXPECT_EQ(Codes(*types), (std::vector<String>{u"A", u"B", u"C"}));

  types->SetTypeFilter(svGeCalTypeInPayroll);
  EXPECT_TRUE(types->RecordCountReturnsIsEstimated);
  EXPECT_EQ(types->DisplayName(), u"Dagatalstegundir í launakerfi");
  EXPECT_EQ(Codes(*types), (std::vector<String>{u"A", u"C"}));
  types->SetTypeFilter(svGeCalTypeEventManagement);
  EXPECT_EQ(types->DisplayName(), u"Dagatalstegundir í bókunarkerfi");
  EXPECT_EQ(Codes(*types), (std::vector<String>{u"B", u"C"}));

  auto clone = std::make_unique<TTableGeCalendarType>();
  types->AssignProperties(*clone);
  EXPECT_EQ(clone->TypeFilter(), svGeCalTypeEventManagement);
  EXPECT_EQ(Codes(*clone), (std::vector<String>{u"B", u"C"}));
}

TEST_F(GeneralCodes, MemberKindsOfDateTextsNeedAMemberAndLayTheirNumberOut) {
  auto members = database->Factory(FindTableClassById(IDTABLEARCUSTOMERS)->create);
  members->Insert();
  members->vqFieldByName(u"Number")->SetAsString(u"M1");
  members->Post();
  struct Case {
    int32_t kind;
    const char16_t* number;
    const char16_t* refusal;
  };
  const Case kCases[] = {
      {1, u"77", u"77 er ekki til."}, {1, u"M1", u""}, {0, u"77", u""},
      {2, u"", u"Fylla þarf út Félagi."},   {0, u"", u"Fylla þarf út Number."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.kind);
    auto texts = DateTexts(c.kind);
    texts->Insert();
    EXPECT_EQ(texts->vqFieldByName(u"AType")->GetAsInteger(), c.kind);
    texts->vqFieldByName(u"Number")->SetAsString(c.number);
    ExpectRefusal(*texts, c.refusal);
    texts->Cancel();
  }
  auto certifications = DateTexts(1);
  EXPECT_EQ(certifications->DisplayName(), u"Löggilding");
  EXPECT_EQ(certifications->CRMPersonType(), TTableGeDateTexts::kMemberPersonType);
  TvqField* number = certifications->vqFieldByName(u"Number");
  EXPECT_TRUE(number->StringRJust);
  EXPECT_EQ(number->MaxInputLength, 12);
  EXPECT_EQ(number->Viewid, 10569);
  EXPECT_EQ(certifications->vqFieldByName(u"Description")->FieldOptions, foLookup);
  // Back to kind 0 the definition's layout returns.
  certifications->SetAType(0);
  EXPECT_FALSE(number->StringRJust);
  EXPECT_EQ(certifications->DisplayName(), u"Engin");
  EXPECT_EQ(DateTexts(0)->CRMPersonType(), TTableGeDateTexts::kNoPersonType);
}

TEST_F(GeneralCodes, AMemberRowPostedThroughAPlainTableIsRightAlignedToTwelve) {
  auto plain = DateTexts(0);
  plain->Insert();
  plain->vqFieldByName(u"AType")->SetAsInteger(2);
  plain->vqFieldByName(u"Number")->SetAsString(u"123");
  plain->Post();
  EXPECT_EQ(plain->vqFieldByName(u"Number")->GetAsString(), u"         123");
  plain->Insert();
  plain->vqFieldByName(u"Number")->SetAsString(u"123");
  plain->Post();
  EXPECT_EQ(plain->vqFieldByName(u"Number")->GetAsString(), u"123");
}

}  // namespace
}  // namespace brennic::test
