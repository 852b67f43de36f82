// Steps on the serial-number register and its transactions: the transfer statuses of 344, the
// invoices of 416 and the warranty ends of 435.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "tables/in/serial_number_tables.h"
#include "tables/so/so_head_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_fields.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

constexpr int32_t kSerialByItemIndex = 1;      // serials: (ItemCode, SerialNumber)
constexpr int32_t kTransByItemIndex = 1;       // transactions: (ItemCode, SerialNumber)
constexpr int32_t kTransBySerialIndex = 2;     // transactions: (SerialNumber, ItemCode)
constexpr size_t kSerialNumbersText = 1;       // "Laga seríalnúmer."
constexpr size_t kTransferStatusText = 0;      // "Leiðrétti hreyfingar seríalnúmera."

// PERSISTENT: the transfer statuses of a link (none, out of stock, into stock) and the sales types
// of a debit invoice and of a reversed credit note, which take the serial out of stock.
constexpr int32_t kStatusNone = 0;
constexpr int32_t kStatusOut = 1;
constexpr int32_t kStatusIn = 2;
constexpr int32_t kDebitInvoice = 0;
constexpr int32_t kReversedCredit = 4;

bool IsReturnType(int32_t typeOfSalesOrder) {
  return typeOfSalesOrder >= 1 && typeOfSalesOrder <= 3;  // credit, returned, reversed
}

// Brings the serial's invoice in line with the posted sales heads that its links name, newest
// link first.
void RelinkSerialInvoice(TvqTable& serial, TvqTable& links, TvqTable& postedHeads) {
  links.SetRange({FieldOf(serial, u"SerialNumber").GetAsVariant(),
                  FieldOf(serial, u"ItemCode").GetAsVariant()});
  for (links.Last(); !links.Bof(); links.Prior()) {
    if (FieldOf(links, u"LinkToTable").GetAsInteger() != IDTABLESOPOSTEDLINE) continue;
    if (!postedHeads.Findkey({Variant::Integer(FieldOf(links, u"LinkToRecordId").GetAsInteger())})) {
      continue;
    }
    const int32_t headInvoice = FieldOf(postedHeads, u"InvoiceNumber").GetAsInteger();
    const int32_t serialInvoice = FieldOf(serial, u"InvoiceNumber").GetAsInteger();
    if (IsReturnType(FieldOf(postedHeads, u"TypeOfSalesOrder").GetAsInteger()) &&
        headInvoice >= serialInvoice) {
      serial.Edit();
      FieldOf(serial, u"InvoiceNumber").SetAsInteger(0);
      FieldOf(serial, u"DateOfSale").SetAsDate(0);
      serial.Post();
    } else if (headInvoice > serialInvoice) {
      serial.Edit();
      FieldOf(serial, u"InvoiceNumber").SetAsInteger(headInvoice);
      FieldOf(serial, u"DateOfSale").SetAsDate(FieldOf(postedHeads, u"InvoiceDate").GetAsDate());
      serial.Post();
    }
  }
}

// The status a link is given, or its own when it stands: a link to an invoiced inventory
// transaction follows the invoice's sales type, but only a link already in or out of stock is
// turned (one at none, or at a status of its own, keeps it); every other link carries none,
// also one to an inventory transaction that no numbered invoice made (a journal's, one whose
// invoice or transaction is gone).
int32_t TransferStatusAfter(TvqTable& links, int32_t stored) {
  if (FieldOf(links, u"LinkToTable").GetAsInteger() != IDTABLEINTRANSACTIONS ||
      links.vqFieldByName(u"_InvoiceNumber", true)->GetAsInteger() == 0) {
    return kStatusNone;
  }
  if (stored != kStatusOut && stored != kStatusIn) return stored;
  const int32_t type = links.vqFieldByName(u"_InvoiceNumberType", true)->GetAsInteger();
  return type == kDebitInvoice || type == kReversedCredit ? kStatusOut : kStatusIn;
}

}  // namespace

void Step344TransferStatuses(TStepContext& context) {
  const std::unique_ptr<TTableInSerialTransAction> links =
      context.Company.CompanyDatabase().Factory<TTableInSerialTransAction>();
  links->vqFieldByName(u"_InvoiceNumber", true)->SetActive(true);
  links->SetIndexNumber(0);
  TvqField& status = FieldOf(*links, u"IntransStatus");
  StartStepPhase(context, kTransferStatusText, links->GetRecordCount());
  for (links->First(); !links->Eof(); links->Next()) {
    const int32_t stored = status.GetAsInteger();
    const int32_t after = TransferStatusAfter(*links, stored);
    if (after != stored) {
      links->Edit();
      status.SetAsInteger(after);
      links->Post();
    }
    AdvanceStep(context);
  }
}

void Step416SerialInvoices(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableInSerialNumber> serials = database.Factory<TTableInSerialNumber>();
  const std::unique_ptr<TTableInSerialTransAction> links =
      database.Factory<TTableInSerialTransAction>();
  const std::unique_ptr<TTableSoPostedHead> postedHeads = database.Factory<TTableSoPostedHead>();
  serials->SetIndexNumber(kSerialByItemIndex);
  links->SetIndexNumber(kTransBySerialIndex);
  postedHeads->SetIndexNumber(0);
  StartStepPhase(context, kSerialNumbersText, serials->GetRecordCount());
  for (serials->First(); !serials->Eof(); serials->Next()) {
    RelinkSerialInvoice(*serials, *links, *postedHeads);
    AdvanceStep(context);
  }
}

void Step416UsersAndSerialNumbers(TStepContext& context) {
  Step416UserMailSettings(context);
  Step416SerialInvoices(context);
}

void Step435WarrantyEnds(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableInSerialNumber> serials = database.Factory<TTableInSerialNumber>();
  const std::unique_ptr<TTableInSerialTransAction> links =
      database.Factory<TTableInSerialTransAction>();
  serials->SetIndexNumber(kSerialByItemIndex);
  links->SetIndexNumber(kTransByItemIndex);
  for (serials->First(); !serials->Eof(); serials->Next()) {
    const uint32_t warrantyEnd = FieldOf(*serials, u"WarrantyEnd").GetAsDate();
    if (warrantyEnd == 0) continue;
    links->SetRange({FieldOf(*serials, u"ItemCode").GetAsVariant(),
                     FieldOf(*serials, u"SerialNumber").GetAsVariant()});
    for (links->First(); !links->Eof(); links->Next()) {
      if (FieldOf(*links, u"WarrantyEnd").GetAsDate() != 0) continue;
      links->Edit();
      FieldOf(*links, u"WarrantyEnd").SetAsDate(warrantyEnd);
      links->Post();
    }
  }
}

}  // namespace brennic
