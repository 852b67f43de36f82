// The e-document ledger's heads (the party names and ids they show, the delete that takes their
// lines) and the user notification kinds and subscriptions with their checks.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/ubl_message_tables.h"
#include "tables/ge/user_notification_tables.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

// One connected company with its own database for each test. Add writes rows through the generic
// table of an id, and Collected turns a validation into a text that can be compared.
struct Company {
  Company()
      : company({}, {u"GEUBLHE", u"GEUBLLN", u"APVEND", u"ARCUST", u"GEUSRNOT", u"GEUSRNSU",
                     u"USERS", u"USGRHEAD", u"GEDEFREC"}) {
    EnsureTableClassesRegistered();
    company.Connect(db);
  }
  // A row of the generic table of the id with the fields' texts; its record id.
  int32_t Add(int32_t tableId, const String& area,
              std::initializer_list<std::pair<const char16_t*, String>> fields) {
    auto table = db.Factory(tableId, area);
    table->Insert();
    for (const auto& [name, value] : fields) table->vqFieldByName(name)->SetAsString(value);
    table->Post();
    // Read after Post, from the row just written; the tests use it to link other rows to this one.
    return table->RecordId()->GetAsInteger();
  }
  // The text Validate collects for the current row; empty when it passes.
  static String Collected(TvqTable& table) {
    String collected;
    // The text is assigned, not appended: when a row breaks two rules, one call brings both
    // messages together, as the kinds test below relies on.
    table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) {
      collected = text;
    };
    table.Validate(nullptr);
    // The handler holds a reference to the local text, so it must be gone before this function
    // returns.
    table.OnThrowValidateMessage = nullptr;
    return collected;
  }

  // Members are destroyed in reverse order, so the database goes first, then the company, and the
  // registry shutdown comes last.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

// An empty part is found in any text, so a case that expects no refusal needs its own check for
// emptiness.
bool Has(const String& text, const String& part) { return text.find(part) != String::npos; }

TEST(UBLLedger, TheHeadNamesItsPartiesByDirectionAndAction) {
  Company alfa;
  // The vendor's number is stored with blanks in front, while the heads below name it as plain V1.
  alfa.Add(IDTABLEAPVENDORS, u"COMPANY", {{u"Number", u"          V1"}, {u"Name", u"Birgir"}});
  auto customers = alfa.db.Factory<TTableARCustomer>();
  customers->Insert();
  customers->vqFieldByName(u"Number")->SetAsString(u"C1");
  customers->vqFieldByName(u"Name")->SetAsString(u"Kaupandi");
  customers->Post();
  // Inbound invoices and credit notes take the source from the vendors and the destination from
  // the customers; an inbound order swaps them. A vendor not found gives "<X9> finnst ekki í vq",
  // a customer not found an empty name. The ids do not depend on the lookup: "0196:V1" gives V1,
  // "C1" without a prefix stays C1, and a statement has ids but no names.
  const struct {
    const char* name;
    int32_t transfer, action;
    const char16_t *source, *destination;
    const char16_t *sourceName, *destinationName, *sourceKt, *destinationKt;
  } cases[] = {
      {"inbound invoice", 0, 0, u"0196:V1", u"0196:C1", u"Birgir", u"Kaupandi", u"V1", u"C1"},
      {"inbound credit note from no vendor", 0, 1, u"0196:X9", u"0196:C1", u"<X9> finnst ekki í vq",
       u"Kaupandi", u"X9", u"C1"},
      {"inbound order", 0, 6, u"0196:C1", u"0196:V1", u"Kaupandi", u"Birgir", u"C1", u"V1"},
      {"inbound order to no vendor", 0, 6, u"C1", u"X8", u"Kaupandi", u"<X8> finnst ekki í vq",
       u"C1", u"X8"},
      {"outbound debit note", 1, 2, u"0196:C1", u"0196:V1", u"Kaupandi", u"Birgir", u"C1", u"V1"},
      {"outbound order", 1, 6, u"0196:V1", u"0196:C9", u"Birgir", u"", u"V1", u"C9"},
      {"a statement names nobody", 0, 4, u"0196:V1", u"0196:C1", u"", u"", u"V1", u"C1"},
  };
  auto heads = alfa.db.Factory<TTableGeUBLHead>();
  // These four are switched on before the first row, since the checks read them on every head.
  for (TvqField* field : {heads->SourcePartyName(), heads->DestinationPartyName(),
                          heads->SourcePartyKt(), heads->DestinationPartyKt()}) {
    field->SetActive(true);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heads->Insert();
    heads->Obj()->Transfer()->SetAsString(IntToStr(c.transfer));
    heads->Obj()->MessageAction()->SetAsString(IntToStr(c.action));
    heads->Obj()->SourcePartyInfo()->SetAsString(c.source);
    heads->Obj()->DestinationPartyInfo()->SetAsString(c.destination);
    heads->Post();
    heads->Refresh();
    EXPECT_EQ(heads->SourcePartyName()->GetAsString(), c.sourceName);
    EXPECT_EQ(heads->DestinationPartyName()->GetAsString(), c.destinationName);
    EXPECT_EQ(heads->SourcePartyKt()->GetAsString(), c.sourceKt);
    EXPECT_EQ(heads->DestinationPartyKt()->GetAsString(), c.destinationKt);
  }
}

