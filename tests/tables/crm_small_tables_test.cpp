// The small CRM tables: what campaign types, groups, contacts and the old sales history refuse,
// in their order and with the field a collected refusal points at; the contact's delete with its
// memos and the sales history's customer name.
#include <gtest/gtest.h>

#include <string>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "tables/ar/contact_table.h"
#include "tables/cr/crm_code_tables.h"
#include "tables/customer_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Checks what the small CRM tables refuse, against a database where number 300 is a prospect, a
// customer and the owner of customer contact K1. The message hook adds an id to message texts, and
// the tests look for those ids rather than for wording alone. Refusals are tested one row at a
// time through the shared helpers, while Collect runs Validate with handlers installed and gives
// back the joined text and the field it points at. The hook is set in the constructor and cleared
// in the destructor, and Collect likewise removes its handlers before it returns.
class CrmSmallTables : public CustomerTablesTest {
 protected:
  CrmSmallTables()
      : CustomerTablesTest({BRENNIC_CUSTOMER_TABLES, u"CRCONTCT", u"CROLDSAL", u"CRCMTYPE",
                            u"CRGROUPS", u"COUNTRY", u"GEJOBTIT"}) {
    // Every message carries its id, so that a test sees which rule spoke.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    // The constructor stores the prospect before the customer, so 300 is already in use as a
    // prospect's number when the customer is inserted. The customer's prospect check is therefore
    // turned off before its number is set.
    AddClassRow(IDTABLECRMPROSPECTS, {{u"IdNumber", Variant::Str(u"300")}});
    // A customer of the prospect's number, as a conversion leaves it, with a contact K1.
    auto customers = Open<TTableARCustomer>();
    customers->CheckIfProspectExists = false;
    customers->Insert();
    customers->Obj()->Number()->SetAsString(u"300");
    customers->Post();
    // K1 goes into the customer contacts, a different table from the CRM contacts the tests open.
    // A later refusal of K1 thus shows that the number is looked up in both.
    AddClassRow(IDTABLEARCONTACTS, {{u"Customer", Variant::Str(u"300")}, {u"Number", Variant::Str(u"K1")}});
  }
  ~CrmSmallTables() override { MessageFormatHook = nullptr; }

  // The collected text and the field it is attributed to, when the database collects.
  struct Collected {
    String text, focus;
  };
  // The empty database handler is what makes Validate collect. The table's handler writes into a
  // local variable by reference, so it must be removed before the function returns. If it is not
  // called, both strings stay empty.
  Collected Collect(TvqTable& table) {
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    Collected collected;
    table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      collected.text = text;
      // "(none)" marks a message that came without a field, which an empty focus, meaning no
      // message at all, could not be told from.
      collected.focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    table.Validate(nullptr);
    table.OnThrowValidateMessage = nullptr;
    database->OnShowValidateErrorEvent = nullptr;
    return collected;
  }
};

size_t Count(const String& text, const String& part) {
  size_t count = 0;
  // The search resumes one character after the last hit, so overlapping hits count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != String::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(CrmSmallTables, ANewContactNeedsAKnownProspectAndANumberNoContactOfItsNumberHas) {
  auto contacts = Open<TTableCRContact>();
  contacts->Insert();
  Fill(*contacts, {{u"Prospect", u"300"}, {u"Number", u"1"}});
  // Contact 300/1 must be stored before the refusals run, because the last case expects its number
  // to be taken.
  contacts->Post();
  ExpectRefusals(*contacts, {
      {"a new number", {{u"Prospect", u"300"}, {u"Number", u"2"}}, u""},
      {"blank prospect", {{u"Prospect", u" "}, {u"Number", u"2"}}, u"#3040372"},
      {"unknown prospect", {{u"Prospect", u"9999"}, {u"Number", u"2"}},
       u"Mögulegur viðskiptavinur \"9999\" er ekki til. #3040373"},
      {"blank number", {{u"Prospect", u"300"}, {u"Number", u"  "}}, u"#3040374"},
      {"a customer contact's number", {{u"Prospect", u"300"}, {u"Number", u"K1"}}, u"#3040375"},
      {"a CRM contact's number", {{u"Prospect", u"300"}, {u"Number", u"1"}}, u"#3040375"},
  });
  // Editing the stored contact tests neither kind of contact.
  contacts->SetIndexNumber(1);
  // The row being edited is itself contact 300/1. A duplicate check that also ran on edits would
  // find this very row and refuse it with #3040375.
  contacts->First();
  contacts->Edit();
  ExpectRefusal(*contacts, u"");
  contacts->Cancel();

  contacts->Insert();
  Fill(*contacts, {{u"Prospect", u" "}, {u"Number", u" "}});
  const Collected both = Collect(*contacts);
  // The prefix matches both #3040372 for the blank prospect and #3040374 for the blank number. A
  // count of two also rules out a further message of that range, such as #3040375.
  EXPECT_EQ(Count(both.text, u"#30403"), 2u) << ToUtf8(both.text);
  EXPECT_EQ(both.focus, u"Number") << "the field of the last message";
  contacts->Cancel();
}

