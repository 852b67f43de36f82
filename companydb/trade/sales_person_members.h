// Included in the body of TvqDefaultDatabase: who is selling: the user's invoice date, the
// employee behind a user, the sales person of an employee or a customer, and the sales options
// of the control numbers (companydb/trade/sales_persons.cpp). An empty user id is this
// database's user; an empty employee is that user's employee.

// The user's DefaultInvoiceDate in the open company (packed); 0 without one, or today (UTC) with
// returnMachineDateIfNull.
int32_t UserInvoiceDate(bool returnMachineDateIfNull);
// The SSNumber of the user's employee; empty when the user has none or it does not exist.
String EmployeeSSNumber(const String& userId);
// The dimension of the user's employee, empty when the dimension is not in use.
String EmployeeDim(TComboBox_DimensionType dimType, const String& userId);
// The Number of the sales person of the employee (index 2). A found answer is remembered for
// that employee for the life of this object, so a later change of the sales persons is not seen
// for it; an absent one is not, so a sales person added for the employee is found.
String SalesPersonsNumber(const String& aEmployee);
// The Warehouse of the sales person of the employee, without the memory of SalesPersonsNumber.
String SalesPersonsWarehouse(const String& aEmployee);
// The sales person of the user's employee (none when control number 24589 puts the customer's in
// front); without one that of the customer, when it is given and exists.
String SalesPerson(const String& customer);
bool SODecimalCalculations();        // control number 31 not 0
bool SoCalcAmountWithoutDecimals();  // control number 24950 not 0
// Control number 7, or 99 on a computer of a sales register while the retail module is on.
TSOSalesOrdersUnitPrice GetSalesOrdersUnitPrice();
