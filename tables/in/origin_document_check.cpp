// The origin-document check of an inventory transaction: the row held against the posted sales
// invoice, inventory journal, project journal, project invoice or goods receipt that made it.
// It writes IntegrityErrorMsg (the first mismatch, empty when the row matches) and DeleteList
// (record ids of duplicated rows, each followed by ";"); it reads only. Every range it sets on a
// shared table is removed on every way out.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/generated/po_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_trans_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the origins of value list 29 that are checked, and the list itself.
constexpr int32_t kOriginList = 29;
constexpr int32_t kSalesInvoice = 3, kInJournal = 5, kProjectJournal = 8, kProjectInvoice = 11,
                  kFabrication = 16, kPostedProjectJournal = 20, kPostedGoodsReceipt = 27;
constexpr int32_t kDocumentLinesByHead = 0;
// This index starts with origin and head id; FindSalesInvoiceDuplicates adds the line number as
// the third part of the key.
constexpr int32_t kTransByOrigin = 1;
constexpr int32_t kTransferCode = 1;
// An exclusive limit: the list stays shorter than this, its semicolons included.
constexpr size_t kDeleteListLength = 80;

// Serves the messages only; the comparisons use the unrounded quantities.
String QuantityText(double quantity) {
  return RemoveChar(FromAnsi(FormatFloatFixed(13, 2, true, quantity)), u' ');
}

// The lines of a head whose field has the value (index 0): how many, the first one's item and
// the sum of their quantities.
struct MatchingLines {
  int count = 0;
  // Stays empty when nothing matches, and says nothing about the later matches when there are
  // several.
  String itemCode;
  double quantity = 0;
};

// Scans all lines of the head, as the compared field is not part of the range. A text value is
// compared by Icelandic collation, any other as an integer. With LineIdentifiers 4, 4 and 7 and
// quantities 2, 3 and 5, a search for 4 gives count 2, quantity 5 and the item of the first line.
// The scan moves the shared table to its end, so callers must use the result and not the table's
// current row.
MatchingLines LinesWith(TvqTable& lines, int32_t headId, const char16_t* field, const Variant& value,
                        const char16_t* itemField, const char16_t* quantityField) {
  MatchingLines found;
  const std::vector<Variant> key = {Variant::Integer(headId)};
  lines.SetIndexNumber(kDocumentLinesByHead);
  lines.SetRange(key, key);
  // The guard also cancels the range when reading a line throws; otherwise the next user of the
  // table would see only this head's lines.
  RestoreOnExit noRange([&lines] { lines.CancelRange(); });
  for (lines.First(); !lines.Eof(); lines.Next()) {
    TvqField* compared = lines.vqFieldByName(field);
    const bool same = value.IsText()
                          ? CompareTextIcelandic(compared->GetAsString(), value.AsString()) == 0
                          : compared->GetAsInteger() == value.AsInteger();
    if (!same) continue;
    if (++found.count == 1) found.itemCode = lines.vqFieldByName(itemField)->GetAsString();
    found.quantity += lines.vqFieldByName(quantityField)->GetAsFloat();
  }
  return found;
}

// The messages of one origin. The last two end in a colon and a space because the value is
// appended to them.
struct OriginTexts {
  const char16_t *headMissing, *lineMissing, *otherItem, *otherQuantity;
};

}  // namespace

// One check of one row. Run picks the method by origin, and a message left empty means that no
// mismatch was found. The company may be null: Run tests it before calling a method that needs it,
// so those methods must not be called directly without a company. The row is held by reference and
// must outlive the check.
struct OriginDocumentCheck {
  TvqDefaultDatabase* company;
  InTransObject& row;
  String message, deleteList;

  String Item() const { return row.ItemCode()->GetAsString(); }
  int32_t HeadId() const { return row.HeadId()->GetAsInteger(); }
  int32_t Number() const { return row.SequenceNumber()->GetAsInteger(); }
  double Quantity() const { return row.Quantity()->GetAsFloat(); }

  // The line found holds itemCode and lineQuantity; expected is what the row makes of it.
  void CompareLine(const OriginTexts& texts, const String& itemCode, double lineQuantity,
                   double expected, double shown) {
    // The item is tested first, so a line that differs in both item and quantity reports only the
    // item. The shown quantity goes into the text and takes no part in the test.
    if (CompareTextIcelandic(itemCode, Item()) != 0) {
      message = String(texts.otherItem) + itemCode;
    } else if (!AmountsEqual(lineQuantity, expected)) {
      message = String(texts.otherQuantity) + QuantityText(shown);
    }
  }

