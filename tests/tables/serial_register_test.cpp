// The serial-number register and its links over real files: whether a serial counts as
// invoiced, what a link says it is to, the rules of a serial and the warranty end that an edited
// serial hands to its links.
#include <gtest/gtest.h>

#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "support/row_insert.h"
#include "tables/in/item_lookup_helpers.h"
#include "tables/in/serial_number_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Values of a link's IntransStatus. After a posted sale, kOut leaves the serial invoiced and kIn
// does not.
constexpr int32_t kOut = 1;
constexpr int32_t kIn = 2;
// The date is packed with the year above the lowest 16 bits, the month in the next 8 and the day
// in the last 8, so this is 31 December 2026. Packed this way, a later date is also a larger
// number.
constexpr int32_t kWarranty = 2026 * 65536 + 12 * 256 + 31;
// 15 January 2027, on purpose another date than kWarranty, so that a link whose own warranty end
// was overwritten can be told from one that kept it.
constexpr int32_t kOwnWarranty = 2027 * 65536 + 1 * 256 + 15;

// One link of a serial in the invoiced cases: the table it points to and its stock status. The
// cases give a status other than 0 only to stock movements.
struct Link {
  int32_t table;
  int32_t status;
};

// Every serial and link that the helpers write belongs to item TV. RADIO is there to show that the
// same serial number, or a serial of another item, is kept apart.
class SerialRegister : public PlannedTablesTest {
 protected:
  SerialRegister()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"INITEMS", u"INBARCOD", u"INSERIAL",
                           u"INSERLTR", u"INTRANS", u"SOPHEAD", u"USERS", u"CURHEADS", u"INGROUPS",
                           u"GETASKS", u"ARCUST", u"GESPERSN", u"SOHMISC"}) {}

  void SetUp() override {
    Row(IDTABLEINITEMS,
        {{u"ItemCode", Variant::Str(u"TV")}, {u"Description", Variant::Str(u"Sjónvarp")}});
    Row(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"RADIO")}});
    // An empty handler takes the place of showing validation errors. Tests that need the text get
    // it from OnThrowValidateMessage or from the exception.
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  }
  // Returns the new row's record id. Tests store it in LinkToRecordId or HeadId, or use it as the
  // key on index 0 to find the row again.
  int32_t Row(int32_t tableId, FieldValues values) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    return InsertRowInto(*table, values);
  }
  // An invoice number or warranty end of 0 means that the serial has none. The row goes in through
  // TTableInSerialNumber, so the rules of that class apply to the insert as well.
  void Serial(const String& serial, int32_t invoice = 0, int32_t warrantyEnd = 0) {
    auto serials = Open<TTableInSerialNumber>();
    InsertRowInto(*serials, {{u"ItemCode", Variant::Str(u"TV")},
                             {u"SerialNumber", Variant::Str(serial)},
                             {u"InvoiceNumber", Variant::Integer(invoice)},
                             {u"WarrantyEnd", Variant::Integer(warrantyEnd)}});
  }
  // The order of the calls is the age of the links, which the "oldest first" lists depend on. The
  // serial itself need not exist: some tests link a number before, or without, registering it.
  int32_t AddLink(const String& serial, int32_t table, int32_t status, int32_t recordId = 0,
                  int32_t warrantyEnd = 0) {
    return Row(IDTABLEINSERIALTRANSACTION, {{u"ItemCode", Variant::Str(u"TV")},
                                            {u"SerialNumber", Variant::Str(serial)},
                                            {u"LinkToTable", Variant::Integer(table)},
                                            {u"LinkToRecordId", Variant::Integer(recordId)},
                                            {u"IntransStatus", Variant::Integer(status)},
                                            {u"WarrantyEnd", Variant::Integer(warrantyEnd)}});
  }
  // Index 1 is keyed by item and then serial number. A miss fails the test but doesn't stop it,
  // and the table is returned all the same, so look at this failure before any that follow it.
  std::unique_ptr<TTableInSerialNumber> FindSerial(const String& serial) {
    auto serials = Open<TTableInSerialNumber>();
    serials->SetIndexNumber(1);
    EXPECT_TRUE(serials->Findkey({Variant::Str(u"TV"), Variant::Str(serial)}));
    return serials;
  }
  // The warranty ends of the serial's links, oldest first.
  std::vector<int32_t> LinkWarranties(const String& serial) {
    auto links = Open<TTableInSerialTransAction>();
    links->SetIndexNumber(1);
    // The range holds the walk to this item and serial; without it the links of other serials in
    // the file would be collected too.
    links->SetRange({Variant::Str(u"TV"), Variant::Str(serial)});
    std::vector<int32_t> ends;
    for (links->First(); !links->Eof(); links->Next()) {
      ends.push_back(links->vqFieldByName(u"WarrantyEnd")->GetAsInteger());
    }
    return ends;
  }
};

