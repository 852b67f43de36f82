// A sales document copied into a new open one, in one transaction over table objects of its own.
#include "companydb/trade/sales_document_copy.h"

#include <cmath>
#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/sales_document_keys.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/variation_collection.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/base_variation_table.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/payment_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers.
constexpr int32_t kDebugMode = 24613, kDebugModeAdmin = 99;
constexpr int32_t kIncReferenceOnQtyDelChange = 24788;  // "SO-_SOINCREFERENCEONQTYDELCHANGE"
// PERSISTENT: TComboBox values of the head and payments.
constexpr int32_t kProjectInvoice = 4, kBackorderType = 1;
constexpr int32_t kOriginMerged = 4, kOriginImported = 5;
constexpr int32_t kPostedBackorderStatus = 3;
constexpr int32_t kHealthInsurancePayment = 11;  // _cbSORUSI
// A line of this type is numbered directly after the line posted before it, see NumberLine.
constexpr int32_t kLinkedLineType = 1;

// A stored or calculated field of the current row.
TvqField& AnyField(const TvqTable& table, const char16_t* name) {
  // The result is dereferenced untested, so the name must be a field of the table; ActiveOn is the
  // variant for a field that may be missing.
  return *table.vqFieldByName(name, true);
}
int32_t Integer(const TvqTable& table, const char16_t* name) {
  return AnyField(table, name).GetAsInteger();
}
String Text(const TvqTable& table, const char16_t* name) {
  return AnyField(table, name).GetAsString();
}
bool ActiveOn(const TvqTable& table, const char16_t* name) {
  const TvqField* field = table.vqFieldByName(name, true);
  return field != nullptr && field->Active();
}
void CopyField(TvqTable& to, const TvqTable& from, const char16_t* name) {
  AnyField(to, name).SetAsVariant(AnyField(from, name).GetAsVariant());
}

// Holds the source tables and the new document's tables for one copy. FindSource must succeed
// first, because CheckReversal and Run read the current row of the source head. Run then writes
// head, lines and payments in that order, since lines and payments need the new head's record id.
// The members also carry state from line to line for the numbering, so an object serves one copy.
class SoDocumentCopy {
 public:
  // CopySoHead fills this by position, so the order of the members must match its braces; two
  // swapped flags would still compile.
  struct Options {
    bool posted, changeSign;
    const TUpdateSoFieldClass* update;
    int32_t newSOType;
    bool skipValidate, fixedPrice, copyAllPayments;
  };

  SoDocumentCopy(TvqDefaultDatabase& database, const Options& options)
      : fDatabase(database), fOptions(options) {
    // Takes both admin rights and the control value 99. It keeps calculation on in a reversal and
    // is passed on to the choice of line recalculation.
    fAdminRecalculation = database.UserHasAdminRights(String()) &&
                          database.GetGeCtrlNumber(kDebugMode) == kDebugModeAdmin;
    if (options.posted) {
      // The posted classes are held through pointers to the open ones, so the copying below is
      // written once for both kinds of source.
      OpenSources<TTableSoPostedHead, TTableSoPostedLine, TTableSOPostedRUPayment>();
    } else {
      OpenSources<TTableSoHead, TTableSoLine, TTableSORUPayment>();
    }
    fHead = database.Factory<TTableSoHead>();
    fLines = database.Factory<TTableSoLine>();
    fPayments = database.Factory<TTableSORUPayment>();
    fHead->DoNotGetInvoiceNumber = true;
    // A reversal starts with calculation off; Run turns it on again for a source in foreign
    // currency.
    SetNoCalc(options.changeSign && !fAdminRecalculation);
    fLines->CreateExtraLine = false;
    fLines->FindNewPrices = false;
    fLines->SkipFabricateOnPost = true;
    fLines->ActiveMaster(fHead.get(), true);
    // CopyLines sets no range of its own: this link is what limits the source lines to the head
    // that FindSource has found.
    fSourceLines->ActiveMaster(fSourceHead.get(), true);
    // These two fields are copied by name for the head and for each line, so they are activated
    // before any row is read.
    AnyField(*fSourceHead, u"MiscString1").SetActive(true);
    AnyField(*fSourceLines, u"TheriakDoctor").SetActive(true);
    // AssignCalcValues on head and lines copies the calculated fields, which is why all four
    // tables need them active.
    if (CopyCalcFields()) {
      for (TvqTable* table : {static_cast<TvqTable*>(fHead.get()), static_cast<TvqTable*>(fLines.get()),
                              static_cast<TvqTable*>(fSourceHead.get()),
                              static_cast<TvqTable*>(fSourceLines.get())}) {
        table->ActivateAllFields();
      }
    }
  }
  ~SoDocumentCopy() {
    // The links go before the tables themselves, on every way out.
    fLines->ActiveMaster(nullptr, false);
    fSourceLines->ActiveMaster(nullptr, false);
  }
  SoDocumentCopy(const SoDocumentCopy&) = delete;
  SoDocumentCopy& operator=(const SoDocumentCopy&) = delete;

