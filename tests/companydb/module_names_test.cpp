// The names of sales, customs, payroll, vendor, event, CRM, donation and employee records over a
// small company: each name reads its field through the record's existence test and gives the
// empty string (or its default) for a missing code; the pay-code readers, the room links of
// hotel guests and the employee number by record id follow their own rules.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/answers.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "platform/numbers.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/do/do_supporter_table.h"
#include "tables/or/generated/least_tables.h"
#include "tables/system/customs_code_tables.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;

// Pay codes D2 (2 decimals), T0 (no decimals, entered as time), U0 (no decimals, entered as
// units), F0 (an allowance multiplier of 0, marked used), F1 (multiplier 1.5, used) and F2
// (multiplier 2, not used); hotel 7's rooms 101 (one guest) and 102 (none) of booking B1.
class ModuleNames : public PlannedCompanyTest {
 protected:
  ModuleNames()
      : PlannedCompanyTest({u"CUSTCCAT", u"CUSTCODE", u"CUSTMISC", u"DOSUPPRT", u"DOTRANS", u"DOGADS",
                            u"PRGENPC", u"EMRBOOK", u"GEEMPL", u"GEDEFREC", u"NATION", u"GEMEMO",
                            u"EMBOOK"}) {
    TvqDefaultDatabase& db = *database;
    InsertRow<TTableCustCode>(db, {{u"CustNumber", S(u"0101")}, {u"Description", S(u"Hestar")}});
    InsertRow<TTableDoSupporter>(db, {{u"IdNumber", S(u"7")}, {u"Email", S(u"a@b.is")}});
    struct PayCode {
      const char16_t* code;
      int32_t decimals, enterType;
      double multiplier;
      bool used;
    };
    for (const PayCode& p : {PayCode{u"D2", 2, 1, 0, false}, {u"T0", 0, 1, 0, false},
                             {u"U0", 0, 0, 0, false}, {u"F0", 0, 0, 0, true},
                             {u"F1", 0, 0, 1.5, true}, {u"F2", 0, 0, 2, false}}) {
      InsertRowInto(tables::PrGeneralPaymentCodeTable(db),
                    {{u"Code", S(p.code)},
                     {u"NumberOfDecimals", I(p.decimals)},
                     {u"EnterType", I(p.enterType)},
                     {u"FritokuretturMultiplier", Variant::Double(p.multiplier)},
                     {u"FritokuretturUsed", Variant::Boolean(p.used)}});
    }
    // The booking whose counters a guest's link keeps.
    InsertRowInto(*db.Factory(IDTABLEEMBOOKING, u"COMPANY"), {{u"BookingNumber", S(u"B1")}});
    for (const auto& [room, guests] : {std::pair{u"101", 1}, {u"102", 0}}) {
      InsertRowInto(*db.Factory(IDTABLEEMRESOURCEBOOKING, u"COMPANY"),
                    {{u"BookingNumber", S(u"B1")},
                     {u"ResourceOwnerRecId", I(7)},
                     {u"ResourceCode", S(room)},
                     {u"ResourceLinkCount", I(guests)}});
    }
    employee = InsertRowInto(tables::GeEmployeeTable(db), {{u"Number", S(u"E1")}});
  }
  String Guests(const char16_t* room) {
    TvqTable& bookings = tables::EMResourceBookingTable(*database);
    bookings.SetIndexNumber(2);
    bookings.Findkey({S(u"B1"), I(7), S(room)});
    return IntToStr(bookings.vqFieldByName(u"ResourceLinkCount")->GetAsInteger());
  }
  int32_t employee = 0;
};

