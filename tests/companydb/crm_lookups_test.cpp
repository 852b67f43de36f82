// The CRM lookups over a small company: prospect contacts, the typed possible values of
// attributes and their not-found texts, the CRM links by link type, and related person links of
// which only the forward row counts.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/answers.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/field_values.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;
// The fixture fills one small set of CRM, customer and person tables, and a single table-driven
// test turns each lookup's result into text and compares it with the expected text. Yes/no answers
// pass through Answer, numbers through IntToStr, and the text of a raised error through
// RaisedMessage, so one loop can check them all. This date is both stored in the A1 value row and
// searched for later, as the same packed unsigned number.
constexpr uint32_t kMidsummer = PackDateRec(2026, 6, 24);

// Prospect P1 with contact K1; attributes T1 (text: red = 2), N1 (whole number: 42 = 3) and A1
// (date: midsummer = 1); customer C1 and member M1 (a customer row); relative R1; sample U1;
// person links P1 -> C1 of relation "Maki" (reverse "Maki2") and only the reverse row C2 -> P2.
class CRMLookups : public PlannedCompanyTest {
 protected:
  // The base class is built first with these table codes, so the database is there when the body
  // inserts its rows. GoogleTest builds a fresh fixture for each test, which runs these inserts
  // again.
  CRMLookups()
      : PlannedCompanyTest({u"CRPROSP", u"CRCONTCT", u"CRATTRHE", u"CRATTRLI", u"CRSAMPHE",
                            u"CRGROUPS", u"ARCUST", u"GEPERSON", u"GEPERLNK", u"GEDEFREC",
                            u"GEDEFHEA"}) {
    TvqDefaultDatabase& db = *database;
    InsertRowInto(tables::CRProspectTable(db),
                  {{u"IdNumber", S(u"P1")}, {u"FullName", S(u"Pétur")}});
    InsertRowInto(tables::CRContactTable(db), {{u"Prospect", S(u"P1")}, {u"Number", S(u"K1")}});
    InsertRowInto(tables::CRSampleHeadTable(db),
                  {{u"Sample", S(u"U1")}, {u"Description", S(u"Úrtak 1")}});
    InsertRowInto(tables::ARCustomerTable(db), {{u"Number", S(u"C1")}, {u"Name", S(u"Anna")}});
    // M1 is put in the customer register, and the name expected for link type 11 is the one given
    // here.
    InsertRowInto(tables::ARCustomerTable(db), {{u"Number", S(u"M1")}, {u"Name", S(u"Félagi")}});
    InsertRowInto(tables::GePersonTable(db),
                  {{u"PersonType", I(8)}, {u"Number", S(u"R1")}, {u"FullName", S(u"Ættingi")}});
    struct Value {
      const char16_t* attribute;
      int32_t type;
      const char16_t* field;
      Variant value;
      int32_t sequenceNumber;
    };
    // The type decides which value column is filled: 0 text, 1 whole number, 3 date. The sequence
    // numbers 2, 3 and 1 differ from each other, from the insertion order and from 0, the answer
    // for no match, so a returned number tells which row was found.
    const Value values[] = {{u"T1", 0, u"ValueString", S(u"red"), 2},
                            {u"N1", 1, u"ValueLongInt", I(42), 3},
                            {u"A1", 3, u"ValueDate", Variant::UInt32(kMidsummer), 1}};
    for (const Value& v : values) {
      // The head goes in first because its returned record id becomes the HeadId that ties the
      // possible value to its attribute.
      const int32_t head =
          InsertRowInto(tables::CRAttributeHeadTable(db),
                        {{u"Attribute", S(v.attribute)}, {u"AttributeTypeInput", I(v.type)}});
      InsertRowInto(
          tables::CRAttributePossibleValueTable(db),
          {{u"HeadId", I(head)}, {u"SequenceNumber", I(v.sequenceNumber)}, {v.field, v.value}});
    }
    // The id of this row is kept for the lookup by record id. The relation cases find the row with
    // "maki" although "Maki" is stored, so letter case does not count there, while "Systir" finds
    // nothing.
    forwardLink = Link(0, u"P1", 1, u"C1", u"Maki", u"Maki2");
    // The matching forward row from P2 to C2 is left out on purpose. Asking for the relation of P2
    // and C2 must therefore answer False although this row joins the same two numbers.
    Link(1, u"C2", 0, u"P2", u"Maki2", u"Maki");
  }
  // Inserts one directed person link and returns its record id. The relation seen from the other
  // side goes into ExtraLinkNumber, so a reverse row is made by swapping both the ends and the two
  // relation names.
  int32_t Link(int32_t fromType, const char16_t* from, int32_t toType, const char16_t* to,
               const char16_t* relation, const char16_t* reverse) {
    return InsertRowInto(tables::GePersonLinkTable(*database), {{u"FromPersonType", I(fromType)},
                                                                {u"FromNumber", S(from)},
                                                                {u"ToPersonType", I(toType)},
                                                                {u"ToNumber", S(to)},
                                                                {u"RelationLinkType", S(relation)},
                                                                {u"ExtraLinkNumber", S(reverse)}});
  }
  int32_t forwardLink = 0;
};

