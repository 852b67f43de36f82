// Included in the body of TvqDefaultDatabase: the delivery of a backorder by a sales order
// (companydb/trade/backorders.cpp).

// Moves what the sales order delivers of the open backorder into the delivered backorders, in
// one transaction (nested into the caller's): each order line takes out of the backorder's
// lines of its item and warehouse at most the quantity it has left; a backorder left without
// lines is deleted. Nothing happens unless both documents are there with their sales types.
void DoSoUpdateBackorderFromSalesOrder(int32_t backOrderNumber, int32_t invoiceId);
