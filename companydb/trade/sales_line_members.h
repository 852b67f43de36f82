// Included in the body of TvqDefaultDatabase: the sales-line calculation and the steps it takes
// through the item, the price rules and the stock (companydb/trade/sales_line_*.cpp).

// Keeps a sales line's quantities, prices, discounts, VAT and margin consistent after sender
// changed (null: none) or for a whole-line kind. Writes line fields only; a call while another
// runs on this database does nothing. Kinds 3 to 5 raise when the item object holds another item.
virtual void CalculateSalesLine(SOHeadObject& headObj, SOLineObject& obj,
                                ARCustomerObject& arCustomerObj, InItemObject& initemsobj,
                                TvqField* sender, bool findNewPrice, TCalcLineType calcLineType,
                                bool oldvalueCheck, bool doNotRoundNetAmountWithTax);
// The same on raw head and line records (the sender the line field at senderOfs, none for 0),
// with the customer and item found through the database's shared tables; the line record also
// gets its self-paid share. A record shorter than its definition is refused unchanged.
void CalculateSalesLine(std::span<const uint8_t> headRec, std::span<uint8_t> rec,
                        int32_t senderOfs, bool findNewPrice);
