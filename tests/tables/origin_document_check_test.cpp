// The origin-document check of inventory transactions over real files: each origin's mismatch
// texts, the transfer pair of a journal line, the duplicated project-invoice row and the goods
// receipt; the check changes no row.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/in_records.h"
#include "platform/numbers.h"
#include "records/base/head_line_fillers.h"
#include "support/format_settings_guard.h"
#include "support/plain_table.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/inventory_journal_fixture.h"

namespace brennic::test {
namespace {

// Stores documents and inventory transactions in a test database, then reads back what the origin
// check says of one transaction at a time. AddTrans writes a transaction and returns the number by
// which Checked finds it again; Checked joins the error text and the delete list with a bar, so
// "|" means that nothing was found. The documents are written before the transactions that point
// at them, and the numbers returned on writing them become the HeadId of lines and transactions.
// Rows stay in the table from one case to the next within a test.
class OriginDocumentCheck : public InventoryJournalTest {
 protected:
  // The expected texts hold quantities such as 4,00 and 5,00-, so they depend on these separators.
  // The member formats is constructed before this body runs, so the guard is in place before the
  // settings change.
  OriginDocumentCheck() { test_support::UseIcelandicSeparators(); }

  // The meaning of headId and number depends on the origin: a sales row gives the invoice and the
  // line identifier, a goods receipt gives the journal's fixed number and the line's fixed number.
  // Quantity is signed, so a sale of 4 is passed as -4.
  int32_t AddTrans(int32_t origin, int32_t headId, int32_t number, const char16_t* item, double quantity,
                   int32_t transactionCode = 0) {
    return AddRow(IDTABLEINTRANSACTIONS, {{u"Origin", Variant::Integer(origin)},
                                          {u"HeadId", Variant::Integer(headId)},
                                          {u"SequenceNumber", Variant::Integer(number)},
                                          {u"ItemCode", Variant::Str(item)},
                                          {u"Quantity", Variant::Double(quantity)},
                                          {u"TransactionCode", Variant::Integer(transactionCode)},
                                          {u"JournalDate", Variant::UInt32(PackDateRec(2024, 3, 4))}});
  }
  // The two fields of the transaction as "message|delete list".
  String Checked(int32_t recordId) {
    // A new table object for each call, with the check switched on before Open.
    TTableINTrans trans;
    trans.SetDatabase(database.get());
    trans.IntegrityCheckActive = true;
    trans.Open();
    trans.SetIndexNumber(0);
    // This text has no bar, so a transaction that was not found cannot equal an expected value in
    // the tests.
    if (!trans.Findkey({Variant::Integer(recordId)})) return u"(no row)";
    return trans.vqFieldByName(u"IntegrityErrorMsg", true)->GetAsString() + u"|" +
           trans.vqFieldByName(u"DeleteList", true)->GetAsString();
  }
  int32_t SalesHead() {
    return InsertRowInto(*OpenPlainTable(database.get(), u"SOPHEAD"),
                         {{u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 3, 4))}});
  }
  void SalesLine(int32_t headId, int32_t number, int32_t identifier, const char16_t* item, double quantity) {
    InsertRowInto(*OpenPlainTable(database.get(), u"SOPLINE"), {{u"HeadId", Variant::Integer(headId)},
                                 {u"SequenceNumber", Variant::Integer(number)},
                                 {u"LineIdentifier", Variant::Integer(identifier)},
                                 {u"ItemCode", Variant::Str(item)},
                                 {u"Quantity", Variant::Double(quantity)}});
  }

  test_support::FormatSettingsGuard formats;
};

