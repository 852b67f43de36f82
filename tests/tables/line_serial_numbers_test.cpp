// Serial numbers of document lines: the rows a post and a delete write, the link of a line by its
// head and number, the sale mark on the register, the "X" placeholders, and the failures that
// roll the whole line back.
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table_ids.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "foundation/packed_dates.h"
#include "support/raised_message.h"
#include "tables/in/serial_number_tables.h"
#include "tables/variation_lines_fixture.h"

namespace brennic::test {
namespace {

using Layout = VariationLineLayout;
using Status = TComboBox_INJLineTransferStatus;

// The two dates differ so that a sale date read back tells where it came from: 1 March from a
// register row that a test prepared, 20 May from a posted line.
const int32_t kSoldOn = static_cast<int32_t>(PackDateRec(2026, 3, 1));
const int32_t kLineDate = static_cast<int32_t>(PackDateRec(2026, 5, 20));

class LineSerialNumbersTest : public VariationLinesTest {
 protected:
  // Posts a new line of item "TV" with the serial numbers.
  std::unique_ptr<TestVariationLines> PostLine(std::initializer_list<const char16_t*> serials,
                                               int32_t invoice = 0,
                                               Status status = Status::_cbINJLineNone) {
    auto lines = OpenLines(Layout::kRecordId, true, false);
    lines->SetIntransStatus(status);
    lines->Insert();
    lines->Set(u"ItemCode", u"TV");
    lines->Set(u"Quantity", static_cast<double>(serials.size()));
    lines->vqFieldByName(u"InvoiceNumber")->SetAsInteger(invoice);
    lines->vqFieldByName(u"JournalDate")->SetAsInteger(kLineDate);
    // The serials are added after ItemCode is set, because setting another item on a new line
    // empties the list.
    for (const char16_t* serial : serials) lines->AddSerial(serial);
    lines->Post();
    return lines;
  }
};

TEST_F(LineSerialNumbersTest, APostWritesRegisterAndLinksAndAnEditLoadsThem) {
  auto lines = PostLine({u"A1", u"B2"}, 0, Status::_cbINJLineOut);
  const int32_t id = lines->RecordId()->GetAsInteger();
  // A link row reads serial, table, record id, line id and transfer status. A line linked by its
  // record id leaves the line id 0, and the outgoing status of this line shows as 1.
  EXPECT_EQ(SerialLinks(), (std::vector<StoredSerialLink>{{"A1", IDTABLESOLINE, id, 0, 1},
                                                          {"B2", IDTABLESOLINE, id, 0, 1}}));
  // A register row reads item, serial, invoice and sale date. The line goes out but has invoice 0,
  // so no sale is marked and the date stays 0.
  EXPECT_EQ(Serials(), (std::vector<StoredSerial>{{"TV", "A1", 0, 0}, {"TV", "B2", 0, 0}}));

  // A second table object has no memory of the posted line, so what it shows must have come from
  // the files.
  auto reader = OpenLines(Layout::kRecordId, true, false);
  reader->First();
  EXPECT_EQ(reader->SerialNumbersString()->GetAsString(), u"A1;B2");
  reader->Edit();
  ASSERT_EQ(reader->SerialNumbers().Count(), 2);
  EXPECT_EQ(reader->SerialNumbers().GetSerialNumberItem(1).SerialNumber, u"B2");
}

// Posting again drops the links to A1 and B2 and writes one to C3, so the links mirror the line's
// current list and do not pile up.
TEST_F(LineSerialNumbersTest, ARepostReplacesEveryLinkOfTheLine) {
  auto lines = PostLine({u"A1", u"B2"});
  lines->Edit();
  lines->ClearSerialNumbers();
  lines->AddSerial(u"C3");
  lines->Post();
  const int32_t id = lines->RecordId()->GetAsInteger();
  EXPECT_EQ(SerialLinks(), (std::vector<StoredSerialLink>{{"C3", IDTABLESOLINE, id, 0, 0}}));
  EXPECT_EQ(Serials().size(), 3u);  // the register keeps the serials the line had
}

// The serial A1 is put on the line all the same, to show that a post goes by whether the item has
// serial numbers and not by whether the list is empty.
TEST_F(LineSerialNumbersTest, AnItemWithoutSerialNumbersWritesAndLoadsNone) {
  auto lines = OpenLines(Layout::kRecordId, false, false);
  lines->Insert();
  lines->Set(u"ItemCode", u"TV");
  lines->AddSerial(u"A1");
  lines->Post();
  EXPECT_TRUE(SerialLinks().empty());
  lines->Delete();
  EXPECT_TRUE(SerialLinks().empty());
  EXPECT_EQ(LineCount(Layout::kRecordId), 0);
}

// A line without a record id is linked by its head and its number: each line of one head keeps
// its own serial numbers, and a delete takes only its own.
TEST_F(LineSerialNumbersTest, ALineOfAHeadIsLinkedByItsHeadAndItsNumber) {
  auto lines = OpenLines(Layout::kHeadId, true, false);
  // Both lines share head 7, so the head alone cannot tell them apart and the sequence number, 3
  // or 4, has to go into the link as well.
  for (const auto& [sequence, serial] : {std::pair{3, u"A1"}, {4, u"B2"}}) {
    lines->Insert();
    lines->HeadId()->SetAsInteger(7);
    lines->SequenceNumber()->SetAsInteger(sequence);
    lines->Set(u"ItemCode", u"TV");
    lines->Set(u"Quantity", 1.0);
    lines->AddSerial(serial);
    lines->Post();
  }
  EXPECT_EQ(SerialLinks(), (std::vector<StoredSerialLink>{{"A1", IDTABLESOLINE, 7, 3, 0},
                                                          {"B2", IDTABLESOLINE, 7, 4, 0}}));
  auto reader = OpenLines(Layout::kHeadId, true, false);
  reader->SetIndexNumber(0);
  ASSERT_TRUE(reader->Findkey({Variant::Integer(7), Variant::Integer(4)}));
  EXPECT_EQ(reader->SerialNumbersString()->GetAsString(), u"B2");
  ASSERT_TRUE(reader->Findkey({Variant::Integer(7), Variant::Integer(3)}));
  reader->Delete();
  EXPECT_EQ(SerialLinks(), (std::vector<StoredSerialLink>{{"B2", IDTABLESOLINE, 7, 4, 0}}));
}

// The database's transaction at the moment the record manager is asked to delete a record.
TvqDefaultDatabase* gWatched = nullptr;
// The record manager entry is a plain function pointer and cannot carry state, so the watched
// database and the findings are kept in globals.
std::vector<bool> gDeletesInTransaction;
// Passes the call on with its arguments unchanged, so the delete really happens. The transaction
// state is noted before the call, which makes it the state in which the record manager gets the
// request.
int16_t WatchDeletes(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                     uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpDelete) {
    gDeletesInTransaction.push_back(gWatched->TransactionActive());
  }
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// Without variations, so that no other layer's transaction stands around the delete.
TEST_F(LineSerialNumbersTest, ALineOfAnItemWithoutSerialNumbersIsStillDeletedInATransaction) {
  auto lines = OpenLines(Layout::kRecordId, false, false);
  lines->supportsVariations = false;
  lines->Insert();
  lines->Set(u"ItemCode", u"TV");
  lines->Post();
  gWatched = database.get();
  gDeletesInTransaction.clear();
  // The watch is put in after the post and taken out right after the delete, so it sees nothing
  // else. gWatched has to be set first, because WatchDeletes dereferences it.
  SetRecordManagerEntry(&WatchDeletes);
  lines->Delete();
  SetRecordManagerEntry(nullptr);
  // One entry with true means that a single delete reached the record manager and that a
  // transaction was active then. The check after it makes sure that the transaction was closed
  // again.
  EXPECT_EQ(gDeletesInTransaction, std::vector<bool>{true});
  EXPECT_FALSE(database->TransactionActive());
  EXPECT_EQ(LineCount(Layout::kRecordId), 0);
}

TEST_F(LineSerialNumbersTest, CreateXSerialsPadsUpToTheCountAndRemovesNothing) {
  struct Case {
    int32_t count;
    std::vector<String> expected;
  };
  // The sign of the count is ignored: -3 asks for three serials, so two X follow A1. A count at or
  // below what the list already holds, such as 1 or 0, leaves A1 alone.
  const Case cases[] = {{-3, {u"A1", u"X", u"X"}}, {1, {u"A1"}}, {0, {u"A1"}}, {2, {u"A1", u"X"}}};
  auto lines = OpenLines(Layout::kRecordId, true, false);
  lines->Insert();
  lines->Set(u"ItemCode", u"TV");
  for (const Case& c : cases) {
    lines->ClearSerialNumbers();
    lines->AddSerial(u"A1");
    lines->CreateXSerials(c.count);
    std::vector<String> serials;
    for (int32_t i = 0; i < lines->SerialNumbers().Count(); ++i) {
      const TSerialNumberItem& item = lines->SerialNumbers().GetSerialNumberItem(i);
      serials.push_back(item.SerialNumber);
      // Item 0 is the A1 added by the test itself; the placeholders after it must carry the line's
      // item.
      if (i > 0) {
        EXPECT_EQ(item.ItemCode, u"TV");
      }
    }
    EXPECT_EQ(serials, c.expected) << "count " << c.count;
  }
  // Another item on a new line starts without serial numbers.
  lines->Set(u"ItemCode", u"RADIO");
  EXPECT_EQ(lines->SerialNumbers().Count(), 0);
}

// The register row holds invoice 100 of 1 March; the line (dated 20 May) posts with another
// invoice and transfer status.
TEST_F(LineSerialNumbersTest, TheSaleMarkFollowsTheTransferStatusAndTheLatestInvoice) {
  struct Case {
    Status status;
    int32_t invoice;
    int32_t storedInvoice, storedDate;
  };
  // A line without a transfer status leaves the stored mark as it was. An outgoing line takes it
  // over when its invoice is not lower than 100: 99 changes nothing, 100 renews the date, 101 sets
  // both. An incoming line clears invoice and date, whatever its own invoice is.
  const Case cases[] = {
      {Status::_cbINJLineNone, 99, 100, kSoldOn},
      {Status::_cbINJLineNone, 100, 100, kSoldOn},
      {Status::_cbINJLineNone, 101, 100, kSoldOn},
      {Status::_cbINJLineOut, 99, 100, kSoldOn},
      {Status::_cbINJLineOut, 100, 100, kLineDate},
      {Status::_cbINJLineOut, 101, 101, kLineDate},
      {Status::_cbINJLineIn, 99, 0, 0},
      {Status::_cbINJLineIn, 100, 0, 0},
      {Status::_cbINJLineIn, 101, 0, 0},
  };
  // Each case has a register row of its own, named by invoice and status, so the mark that one
  // post writes cannot disturb another case.
  for (const Case& c : cases) {
    AddSerialRow(u"TV",
                 u"S" + FromUtf8(std::to_string(c.invoice)) +
                     FromUtf8(std::to_string(static_cast<int>(c.status))),
                 100, kSoldOn);
  }
  for (const Case& c : cases) {
    const String serial = u"S" + FromUtf8(std::to_string(c.invoice)) +
                          FromUtf8(std::to_string(static_cast<int>(c.status)));
    PostLine({serial.c_str()}, c.invoice, c.status);
    for (const StoredSerial& row : Serials()) {
      if (std::get<1>(row) != Narrow(serial)) continue;
      EXPECT_EQ(std::get<2>(row), c.storedInvoice) << Narrow(serial);
      EXPECT_EQ(std::get<3>(row), c.storedDate) << Narrow(serial);
    }
  }
}

// The post marks both serials with invoice 100. Once B2 has moved on to 120, the delete resets A1
// to 0 and 0 but leaves the row of B2 as it is, because that mark belongs to the later invoice.
TEST_F(LineSerialNumbersTest, ADeleteClearsTheSaleMarkOnlyWhileItIsTheLinesInvoice) {
  auto lines = PostLine({u"A1", u"B2"}, 100, Status::_cbINJLineOut);
  // B2 was sold again on a later invoice meanwhile.
  TvqTable& serials = *database->Factory(IDTABLEINSERIALNUMBERS, u"COMPANY").release();
  // Takes back ownership of the pointer released above, so that the table is freed when the test
  // ends.
  std::unique_ptr<TvqTable> own(&serials);
  serials.SetIndexNumber(1);
  ASSERT_TRUE(serials.Findkey({Variant::Str(u"TV"), Variant::Str(u"B2")}));
  serials.Edit();
  serials.vqFieldByName(u"InvoiceNumber")->SetAsInteger(120);
  serials.Post();
  lines->Delete();
  EXPECT_EQ(Serials(),
            (std::vector<StoredSerial>{{"TV", "A1", 0, 0}, {"TV", "B2", 120, kLineDate}}));
  EXPECT_TRUE(SerialLinks().empty());
}

// A1 fits the line and is added before B2, which names another item, yet A1 leaves no row either:
// the line, its register rows and its links stand or fall together.
TEST_F(LineSerialNumbersTest, ASerialOfAnotherItemRollsTheLineAndItsRowsBack) {
  auto lines = OpenLines(Layout::kRecordId, true, false);
  lines->Insert();
  lines->Set(u"ItemCode", u"TV");
  lines->AddSerial(u"A1");
  lines->AddSerial(u"B2", u"RADIO");
  EXPECT_EQ(RaisedMessage([&] { lines->Post(); }),
            u"[VLINEID.DAT] Hey something wrong in _TTableBaseSerial.InternalUpdateSerial!");
  EXPECT_EQ(LineCount(Layout::kRecordId), 0);
  EXPECT_TRUE(Serials().empty());
  EXPECT_TRUE(SerialLinks().empty());
}

TEST_F(LineSerialNumbersTest, TheLinkNeedsAnIdAndSomethingToLinkBy) {
  auto noKey = std::make_unique<TestVariationLines>(Layout::kNoKey);
  noKey->supportsVariations = false;
  noKey->SetDatabase(database.get());
  noKey->Open();
  EXPECT_EQ(RaisedMessage([&] { noKey->AssignSerialLinks(); }), u"Need id for AssignSerialLinks");

  // This line has a record id, but the second argument 0 leaves it without anything to link by, so
  // it fails with a different message from the one above.
  auto unlinked = std::make_unique<TestVariationLines>(Layout::kRecordId, 0);
  unlinked->SetDatabase(database.get());
  unlinked->Open();
  unlinked->Insert();
  EXPECT_EQ(RaisedMessage([&] { unlinked->AssignSerialLinks(); }),
            u"Vantar að setja í BaseSerialtable!!");
}

TEST_F(LineSerialNumbersTest, OnAnotherDatabaseTheFieldIsHiddenAndNothingLoads) {
  PostLine({u"A1"});
  // The line above is posted through the fixture's database. This one is a plain TvqDatabase set
  // up by hand, and on it both serial numbers and variations are expected to be off.
  TvqDatabase plain;
  plain.SetDirectory(installation.CompanyFolder(u"ALFA"));
  plain.SetTableDefPath(installation.TableDefinitionFolder());
  plain.SetConnected(true);
  auto* lines = new TestVariationLines(Layout::kRecordId);
  lines->SetDatapath(String());
  lines->UseCompany = false;
  lines->SetDatabase(&plain);
  lines->Open();
  lines->First();
  EXPECT_FALSE(lines->SerialActive());
  EXPECT_FALSE(lines->VariationsActive());
  EXPECT_FALSE(lines->SerialNumbersString()->VisibleSystemState());
  EXPECT_FALSE(lines->VariationString()->VisibleSystemState());
  lines->Edit();
  EXPECT_EQ(lines->SerialNumbers().Count(), 0);
  lines->Cancel();
  plain.SetConnected(false);
}

TEST_F(LineSerialNumbersTest, TheSerialsHistoryTellsInvoicedAndOpenInvoice) {
  // Links of one serial in key order: (table, record id, line id, transfer status).
  using Link = std::tuple<int32_t, int32_t, int32_t, int32_t>;
  struct Case {
    const char* serial;
    std::vector<Link> links;
    bool invoiced, onOpenInvoiceOfLine7Seq2;
  };
  const int32_t posted = IDTABLESOPOSTEDLINE, open = IDTABLESOLINE, stock = IDTABLEINTRANSACTIONS;
  const Case cases[] = {
      {"NONE", {}, false, false},
      {"SOLD", {{posted, 1, 1, 0}, {stock, 5, 0, 1}}, true, false},
      {"RETURNED", {{posted, 1, 1, 0}, {stock, 5, 0, 2}}, false, false},
      {"STOCKFIRST", {{stock, 5, 0, 1}, {posted, 1, 1, 0}}, false, false},
      {"RESOLD",
       {{posted, 1, 1, 0}, {stock, 5, 0, 2}, {posted, 2, 1, 0}, {stock, 6, 0, 1}},
       true,
       false},
      {"OWNLINE", {{open, 7, 2, 0}}, false, false},
      {"OTHERLINE", {{open, 7, 3, 0}}, false, true},
      {"OTHERHEAD", {{open, 8, 2, 0}}, false, true},
  };
  std::unique_ptr<TvqTable> links = database->Factory(IDTABLEINSERIALTRANSACTION, u"COMPANY");
  // The links of all the cases are written before the first question is put, so an answer also has
  // to keep to the links of its own serial.
  for (const Case& c : cases) {
    for (const auto& [table, recordId, lineId, status] : c.links) {
      links->Insert();
      links->vqFieldByName(u"ItemCode")->SetAsString(u"TV");
      links->vqFieldByName(u"SerialNumber")->SetAsString(FromUtf8(c.serial));
      links->vqFieldByName(u"LinkToTable")->SetAsInteger(table);
      links->vqFieldByName(u"LinkToRecordId")->SetAsInteger(recordId);
      links->vqFieldByName(u"LinkToLineId")->SetAsInteger(lineId);
      links->vqFieldByName(u"IntransStatus")->SetAsInteger(status);
      links->Post();
    }
  }
  for (const Case& c : cases) {
    EXPECT_EQ(TTableInSerialNumber::IsInVoiced(*links, u"TV", FromUtf8(c.serial)), c.invoiced)
        << c.serial;
    EXPECT_EQ(TTableInSerialNumber::OnOpenInvoice(*links, 7, 2, u"TV", FromUtf8(c.serial)),
              c.onOpenInvoiceOfLine7Seq2)
        << c.serial;
  }
}

}  // namespace
}  // namespace brennic::test