  void FromMatches(const OriginTexts& texts, const MatchingLines& lines, const String& ambiguous) {
    if (lines.count == 0) {
      message = texts.lineMissing;
    } else if (lines.count > 1) {
      message = u"Margræðni: Það eru " + IntToStr(lines.count) + ambiguous + IntToStr(Number());
    } else {
      // The sign is turned because a sale takes goods out: a line of 5 matches a row of -5.
      CompareLine(texts, lines.itemCode, lines.quantity, -Quantity(), lines.quantity);
    }
  }

  void SalesInvoice() {
    const OriginTexts texts{u"Uppfærður sölureikningur finnst ekki", u"Uppfærð sölureikningslína finnst ekki",
                            u"Uppfærð sölureikningslína: Annað vörunúmer: ",
                            u"Uppfærð sölureikningslína: Annað magn: "};
    if (!company->SOPostedHeadExists(HeadId(), false)) {
      message = texts.headMissing;
      return;
    }
    TvqTable& lines = tables::SoLinePostedTable(*company);
    if (company->SOPostedLineExists(HeadId(), Number()) &&
        lines.vqFieldByName(u"SequenceNumber")->GetAsInteger() ==
            lines.vqFieldByName(u"LineIdentifier")->GetAsInteger()) {
      const double quantity = lines.vqFieldByName(u"Quantity")->GetAsFloat();
      CompareLine(texts, lines.vqFieldByName(u"ItemCode")->GetAsString(), quantity, -Quantity(), quantity);
      return;
    }
    FromMatches(texts, LinesWith(lines, HeadId(), u"LineIdentifier", Variant::Integer(Number()), u"ItemCode", u"Quantity"),
                u" línur á reikningnum þar sem \"Númer línu\"(LineIdentifier) er ");
  }

  void InJournal() {
    const OriginTexts texts{u"Uppfærð birgðabók finnst ekki", u"Uppfærð birgðabókarlína finnst ekki",
                            u"Birgðabókarlína: Annað vörunúmer: ", u"Birgðabókarlína: Annað magn: "};
    if (!company->InPostedJournalExists(HeadId(), false)) {
      message = texts.headMissing;
      return;
    }
    int32_t number = Number();
    double quantity = Quantity();
    // A transfer line makes its outgoing row under its own number, its incoming row under the next.
    if (row.TransactionCode()->GetAsInteger() == kTransferCode) {
      if (quantity < 0) {
        quantity = -quantity;
      } else {
        number -= 1;
      }
    }
    if (!company->InPostedJournalLineExists(HeadId(), number, false)) {
      message = texts.lineMissing;
      return;
    }
    TvqTable& lines = tables::InPostedJournalLineTable(*company);
    // Journal lines carry the same sign as the row, so nothing is negated here as it is for sales.
    CompareLine(texts, lines.vqFieldByName(u"ItemCode")->GetAsString(),
                lines.vqFieldByName(u"Qantity")->GetAsFloat(), quantity, quantity);
  }

  void ProjectJournal() {
    const OriginTexts texts{u"Verkbók finnst ekki", u"Verkbókarlína finnst ekki", u"Verkbókarlína: Annað vörunúmer: ",
                            u"Verkbókarlína: Annað magn: "};
    if (!company->PjJournalExists(HeadId(), false)) {
      message = texts.headMissing;
      return;
    }
    // These lines are searched by LineIdentifier alone, so several may match and FromMatches has
    // to deal with that.
    FromMatches(texts,
                LinesWith(tables::PjJournalLineTable(*company), HeadId(), u"LineIdentifier",
                          Variant::Integer(Number()), u"ItemNumber", u"QuantityItem"),
                u" línur í verkbókinni þar sem \"Númer línu\"(LineIdentifier) er ");
  }

  void PostedProjectJournal() {
    const OriginTexts texts{u"Uppfærð verkbók finnst ekki", u"Uppfærð verkbókarlína finnst ekki",
                            u"Uppfærð verkbókarlína: Annað vörunúmer: ", u"Uppfærð verkbókarlína: Annað magn: "};
    if (!company->PjPostedJournalExists(HeadId(), false)) {
      message = texts.headMissing;
    } else if (!company->PjPostedJournalLineExists(HeadId(), Number(), false)) {
      message = texts.lineMissing;
    } else {
      TvqTable& lines = tables::PjPostedJournalLineTable(*company);
      const double quantity = lines.vqFieldByName(u"QuantityItem")->GetAsFloat();
      CompareLine(texts, lines.vqFieldByName(u"ItemNumber")->GetAsString(), quantity, -Quantity(), quantity);
    }
  }