// The answer comes from the latest posted sales line and the movement that follows it, not from
// the mere presence of a sale. Links to journals don't count as a sale.
TEST_F(SerialRegister, TheNewestPostedSaleWithAStockMovementAfterItDecidesInvoiced) {
  struct Case {
    const char16_t* serial;
    std::vector<Link> links;  // oldest first
    bool invoiced;
  };
  // CREDITED has a sale with an outward movement and then a later sale with an inward one. The
  // later pair decides, so it is not invoiced although the first pair alone, as in SOLD, would
  // make it so. NOMOVEMENT has the sale but nothing after it, which is not enough.
  const Case cases[] = {
      {u"SOLD", {{IDTABLESOPOSTEDLINE, 0}, {IDTABLEINTRANSACTIONS, kOut}}, true},
      {u"CREDITED",
       {{IDTABLESOPOSTEDLINE, 0}, {IDTABLEINTRANSACTIONS, kOut}, {IDTABLESOPOSTEDLINE, 0},
        {IDTABLEINTRANSACTIONS, kIn}},
       false},
      {u"NOMOVEMENT", {{IDTABLESOPOSTEDLINE, 0}}, false},
      {u"JOURNALS", {{IDTABLEINJOURNALLINE, 0}, {IDTABLEINPOSTEDJOURNALLINE, 0}}, false},
      {u"NOLINKS", {}, false},
  };
  // All serials and links are stored before the first is read, so each answer has to be found
  // among the links of the others.
  for (const Case& c : cases) {
    Serial(c.serial);
    for (const Link& link : c.links) AddLink(c.serial, link.table, link.status);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.serial));
    auto serials = Open<TTableInSerialNumber>();
    TvqField* invoiced = serials->vqFieldByName(u"InVoiced", true);
    ASSERT_NE(invoiced, nullptr);
    // The field is switched on before Findkey, so that it is active when the row is read.
    invoiced->SetActive(true);
    serials->SetIndexNumber(1);
    ASSERT_TRUE(serials->Findkey({Variant::Str(u"TV"), Variant::Str(c.serial)}));
    EXPECT_EQ(invoiced->GetAsBoolean(), c.invoiced);
    EXPECT_EQ(invoiced->DisplayLabel(), u"Reikningsfært");
  }
}

// The item's fields read from INITEMS beside the row, only while the look-up is on.
template <class T>
String ShownItem(T& table, bool active) {
  // The look-up is switched before First, because the item's fields are filled as the row is read.
  table.ItemLookup().SetActive(active);
  table.First();
  TvqField* code = table.vqFieldByName(u"ItemCode__IN", true);
  TvqField* description = table.vqFieldByName(u"Description__IN", true);
  // A missing field gives a text that equals neither expected value, so the comparison fails with
  // a readable reason and no null pointer is used.
  if (code == nullptr || description == nullptr) return u"no item fields";
  return code->GetAsString() + u"|" + description->GetAsString();
}

TEST_F(SerialRegister, TheRegisterAndItsLinksShowTheirItem) {
  Serial(u"S1");
  AddLink(u"S1", IDTABLESOLINE, 0);
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "on" : "off");
    // With the look-up off both fields still exist but are empty, which leaves just the separator.
    const String expected = active ? u"TV|Sjónvarp" : u"|";
    EXPECT_EQ(ShownItem(*Open<TTableInSerialNumber>(), active), expected);
    EXPECT_EQ(ShownItem(*Open<TTableInSerialTransAction>(), active), expected);
  }
}