TEST_F(OriginDocumentCheck, EachOriginIsHeldAgainstItsDocument) {
  const int32_t invoice = SalesHead();
  SalesLine(invoice, 1, 1, u"I1", 4);
  // An invoice whose two lines share identifier 7. A transaction with number 7 therefore cannot be
  // tied to one line, even though item and quantity fit both.
  const int32_t twice = SalesHead();
  SalesLine(twice, 1, 7, u"I1", 1);
  SalesLine(twice, 2, 7, u"I1", 1);
  // A posted transfer journal: line 1 moves 2 of I1 from A to B.
  OpenJournal(injkTransfer, true);
  const int32_t journal = heads->Obj()->RecordId()->GetAsInteger();
  NewLine(u"I1").Qantity()->SetAsFloat(2);
  lines->Post();
  // The transfer books two transactions for this one line: -2 under the line's own number and 2
  // under the number after it. The number is read from the posted line, since both cases are built
  // from it.
  const int32_t line = lines->Obj()->SequenceNumber()->GetAsInteger();
  // A posted goods receipt of fixed number 31, a credit note: its line of 5 is a row of -5.
  InsertRowInto(*OpenPlainTable(database.get(), u"PPOJHEAD"), {{u"POJournalFixedNumber", Variant::Integer(31)}, {u"DebCred", Variant::Integer(1)}});
  // The row names the line by its fixed number (1), not its sequence number (2).
  {
    // The line is filled by hand because its fixed number is written through the record's filler
    // and not as a named field. That has to happen between Insert and Post to be stored with the
    // row.
    auto receiptLines = OpenPlainTable(database.get(), u"PPOJLINE");
    receiptLines->Insert();
    receiptLines->vqFieldByName(u"POJournalFixedNumber")->SetAsInteger(31);
    receiptLines->vqFieldByName(u"SequenceNumber")->SetAsInteger(2);
    receiptLines->vqFieldByName(u"InputCode")->SetAsString(u"I1");
    receiptLines->vqFieldByName(u"Quantity")->SetAsFloat(5);
    SetLineFixedSeqNumber(*receiptLines->FixedFiller(), 1);
    receiptLines->Post();
  }
  // A posted project journal whose line 4 used 3 of I1: its row carries -3.
  const int32_t project = InsertRowInto(*OpenPlainTable(database.get(), u"PJPJHEAD"), {});
  InsertRowInto(*OpenPlainTable(database.get(), u"PJPJLINE"),
                {{u"HeadId", Variant::Integer(project)}, {u"SequenceNumber", Variant::Integer(4)},
                 {u"ItemNumber", Variant::Str(u"I1")}, {u"QuantityItem", Variant::Double(3)}});
  // Each row is a function, so its transaction is added only when its case runs. The quantity in
  // an expected text is the document's and not the transaction's: a row of -3 against the sales
  // line of 4 reports 4,00, and a row of 5 against the credit note's line of 5 reports 5,00-.
  const struct {
    const char* name;
    std::function<int32_t()> row;
    String expected;
  } cases[] = {
      {"a sales row matching its line", [&] { return AddTrans(3, invoice, 1, u"I1", -4); }, u"|"},
      {"a sales row of another quantity", [&] { return AddTrans(3, invoice, 1, u"I1", -3); },
       u"Uppfærð sölureikningslína: Annað magn: 4,00|"},
      {"a sales row of another item", [&] { return AddTrans(3, invoice, 1, u"I2", -4); },
       u"Uppfærð sölureikningslína: Annað vörunúmer: I1|"},
      // The text is cut to the field's 80 characters.
      {"two invoice lines of one identifier", [&] { return AddTrans(3, twice, 7, u"I1", -1); },
       u"Margræðni: Það eru 2 línur á reikningnum þar sem \"Númer línu\"(LineIdentifier) er|"},
      {"a sales row without its invoice", [&] { return AddTrans(3, 999, 1, u"I1", -4); },
       u"Uppfærður sölureikningur finnst ekki|"},
      {"the outgoing row of a transfer line", [&] { return AddTrans(5, journal, line, u"I1", -2, 1); }, u"|"},
      {"the incoming row of a transfer line", [&] { return AddTrans(5, journal, line + 1, u"I1", 2, 1); }, u"|"},
      {"a journal row without its line", [&] { return AddTrans(5, journal, line + 5, u"I1", 2); },
       u"Uppfærð birgðabókarlína finnst ekki|"},
      {"a receipt row of a credit note", [&] { return AddTrans(27, 31, 1, u"I1", -5); }, u"|"},
      {"a receipt row of the wrong sign", [&] { return AddTrans(27, 31, 1, u"I1", 5); },
       u"Uppfærð vörumóttökulína: Annað magn: 5,00-|"},
      {"a posted project row matching its line", [&] { return AddTrans(20, project, 4, u"I1", -3); }, u"|"},
      {"a posted project row of another quantity", [&] { return AddTrans(20, project, 4, u"I1", 3); },
       u"Uppfærð verkbókarlína: Annað magn: 3,00|"},
      {"a posted project row of another item", [&] { return AddTrans(20, project, 4, u"I2", -3); },
       u"Uppfærð verkbókarlína: Annað vörunúmer: I1|"},
      {"a posted project row without its line", [&] { return AddTrans(20, project, 5, u"I1", -3); },
       u"Uppfærð verkbókarlína finnst ekki|"},
      {"a posted project row without its journal", [&] { return AddTrans(20, 999, 4, u"I1", -3); },
       u"Uppfærð verkbók finnst ekki|"},
      {"a fabrication is not checked", [&] { return AddTrans(16, 1, 1, u"I1", 1); }, u"|"},
      {"an origin without a check", [&] { return AddTrans(44, 1, 1, u"I1", 1); },
       u"Ekki villuprófaður uppruni \"Sölupöntun - staðfest\"|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The row is written first and its number handed to Checked, which reads it through a table of
    // its own.
    EXPECT_EQ(Checked(c.row()), c.expected);
  }
}

// Origins 11 and 3 both book the invoice's single line of 3. Asked about the origin 11 row, the
// check answers with the number of the origin 3 row, followed by a semicolon, as its delete list.
TEST_F(OriginDocumentCheck, AProjectInvoiceRowAlsoBookedByItsSalesLineIsProposedForDeletion) {
  const int32_t invoice = SalesHead();
  SalesLine(invoice, 1, 1, u"I1", 3);
  const int32_t projectRow = AddTrans(11, invoice, 1, u"I1", -3);
  const int32_t salesRow = AddTrans(3, invoice, 1, u"I1", -3);
  const int32_t rows = Count(IDTABLEINTRANSACTIONS);
  EXPECT_EQ(Checked(projectRow), u"Villa: Einnig til sölureikningslína.|" + IntToStr(salesRow) + u";");
  // The delete list is a proposal: reading it leaves the number of transactions as it was.
  EXPECT_EQ(Count(IDTABLEINTRANSACTIONS), rows);
  // A second project row of the same item: the rows book the quantity twice.
  const int32_t again = AddTrans(11, invoice, 2, u"I1", -3);
  // Three rows of -3 are stored by now and the total counts two of them: -3 and -3 give 6,00-, and
  // 3 - 6 gives the difference 3,00-. This time the delete list names the very row that was asked
  // about.
  EXPECT_EQ(Checked(again), u"Verkreikn magn: 3,00 InTrans magn: 6,00- Munur: 3,00-|" + IntToStr(again) + u";");
}

}  // namespace
}  // namespace brennic::test
