// The defaults of a new sales head: currency, salesperson, the register's cash customer, and
// by its sales type the origin, the next document number and the date.
#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// Fills a new sales head with defaults and, when the table works with one sales type, draws its
// document number. General defaults come first, then those that depend on the sales type. Drawn
// numbers are remembered by series, so that an unused one can be given back later. The
// salesperson's own defaults are applied by a separate method that writes to the same head.
constexpr char16_t kDefaultTypeOfSalesOrderKey[] = u"SOHEAD-TYPEOFSALESORDER-DEFAULT";
constexpr int32_t kProjectSale = SalesTypeCode(TComboBox_SalesType::_cbSOProject);
constexpr int32_t kPrescription = SalesTypeCode(TComboBox_SalesType::_cbSOPrescription);

}  // namespace

void TTableSoHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  // While posting, the head keeps what the base class gave it, and no number is drawn.
  if (InPosting) return;
  // Each default fires its field's reaction, as a user's entry does: the register's cash
  // customer brings its name, address, terms and warehouse, the salesperson its defaults.
  TvqDefaultDatabase& company = Company();
  SOHeadObject& head = *fObj;
  head.Exchange()->SetAsFloat(1);
  head.CurrencyCode()->SetAsString(company.LocalCurrency());
  head.TaxEnabled()->SetAsBoolean(true);
  head.RURegisterId()->SetAsString(RURegisterId);
  head.SalesPerson()->SetAsString(company.UserSalesPersonNumber());
  if (company.SORetailUnitVisible()) {
    head.Customer()->SetAsString(company.SOCurrentTerminalCashPayCustomer());
    // The register's dimension is used only if the terminal has a cash customer.
    if (!head.Customer()->GetAsString().empty()) {
      head.Dim1()->SetAsString(
          tables::SORegisterTable(company).vqFieldByName(u"SalesDim1")->GetAsString());
    }
  }
  // Without a working sales type there is no series to draw from, so the head gets today's date
  // and no origin or number from here.
  if (WorkingSalesType() == kNoWorkingSalesType) {
    head.InvoiceDate()->SetAsInteger(static_cast<int32_t>(UtcTodayRec()));
    return;
  }
  const int32_t salesType = WorkingSalesType();
  head.SalesType()->SetAsInteger(salesType);
  if (const SalesTypeRow* row = SalesTypeRowOf(salesType)) {
    head.Origin()->SetAsInteger(row->origin);
    int32_t number = 0;
    // The number stays 0 for a sales type without a series, and for a sales order when
    // DoNotGetInvoiceNumber is set.
    if (row->series != 0 && !(salesType == kSoSalesOrder && DoNotGetInvoiceNumber)) {
      number = company.GetNextGeNumbers(row->series);
      // ReturnSalesTypeCounterNumber gives back only a number remembered here.
      RememberDrawnNumber(row->series, number);
    }
    head.InvoiceNumber()->SetAsInteger(number);
  }
  if (salesType == kSoSalesOrder) {
    head.TypeOfSalesOrder()->SetAsInteger(company.GetGeCtrlNumberEx(kDefaultTypeOfSalesOrderKey));
  }
  // Sales orders, project sales and prescriptions take the user's invoice date; other types take
  // today's date in UTC.
  const bool userDate =
      salesType == kSoSalesOrder || salesType == kProjectSale || salesType == kPrescription;
  head.InvoiceDate()->SetAsInteger(userDate ? company.UserInvoiceDate(true)
                                            : static_cast<int32_t>(UtcTodayRec()));
}

void TTableSoHead::ApplySalesPersonDefaults(bool salesPersonChanged) {
  SOHeadObject& head = *fObj;
  GeSalesPersonObject& person = *SalesPersonObj();
  const String number = person.Number()->GetAsString();
  if (!number.empty()) head.SalesPerson()->SetAsString(number);
  const int32_t priceGroup = person.SPPriceGroup()->GetAsInteger();
  // The salesperson's field is one higher than the head's, which leaves 0 free to mean no price
  // group: 1 sets group 0, and 3 sets group 2.
  if (priceGroup != 0) head.PriceGroup()->SetAsInteger(priceGroup - 1);
  const String warehouse = person.Warehouse()->GetAsString();
  if (!warehouse.empty()) {
    head.Warehouse()->SetAsString(warehouse);
  } else if (salesPersonChanged) {
    // The company's default replaces the warehouse only when the salesperson has changed.
    // Otherwise the head keeps the warehouse it has.
    head.Warehouse()->SetAsString(Company().GetDefaultWareHouse());
  }
}

}  // namespace brennic