  bool FindSource(int32_t recordId) {
    return lookups::FindExact(*fSourceHead, sales::kHeadsById, {Variant::Integer(recordId)});
  }

  // The refusals that come before anything is written.
  void CheckReversal() const {
    // The test looks at the requested type, not the source's, so other reversals, including those
    // with newSOType -1, pass without these refusals.
    if (!fOptions.changeSign || fOptions.newSOType != kProjectInvoice) return;
    if (Text(*fSourceHead, u"ProjectNumber").empty()) {
      throw Exception(FormatCatalogMessage(
          u"Reikningur %s tengist engu verki.%sHér er einungis hægt að bakfæra verkreikninga",
          {IntToStr(Integer(*fSourceHead, u"InvoiceNumber")), String(u"\r\n")}, 3040426));
    }
    if (Integer(*fSourceHead, u"TypeOfSalesOrder") == kCreditInvoice) {
      throw Exception(
          FormatCatalogMessage(u"Ekki er hægt að bakfæra kredit reikning", {}, 3040427));
    }
  }

  int32_t Run() {
    fForeign = fDatabase.IsForeignCurrency(Text(*fSourceHead, u"CurrencyCode"));
    // Has to come before WriteHead, which hands NoCalc on to ClearHeadForInsertLines. Calculation
    // thus stays off just for a reversal in home currency without admin recalculation.
    if (fForeign) SetNoCalc(false);
    // An exception from any step in here, such as the zero rate in PriceInHeadCurrency, undoes the
    // head and the lines already posted.
    return RunInTransaction(fDatabase, [&] {
      WriteHead();
      const int32_t newId = Integer(*fHead, u"RecordId");
      CopyLines(newId);
      CopyPayments(newId);
      // Runs after lines and payments are in place. The option is read this late because Reverse
      // may have switched it on during WriteHead.
      if (!fOptions.skipValidate) fHead->Validate(nullptr);
      return newId;
    });
  }

 private:
  template <class Head, class Line, class Payment>
  void OpenSources() {
    fSourceHead = fDatabase.Factory<Head>();
    fSourceLines = fDatabase.Factory<Line>();
    fSourcePayments = fDatabase.Factory<Payment>();
  }
  bool CopyCalcFields() const { return fOptions.update != nullptr && fOptions.update->CopyCalcField; }
  void SetNoCalc(bool value) {
    fHead->NoCalc = value;
    fLines->NoCalc = value;
  }