TEST(UBLLedger, AHeadGoesWithItsLinesOrNotAtAll) {
  Company alfa;
  auto heads = alfa.db.Factory<TTableGeUBLHead>();
  auto lines = alfa.db.Factory<TTableGeUBLLines>();
  for (int head = 1; head <= 2; ++head) {
    heads->Insert();
    heads->Post();
    for (int line = 1; line <= 3; ++line) {
      lines->Insert();
      // The link is the head's record id, which is why the head is posted before its lines are
      // made.
      lines->Obj()->HeadId()->SetAsInteger(heads->RecordId()->GetAsInteger());
      lines->Obj()->SequenceNumber()->SetAsInteger(line);
      lines->Post();
    }
  }
  // Another session holds the second line of head 1: its delete fails.
  auto other = alfa.db.Factory(u"ALFA", true);
  auto held = other->Factory<TTableGeUBLLines>();
  held->SetIndexNumber(0);
  // The key is the head's id, then the sequence number. Holding the middle line of three means
  // that a delete could already have taken the first one when it fails.
  ASSERT_TRUE(held->Findkey({Variant::Integer(1), Variant::Integer(2)}));
  const TvqTableBookmark lock = held->Lock(lmS_NOWAIT_LOCK);
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(1)}));
  EXPECT_THROW(heads->Delete(), Exception);
  held->UnLock(lock);
  // Both heads and all six lines are still there, so the failed delete left no part of its work
  // behind.
  EXPECT_EQ(heads->GetRealRecordCount(), 2);
  EXPECT_EQ(lines->GetRealRecordCount(), 6);

  // The head is looked up again, so that the second delete does not depend on where the failed one
  // left the table.
  ASSERT_TRUE(heads->Findkey({Variant::Integer(1)}));
  heads->Delete();
  EXPECT_EQ(heads->GetRealRecordCount(), 1);
  lines->First();
  EXPECT_EQ(lines->GetRealRecordCount(), 3);
  // With three rows left and the first of them under head 2, the lines of head 1 are the ones that
  // went.
  EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), 2);
}

TEST(UserNotifications, AKindIsChosenOnceAndDescribed) {
  Company alfa;
  // The refusals are read through Collected, so the handler for showing them does nothing.
  alfa.db.OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  auto kinds = alfa.db.Factory<TTableGeUserNotification>();
  kinds->Insert();
  kinds->Obj()->NotifyType()->SetAsInteger(2);
  kinds->Obj()->ShortDesc()->SetAsString(u"Samþykktir");
  EXPECT_EQ(Company::Collected(*kinds), u"");
  kinds->Post();
  kinds->Edit();
  EXPECT_EQ(Company::Collected(*kinds), u"");  // its own row is no other
  kinds->Cancel();

  kinds->Insert();
  kinds->Obj()->NotifyType()->SetAsInteger(2);
  kinds->Obj()->ShortDesc()->SetAsString(u"Aftur");
  // Only the type repeats, not the description: a second row of type 2 is refused for the type
  // alone.
  const String twice = Company::Collected(*kinds);
  EXPECT_TRUE(Has(twice, u"Það er til tilkynning af tegundinni Samþykkt reikninga."))
      << ToUtf8(twice);
  kinds->Obj()->NotifyType()->SetAsInteger(0);
  kinds->Obj()->ShortDesc()->SetAsString(u"");
  // Type 0 counts as not chosen, and one validation reports both it and the empty description.
  const String both = Company::Collected(*kinds);
  EXPECT_TRUE(Has(both, u"Það verður að skilgreina tegund tilkynningar.")) << ToUtf8(both);
  EXPECT_TRUE(Has(both, u"Það verður að fylla út lýsingu")) << ToUtf8(both);
  kinds->Cancel();
  EXPECT_FALSE(kinds->Obj()->LinkType()->VisibleSystemState());
}

