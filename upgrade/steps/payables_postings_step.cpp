// Step 475: the ledger postings of AP invoices dated 1.4.2021 to 1.6.2022 get the invoice's
// number, vendor and reference again. For each posted line the first ledger row of its period,
// department, account, voucher and date with the line's amount and text is corrected, and then
// the counter posting that follows it gets the invoice number. Rows are posted one by one.
#include <cmath>
#include <memory>
#include <optional>

#include "companydb/default_database.h"
#include "companydb/row_fields.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// A number in the form the ledger's class stores it in field. The ledger is opened as a generic
// table, whose fields do not justify what they are given, so the kernel's rule is applied here.
String LedgerForm(const TvqField& field, const String& number) {
  return RightJustified(number, RightJustWidth(field));
}

struct TLedgerRow {
  int32_t origin = 0;
  int32_t headId = 0;
  double sequenceNumber = 0;
};

class TPayablesPostings {
 public:
  explicit TPayablesPostings(TvqDefaultDatabase& database)
      : fDatabase(database),
        fHeads(database.Factory<TTableAPInvoicePostedHead>()),
        fLines(database.Factory<TTableAPInvoicePostedLine>()),
        fLedger(database.Factory(IDTABLEGLTRANSACTIONS, u"COMPANY")) {
    for (TvqTable* table : {static_cast<TvqTable*>(fHeads.get()),
                            static_cast<TvqTable*>(fLines.get()), fLedger.get()}) {
      table->SetBoolProp(tbpDoNotCalcFields, true);
    }
    fLines->ActiveMaster(fHeads.get(), true);
  }
  ~TPayablesPostings() { fLines->ActiveMaster(nullptr, false); }
  TPayablesPostings(const TPayablesPostings&) = delete;
  TPayablesPostings& operator=(const TPayablesPostings&) = delete;

  void Run(const TStepContext& context) {
    fHeads->SetIndexNumber(2);
    fHeads->SetRange({Variant::Date(EncodeDate(2021, 4, 1))},
                     {Variant::Date(EncodeDate(2022, 6, 1))});
    StartStepPhase(context, 0, fHeads->GetRecordCount());
    uint32_t lastDate = 0;
    bool first = true;
    for (fHeads->First(); !fHeads->Eof(); fHeads->Next()) {
      AdvanceStep(context);
      const uint32_t date = fHeads->vqFieldByName(u"InvoiceDate")->GetAsDate();
      if (first || date != lastDate) {
        fPeriodId = IntToStr(fDatabase.AccountPeriodIdForDate(date));
        lastDate = date;
        first = false;
      }
      for (fLines->First(); !fLines->Eof(); fLines->Next()) CorrectLine();
    }
  }

 private:
  void CorrectLine() {
    const std::optional<TLedgerRow> match = CorrectFirstMatch();
    fLedger->CancelRange();
    if (match) CorrectCounterPosting(*match);
  }

  // The ledger row of the line, corrected when it needs it; none when there is no such row.
  std::optional<TLedgerRow> CorrectFirstMatch() {
    // The head's vendor and voucher in the ledger's form: a head an earlier writer stored
    // unpadded would otherwise range on no row, and give a sub-account no ledger look-up finds.
    const String vendor = LedgerForm(Ledger(u"SubAccount"), TextOf(*fHeads, u"Vendor"));
    const String voucher = LedgerForm(Ledger(u"Voucher"), TextOf(*fHeads, u"Voucher"));
    const String invoiceNumber = TextOf(*fHeads, u"InvoiceNumber");
    const bool vendorLine = fLines->vqFieldByName(u"InvoiceLineType")->GetAsInteger() == 0;
    const double amount = fLines->vqFieldByName(u"CurAmount")->GetAsFloat();
    const String text = TextOf(*fLines, u"Text");
    fLedger->SetIndexNumber(9);
    fLedger->SetRange({Variant::Str(fPeriodId), Variant::Str(TextOf(*fLines, u"Dim1")),
                       Variant::Str(TextOf(*fLines, u"Account")),
                       Variant::Str(voucher),
                       Variant::Date(DateRecToDateTime(
                           fLines->vqFieldByName(u"InvoiceDate")->GetAsDate()))});
    for (fLedger->First(); !fLedger->Eof(); fLedger->Next()) {
      if (std::abs(Ledger(u"CurAmount").GetAsFloat() - amount) >= 0.0001) continue;
      if (!SameText(Ledger(u"Text").GetAsString(), text)) continue;
      const TLedgerRow row{Ledger(u"Origin").GetAsInteger(), Ledger(u"HeadId").GetAsInteger(),
                           Ledger(u"SequenceNumber").GetAsFloat()};
      const bool subAccountRight =
          SameText(Ledger(u"SubAccount").GetAsString(), vendor) || !vendorLine;
      if (subAccountRight && SameText(Ledger(u"InvoiceNumber").GetAsString(), invoiceNumber)) {
        return row;
      }
      fLedger->Edit();
      if (vendorLine) Ledger(u"SubAccount").SetAsString(vendor);
      Ledger(u"InvoiceNumber").SetAsString(invoiceNumber);
      Ledger(u"Reference").SetAsString(TextOf(*fLines, u"Reference"));
      fLedger->Post();
      return row;
    }
    return std::nullopt;
  }

  void CorrectCounterPosting(const TLedgerRow& row) {
    fLedger->SetIndexNumber(1);
    if (!fLedger->Findkey({Variant::Integer(row.origin), Variant::Integer(row.headId),
                           Variant::Double(row.sequenceNumber + 1)})) {
      return;
    }
    const String invoiceNumber = TextOf(*fHeads, u"InvoiceNumber");
    if (!SameText(Ledger(u"Text").GetAsString(), TextOf(*fHeads, u"Text"))) return;
    if (SameText(Ledger(u"InvoiceNumber").GetAsString(), invoiceNumber)) return;
    fLedger->Edit();
    Ledger(u"InvoiceNumber").SetAsString(invoiceNumber);
    fLedger->Post();
  }

  TvqField& Ledger(const char16_t* name) { return *fLedger->vqFieldByName(name); }

  TvqDefaultDatabase& fDatabase;
  std::unique_ptr<TTableAPInvoicePostedHead> fHeads;
  std::unique_ptr<TTableAPInvoicePostedLine> fLines;
  std::unique_ptr<TvqTable> fLedger;
  String fPeriodId;
};

}  // namespace

void Step475PayablesPostings(TStepContext& context) {
  TPayablesPostings(context.Company.CompanyDatabase()).Run(context);
}

}  // namespace brennic
