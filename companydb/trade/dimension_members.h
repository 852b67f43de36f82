// Included in the body of TvqDefaultDatabase: the dimensions of lines and the municipal ledger
// (companydb/trade/line_dimensions.cpp, municipal_ledger.cpp, item_warehouses.cpp). None but
// GLSveitGetArLedgerCodeFromPostedClaim raises of its own; the shared tables are left on the
// rows read.

// _cbNoDimensions is always on; dimensions 1 to 3 ask their switch; any other value is off.
bool DimVisible(TComboBox_DimensionType dim);
// Dim1Visible of another company, for a company this user may use (false for any other); the
// second database is freed on every path.
bool Dim1VisibleInCompany(const String& company);
// The Code of the first warehouse (index 1) whose Dim1 is dim1 (Icelandic comparison); empty
// when none.
String WarehouseForDim1(const String& dim1);
// The dimension of an item line: the line's own value, else (while the dimension is on) the
// warehouse's, the item's, the line's former value or the head's, and for dimension 1 the
// ledger-code row of the item and the customer (sale) or vendor (purchase). A missing item
// leaves it empty.
String DimForItem(TComboBox_DimensionType dimType, const String& customerVendor,
                  const String& itemCode, const String& warehouse, const String& lineDim,
                  const String& headDim, bool sale, const String& editOldLineDim);
String Dim1ForItem(const String& customerVendor, const String& itemCode, const String& warehouse,
                   const String& lineDim, const String& headDim, bool sale);
String Dim2ForItem(const String& customerVendor, const String& itemCode, const String& warehouse,
                   const String& lineDim, const String& headDim, bool sale);
String Dim3ForItem(const String& customerVendor, const String& itemCode, const String& warehouse,
                   const String& lineDim, const String& headDim, bool sale);
// While dimension dimNumber (1 to 3) is on: dimField := dim, then each default in turn while the
// field reads back empty. Otherwise the field is untouched.
void AssignDim(int32_t dimNumber, TvqField& dimField, const String& dim, const String& defaultDim,
               const String& extraDefaultDim, const String& extraExtraDefaultDim);
// The account is linked to exactly one department, given in dimension1 (an empty account: true
// with dimension1 emptied). The link table's range is removed on every path.
bool OneAndOnlyOneInstanceInDimension1(const String& theAccount, String& dimension1);
// The closing dimension of the institution of a department (its ClosingDim1 when the department
// has a VAT number, else its ClosingBalDim1); false with closingDim1 empty when there is none.
bool GetDimenisionForGLSveit(const String& dim1Code, String& closingDim1);
// The ClosingDim1 of the institution of the department's category, for opening entries.
bool GetOpeningDimenisionForGLSveit(const String& dim1Code, String& openingDim1);
// The receivables ledger code of a posted bank claim (claimDat a packed due date), from the
// transactions its lines settle or else from its claim identifier. Raises a plain exception
// that names the claim when the code cannot be settled; the claim ranges are removed on every
// path.
String GLSveitGetArLedgerCodeFromPostedClaim(int32_t claimNbr, int32_t claimDat);
// InItemWarehouseExists, answered without a search while the item-warehouse table stands on
// that item and warehouse (exact comparison).
bool ItemExistsInWarehouse(const String& itemCode, const String& warehouse);
