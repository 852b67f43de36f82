// The corrective-action requests over a small sample installation: numbers from series 79, the
// validation by request type, party changes (a missing party leaves no address of another), the
// five long texts as memos, and the moves between the three files with their failure.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/ge/car_system_items_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// The series new request numbers are drawn from; the first test reads it back to see which number
// a post has taken.
constexpr int32_t kCarSeries = 79;
// Memo key of the first long text. Text i is stored under 100 + i, so the five texts of a request
// take keys 100 to 104.
constexpr int32_t kFirstMisc = 100;

// Gives the tests two customers and one supplier to point requests at, plus helpers that post a
// request, count its stored memos and count a file's rows. The helper that posts into the open
// table also accepts the processed one.
class CarRequests : public PlannedTablesTest {
 protected:
  CarRequests()
      : PlannedTablesTest({u"GECAR001", u"GECAR002", u"GECAR003", u"GEMEMO", u"GENUMBER",
                           u"GECTRLN", u"GECTRLS", u"ARCUST", u"APVEND", u"INITEMS",
                           u"INBARCOD", u"GEEMPL", u"GEDEFREC", u"CURHEADS", u"USERS"}) {
    AddParty(u"ARCUST", u"C1", u"Jón", {u"Laugavegur 1", u"101", u"Reykjavík", u"IS"});
    AddParty(u"ARCUST", u"C2", u"Gunna", {u"Strandgata 2", u"600", u"Akureyri", u"IS"});
    // Supplier numbers are right-aligned like the request's Supplier.
    AddParty(u"APVEND", u"          V1", u"Birgir", {u"Höfði 3", u"", u"", u""});
  }

  // Picks the customer table when file is ARCUST and the supplier table for any other name. The
  // address may hold at most four entries, because its index also indexes the four field names
  // below.
  void AddParty(const char16_t* file, const String& number, const String& name,
                const std::vector<String>& address) {
    auto table = database->Factory(file == String(u"ARCUST") ? TableOf(IDTABLEARCUSTOMERS)
                                                             : TableOf(IDTABLEAPVENDORS));
    table->Insert();
    table->vqFieldByName(u"Number")->SetAsString(number);
    table->vqFieldByName(u"Name")->SetAsString(name);
    const char16_t* lines[] = {u"Address1", u"Address2", u"Address3", u"Address4"};
    for (size_t i = 0; i < address.size(); ++i) {
      if (TvqField* line = table->vqFindField(lines[i])) line->SetAsString(address[i]);
    }
    table->Post();
  }
  static TableClassFactory TableOf(int32_t tableId);

  // A customer request with its five long texts, posted in the open file.
  void AddRequest(TTableGeCARSystemItemsOpen& open, const String& number = String()) {
    open.Insert();
    open.Obj()->CARNumber()->SetAsString(number);
    open.Obj()->CARType()->SetAsInteger(3);
    open.Obj()->Customer()->SetAsString(u"C1");
    // The index goes into the text, so a test that reads a text back can tell which of the five it
    // got: "Texti 1" is expected in ROOT_CAUSE_DETAILS, "Texti 2" in CORRECTIVE_ACTION.
    for (int i = 0; i < TTableGeCARSystemItemsOpen::kLongTextCount; ++i) {
      open.LongText(i)->SetAsString(u"Texti " + IntToStr(i));
    }
    open.Post();
  }
  // Adds up the memos under keys 100 to 104 of one record. A request from AddRequest gives 5, a
  // deleted or moved one 0, which would show memos left behind under an old record id.
  int32_t MemoCount(int32_t tableId, int32_t recordId) {
    int32_t count = 0;
    for (int i = 0; i < TTableGeCARSystemItemsOpen::kLongTextCount; ++i) {
      count += database->GeMemoCount(tableId, recordId, kFirstMisc + i);
    }
    return count;
  }
  template <class T>
  std::unique_ptr<T> OpenShowingTexts() {
    auto table = Open<T>();
    for (int i = 0; i < TTableGeCARSystemItemsOpen::kLongTextCount; ++i) table->LongText(i)->SetActive(true);
    return table;
  }
  // Refreshes first, because the rows may have been written or removed through another table
  // object since this one last read its file.
  int32_t Rows(TvqTable& table) {
    table.Refresh();
    return table.GetRealRecordCount();
  }
};

TableClassFactory CarRequests::TableOf(int32_t tableId) {
  return FindTableClassById(tableId)->create;
}

TEST_F(CarRequests, ANewOpenRequestDrawsItsNumberUnlessItHasOne) {
  auto open = Open<TTableGeCARSystemItemsOpen>();
  AddRequest(*open);
  // Reading the series does not advance it: the second read further down still equals drawn. So
  // this read, made after the post, gives the number the post has just taken.
  const int32_t drawn = database->GetGeNumbers(kCarSeries);
  EXPECT_EQ(open->Obj()->CARNumber()->GetAsString(), IntToStr(drawn));
  AddRequest(*open, u"500");
  EXPECT_EQ(open->Obj()->CARNumber()->GetAsString(), u"500");
  EXPECT_EQ(database->GetGeNumbers(kCarSeries), drawn);
  // The processed table draws no number: a request inserted there without one keeps an empty
  // field.
  auto processed = Open<TTableGeCARSystemItemsProcessed>();
  AddRequest(*processed);
  EXPECT_EQ(processed->Obj()->CARNumber()->GetAsString(), u"");
}

