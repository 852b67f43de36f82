/*
 * Describes six outside interface tables as constant column lists and gives each list to its table
 * class. Every DefineFields override passes a table name and one array to AddColumns, which names
 * the table and then adds the columns in array order. TEvaticDatabase later sets values by these
 * same column names, so a name changed here must also be changed in its SetFieldValue calls. The
 * lists are read-only and shared by all objects of a class; row values live in the table objects,
 * not here.
 */
#include "sqllinks/evatic_data_tables.h"

namespace brennic {
namespace {

// One column of a table. The lists fill it by position, so the order of the three members is part
// of how every row below is read: {u"QTY", kFloat, kNull} is a floating-point column that may be
// null.
struct ColumnSpec {
  // Points at a string literal, which lives as long as the program, so nothing has to own or free
  // it.
  const char16_t* name;
  SqlFieldType type;
  // True when the column accepts null. Whoever fills a row should give the columns marked false a
  // value: for an order heading these are the first eight, from COMPANY to ORDER_TYPE, and the
  // test order sets all of them.
  bool nullable;
};

// Short names that keep the lists readable. The type should match the kind of Variant set later:
// ORDER_NO is kFloat and gets Variant::Double(82), while INVOICE_NO is kInteger and gets
// Variant::Integer(1000).
constexpr SqlFieldType kText = SqlFieldType::Text, kInteger = SqlFieldType::Integer,
                       kFloat = SqlFieldType::Float, kDateTime = SqlFieldType::DateTime;
// The flag says "may be null", so kNotNull is the false one.
constexpr bool kNotNull = false, kNull = true;

// Takes the array by reference so that its length N is deduced from the list itself. The loop then
// covers exactly the listed columns, and a column added to a list needs no count changed
// elsewhere: for kStockqtyColumns N is 6, which makes six AddField calls.
template <size_t N>
void AddColumns(TBaseSQLADODataTable& table, const char16_t* tableName,
                const ColumnSpec (&columns)[N]) {
  table.SetTableName(tableName);
  // Adds strictly in list order, which is how the order of the outside system's columns reaches
  // the table; sorting a list would change it.
  for (const ColumnSpec& column : columns) table.AddField(column.name, column.type, column.nullable);
}

// PERSISTENT: the outside system's column names and order.
constexpr ColumnSpec kCustomerColumns[] = {
    {u"COMPANY", kText, kNotNull},
    {u"DEPT", kText, kNotNull},
    {u"CUSTOMER_NO", kText, kNotNull},
    {u"SEARCH_NAME", kText, kNull},
    {u"CUSTOMER_NAME", kText, kNull},
    {u"SALESMAN_CODE", kText, kNull},
    {u"SALESMAN_NAME", kText, kNull},
    {u"HTTP", kText, kNull},
    {u"ORGANIZATION_NO", kText, kNull},
    {u"SORTGROUP_1", kText, kNull},
    {u"SORTGROUP_1_TEXT", kText, kNull},
    {u"SORTGROUP_2", kText, kNull},
    {u"SORTGROUP_2_TEXT", kText, kNull},
    {u"SORTGROUP_3", kText, kNull},
    {u"SORTGROUP_3_TEXT", kText, kNull},
    {u"SORTGROUP_4", kText, kNull},
    {u"SORTGROUP_4_TEXT", kText, kNull},
    {u"SORTGROUP_5", kText, kNull},
    {u"SORTGROUP_5_TEXT", kText, kNull},
    {u"CREDIT_TERM_CODE", kText, kNull},
    {u"CREDIT_TERM_DESC", kText, kNull},
    {u"CREDIT_DAYS", kFloat, kNull},
    {u"DELIVERY_TERM", kText, kNull},
    {u"DELIVERY_TERM_DESC", kText, kNull},
    {u"MEANS_OF_DELIVERY", kText, kNull},
    {u"MEANS_OF_DELIVERY_DESC", kText, kNull},
    {u"CREDIT_LIMIT", kFloat, kNull},
    {u"FIXED_DISCOUNT", kFloat, kNull},
    {u"INVOICE_TAX", kFloat, kNull},
    {u"PRICE_LIST", kText, kNull},
    {u"OPEN_FOR_INVOICE", kInteger, kNull},
    {u"CALCULATE_VAT", kText, kNull},
    {u"STATUS", kText, kNull},
    {u"INFORMATION", kText, kNull},
    {u"INVOICE_FEE", kText, kNull},
    {u"BANK_ID", kText, kNull},
    {u"BANK_NAME", kText, kNull},
    {u"ACCOUNT_NO", kText, kNull},
    {u"CUSTOMER_NAME_2", kText, kNull},
    {u"CUSTOMER_NAME_3", kText, kNull},
    {u"CUSTOMER_NAME_4", kText, kNull},
    {u"CONTACT_NAME", kText, kNull},
    {u"E_MAIL", kText, kNull},
    {u"OBJ_DATE", kDateTime, kNull},
    {u"USERNAME", kText, kNull},
    {u"EXTERNAL_STATUS", kText, kNull},
    {u"EXTERNAL_INFORMATION", kText, kNull},
};

// PERSISTENT: the outside system's column names and order.
constexpr ColumnSpec kAddressColumns[] = {
    {u"COMPANY", kText, kNotNull},
    {u"CUSTOMER_NO", kText, kNotNull},
    {u"ROW_NO", kInteger, kNotNull},
    {u"ADDRESS_CODE", kText, kNull},
    {u"ADDRESS_NAME", kText, kNull},
    {u"ADDRESS_1", kText, kNull},
    {u"ADDRESS_2", kText, kNull},
    {u"COUNTRY", kText, kNull},
    {u"POSTAL_CODE", kText, kNotNull},
    {u"POST_LOCATION", kText, kNotNull},
    {u"AREA_CODE", kText, kNull},
    {u"AREA_DESCRIPTION", kText, kNull},
    {u"PHONE_NO", kText, kNull},
    {u"FAX_NO", kText, kNull},
    {u"INVOICE", kInteger, kNull},
    {u"DELIVERY", kInteger, kNull},
    {u"VISIT", kInteger, kNull},
    {u"LETTER", kInteger, kNull},
    {u"TRAVEL_CODE", kInteger, kNull},
    {u"ADDRESS_ID", kText, kNull},
    {u"OBJ_DATE", kDateTime, kNull},
    {u"USERNAME", kText, kNull},
    {u"EXTERNAL_STATUS", kText, kNull},
    {u"EXTERNAL_INFORMATION", kText, kNull},
    {u"OBJ_NO", kText, kNull},
};

// PERSISTENT: the outside system's column names and order.
constexpr ColumnSpec kArticleColumns[] = {
    {u"COMPANY", kText, kNotNull},
    {u"ARTICLE_STATUS", kText, kNotNull},
    {u"ARTICLE_NO", kText, kNotNull},
    {u"ARTICLE_SEARCHNAME", kText, kNull},
    {u"ARTICLE_DESCRIPTION", kText, kNull},
    {u"ARTICLE_INFO", kText, kNull},
    {u"UNIT", kText, kNull},
    {u"UNIT_DESCRIPTION", kText, kNull},
    {u"VAT_CODE", kFloat, kNull},
    {u"SORTGROUP_1", kText, kNull},
    {u"SORTGROUP_1_TEXT", kText, kNull},
    {u"SORTGROUP_2", kText, kNull},
    {u"SORTGROUP_2_TEXT", kText, kNull},
    {u"SORTGROUP_3", kText, kNull},
    {u"SORTGROUP_3_TEXT", kText, kNull},
    {u"SORTGROUP_4", kText, kNull},
    {u"SORTGROUP_4_TEXT", kText, kNull},
    {u"SORTGROUP_5", kText, kNull},
    {u"SORTGROUP_5_TEXT", kText, kNull},
    {u"SUPPLIER_NO", kText, kNull},
    {u"SUPPLIER_NAME", kText, kNull},
    {u"ARTICLE_NO_SUPPLIER", kText, kNull},
    {u"ACCOUNT_NO", kText, kNull},
    {u"COST_PRICE", kFloat, kNull},
    {u"SALES_PRICE_1", kFloat, kNull},
    {u"SALES_PRICE_2", kFloat, kNull},
    {u"SALES_PRICE_3", kFloat, kNull},
    {u"SALES_PRICE_4", kFloat, kNull},
    {u"SALES_PRICE_5", kFloat, kNull},
    {u"STOCK_TRACKING", kText, kNull},
    {u"COST_GROUP", kInteger, kNull},
    {u"EAN_NO", kText, kNull},
    {u"SERIAL_NO", kInteger, kNull},
    {u"OBJ_DATE", kDateTime, kNull},
    {u"USERNAME", kText, kNull},
    {u"EXTERNAL_STATUS", kText, kNull},
    {u"EXTERNAL_INFORMATION", kText, kNull},
    {u"USE_IN_MOBILE", kText, kNull},
};

// PERSISTENT: the outside system's column names and order.
constexpr ColumnSpec kStockqtyColumns[] = {
    {u"ARTICLE_NO", kText, kNull},
    {u"STOCK_NO", kText, kNull},
    {u"QTY", kFloat, kNull},
    {u"LOCATION", kText, kNull},
    {u"ORDER_POINT", kFloat, kNull},
    {u"ORDER_AMOUNT", kFloat, kNull},
};

// PERSISTENT: the outside system's column names and order.
constexpr ColumnSpec kOrderheadingColumns[] = {
    {u"COMPANY", kText, kNotNull},
    {u"ORDER_NO", kFloat, kNotNull},
    {u"DEPT", kText, kNotNull},
    {u"INVOICE_NO", kInteger, kNotNull},
    {u"INVOICE_TYPE", kText, kNotNull},
    {u"STATUS", kText, kNotNull},
    {u"CUSTOMER_NO", kText, kNotNull},
    {u"ORDER_TYPE", kText, kNotNull},
    {u"DELIVERY_NAME", kText, kNull},
    {u"DELIVERY_ADDRESS1", kText, kNull},
    {u"DELIVERY_ADDRESS2", kText, kNull},
    {u"DELIVERY_POSTALCODE", kText, kNull},
    {u"DELIVERY_POSTLOCATION", kText, kNull},
    {u"CREDIT_TERM", kText, kNull},
    {u"MEANS_OF_DELIVERY", kText, kNull},
    {u"DELIVERY_TERM", kText, kNull},
    {u"SALESMAN_CODE", kText, kNull},
    {u"CUSTOMER_REFERENCE", kText, kNull},
    {u"OUR_REFERENCE", kText, kNull},
    {u"CALCULATE_VAT", kText, kNull},
    {u"INVOICE_DATE", kDateTime, kNull},
    {u"DUE_DATE", kDateTime, kNull},
    {u"ORDER_SOURCE", kText, kNull},
    {u"SORTGROUP_1", kText, kNull},
    {u"SORTGROUP_2", kText, kNull},
    {u"ORDER_TAG", kText, kNull},
    {u"INVOICE_FEE", kText, kNull},
    {u"INFORMATION", kText, kNull},
    {u"INFO_01", kText, kNull},
    {u"INFO_02", kText, kNull},
    {u"INFO_03", kText, kNull},
    {u"INFO_04", kText, kNull},
    {u"INFO_05", kText, kNull},
    {u"INFO_06", kText, kNull},
    {u"INFO_07", kText, kNull},
    {u"INFO_08", kText, kNull},
    {u"INFO_09", kText, kNull},
    {u"INFO_10", kText, kNull},
    {u"ORDER_NO_CREDIT", kFloat, kNull},
    {u"DELIVERY_DATE", kDateTime, kNull},
    {u"OBJ_DATE", kDateTime, kNull},
    {u"USERNAME", kText, kNull},
    {u"EXTERNAL_INVOICE_NO", kFloat, kNull},
    {u"EXTERNAL_STATUS", kText, kNull},
    {u"EXTERNAL_INFORMATION", kText, kNull},
    {u"DELIVERY_ADDRESS3", kText, kNull},
    {u"DELIVERY_COUNTRY", kText, kNull},
};

// PERSISTENT: the outside system's column names and order.
constexpr ColumnSpec kOrderlineColumns[] = {
    {u"COMPANY", kText, kNotNull},
    {u"ORDER_NO", kFloat, kNotNull},
    {u"LINE_NO", kFloat, kNotNull},
    {u"ARTICLE_NO", kText, kNull},
    {u"DESCRIPTION", kText, kNull},
    {u"UNIT", kText, kNull},
    {u"COST_PRICE", kFloat, kNull},
    {u"SALES_PRICE", kFloat, kNull},
    {u"DISCOUNT", kFloat, kNull},
    {u"QTY_DELIVERED", kFloat, kNull},
    {u"VAT_CODE", kFloat, kNull},
    {u"MACHINE_NO", kText, kNull},
    {u"MODEL_TYPE", kText, kNull},
    {u"STOCK_NO", kText, kNull},
    {u"SALESMAN_CODE", kText, kNull},
    {u"TECHNICIAN_NO", kText, kNull},
    {u"SORTGROUP_1", kText, kNull},
    {u"SORTGROUP_2", kText, kNull},
    {u"INVOICEABLE", kText, kNull},
    {u"BOOKING", kText, kNull},
    {u"ORDER_LINE_SOURCE", kText, kNull},
};

}  // namespace

// STATUS and EXTERNAL_STATUS in this list are two different things. STATUS carries the state of
// the customer, while EXTERNAL_STATUS tells whether the row is an insert, an update or a delete.
void TEXTERNAL_CUSTOMER_Table::DefineFields() {
  AddColumns(*this, u"EXTERNAL_CUSTOMER", kCustomerColumns);
}

// An address row refers to its customer through COMPANY and CUSTOMER_NO, so both must hold the
// same values as in the customer row. ROW_NO is declared not null although WriteCustomerRows sets
// no value for it.
void TEXTERNAL_ADDRESS_Table::DefineFields() {
  AddColumns(*this, u"EXTERNAL_ADDRESS", kAddressColumns);
}

// ARTICLE_STATUS is not null here, unlike STATUS in the customer list, so article rows need it for
// deletions too. Of the five sales prices the link fills the first three.
void TEXTERNAL_ARTICLE_Table::DefineFields() {
  AddColumns(*this, u"EXTERNAL_ARTICLE", kArticleColumns);
}

// This list has neither COMPANY nor EXTERNAL_STATUS, and all its columns may be null. A stock row
// is therefore told apart only by ARTICLE_NO and STOCK_NO, and it cannot say what kind of change
// it stands for.
void TEXTERNAL_STOCK_QTY_Table::DefineFields() {
  AddColumns(*this, u"EXTERNAL_STOCK_QTY", kStockqtyColumns);
}

// ORDER_NO is a floating-point column but INVOICE_NO an integer one, so the two numbers need
// different Variants. INVOICE_DATE and DUE_DATE are date-time columns and take a date Variant, not
// text.
void TEXTERNAL_ORDER_HEADING_Table::DefineFields() {
  AddColumns(*this, u"EXTERNAL_ORDER_HEADING", kOrderheadingColumns);
}

// Lines belong to a heading by COMPANY and ORDER_NO, and LINE_NO tells them apart within it.
// INVOICEABLE is a text column, which is why a yes is written as "1" and not as an integer.
void TEXTERNAL_ORDER_LINE_Table::DefineFields() {
  AddColumns(*this, u"EXTERNAL_ORDER_LINE", kOrderlineColumns);
}

}  // namespace brennic
