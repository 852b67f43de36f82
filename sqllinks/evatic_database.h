// The link to the outside warehouse and order system: outbound rows that describe changes of
// customers, articles and stock; the import of the outside orders as sales orders and inventory
// journal lines; comparisons of the company's customers and items with the outside lists.
// A component of its own: nothing in this program starts it. It works on the calling thread's
// company database and is not shared between threads. Its connection is the "EVATICDB" row of
// the company's external connections; with no such row, or a disabled one, every operation does
// nothing (counts stay 0, the comparisons return no data source).
//
// Every operation clears the values and marks of the data table it writes before it sets its
// own, so a row never carries values another operation set.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"
#include "sqllinks/sql_database.h"

namespace brennic {

class ARCustomerObject;
class ARItemReceiverObject;
class InItemObject;
class TTableGeDBConnections;
class TransactionScope;
class TBaseSQLADODataTable;
class TEXTERNAL_CUSTOMER_Table;
class TEXTERNAL_ADDRESS_Table;
class TEXTERNAL_ARTICLE_Table;
class TEXTERNAL_STOCK_QTY_Table;
class TEXTERNAL_ORDER_HEADING_Table;
class TEXTERNAL_ORDER_LINE_Table;

class TEvaticDatabase : public TMSSQLADODatabase {
 public:
  TEvaticDatabase();
  ~TEvaticDatabase() override;

  TEXTERNAL_CUSTOMER_Table& EXTERNAL_CUSTOMER_Table();
  TEXTERNAL_ADDRESS_Table& EXTERNAL_ADDRESS_Table();
  TEXTERNAL_ARTICLE_Table& EXTERNAL_ARTICLE_Table();
  TEXTERNAL_STOCK_QTY_Table& EXTERNAL_STOCK_QTY_Table();
  TEXTERNAL_ORDER_HEADING_Table& EXTERNAL_ORDER_HEADING_Table();
  TEXTERNAL_ORDER_LINE_Table& EXTERNAL_ORDER_LINE_Table();

  // Once per object: takes server and database from the connection row when it exists.
  bool PrepareConnection();

  void InsertCustomer(ARCustomerObject& customer);
  void UpdateCustomer(ARCustomerObject& customer);
  void DeleteCustomer(const String& customerNumber);
  // Item receivers have no place in the outside system: nothing is written.
  void InsertItemReceiver(ARItemReceiverObject&) {}
  void UpdateItemReceiver(ARItemReceiverObject&) {}
  void DeleteItemReceiver(int32_t /*recordId*/, const String& /*customer*/) {}
  void InsertArticle(InItemObject& item);
  void UpdateArticle(InItemObject& item);
  void DeleteArticle(const String& itemCode);
  void UpdateItemWarehouseQuantity(const String& itemCode, const String& wareHouse,
                                   double totalQuantity);

  // Imports the headings in status "F" and "FP" (marking them "E" and "EP"). One company
  // transaction per heading; the outside status update of a heading commits right after it and
  // rolls back with it. An error rolls back the current heading and is raised again.
  void CreateSalesOrders(int32_t& numbersOfSOHeadCreated, int32_t& numbersOfINJLineCreated);
  void InsertTestExternalOrderHead();

  // The outside customer (item) list with the company's customers (items) counted as found or
  // missing; with doRefresh the missing ones are inserted. The caller owns the result.
  std::unique_ptr<SqlDataSource> CheckCreatevqCustomers(bool doRefresh, int32_t& vqRecordCount,
                                                        int32_t& numberOfInserts,
                                                        int32_t& numberOfUpdates);
  std::unique_ptr<SqlDataSource> CheckCreatevqItems(bool doRefresh, int32_t& vqRecordCount,
                                                    int32_t& numberOfInserts,
                                                    int32_t& numberOfUpdates);

  // The fixed customer number of the test order: ten digits whose national-id check digit
  // fails, so it names no one.
  static constexpr const char16_t* kTestCustomerNumber = u"0101001119";

 protected:
  // Commits the company's transaction of one imported heading (a seam for the tests).
  virtual void CommitCompanyTransaction(TransactionScope& transaction);

 private:
  friend class EvaticOrderImport;
  // Prepared and the connection row not disabled.
  bool LinkIsOn();
  void WriteRow(TBaseSQLADODataTable& table);
  void WriteCustomerRows(ARCustomerObject& customer, bool insert);
  void WriteArticleRow(InItemObject& item, const char16_t* externalStatus);

  bool fConnectionPrepared = false;
  std::unique_ptr<TEXTERNAL_CUSTOMER_Table> fEXTERNAL_CUSTOMER_Table;
  std::unique_ptr<TEXTERNAL_ADDRESS_Table> fEXTERNAL_ADDRESS_Table;
  std::unique_ptr<TEXTERNAL_ARTICLE_Table> fEXTERNAL_ARTICLE_Table;
  std::unique_ptr<TEXTERNAL_STOCK_QTY_Table> fEXTERNAL_STOCK_QTY_Table;
  std::unique_ptr<TEXTERNAL_ORDER_HEADING_Table> fEXTERNAL_ORDER_HEADING_Table;
  std::unique_ptr<TEXTERNAL_ORDER_LINE_Table> fEXTERNAL_ORDER_LINE_Table;
  std::unique_ptr<TTableGeDBConnections> fTableGeDBConnections;
};

}  // namespace brennic