  // The source's values are laid over a fresh row, and then the fields that must belong to the new
  // document are set again. The order of the later steps matters, as each may overwrite what an
  // earlier one set.
  void WriteHead() {
    TTableSoHead& head = *fHead;
    const int32_t salesType = fOptions.newSOType == -1 ? Integer(*fSourceHead, u"SalesType")
                                                       : fOptions.newSOType;
    head.SetWorkingSalesType(salesType);
    head.Append();
    // Kept from the fresh row because AssignObjValues brings in the source's values; it is written
    // back below.
    const int32_t invoiceNumber = Integer(head, u"InvoiceNumber");
    head.AssignObjValues(*fSourceHead->Obj(), false);
    head.ClearHeadForInsertLines(!head.NoCalc);
    SOHeadObject& obj = *head.Obj();
    // Cleared for every copy before Reverse, which sets it to the source's invoice number.
    obj.RefCreditInvoiceNumber()->SetAsInteger(0);
    obj.InvoiceNumber()->SetAsInteger(invoiceNumber);
    obj.SalesType()->SetAsInteger(head.WorkingSalesType());
    const int32_t origin = obj.Origin()->GetAsInteger();
    // An imported origin is dropped in every copy, a merged one unless the copy is explicitly made
    // a project invoice: origin 4 stays with newSOType 4 but becomes 0 with -1 or 0.
    if (origin == kOriginImported || (origin == kOriginMerged && fOptions.newSOType != kProjectInvoice))
      obj.Origin()->SetAsInteger(0);
    CopyField(head, *fSourceHead, u"MiscString1");
    if (fOptions.changeSign) Reverse();
    // ResetHeadState must precede SetInvoiceDate, which may set HStatus again after it was zeroed
    // here. ApplyCallerFields comes last so that the caller's invoice date wins over the chosen
    // one.
    ResetHeadState();
    SetInvoiceDate();
    ApplyCallerFields();
    head.Post();
    // Runs after Post and reads the record id of the posted head as the memo's target.
    if (!CopyCalcFields()) {
      fDatabase.CopyGeMemo(fSourceHead->TableID(), Integer(*fSourceHead, u"RecordId"), -1, -1,
                           IDTABLESOHEAD, Integer(head, u"RecordId"), -1, nullptr, nullptr, u"",
                           false);
    }
  }

  // Negates the head and ties it to the invoice it reverses. The recurring group is emptied, so
  // the credit document does not join the source's group.
  void Reverse() {
    fHead->ChangeSign();
    SOHeadObject& obj = *fHead->Obj();
    obj.RefCreditInvoiceNumber()->SetAsInteger(Integer(*fSourceHead, u"InvoiceNumber"));
    obj.RecurringOrderGroup()->SetAsString(String());
    if (!fOptions.skipValidate) {
      // Read after ChangeSign, so this is the kind of the new document. For these three kinds
      // validation is switched off for the whole copy, the lines and the final head check
      // included.
      const int32_t kind = obj.TypeOfSalesOrder()->GetAsInteger();
      fOptions.skipValidate =
          kind == kCreditInvoice || kind == kReturnedGoods || kind == kReversedSettlement;
    }
  }

  // Clears what belongs to the source's own life, such as printing, posting, claims and delivery,
  // so that the copy starts as an open, unprocessed document.
  void ResetHeadState() {
    SOHeadObject& obj = *fHead->Obj();
    obj.PosInvoiceNumber()->SetAsInteger(0);
    obj.CreatedDate()->SetAsInteger(static_cast<int32_t>(UtcTodayRec()));
    for (TvqField* flag : {obj.Checked(), obj.Printed(), obj.Posted(), obj.AutoPosting(),
                           obj.SentByEMail(), obj.UBLCreated()}) {
      flag->SetAsBoolean(false);
    }
    for (TvqField* number :
         {obj.PostedDate(), obj.PostedToGeneralLedger(), obj.GLPostedJournalId(),
          obj.ARTransactionId(), obj.GiroNumber(), obj.ClaimNumber(), obj.EDIOutSerialNumber(),
          obj.DeliveryStatus(), obj.LinkId(), obj.ORMemberFeeRecordId(), obj.InvoiceClaimDate(),
          obj.HStatus(), obj.Sedilgjald()}) {
      number->SetAsVariant(Variant::Integer(0));
    }
    obj.LedgerVoucher()->SetAsString(String());
    if (fDatabase.SORetailUnitVisible()) {
      // The copy belongs to the register of the computer making it, not to the source's.
      obj.RURegisterId()->SetAsString(fDatabase.ComputerRegisterName(String()));
    }
  }

