// The sale line's calculated fields: totals and net amounts in the local, the line's and the
// booking's currency, the texts of its item, customer and booking, its room-type colour, and the
// number and settlement of the invoice it is on. Each is computed only while its field is active,
// the invoice number and settlement too: their look-ups reposition the shared sales-head and
// receivables tables, which the services that walk sale lines read between two rows.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/booking_table.h"

namespace brennic {
namespace {

// PERSISTENT: the invoice kinds of a line, the receivables sales type of an event invoice and
// the colour of a line without room type.
constexpr int32_t kPostedSalesInvoice = 2;
constexpr int32_t kUnpostedEventInvoice = 3;
constexpr int32_t kPostedEventInvoice = 4;
constexpr int32_t kEventInvoiceSalesType = 3;
constexpr int32_t kSaleLineWhite = 16777215;

void SetIfActive(TvqField* field, double value) {
  if (field->Active()) field->SetAsFloat(value);
}

}  // namespace

void TTableEMBookingSaleLines::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMBookingSaleslinesObject& row = *Obj();
  const double quantity = row.Quantity()->GetAsFloat();
  const double share = 1 - row.ItemDiscountPercent()->GetAsFloat() / 100;
  const double net = row.ItemPrice()->GetAsFloat() * quantity * share;
  const double netWithTax = row.ItemPriceWithTax()->GetAsFloat() * quantity * share;
  const auto companyDecimals = static_cast<int16_t>(company.CompanyDecimals());
  const String lineCurrency = row.CurrencyCode()->GetAsString();

  if (ItemDescription2()->Active()) {
    const String item = row.ItemCode()->GetAsString();
    ItemDescription2()->SetAsString(
        !item.empty() && company.ItemCodeExists(item, false)
            ? tables::InItemsTable(company).vqFieldByName(u"Description", true)->GetAsString()
            : String());
  }
  if (CustomerName()->Active()) {
    const String customer = row.Customer()->GetAsString();
    CustomerName()->SetAsString(customer.empty() ? String() : company.CustomerName(customer));
  }
  SetIfActive(Total(), row.ItemPrice()->GetAsFloat() * quantity);
  SetIfActive(TotalWithTax(), row.ItemPriceWithTax()->GetAsFloat() * quantity);
  SetIfActive(NetAmount(), net);
  SetIfActive(NetAmountWithTax(), RoundToDecimals(companyDecimals, netWithTax));
  SetIfActive(CurNetAmount(), row.ItemPriceForeign()->GetAsFloat() * quantity * share);
  if (CurNetAmountWithTax()->Active() || BookingCurNetAmount()->Active() ||
      BookingCurNetAmountWithTax()->Active()) {
    const TCurrencyAndRate booking = BookingCurrency();
    const auto bookingDecimals = static_cast<int16_t>(company.CurrencyDecimals(booking.code));
    SetIfActive(CurNetAmountWithTax(),
                RoundToDecimals(bookingDecimals,
                                row.ItemPriceForeignWithTax()->GetAsFloat() * quantity * share));
    SetIfActive(BookingCurNetAmount(), RoundToDecimals(bookingDecimals, net / booking.rate));
    SetIfActive(BookingCurNetAmountWithTax(),
                RoundToDecimals(bookingDecimals, netWithTax / booking.rate));
  }
  // ItemDiscount and ItemDiscountWithTax are already in the line's currency: converting them
  // again would divide a foreign line's discount by its rate twice.
  SetIfActive(CurItemDiscount(), row.ItemDiscount()->GetAsFloat());
  SetIfActive(CurItemDiscountWithTax(),
              RoundToDecimals(static_cast<int16_t>(company.CurrencyDecimals(lineCurrency)),
                              row.ItemDiscountWithTax()->GetAsFloat()));
  const int32_t bookingRecId = row.BookingRecordId()->GetAsInteger();
  if (BookingNumber()->Active() && company.EMBookingExists(bookingRecId, false)) {
    BookingNumber()->SetAsString(
        tables::EMBookingTable(company).vqFieldByName(u"BookingNumber", true)->GetAsString());
  }
  if (Color()->Active()) {
    const String group = row.ResourceGroupId()->GetAsString();
    if (MasterTable() == nullptr || group.empty()) {
      Color()->SetAsInteger(kSaleLineWhite);
    } else {
      const String owner =
          MasterTable()->vqFieldByName(u"MasterResourceGroupOwnerNumber", true)->GetAsString();
      const int32_t ownerRecId = company.EMResourceGroupOwnerRecId(owner, false);
      if (ownerRecId != 0 && company.EMResourceGroupExists(group, ownerRecId, false)) {
        Color()->SetAsInteger(
            tables::EMResourceGroupTable(company).vqFieldByName(u"Color", true)->GetAsInteger());
      }
    }
  }
  if (!InvoiceNumber()->Active() && !Settled()->Active()) return;
  int32_t invoiceNumber = 0;
  const int32_t status = row.InvoiceStatus()->GetAsInteger();
  const int32_t head = row.SoHeadRecId()->GetAsInteger();
  if (status == kPostedSalesInvoice) {
    invoiceNumber = company.SOGetInvoiceNumber(head);
  } else if ((status == kUnpostedEventInvoice || status == kPostedEventInvoice) &&
             company.EMInvoiceExists(head, false)) {
    invoiceNumber =
        tables::EMInvoicesTable(company).vqFieldByName(u"InvoiceNumber", true)->GetAsInteger();
  }
  if (InvoiceNumber()->Active()) InvoiceNumber()->SetAsInteger(invoiceNumber);
  // No receivables transaction carries invoice number 0: a line not invoiced reads nothing.
  if (Settled()->Active()) {
    Settled()->SetAsBoolean(invoiceNumber != 0 &&
                            company.ARTransactionFullySettled(kEventInvoiceSalesType,
                                                              invoiceNumber, false));
  }
}

}  // namespace brennic