TEST_F(CRMLookups, LookupsAnswerAsTheirRulesSay) {
  TvqDefaultDatabase& db = *database;
  // The answer is a function, so a lookup runs in the loop below and not while the table is being
  // built. Only the expected texts are worked out up front.
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  const Case cases[] = {
      {"a missing contact names the prospect",
       [&] { return RaisedMessage([&] { db.CRContactExists(u"P1", u"C9", true); }); },
       u"Tengiliður \"P1\" er ekki til."},
      {"a contact of the prospect", [&] { return Answer(db.CRContactExists(u"P1", u"K1", false)); },
       u"True"},
      {"a missing date value shows the short date and the attribute",
       [&] {
         // 17 June is not among the values of A1, which holds only 24 June. The expected text
         // formats the date with DateRecToStr, so the case does not fix a date format of its own.
         return RaisedMessage([&] {
           db.CRAttributePossibleValueExists(u"A1", Variant::UInt32(PackDateRec(2026, 6, 17)),
                                             true);
         });
       },
       u"Dagsetning \"" + FromAnsi(DateRecToStr(PackDateRec(2026, 6, 17))) +
           u"\" er ekki til. fyrir eiginleika \"A1\""},
      {"a missing whole number",
       [&] { return RaisedMessage([&] { db.CRAttributePossibleValueExists(u"N1", I(7), true); }); },
       u"Heiltölugildi \"7\" er ekki til. fyrir eiginleika \"N1\""},
      {"the possible values found give their sequence numbers",
       [&] {
         // Red gives 2, 42 gives 3 and midsummer gives 1. Blue is missing and the last argument is
         // false, so it gives 0 instead of raising, which makes "2,3,1,0".
         return IntToStr(db.CRAttributePossibleValueExists(u"T1", S(u"red"), true)) + u"," +
                IntToStr(db.CRAttributePossibleValueExists(u"N1", I(42), true)) + u"," +
                IntToStr(
                    db.CRAttributePossibleValueExists(u"A1", Variant::UInt32(kMidsummer), true)) +
                u"," + IntToStr(db.CRAttributePossibleValueExists(u"T1", S(u"blue"), false));
       },
       u"2,3,1,0"},
      {"an attribute that does not exist, not raising",
       [&] { return IntToStr(db.CRAttributePossibleValueExists(u"X9", S(u"red"), false)); }, u"0"},
      {"an attribute that does not exist, raising",
       [&] {
         // Both the attribute and the value are missing here, and the message must name the
         // attribute X9, not the value red.
         return RaisedMessage([&] { db.CRAttributePossibleValueExists(u"X9", S(u"red"), true); });
       },
       u"Eiginleiki \"X9\" er ekki til."},
      {"no index for an input type outside the four",
       [&] { return RaisedMessage([&] { db.CRAttributePossibleValueIndex(4); }); },
       u"No index for CRAttributeInputType 4"},
      {"link types without a register",
       [&] {
         // The three existence checks give "FalseFalseFalse". Nothing follows them in the expected
         // text, so the description for link type 6 must be empty.
         return Answer(db.CRMLinkExists(5, u"C1")) + Answer(db.CRMLinkExists(9, u"C1")) +
                Answer(db.CRMLinkExists(99, u"C1")) + db.CRMLinkDesc(6, u"C1");
       },
       u"FalseFalseFalse"},
      {"link types of prospects, customers, relatives and members",
       [&] {
         // C1 is found under both type 1 and type 7. The last check asks for P1 as type 1 and must
         // fail, since P1 is a prospect and has no customer row: the type picks the register that
         // is searched.
         return Answer(db.CRMLinkExists(0, u"P1")) + Answer(db.CRMLinkExists(1, u"C1")) +
                Answer(db.CRMLinkExists(7, u"C1")) + Answer(db.CRMLinkExists(8, u"R1")) +
                Answer(db.CRMLinkExists(uint8_t{11}, u"M1")) + Answer(db.CRMLinkExists(1, u"P1"));
       },
       u"TrueTrueTrueTrueTrueFalse"},
      {"the names of a link's record, a member's from the customer register",
       [&] {
         return db.CRMLinkDesc(0, u"P1") + u"," + db.CRMLinkDesc(8, u"R1") + u"," +
                db.CRMLinkDesc(11, u"M1");
       },
       u"Pétur,Ættingi,Félagi"},
      {"a person link by its record id",
       [&] { return Answer(db.CRMLinkExists(forwardLink)) + Answer(db.CRMLinkExists(999)); },
       u"TrueFalse"},
      {"a forward row alone is a relation",
       [&] { return Answer(db.CRMLinkRelationExists(0, 1, u"P1", u"C1", u"Maki2", u"maki")); },
       u"True"},
      {"another relation type is not",
       [&] { return Answer(db.CRMLinkRelationExists(0, 1, u"P1", u"C1", u"Maki2", u"Systir")); },
       u"False"},
      {"a reverse row alone is not",
       [&] { return Answer(db.CRMLinkRelationExists(0, 1, u"P2", u"C2", u"Maki2", u"Maki")); },
       u"False"},
      {"the sample's description", [&] { return db.CRSampleName(u"U1") + db.CRSampleName(u"U9"); },
       u"Úrtak 1"},
      {"a missing CRM group", [&] { return RaisedMessage([&] { db.CRGroupExists(u"G9", true); }); },
       u"Flokkar \"G9\" er ekki til."},
  };
  for (const Case& c : cases) {
    // The trace adds the case's description to a failure, and EXPECT_EQ lets the remaining cases
    // run after one has failed.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.answer(), c.expected);
  }
  // Runs after all the cases, the relation lookups included: a person link table opened on the
  // same database must show no range start left active.
  EXPECT_FALSE(tables::GePersonLinkTable(db).RangeStartActive());
}

}  // namespace
}  // namespace brennic::test