  void SetInvoiceDate() {
    SOHeadObject& obj = *fHead->Obj();
    // The mask turns -1 into 255, so a copy that keeps the source's type lands in the default
    // branch and gets today's date, whatever that type is.
    switch (fOptions.newSOType & 0xFF) {
      case 0:
      case 4:
      case 8:
        obj.InvoiceDate()->SetAsInteger(fDatabase.UserInvoiceDate(true));
        break;
      case kBackorderType:
        // A backorder leaves InvoiceDate as it stands; one made from an open document needs
        // nothing more here.
        if (!fOptions.posted) break;
        obj.HStatus()->SetAsInteger(kPostedBackorderStatus);
        if (fDatabase.GetGeCtrlNumber(kIncReferenceOnQtyDelChange) == 1)
          CopyField(*fHead, *fSourceHead, u"Reference");
        break;
      default:
        obj.InvoiceDate()->SetAsInteger(static_cast<int32_t>(UtcTodayRec()));
        break;
    }
  }

  void ApplyCallerFields() {
    const TUpdateSoFieldClass* update = fOptions.update;
    if (update == nullptr) return;
    SOHeadObject& obj = *fHead->Obj();
    if (!update->Customer.empty()) obj.Customer()->SetAsString(update->Customer);
    if (!update->SalesPerson.empty()) obj.SalesPerson()->SetAsString(update->SalesPerson);
    if (update->InvoiceDate != 0) obj.InvoiceDate()->SetAsInteger(update->InvoiceDate);
    // Just the first letter counts: "ja" sets the flag, any other text clears it, and an empty
    // text leaves the copied value.
    if (!update->Inuse.empty())
      obj.InUse()->SetAsBoolean(UpperCase(update->Inuse.substr(0, 1)) == u"J");
    if (!update->Address4.empty()) obj.CAddress4()->SetAsString(update->Address4);
    if (update->CopyCalcField) fHead->AssignCalcValues(*fSourceHead);
  }

  void CopyLines(int32_t newId);
  void CopyLine(int32_t newId);
  void PriceInHeadCurrency();
  void ReverseLine();
  void Recalculate(TvqField* sender, bool findNewPrice, TCalcLineType kind);
  void RecalculateCopiedLine();
  void NumberLine();
  void FinishLine(int32_t newId);
  void CopyPayments(int32_t newId);

  TvqDefaultDatabase& fDatabase;
  Options fOptions;
  bool fAdminRecalculation = false;
  // Known once Run has read the source head's currency; false until then.
  bool fForeign = false;
  std::unique_ptr<TTableSoHead> fHead, fSourceHead;
  std::unique_ptr<TTableSoLine> fLines, fSourceLines;
  std::unique_ptr<TvqTable> fPayments, fSourcePayments;
  // The sequence number of the line posted last; the fee item waiting for its line.
  std::optional<int32_t> fLastSequence;
  std::optional<std::pair<String, int32_t>> fPendingFee;
};

// The lines must be taken in table order, because NumberLine relies on what FinishLine remembered
// of the line before.
void SoDocumentCopy::CopyLines(int32_t newId) {
  for (fSourceLines->First(); !fSourceLines->Eof(); fSourceLines->Next()) CopyLine(newId);
}

