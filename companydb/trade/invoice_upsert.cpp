// Writing an invoice held in memory into the open sales head, line and register payment tables.
#include "companydb/trade/invoice_upsert.h"

#include <cmath>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/sales_document_keys.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/valueobjects/invoice.h"

namespace brennic {
namespace {

// PERSISTENT: the memo kinds of an invoice head and the page of a line's text.
constexpr int32_t kText1Memo = 300, kText2Memo = 301, kProjectTextMemo = 302,
                  kRecipientInfoMemo = 303, kSIInformationMemo = 304, kAttachmentMemo = 401;
constexpr int32_t kLineTextPage = 101, kMemoActionNote = 1;
constexpr int32_t kAllMemos = -1, kAllPages = -1;
constexpr double kPostedTolerance = 0.0001, kOpenTolerance = 0.01;

// The head's health-insurance recalculation off while the guard lives, as it was afterwards.
class HeadSICalcOff {
 public:
  // On a table of another class the cast gives nullptr, and the guard then does nothing at either
  // end.
  explicit HeadSICalcOff(TvqTable& heads) : fHeads(dynamic_cast<TTableSoHead*>(&heads)) {
    if (fHeads == nullptr) return;
    fWas = fHeads->NoSICalc;
    fHeads->NoSICalc = true;
  }
  ~HeadSICalcOff() {
    if (fHeads != nullptr) fHeads->NoSICalc = fWas;
  }
  HeadSICalcOff(const HeadSICalcOff&) = delete;
  HeadSICalcOff& operator=(const HeadSICalcOff&) = delete;

 private:
  TTableSoHead* fHeads;
  bool fWas = false;
};

// The same for the line table (which passes the switch on to the head it is attached to).
class LineSICalcOff {
 public:
  explicit LineSICalcOff(TvqTable& lines) : fLines(dynamic_cast<TTableSoLine*>(&lines)) {
    if (fLines == nullptr) return;
    // The former value is kept because these guards nest: UpsertInvoiceLines holds one while
    // UpsertInvoiceLine makes another for each line. Were the inner one to switch the calculation
    // simply back on, the remaining lines would be written with it running.
    fWas = fLines->NoSICalc();
    fLines->SetNoSICalc(true);
  }
  ~LineSICalcOff() {
    if (fLines != nullptr) fLines->SetNoSICalc(fWas);
  }
  LineSICalcOff(const LineSICalcOff&) = delete;
  LineSICalcOff& operator=(const LineSICalcOff&) = delete;

 private:
  TTableSoLine* fLines;
  bool fWas = false;
};

// The rows of one head on an index led by HeadId; the range goes on every way out.
class HeadRange {
 public:
  // Only the leading HeadId is given to the range, so it takes in every row of the head. The table
  // is left on the first of them, or at the end when there are none.
  HeadRange(TvqTable& table, int32_t indexNumber, int32_t headId) : fTable(table) {
    lookups::ShowAllRows(fTable, indexNumber);
    fTable.SetRange({Variant::Integer(headId)});
    fTable.First();
  }
  ~HeadRange() {
    try {
      // Destructors are noexcept by default, so an exception leaving this one would end the
      // program.
      fTable.CancelRange();
    } catch (...) {
      // The walk's own error is the one the caller must see.
    }
  }
  HeadRange(const HeadRange&) = delete;
  HeadRange& operator=(const HeadRange&) = delete;