  void GoodsReceipt() {
    const OriginTexts texts{u"Uppfærð vörumóttaka finnst ekki", u"Uppfærð vörumóttökulína finnst ekki",
                            u"Uppfærð vörumóttökulína: Annað vörunúmer: ",
                            u"Uppfærð vörumóttökulína: Annað magn: "};
    if (!company->PoJournalExists(HeadId(), true, false)) {
      message = texts.headMissing;
      return;
    }
    // Read while the head table still stands on the receipt that PoJournalExists found.
    const bool credit = tables::PPostedOrderJournalHeadTable(*company).vqFieldByName(u"DebCred")->GetAsInteger() == 1;
    if (!company->PoJournalLineExists(HeadId(), Number(), true, false)) {
      message = texts.lineMissing;
      return;
    }
    TvqTable& lines = tables::PPostedOrderJournalLineTable(*company);
    double quantity = lines.vqFieldByName(u"Quantity")->GetAsFloat();
    // A receipt brings goods in, so line and row normally share their sign. On a credit receipt
    // the line is turned: a line of 4 must match a row of -4, and a mismatch shows the turned
    // figure.
    if (credit) quantity = -quantity;
    CompareLine(texts, lines.vqFieldByName(u"InputCode")->GetAsString(), quantity, Quantity(), quantity);
  }

  // Compares sums instead of single lines: all invoice lines of the item against all rows of this
  // origin, invoice and item. Lines of 2 and 3 match rows of -2 and -3, and would match a single
  // row of -5 as well. When the sums agree, the search goes on for sales-invoice rows that book
  // the same lines.
  void ProjectInvoice() {
    if (!company->SOPostedHeadExists(HeadId(), false)) {
      message = u"Verkreikningur finnst ekki";
      return;
    }
    const uint32_t invoiceDate = tables::SoHeadPostedTable(*company).vqFieldByName(u"InvoiceDate")->GetAsDate();
    TvqTable& salesLines = tables::SoLinePostedTable(*company);
    const MatchingLines invoiced =
        LinesWith(salesLines, HeadId(), u"ItemCode", Variant::Str(Item()), u"ItemCode", u"Quantity");
    if (invoiced.count == 0) {
      message = u"Verkreikningslína með þessu vörunúmeri finnst ekki";
      return;
    }
    TvqTable& trans = tables::IntransLookupTable(*company);
    const std::vector<Variant> key = {Variant::Integer(kProjectInvoice), Variant::Integer(HeadId())};
    trans.SetIndexNumber(kTransByOrigin);
    trans.SetRange(key, key);
    double transQuantity = 0;
    // Ends up as the item's last row in index order, which is the one proposed for deletion below.
    int32_t lastRecordId = 0;
    {
      // The inner block drops the range before FindSalesInvoiceDuplicates uses the same table to
      // look for keys of another origin, which lie outside it.
      RestoreOnExit noRange([&trans] { trans.CancelRange(); });
      for (trans.First(); !trans.Eof(); trans.Next()) {
        if (CompareTextIcelandic(trans.vqFieldByName(u"ItemCode")->GetAsString(), Item()) != 0) continue;
        transQuantity += trans.vqFieldByName(u"Quantity")->GetAsFloat();
        lastRecordId = trans.vqFieldByName(u"RecordId")->GetAsInteger();
      }
    }
    if (AmountsEqual(transQuantity, -invoiced.quantity)) {
      FindSalesInvoiceDuplicates(salesLines, trans);
      return;
    }
    // The two quantities have opposite signs, so their sum is the difference: 5 invoiced and -10
    // booked gives -5.
    message = u"Verkreikn magn: " + QuantityText(invoiced.quantity) + u" InTrans magn: " +
              QuantityText(transQuantity) + u" Munur: " + QuantityText(invoiced.quantity + transQuantity);
    // Recognises an invoice booked exactly twice. With 5 invoiced and two rows of -5, the total is
    // -10 and half of it, negated, is 5 again. The row must also hold -5 itself and carry the
    // invoice's date; then one record id is listed. Any other mismatch gives the message alone.
    if (row.JournalDate()->GetAsDate() == invoiceDate && AmountsEqual(invoiced.quantity, -Quantity()) &&
        AmountsEqual(-transQuantity / 2, invoiced.quantity)) {
      deleteList = IntToStr(lastRecordId) + u";";
    }
  }