// Builds one line from the source's current row. Price and sign are settled before the
// recalculation, which works from them; the texts and calculated values follow it, so that it
// cannot replace them; the number is set last before Post.
void SoDocumentCopy::CopyLine(int32_t newId) {
  TTableSoLine& line = *fLines;
  const TTableSoLine& source = *fSourceLines;
  line.Append();
  line.AssignObjValues(*source.Obj(), *fHead->Obj());
  SOLineObject& obj = *line.Obj();
  // The new head's id must replace the source's, or the line would belong to the old document.
  obj.HeadId()->SetAsInteger(newId);
  CopyField(line, source, u"LineType");
  obj.DeliveryStatus()->SetAsInteger(0);
  obj.KeepPriceFixed()->SetAsBoolean(fOptions.fixedPrice);
  PriceInHeadCurrency();
  // The amount is a field that a line class may lack or leave inactive, so both sides are tested.
  if (ActiveOn(line, u"SIAmount") && ActiveOn(source, u"SIAmount"))
    CopyField(line, source, u"SIAmount");
  if (fOptions.changeSign) ReverseLine();
  CopyField(line, source, u"TheriakDoctor");
  RecalculateCopiedLine();
  // The fraction is cut toward zero: 2.7 gives 2, and a reversed -2.7 gives -2.
  line.CreateXSerials(static_cast<int32_t>(std::trunc(obj.Quantity()->GetAsFloat())));
  if (!fOptions.skipValidate) line.Validate(nullptr);
  // A blank source text is skipped, so it does not wipe out what the new line already holds.
  for (const char16_t* name : {u"CustItemCode", u"EDIOrderNumber"}) {
    if (!Text(source, name).empty()) CopyField(line, source, name);
  }
  if (CopyCalcFields()) line.AssignCalcValues(*fSourceLines);
  if (Integer(source, u"UNDOrderNumber") != 0) CopyField(line, source, u"UNDOrderNumber");
  NumberLine();
  line.Post();
  FinishLine(newId);
}

// A source priced in another currency than the new customer's gets its price in the line's rate.
void SoDocumentCopy::PriceInHeadCurrency() {
  ARCustomerObject* customer = fHead->CustomerObj();
  // Compared are the source head's currency and that of the new head's customer; when they match,
  // the copied prices stand.
  if (CompareTextIcelandic(Text(*fSourceHead, u"CurrencyCode"),
                           customer->CurrencyCode()->GetAsString()) == 0) {
    return;
  }
  SOLineObject& obj = *fLines->Obj();
  const double exchange = obj.Exchange()->GetAsFloat();
  // A zero rate would store an infinite price: the copy fails and rolls back instead.
  if (exchange == 0) throw Exception(u"Gengi línu er 0: ekki er hægt að reikna verð í mynt");
  // Divides the source's unit price by the new line's rate: 13000 at rate 130 gives 100, and with
  // 24% tax 124.
  const double foreign = fSourceLines->Obj()->UnitPrice()->GetAsFloat() / exchange;
  obj.UnitPriceForeign()->SetAsFloat(foreign);
  obj.UnitPriceForeignWithTax()->SetAsFloat(foreign * (1 + obj.TaxPercent()->GetAsFloat() / 100));
}

// Turns the quantity around, so 3 becomes -3 and -3 becomes 3, and lets the calculation bring the
// amounts along. The SIAmount share and the variation items are negated separately.
void SoDocumentCopy::ReverseLine() {
  TTableSoLine& line = *fLines;
  SOLineObject& obj = *line.Obj();
  obj.Quantity()->SetAsFloat(-obj.Quantity()->GetAsFloat());
  Recalculate(obj.Quantity(), false, TCalcLineType::_cltConvert);
  if (ActiveOn(line, u"SIAmount")) {
    TvqField& share = AnyField(line, u"SIAmount");
    share.SetAsFloat(-share.GetAsFloat());
  }
  line.Variations().ChangeVariationItemsSign();
}

// The one way into the sales line calculation here. The sender names the field the calculation
// starts from, either Quantity or Exchange.
void SoDocumentCopy::Recalculate(TvqField* sender, bool findNewPrice, TCalcLineType kind) {
  TTableSoLine& line = *fLines;
  fDatabase.CalculateSalesLine(*fHead->Obj(), *line.Obj(), line.CustomerObj(), line.Initemsobj(),
                               sender, findNewPrice, kind, true, false);
}

// Up to two passes, and possibly none: the caller's choice first, then the follow-up, which works
// on the result of the first. New prices are looked up just when the caller chose
// _cltRefreshPrices.
void SoDocumentCopy::RecalculateCopiedLine() {
  const CopiedLineRecalculation choice = ChooseCopiedLineRecalculation(
      fOptions.changeSign, fOptions.update, fAdminRecalculation, fForeign);
  SOLineObject& obj = *fLines->Obj();
  if (choice.byCaller) {
    Recalculate(obj.Quantity(), *choice.byCaller == TCalcLineType::_cltRefreshPrices,
                *choice.byCaller);
  }
  if (choice.then) {
    Recalculate(choice.thenFromExchange ? obj.Exchange() : obj.Quantity(), false, *choice.then);
  }
}

