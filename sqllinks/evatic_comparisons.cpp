// The comparisons of the company's customers and items with the outside system's own lists, and
// the test order.
#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "sqllinks/evatic_data_tables.h"
#include "sqllinks/evatic_database.h"
#include "sqllinks/evatic_link_texts.h"
#include "sqllinks/sql_result_set.h"
#include "tables/ar/customer_table.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// Gives the caller an owned table from the calling thread's company database, opened here unless
// Factory already handed it over open. Both comparisons can therefore start their walk at once.
template <class Table>
std::unique_ptr<Table> OpenedTable() {
  auto table = ThreadDatabase().Factory<Table>();
  if (!table->Active()) table->Open();
  return table;
}

}  // namespace

// Walks the company's customers and looks each one up in the outside list. A found customer raises
// numberOfUpdates, though nothing is written for it; a missing one raises numberOfInserts whether
// or not doRefresh is set. With 10 customers of which 7 are found, the counts are 10 records, 3
// inserts and 7 updates.
std::unique_ptr<SqlDataSource> TEvaticDatabase::CheckCreatevqCustomers(bool doRefresh,
                                                                       int32_t& vqRecordCount,
                                                                       int32_t& numberOfInserts,
                                                                       int32_t& numberOfUpdates) {
  // Zeroed before the link test, so a caller that gets nullptr still reads three zeros.
  vqRecordCount = numberOfInserts = numberOfUpdates = 0;
  if (!LinkIsOn()) return nullptr;
  auto source = GetDataSourceByQuery(u"SELECT customer_no,customer_name FROM CUSTOMER");
  SqlResultSet& outside = *source->DataSet;
  auto customers = OpenedTable<TTableARCustomer>();
  vqRecordCount = customers->GetRecordCount();
  for (customers->First(); !customers->Eof(); customers->Next()) {
    // WriteCustomerRows strips leading blanks in the same way, so both sides compare alike. A
    // number stored as "  1042" is sought as "1042" and, if that fails, as "104200".
    const String number = TrimLeftChar(customers->Obj()->Number()->GetAsString(), u' ');
    // The outside system may keep a customer under its number followed by "00".
    if (outside.Locate(u"customer_no", Variant::Str(number), true) ||
        outside.Locate(u"customer_no", Variant::Str(number + u"00"), true)) {
      ++numberOfUpdates;
    } else {
      ++numberOfInserts;
      // The new row goes to EXTERNAL_CUSTOMER, not to the CUSTOMER table queried above, so a later
      // run counts the customer as missing again until CUSTOMER itself holds it.
      if (doRefresh) InsertCustomer(*customers->Obj());
    }
  }
  // Locate moves the position in the result set, so it is put back on the first row for the
  // caller.
  outside.First();
  return source;
}

// Follows the same steps as CheckCreatevqCustomers, but seeks each code in one form only, without
// a "00" variant.
std::unique_ptr<SqlDataSource> TEvaticDatabase::CheckCreatevqItems(bool doRefresh,
                                                                   int32_t& vqRecordCount,
                                                                   int32_t& numberOfInserts,
                                                                   int32_t& numberOfUpdates) {
  vqRecordCount = numberOfInserts = numberOfUpdates = 0;
  if (!LinkIsOn()) return nullptr;
  auto source = GetDataSourceByQuery(u"SELECT ARTICLE_NO,ARTICLE_DESCRIPTION FROM ARTICLE");
  SqlResultSet& outside = *source->DataSet;
  auto items = OpenedTable<TTableINItems>();
  vqRecordCount = items->GetRecordCount();
  for (items->First(); !items->Eof(); items->Next()) {
    const String code = TrimLeftChar(items->Obj()->ItemCode()->GetAsString(), u' ');
    if (outside.Locate(u"ARTICLE_NO", Variant::Str(code), true)) {
      ++numberOfUpdates;
    } else {
      ++numberOfInserts;
      if (doRefresh) InsertArticle(*items->Obj());
    }
  }
  outside.First();
  return source;
}

// Writes one heading and one line with fixed keys, so each call sends order 82 again.
void TEvaticDatabase::InsertTestExternalOrderHead() {
  if (!LinkIsOn()) return;
  const Variant today = Variant::Date(DateRecToDateTime(UtcTodayRec()));
  TEXTERNAL_ORDER_HEADING_Table& heading = EXTERNAL_ORDER_HEADING_Table();
  heading.ClearFieldValues();
  heading.SetFieldValue(u"COMPANY", Variant::Str(evatic::kCompany));
  heading.SetFieldValue(u"ORDER_NO", Variant::Double(82));
  heading.SetFieldValue(u"DEPT", Variant::Str(evatic::kDept));
  heading.SetFieldValue(u"INVOICE_NO", Variant::Integer(1000));
  heading.SetFieldValue(u"INVOICE_TYPE", Variant::Str(u"I"));
  heading.SetFieldValue(u"STATUS", Variant::Str(u"new"));
  heading.SetFieldValue(u"CUSTOMER_NO", Variant::Str(kTestCustomerNumber));
  heading.SetFieldValue(u"ORDER_TYPE", Variant::Str(u"A"));
  heading.SetFieldValue(u"INVOICE_DATE", today);
  heading.SetFieldValue(u"DUE_DATE", today);
  WriteRow(heading);

  TEXTERNAL_ORDER_LINE_Table& line = EXTERNAL_ORDER_LINE_Table();
  line.ClearFieldValues();
  line.SetFieldValue(u"COMPANY", Variant::Str(evatic::kCompany));
  // Must equal the heading's ORDER_NO, because COMPANY and ORDER_NO are what tie the line to its
  // heading.
  line.SetFieldValue(u"ORDER_NO", Variant::Double(82));
  line.SetFieldValue(u"LINE_NO", Variant::Double(1));
  line.SetFieldValue(u"ARTICLE_NO", Variant::Str(u"001K70542"));
  line.SetFieldValue(u"DESCRIPTION", Variant::Str(u"Test Item"));
  line.SetFieldValue(u"QTY_DELIVERED", Variant::Double(250));
  line.SetFieldValue(u"INVOICEABLE", Variant::Str(u"1"));
  WriteRow(line);
}

}  // namespace brennic
