// Steps on the serial-number register and its transactions: the invoices of 416 and the
// warranty ends of 435.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "tables/in/serial_number_tables.h"
#include "tables/so/so_head_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

constexpr int32_t kSerialByItemIndex = 1;      // serials: (ItemCode, SerialNumber)
constexpr int32_t kTransByItemIndex = 1;       // transactions: (ItemCode, SerialNumber)
constexpr int32_t kTransBySerialIndex = 2;     // transactions: (SerialNumber, ItemCode)
constexpr size_t kSerialNumbersText = 1;       // "Laga seríalnúmer."

TvqField& FieldOf(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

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

}  // namespace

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