TEST_F(ModuleNames, NamesAndServicesAnswerAsTheirRulesSay) {
  TvqDefaultDatabase& db = *database;
  auto decimals = [&](const char16_t* code) {
    return IntToStr(db.PrGeneralPaymentCodeNumberOfUnitDecimals(code));
  };
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  const Case cases[] = {
      {"a stored customs code", [&] { return Answer(db.CustomItemExists(u"0101", false)); },
       u"True"},
      {"a missing customs code raises with the label of its number",
       [&] { return RaisedMessage([&] { db.CustomItemExists(u"0999", true); }); },
       tables::CustCodeTable(db).vqFieldByName(u"CustNumber")->DisplayLabel() +
           u" \"0999\" er ekki til."},
      {"a customs code's name", [&] { return db.CustomItemName(u"0101"); }, u"Hestar"},
      {"a supporter's e-mail, by the number as the supporters keep it",
       [&] {
         auto supporters = db.Factory<TTableDoSupporter>();
         supporters->Insert();
         supporters->Obj()->IdNumber()->SetAsString(u"7");
         const String stored = supporters->Obj()->IdNumber()->GetAsString();
         supporters->Cancel();
         return db.DoSupporterEmail(stored);
       },
       u"a@b.is"},
      {"a missing supporter's e-mail", [&] { return db.DoSupporterEmail(u"8"); }, u""},
      {"unit decimals: stored, time without decimals, units without decimals, a missing code",
       [&] { return decimals(u"D2") + decimals(u"T0") + decimals(u"U0") + decimals(u"XX"); },
       u"2422"},
      {"allowance status: multiplier 0 though used, used, earned, a missing code",
       [&] {
         return db.PrGeneralPaymentCodeFritokuretturStatus(u"F0") + u"|" +
                db.PrGeneralPaymentCodeFritokuretturStatus(u"F1") + u"|" +
                db.PrGeneralPaymentCodeFritokuretturStatus(u"F2") + u"|" +
                db.PrGeneralPaymentCodeFritokuretturStatus(u"XX");
       },
       u"|Nýttur|Áunninn|"},
      {"the allowance multiplier, and 0 for a missing code",
       [&] {
         return Answer(db.PrGeneralPaymentCodeFritokuretturMultiplier(u"F1") == 1.5f) +
                Answer(db.PrGeneralPaymentCodeFritokuretturMultiplier(u"XX") == 0.0f);
       },
       u"TrueTrue"},
      {"linking a guest raises the room's guest count and answers True; leaving lowers it",
       [&] {
         String answer = Answer(db.LinkGuestToRoom(u"B1", 7, u"102"));
         answer += Guests(u"102");
         db.UnlinkGuestFromRoom(u"B1", 7, u"102");
         return answer + Guests(u"102");
       },
       u"True10"},
      {"linking a guest to a room the booking does not hold answers False and changes nothing",
       [&] {
         String answer = Answer(db.LinkGuestToRoom(u"B1", 8, u"102"));
         answer += Answer(db.LinkGuestToRoom(u"B1", 7, u"103"));
         return answer + Guests(u"102");
       },
       u"FalseFalse0"},
      {"unlinking twice from a room with one guest leaves 0",
       [&] {
         db.UnlinkGuestFromRoom(u"B1", 7, u"101");
         db.UnlinkGuestFromRoom(u"B1", 7, u"101");
         return Guests(u"101");
       },
       u"0"},
      {"unlinking from a room without guests or from a missing room changes nothing",
       [&] {
         db.UnlinkGuestFromRoom(u"B1", 7, u"102");
         db.UnlinkGuestFromRoom(u"B1", 8, u"101");
         return Guests(u"102");
       },
       u"0"},
      {"an employee's number by record id (the register keeps it right-justified)",
       [&] { return Trim(db.GetEmployeeNumber(employee, true)); },
       u"E1"},
      {"a missing record id without raising",
       [&] { return db.GetEmployeeNumber(employee + 100, false); }, u""},
      {"a missing record id raises the fixed caption with the id",
       [&] { return RaisedMessage([&] { db.GetEmployeeNumber(employee + 100, true); }); },
       u"Auðkenni launamanns finnst ekki \"" + IntToStr(employee + 100) + u"\" er ekki til."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

// Letters address a supporter as "surname, first middle title"; each part sits in its own place.
TEST_F(ModuleNames, ASupportersNameIsTheSurnameThenTheOtherNames) {
  TvqDefaultDatabase& db = *database;
  struct Case {
    const char* what;
    const char16_t* number;
    const char16_t* surname;
    const char16_t* first;
    const char16_t* middle;
    const char16_t* title;
    String expected;
  };
  const Case cases[] = {
      {"every part", u"21", u"Jónsdóttir ", u"Anna", u"Björk", u"Dr.", u"Jónsdóttir, Anna Björk Dr."},
      {"surname and first name", u"22", u"Jónsdóttir", u"Anna", u"", u"", u"Jónsdóttir, Anna"},
      {"the surname alone, without a comma", u"23", u"Jónsdóttir", u"", u"", u"",
       u"Jónsdóttir"},
      {"no surname", u"24", u"", u"Anna", u"", u"Dr.", u"Anna Dr."},
      {"leading blanks of the other parts go", u"25", u"Jónsdóttir", u"  Anna", u" Björk", u"",
       u"Jónsdóttir, Anna Björk"},
  };
  auto supporters = db.Factory<TTableDoSupporter>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    supporters->Insert();
    supporters->Obj()->IdNumber()->SetAsString(c.number);
    supporters->Obj()->SurName()->SetAsString(c.surname);
    supporters->Obj()->FirstName()->SetAsString(c.first);
    supporters->Obj()->MiddleName()->SetAsString(c.middle);
    supporters->Obj()->Title()->SetAsString(c.title);
    const String stored = supporters->Obj()->IdNumber()->GetAsString();
    supporters->Post();
    EXPECT_EQ(db.DoSupporterName(stored), c.expected);
  }
  EXPECT_EQ(db.DoSupporterName(u"99"), u"");
}

}  // namespace
}  // namespace brennic::test