TEST(UserNotifications, ASubscriptionLinksAnExistingUserOrGroupOnce) {
  Company alfa;
  alfa.db.OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  const int32_t kind = alfa.Add(IDTABLEGEUSERNOTIFCATION, u"COMPANY",
                                {{u"NotifyType", u"1"}, {u"ShortDesc", u"Nýtt skjal"}});
  const int32_t group = alfa.Add(IDTABLEUSERGROUPHEADS, u"SYSTEM",
                                 {{u"UserGroupId", u"BOKH"}, {u"Name", u"Bókhald"}});
  alfa.Add(IDTABLEUSERS, u"SYSTEM", {{u"UserId", u"JON"}, {u"Name", u"Jón"}});
  // Type 2 makes the number a user's and type 1 a group's. The same number ENGINN therefore gets
  // two different messages, and BOKH is refused under type 0 though the group exists.
  const struct {
    int32_t type;
    const char16_t* number;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {2, u"", u"Það verður að slá inn notanda"},
      {2, u"ENGINN", u"Notandi ENGINN er ekki til"},
      {1, u"", u"Það verður að slá inn notandahóp"},
      {1, u"ENGINN", u"Notandahópur ENGINN er ekki til."},
      {0, u"BOKH", u"Nauðsynlegt að velja tegund"},
      {2, u"JON", u""},
      {1, u"BOKH", u""},
  };
  auto subscriptions = alfa.db.Factory<TTableGeUserNotifySubscribe>();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.number));
    subscriptions->Insert();
    subscriptions->Obj()->NotifyRecId()->SetAsInteger(kind);
    subscriptions->Obj()->LinkType()->SetAsInteger(c.type);
    subscriptions->LinkNumber()->SetAsString(c.number);
    const String collected = Company::Collected(*subscriptions);
    EXPECT_EQ(collected.empty(), String(c.refusal).empty()) << ToUtf8(collected);
    EXPECT_TRUE(Has(collected, c.refusal)) << ToUtf8(collected);
    // No case leaves a row behind, not even the accepted ones, so BOKH can still be subscribed
    // below.
    subscriptions->Cancel();
  }
  // Rests on the last case being of type 1: the number field then points at the user groups.
  EXPECT_EQ(subscriptions->LinkNumber()->Viewid, IDTABLEUSERGROUPHEADS);

  subscriptions->Insert();
  subscriptions->Obj()->NotifyRecId()->SetAsInteger(kind);
  subscriptions->Obj()->LinkType()->SetAsInteger(1);
  subscriptions->LinkNumber()->SetAsString(u"BOKH");
  subscriptions->Post();
  // The number typed in is stored as the record id of the group it names.
  EXPECT_EQ(subscriptions->Obj()->LinkRecId()->GetAsInteger(), group);

  subscriptions->Insert();
  subscriptions->Obj()->NotifyRecId()->SetAsInteger(kind);
  subscriptions->Obj()->LinkType()->SetAsInteger(1);
  subscriptions->LinkNumber()->SetAsString(u"BOKH");
  const String again = Company::Collected(*subscriptions);
  // The message names the kind by its description and the group by its number.
  EXPECT_TRUE(
      Has(again, u"Til er áskrift fyrir tilkynninguna \"Nýtt skjal\" fyrir notandahópinn BOKH"))
      << ToUtf8(again);
  subscriptions->Cancel();
}

}  // namespace
}  // namespace brennic
