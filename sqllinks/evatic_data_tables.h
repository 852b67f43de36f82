// The outside warehouse system's interface tables as SQL data tables: each class only names its
// table and adds its columns in order.
#pragma once

#include "sqllinks/sql_data_table.h"

namespace brennic {

class TEXTERNAL_CUSTOMER_Table : public TBaseSQLADODataTable {
 protected:
  void DefineFields() override;
};

class TEXTERNAL_ADDRESS_Table : public TBaseSQLADODataTable {
 protected:
  void DefineFields() override;
};

class TEXTERNAL_ARTICLE_Table : public TBaseSQLADODataTable {
 protected:
  void DefineFields() override;
};

class TEXTERNAL_STOCK_QTY_Table : public TBaseSQLADODataTable {
 protected:
  void DefineFields() override;
};

class TEXTERNAL_ORDER_HEADING_Table : public TBaseSQLADODataTable {
 protected:
  void DefineFields() override;
};

class TEXTERNAL_ORDER_LINE_Table : public TBaseSQLADODataTable {
 protected:
  void DefineFields() override;
};

}  // namespace brennic