TEST_F(CarRequests, EachTypeNeedsItsPartyItemWarehouseAndRootCause) {
  struct Case {
    int32_t type;
    const char16_t* customer;
    const char16_t* supplier;
    const char16_t* item;
    const char16_t* expected;  // the whole refusal, lines in order
  };
  // Type 1 needs a customer and an item code, type 2 a supplier, type 3 a customer alone. A party
  // number that is given but unknown gets its own message, as with V9 and C9. The last row has no
  // type-specific message to expect.
  const Case kCases[] = {
      {2, u"", u"", u"X", u"Suppliear must not be empty"},
      {2, u"", u"V9", u"X", u"V9 does not exist"},
      {3, u"", u"", u"", u"Customer must not be empty"},
      {1, u"C9", u"", u"", u"C9 does not exist"},
      {1, u"C1", u"", u"", u"Itemcode must not be empty"},
      {3, u"C1", u"", u"", u""},
  };
  // The database shows the collected messages: every broken rule is in the one text.
  String shown;
  database->OnShowValidateErrorEvent = [&shown](TvqTable*, const String& text) { shown = text; };
  auto open = Open<TTableGeCARSystemItemsOpen>();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.type);
    // Without this, a case whose validation shows nothing would pass on the text of the case
    // before it.
    shown.clear();
    open->Insert();
    open->Obj()->CARType()->SetAsInteger(c.type);
    open->Obj()->Customer()->SetAsString(c.customer);
    open->Obj()->Supplier()->SetAsString(c.supplier);
    open->Obj()->ItemCode()->SetAsString(c.item);
    Refusal(*open);
    const String refusal = shown;
    // The expected text is searched for inside the refusal, so padding in front of V9 or C9 does
    // not matter. An empty string would be found in any text, so that case is left to the checks
    // below.
    if (*c.expected != 0) {
      EXPECT_NE(refusal.find(c.expected), String::npos) << ToUtf8(refusal);
    }
    // Every type needs a warehouse and both root causes.
    for (const char16_t* always : {u"Warehouse must not be empty",
                                   u"Root cause department must be entered",
                                   u"Root cause category must be entered"}) {
      EXPECT_NE(refusal.find(always), String::npos) << ToUtf8(refusal);
    }
    if (c.type == 3) {
      EXPECT_EQ(refusal.find(u"Itemcode"), String::npos);
    }
    open->Cancel();
  }
}

TEST_F(CarRequests, APartyChangeTakesItsNameAndAddressAndAMissingOneClearsThem) {
  auto open = Open<TTableGeCARSystemItemsOpen>();
  open->Insert();
  GECAREntryObject& obj = *open->Obj();
  obj.Customer()->SetAsString(u"C2");
  EXPECT_EQ(obj.Name()->GetAsString(), u"Gunna");
  EXPECT_EQ(obj.Address()->GetAsString(), u"Strandgata 2");
  EXPECT_EQ(obj.Address3()->GetAsString(), u"Akureyri");
  // C1 is read after C2: a missing number must not show C1's or C2's address.
  database->CustomerExists(u"C1", false);
  // No customer C7 exists. The name and the four address lines must go empty, although they held
  // C2's data and the last customer read was C1.
  obj.Customer()->SetAsString(u"C7");
  EXPECT_EQ(obj.Name()->GetAsString(), u"");
  for (TvqField* line : {obj.Address(), obj.Address2(), obj.Address3(), obj.Address4()}) {
    EXPECT_EQ(line->GetAsString(), u"") << ToUtf8(line->FieldName());
  }
  // V1 has an empty second address line. Choosing it must replace Address but leave this typed
  // text, so an empty line of a found party does not overwrite.
  obj.Address2()->SetAsString(u"kept");
  obj.Supplier()->SetAsString(u"V1");
  EXPECT_EQ(obj.Name()->GetAsString(), u"Birgir");
  EXPECT_EQ(obj.Address()->GetAsString(), u"Höfði 3");
  EXPECT_EQ(obj.Address2()->GetAsString(), u"kept");
  obj.Supplier()->SetAsString(u"V8");
  EXPECT_EQ(obj.Address()->GetAsString(), u"");
  open->Cancel();
}