 private:
  TvqTable& fTable;
};

// The loop has no Next because Delete brings the following row under the cursor; stepping on as
// well would leave every other row behind.
void DeleteHeadRows(TvqTable& table, int32_t indexNumber, int32_t headId) {
  HeadRange range(table, indexNumber, headId);
  while (!table.Eof()) table.Delete();
}

// Edits the current row or inserts one, from the object; the reported number.
int32_t WriteObject(TvqTable& table, PublishedPropertyList& object, bool exists) {
  // With exists true the table must still stand on the row the caller's check found, as the edit
  // goes to the current row. Nothing that moves the table may come between the check and this
  // call.
  return exists ? table.EditFieldsValues(object, true) : table.InsertFieldsValues(object, true);
}

void SaveHeadMemos(TvqDefaultDatabase& database, TvqInvoice& invoice) {
  const std::pair<int32_t, String> texts[] = {
      {kText1Memo, invoice.Text1},
      {kText2Memo, invoice.Text2},
      {kProjectTextMemo, invoice.ProjectText},
      {kRecipientInfoMemo, invoice.RecipientExtraInfo1},
      {kSIInformationMemo, invoice.SIInformation()},
      {kAttachmentMemo, invoice.Attachment}};
  for (const auto& [miscId, text] : texts) {
    // The memos are filed under the head's record id, so the head must have been written before.
    database.SaveGeMemo(IDTABLESOHEAD, invoice.RecordId, miscId, text, String(), 0);
  }
}

void SetLineExtension(TvqTable& lines, const SOExtendedLineValueObject& extension) {
  // Writes to whichever line the table stands on; the caller has to find the right one first.
  lines.Edit();
  lines.vqFieldByName(u"CustItemCode")->SetAsString(extension.CustItemCode);
  lines.vqFieldByName(u"EDIOrderNumber")->SetAsString(extension.EDIOrderNumber);
  lines.vqFieldByName(u"UNDOrderNumber")->SetAsInteger(extension.UNDOrderNumber);
  lines.vqFieldByName(u"TheriakDoctor")->SetAsString(extension.TheriakDoctor);
  lines.vqFieldByName(u"SIAmount")->SetAsFloat(extension.SIAmount);
  lines.Post();
}

}  // namespace

// --- the single rows ---

void UpsertInvoice(TvqDefaultDatabase& database, SOHeadValueObject* head) {
  if (head == nullptr) return;
  TvqTable& heads = tables::SoHeadTable(database);
  const bool exists = database.SOHeadExists(head->RecordId);
  // The number is stored back into the object, because a new head gets its id only here and the
  // memos, lines and payments are then written under it.
  head->RecordId = WriteObject(heads, *head, exists);
}

void UpsertInvoiceLine(TvqDefaultDatabase& database, SOLineValueObject* line) {
  if (line == nullptr) return;
  TvqTable& lines = tables::SoLineTable(database);
  const bool exists = InvoiceLineExists(database, line->HeadId, line->SequenceNumber);
  // A new line takes the number the table gives it, after its head's last line.
  if (!exists) line->SequenceNumber = 0;
  line->SequenceNumber = WriteObject(lines, *line, exists);
}

void UpsertInvoicePayment(TvqDefaultDatabase& database, SORUPaymentValueObject* payment) {
  if (payment == nullptr) return;
  TvqTable& payments = tables::SORUPaymentTable(database);
  // A payment is known by its head and payment mode, not by its RecordId. A second payment with
  // the same mode on the same head therefore edits the row already there.
  const bool exists = InvoicePaymentExists(database, payment->HeadId, payment->PaymentTypeId);
  payment->RecordId = WriteObject(payments, *payment, exists);
}

// --- the invoice ---

void UpsertInvoice(TvqDefaultDatabase& database, TvqInvoice* invoice) {
  // The head goes first since the other three steps need its RecordId. All four run inside one
  // transaction, so that an error in a later step does not leave a head with only some of its
  // rows.
  RunInTransaction(database, [&] {
    HeadSICalcOff quiet(tables::SoHeadTable(database));
    if (invoice == nullptr) return;
    // The totals are worked out from the invoice in memory before the head is written, using the
    // company's and the invoice currency's decimals.
    invoice->RecalculateHeadAmounts(database.SoCalcAmountWithoutDecimals(),
                                    database.CompanyDecimals(),
                                    database.CurrencyDecimals(invoice->CurrencyCode));
    // The cast chooses the overload that writes the head row alone. Without it this function would
    // call itself without end.
    UpsertInvoice(database, static_cast<SOHeadValueObject*>(invoice));
    UpsertInvoiceMemos(database, invoice);
    UpsertInvoiceLines(database, invoice);
    UpsertInvoicePayments(database, invoice);
  });
}

void UpsertInvoiceMemos(TvqDefaultDatabase& database, TvqInvoice* invoice) {
  RunInTransaction(database, [&] {
    if (invoice == nullptr) return;
    // All memos of the head are removed, not just the kinds saved next, so a memo of another kind
    // is gone after this step.
    database.DeleteGeMemo(IDTABLESOHEAD, invoice->RecordId, nullptr, kAllMemos, kAllPages);
    SaveHeadMemos(database, *invoice);
  });
}

void UpsertInvoiceLines(TvqDefaultDatabase& database, TvqInvoice* invoice) {
  RunInTransaction(database, [&] {
    LineSICalcOff quiet(tables::SoLineTable(database));
    if (invoice == nullptr) return;
    // The stored lines are deleted first, so that a line taken out of the invoice in memory does
    // not stay behind in the table.
    DeleteInvoiceLines(database, invoice->RecordId);
    for (int i = 0; i < invoice->LineCount(); ++i) {
      TvqInvoiceLine* line = invoice->GetLine(i);
      if (line == nullptr) continue;
      // The lines get the head's id here because a new invoice had none when they were added to
      // it.
      line->HeadId = invoice->RecordId;
      UpsertInvoiceLine(database, line);
    }
  });
}

void UpsertInvoicePayments(TvqDefaultDatabase& database, TvqInvoice* invoice) {
  RunInTransaction(database, [&] {
    if (invoice == nullptr) return;
    // Works as for the lines: old payments are cleared, then each one is tied to the head and
    // written.
    DeleteInvoicePayments(database, invoice->RecordId);
    for (int i = 0; i < invoice->PaymentCount(); ++i) {
      TvqInvoicePayment* payment = invoice->GetPayment(i);
      if (payment == nullptr) continue;
      payment->HeadId = invoice->RecordId;
      UpsertInvoicePayment(database, payment);
    }
  });
}

void UpsertInvoiceLine(TvqDefaultDatabase& database, TvqInvoiceLine* line) {
  RunInTransaction(database, [&] {
    TvqTable& lines = tables::SoLineTable(database);
    // Needed here too, because a single line can be written without going through
    // UpsertInvoiceLines.
    LineSICalcOff quiet(lines);
    if (line == nullptr) return;
    // The cast picks the plain row overload, as for the head. It must leave the table on the
    // written line, since the identifier is read from the current row right after it.
    UpsertInvoiceLine(database, static_cast<SOLineValueObject*>(line));
    // A new line is given its identifier with its number; the text memo is read by the
    // stored one.
    line->LineIdentifier = lookups::FieldInteger(lines, u"LineIdentifier");
    UpsertInvoiceLineMemos(database, line);
    if (line->HasInvoiceLineExtension()) {
      // The memo step used other tables: the line row is found again before it is edited.
      if (!InvoiceLineExists(database, line->HeadId, line->SequenceNumber)) {
        throw Exception(u"The invoice line " + IntToStr(line->SequenceNumber) +
                        u" is gone before its extension is written");
      }
      SetLineExtension(lines, line->InvoiceLineExtension());
    }
  });
}

void UpsertInvoiceLineMemos(TvqDefaultDatabase& database, TvqInvoiceLine* line) {
  if (line == nullptr) return;
  // The line identifier limits the delete to this line's memos; the other lines of the same head
  // keep theirs.
  database.DeleteGeMemo(IDTABLESOLINE, line->HeadId, nullptr, line->LineIdentifier, kAllPages);
  database.InsertUpdateGeMemo(IDTABLESOLINE, line->HeadId, line->LineIdentifier, kLineTextPage,
                              line->InvoiceLineText, kMemoActionNote, nullptr);
}

void UpsertInvoicePayment(TvqDefaultDatabase& database, TvqInvoicePayment* payment) {
  // A null payment stays null through the cast and is turned away by the overload that is called.
  UpsertInvoicePayment(database, static_cast<SORUPaymentValueObject*>(payment));
}

void UpsertVariationTransactions(TvqDefaultDatabase&, TvqInvoiceLine*) {
  // An invoice carries no variation transactions to write.
}

// --- existence and deletes ---

bool InvoiceLineExists(TvqDefaultDatabase& database, int32_t headId, int32_t seqNo) {
  // When it answers true the table stands on the line found. UpsertInvoiceLine and
  // DeleteInvoiceLine rely on that for their edit and delete.
  return lookups::FindExact(tables::SoLineTable(database), sales::kLinesByHead,
                            {Variant::Integer(headId), Variant::Integer(seqNo)});
}

void DeleteInvoiceLines(TvqDefaultDatabase& database, int32_t headId) {
  RunInTransaction(database, [&] {
    DeleteHeadRows(tables::SoLineTable(database), sales::kLinesByHead, headId);
  });
}

void DeleteInvoiceLine(TvqDefaultDatabase& database, int32_t headId, int32_t seqNo) {
  // A line that does not exist is passed over without an error.
  if (InvoiceLineExists(database, headId, seqNo)) tables::SoLineTable(database).Delete();
}

bool InvoicePaymentExists(TvqDefaultDatabase& database, int32_t headId, int32_t paymentTypeId) {
  // The payment index may hold the head alone: the payment mode is looked for inside its rows.
  TvqTable& payments = tables::SORUPaymentTable(database);
  lookups::ShowAllRows(payments, sales::kPaymentsByHead);
  // The search stops at the nearest key, which may belong to a later head. With payments for heads
  // 7 and 9, looking for 8 lands on 9, and the HeadId test in the loop then answers false.
  payments.FindNearest({Variant::Integer(headId)}, false);
  for (; !payments.Eof(); payments.Next()) {
    if (lookups::FieldInteger(payments, u"HeadId") != headId) return false;
    // The table is left on the matching row, which UpsertInvoicePayment goes on to edit.
    if (lookups::FieldInteger(payments, u"PaymentTypeId") == paymentTypeId) return true;
  }
  return false;
}

void DeleteInvoicePayments(TvqDefaultDatabase& database, int32_t headId) {
  RunInTransaction(database, [&] {
    DeleteHeadRows(tables::SORUPaymentTable(database), sales::kPaymentsByHead, headId);
  });
}

bool DoSOInvoiceLinesMatch(TvqDefaultDatabase& database, int32_t invoiceRecordId, bool posted,
                           double& difference) {
  TvqTable& heads = posted ? tables::SoHeadPostedTable(database) : tables::SoHeadTable(database);
  if (!lookups::FindExact(heads, sales::kHeadsById, {Variant::Integer(invoiceRecordId)})) {
    const String id = IntToStr(invoiceRecordId);
    throw Exception(
        posted ? FormatCatalogMessage(u"Finn ekki uppfærðan sölureikning með auðkennið %s",
                                      {id}, 3028946)
               : FormatCatalogMessage(u"Finn ekki opinn sölureikning með auðkennið %s",
                                      {id}, 3028947));
  }
  TvqTable& lines = posted ? tables::SoLinePostedTable(database) : tables::SoLineTable(database);
  double sum = 0;
  {
    // The block ends the range on the lines as soon as the sum is made. The heads table is not
    // moved meanwhile, so the total below still comes from the invoice found above.
    HeadRange range(lines, sales::kLinesByHead, invoiceRecordId);
    for (; !lines.Eof(); lines.Next()) {
      // A line counts with its tax: 1000 net and 240 tax add 1240.
      sum += lookups::FieldFloat(lines, u"NetCurAmount") + lookups::FieldFloat(lines, u"CurTaxAmount");
    }
  }
  // Positive when the head's total is above the sum of its lines, negative when it is below. It is
  // set whether or not the two match, and an invoice without lines gives the whole total.
  difference = lookups::FieldFloat(heads, u"TotalCurAmount") - sum;
  return std::fabs(difference) < (posted ? kPostedTolerance : kOpenTolerance);
}

}  // namespace brennic
