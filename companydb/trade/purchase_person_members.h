// Included in the body of TvqDefaultDatabase: the purchase person of a user or vendor and the
// links between items and vendors (companydb/trade/purchase_persons.cpp, vendor_items.cpp).

// The Number of the purchase person of the employee (empty: the employee of this database's
// user), found on the purchase persons' index 2 without a cache; empty when there is none. An
// employee that is still empty then matches no purchase person.
String PurchasePersonNumber(const String& aEmployee);
// The purchase person of the user's employee; without one that of the vendor, when the vendor is
// given and exists.
String PurchasePerson(const String& vendor);
// The item-vendor row of (vendorItemCode, vendor, itemCode) on index 3, or of (vendor, itemCode)
// on index 2 without a vendor item code; missing with raiseIfNot raises the not-found text of
// "Vara lánardrottins" with "itemCode [vendor] vendorItemCode".
bool VendorItemCodeExistsEx(const String& vendor, const String& itemCode,
                            const String& vendorItemCode, bool raiseIfNot);
// Links the existing item to the existing vendor under vendorItemCode, in the item-vendor row of
// the pair (made when missing, marked as made by the system with isAutoSystemCreated); nothing
// when the link is there already. An error cancels the edit and is raised again.
void CreateItemForVendor(const String& vendor, const String& vendorItemCode,
                         const String& itemCode, const String& description,
                         double vendorItemPrice, bool mainSupplier, bool isAutoSystemCreated);
