// Included in the body of TvqDefaultDatabase: records made from the national registry and the
// payables invoice checks (companydb/trade/registry_records.cpp, payables_invoice_checks.cpp;
// CreatePayrollYear in companydb/payroll_services.cpp). The registry is searched by the number
// without its leading blanks, cut to 10 characters; nothing of its row reaches a log.

// Fills a new customer from the registry row of the number; nothing when there is none. Into
// the database's own customer table the record is inserted and posted; a table of the caller's
// gets a new record that is left in its edit state for the caller to post.
void CreateFromNationCustomer(const String& number, TComboBox_CustomerRecType recType,
                              TTableARCustomer* aCustomerTable = nullptr);
// The same for a vendor; false when the number is not in the registry.
bool CreateFromNationVendor(const String& number, TTableAPVendor* aVendorTable = nullptr);
// A new posted reference from the registry row; false when the number is not in the registry.
bool CreateFromNationReference(const String& number);
// A bare customer (the number as given, the name) when no customer has the number without its
// leading blanks.
void CreateNoneExistsCustomer(const String& number, TComboBox_CustomerRecType recType,
                              const String& name);
// The user ids of the vendor's approvers; none for a vendor that is missing or needs no
// approval. The caller owns the list.
std::unique_ptr<StringList> GetApVendorApprovals(const String& vendorNumber);
// The sums over the invoice's lines (left ranged to it): Amount of its payment lines, CurAmount
// of its VAT lines (of the posted lines when posted).
double APTotalPaymentOnInvoice(int32_t invoiceRecordId);
double APTotalVATOnInvoice(int32_t invoiceRecordId, bool posted);
// The head's CurAmount is the sum of its lines' but payments and VAT, within less than one unit
// of the company's last decimal; a missing head matches.
bool APInvoiceHeadAndLinesMatch(int32_t invoiceRecordId);