TEST_F(CarRequests, LongTextsAreMemosAndOnlyAChangedOneIsRewritten) {
  auto open = Open<TTableGeCARSystemItemsOpen>();
  AddRequest(*open);
  const int32_t id = open->RecordId()->GetAsInteger();
  for (int i = 0; i < TTableGeCARSystemItemsOpen::kLongTextCount; ++i) {
    EXPECT_EQ(database->GetGeMemo(IDTABLEGECAROPENED, id, kFirstMisc + i, 0), u"Texti " + IntToStr(i) + u"\r\n");
  }
  // A text changed behind the table's back stays unless the table rewrites it.
  database->InsertUpdateGeMemo(IDTABLEGECAROPENED, id, kFirstMisc, 0, u"utan", 0, nullptr);
  open->Refresh();
  open->Edit();
  open->INVESTIGATION_FINDINGS()->SetAsString(u"Niðurstaða");
  open->Post();
  EXPECT_EQ(database->GetGeMemo(IDTABLEGECAROPENED, id, kFirstMisc, 0), u"utan\r\n");
  EXPECT_EQ(database->GetGeMemo(IDTABLEGECAROPENED, id, kFirstMisc + 4, 0), u"Niðurstaða\r\n");
  open->Delete();
  EXPECT_EQ(MemoCount(IDTABLEGECAROPENED, id), 0);
}

TEST_F(CarRequests, MovesCarryTheRequestWithItsTextsAndStageDates) {
  // Noon rather than midnight: the stage dates must come out as the plain day, with the half day
  // dropped.
  test_support::PinnedClock clock(EncodeDate(2024, 3, 5) + 0.5);
  auto open = Open<TTableGeCARSystemItemsOpen>();
  AddRequest(*open, u"42");
  const int32_t openId = open->RecordId()->GetAsInteger();
  open->MoveToProcessed();
  EXPECT_EQ(Rows(*open), 0);
  EXPECT_EQ(MemoCount(IDTABLEGECAROPENED, openId), 0);

  auto processed = OpenShowingTexts<TTableGeCARSystemItemsProcessed>();
  ASSERT_EQ(Rows(*processed), 1);
  processed->First();
  EXPECT_EQ(processed->Obj()->CARNumber()->GetAsString(), u"42");
  EXPECT_EQ(processed->Obj()->DateProcessed()->GetAsDate(), DateTimeToDateRec(EncodeDate(2024, 3, 5)));
  EXPECT_EQ(processed->Obj()->Customer()->GetAsString(), u"          C1");
  // rfind with position 0 is a starts-with test, so the line break at the end of the memo is left
  // out of the comparison.
  EXPECT_EQ(processed->ROOT_CAUSE_DETAILS()->GetAsString().rfind(u"Texti 1", 0), 0u);
  EXPECT_EQ(MemoCount(IDTABLEGECARPROCESSED, processed->RecordId()->GetAsInteger()), 5);

  processed->MoveToOpen();
  open->Refresh();
  open->First();
  EXPECT_EQ(open->Obj()->DateProcessed()->GetAsDate(), 0u);
  EXPECT_EQ(open->Obj()->CARNumber()->GetAsString(), u"42");
  EXPECT_EQ(MemoCount(IDTABLEGECAROPENED, open->RecordId()->GetAsInteger()), 5);

  open->MoveToProcessed();
  processed->Refresh();
  processed->First();
  processed->MoveToCompleted();
  auto completed = OpenShowingTexts<TTableGeCARSystemItemsCompleted>();
  ASSERT_EQ(Rows(*completed), 1);
  completed->First();
  EXPECT_EQ(completed->Obj()->DateCompleted()->GetAsDate(), DateTimeToDateRec(EncodeDate(2024, 3, 5)));
  EXPECT_EQ(completed->Obj()->CARNumber()->GetAsString(), u"42");
  EXPECT_EQ(completed->CORRECTIVE_ACTION()->GetAsString().rfind(u"Texti 2", 0), 0u);
  EXPECT_EQ(Rows(*processed), 0);
}

// Copies the memos, then fails: the move must leave everything where it was.
class FailingMemoCopy : public TTableGeCARSystemItemsOpen {
 protected:
  // The base class writes the memos first, so the throw comes when copies already exist under the
  // target record. Throwing at once would not show that written copies are taken back.
  void CopyRequestMemos(int32_t targetTableId, int32_t targetRecordId) override {
    TTableGeCARSystemItemsOpen::CopyRequestMemos(targetTableId, targetRecordId);
    throw Exception(u"injected");
  }
};

TEST_F(CarRequests, AFailedMemoCopyLeavesTheRequestInItsFileWithItsTexts) {
  auto open = Open<FailingMemoCopy>();
  AddRequest(*open, u"43");
  const int32_t id = open->RecordId()->GetAsInteger();
  EXPECT_NE(RaisedMessage([&] { open->MoveToProcessed(); }).find(u"injected"), String::npos);
  EXPECT_EQ(Rows(*open), 1);
  EXPECT_EQ(MemoCount(IDTABLEGECAROPENED, id), 5);
  auto processed = Open<TTableGeCARSystemItemsProcessed>();
  EXPECT_EQ(Rows(*processed), 0);
  // With no processed row to take an id from, record 1 is looked up directly: a copy left under
  // the first id would be counted here.
  EXPECT_EQ(MemoCount(IDTABLEGECARPROCESSED, 1), 0);
}

}  // namespace
}  // namespace brennic::test