  // Each invoice line of the item that a sales-invoice row books too.
  void FindSalesInvoiceDuplicates(TvqTable& salesLines, TvqTable& trans) {
    // The identifiers are gathered first, so the range on the invoice lines is already gone when
    // the transactions are searched.
    std::vector<int32_t> identifiers;
    {
      const std::vector<Variant> key = {Variant::Integer(HeadId())};
      salesLines.SetIndexNumber(kDocumentLinesByHead);
      salesLines.SetRange(key, key);
      RestoreOnExit noRange([&salesLines] { salesLines.CancelRange(); });
      for (salesLines.First(); !salesLines.Eof(); salesLines.Next()) {
        if (CompareTextIcelandic(salesLines.vqFieldByName(u"ItemCode")->GetAsString(), Item()) == 0)
          identifiers.push_back(salesLines.vqFieldByName(u"LineIdentifier")->GetAsInteger());
      }
    }
    trans.SetIndexNumber(kTransByOrigin);
    for (int32_t identifier : identifiers) {
      if (!trans.Findkey({Variant::Integer(kSalesInvoice), Variant::Integer(HeadId()), Variant::Integer(identifier)}))
        continue;
      // Each hit starts the message anew, so the text of the last hit is the one that stays.
      message = u"Villa: Einnig til sölureikningslína.";
      const String hitItem = trans.vqFieldByName(u"ItemCode")->GetAsString();
      // A hit with another item is reported with its code but never listed for deletion.
      if (CompareTextIcelandic(hitItem, Item()) != 0) {
        message += u" Vörunr: " + hitItem;
        continue;
      }
      const String id = IntToStr(trans.vqFieldByName(u"RecordId")->GetAsInteger());
      // The 1 stands for the semicolon. With 70 characters in the list an id of 8 digits makes 79
      // and fits, while one of 9 makes 80 and is left out. A shorter id that comes later may still
      // be added.
      if (deleteList.size() + id.size() + 1 < kDeleteListLength) deleteList += id + u";";
    }
  }

  // An origin without a check gets a message of its own, so that it is not mistaken for a row that
  // matched.
  void NotChecked(int32_t origin) {
    String text;
    EnumValueText(kOriginList, origin, false, text, true);
    message = u"Ekki villuprófaður uppruni \"" + text + u"\"";
  }

  // Without a company no document can be looked up, so each checked origin reports its head as
  // missing. The casts to void give both branches of the conditional the same type.
  void Run() {
    const int32_t origin = row.Origin()->GetAsInteger();
    switch (origin) {
      case kSalesInvoice: return company ? SalesInvoice() : void(message = u"Uppfærður sölureikningur finnst ekki");
      case kInJournal: return company ? InJournal() : void(message = u"Uppfærð birgðabók finnst ekki");
      case kProjectJournal: return company ? ProjectJournal() : void(message = u"Verkbók finnst ekki");
      case kProjectInvoice: return company ? ProjectInvoice() : void(message = u"Verkreikningur finnst ekki");
      // Fabrication rows are accepted without a check: the message stays empty, as for a match.
      case kFabrication: return;
      case kPostedProjectJournal:
        return company ? PostedProjectJournal() : void(message = u"Uppfærð verkbók finnst ekki");
      case kPostedGoodsReceipt:
        return company ? GoodsReceipt() : void(message = u"Uppfærð vörumóttaka finnst ekki");
      default: return NotChecked(origin);
    }
  }
};

void TTableINTrans::CheckOriginDocument() {
  TvqField* message = vqFieldByName(u"IntegrityErrorMsg", true);
  TvqField* deleteList = vqFieldByName(u"DeleteList", true);
  // Both fields are needed; if either is missing, nothing is checked or changed.
  if (message == nullptr || deleteList == nullptr) return;
  // Cleared before the check, so an exception in Run does not leave an earlier result standing.
  message->SetAsString(String());
  deleteList->SetAsString(String());
  OriginDocumentCheck check{Company(), *fObj, String(), String()};
  check.Run();
  message->SetAsString(check.message);
  deleteList->SetAsString(check.deleteList);
}

}  // namespace brennic