TEST_F(CrmSmallTables, ASalesHistoryRowNeedsADateACustomerAndAnItem) {
  auto history = Open<TTableCROldSalesHistory>();
  struct Case {
    const char* name;
    TypedFieldValues values;
    std::vector<const char16_t*> ids;  // in order
    const char16_t* focus;
  };
  const Case cases[] = {
      {"a date only", {{u"InvoiceDate", u"20240105"}}, {u"#3041075", u"#3041076", u"#3041077"},
       u"InvoiceDate"},
      {"no date", {{u"Customer", u"300"}, {u"ItemCode", u"V1"}}, {u"#3041075"}, u"InvoiceDate"},
      {"no item", {{u"InvoiceDate", u"20240105"}, {u"Customer", u"300"}}, {u"#3041077"},
       u"ItemCode"},
      {"complete", {{u"InvoiceDate", u"20240105"}, {u"Customer", u"300"}, {u"ItemCode", u"V1"}},
       {}, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    history->Insert();
    for (const auto& [field, value] : c.values) {
      TvqField* target = history->vqFieldByName(field);
      // The typed accessor and the look-up by name give the same field object, so comparing
      // pointers picks out the date. Its text is parsed and set as an integer, the other fields
      // are set as strings.
      if (target == history->Obj()->InvoiceDate()) {
        target->SetAsInteger(std::stoi(ToUtf8(value)));
      } else {
        target->SetAsString(value);
      }
    }
    const Collected got = Collect(*history);
    // The phrase is counted once per expected id, so a surplus message fails here even though the
    // search for the ids below would not notice it.
    EXPECT_EQ(Count(got.text, u"Slá þarf inn"), c.ids.size()) << ToUtf8(got.text);
    size_t at = 0;
    for (const char16_t* id : c.ids) {
      // Starting from the previous hit checks the order as well as the presence: an id that stands
      // before its predecessor is not found.
      at = got.text.find(id, at);
      EXPECT_NE(at, String::npos) << ToUtf8(id);
    }
    if (!c.ids.empty()) {
      EXPECT_EQ(got.focus, c.focus);
      // The caption is read from the field, so the message has to name the field as the table
      // labels it.
      const String label = history->vqFieldByName(c.focus)->DisplayLabel();
      EXPECT_NE(got.text.find(u"Slá þarf inn " + label + u","), String::npos) << ToUtf8(got.text);
    }
    history->Cancel();
  }
}

TEST_F(CrmSmallTables, TheSalesHistoryTakesTheCustomersNameOnlyWhenNoneWasTyped) {
  AddCustomer(u"400", u"Jóna");
  auto history = Open<TTableCROldSalesHistory>();
  history->Insert();
  history->Obj()->Customer()->SetAsString(u"400");
  // The name arrives as soon as the customer is set, before any post.
  EXPECT_EQ(history->Obj()->CustomerName()->GetAsString(), u"Jóna");
  history->Obj()->CustomerName()->SetAsString(u"Typed");
  // Customer 300 was stored without a name of its own, so a name taken over here would replace
  // "Typed" and be noticed.
  history->Obj()->Customer()->SetAsString(u"300");
  EXPECT_EQ(history->Obj()->CustomerName()->GetAsString(), u"Typed");
  EXPECT_EQ(history->Obj()->Customer()->GetAsString(), u"         300");
  history->Cancel();
}

TEST_F(CrmSmallTables, CampaignTypesAndGroupsNeedTheirKey) {
  auto types = Open<TTableCRCampaignType>();
  // A key of blanks counts as missing, here and for the group below.
  ExpectRefusals(*types, {{"blank", {{u"Number", u"  "}}, u"#3021276"}, {"given", {{u"Number", u"T1"}}, u""}});
  auto groups = Open<TTableCRGroup>();
  ExpectRefusals(*groups, {{"blank", {{u"GroupId", u" "}}, u"#3021136"}, {"given", {{u"GroupId", u"G1"}}, u""}});
}

TEST_F(CrmSmallTables, ADeletedContactTakesItsMemosAndNoOther) {
  auto contacts = Open<TTableCRContact>();
  int32_t ids[2] = {};
  for (int i = 0; i < 2; ++i) {
    contacts->Insert();
    Fill(*contacts, {{u"Prospect", u"300"}, {u"Number", FromUtf8(std::to_string(i + 1))}});
    contacts->Post();
    // Memos hang on the record id, not on the contact's number, so the ids are kept for the
    // look-ups after the delete.
    ids[i] = contacts->Obj()->RecordId()->GetAsInteger();
    for (int32_t kind : {0, 1}) {
      database->InsertUpdateGeMemo(IDTABLECRMCONTACTS, ids[i], kind, 0, u"Minnisblað", 0, database.get());
    }
  }
  contacts->SetIndexNumber(0);
  // Index 0 finds a contact by its record id, which puts the table on the first contact whatever
  // row it stood on.
  ASSERT_TRUE(contacts->Findkey({Variant::Integer(ids[0])}));
  contacts->Delete();
  for (int32_t kind : {0, 1}) {
    EXPECT_FALSE(database->HasGeMemo(IDTABLECRMCONTACTS, ids[0], kind, 0));
    // Both contacts were given both kinds, so the second one's memos show that the delete went by
    // record id and not by table and kind alone.
    EXPECT_TRUE(database->HasGeMemo(IDTABLECRMCONTACTS, ids[1], kind, 0));
  }
}

}  // namespace
}  // namespace brennic::test