// A linked line gets the number after the last posted one: after 200 comes 201. Otherwise a line
// with the awaited fee item takes the number reserved for it. In all other cases, such as a linked
// line that opens the document, the number is left alone.
void SoDocumentCopy::NumberLine() {
  SOLineObject& obj = *fLines->Obj();
  if (fLastSequence && obj.LineType()->GetAsInteger() == kLinkedLineType) {
    obj.SequenceNumber()->SetAsInteger(*fLastSequence + 1);
  } else if (fPendingFee &&
             CompareTextIcelandic(obj.ItemCode()->GetAsString(), fPendingFee->first) == 0) {
    obj.SequenceNumber()->SetAsInteger(fPendingFee->second);
  }
}

// Does what needs the posted line and remembers its number for the next one. The source must still
// be on the same row.
void SoDocumentCopy::FinishLine(int32_t newId) {
  TTableSoLine& line = *fLines;
  TTableSoLine& source = *fSourceLines;
  const int32_t sequence = line.Obj()->SequenceNumber()->GetAsInteger();
  fLastSequence = sequence;
  // A fabrication number of 0 means the source line has no fabrication to repeat.
  if (const int32_t fabrication = source.Obj()->FabricationNumber()->GetAsInteger(); fabrication != 0)
    line.FabricateFromNumber(fabrication, source.Obj()->Quantity()->GetAsFloat());
  if (!CopyCalcFields()) {
    fDatabase.CopyGeMemo(source.TableID(), Integer(*fSourceHead, u"RecordId"),
                         Integer(source, u"LineIdentifier"), -1, IDTABLESOLINE, newId,
                         Integer(line, u"LineIdentifier"), nullptr, nullptr, u"", false);
  }
  const String fee = source.Initemsobj().ExtraFeeItemCode()->GetAsString();
  // The reservation lasts for one line: each line replaces or drops it. If a line numbered 300 has
  // an item with a fee, 301 waits for that fee item, and is lost if the next line is something
  // else.
  if (fee.empty()) {
    fPendingFee.reset();
  } else {
    fPendingFee.emplace(fee, sequence + 1);
  }
}

// Both ends of the range are the source head's id, so just its payments are visited. Unless all
// are wanted, only the health insurance ones go along.
void SoDocumentCopy::CopyPayments(int32_t newId) {
  TvqTable& source = *fSourcePayments;
  const int32_t sourceId = Integer(*fSourceHead, u"RecordId");
  source.SetIndexNumber(sales::kPaymentsByHead);
  source.SetRange({Variant::Integer(sourceId)}, {Variant::Integer(sourceId)});
  for (source.First(); !source.Eof(); source.Next()) {
    if (!fOptions.copyAllPayments && Integer(source, u"PaymentType") != kHealthInsurancePayment)
      continue;
    fPayments->Append();
    fPayments->AssignValues(source, -1);
    // Must follow AssignValues, which brings the source's values into the new row.
    AnyField(*fPayments, u"HeadId").SetAsInteger(newId);
    fPayments->Post();
  }
}

}  // namespace

int32_t CopySoHead(TvqDefaultDatabase& database, int32_t recordId, bool posted, bool changeSign,
                   const TUpdateSoFieldClass* updateField, int32_t newSOType, bool skipValidate,
                   bool fixedPrice, bool copyAllPayments) {
  // Keeps the updateField pointer without copying its target, which must therefore live until the
  // call returns.
  SoDocumentCopy copy(database, {posted, changeSign, updateField, newSOType, skipValidate,
                                 fixedPrice, copyAllPayments});
  // Leaves before the transaction starts, so an unknown id writes nothing.
  if (!copy.FindSource(recordId)) return -1;
  copy.CheckReversal();
  return copy.Run();
}

}  // namespace brennic
