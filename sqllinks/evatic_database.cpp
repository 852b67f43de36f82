/*
 * Sends changes of customers, articles and stock to the outside system by inserting rows into its
 * interface tables. Updates and deletions of customers and articles are inserted rows as well,
 * told apart by EXTERNAL_STATUS. Each operation asks LinkIsOn first, then clears and fills a table
 * object and passes it to WriteRow, which executes the insert. The table objects are made on first
 * use and kept with the link, so one object serves many rows in turn.
 */
#include "sqllinks/evatic_database.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/in_records.h"
#include "sqllinks/evatic_data_tables.h"
#include "sqllinks/evatic_link_texts.h"
#include "sqllinks/sql_data_table.h"
#include "tables/ge/db_connection_tables.h"

namespace brennic {
namespace {

// Later calls return the same object, so a row must be written before the same table is filled
// again. The reference stays good as long as the link object that owns the pointer.
template <class T>
T& MadeOnFirstUse(std::unique_ptr<T>& table) {
  if (!table) table = std::make_unique<T>();
  return *table;
}

Variant Text(const String& text) { return Variant::Str(text); }
Variant FieldText(TvqField* field) { return Variant::Str(field->GetAsString()); }
// Only the front is stripped: "  1042" becomes "1042", and blanks further on stay.
String WithoutLeadingBlanks(const String& number) { return TrimLeftChar(number, u' '); }

}  // namespace

// Constructor and destructor are defined here because the header only declares the table classes,
// and a unique_ptr needs the complete type to delete its object.
TEvaticDatabase::TEvaticDatabase() = default;
TEvaticDatabase::~TEvaticDatabase() = default;

TEXTERNAL_CUSTOMER_Table& TEvaticDatabase::EXTERNAL_CUSTOMER_Table() {
  return MadeOnFirstUse(fEXTERNAL_CUSTOMER_Table);
}
TEXTERNAL_ADDRESS_Table& TEvaticDatabase::EXTERNAL_ADDRESS_Table() {
  return MadeOnFirstUse(fEXTERNAL_ADDRESS_Table);
}
TEXTERNAL_ARTICLE_Table& TEvaticDatabase::EXTERNAL_ARTICLE_Table() {
  return MadeOnFirstUse(fEXTERNAL_ARTICLE_Table);
}
TEXTERNAL_STOCK_QTY_Table& TEvaticDatabase::EXTERNAL_STOCK_QTY_Table() {
  return MadeOnFirstUse(fEXTERNAL_STOCK_QTY_Table);
}
TEXTERNAL_ORDER_HEADING_Table& TEvaticDatabase::EXTERNAL_ORDER_HEADING_Table() {
  return MadeOnFirstUse(fEXTERNAL_ORDER_HEADING_Table);
}
TEXTERNAL_ORDER_LINE_Table& TEvaticDatabase::EXTERNAL_ORDER_LINE_Table() {
  return MadeOnFirstUse(fEXTERNAL_ORDER_LINE_Table);
}

// A missing connection row returns false without setting fConnectionPrepared, so the next call
// looks again, using the connection table already open. Once it has succeeded, the server and
// database names stay fixed for the life of the object.
bool TEvaticDatabase::PrepareConnection() {
  if (fConnectionPrepared) return true;
  if (!fTableGeDBConnections) {
    fTableGeDBConnections = ThreadDatabase().Factory<TTableGeDBConnections>();
    if (!fTableGeDBConnections->Active()) fTableGeDBConnections->Open();
  }
  // Comes before GetServerAndDatabase, which takes no key and so depends on the row found here.
  if (!fTableGeDBConnections->GetConnection(evatic::kConnectionKey)) return false;
  String server, database, connection;
  fTableGeDBConnections->GetServerAndDatabase(server, database, connection);
  fServerName = server;
  fDatabaseName = database;
  // Set last, so an exception in an earlier step leaves the link unprepared and the next call
  // repeats the work.
  fConnectionPrepared = true;
  return true;
}

// PrepareConnection must come first, because it creates the connection table used below. A row
// that has been removed since then turns the link off, just as a disabled one does.
bool TEvaticDatabase::LinkIsOn() {
  if (!PrepareConnection()) return false;
  // The row is read again so that switching it off is seen by a living link.
  if (!fTableGeDBConnections->GetConnection(evatic::kConnectionKey)) return false;
  return !fTableGeDBConnections->Obj()->Disabled()->GetAsBoolean();
}

void TEvaticDatabase::WriteRow(TBaseSQLADODataTable& table) {
  const SqlStatement insert = table.InsertStatement();
  int64_t affected = 0;
  ExecuteCommand(insert.text, insert.values, affected);
  // Reached only when the insert raised no exception; after a failure the marks stay until the
  // next operation clears them.
  table.SetModifiedAllOn(false);
}

// Writes two rows for one customer, first the customer and then the main address. It does not test
// the link itself; InsertCustomer and UpdateCustomer do that before calling.
void TEvaticDatabase::WriteCustomerRows(ARCustomerObject& customer, bool insert) {
  TvqDefaultDatabase& db = ThreadDatabase();
  const String number = WithoutLeadingBlanks(customer.Number()->GetAsString());
  TEXTERNAL_CUSTOMER_Table& rows = EXTERNAL_CUSTOMER_Table();
  rows.ClearFieldValues();
  rows.SetFieldValue(u"EXTERNAL_STATUS", Text(insert ? evatic::kInsert : evatic::kUpdate));
  rows.SetFieldValue(u"STATUS", Text(evatic::kCustomerStatus));
  rows.SetFieldValue(u"COMPANY", Text(evatic::kCompany));
  rows.SetFieldValue(u"DEPT", Text(evatic::kDept));
  rows.SetFieldValue(u"CUSTOMER_NO", Text(number));
  rows.SetFieldValue(u"ORGANIZATION_NO", Text(number));
  rows.SetFieldValue(u"SEARCH_NAME", FieldText(customer.Name()));
  rows.SetFieldValue(u"CUSTOMER_NAME", FieldText(customer.Name()));
  if (insert) {
    // The company's own lookup gets the number as stored, with its leading blanks; the stripped
    // form is for the outside system only. An update leaves both salesman columns unset.
    const String salesPerson = db.SalesPerson(customer.Number()->GetAsString());
    rows.SetFieldValue(u"SALESMAN_CODE", Text(salesPerson));
    rows.SetFieldValue(u"SALESMAN_NAME", Text(db.SalesPersonName(salesPerson)));
  }
  rows.SetFieldValue(u"E_MAIL", FieldText(customer.Email()));
  // The meaning is turned round: a blocked customer gives 0, any other gives 1.
  rows.SetFieldValue(u"OPEN_FOR_INVOICE",
                     Variant::Integer(customer.Blocked()->GetAsBoolean() ? 0 : 1));
  WriteRow(rows);

  // The outside system takes the main address as an addition also when the customer changed;
  // its ROW_NO is left to it (written as 0).
  TEXTERNAL_ADDRESS_Table& address = EXTERNAL_ADDRESS_Table();
  // This is a separate table object, so clearing it does not touch the customer row just written.
  address.ClearFieldValues();
  const String zipCode = customer.ZipCode()->GetAsString();
  const String postCodeText = db.PostCodeName(zipCode);
  address.SetFieldValue(u"COMPANY", Text(evatic::kCompany));
  address.SetFieldValue(u"EXTERNAL_STATUS", Text(evatic::kInsert));
  address.SetFieldValue(u"CUSTOMER_NO", Text(number));
  address.SetFieldValue(u"POSTAL_CODE", Text(zipCode));
  address.SetFieldValue(u"AREA_DESCRIPTION", Text(postCodeText));
  address.SetFieldValue(u"POST_LOCATION", Text(postCodeText));
  address.SetFieldValue(u"ADDRESS_1", FieldText(customer.Address1()));
  address.SetFieldValue(u"ADDRESS_2", FieldText(customer.Address2()));
  address.SetFieldValue(u"COUNTRY", FieldText(customer.CountryCode()));
  address.SetFieldValue(u"PHONE_NO", FieldText(customer.Phone()));
  address.SetFieldValue(u"FAX_NO", FieldText(customer.Fax()));
  address.SetFieldValue(u"ADDRESS_CODE", Text(u"M"));
  address.SetFieldValue(u"ADDRESS_NAME", FieldText(customer.Name()));
  // The main address is marked for invoice, delivery and visit only when the customer is new; an
  // update sets none of the three.
  if (insert) {
    for (const char16_t* use : {u"INVOICE", u"DELIVERY", u"VISIT"})
      address.SetFieldValue(use, Variant::Integer(1));
  }
  WriteRow(address);
}

void TEvaticDatabase::InsertCustomer(ARCustomerObject& customer) {
  if (LinkIsOn()) WriteCustomerRows(customer, true);
}

void TEvaticDatabase::UpdateCustomer(ARCustomerObject& customer) {
  if (LinkIsOn()) WriteCustomerRows(customer, false);
}

// Needs only the number, so it also works when the customer record is gone. No address row is
// written.
void TEvaticDatabase::DeleteCustomer(const String& customerNumber) {
  if (!LinkIsOn()) return;
  const String number = WithoutLeadingBlanks(customerNumber);
  TEXTERNAL_CUSTOMER_Table& rows = EXTERNAL_CUSTOMER_Table();
  rows.ClearFieldValues();
  rows.SetFieldValue(u"EXTERNAL_STATUS", Text(evatic::kDelete));
  rows.SetFieldValue(u"STATUS", Text(evatic::kDeletedStatus));
  rows.SetFieldValue(u"COMPANY", Text(evatic::kCompany));
  rows.SetFieldValue(u"DEPT", Text(evatic::kDept));
  rows.SetFieldValue(u"CUSTOMER_NO", Text(number));
  rows.SetFieldValue(u"ORGANIZATION_NO", Text(number));
  WriteRow(rows);
}

// The item code goes out as stored, with leading blanks, unlike customer numbers. DeleteArticle
// does the same, so both name an article alike.
void TEvaticDatabase::WriteArticleRow(InItemObject& item, const char16_t* externalStatus) {
  TEXTERNAL_ARTICLE_Table& rows = EXTERNAL_ARTICLE_Table();
  rows.ClearFieldValues();
  rows.SetFieldValue(u"COMPANY", Text(evatic::kCompany));
  rows.SetFieldValue(u"EXTERNAL_STATUS", Text(externalStatus));
  rows.SetFieldValue(u"ARTICLE_NO", FieldText(item.ItemCode()));
  rows.SetFieldValue(u"ARTICLE_SEARCHNAME", FieldText(item.Description()));
  rows.SetFieldValue(u"ARTICLE_DESCRIPTION", FieldText(item.Description()));
  rows.SetFieldValue(u"SALES_PRICE_1", Variant::Double(item.UnitPrice1()->GetAsFloat()));
  rows.SetFieldValue(u"SALES_PRICE_2", Variant::Double(item.UnitPrice2()->GetAsFloat()));
  rows.SetFieldValue(u"SALES_PRICE_3", Variant::Double(item.UnitPrice3()->GetAsFloat()));
  rows.SetFieldValue(u"COST_PRICE", Variant::Double(item.CostPrice()->GetAsFloat()));
  rows.SetFieldValue(u"UNIT", FieldText(item.UnitCode()));
  // An inactive item gets the deleted status even though the row is an insert or update:
  // UpdateArticle on such an item sends kUpdate together with kDeletedStatus.
  rows.SetFieldValue(u"ARTICLE_STATUS", Text(item.Inactive()->GetAsBoolean()
                                                 ? evatic::kDeletedStatus
                                                 : evatic::kActiveArticle));
  WriteRow(rows);
}

void TEvaticDatabase::InsertArticle(InItemObject& item) {
  if (LinkIsOn()) WriteArticleRow(item, evatic::kInsert);
}

void TEvaticDatabase::UpdateArticle(InItemObject& item) {
  if (LinkIsOn()) WriteArticleRow(item, evatic::kUpdate);
}

void TEvaticDatabase::DeleteArticle(const String& itemCode) {
  if (!LinkIsOn()) return;
  TEXTERNAL_ARTICLE_Table& rows = EXTERNAL_ARTICLE_Table();
  rows.ClearFieldValues();
  rows.SetFieldValue(u"COMPANY", Text(evatic::kCompany));
  rows.SetFieldValue(u"ARTICLE_STATUS", Text(evatic::kDeletedStatus));
  rows.SetFieldValue(u"EXTERNAL_STATUS", Text(evatic::kDelete));
  rows.SetFieldValue(u"ARTICLE_NO", Text(itemCode));  // leading blanks kept, as the item code is
  WriteRow(rows);
}

// QTY receives the total as passed in, not a difference from an earlier value, so the caller must
// supply the full quantity for that item and warehouse.
void TEvaticDatabase::UpdateItemWarehouseQuantity(const String& itemCode, const String& wareHouse,
                                                  double totalQuantity) {
  if (!LinkIsOn()) return;
  TEXTERNAL_STOCK_QTY_Table& rows = EXTERNAL_STOCK_QTY_Table();
  rows.ClearFieldValues();
  rows.SetFieldValue(u"ARTICLE_NO", Text(itemCode));
  rows.SetFieldValue(u"STOCK_NO", Text(wareHouse));
  rows.SetFieldValue(u"QTY", Variant::Double(totalQuantity));
  WriteRow(rows);
}

}  // namespace brennic