TEST_F(SerialRegister, ALinkSaysWhatKindOfLineItIsTo) {
  // The head's record id is what links and movements refer to; the invoice number 5001 can only be
  // reached through it.
  const int32_t head = Row(IDTABLESOPOSTEDHEAD, {{u"InvoiceNumber", Variant::Integer(5001)},
                                                 {u"TypeOfSalesOrder", Variant::Integer(1)}});
  // A movement carries its own origin and head, so a link to it takes one step more to reach an
  // invoice than a link to a posted sales line.
  auto transaction = [&](int32_t origin, int32_t headId) {
    return Row(IDTABLEINTRANSACTIONS,
               {{u"Origin", Variant::Integer(origin)}, {u"HeadId", Variant::Integer(headId)}});
  };
  struct Case {
    const char* name;
    int32_t table;
    int32_t recordId;
    const char16_t* description;
    int32_t invoice;
  };
  // For a stock movement the origin decides. Origins 3 and 11 are described as a sales invoice's
  // movement; 3 finds the head and gives 5001, while 11 points to head 999, which has no row, and
  // gives 0. Origin 5 points to the very same head as 3, yet is a plain movement without an
  // invoice number. A table with no description of its own gives empty text.
  const Case cases[] = {
      {"an open sales line", IDTABLESOLINE, 1, u"Opnum sölureikningi", 0},
      {"a posted sales line", IDTABLESOPOSTEDLINE, head, u"Sölureikningi", 5001},
      {"a sales invoice's movement", IDTABLEINTRANSACTIONS, transaction(3, head),
       u"Sölureikning/birgðahr.", 5001},
      {"a project invoice's movement without its head", IDTABLEINTRANSACTIONS,
       transaction(11, 999), u"Sölureikning/birgðahr.", 0},
      {"another movement", IDTABLEINTRANSACTIONS, transaction(5, head), u"Birgðahreyfingu", 0},
      {"an open inventory journal", IDTABLEINJOURNALLINE, 1, u"Opinni birgðadagbók", 0},
      {"a posted inventory journal", IDTABLEINPOSTEDJOURNALLINE, 1, u"Birgðadagbók", 0},
      {"an open goods receipt", IDTABLEPOJLINE, 1, u"Opinn vörumóttöku", 0},
      {"a posted goods receipt", IDTABLEPOPOSTEDJLINE, 1, u"Vörumóttöku", 0},
      {"a bill-of-material line", 9238, 1, u"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t id = AddLink(u"S1", c.table, 0, c.recordId);
    auto links = Open<TTableInSerialTransAction>();
    // All the cases add links to S1, so the row is found by its record id on index 0 and not by
    // its serial number.
    links->SetIndexNumber(0);
    ASSERT_TRUE(links->Findkey({Variant::Integer(id)}));
    EXPECT_EQ(links->vqFieldByName(u"LinkToTableDesc", true)->GetAsString(), c.description);
    EXPECT_EQ(links->vqFieldByName(u"_InvoiceNumber", true)->GetAsInteger(), c.invoice);
  }
}

// While a message hook (a translation layer) is set, a link's description is what it gives at
// that row's read; without one again, the catalogue's own text.
TEST_F(SerialRegister, ALinksDescriptionIsTheMessageHooksOfTheMomentWhileOneIsSet) {
  const int32_t id = AddLink(u"S1", IDTABLESOLINE, 0, 1);
  auto links = Open<TTableInSerialTransAction>();
  links->SetIndexNumber(0);
  // Finds the row again on each call, because the description is made when the row is read.
  // Reading the field alone would return the text of the previous read.
  auto description = [&] {
    EXPECT_TRUE(links->Findkey({Variant::Integer(id)}));
    return links->vqFieldByName(u"LinkToTableDesc", true)->GetAsString();
  };
  // MessageFormatHook is global. The destructor clears it however the test ends, so that a hook
  // left behind can't change the messages of later tests.
  struct HookReset {
    ~HookReset() { MessageFormatHook = nullptr; }
  } hookReset;
  EXPECT_EQ(description(), u"Opnum sölureikningi");
  for (const char16_t* language : {u"en", u"de"}) {
    // The hook ignores the text and its arguments and returns language and message id, for example
    // "en:3041092". One comparison thus shows both which hook was asked and for which message.
    MessageFormatHook = [language](const String&, const FormatArgs&, int32_t messageId) {
      return String(language) + u":" + IntToStr(messageId);
    };
    // The second language shows that the text of the first has not been kept.
    EXPECT_EQ(description(), String(language) + u":3041092");
  }
  MessageFormatHook = nullptr;
  EXPECT_EQ(description(), u"Opnum sölureikningi");
}

// The fields a link's read fills are those of the table's latest field build.
TEST_F(SerialRegister, ALinkReadAfterItsTablesFieldsWereBuiltAgainGetsItsDescription) {
  const int32_t id = AddLink(u"S1", IDTABLESOLINE, 0, 1);
  auto links = Open<TTableInSerialTransAction>();
  // Pass 0 uses the fields of the first open, passes 1 and 2 those built after a close.
  for (int build = 0; build < 3; ++build) {
    SCOPED_TRACE(build);
    links->SetIndexNumber(0);
    ASSERT_TRUE(links->Findkey({Variant::Integer(id)}));
    EXPECT_EQ(links->vqFieldByName(u"LinkToTableDesc", true)->GetAsString(),
              u"Opnum sölureikningi");
    // This frees the field objects, so a field pointer from before it must not be used again. The
    // test looks the field up by name in each pass, and sets the index anew.
    links->CloseAndFreeFields();
    links->Open();
  }
}

TEST_F(SerialRegister, ASerialNeedsAKnownItemAndANumberOfItsOwn) {
  Serial(u"S1");
  struct Case {
    const char* name;
    const char16_t* item;
    const char16_t* serial;
    const char16_t* refusal;  // empty: passes
  };
  // A serial number is unique within its item: S1 is taken for TV but free for RADIO.
  const Case cases[] = {
      {"a new serial", u"TV", u"S2", u""},
      {"the same number for another item", u"RADIO", u"S1", u""},
      {"a duplicate", u"TV", u"S1", u"Þetta seríalnúmer S1 er þegar til."},
      {"an unknown item", u"PHONE", u"S2", u"Vörunúmerið \"PHONE\" er ekki til"},
      {"no number", u"TV", u"", u"Fylla þarf út seríalnúmer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto serials = Open<TTableInSerialNumber>();
    String raised;
    // Collects the text of a refusal for the comparison below. If several checks fail, the last
    // text is the one that stays.
    serials->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) {
      raised = text;
    };
    serials->Insert();
    serials->Obj()->ItemCode()->SetAsString(c.item);
    serials->Obj()->SerialNumber()->SetAsString(c.serial);
    serials->Validate(nullptr);
    if (String(c.refusal).empty()) {
      EXPECT_EQ(raised, u"");
    } else {
      // Only a part of the text has to match, so the message may hold more than the refusal listed
      // in the case.
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
    serials->Cancel();
  }
  // Re-saving the serial itself is no duplicate.
  auto serial = FindSerial(u"S1");
  serial->Edit();
  serial->Obj()->Description()->SetAsString(u"Nýtt");
  EXPECT_NO_THROW(serial->Post());
}

// Validate is not called here: the post by itself has to refuse the row. The item is filled in, so
// the empty serial number is the cause.
TEST_F(SerialRegister, AnEmptyNumberOrItemIsRefusedBeforeThePost) {
  auto serials = Open<TTableInSerialNumber>();
  serials->Insert();
  serials->Obj()->ItemCode()->SetAsString(u"TV");
  String raised;
  // The exception is caught by hand because its text is needed. If nothing is thrown, the text
  // stays empty and the search below fails the test.
  try {
    serials->Post();
  } catch (const Exception& e) {
    raised = e.Message();
  }
  EXPECT_NE(raised.find(u"Serialnúmer má ekki vera tómt!"), String::npos) << ToUtf8(raised);
}

// The placeholder is the serial "x", which may be deleted in spite of its link.
TEST_F(SerialRegister, ASoldOrLinkedSerialStaysUnlessItIsAPlaceholder) {
  Serial(u"x");
  AddLink(u"x", IDTABLESOLINE, 0);
  Serial(u"SOLD", 5001);
  AddLink(u"SOLD", IDTABLESOPOSTEDLINE, 0);
  Serial(u"LINKED");
  AddLink(u"LINKED", IDTABLEINJOURNALLINE, 0);
  Serial(u"FREE");
  struct Case {
    const char16_t* serial;
    bool allowed;
    const char16_t* message;
  };
  // The reasons add up, one to a line: SOLD has both an invoice number and a link and gives two,
  // LINKED has just the link and gives one. A serial that may be deleted leaves the message empty.
  const Case cases[] = {
      {u"x", true, u""},
      {u"SOLD", false, u"Er tengt reikningi.\r\nEr tengt hreyfingum."},
      {u"LINKED", false, u"Er tengt hreyfingum."},
      {u"FREE", true, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.serial));
    auto serial = FindSerial(c.serial);
    String message;
    // CanDelete only answers and fills in the message; the row is still there afterwards.
    EXPECT_EQ(serial->CanDelete(message), c.allowed);
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(SerialRegister, ANewWarrantyEndGoesToTheLinksWithoutOne) {
  Serial(u"S1");
  AddLink(u"S1", IDTABLESOLINE, 0);
  // This link already has a warranty end, which the edit of the serial must leave alone.
  AddLink(u"S1", IDTABLEINTRANSACTIONS, kOut, 0, kOwnWarranty);
  // A new serial with a warranty end changes no links.
  AddLink(u"S2", IDTABLESOLINE, 0);
  // The link is stored before its serial, so it is there to be changed when the serial is
  // inserted. It still has 0 afterwards: only an edit passes the date on.
  Serial(u"S2", 0, kWarranty);
  EXPECT_EQ(LinkWarranties(u"S2"), std::vector<int32_t>{0});

  auto serial = FindSerial(u"S1");
  serial->Edit();
  // The link with 0 takes the new date and the other keeps 15 January 2027, so the result, oldest
  // first, is kWarranty and then kOwnWarranty.
  serial->Obj()->WarrantyEnd()->SetAsInteger(kWarranty);
  serial->Post();
  EXPECT_EQ(LinkWarranties(u"S1"), (std::vector<int32_t>{kWarranty, kOwnWarranty}));
}

// The serial and its links have to change together or not at all. Two links are used so that a
// copy taken back for just one of them would be noticed.
TEST_F(SerialRegister, AFailedPostTakesTheWarrantyCopiesBack) {
  Serial(u"S1");
  AddLink(u"S1", IDTABLESOLINE, 0);
  AddLink(u"S1", IDTABLEINJOURNALLINE, 0);
  auto serial = FindSerial(u"S1");
  // Makes the post fail from its own hook, to show that warranty ends copied during that post
  // don't outlive it.
  serial->AfterPostDelete = [](TvqTable&) { throw Exception(u"refused"); };
  serial->Edit();
  serial->Obj()->WarrantyEnd()->SetAsInteger(kWarranty);
  EXPECT_THROW(serial->Post(), Exception);
  // The hook is removed so that it can't throw again while the table is cancelled and closed.
  serial->AfterPostDelete = nullptr;
  serial->Cancel();
  EXPECT_EQ(LinkWarranties(u"S1"), (std::vector<int32_t>{0, 0}));
  // Read through a newly opened table, so the 0 comes from the file and not from the cancelled
  // edit.
  auto stored = FindSerial(u"S1");
  EXPECT_EQ(stored->Obj()->WarrantyEnd()->GetAsInteger(), 0);
}

TEST_F(SerialRegister, TheSharedLinkLookupReadsStoredFieldsOnlyAndChecksSerialsOfTheRowsItem) {
  AddLink(u"S1", IDTABLESOPOSTEDLINE, 0, 7);
  auto lookup = Open<TTableInSerialTransActionLookup>();
  EXPECT_EQ(lookup->OpenMode(), omREADONLY);
  lookup->First();
  ASSERT_FALSE(lookup->Eof());
  EXPECT_EQ(lookup->Obj()->LinkToRecordId()->GetAsInteger(), 7);
  // vqFindField gives null for a field that the table lacks, so the calculated description isn't
  // part of the look-up table, while the stored LinkToRecordId is.
  EXPECT_EQ(lookup->vqFindField(u"LinkToTableDesc"), nullptr);
  EXPECT_EQ(Open<TTableInSerialTransAction>()->OpenMode(), omNORMAL);

  // A serial number entered on a row is looked for among the serials of the row's item.
  Serial(u"S1");
  // S2 is a real serial, but of RADIO. The look-up table still stands on the link of item TV, so
  // S1 is found and S2 is not; on a row of another item the answers would differ.
  Row(IDTABLEINSERIALNUMBERS,
      {{u"ItemCode", Variant::Str(u"RADIO")}, {u"SerialNumber", Variant::Str(u"S2")}});
  TvqField* serial = lookup->vqFieldByName(u"SerialNumber");
  EXPECT_TRUE(database->ViewIdExists(serial, u"S1"));
  EXPECT_FALSE(database->ViewIdExists(serial, u"S2"));
}

}  // namespace
}  // namespace brennic::test
